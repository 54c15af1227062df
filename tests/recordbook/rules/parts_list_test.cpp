// The replaced parts of the record book: the row limits, the print list with its note, and the parts
// column printed on a real layout file.

#include "recordbook/parts_layouts.h"
#include "support/qstring_printer.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Fills the first count rows with one mark, one quantity and names numbered from 1, so
// partsLines(17) ends with the name numbered 17 at index 16. Rows from count on keep what a new
// BuhinRec holds, which lets a test add a further row by hand.
BuhinRec partsLines(int count, float quantity = 1.0f, const QString& mark = QStringLiteral("A"))
{
    BuhinRec b;
    for (int i = 0; i < count; ++i) {
        b.区分[size_t(i)] = mark;
        b.部品名[size_t(i)] = QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ%1").arg(i + 1);
        b.数量[size_t(i)] = quantity;
    }
    return b;
}

TEST(PartsLimitTest, LimitsByLayoutEditionAndInspectionKind)
{
    // The five limits are indexed by vehicle kind: the list tests below read [0] for a passenger
    // car and [3] for a two-wheeled one. A limit of 0 means that no row limit applies, not that no
    // row may print.
    struct Case {
        int layout, version, kensa, sheet;
        std::array<int, 5> limits;
    };
    // Rows that differ in one input show what that input decides. Layout 0 in version 4 allows 11
    // rows at index 0, version 3 allows 16. With kensa 4, the sheet value alone moves that limit
    // from 10 (sheet 7) to 15-row style columns or to 0 (sheet 0).
    const Case cases[] = {
        {7, 4, 0, 99, {15, 10, 8, 0, 8}},   {2, 3, 0, 99, {10, 10, 10, 0, 10}},
        {2, 4, 3, 99, {17, 17, 17, 0, 17}}, {15, 4, 0, 99, {16, 16, 16, 0, 16}},
        {0, 4, 0, 99, {11, 16, 9, 0, 12}},  {0, 3, 0, 99, {16, 22, 14, 0, 12}},
        {0, 2, 0, 99, {16, 22, 18, 0, 12}}, {19, 4, 4, 99, {5, 15, 9, 0, 12}},
        {0, 4, 4, 7, {10, 11, 11, 0, 11}},  {0, 4, 4, 15, {10, 18, 16, 0, 15}},
        {0, 4, 4, 0, {0, 0, 0, 0, 0}},      {0, 4, 1, 99, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << "/" << c.version << "/" << c.kensa << "/" << c.sheet);
        EXPECT_EQ(PartsLineLimit_For(c.layout, c.version, c.kensa, {c.sheet, 99}), c.limits);
    }
}

