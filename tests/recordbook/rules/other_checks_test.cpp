// The mark block: name-row widths, follow-up service marks, check-mark colours, mileage, and the tyre
// and lining values.

#include "recordbook/book_fixture.h"
#include "recordbook/book_marks.h"
#include "recordbook/other_checks.h"
#include "recordbook/tyre_lining.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::Printed;

namespace
{

// Adds nothing to BookFixture and only groups the mark tests under a name of their own. Each test
// gets a fresh fixture object, so the boxes ticked in one do not carry over to the next.
class OtherChecks : public BookFixture
{
};

TEST_F(OtherChecks, NameRowsOfEdition4PrintTenRowsAtTheirWidths)
{
    ctx.controls.SSCheck0[3] = true;
    const NameRowCount count = nameRowCount(ctx);
    EXPECT_EQ(count.n, 10);
    QVector<float> widths;
    float w = 0;
    // The width of a row is worked out with that of the row before it, so the rows must be asked
    // in order from 1, starting with 0. The assignment inside the expression passes each result
    // on.
    for (int r = 1; r <= count.n; ++r)
        widths << (w = nameRowWidth(ctx, count, r, w));
    EXPECT_EQ(widths, (QVector<float>{57, 57, 63, 63, 63, 65, 65, 65, 65, 65}));
    ctx.sharyo.記録簿 = 1;
    EXPECT_EQ(nameRowCount(ctx).n, 11);
}

TEST_F(OtherChecks, MileagePrintsGroupedEndingAtItsItem)
{
    ctx.controls.SSCheck0[3] = true;
    ctx.controls.ImNumber1[0].Value = 12345;
    open(bookName(0));
    MarkTables t = Marks_Prepare(ctx);
    Print_OtherChecks(ctx, t);
    const QVector<lm::test::Printed> p = at(QStringLiteral("走行距離"));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().text, QStringLiteral("12,345"));
    double x = 0, y = 0;
    itemPlace(QStringLiteral("走行距離"), x, y);
    // The item's x is where the number ends, not where it begins, so longer mileages grow to the
    // left.
    EXPECT_NEAR(p.first().right, x, 0.05);
}

// followUp is the text expected at the (SK) item, and ownMarkKept says whether the item itself
// still prints its mark beside it.
struct FollowUpCase {
    const char* name;
    int bureau;
    bool accept;
    const char16_t* followUp;
    bool ownMarkKept;
};

TEST_F(OtherChecks, AFollowUpServiceItemPrintsItsMarkAtTheSkItem)
{
    const FollowUpCase cases[] = {
        {"中部 bureau", 4, false, u"Ｎ", false},
        {"other bureau", 3, false, u"後", false},
        {"acceptance box ticked keeps the item's own mark", 4, true, u"Ｎ", true},
    };
    // A small layout: the first item of the passenger list and its follow-up item.
    ctx.sharyo.検査 = 3;
    ctx.controls.SSCheck0[4] = true;
    ctx.kensa.入検目視 = QStringLiteral("ﾚ");
    ctx.kensa.整備結果 = QStringLiteral("b");
    // The tables are built once just to find a usable row, so the test does not depend on where
    // the item stands in the list.
    const MarkTables probe = Marks_Prepare(ctx);
    int row = -1;
    for (int i = 0; i < probe.marks.size() && row < 0; ++i)
        if (probe.marks[i].number < 24)
            row = i;
    ASSERT_GE(row, 0);
    const QString item = probe.marks[row].item;
    settings::paths().PosDir = tmp.path();
    writeLayout(QStringLiteral("sk"),
                item + QStringLiteral(",10,20,10\r\n") + item + QStringLiteral("(SK),10,40,10\r\n"));
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the pages of the case before; otherwise its marks could still be found at the
        // items that must now be blank.
        rec.abortDoc();
        ctx.settings.JurisdictionBureau = c.bureau;
        ctx.controls.SSCheck0[3] = c.accept;
        // Both strings are read by position, so they are filled up to and including the chosen
        // row: row 2 needs three characters. 処理区分, in contrast, is indexed by the mark's number
        // and not by its row.
        ctx.kensa.入検目視 = QString(row + 1, u'ﾚ');
        ctx.kensa.整備結果 = QString(row + 1, u'b');
        ctx.service.処理区分[size_t(probe.marks[row].number)] = 2;
        open(QStringLiteral("sk"));
        MarkTables t = Marks_Prepare(ctx);
        Print_OtherChecks(ctx, t);
        EXPECT_EQ(textAt(item + QStringLiteral("(SK)")), QString::fromUtf16(c.followUp));
        EXPECT_EQ(textAt(item).isEmpty(), !c.ownMarkKept);
    }
}

// The first group of fields is the input, the last three the outcome. Timing 0 is a mark made at
// acceptance, 1 and 2 are intermediate ones, 3 comes with the certificate, and 255 is an empty
// entry.
struct CheckMarkCase {
    const char* name;
    bool namesOnly;
    uint8_t timing;
    bool accept, middle, vehicle;
    int swap;
    bool red, emptied, circled;
};

