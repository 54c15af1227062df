// The visit-history shift and the start-up purge of orphan rows on real database files.

#include "kensa_fixture.h"

#include "base/run_state.h"
#include "store/job_maintenance.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

const QString kMaintainedCar = QStringLiteral("品川　　 500 さ 1234");
const QString Key = QStringLiteral("1234品川　　500さ");
// The plate number is right-aligned in four places, so 7 takes three leading spaces.
const QString OtherKey = QStringLiteral("   7練馬　　300あ");

// A job table the schema may not declare yet gets a small stand-in with the key and one text column.
void ensureTable(const QString& path, const QString& table)
{
    // A table that already exists keeps its own columns, which is why markerColumn looks a text
    // column up instead of relying on 内容.
    auto db = dao::Database::open(path);
    if (!db->hasTable(table)) {
        schema::Schema_CreateTables(*db,
                                    {schema::Table{table,
                                                   QString(),
                                                   0,
                                                   {{QStringLiteral("車両ID"), dao::ColumnType::Text, 16},
                                                    {QStringLiteral("内容"), dao::ColumnType::Text, 0}},
                                                   {}}});
    }
    db->close();
}

// Makes sure the tables of the shift and the purge exist, and marks rows with a recognisable text
// so that a test can tell which row ended up where. The tests add rows, run the function, and call
// AllDB_Close before they compare what the files hold.
class JobTables : public JobDbFolder
{
protected:
    void SetUp() override
    {
        JobDbFolder::SetUp();
        for (int n = 1; n <= 5; ++n) {
            ensureTable(dbPath(dbname::Sagyo), QStringLiteral("F作業%1").arg(n));
            ensureTable(dbPath(dbname::Buhin), QStringLiteral("F部品%1").arg(n));
        }
        for (const QString& t : OrphanTables())
            ensureTable(dbPath(dbname::Index), t);
    }

    // The first text column after the key: where a row's marker text goes.
    QString markerColumn(const QString& dbName, const QString& table)
    {
        // The search starts at field 1 to pass over the key and stops at the first text or memo
        // field. A table with neither gives an empty name.
        auto db = dao::Database::open(dbPath(dbName), true);
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
        QString name;
        for (int i = 1; i < rs.fieldCount() && name.isEmpty(); ++i)
            if (rs.fieldType(i) == dao::ColumnType::Text || rs.fieldType(i) == dao::ColumnType::Memo)
                name = rs.fieldName(i);
        db->close();
        return name;
    }

    void addRow(const QString& dbName, const QString& table, const QString& rowId, const QString& marker)
    {
        // Only the column name is filled in here; %T stays in the text for exec to replace with
        // the table.
        const QString col = markerColumn(dbName, table);
        exec(dbName, table, QStringLiteral("INSERT INTO %T (\"車両ID\", \"%1\") VALUES (?, ?)").arg(col),
             {rowId, marker});
    }

    // "<slot>=<marker>" for each row of the vehicle, by slot.
    QStringList slots(const QString& dbName, const QString& table, const QString& key = Key)
    {
        // Looks each slot up by key plus digit, so the result is in slot order and a missing slot
        // simply has no entry. Visits 2 and 4 give 2=visit2 and 4=visit4. A row whose marker is
        // null would look missing too.
        const QString col = markerColumn(dbName, table);
        QStringList out;
        for (int slot = 1; slot <= 5; ++slot) {
            const QVariant v = cell(dbName, table, key + QString::number(slot), col);
            if (!v.isNull())
                out << QStringLiteral("%1=%2").arg(slot).arg(v.toString());
        }
        return out;
    }

    struct Place {
        QString db;
        QString table;
    };
    // The nine tables whose slots move, spread over three database files: F検査 in the history
    // database and numbers 1 to 4 of the parts and work tables. Number 5 of either kind is not
    // among them.
    QVector<Place> shiftedTables()
    {
        QVector<Place> out{{dbname::Kakushu, QStringLiteral("F検査")}};
        for (int n = 1; n <= 4; ++n)
            out << Place{dbname::Buhin, QStringLiteral("F部品%1").arg(n)}
                << Place{dbname::Sagyo, QStringLiteral("F作業%1").arg(n)};
        return out;
    }

