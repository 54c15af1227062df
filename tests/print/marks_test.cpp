// Inspection marks: the code tables and the drawing of marks at layout items.
#include "print/marks.h"
#include "print/print_text.h"
#include "print_fixture.h"

namespace lm::test
{
namespace
{

using namespace print;

// Checks the code tables against a list of expected marks and words, then checks what Print_Marks
// and outputText leave in a recording device. The kCodes list drives two tests: one looks its
// codes up, the other prints the results and compares the recorded text or outline. The sheet
// tables and the state colours are tested as plain lookups, with no layout loaded. The drawing
// tests share one layout item and read the recorded operations by index, so the order of their
// print calls matters.
struct CodeCase {
    // Each character is a code of its own, and all codes in one string share the mark and the
    // word: "ﾚa" stands for the two codes ﾚ and a.
    const char16_t* codes;
    const char16_t* mark;
    const char16_t* word;
};

// Every code of the tables with the mark and word it prints as.
const CodeCase kCodes[] = {
    {u"ﾚa", u"レ", u"良好"},     {u"_b", u"×", u"交換"},      {u"$c", u"△", u"修理"},
    {u"Ad", u"Ａ", u"調整"},     {u"Te", u"Ｔ", u"締付"},     {u"Cf", u"Ｃ", u"清掃"},
    {u"Lg", u"Ｌ", u"給油"},     {u"&r", u"Ｐ", u"省略"},     {u" q", u"　", u"　　"},
    {u"/p", u"／", u"／　"},     {u":o", u"○", u"分解"},      {u"h", u"\uE6DC", u"分良"},
    {u"i", u"\uE6DD", u"分交"},  {u"j", u"\uE6DE", u"分修"},  {u"k", u"\uE6DF", u"分調"},
    {u"l", u"\uE6E0", u"分締"},  {u"m", u"\uE6E1", u"分清"},  {u"n", u"\uE6E2", u"分給"},
    {u"sS", u"\uE6DC", u"分良"}, {u"uU", u"\uE6DD", u"分交"}, {u"vV", u"\uE6DE", u"分修"},
    {u"wW", u"\uE6DF", u"分調"}, {u"xX", u"\uE6E0", u"分締"}, {u"yY", u"\uE6E1", u"分清"},
    {u"zZ", u"\uE6E2", u"分給"},
};

// Loads a layout with one item of size 10 at 100, 50. The preview offsets 2 and 1 move it to 102,
// 49, the point from which the drawing tests work out their expected positions.
class MarksTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // The name in the layout ends in a blank that the item member lacks, so the drawing tests
        // also rely on the lookup matching the two.
        writeLayout(QStringLiteral("記録簿"), QStringLiteral("ブレーキ ,10,100,50\r\n"));
        Layout_Load(QStringLiteral("記録簿"), false);
        openPreview(2, 1);
    }
    const QString item = QStringLiteral("ブレーキ");
};

TEST_F(MarksTest, TablesHoldEveryCodeOnceWithItsMarkAndWord)
{
    // Sizes count UTF-16 units. The 29 plain codes take 58 units with a one-unit mark and 87 with
    // a two-unit word; the 14 completion codes take 28 and 42 in the same way.
    EXPECT_EQ(MarkCodeTable().size(), 58);
    EXPECT_EQ(CompletionGlyphTable().size(), 28);
    EXPECT_EQ(MarkWordTable().size(), 87);
    EXPECT_EQ(CompletionMarkTable().size(), 42);
    EXPECT_TRUE(MarkCodeTable().startsWith(QStringLiteral("ﾚレaレ_×b×")));
    for (const CodeCase& c : kCodes) {
        for (const QChar code : QString::fromUtf16(c.codes)) {
            // The letter t is absent in both cases because T is already the plain code for 締付;
            // adding it here would make the check below expect an empty mark for T.
            const bool completion = QStringLiteral("suvwxyzSUVWXYZ").contains(code);
            SCOPED_TRACE(QString(code).toStdString());
            EXPECT_EQ(markOfCode(code, true), QString::fromUtf16(c.mark));
            EXPECT_EQ(wordOfCode(code, true), QString::fromUtf16(c.word));
            // With the flag false only the plain codes are found, so a completion code must come
            // back empty and any other code must not.
            EXPECT_EQ(markOfCode(code, false).isEmpty(), completion);
        }
    }
    EXPECT_NE(markOfCode(u'A', false), markOfCode(u'a', false)); // case-sensitive
    EXPECT_TRUE(markOfCode(u'?', true).isEmpty());
}

