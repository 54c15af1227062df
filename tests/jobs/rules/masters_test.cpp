// The master choosers and part links, the master lists with their search and priority update, and the
// list commands that add from them.
#include "jobs/record_sheet/list_commands.h"
#include "jobs/record_sheet/master_list.h"
#include "jobs/record_sheet/master_tables.h"
#include "jobs/record_sheet/sheet_fixture.h"
#include "jobs/record_sheet/sheet_lists.h"

namespace lm::test::masters_test
{
namespace
{

using namespace seibi;

// Gives the master tests their databases and a sheet state that has not been opened. The first
// case loads the table choosers and part links; the others drive MasterList through choosing a
// table, searching and raising an entry. Test tables are made in the work master file itself, and
// each helper closes its database again before the code under test opens the file.
class Masters : public SheetTest
{
protected:
    QString workFile() const { return dbDir + QStringLiteral("/作業マスター.mdb"); }
    QString partsFile() const { return dbDir + QStringLiteral("/部品マスター.mdb"); }
    void run(const QString& file, const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(file);
        db->execute(sql, params);
        db->close();
    }
    // A work table with a Description and rows: codes prefix*100 + 1, 2 ..., priorities 1, 2 ...
    void workTable(const QString& table, const QString& description, const QStringList& names, int prefix = 1)
    {
        auto db = dao::Database::open(workFile());
        // A table name cannot be bound as a parameter, so it is put into the text inside double
        // quotes. The row values are bound.
        db->execute(
            QStringLiteral("CREATE TABLE \"%1\" (コード TEXT, 指示名 TEXT, 工賃 INTEGER, 優先度 INTEGER)")
                .arg(table));
        // The description becomes the part after the semicolon in a chooser entry.
        db->setTableDescription(table, description);
        for (int i = 0; i < names.size(); ++i)
            db->execute(QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?, 0, ?)").arg(table),
                        {QString::number(prefix * 100 + i + 1), names[i], i + 1});
        db->close();
    }
    QVariantList priorities(const QString& table)
    {
        QVariantList out;
        auto db = dao::Database::open(workFile());
        // Ordered by rowid, so the values come in the order of insertion. A position in the result
        // always means the same entry, however the priorities have moved.
        dao::Recordset rs =
            db->openQuery(QStringLiteral("SELECT 優先度 FROM \"%1\" ORDER BY rowid").arg(table));
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0);
        rs.close();
        db->close();
        return out;
    }
    // The kind goes into the vehicle's 記録簿 field, which selects the section of part links: 0 reads
    // the passenger section, 3 the two-wheeler one.
    SheetState state(int mode, int kind = 0)
    {
        SheetState s;
        s.set = sheetSettings();
        s.inputMode = mode;
        s.sharyo.記録簿 = uint8_t(kind);
        s.FormLoading = false;
        return s;
    }
};

