// Storing a record-book print on real job databases: the values before the document, the printed bits
// after it, each in a transaction of its own that re-reads the index row; refused and failing writes
// leave the job as it was.

#include "measure/measure_fixture.h"
#include "measure/result_view.h"
#include "print/marks.h"
#include "recordbook/print_state_store.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "support/store_files.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Stores prints in real database files and reads them back. The fixture sets up one vehicle with
// its index, vehicle, inspection and insurance rows and keeps them in job, which plays the part of
// the screen's copy. A test builds a fill from job, saves its values, and afterwards marks the
// printed bits, the two steps being separate transactions. Tests of several workstations change
// the rows by SQL after job was read, so job grows stale on purpose. The databases are closed
// after each helper step, so what is read next comes from the files.
class PrintStateStoreTest : public test::MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        putOnBoard(test::CarA, 1);
        // This is an UPDATE, so it has to follow putOnBoard, which supplies the index row; with no
        // row it would change nothing.
        setSteps(0x10 | 0x20 | 0x8);
        SharyoRec v;
        v.車両ID = test::CarA;
        v.記録簿 = 0;
        v.燃料タンク数 = 2;
        write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        KensaRec k;
        // The clear comes first, because the key and the marks set below have to survive it.
        Kensa_Clear(k, KensaSettings::current());
        k.車両ID = test::CarA;
        k.VisitSlot = 1;
        // Three marks without a gap. The completion test relies on this and later puts a blank in
        // the middle.
        k.完検目視 = QStringLiteral("ﾚﾚﾚ");
        write([&](int& m) { return Kensa_Access(ModeWrite, k, m); });
        HokenRec h;
        h.車両ID = test::CarA;
        write([&](int& m) { return Hoken_Access(ModeWrite, h, m); });
        AllDB_Close();
        // The copy is taken last, when all four rows exist, because read expects to find every one
        // of them.
        job = read();
    }
    // The commit comes after the result check. A failed assertion leaves this helper early, so a
    // refused write is never committed.
    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 1;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }
    // The progress columns hold signed 32-bit values, so the bits are cast through int32_t; bit
    // 0x80000000 goes in as a negative number, and steps1 casts it back. Both words are written:
    // leaving out the second argument sets 進捗状況2 to 0.
    void setSteps(uint32_t steps1, uint32_t steps2 = 0)
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 進捗状況2 = ? WHERE 車両ID = ?"),
             {qint64(int32_t(steps1)), qint64(int32_t(steps2)), RegNo_Convert(test::CarA, 1)});
    }
    PrintRecords read()
    {
        PrintRecords r;
        int m = 1;
        r.index.車両ID = test::CarA;
        EXPECT_EQ(Index_Access(ModeRead, r.index, m), DbOk);
        r.sharyo.車両ID = test::CarA;
        EXPECT_EQ(Sharyo_Access(ModeRead, r.sharyo, m), DbOk);
        r.kensa.車両ID = test::CarA;
        // Inspection rows are kept per visit, so the slot has to be set along with the vehicle
        // before reading.
        r.kensa.VisitSlot = 1;
        EXPECT_EQ(Kensa_Access(ModeRead, r.kensa, m), DbOk);
        r.hoken.車両ID = test::CarA;
        EXPECT_EQ(Hoken_Access(ModeRead, r.hoken, m), DbOk);
        AllDB_Close();
        return r;
    }
    uint32_t steps1() { return uint32_t(read().index.進捗状況1); }
    // Works on job and not on a new read. A test that changes the database after job was read
    // therefore gets the fill of a screen that is out of date.
    PrintStateFill fill(const PrintStateInputs& c)
    {
        measure::BrakeVerdicts v{};
        return PrintState_Fill(job, c, mes(), measure::ResultOptions_Current(), v);
    }
    // Takes a copy of the fill, so the names of values changed elsewhere are lost with it. A test
    // that looks at changedElsewhere calls PrintState_SaveValues on its own fill instead.
    DbResult save(PrintStateFill f)
    {
        const DbResult r = PrintState_SaveValues(f, test::CarA);
        AllDB_Close();
        return r;
    }
    // Without tally values the mark concerns the progress bits alone.
    DbResult mark(const StepBits& b, const TallyValues* t = nullptr)
    {
        const DbResult r = PrintState_Mark(test::CarA, b, t);
        AllDB_Close();
        return r;
    }
    // An acceptance print with boxes 0 and 3, a check date, a chief and the same mileage for check
    // and inspection. Tests add to this copy what they need beyond it.
    static PrintStateInputs acceptance()
    {
        PrintStateInputs c;
        c.box = {true, false, false, true, false, false};
        c.dateEnabled = {true, false, false, false, false};
        c.dates[0] = QDate(2024, 6, 1);
        c.chiefEnabled = true;
        c.chief = QStringLiteral("山田太郎");
        c.mileageCheckEnabled = true;
        c.mileageCheck = 45000;
        c.mileageInsp = 45000;
        return c;
    }
    PrintRecords job;
};

