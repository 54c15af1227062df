// The call modes of the record-book print screen: texts per mode, the book and paper choices, the
// routing when the screen closes, and the plate text of the book.

#include "recordbook/call_mode.h"
#include "recordbook/record_book_context.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "vehicle/vehicle_id.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Feeds tables of plain values to the call-mode functions and compares what they return, so no
// screen is opened. The mode number picks texts and group, the inspection kind and sheet kinds
// pick book and paper, and the opener's tag with the back flag picks what happens on closing. The
// requests question is the one case that talks to the user; a scripted prompter supplies the
// answer there and keeps what was asked.
struct ModeCase {
    int mode;
    const char* caption;
    const char* title;
    CallGroup group;
};

TEST(CallModeTest, EachModeHasItsGroupCaptionAndTitle)
{
    // Modes of one group share both texts: 0, 5, 6 and 7 are acceptance, 1 and 8 completion, 2 and
    // 4 parts, 3, 9 and 12 all-in-one. 13 and -1 lie outside the range and must give empty texts
    // and no group.
    const ModeCase cases[] = {
        {0, "記録簿（入検）印字", "入検印字確認", CallGroup::Acceptance},
        {1, "記録簿（完検）印字", "完検印字確認", CallGroup::Completion},
        {2, "記録簿（部品）印字", "部品印字確認", CallGroup::Parts},
        {3, "記録簿（一括）印字", "一括印字確認", CallGroup::AllInOne},
        {4, "記録簿（部品）印字", "部品印字確認", CallGroup::Parts},
        {5, "記録簿（入検）印字", "入検印字確認", CallGroup::Acceptance},
        {6, "記録簿（入検）印字", "入検印字確認", CallGroup::Acceptance},
        {7, "記録簿（入検）印字", "入検印字確認", CallGroup::Acceptance},
        {8, "記録簿（完検）印字", "完検印字確認", CallGroup::Completion},
        {9, "記録簿（一括）印字", "一括印字確認", CallGroup::AllInOne},
        {12, "記録簿（一括）印字", "一括印字確認", CallGroup::AllInOne},
        {13, "", "", CallGroup::None},
        {-1, "", "", CallGroup::None},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(CallMode_Caption(c.mode), QString::fromUtf8(c.caption));
        EXPECT_EQ(CallMode_Title(c.mode), QString::fromUtf8(c.title));
        EXPECT_EQ(CallMode_Group(c.mode), c.group);
    }
}

TEST(CallModeTest, WindowCaptionNamesTheLayout)
{
    // The caption is the mode's caption, a full-width colon and the layout's name. Layout 0 has a
    // name of its own, 1 to 18 are numbered, and a number outside that range, such as 19, 25 or
    // -1, reads 様式不明.
    EXPECT_EQ(Kirokubo_WindowCaption(0, 0), QStringLiteral("記録簿（入検）印字 ： 全国標準"));
    EXPECT_EQ(Kirokubo_WindowCaption(0, 25), QStringLiteral("記録簿（入検）印字 ： 様式不明"));
    EXPECT_EQ(Kirokubo_WindowCaption(1, 7), QStringLiteral("記録簿（完検）印字 ： 様式7"));
    EXPECT_EQ(Layout_Caption(18), QStringLiteral("様式18"));
    EXPECT_EQ(Layout_Caption(19), QStringLiteral("様式不明"));
    EXPECT_EQ(Layout_Caption(-1), QStringLiteral("様式不明"));
}

TEST(CallModeTest, ExpiryFrameNamesTheCertificateItIsTakenFrom)
{
    // Codes 1 and 2 tell the date before renewal from the one after it; 0 and an unlisted code
    // such as 3 fall back to the neutral text.
    EXPECT_EQ(Expiry_Caption(0), QStringLiteral("有効期間満了日"));
    EXPECT_EQ(Expiry_Caption(1), QStringLiteral("有効期間満了(更新前)"));
    EXPECT_EQ(Expiry_Caption(2), QStringLiteral("有効期間満了(更新後)"));
    EXPECT_EQ(Expiry_Caption(3), QStringLiteral("有効期間満了日"));
}