TEST_F(Masters, ChoosersOfferTheirTablesInPassOrderAndReadTheKindsLinks)
{
    // The table must exist before the chooser is loaded, since the load lists what the file holds
    // at that time.
    workTable(QStringLiteral("M作業５０"), QStringLiteral("ユーザー カスタム"), {QStringLiteral("自作")});
    SheetState s = state(ModeSiji);
    QStringList work = MasterTables_Load(s, workFile(), 0);
    EXPECT_EQ(work, (QStringList{
                        QStringLiteral("M作業０１;エンジン整備"), QStringLiteral("M作業０２;ブレーキ整備"),
                        QStringLiteral("M作業１３;依頼事項"), QStringLiteral("M作業５０;ユーザー カスタム")}))
        << "standard tables in collection order (by name), the requests among them, user-made tables last";
    // The mode decides about the request table: 目視入力 leaves it out, the request mode offers
    // nothing else.
    s.inputMode = ModeMokushi;
    EXPECT_FALSE(MasterTables_Load(s, workFile(), 0).contains(QStringLiteral("M作業１３;依頼事項")));
    s.inputMode = ModeIrai;
    EXPECT_EQ(MasterTables_Load(s, workFile(), 0), QStringList{QStringLiteral("M作業１３;依頼事項")});

    // The second passenger entry has only an item number. It shows what missing keys become: the
    // code turns into NotFound and the mark into _.
    dataIni(QStringLiteral("BUHIN.ini"),
            QStringLiteral("[自家用乗用]\r\n登録数=2\r\n部品コード1=P001\r\n部品名1=オイル\r\n目視番号1=5\r\n"
                           "記号1=2\r\n目視番号2=9\r\n[二輪]\r\n登録数=1\r\n部品コード1=M1\r\n"
                           "部品名1=チェーン\r\n目視番号1=3\r\n記号1=1\r\n"));
    const QStringList parts = MasterTables_Load(s, partsFile(), 1);
    // The table of linked parts for the vehicle's own kind comes first, and the one for trailers
    // is not offered.
    EXPECT_EQ(parts.first(), QStringLiteral("M部品９７;自家用乗用 関連付け部品"));
    EXPECT_FALSE(parts.contains(QStringLiteral("M部品９５;トレーラー 関連付け部品")));
    ASSERT_EQ(s.partLinks.size(), 2);
    // The mark number 2 in the file stands for L. The two-wheeler entry below has 1, which gives
    // i.
    EXPECT_EQ(s.partLinks[0].mark, QStringLiteral("L"));
    EXPECT_EQ(s.partLinks[1].code, QStringLiteral("NotFound")) << "a missing key";
    EXPECT_EQ(s.partLinks[1].mark, QStringLiteral("_"));

    SheetState bike = state(ModeSeibi, 3);
    MasterTables_Load(bike, partsFile(), 1);
    ASSERT_EQ(bike.partLinks.size(), 1) << "two-wheelers read [二輪]";
    EXPECT_EQ(bike.partLinks[0].mark, QStringLiteral("i"));

    dataIni(QStringLiteral("BUHIN.ini"),
            QStringLiteral("[自家用乗用]\r\n登録数=2\r\n部品コード1=P\r\n記号1=3\r\n部品コード2=Q\r\n"));
    // Mark 3 is unknown, so P is dropped. Q has no mark key and is kept. One link remains where
    // there were two, so a load replaces the earlier links instead of adding to them.
    MasterTables_Load(s, partsFile(), 1);
    ASSERT_EQ(s.partLinks.size(), 1) << "an entry of an unknown mark sets nothing, the others stay";
    EXPECT_EQ(s.partLinks[0].code, QStringLiteral("Q"));
}

TEST_F(Masters, SearchBindsTheTextAndCyclesThroughTheTables)
{
    QStringList entries;
    // Only the third table holds the search text literally. If % and _ acted as wildcards, "a'bx_"
    // in the other tables would match too, and the search would stop too early. The apostrophe
    // would break a statement built from plain text.
    for (int t = 1; t <= 5; ++t) {
        const QString table = QStringLiteral("T作業%1").arg(t);
        workTable(table, QStringLiteral("表%1").arg(t),
                  t == 3
                      ? QStringList{QStringLiteral("a'b%_"), QStringLiteral("ab"), QStringLiteral("xa'b%_y")}
                      : QStringList{QStringLiteral("ab"), QStringLiteral("a'bx_")},
                  t);
        entries << table + QStringLiteral(";表%1").arg(t);
    }
    // The first argument chooses the master, 0 for work and 1 for parts. The last one turns
    // learning on, which is off here.
    MasterList m(0, workFile(), true, false);
    m.setEntries(entries);
    m.choose(0);
    // Tells the search that the text is new. The repeated call below leaves it alone and goes on
    // from the table last found.
    m.searchTextChanged = true;
    EXPECT_TRUE(m.search(QStringLiteral("a'b%_")));
    EXPECT_EQ(m.chosen(), 2) << "stops on the third table";
    ASSERT_EQ(m.rows().size(), 2);
    EXPECT_EQ(m.rows()[0].name, QStringLiteral("a'b%_"));
    EXPECT_EQ(m.rows()[1].name, QStringLiteral("xa'b%_y"));
    // No other table has a match, so the search comes round to the third again and still counts as
    // a success.
    EXPECT_TRUE(m.search(QStringLiteral("a'b%_")));
    EXPECT_EQ(m.chosen(), 2) << "again: once round every other table";

    m.searchContains = false;
    m.searchTextChanged = true;
    // Blanks around the text are ignored. Without the contains option, "xa'b%_y" no longer
    // matches, which leaves one row.
    EXPECT_TRUE(m.search(QStringLiteral(" a'b%_ ")));
    EXPECT_EQ(m.rows().size(), 1);

    // The search starts from the second table, so coming back to index 1 differs from falling back
    // to the first table.
    m.choose(1);
    m.searchContains = true;
    m.searchTextChanged = true;
    EXPECT_FALSE(m.search(QStringLiteral("該当なし")));
    EXPECT_EQ(m.chosen(), 1) << "back on the table where the search began";
    // After a failed search the list stays empty, although a table is chosen.
    EXPECT_TRUE(m.rows().isEmpty());
}

