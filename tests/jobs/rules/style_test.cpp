// The record-book style of the sheet: names, item groups, frame sizes, the file check and the items
// placed from the position files and the fixed tables.
#include "jobs/record_sheet/sheet_fixture.h"
#include "jobs/record_sheet/sheet_open.h"
#include "jobs/record_sheet/style_choice.h"
#include "jobs/record_sheet/style_items.h"

namespace lm::test::style_test
{
namespace
{

using namespace seibi;

// One row is the three inputs of Style_Choose and what it must leave in SheetState. The category
// goes to 記録簿, the version to KirokuboVersion and the layout to KirokuboKind. A 0 in frameWidth is
// an expected value like the others, compared and not skipped. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct StyleCase {
    const char* name;
    int category, version, layout;
    const char16_t* maint;
    const char16_t* severe;
    const char16_t* pos;
    std::array<int, 5> counts; // groups 1, 3, 4, 5, 6
    int frameHeight, frameWidth;
};

// Editions 2, 3 and 4 show as 2007, 2018 and 2021 in the names, edition 1 as no year.
// PassengerEdition1 is the row whose position file is named differently from its maintenance
// picture, so the two names must be kept apart. TwoWheelerRegionalLayout has layout 15 and still
// gets the plain names, while goods and trailers get the (大阪) ones.
const StyleCase kStyles[] = {
    {"PassengerEdition3",
     0,
     3,
     0,
     u"整備(乗用)(2018)",
     u"シビア(乗用)(2018)",
     u"整備(乗用)(2018)",
     {8, 2, 3, 3, 0},
     5340,
     0},
    {"PassengerEdition4",
     0,
     4,
     0,
     u"整備(乗用)(2021)",
     u"シビア(乗用)(2021)",
     u"整備(乗用)(2021)",
     {8, 2, 5, 3, 1},
     6830,
     0},
    {"PassengerEdition1", 0, 1, 0, u"整備乗用", u"シビア乗用", u"別表6(整備)", {8, 2, 3, 3, 0}, 5340, 0},
    {"GoodsEdition4Regional",
     1,
     4,
     15,
     u"整備(貨物)(大阪)(2021)",
     u"シビア(貨物)(大阪)(2021)",
     u"整備(貨物)(大阪)(2021)",
     {0, 0, 0, 0, 1},
     7140,
     5970},
    {"BusinessEdition2",
     2,
     2,
     0,
     u"整備(事業)(2007)",
     u"シビア(事業)(2007)",
     u"整備(事業)(2007)",
     {6, 2, 3, 3, 0},
     4760,
     0},
    {"TwoWheelerRegionalLayout",
     3,
     3,
     15,
     u"整備(二輪)(2018)",
     u"シビア(二輪)(2018)",
     u"整備(二輪)(2018)",
     {0, 0, 0, 0, 0},
     4080,
     0},
    {"TrailerEdition2",
     4,
     2,
     0,
     u"整備(トレーラー)(2007)",
     u"シビア(トレーラー)(2007)",
     u"整備(トレーラー)(2007)",
     {1, 0, 7, 7, 0},
     5220,
     3330},
    {"TrailerEdition3",
     4,
     3,
     0,
     u"整備(トレーラー)(2018)",
     u"シビア(トレーラー)(2018)",
     u"整備(トレーラー)(2018)",
     {1, 0, 7, 7, 0},
     5000,
     4100},
    {"TrailerRegional2007",
     4,
     2,
     15,
     u"整備(トレーラー)(大阪)(2007)",
     u"シビア(トレーラー)(大阪)(2007)",
     u"整備(トレーラー)(大阪)(2007)",
     {0, 0, 0, 0, 0},
     3630,
     5970},
};

class StyleChoice : public ::testing::TestWithParam<StyleCase>
{
};

TEST_P(StyleChoice, GivesNamesGroupsAndFrame)
{
    const StyleCase& c = GetParam();
    SheetState s;
    s.sharyo.記録簿 = uint8_t(c.category);
    s.set.KirokuboVersion = c.version;
    s.set.KirokuboKind = c.layout;
    // A refused style ends the case here, because the names and counts below mean nothing without
    // a chosen style.
    ASSERT_TRUE(Style_Choose(s).ok);
    EXPECT_EQ(s.MaintStyleName, QString::fromUtf16(c.maint));
    EXPECT_EQ(s.SevereStyleName, QString::fromUtf16(c.severe));
    EXPECT_EQ(s.MaintPosName, QString::fromUtf16(c.pos));
    // The counts in a row are packed, while groupCount is indexed by group number, so this table
    // translates. For TrailerEdition2, {1, 0, 7, 7, 0} means groupCount[1] = 1, [3] = 0, [4] = 7,
    // [5] = 7 and [6] = 0.
    const int groups[5] = {1, 3, 4, 5, 6};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s.groupCount[size_t(groups[k])], c.counts[size_t(k)]) << "group " << groups[k];
    EXPECT_EQ(s.severeFrame.height(), c.frameHeight);
    EXPECT_EQ(s.severeFrame.width(), c.frameWidth);
    // The second picture's height hangs on the category alone: 3240 for the two-wheeler row, 0 for
    // the rest.
    EXPECT_EQ(s.picture2Height, c.category == 3 ? 3240 : 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleChoice, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param.name); });

