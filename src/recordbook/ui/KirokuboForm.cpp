/*
 * Builds and runs the record-book print screen around one state, s_ and texts_, kept beside the
 * opened job in job_. Form_Load() resets s_, and the first Form_Activate() opens the job and fills
 * the lists. After that a click on an option or box takes one path: a rule in older:: changes the
 * state, then apply() writes the state back to the controls. Controls also hand their own changes
 * into the state, so signals are blocked around most of the values the code sets. Form_Unload()
 * works out which screen comes next.
 */
#include "recordbook/ui/KirokuboForm.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ClearableOption.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "controls/date_forms.h"
#include "controls/field_apply.h"
#include "controls/value_follow.h"
#include "measure/ui/brake_panel_paint.h"
#include "platform/env/env.h"
#include "print/print_target.h"
#include "recordbook/call_mode.h"
#include "recordbook/fuel_defaults.h"
#include "recordbook/ui/book_widgets.h"
#include "recordbook/ui/screen_return.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lm::recordbook
{

namespace
{

const char* const kButtonCaptions[6] = {" 印字",      " 中断",      "記録簿印刷プレビュー",
                                        "一括モード", "依頼事項等", "初期値として登録"};

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Chooses one option of an exclusive group, or none.
template <size_t N> void choose(const std::array<QRadioButton*, N>& group, int index)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // switched off around the change; without that, index -1 could not clear the group.
    for (size_t i = 0; i < N; ++i) {
        const QSignalBlocker b(group[i]);
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(int(i) == index);
        group[i]->setAutoExclusive(true);
    }
}

template <size_t N, typename T> int chosen(const std::array<T*, N>& group)
{
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return int(i);
    return -1;
}

void setValue(ImNumber* n, int32_t v)
{
    const QSignalBlocker b(n);
    n->setValue(v);
}

} // namespace

KirokuboForm::KirokuboForm() : BookForm(ScreenId::KirokuboForm)
{
    setWindowTitle(QStringLiteral("記録簿印字"));
    build();
}

KirokuboForm::~KirokuboForm() = default;

