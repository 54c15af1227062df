// The work and parts lists: loading and writing back their records, classification words, the months
// until a service part is due, row moves and their buttons.
#include "jobs/record_sheet/sheet_lists.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test::sheet_lists_test
{
namespace
{

using namespace seibi;

// Each triple is the code, name and 区分 of one line, put at its own index with quantity 1. The
// lines go into the record s.buhin, not into s.buhinRows, so BuhinList_Load must run before a test
// can look at rows. The index is unchecked: pass no more lines than the record's arrays hold.
SheetState withParts(const QVector<std::array<const char16_t*, 3>>& lines)
{
    SheetState s;
    s.SheetCarId = QStringLiteral("ID");
    s.index.入庫回数 = 1;
    for (int i = 0; i < lines.size(); ++i) {
        s.buhin.コード[size_t(i)] = QString::fromUtf16(lines[i][0]);
        s.buhin.部品名[size_t(i)] = QString::fromUtf16(lines[i][1]);
        s.buhin.区分[size_t(i)] = QString::fromUtf16(lines[i][2]);
        s.buhin.数量[size_t(i)] = 1.0f;
    }
    return s;
}

TEST(SheetLists, ClassificationWordsAndMonthsUntilDue)
{
    EXPECT_EQ(SagyoTreat_Word(QString()), QStringLiteral("今回"));
    EXPECT_EQ(SagyoTreat_Word(QStringLiteral("B")), QStringLiteral("後日"));
    EXPECT_EQ(SagyoTreat_Word(QStringLiteral("C")), QStringLiteral("依頼"));
    // D has no word of its own and passes through unchanged both ways, so such a class survives
    // loading and writing back.
    EXPECT_EQ(SagyoTreat_Word(QStringLiteral("D")), QStringLiteral("D"));
    EXPECT_EQ(SagyoTreat_Code(QStringLiteral("D")), QStringLiteral("D"));
    EXPECT_EQ(SagyoTreat_Code(QStringLiteral("依頼")), QStringLiteral("C"));

    SheetState s = withParts({{u"OIL", u"オイル", u"B"},
                              {u"PAD", u"パッド", u"B"},
                              {u"XYZ", u"なし", u"B"},
                              {u"C01", u"依頼部品", u"C"},
                              {u"Z01", u"済部品", u"Z"},
                              {u"", u"名前だけ", u"A"}});
    // The months are a difference of calendar months, not of elapsed days. Seen from 3 June 2024,
    // 20 July gives 7 - 6 = 1 although 47 days remain, and 31 May gives 5 - 6 = -1 although it is
    // three days past.
    s.service.交換予定日[0] = QDateTime(QDate(2024, 7, 20), QTime());
    s.service.交換予定日[1] = QDateTime(QDate(2024, 5, 31), QTime());
    const ServiceParts parts = {{QStringLiteral("OIL"), QStringLiteral("エンジンオイル")},
                                {QStringLiteral("PAD"), QStringLiteral("ブレーキパッド")}};
    BuhinList_Load(s, parts, QDate(2024, 6, 3));
    ASSERT_EQ(s.buhinRows.size(), 5) << "a line without a code is dropped";
    EXPECT_EQ(s.buhinRows[0].kind, QStringLiteral("1"));
    EXPECT_EQ(s.buhinRows[1].kind, QStringLiteral("-1"));
    EXPECT_EQ(s.buhinRows[2].kind, QString()) << "no service part of that code";
    EXPECT_EQ(s.buhinRows[3].kind, QStringLiteral("C"));
    EXPECT_EQ(s.buhinRows[4].kind, QStringLiteral("済"));

    // The rows are turned back into a record. What kind shows (months, 済 or nothing) must not leak
    // into 区分, which returns as the code it was loaded with. Five rows are left, so index 5 comes
    // out empty.
    BuhinRec out;
    BuhinRec_Fill(s, out);
    EXPECT_EQ(out.区分[0], QStringLiteral("B"));
    EXPECT_EQ(out.区分[2], QStringLiteral("B")) << "kept: not turned into A";
    EXPECT_EQ(out.区分[3], QStringLiteral("C")) << "kept: not turned into B";
    EXPECT_EQ(out.区分[4], QStringLiteral("Z"));
    EXPECT_TRUE(out.コード[5].isEmpty());
    EXPECT_EQ(out.車両ID, QStringLiteral("ID"));
}

TEST(SheetLists, WorkLinesWithoutCodeOrNameCloseUpAndTheRestRoundTrips)
{
    SheetState s;
    s.sagyo.コード[0] = QStringLiteral("001");
    s.sagyo.指示名[0] = QStringLiteral("オイル交換");
    s.sagyo.処置[0] = QStringLiteral("_");
    s.sagyo.区分[0] = QStringLiteral("D");
    // This line has a code but no name, so loading drops it: 003 moves from index 2 to row 1 and
    // is renumbered 2.
    s.sagyo.コード[1] = QStringLiteral("002");
    s.sagyo.コード[2] = QStringLiteral("003");
    s.sagyo.指示名[2] = QStringLiteral("洗車");
    s.sagyo.区分[2] = QStringLiteral("C");
    SagyoList_Load(s);
    ASSERT_EQ(s.sagyoRows.size(), 2);
    EXPECT_EQ(s.sagyoRows[0].mark, QStringLiteral("×"));
    EXPECT_EQ(s.sagyoRows[0].treat, QStringLiteral("D"));
    EXPECT_EQ(s.sagyoRows[1].no, 2);
    // The three words form a ring that is back at 今回 after three steps; D stands outside it and
    // stays as it is.
    EXPECT_EQ(SagyoTreat_Next(s.sagyoRows[0].treat), QStringLiteral("D"));
    QString w = QStringLiteral("今回");
    for (int i = 0; i < 3; ++i)
        w = SagyoTreat_Next(w);
    EXPECT_EQ(w, QStringLiteral("今回"));
    SagyoRec out;
    SagyoRec_Fill(s, out);
    EXPECT_EQ(out.区分[0], QStringLiteral("D"));
    // Writing back follows the order of the rows, so 003 lands at index 1 together with its own C,
    // and index 2 is left empty.
    EXPECT_EQ(out.コード[1], QStringLiteral("003"));
    EXPECT_EQ(out.区分[1], QStringLiteral("C"));
    EXPECT_TRUE(out.コード[2].isEmpty());
}

TEST(SheetLists, MovingARowSwapsItsCellsButNotItsNumber)
{
    SheetState s;
    s.FormLoading = false;
    for (int i = 0; i < 5; ++i)
        s.sagyoRows.append({i + 1, QString::number(i), QString(), QStringLiteral("作業%1").arg(i),
                            QStringLiteral("今回"), QStringLiteral(" ")});
    // Rows count from 0 and their numbers from 1. Direction 0 is up: row 3 trades cells with row
    // 2, and the current row follows its content. The number belongs to the place, so row 2 still
    // shows 3.
    s.sagyoCurrent = 3;
    Row_Move(s, 0);
    EXPECT_EQ(s.sagyoRows[2].name, QStringLiteral("作業3"));
    EXPECT_EQ(s.sagyoRows[3].name, QStringLiteral("作業2"));
    EXPECT_EQ(s.sagyoRows[2].no, 3);
    EXPECT_EQ(s.sagyoCurrent, 2);
    EXPECT_TRUE(s.SijiListChanged);
    EXPECT_TRUE(s.DataChanged);

    // Without a current row, or past either end, every line stays.
    s.sagyoCurrent = -1;
    Row_Move(s, 1);
    s.sagyoCurrent = 4;
    Row_Move(s, 1);
    EXPECT_EQ(s.sagyoRows.size(), 5);
    EXPECT_EQ(s.sagyoRows[4].name, QStringLiteral("作業4"));
    // A last argument of 0 asks for the current row, 2 is a line number counted from 1 and gives
    // index 1, and -1 gives the last row even when none is current.
    EXPECT_EQ(ListRow_Index(s, 0, 0), 4);
    s.sagyoCurrent = -1;
    EXPECT_EQ(ListRow_Index(s, 0, 0), kNoRow);
    EXPECT_EQ(ListRow_Index(s, 0, 2), 1);
    EXPECT_EQ(ListRow_Index(s, 0, -1), 4);
}

struct EnableCase {
    int layout, kind, rows, current;
    bool up, down;
};

TEST(SheetLists, MoveButtonsFollowTheCurrentRowAndTheFixedRowsOfLayout15)
{
    // In layout 15 with 記録簿 0, rows 0 to 7 are fixed. Row 8 may go down but not up into them, and
    // with nine rows it is the one free row and cannot move at all. With 記録簿 4 fewer rows are
    // fixed: row 2 is already the first that moves.
    const EnableCase cases[] = {
        {0, 0, 1, 0, false, false},   {0, 0, 5, 0, false, true},    {0, 0, 5, 4, true, false},
        {0, 0, 5, 2, true, true},     {15, 0, 12, 7, false, false}, {15, 0, 12, 8, false, true},
        {15, 0, 12, 11, true, false}, {15, 0, 9, 8, false, false},  {15, 4, 5, 2, false, true},
    };
    for (const EnableCase& c : cases) {
        SheetState s;
        s.set.KirokuboKind = c.layout;
        s.sharyo.記録簿 = uint8_t(c.kind);
        for (int i = 0; i < c.rows; ++i)
            s.buhinRows.append({i + 1, QStringLiteral("P"), QStringLiteral("部品"), 1, QStringLiteral("今回"),
                                QStringLiteral("A")});
        s.buhinCurrent = c.current;
        // The 1 picks the parts list, the one filled above.
        const auto [up, down] = RowMove_Enabled(s, 1);
        EXPECT_EQ(up, c.up) << c.layout << '/' << c.rows << '/' << c.current;
        EXPECT_EQ(down, c.down) << c.layout << '/' << c.rows << '/' << c.current;
    }
}

} // namespace
} // namespace lm::test::sheet_lists_test