// The record sheet's tables, as the sheet searches them.
TEST(SheetMarkTables, SpellTheCodeSetsOfTheSheet)
{
    // Entries are pairs of a code and its one-character mark. The acceptance words below are one
    // character long too, so that table has the same step of two.
    EXPECT_EQ(markTableOf(kAcceptCodes, MarkForm::Mark), QStringLiteral("ﾚレ_×$△AＡTＴCＣLＬ&Ｐ 　/／:○"));
    EXPECT_EQ(markTableOf(kAcceptCodes, MarkForm::AcceptWord),
              QStringLiteral("ﾚ良_交$修A調T締C清L給&省 　/／:分"));
    EXPECT_EQ(
        markTableOf(kMaintCodes, MarkForm::Word),
        QStringLiteral(
            "a良好b交換c修理d調整e締付f清掃g給油r省略q　　p／　o分解h分良i分交j分修k分調l分締m分清n分給"));
    // The pop-up lists the same 18 maintenance meanings in another order, with the signs and
    // capitals of the sheet in place of the letters a to g and o to r.
    EXPECT_EQ(
        markTableOf(kPopupMaintCodes, MarkForm::Word),
        QStringLiteral(
            "h分良i分交j分修k分調l分締m分清n分給:分解ﾚ良好_交換$修理A調整T締付C清掃L給油/／　&省略 　　"));
    EXPECT_EQ(markTableOf(kMaintCodes, MarkForm::Mark).size(), 36);
    // The seven codes h to n fill the first 14 units in pairs, so the entry for the colon starts
    // at index 14.
    EXPECT_EQ(markTableOf(kPopupMaintCodes, MarkForm::Mark).mid(14, 4), QStringLiteral(":○ﾚレ"));
    EXPECT_EQ(acceptWordOfCode(u'a'), QString()) << "a maintenance code has no acceptance word";
}

struct StateCase {
    const char16_t* shown;
    MarkState state;
    uint32_t colour;
};

TEST(SheetMarkTables, ShownMarksGiveTheStateColours)
{
    // A ring or 分解 alone still counts as open work, just like an empty or blank field. Blanks
    // around a mark are ignored, and both the one-character acceptance words and the two-character
    // words are recognised.
    const StateCase cases[] = {
        {u"", MarkState::ToDo, 0x00FFFF},       {u"　", MarkState::ToDo, 0x00FFFF},
        {u"○", MarkState::ToDo, 0x00FFFF},      {u"分解", MarkState::ToDo, 0x00FFFF},
        {u"分", MarkState::ToDo, 0x00FFFF},     {u"ﾚ", MarkState::Good, 0xE0E0E0},
        {u" レ ", MarkState::Good, 0xE0E0E0},   {u"良好", MarkState::Good, 0xE0E0E0},
        {u"P", MarkState::Good, 0xE0E0E0},      {u"省略", MarkState::Good, 0xE0E0E0},
        {u"／　", MarkState::Good, 0xE0E0E0},   {u"良", MarkState::Good, 0xE0E0E0},
        {u"省", MarkState::Good, 0xE0E0E0},     {u"×", MarkState::Done, 0xFFFF00},
        {u"\uE6DC", MarkState::Done, 0xFFFF00}, {u"交換", MarkState::Done, 0xFFFF00},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.shown).toStdString());
        EXPECT_EQ(markStateOf(QString::fromUtf16(c.shown)), c.state);
        EXPECT_EQ(markColourOf(QString::fromUtf16(c.shown)), c.colour);
    }
}

