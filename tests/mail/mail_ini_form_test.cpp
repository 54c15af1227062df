// The mail environment screen driven through its widgets: what registering writes into MAILINIT.ini and
// the keychain, in both modes, and what cancelling and a failed write leave.

#include "mail_fixture.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/refusal_note.h"
#include "mail/ui/MailIniForm.h"
#include "platform/ini/ini_file.h"
#include "settings/secrets.h"
#include "support/gui/box_paste.h"
#include "support/gui/typing.h"
#include "support/permissions.h"

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace lm::test
{
namespace
{

using mail::MailIniForm;

// Opens the real form in mode 0 (direct mail) or 1 (reservations), sets its widgets and presses
// SSCommand1, where button 0 registers and button 1 cancels. The results are then read from
// outside the form: the keys or raw bytes of the file, the keychain entry, the reloaded settings
// and the prompts. A successful registration or a cancel closes the form, so its pointer must not
// be used afterwards; screen<MailIniForm>() tells whether one is still open.
class MailIniFormTest : public MailTest
{
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        mailIni({QStringLiteral("DMEM使用=0"), QStringLiteral("予約EM使用=1"),
                 QStringLiteral("EMPOP=pop.example.jp"), QStringLiteral("EMSMTP=smtp.example.jp"),
                 QStringLiteral("EMﾕｰｻﾞｰ=shop"), QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp"),
                 QStringLiteral("EMﾁｪｯｸ間隔=6"), QStringLiteral("EMOK文章0=%N 様"),
                 QStringLiteral("EMOK文章1=承りました"), QStringLiteral("EMNG4文章0=休業日です")});
    }
    MailIniForm* openMode(int mode) { return open<MailIniForm>(QStringLiteral("MailIniForm"), mode); }
    void click(MailIniForm* f, int button)
    {
        f->SSCommand1[size_t(button)]->click();
        // Settling here lets the tests ask for the open screen straight after a click.
        settle();
    }
};

TEST_F(MailIniFormTest, DirectMailModeWritesItsSwitchAndPassesTheHiddenTextsThrough)
{
    MailIniForm* f = openMode(0);
    ASSERT_TRUE(f);
    // The form sits inside an MDI sub-window, and the title bar buttons are flags of that window,
    // not of the form.
    auto* window = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << "a title and a close button only";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f->SSTab1->isTabVisible(1));
    EXPECT_FALSE(f->SSTab1->isTabVisible(2));
    EXPECT_FALSE(f->ImNumber1->isVisibleTo(f));
    EXPECT_EQ(f->Label1[0]->text(), QStringLiteral("ダイレクトメールにて E-Mailにて案内を送信機能です。"));
    EXPECT_FALSE(f->ImText1[0]->isEnabled()) << "DMEM使用 0 disables the fields";
    f->LvCheck1->setValue(QStringLiteral("1"));
    EXPECT_TRUE(f->ImText1[0]->isEnabled());
    // Host and port share one box and are stored as one value.
    f->ImText1[0]->setText(QStringLiteral("127.0.0.1:2525"));
    click(f, 0);
    EXPECT_FALSE(screen<MailIniForm>()) << "registering closes the screen";
    EXPECT_EQ(key(QStringLiteral("DMEM使用")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("予約EM使用")), QStringLiteral("1")) << "the other switch is not written";
    EXPECT_EQ(key(QStringLiteral("EMSMTP")), QStringLiteral("127.0.0.1:2525"));
    // The interval and the reply texts are not shown in this mode, yet registering must leave them
    // with the values SetUp wrote.
    EXPECT_EQ(key(QStringLiteral("EMﾁｪｯｸ間隔")), QStringLiteral("6"));
    EXPECT_EQ(key(QStringLiteral("EMOK文章0")), QStringLiteral("%N 様"));
    EXPECT_EQ(key(QStringLiteral("EMOK文章1")), QStringLiteral("承りました"));
    EXPECT_EQ(key(QStringLiteral("EMOK文章5")), QStringLiteral("<none>"))
        << "a missing line left alone stays missing";
    EXPECT_EQ(key(QStringLiteral("EMNG4文章0")), QStringLiteral("休業日です"));
    EXPECT_EQ(settings::mailIni().DirectMailByMail, 1) << "settings reloaded";
    EXPECT_EQ(settings::mailIni().Smtp, QStringLiteral("127.0.0.1:2525"));
}

