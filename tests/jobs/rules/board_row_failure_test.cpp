// A new vehicle needs a free row of the progress board. When the board's row numbers cannot be read to
// find one, the load is refused with the table's report and nothing of the vehicle is taken in. (The
// read of a vehicle not on the board searches the free number too, so that read meets the failure
// first; the later search of the load refuses the same way.)

#include "jobs/intake/doit_read.h"
#include "jobs/intake/intake_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lm::test::board_row_failure_test
{
namespace
{

using namespace lm::intake;

class BoardRowFailure : public IntakeTest
{
protected:
    // Another vehicle's job on the board, and the board table's row-number column declared with a
    // collation this program does not have (as another program might leave it): the row numbers can no
    // longer be compared or ordered, while the rows are still found by their vehicle.
    void breakRowNumbers()
    {
        putOnBoard(CarA);
        withDb(dbname::Index, [](dao::Database& db) {
            const QString master = db.qualified(QStringLiteral("sqlite_master"));
            QString sql;
            {
                dao::Recordset rs =
                    db.openQuery(QStringLiteral("SELECT sql FROM %1 WHERE name = ?").arg(master),
                                 {QStringLiteral("Fインデックス")});
                sql = rs.value(0).toString();
            }
            const QString changed =
                QString(sql).replace(QRegularExpression(QStringLiteral("(\"レコード\" \\w+)")),
                                     QStringLiteral("\\1 COLLATE 盤順"));
            ASSERT_NE(changed, sql);
            db.execute(QStringLiteral("PRAGMA writable_schema = ON"));
            db.execute(QStringLiteral("UPDATE %1 SET sql = ? WHERE name = ?").arg(master),
                       {changed, QStringLiteral("Fインデックス")});
            db.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        });
    }
};

TEST_F(BoardRowFailure, AnUnreadableBoardRefusesTheNewVehicle)
{
    breakRowNumbers();
    DoitSnapshot snap;
    snap.s.JobCarId = CarB;
    EXPECT_FALSE(Doit_Read(0, snap));
    ASSERT_EQ(prompter.asked.size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_EQ(prompter.last().title, QStringLiteral("同一性データ読み込み"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡\r\n作業を中断します｡"));
    // No board row was granted: the job's board bit stays unset and nothing was written.
    EXPECT_EQ(snap.s.indexRec.進捗状況2, 0);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarB), 0);
    EXPECT_EQ(storeState().IndexDbOpen, 0);
}

TEST_F(BoardRowFailure, AVehicleAlreadyOnTheBoardNeedsNoFreeRow)
{
    breakRowNumbers();
    DoitSnapshot snap;
    snap.s.JobCarId = CarA;
    EXPECT_TRUE(Doit_Read(0, snap));
    EXPECT_EQ(snap.s.IndexFound, kTrue);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

} // namespace
} // namespace lm::test::board_row_failure_test
