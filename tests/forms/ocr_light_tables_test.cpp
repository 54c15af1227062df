// The light-vehicle OCR sheets' position tables: each page holds exactly the controls of its sheet, the
// printed code captions carry their box and code, the digit panels that open the change window carry
// their tag, the fixed "0" panels their caption; and every item the sheets print (and append) is an item
// of their shipped layouts.

#include "ocr_fixture.h"

#include "forms/ocr/ocr_legends.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "print/layout_items.h"

#include <QSet>

namespace lm::forms::ocr_light_tables_test
{
namespace
{

using namespace ocrctl;

// "0-3,7,9-10" as indices.
QVector<int> lightIndexList(const char* ranges)
{
    // Both ends of a range count, so "0-3,7,9-10" gives 0, 1, 2, 3, 7, 9, 10. The indices come out
    // in the order written, and the callers that compare whole lists depend on that order.
    QVector<int> out;
    // Skipping empty parts makes "" an empty list, which a row uses to say that no control is
    // expected; otherwise the empty part would read as index 0.
    for (const QString& part : QString::fromLatin1(ranges).split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        // A part without a dash has no second end, so value() falls back on the first: "7" runs
        // from 7 to 7 and adds one index.
        for (int i = ends[0].toInt(); i <= ends.value(1, ends[0]).toInt(); ++i)
            out.append(i);
    }
    return out;
}

// The indices of a control on one page ('0', '1', '2'; 'A' every page).
QVector<int> onPage(const OcrSheetState& st, const QString& control, QChar page)
{
    QVector<int> out;
    // The indices keep the order st.indices() gives them, which the comparison with
    // lightIndexList() relies on. 'A' leaves Area unread, for a sheet whose controls are listed
    // without regard to a page.
    for (int i : st.indices(control))
        if (page == u'A' || st.at(control, i).Area == page)
            out.append(i);
    return out;
}

// One control array on one page of one sheet, with the indices expected there. The sheet is held
// as a function, so its traits are fetched when the test runs the row and not when the table is
// built.
struct LightPageCase {
    const OcrSheetTraits& (*sheet)();
    const char* control;
    char page;
    // In the notation of lightIndexList(), ascending; an empty string expects none of that
    // control.
    const char* indices;
};

TEST(OcrLightTables, EachPageHoldsExactlyItsControls)
{
    // A pair of control and page is compared only when it has a row, so a control array added to a
    // page needs its row here. The gaps matter as much as the ranges: "0-5,12-31" also fails if a
    // control 6 to 11 appears on that page.
    const LightPageCase cases[] = {
        {ocrSheetK1, "imText1", '0', "0"},
        {ocrSheetK1, "imText1", '2', "1-11"},
        {ocrSheetK1, "imText2", '0', "0-84"},
        {ocrSheetK1, "imText2", '1', "90-147,150-187,200-207,215-244"},
        {ocrSheetK1, "Label3", '0', "0-5,12-31,62-83"},
        {ocrSheetK1, "Label3", '1', "126-147,165-186"},
        {ocrSheetK1, "SSPanel2", '0', "0-31,41-48"},
        {ocrSheetK1, "SSPanel2", '1', "32-40,49-54,58-64"},
        {ocrSheetK1, "SSPanel1", '0', "0-3"},
        {ocrSheetK1, "SSPanel1", '1', "4"},
        {ocrSheetK1, "SSCheck1", '2', "0-3"},
        {ocrSheetK1, "SSCheck3", '0', "0-5"},
        {ocrSheetK1, "imDate1", '1', "0"},
        {ocrSheetK1, "Combo4", '1', "0"},
        {ocrSheetK2, "imText1", '0', "0"},
        {ocrSheetK2, "imText1", '2', "1-5"},
        {ocrSheetK2, "imText2", '0', "0-25"},
        {ocrSheetK2, "imText2", '1', "50-156"},
        {ocrSheetK2, "Label3", '0', "0-5,16-42,95-114"},
        {ocrSheetK2, "Label3", '1', "50-72"},
        {ocrSheetK2, "SSPanel2", '0', "0-11,16-82,95-114"},
        {ocrSheetK2, "SSPanel2", '1', "12-15,83-84"},
        {ocrSheetK2, "SSPanel1", '0', "0-3"},
        {ocrSheetK2, "SSPanel1", '1', "4"},
        {ocrSheetK2, "SSCheck1", '2', "0-1"},
        {ocrSheetK2, "SSCheck3", '0', "0-2"},
        {ocrSheetK2, "imDate1", '1', "0"},
        {ocrSheetK3, "imText1", '0', "0"},
        {ocrSheetK3, "imText1", '1', "1-6,11-14"},
        {ocrSheetK3, "imText2", '0', "0-14,17-47"},
        {ocrSheetK3, "Label3", '0', "0-5,12-31"},
        {ocrSheetK3, "SSPanel2", '0', "0-31,35-40,42-49,58-64"},
        {ocrSheetK3, "SSPanel1", '0', "0-4"},
        {ocrSheetK3, "SSCheck1", '1', "0-5"},
        {ocrSheetK3, "SSCheck3", '0', "0-7"},
        {ocrSheetK3, "imDate1", '0', "0"},
        {ocrSheetK2S, "imText1", 'A', "0-1,3-4,7-8,11"},
        {ocrSheetK2S, "imText2", 'A', "0-8,10-40"},
        {ocrSheetK2S, "Label3", 'A', "0-2,12-18"},
        {ocrSheetK2S, "SSPanel2", 'A', "0-18,35-40,58-64"},
        {ocrSheetK2S, "SSPanel1", 'A', "0-4"},
        {ocrSheetK2S, "SSPanel3", 'A', "0-22"},
        {ocrSheetK2S, "SSCheck1", 'A', "0,2-3"},
        {ocrSheetK2S, "SSCheck3", 'A', ""},
        {ocrSheetK2S, "imDate1", 'A', "0"},
    };
    for (const LightPageCase& c : cases) {
        // The state is built from the sheet's traits alone, with no form opened and no job loaded,
        // so what is compared is the design and not what opening a sheet changes.
        const OcrSheetState st(c.sheet());
        // The whole lists are compared, so a missing index, an extra one and a different order
        // each fail the row.
        EXPECT_EQ(onPage(st, QString::fromLatin1(c.control), QChar(char16_t(c.page))),
                  lightIndexList(c.indices))
            << c.sheet().formName().toStdString() << " " << c.control << " page " << c.page;
    }
    // Every control of a sheet with pages stands on one of them, or beneath them.
    for (const auto sheet : {ocrSheetK1, ocrSheetK2, ocrSheetK3}) {
        const OcrSheetState st(sheet());
        // Area 'X' marks a control beneath the pages. digitValue() is -1 for a character that is
        // no digit, hence the lower bound; with a tabCount of 3, '2' passes and '3' fails.
        for (const print::ScreenPlace& p : sheet().places())
            EXPECT_TRUE(p.area == u'X' ||
                        (p.area.digitValue() >= 0 && p.area.digitValue() < sheet().tabCount))
                << p.control.toStdString() << p.index;
    }
}

// The printed code captions of one box: their Label2 indices and codes in the order of the sheet.
struct LightCodeCase {
    // The box number as it stands before the comma in the caption's tag.
    int box;
    // Pairs of caption index and code. The code is text, since it is compared with the tag's
    // characters and can have two digits.
    std::vector<std::pair<int, const char*>> codes;
};

// Checks the captions both ways: each listed one must exist and carry its tag, and each one not
// listed must carry none. A code caption added to a sheet therefore fails until it is listed. The
// function returns void because ASSERT_TRUE leaves it with a plain return; the caller then still
// goes on to its next sheet.
void expectLightCodes(const OcrSheetTraits& sheet, const std::vector<LightCodeCase>& cases)
{
    const OcrSheetState st(sheet);
    QSet<int> listed;
    for (const LightCodeCase& c : cases)
        for (const auto& [label, code] : c.codes) {
            listed.insert(label);
            // The caption has to exist before at() reads it below, so a missing one ends this
            // sheet's check here.
            ASSERT_TRUE(st.has(Caption, label))
                << sheet.formName().toStdString() << " Label2(" << label << ")";
            const OcrCtl& l = st.at(Caption, label);
            // The tag is the box, a comma and the code: caption 117 of sheet no. 1, listed under
            // box 0 with code 6, must hold "0,6".
            EXPECT_EQ(l.Tag, QStringLiteral("%1,%2").arg(c.box).arg(QLatin1String(code)))
                << sheet.formName().toStdString() << " Label2(" << label << ")";
            // A code caption begins with its code.
            EXPECT_TRUE(l.Text.startsWith(QLatin1String(code))) << l.Text.toStdString();
        }
    // What remains are captions that are plain text. A tag on one of them would tie it to a box
    // that the lists above do not give it.
    for (int i : st.indices(Caption))
        if (!listed.contains(i)) {
            EXPECT_TRUE(st.at(Caption, i).Tag.isEmpty())
                << sheet.formName().toStdString() << " Label2(" << i << ")";
        }
}

TEST(OcrLightTables, CodeCaptionsCarryTheirBoxAndCode)
{
    // Caption indices do not follow the codes: box 0 takes 1, 4, 5, 6, 7, 8 from captions 1, 2, 3,
    // 117, 103, 104, and box 187 has its "0" on caption 87, after the others. Each pair must be
    // read from the design, not counted on from its neighbour.
    expectLightCodes(ocrSheetK1(), {{0, {{1, "1"}, {2, "4"}, {3, "5"}, {117, "6"}, {103, "7"}, {104, "8"}}},
                                    {1, {{5, "1"}}},
                                    {2, {{7, "1"}}},
                                    {4, {{9, "1"}, {10, "2"}, {11, "3"}}},
                                    {5, {{13, "1"}, {14, "2"}, {15, "3"}, {16, "4"}}},
                                    {6, {{18, "1"}, {105, "2"}}},
                                    {7, {{20, "1"}, {21, "2"}, {22, "3"}, {23, "4"}}},
                                    {8, {{28, "1"}}},
                                    {9, {{30, "1"}, {31, "2"}}},
                                    {10, {{32, "1"}, {33, "2"}, {34, "3"}, {35, "4"}, {36, "5"}}},
                                    {13, {{108, "1"}, {107, "2"}}},
                                    {14, {{40, "1"}}},
                                    {15, {{44, "1"}, {45, "2"}}},
                                    {27, {{48, "1"}}},
                                    {84, {{122, "1"}, {123, "2"}, {124, "3"}}},
                                    {90, {{118, "1"}}},
                                    {111, {{119, "1"}}},
                                    {150, {{120, "1"}}},
                                    {187,
                                     {{87, "0"},
                                      {78, "1"},
                                      {79, "2"},
                                      {80, "3"},
                                      {81, "4"},
                                      {82, "5"},
                                      {83, "6"},
                                      {84, "7"},
                                      {85, "8"},
                                      {86, "9"}}},
                                    {207, {{110, "2"}}}});
    // Box 23 lists codes of one and of two digits. A click on caption 99, code 11, fills boxes 23
    // and 24 with a 1 each, yet the tag names box 23 alone, so box 24 has no entry of its own.
    expectLightCodes(ocrSheetK2(), {{0, {{1, "4"}, {2, "5"}}},
                                    {1, {{4, "1"}}},
                                    {4, {{26, "1"}}},
                                    {5, {{6, "1"}, {7, "2"}, {8, "3"}}},
                                    {6, {{10, "1"}, {11, "2"}, {12, "3"}, {13, "4"}}},
                                    {7, {{15, "1"}}},
                                    {8, {{17, "1"}, {18, "2"}, {19, "3"}, {20, "4"}}},
                                    {9, {{28, "1"}, {29, "2"}}},
                                    {10, {{30, "1"}, {144, "2"}, {31, "5"}}},
                                    {13, {{54, "1"}, {39, "2"}}},
                                    {14, {{35, "1"}}},
                                    {21, {{45, "1"}, {46, "2"}, {47, "3"}, {48, "4"}}},
                                    {22, {{51, "1"}, {52, "2"}}},
                                    {23,
                                     {{90, "1"},
                                      {91, "2"},
                                      {92, "3"},
                                      {93, "4"},
                                      {94, "5"},
                                      {95, "6"},
                                      {96, "7"},
                                      {97, "8"},
                                      {98, "9"},
                                      {99, "11"},
                                      {100, "12"},
                                      {150, "13"},
                                      {151, "14"},
                                      {152, "15"},
                                      {153, "16"},
                                      {101, "99"}}},
                                    {25, {{61, "3"}}},
                                    {76, {{114, "1"}, {115, "2"}, {116, "3"}}},
                                    {122, {{58, "2"}}},
                                    {123, {{126, "1"}, {127, "2"}, {128, "3"}}}});
    expectLightCodes(ocrSheetK3(), {{0, {{1, "2"}, {2, "3"}, {3, "6"}, {4, "7"}, {5, "9"}}},
                                    {1, {{6, "1"}}},
                                    {2, {{10, "1"}}},
                                    {3, {{13, "1"}}},
                                    {4, {{44, "1"}, {45, "2"}}},
                                    {5, {{16, "1"}, {17, "2"}, {22, "3"}}},
                                    {6, {{18, "1"}, {19, "2"}, {20, "3"}, {21, "4"}}},
                                    {7, {{26, "1"}}},
                                    {8, {{27, "1"}, {28, "2"}, {29, "3"}, {30, "4"}}},
                                    {9, {{47, "1"}, {48, "2"}}},
                                    {10, {{53, "1"}, {55, "2"}, {57, "4"}, {58, "5"}}},
                                    {13, {{14, "1"}}},
                                    {14, {{24, "1"}, {31, "2"}, {32, "3"}}},
                                    {47, {{93, "2"}}}});
    expectLightCodes(ocrSheetK2S(), {{1, {{2, "1"}}},
                                     {2, {{4, "1"}}},
                                     {3, {{10, "1"}, {11, "2"}}},
                                     {4, {{14, "1"}, {15, "4"}, {13, "5"}}},
                                     {7, {{5, "1"}}},
                                     {8, {{41, "1"}, {42, "2"}, {43, "3"}}},
                                     {40, {{93, "2"}}}});
}

// These are the values before a job is loaded. Opening changes some of them: panel 0 of sheet no.
// 1 has no tag here but becomes "EDIT×" for a job with plates, and panel 11 of sheet no. 2 is
// empty here but shows "0" once opened.
TEST(OcrLightTables, DigitPanelsThatOpenTheChangeWindowAndTheFixedZeros)
{
    const struct {
        const OcrSheetTraits& (*sheet)();
        const char* edit;
        const char* fixed; // "EDIT×" in the design
        // Independent of the tag lists: panels 83 and 84 of sheet no. 2 stand in both, being "0"
        // in the design and still opening the change window.
        const char* zeros; // the fixed "0" panels
    } cases[] = {{ocrSheetK1, "12-31,41-48,49-54", "", ""},
                 {ocrSheetK2, "12-15,75-82,83-84,95-114", "", "47,50,54,58,62,83,84"},
                 {ocrSheetK3, "12-31,35-40,42-49", "", ""},
                 {ocrSheetK2S, "12-18,35-40", "0-11", ""}};
    for (const auto& c : cases) {
        const OcrSheetState st(c.sheet());
        const QVector<int> edit = lightIndexList(c.edit), fixed = lightIndexList(c.fixed),
                           zeros = lightIndexList(c.zeros);
        for (int i : st.indices(Panel)) {
            // A panel in neither list must have no tag at all, so a stray tag fails as surely as a
            // missing one.
            const QString want = edit.contains(i)    ? QStringLiteral("EDIT○")
                                 : fixed.contains(i) ? QStringLiteral("EDIT×")
                                                     : QString();
            EXPECT_EQ(st.at(Panel, i).Tag, want)
                << c.sheet().formName().toStdString() << " SSPanel2(" << i << ")";
            // A panel has a tooltip exactly when it has a tag, whichever of the two tags it is.
            EXPECT_EQ(st.at(Panel, i).ToolTip.isEmpty(), want.isEmpty()) << i;
            EXPECT_EQ(st.at(Panel, i).Text, zeros.contains(i) ? QStringLiteral("0") : QString()) << i;
        }
    }
    // The form codes of the four sheets.
    const struct {
        const OcrSheetTraits& (*sheet)();
        const char* code;
    } codes[] = {{ocrSheetK1, "0010"}, {ocrSheetK2, "0020"}, {ocrSheetK3, "0030"}, {ocrSheetK2S, "0031"}};
    for (const auto& c : codes) {
        const OcrSheetState st(c.sheet());
        QString code;
        // The four texts are joined in index order and compared as one code, so swapped digits
        // fail too; "0030" and "0031" differ in the last one alone.
        for (int i = 0; i < 4; ++i)
            code += st.text(Fixed, i);
        EXPECT_EQ(code, QLatin1String(c.code));
    }
}

TEST(OcrLightTables, EveryPrintedItemIsAnItemOfTheShippedLayouts)
{
    const struct {
        const OcrSheetTraits& (*sheet)();
        print::OcrDocument document;
    } cases[] = {{ocrSheetK1, print::OcrDocument::Light1},
                 {ocrSheetK2, print::OcrDocument::Light2},
                 {ocrSheetK3, print::OcrDocument::Light3},
                 {ocrSheetK2S, print::OcrDocument::Light2S}};
    // Items of the older papers that the shipped layouts leave out on purpose: sheet no. 1's single
    // certificate box and its second place of the "1 使用者" box.
    const QSet<QString> olderOnly = {QStringLiteral("証明書指示"), QStringLiteral("使用者?")};
    for (const auto& c : cases) {
        QSet<QString> names;
        // A row's item is looked up by its exact name, so the names of the document's items go
        // into a set first.
        for (const print::LayoutItemName& n : print::ocrItemNames(c.document))
            names.insert(n.name);
        const OcrSheetTraits& t = c.sheet();
        for (const OcrPrintRow& r : t.tableA + t.tableB) {
            // Most ways print the one item named in the row. The ways below replace that list with
            // the names they make from it, and since a row has one way, at most one of them
            // applies.
            QStringList items{r.item};
            if (r.way == OcrWay::EraDate)
                items = {r.item + QStringLiteral("(年)"), r.item + QStringLiteral("(日)")};
            // A numbered run is checked at its two ends: with a count of 10, the names ending in 1
            // and in 10 are looked up.
            if (r.way == OcrWay::Company)
                items = {r.item + QStringLiteral("1"), r.item + QString::number(r.count)};
            // The names here are fixed and do not use the row's own item.
            if (r.way == OcrWay::Applicant)
                items = {QStringLiteral("受検者氏名"), QStringLiteral("受検者住所2")};
            if (r.way == OcrWay::CorpName)
                items = {r.item, r.item + QStringLiteral("2"), QStringLiteral("法人代表者")};
            if (r.way == OcrWay::Name)
                items = {r.item, r.item + QStringLiteral("1"), r.item + QStringLiteral("2")};
            // The exemption is tested on the names after they are expanded and for sheet no. 1
            // alone; the same name on another sheet must be in its layout.
            for (const QString& item : items)
                if (!(t.formName() == QStringLiteral("OCRFormK1_2009") && olderOnly.contains(item))) {
                    EXPECT_TRUE(names.contains(item))
                        << t.formName().toStdString() << ": " << item.toStdString();
                }
        }
        // Appended items and the certificate item have no exemption on any sheet.
        for (const OcrLayoutAddition& a : t.layoutAdditions)
            EXPECT_TRUE(names.contains(a.testItem)) << a.testItem.toStdString();
        EXPECT_TRUE(names.contains(t.certItem));
    }
}

// Every code box of every OCR sheet has the legend its printed code captions give, and no other: the
// values of the captions' tags (a two-digit code over two boxes split by place) are its legend's codes.
TEST(OcrLegends, EachCodeBoxsLegendIsTheCodesOfItsPrintedCaptions)
{
    for (const OcrSheetTraits* t : {&ocrSheet1(), &ocrSheet3(), &ocrSheet3S(), &ocrSheetK1(), &ocrSheetK2(),
                                    &ocrSheetK3(), &ocrSheetK2S()}) {
        SCOPED_TRACE(t->caption.toStdString());
        QMap<int, QSet<QChar>> captions;
        for (const print::ScreenPlace& p : t->places()) {
            // indexOf() gives -1 for a tag without a comma, so captions that carry no code are
            // passed over here.
            const qsizetype comma = p.tag.indexOf(u',');
            if (p.control != Caption || comma <= 0)
                continue;
            const int box = p.tag.left(comma).toInt();
            const QString code = p.tag.mid(comma + 1).trimmed();
            // A two-digit code is split by place: "13" on the pair box gives it '1' and the next
            // box '3'. A one-digit code goes to the next box only, as the units. With the light
            // sheet no. 2's codes 1 to 9, 11 to 16 and 99, box 23 ends with 1 and 9, and box 24
            // with 1 to 9.
            if (box == t->pairCodeBox && code.size() == 2)
                captions[box].insert(code.at(0));
            captions[box == t->pairCodeBox ? box + 1 : box].insert(code.back());
        }
        // Without this, a sheet whose tags yielded no code would pass the loop below with nothing
        // compared.
        ASSERT_FALSE(captions.isEmpty());
        for (auto it = captions.begin(); it != captions.end(); ++it) {
            const QString legend = OcrBox_Legend(t->screen, it.key());
            // Compared as sets, so the order of the legend and a code met twice, such as the units
            // of 1 and 11, make no difference. A box with captions but no legend gives an empty
            // set and fails.
            EXPECT_EQ(QSet<QChar>(legend.begin(), legend.end()), it.value()) << "box " << it.key();
        }
        // The other direction: a legend on a box that no caption names fails. A null string means
        // no legend. The bound lies above the highest text box index listed for the light sheets,
        // 244, and has to rise with it.
        for (int box = 0; box < 250; ++box)
            EXPECT_TRUE(OcrBox_Legend(t->screen, box).isNull() || captions.contains(box)) << "box " << box;
    }
}

} // namespace
} // namespace lm::forms::ocr_light_tables_test
