/*
 * Checks how a database error becomes a message box and a WorkAbort value. The tests put an error
 * into currentError(), either directly, through DbError::raise() or by throwing inside
 * DbError_Catch, and then read the box that the fixture's prompter recorded. The current error and
 * the run state live outside the tests, so the error has to be in place before DbError_Report is
 * called.
 */
#include "store/db_error.h"

#include "base/run_state.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace lm::test
{
namespace
{

class DbErrorReportTest : public test::TestEnv
{
protected:
    test::ScriptedPrompter prompter;
};

struct ReportCase {
    const char* name;
    int number;
    const char* source;
    const char* description;
    const char* text; // nullptr: no message
    bool workAbort;
};

TEST_F(DbErrorReportTest, TextsByNumberAndSource)
{
    const QString abort = QStringLiteral("\r\n作業を中断します｡");
    // The source decides the ending: with "****" no abort line is added and WorkAbort ends false,
    // otherwise the line follows and WorkAbort ends true. For ErrBase + 1 the source is cut to its
    // file name, so /srv/db/各種データ.MDB is shown as 各種データ.mdb. An empty description under an
    // ordinary source still gives a box, holding just the abort line.
    const ReportCase cases[] = {
        {"open", ErrBase + 1, "各種データ", "F顧客", "ﾌｧｲﾙ[各種データ.mdb]が開けません｡", true},
        {"open, full path", ErrBase + 1, "/srv/db/各種データ.MDB", "F顧客",
         "ﾌｧｲﾙ[各種データ.mdb]が開けません｡", true},
        {"open, Windows path", ErrBase + 1, "\\\\pc\\db\\各種データ.mdb", "F顧客",
         "ﾌｧｲﾙ[各種データ.mdb]が開けません｡", true},
        {"table", ErrBase + 2, "インデックス", "Fインデックス", "ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡", true},
        {"sql", ErrBase + 3, "インデックス", "F検査", "ﾃｰﾌﾞﾙ[F検査]のSQL文が不正です｡", true},
        {"not found", ErrBase + 4, "各種データ", "F検査", "ﾃｰﾌﾞﾙ[F検査]に指定ﾚｺｰﾄﾞがありません｡", true},
        {"locked", ErrBase + 9, "インデックス", "Fインデックス",
         "他の処理で[Fインデックス]が使用されているため開けません｡", true},
        {"no vehicle", ErrBase + 10, "各種データ", "F車両", "各種データに登録されている車両はありません｡",
         true},
        {"abort", ErrBase + 20, "インデックス", "F車両", "", true},
        {"silent abort", ErrBase + 20, "****", "", nullptr, false},
        {"engine error", 3022, "各種データ", "重複する値です。", "重複する値です。", true},
        {"own text", ErrBase + 5, "****", "この表は使用中のため一覧から外しました｡",
         "この表は使用中のため一覧から外しました｡", false},
    };
    for (const ReportCase& c : cases) {
        prompter.asked.clear();
        // Starts from the opposite value, so the report has to write the flag in both directions
        // and a value left by the previous case cannot pass.
        runState().WorkAbort = !c.workAbort;
        currentError() = ErrState{c.number, QString::fromUtf8(c.source), QString::fromUtf8(c.description)};
        DbError_Report(QStringLiteral("記録簿印字"));
        EXPECT_EQ(runState().WorkAbort, c.workAbort) << c.name;
        if (!c.text) {
            EXPECT_TRUE(prompter.asked.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(prompter.asked.size(), 1) << c.name;
        const QString expected =
            QString::fromUtf8(c.text) + (QString::fromUtf8(c.source) == "****" ? QString() : abort);
        EXPECT_EQ(prompter.last().text, expected) << c.name;
        EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿印字")) << c.name;
        EXPECT_EQ(prompter.last().icon, IconExclamation) << c.name;
    }
}

TEST_F(DbErrorReportTest, RaisedErrorBecomesTheCurrentError)
{
    try {
        throw DbError::fromResult(DbLocked, QStringLiteral("作業データ"), QStringLiteral("F作業3"));
    } catch (const DbError& e) {
        // raise() returns here instead of throwing further, and leaves the error in currentError()
        // for the report below.
        e.raise();
    }
    EXPECT_EQ(currentError().number, -2147221504 + 9);
    DbError_Report(QStringLiteral("作業データ データベース"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[F作業3]が使用されているため開けません｡\r\n作業を中断します｡"));
}

TEST_F(DbErrorReportTest, CaughtErrorIsReportedUnderTheCallersTitle)
{
    EXPECT_TRUE(DbError_Catch(QStringLiteral("重量税納付書"), [] {}));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // A throwing body gives false, and its error is still the current one after the box was shown.
    EXPECT_FALSE(DbError_Catch(QStringLiteral("重量税納付書"), [] {
        throw DbError::fromResult(DbLocked, QStringLiteral("作業データ"), QStringLiteral("F作業3"));
    }));
    EXPECT_EQ(currentError().number, -2147221504 + 9);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("重量税納付書"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[F作業3]が使用されているため開けません｡\r\n作業を中断します｡"));
}

} // namespace
} // namespace lm::test
