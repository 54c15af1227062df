/*
 * Shows the mail settings and registers those that were changed. The opening mode decides which
 * use switch the tick box stands for and whether the check interval and the reply texts appear.
 * Form_Activate fills the fields once and keeps a snapshot in opened_; registering gathers the
 * fields again through values() and passes both to MailIniFlow_Register. A field is usable when
 * the box is ticked and its tab is the current one, which enableFields and SSTab1_Click control
 * separately.
 */
#include "mail/ui/MailIniForm.h"
#include "controls/form_helpers.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/value_entry.h"
#include "controls/window_helpers.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "mail/mail_ini_register.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::mail
{

namespace
{

// It serves as the window title and is also passed to the register flow.
const QString kTitle = QStringLiteral("メール環境");
const QString kCodesNote =
    QStringLiteral("各文章は６行以内で入力し文章内に下記の識別文字を含む事が可能です。"
                   "［%N=お客様名、%C=車両番号、%D=予定日、%T=予定時間、%K=入庫種別］");

// The index only names the object. The caller stores the field at index - 5 in ImText1Lines, so
// "ImText1_5" is slot 0, the signature. The fixed height shows six lines, the same number the
// limit allows.
QPlainTextEdit* linesField(QWidget* parent, int index)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QStringLiteral("ImText1_%1").arg(index));
    Cp932Entry_Guard(t);
    t->setTabChangesFocus(true);
    t->setFixedHeight(t->fontMetrics().lineSpacing() * 6 + 12);
    // The mail carries six lines of each text (the label says so): what is put past them is cut and said.
    PlainEntry_LimitLines(
        t, [](const QString& line) { return line; }, 6, [] { return QStringLiteral("この欄(6行)"); });
    return t;
}

} // namespace

MailIniForm::MailIniForm() : Screen(ScreenId::MailIniForm)
{
    // This goes together with entriesSaved() in SSCommand1_Click, which lets the form close
    // without a question once its entries are stored.
    guardsEntries = true;
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);
    const char16_t* tabs[3] = {u"E-MAIL設定-①", u"E-MAIL設定-②", u"E-MAIL設定-③"};
    const char16_t* inner[3] = {u"【 E-MAIL送受信 】", u"【 ﾒｰﾙ予約結果文章① 】", u"【 ﾒｰﾙ予約結果文章② 】"};
    std::array<QFormLayout*, 3> forms{};
    // Tab t takes two frames: 2t is the page itself and 2t + 1 the titled group inside it that
    // holds the form. The second tab thus uses 2 and 3, and SSTab1_Click enables or disables the
    // even ones.
    for (int t = 0; t < 3; ++t) {
        SSFrame1[size_t(2 * t)] = new QGroupBox(SSTab1);
        SSFrame1[size_t(2 * t)]->setObjectName(QStringLiteral("SSFrame1_%1").arg(2 * t));
        auto* outer = new QVBoxLayout(SSFrame1[size_t(2 * t)]);
        SSFrame1[size_t(2 * t + 1)] = new QGroupBox(QString::fromUtf16(inner[t]), SSFrame1[size_t(2 * t)]);
        outer->addWidget(SSFrame1[size_t(2 * t + 1)]);
        forms[size_t(t)] = new QFormLayout(SSFrame1[size_t(2 * t + 1)]);
        SSTab1->addTab(SSFrame1[size_t(2 * t)], QString::fromUtf16(tabs[t]));
    }
    QWidget* f0 = SSFrame1[1];
    auto* panel = new QWidget(f0);
    auto* panelRow = new QHBoxLayout(panel);
    LvCheck1 = new LvChoice(panel);
    LvCheck1->setObjectName(QStringLiteral("LvCheck1"));
    LvCheck1->setContents(QStringLiteral("1;使用する"));
    Label1[0] = new QLabel(panel);
    panelRow->addWidget(LvCheck1);
    panelRow->addWidget(Label1[0], 1);
    forms[0]->addRow(panel);
    // The slots are, in order, the SMTP server, POP server, user, password and address.
    // Form_Activate, values() and kMailTextCaptions depend on this order.
    for (int i = 0; i < 5; ++i) {
        ImText1[size_t(i)] = new ImText(f0);
        ImText1[size_t(i)]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        forms[0]->addRow(QString::fromUtf16(kMailTextCaptions[size_t(i)]), ImText1[size_t(i)]);
    }
    // The shop's address takes the one rule of a mail address.
    ValueEntry_Guard(ImText1[4], ValueKind::MailAddress, QString::fromUtf16(kMailTextCaptions[4]));
    // The password is masked with "*" and never shown in the clear.
    ImText1[3]->setEchoMode(QLineEdit::Password);
    ImText1[3]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    auto* intervalRow = new QHBoxLayout;
    // The row is remembered so that Form_Activate can hide it as a whole, caption included.
    intervalRow_ = intervalRow;
    ImNumber1 = new ImNumber(f0);
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    // The number counts steps of ten seconds, as the label beside it says: 30 means 300 seconds.
    ImNumber1->setRange(0, 9999);
    ImNumber1->setDisplayFormat(QStringLiteral("###0"));
    Label1[1] = new QLabel(QStringLiteral("x10sec"), f0);
    intervalRow->addWidget(ImNumber1);
    intervalRow->addWidget(Label1[1]);
    intervalRow->addStretch();
    forms[0]->addRow(QStringLiteral("ﾒｰﾙﾁｪｯｸ間隔"), intervalRow);
    ImText1Lines[0] = linesField(f0, 5);
    forms[0]->addRow(QString::fromUtf16(kMailSignatureCaption), ImText1Lines[0]);
    Label1[2] = new QLabel(QStringLiteral("※６行まで有効"), f0);
    forms[0]->addRow(QString(), Label1[2]);
    // The first three replies go on the second tab and the last two on the third. Reply i = 3
    // becomes "ImText1_9" in slot 4, the first field of the third tab, which is where
    // SSTab1_GotFocus sends the focus.
    for (int i = 0; i < 5; ++i) {
        QFormLayout* form = forms[i < 3 ? 1 : 2];
        ImText1Lines[size_t(i + 1)] = linesField(form->parentWidget(), 6 + i);
        form->addRow(QString::fromUtf16(kMailReplyCaptions[size_t(i)]), ImText1Lines[size_t(i + 1)]);
    }
    Label1[3] = new QLabel(kCodesNote, SSFrame1[3]);
    Label1[5] = new QLabel(kCodesNote, SSFrame1[5]);
    for (QLabel* l : {Label1[3], Label1[5]}) {
        l->setWordWrap(true);
        qobject_cast<QFormLayout*>(l->parentWidget()->layout())->addRow(l);
    }

    auto* buttons = new QHBoxLayout;
    auto* focusColour = new ButtonFocusColour(this);
    const char16_t* texts[2] = {u" 登録", u" 中断"};
    const char16_t* tips[2] = {u"全てのメール環境データを登録します。", u"メール環境登録処理を中断します。"};
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf16(texts[i]), this);
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        focusColour->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        buttons->addWidget(SSCommand1[size_t(i)]);
    }
    layout->addLayout(buttons);
    // Esc works as a press of the cancel button, so it closes by the same route as a click.
    Escape_Presses(this, SSCommand1[1]);
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged.
    connect(SSTab1, &QTabWidget::currentChanged, this, &MailIniForm::SSTab1_Click);
    // The tab bar, not the tab widget, receives the focus, so the filter has to watch the bar.
    SSTab1->tabBar()->installEventFilter(this);
    connect(LvCheck1, &LvChoice::Change, this, &MailIniForm::LvCheck1_Change);
    connect(ImNumber1, &ImNumber::returnPressed, this, [this] { ImText1Lines[0]->setFocus(); });
}

