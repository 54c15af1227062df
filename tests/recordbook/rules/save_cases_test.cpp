// The table of save cases of the record book's print (tests/support/save_cases.h): 印字 on a job whose
// expiry and inspection date are stored with a time of day (the boxes show the day), every column of the
// job's rows changed by a second writer. A print records what it prints: with no box touched it is refused
// (the chief and the mileages it would print were changed elsewhere) and nothing is stored; with the chief
// typed over every column changed but the printed ones, it stores the chief and its verdict bits and keeps
// every other change. Its printed bits afterwards (PrintState_Mark) change only the bits.
#include "measure/measure_fixture.h"

#include "measure/result_view.h"
#include "recordbook/fuel_defaults.h"
#include "recordbook/print_state_store.h"
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "store/job_rows.h"
#include "support/save_cases.h"

using namespace lm;

namespace lm::test::book_save_cases_test
{
namespace
{

using namespace lm::recordbook;

// Each case runs through callbacks that share the members below: openBook stores a job and reads
// it into job, a second writer's rows go into other, the save under test runs, and a check
// compares what is stored with other. The checks return a list of what was lost, so an empty list
// means the save kept the other writer's work. The order matters, because a check means nothing
// until both the opening and the second writer have run.
class BookSaveCasesTest : public MeasureTest
{
protected:
    // Read once when the book opens and not refreshed afterwards, so fill() still builds from what
    // the screen showed after the second writer has changed the rows.
    PrintRecords job;
    // The rows as the second writer left them, which the checks take as the expected state.
    JobRows other;
    PrintStateFill shownFill; // the fill of the boxes as they showed, for the columns the print prints
    enum class Box { Chief, Mileage };