TEST(PartsListTest, NoteTakesTheRowWhereTheBookEnds)
{
    // Layout 7, passenger car: 15 rows.
    const int limit = PartsLineLimit_For(7, 4, 0, {})[0];
    // 17 parts against 15 rows give 18 list rows: parts 1 to 14 at indexes 0 to 13, the note at
    // 14, then parts 15 to 17 at 15 to 17. The note pushes the later parts down instead of
    // replacing one, so a slip can still print them.
    const PartsList list = PartsList_Build(partsLines(17), limit);
    ASSERT_EQ(list.rows.size(), 18);
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(list.rows[i].name, QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ%1").arg(i + 1)) << i;
    EXPECT_EQ(list.rows[14].name, QStringLiteral("その他の部品は別紙参照の事"));
    EXPECT_EQ(list.rows[14].quantity, QString());
    EXPECT_EQ(list.rows[15].name, QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ15"));
    EXPECT_EQ(list.rows[17].name, QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ17"));
    EXPECT_TRUE(list.overflow);
}

TEST(PartsListTest, QuantitiesNamesAndMarks)
{
    BuhinRec b = partsLines(3);
    b.数量[0] = 1.0f;
    b.数量[1] = 12.5f;
    b.部品名[2] = QStringLiteral("ＯＩＬ　ﾌｨﾙﾀｰ");
    b.区分[1] = QStringLiteral("A");
    b.区分[2] = QStringLiteral("A");
    // Row 3 has a name as well, so the mark B is what keeps it out of the list and the size at 3.
    b.区分[3] = QStringLiteral("B"); // not printed
    b.部品名[3] = QStringLiteral("x");
    const PartsList list = PartsList_Build(b, 16);
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.rows[0].quantity, QStringLiteral(" 1.0"));
    // The leading space is a fixed prefix and not padding to a width: 1.0 and 12.5 both get
    // exactly one.
    EXPECT_EQ(list.rows[1].quantity, QStringLiteral(" 12.5"));
    // Full-width Latin letters and the full-width space become half-width, while the kana,
    // half-width already, stay as they are.
    EXPECT_EQ(list.rows[2].name, QStringLiteral("OIL ﾌｨﾙﾀｰ"));
    EXPECT_FALSE(list.overflow);
}

TEST(PartsListTest, WithoutALimitNoNoteIsPlaced)
{
    // Two-wheeled book (kind 3): no row limit.
    const int limit = PartsLineLimit_For(0, 4, 0, {})[3];
    ASSERT_EQ(limit, 0);
    const PartsList three = PartsList_Build(partsLines(3), limit);
    ASSERT_EQ(three.rows.size(), 3);
    EXPECT_EQ(three.rows[0].name, QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ1"));
    EXPECT_FALSE(three.overflow);
}

TEST(PartsListTest, EveryPartAndTheNoteFit)
{
    // The note comes on top of the 120 parts, so the list must hold 121 rows. With limit 16 it
    // stands at index 15, and part 120 moves to index 120.
    const PartsList list = PartsList_Build(partsLines(120), 16);
    ASSERT_EQ(list.rows.size(), 121);
    EXPECT_EQ(list.rows[15].name, QStringLiteral("その他の部品は別紙参照の事"));
    EXPECT_EQ(list.rows[120].name, QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ120"));
}

using PartsColumnTest = test::PartsFixture;

TEST_F(PartsColumnTest, LimitReachedOnThePagePutsTheNoteAndStops)
{
    // The layout has 20 lines, more than the limit of 16, so the column has to stop because of the
    // limit and not for want of layout items.
    writeColumn(QStringLiteral("col"), 20);
    PartsColumn c;
    c.limit = 16;
    c.otherCheckLines = 3;
    {
        open(QStringLiteral("col"));
        PartsList list = partsOf(13);
        Print_Parts1(list, c);
        const QStringList names = namesOnLines(17);
        for (int n = 4; n <= 16; ++n)
            EXPECT_EQ(names[n - 1], QStringLiteral("部品%1").arg(n - 3)) << n;
        EXPECT_EQ(names[16], QString());
        EXPECT_EQ(textAt(QStringLiteral("部品数量(4)")), QStringLiteral(" 1.0"));
        EXPECT_FALSE(list.overflow);
    }
    rec.abortDoc();
    open(QStringLiteral("col"));
    PartsList list = partsOf(14);
    Print_Parts1(list, c);
    const QStringList names = namesOnLines(17);
    for (int n = 4; n <= 15; ++n)
        EXPECT_EQ(names[n - 1], QStringLiteral("部品%1").arg(n - 3)) << n;
    EXPECT_EQ(names[15], QStringLiteral("その他の部品は別紙参照の事"));
    EXPECT_EQ(textAt(QStringLiteral("部品数量(16)")), QString());
    EXPECT_EQ(names[16], QString());
    EXPECT_TRUE(list.overflow);
    // The result is a zero-based row index: 16 - 3 lines, less the one the note took, gives 12,
    // which is part 13, the first part the book left out.
    EXPECT_EQ(PartsSlip_RemainingStart(c.limit, c.otherCheckLines), 12);
}

TEST_F(PartsColumnTest, NoteOfTheListStopsTheColumn)
{
    writeColumn(QStringLiteral("col"), 20);
    BuhinRec b;
    for (int i = 0; i < 17; ++i) {
        b.区分[size_t(i)] = QStringLiteral("A");
        b.部品名[size_t(i)] = QStringLiteral("P%1").arg(i + 1);
        b.数量[size_t(i)] = 2;
    }
    PartsList list = PartsList_Build(b, 15);
    PartsColumn c;
    c.limit = 15;
    open(QStringLiteral("col"));
    Print_Parts1(list, c);
    const QStringList names = namesOnLines(17);
    EXPECT_EQ(names[13], QStringLiteral("P14"));
    EXPECT_EQ(names[14], QStringLiteral("その他の部品は別紙参照の事"));
    EXPECT_EQ(names[15], QString());
}

TEST_F(PartsColumnTest, LayoutFifteenStrikesEmptyLines)
{
    writeColumn(QStringLiteral("col15"), 16, true);
    PartsColumn c;
    c.layout = 15;
    c.limit = 16;
    open(QStringLiteral("col15"));
    PartsList list = partsOf(5);
    Print_Parts1(list, c);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        // Filled lines print only their quantities on a layout with erase items.
        EXPECT_EQ(textAt(QStringLiteral("部品名(%1)").arg(n)), QString());
        EXPECT_EQ(textAt(QStringLiteral("部品名(%1)抹消").arg(n)), n <= 5 ? QString() : QString(21, u'='));
        EXPECT_EQ(textAt(QStringLiteral("部品数量(%1)").arg(n)), n <= 5 ? QStringLiteral(" 1.0") : QString());
    }
}

TEST_F(PartsColumnTest, StrikeLinesUntilTheNote)
{
    writeColumn(QStringLiteral("strikes"), 6, false, true);
    PartsColumn c;
    c.strikeLines = true;
    open(QStringLiteral("strikes"));
    PartsList list = partsOf(2);
    list.rows[1] = {partsNote(), QString()};
    Print_Parts1(list, c);
    EXPECT_EQ(textAt(QStringLiteral("部品名(抹消線1)")), QString(16, QChar(0xFF0D)));
    EXPECT_EQ(textAt(QStringLiteral("部品名(抹消線2)")), QString());
    EXPECT_EQ(textAt(QStringLiteral("部品名(2)")), partsNote());
}

TEST_F(PartsColumnTest, RowsPastFiftyNeverPrintInTheBook)
{
    writeColumn(QStringLiteral("long"), 60);
    PartsColumn c;
    open(QStringLiteral("long"));
    PartsList list = partsOf(55);
    Print_Parts1(list, c);
    EXPECT_EQ(textAt(QStringLiteral("部品名(50)")), QStringLiteral("部品50"));
    EXPECT_EQ(textAt(QStringLiteral("部品名(51)")), QString());
}

} // namespace
} // namespace lm::recordbook