// Two different refusals: a trailer with edition 1, and category 7, which has no style. Both run
// on one SheetState, so the second result must carry its own message and nothing of the first. The
// first text ends right after "ファイル名 = ", as no file belongs to this refusal.
TEST(StyleChoiceRefusals, StylesThatCannotBeChosenGiveTheirMessages)
{
    SheetState s;
    s.sharyo.記録簿 = 4;
    s.set.KirokuboVersion = 1;
    StyleResult r = Style_Choose(s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Style_MessageText(r),
              QStringLiteral("トレーラー用記録簿の様式に対応していないため実行できません｡\r\n"
                             "同一性を開いて様式を指定するか､手書きして下さい｡\r\nファイル名 = "));
    s.sharyo.記録簿 = 7;
    s.set.KirokuboVersion = 2;
    r = Style_Choose(s);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("記録簿の様式が指定されていないため実行できません｡")));
    EXPECT_EQ(InputMode_Name(4), QStringLiteral("依頼事項"));
    EXPECT_EQ(InputMode_Caption(4), QStringLiteral("作業指示 (依頼事項限定モード)"));
}

TEST(StyleChoiceAdjust, Layout15EmptiesTheFreeGroupsAndLayout14GivesItsRows)
{
    // Style_Choose already gives groups 1, 3, 4 and 5 no items for this combination, as
    // GoodsEdition4Regional shows, so Style_Adjust must keep them at 0 and leave group 6 its one
    // item.
    SheetState s;
    s.sharyo.記録簿 = 1;
    s.set.KirokuboVersion = 4;
    s.set.KirokuboKind = 15;
    ASSERT_TRUE(Style_Choose(s).ok);
    Style_Adjust(s, true);
    for (int g : {1, 3, 4, 5})
        EXPECT_EQ(s.groupCount[size_t(g)], 0) << g;
    EXPECT_EQ(s.groupCount[6], 1);
    EXPECT_EQ(s.groupLabels[1], LabelArray::Label3);
    EXPECT_EQ(s.groupBoxes[3], BoxArray::ImText3);
    EXPECT_EQ(s.groupLabels[0], LabelArray::Label2);

    // A fresh state, so that the counts and control arrays of layout 15 cannot carry over into the
    // layout 14 checks.
    s = SheetState{};
    s.sharyo.記録簿 = 1;
    s.set.KirokuboVersion = 2;
    s.set.KirokuboKind = 14;
    ASSERT_TRUE(Style_Choose(s).ok);
    Style_Adjust(s, true);
    EXPECT_EQ(s.groupCount[4], 24);
    // From here the same state is chosen again with other inputs, so each pair of calls must
    // replace the old row count: it goes from 24 up to 30 and then down to 3. A count that was
    // only ever raised would fail at the last step.
    s.sharyo.記録簿 = 3;
    Style_Choose(s);
    Style_Adjust(s, true);
    EXPECT_EQ(s.groupCount[4], 30) << "two-wheelers' rows, on the other-items tab only";
    s.sharyo.記録簿 = 1;
    s.set.KirokuboVersion = 1;
    Style_Choose(s);
    Style_Adjust(s, true);
    EXPECT_EQ(s.groupCount[4], 3) << "the older record book keeps its rows";
}

