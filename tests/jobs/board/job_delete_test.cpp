/*
 * Runs Delete_Job against databases seeded with one complete job and checks where its rows are
 * afterwards, which message was shown and whether a marker file was left. The fixture condenses
 * the state of the databases into one vector, so a test compares the whole outcome at once,
 * including rows that must not move. The later tests need no database: they check the texts and
 * decisions that come before a deletion, from the row chosen on the board through the
 * line-reservation warning to the final question.
 */
#include "board_fixture.h"

#include "base/text_helpers.h"
#include "jobs/board/job_delete.h"
#include "masters/customer_delete.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"
#include "support/late_commit.h"

#include <QDir>

namespace lm::test
{
namespace
{

using jobs::Delete_Job;
using Kind = jobs::LineReserveWarning::Kind;

// Each test starts with where() at {1, 1, 1, 0, 0, 1, 1, 0, 8000}: the job is on the board, the
// history is empty, and the older database holds just the custom row. A new row in SetUp that
// where() counts changes the expected vectors of the tests.
class JobDelete : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // A job on the board with its customer, vehicle and inspection rows and a reservation.
        int msg = 0;
        IndexRec index;
        index.車両ID = CarA;
        index.入庫回数 = 1;
        index.進捗状況1 = 0x1;
        ASSERT_EQ(Index_Access(ModeWrite, index, msg), DbOk);
        KokyakuRec customer;
        customer.車両ID = CarA;
        customer.依頼者 = QStringLiteral("山田");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, customer, msg), DbOk);
        SharyoRec car;
        car.車両ID = CarA;
        car.車台番号 = QStringLiteral("ABC-1");
        ASSERT_EQ(Sharyo_Access(ModeWrite, car, msg), DbOk);
        KensaRec k;
        k.車両ID = CarA;
        k.VisitSlot = 1;
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        YoyakuRec r;
        r.車両ID = CarA;
        ASSERT_EQ(Yoyaku_Access(ModeWrite, r, msg), DbOk);
        // The older family's database: the standard service row of the job on the board, and a custom
        // row that LM7y0データ.mdb keeps from an earlier visit (the board holds none of that variant).
        schema::Schema_CreateOlderFamily(dbDir);
        // The mileage of 12000 and the first exchange state of 1 are the values the move test
        // looks for in the older database, so they must differ from what an empty record would
        // store.
        Service7y0Rec service;
        service.車両ID = CarA;
        service.平均距離 = 12000;
        service.交換状態[0] = 1;
        ASSERT_EQ(SKR_ServiceRec(ModeWrite, service, msg), DbOk);
        // Direct SQL does not pass through the record functions, so the key is given in its
        // converted form here. The mileage of 8000 differs from the job's 12000, which shows
        // whether this row was overwritten and by what.
        exec(dbname::OlderFamily, QStringLiteral("F後日整備"),
             QStringLiteral("INSERT INTO %T (車両ID, 平均距離) VALUES (?, 8000)"), {RegNo_Convert(CarA, 1)});
        // The databases opened for seeding are closed, so Delete_Job has to open what it needs
        // itself.
        AllDB_Close();
    }
    // A marker is a file in the database folder named after the terminal that is deleting, such as
    // PC02.inf. Delete_Job must have removed its own by the time it returns, whether it succeeded
    // or failed.
    QStringList markers() const { return QDir(dbDir).entryList({QStringLiteral("*.inf")}, QDir::Files); }
    // Where the job's rows are: index rows, customer and vehicle rows of the board and of the history,
    // the reservation, the standard service row on the board and in LM7y0データ.mdb, and the mileage of
    // the custom row there.
    std::vector<int> where()
    {
        // The order is fixed, as the tests compare whole vectors. A move turns {1, 1, 1, 0, 0, 1,
        // 1, 0, 8000} into {0, 0, 0, 1, 1, 0, 0, 1, 8000}; the fault test uses the same vector to
        // prove that nothing changed.
        return {rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA),
                rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA),
                rowsOf(dbname::Index, QStringLiteral("F車両"), CarA),
                rowsOf(dbname::Kakushu, QStringLiteral("F顧客"), CarA),
                rowsOf(dbname::Kakushu, QStringLiteral("F車両"), CarA),
                rowsOf(dbname::Kakushu, QStringLiteral("F予約"), CarA),
                rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), CarA),
                rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), CarA),
                olderCell(QStringLiteral("F後日整備"), QStringLiteral("平均距離")).toInt()};
    }
    // A deletion whose e-CRB stock folder cannot be made below `hhcDir`: the job is moved all the same,
    // the failure is reported, and the board is told to drop the row.
    void deleteWithStockFolderFailing(const QString& hhcDir)
    {
        // HhcTempDir is global and is therefore cleared again after the call, while the settings
        // below are a local copy whose HhcType applies to this deletion alone.
        settings::paths().HhcTempDir = hhcDir;
        jobs::BoardSettings s = jobs::boardSettings();
        s.marks.HhcType = 5;
        // True means that the rows were moved, not that every later step worked: the folder
        // failure comes only as a message.
        EXPECT_TRUE(Delete_Job(CarA, true, false, s));
        settings::paths().HhcTempDir.clear();
        EXPECT_EQ(where(), (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 1, 8000}));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("進捗データ削除"));
        EXPECT_TRUE(prompter.last().text.startsWith(hhcDir + QStringLiteral("/Stock/20240603/")));
        EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("を作成できません｡\r\n作業を中断します｡")));
        EXPECT_TRUE(markers().isEmpty());
        // The failure path must close both databases as well, or the open counts would stay above
        // zero for the next operation.
        EXPECT_EQ(storeState().IndexDbOpen, 0);
        EXPECT_EQ(storeState().KakushuDbOpen, 0);
    }
    // The office clerk corrects the phone in the customer master while the job is on the board (the board's
    // copy holding `jobsPhone`), then the job is moved to the history: the history's phone afterwards.
    QString phoneAfterAMasterChange(const QString& jobsPhone)
    {
        // The raw statements and Customer_Change all need the stored form of the key, not the
        // plate as CarA holds it.
        const QString key = RegNo_Convert(CarA, 1);
        // SetUp leaves the history without a customer row, so the one the clerk corrects is made
        // here, with the phone it had before the correction.
        exec(dbname::Kakushu, QStringLiteral("F顧客"),
             QStringLiteral("INSERT INTO %T (車両ID, 依頼者, 依頼者電話) VALUES (?, '山田', '03-0000-0000')"),
             {key});
        // The statement has no WHERE clause and relies on CarA's being the only customer row on
        // the board.
        exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 依頼者電話 = ?"),
             {jobsPhone});
        // Customer_Change takes the row as the clerk saw it and as it should become. Copying the
        // first into the second makes the phone the only difference, so the requester must come
        // through unchanged.
        masters::CustomerEdit listed;
        listed.依頼者 = QStringLiteral("山田");
        listed.依頼者電話 = QStringLiteral("03-0000-0000");
        masters::CustomerEdit corrected = listed;
        corrected.依頼者電話 = QStringLiteral("090-1234-5678");
        EXPECT_EQ(masters::Customer_Change(key, listed, corrected).outcome, RowGuard::Saved);
        AllDB_Close();
        EXPECT_TRUE(Delete_Job(CarA, true, false, jobs::boardSettings()));
        EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("SELECT 依頼者 FROM %T"))
                      .toString(),
                  QStringLiteral("山田"));
        return cell(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("SELECT 依頼者電話 FROM %T"))
            .toString();
    }
    // A column name cannot be bound as an SQL parameter, so it is put into the text, while the key
    // is bound. QString::arg fills only %1 and leaves %T for cell() to replace with the table.
    QVariant olderCell(const QString& table, const QString& column)
    {
        return cell(dbname::OlderFamily, table,
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(column),
                    {RegNo_Convert(CarA, 1)});
    }
};

