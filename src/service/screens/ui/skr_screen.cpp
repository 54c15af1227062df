/*
 * Holds what the schedule screens share: helpers that build header controls, tabs and buttons, and
 * handlers that pass user input to the rule functions. A rule works on job_ and returns a
 * SkrRequest, which apply turns into grid, mark, tab and outcome changes. A derived screen builds
 * its header and tabs first, then calls showAndActivate, and its activation starts with
 * beginFirstActivation. The flags cancelHover_, tabGate_, loading_ and closed_ decide whether an
 * event is acted on.
 */
#include "service/screens/ui/skr_screen.h"

#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::service
{

// The kind is stored in the job, so rules that receive only job_ can tell which screen they serve.
SkrScheduleScreen::SkrScheduleScreen(ScreenId id, SkrScreen kind) : Screen(id)
{
    job_.screen = kind;
    ask_ = Skr_DialogAsk(this);
}

// Installs the layout on the screen itself. A widget takes one layout, so call this once and add
// further parts to the returned box.
QVBoxLayout* SkrScheduleScreen::screenColumn(QWidget* header)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(2);
    box->addWidget(header);
    return box;
}

QPushButton* SkrScheduleScreen::commandButton(int index, const char16_t* caption, const char16_t* tip,
                                              const std::function<void(int)>& click)
{
    auto* b = new QPushButton(QString::fromUtf16(caption), this);
    b->setObjectName(QStringLiteral("SSCommand1_%1").arg(index));
    b->setToolTip(QString::fromUtf16(tip));
    // The index is captured by value, so one handler can serve a whole row of buttons.
    connect(b, &QPushButton::clicked, this, [click, index] { click(index); });
    return b;
}

// Hands the grid back through the reference; the frame owns it.
QGroupBox* SkrScheduleScreen::headerFrame(QGridLayout*& grid)
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("SSFrame1_0"));
    grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    return frame;
}

QLabel* SkrScheduleScreen::valuePanel(QWidget* frame, int index, int minWidth)
{
    auto* l = new QLabel(frame);
    l->setObjectName(QStringLiteral("SSPanel1_%1").arg(index));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    return l;
}

ImNumber* SkrScheduleScreen::mileageBoxBuild(QWidget* frame)
{
    auto* n = new ImNumber(frame);
    n->setObjectName(QStringLiteral("ImNumber1"));
    // A starting range only; a screen may set a narrower or wider one later.
    n->setRange(0, 999999);
    n->setDisplayFormat(QStringLiteral("######0"));
    n->setInputDecimals(0);
    n->setCaption(QStringLiteral("㎞"));
    return n;
}

void SkrScheduleScreen::inspectorListBuild(QWidget* frame)
{
    Combo1[3] = new QComboBox(frame);
    Combo1[3]->setObjectName(QStringLiteral("Combo1_3"));
    // Editable so that a name missing from the list can be typed. showHeaderPanels relies on this
    // too: setCurrentText on a fixed list would ignore an unknown name.
    Combo1[3]->setEditable(true);
}

void SkrScheduleScreen::previousHintBuild(QWidget* frame, QGridLayout* grid)
{
    Label6[0] = new QLabel(
        QStringLiteral("表示された登録No.にマウスを移動すると前回入庫情報が表示されます。"), frame);
    Label6[0]->setStyleSheet(QStringLiteral("color: red"));
    grid->addWidget(Label6[0], 5, 0, 1, 8);
}

// Replaces a value outside the range by the nearer limit: with 0 to 999999, -5 becomes 0 and
// 1200000 becomes 999999. The box is corrected before tell runs, and gets the focus back
// afterwards. Nothing happens while the pointer is over the cancel button, so the user can leave
// with a bad value in the box.
void SkrScheduleScreen::clampOutOfRange(ImNumber* box,
                                        const std::function<void(double limit, bool lower)>& tell)
{
    connect(box, &ImNumber::InvalidRange, this, [this, box, tell](double typed) {
        if (cancelHover_)
            return;
        const bool lower = typed < box->MinValue();
        const double limit = lower ? box->MinValue() : box->MaxValue();
        box->setValue(limit);
        tell(limit, lower);
        box->setFocus();
    });
}

