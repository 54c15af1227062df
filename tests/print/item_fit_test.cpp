// The fitted prints of the diagnosis sheets: a text cut to its item's width and continued on the next
// item, the test before choosing one item or a chain, the column, row and cell shifts, and the mark
// pair; the layout loader keeping the widths of the diagnosis layouts only.
#include "print/print_text.h"
#include "print_fixture.h"

#include <cmath>

namespace lm::test
{
namespace
{

using namespace print;

class ItemFitTest : public PrintFixture
{
protected:
    // A layout of one item at (100, 50), 10 points, of `width` mm, loaded as a diagnosis layout.
    void loadItem(float width)
    {
        writeLayout(QStringLiteral("愛車診断(診断)"),
                    QStringLiteral("名前,10,100,50,%1\r\n名前1,10,20,60,%1\r\n名前2,10,20,70,%1\r\n")
                        .arg(double(width), 0, 'g', 9));
        Layout_Load(QStringLiteral("愛車診断(診断)"), false);
        loadedLayout().LayoutOpt5Sng[1] = loadedLayout().LayoutOpt5Sng[2] = loadedLayout().LayoutOpt5Sng[3] =
            width;
    }
    float widthOf(const QString& text)
    {
        rec.setFontSize(10);
        return float(rec.textWidth(text));
    }
};

TEST_F(ItemFitTest, FitPrintsTheHeadNarrowerThanTheItemAndReturnsTheRest)
{
    openPreview();
    const QString text = QStringLiteral("ABCDEF");
    const float twoAndAHalf = (widthOf(QStringLiteral("AB")) + widthOf(QStringLiteral("ABC"))) / 2;
    const float exact = widthOf(text);
    struct Case {
        const char* name;
        QString text;
        float width;
        QString printed, rest, tested;
    };
    const Case cases[] = {
        {"empty", QString(), 30, QString(), QString(), QString()},
        {"fits whole", text, exact * 2, text, QString(), text},
        // Exactly as wide: the test passes it, the print stops before the candidate of equal width.
        {"exactly the width", text, exact, QStringLiteral("ABCDE"), QStringLiteral("F"), text},
        {"cut", text, twoAndAHalf, QStringLiteral("AB"), QStringLiteral("CDEF"), QString()},
        {"no width", text, 0, QStringLiteral("A"), QStringLiteral("BCDEF"), QString()},
        {"one character", QStringLiteral("A"), 0, QStringLiteral("A"), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadItem(c.width);
        rec.startDoc();
        EXPECT_EQ(Print_ItemFit(QStringLiteral("名前"), c.text, true), c.tested);
        EXPECT_TRUE(rec.texts().isEmpty()) << "the test prints nothing";
        EXPECT_EQ(Print_ItemFit(QStringLiteral(" 名前 "), c.text, false), c.rest);
        const auto t = rec.texts();
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0].text, c.printed);
        EXPECT_DOUBLE_EQ(t[0].x1, 100);
        EXPECT_DOUBLE_EQ(t[0].style.fontSize, 10);
    }
    // A chain: each item takes what fits and hands on the rest; a missing item hands on the whole text.
    loadItem(twoAndAHalf);
    rec.startDoc();
    QString rest = Print_ItemFit(QStringLiteral("名前1"), text, false);
    rest = Print_ItemFit(QStringLiteral("名前2"), rest, false);
    EXPECT_EQ(rest, QStringLiteral("EF"));
    EXPECT_EQ(Print_ItemFit(QStringLiteral("名前3"), rest, false), QStringLiteral("EF"));
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[1].text, QStringLiteral("CD"));
    EXPECT_DOUBLE_EQ(t[1].y1, 70);
}

TEST_F(ItemFitTest, ShiftsAndPairsMoveFromTheItemWithTheOffsets)
{
    openPreview(2, 1);
    loadItem(20);
    Print_ItemCol(QStringLiteral("名前"), QStringLiteral("11"), 12);
    Print_ItemRow(QStringLiteral("名前"), QStringLiteral("r"), 2);
    Print_ItemCell(QStringLiteral("名前"), QStringLiteral("◎"), 24, 3);
    Print_ItemPair(QStringLiteral("名前"), QStringLiteral("レ"), QStringLiteral("×"));
    Print_ItemPair(QStringLiteral("名前"), QStringLiteral("分良"), QString());
    Print_ItemCell(QStringLiteral("無い"), QStringLiteral("x"), 1, 1);
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 7);
    const double x = 102, y = 49;
    EXPECT_NEAR(t[0].x1, x + 132, 1e-9);
    EXPECT_NEAR(t[1].y1, y + 8.4, 1e-9);
    EXPECT_NEAR(t[2].x1, x + 132, 1e-9);
    EXPECT_NEAR(t[2].y1, y + 12.75, 1e-9);
    EXPECT_DOUBLE_EQ(t[3].x1, x);
    EXPECT_DOUBLE_EQ(t[4].x1, x + 7);
    EXPECT_NEAR(t[5].x1, x - widthOf(QStringLiteral("分良")) / 4, 1e-4);
    EXPECT_EQ(t[6].text, QString()) << "both marks are written, also an empty one";
    EXPECT_DOUBLE_EQ(t[6].x1, x + 7);
}

TEST_F(ItemFitTest, OnlyTheDiagnosisLayoutsKeepTheFifthValueAsAWidth)
{
    const QString line = QStringLiteral("名前,10,100,50,42\r\n");
    settings::prtIni().cond4.S[settings::prtinit::c4::kDiagnosisLayout] = QStringLiteral("DOS愛車診断(汎用)");
    for (const char* name :
         {"愛車診断", "愛車診断(整備)", "DOS愛車診断(汎用)", "保適", "記録簿(乗用)(2021)"}) {
        const QString layout = QString::fromUtf8(name);
        SCOPED_TRACE(name);
        writeLayout(layout, line);
        Layout_Load(layout, false);
        const bool widths = layout != QStringLiteral("記録簿(乗用)(2021)");
        EXPECT_FLOAT_EQ(loadedLayout().LayoutOpt5Sng[1], widths ? 42.0f : 0.0f);
        EXPECT_EQ(loadedLayout().LayoutOpt5[1], widths ? 0 : 42);
    }
}

} // namespace
} // namespace lm::test