void MailIniForm::Form_Load()
{
    // Mode 0 is the direct-mail use and any other value the reservation use. Form_Activate and
    // enableFields depend on it, so it is taken over first.
    formMode_ = int(open_.mode);
    Window_NoMinMax(this);
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const char16_t* pictures[2] = {u"登録.gif", u"中断.gif"};
    for (int i = 0; i < 2; ++i)
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(pictures[i])); !f.isEmpty())
            SSCommand1[size_t(i)]->setIcon(QIcon(f));
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

void MailIniForm::Form_Activate()
{
    placeInArea(4);
    // The fields are filled once; filling them at a later activation would overwrite what has been
    // typed since.
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    const settings::MailSettings& m = settings::mailIni();
    const bool reservation = formMode_ != 0;
    // One tick box serves two settings: mail reservations in one mode, direct mail by e-mail in
    // the other.
    const int use = reservation ? m.ReserveByMail : m.DirectMailByMail;
    LvCheck1->setValue(QString::number(use));
    Label1[0]->setText(reservation ? QStringLiteral("車検/整備の予約を E-Mailで受け付ける機能です。")
                                   : QStringLiteral("ダイレクトメールにて E-Mailにて案内を送信機能です。"));
    const MailIniValues v = MailIni_Current();
    ImText1[0]->setText(v.smtp);
    ImText1[1]->setText(v.pop);
    ImText1[2]->setText(v.user);
    ImText1[3]->setText(v.password);
    ImText1[4]->setText(v.address);
    ImNumber1->setValue(v.interval);
    ImText1Lines[0]->setPlainText(v.signature);
    for (int i = 0; i < 5; ++i)
        ImText1Lines[size_t(i + 1)]->setPlainText(v.replies[size_t(i)]);
    // The second and third tabs hold the reply texts for reservations, so the direct-mail mode
    // hides them along with the interval.
    SSTab1->setTabVisible(1, reservation);
    SSTab1->setTabVisible(2, reservation);
    ImNumber1->setVisible(reservation);
    Label1[1]->setVisible(reservation);
    if (auto* form = qobject_cast<QFormLayout*>(SSFrame1[1]->layout()))
        form->setRowVisible(intervalRow_, reservation);
    // Called directly so that the fields match the tick even if setting the value above raised no
    // Change.
    enableFields(use != 0);
    SSTab1->setCurrentIndex(0);
    // setCurrentIndex emits nothing when tab 0 is already current, so the pages are enabled by
    // hand here.
    SSTab1_Click(0);
    LvCheck1->setFocus();
    // What 登録 would write now: only what is changed from here on is written.
    opened_ = MailIni_Shown(formMode_, values());
}