// Needs inspectorListBuild and buildTabs to have run, since they create Combo1[3] and the two
// labels. panels points to the first element of the screen's own panel array.
void SkrScheduleScreen::showHeaderPanels(const SkrHeader& h, QLabel* const* panels)
{
    VehicleHeader_Show(h, panels);
    Combo1[3]->setCurrentText(h.inspector);
    Label6[2]->setText(h.previousDate);
    Label6[3]->setText(h.previousKm);
}

void SkrScheduleScreen::buildTabs(QVBoxLayout* box, const QString& scheduleCaption,
                                  const QString& judgeCaption, bool tips)
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* tab0 = new QWidget(SSTab1);
    auto* t0 = new QVBoxLayout(tab0);
    t0->setContentsMargins(2, 2, 2, 2);
    t0->setSpacing(2);
    auto* top = new QHBoxLayout;
    conditions = new SkrConditionFrame(tab0);
    judges = new SkrJudgeFrame(judgeCaption, tab0);
    top->addWidget(conditions);
    top->addWidget(judges, 1);
    t0->addLayout(top);
    schedule = new SkrSchedulePanel(job_, tips, tab0);
    t0->addWidget(schedule, 1);
    SSTab1->addTab(tab0, scheduleCaption);
    visual = new SkrVisualTab(SSTab1);
    SSTab1->addTab(visual, QStringLiteral("目視による点検結果"));
    box->addWidget(SSTab1, 1);
    // The first three entries only point to the condition frame's boxes, which that frame created;
    // entry 3 belongs to the header.
    for (int i = 0; i < 3; ++i)
        Combo1[size_t(i)] = conditions->Combo1[size_t(i)];

    // A child of the screen that is in no layout, so it can float over the other controls.
    // showPrevious places it.
    Picture6 = new QFrame(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    Picture6->setStyleSheet(QStringLiteral("background: #ffff80"));
    auto* p6 = new QVBoxLayout(Picture6);
    Label6[1] = new QLabel(QStringLiteral("【 前回入庫情報 】"), Picture6);
    Label6[2] = new QLabel(QStringLiteral("前回整備日    ："), Picture6);
    Label6[3] = new QLabel(QStringLiteral("前回走行距離 ："), Picture6);
    for (int i = 1; i <= 3; ++i)
        p6->addWidget(Label6[size_t(i)]);
    Picture6->hide();

    connect(conditions, &SkrConditionFrame::chosen, this, &SkrScheduleScreen::Combo1_Click);
    // Enter walks through the conditions: 0 to 1, 1 to 2, and from 2 into the schedule grid.
    connect(conditions, &SkrConditionFrame::enterPressed, this, [this](int i) {
        if (i < 2)
            Combo1[size_t(i + 1)]->setFocus();
        else
            schedule->TDBGrid1->setFocus();
    });
    connect(visual, &SkrVisualTab::markClicked, this, &SkrScheduleScreen::Label5_Click);
    connect(visual, &SkrVisualTab::wearLeft, this, &SkrScheduleScreen::imNumber2_LostFocus);
    connect(visual, &SkrVisualTab::wearEnter, this, [this](int i) {
        if (i == 2)
            visual->imNumber2[5]->setFocus();
    });
    // The same clamping as clampOutOfRange, but one signal serves all the wear boxes, so the box
    // and its name in the message are found by index.
    connect(visual, &SkrVisualTab::wearOutOfRange, this, [this](int i, double typed) {
        if (cancelHover_)
            return;
        ImNumber* n = visual->imNumber2[size_t(i)];
        const bool lower = typed < n->MinValue();
        const double limit = lower ? n->MinValue() : n->MaxValue();
        n->setValue(limit);
        Wear_RangeMessage(limit, lower, Wear_Tags()[size_t(i)]);
        n->setFocus();
    });
    // Changes made while the screen is not in editing state are ignored. grid_ carries the grid's
    // state from one call to the next.
    connect(schedule, &SkrSchedulePanel::cellChanged, this, [this](int row, int column, int visibleRow) {
        if (editing())
            apply(Grid_CellChange(job_, grid_, row, column, visibleRow, ask_));
    });
    connect(schedule, &SkrSchedulePanel::doubleClicked, this,
            [this](int row, int column) { apply(Grid_DblClick(job_, row, column)); });
    // Connected after the tabs are added, because adding the first page to an empty QTabWidget
    // already emits currentChanged.
    connect(SSTab1, &QTabWidget::currentChanged, this, &SkrScheduleScreen::SSTab1_Click);
}