TEST_F(Masters, AnAddedEntryMovesToTheTopOfItsTable)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("作業%1").arg(i);
    workTable(QStringLiteral("T作業９"), QStringLiteral("十件"), names, 9);
    MasterList m(0, workFile(), true, true);
    m.setEntries({QStringLiteral("T作業９;十件")});
    m.choose(0);
    // The code is passed as the lists hold it, filled up to 15 characters.
    m.promote(QStringLiteral("905            "));
    // The entry with priority 5 becomes 1, and those from 1 to 4 move down by one to 2 to 5.
    // Entries 6 to 10 keep their values, so the priorities stay unique without gaps.
    EXPECT_EQ(priorities(QStringLiteral("T作業９")), (QVariantList{2, 3, 4, 5, 1, 6, 7, 8, 9, 10}));
    EXPECT_EQ(m.rows().first().name, QStringLiteral("作業5")) << "with learning on it comes first";
    // The current row follows the entry to its new place. Otherwise the next command would act on
    // another entry.
    EXPECT_EQ(m.rows()[m.current()].name, QStringLiteral("作業5"));
}

// Drives the add and delete buttons of the list page through SSCommand3_Click. Index 0 deletes and
// 1 adds a work row; 2 deletes and 3 adds a part. An add takes the current row of the work or
// parts master list, so the table and row chosen there decide what is added, and a delete uses the
// current row of the sheet's own list.
class ListCommands : public Masters
{
protected:
    void SetUp() override
    {
        Masters::SetUp();
        workTable(QStringLiteral("T作業１"), QStringLiteral("一般"),
                  {QStringLiteral("オイル交換"), QStringLiteral("洗車")});
        workTable(QStringLiteral("T作業２"), QStringLiteral("依頼事項"), {QStringLiteral("異音点検")});
        // Built here and not as plain members, because the two work tables must be in the file
        // first.
        work = std::make_unique<MasterList>(0, workFile(), true, false);
        work->setEntries({QStringLiteral("T作業１;一般"), QStringLiteral("T作業２;依頼事項")});
        work->choose(0);
        parts = std::make_unique<MasterList>(1, partsFile(), true, false);
        parts->setEntries({QStringLiteral("M部品０１;エンジン部品")});
        parts->choose(0);
    }
    std::unique_ptr<MasterList> work, parts;
    ListDialogs dialogs;
};

TEST_F(ListCommands, WorkRowsStopAt120AndDuplicatesAreRefusedWithTheModesWord)
{
    SheetState s = state(ModeSiji);
    ASSERT_EQ(SSCommand3_Click(s, 1, *work, *parts, dialogs).outcome,
              ScreenOutcome<SheetControl>{}); // no focus
    ASSERT_EQ(s.sagyoRows.size(), 1);
    EXPECT_EQ(s.sagyoRows[0].code, QStringLiteral("101            ")) << "padded to 15";
    EXPECT_EQ(s.sagyoRows[0].treat, QStringLiteral("今回"));
    EXPECT_TRUE(s.SijiListChanged);
    EXPECT_EQ(SSCommand3_Click(s, 1, *work, *parts, dialogs).outcome.request.focus,
              (Control<SheetControl>{SheetControl::TDBGrid2, 0}));
    EXPECT_EQ(messages().last(),
              QStringLiteral("作業指示追加 |作業指示名 [オイル交換] は既に登録されています｡"));

    s.inputMode = ModeSeibi;
    // The mode changes only the wording. The same row is refused, now called a request.
    SSCommand3_Click(s, 1, *work, *parts, dialogs);
    EXPECT_EQ(messages().last(),
              QStringLiteral("依頼事項追加 |依頼事項名 [オイル交換] は既に登録されています｡"));

    work->choose(1);
    // The request also has the code 101, like the oil change already listed, and is still added.
    // Duplicates are therefore recognised by name and not by code.
    SSCommand3_Click(s, 1, *work, *parts, dialogs);
    EXPECT_EQ(s.sagyoRows.last().treat, QStringLiteral("依頼")) << "from a table of requests";

    // Filled directly up to the limit, since adding through the button would need a different
    // master entry for each row.
    while (s.sagyoRows.size() < kListRows)
        s.sagyoRows.append({int(s.sagyoRows.size()) + 1, QStringLiteral("X"), QString(),
                            QStringLiteral("行%1").arg(s.sagyoRows.size()), QStringLiteral("今回"),
                            QStringLiteral(" ")});
    s.inputMode = ModeSiji;
    work->choose(0);
    // The second entry is not in the list yet, so only the full list can be the reason for the
    // refusal.
    work->setCurrent(1);
    EXPECT_EQ(SSCommand3_Click(s, 1, *work, *parts, dialogs).outcome.request.focus,
              (Control<SheetControl>{SheetControl::TDBGrid2, 0}));
    EXPECT_EQ(s.sagyoRows.size(), kListRows);
    EXPECT_EQ(messages().last(), QStringLiteral("作業指示追加|これ以上は作業指示を追加できません｡"));
}

