// The table of save cases of the start's own settings (tests/support/save_cases.h): the guide panel's
// choice the clerk made at the start, written as that one key over whatever else the file holds. A second
// writer changes every key of the file meanwhile: every other key keeps its value.
#include "app/flows/startup.h"
#include "platform/ini/ini_file.h"
#include "settings/settings_fixture.h"
#include "support/save_cases.h"

namespace lm::test::app_save_cases_test
{
namespace
{

class StartSaveCasesTest : public SettingsTest
{
protected:
    QString file() const { return dataFile(QStringLiteral("SYSINIT.ini")); }
    RowValues other;
    const QString key = QStringLiteral("案内板表示");

    IniRow everyKey() const { return IniRow::of(file()); }
    void openFile()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("動作条件"), key, QStringLiteral("0")},
             {QStringLiteral("動作条件"), QStringLiteral("接続CPU種類"), QStringLiteral("4")},
             {QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界"), QStringLiteral("1.6")}},
            file()));
    }
    QStringList lost()
    {
        QStringList out = everyKey().lost(other, {key});
        if (ini::GetPrivateProfileString(QStringLiteral("動作条件"), key, {}, file()) != QStringLiteral("1"))
            out << key + QStringLiteral(" not the choice");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "GuidePanelShow_Store",
             .screen = "start: the guide panel's choice kept",
             .open = [this] { openFile(); },
             .meanwhile = [this] { other = everyKey().changeEverything(); },
             .run =
                 [](bool) {
                     app::GuidePanelShow_Store(1);
                     return DbOk;
                 },
             .check = [this](bool) { return lost(); },
             .writes = "the guide panel's key, the clerk's choice"},
        };
    }
};

TEST_F(StartSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::app_save_cases_test
