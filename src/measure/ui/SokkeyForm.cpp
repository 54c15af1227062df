/*
 * Takes in the measured values, marks, brake locks, dates and noise class of one inspection stage
 * and registers them. Form_Load sets the layout; the first Form_Activate opens s_, and showState
 * fills the controls from it. The links made by followValues carry each later change of a control
 * into s_.screen, which the judgement and the registration read. Handlers pass s_ and a snapshot
 * from view() to rule functions and carry out the SokkeyRequest they get back through apply.
 * filling_ is shared by them: while it is set, changes come from the program and several handlers
 * stand still.
 */
#include "measure/ui/SokkeyForm.h"

#include "base/config_paths.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "controls/value_follow.h"
#include "measure/gauge_link.h"
#include "measure/smoke_average.h"
#include "measure/sokkey_items.h"
#include "measure/sokkey_open.h"
#include "measure/sokkey_panel.h"
#include "measure/sokkey_register.h"
#include "measure/sokkey_shown.h"
#include "measure/ui/ResultForm.h"
#include "measure/ui/brake_panel_paint.h"
#include "measure/ui/sokkey_paint.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace lm::measure
{

namespace
{
// The screen's places and widths are kept in twips; dividing by this gives pixels.
constexpr int kSokkeyTw = print::kTwipsPerPixel;

const settings::MesIniSettings& mes()
{
    return settings::MesIni_Fresh(0);
}

void paint(QWidget* w, uint32_t back, uint32_t fore = kJudgeBlack)
{
    Sokkey_Paint(w, back, fore);
}

// One table holds the places for several areas, told apart by a letter; only the rows of the
// wanted area are returned. An area without rows gives an empty list, and the controls then stay
// where they are.
QVector<print::ScreenPlace> markPlaces(QChar area)
{
    QVector<print::ScreenPlace> out;
    for (const print::ScreenPlace& p : print::ScreenPlaces_Load(QStringLiteral(":/screens/SokkeyForm.tsv")))
        if (p.area == area)
            out.push_back(p);
    return out;
}

// The text a number field shows for its value ("" for no value).
QString shownText(const ImNumber* n)
{
    // The null check keeps an empty field apart from a measured 0, which is formatted like any
    // other number.
    const QVariant v = n->Value();
    return v.isNull() ? QString() : vb::Format(v.toDouble(), n->DisplayFormat());
}

} // namespace

void SokkeyForm::Form_Load()
{
    // The state is assigned over, not replaced by another object, so the references followValues
    // took into s_.screen go on pointing at the same member.
    s_ = SokkeyState{};
    s_.openMode = int(open_.mode);
    s_.set = SokkeySettings::current();
    s_.carId = open_.vehicle.id;
    markCount_ = Marks_Count(s_.set.KirokuboVersion);
    const SokkeyLayout layout = Sokkey_Layout(s_.set);
    // Frame 21 and the mark cells exclude each other: the older layout opens the frame and closes
    // the cells with their date, the newer one does the reverse.
    SSFrame1_[21]->setEnabled(layout.older);
    SSCommand2_[4]->setEnabled(!layout.older);
    for (QLabel* l : Label2_)
        l->setEnabled(!layout.older);
    imDate1_[0]->setEnabled(!layout.older);
    Label2Hint_->setText(layout.markHint);
    Picture1_->setPixmap(QPixmap(cfgpath::join(settings::paths().BmpDir, layout.picture)));
    Picture1s_[0]->setPixmap(QPixmap(cfgpath::join(settings::paths().BmpDir, QStringLiteral("注意.gif"))));
    Picture1s_[2]->setPixmap(QPixmap(cfgpath::join(settings::paths().BmpDir, QStringLiteral("情報.gif"))));
    const QVector<print::ScreenPlace> places = markPlaces(layout.placeArea);
    // Rows for other controls or with an index outside 0 to 45 are passed over, so the array is
    // not read beyond its end.
    for (const print::ScreenPlace& p : places)
        if (p.control == QStringLiteral("Label2") && p.index >= 0 && p.index < 46) {
            QLabel* l = Label2_[size_t(p.index)];
            l->setGeometry(p.left / kSokkeyTw, p.top / kSokkeyTw, p.width / kSokkeyTw, p.height / kSokkeyTw);
            if (!p.text.isEmpty())
                l->setText(p.text);
        }
    for (int i = 0; i < 46; ++i) {
        // The 46 labels are two runs of 23, and both labels of an item share its visibility. Label
        // 25 belongs to item 2; with 20 marks in use, labels 20 to 22 and 43 to 45 are hidden.
        const int item = i < 23 ? i : i - 23;
        Label2_[size_t(i)]->setVisible(item < markCount_);
    }
    const QStringList captions = mes().NoiseYearLabel;
    // Years missing from the settings leave their tabs without a caption; the ten tabs themselves
    // stay.
    for (int p = 0; p < 10; ++p)
        SSTab2_->setTabText(p, p < captions.size() ? captions[p] : QString());
    SSCommand1_[2]->setVisible(layout.printButton);
}

void SokkeyForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Queued so that the activation, which may ask questions or close the form, runs after the
    // show event has ended.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

// Does its work once. filling_ stays set through the opening and the date question, and is
// released just before SSTab1_Click, which would return at once while it is set. The gauge link
// comes last, when the fields it is bound to are filled.
void SokkeyForm::Form_Activate()
{
    if (!firstActivate_)
        return;
    firstActivate_ = false;
    filling_ = true;
    runState().WorkAbort = false;
    const SokkeyOpenContext ctx{env::today(), s_.set.TwoWheelBrake, s_.set.WorkDateToday};
    if (applyOutcome(Sokkey_Open(s_, s_.carId, mes(), ctx)))
        return;
    const auto& sys = settings::sysIni();
    // The board's display form of the vehicle ID, as the result screen shows it.
    SSPanel1_[0]->setText(board_.plate().value_or(s_.carId));
    SSFrame1_[1]->setTitle(QStringLiteral("【 ") + sys.OrderNoTitleLong() + QStringLiteral(" 】"));
    SSFrame1_[1]->setVisible(sys.OrderNoDigits() != 0);
    SSPanel1_[1]->setText(s_.index.受注番号);
    const OpenedButtons opened = Sokkey_OpenedButtons(s_);
    SSCommand1_[3]->setVisible(opened.results);
    // Form_Load has already decided button 2 by the layout; this can only hide it, not bring it
    // back.
    if (!opened.results)
        SSCommand1_[2]->setVisible(false);
    SSTab1_->setTabVisible(1, opened.visualTab);
    if (!askSmoke())
        return;
    showState();
    Sokkey_TakeShown(s_, mes());
    askDateOrder();
    filling_ = false;
    SSTab1_Click(SSTab1_->currentIndex());
    startGaugeLink();
}

// Returns false when the opening must not go on. The form is already closing then, so the caller
// has to stop without filling anything.
bool SokkeyForm::askSmoke()
{
    const SmokeOpening smoke = Sokkey_SmokeOpening(s_, mes());
    SSFrame1_[7]->setToolTip(smoke.tip);
    LvChoice1_[5]->setEnabled(!smoke.locked);
    if (Sokkey_SmokeGoesOn(smoke))
        return true;
    closeScreen();
    return false;
}

void SokkeyForm::askDateOrder()
{
    // An empty date box becomes nullopt, not an invalid date.
    auto date = [](ImDate* d) {
        const QVariant v = d->Value();
        return v.isNull() ? std::optional<QDate>() : std::optional<QDate>(v.toDate());
    };
    const DateOrderAnswer answer =
        DateOrder_Ask(date(imDate1_[0]), date(imDate1_[1]), SSTab1_->isTabVisible(1), s_.set.DateOrderCheck);
    // Without a question the date box is left alone. After a question it takes the answer, and an
    // answer without a date empties it.
    if (answer.asked)
        imDate1_[0]->setValue(answer.maintenance ? QVariant(*answer.maintenance) : QVariant());
}

// Ends at one of three points: no active gauge leaves the panel as it is, a failed connection
// shows picture 3 alone, and a working one adds pictures 4 to 6.
void SokkeyForm::startGaugeLink()
{
    Trasas_BindControls(gauge_, this);
    if (!TrasasActive(gauge_))
        return;
    SSPanel2_->setGeometry(SSPanel2_->x(), SSPanel2_->y(), 5385 / kSokkeyTw, SSPanel2_->height());
    Picture1s_[3]->show();
    if (!Trasas_Connect(gauge_, true))
        return;
    for (int i : {4, 5, 6})
        Picture1s_[size_t(i)]->show();
    paint(Picture1s_[4], 0x00FF00);
    // The control numbers do not follow the picture order: 0 is picture 5, 1 is picture 6 and 2 is
    // picture 4.
    Trasas_SetControl(gauge_, 0, Picture1s_[5], nullptr);
    Trasas_SetControl(gauge_, 1, Picture1s_[6], nullptr);
    Trasas_SetControl(gauge_, 2, Picture1s_[4], nullptr);
}

// Fills the controls in an order that matters: formats before values, frames before the fields
// inside them, and the judgement near the end, when the values it reads are in place.
void SokkeyForm::showState()
{
    // Shown from a copy: a control being filled hands what it shows meanwhile into the state (a field
    // closed with its frame, a reading's text), and what it settles on last is what it hands in; what the
    // fields show is worked out from the state as it opened.
    const SokkeyState opened = s_;
    const SokkeyScreen& c = opened.screen;
    const KeysPlan plan = Sokkey_KeysPlan(opened, mes());
    if (plan.opacity)
        SSFrame1_[7]->setTitle(QStringLiteral("【 粒子状物質 】"));
    const auto formats = Sokkey_Formats(opened, plan, mes());
    // A field without a planned format keeps the format and range it has.
    for (int i = 0; i < 26; ++i)
        if (const auto& f = formats[size_t(i)]) {
            ImNumber* n = ImNumber1_[size_t(i)];
            n->setFormatAndDecimals(f->format);
            n->setRange(f->low, f->high);
            if (f->caption) {
                n->setCaption(*f->caption);
                QFont font = n->captionLabel()->font();
                font.setPointSize(10);
                n->captionLabel()->setFont(font);
            }
        }
    if (plan.runningExempt)
        LvChoice1_[4]->setContents(QStringLiteral("256;聴感良好\n512;数値入力\n768;検査対象外"));
    for (int i = 0; i < 8; ++i) {
        SSFrame1_[size_t(i + 2)]->setEnabled(plan.item[size_t(i)].enabled);
        // A stored 0 means nothing chosen and is shown as an empty choice, not as the text 0.
        LvChoice1_[size_t(i)]->setValue(c.choice[size_t(i)] != 0 ? QString::number(c.choice[size_t(i)])
                                                                 : QString());
        // Item 7 has a choice but no value field of its own, so the values stop at 6.
        if (i < 7)
            ImNumber1_[size_t(i)]->setValue(c.value[size_t(i)]);
        // Called directly so that the item's rule runs even where the value set was already the
        // one shown.
        LvChoice1_Change(i);
    }
    LvCheck1_[3]->setValue(plan.item[2].exemptIdling ? QStringLiteral("1") : QStringLiteral("0"));
    // An opacity reading not taken stays empty, so that it does not count as entered; one taken shows its
    // three decimals.
    for (int r = 0; r < 3; ++r) {
        const ReadingShown shown = Sokkey_Reading(opened, plan, r);
        ImNumber* reading = ImNumber1_[size_t(23 + r)];
        if (shown.format)
            reading->setFormatAndDecimals(*shown.format);
        reading->setValue(shown.value ? QVariant(*shown.value) : QVariant());
    }
    for (int a = 0; a < 4; ++a) {
        SSFrame1_[size_t(11 + a)]->setEnabled(c.treadFrame[size_t(a)]);
        SSFrame1_[size_t(16 + a)]->setEnabled(c.padFrame[size_t(a)]);
        iCheck2_[size_t(24 + a)]->setValue(QString::number(c.twin[size_t(a)]));
        iCheck2_[size_t(24 + a)]->setEnabled(c.twinEnabled[size_t(a)]);
    }
    for (int j = 0; j < 16; ++j) {
        // Sixteen treads lie in two separate runs of fields: 0 to 7 in fields 7 to 14, and 8 to 15
        // in fields 26 to 33. Tread 10 is field 28, and its check box is 18.
        ImNumber* n = ImNumber1_[size_t(j < 8 ? 7 + j : 26 + j - 8)];
        n->setValue(c.tread[size_t(j)]);
        n->setEnabled(c.treadEnabled[size_t(j)]);
        iCheck2_[size_t(j < 8 ? j : 16 + j - 8)]->setValue(QString::number(c.treadNew[size_t(j)]));
    }
    // Pads follow the first treads: pad 3 is field 18 with check box 11.
    for (int j = 0; j < 8; ++j) {
        ImNumber1_[size_t(15 + j)]->setValue(c.pad[size_t(j)]);
        ImNumber1_[size_t(15 + j)]->setEnabled(c.padEnabled[size_t(j)]);
        iCheck2_[size_t(8 + j)]->setValue(QString::number(c.padNew[size_t(j)]));
    }
    const OpeningFrames frames = Sokkey_OpeningFrames(opened);
    for (int i = 0; i < 4; ++i) {
        SSOption1_[size_t(i)]->setChecked(c.timing[size_t(i)]);
        SSOption1_[size_t(i)]->setEnabled(frames.timingsOpen);
    }
    LvCheck1_Change(BrakeKind_FromMarks(s_.PadMark, s_.LiningMark));
    showLocks(Sokkey_Locks(s_, Sokkey_LockSwitches(), mes(), ResultOptions_Current()));
    // A negative count leaves both buttons as they are; 0 ticks button 4 and 1 ticks button 5.
    if (c.headlampCount >= 0)
        SSOption1_[size_t(4 + c.headlampCount)]->setChecked(true);
    imDate1_[0]->setValue(c.maintDate ? QVariant(*c.maintDate) : QVariant());
    imDate1_[1]->setValue(c.inspDate ? QVariant(*c.inspDate) : QVariant());
    imNumber2_->setValue(c.mileage);
    SSCheck1_->setChecked(c.odoReplaced);
    ImNumber4_[0]->parentWidget()->setEnabled(frames.roadTest);
    ImNumber4_[0]->setValue(c.speedoError ? QVariant(*c.speedoError) : QVariant());
    ImText4_->setPlainText(QString(c.roadTestText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    iCheck4_->parentWidget()->setEnabled(frames.unmeasurable);
    iCheck4_->setValue(QString::number(c.headlampVisual));
    // A lamp height the car model does not know shows empty and is stored as it was.
    ImNumber_ShowKnown(*ImNumber4_[1], c.leftHeight, kLampHeightUnknown);
    ImNumber_ShowKnown(*ImNumber4_[2], c.rightHeight, kLampHeightUnknown);
    SSTab1_->setTabEnabled(3, frames.roadTestTab);
    if (!frames.odometer) {
        // A trailer has no odometer of its own.
        imNumber2_->setEnabled(false);
        paint(imNumber2_, kJudgeFace);
        SSCheck1_->setEnabled(false);
    }
    // Comes after the general loop over the items, because it replaces the choice that loop has
    // set and closes the frame it may have opened.
    if (plan.needleFixed) {
        LvChoice1_[1]->setValue(QStringLiteral("4"));
        LvChoice1_[1]->setEnabled(false);
        SSFrame1_[3]->setEnabled(false);
    }
    // Run after the treads are filled, as it decides anew whether the outer row is open and
    // overrides what treadEnabled set for it.
    for (int a = 0; a < 4; ++a)
        iCheck2_Change(24 + a);
    // Notes the timings just shown as the ones to compare with; timingCheck does nothing until
    // this has been done.
    keepTimings();
    showLampSystem();
    // The mark buttons show the mark symbol, or its word when the record book prints words.
    const std::array<QString, 4> captions =
        MarkButtons_Captions(settings::prtIni().MarkMode(Marks_Kind(s_.sharyo.記録簿)));
    for (int b = 0; b < 4; ++b)
        SSCommand2_[size_t(b)]->setText(captions[size_t(b)]);
    showMarks();
    SSTab2_->setCurrentIndex(s_.NoiseYearTab);
    SSTab2_Click();
    const OpeningPage opening = Sokkey_OpeningPage(opened);
    if (!opening.noiseTabEnabled)
        SSTab1_->setTabEnabled(2, false);
    // Written by hand, since followValues links no control to this value.
    s_.screen.noiseTabEnabled = opening.noiseTabEnabled;
    if (!opening.noiseTabVisible)
        SSTab1_->setTabVisible(2, false);
    if (!opening.yearTabsEnabled)
        SSTab2_->setEnabled(false);
    if (opening.tab >= 0)
        SSTab1_->setCurrentIndex(opening.tab);
    // The rule is called directly after the tick, so the class takes effect even if the box was
    // ticked already.
    if (opening.classBox >= 0) {
        SSCheck3_[size_t(opening.classBox)]->setChecked(true);
        SSCheck3_Click(opening.classBox);
    }
    // The readings as their fields now show them, formats set.
    takeSmokeText();
    if (opening.judge)
        Keys_Judge();
    if (opening.commitDisabled)
        SSCommand1_[0]->setEnabled(false);
}

// The rule function of the same name decides what changes; this one carries it out on the widgets.
// A change that does not apply leaves the fields and requests untouched.
void SokkeyForm::LvChoice1_Change(int g)
{
    const ItemChange change =
        measure::LvChoice1_Change(s_, view(), mes(), g, LvChoice1_[size_t(g)]->Value().toInt());
    if (!change.applies)
        return;
    ImNumber1_[size_t(g)]->setVisible(change.shown);
    if (change.readings) {
        for (int r = kFirstReading; r <= 25; ++r)
            ImNumber1_[size_t(r)]->setVisible(change.shown);
        showSmokeGroupTip();
    }
    if (change.tips)
        showTips();
    apply(change.req);
    // Closed last, after the request has been carried out, so that a judgement made on the way
    // cannot alter the result. Field 5 is the average, 23 to 25 are its readings.
    if (change.smokeClosed)
        for (int f : {5, 23, 24, 25})
            ImNumber1_[size_t(f)]->setEnabled(false);
}

void SokkeyForm::showTips()
{
    KeysStdInput in{s_.model, s_.kensa, s_.NoiseYearTab, s_.NoiseClassNo, -1, 0, {}};
    const QString exhaust = LvChoice1_[2]->Value();
    // The two groups treat an empty choice differently: group 2 passes -1, while group 3 passes 0,
    // which is what toInt gives for empty text.
    in.group2Value = exhaust.isEmpty() ? -1 : exhaust.toInt();
    in.group3Value = LvChoice1_[3]->Value().toInt();
    for (int f = 0; f < 7; ++f)
        in.formats[size_t(f)] = ImNumber1_[size_t(f)]->DisplayFormat();
    const auto tips = Keys_StdText(in, mes());
    // A field with no text from the rules keeps the tip it had.
    for (int f = 0; f < 26; ++f)
        if (tips[size_t(f)] && ImNumber1_[size_t(f)])
            ImNumber1_[size_t(f)]->setToolTip(*tips[size_t(f)]);
    showSmokeGroupTip();
}

// Shows a judgement worked out from s_: colours first, then formats, then corrected values, then
// the fields to be closed. If there is nothing to judge, the fields keep their look.
void SokkeyForm::Keys_Judge()
{
    const std::optional<JudgedFields> judged = Keys_JudgeShown(s_, mes());
    if (!judged)
        return;
    const JudgedFields& shown = *judged;
    // The old value is put back at the end, not plain false: when called from showState, filling_
    // must stay set after this returns.
    const bool was = filling_;
    filling_ = true;
    for (int f = 0; f < 26; ++f)
        if (const auto& c = shown.colour[size_t(f)])
            paint(ImNumber1_[size_t(f)], c->back, c->fore);
    for (int i = 0; i < 3; ++i)
        if (const auto& format = shown.readingFormat[size_t(i)])
            ImNumber1_[size_t(kFirstReading + i)]->setFormatAndDecimals(*format);
    // The new formats change the text without changing the value, so the text is taken again here.
    takeSmokeText();
    for (int f = 0; f < 6; ++f)
        if (const auto& value = shown.value[size_t(f)])
            ImNumber1_[size_t(f)]->setValue(*value);
    // closedFrom 0 closes nothing. A value of 24 empties and closes fields 24 and 25, so that an
    // earlier entry does not count as a reading.
    for (int f = shown.closedFrom; f != 0 && f <= 25; ++f) {
        ImNumber1_[size_t(f)]->setValue(QVariant()); // not entered
        ImNumber1_[size_t(f)]->setEnabled(false);
    }
    filling_ = was;
}

void SokkeyForm::SSTab1_Click(int previous)
{
    (void)previous;
    if (tabBusy_ || filling_)
        return;
    const TabChange change = measure::SSTab1_Click(s_, view());
    // The request leads back to an allowed tab, and that switch calls this handler again. tabBusy_
    // makes the inner call return, so the warning appears once.
    if (change.refused) {
        tabBusy_ = true;
        apply(change.req);
        tabBusy_ = false;
        NoiseClass_Warn();
        return;
    }
    showTips();
    showSmokeGroupTip();
    MarkColor_Reset();
    if (change.info)
        SSPanel2_->setText(*change.info);
    // The 注意 picture stands for the panel's text: it shows and hides with it.
    if (!change.infoKept) {
        SSPanel2_->setVisible(change.info.has_value());
        Picture1s_[0]->setVisible(change.info.has_value());
    }
    apply(change.req);
}

// Swaps the 42 cells of the table for those of the chosen year. While the form is being filled no
// judgement is made here, as showState makes its own once everything is in.
void SokkeyForm::SSTab2_Click()
{
    const int tab = SSTab2_->currentIndex();
    if (!measure::SSTab2_Click(s_, tab, SSTab2_->tabText(tab)))
        return;
    const std::array<QString, 42> cells = NoiseYear_Cells(mes(), tab);
    for (int c = 0; c < 42; ++c)
        SSPanel3_[size_t(c)]->setText(cells[size_t(c)]);
    if (!filling_)
        Keys_Judge();
}

// Keeps the 14 boxes to one tick at most. Unticking the others sets off this handler for each of
// them, and classBusy_ turns those calls away.
void SokkeyForm::SSCheck3_Click(int p)
{
    if (classBusy_)
        return;
    classBusy_ = true;
    for (int i = 0; i < 14; ++i)
        if (i != p)
            SSCheck3_[size_t(i)]->setChecked(false);
    const bool ticked = SSCheck3_[size_t(p)]->isChecked();
    QStringList years;
    // The tab captions are handed over as they stand, so the rule can match the class against the
    // years shown.
    for (int t = 0; t < SSTab2_->count(); ++t)
        years << SSTab2_->tabText(t);
    const ClassChoice choice = measure::SSCheck3_Click(s_, p, ticked, SSTab2_->currentIndex(), years);
    for (int c = 0; c < 42; ++c)
        paint(SSPanel3_[size_t(c)], choice.cellColour[size_t(c)]);
    for (int i = 0; i < 14; ++i) {
        // The old paint is cleared from each box before the lit one is coloured; the other way
        // round, the lit box would lose its cyan.
        SSCheck3_[size_t(i)]->setStyleSheet(QString());
        Sokkey_Paint(Label3_[size_t(i + 29)], choice.captionColour[size_t(i)]);
    }
    if (choice.boxLit >= 0)
        paint(SSCheck3_[size_t(choice.boxLit)], kJudgeCyan);
    if (choice.judge)
        Keys_Judge();
    showTips();
    SSCommand1_[0]->setEnabled(choice.commitEnabled);
    // A tab the rule says nothing about keeps its state.
    for (int t = 0; t < 10; ++t)
        if (const auto& enabled = choice.yearTabEnabled[size_t(t)])
            SSTab2_->setTabEnabled(t, *enabled);
    classBusy_ = false;
}

// The selection lives in a property of the label itself. A label that never had it set reads as
// not selected.
bool SokkeyForm::markSelected(int i) const
{
    return Label2_[size_t(i)]->property("selected").toBool();
}

void SokkeyForm::showMarks()
{
    // Brought to the right length first: the loop reads one code for each mark, and at() needs an
    // index inside the text.
    s_.Marks = Marks_Normalize(s_.Marks, markCount_);
    const bool word = settings::prtIni().MarkMode(Marks_Kind(s_.sharyo.記録簿)) != 0;
    for (int i = 0; i < markCount_; ++i) {
        QLabel* cell = Label2_[size_t(i)];
        const QChar code = s_.Marks.at(i);
        cell->setText(vb::Trim(Mark_Display(code, word)));
        cell->setProperty("selected", false);
        paint(cell, Mark_ShowColour(code));
    }
    // Drawing the cells clears their selection, so the four mark buttons have nothing to work on
    // and are closed.
    for (int b = 0; b < 4; ++b)
        SSCommand2_[size_t(b)]->setEnabled(false);
}

// A click has one of two effects: it toggles a cell's selection, or it changes the marks
// themselves. The rule writes the toggle into the selected list, which is why that list is read
// again after the call.
void SokkeyForm::Label2_Click(int index)
{
    QVector<bool> selected(markCount_);
    for (int i = 0; i < markCount_; ++i)
        selected[i] = markSelected(i);
    const MarkClick click = measure::Label2_Click(s_, selected, index, markCount_);
    if (click.toggled >= 0) {
        QLabel* cell = Label2_[size_t(click.toggled)];
        cell->setProperty("selected", selected[click.toggled]);
        paint(cell, click.colour);
        for (int b = 0; b < 4; ++b)
            SSCommand2_[size_t(b)]->setEnabled(click.buttonsOpen);
    }
    if (click.marksChanged)
        showMarks();
}

void SokkeyForm::SSCommand2_Click(int index)
{
    QVector<bool> selected(markCount_);
    for (int i = 0; i < markCount_; ++i)
        selected[i] = markSelected(i);
    // The selected marks take the button's mark, and drawing them again drops the selection, so
    // the next use starts from none.
    s_.Marks = Marks_Apply(s_.Marks, selected, index);
    showMarks();
}

void SokkeyForm::imNumber2_Change()
{
    if (filling_)
        return;
    // Setting the tick from the mileage sets off the box's own handler; odoAuto_ tells it that
    // this was not the user. The tag remembers what the mileage called for.
    odoAuto_ = true;
    SSCheck1_->setChecked(imNumber2_OdoReplaced(s_, int32_t(imNumber2_->Value().toDouble())));
    SSCheck1_->setProperty("tag", SSCheck1_->isChecked());
    odoAuto_ = false;
}

void SokkeyForm::SSCheck1_Click()
{
    if (odoAuto_)
        return;
    // Before any mileage change there is no tag, and the rule is told so by nullopt instead of a
    // false that would look like a finding.
    const QVariant byMileage = SSCheck1_->property("tag");
    SSCheck1_->setChecked(measure::SSCheck1_Click(
        s_, byMileage.isValid() ? std::optional<bool>(byMileage.toBool()) : std::nullopt));
}

// The rule works on copies of the ten boxes and sees which are enabled, then the whole set is
// written back, unchanged boxes included.
void SokkeyForm::SSPanel4_Click(int index)
{
    std::array<int, 10> locks{};
    std::array<bool, 10> enabled{};
    for (int r = 0; r < 10; ++r) {
        locks[size_t(r)] = iCheck3_[size_t(r)]->Value() == QStringLiteral("1") ? 1 : 0;
        enabled[size_t(r)] = iCheck3_[size_t(r)]->isEnabled();
    }
    LockPanel_Click(locks, enabled, index);
    for (int r = 0; r < 10; ++r)
        iCheck3_[size_t(r)]->setValue(QString::number(locks[size_t(r)]));
}

// Boxes 0 to 2 act as one choice of brake kind, while box 3 exempts the exhaust item. Setting the
// boxes calls this handler again, which kindBusy_ stops. Any other index, such as a negative one
// for no kind, changes nothing.
void SokkeyForm::LvCheck1_Change(int index)
{
    if (kindBusy_)
        return;
    kindBusy_ = true;
    if (index == 3) {
        const ExhaustExempt exempt = LvCheck1_Exempt(LvCheck1_[3]->Value() == QStringLiteral("1"));
        // The first item hides the value field before the group is closed with nothing chosen.
        LvChoice1_[2]->setValue(QStringLiteral("16"));
        LvChoice1_[2]->setEnabled(exempt.open);
        if (exempt.choice.isEmpty())
            LvChoice1_[2]->setValue(QString());
    } else if (index >= 0 && index < 3) {
        for (int i = 0; i < 3; ++i)
            LvCheck1_[size_t(i)]->setValue(i == index ? QStringLiteral("1") : QStringLiteral("0"));
        SSFrame1_[15]->setTitle(LvCheck1_BrakeKind(s_, index));
    }
    kindBusy_ = false;
}

void SokkeyForm::ImNumber4_Change()
{
    // An empty field is judged as no value, not as an error of 0.
    const QVariant v = ImNumber4_[0]->Value();
    const SpeedoJudgement j = Speedo_Judge(v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()),
                                           s_.sharyo.速度判定種別, s_.set.OwnCriteriaJudge, mes());
    s_.SpeedoVerdict = j.verdict;
    paint(ImNumber4_[0], j.colour.back, j.colour.fore);
}

void SokkeyForm::ImNumber1_LostFocus(int index)
{
    // The style saved earlier is put back before the judgement, because Keys_Judge paints the
    // field in its verdict colour and a later restore would wipe that out.
    ImNumber1_[size_t(index)]->setStyleSheet(SavedBackColor2_);
    const ValueLeave leave = measure::ImNumber1_LostFocus(s_, view(), mes(), index);
    if (leave.fixedText)
        ImNumber1_[size_t(index)]->setValue(*leave.fixedText);
    if (leave.smokeResult)
        ImNumber1_[5]->setValue(*leave.smokeResult);
    if (!leave.judge)
        return;
    Keys_Judge();
    // Saved again after the judgement, so that the style kept is the verdict colour and not the
    // one from before it.
    SavedBackColor2_ = ImNumber1_[size_t(index)]->styleSheet();
}

bool SokkeyForm::eventFilter(QObject* watched, QEvent* event)
{
    // The command button that holds the focus shows cyan; every other gets its colour back at each focus
    // change, also one whose focus-out came before its focus-in (the focus handed on as it was entered).
    const bool command = std::find(SSCommand1_.begin(), SSCommand1_.end(), watched) != SSCommand1_.end() ||
                         std::find(SSCommand2_.begin(), SSCommand2_.end(), watched) != SSCommand2_.end();
    if (command && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Gives a button its own style back only if it was painted and no longer holds the focus.
        // focusPainted also keeps the cyan from being saved as the button's own style when a
        // second focus-in arrives.
        const auto unpaint = [](QWidget* b) {
            if (!b || b->hasFocus() || !b->property("focusPainted").toBool())
                return;
            b->setProperty("focusPainted", false);
            b->setStyleSheet(b->property("savedStyle").toString());
        };
        std::for_each(SSCommand1_.begin(), SSCommand1_.end(), unpaint);
        std::for_each(SSCommand2_.begin(), SSCommand2_.end(), unpaint);
        auto* b = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn && b->hasFocus() && !b->property("focusPainted").toBool()) {
            b->setProperty("savedStyle", b->styleSheet());
            b->setProperty("focusPainted", true);
            paint(b, kJudgeCyan);
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A true from enterKey ends the key here. In the road test text it returns false, so Enter
        // still breaks the line.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterKey(watched))
            return true;
    }
    if (fieldEvent(watched, event))
        return true;
    // A quick second click arrives as a double click; each one moves the mark on.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 46; ++i)
            if (watched == Label2_[size_t(i)] && Label2_[size_t(i)]->isEnabled()) {
                Label2_Click(i);
                return true;
            }
    return Screen::eventFilter(watched, event);
}

// Each control hands the value it takes into the state as it changes, typed, chosen or shown, and so does
// what the program sets on it (a frame or a field opened or closed, an item's box shown): the judgement,
// the timings and 登録 read the state.
void SokkeyForm::followValues()
{
    SokkeyScreen& c = s_.screen;
    const auto choiceValue = [](const LvChoice& box) { return box.Value().toInt(); };
    // An item's choice as stored: KeyItem_StoredChoice says what an item whose frame is closed keeps.
    for (size_t i = 0; i < 8; ++i) {
        // The frame's state is part of the stored choice, so the same step is run both when the
        // choice changes and when the frame opens or closes.
        const auto take = [this, i] {
            s_.screen.choice[i] = KeyItem_StoredChoice(s_.set, int(i), SSFrame1_[i + 2]->isEnabled(),
                                                       LvChoice1_[i]->Value().toInt());
        };
        Control_OnChange(this, LvChoice1_[i], take);
        Control_OnEnabled(this, SSFrame1_[i + 2], take);
    }
    for (size_t i = 0; i < 7; ++i)
        Value_Follow(this, ImNumber1_[i], c.value[i], Value_Number);
    for (size_t r = 0; r < 3; ++r)
        Value_Follow(this, ImNumber1_[23 + r], c.reading[r], Value_Number);
    // These four fields are linked a second time, for their text: the value alone does not say how
    // many decimals are shown.
    for (size_t f : {5, 23, 24, 25})
        Control_OnChange(this, ImNumber1_[f], [this] { takeSmokeText(); });
    const auto smokeShown = [this] {
        // isHidden asks whether the field itself was hidden. isVisible would also be false while
        // another tab is in front, and the reading would then count as not shown.
        s_.screen.smokeVisible = SSFrame1_[7]->isEnabled() && !ImNumber1_[5]->isHidden();
    };
    Control_OnEnabled(this, SSFrame1_[7], smokeShown);
    Control_OnShown(this, ImNumber1_[5], smokeShown);
    for (size_t j = 0; j < 16; ++j) {
        // The same two runs of fields as in showState; the two places have to agree, or a tread
        // would be shown from one slot and stored in another.
        ImNumber* n = ImNumber1_[j < 8 ? 7 + j : 26 + j - 8];
        Value_Follow(this, n, c.tread[j], Value_Number);
        Enabled_Follow(this, n, c.treadEnabled[j]);
        Value_Follow(this, iCheck2_[j < 8 ? j : 16 + j - 8], c.treadNew[j], choiceValue);
    }
    for (size_t j = 0; j < 8; ++j) {
        Value_Follow(this, ImNumber1_[15 + j], c.pad[j], Value_Number);
        Enabled_Follow(this, ImNumber1_[15 + j], c.padEnabled[j]);
        Value_Follow(this, iCheck2_[8 + j], c.padNew[j], choiceValue);
    }
    for (size_t a = 0; a < 4; ++a) {
        Value_Follow(this, iCheck2_[24 + a], c.twin[a], choiceValue);
        Enabled_Follow(this, SSFrame1_[11 + a], c.treadFrame[a]);
        Enabled_Follow(this, SSFrame1_[16 + a], c.padFrame[a]);
    }
    for (size_t i = 0; i < 4; ++i)
        Value_Follow(this, SSOption1_[i], c.timing[i]);
    for (size_t r = 0; r < 10; ++r)
        Value_Follow(this, iCheck3_[r], c.locks[r], choiceValue);
    const auto date = [](const ImDate& box) {
        const QVariant v = box.Value();
        return v.isNull() ? std::optional<QDate>() : std::optional<QDate>(v.toDate());
    };
    Value_Follow(this, imDate1_[0], c.maintDate, date);
    Value_Follow(this, imDate1_[1], c.inspDate, date);
    // An empty mileage field is stored as 0, unlike the speedometer error below, which keeps empty
    // as no value.
    Value_Follow(this, imNumber2_, c.mileage,
                 [](const ImNumber& box) { return int32_t(box.Value().toDouble()); });
    Value_Follow(this, SSCheck1_, c.odoReplaced);
    // The headlamps: one of the two buttons, or neither.
    Options_Follow(this, {SSOption1_[4], SSOption1_[5]}, c.headlampCount);
    Value_Follow(this, iCheck4_, c.headlampVisual, choiceValue);
    Value_Follow(this, ImNumber4_[1], c.leftHeight, ImNumber_StoredValue);
    Value_Follow(this, ImNumber4_[2], c.rightHeight, ImNumber_StoredValue);
    Value_Follow(this, ImNumber4_[0], c.speedoError, [](const ImNumber& box) {
        const QVariant error = box.Value();
        return error.isNull() ? std::nullopt : std::optional<double>(error.toDouble());
    });
    Value_Follow(this, ImText4_, c.roadTestText);
}

// The opacity's average and readings as their fields show them (their format as well as their value):
// taken as a value changes and as the program sets a format.
void SokkeyForm::takeSmokeText()
{
    s_.screen.smokeText = {shownText(ImNumber1_[5]), shownText(ImNumber1_[23]), shownText(ImNumber1_[24]),
                           shownText(ImNumber1_[25])};
}

// Buttons that do not register close the screen. The others register from s_, and stop carries
// back the reason where the registration was held up.
void SokkeyForm::SSCommand1_Click(int index)
{
    MarkColor_Reset();
    if (!SSCommand1_Registers(index)) {
        closeScreen();
        return;
    }
    SokkeyStop stop = SokkeyStop::None;
    const SokkeyRegistered outcome = Sokkey_Register(s_, mes(), ResultOptions_Current(), &stop);
    const RegisterNext next = SSCommand1_Registered(s_, index, outcome, stop, open_.vehicle);
    // The request comes before the outcome: it needs the form's tabs and fields, and the outcome
    // may close the form.
    apply(next.req);
    applyOutcome(next.outcome);
}

void SokkeyForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The gauge is let go only if it is active, and before the form is hidden.
    if (TrasasActive(gauge_))
        Trasas_Disconnect(gauge_);
    hide();
}

void SokkeyForm::iCheck2_Change(int index)
{
    // A double-tyre axle: the first row holds the inner tyres, the second row the outer ones.
    if (index < 24 || index > 27)
        return;
    // Each axle owns two fields, four captions and two boxes. Box 25 is axle 1: outer fields 28
    // and 29, inner captions 21 and 22, outer captions 38 and 39, and check boxes 18 and 19.
    const int a = index - 24;
    const TwinAxle axle = iCheck2_TwinAxle(iCheck2_[size_t(index)]->Value() == QStringLiteral("1"),
                                           SSFrame1_[size_t(11 + a)]->isEnabled());
    for (int side = 0; side < 2; ++side) {
        ImNumber* outer = ImNumber1_[size_t(26 + 2 * a + side)];
        outer->setEnabled(axle.outerOpen);
        paint(outer, axle.outerWhite ? kJudgeWhite : kJudgeFace);
        Label1_[size_t(19 + 2 * a + side)]->setText(axle.inner[size_t(side)]);
        Label1_[size_t(36 + 2 * a + side)]->setText(axle.outer[size_t(side)]);
        Label1_[size_t(36 + 2 * a + side)]->setEnabled(axle.outerOpen);
        iCheck2_[size_t(16 + 2 * a + side)]->setEnabled(axle.outerOpen);
    }
}

void SokkeyForm::iCheck3_Change(int index)
{
    // Some boxes carry a second one along, depending on the settings. A negative number means this
    // box has no follower.
    const int follower = iCheck3_Follower(s_.set, index);
    if (follower >= 0)
        iCheck3_[size_t(follower)]->setValue(iCheck3_[size_t(index)]->Value());
}

void SokkeyForm::showLocks(const LockShown& locks)
{
    for (int r = 0; r < 10; ++r) {
        iCheck3_[size_t(r)]->setEnabled(locks.boxEnabled[size_t(r)]);
        iCheck3_[size_t(r)]->setValue(QString::number(locks.boxValue[size_t(r)]));
    }
    for (int p = 0; p < 6; ++p) {
        SSPanel4_[size_t(p)]->setEnabled(locks.panelEnabled[size_t(p)]);
        // Without colours from the rule the panels keep the ones they have.
        if (locks.colours)
            BrakePanel_Paint(SSPanel4_[size_t(p)], (*locks.colours)[size_t(p)]);
    }
    Label1_[35]->setEnabled(locks.captionEnabled);
    if (!locks.perAxle)
        return;
    // One box per axle: the left box stands where the right one was.
    for (int r = 0; r < 8; r += 2) {
        // Works through the pairs 0-1, 2-3, 4-5 and 6-7: box 2 moves to the place of box 3, and 3
        // is hidden. Boxes 8 and 9 belong to no axle pair here and stay.
        iCheck3_[size_t(r)]->move(iCheck3_[size_t(r + 1)]->pos());
        iCheck3_[size_t(r + 1)]->hide();
    }
}

void SokkeyForm::showLampSystem()
{
    // Uses the flags as they were at the opening, so later entries on the screen do not change the
    // lamp system shown.
    const LampSystem lamp =
        Sokkey_LampSystem(s_.BodyKind, s_.set.LowBeamLampCount, s_.openedFlags1, s_.kensa.判定[1]);
    Label1_[45]->setText(lamp.text);
    for (QWidget* w : {static_cast<QWidget*>(SSFrame1_[23]), static_cast<QWidget*>(Label1_[45]),
                       static_cast<QWidget*>(SSOption1_[4]), static_cast<QWidget*>(SSOption1_[5])})
        w->setEnabled(lamp.enabled);
}

// Stores the ticks now shown as tags on the buttons, the starting point timingCheck compares with.
void SokkeyForm::keepTimings()
{
    for (int i = 0; i < 4; ++i)
        SSOption1_[size_t(i)]->setProperty("tag", SSOption1_[size_t(i)]->isChecked());
}

void SokkeyForm::timingCheck(bool tyre)
{
    // The opening stores the timings it shows before anything is compared.
    const int first = tyre ? 0 : 2;
    if (s_.set.PadPrintTiming != 3 || !SSOption1_[size_t(first)]->property("tag").isValid())
        return;
    const std::array<bool, 2> opened{SSOption1_[size_t(first)]->property("tag").toBool(),
                                     SSOption1_[size_t(first + 1)]->property("tag").toBool()};
    if (const auto timings = Timing_AfterEntry(s_, tyre, opened))
        for (int i = 0; i < 2; ++i)
            SSOption1_[size_t(first + i)]->setChecked((*timings)[size_t(i)]);
}

void SokkeyForm::ImText4_Change()
{
    const RoadTestShown shown =
        measure::ImText4_Change(ImText4_->toPlainText(), ResultOptions_Current().PrtRoadTestText);
    // Putting the shortened or changed text back sets off this handler again, and that second run
    // sets the font. Going on here would size the font for the old text.
    if (shown.refill) {
        ImText4_->setPlainText(*shown.refill);
        return;
    }
    QFont f = ImText4_->font();
    // The font is touched only when the size differs, which spares a new layout at every key.
    if (f.pointSize() != shown.pointSize) {
        f.setPointSize(shown.pointSize);
        ImText4_->setFont(f);
    }
}

bool SokkeyForm::enterKey(QObject* watched)
{
    // The road test fits seven lines of the record book; an eighth is allowed with a warning.
    if (watched == ImText4_) {
        apply(ImText4_Enter(view()));
        return false;
    }
    // Field 22 is the last of the pads, so Enter there follows a rule of its own instead of the
    // ordinary step to the next field.
    if (watched == ImNumber1_[22]) {
        apply(ImNumber1_Enter(s_, view(), 22).req);
        return true;
    }
    for (int i = 0; i < 4; ++i)
        if (LvCheck1_[size_t(i)] && watched == LvCheck1_[size_t(i)]->button(0)) {
            apply(LvCheck1_Enter(s_, i));
            return true;
        }
    return false;
}

// A snapshot of what the rule functions need to know about the widgets, so that they need no
// widgets themselves. It does not follow later changes; take a new one for each call.
SokkeyView SokkeyForm::view() const
{
    SokkeyView v;
    for (int i = 0; i < 8; ++i)
        v.itemFrame[size_t(i)] = SSFrame1_[size_t(i + 2)]->isEnabled();
    v.firstItemEnabled = LvChoice1_[0]->isEnabled();
    // Slots without a field are skipped and keep the defaults of SokkeyView.
    for (int i = 0; i < 34; ++i)
        if (const ImNumber* n = ImNumber1_[size_t(i)]) {
            v.valueEnabled[size_t(i)] = n->isEnabled();
            v.valueText[size_t(i)] = shownText(n);
        }
    v.brakeKindFrame = SSFrame1_[21]->isEnabled();
    v.mileageEnabled = imNumber2_->isEnabled();
    v.tab = SSTab1_->currentIndex();
    v.roadTestText = ImText4_->toPlainText();
    v.filling = filling_;
    return v;
}

// The order counts: the judgement may close fields, and a field on a tab that is not in front
// cannot take the focus, so the tab is switched before the focus is set.
void SokkeyForm::apply(const SokkeyRequest& r)
{
    if (r.JudgeRequest)
        Keys_Judge();
    if (r.TabRequest >= 0)
        SSTab1_->setCurrentIndex(r.TabRequest);
    if (r.FocusRequest)
        if (QWidget* w = control(*r.FocusRequest))
            focusOn(w, r.FocusAsTab ? Qt::TabFocusReason : Qt::OtherFocusReason, r.SelectRequest);
    if (r.NextRequest)
        focusNextChild();
}

void SokkeyForm::focusOn(QWidget* w, Qt::FocusReason why, bool select)
{
    // While a notice the rule showed still holds the activation, the window would hand the focus back
    // as its own return, which enters no field: the field is entered once the window is active again.
    if (isVisible() && !isActiveWindow()) {
        // Only the latest wish is kept; a second call before the window is active replaces the
        // first.
        pendingFocus_ = w;
        pendingReason_ = why;
        pendingSelect_ = select;
        return;
    }
    // Cleared before the focus moves, so that an activation during the move does not enter the
    // field a second time.
    pendingFocus_ = nullptr;
    w->setFocus(why);
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && select)
        edit->selectAll();
}

void SokkeyForm::windowActivated()
{
    if (!pendingFocus_)
        return;
    // After the window has given the focus back to where it was.
    QTimer::singleShot(0, this, [this] {
        // Both conditions are asked again, because by the time this runs the focus may have been
        // set already or the window may have lost the activation.
        if (pendingFocus_ && isActiveWindow())
            focusOn(pendingFocus_, pendingReason_, pendingSelect_);
    });
}

// Called for the closing buttons and when the smoke question ends the opening; within the MDI area
// it is the sub window that has to go.
void SokkeyForm::closeScreen()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace lm::measure
