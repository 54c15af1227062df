#pragma once
// The service diagnosis screen "サクレム" of the board's job: the customer and vehicle header, the six
// judgements of the inspection line, the visual-inspection marks of the service items, the service
// conditions and the per-part schedule with labour, time, parts cost, count and amount. 確定 and 暫定
// save the service data and print the car diagnosis sheet, the two preview buttons show it, 中断 leaves.
// The class builds the controls and forwards their events to the plain rules of the job; it shows what
// the rules left in the job.

#include "lmstool/screen.h"
#include "service/screens/skr_load.h"
#include "service/screens/skr_sheet.h"
#include "service/screens/skr_widgets.h"

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QPushButton;
class QTabWidget;

namespace lm
{
class ImDate;
class ImNumber;
class ImText;
class Preview;
} // namespace lm

namespace lm::service
{

class SKRMainForm : public Screen
{
    Q_OBJECT
public:
    SKRMainForm();
    ~SKRMainForm() override;

    void Form_Load() override;
    void Form_Activate();
    void SSCommand1_Click(int index);
    void Preview_PrevBtnClick(int BtnNo);
    void Label3_Click(int index);
    void Label5_Click(int index);
    void Combo1_Click(int index, int choice);
    void SSTab1_Click(int tab);
    void ImNumber1_LostFocus();
    void imNumber2_LostFocus(int index);

    // What the screen holds: the job and its display.
    SkrJob& job() { return job_; }
    const SkrView& view() const { return view_; }
    bool filled() const { return !firstActivate_; }
    Preview* preview() const { return preview_.get(); }
    // Replaces the value dialog of the grid (tests answer it).
    void setAsk(SkrAsk ask) { ask_ = std::move(ask); }

    std::array<QLabel*, 10> SSPanel1{};
    ImDate* imDate1 = nullptr;
    std::array<ImText*, 4> imText1{};
    ImNumber* ImNumber1 = nullptr;
    std::array<QComboBox*, 4> Combo1{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QPushButton*, 5> SSCommand1{};
    QFrame* Picture6 = nullptr;
    std::array<QLabel*, 4> Label6{};
    SkrConditionFrame* conditions = nullptr;
    SkrJudgeFrame* judges = nullptr;
    SkrSchedulePanel* schedule = nullptr;
    SkrVisualTab* visual = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildHeader();
    void showAll();
    void apply(const SkrRequest& q);
    // The boxes the save stores, from the controls.
    void takeBoxes();
    // 確定 (0) and 暫定 (2): ask, save, print, mark, close.
    void printAndSave(int button);
    // The sheet of the job as the screen shows it, printed on the current target.
    SheetPrinted printSheet();
    void closeScreen();

    SkrJob job_;
    SkrView view_;
    SkrGridState grid_;
    SkrAsk ask_;
    std::unique_ptr<Preview> preview_;
    int previewButton_ = 3;
    bool firstActivate_ = true;
    bool loading_ = false;
    bool closed_ = false;
    bool cancelHover_ = false;
    bool tabGate_ = false;
};

// Registers the service screens under their form names.
void registerServiceScreens();

} // namespace lm::service
