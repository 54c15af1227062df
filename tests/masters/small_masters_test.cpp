// The small code masters: the kind list with and without the e-JIBAI link, the raise, the button rules of the
// reserved rows and the amounts, the row copy, the count, a car name in use, and the weight-tax change.
#include "masters/small_masters.h"
#include "masters_fixture.h"
#include "settings/mesinit_settings.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "store/schema_masters.h"

#include "platform/env/env.h"

#include <QDir>
#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

namespace lm::test
{
namespace
{

using namespace masters;

// Reduces a list to its kind numbers in list order, so one comparison with a literal vector checks
// which kinds are present and how they are sorted.
QVector<int> kindsOf(const QVector<SmKindEntry>& list)
{
    QVector<int> kinds;
    for (const SmKindEntry& e : list)
        kinds << e.kind;
    return kinds;
}

TEST(SmallMasterList, OrderFollowsTheEJibaiLink)
{
    // With link 1 the kinds 12 and 13 stand ahead of 14 and 15, and 8 to 11 close the list:
    // sixteen entries in all. The list is not sorted by kind number, so an entry's index and its
    // kind part ways after 7.
    EXPECT_EQ(kindsOf(SmallMaster_List(1, false)),
              (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 8, 9, 10, 11}));
    // The link values 0, 2 and -1 give the same fourteen entries, without 12 and 13; being
    // non-zero is not enough to bring those two in.
    for (int link : {0, 2, -1})
        EXPECT_EQ(kindsOf(SmallMaster_List(link, false)),
                  (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 14, 15, 8, 9, 10, 11}))
            << "link " << link;
    const QVector<SmKindEntry> without = SmallMaster_List(0, false);
    // A kind that is not in the list gives -1, so a caller has to test the position before using
    // it as an index. Kind 14 sits at index 8 without the link and at index 10 with it, because 12
    // and 13 then come before it.
    EXPECT_EQ(SmallMaster_PositionOf(without, 12), -1);
    EXPECT_EQ(SmallMaster_PositionOf(without, 14), 8);
    EXPECT_EQ(SmallMaster_PositionOf(SmallMaster_List(1, false), 14), 10);
    EXPECT_EQ(without[3].tableCode, QStringLiteral("Mﾃﾞｨｰﾗｰ"));
    EXPECT_EQ(without[7].tableCode, QStringLiteral("M重量税18年経過"));
}

// The flag alters the captions of kinds 8 and 9 inside the returned list. The table code of the
// entry and the dialog title that SmallMaster_Kind gives for kind 8 keep their usual text, so a
// caption must not be used to find a table.
TEST(SmallMasterList, CustomerVariantRenamesShopAndClerkOnly)
{
    const QVector<SmKindEntry> list = SmallMaster_List(0, true);
    // The entry is looked up through its position because kind 8 stands at index 10 here: eight
    // entries for 0 to 7, then 14 and 15.
    EXPECT_EQ(list[SmallMaster_PositionOf(list, 8)].caption, QStringLiteral("車庫名"));
    EXPECT_EQ(list[SmallMaster_PositionOf(list, 9)].caption, QStringLiteral("局番号"));
    EXPECT_EQ(list[SmallMaster_PositionOf(list, 8)].tableCode, QStringLiteral("M受付店舗"));
    EXPECT_EQ(SmallMaster_Kind(8).dialogTitle, QStringLiteral("受付店舗"));
    EXPECT_EQ(list[SmallMaster_PositionOf(list, 10)].caption, QStringLiteral("検査員"));
}