// The shop's mail address takes the one rule of a mail address: full-width letters typed are refused, and
// an address left without its domain stops 登録 naming the box.
TEST_F(MailIniFormTest, TheShopsAddressTakesTheRuleOfAMailAddress)
{
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    ImText* address = f->ImText1[4];
    address->setFocus(Qt::TabFocusReason);
    address->selectAll();
    // The text is typed, not set, so that it passes through the box's input rule. The pattern
    // matches any character outside printable ASCII, so an empty box passes as well.
    typeText(address, QStringLiteral("ｓｈｏｐ"));
    EXPECT_FALSE(address->text().contains(QRegularExpression(QStringLiteral("[^\\x{0020}-\\x{007e}]"))))
        << address->text().toStdString();
    address->selectAll();
    typeText(address, QStringLiteral("shop@"));
    // The box is left before 登録 is pressed, so the half address has to survive leaving the box and
    // still stop the registration.
    f->ImText1[0]->setFocus(Qt::TabFocusReason);
    settle();
    click(f, 0);
    ASSERT_TRUE(screen<MailIniForm>()) << "registered with half an address";
    // Asserted because the next lines read the note's text through this pointer.
    ASSERT_TRUE(RefusalNote_Of(address));
    EXPECT_TRUE(RefusalNote_Of(address)->text().startsWith(QStringLiteral("ﾒｰﾙｱﾄﾞﾚｽ")))
        << RefusalNote_Of(address)->text().toStdString();
    EXPECT_EQ(key(QStringLiteral("EMｱﾄﾞﾚｽ")), QStringLiteral("shop@example.jp"));
}

TEST_F(MailIniFormTest, ReservationModeKeepsSixLinesAndPutsThePasswordInTheKeychain)
{
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->SSTab1->isTabVisible(2));
    // All six lines end in a line break, stored or not: two with text and four empty make six
    // breaks.
    EXPECT_EQ(f->ImText1Lines[1]->toPlainText(), QStringLiteral("%N 様\n承りました\n\n\n\n\n"));
    EXPECT_EQ(f->ImText1[3]->echoMode(), QLineEdit::Password);
    // The tab strip hands the focus to the tab's first text, or to the register button when unticked.
    f->SSTab1->setCurrentIndex(2);
    // The focus handler is called directly. With the box ticked, tab 2 leads to text box 4 and tab
    // 1 to text box 1.
    f->SSTab1_GotFocus();
    EXPECT_EQ(f->focusWidget(), f->ImText1Lines[4]);
    // Unticking disables the text boxes, so the focus needs the register button as its other
    // target.
    f->LvCheck1->setValue(QStringLiteral("0"));
    f->SSTab1_GotFocus();
    EXPECT_EQ(f->focusWidget(), f->SSCommand1[0]);
    EXPECT_FALSE(f->ImText1Lines[4]->isEnabled());
    f->LvCheck1->setValue(QStringLiteral("1"));
    f->SSTab1->setCurrentIndex(1);
    f->SSTab1_GotFocus();
    EXPECT_EQ(f->focusWidget(), f->ImText1Lines[1]);
    // Seven lines are set where six are kept: "1" to "6" go to EMOK文章0 to EMOK文章5, and "7" must
    // not create EMOK文章6.
    f->ImText1Lines[1]->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
    f->ImText1[3]->setText(QStringLiteral("s3cret"));
    f->ImNumber1->setValue(12);
    click(f, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(key(QStringLiteral("EMOK文章%1").arg(i)), QString::number(i + 1));
    EXPECT_EQ(key(QStringLiteral("EMOK文章6")), QStringLiteral("<none>"));
    EXPECT_EQ(key(QStringLiteral("EMﾁｪｯｸ間隔")), QStringLiteral("12"));
    EXPECT_EQ(key(QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ")), QStringLiteral("<none>")) << "the file holds no password";
    // The raw bytes are searched too, so the password would be found under any other key.
    EXPECT_FALSE(readFile(mailFile()).contains("s3cret"));
    EXPECT_EQ(settings::keychainRead(mail::MailIni_PasswordEntry()).value, QStringLiteral("s3cret"));
    // The reloaded settings must give the password as well, although the file they are read from
    // does not hold it.
    EXPECT_EQ(settings::mailIni().Password.value(), QStringLiteral("s3cret"));
    EXPECT_EQ(settings::mailIni().OkText.size(), 6);
}

// Each text of the mail carries six lines: a paste of ten keeps six and says what it cut.
TEST_F(MailIniFormTest, EachTextTakesTheSixLinesTheMailCarries)
{
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    f->LvCheck1->setValue(QStringLiteral("1"));
    for (QPlainTextEdit* box : f->ImText1Lines) {
        // Cleared for each box, so the notice checked below belongs to this paste and not to an
        // earlier box.
        prompter.statuses.clear();
        EXPECT_TRUE(BoxLines_PasteKeeps(box, NumberedLines(10), NumberedLines(6)));
        ASSERT_FALSE(prompter.statuses.isEmpty()) << box->objectName().toStdString();
        EXPECT_TRUE(prompter.statuses.last().text.contains(QStringLiteral("この欄(6行)")))
            << prompter.statuses.last().text.toStdString();
    }
}

TEST_F(MailIniFormTest, CancelWritesNothingAndAFailedWriteKeepsTheOldFile)
{
    const QByteArray before = readFile(mailFile());
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    f->ImText1[0]->setText(QStringLiteral("changed"));
    click(f, 1);
    EXPECT_FALSE(screen<MailIniForm>());
    EXPECT_EQ(readFile(mailFile()), before);
    // The settings in memory must be as untouched as the file.
    EXPECT_EQ(settings::mailIni().Smtp, QStringLiteral("smtp.example.jp"));

    PermissionsObeyed obeyed;
    ASSERT_TRUE(obeyed.ok()) << obeyed.why().toStdString();
    // Cancelling closed the first form, so the failed write needs a new one.
    f = openMode(1);
    ASSERT_TRUE(f);
    f->ImText1[0]->setText(QStringLiteral("changed"));
    setReadOnly(dataDir, true);
    // The folder is read-only only during the click; the later checks and the clean-up find it
    // writable again.
    click(f, 0);
    setReadOnly(dataDir, false);
    EXPECT_EQ(readFile(mailFile()), before);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("MAILINIT.ini")))
        << prompter.last().text.toStdString();
    // Comparing pointers shows that it is the same form with its entries, not one opened anew.
    EXPECT_EQ(screen<MailIniForm>(), f) << "the screen stays open for another try";
}