TEST_F(PrintStateStoreTest, ValuesFirstThenThePrintedBits)
{
    const PrintStateFill f = fill(acceptance());
    ASSERT_EQ(save(f), DbOk);
    PrintRecords stored = read();
    EXPECT_EQ(stored.kensa.点検日.date(), QDate(2024, 6, 1));
    EXPECT_EQ(stored.kensa.整備主任者, QStringLiteral("山田太郎"));
    EXPECT_EQ(stored.sharyo.走行距離[0], 45000);
    EXPECT_EQ(stored.sharyo.走行距離[1], 45000);
    // Saving the values leaves the progress bits alone. They say that something was printed, and
    // at this point no document exists yet.
    EXPECT_EQ(uint32_t(stored.index.進捗状況1), 0x10u | 0x20u | 0x8u);

    // Another screen sets a bit of its own meanwhile; the mark keeps it.
    setSteps(0x10 | 0x20 | 0x8 | 0x80);
    ASSERT_EQ(mark(f.printed), DbOk);
    // The two printed bits are added to the row as it is now, so 0x80 stays; writing back the bits
    // held in job would have wiped it out.
    EXPECT_EQ(steps1(), 0x10u | 0x20u | 0x8u | 0x80u | 0x10000u | 0x20000u);
}

TEST_F(PrintStateStoreTest, TheValuesGoOverWhatAnotherStationStoredAfterTheScreenRead)
{
    // The fill is built before the other station's changes, so it carries the old certificate
    // number, expiry date and insurance.
    const PrintStateFill f = fill(acceptance());
    // Meanwhile another workstation issues the certificate, stores the vehicle's expiry and an insurance
    // set.
    const QString key = RegNo_Convert(test::CarA, 1);
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242"));
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 車検満了日 = ?"),
         {QDateTime(QDate(2027, 3, 31), QTime())});
    exec(dbname::Index, QStringLiteral("F保険"), QStringLiteral("UPDATE %T SET 証明書番号1 = 'J-4242'"));
    ASSERT_EQ(save(f), DbOk);
    const PrintRecords stored = read();
    // The save has to put its own columns over a newly read row. Writing the whole records from
    // job would take the certificate number back to its old value.
    EXPECT_EQ(stored.kensa.適合証交付番号, 4242);
    EXPECT_EQ(stored.kensa.整備主任者, QStringLiteral("山田太郎")) << "the print's own value";
    EXPECT_EQ(stored.sharyo.車検満了日.date(), QDate(2027, 3, 31));
    EXPECT_EQ(stored.sharyo.走行距離[0], 45000);
    EXPECT_EQ(stored.hoken.証明書番号1, QStringLiteral("J-4242"));
}