    // Builds the stored job in two stages: the access functions create the rows, then direct
    // updates put in values the checks depend on. It ends by reading the job back, so job and
    // shownFill match what is stored.
    void openBook()
    {
        // Several cases open the book within one test, so index rows left by the case before are
        // removed first.
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        putOnBoard(CarA, 1);
        const QString key = RegNo_Convert(CarA, 1);
        SharyoRec v;
        v.車両ID = CarA;
        write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        KensaRec k;
        Kensa_Clear(k, KensaSettings::current());
        k.車両ID = CarA;
        k.VisitSlot = 1;
        write([&](int& m) { return Kensa_Access(ModeWrite, k, m); });
        HokenRec h;
        h.車両ID = CarA;
        write([&](int& m) { return Hoken_Access(ModeWrite, h, m); });
        AllDB_Close();
        // The expiry goes in as 31 March 2025 10:30, not midnight, so a print that compared or
        // wrote back just the day would differ from the stored value.
        exec(dbname::Index, QStringLiteral("F車両"),
             QStringLiteral(
                 "UPDATE %T SET 車検満了日 = ?, 最終走行距離 = 52400, 燃料タンク数 = 2 WHERE 車両ID = ?"),
             {QDateTime(QDate(2025, 3, 31), QTime(10, 30)), key});
        // This chief must differ from the one fill() types, otherwise a touched box would look the
        // same as an untouched one.
        exec(dbname::Index, QStringLiteral("F検査"),
             QStringLiteral("UPDATE %T SET 点検日 = ?, 整備主任者 = '山田太郎' WHERE 車両ID = ?"),
             {QDateTime(QDate(2024, 6, 1), QTime(9, 0)), key});
        exec(dbname::Index, QStringLiteral("F保険"),
             QStringLiteral("UPDATE %T SET 完成検査日 = ? WHERE 車両ID = ?"),
             {QDateTime(QDate(2024, 6, 2), QTime(15, 0)), key});
        // The read has to follow the updates, and the fill has to follow the read, since fill()
        // takes its values from job.
        job = read();
        shownFill = fill(false, Box::Chief);
    }
    // Runs one access call in its own transaction. ASSERT_EQ leaves this function on failure,
    // before the commit, but it does not stop the caller: openBook would carry on with its next
    // step.
    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 1;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }
    PrintRecords read()
    {
        PrintRecords r;
        int m = 1;
        // The keys are set before the reads because the records passed in say which vehicle and
        // visit to fetch.
        r.index.車両ID = r.sharyo.車両ID = r.kensa.車両ID = r.hoken.車両ID = CarA;
        r.kensa.VisitSlot = 1;
        EXPECT_EQ(Index_Access(ModeRead, r.index, m), DbOk);
        EXPECT_EQ(Sharyo_Access(ModeRead, r.sharyo, m), DbOk);
        EXPECT_EQ(Kensa_Access(ModeRead, r.kensa, m), DbOk);
        EXPECT_EQ(Hoken_Access(ModeRead, r.hoken, m), DbOk);
        AllDB_Close();
        return r;
    }
    // The screen's boxes as they showed the job (the box `box` typed when `touch`).
    PrintStateFill fill(bool touch, Box box)
    {
        PrintStateInputs c;
        c.box = {true, false, false, true, false, false};
        c.chiefEnabled = true;
        c.chief = touch && box == Box::Chief ? QStringLiteral("鈴木花子") : job.kensa.整備主任者;
        c.mileageCheckEnabled = true;
        // The check box shows the last mileage, the inspection box this visit's inspection mileage.
        c.mileageCheck = touch && box == Box::Mileage ? 63000 : job.sharyo.走行距離[0];
        // Typing in the mileage case puts 63000 in both boxes, a value different from the 52400
        // stored as the last mileage.
        c.mileageInsp = touch && box == Box::Mileage ? 63000 : job.sharyo.検査時走行距離[1];
        // The fill needs somewhere to put its brake verdicts; nothing here looks at them
        // afterwards.
        measure::BrakeVerdicts v{};
        return PrintState_Fill(job, c, mes(), measure::ResultOptions_Current(), v);
    }
    // Names the columns the untouched print would record, as "table.column", for the second writer
    // to leave alone. It reads shownFill, so openBook must have run.
    QStringList printed() const
    {
        QStringList out;
        for (const QString& c : shownFill.printedSharyo)
            out << QStringLiteral("F車両.") + c;
        for (const QString& c : shownFill.printedKensa)
            out << QStringLiteral("F検査.") + c;
        for (const QString& c : shownFill.printedHoken)
            out << QStringLiteral("F保険.") + c;
        return out;
    }
    // Rebuilds the fill from the job as opened and saves it, so the save meets rows that may have
    // changed since.
    DbResult print(bool touch, Box box)
    {
        PrintStateFill f = fill(touch, box);
        const DbResult r = PrintState_SaveValues(f, CarA);
        AllDB_Close();
        // Checked in both directions: a refusal must list at least one value, and any other result
        // must list none.
        EXPECT_EQ(r == DbChangedElsewhere, !f.changedElsewhere.isEmpty()) << "a refusal names the values";
        return r;
    }
    // The columns the print records ("table.column" and the value it printed), the typed box's among them.
    template <class Rec>
    static void printedIn(const QString& table, const QStringList& columns, const Rec& copy, RowValues& out)
    {
        // Going through the row's own field table gives each value in the form f.write produces,
        // the same form valueIn reads back for the comparison.
        for (const fields::Field<Rec>& f : JobRow<Rec>::fields())
            if (columns.contains(f.column.name))
                out.push_back({table + u'.' + f.column.name, f.write(copy)});
    }
    RowValues printedColumns(Box box)
    {
        const PrintStateFill typed = fill(true, box);
        RowValues out;
        printedIn(QStringLiteral("F車両"), typed.printedSharyo, typed.records.sharyo, out);
        printedIn(QStringLiteral("F検査"), typed.printedKensa, typed.records.kensa, out);
        printedIn(QStringLiteral("F保険"), typed.printedHoken, typed.records.hoken, out);
        return out;
    }
    // Gives an invalid QVariant when the record has no column of that name.
    template <class Rec> static QVariant valueIn(const Rec& rec, const QString& column)
    {
        for (const fields::Field<Rec>& f : JobRow<Rec>::fields())
            if (f.column.name == column)
                return f.write(rec);
        return {};
    }
    // Lists what the print lost or stored wrongly. Columns the print does not record are compared
    // with the second writer's rows, the recorded ones with the printed values, and the two
    // progress words bit by bit.
    QStringList bookLost(bool touch, Box box)
    {
        // An untouched print is expected to be refused, so everything the second writer stored
        // must still stand, with no column excepted.
        if (!touch)
            return JobRows_Lost(other, CarA);
        const RowValues typed = printedColumns(box);
        // These columns legitimately differ from the second writer's rows after a print, so they
        // are left out here and checked on their own below.
        QStringList own{QStringLiteral("Fインデックス.進捗状況1"), QStringLiteral("Fインデックス.進捗状況2")};
        own << Row_Columns(typed);
        QStringList lost = JobRows_Lost(other, CarA, 1, own);
        const JobRows now = JobRows_Stored(CarA);
        for (const auto& [column, value] : typed) {
            // The name is split at its first dot: "F検査.整備主任者" gives the table F検査 and the column
            // 整備主任者. Any table other than the first two is looked up in the insurance row, which
            // holds because printedColumns names just three tables.
            const QString table = column.section(u'.', 0, 0), name = column.section(u'.', 1);
            const QVariant stored = table == QStringLiteral("F車両")   ? valueIn(now.vehicle, name)
                                    : table == QStringLiteral("F検査") ? valueIn(now.kensa, name)
                                                                       : valueIn(now.insurance, name);
            if (!Row_SameValue(stored, value))
                lost << column + QStringLiteral(" not the printed ") + value.toString() +
                            QStringLiteral(": ") + stored.toString();
        }
        // The expected words are the second writer's words with the print's bits applied. A print
        // that wrote back the words it had read at opening would fail here, even with its own bits
        // right.
        const PrintStateFill f = fill(true, box);
        if (uint32_t(now.index.進捗状況1) != f.valueBits.apply1(uint32_t(other.index.進捗状況1)) ||
            uint32_t(now.index.進捗状況2) != f.valueBits.apply2(uint32_t(other.index.進捗状況2)))
            lost << QStringLiteral("Fインデックス.進捗状況: a bit not the print's");
        return lost;
    }
    // Completes a print case for one box. Two second writers are supplied: one changes every
    // column, which makes the print collide and be refused, the other spares the printed columns
    // so that a touched print can go through. The box is captured by value because the callbacks
    // run after this function has returned.
    SaveCase printCase(SaveCase c, Box box)
    {
        c.open = [this] { openBook(); };
        c.meanwhile = [this] { other = JobRows_ChangeEverything(CarA); };
        c.run = [this, box](bool touch) { return print(touch, box); };
        c.check = [this, box](bool touch) { return bookLost(touch, box); };
        c.overBoth = DbChangedElsewhere;
        c.meanwhileBut = [this] { other = JobRows_ChangeEverything(CarA, 1, printed()); };
        c.untouched = DbChangedElsewhere;
        return c;
    }

