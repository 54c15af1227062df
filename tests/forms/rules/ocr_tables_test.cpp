// The OCR sheets' position tables hold exactly the controls of their sheets, the printed code captions
// with their box and code, and the digit panels that open the change-entry window; and every item a
// sheet's print addresses is an item of its shipped layout.

#include "forms/ocr_fixture.h"

#include "print/layout_items.h"

#include <QSet>

namespace lm::forms::ocr_tables_test
{
namespace
{

using namespace ocrctl;

// "0-3,7,9-10" as indices.
QVector<int> ocrIndexList(const char* ranges)
{
    // Indices come out in the order the ranges are written, with no sorting and no removal of
    // repeats, so a list meant to equal a sheet's own index list must be written in that list's
    // order and without overlaps.
    QVector<int> out;
    // An empty string yields no parts and so an empty list, which is how a case says that a sheet
    // has none of a control.
    for (const QString& part : QString::fromLatin1(ranges).split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        // A part without a dash falls back to its own start as the end: "7" gives just 7, while
        // "9-10" gives 9 and 10. The end is inclusive, and a range written backwards adds nothing.
        for (int i = ends[0].toInt(); i <= ends.value(1, ends[0]).toInt(); ++i)
            out.append(i);
    }
    return out;
}

// One control array of one sheet. The sheet is held as its accessor function, which the test calls
// when it reaches the row.
struct OcrRangeCase {
    const OcrSheetTraits& (*sheet)();
    const char* control;
    const char* indices;
};

// Whole index lists are compared, so a control missing from a position table fails the test just
// as an extra one does.
TEST(OcrTables, EachSheetHasExactlyItsControls)
{
    // The gaps are part of the expectation: "0-40,42-49,58-64" asks for 41 + 8 + 7 = 56 panels and
    // also says that 41 and 50 to 57 do not exist on that sheet.
    const OcrRangeCase cases[] = {
        {ocrSheet1, "imText2", "0-224"},
        {ocrSheet1, "SSPanel2", "0-64"},
        {ocrSheet1, "Label3", "0-2,12-34,55-76,118-139,155-176,219-224"},
        {ocrSheet1, "Label2", "0-188"},
        {ocrSheet1, "imText1", "0-12"},
        {ocrSheet1, "SSCheck1", "0-3"},
        {ocrSheet1, "SSCheck2", "0-2"},
        {ocrSheet1, "SSCheck3", "0-10"},
        {ocrSheet1, "imDate1", "0-1"},
        {ocrSheet3, "imText2", "0-47"},
        {ocrSheet3, "SSPanel2", "0-40,42-49,58-64"},
        {ocrSheet3, "Label3", "0-2,12-34"},
        {ocrSheet3, "Label2", "0-99,174"},
        {ocrSheet3, "imText1", "0-13"},
        {ocrSheet3, "SSCheck1", "0-5"},
        {ocrSheet3, "SSCheck3", "0-9"},
        {ocrSheet3S, "imText2", "0-41"},
        {ocrSheet3S, "SSPanel2", "0-18,35-40,58-64"},
        {ocrSheet3S, "Label3", "0-2,12-18"},
        {ocrSheet3S, "Label2", "0-39,81-93,174"},
        {ocrSheet3S, "imText1", "0-1,3-4,7-8,11"},
        {ocrSheet3S, "SSCheck1", "0,2-3"},
        {ocrSheet3S, "SSCheck3", ""},
    };
    for (const OcrRangeCase& c : cases) {
        const OcrSheetState st(c.sheet());
        EXPECT_EQ(st.indices(QString::fromLatin1(c.control)), ocrIndexList(c.indices))
            << c.sheet().formName().toStdString() << " " << c.control;
    }
}

// The printed code captions: label index, box and code.
struct OcrMarkCase {
    int label;
    // The box and the code together form the caption's Tag. The code stays text because it is
    // compared as text.
    int box;
    const char* code;
};

// The label is the key and must not repeat, but box and code may: labels 33 and 34 both stand for
// code 2 of box 7. A label left out, such as 11, is expected to carry no Tag, so leaving one out
// is itself a statement.
const OcrMarkCase kSheet1Marks[] = {
    {1, 0, "1"},     {2, 0, "2"},     {3, 0, "3"},     {4, 0, "4"},     {5, 0, "5"},     {6, 0, "6"},
    {7, 0, "7"},     {8, 0, "8"},     {9, 0, "9"},     {10, 0, "11"},   {12, 2, "1"},    {13, 2, "2"},
    {14, 2, "3"},    {15, 2, "4"},    {22, 5, "1"},    {23, 5, "2"},    {24, 6, "1"},    {25, 6, "2"},
    {26, 6, "3"},    {27, 6, "4"},    {28, 6, "5"},    {29, 6, "6"},    {30, 6, "7"},    {32, 7, "1"},
    {33, 7, "2"},    {34, 7, "2"},    {35, 8, "1"},    {36, 8, "1"},    {37, 8, "2"},    {38, 8, "2"},
    {39, 8, "3"},    {40, 8, "3"},    {41, 8, "4"},    {42, 8, "4"},    {44, 9, "1"},    {45, 9, "2"},
    {46, 9, "3"},    {47, 9, "4"},    {48, 9, "5"},    {49, 9, "6"},    {50, 9, "7"},    {51, 9, "8"},
    {54, 11, "1"},   {55, 11, "1"},   {56, 11, "2"},   {57, 11, "2"},   {58, 11, "3"},   {59, 11, "3"},
    {61, 12, "1"},   {62, 12, "2"},   {64, 13, "1"},   {65, 13, "2"},   {66, 14, "1"},   {67, 14, "1"},
    {68, 14, "2"},   {69, 14, "2"},   {70, 14, "3"},   {71, 14, "3"},   {72, 14, "4"},   {73, 14, "4"},
    {75, 15, "1"},   {76, 15, "2"},   {77, 15, "3"},   {78, 15, "3"},   {79, 15, "4"},   {80, 15, "5"},
    {82, 16, "1"},   {83, 16, "2"},   {84, 16, "3"},   {85, 16, "4"},   {86, 16, "5"},   {97, 19, "1"},
    {98, 19, "2"},   {99, 19, "3"},   {103, 20, "1"},  {104, 20, "1"},  {105, 20, "1"},  {118, 82, "1"},
    {119, 82, "1"},  {123, 103, "1"}, {124, 103, "1"}, {125, 103, "1"}, {134, 140, "1"}, {135, 140, "1"},
    {136, 140, "1"}, {143, 177, "1"}, {144, 177, "2"}, {145, 177, "3"}, {146, 177, "4"}, {147, 177, "5"},
    {148, 177, "6"}, {149, 177, "7"}, {150, 177, "8"}, {151, 177, "9"}, {152, 177, "0"}, {176, 216, "1"},
    {177, 216, "2"}, {178, 216, "3"}, {179, 216, "5"}, {180, 217, "1"}, {181, 217, "2"}, {182, 217, "3"},
    {183, 217, "8"}, {184, 217, "9"}, {186, 218, "1"}};
// Rows run by box, not by label, which is why 95 to 99 stand before 44. The order has no effect on
// the check. The code need not follow the label either: label 7 carries code 8.
const OcrMarkCase kSheet3Marks[] = {
    {1, 0, "1"},   {2, 0, "2"},   {3, 0, "3"},   {4, 0, "4"},   {5, 0, "5"},   {6, 0, "6"},   {7, 0, "8"},
    {10, 1, "1"},  {16, 3, "1"},  {17, 3, "2"},  {18, 4, "1"},  {19, 4, "2"},  {20, 4, "3"},  {21, 4, "4"},
    {22, 4, "5"},  {23, 4, "6"},  {24, 4, "7"},  {26, 5, "1"},  {27, 6, "1"},  {28, 6, "2"},  {29, 6, "3"},
    {30, 6, "4"},  {32, 7, "1"},  {33, 7, "2"},  {34, 7, "3"},  {35, 7, "4"},  {95, 9, "1"},  {96, 9, "2"},
    {97, 9, "3"},  {98, 9, "8"},  {99, 9, "9"},  {44, 10, "1"}, {45, 10, "2"}, {47, 11, "1"}, {48, 11, "2"},
    {49, 11, "3"}, {50, 11, "3"}, {51, 11, "4"}, {52, 11, "4"}, {53, 12, "1"}, {54, 12, "1"}, {55, 12, "2"},
    {56, 12, "2"}, {57, 12, "4"}, {58, 12, "4"}, {60, 13, "1"}, {61, 13, "2"}, {62, 13, "3"}, {64, 13, "5"},
    {67, 14, "1"}, {68, 14, "3"}, {69, 14, "4"}, {70, 14, "5"}};
// The same label can mean something else on another sheet: label 7 is box 2, code 4 here, but box
// 0, code 8 in the table above.
const OcrMarkCase kSheet3SMarks[] = {{2, 1, "1"},   {4, 2, "1"},  {5, 2, "2"},   {6, 2, "3"},   {7, 2, "4"},
                                     {10, 4, "1"},  {11, 4, "2"}, {12, 4, "4"},  {13, 4, "4"},  {14, 5, "1"},
                                     {15, 5, "4"},  {17, 6, "1"}, {18, 6, "2"},  {19, 6, "3"},  {21, 7, "1"},
                                     {22, 7, "4"},  {23, 7, "5"}, {35, 41, "1"}, {36, 41, "2"}, {37, 41, "3"},
                                     {38, 41, "8"}, {39, 41, "9"}};

// Checks both directions: each listed caption has its Tag, and each unlisted one has none. N is
// deduced from the array, so a row added to a table is covered without a count to maintain.
template <size_t N> void expectOcrMarks(const OcrSheetTraits& sheet, const OcrMarkCase (&marks)[N])
{
    const OcrSheetState st(sheet);
    QSet<int> listed;
    for (const OcrMarkCase& m : marks) {
        listed.insert(m.label);
        // The row {10, 0, "11"} expects the Tag "0,11".
        EXPECT_EQ(st.at(Caption, m.label).Tag, QStringLiteral("%1,%2").arg(m.box).arg(QLatin1String(m.code)))
            << sheet.formName().toStdString() << " Label2(" << m.label << ")";
    }
    // Every other caption is a plain one: a click on it does nothing.
    for (int i : st.indices(Caption)) {
        if (!listed.contains(i)) {
            EXPECT_TRUE(st.at(Caption, i).Tag.isEmpty())
                << sheet.formName().toStdString() << " Label2(" << i << ")";
        }
    }
}

TEST(OcrTables, CodeCaptionsCarryTheirBoxAndCode)
{
    expectOcrMarks(ocrSheet1(), kSheet1Marks);
    expectOcrMarks(ocrSheet3(), kSheet3Marks);
    expectOcrMarks(ocrSheet3S(), kSheet3SMarks);
}

// The loop walks the panels the sheet really has and sorts each into one of three groups by its
// index. Which panels exist is settled by EachSheetHasExactlyItsControls.
TEST(OcrTables, DigitPanelsThatOpenTheChangeWindow)
{
    const struct {
        const OcrSheetTraits& (*sheet)();
        const char* edit;
        const char* fixed; // "EDIT×" in the design
    } cases[] = {{ocrSheet1, "12-34,35-42,52-57", ""},
                 {ocrSheet3, "12-34,35-40,42-49", ""},
                 {ocrSheet3S, "12-18,35-40", "0-11"}};
    for (const auto& c : cases) {
        const OcrSheetState st(c.sheet());
        const QVector<int> edit = ocrIndexList(c.edit), fixed = ocrIndexList(c.fixed);
        for (int i : st.indices(Panel)) {
            const QString tag = st.at(Panel, i).Tag;
            // The edit list is looked up first, then the fixed one; a panel in neither must have
            // an empty Tag. On the third sheet panel 12 expects EDIT○, panel 5 EDIT×, and panel 58
            // nothing.
            const QString want = edit.contains(i)    ? QStringLiteral("EDIT○")
                                 : fixed.contains(i) ? QStringLiteral("EDIT×")
                                                     : QString();
            EXPECT_EQ(tag, want) << c.sheet().formName().toStdString() << " SSPanel2(" << i << ")";
            // A tooltip must be present exactly where a Tag is, for both kinds of tagged panel.
            // Its wording is not compared.
            EXPECT_EQ(st.at(Panel, i).ToolTip.isEmpty(), want.isEmpty()) << i;
        }
    }
}

TEST(OcrTables, EveryPrintedItemIsAnItemOfTheShippedLayout)
{
    const struct {
        const OcrSheetTraits& (*sheet)();
        print::OcrDocument document;
    } cases[] = {{ocrSheet1, print::OcrDocument::Sheet1},
                 {ocrSheet3, print::OcrDocument::Sheet3},
                 {ocrSheet3S, print::OcrDocument::Sheet3S}};
    for (const auto& c : cases) {
        QSet<QString> names;
        for (const print::LayoutItemName& n : print::ocrItemNames(c.document))
            names.insert(n.name);
        const OcrSheetTraits& t = c.sheet();
        // Both tables are joined so that one loop covers their rows.
        for (const OcrPrintRow& r : t.tableA + t.tableB) {
            // By default the row's item is a complete layout name. For the ways below it is a
            // stem, or only one of several names, and the list is replaced. KindTick items are
            // numbered from 0, so a count of 5 looks up the stem with 0 and with 4.
            QStringList items{r.item};
            if (r.way == OcrWay::KindTick)
                items = {r.item + QStringLiteral("0"), r.item + QString::number(r.count - 1)};
            if (r.way == OcrWay::EraDate)
                items = {r.item + QStringLiteral("(年)"), r.item + QStringLiteral("(日)")};
            // Company items are numbered from 1, so here a count of 5 looks up 1 and 5, unlike the
            // ticks above.
            if (r.way == OcrWay::Company)
                items = {r.item + QStringLiteral("1"), r.item + QString::number(r.count)};
            // The names for this way are fixed; the row's own item plays no part in the lookup.
            if (r.way == OcrWay::Applicant)
                items = {QStringLiteral("受検者氏名"), QStringLiteral("受検者住所2")};
            // The row's own item is kept and a second, fixed name is looked up beside it.
            if (r.way == OcrWay::CorpName)
                items = {r.item, QStringLiteral("法人代表者")};
            for (const QString& item : items)
                EXPECT_TRUE(names.contains(item)) << t.formName().toStdString() << ": " << item.toStdString();
        }
        for (const OcrLayoutAddition& a : t.layoutAdditions)
            EXPECT_TRUE(names.contains(a.testItem)) << a.testItem.toStdString();
        // The certificate item is a field of the sheet itself, not a table row, so the loops above
        // do not reach it.
        EXPECT_TRUE(names.contains(t.certItem));
    }
}

} // namespace
} // namespace lm::forms::ocr_tables_test
