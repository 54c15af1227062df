/*
 * Runs the dealer lookup, the code and name conversions and the reordering of insurers against
 * real database files created for each test. The fixture starts with 各種マスター.mdb, while 各種変換.mdb is
 * filled by the one test that converts. Rows are written and read back by plain SQL beside the
 * functions under test, so a result is judged by what is stored as well as by what is returned.
 * The recorded prompts and the last accessed names in storeState() are the other two outcomes
 * checked, since the same return value can come with or without a message.
 */
#include "store/dealer_tables.h"

#include "master_test_env.h"
#include "store/master_samples.h"

namespace lm::test
{
namespace
{

class DealerTablesTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(QStringLiteral("各種マスター.mdb"));
    }
    // Rows go in one at a time in list order, so their rowid follows the list; order() depends on
    // that.
    void insurers(const QList<std::pair<const char*, int>>& rows)
    {
        for (const auto& [name, priority] : rows)
            exec(QStringLiteral("各種マスター.mdb"),
                 QStringLiteral("INSERT INTO M損保 (損保会社名, 優先度) VALUES (?, ?)"),
                 {QString::fromUtf8(name), priority});
    }
    // Gives one "name:priority" string per row in insertion order, so a move shows as a changed
    // number and not as a changed position. A trailing space in a name stays visible, as in "C
    // :1".
    QVariantList order()
    {
        return column(QStringLiteral("各種マスター.mdb"),
                      QStringLiteral("SELECT 損保会社名 || ':' || 優先度 FROM M損保 ORDER BY rowid"));
    }
};

