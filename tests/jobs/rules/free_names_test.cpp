// The item names of the free columns: which clicks are refused and with which message, where Enter
// moves, which changes set an input timing, and where the pick list of each group and category opens.
#include "jobs/record_sheet/free_names.h"
#include "print/marks.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test::free_names_test
{
namespace
{

using namespace seibi;

// The bit of 進捗状況1 that marks the inspection results as entered; the refusals after the results
// hang on it.
constexpr uint32_t kResults = 0x80;

// A sheet with three special structures, three other items and seven advice names.
SheetState sheet(int category, int layout, int mode, bool results = false, int reentry = 0)
{
    // Each call builds a new state, so a test may change its sheet without touching the next case.
    // Note the argument order: category first, then layout, the reverse of the case tables below.
    SheetState s;
    s.sharyo.記録簿 = uint8_t(category);
    s.set.KirokuboKind = layout;
    s.set.KirokuboVersion = 2;
    s.set.ResultsReentry = reentry;
    s.inputMode = mode;
    s.index.進捗状況1 = results ? kResults : 0;
    // The counts fix which positions exist: 173 to 175 for the special structures, 180 to 182 for
    // the other items and 210 to 216 for the advice names. Position 176 therefore belongs to no
    // group, and Enter on 175 goes back to 173.
    s.groupCount[3] = 3;
    s.groupCount[4] = 3;
    s.groupCount[5] = 7;
    // Changes count only while this is false; the loading case below sets it to true on purpose.
    s.FormLoading = false;
    return s;
}

struct ClickCase {
    const char* what;
    BoxArray array;
    int layout, category, position, mode;
    bool results;
    int reentry;
    // False stands for the click that only brings the focus to the box; the list may open only
    // from a box already decorated.
    bool decorated;
    BoxClick expected;
};

TEST(FreeNames, ClicksAreRefusedByLayoutCategoryAndResults)
{
    // The rows come in contrasts, so that a refusal is tied to its cause. With results entered,
    // for example, the maintenance picture answers RefusedB without re-entry but Ignore with it,
    // while the tab opens its list in the second case.
    const ClickCase cases[] = {
        {"layout 7 refuses box 175 of the maintenance picture", BoxArray::imText2, 7, 0, 175, ModeMokushi,
         false, 0, true, BoxClick::RefusedA},
        {"but not box 173 there", BoxArray::imText2, 7, 0, 173, ModeMokushi, false, 0, true,
         BoxClick::OpenList},
        {"layout 14 refuses the special structures of the severe picture", BoxArray::ImText3, 14, 1, 174,
         ModeMokushi, false, 0, true, BoxClick::RefusedA},
        {"a trailer's first other items on layout 7", BoxArray::ImText3, 7, 4, 181, ModeMokushi, false, 0,
         true, BoxClick::RefusedA},
        {"a trailer's later rows are open", BoxArray::ImText3, 14, 4, 182, ModeMokushi, false, 0, true,
         BoxClick::OpenList},
        {"other layouts refuse nothing", BoxArray::ImText3, 2, 0, 173, ModeMokushi, false, 0, true,
         BoxClick::OpenList},
        {"after the results, the severe picture always refuses", BoxArray::ImText3, 2, 0, 180, ModeMokushi,
         true, 1, true, BoxClick::RefusedB},
        {"the maintenance picture refuses without re-entry", BoxArray::imText2, 2, 0, 180, ModeSiji, true, 0,
         true, BoxClick::RefusedB},
        {"and with re-entry the click ends there", BoxArray::imText2, 2, 0, 180, ModeSiji, true, 1, true,
         BoxClick::Ignore},
        {"the tab refuses without re-entry", BoxArray::imText10, 14, 0, 185, ModeMokushi, true, 0, true,
         BoxClick::RefusedB},
        {"and opens with it", BoxArray::imText10, 14, 0, 185, ModeMokushi, true, 1, true, BoxClick::OpenList},
        {"整備結果 itself is never refused by the results", BoxArray::ImText3, 2, 0, 180, ModeSeibi, true, 0,
         true, BoxClick::OpenList},
        {"the click that gives the focus only decorates", BoxArray::imText2, 2, 0, 180, ModeMokushi, false, 0,
         false, BoxClick::Ignore},
    };
    for (const ClickCase& c : cases) {
        // The case holds layout before category but the helper wants them the other way round.
        // Both are int, so the compiler would not notice a swap.
        SheetState s = sheet(c.category, c.layout, c.mode, c.results, c.reentry);
        EXPECT_EQ(NameBox_Click(s, c.array, c.position, c.decorated), c.expected) << c.what;
    }
}

// The click as the sheet answers it: each refusal tells its message under its title, the other
// outcomes tell nothing.
TEST(FreeNames, ARefusedClickTellsItsMessage)
{
    struct Case {
        const char* what;
        BoxArray array;
        int layout, category, position;
        bool results;
        bool tabFocused, listOpened;
        // Title and text are joined by a bar, the form in which the prompter returns its messages.
        const char16_t* told; // title|text, nullptr: nothing
    };
    const Case cases[] = {
        {"a box of the shop's own book", BoxArray::imText2, 7, 0, 175, false, false, false,
         u"記録簿の印字に関する注意事項|本システム専用の記録簿を使う環境ではないため入力できません。\r\n"
         u"作業進捗画面「交換部品」処理で交換部品として入力して下さい。"},
        {"after the results", BoxArray::ImText3, 2, 0, 180, true, true, false,
         u"目視欄項目名入力|既に整備結果の入力が済んでいるので変更できません。"},
        {"an open box", BoxArray::ImText3, 2, 0, 173, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        // A new prompter for each case, so that the messages of one case do not show up in the
        // next.
        test::ScriptedPrompter prompter;
        // Re-entry is allowed in each of these cases, and the severe picture still refuses after
        // the results.
        SheetState s = sheet(c.category, c.layout, ModeMokushi, c.results, 1);
        bool opened = false;
        // The callback stands in for the opening of the pick list and only notes that it was
        // called, so a refusal that opened the list as well would be caught.
        const ScreenOutcome<SheetControl> out =
            NameBoxFlow_Click(s, c.array, c.position, true, [&opened] { opened = true; });
        // Only the refusal after the results moves the focus, to the tab. The other cases must
        // request no focus at all, which the empty optional checks.
        EXPECT_EQ(out.request.focus,
                  c.tabFocused ? std::optional(Control<SheetControl>{SheetControl::SSTab1}) : std::nullopt)
            << c.what;
        EXPECT_EQ(out.end, ScreenEnd::Stay) << c.what;
        EXPECT_EQ(opened, c.listOpened) << c.what;
        // Without an expected message the list is empty, so the comparison also fails when an open
        // box tells something it should not.
        const QStringList told = c.told ? QStringList{QString::fromUtf16(c.told)} : QStringList{};
        EXPECT_EQ(prompter.titledTexts(), told) << c.what;
    }
}

TEST(FreeNames, APositionOutsideTheGroupsTellsThatItHasNoPlace)
{
    test::ScriptedPrompter prompter;
    SheetState s = sheet(0, 2, ModeMokushi);
    // 176 lies just behind the three special structures. The flow tells the message and returns
    // nothing, so its caller has no list to open.
    EXPECT_FALSE(FreeItemListFlow_Place(s, 176, 0, 0, 0, 0, false));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "DLLポップアップ座標エラー！|リスト表示するための座標が指定されていません！\r\n"
                  "このプログラムは未完成です！　修正して下さい！")});
    // Cleared so that the last check sees only messages of the second call, which has a valid
    // position.
    prompter.asked.clear();
    const std::optional<PickList> list = FreeItemListFlow_Place(s, 180, 1000, 2000, 300, 400, false);
    // An ASSERT, since the title is read through the optional and an empty one must not be
    // dereferenced.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title, QStringLiteral("その他の点検項目"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST(FreeNames, EnterMovesWithinTheGroupAndTabRowsGoBackToTheFirst)
{
    const SheetState s = sheet(0, 2, ModeMokushi);
    const struct {
        BoxArray array;
        int from, to;
    } cases[] = {
        {BoxArray::imText2, 173, 174},  {BoxArray::ImText3, 175, 173},  {BoxArray::imText2, 181, 182},
        {BoxArray::imText2, 182, 180},  {BoxArray::ImText3, 214, 215},  {BoxArray::ImText3, 216, 210},
        {BoxArray::imText10, 181, 180}, {BoxArray::imText10, 180, 180},
    };
    // In a picture Enter goes to the next box and from the last back to the first: 181 to 182,
    // then 182 to 180. On the tab 181 goes straight to 180, and 180 stays where it is.
    for (const auto& c : cases)
        EXPECT_EQ(NameBox_EnterTarget(s, c.array, c.from), c.to) << c.from;
}

TEST(FreeNames, ChangesSetTheChangedFlagAndTheTimingOfTheMode)
{
    const struct {
        int mode;
        BoxArray array;
        int position;
        int timing; // 255: left as it was
    } cases[] = {
        {ModeSiji, BoxArray::imText2, 174, 0},     {ModeMokushi, BoxArray::ImText3, 186, 0},
        {ModeSeibi, BoxArray::imText10, 209, 1},   {ModeSeibi, BoxArray::imText2, 182, 1},
        {ModeBuhin, BoxArray::imText10, 190, 255}, {ModeIrai, BoxArray::ImText3, 173, 255},
        {ModeSeibi, BoxArray::imText2, 183, 255}, // the maintenance picture times only its first three rows
    };
    for (const auto& c : cases) {
        SheetState s = sheet(0, 2, c.mode);
        // Points into the sheet's own record, so the value set before the change and the value
        // read after it are the same field. Advice positions give a null pointer and cannot be
        // used in this table.
        InputTiming* t = NameTiming_Member(s.kensa, c.position);
        ASSERT_NE(t, nullptr) << c.position;
        *t = 255;
        NameBox_Changed(s, c.array, c.position);
        // Checked for each row, also where the timing stays at 255: a changed name has to be saved
        // even if the mode sets no timing.
        EXPECT_TRUE(s.DataChanged) << c.position;
        EXPECT_EQ(int(*t), c.timing) << "mode " << c.mode << ", position " << c.position;
    }
    SheetState loading = sheet(0, 2, ModeSeibi);
    // While the form is loading, the names are put in by the program and not by the user. The same
    // call that sets timing 1 in this mode must then leave both the flag and the timing alone.
    loading.FormLoading = true;
    *NameTiming_Member(loading.kensa, 180) = 255;
    NameBox_Changed(loading, BoxArray::imText2, 180);
    EXPECT_FALSE(loading.DataChanged) << "the names put in at the opening change nothing";
    // Read by its name and not through the pointer, which also pins that position 180 belongs to
    // the first of the other items.
    EXPECT_EQ(int(loading.kensa.その他の点検項目①入力タイミング), 255);
    EXPECT_EQ(NameTiming_Member(loading.kensa, 212), nullptr) << "advice names have no timing";
}

TEST(FreeNames, PickListsOpenWhereTheirGroupAndCategorySay)
{
    // The offsets depend on more than the position. Category 2 at 180 opens at 5500/1650 in
    // edition 3 but at 8300/5800 in edition 2, and category 4 at 181 has one place on the tab and
    // another on the picture.
    const struct {
        int category, version, position;
        bool tab, placed;
        int dx, dy;
        const char16_t* title;
    } cases[] = {
        {0, 2, 173, false, true, 5500, 4400, u"特殊な構造および装置の点検項目"},
        {1, 2, 174, false, true, 5500, 3200, u"特殊な構造および装置の点検項目"},
        {1, 2, 180, true, true, 6000, 5400, u"その他の点検項目"},
        {4, 2, 181, true, true, 6000, 1800, u"その他の点検項目"},
        {1, 2, 182, false, true, 8300, 4800, u"その他の点検項目"},
        {2, 3, 180, false, true, 5500, 1650, u"その他の点検項目"},
        {2, 2, 180, false, true, 8300, 5800, u"その他の点検項目"},
        {4, 2, 181, false, true, 300, 4350, u"その他の点検項目"},
        {1, 2, 216, false, true, 8300, 5760, u"メンテナンスに関するアドバイス"},
        {4, 2, 210, false, true, 300, 1410, u"メンテナンスに関するアドバイス"},
        // A two-wheeler's boxes have no place of their own: the list opens below the box.
        {3, 2, 180, true, false, 0, 0, u"その他の点検項目"},
    };
    for (const auto& c : cases) {
        SheetState s = sheet(c.category, 2, ModeMokushi);
        // Replaces the edition 2 that the helper sets, because some places differ between
        // editions.
        s.set.KirokuboVersion = c.version;
        const PickList list = FreeItemList_Place(s, c.position, 1000, 2000, 300, 400, c.tab);
        EXPECT_FALSE(list.noGroup) << c.position;
        EXPECT_EQ(list.placed, c.placed) << c.category << "/" << c.position;
        if (c.placed) {
            // The four numbers passed in are two pairs that add up to the origin: 1000 + 300 =
            // 1300 across and 2000 + 400 = 2400 down. The first row therefore expects 1300 + 5500
            // = 6800 and 2400 + 4400 = 6800. A list without a place is not compared, since its
            // coordinates mean nothing.
            EXPECT_EQ(list.x, 1300 + c.dx) << c.category << "/" << c.position;
            EXPECT_EQ(list.y, 2400 + c.dy) << c.category << "/" << c.position;
        }
        EXPECT_EQ(list.title, QString::fromUtf16(c.title));
    }
    SheetState s = sheet(0, 2, ModeMokushi);
    EXPECT_TRUE(FreeItemList_Place(s, 176, 0, 0, 0, 0, false).noGroup) << "past the three special structures";
    // The tag has fixed columns: the code is padded with blanks to fifteen characters and three
    // more follow. Only the code without its padding may come back as the current pick.
    s.box(BoxArray::imText2, 211).tag = QStringLiteral("A12") + QString(12, u' ') + QStringLiteral("001");
    // The call gets a position but no array, so the sheet itself must say which array holds the
    // advice boxes. It has to be the one whose tag was just filled.
    s.groupBoxes[5] = BoxArray::imText2;
    const PickList advice = FreeItemList_Place(s, 211, 0, 0, 0, 0, false);
    EXPECT_EQ(advice.table, QStringLiteral("M目視８２"));
    EXPECT_EQ(advice.currentCode, QStringLiteral("A12")) << "the list starts at the box's last pick";
}

} // namespace
} // namespace lm::test::free_names_test
