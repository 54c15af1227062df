// The single-test booking without its widgets: a line that cannot take the vehicle, what 予約 refuses,
// the line and its label, the question before the booking, the low-beam mode of a trial booking, the
// link checked and the transfer window's lines, and what is written after the transfer.
#include "line/apoint_book.h"

#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace line;

// GoogleTest builds a fresh fixture for every test, so settings and ticks changed in one test
// never reach the next. Within a test they do persist, which is why the table loops below assign
// every field they depend on before each call.
class ApointBook : public ::testing::Test
{
protected:
    void SetUp() override { setPrompter(&prompter); }
    // The prompter is a member of the fixture, so the global pointer is dropped before that member
    // is destroyed.
    void TearDown() override { setPrompter(nullptr); }

    // Writes the setting that Apoint_BookPlan turns into its networked flag: 1 gives true, 0 gives
    // false.
    void setConnect(int mode) { sys.key.I[settings::sysinit::kLineConnectMode] = mode; }

    ScriptedPrompter prompter;
    settings::SysIniSettings sys;
    ApointScreen a;
};

TEST_F(ApointBook, TheItemsOpenOfferedColouredAndTickedForARetest)
{
    // This job makes items 3 and 7 drop out for different reasons: item 3 because the order text
    // lacks its word, item 7 because of the separate-brake value. A change to either rule
    // therefore shows at its own index.
    LineJob job;
    job.model.前前軸重 = 600;
    job.model.後後軸重 = 500;
    job.model.・エンジン = 1;
    job.model.・前照灯数 = 2;
    job.model.・分離 = 9; // no separate brake
    // Completion verdicts: side slip passed, main brake failed, headlamp passed by law but not in house.
    const auto& items = Apoint_Items();
    // Index 1 is the slot read for kind 1. The low half holds the legal verdicts and the high half
    // the in-house ones, each item's digit placed by its divisor, with 1 for passed and 2 for
    // failed. Item 5 thus carries 1 in the low half and 2 in the high half, which is what later
    // separates Passed from Caution.
    job.kensa.判定[1] = int32_t(1 * items[0].divisor | 2 * items[1].divisor | 1 * items[5].divisor |
                                (2 * items[5].divisor << 16));
    // The order text is built from the item table's own words, so the test follows the table if a
    // word changes. Item 3 is skipped by comparing addresses, which works because the loop
    // variable is a reference into the same array.
    QStringList words;
    for (const ApointItem& it : items)
        if (&it != &items[3]) // the line's order has no speedometer
            words << QString::fromUtf8(it.word);
    const QString order = words.join(QStringLiteral(" & "));

    // This local hides the fixture's member of the same name. The fourth argument turns the retest
    // ticks on and the fifth brings in the in-house verdicts; both are off here, so item 5 shows
    // its legal pass alone.
    ApointItems a = Apoint_Opening(job, order, 1, false, false, 1);
    EXPECT_EQ(a.offered, (std::array<bool, 8>{true, true, true, false, true, true, true, false}));
    EXPECT_EQ(a.colours[0], ItemColour::Passed);
    EXPECT_EQ(a.colours[1], ItemColour::Failed);
    EXPECT_EQ(a.colours[2], ItemColour::Failed) << "the main brake's verdict colours both axles";
    EXPECT_EQ(a.colours[4], ItemColour::Unmeasured);
    EXPECT_EQ(a.colours[5], ItemColour::Passed);
    EXPECT_EQ(a.ticked, (std::array<bool, 8>{})) << "a single booking ticks nothing";

    // Item 0 passed and stays unticked, items 1 and 2 share the failed brake verdict, and items 4
    // and 6 have no verdict. Items 3 and 7 have none either, but they are not offered and so get
    // no tick.
    a = Apoint_Opening(job, order, 1, true, false, 1);
    EXPECT_EQ(a.ticked, (std::array<bool, 8>{false, true, true, false, true, false, true, false}))
        << "failed and unmeasured items the job may book";
    a = Apoint_Opening(job, order, 1, true, true, 1);
    EXPECT_EQ(a.colours[5], ItemColour::Caution);
    EXPECT_FALSE(a.ticked[5]) << "a caution counts as passed";
    // Kind 0 does not take its verdicts from slot 1, so the pass stored there for item 0 is not
    // seen, and the item is ticked as unmeasured.
    a = Apoint_Opening(job, order, 0, true, false, 1);
    EXPECT_EQ(a.colours[0], ItemColour::Unmeasured) << "the pre-inspection has no verdicts";
    EXPECT_TRUE(a.ticked[0]);

    EXPECT_EQ(Apoint_ItemsTitle(false),
              QStringLiteral("【 検査項目 】 … 緑色=合格　赤色=不合格　無色=未計測"));
    EXPECT_EQ(Apoint_ItemsTitle(true),
              QStringLiteral("【 検査項目 】 … 緑色=合格　黄色=注意　赤色=不合格　無色=未計測"));
}