TEST_F(DealerTablesTest, DealerWriteThenReadAndAMissingCode)
{
    DealerRec rec{123, QStringLiteral("山田自動車"), QStringLiteral("東京都港区")};
    int show = -1;
    ASSERT_EQ(Dealer_Lookup(1, rec, show), DbOk);
    // Holds the code alone, so the name and address compared below can come from nowhere but the
    // table.
    DealerRec back{123, {}, {}};
    ASSERT_EQ(Dealer_Lookup(0, back, show), DbOk);
    EXPECT_EQ(back.名称, QStringLiteral("山田自動車"));
    EXPECT_EQ(back.住所, QStringLiteral("東京都港区"));

    // The filled fields are markers: a lookup that misses must leave the caller's record as it
    // was.
    DealerRec missing{7, QStringLiteral("keep"), QStringLiteral("keep2")};
    // The last argument 0 keeps the miss silent; the call below leaves it at its default and gets
    // one box, with the code in the text and the table name as title.
    EXPECT_EQ(Dealer_Lookup(0, missing, show, 0), DbNotFound);
    EXPECT_EQ(missing.名称, QStringLiteral("keep"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(Dealer_Lookup(0, missing, show), DbNotFound);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("7が見つかりません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("Mディーラー"));
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("各種マスター"));
}

TEST_F(DealerTablesTest, ConversionsOfCodesAndNames)
{
    MasterSamples_FillConversions(dbDir);
    // With reverse 0 the search is on コード2 and the answer is コード1, so 9 gives 5 through this row;
    // with reverse 1 the same row turns 5 into 9.
    exec(QStringLiteral("各種変換.mdb"), QStringLiteral("INSERT INTO 自事 (コード1, コード2) VALUES (5, 9)"));
    const struct {
        QVariant code;
        uint8_t reverse;
        uint8_t expected;
    } cases[] = {
        {QStringLiteral("2"), 0, 2},
        {QStringLiteral(" "), 0, 5}, // blank: searched as the default 9, whose row says 5
        {QStringLiteral("x"), 0, 5},
        {QStringLiteral("300"), 0, 5}, // not a byte
        {7, 0, 9},                     // no row: the default
        {5, 1, 9},                     // the other way
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conv_CodeLookup(QStringLiteral("自事"), c.code, c.reverse, 9), c.expected)
            << c.code.toString().toStdString();

    EXPECT_EQ(Conv_NameLookup(QStringLiteral("車名"), QStringLiteral("TOYOTA"), 0), QStringLiteral("トヨタ"));
    EXPECT_EQ(Conv_NameLookup(QStringLiteral("車名"), QStringLiteral("トヨタ"), 1), QStringLiteral("TOYOTA"));
    // The apostrophe must reach the query as data: the name is simply not found, giving an empty
    // string and no box.
    EXPECT_EQ(Conv_NameLookup(QStringLiteral("車名"), QStringLiteral("O'NEIL"), 0), QString());
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("各種変換"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("車名"));

    // The return value is the same empty string as for an unknown name, so the box is what tells
    // the two apart.
    EXPECT_EQ(Conv_NameLookup(QStringLiteral("無い表"), QStringLiteral("x"), 0), QString());
    ASSERT_EQ(prompter.asked.size(), 1); // a table error is always reported
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種変換 データベース"));
}

TEST_F(DealerTablesTest, InsurerMovesToTopAfterRenumbering)
{
    // The numbers have gaps and a tie on purpose. Renumbered by priority they are A1, B2, C3, D4;
    // moving C to 1 pushes A to 2 and B to 3, and D, which stood behind C, keeps 4. The name is
    // matched without its outer spaces: " C" finds the stored "C ".
    insurers({{"A", 3}, {"B", 7}, {"C ", 7}, {"D", 20}});
    EXPECT_TRUE(
        Insurer_MoveToTop(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral(" C")));
    EXPECT_EQ(order(), (QVariantList{QStringLiteral("A:2"), QStringLiteral("B:3"), QStringLiteral("C :1"),
                                     QStringLiteral("D:4")}));

    // Moving the insurer that already leads changes nothing.
    EXPECT_TRUE(
        Insurer_MoveToTop(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("C")));
    EXPECT_EQ(order(), (QVariantList{QStringLiteral("A:2"), QStringLiteral("B:3"), QStringLiteral("C :1"),
                                     QStringLiteral("D:4")}));

    {
        // The move reports a missing name by returning false and leaves the undoing to the
        // transaction's owner, here the test.
        auto trans = DaoWs().beginTrans();
        EXPECT_FALSE(
            Insurer_MoveToTop(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("Z")));
        trans.rollback();
    }
    EXPECT_EQ(order(), (QVariantList{QStringLiteral("A:2"), QStringLiteral("B:3"), QStringLiteral("C :1"),
                                     QStringLiteral("D:4")}));
    // A database that is not there also ends in false without a box.
    EXPECT_FALSE(Insurer_MoveToTop(QStringLiteral("無い"), QStringLiteral("M損保"), QStringLiteral("A")));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The screens' move of a chosen insurer runs in its own transaction: a name not in the list leaves every
// number as stored (the renumbering before the search is rolled back).
TEST_F(DealerTablesTest, AChosenInsurerLeadsAndAMissingOneLeavesTheNumbers)
{
    // Renumbering would turn 3, 7, 9 into 1, 2, 3, so the gaps show whether it was undone when the
    // name is missing.
    insurers({{"A", 3}, {"B", 7}, {"C", 9}});
    EXPECT_FALSE(Insurer_Lead(QStringLiteral("Z")));
    EXPECT_EQ(order(), (QVariantList{QStringLiteral("A:3"), QStringLiteral("B:7"), QStringLiteral("C:9")}));
    EXPECT_TRUE(Insurer_Lead(QStringLiteral("C")));
    EXPECT_EQ(order(), (QVariantList{QStringLiteral("A:2"), QStringLiteral("B:3"), QStringLiteral("C:1")}));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The second move has to build on the uncommitted numbers of the first: 1, 2, 3 becomes A2, B1, C3
// after B moves and A3, B2, C1 after C moves.
TEST_F(DealerTablesTest, TwoMovesInOneTransactionCommitTogether)
{
    insurers({{"A", 1}, {"B", 2}, {"C", 3}});
    {
        auto trans = DaoWs().beginTrans();
        EXPECT_TRUE(
            Insurer_MoveToTop(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("B")));
        EXPECT_TRUE(
            Insurer_MoveToTop(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("C")));
        trans.commit();
    }
    EXPECT_EQ(order(), (QVariantList{QStringLiteral("A:3"), QStringLiteral("B:2"), QStringLiteral("C:1")}));
}

} // namespace
} // namespace lm::test