TEST(SmallMasterLayout, RaiseStartsFromTheDesignEveryTime)
{
    // The values differ from one another, so a result taken from the wrong design field shows up
    // as a wrong number.
    const SmDesignLayout d{3000, 3100, 8000, 7000, 3300, 3500, 9000};
    struct Case {
        int dy, line0, btn, form;
    };
    // The same untouched design goes into each call. After the raise of 180 the one of 720 gives
    // 3000 - 720 = 2280, not 2820 - 720 = 2100, so raises do not add up when the user goes from
    // kind to kind.
    for (const Case& c :
         {Case{0, 3000, 3100, 9000}, Case{180, 2820, 2920, 8820}, Case{720, 2280, 2380, 8280}}) {
        const SmRaisedLayout r = LowerArea_Raise(d, c.dy);
        EXPECT_EQ(r.line0Y, c.line0);
        // The second line is not raised from a design value checked here but follows the first at
        // a distance of 20.
        EXPECT_EQ(r.line1Y, c.line0 + 20);
        EXPECT_EQ(r.btnTop, c.btn);
        EXPECT_EQ(r.formH, c.form);
        EXPECT_EQ(r.entryFrameH, 3300 - c.dy);
        EXPECT_EQ(r.listFrameTop, 3500 - c.dy);
    }
    // The raise of each kind.
    for (int kind = 0; kind < 16; ++kind) {
        // Three raises exist: 0 for kind 3, 180 for kinds 2, 4 to 7 and 14, and 720 for the
        // remaining ten. A new kind needs its own raise, and this loop bound of 16 has to grow
        // with it.
        const int expected = kind == 3                                               ? 0
                             : (kind == 2 || (kind >= 4 && kind <= 7) || kind == 14) ? 180
                                                                                     : 720;
        EXPECT_EQ(SmallMaster_Kind(kind).raise, expected) << "kind " << kind;
    }
}

