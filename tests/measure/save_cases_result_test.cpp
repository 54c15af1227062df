// The table of save cases of the result review (tests/support/save_cases.h), in the debug mode that lets
// the clerk correct a result: 登録 with nothing corrected after another writer changed every column of the
// job's rows keeps all of them but the stage verdict the register works out; with one brake force
// corrected, that value is written and nothing else.
#include "base/run_state.h"
#include "result_form_fixture.h"
#include "store/step_bits.h"
#include "support/save_cases.h"

#include <QPointer>
#include <QPushButton>

namespace lm::test::result_save_cases_test
{
namespace
{

using namespace measure;

class ResultSaveCasesTest : public ResultFormFixture
{
protected:
    void SetUp() override
    {
        ResultFormFixture::SetUp();
        runState().ProductMode = false;
    }
    void TearDown() override
    {
        delete form;
        ResultFormFixture::TearDown();
    }
    QPointer<ResultForm> form;
    JobRows other;

    // The job on the board (completion results, every item passed but the rear axle), the screen on it.
    void openResults()
    {
        delete form;
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        addJob(0x40000000u);
        form = open();
        ASSERT_TRUE(form);
    }
    DbResult registerResults(bool touch)
    {
        if (touch) {
            form->Label1_DblClick(16, Qt::ControlModifier | Qt::ShiftModifier);
            form->ImNumber1()->setValue(10);
            enter(*form);
        }
        prompter.asked.clear();
        form->SSCommand1(0)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Registered: the screen closed without a word.
        return !form && messages().isEmpty() ? DbOk : DbChangedElsewhere;
    }
    static constexpr int32_t kOpenedVerdicts = 0x4 | 0x100 | 0x40000 | 0x1000000;
    QStringList resultsLost(bool touch)
    {
        const JobRows now = JobRows_Stored(Car);
        QStringList edited{QStringLiteral("Fインデックス.進捗状況1"),
                           QStringLiteral("Fインデックス.進捗状況2")};
        if (!touch)
            return JobRows_Lost(other, Car, 1, edited);
        // The corrected force, the axle's difference worked out from it, and the verdict codes the
        // correction changed are the register's; every other code of the verdict word keeps the other's.
        edited << QStringLiteral("F検査.完_BT右4") << QStringLiteral("F検査.完_BT差4")
               << QStringLiteral("F検査.完_判定");
        QStringList lost = JobRows_Lost(other, Car, 1, edited);
        if (now.kensa.BT右[1][3] != 10)
            lost << QStringLiteral("the corrected brake force");
        const auto code = [](int32_t word, int i) { return (uint32_t(word) >> (2 * i)) & 3u; };
        for (int i = 0; i < 16; ++i)
            if (code(now.kensa.判定[1], i) != code(other.kensa.判定[1], i) &&
                code(now.kensa.判定[1], i) == code(kOpenedVerdicts, i))
                lost << QStringLiteral("F検査.完_判定 code %1").arg(i);
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Result_Register",
             .screen = "result review (debug mode): 登録 (a brake force corrected)",
             .open = [this] { openResults(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(Car); },
             .run = [this](bool touch) { return registerResults(touch); },
             .check = [this](bool touch) { return resultsLost(touch); }},
        };
    }
};

TEST_F(ResultSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::result_save_cases_test