TEST_F(JobDelete, MovesTheJobIntoTheHistoryAndDeletesTheReservation)
{
    // Confirms the seeded state first, so that the vector after the call can be put down to the
    // deletion.
    ASSERT_EQ(where(), (std::vector<int>{1, 1, 1, 0, 0, 1, 1, 0, 8000}));
    EXPECT_TRUE(Delete_Job(CarA, true, false, jobs::boardSettings()));
    // The service row read on the board is stored in LM7y0データ.mdb; the custom row kept there from an
    // earlier visit is not overwritten by an empty one.
    EXPECT_EQ(where(), (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 1, 8000}));
    EXPECT_EQ(olderCell(QStringLiteral("Fサービス"), QStringLiteral("平均距離")).toInt(), 12000);
    // Element 0 of the record's array is stored in the column numbered 01.
    EXPECT_EQ(olderCell(QStringLiteral("Fサービス"), QStringLiteral("交換状態01")).toInt(), 1);
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("SELECT 依頼者 FROM %T")).toString(),
        QStringLiteral("山田"));
    EXPECT_TRUE(markers().isEmpty());
    // Delete_Job asks nothing itself when all goes well; the questions before it come from
    // separate functions tested below.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(JobDelete, TheHistoryTakesTheBoardCopyAsAnotherStationJustCommittedIt)
{
    // The workspace waits for the other station's lock as long as a workstation would.
    storeState().workspace.reset();
    // Ten seconds leave the other connection time to commit; with too short a wait the deletion
    // could fail on the lock instead of seeing the new value.
    dao::Workspace::setBusyTimeoutMs(10000);
    test::LateCommit other(dbFile(dbname::Index),
                           QStringLiteral("UPDATE F顧客 SET 依頼者 = '他端末の依頼者'"));
    EXPECT_TRUE(Delete_Job(CarA, true, false, jobs::boardSettings()));
    // The other writer must have finished before its result is read, and the check after it proves
    // that its change really was committed.
    other.join();
    EXPECT_TRUE(other.committed());
    // The seeded name 山田 here would mean that the row was copied before the other station's commit
    // and that its change was lost with the board row.
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("SELECT 依頼者 FROM %T")).toString(),
        QStringLiteral("他端末の依頼者"));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA), 0);
}