TEST(CallModeTest, ModeButtonCaptionFollowsTheLoadedMode)
{
    EXPECT_EQ(CallMode_ButtonCaption(0), QStringLiteral("入検モード"));
    EXPECT_EQ(CallMode_ButtonCaption(8), QStringLiteral("完検モード"));
    EXPECT_EQ(CallMode_ButtonCaption(4), QStringLiteral("部品モード"));
    EXPECT_EQ(CallMode_ButtonCaption(11), QStringLiteral("一括モード"));
    // Mode 5 has a window caption but no button text, so the two lookups can't be merged.
    EXPECT_EQ(CallMode_ButtonCaption(5), QString());
    EXPECT_EQ(CallMode_ButtonCaption(20), QString());
}

TEST(CallModeTest, BookKindPaperAndSlipFollowTheInspectionKind)
{
    struct Case {
        int kensa, sheet, other, layout;
        bool book;
        int paper;
    };
    // With 99 in both sheet fields kinds 3, 4 and 5 are the record book, while 1 and 2 are not.
    // For kind 4 another sheet value ends that, and the paper then follows the sheet: 7 and 15
    // give paper 1, 0 gives paper 0. As a book, kind 4 takes its paper from the layout: 1 on
    // layout 7, 0 on layout 2.
    const Case cases[] = {
        {0, 7, 7, 0, true, 0},   {3, 99, 99, 5, true, 0},  {4, 99, 99, 2, true, 0},  {4, 99, 99, 7, true, 1},
        {4, 7, 99, 2, false, 1}, {4, 15, 99, 2, false, 1}, {4, 0, 99, 2, false, 0},  {5, 99, 99, 0, true, 0},
        {5, 99, 1, 0, false, 0}, {1, 99, 99, 0, false, 0}, {2, 99, 99, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kensa << "/" << c.sheet << "/" << c.other << "/" << c.layout);
        const SheetKinds k{c.sheet, c.other};
        EXPECT_EQ(Book_IsRecordBook(c.kensa, k), c.book);
        EXPECT_EQ(Book_PaperIndex(c.kensa, k, c.layout), c.paper);
    }
    // Mode 0 offers the slip only on a periodic sheet of kind 4 or 5.
    EXPECT_FALSE(PartsSlip_Offered(0, 0, {}));
    EXPECT_FALSE(PartsSlip_Offered(0, 4, {99, 99}));
    // One sheet field other than 99 is enough: the first for kind 4 here, the second for kind 5
    // below.
    EXPECT_TRUE(PartsSlip_Offered(0, 4, {7, 99}));
    EXPECT_TRUE(PartsSlip_Offered(0, 5, {99, 3}));
    EXPECT_TRUE(PartsSlip_Offered(2, 0, {}));
}

TEST(CallModeTest, ClosingReturnsToOrClosesTheOpener)
{
    struct Case {
        int mode;
        const char* tag;
        bool back;
        const char* opener;
        ScreenEnd openerEnd;
        bool menus;
        bool focusTab;
    };
    using enum ScreenEnd;
    // The tag, not the mode, names the opener: mode 3 leads to SokkeyForm with tag 8 or 9, to
    // SeibiForm with 10 and to none with 3. Going back keeps the opener and leaves the menus off;
    // otherwise it closes and the menus return. Without an opener the menus return either way. The
    // tab gets the focus on going back to SeibiForm.
    const Case cases[] = {
        {0, "0", true, "", Stay, true, false},
        {0, "0", false, "", Stay, true, false},
        {2, "2", false, "", Stay, true, false},
        {11, "11", true, "SeibiForm", Stay, false, true},
        {3, "8", true, "SokkeyForm", Stay, false, false},
        {3, "9", false, "SokkeyForm", Close, true, false},
        {3, "10", false, "SeibiForm", Close, true, false},
        {3, "3", true, "", Stay, true, false},
        {6, "6", true, "SeibiForm", Stay, false, true},
        {5, "5", true, "DoitForm", Stay, false, false},
        {5, "5", false, "DoitForm", Close, true, false},
        {8, "8", true, "SokkeyForm", Stay, false, false},
        {4, "4", false, "SeibiForm", Close, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " tag " << c.tag << " back " << c.back);
        const UnloadRoute r = Unload_Route(c.mode, QString::fromUtf8(c.tag), c.back);
        // An unset opener becomes an empty name, which is how the table writes "none".
        EXPECT_EQ(r.opener ? ScreenId_Name(*r.opener) : QString(), QString::fromUtf8(c.opener));
        EXPECT_EQ(r.openerEnd, c.openerEnd);
        EXPECT_FALSE(r.open) << "no screen opens after this one";
        EXPECT_EQ(r.menusBack, c.menus);
        EXPECT_EQ(r.focusTab, c.focusTab);
    }
    // The eco-diagnosis import asked for the measurement keys: a completion screen opens them in mode 1
    // once it has gone, leaves its opener alone and keeps the menus off; another mode does not.
    const UnloadRoute keys = Unload_Route(1, QStringLiteral("1"), false, true);
    // Fatal on failure, because the next lines dereference the screen to open.
    ASSERT_TRUE(keys.open);
    EXPECT_EQ(keys.open->id(), ScreenId::SokkeyForm);
    EXPECT_EQ(Screen_HandOverOf<ScreenId::SokkeyForm>(*keys.open)->mode, KeysMode::AfterCompletionPrint);
    EXPECT_FALSE(keys.opener);
    EXPECT_FALSE(keys.menusBack);
    EXPECT_FALSE(Unload_Route(0, QStringLiteral("0"), false, true).open);
}