    // Puts the same visits into every shifted table, with the original slot in the marker, so a
    // moved row still shows where it came from.
    void addVisits(const QList<int>& visits)
    {
        for (const Place& p : shiftedTables())
            for (int v : visits)
                addRow(p.db, p.table, Key + QString::number(v), QStringLiteral("visit%1").arg(v));
    }
};

TEST_F(JobTables, ShiftMovesVisitsTwoToFiveDownInEveryTable)
{
    addVisits({1, 2, 3, 4, 5});
    // Two rows the shift must leave alone: F作業5 is outside the shifted range, and F検査 of the index
    // database only shares its name with the history table.
    addRow(dbname::Sagyo, QStringLiteral("F作業5"), Key + QStringLiteral("5"), QStringLiteral("untouched"));
    addRow(dbname::Index, QStringLiteral("F検査"), Key + QStringLiteral("5"), QStringLiteral("current"));

    EXPECT_EQ(JobHistory_Shift(kMaintainedCar), -1);
    // Visit 1 is dropped and each later one moves down a slot, so visit2 ends up in slot 1 and
    // slot 5 is left empty.
    const QStringList expected{QStringLiteral("1=visit2"), QStringLiteral("2=visit3"),
                               QStringLiteral("3=visit4"), QStringLiteral("4=visit5")};
    AllDB_Close();
    for (const Place& p : shiftedTables())
        EXPECT_EQ(slots(p.db, p.table), expected) << p.table.toStdString();
    EXPECT_EQ(slots(dbname::Sagyo, QStringLiteral("F作業5")), QStringList{QStringLiteral("5=untouched")});
    EXPECT_EQ(slots(dbname::Index, QStringLiteral("F検査")), QStringList{QStringLiteral("5=current")});
    EXPECT_TRUE(prompter.asked.isEmpty())
        << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
}

TEST_F(JobTables, ShiftOfSparseAndEmptyHistories)
{
    // Gaps are kept, not closed: slot 2 moves to 1 and slot 4 to 3, each by exactly one.
    addVisits({2, 4});
    EXPECT_EQ(JobHistory_Shift(kMaintainedCar), -1);
    AllDB_Close();
    for (const Place& p : shiftedTables())
        EXPECT_EQ(slots(p.db, p.table), (QStringList{QStringLiteral("1=visit2"), QStringLiteral("3=visit4")}))
            << p.table.toStdString();

    // A vehicle without any rows still counts as a success.
    EXPECT_EQ(JobHistory_Shift(QStringLiteral("練馬　　 300 あ   7")), -1);
}

TEST_F(JobTables, FailureHalfWayLeavesAllThreeFilesUnchanged)
{
    addVisits({1, 2, 3, 4, 5});
    // In SQLite, RAISE(ABORT) undoes just the failing statement and leaves the transaction open.
    // Taking back the tables that were already shifted is therefore up to JobHistory_Shift.
    exec(dbname::Sagyo, QStringLiteral("F作業2"),
         QStringLiteral(
             "CREATE TRIGGER stop_shift BEFORE UPDATE ON \"F作業2\" BEGIN SELECT RAISE(ABORT, 'held'); END"));

    EXPECT_EQ(JobHistory_Shift(kMaintainedCar), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業データ データベース"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[F作業2]が開けません｡\r\n作業を中断します｡"));
    // Besides the message, the failure is left in shared state: the abort flag and the names of
    // the database and table it stopped at.
    EXPECT_TRUE(runState().WorkAbort);
    EXPECT_EQ(storeState().AccDbName, dbname::Sagyo);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F作業2"));

    AllDB_Close();
    const QStringList unchanged{QStringLiteral("1=visit1"), QStringLiteral("2=visit2"),
                                QStringLiteral("3=visit3"), QStringLiteral("4=visit4"),
                                QStringLiteral("5=visit5")};
    // The check covers all three files, since a rollback of the failing one alone would leave the
    // vehicle's visits out of step between them.
    for (const Place& p : shiftedTables())
        EXPECT_EQ(slots(p.db, p.table), unchanged) << p.table.toStdString();
}