// Moving the job keeps the master's correction of a column the job left as it took it.
TEST_F(JobDelete, AMasterChangeMadeWhileTheJobWasOnTheBoardStaysInTheHistory)
{
    // The board copy still has 03-0000-0000, the number from before the correction, so the job has
    // nothing of its own to carry over and 090-1234-5678 stays.
    EXPECT_EQ(phoneAfterAMasterChange(QStringLiteral("03-0000-0000")), QStringLiteral("090-1234-5678"));
}

// A column the job changed itself goes to the history as the job changed it.
TEST_F(JobDelete, WhatTheJobChangedItselfGoesToTheHistoryOverAMasterChange)
{
    // Here the board copy has 080-5555-6666, which differs from the number before the correction,
    // so it replaces the master's 090-1234-5678.
    EXPECT_EQ(phoneAfterAMasterChange(QStringLiteral("080-5555-6666")), QStringLiteral("080-5555-6666"));
}

TEST_F(JobDelete, AFaultHalfWayLeavesEveryDatabaseUnchanged)
{
    // One snapshot serves every round. The job is not seeded again between faults, so each round
    // also depends on the one before having restored everything.
    const std::vector<int> before = where();
    // A table's second report is its history write, after the index rows were deleted.
    const struct {
        // Each entry names a table and which of its reports fails. With F車両 and 2, the first
        // report passes and the second throws, when rows have already been deleted from the board
        // and the rollback has to bring them back.
        const char16_t* table;
        int report;
    } faults[] = {{u"F検査", 1},        {u"Fサービス7y0", 1}, {u"Fインデックス", 1}, {u"F車両", 2},
                  {u"Fサービス7y0", 2}, {u"F後日整備", 1},    {u"F予約", 1}};
    for (const auto& fault : faults) {
        const QString step = QString::fromUtf16(fault.table);
        int calls = 0;
        // The name is compared first, so only reports of the chosen table are counted. The count
        // starts at zero for each fault because it is declared inside the loop.
        const jobs::DeleteStepProbe failing = [&calls, &step, &fault](const QString& table) {
            if (table == step && ++calls == fault.report)
                throw DbError::fromResult(DbTableError, QStringLiteral("各種データ"), table);
        };
        prompter.asked.clear();
        // The exception must not leave Delete_Job: it is turned into a false result and one
        // message.
        EXPECT_FALSE(Delete_Job(CarA, true, false, jobs::boardSettings(), failing));
        // The vector covers the board, the history and the older database, so a rollback that
        // misses one of them shows up here.
        EXPECT_EQ(where(), before) << step.toStdString() << ' ' << fault.report;
        EXPECT_TRUE(markers().isEmpty());
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("進捗データ削除"));
    }
}

