/*
 * Shows and edits the criteria of one inspection line: limits spread over seven tabs, limits by
 * year, regulation titles and pictures for picking headlight limits. Followers write control
 * changes into snap_, the handlers run rules on it, and apply() puts it back on the controls.
 * Form_Load creates the snapshot and sets firstFillPending_; an activation then queues
 * firstFill(), which completes it in steps. The flags applying_, filling_ and FormLoading suspend
 * the check on leaving a field meanwhile, and focusBack_ guides the focus back to a field whose
 * value was refused.
 */
#include "setup/ui/MeasIniForm2.h"

#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/value_follow.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/sysinit_settings.h"
#include "setup/headlight_picker.h"
#include "setup/line_choice.h"
#include "setup/meas_criteria_save.h"
#include "setup/noise_years.h"
#include "setup/regulation_titles.h"
#include "setup/ui/HeadlightPicture.h"
#include "setup/ui/setup_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace lm::setup
{

namespace
{

// Two options of one pair (or a group): the chosen one set, none set when nothing is chosen.
void showChoice(QRadioButton* const* options, int count, int chosen)
{
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so the rule is
    // lifted first; otherwise chosen = -1 could not clear an old choice. It is restored at the end
    // so that clicks exclude each other again.
    for (int i = 0; i < count; ++i)
        options[i]->setAutoExclusive(false);
    for (int i = 0; i < count; ++i)
        options[i]->setChecked(i == chosen);
    for (int i = 0; i < count; ++i)
        options[i]->setAutoExclusive(true);
}

// This list and fieldCount() bound the loops in followValues(), apply() and the Enter handling. A
// further array needs an entry here, a count there and a case in field(); without a count its
// loops would run zero times.
const std::array<Field, 5> kFields = {Field::N1, Field::N2, Field::N3, Field::N6, Field::N7};

int fieldCount(Field f)
{
    switch (f) {
    case Field::N1:
        return 37;
    case Field::N2:
        return 72;
    case Field::N3:
        return 55;
    case Field::N6:
        return 42;
    case Field::N7:
        return 8;
    }
    return 0;
}

// Indices into imNumber2 that are locked while the exhaust titles are edited. 18, 19, 38, 39 and
// 52 to 59 belong neither here nor to smokeLimit(), so a title edit leaves those boxes enabled.
bool exhaustLimit(int i)
{
    return (i >= 0 && i <= 11) || (i >= 20 && i <= 31);
}
bool smokeLimit(int i)
{
    return (i >= 12 && i <= 17) || (i >= 32 && i <= 37) || (i >= 40 && i <= 51) || (i >= 60 && i <= 71);
}

} // namespace

MeasIniForm2::MeasIniForm2() : Screen(ScreenId::MeasIniForm2)
{
    setWindowTitle(QStringLiteral("計測基準値"));
    // Has to come first: the followers and the loop over the title boxes need the controls it
    // creates.
    build();
    followValues();
    guardsEntries = true;
    // The regulation titles are stored by their own 登録 at once; while they are being edited the screen
    // holds unsaved entries (hasUnsavedEntries).
    for (QLineEdit* t : imText2)
        leaveUnwatched(t);
}

// The title boxes are not watched, so an open title edit is reported through its flag. It counts
// as unsaved from the moment it opens, even before a letter is changed.
bool MeasIniForm2::hasUnsavedEntries() const
{
    return Screen::hasUnsavedEntries() || snap_.smokeEditing || snap_.exhaustEditing;
}

// The index is not checked, so callers must stay below fieldCount() of the array. A slot can be
// null, which is why the loops test the result before using it.
ImNumber* MeasIniForm2::field(Field array, int index) const
{
    switch (array) {
    case Field::N1:
        return ImNumber1[size_t(index)];
    case Field::N2:
        return imNumber2[size_t(index)];
    case Field::N3:
        return ImNumber3[size_t(index)];
    case Field::N6:
        return ImNumber6[size_t(index)];
    case Field::N7:
        return ImNumber7[size_t(index)];
    }
    return nullptr;
}

void MeasIniForm2::Form_Load()
{
    Form_LockDropDowns(this);
    // Emptied first, so that loading again does not add the list to entries already there.
    CSComboBox0->clear();
    CSComboBox0->addEntries(EraYear_List());
    const int active = settings::sysIni().LineCpuActive;
    SSPanel0->setVisible(active != 4 && active != 7);
    const int line = MeasLine_Choose();
    snap_ = MeasCriteria_Create(line, settings::mesIni(line));
    firstFillPending_ = true;
    apply();
}

void MeasIniForm2::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // The window can be shown repeatedly; the unique connection keeps one activation from calling
    // the slot several times. Qt supports this for member functions but not for lambdas, so the
    // slot has to stay a member.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        placeInArea(8);
        // Every activation of the window, also after a message or another window was in front.
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &MeasIniForm2::Form_Activate,
                Qt::UniqueConnection);
    }
    // Called directly as well, because the window may have been activated before the connection
    // above was made.
    Form_Activate();
}

