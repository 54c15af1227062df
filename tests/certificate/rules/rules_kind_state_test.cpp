// The screen states of the application kinds: the kind items, the fields the kind's certificate prints,
// paper or electronic and the electronic pass on the screen's own copy of the print switches, the
// per-kind check boxes, the focus on the first missing field, the planned-date panel and the small
// click rules.
#include "certificate/screen/kind_state.h"

#include "certificate/rules_fixture.h"
#include "certificate/screen/entry_rules.h"

namespace lm::test
{
namespace
{
using namespace certificate;

// The value of CurChukoShinki under which the kind list is the four-item list for used vehicles
// instead of the plated one.
constexpr int kNoPlates = 1;

// Two stores matter in these tests: cfg holds the loaded settings, h.s the screen's working copy
// of the print switches. KindState_Set works from the copy, so a switch changed in cfg counts only
// after PrtFlags_Reload.
class KindState : public RulesTest
{
protected:
    void setFlag(int kind, int column, int value)
    {
        // The switches form one flat table with 21 columns per kind, so the columns of
        // kShinkiShoryaku (1) start at index 21.
        cfg.HotekiPrtFlag[kind * 21 + column] = value;
        PrtFlags_Reload(h.s, cfg);
    }
    // Acts as a choice in the kind list. The third argument true lets the electronic box be set
    // again from the settings; tests that need a choice made by hand to survive call KindState_Set
    // with false instead.
    void pick(int item)
    {
        h.f.CSComboBox1[0].ListIndex = item;
        KindState_Set(h, cfg, true);
    }
    // Call this before pick(): the same item number stands for another kind once CurChukoShinki is
    // set, for example item 0 becomes kShinkiShoryaku instead of kKeizoku.
    void usedVehicle()
    {
        h.s.CurChukoShinki = kNoPlates;
        h.f.CSComboBox1[0].Items = {
            QStringLiteral("新規検査（現車提示省略）"), QStringLiteral("新規検査（現車持ち込み）"),
            QStringLiteral("予備検査（現車提示省略）"), QStringLiteral("予備検査（現車持ち込み）")};
    }
};

TEST_F(KindState, KindOfEachItem)
{
    // The closing -1 is the first item past the end of each list: the plated list has three kinds,
    // the used list four.
    const int plated[] = {kKeizoku, kGentei, kKozoHenko, -1};
    const int used[] = {kShinkiShoryaku, kShinkiMochikomi, kYobiShoryaku, kYobiMochikomi, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(AppKind_FromItem(i, false), plated[i]) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(AppKind_FromItem(i, true), used[i]) << i;
    EXPECT_EQ(AppKind_FromItem(-1, false), -1);
}

// Both boxes start closed, so the test can tell the one field that is still set without an item
// (the current expiry) from those left as they were. The previous kind is kept too, rather than
// becoming -1.
TEST_F(KindState, NoItemChangesOnlyTheCurrentExpiry)
{
    h.f.imDate1[4].Enabled = false;
    h.f.imText1[1].Enabled = false;
    h.s.AppKind = kGentei;
    pick(-1);
    EXPECT_TRUE(h.f.imDate1[4].Enabled);
    EXPECT_FALSE(h.f.imText1[1].Enabled);
    EXPECT_EQ(h.s.AppKind, kGentei);
}

TEST_F(KindState, LimitedCertificateShowsLimitedIndicators)
{
    pick(1);
    EXPECT_EQ(h.s.AppKind, kGentei);
    EXPECT_EQ(h.f.HoGenChosen, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(h.f.SSPanel2Enabled, (std::array<bool, 2>{true, true}));
    EXPECT_FALSE(h.f.SSCheck1[2].Enabled); // the sticker only for 継続
    pick(0);
    EXPECT_EQ(h.f.HoGenChosen, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(h.f.SSCheck1[2].Enabled);
    // With the title column off, both indicator panels and their label close, although the kind
    // itself is unchanged.
    setFlag(kKeizoku, kColTitle, 0);
    pick(0);
    EXPECT_EQ(h.f.SSPanel2Enabled, (std::array<bool, 2>{false, false}));
    EXPECT_FALSE(h.f.Label1Enabled[1]);
}

TEST_F(KindState, FieldsFollowTheKindsPrintSwitches)
{
    setFlag(kKozoHenko, kColChassis, 0);
    setFlag(kKozoHenko, kColPolicies, 0);
    setFlag(kKozoHenko, kColMileage, 0);
    pick(2);
    EXPECT_EQ(h.s.AppKind, kKozoHenko);
    EXPECT_EQ(h.f.KindLetter, QStringLiteral("構"));
    EXPECT_FALSE(h.f.imText1[1].Enabled);
    EXPECT_FALSE(h.f.Label1Enabled[14]);
    // The single policies column governs the whole block: text boxes 5 to 10, the insurer lists
    // and the button belonging to them.
    for (int i = 5; i <= 10; ++i)
        EXPECT_FALSE(h.f.imText1[i].Enabled) << i;
    EXPECT_FALSE(h.f.CSComboBox1[2].Enabled);
    EXPECT_FALSE(h.f.SSCommand2Enabled[4]);
    EXPECT_FALSE(h.f.imNumber2[0].Enabled);
    EXPECT_FALSE(h.f.Label1Enabled[48]);
    // A field whose column was not switched off stays open, which shows that the switches work one
    // by one.
    EXPECT_TRUE(h.f.imText1[2].Enabled);

    // The issue date stays open when the register leaves it to the hand.
    setFlag(kKeizoku, kColIssueDate, 0);
    // The print column is 0 in both passes, so only this setting decides: 0 keeps the issue date
    // open, 1 lets the column close it.
    cfg.IssueDateByHand = 0;
    pick(0);
    EXPECT_TRUE(h.f.imDate1[0].Enabled);
    cfg.IssueDateByHand = 1;
    pick(0);
    EXPECT_FALSE(h.f.imDate1[0].Enabled);
    EXPECT_TRUE(h.f.imText1[1].Enabled); // 継続 prints the chassis number
    EXPECT_TRUE(h.f.KindLetter.isEmpty());
}

TEST_F(KindState, VehicleWithoutOdometerKeepsItsMileageClosed)
{
    cfg.EHotekiOperation = 2;
    cfg.EHotekiDefault = 1;
    // With the column at 0, only the electronic pass could open the mileage, so the closed boxes
    // below show that the body shape overrides that pass.
    setFlag(kKeizoku, kColMileage, 0);
    h.s.BodyShapeNo = kBodyWithoutOdometer;
    pick(0); // electronic: the pass would open the mileage for a vehicle that has one
    ASSERT_EQ(h.f.SSCheck4[0].Value, 1);
    EXPECT_FALSE(h.f.imNumber2[0].Enabled);
    EXPECT_FALSE(h.f.imNumber2[1].Enabled);
    EXPECT_FALSE(h.f.LvChoice1Enabled);
    EXPECT_FALSE(h.f.SSCheck2.Enabled);
    // Choosing a vehicle class also touches the mileage box, so this second route must respect the
    // body shape as well.
    h.f.CSComboBox1[4].ListIndex = 8;
    VehicleClass_Select(h, cfg);
    EXPECT_FALSE(h.f.imNumber2[0].Enabled);

    // The same settings with an ordinary body shape open the fields, which proves that the body
    // shape alone kept them closed.
    h.s.BodyShapeNo = 0;
    pick(0);
    EXPECT_TRUE(h.f.imNumber2[0].Enabled);
    EXPECT_TRUE(h.f.LvChoice1Enabled);
}

TEST_F(KindState, CapacityFormulaWidensTheBox)
{
    // A formula such as 2+3 is kept as text: the numeric box closes and the capacity box widens. A
    // plain 5 reverses both.
    h.f.ImText5.Text = QStringLiteral("2+3");
    pick(0);
    EXPECT_FALSE(h.f.ImNumber1[2].Enabled);
    EXPECT_TRUE(h.f.CapacityWide);
    h.f.ImText5.Text = QStringLiteral("5");
    pick(0);
    EXPECT_TRUE(h.f.ImNumber1[2].Enabled);
    EXPECT_FALSE(h.f.CapacityWide);
}

TEST_F(KindState, UsedVehicleHasNoCurrentExpiryNorSticker)
{
    usedVehicle();
    for (int item = 0; item < 4; ++item) {
        pick(item);
        // Items 0 to 3 map to kinds 1 to 4, because kind 0 is not in the used list.
        EXPECT_EQ(h.s.AppKind, item + 1);
        EXPECT_FALSE(h.f.imDate1[4].Enabled);
        EXPECT_FALSE(h.f.SSCheck1[2].Enabled);
        // The user's boxes stay closed on paper unless 中古新規印字 is set.
        EXPECT_FALSE(h.f.imText1[2].Enabled);
        EXPECT_FALSE(h.f.Label1Enabled[15]);
    }
    // The loop ended on item 3, a 予備検査 kind, hence this letter; item 1 below is a 新規検査 kind and
    // shows 中.
    EXPECT_EQ(h.f.KindLetter, QStringLiteral("予"));
    cfg.UsedNewUserPrint = 1;
    pick(1);
    EXPECT_TRUE(h.f.imText1[2].Enabled);
    EXPECT_EQ(h.f.KindLetter, QStringLiteral("中"));
}

TEST_F(KindState, ElectronicChoiceByOperationAndKind)
{
    // A change of 電子 is answered, so that the box's click rule runs after it.
    int clicks = 0;
    // KindState_Set returns true only if it changed 電子 itself, so the caller knows that it must
    // run the click rule. pick() drops that result, therefore this variant counts it.
    const auto pickCounting = [&](int item) {
        h.f.CSComboBox1[0].ListIndex = item;
        clicks += KindState_Set(h, cfg, true) ? 1 : 0;
    };
    cfg.EHotekiOperation = 2;
    cfg.EHotekiDefault = 1;
    usedVehicle();
    pickCounting(1); // 新規検査（現車持ち込み）: paper only
    EXPECT_EQ(h.f.SSCheck4[0].Value, 0);
    EXPECT_FALSE(h.f.SSCheck4[0].Enabled);
    EXPECT_EQ(clicks, 0); // the value did not change
    pickCounting(0);      // 新規検査（現車提示省略）: the default
    EXPECT_EQ(h.f.SSCheck4[0].Value, 1);
    EXPECT_TRUE(h.f.SSCheck4[0].Enabled);
    EXPECT_EQ(clicks, 1);

    // Without resetMode the user's choice stays.
    h.f.SSCheck4[0].Value = 0;
    KindState_Set(h, cfg, false);
    EXPECT_EQ(h.f.SSCheck4[0].Value, 0);

    // Operation 1 forces paper even without resetMode. The box goes from 1 to 0, which counts as a
    // change and raises clicks from 1 to 2.
    cfg.EHotekiOperation = 1;
    h.f.SSCheck4[0].Value = 1;
    clicks += KindState_Set(h, cfg, false) ? 1 : 0;
    EXPECT_EQ(h.f.SSCheck4[0].Value, 0);
    EXPECT_FALSE(h.f.SSCheck4[0].Enabled);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KindState, ElectronicPassMarksOnlyTheScreensCopy)
{
    cfg.EHotekiOperation = 2;
    usedVehicle();
    cfg.DistanceUnitCircle = 0;
    setFlag(kShinkiShoryaku, kColPolicies, 0);
    // Taken after the test's own changes, so any later difference could come only from the
    // electronic pass.
    const auto loaded = cfg.HotekiPrtFlag;
    pick(0);
    EXPECT_FALSE(h.f.imText1[2].Enabled); // paper: the user's name is not printed for this vehicle
    EXPECT_FALSE(h.f.LvChoice1Enabled);

    // The box is ticked by hand and resetMode is false, since a reset would derive its value from
    // the settings again.
    h.f.SSCheck4[0].Value = 1;
    KindState_Set(h, cfg, false);
    EXPECT_TRUE(h.f.imText1[2].Enabled);
    EXPECT_TRUE(h.f.Label1Enabled[15]);
    EXPECT_EQ(KindPrtFlag(h.s, kShinkiShoryaku, kColPolicies), 1);
    EXPECT_EQ(KindPrtFlag(h.s, kShinkiShoryaku, kColUserName), 1);
    // Policy numbers and insurers open, the holders stay closed.
    EXPECT_TRUE(h.f.imText1[5].Enabled);
    EXPECT_TRUE(h.f.CSComboBox1[1].Enabled);
    EXPECT_FALSE(h.f.imText1[6].Enabled);
    // The unit opens on km, the odometer exchange becomes available.
    EXPECT_TRUE(h.f.LvChoice1Enabled);
    EXPECT_EQ(h.f.LvChoice1, QStringLiteral("1"));
    EXPECT_TRUE(h.f.SSCheck2.Enabled);
    EXPECT_EQ(h.s.DistanceUnitCircle, 1);
    EXPECT_FALSE(h.f.imText1[0].Enabled); // the model is not part of the request
    EXPECT_FALSE(h.f.imText1[11].Enabled);
    // The loaded settings are untouched.
    EXPECT_EQ(cfg.HotekiPrtFlag, loaded);
    EXPECT_EQ(cfg.DistanceUnitCircle, 0);

    // Back to paper: the reload undoes the marks.
    h.f.SSCheck4[0].Value = 0;
    // The reload must come before KindState_Set. The marks live in h.s, and without it the
    // policies column would still read 1 and keep the fields open on paper.
    PrtFlags_Reload(h.s, cfg);
    KindState_Set(h, cfg, false);
    EXPECT_EQ(KindPrtFlag(h.s, kShinkiShoryaku, kColPolicies), 0);
    EXPECT_FALSE(h.f.imText1[5].Enabled);
    EXPECT_FALSE(h.f.LvChoice1Enabled);
    EXPECT_FALSE(h.f.SSCheck2.Enabled);
}

TEST_F(KindState, ElectronicPassWithPrintedPoliciesClosesTheHolders)
{
    cfg.EHotekiOperation = 2;
    cfg.EHotekiDefault = 1;
    pick(0);
    ASSERT_EQ(h.f.SSCheck4[0].Value, 1);
    EXPECT_TRUE(h.f.imText1[5].Enabled);
    // Here the policies column is on from the start, so the holders were open for printing and the
    // pass has to close them, while the policy number in box 5 stays open.
    for (int i : {6, 8, 10})
        EXPECT_FALSE(h.f.imText1[i].Enabled) << i;
    EXPECT_FALSE(h.f.Label1Enabled[34]);
}

TEST_F(KindState, PerKindBoxesSurviveAKindChange)
{
    pick(0);
    h.f.SSCheck1[2].Value = 1;
    // Setting Value alone is not remembered. The click rule stores it for the current kind, and
    // KindState_Set reads it back from there: 1 for 継続, 0 for 限定, then 1 again on return.
    KindCheck_Click(h, cfg, 2);
    EXPECT_TRUE(h.f.imDate1[8].Enabled);
    pick(1);
    EXPECT_EQ(h.f.SSCheck1[2].Value, 0);
    EXPECT_FALSE(h.f.imDate1[8].Enabled);
    pick(0);
    EXPECT_EQ(h.f.SSCheck1[2].Value, 1);
    EXPECT_TRUE(h.f.imDate1[8].Enabled);
    EXPECT_EQ(h.s.StickerByKind[kKeizoku], 1);
    EXPECT_EQ(h.s.StickerByKind[kGentei], 0);
}

// Filling the screen changes boxes without the user acting. While FirstActivate is set, the click
// rule must not store those values per kind, so the remembered value stays 0 although the box
// shows 1.
TEST_F(KindState, CheckBoxesAreSilentWhileTheScreenIsFilled)
{
    h.s.FirstActivate = true;
    h.f.SSCheck1[0].Value = 1;
    KindCheck_Click(h, cfg, 0);
    EXPECT_EQ(h.s.AutoRemainByKind[0], 0);
}

TEST_F(KindState, UncheckingUnder15ClearsTheFinalDate)
{
    h.f.SSCheck1[1].Value = 1;
    KindCheck_Click(h, cfg, 1);
    h.f.imDate1[7].Value = d(2024, 6, 12);
    EXPECT_TRUE(h.f.imDate1[7].Enabled);
    // Unticking does more than close the date: it also empties it, so no stale date remains behind
    // a disabled box.
    h.f.SSCheck1[1].Value = 0;
    KindCheck_Click(h, cfg, 1);
    EXPECT_FALSE(h.f.imDate1[7].Value.isValid());
    EXPECT_FALSE(h.f.imDate1[7].Enabled);
    EXPECT_FALSE(h.f.Label1Enabled[45]);

    // Box 3 is mirrored into SSCheck4[1] by the same click rule.
    h.f.SSCheck1[3].Value = 1;
    KindCheck_Click(h, cfg, 3);
    EXPECT_EQ(h.f.SSCheck4[1].Value, 1);
}

TEST_F(KindState, ShortenedValidityAndTheUnder15Box)
{
    h.f.SSCheck1[1].Value = 1;
    KindCheck_Click(h, cfg, 1);
    h.f.imDate1[7].Value = d(2024, 6, 12);
    h.f.SSCheck3.Value = 1;
    ShortenedCheck_Click(h, cfg);
    EXPECT_EQ(h.f.SSCheck1[1].Value, 0);
    EXPECT_FALSE(h.f.imDate1[7].Value.isValid());

    // Unticking with an enabled, empty final date presets the box from the setting.
    h.f.imDate1[7].Enabled = true;
    h.f.SSCheck3.Value = 0;
    cfg.Under15Preset = 1;
    ShortenedCheck_Click(h, cfg);
    EXPECT_EQ(h.f.SSCheck1[1].Value, 1);
    cfg.Under15Preset = 0;
    // The date is emptied again to meet the condition for the preset; the box then follows the
    // setting down from 1 to 0.
    h.f.imDate1[7].Value = QDate();
    ShortenedCheck_Click(h, cfg);
    EXPECT_EQ(h.f.SSCheck1[1].Value, 0);
}

TEST_F(KindState, OdometerExchangeFollowsOnlyTheMileage)
{
    h.s.HtkIndex.入庫回数 = 1;
    h.s.HtkSharyo.走行距離[1] = 50000;
    // 40000 is below the recorded 50000, so the exchange box is ticked. An equal reading of 50000
    // further down unticks it: only a lower mileage counts as an exchange.
    h.f.imNumber2[0] = {.Value = 40000, .Empty = false};
    Mileage_Change(h);
    EXPECT_EQ(h.f.SSCheck2.Value, 1);
    h.f.SSCheck2.Value = 0; // a click by hand
    // The click rule puts back the value derived from the mileage, so the user cannot change the
    // box directly.
    OdoCheck_Click(h);
    EXPECT_EQ(h.f.SSCheck2.Value, 1);
    h.f.imNumber2[0].Value = 50000;
    Mileage_Change(h);
    EXPECT_EQ(h.f.SSCheck2.Value, 0);
    EXPECT_EQ(h.f.SSCheck2Tag, QStringLiteral("0"));
}

TEST_F(KindState, OssNoticeForLightVehiclesBefore2019)
{
    h.s.HtkCarModel.・種別 = 2;
    setToday(d(2018, 12, 1));
    h.f.SSOption1 = 0;
    Channel_Click(h, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("軽自動車の継続検査OSS開始予定は平成31年です。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("申請種別確認"));
    EXPECT_EQ(h.f.SSOption1, 0);
    // The limit is exclusive: on 1 January 2019 itself nothing is asked. The last call has an
    // early date but another 種別, so the count stays at 1 after both.
    setToday(d(2019, 1, 1));
    Channel_Click(h, 0);
    h.s.HtkCarModel.・種別 = 1;
    setToday(d(2018, 12, 1));
    Channel_Click(h, 0);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(KindState, FocusOnTheFirstMissingField)
{
    struct Case {
        const char* name;
        std::function<void(HotekiFields&)> change;
        const char* focus;
    } cases[] = {
        {"AllFilled", [](HotekiFields&) {}, "SSCommand1(0)"},
        {"NoRegisterButton", [](HotekiFields& f) { f.SSCommand1[0].Visible = false; }, "SSCommand1(2)"},
        {"NoKind", [](HotekiFields& f) { f.CSComboBox1[0].ListIndex = -1; }, "CSComboBox1(0)"},
        {"ChassisBeforeCapacity",
         [](HotekiFields& f) {
             // A lone blank counts as missing. The capacity is missing too, so the case also fixes
             // the order of the search.
             f.imText1[1].Text = QStringLiteral(" ");
             f.ImText5.Text = QStringLiteral("0");
         },
         "imText1(1)"},
        {"Capacity", [](HotekiFields& f) { f.ImText5.Text = QStringLiteral("0"); }, "ImText5"},
        {"GrossWeight", [](HotekiFields& f) { f.ImNumber1[5].Value = 0; }, "ImNumber1(5)"},
        {"ClosedModelPassedOver",
         [](HotekiFields& f) {
             f.imText1[0].Text.clear();
             // An empty box that is disabled is skipped, since the user could not fill it in; the
             // search then ends on the register button as if all were filled.
             f.imText1[0].Enabled = false;
         },
         "SSCommand1(0)"},
        {"OldInsuranceOnlyWhenAuto",
         [](HotekiFields& f) {
             f.imDate1[6].Value = QDate();
             f.SSCheck1[0].Value = 1;
         },
         "imDate1(6)"},
        {"InsurerOfThePlaceFirst",
         [](HotekiFields& f) {
             // Ins[0] lacks its holder and Ins[2] its insurer. The focus goes to Ins[2], whose
             // panel number 6 is the lowest, so the order on the screen matters and not the array
             // index.
             f.InsRowPanel = {7, 8, 6};
             f.Ins[0].Holder.clear();
             f.Ins[2].Insurer.clear();
         },
         "CSComboBox1(3)"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh screen, and the old focus request is dropped so that a
        // leftover one cannot satisfy the check.
        h = filledScreen(cfg);
        c.change(h.f);
        h.s.Request.focus.reset();
        Focus_FirstMissing(h);
        EXPECT_EQ(Control_Text(h.s.Request.focus), QString::fromUtf8(c.focus)) << c.name;
    }

    h = filledScreen(cfg);
    // An open list or a closed entry frame suppresses the search altogether: no focus is
    // requested, not even for the register button.
    h.f.ListDropped[3] = true;
    Focus_FirstMissing(h);
    EXPECT_TRUE(Control_Text(h.s.Request.focus).isEmpty());
    h.f.ListDropped[3] = false;
    h.f.EntryFrameEnabled = false;
    Focus_FirstMissing(h);
    EXPECT_TRUE(Control_Text(h.s.Request.focus).isEmpty());
}

TEST_F(KindState, PlannedDatePanelTakesTheEscKey)
{
    setToday(d(2024, 6, 5));
    // One function opens and closes the panel, depending on whether it is visible. The second
    // argument names the control that gets the focus afterwards.
    PlanPanel_Toggle(h, {HotekiControl::SSCommand3, 0});
    EXPECT_TRUE(h.f.PlannedDatePanelVisible);
    EXPECT_EQ(h.f.ImDate2, d(2024, 6, 5));
    EXPECT_FALSE(h.f.CSComboBox1[0].Enabled);
    EXPECT_FALSE(h.f.SSCommand1[0].Enabled);
    EXPECT_TRUE(h.f.SSCommand1[1].Enabled); // 中断 held the Esc role when the panel opened
    EXPECT_FALSE(h.f.AbortIsCancel);
    EXPECT_FALSE(h.f.SSCommand4Enabled[0]);
    EXPECT_TRUE(h.f.SSCommand4Enabled[2]);

    h.f.imDate1[6].Enabled = true;
    // Closing gives the Esc role back to 中断 and reopens the controls that were shut while the
    // panel was up.
    PlanPanel_Toggle(h, {HotekiControl::imDate1, 6});
    EXPECT_FALSE(h.f.PlannedDatePanelVisible);
    EXPECT_TRUE(h.f.AbortIsCancel);
    EXPECT_TRUE(h.f.SSCommand1[0].Enabled);
    EXPECT_TRUE(h.f.EntryFrameEnabled);
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("imDate1(6)"));
}

} // namespace
} // namespace lm::test