TEST(SmallMasterRules, ReservedRowsAndAmounts)
{
    // `stored` is the amount of the current row, and an invalid QVariant means there is none.
    // `enabled` has three outcomes: true and false set the button, while nullopt says the rule has
    // no opinion on that field and the button stays as it was.
    struct Case {
        int kind;
        SmField field;
        QVariant value, stored;
        std::optional<bool> enabled;
    };
    // Whether a value is reserved depends on the kind. The number 9999 disables the button in kind
    // 2 but gives nullopt in kind 8, and 該当なし disables it in kind 1 but not in kind 3. Amounts are
    // compared with the stored one instead: 4100 against 4100 gives false, 4200 against 4100 true,
    // and 0 against 6600 true, so zero counts as a real change. Kind 12 gets no amount rule even
    // though 1 and 2 differ.
    const Case cases[] = {
        {0, SmField::Text2, QStringLiteral("9999"), {}, false},
        {0, SmField::Text2, QStringLiteral("0101"), {}, true},
        {0, SmField::Text1_0, QStringLiteral("中古新規"), {}, false},
        {0, SmField::Text1_0, QStringLiteral("品川"), {}, true},
        {1, SmField::Text1_0, QStringLiteral("該当なし"), {}, false},
        {2, SmField::Number0, 9999, {}, false},
        {2, SmField::Number0, 12, {}, true},
        {3, SmField::Text1_0, QStringLiteral("該当なし"), {}, std::nullopt},
        {8, SmField::Number0, 9999, {}, std::nullopt},
        {4, SmField::Number1, 4100, 4100, false},
        {4, SmField::Number1, 4200, 4100, true},
        {7, SmField::Number2, 0, 6600, true},
        {5, SmField::Number2, 100, QVariant(), false}, // no current row
        {12, SmField::Number1, 1, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallMaster_ChangeRule(c.kind, c.field, c.value, c.stored), c.enabled)
            << "kind " << c.kind << " value " << c.value.toString().toStdString();
}

TEST(SmallMasterRules, NameTidyAndRowCopy)
{
    // Both kinds lose the surrounding blanks, but half-width kana becomes full-width for kind 1
    // only of these two; kind 8 keeps ﾎﾝﾃﾝ as typed.
    EXPECT_EQ(SmallMaster_TidyName(1, QStringLiteral("  ﾄﾖﾀ ")), QStringLiteral("トヨタ"));
    EXPECT_EQ(SmallMaster_TidyName(8, QStringLiteral("  ﾎﾝﾃﾝ ")), QStringLiteral("ﾎﾝﾃﾝ"));

    // The column order of the row is not the field order of the entry: for kind 0 the first column
    // goes to text2 and the second to text1[0].
    const SmEntryFields branch = SmallMaster_RowCopy(0, {QStringLiteral("0101"), QStringLiteral("品川")});
    EXPECT_EQ(branch.text2, QStringLiteral("0101"));
    EXPECT_EQ(branch.text1[0], QStringLiteral("品川"));
    // The third column arrives as " 1 " and leaves as "1", so blanks around a stored code do not
    // get in the way of matching it.
    const SmEntryFields shape = SmallMaster_RowCopy(2, {5, QStringLiteral("バン"), QStringLiteral(" 1 ")});
    EXPECT_EQ(shape.number[0].toInt(), 5);
    EXPECT_EQ(shape.shapeKindCode, QStringLiteral("1"));
    // A weight-tax row is loaded with its own stored amounts, so there is nothing to change yet.
    // disableChange reports that, in line with the rule that an amount equal to the stored one
    // gives false.
    const SmEntryFields tax = SmallMaster_RowCopy(6, {QStringLiteral("軽自動車"), 3300, 3300});
    EXPECT_EQ(tax.text1[0], QStringLiteral("軽自動車"));
    EXPECT_EQ(tax.number[2].toInt(), 3300);
    EXPECT_TRUE(tax.disableChange);
    const SmEntryFields base =
        SmallMaster_RowCopy(14, {QStringLiteral("131"), QStringLiteral("東京"), QStringLiteral("13")});
    EXPECT_EQ(base.text1[2], QStringLiteral("13"));
    // An empty row clears the entry, and so does a row whose first column is null, even when a
    // later column holds text.
    EXPECT_TRUE(SmallMaster_RowCopy(3, {}).cleared);
    EXPECT_TRUE(SmallMaster_RowCopy(1, {QVariant(), QStringLiteral("x")}).cleared);
    EXPECT_EQ(RecCount_Text(0), QStringLiteral("登録件数 = 0件"));
    // The count is written without digit grouping.
    EXPECT_EQ(RecCount_Text(1234567), QStringLiteral("登録件数 = 1234567件"));
}

TEST(SmallMasterRules, EmptyCodeGivesNoSearchAndTextCodesStayLiteral)
{
    // A blank code, whether null or made of spaces, gives no criteria at all. The caller has to
    // read that as "do not search", since an empty filter could otherwise be taken for "match
    // every row".
    EXPECT_TRUE(SmallMaster_CodeCriteria(1, QString()).isEmpty()) << "an empty table searches nothing";
    EXPECT_TRUE(SmallMaster_CodeCriteria(12, QStringLiteral("  ")).isEmpty());
    // The quote in A'1 reaches the criterion unchanged as a value, neither doubled nor cut. Kind 9
    // has a numeric code, so "12" becomes the number 12 there.
    const dao::Criteria text = SmallMaster_CodeCriteria(13, QStringLiteral("A'1"));
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].value.toString(), QStringLiteral("A'1"));
    EXPECT_EQ(SmallMaster_CodeCriteria(9, QStringLiteral("12"))[0].value.toLongLong(), 12);
}

class SmallMasterDbTest : public MastersTest
{
protected:
    // Writes one vehicle that names the car by text. The 車両ID is fixed, and the two calls below go
    // to different files. The handle is closed before returning, so the check under test opens the
    // file for itself.
    void vehicle(const QString& file, const QString& carName)
    {
        auto db = dao::Database::open(dbFile(file));
        db->execute(QStringLiteral("INSERT INTO F車両 (車両ID, 車種DB) VALUES (?, ?)"),
                    {QStringLiteral("1234品川500あ"), carName});
        db->close();
    }
};