TEST_F(ApointBook, SelectionButtonsTickByColour)
{
    // The order here must match the order of the ticks in the table below, since one index walks
    // both.
    const ItemColour colours[4] = {ItemColour::Passed, ItemColour::Caution, ItemColour::Failed,
                                   ItemColour::Unmeasured};
    struct Case {
        int button;
        std::array<bool, 4> ticks; // by colour: passed, caution, failed, unmeasured
    };
    // Button 2 ticks whatever the colour and button 3 clears whatever the colour; 4 and 5 each
    // pick a single colour.
    const Case cases[] = {{2, {true, true, true, true}},
                          {3, {false, false, false, false}},
                          {4, {false, false, true, false}}, // a caution counts as passed
                          {5, {false, false, false, true}}};
    for (const Case& c : cases) {
        const std::optional<Selection> s = Apoint_SelectionOf(c.button);
        // The assertion has to stop the test here, because the optional is dereferenced in the
        // loop that follows.
        ASSERT_TRUE(s) << c.button;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Apoint_Select(*s, colours[k]), c.ticks[size_t(k)]) << c.button << ' ' << k;
    }
    // The values on both sides of the range 2 to 5 must give no selection at all.
    for (int button : {0, 1, 6, -1})
        EXPECT_FALSE(Apoint_SelectionOf(button)) << button;
}

TEST_F(ApointBook, ALineThatCannotTakeTheVehicleGivesWayToTheOther)
{
    // The choice is the line's index as text, matching the position in usable; an empty string
    // means no line is chosen.
    struct Case {
        QString choice;
        std::array<bool, 2> usable;
        bool refused;
        QString value;
    };
    // In the second case line "1" is chosen while usable[1] is false, so it is refused and the
    // value becomes "0", as usable[0] is true. The last case shows that an empty choice is not
    // refused even when neither line is usable, so clearing the choice raises no further message.
    const Case cases[] = {
        {QStringLiteral("0"), {true, true}, false, QStringLiteral("0")},
        {QStringLiteral("1"), {true, false}, true, QStringLiteral("0")},
        {QStringLiteral("0"), {false, true}, true, QStringLiteral("1")},
        {QStringLiteral("0"), {false, false}, true, QString()}, // cleared, never passed back and forth
        {QString(), {false, false}, false, QString()},
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the size checked below counts this case's messages alone.
        prompter.asked.clear();
        const LineChoice l = Apoint_LineChange(c.choice, c.usable);
        // The case's index, used as the failure label. It depends on the loop variable being a
        // reference into the array.
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(l.refused, c.refused) << at;
        EXPECT_EQ(l.value, c.value) << at;
        ASSERT_EQ(prompter.asked.size(), c.refused ? 1 : 0) << at;
        if (c.refused) {
            EXPECT_EQ(prompter.last().title, QStringLiteral("予約不可"));
            EXPECT_EQ(prompter.last().text, QStringLiteral("こちらの検査ラインへの検査予約はできません。\r\n"
                                                           "検査ラインを選択しなおして下さい。"));
        }
    }
}