TEST_F(JobTables, ShiftReportsADatabaseThatCannotBeOpened)
{
    // With the whole file gone it is the open that fails, so the message names the file and not a
    // table, and it comes only once.
    QFile::remove(dbPath(dbname::Buhin));
    EXPECT_EQ(JobHistory_Shift(kMaintainedCar), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌｧｲﾙ[部品データ.mdb]が開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品データ データベース"));
}

// Captures the program's log lines while it lives.
class LogCapture
{
public:
    // Qt has a single message handler for the process, so the previous one is kept here and put
    // back by the destructor. Captures must therefore end in the reverse order of their start.
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        // Static because the handler is a plain function with no object to reach. The lines
        // outlive the capture, so a test can read them afterwards but has to clear them before it
        // starts.
        static QStringList l;
        return l;
    }

private:
    // The text is only collected and not passed on to the previous handler.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler previous_;
};

// Begins with one vehicle on the board and, in each table of OrphanTables(), one row for that
// vehicle and one for a vehicle that is not there. A correct purge thus leaves exactly one row per
// table.
class OrphanPurge : public JobTables
{
protected:
    void SetUp() override
    {
        JobTables::SetUp();
        putOnBoard(kMaintainedCar, 2);
        for (const QString& t : OrphanTables()) {
            const bool slotted = t == QStringLiteral("F検査") || t.startsWith(QStringLiteral("F作業")) ||
                                 t.startsWith(QStringLiteral("F部品"));
            const QString suffix = slotted ? QStringLiteral("2") : QString();
            addRow(dbname::Index, t, Key + suffix, QStringLiteral("board"));
            addRow(dbname::Index, t, OtherKey + suffix, QStringLiteral("orphan"));
        }
    }
};

TEST_F(OrphanPurge, DeletesRowsOfVehiclesNotOnTheBoardAndLogsThem)
{
    LogCapture::lines().clear();
    {
        LogCapture capture;
        EXPECT_EQ(Data_DeleteOrphans(), 0);
    }
    AllDB_Close();
    for (const QString& t : OrphanTables()) {
        const QStringList left = keys(dbname::Index, t);
        ASSERT_EQ(left.size(), 1) << t.toStdString();
        EXPECT_TRUE(left[0].startsWith(Key)) << t.toStdString();
    }
    // Each table held one orphan, so one log line per deleted row gives as many lines with
    // OtherKey as there are tables.
    const QStringList logged = LogCapture::lines().filter(OtherKey);
    EXPECT_EQ(logged.size(), OrphanTables().size());
    EXPECT_EQ(LogCapture::lines().filter(QStringLiteral("F作業3")).size(), 1);
    EXPECT_TRUE(prompter.asked.isEmpty())
        << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
}

TEST_F(OrphanPurge, FailureDeletesNothing)
{
    // Blocks the delete in a single table. Both rows must then survive in every table, including
    // those the purge had already gone through.
    exec(dbname::Index, QStringLiteral("F後日整備"),
         QStringLiteral("CREATE TRIGGER stop_purge BEFORE DELETE ON \"F後日整備\" BEGIN SELECT RAISE(ABORT, "
                        "'held'); END"));
    EXPECT_EQ(Data_DeleteOrphans(), 2);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[F後日整備]が開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
    AllDB_Close();
    for (const QString& t : OrphanTables())
        EXPECT_EQ(keys(dbname::Index, t).size(), 2) << t.toStdString();
}