TEST_F(SmallMasterDbTest, CarNameInUseLooksAtEveryPlaceThatNamesIt)
{
    // The first call runs before any vehicle is written, so the later hits can be put down to the
    // rows and files added in between.
    EXPECT_FALSE(CarNameInUse_Check(QStringLiteral("トヨタ")));
    vehicle(dbname::Kakushu, QStringLiteral("ト'ヨタ"));
    EXPECT_TRUE(CarNameInUse_Check(QStringLiteral("ト'ヨタ"))) << "a quote in the name is a literal";
    // ト is a part of the stored ト'ヨタ and still not in use: the whole name has to match.
    EXPECT_FALSE(CarNameInUse_Check(QStringLiteral("ト")));
    vehicle(dbname::Index, QStringLiteral("ニッサン"));
    EXPECT_TRUE(CarNameInUse_Check(QStringLiteral("ニッサン")));

    // A car-model database of that name.
    QDir().mkpath(dbDir + QStringLiteral("/車種"));
    // The file is created without any table or row, so its name alone is what makes ホンダ count as
    // in use.
    dao::createDatabaseFile(dbDir + QStringLiteral("/車種/ホンダ.mdb"));
    EXPECT_TRUE(CarNameInUse_Check(QStringLiteral("ホンダ")));
}

// The second argument of the check is the car name's code. The text レクサス is written nowhere here,
// so a hit can come from the code alone.
TEST_F(SmallMasterDbTest, ACarNameThatVehiclesOrModelsNameByItsCodeIsInUse)
{
    QDir().mkpath(dbDir + QStringLiteral("/車種"));
    // The wheelbase file lies in the same folder and holds no models.
    dao::createDatabaseFile(dbDir + QStringLiteral("/車種/ホイールベース.mdb"));
    // This file gets the real car-model tables, because the last case inserts a row into its M車種.
    schema::Schema_CreateDatabase(dbDir + QStringLiteral("/車種/トヨタ.mdb"), schema::carModelTables());
    struct Case {
        const char* where;
        QString file, table;
    };
    const Case cases[] = {
        {"a job's model", JobDb_Path(dbname::Index), QStringLiteral("F車種")},
        {"a vehicle's model of the history", JobDb_Path(dbname::Kakushu), QStringLiteral("F車種")},
        {"a reservation", JobDb_Path(dbname::Kakushu), QStringLiteral("F予約")},
        {"a model of another car name", dbDir + QStringLiteral("/車種/トヨタ.mdb"), QStringLiteral("M車種")},
    };
    // Each round checks that the code is free, stores one row with code 12, checks again and
    // removes the row. The removal matters because two cases use the same file: a row left in F車種
    // would make the opening check of the F予約 case fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_FALSE(CarNameInUse_Check(QStringLiteral("レクサス"), 12));
        auto db = dao::Database::open(c.file);
        // M車種 is keyed by a numeric 車種コード, the other tables by a text 車両ID, so both the key column
        // and the bound value change with the table.
        const QString key =
            c.table == QStringLiteral("M車種") ? QStringLiteral("車種コード") : QStringLiteral("車両ID");
        // Table and column names cannot be bound as parameters and are put into the text with arg;
        // the key value is bound.
        db->execute(
            QStringLiteral("INSERT INTO \"%1\" (\"%2\", 車名コード) VALUES (?, 12)").arg(c.table, key),
            {c.table == QStringLiteral("M車種") ? QVariant(123450001)
                                                : QVariant(QStringLiteral("1234品川500あ"))});
        db->close();
        EXPECT_TRUE(CarNameInUse_Check(QStringLiteral("レクサス"), 12));
        // Without a code only the name is looked for, so a rename can go ahead while rows still
        // refer to code 12. Code 13 stays free, which shows that the number itself is compared.
        EXPECT_FALSE(CarNameInUse_Check(QStringLiteral("レクサス"))) << "a rename keeps the code";
        EXPECT_FALSE(CarNameInUse_Check(QStringLiteral("レクサス"), 13));
        db = dao::Database::open(c.file);
        db->execute(QStringLiteral("DELETE FROM \"%1\"").arg(c.table));
        db->close();
    }
}