class StyleFiles : public SheetTest
{
};

TEST_F(StyleFiles, TheFirstMissingFileIsNamedInOrder)
{
    // The category is left at its default, which the expected names show to be the passenger car.
    // No file exists at first. Each stage then adds some, and the check must move on to the next
    // missing one.
    SheetState s;
    s.set = sheetSettings();
    s.set.KirokuboVersion = 3;
    ASSERT_TRUE(Style_Choose(s).ok);
    StyleResult r = Style_CheckFiles(s);
    EXPECT_EQ(r.message, QStringLiteral("処理に必要な画像ファイルが見つかりません｡"));
    EXPECT_EQ(r.file, s.set.BmpDir + QStringLiteral("/整備(乗用)(2018).gif")) << "only the first is reported";
    picture(QStringLiteral("整備(乗用)(2018)"));
    picture(QStringLiteral("シビア(乗用)(2018)"));
    r = Style_CheckFiles(s);
    EXPECT_EQ(Style_MessageText(r),
              QStringLiteral("処理に必要な位置ファイルが見つかりません｡\r\nファイル名 = ") + s.set.PosDir +
                  QStringLiteral("/整備(乗用)(2018).txt"));
    // This one position file completes the set: the check passes without a position file for the
    // severe picture.
    positionFile(QStringLiteral("整備(乗用)(2018)"), 82);
    EXPECT_TRUE(Style_CheckFiles(s).ok);
}

class StyleItems : public SheetTest
{
protected:
    // Runs Style_Choose and then Style_Adjust, the order StyleItems_Build relies on. The test
    // writes its position files afterwards, since their names come from the chosen style.
    // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value, so
    // a refused style is reported but the test goes on.
    SheetState chosen(int category, int version, int layout)
    {
        SheetState s;
        s.set = sheetSettings();
        s.sharyo.記録簿 = uint8_t(category);
        s.set.KirokuboVersion = version;
        s.set.KirokuboKind = layout;
        EXPECT_TRUE(Style_Choose(s).ok);
        Style_Adjust(s, true);
        return s;
    }
};

TEST_F(StyleItems, PassengerEdition3PlacesTheFileItemsAndTheSevereColumn)
{
    SheetState s = chosen(0, 3, 0);
    positionFile(s.MaintPosName, 82);
    StyleItems_Build(s);
    // The size of group 0 comes from the file: 82 records give the labels 0 to 81, and 82 stays
    // unloaded.
    EXPECT_EQ(s.groupCount[0], 82);
    const ItemLabel& first = s.label(LabelArray::Label2, 0);
    EXPECT_EQ(first.place, QRect(100, 100, 300, 270));
    EXPECT_EQ(first.border, 0);
    EXPECT_EQ(first.fontSize, 11);
    EXPECT_TRUE(s.label(LabelArray::Label2, 81).loaded);
    EXPECT_FALSE(s.label(LabelArray::Label2, 82).loaded);
    // The steps are 285 and 300, not one fixed pitch, so each top is written out. Group 1 starts
    // at index 140 and has 8 items in this edition, which makes 147 its last label.
    const int tops[] = {375, 660, 960};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.label(LabelArray::Label3, 140 + i).place.top(), tops[i]) << i;
    EXPECT_EQ(s.label(LabelArray::Label3, 140).place, QRect(4020, 375, 525, 270));
    EXPECT_TRUE(s.label(LabelArray::Label3, 147).loaded);
    // Other items on the maintenance picture, the second row with its own height.
    EXPECT_EQ(s.box(BoxArray::imText2, 180).place, QRect(8460, 7515, 3645, 225));
    EXPECT_EQ(s.box(BoxArray::imText2, 181).place.height(), 240);
    // The mark stands 15 to the right of its box. The sum uses left plus width because
    // QRect::right() is one less than that.
    EXPECT_EQ(s.label(LabelArray::Label2, 180).place.left(), 8460 + 3645 + 15);
    EXPECT_EQ(s.box(BoxArray::imText2, 180).toolTip, kOtherItemTip);
}

