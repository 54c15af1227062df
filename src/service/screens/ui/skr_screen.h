#pragma once
// The frame that the service diagnosis screen and the follow-up screen share: the job and its display,
// the schedule tab (conditions, judgements, grid with its meters) and the visual tab, the previous-visit
// panel, and the events of those parts, which go to the plain rules of skr_rules and show their result.

#include "lmstool/ui/screen.h"
#include "service/screens/skr_load.h"
#include "service/screens/ui/skr_widgets.h"

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QGridLayout;
class QPushButton;
class QGroupBox;
class QTabWidget;
class QVBoxLayout;

namespace lm::service
{

class SkrScheduleScreen : public Screen
{
    Q_OBJECT
public:
    SkrScheduleScreen(ScreenId id, SkrScreen kind);

    SkrJob& job() { return job_; }
    const SkrView& view() const { return view_; }
    bool filled() const { return !firstActivate_; }
    // Replaces the value dialog of the grid (tests answer it).
    void setAsk(SkrAsk ask) { ask_ = std::move(ask); }

    virtual void Combo1_Click(int index, int choice);
    void SSTab1_Click(int tab);
    void Label5_Click(int index);
    void imNumber2_LostFocus(int index);

    QTabWidget* SSTab1 = nullptr;
    SkrConditionFrame* conditions = nullptr;
    SkrJudgeFrame* judges = nullptr;
    SkrSchedulePanel* schedule = nullptr;
    SkrVisualTab* visual = nullptr;
    std::array<QComboBox*, 4> Combo1{};
    QFrame* Picture6 = nullptr;
    std::array<QLabel*, 4> Label6{};

protected:
    // Shows the screen and runs `activate` at every activation of its window (the first one at once).
    void showAndActivate(const std::function<void()>& activate);
    // An activation: places the window and resets the pointer; true when the first activation's load
    // is to run now (it then has begun: loading_ is set).
    bool beginFirstActivation();
    // The screen's column with the header on top.
    QVBoxLayout* screenColumn(QWidget* header);
    // A command button SSCommand1(`index`) with its caption and tool tip, reporting to `click`.
    QPushButton* commandButton(int index, const char16_t* caption, const char16_t* tip,
                               const std::function<void(int)>& click);
    // The header's frame SSFrame1(0) with its grid.
    QGroupBox* headerFrame(QGridLayout*& grid);
    // A value panel of the header (SSPanel1 `index`) at least `minWidth` wide.
    static QLabel* valuePanel(QWidget* frame, int index, int minWidth);
    // The header's mileage box ImNumber1 (whole kilometres to 999,999) and inspector list Combo1(3).
    ImNumber* mileageBoxBuild(QWidget* frame);
    void inspectorListBuild(QWidget* frame);
    // The red hint under the header that the plate shows the previous visit (Label6(0)), on row 5.
    void previousHintBuild(QWidget* frame, QGridLayout* grid);
    // A mileage typed out of the box's range: the nearest limit goes in, `tell` says so, the focus stays.
    void clampOutOfRange(ImNumber* box, const std::function<void(double limit, bool lower)>& tell);
    // The header's name, address and order panels (SSPanel1 1 to 4), car panels (6 to 8), the inspector
    // and the previous-visit lines.
    void showHeaderPanels(const SkrHeader& h, QLabel* const* panels);
    // The tabs under `box` with their captions, the previous-visit panel, and their events.
    void buildTabs(QVBoxLayout* box, const QString& scheduleCaption, const QString& judgeCaption, bool tips);
    // A rule's request: beep, grid, marks, tab, focus.
    void apply(const SkrRequest& q);
    // The box the mileage requests put the focus in.
    virtual QWidget* mileageBox() const = 0;
    // Whether the grid's and boxes' events go to the rules (not while the screen is filled).
    virtual bool editing() const { return !firstActivate_ && !loading_; }
    // Shows the previous-visit panel under a control, or hides it.
    void showPrevious(QWidget* under, bool shown);
    void closeScreen();
    void closeByOutcome() override { closeScreen(); }

    SkrJob job_;
    SkrView view_;
    SkrGridState grid_;
    SkrAsk ask_;
    bool firstActivate_ = true;
    bool loading_ = false;
    bool closed_ = false;
    bool cancelHover_ = false;
    bool tabGate_ = false;
};

} // namespace lm::service