    // ---- the printed bits after the document went out ----
    const StepBits printedBits() const
    {
        // The bits set and cleared in the first word do not overlap, so the order of the two steps
        // cannot matter: 0x0C with 0x8 cleared and 0x40 set is 0x44 either way.
        StepBits b;
        b.set1 = 0x40;
        b.clear1 = 0x8;
        b.set2 = 0x2;
        return b;
    }
    // The two progress words are excepted from the row comparison, then must equal the second
    // writer's words with printedBits applied, so a stale word written back whole is caught.
    QStringList bitsLost()
    {
        const QStringList words{QStringLiteral("Fインデックス.進捗状況1"),
                                QStringLiteral("Fインデックス.進捗状況2")};
        QStringList lost = JobRows_Lost(other, CarA, 1, words);
        const JobRows now = JobRows_Stored(CarA);
        if (uint32_t(now.index.進捗状況1) != printedBits().apply1(uint32_t(other.index.進捗状況1)) ||
            uint32_t(now.index.進捗状況2) != printedBits().apply2(uint32_t(other.index.進捗状況2)))
            lost << QStringLiteral("Fインデックス.進捗状況: not the other's words with the printed bits");
        return lost;
    }

    // ---- the fuel tanks' defaults: the four keys the clerk's answer makes the shown values ----
    RowValues otherKeys;
    QString prtinit() const { return settings::paths().DataDir + u'/' + settings::prtinit::kFileName; }
    QStringList fuelKeyNames() const
    {
        namespace c1 = settings::prtinit::c1;
        // The names are found by position in the key list. The order returned here must match the
        // order of the typed values in fuelLost, which pairs the two lists by index.
        const QStringList names = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        return {names[c1::kFuelTankCount], names[c1::kFuelTankCap1], names[c1::kFuelTankCap2],
                names[c1::kFuelTankOne]};
    }
    IniRow conditionKeys() const { return IniRow::of(prtinit(), {settings::prtinit::kCond1}); }
    void openFuel()
    {
        // The section as a shop keeps it: the tank keys among the others.
        QList<ini::ProfileKey> keys;
        const QStringList names = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        // Each key gets its own position as its value, such as "75" for names[75], so no two keys
        // start out alike.
        for (int i = 70; i <= 80; ++i)
            keys.push_back({settings::prtinit::kCond1, names[i], QString::number(i)});
        ASSERT_TRUE(ini::WriteProfileKeys(keys, prtinit()));
    }
    QStringList fuelLost()
    {
        // Every other key of the section must keep the second writer's value; the four tank keys
        // are left to the loop below.
        QStringList lost = conditionKeys().lost(otherKeys, fuelKeyNames());
        // The arguments given to FuelTank_SaveDefaults in cases(), in the order of fuelKeyNames;
        // its false is expected in the file as "0".
        const QStringList typed{QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("20"),
                                QStringLiteral("0")};
        for (int i = 0; i < 4; ++i)
            if (ini::GetPrivateProfileString(settings::prtinit::kCond1, fuelKeyNames()[i], {}, prtinit()) !=
                typed[i])
                lost << fuelKeyNames()[i] + QStringLiteral(" not the value shown");
        return lost;
    }