TEST_F(ApointBook, TheOpeningChoosesTheLineThatTakesTheVehicleAndShowsEachRefusal)
{
    // The steps are the values the opening sets one after another, each of which then goes through
    // the change rule. Refusals counts the messages this produces.
    struct Case {
        int lineDouble;
        std::array<bool, 2> usable;
        QStringList steps;
        QString chosen; // after each step's change rule
        int refusals;
    };
    const Case cases[] = {
        {0, {false, false}, {}, QString(), 0}, // one line: nothing is chosen or refused
        {2, {false, true}, {}, QString(), 0},  // two lines without the axle-weight check
        {1, {true, true}, {}, QString(), 0},   // both take it: the clerk chooses
        {1, {false, true}, {QStringLiteral("1")}, QStringLiteral("1"), 0},
        {1, {true, false}, {QStringLiteral("0")}, QStringLiteral("0"), 0},
        // Neither: each line is refused in turn, and no line stays chosen.
        {1, {false, false}, {QStringLiteral("1"), QStringLiteral("0")}, QString(), 2},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        const std::string at = std::to_string(&c - cases);
        const QStringList steps = Apoint_FirstLine(c.lineDouble, c.usable);
        EXPECT_EQ(steps, c.steps) << at;
        QString chosen;
        for (const QString& step : steps) {
            const LineChoice l = Apoint_LineChange(step, c.usable);
            chosen = l.refused ? l.value : step;
        }
        EXPECT_EQ(chosen, c.chosen) << at;
        ASSERT_EQ(prompter.asked.size(), c.refusals) << at;
        for (const MessageRequest& m : prompter.asked)
            EXPECT_EQ(m.title, QStringLiteral("予約不可")) << at;
    }
}

TEST_F(ApointBook, TheBrakeItemsGoTogetherAndTheInHouseNoteExplainsYellow)
{
    // Items 1 and 2 point at each other, so the coupling works from either side; -1 means the item
    // stands alone.
    const int coupled[8] = {-1, 2, 1, -1, -1, -1, -1, -1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Apoint_CoupledItem(i), coupled[i]) << i;
    EXPECT_EQ(Apoint_OwnNote(true),
              QStringLiteral("保安基準が合格でも社内基準が不合格だと黄色で表示されます｡"));
    EXPECT_TRUE(Apoint_OwnNote(false).isEmpty());
}

