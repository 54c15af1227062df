// The table of save cases of the web reservation form (tests/support/save_cases.h): 登録 of the mail
// environment in the reservation mode makes the form's scripts whole from the settings and the car names.
// Another workstation changes the shop's address in MAILINIT.ini and adds a car name to the master while
// the screen is open; the clerk leaves the address box alone: the registration keeps the other's address,
// and the form's scripts carry the address and the car names as stored then, never the screen's copy.
#include "mail_fixture.h"

#include "mail/ui/MailIniForm.h"
#include "mail/web_package.h"
#include "store/job_db.h"
#include "support/save_cases.h"

namespace lm::test::web_save_cases_test
{
namespace
{

class WebSaveCasesTest : public MailTest
{
protected:
    QString form() const { return dataDir + QStringLiteral("/Form"); }
    mail::MailIniForm* screen = nullptr;

    void openForm()
    {
        QDir().mkpath(form());
        writeFile(form() + QStringLiteral("/index.html"), "<html></html>");
        writeFile(form() + QStringLiteral("/mailsend.js"), "old");
        writeFile(form() + QStringLiteral("/maker.js"), "old");
        mailIni({QStringLiteral("予約EM使用=1"), QStringLiteral("DMEM使用=1"),
                 QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp")});
        screen = open<mail::MailIniForm>(QStringLiteral("MailIniForm"), 1);
        ASSERT_TRUE(screen);
    }
    void otherWrites()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("EMAIL環境"), QStringLiteral("EMｱﾄﾞﾚｽ"), QStringLiteral("front@example.jp")}},
            mailFile()));
        auto db = dao::Database::open(storeState().DataBaseDir + QStringLiteral("/各種マスター.mdb"));
        db->execute(QStringLiteral("INSERT INTO ") + db->qualified(QStringLiteral("M車名")) +
                        QStringLiteral(" (\"名称\", \"コード\") VALUES (?, ?)"),
                    {QStringLiteral("他社自動車"), QStringLiteral("9")});
        db->close();
    }
    DbResult registerForm()
    {
        screen->SSCommand1[0]->click();
        settle();
        return prompter.asked.isEmpty() ? DbOk : DbNotFound;
    }
    QStringList lost()
    {
        QStringList out;
        if (key(QStringLiteral("EMｱﾄﾞﾚｽ")) != QStringLiteral("front@example.jp"))
            out << QStringLiteral("EMｱﾄﾞﾚｽ: ") + key(QStringLiteral("EMｱﾄﾞﾚｽ"));
        if (readFile(form() + QStringLiteral("/mailsend.js")) !=
            mail::WebPackage_MailSend(QStringLiteral("front@example.jp")))
            out << QStringLiteral("the form's mail script does not carry the address as stored");
        QList<mail::CarNameRow> names;
        EXPECT_TRUE(mail::CarNames_Read(names, nullptr));
        if (readFile(form() + QStringLiteral("/maker.js")) != mail::WebPackage_Maker(names) ||
            !cp932::decode(readFile(form() + QStringLiteral("/maker.js")))
                 .contains(QStringLiteral("他社自動車")))
            out << QStringLiteral("the form's car names are not the master's as stored");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "mail/web_package.cpp:writeWhole",
             .screen = "mail environment: 登録 in the reservation mode, the address box left alone",
             .open = [this] { openForm(); },
             .meanwhile = [this] { otherWrites(); },
             .run = [this](bool) { return registerForm(); },
             .check = [this](bool) { return lost(); },
             .writes = "the web form's scripts, whole, from the settings and the car names as stored"},
        };
    }
};

TEST_F(WebSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::web_save_cases_test