// The outline ops of the open document.
QVector<printer::PrintOp> pathsOf(const printer::RecordingDevice& rec)
{
    // Collects across all pages in drawing order; text and box operations are left out.
    QVector<printer::PrintOp> paths;
    for (const printer::PrintPage& page : rec.pages())
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Path)
                paths << op;
    return paths;
}

TEST_F(MarksTest, EveryCodePrintsItsMarkOrItsWord)
{
    for (const CodeCase& c : kCodes) {
        for (const QChar code : QString::fromUtf16(c.codes)) {
            for (const bool words : {false, true}) {
                // Starts a new document for each combination, so that the operations read below
                // come from this one call.
                rec.startDoc();
                QString mark = words ? wordOfCode(code, true) : markOfCode(code, true);
                // Print_Marks takes the text as a variable it could change; the copy shows that
                // the caller gets it back unaltered.
                const QString before = mark;
                Print_Marks(item, mark, false);
                EXPECT_EQ(mark, before);
                // The text is joined from all operations, so the check holds whether a word is
                // drawn in one piece or several.
                QString drawn;
                for (const printer::PrintOp& op : rec.texts())
                    drawn += op.text;
                SCOPED_TRACE(QString(code).toStdString());
                if (!words && isMarkGlyph(before.at(0))) { // drawn as its outline from the shape table
                    EXPECT_TRUE(drawn.isEmpty());
                    const auto paths = pathsOf(rec);
                    // Stops the test here on a wrong count, because the next line reads the first
                    // element.
                    ASSERT_EQ(paths.size(), 1);
                    EXPECT_EQ(paths[0].path, markGlyphOutline(before.at(0)));
                } else {
                    EXPECT_EQ(drawn, before);
                }
            }
        }
    }
}

// Every glyph is the ring with its own inner mark: the bare ring is empty inside, the others are not,
// and no two glyphs are alike.
TEST_F(MarksTest, GlyphOutlinesComeFromOneShapeTable)
{
    // The glyph is described in a square of side 1. The ring's centre lies 0.38 above the
    // baseline; a point 0.44 above the centre must hit the ring and one 0.35 above it must fall in
    // the gap within.
    const QPointF centre(0.5, kMarkGlyphBaseline - 0.38);
    QVector<QPainterPath> seen;
    for (char16_t c = kFirstMarkGlyph; c <= kLastMarkGlyph; ++c) {
        const QPainterPath p = markGlyphOutline(QChar(c));
        ASSERT_FALSE(p.isEmpty()) << int(c);
        // Winding fill keeps overlapping strokes solid. Under the odd-even rule the crossing of
        // two strokes could turn into a hole.
        EXPECT_EQ(p.fillRule(), Qt::WindingFill);
        EXPECT_TRUE(p.contains(QPointF(0.5, kMarkGlyphBaseline - 0.38 - 0.44))) << int(c);  // the ring
        EXPECT_FALSE(p.contains(QPointF(0.5, kMarkGlyphBaseline - 0.38 - 0.35))) << int(c); // inside it
        EXPECT_TRUE(p.boundingRect().width() <= 1.0 && p.boundingRect().bottom() <= 1.0);
        EXPECT_FALSE(seen.contains(p)) << int(c);
        seen << p;
    }
    EXPECT_FALSE(markGlyphOutline(QChar(kFirstMarkGlyph)).contains(centre));
    EXPECT_TRUE(markGlyphOutline(QChar(u'\uE6DD')).contains(centre)); // the cross meets in the middle
    EXPECT_TRUE(markGlyphOutline(u'○').isEmpty());

    // A text with a glyph prints the text around it and the outline in its place, on the text's baseline.
    rec.startDoc();
    QString text = QStringLiteral("分\uE6DD");
    rec.setFontSize(10);
    outputText(50, 60, text);
    const auto paths = pathsOf(rec);
    ASSERT_EQ(paths.size(), 1);
    // The outline starts where the text before it ends, so its left edge is 50 plus the width of
    // 分.
    EXPECT_NEAR(paths[0].x1, 50 + rec.textWidth(QStringLiteral("分")), 1e-9);
    // The side of the glyph square is the font size in millimetres: 10 points times 25.4 / 72 is
    // about 3.53.
    EXPECT_NEAR(paths[0].x2, 10 * 25.4 / 72, 1e-9);
    // y1 is the top of the square. Going down by the baseline share of its side must reach the
    // baseline of text whose top is at 60.
    EXPECT_NEAR(paths[0].y1 + kMarkGlyphBaseline * paths[0].x2, 60 + printer::measureTextAscent(rec.style()),
                1e-9);
}

