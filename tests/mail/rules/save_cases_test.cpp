// The table of save cases of the mail environment (tests/support/save_cases.h): 登録 of the settings in the
// direct-mail mode (the signature's lines stored "NotFound" or absent, shown as empty lines; the password
// in the keychain, its key in the file empty), every key of MAILINIT.ini the command writes changed by a
// second writer: with nothing changed nothing is written; the SMTP box changed is refused over the other's
// server and written alone over every other key changed.
#include "settings/settings_fixture.h"

#include "mail/mail_ini_register.h"
#include "settings/mail_settings.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

class SaveCasesTest : public SettingsTest
{
protected:
    RowValues other; // the keys as the second writer left them
    mail::MailIniValues shown;
    std::unique_ptr<ini::Baseline> baseline;

    IniRow mailKeys() const { return {mail::MailIni_File(), mail::MailIni_Keys(0, shown)}; }
    static QString smtpKey() { return QStringLiteral("EMSMTP"); }
    void openMail()
    {
        writeIni(mail::MailIni_File(),
                 QStringLiteral("[EMAIL環境]\nEMSMTP=smtp.example.jp\nEMPOP=pop.example.jp\n"
                                "EMﾕｰｻﾞｰ=lumesta\nEMﾊﾟｽﾜｰﾄﾞ=\nEMｱﾄﾞﾚｽ=shop@example.jp\n"
                                "EM署名0=ルメスタ自動車\nEM署名1=NotFound\n"));
        settings::MailIni_Read();
        shown = mail::MailIni_Current();
        baseline = std::make_unique<ini::Baseline>(mail::MailIni_Shown(0, shown));
    }
    DbResult registerMail(bool touch)
    {
        mail::MailIniValues v = shown;
        if (touch)
            v.smtp = QStringLiteral("smtp2.example.jp");
        return mail::MailIni_Register(0, v, baseline.get()) == mail::MailIniResult::Ok ? DbOk
                                                                                       : DbChangedElsewhere;
    }
    QStringList mailLost(bool touch)
    {
        return mailKeys().lostBut(other, touch, smtpKey(), QStringLiteral("smtp2.example.jp"));
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "MailIni_Register",
             .screen = "mail environment: 登録 in the direct-mail mode (the SMTP box)",
             .open = [this] { openMail(); },
             .meanwhile = [this] { other = mailKeys().changeEverything(); },
             .run = [this](bool touch) { return registerMail(touch); },
             .check = [this](bool touch) { return mailLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = mailKeys().changeEverything({smtpKey()}); }},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
