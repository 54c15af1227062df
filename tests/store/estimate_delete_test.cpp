/*
 * Checks that deleting a vehicle's estimates removes its headers together with the lines stored
 * under their numbers, and that a link reads the same table from two databases in one query. A
 * header carries the vehicle and the estimate number, a line table is matched by the number alone,
 * so the deletion has to go from vehicle to numbers to lines. It works inside whatever transaction
 * the caller has open. A database held by another computer gives a different result inside such a
 * transaction than outside it, and the tests pin both.
 */
#include "store/estimate_delete.h"

#include "master_test_env.h"

namespace lm::test
{
namespace
{

const QString Db = QStringLiteral("概算見積.mdb");
const QString kEstimateCar = QStringLiteral("品川　　 500 さ 1234"); // display form
// The plate's last four digits move to the front and the half-width spaces go, while the
// full-width padding after 品川 stays. Rows are inserted in this form and the deletion is called
// with the other, so the tests also cover the conversion.
const QString kEstimateCarKey = QStringLiteral("1234品川　　500さ"); // stored form

class EstimateDeleteTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(Db);
    }
    // The number is a QVariant so that a test can store a header whose 見積No is null.
    void header(const QString& id, const QVariant& number)
    {
        exec(Db, QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No) VALUES (?, ?)"), {id, number});
    }
    void lines(const QString& table, int number, int count)
    {
        for (int i = 0; i < count; ++i)
            exec(Db, QStringLiteral("INSERT INTO %1 (見積No) VALUES (?)").arg(table), {number});
    }
    // Returns one entry per row, so a repeated number also tells how many lines are left.
    QVariantList numbers(const QString& table)
    {
        return column(Db, QStringLiteral("SELECT 見積No FROM %1 ORDER BY 見積No").arg(table));
    }
};

TEST_F(EstimateDeleteTest, DeletesExactlyTheVehiclesEstimatesAndTheirLines)
{
    header(kEstimateCarKey, 12);
    header(kEstimateCarKey, 15);
    // Another vehicle of the same office and class, differing in the four digits alone; estimate
    // 20 must survive with its three fee lines and one discount.
    header(QStringLiteral("9999品川　　500さ"), 20);
    for (int n : {12, 15, 20}) {
        lines(QStringLiteral("D基本料金"), n, 3);
        lines(QStringLiteral("D値引き"), n, 1);
    }
    // Estimate 12 has no line here, so a line table without rows for a number must not stop the
    // deletion.
    lines(QStringLiteral("Dその他"), 15, 2);

    EXPECT_EQ(Estimate_DeleteForVehicle(4, kEstimateCar, 0), DbOk);
    EXPECT_EQ(numbers(QStringLiteral("D概算見積")), (QVariantList{20}));
    EXPECT_EQ(numbers(QStringLiteral("D基本料金")), (QVariantList{20, 20, 20}));
    EXPECT_EQ(numbers(QStringLiteral("D値引き")), (QVariantList{20}));
    EXPECT_TRUE(numbers(QStringLiteral("Dその他")).isEmpty());
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("概算見積"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("D概算見積"));
}

TEST_F(EstimateDeleteTest, VehicleWithoutEstimatesAndHeaderWithoutNumber)
{
    // A line under number 0 would be caught if a null header number were read as 0. Without a
    // header it does not count as an estimate either, hence the DbNotFound.
    lines(QStringLiteral("D基本料金"), 0, 1);
    EXPECT_EQ(Estimate_DeleteForVehicle(4, kEstimateCar, 0), DbNotFound);

    header(kEstimateCarKey, QVariant());
    EXPECT_EQ(Estimate_DeleteForVehicle(4, kEstimateCar, 0), DbOk);
    EXPECT_TRUE(numbers(QStringLiteral("D概算見積")).isEmpty());
    EXPECT_EQ(numbers(QStringLiteral("D基本料金")), (QVariantList{0})); // no line touched
}