TEST_F(SmallMasterDbTest, CountAndWeightTaxChangeInOneTransaction)
{
    masters({QStringLiteral("各種マスター.mdb")});
    // The table is emptied first, so the count of 2 and the final list depend only on the two rows
    // inserted next.
    run(QStringLiteral("各種マスター.mdb"), QStringLiteral("DELETE FROM M重量税13年経過"));
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral("INSERT INTO M重量税13年経過 (車種, 自家用, 営業用) VALUES (?, ?, ?), (?, ?, ?)"),
        {QStringLiteral("乗用車"), 5700, 3000, QStringLiteral("軽自動車"), 4100, 2600});
    auto db = dao::Database::open(master(QStringLiteral("各種マスター.mdb")));
    EXPECT_EQ(SmallMaster_Count(*db, 6), 2);
    // The result tells whether a row was changed: a 車種 that is not in the table gives false, and
    // so does a kind outside the weight-tax ones, even with a name that exists in the weight-tax
    // table.
    EXPECT_TRUE(WeightTax_Change(*db, 6, QStringLiteral("軽自動車"), 4300, 2700));
    EXPECT_FALSE(WeightTax_Change(*db, 6, QStringLiteral("なし"), 1, 1));
    EXPECT_FALSE(WeightTax_Change(*db, 1, QStringLiteral("軽自動車"), 1, 1)) << "only the weight-tax kinds";
    db->close();
    // Both amounts of a row are joined into one string, so the comparison covers the changed row
    // and the one that must stay: 5700/3000 is untouched while 4100/2600 has become 4300/2700.
    EXPECT_EQ(values(QStringLiteral("各種マスター.mdb"),
                     QStringLiteral("SELECT 自家用 || '/' || 営業用 FROM M重量税13年経過 ORDER BY 車種")),
              (QVariantList{QStringLiteral("5700/3000"), QStringLiteral("4300/2700")}));
}

// Another workstation (a child process named PC02) holding the kind's table until `gate` closes; `ready`
// tells the parent once it holds it.
pid_t otherWorkstation(int kind, const int gate[2], const int ready[2])
{
    // A real second process is needed because the computer name is set for the whole process. The
    // parent gets the pid back at once and has to collect the child with waitpid.
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child must drop its own copy of the gate's write end. While any writer is open the read
    // below does not see end of file, so the child would wait on itself for ever.
    close(gate[1]);
    close(ready[0]);
    env::setComputerName(QStringLiteral("PC02"));
    int code = 0;
    {
        // _exit runs no destructors, so this inner block is what ends the life of `hold` before
        // the process goes.
        SmTableHold hold;
        try {
            hold.take(kind);
        } catch (const dao::DaoError&) {
            // A failed take is kept for the exit status. The byte is written all the same, so the
            // parent is not left blocked in its read.
            code = 1;
        }
        (void)!write(ready[1], "x", 1);
        char c;
        (void)!read(gate[0], &c, 1); // returns when the parent closes its end
    }
    // _exit instead of exit keeps the child from running the exit handlers and flushing the
    // buffers it inherited from the test program.
    _exit(code);
}

