#pragma once
// "愛車診断書印字": the car diagnosis sheet of the board's job for the vehicles the service screens do not
// take. It shows the customer and vehicle, the six judgements of the line (clickable without a line), the
// pads and tyres, the annual average distance and, on the general stationery, the mechanics and the name
// to print; 印字 stores the edited values and prints the sheet, the preview shows it. The rules live in
// sindan_load and sindan_print; this class builds the controls and forwards their events.

#include "base/board_selection.h"
#include "reports/diagnosis/sindan_flow.h"
#include "reports/sheet/ui/sheet_form.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lm
{
class CSComboBox;
class ImNumber;
class ImText;
class Preview;
} // namespace lm

namespace lm::service
{
class SkrJudgeFrame;
}

namespace lm::reports
{

class ReportForm : public SheetForm
{
    Q_OBJECT
public:
    explicit ReportForm(BoardSelectionPorts board = {});
    ~ReportForm() override;
    // The vehicle the opener hands over, before the screen loads.
    void prepare(const VehicleOpen& open) { vehicle_ = open.vehicle; }

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate() override;

    void SSCommand1_Click(int index) override;
    void SSPanel3_Click(int index);
    void SSOption1_Click(int index);
    void CSComboBox1_Change(int index);

    const SindanJob& job() const { return job_; }
    bool ready() const { return !first_ && !closing_; }

    std::array<QGroupBox*, 6> SSFrame1{};
    std::array<QLabel*, 11> SSPanel1{};
    std::array<ImText*, 4> imText1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<ImNumber*, 8> imNumber2{};
    service::SkrJudgeFrame* judges = nullptr;
    std::array<CSComboBox*, 3> CSComboBox1{};
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QPushButton*, 3> SSCommand1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VehicleRef vehicle_;              // the vehicle the screen works on, as handed over
    const BoardSelectionPorts board_; // the job the board has selected: its plate as the board shows it
    void build();
    QWidget* buildHeader();
    void fillScreen();
    void rangeMessage(ImNumber* box, double typed, const QString& tag, bool annual);
    void printOrPreview(int index);
    // The sheet of the job as the screen shows it, with the values typed in `in`.
    SindanSheet sheetShown(const SindanInputs& in) const;
    // The values of the boxes the save takes.
    SindanInputs boxes() const;

    SindanJob job_;
    int32_t yearAvgKm_ = 0;
    bool first_ = true;
    bool cancelDown_ = false;
};

} // namespace lm::reports
