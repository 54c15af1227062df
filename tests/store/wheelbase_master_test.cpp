/*
 * Checks the wheelbase master against a database file: how a model code is cut to its key, and how
 * storing, reading and date stamping behave. The fixture creates the master before each of its
 * tests, which then call the functions with a mode, where 1 writes and 0 does not. Results are
 * judged by the table rows, the caller's own variables, the boxes asked and the run state.
 */
#include "store/wheelbase_master.h"

#include "base/run_state.h"

#include "master_test_env.h"

namespace lm::test
{
namespace
{

TEST(WheelbaseKeyForm, PartAfterTheFirstHyphenTrimmed)
{
    // Only the first hyphen cuts, so "A-B-C" keeps "B-C"; a code without a hyphen is just trimmed.
    const struct {
        const char* code;
        const char* key;
    } cases[] = {
        {"AB-CD12", "CD12"}, {"A-B-C", "B-C"}, {"  CD12 ", "CD12"}, {"DBA- NZE161 ", "NZE161"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Wheelbase_KeyForm(QString::fromUtf8(c.code)), QString::fromUtf8(c.key)) << c.code;
}

class WheelbaseTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(QStringLiteral("車種/ホイールベース.mdb"));
    }
    QVariantList rows()
    {
        QVariantList out;
        auto db = dao::Database::open(dbPath(QStringLiteral("車種/ホイールベース.mdb")));
        // In SQL, joining a NULL with || makes the whole string NULL, so an empty wheelbase is
        // spelled out as 'null'. The ORDER BY lets a test compare the list as a whole.
        auto rs = db->openQuery(
            QStringLiteral("SELECT 型式 || '/' || 車名 || '/' || IFNULL(ホイールベース, 'null') "
                           "FROM Mホイールベース ORDER BY 型式, 車名"));
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0);
        return out;
    }
};

TEST_F(WheelbaseTest, StoreAddsOrReplacesAndReadGivesTheValueOrZero)
{
    QString model = QStringLiteral("DBA-NZE161");
    int16_t wb = 2600;
    Wheelbase_Lookup(model, QStringLiteral("トヨタ"), wb, 1);
    EXPECT_EQ(model, QStringLiteral("NZE161")); // the caller's variable holds the key form
    wb = 2550;
    // The model is now "NZE161", which has no hyphen left to cut, so this call meets the same row
    // and 2550 replaces 2600.
    Wheelbase_Lookup(model, QStringLiteral("トヨタ"), wb, 1);
    wb = 1000;
    // This code also reduces to "NZE161", but the other 車名 gives it a row of its own.
    QString other = QStringLiteral("X-NZE161");
    Wheelbase_Lookup(other, QStringLiteral("ダイハツ"), wb, 1);
    EXPECT_EQ(rows(),
              (QVariantList{QStringLiteral("NZE161/ダイハツ/1000"), QStringLiteral("NZE161/トヨタ/2550")}));

    int16_t read = -1;
    Wheelbase_Lookup(model, QStringLiteral("トヨタ"), read, 0);
    EXPECT_EQ(read, 2550);
    QString absent = QStringLiteral("ZZZ");
    // The variable still holds 2550 from the read before, so the 0 shows that a missing row
    // overwrites it.
    Wheelbase_Lookup(absent, QStringLiteral("トヨタ"), read, 0);
    EXPECT_EQ(read, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("Mホイールベース"));
}

TEST_F(WheelbaseTest, StoredNullReadsAsZeroWithoutAnError)
{
    exec(QStringLiteral("車種/ホイールベース.mdb"),
         QStringLiteral("INSERT INTO Mホイールベース (型式, 車名) VALUES ('K1', 'ホンダ')"));
    QString model = QStringLiteral("K1");
    int16_t wb = 77;
    Wheelbase_Lookup(model, QStringLiteral("ホンダ"), wb, 0);
    EXPECT_EQ(wb, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(runState().WorkAbort);
}

TEST_F(WheelbaseTest, EmptyCodeOpensNothingAndAbandonedWaitIsReported)
{
    QString empty;
    int16_t wb = 5;
    // The hold must last until the end of the test, because the second lookup needs the file still
    // taken.
    auto other = holdByOtherComputer(QStringLiteral("車種/ホイールベース.mdb"));
    Wheelbase_Lookup(empty, QStringLiteral("トヨタ"), wb, 0);
    EXPECT_TRUE(prompter.asked.isEmpty()); // not even the wait box
    EXPECT_EQ(wb, 5);

    QString model = QStringLiteral("NZE161");
    Wheelbase_Lookup(model, QStringLiteral("トヨタ"), wb, 0);
    ASSERT_EQ(prompter.asked.size(), 2); // the wait box, then the file message
    EXPECT_EQ(prompter.last().title, QStringLiteral("ホイールベース データベース"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("ホイールベース.mdb")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(runState().WorkAbort);
    // A failed open keeps the caller's 5, unlike a missing row, which gives 0.
    EXPECT_EQ(wb, 5);
}

TEST_F(WheelbaseTest, UpdateDateStampsTheRowInModeOne)
{
    exec(QStringLiteral("車種/ホイールベース.mdb"),
         QStringLiteral(
             "INSERT INTO Mホイールベース (型式, 車名, ホイールベース) VALUES ('K1', 'ホンダ', 2400)"));
    // The row is stored as K1, so the stamp reaches it only through the key form of "GB-K1".
    QString model = QStringLiteral("GB-K1");
    Wheelbase_UpdateDate(model, QStringLiteral("ホンダ"), 0);
    EXPECT_TRUE(scalar(QStringLiteral("車種/ホイールベース.mdb"),
                       QStringLiteral("SELECT 更新日 FROM Mホイールベース"))
                    .isNull());
    Wheelbase_UpdateDate(model, QStringLiteral("ホンダ"), 1);
    EXPECT_EQ(scalar(QStringLiteral("車種/ホイールベース.mdb"),
                     QStringLiteral("SELECT 更新日 FROM Mホイールベース"))
                  .toDateTime()
                  .date(),
              QDate(2024, 6, 3));
}

} // namespace
} // namespace lm::test
