#pragma once
// "指示書印字": the work-instruction sheet of the board's job, opened from the print menu or from the
// maintenance record sheet. It shows the few values the sheet prints that may still be corrected
// (reception, inspection and expiry dates, the mileage, the fuel tanks, the その他 text), stores them and
// prints the sheet on the record-book form of the vehicle's kind or shows it in the preview. The rules
// live in siji_load, siji_items and siji_print; this class builds the controls and forwards their events.

#include "base/board_selection.h"
#include "reports/instruction/siji_job.h"
#include "reports/sheet/ui/sheet_form.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lm
{
class ImDate;
class ImNumber;
class ImText;
class Preview;
} // namespace lm

namespace lm::reports
{

class SijiprtForm : public SheetForm
{
    Q_OBJECT
public:
    explicit SijiprtForm(BoardSelectionPorts board = {});
    ~SijiprtForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override;

    void SSCommand1_Click(int index) override;
    void SSCheck1_Click();
    void imNumber2_Change(int index);
    void imText2_GotFocus();

    const SijiJob& job() const { return job_; }
    // The inputs as the controls hold them.
    SijiInputs inputs() const;
    bool ready() const { return !firstActivate_ && !closing_; }

    std::array<QGroupBox*, 8> SSFrame1{};
    QGroupBox* SSFrame2 = nullptr;
    std::array<QLabel*, 2> SSPanel1{};
    std::array<ImDate*, 3> imDate1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<ImNumber*, 3> imNumber2{};
    QCheckBox* SSCheck1 = nullptr;
    ImText* imText2 = nullptr;
    std::array<QPushButton*, 4> SSCommand1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const BoardSelectionPorts board_; // the job the board has selected: its plate as the board shows it
    void build();
    void showInputs(const SijiInputs& in);
    void printOrPreview(int index);

    SijiJob job_;
    bool firstActivate_ = true;
    bool notPrinted_ = true;
    bool filling_ = false;
};

} // namespace lm::reports