    // The callbacks capture this and run later, so the table must be used while the fixture is
    // alive.
    QVector<SaveCase> cases()
    {
        return {
            printCase({.save = "saveValues", .screen = "record book: 印字 (the chief's box)"}, Box::Chief),
            printCase({.save = "saveValues", .screen = "record book: 印字 (the mileage boxes)"},
                      Box::Mileage),
            {.save = "updateIndex",
             .screen = "record book: the printed bits after the document went out",
             .open = [this] { openBook(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run =
                 [this](bool) {
                     // Takes just the vehicle and the bits, with no copy of the job, and so
                     // ignores whether a box was touched.
                     const DbResult r = PrintState_Mark(CarA, printedBits(), nullptr);
                     AllDB_Close();
                     return r;
                 },
             .check = [this](bool) { return bitsLost(); },
             .writes = "the printed bits of 進捗状況1 and 進捗状況2"},
            {.save = "FuelTank_SaveDefaults",
             .screen = "record book: the fuel tanks' values made the defaults",
             .open = [this] { openFuel(); },
             .meanwhile = [this] { otherKeys = conditionKeys().changeEverything(); },
             .run =
                 [this](bool) {
                     // The answer has to be queued before the save, which asks its question during
                     // the call. The bool it returns is turned into a DbResult because the table
                     // expects one from every run.
                     prompter.answer(6);
                     return FuelTank_SaveDefaults(3, 40, 20, false) ? DbOk : DbNotFound;
                 },
             .check = [this](bool) { return fuelLost(); },
             .writes = "the four fuel-tank keys, the values shown, by the clerk's answer"},
        };
    }
};

TEST_F(BookSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    // All the cases run in this one test and share the fixture's members, so each one's open
    // callback must set up whatever state it relies on.
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::book_save_cases_test