// The order matters: the helpers fill the arrays of frames and boxes, and later lines place or
// extend what they made, such as frame 12 after MileageFrames_Build() and frame 15 after
// OptionFrames_Build(). followValues() comes last because it needs the controls to exist.
void KirokuboForm::build()
{
    auto* grid = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    QHBoxLayout* head = HeadRow_Build(SSFrame1_, SSPanel1_, imText1_);
    left->addLayout(head);

    // The acceptance side: the two choices, the dates and the chief mechanic, two frames a row.
    SSFrame1_[2] = new QGroupBox(QStringLiteral("【 入検印字 】"));
    auto* accept = new QGridLayout(SSFrame1_[2]);
    // Makes frame f and date box d, stores each under its own number and returns the frame for the
    // grid; the two numbers differ, as with frame 9 and date 2.
    const auto dateFrame = [this](int f, int d, const QString& caption) {
        SSFrame1_[size_t(f)] = bookFrame(caption);
        imDate1_[size_t(d)] = new ImDate;
        imDate1_[size_t(d)]->setObjectName(QStringLiteral("imDate1_%1").arg(d));
        DateForm_Apply(imDate1_[size_t(d)], DateKind::Day);
        imDate1_[size_t(d)]->setMaximumWidth(170);
        SSFrame1_[size_t(f)]->layout()->addWidget(imDate1_[size_t(d)]);
        return SSFrame1_[size_t(f)];
    };
    SSFrame1_[3] = bookFrame(QStringLiteral("印字データ選択"));
    SSFrame1_[4] = bookFrame(QStringLiteral("目視データ選択"));
    const char* const opt1[3] = {"車検証記載事項のみ", "目視データ", "両方"};
    const char* const opt2[3] = {"受入目視データのみ", "整備結果データのみ", "両方"};
    for (int i = 0; i < 3; ++i) {
        SSOption1_[size_t(i)] = new QRadioButton(u8(opt1[i]));
        SSOption1_[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        SSFrame1_[3]->layout()->addWidget(SSOption1_[size_t(i)]);
        // Qt sends clicked for the user's click and not for setChecked(), so apply() can set the
        // buttons without running the rule again.
        connect(SSOption1_[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
        SSOption2_[size_t(i)] = new QRadioButton(u8(opt2[i]));
        SSOption2_[size_t(i)]->setObjectName(QStringLiteral("SSOption2_%1").arg(i));
        SSFrame1_[4]->layout()->addWidget(SSOption2_[size_t(i)]);
        connect(SSOption2_[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption2_Click(i); });
    }
    accept->addWidget(SSFrame1_[3], 0, 0, 1, 2);
    accept->addWidget(SSFrame1_[4], 1, 0, 1, 2);
    accept->addWidget(dateFrame(5, 0, QStringLiteral("受入点検日")), 2, 0);
    accept->addWidget(dateFrame(6, 1, QStringLiteral("有効期間満了日")), 2, 1);
    SSFrame1_[7] = bookFrame(QStringLiteral("整備主任者"));
    // Frame 11 is made here because the loop below fills it together with frame 7, but it is
    // placed on the completion side.
    SSFrame1_[11] = bookFrame(QStringLiteral("検査員"));
    for (int i = 0; i < 2; ++i) {
        Combo1_[size_t(i)] = NameCombo_Build(i, 10);
        (i == 0 ? SSFrame1_[7] : SSFrame1_[11])->layout()->addWidget(Combo1_[size_t(i)]);
    }
    Combo1_[1]->setToolTip(QStringLiteral("印字しない場合でも必ず入力して下さい！"));
    accept->addWidget(SSFrame1_[7], 3, 0, 1, 2);
    left->addWidget(SSFrame1_[2]);

    // The completion side.
    SSFrame1_[8] = new QGroupBox(QStringLiteral("【 完検印字 】"));
    auto* completion = new QGridLayout(SSFrame1_[8]);
    completion->addWidget(dateFrame(9, 2, QStringLiteral("整備完了日")), 0, 0);
    completion->addWidget(dateFrame(10, 3, QStringLiteral("完成検査日")), 0, 1);
    completion->addWidget(SSFrame1_[11], 1, 0, 1, 2);
    left->addWidget(SSFrame1_[8]);

    MileageFrames_Build(
        SSFrame1_, ImNumber1_, SSCheck3_, 9999, this, [this](int i) { ImNumber1_Change(i); },
        [this] { SSCheck3_Click(); });
    for (int i = 0; i < 5; ++i)
        ImNumber1_[size_t(i)]->setMaximumWidth(i < 2 ? 110 : 70);
    left->addWidget(SSFrame1_[12]);
    left->addStretch(1);

    CheckBoxes_Build(
        SSCheck1_,
        {QStringLiteral("駐車ブレーキのロック確認"), QStringLiteral("トレーラー分離ブレーキのロック確認"),
         QStringLiteral("計算式を印字する"), QStringLiteral("アドバイスを印字する"), QStringLiteral("1個")},
        this, [this](int i) { SSCheck1_Click(i); });

    SSFrame1_[13] = LockFrame_Build(SSPanel2_, SSCheck1_, [this](int p) { SSPanel2_Click(p); });
    right->addWidget(SSFrame1_[13]);
    QGridLayout* options = OptionFrames_Build(
        SSFrame1_, SSCheck1_, SSCommand1_[5], imText1_[1],
        {QStringLiteral("ホイールボルト増し締め"), QStringLiteral("TEL"), QStringLiteral("リコール")},
        SSOption3_, SSOption4_);
    right->addWidget(SSFrame1_[19]);
    imText1_[1]->setMaximumWidth(160);
    for (int i = 0; i < 2; ++i) {
        SSCheck2_[size_t(i)] = new QCheckBox(i == 0 ? QStringLiteral("自宅") : QStringLiteral("勤務先"));
        SSCheck2_[size_t(i)]->setObjectName(QStringLiteral("SSCheck2_%1").arg(i));
        SSFrame1_[15]->layout()->addWidget(SSCheck2_[size_t(i)]);
        connect(SSCheck2_[size_t(i)], &QCheckBox::clicked, this, [this, i] { SSCheck2_Click(i); });
    }
    right->addLayout(options);

    SSFrame2_ = OtherFrame_Build(imText2_);
    imText2_->setMaximumWidth(330);
    // The rule for this box runs when it gains focus, which reaches the screen as an event through
    // eventFilter().
    imText2_->installEventFilter(this);
    right->addWidget(SSFrame2_);
    right->addStretch(1);

    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    QHBoxLayout* buttons = CommandRow_Build(SSCommand1_.data(), 6, kButtonCaptions, 5, this,
                                            [this](int i) { SSCommand1_Click(i); });
    grid->addLayout(buttons, 1, 0, 1, 2);
    followValues();
}

// Each control hands the value it takes into the state as it changes; the rules and the commands read the
// state alone.
void KirokuboForm::followValues()
{
    // The number boxes have no follower here, because ImNumber1_Change() copies their values into
    // the state itself.
    older::OlderScreen& st = s_;
    older::OlderTexts& texts = texts_;
    // Each group of options is one answer: the one chosen, or none.
    Options_Follow(this, {SSOption1_.begin(), SSOption1_.end()}, st.opt1);
    Options_Follow(this, {SSOption2_.begin(), SSOption2_.end()}, st.opt2);
    Options_Follow(this, {SSOption3_.begin(), SSOption3_.end()}, st.opt3);
    Options_Follow(this, {SSOption4_.begin(), SSOption4_.end()}, st.opt4);
    // A cleared box yields an invalid date, the form in which apply() recognises an empty one.
    for (size_t i = 0; i < imDate1_.size(); ++i)
        Value_Follow(this, imDate1_[i], st.dates[i], [](const ImDate& d) { return d.Value().toDate(); });
    for (size_t i = 0; i < SSCheck1_.size(); ++i)
        Value_Follow(this, SSCheck1_[i], st.box[i]);
    for (size_t i = 0; i < SSCheck2_.size(); ++i)
        Value_Follow(this, SSCheck2_[i], st.phoneKind[i]);
    Value_Follow(this, SSCheck3_, st.odo);
    for (size_t i = 0; i < Combo1_.size(); ++i)
        Value_Follow(this, Combo1_[i], texts.combo[i], [](const QComboBox& c) { return c.currentText(); });
    Value_Follow(this, imText2_, st.other);
    Value_Follow(this, imText1_[0], texts.orderNo);
    Value_Follow(this, imText1_[1], texts.phone);
}

void KirokuboForm::Form_Load()
{
    const int mode = int(openMode_);
    // A fresh state drops whatever was left in it before the load. FormMode and Tag start equal;
    // Form_Unload() later reads Tag to see whether the screen was opened from the record sheet.
    s_ = older::OlderScreen{};
    s_.FormMode = s_.Tag = mode;
    setWindowTitle(older::OlderWindow_Caption(settings::prtIni().KirokuboKind(), mode));
    // The request button follows the call mode until the screen is set up.
    SSCommand1_[4]->setEnabled(mode == 0 || mode == 3);
    CommandPictures_Set(SSCommand1_.data());
    SSFrame1_[6]->setTitle(Expiry_Caption(settings::prt1Number(settings::prtinit::c1::kExpiryMode)));
    makePreview();
}

// A window can be activated many times, but the job is opened on the first activation only. Later
// ones return early and reread the job just when backFromRequests() says so.
void KirokuboForm::Form_Activate()
{
    placeInArea(3);
    QApplication::restoreOverrideCursor();
    if (activated_) {
        if (backFromRequests())
            older::OlderJob_Reread(job_);
        return;
    }
    // Set before the job is opened, so that an activation arriving meanwhile, for instance after a
    // message box, takes the early return and does not open the job twice.
    activated_ = true;
    const QString carId = bookCarId();
    SSPanel1_->setText(carId);
    if (OrderFrame_Show(SSFrame1_[1]))
        s_.orderFrameVisible = true;
    imText1_[0]->setReadOnly(settings::prt1Number(settings::prtinit::c1::kUnlinkedOrderNo) == 0);
    // This fills job_, s_ and texts_, which showLists() and apply() read, so a failed opening
    // closes the screen before either runs.
    const bool opened = older::OlderJob_Open(carId, s_.FormMode, env::today(), job_, s_, texts_);
    if (!opened) {
        closeScreen();
        return;
    }
    showLists();
    apply();
    // The screen stands filled, its buttons as they will stay, before the check asks over it.
    if (!older::OlderJob_CheckBeforePrint(job_, s_.FormMode)) {
        closeScreen();
        return;
    }
    SSCommand1_[0]->setFocus();
}

void KirokuboForm::showLists()
{
    for (int i = 0; i < 2; ++i) {
        const NameList& list = job_.job.names[size_t(i)];
        // With signals blocked the followers do not hear the list being cleared and refilled, so
        // no passing name reaches the state; the selected one is written to texts_ by hand below.
        const QSignalBlocker b(Combo1_[size_t(i)]);
        Combo1_[size_t(i)]->clear();
        Combo1_[size_t(i)]->addItems(list.items);
        Combo1_[size_t(i)]->setCurrentIndex(list.selected);
        if (list.selected < 0)
            Combo1_[size_t(i)]->setEditText(QString());
        // The name the list shows is the state's.
        texts_.combo[size_t(i)] =
            list.selected >= 0 && list.selected < list.items.size() ? list.items[list.selected] : QString();
    }
    for (int p = 0; p < 6; ++p)
        measure::BrakePanel_Paint(SSPanel2_[size_t(p)], job_.job.lockColours[size_t(p)]);
}

// Writes the state out in full, enabling as well as values, so a rule need not say which fields it
// changed.
void KirokuboForm::apply()
{
    // While this is set, ImNumber1_Change() still stores a box's value but does not run its rule,
    // which would call apply() again.
    applying_ = true;
    const older::OlderScreen& s = s_;
    // Empty frame slots are skipped. Frames 17 and 18 are shown or hidden below instead of being
    // enabled, and 12 has its own line.
    for (int f = 2; f < 20; ++f)
        if (SSFrame1_[size_t(f)] && f != 12 && f != 17 && f != 18)
            SSFrame1_[size_t(f)]->setEnabled(s.frame[size_t(f)]);
    SSFrame1_[12]->setEnabled(s.frame[12]);
    SSFrame1_[17]->setVisible(s.nrVisible);
    SSFrame1_[18]->setVisible(s.recallVisible);
    SSFrame2_->setEnabled(s.otherFrame);
    imText2_->setEnabled(s.otherText);
    // setText() moves the cursor to the end, so the text is written only when it differs and the
    // user's typing is left undisturbed.
    if (imText2_->text() != s.other)
        imText2_->setText(s.other);
    imText1_[0]->setEnabled(s.orderNo);
    imText1_[1]->setEnabled(s.phone);
    for (int i = 0; i < 3; ++i) {
        SSOption1_[size_t(i)]->setEnabled(s.opt1On[size_t(i)]);
        SSOption2_[size_t(i)]->setEnabled(s.opt2On[size_t(i)]);
    }
    choose(SSOption1_, s.opt1);
    choose(SSOption2_, s.opt2);
    for (int i = 0; i < 4; ++i) {
        imDate1_[size_t(i)]->setEnabled(s.dateOn[size_t(i)]);
        const QSignalBlocker b(imDate1_[size_t(i)]);
        // An invalid date in the state becomes an empty value, which clears the box instead of
        // leaving an earlier date in it.
        imDate1_[size_t(i)]->setValue(s.dates[size_t(i)].isValid() ? QVariant(s.dates[size_t(i)])
                                                                   : QVariant());
    }
    for (int i = 0; i < 2; ++i)
        Combo1_[size_t(i)]->setEnabled(s.comboOn[size_t(i)]);
    for (int i = 0; i < 13; ++i) {
        const QSignalBlocker b(SSCheck1_[size_t(i)]);
        SSCheck1_[size_t(i)]->setEnabled(s.boxOn[size_t(i)]);
        SSCheck1_[size_t(i)]->setChecked(s.box[size_t(i)]);
    }
    // With one box per axle the odd numbers 1, 3, 5 and 7 are hidden, and the even one of each
    // pair remains.
    for (int i = 1; i < 8; i += 2)
        SSCheck1_[size_t(i)]->setVisible(!s.axleBoxes);
    for (int p = 0; p < 6; ++p)
        SSPanel2_[size_t(p)]->setEnabled(s.panelOn[size_t(p)]);
    for (int i = 0; i < 5; ++i) {
        ImNumber1_[size_t(i)]->setEnabled(s.numberOn[size_t(i)]);
        // An empty box converts to 0, so comparing numbers alone would take it as matching a state
        // of 0 and leave it blank; the isNull() test gets the 0 written. A box that already shows
        // 45 for a state of 45 is not touched.
        if (int32_t(ImNumber1_[size_t(i)]->Value().toDouble()) != s.numbers[size_t(i)] ||
            ImNumber1_[size_t(i)]->Value().isNull())
            setValue(ImNumber1_[size_t(i)], s.numbers[size_t(i)]);
        // The box hands back what it settled on (a value it cannot hold leaves it empty).
        s_.numbers[size_t(i)] = int32_t(ImNumber1_[size_t(i)]->Value().toDouble());
    }
    {
        const QSignalBlocker b(SSCheck3_);
        SSCheck3_->setChecked(s.odo);
    }
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker b(SSCheck2_[size_t(i)]);
        SSCheck2_[size_t(i)]->setChecked(s.phoneKind[size_t(i)]);
    }
    if (imText1_[1]->text() != texts_.phone)
        imText1_[1]->setText(texts_.phone);
    if (imText1_[0]->text() != texts_.orderNo)
        imText1_[0]->setText(texts_.orderNo);
    SSCommand1_[3]->setEnabled(s.batchButton);
    SSCommand1_[4]->setEnabled(s.requestsButton);
    SSCommand1_[5]->setEnabled(s.registerButton);
    SSCommand1_[2]->setEnabled(s.previewButton);
    applying_ = false;
}

// The other click handlers follow the same pattern: nothing happens until ready(), then the rule
// changes s_, then apply() shows the outcome. A rule can change fields that belong to other
// controls, so the whole state is written back and not just the clicked option.
void KirokuboForm::SSOption1_Click(int index)
{
    if (!ready())
        return;
    older::SSOption1_Click(s_, job_.in, index);
    apply();
}

void KirokuboForm::SSOption2_Click(int index)
{
    if (!ready())
        return;
    older::SSOption2_Click(s_, job_.in, index);
    apply();
}

void KirokuboForm::SSCheck1_Click(int index)
{
    if (!ready())
        return;
    older::SSCheck1_Click(s_, job_.in, index);
    apply();
}

void KirokuboForm::SSCheck2_Click(int index)
{
    if (!ready())
        return;
    older::SSCheck2_Click(s_, index);
    apply();
}

void KirokuboForm::SSCheck3_Click()
{
    if (!ready())
        return;
    older::SSCheck3_Click(s_);
    apply();
}

void KirokuboForm::SSPanel2_Click(int index)
{
    if (!ready())
        return;
    older::SSPanel2_Click(s_, index);
    apply();
}

void KirokuboForm::ImNumber1_Change(int index)
{
    // The box hands the value it took into the state before its rule runs.
    if (index >= 0 && index < int(ImNumber1_.size()))
        s_.numbers[size_t(index)] = int32_t(ImNumber1_[size_t(index)]->Value().toDouble());
    // The value is stored even when this returns; only the rule and the refresh are skipped,
    // before the screen is ready and while apply() is setting the boxes.
    if (!ready() || applying_)
        return;
    older::ImNumber1_Change(s_, job_.in, index);
    apply();
}

bool KirokuboForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed here and still goes on to the base class, so the box takes the
    // focus as usual.
    if (watched == imText2_ && event->type() == QEvent::FocusIn)
        imText2_GotFocus();
    return Screen::eventFilter(watched, event);
}

void KirokuboForm::imText2_GotFocus()
{
    // The rule works on the state alone, so a text it changed has to be copied to the box
    // afterwards.
    older::imText2_GotFocus(s_);
    if (imText2_->text() != s_.other)
        imText2_->setText(s_.other);
}

void KirokuboForm::requests()
{
    // RequestsFlow_MayOpen() decides from the job's steps and whether option 1 of the print-data
    // choice is ticked; on a refusal nothing is opened.
    if (RequestsFlow_MayOpen({job_.in.steps1, SSOption1_[1]->isChecked(), 0}))
        openRequests();
}

void KirokuboForm::SSCommand1_Click(int index)
{
    if (index > 5)
        return;
    switch (index) {
    case 0:
        // When applyOutcome() returns true the controls are not refreshed here. The reload request
        // is looked at in either case, and only after the print command has run.
        if (!applyOutcome(older::OlderPrint_Command(job_, s_, texts_)))
            apply();
        reopenIfAsked(job_.ReloadAsked);
        break;
    case 1:
        cancelScreen();
        break;
    case 2:
        showPreview([this](Preview& preview, int& vpos) {
            return older::OlderPreview_Command(job_, s_, texts_, preview, vpos);
        });
        // The screen may have been hidden while the preview was up, and then there is nothing to
        // refresh.
        if (isVisible())
            apply(); // the preview button goes grey where the book's picture is missing
        break;
    case 3: {
        // BatchToggle() has to run first: it returns the button's new caption, and the colour and
        // window title below are read from the state it leaves.
        const QString caption = older::BatchToggle(s_, job_.in);
        SSCommand1_[3]->setText(caption);
        SSCommand1_[3]->setStyleSheet(s_.batchOn ? QStringLiteral("background-color: #FFC0C0;") : QString());
        setWindowTitle(older::OlderWindow_Caption(settings::prtIni().KirokuboKind(), s_.FormMode));
        apply();
        SSCommand1_[0]->setFocus();
        break;
    }
    case 4:
        requests();
        break;
    case 5:
        // Numbers 2 to 4 are the tank count and the two capacities, and box 12 is the single-tank
        // tick; they are taken from the state, not from the boxes.
        FuelTank_SaveDefaults(s_.numbers[2], s_.numbers[3], s_.numbers[4], s_.box[12]);
        break;
    default:
        break;
    }
}

void KirokuboForm::Form_Unload(int& cancel)
{
    (void)cancel;
    hideForUnload();
    // Opened from the record sheet (with or without a handheld terminal): back to it, or it closes too.
    const bool fromSheet = s_.Tag == 4 || s_.Tag == 10;
    const UnloadRoute route = Unload_Route(fromSheet ? 4 : s_.FormMode, QString::number(s_.Tag),
                                           job_.ReturnToSheet, job_.job.OpenMeasureKeys, vehicle_);
    UnloadRoute_Apply(this, route);
}

} // namespace lm::recordbook