TEST_F(ListCommands, DeletesWithoutACurrentRowDoNothingAndRequestsOnlyModeKeepsWork)
{
    SheetState s = state(ModeIrai);
    s.sagyoRows = {{1, QStringLiteral("A"), QString(), QStringLiteral("作業"), QStringLiteral("今回"),
                    QStringLiteral(" ")},
                   {2, QStringLiteral("B"), QString(), QStringLiteral("依頼"), QStringLiteral("依頼"),
                    QStringLiteral(" ")}};
    // -1 means that no row is current. The delete must stop there before it uses the value as an
    // index.
    s.sagyoCurrent = -1;
    SSCommand3_Click(s, 0, *work, *parts, dialogs);
    EXPECT_EQ(s.sagyoRows.size(), 2) << "no current row: nothing deleted";
    s.sagyoCurrent = 0;
    // Row 0 is ordinary work (今回), which this mode may not delete. The row stays and the focus
    // goes to the work grid.
    EXPECT_EQ(SSCommand3_Click(s, 0, *work, *parts, dialogs).outcome.request.focus,
              (Control<SheetControl>{SheetControl::TDBGrid1, 0}));
    EXPECT_EQ(messages().last(),
              QStringLiteral(
                  "作業指示データ削除|依頼事項データ限定モードなので\r\n依頼事項以外は削除できません！"));
    // Row 1 is a request and may go. Its index is no longer valid afterwards, so the current row
    // moves from 1 to 0.
    s.sagyoCurrent = 1;
    SSCommand3_Click(s, 0, *work, *parts, dialogs);
    ASSERT_EQ(s.sagyoRows.size(), 1);
    EXPECT_EQ(s.sagyoCurrent, 0) << "the new last row";
    EXPECT_TRUE(s.DataChanged);
}

TEST_F(ListCommands, APartTakesItsQuantityAndItsLinkedItemsMarks)
{
    SheetState s = state(ModeBuhin);
    // Ten items in group 0 and two strings of the same length make item 4 of the link a valid
    // index.
    s.groupCount[0] = 10;
    s.AcceptMarks[0] = QString(10, u'ﾚ');
    s.ResultMarks[0] = QString(10, u'ﾚ');
    // P001 (エンジンオイル) is the sample's linked part of 乗用.
    parts->setEntries({QStringLiteral("M部品９７;自家用乗用 関連付け部品")});
    parts->choose(0);
    // The link names the part, the item number 4 and the mark i that the item gets in the results.
    s.partLinks = {{QStringLiteral("P001"), 4, QStringLiteral("i"), QStringLiteral("エンジンオイル")}};
    float asked = 0;
    // The answer is captured by reference, so changing `asked` between clicks changes what the
    // next dialog returns.
    dialogs.quantity = [&](const QString&) { return asked; };
    asked = -1;
    SSCommand3_Click(s, 3, *work, *parts, dialogs);
    EXPECT_TRUE(s.buhinRows.isEmpty()) << "a cancelled quantity adds nothing";
    asked = 2.5f;
    SSCommand3_Click(s, 3, *work, *parts, dialogs);
    ASSERT_EQ(s.buhinRows.size(), 1);
    EXPECT_EQ(s.buhinRows[0].qty, 2.5f);
    // One added part sets two marks: the acceptance string gets _, while the result string gets
    // the link's own mark i.
    EXPECT_EQ(s.AcceptMarks[0].at(4), u'_');
    EXPECT_EQ(s.ResultMarks[0].at(4), u'i');
    s.buhinCurrent = 0;
    // Deleting the part undoes its effect on the linked item: both strings have ﾚ at index 4
    // again.
    SSCommand3_Click(s, 2, *work, *parts, dialogs);
    EXPECT_TRUE(s.buhinRows.isEmpty());
    EXPECT_EQ(s.AcceptMarks[0].at(4), u'ﾚ');
    EXPECT_EQ(s.ResultMarks[0].at(4), u'ﾚ');
}

} // namespace
} // namespace lm::test::masters_test