TEST_F(MarksTest, ComposedCompletionMarkIsAMagentaRingWithTheMarkInside)
{
    // Code S gives the single glyph U+E6DC. In composed form it is drawn as two texts, a ring and
    // レ, while the caller's string keeps the glyph.
    QString mark = markOfCode(u'S', true);
    Print_Marks(item, mark, true);
    const auto t = rec.texts();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].text, QStringLiteral("○"));
    EXPECT_EQ(t[0].style.color, QColor(255, 0, 255));
    EXPECT_DOUBLE_EQ(t[0].style.fontSize, 17.5);
    // The ring is measured in its own recorded style, since it is set at 1.75 times the item's
    // size: 17.5 instead of 10.
    printer::TextStyle ring = t[0].style;
    EXPECT_NEAR(t[0].x1, 102 - printer::measureTextWidth(ring, QStringLiteral("○")) / 3.5, 1e-6);
    EXPECT_NEAR(t[0].y1, 49 - printer::measureTextHeight(ring, QStringLiteral("○")) / 4, 1e-6);
    EXPECT_EQ(t[1].text, QStringLiteral("レ"));
    EXPECT_EQ(t[1].style.color, QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(t[1].style.fontSize, 10);
    EXPECT_EQ(mark, QString(QChar(0xE6DC)));
}

TEST_F(MarksTest, ComposedStylesOfOtherMarksAndWords)
{
    QString ring = QStringLiteral("Ａ");
    Print_Marks(item, ring, true); // not a dismantled glyph: a small ring inside
    QString word = QStringLiteral("分交");
    Print_Marks(item, word, true);
    QString other = QStringLiteral("良好");
    Print_Marks(item, other, true);
    const auto t = rec.texts();
    // Three calls give two texts each, so indexes 0 and 1 belong to Ａ, 2 and 3 to 分交, and 4 and 5
    // to 良好.
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[1].text, QStringLiteral("○"));
    EXPECT_EQ(t[2].text, QStringLiteral("分"));
    EXPECT_EQ(t[2].style.color, QColor(255, 0, 255));
    // The two halves of the word are spread around the item's position, one half a character to
    // the left and the other half a character to the right.
    EXPECT_NEAR(t[2].x1, 102 - rec.textWidth(QStringLiteral("分")) / 2, 1e-6);
    EXPECT_EQ(t[3].text, QStringLiteral("交"));
    EXPECT_NEAR(t[3].x1, 102 + rec.textWidth(QStringLiteral("交")) / 2, 1e-6);
    EXPECT_EQ(t[5].text, QStringLiteral("分"));
}

TEST_F(MarksTest, PlainRingsAreLargerAndWordsShiftLeft)
{
    QString ring = QStringLiteral("○");
    Print_Marks(item, ring, false);
    QString word = QStringLiteral("良好");
    Print_Marks(item, word, false);
    QString missing = QStringLiteral("レ");
    Print_Marks(QStringLiteral("無い項目"), missing, false);
    const auto t = rec.texts();
    // Three calls but two texts: an item that the layout does not have prints nothing.
    ASSERT_EQ(t.size(), 2);
    // A plain ring is set at 1.5 times the item's size, while a word keeps size 10 and moves left
    // by a quarter of its width.
    EXPECT_DOUBLE_EQ(t[0].style.fontSize, 15);
    EXPECT_DOUBLE_EQ(t[1].style.fontSize, 10);
    EXPECT_NEAR(t[1].x1, 102 - rec.textWidth(word) / 4, 1e-6);
    EXPECT_DOUBLE_EQ(t[1].y1, 49);
}

} // namespace
} // namespace lm::test