// The password and the file change together: a file that cannot be written leaves the keychain's password
// as it was (it used to be in force already).
TEST_F(MailIniFormTest, AFailedWriteLeavesTheKeychainPasswordAsItWas)
{
    // An older password is stored first, so that the failed registration has something it could
    // wrongly replace.
    ASSERT_EQ(settings::keychainWrite(mail::MailIni_PasswordEntry(), QStringLiteral("old-pw")),
              settings::KeychainStatus::Ok);
    PermissionsObeyed obeyed;
    ASSERT_TRUE(obeyed.ok()) << obeyed.why().toStdString();
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    f->ImText1[3]->setText(QStringLiteral("new-pw"));
    setReadOnly(dataDir, true);
    click(f, 0);
    setReadOnly(dataDir, false);
    EXPECT_EQ(settings::keychainRead(mail::MailIni_PasswordEntry()).value, QStringLiteral("old-pw"));
    // Written once the file can be: both change.
    click(f, 0);
    // The second click works on the same form without typing again, so the box must still hold
    // new-pw after the failure.
    EXPECT_FALSE(screen<MailIniForm>());
    EXPECT_EQ(settings::keychainRead(mail::MailIni_PasswordEntry()).value, QStringLiteral("new-pw"));
}

// Text lines keep their blanks and quotes as typed; a character the file cannot hold is refused with the
// field named, and the file stays byte for byte.
TEST_F(MailIniFormTest, TextLinesKeepTheirBlanksAndAnUnencodableCharacterIsRefused)
{
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    const QByteArray before = readFile(mailFile());
    // CP932 holds neither ñ nor the emoji; the message names ñ, the first of the two.
    f->ImText1Lines[0]->setPlainText(QStringLiteral("Señor 😀"));
    click(f, 0);
    EXPECT_EQ(screen<MailIniForm>(), f);
    EXPECT_EQ(readFile(mailFile()), before);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral(
            "『送信元署名』の「ñ」はﾌｧｲﾙ[MAILINIT.ini]に書き込めない文字です｡\r\n設定は変更されていません｡"));
    // Profile files in the Windows manner lose outer blanks and a surrounding pair of quotes when
    // read. These four lines cover leading blanks, quotes, a leading full-width space and trailing
    // blanks.
    f->ImText1Lines[0]->setPlainText(
        QStringLiteral("  株式会社ミドリ\n\"営業部\"\n　全角で始まる\n末尾の空白  "));
    click(f, 0);
    EXPECT_FALSE(screen<MailIniForm>());
    // Four lines were entered, so only the first four are compared, whatever fills the rest of the
    // signature.
    EXPECT_EQ(settings::mailIni().Signature.mid(0, 4),
              (QStringList{QStringLiteral("  株式会社ミドリ"), QStringLiteral("\"営業部\""),
                           QStringLiteral("　全角で始まる"), QStringLiteral("末尾の空白  ")}));
    // Opening the screen again checks the way back into the box as well as the stored value.
    f = openMode(1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(
        f->ImText1Lines[0]->toPlainText().startsWith(QStringLiteral("  株式会社ミドリ\n\"営業部\"\n")));
}

// Another workstation changed the reply text while this screen was open: this screen's change of the server
// keeps it.
TEST_F(MailIniFormTest, AScreenOpenedEarlierKeepsTextAnotherWorkstationRegistered)
{
    MailIniForm* f = openMode(1);
    ASSERT_TRUE(f);
    // Written straight to the file after the form has loaded, so the form still shows 承りました.
    // Registering must therefore write what was changed on the screen and not every value it
    // holds, or this text would be put back to the old one.
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("EMAIL環境"), QStringLiteral("EMOK文章1"),
                                               QStringLiteral("ご予約ありがとうございます"), mailFile()));
    f->ImText1[0]->setText(QStringLiteral("smtp2.example.jp"));
    click(f, 0);
    EXPECT_FALSE(screen<MailIniForm>());
    EXPECT_EQ(key(QStringLiteral("EMSMTP")), QStringLiteral("smtp2.example.jp"));
    EXPECT_EQ(key(QStringLiteral("EMOK文章1")), QStringLiteral("ご予約ありがとうございます"));
}

} // namespace
} // namespace lm::test
