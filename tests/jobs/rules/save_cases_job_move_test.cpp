// The table of save cases of a job's move from the board into the history (tests/support/save_cases.h): a
// vehicle of the history comes onto the board again through the intake's 登録, so that the board holds its
// copies of the customer, vehicle and car-model rows. While the job is on the board a second writer
// changes every column of those rows in the history (a workstation working on the history); the job then
// leaves the board. The history keeps every change of the second writer but in the columns the job changed
// from the rows it came from: those the intake's registration wrote, and with one box changed afterwards
// on the board's copy (a job screen's save of the chassis number), that column too.
#include "jobs/intake/intake_fixture.h"

#include "jobs/board/board_settings.h"
#include "jobs/board/job_delete.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "store/write_check.h"

#include "support/save_cases.h"

namespace lm::test::job_move_save_cases_test
{
namespace
{

using namespace intake;

// The customer, vehicle and car-model rows of one vehicle.
struct MasterCopies {
    KokyakuRec customer;
    SharyoRec vehicle;
    ShashuRec model;
};

class JobMoveSaveCasesTest : public IntakeTest
{
protected:
    void SetUp() override
    {
        IntakeTest::SetUp();
        runState().TerminalName = QStringLiteral("PC01");
    }
    void TearDown() override
    {
        storeState().UseIndexDB = -1;
        jobs::boardSettings() = jobs::BoardSettings{};
        IntakeTest::TearDown();
    }

    // The rows as stored where the accessors find them now (the board's copies while the job is on it);
    // `history` reads the history's rows whatever the board holds.
    static MasterCopies stored(bool history = false)
    {
        storeState().UseIndexDB = history ? 0 : -1;
        MasterCopies r;
        r.customer.車両ID = r.vehicle.車両ID = r.model.車両ID = CarA;
        JobRow_ReadInto(r.customer);
        JobRow_ReadInto(r.vehicle);
        JobRow_ReadInto(r.model);
        AllDB_Close();
        storeState().UseIndexDB = -1;
        return r;
    }

    // The vehicle registered once and moved into the history, then brought onto the board again by the
    // intake's 登録 on the rows of the history.
    void openJob()
    {
        DoitSnapshot first = loaded(QStringLiteral("1234"));
        ASSERT_EQ(Doit_Write(first, Today), DbOk);
        AllDB_Close();
        ASSERT_TRUE(jobs::Delete_Job(CarA, true, false, jobs::boardSettings()));
        DoitSnapshot again = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                        QStringLiteral("1234"));
        ASSERT_TRUE(Doit_Read(1, again));
        Nyuko_Check(again, Today, ExhaustRelation{});
        AllDB_Close();
        cameFrom = stored();
        ASSERT_EQ(Doit_Write(again, Today.addDays(1)), DbOk);
        AllDB_Close();
        onBoard = stored();
    }
    // The second writer: every column of the history's rows changed, in one transaction.
    void changeTheHistory()
    {
        MasterCopies h = stored(true);
        storeState().UseIndexDB = 0;
        const DbResult r = Writes_InTransactionQuiet([&] {
            h.customer = Row_Perturb(h.customer, JobRow<KokyakuRec>::fields());
            JobRow_Write(h.customer);
            h.vehicle = Row_Perturb(h.vehicle, JobRow<SharyoRec>::fields());
            JobRow_Write(h.vehicle);
            h.model = Row_Perturb(h.model, JobRow<ShashuRec>::fields());
            JobRow_Write(h.model);
        });
        AllDB_Close();
        storeState().UseIndexDB = -1;
        ASSERT_EQ(r, DbOk);
        other = stored(true);
    }
    DbResult moveJob(bool touch)
    {
        // A step of the job stored on its board row meanwhile (the board row written again keeps the rows
        // the job came from).
        IndexRec key;
        key.車両ID = CarA;
        if (const DbResult stepped = Writes_InTransactionQuiet(
                [&] { JobRow_Update(key, [](IndexRec& now) { now.受注番号 = QStringLiteral("R-0001"); }); });
            stepped != DbOk)
            return stepped;
        AllDB_Close();
        if (touch) {
            // A job screen's save of the chassis number box on the board's copy.
            SharyoRec shown = onBoard.vehicle, edited = shown;
            edited.車台番号 = typed;
            const DbResult saved = Writes_InTransactionQuiet([&] { JobRow_Save(shown, edited); });
            AllDB_Close();
            if (saved != DbOk)
                return saved;
        }
        const bool moved = jobs::Delete_Job(CarA, true, false, jobs::boardSettings());
        AllDB_Close();
        return moved ? DbOk : DbTableError;
    }
    // "table.column" of every change of the second writer the history lost, but in the columns the job
    // changed (the board's copy differing from the row it came from, the customer's copy of the job's
    // progress, the box touched); and every column the job changed not holding the job's value.
    QStringList lost(bool touch)
    {
        const MasterCopies after = stored(true);
        QStringList out;
        const auto table = [&](const QString& name, const auto& came, const auto& board, const auto& there,
                               const auto& now, const auto& list, QStringList own) {
            const QStringList changed = Row_Lost(came, board, list);
            own << changed;
            for (const QString& c : Row_Lost(there, now, list, own))
                out << name + u'.' + c;
            for (const QString& c : Row_Lost(board, now, list))
                if (changed.contains(c))
                    out << name + u'.' + c + QStringLiteral(" not the job's");
        };
        table(QStringLiteral("F顧客"), cameFrom.customer, onBoard.customer, other.customer, after.customer,
              JobRow<KokyakuRec>::fields(), {QStringLiteral("進捗状況1"), QStringLiteral("進捗状況2")});
        table(QStringLiteral("F車両"), cameFrom.vehicle, onBoard.vehicle, other.vehicle, after.vehicle,
              JobRow<SharyoRec>::fields(), touch ? QStringList{QStringLiteral("車台番号")} : QStringList{});
        table(QStringLiteral("F車種"), cameFrom.model, onBoard.model, other.model, after.model,
              JobRow<ShashuRec>::fields(), {});
        if (touch && after.vehicle.車台番号 != typed)
            out << QStringLiteral("F車両.車台番号 not the typed ") + typed + QStringLiteral(": ") +
                       after.vehicle.車台番号;
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "jobs/board/job_delete.cpp:writeHistory",
             .screen = "board: 削除 of a job whose history rows another workstation changed meanwhile",
             .open = [this] { openJob(); },
             .meanwhile = [this] { changeTheHistory(); },
             .run = [this](bool touch) { return moveJob(touch); },
             .check = [this](bool touch) { return lost(touch); }},
        };
    }

    MasterCopies cameFrom, onBoard, other;
    const QString typed = QStringLiteral("ZRE142-0099");
};

TEST_F(JobMoveSaveCasesTest, TheMoveKeepsWhatAnotherWriterChangedInTheHistoryAndWritesWhatTheJobChanged)
{
    SaveCases_Run(cases());
}

// A board database not yet given the column that keeps the rows a job came from (DbMend adds it): the
// intake puts the job on the board all the same, and the job moves as the board holds it.
TEST_F(JobMoveSaveCasesTest, ABoardWithoutTheColumnOfTheRowsAJobCameFromTakesAndMovesTheJob)
{
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("ALTER TABLE %T DROP COLUMN 履歴控え"));
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk) << prompter.last().text.toStdString();
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
    ASSERT_TRUE(jobs::Delete_Job(CarA, true, false, jobs::boardSettings()));
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F車両"), CarA), 1);
}

} // namespace
} // namespace lm::test::job_move_save_cases_test