TEST_F(ApointBook, TheQuestionsAfterTheConfirmationFollowTheModeTheSettingAndTheSideSlip)
{
    // The three expected flags are, in order, the trial question, the low-beam question and the
    // side-slip question.
    struct Case {
        bool product;
        int twoStep;
        bool offered, sideSlipTicked;
        ApointQuestions asked;
    };
    // Product mode suppresses the first two whatever the two-step setting is, as the second case
    // shows with setting 2. The third flag ignores the mode and needs both the diagnosis offered
    // and item 0 ticked.
    const Case cases[] = {
        {true, 1, false, true, {false, false, false}},  {true, 2, true, true, {false, false, true}},
        {true, 0, true, false, {false, false, false}}, // the side slip is not booked
        {false, 0, false, false, {true, false, false}}, {false, 2, true, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        // The screen is shared by all cases, so the tick is set both ways and never left over from
        // the case before.
        a.ticked[0] = c.sideSlipTicked;
        EXPECT_EQ(Apoint_Questions(a, c.product, c.twoStep, c.offered), c.asked) << (&c - cases);
    }
}

TEST_F(ApointBook, NothingTickedOrNoLineChosenIsRefused)
{
    a.offered = {true, true, true, false, true, true, true, false};
    // Ticks 3 and 7 count for nothing because those items are not offered, so the plan sees an
    // empty selection and refuses.
    a.ticked = {false, false, false, true, false, false, false, true}; // ticks of items not offered
    ApointBookPlan p = Apoint_BookPlan(a, sys);
    EXPECT_TRUE(p.refused);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査予約"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("予約する検査項目を選択して下さい。"));

    // The stray ticks 3 and 7 stay set on purpose: the mask check in the loop below proves they
    // are dropped. With an item now validly ticked, the refusal that follows can come from the
    // missing line choice.
    a.ticked[5] = true;
    sys.LineDouble = 1;
    p = Apoint_BookPlan(a, sys);
    EXPECT_TRUE(p.refused);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().text, QStringLiteral("予約する検査ラインを選択して下さい。"));

    struct Case {
        int lineDouble;
        QString choice;
        int connect;
        int line;
        QString label;
    };
    const Case cases[] = {
        {0, QString(), 0, 0, QStringLiteral("検査ライン")},
        {0, QStringLiteral("1"), 1, 0, QStringLiteral("検査ライン")}, // one line: the choice is not shown
        {1, QStringLiteral("0"), 0, 0, QStringLiteral("検査ライン①")},
        {1, QStringLiteral("1"), 1, 1, QStringLiteral("検査ライン②")},
        {2, QString(), 0, 0, QStringLiteral("検査ライン①")}, // only setting 1 asks for a line
    };
    for (const Case& c : cases) {
        sys.LineDouble = c.lineDouble;
        a.lineChoice = c.choice;
        setConnect(c.connect);
        p = Apoint_BookPlan(a, sys);
        const std::string at = std::to_string(&c - cases);
        EXPECT_FALSE(p.refused) << at;
        EXPECT_EQ(p.line, c.line) << at;
        EXPECT_EQ(p.label, c.label) << at;
        EXPECT_EQ(p.networked, c.connect == 1) << at;
        EXPECT_EQ(p.booking.mask, Apoint_Items()[5].bit) << at << " only the offered tick is booked";
    }
    // Still the two messages from the refusals above, so none of the accepted plans asked
    // anything.
    EXPECT_EQ(prompter.asked.size(), 2);
}

TEST_F(ApointBook, TheQuestionNamesTheVehicleTheRecordAndTheKind)
{
    LineJob job;
    job.customer.依頼者 = QStringLiteral("山田　太郎");
    job.model.通称名 = QStringLiteral("ルメスタ");
    job.model.型式 = QStringLiteral("ABC-123");
    job.index.レコード = 12;
    const QString car = QStringLiteral("品川　　 300 さ 1234");
    a.kind = 1;
    EXPECT_EQ(Apoint_ConfirmText(a, car, job, QStringLiteral("トヨタ"), sys),
              car + QStringLiteral("\r\n山田　太郎\r\nトヨタ  ルメスタ\r\nABC-123\r\n\r\n"
                                   "選択項目の完成検査を予約します。\r\nよろしいですか？"));
    a.kind = 0;
    sys.key.I[settings::sysinit::kMeasVehicleCheck] = -1;
    EXPECT_EQ(
        Apoint_ConfirmText(a, car, job, std::nullopt, sys),
        car + QStringLiteral("\r\n山田　太郎\r\nメーカー不明  ルメスタ\r\nABC-123\r\n\r\n"
                             "レコード№ = １２\r\n\r\n選択項目の前検査を予約します。\r\nよろしいですか？"));
    EXPECT_EQ(Apoint_ConfirmTitle(false), QStringLiteral("単独予約実行"));
    EXPECT_EQ(Apoint_ConfirmTitle(true), QStringLiteral("単独予約実行－不合格と未検査のみ"));
}

TEST_F(ApointBook, ATrialBookingTestsTheLowBeamByTheTwoStepSetting)
{
    // Without the flag, setting 1 gives the same default mode as setting 0. With it, settings 1
    // and 2 each set a different one of the two members.
    EXPECT_EQ(Apoint_LowBeam(0, true), LowBeamMode{});
    EXPECT_EQ(Apoint_LowBeam(1, false), LowBeamMode{});
    EXPECT_EQ(Apoint_LowBeam(1, true), (LowBeamMode{false, true}));
    EXPECT_EQ(Apoint_LowBeam(2, true), (LowBeamMode{true, false}));
}