TEST_F(OtherChecks, CheckMarksTakeTheirColourAndVisibilityFromTheirTiming)
{
    // A mark stays only while the box of its own timing is ticked: timing 1 with just the
    // acceptance box is emptied. Of the intermediate timings here, 2 asks for the ring and 1 does
    // not.
    const CheckMarkCase cases[] = {
        {"name entered with the certificate", true, 3, false, false, true, 0, false, false, false},
        {"name entered at acceptance, names only", true, 0, false, false, true, 0, true, true, false},
        {"acceptance mark, acceptance box", false, 0, true, false, false, 0, true, false, false},
        {"acceptance mark, swapped colours", false, 0, true, false, false, 1, false, false, false},
        {"intermediate mark without its box", false, 1, true, false, false, 0, false, true, false},
        {"ringed intermediate mark", false, 2, false, true, false, 0, false, false, true},
        {"empty entry, vehicle box", false, 255, false, false, true, 0, false, false, false},
        {"empty entry, no vehicle box", false, 255, true, false, false, 0, true, true, false},
    };
    open(bookName(0));
    for (const CheckMarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.controls.SSCheck0[0] = c.vehicle;
        ctx.controls.SSCheck0[3] = c.accept;
        ctx.controls.SSCheck0[4] = c.middle;
        ctx.settings.ColourSwap = c.swap;
        // Both variables are changed by the call, so they start afresh for each case.
        QString text = QStringLiteral("レ");
        bool circle = false;
        Print_CheckMark(ctx, c.timing, text, c.namesOnly, circle);
        // The colour is left in the shared print state. The swapped case follows a red one, so a
        // call that failed to set its colour would show here.
        EXPECT_EQ(print::printState().PrtColor == print::kMagenta, c.red);
        EXPECT_EQ(text.isEmpty(), c.emptied);
        EXPECT_EQ(circle, c.circled);
    }
}

class TyreValues : public BookFixture
{
};

TEST_F(TyreValues, DoubleTyresPrintInnerAndOuterInAFixedPitchField)
{
    // The width counts characters, with the mark as one. At 6, 5.2 needs two blanks and 12.0 one;
    // at 5 they need one and none, so the values end in the same column.
    EXPECT_EQ(markedField(QStringLiteral("内"), QStringLiteral("5.2"), 6), QStringLiteral("内  5.2"));
    EXPECT_EQ(markedField(QStringLiteral("外"), QStringLiteral("12.0"), 6), QStringLiteral("外 12.0"));
    EXPECT_EQ(markedField(QStringLiteral("内"), QStringLiteral("5.2"), 5), QStringLiteral("内 5.2"));
    EXPECT_EQ(markedField(QStringLiteral("外"), QStringLiteral("12.0"), 5), QStringLiteral("外12.0"));

    ctx.carModel.後前軸重 = 1000;
    ctx.kensa.Wタイヤ[2] = 1;
    // Left and right alternate by axle, so the left tyre of axle 2 is at 2 × 2 = 4. The outer tyre
    // of a double lies 8 further on, at 12.
    ctx.kensa.タイヤ溝[4] = 5.2f;
    ctx.kensa.タイヤ溝[12] = 12.0f;
    open(bookName(0));
    Print_TyreTread(ctx);
    const QVector<lm::test::Printed> inner = at(QStringLiteral("ﾀｲﾔ(後前左)内"));
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner.first().text, QStringLiteral("内  5.2"));
    EXPECT_EQ(textAt(QStringLiteral("ﾀｲﾔ(後前左)外")), QStringLiteral("外 12.0"));
    // An axle without weight prints the not-applicable text.
    EXPECT_EQ(textAt(QStringLiteral("ﾀｲﾔ(前前左)")), QStringLiteral("------"));
}

// Here one value stands for the whole axle: the smaller of 6.0 and 4.0 prints at the left item,
// though it was measured on the right, and the ring names the side it came from.
TEST_F(TyreValues, Layout14PrintsTheSmallestOfTheAxleWithARingAtItsSide)
{
    settings::paths().PosDir = tmp.path();
    writeLayout(QStringLiteral("axle"), QStringLiteral("ﾀｲﾔ(前前左),10,30,10\r\n"
                                                       "タイヤの残り溝(前前輪左右左),10,50,10\r\n"
                                                       "タイヤの残り溝(前前輪左右右),10,60,10\r\n"));
    ctx.settings.KirokuboKind = 14;
    // The axle needs a weight, as one without would print dashes instead of its tread.
    ctx.carModel.前前軸重 = 600;
    ctx.kensa.タイヤ溝[0] = 6.0f;
    ctx.kensa.タイヤ溝[1] = 4.0f;
    open(QStringLiteral("axle"));
    Print_TyreTread(ctx);
    EXPECT_EQ(textAt(QStringLiteral("ﾀｲﾔ(前前左)")), QStringLiteral("4.0"));
    EXPECT_EQ(textAt(QStringLiteral("タイヤの残り溝(前前輪左右右)")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("タイヤの残り溝(前前輪左右左)")), QString());

    // Equal sides: no ring unless the setting asks for both.
    rec.abortDoc();
    // Both sides are now 4.0. The new document matters as much as the value, since the ring of the
    // first run stood at the very item expected blank below.
    ctx.kensa.タイヤ溝[0] = 4.0f;
    open(QStringLiteral("axle"));
    Print_TyreTread(ctx);
    EXPECT_EQ(textAt(QStringLiteral("タイヤの残り溝(前前輪左右右)")), QString());
    rec.abortDoc();
    ctx.settings.SameTreadBothCircles = 1;
    open(QStringLiteral("axle"));
    Print_TyreTread(ctx);
    EXPECT_EQ(textAt(QStringLiteral("タイヤの残り溝(前前輪左右左)")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("タイヤの残り溝(前前輪左右右)")), QStringLiteral("○"));
}

} // namespace
