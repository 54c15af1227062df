// The table of save cases of the intake's automatic-weight default (tests/support/save_cases.h): the clerk's
// answer to its question, written as that one key of SYSINIT.ini over whatever else the file holds. A second
// writer changes every key of the file while the question is open: every other key keeps its value.
#include "jobs/intake/host_request.h"

#include "jobs/intake/intake_fixture.h"
#include "platform/ini/ini_file.h"
#include "support/save_cases.h"

namespace lm::test::weight_save_cases_test
{
namespace
{

using namespace intake;

class WeightDefaultSaveCasesTest : public IntakeTest
{
protected:
    QString file() const { return settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"); }
    const QString key = QStringLiteral("重量自動算出");
    RowValues other;
    DoitSettings set;

    IniRow everyKey() const { return IniRow::of(file()); }
    void openFile()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("動作条件"), key, QStringLiteral("1")},
             {QStringLiteral("動作条件"), QStringLiteral("接続CPU種類"), QStringLiteral("4")},
             {QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("タイヤ限界"), QStringLiteral("1.6")}},
            file()));
        set.AutoWeightCalc = 1;
    }
    void armOther()
    {
        prompter.onAsk = [this](const MessageRequest&) {
            prompter.onAsk = nullptr;
            other = everyKey().changeEverything({key});
        };
        prompter.answer(AnsYes);
    }
    QStringList lost()
    {
        QStringList out = everyKey().lost(other, {key});
        if (ini::GetPrivateProfileString(QStringLiteral("動作条件"), key, {}, file()) != QStringLiteral("0"))
            out << key + QStringLiteral(" not the clerk's answer");
        if (set.AutoWeightCalc != 0)
            out << QStringLiteral("the screen's default not the one written");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "AutoWeightFlow_SetDefault",
             .screen = "intake: the automatic-weight default turned off",
             .open = [this] { openFile(); },
             .meanwhile = [this] { armOther(); },
             .run =
                 [this](bool) {
                     return AutoWeightFlow_SetDefault(set, QStringLiteral("0")) ? DbOk : DbNotFound;
                 },
             .check = [this](bool) { return lost(); },
             .writes = "the automatic-weight default key, the clerk's answer"},
        };
    }
};

TEST_F(WeightDefaultSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::weight_save_cases_test