TEST_F(EstimateDeleteTest, DeletionBelongsToTheCallersTransaction)
{
    header(kEstimateCarKey, 12);
    lines(QStringLiteral("D整備料金"), 12, 2);
    {
        // The deletion succeeds within this transaction, and the rollback must bring back the
        // header and both lines together.
        auto trans = DaoWs().beginTrans();
        EXPECT_EQ(Estimate_DeleteForVehicle(4, kEstimateCar, 0), DbOk);
        trans.rollback();
    }
    EXPECT_EQ(numbers(QStringLiteral("D概算見積")), (QVariantList{12}));
    EXPECT_EQ(numbers(QStringLiteral("D整備料金")), (QVariantList{12, 12}));
}

TEST_F(EstimateDeleteTest, AbandonedWaitIsReportedWhenAskedAndShowMsgStays)
{
    // The returned object stands for the other computer's hold and has to stay alive during the
    // call.
    auto other = holdByOtherComputer(Db);
    EXPECT_EQ(Estimate_DeleteForVehicle(4, kEstimateCar, -1), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積 データベース"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("概算見積.mdb")))
        << prompter.last().text.toStdString();
    // The open failed, so no table has been recorded as accessed.
    EXPECT_EQ(storeState().AccTblName, QString());
}

TEST_F(EstimateDeleteTest, HeldDatabaseInsideTheCallersTransactionIsInUseWithoutAWaitBox)
{
    header(kEstimateCarKey, 12);
    auto other = holdByOtherComputer(Db);
    prompter.asked.clear();
    {
        auto trans = DaoWs().beginTrans();
        // DbLocked here, against DbNotOpened when no transaction is open.
        EXPECT_EQ(Estimate_DeleteForVehicle(4, kEstimateCar, 0), DbLocked);
        trans.rollback();
    }
    EXPECT_TRUE(prompter.asked.isEmpty()); // no box while the transaction holds its locks
    EXPECT_EQ(numbers(QStringLiteral("D概算見積")), (QVariantList{12}));
}

TEST_F(EstimateDeleteTest, LinkReadsOneTableOfTwoDatabasesWithoutASharedFile)
{
    schema::Table insurance{QStringLiteral("F保険"), QString(), 0, {{QStringLiteral("車両ID")}}, {}};
    for (const char* name : {"インデックス.mdb", "各種データ.mdb"}) {
        schema::Schema_CreateDatabase(dbPath(QString::fromUtf8(name)), {insurance});
        // Each row holds its own file's name, so the ids read through the link show which database
        // they came from.
        exec(QString::fromUtf8(name), QStringLiteral("INSERT INTO F保険 (車両ID) VALUES (?)"),
             {QString::fromUtf8(name)});
    }
    auto first = LinkDb_Create(QStringLiteral("インデックス"), QStringLiteral("各種データ"));
    auto second = LinkDb_Create(QStringLiteral("インデックス"), QStringLiteral("各種データ"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second); // two links at once: nothing is shared
    // LinkDb_Table's first argument picks the database by its place in LinkDb_Create, 1 or 2. The
    // outer ORDER BY fixes the sequence, which UNION ALL alone would not.
    auto rs = first->openQuery(
        QStringLiteral("SELECT * FROM (SELECT * FROM %1 UNION ALL SELECT * FROM %2) ORDER BY 1")
            .arg(LinkDb_Table(1, QStringLiteral("F保険")), LinkDb_Table(2, QStringLiteral("F保険"))));
    QStringList ids;
    for (; !rs.eof(); rs.moveNext())
        ids << rs.value(0).toString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("インデックス.mdb"), QStringLiteral("各種データ.mdb")}));
    EXPECT_FALSE(QFileInfo::exists(dbPath(QStringLiteral("リンク用.mdb"))));
    // The second file is opened as every database is: this computer's live entry, read-only.
    const auto entries = dao::LockFile_Read(dao::LockFile_PathFor(dbPath(QStringLiteral("各種データ.mdb"))));
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.first().live);
    // A write through the link to the second database must throw, as that side is opened for
    // reading.
    EXPECT_THROW(first->execute(QStringLiteral("DELETE FROM link2.F保険")), dao::DaoError);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // When the second database is missing, no link is returned and one box reports it.
    EXPECT_FALSE(LinkDb_Create(QStringLiteral("インデックス"), QStringLiteral("無い")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("リンク用データベースを開けませんでした｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベースエラー"));
}

} // namespace
} // namespace lm::test
