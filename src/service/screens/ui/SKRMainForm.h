#pragma once
// The service diagnosis screen "サクレム" of the board's job: the customer and vehicle header, the six
// judgements of the inspection line, the visual-inspection marks of the service items, the service
// conditions and the per-part schedule with labour, time, parts cost, count and amount. 確定 and 暫定
// save the service data and print the car diagnosis sheet, the two preview buttons show it, 中断 leaves.
// The class builds the controls and forwards their events to the plain rules of the job; it shows what
// the rules left in the job.

#include "base/board_selection.h"
#include "service/screens/skr_sheet.h"
#include "service/screens/ui/skr_screen.h"

#include <array>
#include <memory>

class QPushButton;

namespace lm
{
class ImDate;
class ImNumber;
class ImText;
class Preview;
} // namespace lm

namespace lm::service
{

class SKRMainForm : public SkrScheduleScreen
{
    Q_OBJECT
public:
    // `board`: the job the board has selected (its plate as shown, 中古新規), read as the screen opens.
    explicit SKRMainForm(const BoardSelectionPorts& board = {});
    ~SKRMainForm() override;
    // The vehicle the opener hands over, before the screen loads.
    void prepare(const VehicleOpen& open) { vehicle_ = open.vehicle; }

    void Form_Load() override;
    void Form_Activate();
    void SSCommand1_Click(int index);
    void Preview_PrevBtnClick(int BtnNo);
    void Label3_Click(int index);
    void ImNumber1_LostFocus();

    Preview* preview() const { return preview_.get(); }

    std::array<QLabel*, 10> SSPanel1{};
    ImDate* imDate1 = nullptr;
    std::array<ImText*, 4> imText1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<QPushButton*, 5> SSCommand1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* mileageBox() const override;

private:
    VehicleRef vehicle_; // the vehicle the screen works on, as handed over
    const BoardSelectionPorts board_;
    void build();
    QWidget* buildHeader();
    void showAll();
    // The boxes the save stores, from the controls.
    void takeBoxes();
    // 確定 (0) and 暫定 (2): ask, save, print, mark, close.
    void printAndSave(int button);
    // The sheet of the job as the screen shows it.
    SkrSheet sheetShown() const;
    void closeSheet();
    // The preview goes with the sheet.
    void closeByOutcome() override { closeSheet(); }

    std::unique_ptr<Preview> preview_;
    int previewButton_ = 3;
};

} // namespace lm::service