TEST_F(StyleItems, OlderEditionBordersAndSharedEdges)
{
    // In this edition neighbours overlap by 15 so that their borders fall on one line: the first
    // label ends at 360 + 315 = 675, and the next starts at 660.
    SheetState s = chosen(0, 1, 0);
    positionFile(s.MaintPosName, 10);
    StyleItems_Build(s);
    EXPECT_EQ(s.label(LabelArray::Label2, 0).border, 1);
    EXPECT_EQ(s.label(LabelArray::Label3, 140).place, QRect(4020, 360, 555, 315));
    EXPECT_EQ(s.label(LabelArray::Label3, 141).place.top(), 660);
    EXPECT_EQ(s.label(LabelArray::Label3, 142).place.top(), 960);
}

TEST_F(StyleItems, TrailerItemsLieOnBackingLabels)
{
    SheetState s = chosen(4, 2, 0);
    positionFile(s.MaintPosName, 40);
    StyleItems_Build(s);
    EXPECT_EQ(s.label(LabelArray::Label6, 5).place, s.label(LabelArray::Label2, 5).place);
    // The inset moves only the left and top edges. The right edges still meet, 8760 + 315 = 8820 +
    // 255 = 9075, and 40 remain below the text label.
    const ItemLabel& back = s.label(LabelArray::Label6, 140);
    EXPECT_EQ(back.place, QRect(8760, 7755, 315, 340));
    EXPECT_EQ(s.label(LabelArray::Label2, 140).place, QRect(8820, 7815, 255, 240)) << "inset 60 twips";
}

TEST_F(StyleItems, BusinessEdition3RowsFollowTheLastFileRecord)
{
    // The row height is taken from the position file, 276 - 6 = 270 for the last of the 126
    // records, so the file has to be read before these rows can be placed.
    SheetState s = chosen(2, 3, 0);
    positionFile(s.MaintPosName, 126);
    StyleItems_Build(s);
    const ItemBox& b = s.box(BoxArray::ImText3, 180);
    EXPECT_EQ(b.place.top(), 276);
    EXPECT_EQ(b.place.height(), 276) << "the last record's height plus 6";
}

TEST_F(StyleItems, Layout15ReadsFiveFieldsFromBothFiles)
{
    // Here the severe column is placed from a file too, so group 1 takes its count, 14, from the
    // records. The free rows at 180 and the box at 173 must not be loaded at all.
    SheetState s = chosen(1, 2, 15);
    positionFile(s.MaintPosName, 78, true);
    positionFile(s.SeverePosName, 14, true);
    StyleItems_Build(s);
    EXPECT_EQ(s.groupCount[0], 78);
    EXPECT_EQ(s.groupCount[1], 14);
    EXPECT_EQ(s.label(LabelArray::Label3, 140).fontSize, 9.5);
    EXPECT_EQ(s.label(LabelArray::Label3, 140).border, 1);
    EXPECT_FALSE(s.box(BoxArray::imText2, 180).loaded);
    EXPECT_FALSE(s.box(BoxArray::ImText3, 173).loaded);
}

TEST_F(StyleItems, AdviceBoxesOfOtherLayoutsAreThereButHidden)
{
    // Only the layout differs between the two states, 5 and 3. Box 210 is loaded in both, so code
    // that needs to know whether it shows must ask visible, not loaded.
    SheetState s = chosen(0, 2, 5);
    positionFile(s.MaintPosName, 82);
    StyleItems_Build(s);
    EXPECT_TRUE(s.box(BoxArray::ImText3, 210).loaded);
    EXPECT_FALSE(s.box(BoxArray::ImText3, 210).visible);
    SheetState shown = chosen(0, 2, 3);
    positionFile(shown.MaintPosName, 82);
    StyleItems_Build(shown);
    EXPECT_TRUE(shown.box(BoxArray::ImText3, 210).visible);
}

TEST_F(StyleItems, AnIncompletePositionFileIsAnError)
{
    // The second record stops after two of its four fields. The build must throw on it, even
    // though the first record is complete.
    SheetState s = chosen(0, 2, 0);
    writeFile(s.set.PosDir + u'/' + s.MaintPosName + QStringLiteral(".txt"),
              "270,300,100,100\r\n270,300\r\n");
    EXPECT_THROW(StyleItems_Build(s), DbError);
}

// The other-items tab of layouts 11 and 14: every row of every category lies inside its frame, so that
// the last rows can be reached; the columns of layout 14 split the rows and start at the same top.
struct OtherTabCase {
    // The order is layout, category, version, unlike StyleCase, where the layout comes last. Rows
    // and columns are the expected results.
    int layout, category, version;
    int rows, columns;
};