TEST_F(JobDelete, AnotherTerminalsMarkerRefusesAndIsLeftAlone)
{
    // The file is empty: the terminal in the message comes from the file's name, and its age from
    // the file time, as the next test shows.
    writeFile(dbDir + QStringLiteral("/PC02.inf"), QByteArray());
    EXPECT_FALSE(Delete_Job(CarA, true, false, jobs::boardSettings()));
    ASSERT_EQ(prompter.asked.size(), 1);
    // This title differs from the 進捗データ削除 of a deletion that failed while running.
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業進捗データ削除"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("他の端末『PC02』が削除処理中です｡"));
    // Removing the marker here would let a second deletion run beside the one PC02 has under way.
    EXPECT_EQ(markers(), QStringList{QStringLiteral("PC02.inf")});
    EXPECT_EQ(where()[0], 1);
}

TEST_F(JobDelete, AMarkerOfATerminalGoneLongAgoIsCleared)
{
    const QString stale = dbDir + QStringLiteral("/PC02.inf");
    writeFile(stale, QByteArray());
    QFile f(stale);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Two hours is old enough to count as abandoned, while the marker just written in the test
    // before is still respected. QFile can set the time only while the file is open.
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(Delete_Job(CarA, true, false, jobs::boardSettings()));
    EXPECT_TRUE(markers().isEmpty());
    EXPECT_EQ(where()[0], 0);
}

TEST_F(JobDelete, StockFolderBlockedByAFileIsReportedAndTheJobStaysDeleted)
{
    const QString hhc = path(QStringLiteral("hhc"));
    // A plain file occupies the name Stock, so the dated folder below it cannot be created.
    writeFile(hhc + QStringLiteral("/Stock"), "not a folder");
    const QString exchange = hhc + QStringLiteral("/H品川　　 500 さ 1234.txt");
    writeFile(exchange, "exchange");
    deleteWithStockFolderFailing(hhc);
    EXPECT_TRUE(QFile::exists(exchange)) << "left where the link finds it";
}

TEST_F(JobDelete, ExchangeFolderThatIsNoFolderIsReportedAndTheJobStaysDeleted)
{
    // As an exchange folder on a share that is not mounted: its path leads through a file.
    writeFile(path(QStringLiteral("share")), "not a folder");
    deleteWithStockFolderFailing(path(QStringLiteral("share/hhc")));
}

TEST_F(JobDelete, AJobWithoutItsIndexRowIsReported)
{
    // CarB has no rows in the seeded databases, so the deletion stops at the missing index row and
    // must still take its own marker away.
    EXPECT_FALSE(Delete_Job(CarB, true, false, jobs::boardSettings()));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]に指定ﾚｺｰﾄﾞがありません｡") +
                                        QStringLiteral("\r\n") + QStringLiteral("作業を中断します｡"));
    EXPECT_TRUE(markers().isEmpty());
}