void SkrScheduleScreen::showAndActivate(const std::function<void()>& activate)
{
    Screen_ShowActivated(
        this, [this] { return closed_; }, activate);
}

// Placing the window and clearing the cursor happen at each activation of an open screen; the rest
// happens once. A true result leaves loading_ set, and the caller must clear it, or later
// activations and whatever tests the flag stay blocked.
bool SkrScheduleScreen::beginFirstActivation()
{
    if (closed_)
        return false;
    placeInArea(14);
    // Override cursors are stacked and each restore removes one, so two pending wait cursors need
    // two rounds.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (!firstActivate_ || loading_)
        return false;
    loading_ = true;
    runState().WorkAbort = false;
    cancelHover_ = false;
    grid_ = SkrGridState{};
    return true;
}

// The outcome comes last because it may close the screen. A negative tab leaves the current page
// as it is.
void SkrScheduleScreen::apply(const SkrRequest& q)
{
    schedule->apply(job_, q);
    if (q.reload)
        visual->showMarks(job_.engine, view_.itemNames);
    if (q.tab >= 0) {
        // setCurrentIndex emits currentChanged at once. Without the flag, SSTab1_Click would take
        // this switch for the user's and run the gate again.
        tabGate_ = true;
        SSTab1->setCurrentIndex(q.tab);
        tabGate_ = false;
    }
    applyOutcome(q.outcome);
}

void SkrScheduleScreen::Combo1_Click(int index, int choice)
{
    apply(Condition_Chosen(job_, index, choice));
}

// The page has already changed when this runs. If the gate accepts, the marks are redrawn from the
// job; if not, its request is applied, and the tab in it can switch the page back.
void SkrScheduleScreen::SSTab1_Click(int tab)
{
    if (tabGate_ || tab != 1)
        return;
    const SkrRequest q = Tab_Gate(job_, grid_);
    if (q.accepted)
        visual->showMarks(job_.engine, view_.itemNames);
    else
        apply(q);
}

void SkrScheduleScreen::Label5_Click(int index)
{
    apply(StateMark_Click(job_, index));
}

void SkrScheduleScreen::imNumber2_LostFocus(int index)
{
    // Leaving a wear box for the cancel button must not run its rule.
    if (cancelHover_ || !editing())
        return;
    apply(Wear_LostFocus(job_, index, float(visual->imNumber2[size_t(index)]->Value().toDouble())));
}

void SkrScheduleScreen::showPrevious(QWidget* under, bool shown)
{
    if (shown) {
        // The point is converted to the screen's coordinates: a panel whose top is at 60 and that
        // is 20 high puts the hint at 80. The size is adjusted at each showing because the label
        // texts change with the vehicle.
        Picture6->move(under->mapTo(this, QPoint(0, under->height())));
        Picture6->adjustSize();
        Picture6->raise();
    }
    Picture6->setVisible(shown);
}

void SkrScheduleScreen::closeScreen()
{
    if (closed_)
        return;
    // Set at once, so later events see the screen as closed and a second call returns above. The
    // close itself waits for the event loop, letting the handler that asked for it finish first.
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::service