class OtherItemsTabTest : public SheetTest, public ::testing::WithParamInterface<OtherTabCase>
{
};

TEST_P(OtherItemsTabTest, EveryRowLiesInsideTheFrame)
{
    const OtherTabCase c = GetParam();
    SheetState s;
    s.set = sheetSettings();
    s.sharyo.記録簿 = uint8_t(c.category);
    s.set.KirokuboVersion = c.version;
    s.set.KirokuboKind = c.layout;
    ASSERT_TRUE(Style_Choose(s).ok);
    Style_Adjust(s, true);
    // The setup needs the row count that Style_Choose and Style_Adjust have settled, so it runs
    // after them. It places the marks and names that are checked below, numbered from 180.
    const OtherItemsTab tab = OtherItems_Setup(s, ItemNames_FromMasters());
    ASSERT_TRUE(tab.used);
    ASSERT_EQ(s.groupCount[4], c.rows);
    EXPECT_EQ(s.otherColumns, c.columns);
    // The places are relative to the frame, so the rectangle starts at 0, 0 and only the frame's
    // size counts.
    const QRect inside(0, 0, tab.frame.width(), tab.frame.height());
    int lastTop = -1;
    for (int n = 0; n < c.rows; ++n) {
        const ItemLabel& mark = s.label(LabelArray::Label10, 180 + n);
        const ItemBox& name = s.box(BoxArray::imText10, 180 + n);
        ASSERT_TRUE(mark.loaded && name.loaded) << n;
        EXPECT_TRUE(inside.contains(mark.place)) << "mark of row " << n << " at " << mark.place.top();
        EXPECT_TRUE(inside.contains(name.place)) << "name of row " << n << " at " << name.place.top();
        EXPECT_EQ(mark.place.top(), name.place.top()) << n;
        EXPECT_FALSE(mark.place.intersects(name.place)) << "the mark beside its name, row " << n;
        // The spacing is compared only when a mark lies lower than the one before. A mark at the
        // same height or higher belongs to another column and has no shared edge to check. Rows
        // overlap by 15, so marks 315 high would stand 300 apart.
        if (n > 0 && mark.place.top() > lastTop) {
            EXPECT_EQ(mark.place.top() - lastTop, mark.place.height() - 15)
                << "rows share an edge, row " << n;
        }
        lastTop = mark.place.top();
    }
    if (c.layout == 14 && c.columns == 2) {
        // Layout 14 fills the left column first. With 24 rows h is 12, so item 192 opens the right
        // column and must lie to the right of the name of item 191, the last on the left.
        const int h = c.rows / 2;
        EXPECT_EQ(s.label(LabelArray::Label10, 180 + h).place.top(), 150) << "the right column starts on top";
        EXPECT_GT(s.label(LabelArray::Label10, 180 + h).place.left(),
                  s.box(BoxArray::imText10, 180 + h - 1).place.right());
    }
}

// Each layout is run with all five categories. {14, 1, 2, 24, 2} reads as layout 14, category 1,
// edition 2, with 24 rows in 2 columns. Categories 0 and 4 keep a single column in both layouts.
const OtherTabCase kOtherTabs[] = {
    {11, 0, 2, 6, 1},  {11, 1, 2, 4, 2},  {11, 2, 4, 9, 2},  {11, 3, 4, 30, 2}, {11, 4, 4, 7, 1},
    {14, 0, 2, 19, 1}, {14, 1, 2, 24, 2}, {14, 2, 2, 22, 2}, {14, 3, 2, 30, 2}, {14, 4, 4, 19, 1},
};

INSTANTIATE_TEST_SUITE_P(Layouts, OtherItemsTabTest, ::testing::ValuesIn(kOtherTabs),
                         [](const ::testing::TestParamInfo<OtherTabCase>& info) {
                             // Gives names such as Layout14Category1Edition2. Rows and columns are
                             // not part of it, so two cases with the same layout, category and
                             // version would clash.
                             return "Layout" + std::to_string(info.param.layout) + "Category" +
                                    std::to_string(info.param.category) + "Edition" +
                                    std::to_string(info.param.version);
                         });

} // namespace
} // namespace lm::test::style_test