TEST_F(JobDelete, AuxiliaryDeletionWritesNoHistory)
{
    EXPECT_TRUE(Delete_Job(CarA, false, true, jobs::boardSettings()));
    // The board rows are gone and nothing was written to the history or the older service table.
    // The reservation, sixth in the vector, stays, unlike in a normal move.
    EXPECT_EQ(where(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 8000}));
}

TEST_F(JobDelete, TheQuestionsNameThePlateTheRequesterAndTheCarOrNothingIsAsked)
{
    // Plate and requester are widened together and one more line break follows. With no car-model
    // row the line for the car is left out rather than shown blank.
    EXPECT_EQ(jobs::JobDelete_Details(CarA, CarA),
              vb::StrConv(CarA + QStringLiteral("\r\n山田\r\n"), vb::vbWide) + QStringLiteral("\r\n"));
    // A vehicle of its own car model names its maker (one the maker list does not know) and common name.
    int msg = 0;
    ShashuRec model;
    model.車両ID = CarA;
    model.車名コード = 999;
    model.通称名 = QStringLiteral("ミニット");
    ASSERT_EQ(Shashu_Access(ModeWrite, model, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(jobs::JobDelete_Details(CarA, CarA),
              vb::StrConv(CarA + QStringLiteral("\r\n山田\r\nメーカー不明  ミニット\r\n"), vb::vbWide) +
                  QStringLiteral("\r\n"));
    // A vehicle no table knows shows its plate alone; a row without a vehicle ID asks nothing.
    EXPECT_EQ(jobs::JobDelete_Details(CarB, CarB),
              vb::StrConv(CarB + QStringLiteral("\r\n"), vb::vbWide) + QStringLiteral("\r\n"));
    // No value is distinct from an empty text: it tells the caller that there is nothing to ask
    // about.
    EXPECT_EQ(jobs::JobDelete_Details(QString(), QString()), std::nullopt);
}

TEST(DeleteQuestions, TheTargetIsTheCurrentRowsVehicleWithAnOldPlateRearrangedBack)
{
    jobs::BoardTable t;
    t.rowCount = 2;
    t.rows[0][1] = CarA;
    t.rows[1][1] = CarB;
    // The 1 in column 28 marks the plate as an old one. Row 0 lacks it, so there the shown plate
    // and the ID are the same, while row 1 needs its ID rearranged.
    t.rows[1][28] = 1;
    // With two rows the valid indexes are 0 and 1, so 2 tests the first one past the end and -1 a
    // board without a current row.
    for (int row : {-1, 2, 5})
        EXPECT_EQ(jobs::JobDelete_Target(t, row), std::nullopt) << row;
    const auto a = jobs::JobDelete_Target(t, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->disp, CarA);
    EXPECT_EQ(a->id, CarA);
    const auto b = jobs::JobDelete_Target(t, 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->disp, CarB);
    EXPECT_EQ(b->id, FixedField_Rearrange(CarB, true));
    jobs::BoardTable empty;
    EXPECT_EQ(jobs::JobDelete_Target(empty, 0), std::nullopt);
}

TEST(DeleteQuestions, ACompletedInspectionDatesTheCarModelAndItsWheelBaseWhereTestersAreCounted)
{
    const QString details = QStringLiteral("品川　５００　あ　１２３４\r\n\r\n");
    // A passed or failed inspection dates the car model whatever the tester count. The wheel base
    // is dated as well in the rows with one tester, but not with none, nor in the row with two.
    // Progress that is absent or 0 dates neither.
    const struct {
        std::optional<int32_t> progress;
        int brakeTesters;
        jobs::LineReserveWarning::Kind warning;
        bool modelDates, wheelbaseDates;
    } cases[] = {
        {std::nullopt, 1, Kind::None, false, false},
        {0, 1, Kind::None, false, false},
        {int32_t(print::prog1::CompPassed), 0, Kind::None, true, false},
        {int32_t(print::prog1::CompPassed), 1, Kind::None, true, true},
        {int32_t(print::prog1::CompFailed), 1, Kind::None, true, true},
        {int32_t(print::prog1::CompFailed | 0x400), 2, Kind::Refuse, true, false},
        {0x400, 1, Kind::Refuse, false, false},
    };
    jobs::BoardSettings s;
    // With this line kind the waiting bit 0x400 gives a refusal, which lets the table show that
    // the warning and the dates are decided independently.
    s.LineCpuActive = 3;
    for (const auto& c : cases) {
        const jobs::DeleteQuestions q = jobs::JobDelete_Questions(details, c.progress, s, c.brakeTesters);
        const std::string at = std::to_string(c.progress.value_or(-1)) + "/" + std::to_string(c.brakeTesters);
        EXPECT_EQ(q.warning.kind, c.warning) << at;
        EXPECT_EQ(q.modelDates, c.modelDates) << at;
        EXPECT_EQ(q.wheelbaseDates, c.wheelbaseDates) << at;
        // The delete question is filled in even when the warning refuses; whether it is shown is
        // decided by JobDelete_WarningAnswer.
        EXPECT_EQ(q.confirm, details + QStringLiteral("このデータを作業進捗画面から削除しますか？")) << at;
    }
}

TEST(DeleteQuestions, TheWarningsAnswerDecidesWhetherTheDeleteQuestionComes)
{
    // Without a warning the deletion goes on whatever the answer says, and a refusal stops it even
    // on yes. Only a question depends on the answer: no stops and sets activate, yes goes on and
    // cancels the reservation if the warning says so.
    const struct {
        Kind kind;
        bool cancels, yes;
        bool goOn, activate, cancelReservation;
    } cases[] = {
        {Kind::None, false, false, true, false, false}, {Kind::Refuse, false, true, false, false, false},
        {Kind::Ask, false, true, true, false, false},   {Kind::Ask, false, false, false, true, false},
        {Kind::Ask, true, true, true, false, true},     {Kind::Ask, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        jobs::LineReserveWarning w;
        w.kind = c.kind;
        w.cancelsReservation = c.cancels;
        const jobs::WarningAnswer a = jobs::JobDelete_WarningAnswer(w, c.yes);
        const std::string at =
            std::to_string(int(c.kind)) + "/" + std::to_string(c.cancels) + "/" + std::to_string(c.yes);
        EXPECT_EQ(a.goOn, c.goOn) << at;
        EXPECT_EQ(a.activate, c.activate) << at;
        EXPECT_EQ(a.cancelReservation, c.cancelReservation) << at;
    }
}

TEST(ExpiryYears, ByRecordBookKindAndClassNumber)
{
    EXPECT_EQ(jobs::ExpiryYears(0, 0, CarA), 2);
    EXPECT_EQ(jobs::ExpiryYears(1, 0, CarA), 1);
    // For a first argument of 3 the class number in the plate decides: 300 gives 2 and 600 gives
    // 0. The blank class number keeps its width in spaces, because the plate is read by position,
    // and gives 2.
    EXPECT_EQ(jobs::ExpiryYears(3, 0, QStringLiteral("品川　　 300 さ 1234")), 2);
    EXPECT_EQ(jobs::ExpiryYears(3, 0, QStringLiteral("品川　　 600 さ 1234")), 0);
    EXPECT_EQ(jobs::ExpiryYears(3, 0, QStringLiteral("品川　　     さ 1234")), 2);
    // A second argument of 2 overrides the class number: the plate that gave 0 above now gives 2.
    EXPECT_EQ(jobs::ExpiryYears(3, 2, QStringLiteral("品川　　 600 さ 1234")), 2);
}

// The line-reservation warning of the delete command by the line's connection and kind.
struct WarningCase {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    int32_t progress1;
    int connectMode;
    int cpuActive;
    jobs::LineReserveWarning::Kind kind;
    bool cancels;
    const char16_t* tail; // the text after the details and the reservation line
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineReserveWarningTable : public ::testing::TestWithParam<WarningCase>
{
};

TEST_P(LineReserveWarningTable, KindAndTextFollowTheLineSettings)
{
    const WarningCase& c = GetParam();
    jobs::BoardSettings s;
    s.LineConnectMode = c.connectMode;
    s.LineCpuActive = c.cpuActive;
    const QString details = QStringLiteral("品川　５００　あ　１２３４\r\n\r\n");
    const jobs::LineReserveWarning w = jobs::LineReserve_Warning(details, c.progress1, s);
    EXPECT_EQ(w.kind, c.kind);
    EXPECT_EQ(w.cancelsReservation, c.cancels);
    // Without a warning there must be no text at all, not even the details, so the tail of such a
    // case is not used.
    if (c.kind == jobs::LineReserveWarning::Kind::None) {
        EXPECT_TRUE(w.text.isEmpty());
        return;
    }
    EXPECT_EQ(w.text,
              details +
                  QStringLiteral("このデータは検査ラインへ計測予約済みですが､まだ計測されていません｡\r\n") +
                  QString::fromUtf16(c.tail));
}

// This text speaks only of measuring after the deletion; the next one also mentions cancelling the
// reservation on the line. Both end in a question, as their cases are of kind Ask.
constexpr const char16_t* kMeasured = u"作業進捗画面のデータを削除した後､検査ラインで計測を実施した場合\r\n"
                                      u"パソコン側でエラーが発生する恐れがあります｡\r\n"
                                      u"このデータを作業進捗画面から強制的に削除しますか？";
constexpr const char16_t* kCancelled =
    u"作業進捗画面のデータを削除した後､検査ラインで計測や予約取消した場合\r\n"
    u"パソコン側でエラーが発生する恐れがあります｡\r\n"
    u"このデータを作業進捗画面から強制的に削除しますか？";
constexpr const char16_t* kShared = u"計測予約されたままでは作業進捗画面から削除できません｡\r\n"
                                    u"検査ラインの計測予約をキャンセルして構いませんか？";
// Ends in an instruction instead of a question, since a refusal leaves nothing to answer.
constexpr const char16_t* kChanged =
    u"尚､計測予約した後で動作環境(検査ライン種類の設定)が変更されています｡\r\n"
    u"このままでは計測結果を受信する事が出来ないので設定を元に戻して下さい｡\r\n";

// The waiting bits are 0x400 to 0x8000, together 0xFC00; the first case sets every bit but these
// (0xFFFF03FF) and gets no warning. With connection mode 1 the line kind does not matter for the
// outcome shown: kind 3 asks and cancels, though in mode 0 it refuses. In mode 0, kinds 0, 1, 2, 4
// and 7 ask, and 3, 5, 6 and 8 refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReserveWarningTable,
    ::testing::Values(WarningCase{"every_other_bit", int32_t(0xFFFF03FF), 0, 1, Kind::None, false, u""},
                      WarningCase{"index_not_read", 0, 1, 3, Kind::None, false, u""},
                      WarningCase{"shared_folders_any_kind", 0x400, 1, 3, Kind::Ask, true, kShared},
                      WarningCase{"kind_0_measuring", 0x8000, 0, 0, Kind::Ask, false, kMeasured},
                      WarningCase{"kind_1", 0x1 | 0x800, 0, 1, Kind::Ask, false, kCancelled},
                      WarningCase{"kind_2", 0x1000, 0, 2, Kind::Ask, false, kCancelled},
                      WarningCase{"kind_4", 0x2000, 0, 4, Kind::Ask, false, kCancelled},
                      WarningCase{"kind_7", 0x4000, 0, 7, Kind::Ask, false, kCancelled},
                      WarningCase{"kind_3_changed", 0x400, 0, 3, Kind::Refuse, false, kChanged},
                      WarningCase{"kind_5_changed", 0x400, 0, 5, Kind::Refuse, false, kChanged},
                      WarningCase{"kind_6_changed", 0x400, 0, 6, Kind::Refuse, false, kChanged},
                      WarningCase{"kind_8_changed", 0xFC00, 0, 8, Kind::Refuse, false, kChanged}),
    [](const ::testing::TestParamInfo<WarningCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace lm::test