TEST_F(OrphanPurge, TableNotCreatedYetIsPassedOver)
{
    // A table that does not exist is no error, and it must not stop the purge of the others, as
    // F顧客 shows at the end.
    exec(dbname::Index, QStringLiteral("F後日整備"), QStringLiteral("DROP TABLE %T"));
    EXPECT_EQ(Data_DeleteOrphans(), 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
    AllDB_Close();
    EXPECT_EQ(keys(dbname::Index, QStringLiteral("F顧客")), QStringList{Key});
}

TEST_F(OrphanPurge, EmptyBoardPurgesEveryListedTable)
{
    // With no vehicle on the board, the rows of kMaintainedCar are orphans as well, so both rows
    // of each table go.
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
    EXPECT_EQ(Data_DeleteOrphans(), 0);
    AllDB_Close();
    for (const QString& t : OrphanTables())
        EXPECT_TRUE(keys(dbname::Index, t).isEmpty()) << t.toStdString();
}

// Each table's orphan alone is found and purged (its key read as the purge reads it: the slot digit off
// where the key ends in one); a slotted key of the board's vehicle stays.
TEST_F(OrphanPurge, AnOrphanInAnyOneTableAloneIsPurged)
{
    // Removes the orphans from the set-up and keeps the board vehicle's key in both forms, bare
    // and with slot 2, so that each round below has just one orphan to find.
    for (const QString& t : OrphanTables())
        exec(dbname::Index, t, QStringLiteral("DELETE FROM %T WHERE \"車両ID\" <> ? AND \"車両ID\" <> ?"),
             {Key, Key + QStringLiteral("2")});
    for (const QString& t : OrphanTables()) {
        const bool slotted = t == QStringLiteral("F検査") || t.startsWith(QStringLiteral("F作業")) ||
                             t.startsWith(QStringLiteral("F部品"));
        addRow(dbname::Index, t, OtherKey + (slotted ? QStringLiteral("3") : QString()),
               QStringLiteral("orphan"));
        // Running once per table exposes a table that the search for orphans leaves out; with
        // orphans everywhere, a find in another table could hide that.
        EXPECT_EQ(Data_DeleteOrphans(), 0) << t.toStdString();
        AllDB_Close();
        EXPECT_EQ(keys(dbname::Index, t).size(), 1) << t.toStdString();
        // value(0) gives an empty string when the list is empty, so a wrongly deleted row fails
        // the check instead of reading past the end.
        EXPECT_TRUE(keys(dbname::Index, t).value(0).startsWith(Key)) << t.toStdString();
    }
    EXPECT_TRUE(prompter.asked.isEmpty())
        << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
}

// A start with nothing to purge only reads: another workstation's save under way on インデックス.mdb is
// neither waited for nor reported.
TEST_F(OrphanPurge, NothingToPurgeNeitherWaitsForNorReportsASaveUnderWay)
{
    for (const QString& t : OrphanTables())
        exec(dbname::Index, t, QStringLiteral("DELETE FROM %T WHERE \"車両ID\" LIKE ?"), {OtherKey + u'%'});
    auto other = dao::Database::open(dbPath(dbname::Index));
    dao::Transaction saving = other->beginTrans();
    // Setting the key to itself changes no data, yet it makes SQLite take the write lock, so
    // another save really is in progress.
    other->execute(QStringLiteral("UPDATE %1 SET \"車両ID\" = \"車両ID\"")
                       .arg(other->qualified(QStringLiteral("F顧客"))));
    // The timeout is shared by the whole workspace, so the old value is put back after the call.
    // At 200 ms, a purge that did wait for the lock would fail quickly instead of holding up the
    // run.
    const int busy = dao::Workspace::busyTimeoutMs();
    dao::Workspace::setBusyTimeoutMs(200);
    EXPECT_EQ(Data_DeleteOrphans(), 0);
    dao::Workspace::setBusyTimeoutMs(busy);
    EXPECT_TRUE(prompter.asked.isEmpty())
        << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
    saving.rollback();
    other->close();
    AllDB_Close();
    EXPECT_EQ(keys(dbname::Index, QStringLiteral("F顧客")), QStringList{Key});
}

} // namespace
} // namespace lm::test