TEST_F(SmallMasterDbTest, AKindHeldByAnotherWorkstationLeavesTheList)
{
    env::setComputerName(QStringLiteral("PC01"));
    int gate[2], ready[2];
    ASSERT_EQ(pipe(gate), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = otherWorkstation(1, gate, ready);
    ASSERT_GT(other, 0);
    close(gate[0]);
    // With the parent's copy closed, a child that dies early makes the read below return 0 and the
    // assertion fail, instead of blocking the test.
    close(ready[1]);
    char c;
    // Blocks until the child has tried to take kind 1. Without this wait the switch to kind 1
    // could run before the table is held.
    ASSERT_EQ(read(ready[0], &c, 1), 1);

    QVector<SmKindEntry> list = SmallMaster_List(0, false);
    SmShown shown;
    SmTableHold hold;
    // Kind 2 is free, so the switch succeeds although kind 1 is held: a hold covers one kind's
    // table, not the whole database.
    EXPECT_EQ(SmallMaster_Switch(list, 2, shown, hold, {}), SmSwitch::Switched);
    EXPECT_EQ(shown.kind, 2);

    // Cancelling the wait keeps the shown kind: nothing acts on the kind asked for.
    int waits = 0;
    // The callback is asked with the path of the database, and its false ends the attempt after
    // one call. Both `shown` and `hold` must stay on kind 2; if only one of them moved, the screen
    // would edit a table it does not hold.
    EXPECT_EQ(SmallMaster_Switch(list, 3, shown, hold,
                                 [&](const QString& path) {
                                     ++waits;
                                     EXPECT_TRUE(path.endsWith(QStringLiteral("/各種マスター.mdb")));
                                     return false;
                                 }),
              SmSwitch::Cancelled);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(shown.kind, 2);
    EXPECT_EQ(hold.kind(), 2);

    // Kind 1 is held by PC02, so its entry goes: fourteen entries become thirteen, and kind 0 is
    // shown instead, writable. What stood at index 2 slides to index 1, so positions remembered
    // from before the switch are no longer valid.
    EXPECT_EQ(SmallMaster_Switch(list, 1, shown, hold, {}), SmSwitch::Dropped);
    EXPECT_EQ(list.size(), 13);
    EXPECT_EQ(SmallMaster_PositionOf(list, 1), -1);
    EXPECT_EQ(shown.kind, 0);
    EXPECT_TRUE(shown.writable);
    EXPECT_EQ(list[1].kind, 2) << "the other entries keep their table codes";
    EXPECT_EQ(list[1].tableCode, QStringLiteral("M車体形状"));

    // Closing the last write end of the gate ends the child's read. The waitpid has to come before
    // the table is taken again, or the child might still hold it. Exit status 0 confirms that the
    // child really had the hold, so the entry was dropped for that reason.
    close(gate[1]);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(ready[0]);

    // Free again once the other window closed.
    SmTableHold again;
    again.take(1);
    EXPECT_EQ(again.kind(), 1);
    // The hold is visible as a file: it exists from take to release.
    EXPECT_TRUE(QFileInfo::exists(SmallMaster_HoldPath(1)));
    again.release();
    EXPECT_FALSE(QFileInfo::exists(SmallMaster_HoldPath(1)));
    // The name is a setting of the process, so it is taken back to keep later tests from running
    // as PC01.
    env::setComputerName(std::nullopt);
}

TEST_F(SmallMasterDbTest, OwnLeftoverHoldIsTakenOver)
{
    env::setComputerName(QStringLiteral("PC01"));
    // A hold file written by hand with this computer's own name stands for one left behind by an
    // earlier run. It must not lock its owner out.
    QFile f(SmallMaster_HoldPath(9));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PC01\r\n");
    f.close();
    SmTableHold hold;
    EXPECT_NO_THROW(hold.take(9));
    QFile g(SmallMaster_HoldPath(10));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("PC09\r\n");
    g.close();
    try {
        // The hold file of kind 10 names PC09, so the take throws error 3008. The object held kind
        // 9 until then and ends with -1: a failed take leaves it with no kind, not with the former
        // one.
        hold.take(10);
        ADD_FAILURE() << "another computer's fresh hold";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), 3008);
    }
    EXPECT_EQ(hold.kind(), -1);
    env::setComputerName(std::nullopt);
}

} // namespace
} // namespace lm::test
