// The mail environment's 登録 as a flow, with no screen: a registration stored and the screen closed, a
// file that cannot be written said by name with the screen kept, a text the file cannot hold refused, and
// in the reservation mode the web reservation package rebuilt in the data folder.

#include "mail_fixture.h"

#include "mail/mail_ini_register.h"
#include "support/permissions.h"

#include <QDir>

namespace lm::test
{
namespace mail_ini_flow_test
{

using mail::MailIniOutcome;
using mail::MailIniValues;

// Calls MailIniFlow_Register directly and judges it by the outcome it returns, the prompts it
// leaves and what is then on disk. Each test takes the loaded values through MailIni_Current,
// changes some and hands them over with mode 0 or 1. A default MailIniOutcome means nothing was
// registered, while saved together with close means the whole registration went through.
class MailIniFlow : public MailTest
{
protected:
    void SetUp() override
    {
        // The base set-up resets the loaded settings, so it has to run before mailIni() fills them
        // from the file.
        MailTest::SetUp();
        mailIni({QStringLiteral("DMEM使用=0"), QStringLiteral("予約EM使用=1"),
                 QStringLiteral("EMPOP=pop.example.jp"), QStringLiteral("EMSMTP=smtp.example.jp"),
                 QStringLiteral("EMﾕｰｻﾞｰ=shop"), QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp")});
    }
    const QString title = QStringLiteral("メール環境");
};

TEST_F(MailIniFlow, ARegistrationIsStoredAndClosesAndAFailedWriteKeepsTheScreen)
{
    MailIniValues v = mail::MailIni_Current();
    v.use = QStringLiteral("1");
    v.smtp = QStringLiteral("smtp2.example.jp");
    const QByteArray before = readFile(mailFile());

    PermissionsObeyed obeyed;
    ASSERT_TRUE(obeyed.ok()) << obeyed.why().toStdString();
    // The folder is read-only for this one call and opened again at once, because the second
    // registration below writes to the same place.
    setReadOnly(dataDir, true);
    const MailIniOutcome failed = mail::MailIniFlow_Register(0, v, nullptr, title);
    setReadOnly(dataDir, false);
    EXPECT_EQ(failed, MailIniOutcome{});
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{title + QStringLiteral(
                                      "|MAILINIT.ini に書き込めません｡\nメール環境は登録されていません｡")});
    EXPECT_EQ(readFile(mailFile()), before);

    // Emptied so that the check below sees prompts of the second call alone; that call gets the
    // same values as the failed one.
    prompter.asked.clear();
    EXPECT_EQ(mail::MailIniFlow_Register(0, v, nullptr, title),
              (MailIniOutcome{.saved = true, .outcome = ScreenOutcome<>::close()}));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(key(QStringLiteral("EMSMTP")), QStringLiteral("smtp2.example.jp"));
    // In mode 0 the use value lands in DMEM使用, which SetUp wrote as 0.
    EXPECT_EQ(key(QStringLiteral("DMEM使用")), QStringLiteral("1"));
}

TEST_F(MailIniFlow, ATextTheFileCannotHoldIsRefusedAndNothingIsWritten)
{
    MailIniValues v = mail::MailIni_Current();
    // CP932 can encode the four kanji but not the emoji, so one character is enough to refuse the
    // whole registration.
    v.signature = QStringLiteral("見本工場😀");
    const QByteArray before = readFile(mailFile());
    EXPECT_EQ(mail::MailIniFlow_Register(0, v, nullptr, title), MailIniOutcome{});
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, title);
    EXPECT_EQ(readFile(mailFile()), before);
}

TEST_F(MailIniFlow, TheReservationModeRebuildsTheWebReservationPackage)
{
    MailIniValues v = mail::MailIni_Current();
    v.use = QStringLiteral("1");
    const QString form = dataDir + QStringLiteral("/Form");
    ASSERT_TRUE(QDir().mkpath(form));
    // The package is built from the Form folder, so the folder and a page must exist before mode 1
    // registers.
    writeFile(form + QStringLiteral("/mailform.html"), QByteArray("<html></html>"));
    EXPECT_EQ(mail::MailIniFlow_Register(1, v, nullptr, title),
              (MailIniOutcome{.saved = true, .outcome = ScreenOutcome<>::close()}));
    EXPECT_TRUE(QFile::exists(form + QStringLiteral("/mailform.zip")))
        << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
}

} // namespace mail_ini_flow_test
} // namespace lm::test
