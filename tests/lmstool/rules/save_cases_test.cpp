// The table of save cases of the exhaust-regulation symbols (tests/support/save_cases.h): a model's symbol
// added to a kind's list in SYSINIT.ini on the list the file holds now. A second writer changes every key
// of the file and registers a symbol of its own meanwhile: both symbols are listed, every other key keeps
// its value.
#include "lmstool/exhaust_choice.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_keys.h"
#include "support/save_cases.h"
#include "support/test_env.h"

namespace lm::test::regulation_save_cases_test
{
namespace
{

class RegulationSaveCasesTest : public TestEnv
{
protected:
    QString file() const { return path(settings::sysinit::kFileName); }
    QString marksKey() const { return settings::haigasKey(0, settings::sysinit::kHaigasMarks); }
    RowValues other;

    IniRow everyKey() const { return IniRow::of(file()); }
    void openList()
    {
        settings::paths().reset();
        settings::paths().DataDir = path(QString());
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{settings::sysinit::kHaigas, marksKey(), QStringLiteral("ABA:")},
             {settings::sysinit::kHaigas, QStringLiteral("排ｶﾞｽ規制1(軽油)"), QStringLiteral("1")},
             {QStringLiteral("動作条件"), QStringLiteral("接続CPU種類"), QStringLiteral("4")}},
            file()));
    }
    void otherWrites()
    {
        everyKey().changeEverything({marksKey()});
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{settings::sysinit::kHaigas, marksKey(), QStringLiteral("ABA:KBC:")}}, file()));
        other = everyKey().stored();
    }
    QStringList lost()
    {
        QStringList out = everyKey().lost(other, {marksKey()});
        const QStringList marks =
            ini::GetPrivateProfileString(settings::sysinit::kHaigas, marksKey(), {}, file())
                .split(u':', Qt::SkipEmptyParts);
        for (const QString& m : {QStringLiteral("ABA"), QStringLiteral("KBC"), QStringLiteral("DBA")})
            if (!marks.contains(m))
                out << QStringLiteral("the symbol ") + m + QStringLiteral(" not listed");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Regulation_RegisterSymbol",
             .screen = "exhaust regulation chosen for a model: its symbol added to the kind's list",
             .open = [this] { openList(); },
             .meanwhile = [this] { otherWrites(); },
             .run =
                 [](bool) {
                     return Regulation_RegisterSymbol(1, QStringLiteral("DBA-ZRE142")) ? DbOk : DbNotFound;
                 },
             .check = [this](bool) { return lost(); },
             .writes = "the symbol, appended to the list the file holds now"},
        };
    }
};

TEST_F(RegulationSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::regulation_save_cases_test