void MeasIniForm2::Form_Activate()
{
    // A message shown during the fill can activate this window again when it closes. Returning
    // here keeps that from starting anything while the fill is still running.
    if (filling_)
        return;
    for (QGroupBox* f : SSFrame8)
        f->hide();
    snap_.HlPickActive = false;
    // Queued so that the activation finishes before the fill starts. Two activations in a row can
    // queue two fills; firstFill() tests the flags again, so the second one returns at once.
    if (firstFillPending_)
        QTimer::singleShot(0, this, &MeasIniForm2::firstFill);
}

void MeasIniForm2::firstFill()
{
    if (!firstFillPending_ || filling_)
        return;
    // Stays up across the steps below, including the notice and the wait for the titles, so that
    // neither a new activation nor a field losing the focus interferes.
    filling_ = true;
    snap_.historyJudge = snap_.mes.HistoryJudge;
    MeasCriteria_FillFirst(snap_);
    apply();
    // The notice comes over the criteria as they stand, not over empty boxes that fill under it.
    MeasCriteria_HistoryWarning(snap_);
    if (const std::optional<ScreenOutcome<>> stopped = TitlesFlow_Fill(snap_)) {
        // Lowered before the outcome is applied, so an activation that this brings about is not
        // turned away by Form_Activate.
        filling_ = false;
        // A stopped wait: the next activation fills the screen again; a failure ends it unfilled.
        firstFillPending_ = !stopped->closes();
        applyOutcome(*stopped);
        return;
    }
    MeasCriteria_FillRest(snap_);
    apply();
    if (settings::sysIni().LineCpu() == 5)
        MeasLine_OtherPcWarning();
    snap_.tab = 0;
    snap_.yearTab = 0;
    snap_.FormLoading = false;
    firstFillPending_ = false;
    filling_ = false;
    apply();
    // Enables the frames of the first tab. The apply() before it has already selected that tab,
    // whose index is read back here, and a previous tab of 0 ends no title edit.
    SSTab1_Click(0);
    // What 登録 would write now, as the controls show it: only what is changed from here on is written.
    MeasCriteria_Opened(snap_);
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again.
void MeasIniForm2::followValues()
{
    MeasCriteriaSnapshot& s = snap_;
    // The target is looked up through Criteria_Value at the moment of change rather than bound
    // once, as array and index are captured by value. Slots without a box are skipped.
    for (Field f : kFields)
        for (int i = 0; i < fieldCount(f); ++i)
            if (ImNumber* n = field(f, i))
                Control_OnChange(this, n, [this, f, i, n] { Criteria_Value(snap_, f, i) = numberValue(n); });
    for (size_t i = 0; i < SSOption3.size(); ++i)
        Value_Follow(this, SSOption3[i], s.opt[i]);
    Options_Follow(this, {SSOption5.begin(), SSOption5.end()}, s.passBeamLamps);
    // The text "1" becomes 1 and anything else 0; apply() writes the same two texts back.
    Value_Follow(this, LvChoice0, s.historyJudge,
                 [](const LvChoice& c) { return c.Value() == QStringLiteral("1") ? 1 : 0; });
    Value_Follow(this, SSCheck6, s.soundFormat);
    for (size_t i = 0; i < 12; ++i)
        Value_Follow(this, imText2[i], s.titles[i]);
}

void MeasIniForm2::applyTitles()
{
    for (int i = 0; i < 12; ++i) {
        // Titles 0 to 5 belong to the exhaust edit and 6 to 11 to the smoke edit. With the exhaust
        // edit open, title 5 is white and takes the focus, while title 6 stays read-only and in
        // the button colour.
        const bool editing = i < 6 ? snap_.exhaustEditing : snap_.smokeEditing;
        QLineEdit* t = imText2[size_t(i)];
        t->setText(snap_.titles[size_t(i)]);
        t->setReadOnly(!editing);
        t->setFocusPolicy(editing ? Qt::StrongFocus : Qt::NoFocus);
        QPalette p = t->palette();
        p.setColor(QPalette::Base,
                   editing ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
        t->setPalette(p);
    }
    for (int i = 0; i < 72; ++i) {
        const bool locked =
            (snap_.exhaustEditing && exhaustLimit(i)) || (snap_.smokeEditing && smokeLimit(i));
        if (imNumber2[size_t(i)])
            imNumber2[size_t(i)]->setEnabled(!locked);
    }
    // The unit captions of the limits are off while their titles are edited.
    for (QLabel* l : findChildren<QLabel*>()) {
        // The prefix matches Label3_1 and also names such as Label3_10 to Label3_19, so a label
        // given such a name is switched along with them.
        const QString n = l->objectName();
        if (n == QStringLiteral("Label2_19") || n == QStringLiteral("Label2_20"))
            l->setEnabled(!snap_.exhaustEditing);
        else if (n.startsWith(QStringLiteral("Label3_1")))
            l->setEnabled(!snap_.smokeEditing);
    }
    const bool editing = snap_.exhaustEditing || snap_.smokeEditing;
    // Button 0 is off during a title edit and also while the year editor is open. Button 1, which
    // closes the screen, is off during a title edit alone.
    SSCommand1[0]->setEnabled(!editing && !snap_.years.open);
    SSCommand1[1]->setEnabled(!editing);
    SSCommand1[3]->setVisible(snap_.exhaustEditing);
    SSCommand1[4]->setVisible(snap_.exhaustEditing);
    SSCommand1[5]->setVisible(snap_.smokeEditing);
    SSCommand1[6]->setVisible(snap_.smokeEditing);
    SSPanel2[0]->setVisible(!snap_.exhaustEditing);
    SSPanel2[1]->setVisible(!snap_.smokeEditing);
}

void MeasIniForm2::applyPickers()
{
    const std::array<bool, 3> pictures = Picker_Pictures(snap_.HlPickField, snap_.mes.TwoWheelSingleLamp);
    for (int k = 0; k < 3; ++k) {
        // Picture 2 and its readout stay enabled whatever Picker_Pictures says, and the colour
        // change leaves that readout out. The first two turn cyan when in use and grey when not.
        const bool on = k == 2 || pictures[size_t(k)];
        Picture8[size_t(k)]->setEnabled(pictures[size_t(k)] || k == 2);
        ImNumber8[size_t(k)]->setEnabled(on);
        ImNumber8[size_t(k)]->setValue(snap_.pickReadout[size_t(k)]);
        if (k < 2) {
            QPalette p = ImNumber8[size_t(k)]->palette();
            p.setColor(QPalette::Base, on ? QColor(0, 255, 255) : QColor(0xE0, 0xE0, 0xE0));
            ImNumber8[size_t(k)]->setPalette(p);
        }
    }
}

void MeasIniForm2::redrawPicker()
{
    const std::array<bool, 3> pictures = Picker_Pictures(snap_.HlPickField, snap_.mes.TwoWheelSingleLamp);
    // An empty list wipes a picture that the current field does not use, so shapes from an earlier
    // field do not linger.
    for (int k = 0; k < 3; ++k)
        Picture8[size_t(k)]->setShapes(pictures[size_t(k)] ? Picker_Shapes(snap_, k)
                                                           : QVector<PickerShape>{});
}

void MeasIniForm2::apply()
{
    // While this is up, Field_LostFocus returns at once, so values being shown are not checked as
    // if they had been typed. The flag does not count nesting: whoever ends first lowers it.
    applying_ = true;
    for (Field f : kFields)
        for (int i = 0; i < fieldCount(f); ++i)
            if (ImNumber* n = field(f, i)) {
                // Format and range are asked for again on each pass with the current snapshot, so
                // a rule that changes them needs no separate update of the box.
                const FieldSpec spec = Criteria_FieldSpec(snap_, f, i);
                showNumber(n, Criteria_Value(snap_, f, i), spec.format, spec.min, spec.max);
            }
    // Options come in pairs at 2k and 2k + 60: k = 3 gives the pairs 6, 7 and 66, 67. In total 0
    // to 45 and 60 to 105 are covered. If both values of a pair are set, the even one wins; if
    // neither is, the pair is shown empty.
    for (int k = 0; k <= 22; ++k)
        for (int base : {2 * k, 2 * k + 60})
            if (SSOption3[size_t(base)]) {
                QRadioButton* pair[2] = {SSOption3[size_t(base)], SSOption3[size_t(base + 1)]};
                showChoice(pair, 2, snap_.opt[size_t(base)] ? 0 : snap_.opt[size_t(base + 1)] ? 1 : -1);
            }
    showChoice(SSOption5.data(), 3, snap_.passBeamLamps);
    LvChoice0->setValue(snap_.historyJudge == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    LvChoice1->setListIndex(snap_.unitChoice);
    Label1_25->setText(snap_.mes.BrakeUnit == 0 ? QStringLiteral("(計測は％)")
                                                : QStringLiteral("(計測はN/㎏)"));
    // Caption numbers for the label groups, matched by position: unitLabels_[0] gets 13 and
    // unitLabels_[3] gets 24. The order here must agree with the one in which the groups were
    // filled.
    const int labels[4] = {13, 14, 20, 24};
    for (int g = 0; g < 4; ++g)
        for (QLabel* l : unitLabels_[g])
            l->setText(Criteria_UnitCaption(snap_, labels[g]));
    SSCheck6->setChecked(snap_.soundFormat != 0);
    for (int y = 0; y < 10; ++y)
        SSTab2->setTabText(y, snap_.yearCaption[size_t(y)]);
    SSTab2->setCurrentIndex(snap_.yearTab);
    SSTab1->setCurrentIndex(snap_.tab);
    const MeasCriteriaSnapshot::YearEditor& e = snap_.years;
    SSFrame0->setVisible(e.open);
    CSComboBox0->setCurrentIndex(e.eraIndex);
    Label0_0->setText(e.label);
    SSCommand0[0]->setEnabled(e.decideEnabled);
    SSCommand0[1]->setEnabled(e.deleteEnabled);
    // The tabs are shut while the year editor is open, so the limits cannot be edited underneath
    // it.
    SSTab1->setEnabled(!e.open);
    LvChoice0->setVisible(!e.open);
    applyTitles();
    applyPickers();
    // Keeps the year limits as they now stand; SSCommand0_Click puts this copy back before the
    // years are changed.
    yearShown_ = snap_.n6;
    applying_ = false;
}

void MeasIniForm2::SSTab1_Click(int previousTab)
{
    for (QGroupBox* f : SSFrame8)
        f->hide();
    // A title edit left open on the tab just left ends without writing.
    if (previousTab == 1)
        snap_.exhaustEditing = false;
    if (previousTab == 2)
        snap_.smokeEditing = false;
    snap_.tab = SSTab1->currentIndex();
    const int tab = snap_.tab;
    // Tab 1 owns two frames, 1 and 2, so from there on the frame number is one higher than the
    // tab: tab 3 enables frame 4. Frames of the other tabs are disabled.
    const bool frames[8] = {tab == 0, tab == 1, tab == 1, tab == 2, tab == 3, tab == 4, tab == 5, tab == 6};
    for (int i = 0; i < 8; ++i)
        tabFrames_[size_t(i)]->setEnabled(frames[i]);
    SSTab2->setEnabled(tab == 5);
    SSCheck6->setEnabled(tab == 5);
    apply();
    SSCommand1[0]->setFocus();
}

void MeasIniForm2::SSTab2_Click(int previousTab)
{
    Criteria_YearTabClick(snap_, previousTab, SSTab2->currentIndex());
    apply();
    if (ImNumber6[0]->isEnabled())
        ImNumber6[0]->setFocus();
}

void MeasIniForm2::SSTab2_DblClick()
{
    YearEditor_Open(snap_);
    apply();
}

void MeasIniForm2::SSCommand0_Click(int index)
{
    // The limits typed on the year shown since it was chosen are not kept when the years change.
    snap_.n6 = yearShown_;
    YearEditor_Click(snap_, index);
    apply();
}

void MeasIniForm2::SSCheck6_Click()
{
    MeasCriteria_SoundFormatClick(snap_);
    yearShown_ = snap_.n6;
}

void MeasIniForm2::LvChoice1_Change()
{
    // The unit list is not among the followers, so its choice is stored here before the rule and
    // apply() use it.
    snap_.unitChoice = LvChoice1->ListIndex();
    Criteria_UnitChange(snap_, snap_.unitChoice);
    apply();
}

void MeasIniForm2::TitleHeading_Click(bool smoke)
{
    Criteria_TitleHeadingClick(snap_, smoke);
    apply();
    // The rule decides whether the edit opened, so the flag is read after it. Limits 0 and 12 are
    // locked during their own edit, and a disabled box cannot take the focus; hence apply() runs
    // before the focus is set.
    const bool editing = smoke ? snap_.smokeEditing : snap_.exhaustEditing;
    if (editing)
        imText2[smoke ? 6 : 0]->setFocus();
    else
        imNumber2[smoke ? 12 : 0]->setFocus();
}

void MeasIniForm2::endTitleEditing(bool smoke)
{
    (smoke ? snap_.smokeEditing : snap_.exhaustEditing) = false;
    // Unlocks the limits before one of them takes the focus. Both 0 and 40 lie in the ranges that
    // the edit just ended had disabled.
    apply();
    imNumber2[smoke ? 40 : 0]->setFocus();
}

void MeasIniForm2::SSCommand1_Click(int index)
{
    switch (index) {
    case 0: {
        // SSTab1_Click had left just the current tab's frames enabled; they are all enabled before
        // the register flow runs. If applyOutcome returns true, the controls are not touched
        // again.
        for (QGroupBox* f : tabFrames_)
            f->setEnabled(true);
        SSCheck6->setEnabled(true);
        if (applyOutcome(MeasCriteriaFlow_Register(snap_)))
            return;
        apply();
        return;
    }
    case 1:
        Screen_Close(this);
        return;
    case 3:
    case 5: {
        // Buttons 3 and 5 end the edit first and then store. The titles are taken from the
        // snapshot, which the followers have filled, so closing the boxes for editing loses no
        // text.
        const bool smoke = index == 5;
        endTitleEditing(smoke);
        applyOutcome(TitlesFlow_Register(snap_, smoke));
        return;
    }
    case 4:
    case 6:
        endTitleEditing(index == 6);
        return;
    default:
        return;
    }
}

void MeasIniForm2::Field_LostFocus(Field array, int index)
{
    if (applying_ || filling_ || snap_.FormLoading)
        return;
    // On its way back to a refused field the focus leaves the field it had gone to unchecked.
    if (focusBack_ && focusBack_ != field(array, index))
        return;
    // The field's value is in the snapshot already (it followed the box).
    yearShown_ = snap_.n6;
    // True means the value was accepted and the focus may move on. Otherwise the value now in the
    // snapshot is shown again and the focus is called back.
    if (Criteria_LeaveField(snap_, array, index))
        return;
    Value& v = Criteria_Value(snap_, array, index);
    const FieldSpec spec = Criteria_FieldSpec(snap_, array, index);
    applying_ = true;
    showNumber(field(array, index), v, spec.format, spec.min, spec.max);
    applying_ = false;
    // The field becomes the window's focus at once, and again once the focus change that left it has ended;
    // until it has the focus again no other field is entered.
    ImNumber* f = field(array, index);
    // Suppose field A is refused and the focus went to B. focusBack_ is A, so when B loses the
    // focus in turn, B is not checked. eventFilter() clears it once A has the focus again.
    focusBack_ = f;
    f->setFocus();
    // The field is also the context object of the timer, so the call is dropped if the field is
    // destroyed first.
    QTimer::singleShot(0, f, [f] { f->setFocus(); });
}

void MeasIniForm2::ImNumber3_Click(int index)
{
    Picker_Open(snap_, index);
    SSFrame8[0]->setVisible(false);
    SSFrame8[1]->setVisible(false);
    // Some fields have no place for a picture; for them both frames simply stay hidden.
    if (const std::optional<PickerPlace> place = Picker_Place(index)) {
        QGroupBox* frame = SSFrame8[size_t(place->frame)];
        ImNumber* f = ImNumber3[size_t(place->anchorField)];
        // Settles the frame's size first, because the placement above the field uses its height.
        frame->adjustSize();
        // Positions are relative to SSTab1. With the field at y = 300 and a frame 200 high,
        // placing above gives 300 - 200 - 4 = 96. With the field at y = 100 it would be -104,
        // which is raised to 0 below. Under a field 24 high at y = 100 the frame starts at 100 +
        // 24 + 60 = 184.
        const int top = place->above ? f->mapTo(SSTab1, QPoint(0, 0)).y() - frame->height() - 4
                                     : f->mapTo(SSTab1, QPoint(0, f->height() + 60)).y();
        frame->move(place->left, std::max(0, top));
        frame->show();
        frame->raise();
        redrawPicker();
    }
    applying_ = true;
    applyPickers();
    applying_ = false;
}

void MeasIniForm2::Picture8_MouseMove(int index, double x, double y)
{
    // Moving refreshes the readouts but does not draw the shapes again; that is left to opening
    // the picker and to clicks that ask for it.
    Picker_Move(snap_, index, x, y, snap_.mes.TwoWheelSingleLamp);
    applyPickers();
}

void MeasIniForm2::Picture8_MouseDown(int index, Qt::MouseButton button, double x, double y)
{
    const PickerClick click =
        PickerFlow_Down(snap_, index, button == Qt::LeftButton, x, y, snap_.mes.TwoWheelSingleLamp);
    // The picked values are put on the controls, and the shapes redrawn if asked, before the
    // outcome is acted on.
    apply();
    if (click.redraw)
        redrawPicker();
    applyOutcome(click.outcome);
}

bool MeasIniForm2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A refused field takes the focus back: the field the focus went to meanwhile is not entered.
    if (type == QEvent::FocusIn && focusBack_) {
        if (watched == focusBack_) {
            focusBack_ = nullptr;
        } else if (qobject_cast<ImNumber*>(watched)) {
            // Queued so that the current focus change can finish before the focus is sent back.
            // Returning false lets the box receive its event; focusBack_ stays set until the
            // refused field itself is entered.
            QTimer::singleShot(0, focusBack_, [f = focusBack_] { f->setFocus(); });
            return false;
        }
    }
    if (type == QEvent::MouseButtonPress && watched == Label2_12) {
        TitleHeading_Click(false);
        return true;
    }
    if (type == QEvent::MouseButtonPress && watched == Label3_0) {
        TitleHeading_Click(true);
        return true;
    }
    if (type == QEvent::MouseButtonDblClick && watched == SSTab2) {
        // Opening the editor disables the tabs, so it waits until the double-click has been
        // handled.
        QTimer::singleShot(0, this, &MeasIniForm2::SSTab2_DblClick);
        return false;
    }
    if (type == QEvent::MouseButtonPress)
        for (int i = 0; i < 55; ++i)
            if (watched == ImNumber3[size_t(i)] && ImNumber3[size_t(i)]) {
                // The picker opens after the box has dealt with the press, which still goes on to
                // it by way of the base class.
                QTimer::singleShot(0, this, [this, i] { ImNumber3_Click(i); });
                break;
            }
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (size_t i = 0; i < SSOption3.size(); ++i)
                if (watched == SSOption3[i] && SSOption3[i]) {
                    // Both options of a pair lead to one limit through integer division: options 6
                    // and 7 go to ImNumber3[3]. Returning true uses up the key.
                    ImNumber3[i / 2]->setFocus();
                    return true;
                }
            for (Field f : kFields)
                for (int i = 0; i < fieldCount(f); ++i)
                    if (field(f, i) && watched == field(f, i))
                        if (const auto to = Criteria_EnterWrap(f, i)) {
                            // Enter jumps where Criteria_EnterWrap names a target; for other
                            // fields the key goes on to the base class.
                            field(to->first, to->second)->setFocus();
                            return true;
                        }
        }
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::setup