void MailIniForm::enableFields(bool on)
{
    const bool reservation = formMode_ != 0;
    for (ImText* t : ImText1)
        t->setEnabled(on);
    ImText1Lines[0]->setEnabled(on);
    // The direct-mail mode stops here, since the replies and the interval are hidden in it. The
    // server fields and the signature above belong to both modes.
    if (!reservation)
        return;
    for (int i = 1; i < 6; ++i)
        ImText1Lines[size_t(i)]->setEnabled(on);
    ImNumber1->setEnabled(on);
    Label1[1]->setEnabled(on);
}

void MailIniForm::LvCheck1_Change()
{
    // An empty value converts to 0 and so counts as not ticked.
    enableFields(LvCheck1->Value().toInt() != 0);
}

void MailIniForm::SSTab1_Click(int tab)
{
    // Disabling a page disables the fields in it without losing their own state. When the page is
    // enabled again, a field that enableFields turned off stays off.
    for (int t = 0; t < 3; ++t)
        SSFrame1[size_t(2 * t)]->setEnabled(t == tab);
}

// The tab strip passes the focus on into its tab: the reply texts only when the box is ticked, else the
// register button, so that the keyboard never lands on a disabled field.
void MailIniForm::SSTab1_GotFocus()
{
    // The box on the first tab is asked afresh each time, as it decides whether the reply fields
    // can take the focus at all.
    const bool ticked = LvCheck1->Value() == QLatin1String("1");
    switch (SSTab1->currentIndex()) {
    case 0:
        LvCheck1->setFocus();
        break;
    case 1:
        ticked ? ImText1Lines[1]->setFocus() : SSCommand1[0]->setFocus();
        break;
    case 2:
        ticked ? ImText1Lines[4]->setFocus() : SSCommand1[0]->setFocus();
        break;
    default:
        break;
    }
}

bool MailIniForm::eventFilter(QObject* watched, QEvent* event)
{
    // The move waits for the next turn of the event loop, so the tab bar finishes taking the focus
    // before it is passed on. With the form as context, the call is dropped if the form is gone by
    // then.
    if (watched == SSTab1->tabBar() && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] { SSTab1_GotFocus(); });
    return Screen::eventFilter(watched, event);
}

MailIniValues MailIniForm::values() const
{
    // This is the counterpart of the filling in Form_Activate. The opening snapshot and the
    // registered values both come from here, so a new field has to be added in both places.
    MailIniValues v;
    v.use = LvCheck1->Value();
    v.smtp = ImText1[0]->Text();
    v.pop = ImText1[1]->Text();
    v.user = ImText1[2]->Text();
    v.password = ImText1[3]->Text();
    v.address = ImText1[4]->Text();
    v.interval = ImNumber1->Value().toInt();
    v.signature = ImText1Lines[0]->toPlainText();
    for (int i = 0; i < 5; ++i)
        v.replies[size_t(i)] = ImText1Lines[size_t(i + 1)]->toPlainText();
    return v;
}

void MailIniForm::SSCommand1_Click(int index)
{
    if (index == 0) {
        // An incomplete entry stops the registration before anything is stored, and the form stays
        // open.
        if (ValueEntry_RefuseUnwhole(this))
            return;
        // The snapshot goes along so that the current values can be compared with those at
        // opening. entriesSaved() has to come before applyOutcome, as the outcome may close the
        // form.
        const MailIniOutcome outcome = MailIniFlow_Register(formMode_, values(), &opened_, kTitle);
        if (outcome.saved)
            entriesSaved(); // stored: closing asks nothing
        applyOutcome(outcome.outcome);
        return;
    }
    // Cancelling stores nothing; the unsaved entries are left to the closing routine.
    Screen_Close(this);
}

void MailIniForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // cancel is left untouched, so this form does not refuse to close here. closed_ answers the
    // test handed over in Form_Load.
    closed_ = true;
    LvCheck1->Release();
}

} // namespace lm::mail