TEST(CallModeTest, PlateTextFromTheDisplayForm)
{
    const QString adachi = CarID_Make(QStringLiteral("足立"), QStringLiteral("330"), QStringLiteral("た"),
                                      QStringLiteral("5678"));
    // The plate's region comes first when the display form equals the ID.
    EXPECT_EQ(RegNo_Text(adachi, adachi), QStringLiteral("足立 330 た 5678"));
    // Shown in another form (class first).
    EXPECT_EQ(RegNo_Text(adachi, QStringLiteral("x")), QStringLiteral("330 足立 た 5678"));
    const QString shortClass =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("5"), QStringLiteral("あ"), QStringLiteral("12"));
    // Short parts are not padded: class 5 and number 12 print as they are.
    EXPECT_EQ(RegNo_Text(shortClass, shortClass), QStringLiteral("品川 5 あ 12"));
    const QString noKana =
        CarID_Make(QStringLiteral("練馬"), QStringLiteral("500"), QString(), QStringLiteral("1"));
    // A missing kana takes its blank with it, so no double space is left.
    EXPECT_EQ(RegNo_Text(noKana, noKana), QStringLiteral("練馬 500 1"));
}

// The 依頼事項 button's question: which one is asked for the job and the mode, and whether the answer opens
// the requests.
TEST(CallModeTest, TheRequestsAreOpenedAfterTheQuestionOfTheJobsState)
{
    const QString printed = Requests_PrintedQuestion();
    const QString off = QStringLiteral("記録簿(照合欄など)へ車検証記載事項を印字しないモードです｡\r\n"
                                       "依頼事項は編集できますが記録簿へ反映させる必要があるならば\r\n"
                                       "『車検証記載事項』か『両方』いずれかのモードへ切り替えて下さい｡\r\n"
                                       "このまま処理を続行して依頼事項の確認･編集へ移行しますか？");
    struct Case {
        RequestsEntry entry;
        QString question; // empty: none asked
    };
    // Bit 0x10000 of the first field asks the printed question, unless the last field is 5 or 6.
    // The second field asks about the mode, and there 5 or 6 makes no difference.
    const Case cases[] = {
        {{0, false, 0}, QString()},
        {{0x10000u, false, 0}, printed},
        {{0x10000u | 0x1u, true, 0}, printed}, // printed is asked before the mode
        {{0, true, 0}, off},
        {{0x10000u, false, 5}, QString()}, // a handheld's job is not asked
        {{0x10000u, false, 6}, QString()},
        {{0x10000u, true, 6}, off},
    };
    for (const Case& c : cases) {
        // Answer 6 opens the requests and 7 does not; where nothing is asked, both runs must open
        // them.
        for (const int answer : {6, 7}) {
            test::ScriptedPrompter prompter;
            prompter.answer(answer);
            const bool opened = RequestsFlow_MayOpen(c.entry);
            if (c.question.isEmpty()) {
                EXPECT_TRUE(opened);
                EXPECT_TRUE(prompter.asked.isEmpty());
                continue;
            }
            // Exactly one question, and fatal on failure since last() needs an entry.
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_EQ(prompter.last().title, QStringLiteral("依頼事項の確認と編集"));
            EXPECT_EQ(prompter.last().text, c.question);
            EXPECT_EQ(opened, answer == 6);
        }
    }
}

} // namespace
} // namespace lm::recordbook
