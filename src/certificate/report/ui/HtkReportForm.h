#pragma once
// The monthly issuance-results report screen "保適交付実績報告書": the counts of one to twelve reporting
// months from the month files, corrected, reset and registered for one month, printed or previewed. The
// class builds the controls, lets each count box hand its count into the snapshot as it changes, runs the
// rules of report_screen over the snapshot and shows it again.

#include "certificate/report/report_screen.h"
#include "lmstool/ui/screen.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lm
{
class CSComboBox;
class ImNumber;
class LvChoice;
class Preview;
} // namespace lm

namespace lm::certificate
{

class HtkReportForm : public Screen
{
    Q_OBJECT
public:
    HtkReportForm();
    ~HtkReportForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void Preview_PrevBtnClick(int BtnNo);

    const ReportSnapshot& snapshot() const { return s_; }
    bool filled() const { return !s_.firstActivate; }
    Preview* preview() const { return preview_.get(); }

    QLabel* Label1_0 = nullptr;
    std::array<ImNumber*, kReportGridSize> ImNumber1{}; // null where the grid has no field
    std::array<LvChoice*, 5> LvCheck1{};
    CSComboBox* CSComboBox1 = nullptr;
    std::array<QPushButton*, 4> SSCommand2{};
    std::array<QLabel*, 4> SSPanel1{};
    std::array<QPushButton*, 5> SSCommand1{};
    QGroupBox* SSFrame2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing by an outcome happens once, after the event that ended the screen has run.
    void closeByOutcome() override;

private:
    void build();
    QWidget* buildGrid();
    void wire();
    template <class Rule> void run(Rule rule);
    void apply();
    int fieldIndex(QObject* w) const;
    ScreenOutcome<> printOnPaper();

    ReportSnapshot s_;
    std::unique_ptr<Preview> preview_;
    bool applying_ = false;
    bool closing_ = false;
};

} // namespace lm::certificate