// The screen opened on a chief and a mileage as stored; another workstation corrects both while it is
// open. A print that leaves one of them as shown would put the old value on paper: it is refused before
// anything is stored, naming the value with what is stored now. With both typed it prints and stores them.
TEST_F(PrintStateStoreTest, APrintedValueChangedElsewhereAndLeftAsShownRefusesThePrint)
{
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 整備主任者 = '山田太郎'"));
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 最終走行距離 = 52400"));
    // Read again so that the screen's copy holds the chief and the mileage just set, which the
    // loop then changes behind its back.
    job = read();
    struct Case {
        const char* name;
        bool chiefTyped, mileageTyped;
        QStringList named; // empty: printed and stored
    };
    const Case cases[] = {
        {"nothing touched",
         false,
         false,
         {QStringLiteral("最終走行距離【61000】"), QStringLiteral("整備主任者【佐藤次郎】")}},
        {"the chief typed", true, false, {QStringLiteral("最終走行距離【61000】")}},
        {"the mileage typed", false, true, {QStringLiteral("整備主任者【佐藤次郎】")}},
        {"both typed", true, true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Set again in every round, so that a case does not depend on what the one before it
        // stored.
        exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 整備主任者 = '佐藤次郎'"));
        exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 最終走行距離 = 61000"));
        PrintStateInputs c;
        c.box = {true, false, false, true, false, false};
        c.chiefEnabled = true;
        // A value left alone is the one in job, and that is how the save can tell it from a typed
        // one: it equals what the screen showed but no longer what is stored.
        c.chief = k.chiefTyped ? QStringLiteral("鈴木花子") : job.kensa.整備主任者;
        c.mileageCheckEnabled = true;
        c.mileageCheck = c.mileageInsp = k.mileageTyped ? 63000 : job.sharyo.走行距離[0];
        PrintStateFill f = fill(c);
        const QString before = test::storedRows(dbDir);
        // Called directly and not through the helper, because the names are written into this very
        // fill.
        const DbResult r = PrintState_SaveValues(f, test::CarA);
        AllDB_Close();
        if (!k.named.isEmpty()) {
            EXPECT_EQ(r, DbChangedElsewhere);
            for (const QString& n : k.named)
                EXPECT_TRUE(f.changedElsewhere.contains(n)) << f.changedElsewhere.toStdString();
            // One opening bracket goes with one named value, so the count shows that a typed value
            // is not reported as well.
            EXPECT_EQ(f.changedElsewhere.count(u'【'), k.named.size()) << f.changedElsewhere.toStdString();
            EXPECT_EQ(test::storedRows(dbDir), before) << "nothing stored";
            continue;
        }
        ASSERT_EQ(r, DbOk);
        const PrintRecords stored = read();
        EXPECT_EQ(stored.kensa.整備主任者, QStringLiteral("鈴木花子"));
        EXPECT_EQ(stored.sharyo.走行距離[0], 63000);
        // The typed mileage reaches both slots, because it was given for the check and for the
        // inspection.
        EXPECT_EQ(stored.sharyo.走行距離[1], 63000);
    }
}

// The order number box shows the number as stored. Another workstation stores a new number while the screen
// is open: a print with the box open and left alone would put the old number on paper and back into the
// job, so it is refused naming the number stored now; a number the clerk typed is printed and stored; with
// the box closed the stored number stays.
TEST_F(PrintStateStoreTest, AnOrderNumberChangedElsewhereIsNeverWrittenBackByThePrint)
{
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 受注番号 = 'A-100'"));
    // The screen's copy now shows A-100, while the loop stores B-200 for the other workstation.
    job = read();
    struct Case {
        const char* name;
        bool open;
        QString typed; // empty: the box left as shown
        QString stored;
    };
    const Case cases[] = {
        {"the box left alone", true, QString(), QStringLiteral("B-200")},
        {"a number typed", true, QStringLiteral("C-300"), QStringLiteral("C-300")},
        {"the box closed", false, QString(), QStringLiteral("B-200")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 受注番号 = 'B-200'"));
        PrintStateInputs c = acceptance();
        c.orderNoEnabled = k.open;
        // In both cases without typing the print holds the outdated A-100. What differs is whether
        // the box is open: open, the save is refused; closed, the save goes through and must leave
        // this number unwritten.
        c.orderNo = k.typed.isEmpty() ? job.index.受注番号 : k.typed;
        PrintStateFill f = fill(c);
        const QString before = test::storedRows(dbDir);
        const DbResult r = PrintState_SaveValues(f, test::CarA);
        AllDB_Close();
        if (k.open && k.typed.isEmpty()) {
            EXPECT_EQ(r, DbChangedElsewhere);
            EXPECT_TRUE(f.changedElsewhere.contains(QStringLiteral("受注番号【B-200】")))
                << f.changedElsewhere.toStdString();
            EXPECT_EQ(test::storedRows(dbDir), before) << "nothing stored";
        } else {
            ASSERT_EQ(r, DbOk);
        }
        // Holds after a refusal too, where B-200 must still be in the row. The text is trimmed so
        // that padding in the column does not matter.
        EXPECT_EQ(read().index.受注番号.trimmed(), k.stored);
    }
}

// Every column a print names is a column of its record: a misspelt name would leave its value unchecked.
TEST_F(PrintStateStoreTest, ThePrintedColumnsAreColumnsOfTheirRecords)
{
    PrintStateInputs c = acceptance();
    // The acceptance print is widened with completion, more dates, fuel and the other line, so
    // that the lists of printed columns are as full as this test can make them.
    c.box[5] = true;
    c.dateEnabled = {true, true, true, false, true};
    c.fuelEnabled = c.otherEnabled = true;
    // The mode of the expiry date is run with two values, so the columns named under either one
    // are checked.
    for (const int expiryMode : {0, 2}) {
        c.expiryMode = expiryMode;
        const PrintStateFill f = fill(c);
        // Row_Only keeps the fields whose names it finds, so a misspelt name makes the result
        // shorter than the list.
        EXPECT_EQ(Row_Only(Sharyo_Fields(), f.printedSharyo).size(), f.printedSharyo.size());
        EXPECT_EQ(Row_Only(JobRow<KensaRec>::fields(), f.printedKensa).size(), f.printedKensa.size());
        EXPECT_EQ(Row_Only(Hoken_Fields(), f.printedHoken).size(), f.printedHoken.size());
        // An empty list would pass the size comparisons without checking anything.
        EXPECT_FALSE(f.printedSharyo.isEmpty());
    }
}

TEST_F(PrintStateStoreTest, CompletionBitsFollowTheMarks)
{
    PrintStateInputs c;
    c.box = {false, true, false, false, false, true};
    c.dates[3] = QDate(2024, 6, 2);
    c.inspectors = {QStringLiteral("検査一郎"), QString(), QString()};
    PrintStateFill f = fill(c);
    // With boxes 1 and 5 ticked and a full set of marks, three bits are set in the first word, and
    // 0x40 is cleared in the second because no mark is blank.
    EXPECT_EQ(f.printed.set1, 0x40000u | 0x40u | 0x100000u);
    EXPECT_EQ(f.printed.clear2, 0x40u);
    ASSERT_EQ(save(f), DbOk);
    ASSERT_EQ(mark(f.printed), DbOk);
    EXPECT_EQ(read().kensa.検査員氏名1, QStringLiteral("検査一郎"));
    EXPECT_EQ(read().hoken.完成検査日.date(), QDate(2024, 6, 2));

    // The blank in the middle turns the same bit round: 0x40 is now set in the second word. The
    // marks are changed in job alone, since the fill reads them from there.
    job.kensa.完検目視 = QStringLiteral("ﾚ ﾚ");
    f = fill(c);
    EXPECT_EQ(f.printed.set2, 0x40u);
    ASSERT_EQ(mark(f.printed), DbOk);
    EXPECT_EQ(uint32_t(read().index.進捗状況2) & 0x40u, 0x40u);
}

TEST_F(PrintStateStoreTest, TankCountAloneWritesTheVehicle)
{
    PrintStateInputs c;
    c.box = {true, false, false, false, false, false};
    c.fuelEnabled = true;
    c.tankCount = 1;
    c.capacity1 = 200;
    c.otherEnabled = true;
    c.otherText = QStringLiteral("別紙参照");
    const PrintStateFill f = fill(c);
    // No date, chief or mileage is given here, so the tank count and the other line alone must
    // cause the vehicle to be written; the fixture stored 2 tanks.
    EXPECT_TRUE(f.writeSharyo);
    ASSERT_EQ(save(f), DbOk);
    const PrintRecords stored = read();
    EXPECT_EQ(stored.sharyo.燃料タンク数, 1);
    EXPECT_EQ(stored.sharyo.タンク容量1, 200);
    EXPECT_EQ(stored.sharyo.記録簿その他, QStringLiteral("別紙参照"));
}

TEST_F(PrintStateStoreTest, LockedSaveChangesNothingAndCanBeRepeated)
{
    const PrintStateFill f = fill(acceptance());
    const QString before = test::storedRows(dbDir);
    {
        // The lock is held for this block only. Its end releases the index database, so the save
        // further down can go through.
        WriteLock lock(dbFile(dbname::Index));
        EXPECT_EQ(save(f), DbLocked);
        EXPECT_EQ(save(f), DbLocked);
    }
    EXPECT_EQ(test::storedRows(dbDir), before);
    ASSERT_EQ(save(f), DbOk);
    const QString once = test::storedRows(dbDir);
    // By now the rows hold the fill's values and differ from job. The second save must not take
    // that for another station's change, and must leave the rows exactly as they are.
    ASSERT_EQ(save(f), DbOk);
    EXPECT_EQ(test::storedRows(dbDir), once);
}

TEST_F(PrintStateStoreTest, FailingInsuranceWriteKeepsTheOtherRecords)
{
    PrintStateInputs c = acceptance();
    // Box 5 with a completion date brings in the insurance record, whose write is the one made to
    // fail.
    c.box[5] = true;
    c.dates[3] = QDate(2024, 6, 2);
    const PrintStateFill f = fill(c);
    ASSERT_TRUE(f.writeHoken);
    // Without its table the insurance write fails, whatever was done for the other records in the
    // same save.
    exec(dbname::Index, QStringLiteral("F保険"), QStringLiteral("DROP TABLE %T"));
    EXPECT_NE(save(f), DbOk);
    // The records are read one by one, because read also expects the insurance row, which is gone
    // with its table.
    PrintRecords stored;
    int m = 0;
    stored.sharyo.車両ID = test::CarA;
    ASSERT_EQ(Sharyo_Access(ModeRead, stored.sharyo, m), DbOk);
    stored.kensa.車両ID = test::CarA;
    stored.kensa.VisitSlot = 1;
    ASSERT_EQ(Kensa_Access(ModeRead, stored.kensa, m), DbOk);
    AllDB_Close();
    // Mileage 0 and an empty chief are the values from before the save, so the vehicle and
    // inspection changes did not survive without the insurance.
    EXPECT_EQ(stored.sharyo.走行距離[0], 0);
    EXPECT_EQ(stored.kensa.整備主任者, QString());
}

TEST_F(PrintStateStoreTest, MarkAddsTheTallyRow)
{
    // Makes sure the tally table exists before the mark adds a row to it.
    schema::Schema_CreateMissing(dbDir);
    // In order: the expiry date, the completion inspection date and the old number plate count, as
    // the row read back below shows.
    const TallyValues t{QDate(2026, 6, 30), QDate(2024, 6, 2), 1};
    const DbResult r = mark(StepBits{0x10000, 0, 0, 0}, &t);
    ASSERT_EQ(r, DbOk);
    JuryoShukeiRec row;
    row.車両ID = test::CarA;
    int m = 0;
    ASSERT_EQ(JuryoShukei_Access(ModeRead, row, m, QString()), DbOk);
    AllDB_Close();
    EXPECT_EQ(row.車検満了日.date(), QDate(2026, 6, 30));
    EXPECT_EQ(row.完成検査日.date(), QDate(2024, 6, 2));
    EXPECT_EQ(row.旧ナンバープレート, 1);
    // The printed bit and the tally row come from the same call, so both are checked after it.
    EXPECT_EQ(steps1() & 0x10000u, 0x10000u);
}

} // namespace
} // namespace lm::recordbook