TEST_F(ApointBook, TheLinkIsThePortTheSharedFolderOrTheHandheld)
{
    sys.Line1_SharedDir = QStringLiteral("//line1/share");
    sys.Line2_SharedDir = QStringLiteral("//line2/share");
    // Ports 3 and 5 differ from each other and from the line indexes 0 and 1, so a result that
    // mixes up port and index cannot pass.
    const std::array<int, 2> ports{3, 5};
    struct Case {
        int lineDouble, line, hhc;
        bool noLineLink, networked;
        ApointLink expected;
    };
    const Case cases[] = {
        {0,
         0,
         0,
         false,
         false,
         {false, 3, QString(), 3, QStringLiteral("データを検査ラインへ送信中！"), QStringLiteral("LINE")}},
        {1,
         1,
         0,
         false,
         false,
         {false, 5, QString(), 5, QStringLiteral("データを検査ライン②へ送信中！"), QStringLiteral("LINE②")}},
        {1,
         1,
         0,
         false,
         true,
         {false, 1, QStringLiteral("//line2/share"), 5, QStringLiteral("データを検査ライン②へ送信中！"),
          QStringLiteral("LINE②")}},
        {1,
         0,
         0,
         false,
         true,
         {false, 0, QStringLiteral("//line1/share"), 3, QStringLiteral("データを検査ライン①へ送信中！"),
          QStringLiteral("LINE①")}},
        {0,
         0,
         1,
         true,
         true,
         {true, 5, QString(), 5, QStringLiteral("データをハンドヘルドへ送信中！"), QStringLiteral("HHC")}},
        {0,
         0,
         1,
         false,
         false,
         {false, 3, QString(), 3, QStringLiteral("データを検査ラインへ送信中！"), QStringLiteral("LINE")}},
    };
    for (const Case& c : cases) {
        sys.LineDouble = c.lineDouble;
        sys.key.I[settings::sysinit::kHhcType] = c.hhc;
        sys.NoLineLink = c.noLineLink;
        // Only the three plan fields set here vary between cases; the label follows the same
        // wording that Apoint_BookPlan gives.
        ApointBookPlan p;
        p.line = c.line;
        p.networked = c.networked;
        p.label = c.lineDouble == 0 ? QStringLiteral("検査ライン")
                  : c.line == 0     ? QStringLiteral("検査ライン①")
                                    : QStringLiteral("検査ライン②");
        EXPECT_EQ(Apoint_Link(p, sys, ports), c.expected) << &c - cases;
    }
}

TEST_F(ApointBook, AfterTheTransferTheDiagnosisFileAndTheSyncMark)
{
    struct Case {
        int sst;
        bool sideSlip, networked;
        int cpu;
        ApointAfter expected;
    };
    // The file name ending needs sst to be 1: a side-slip diagnosis gives .ini on either kind of
    // link, and without it .txt appears only over the network. The sync mark is set by the network
    // alone, or by a nonzero cpu value when sst is 1; with sst 0 and no network, cpu 7 does not
    // set it.
    const Case cases[] = {
        {0, true, false, 0, {QString(), false}},
        {0, false, true, 4, {QString(), true}},
        {1, true, false, 0, {QStringLiteral(".ini"), false}},
        {1, true, true, 0, {QStringLiteral(".ini"), true}},
        {1, false, true, 0, {QStringLiteral(".txt"), true}},
        {1, false, false, 0, {QString(), false}},
        {1, false, false, 4, {QString(), true}},
        {1, false, false, 7, {QString(), true}},
        {0, false, false, 7, {QString(), false}},
    };
    for (const Case& c : cases) {
        // Assigned for every case, since a 4 or 7 left from an earlier one would turn the sync
        // mark on.
        sys.LineCpuActive = c.cpu;
        ApointBookPlan p;
        p.networked = c.networked;
        EXPECT_EQ(Apoint_After(p, sys, c.sst, c.sideSlip), c.expected) << &c - cases;
    }
}

} // namespace
} // namespace lm::test
