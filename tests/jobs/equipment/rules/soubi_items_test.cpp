// The equipment items as the screen opens them and the field rules that follow entries: body classes,
// the exhaust-gas criteria and measuring choice, the side-slip special case and the pending items.
#include "jobs/equipment/equipment_fixture.h"
#include "jobs/equipment/soubi_save.h"
#include "store/wheelbase_master.h"

namespace lm::test
{
namespace
{

using namespace soubi;

// Every test here starts with one job already stored. Tests that need other values change the
// stored rows or the settings first and call opened() afterwards, because opening is what reads
// them; a change made after that goes into the state directly and needs the matching rule function
// called.
class SoubiItems : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        addJob(0, 0x1);
    }
};

TEST(SoubiConversion, EngineAndOpacityKindsMapOneToOne)
{
    // The index is the opacity kind and the value is the engine code, so engine 10 and opacity
    // kind 2 belong together. Both directions are checked against this one table.
    const int engine[6] = {3, 4, 10, 11, 8, 12};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Soubi_EngineToOpacity(engine[k]), k);
        EXPECT_EQ(Soubi_OpacityToEngine(k), engine[k]);
    }
    // Codes outside the table give no value instead of a default, so a caller must test the result
    // before using it.
    for (int other : {0, 1, 2, 5, 6, 7, 9, 13, -1})
        EXPECT_FALSE(Soubi_EngineToOpacity(other).has_value()) << other;
    EXPECT_FALSE(Soubi_OpacityToEngine(9).has_value());
    EXPECT_FALSE(Soubi_OpacityToEngine(6).has_value());
}

TEST_F(SoubiItems, ATrailerGetsCodeNineAndTheNotSubjectMessage)
{
    // Lamp count and engine kind are stored as ordinary codes, so the nines below come from the
    // trailer shape and not from missing values.
    editModel([](ShashuRec& m) {
        m.形状コード = ShapeTrailer;
        m.・前照灯数 = 1;
        m.・エンジン = 0;
    });
    const SoubiState s = opened();
    EXPECT_EQ(s.ShapeKind, 1);
    for (int f : {FLamps, FSpeed, FAxles, FExhaust}) {
        EXPECT_EQ(s.code[size_t(f)].code(), 9) << f;
        EXPECT_EQ(s.code[size_t(f)].text, QStringLiteral("該当なし")) << f;
        EXPECT_FALSE(s.code[size_t(f)].enabled) << f;
    }
    EXPECT_EQ(s.exhaustLabel, QStringLiteral("この車両は検査対象外です！"));
    EXPECT_EQ(s.speedoLine, QStringLiteral("速度計40㎞/h指示時の実速度\r\nこの車両は検査対象外です！"));
    EXPECT_FALSE(s.runTestEnabled);
    EXPECT_FALSE(s.sstFrameEnabled);
}

TEST_F(SoubiItems, AnUnknownBodyShapeStillLoadsTheHeadlampFlagAndFuel)
{
    editModel([](ShashuRec& m) {
        m.形状コード = 999;
        m.・燃料種類 = 1;
    });
    // The whole inspection row is read and written back with one column changed, so its other
    // columns keep what they held. The files are closed before the screen opens and reads them.
    KensaRec k = storedKensa();
    k.H測定不可 = 1;
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
    AllDB_Close();
    const SoubiState s = opened();
    EXPECT_EQ(s.ShapeKind, 0);
    EXPECT_TRUE(s.hUnmeasurable) << "a save would otherwise clear the stored flag";
    EXPECT_EQ(s.FuelText, QStringLiteral("00001"));
    EXPECT_TRUE(s.code[FSeparate].enabled) << "the separate-brake rule needs a known shape";
}

TEST_F(SoubiItems, DieselSmokeCriteriaAndTheSwitchToTheOpacityMeter)
{
    mesInit(QStringLiteral("[排気ｶﾞｽ]\nオパシ導入=1\n黒煙平均値表示=1\n"));
    editModel([](ShashuRec& m) {
        m.・燃料種類 = 1;
        m.・エンジン = 8;
        m.オパシ車種 = 4;
    });
    SoubiState s = opened();
    EXPECT_TRUE(s.exhaustOpt[0]) << "stored smoke measurement";
    EXPECT_EQ(s.exhaustLabel,
              QStringLiteral("黒煙=25%以下\r\nスクリーニング値=0.80m-1以下\r\n閾値=0.64m-1以下"));
    // The setting is changed in the open state, so the next Soubi_ExhaustChanged must pick it up
    // without reopening: the same limit goes from 25% to 25.0%.
    s.set.SmokeAverageDisplay = 0;
    Soubi_ExhaustChanged(s);
    EXPECT_TRUE(s.exhaustLabel.startsWith(QStringLiteral("黒煙=25.0%以下\r\n")));

    // Engine code 11 stands at index 3 of the conversion table. Choosing the opacity meter
    // therefore turns the code into 3, and going back to the smoke measurement must restore 11,
    // not leave 3 to be read as an engine code.
    ASSERT_TRUE(Soubi_SetCode(s.code[FExhaust], QStringLiteral("エンジン"), 11));
    Soubi_ExhaustChanged(s);
    Soubi_ExhaustOption(s, 1);
    EXPECT_EQ(s.exhaustKind, QStringLiteral("オパシメーター"));
    EXPECT_EQ(s.code[FExhaust].code(), 3);
    Soubi_ExhaustOption(s, 0);
    EXPECT_EQ(s.exhaustKind, QStringLiteral("エンジン"));
    EXPECT_EQ(s.code[FExhaust].code(), 11);
}

TEST_F(SoubiItems, TheLampHeightFieldsFollowTheHeadlampCount)
{
    struct Case {
        int lamps;
        int singleLampRight; // [ﾍｯﾄﾞﾗｲﾄ] 二輪1灯式
        bool right, left;
    };
    // Code 2 is the single lamp, the one case where the setting decides which side stays open.
    // Code 9 closes both sides.
    const Case cases[] = {
        {0, 1, true, true},  {1, 1, true, true},   {2, 1, true, false},
        {2, 0, false, true}, {9, 1, false, false},
    };
    SoubiState s = opened();
    s.num[NRight] = 12;
    s.num[NLeft] = 34;
    // One state runs through all rows, so each row also has to undo the one before: with code 2,
    // the change of the setting from 1 to 0 closes the right side and opens the left again.
    for (const Case& c : cases) {
        s.set.SingleLampRight = c.singleLampRight;
        ASSERT_TRUE(Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), c.lamps)) << c.lamps;
        Soubi_LampCountChanged(s);
        EXPECT_EQ(s.numEnabled[NRight], c.right) << c.lamps << "/" << c.singleLampRight;
        EXPECT_EQ(s.numEnabled[NLeft], c.left) << c.lamps << "/" << c.singleLampRight;
        EXPECT_EQ(s.num[NRight], 12) << "the values stay";
        EXPECT_EQ(s.num[NLeft], 34);
    }
}

TEST_F(SoubiItems, AStoredSingleLampOpensOnlyItsSideAndTheLeftHeightFillsAnEmptyRight)
{
    mesInit(QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\n二輪1灯式=0\n"));
    // Soubi_LampCountChanged is not called here, so opening itself has to apply the lamp rule to
    // the stored code.
    editModel([](ShashuRec& m) { m.・前照灯数 = 2; });
    SoubiState s = opened();
    EXPECT_FALSE(s.numEnabled[NRight]);
    EXPECT_TRUE(s.numEnabled[NLeft]);
    // Leaving the left box copies 95 into the right height while that is empty. The second time,
    // with 80, the right already holds 95 and is not overwritten, although its box is disabled.
    s.num[NLeft] = 95;
    Soubi_LeftHeightLeft(s);
    EXPECT_EQ(s.num[NRight], 95);
    s.num[NLeft] = 80;
    Soubi_LeftHeightLeft(s);
    EXPECT_EQ(s.num[NRight], 95) << "a right height already set stays";
}

TEST_F(SoubiItems, ARegulationTheFuelDoesNotAllowFallsBackToCodeNine)
{
    SoubiState s = opened();
    ASSERT_EQ(s.model.・燃料種類, 0) << "gasoline";
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the stored regulation fits";
    // Engine kind 8 is a diesel regulation.
    ASSERT_TRUE(Soubi_SetCode(s.code[FExhaust], QStringLiteral("エンジン"), 8));
    Soubi_ExhaustChanged(s);
    ASSERT_EQ(prompter.asked.size(), 1) << "one message: the fallback itself is not checked again";
    EXPECT_EQ(prompter.last().title, QStringLiteral("燃料種類ｴﾗｰ！"));
    EXPECT_TRUE(prompter.last().text.contains(
        QStringLiteral("では\r\n指定した排気ｶﾞｽ規制(エンジン種類)を適用できません｡")));
    EXPECT_EQ(s.code[FExhaust].code(), 9);
    EXPECT_EQ(s.exhaustLabel, QStringLiteral("排気ガス規制を指定して下さい！"));

    // A regulation the fuel allows shows its limits without a message.
    ASSERT_TRUE(Soubi_SetCode(s.code[FExhaust], QStringLiteral("エンジン"), 0));
    Soubi_ExhaustChanged(s);
    // The list of messages keeps growing through the test, so a count still at one means that this
    // change asked nothing.
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(s.code[FExhaust].code(), 0);
    EXPECT_TRUE(s.exhaustLabel.startsWith(QStringLiteral("炭化水素(HC)=1200ppm以下")));
}

TEST_F(SoubiItems, AnOpacityKindIsCheckedAsItsOwnRegulationRow)
{
    mesInit(QStringLiteral("[排気ｶﾞｽ]\nオパシ導入=1\n"));
    editModel([](ShashuRec& m) {
        m.・燃料種類 = 1;
        // Engine code 10 is at index 2 of the conversion table, so it opens as opacity kind 2 once
        // the meter is preselected.
        m.・エンジン = 10;
        m.オパシ車種 = 9; // no stored kind: the meter follows the settings
    });
    SoubiState s = opened();
    ASSERT_TRUE(s.exhaustOpt[1]) << "the opacity meter is preselected";
    EXPECT_EQ(s.code[FExhaust].code(), 2);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "kind 2 reads as code 12, a diesel regulation";
    EXPECT_TRUE(s.exhaustLabel.startsWith(QStringLiteral("黒煙=35%以下")));
}

TEST_F(SoubiItems, FourWheelSteeringIsCarriedOnlyWithRearWheelSideSlipTesting)
{
    // The rear axle has its weight in the rear-rear column only, and four-wheel steering is stored
    // as set. In the second pass the flag must still open as off, because the setting rules it
    // out.
    editModel([](ShashuRec& m) {
        m.後前軸重 = 0;
        m.後後軸重 = 500;
        m.四輪操舵 = 1;
    });
    for (int rear4ws : {1, 0}) {
        // Built by hand and not with opened(), since Sst4ws has to be replaced after the settings
        // are loaded and before Soubi_Open uses them.
        SoubiState s;
        s.set = SoubiSettings::current();
        s.set.Sst4ws = rear4ws;
        s.SbCarId = CarA;
        ASSERT_TRUE(Soubi_Open(s));
        EXPECT_EQ(s.fourWs, rear4ws == 1) << rear4ws;
        EXPECT_EQ(s.fourWsEnabled, rear4ws == 1) << rear4ws;
    }
}

TEST(SoubiCriteria, GasolineClassesAndTheRequestText)
{
    // Default settings and no fixture: the criteria depend on the arguments alone, which are the
    // settings, the fuel, whether the opacity meter is used, and the code. With the meter, the
    // code is an opacity kind, so 2 here is not engine code 2.
    const SoubiSettings set;
    EXPECT_EQ(Soubi_ExhaustCriteria(set, 0, false, 0),
              QStringLiteral("炭化水素(HC)=1200ppm以下\r\n一酸化炭素(CO)=4.50%以下"));
    EXPECT_EQ(Soubi_ExhaustCriteria(set, 0, false, 5),
              QStringLiteral("炭化水素(HC)=300ppm以下\r\n一酸化炭素(CO)=1.00%以下"));
    EXPECT_EQ(Soubi_ExhaustCriteria(set, 0, false, 9), QStringLiteral("排気ガス規制を指定して下さい！"));
    EXPECT_TRUE(Soubi_ExhaustCriteria(set, 1, true, 2).startsWith(QStringLiteral("黒煙=35%以下\r\n")));
}

TEST_F(SoubiItems, AllowedSideSlipCentreSetsBothDirectionsAndTheInHouseRow)
{
    SoubiState s = opened();
    ASSERT_TRUE(s.sstFrameEnabled);
    EXPECT_FALSE(s.sstAllowed);
    EXPECT_EQ(s.num[NSstTol], 5.0);
    // Switching the special case on takes back the confirmation, so the clerk has to go through
    // the row before registering.
    Soubi_SstOption(s, true);
    EXPECT_FALSE(s.Confirmed[9]) << "each row field has to be visited";
    // No direction was chosen beforehand: entering the centre 3 sets both directions to 1 and
    // carries 3 into the in-house centre as well.
    Soubi_SstNumber(s, NSstCentre, 3);
    EXPECT_EQ(s.sstDir[0], 1) << "イン";
    EXPECT_EQ(s.sstDir[1], 1);
    EXPECT_EQ(s.num[NOwnCentre], 3);
    Soubi_SstDirection(s, 0, 0);
    EXPECT_EQ(s.num[NSstCentre], 0) << "no direction clears the centre";
}

TEST_F(SoubiItems, FirstRegisterListsTheItemsNotYetVisited)
{
    SoubiState s = opened();
    // Nothing has been visited since opening, so the first item of the screen both heads the
    // message and gets the focus. Further down, with only the speed item open, the focus moves to
    // that one.
    const Pending p = Soubi_PendingItems(s);
    EXPECT_TRUE(
        p.message.startsWith(QStringLiteral("『走行用前照灯の数』の入力データの確認が済んでいません｡\r\n")));
    EXPECT_TRUE(p.message.endsWith(QStringLiteral("全ての内容を確認しないと登録出来ません｡")));
    EXPECT_EQ(p.focus, FLamps);
    confirmAll(s);
    EXPECT_TRUE(Soubi_PendingItems(s).message.isEmpty());
    s.Confirmed[FSpeed] = false;
    EXPECT_EQ(Soubi_PendingItems(s).focus, FSpeed);
}

TEST_F(SoubiItems, TheSideSlipQuestionShowsTheCriterionForAnUnlistedMaker)
{
    editModel([](ShashuRec& m) {
        m.車名コード = CarNameOther;
        m.型式 = QStringLiteral("ABC-1");
    });
    SoubiState s = opened();
    // The stored half-width ABC-1 is shown in full-width characters, and so are the figures of the
    // criterion; the unit stays half-width.
    EXPECT_EQ(Soubi_SideSlipText(s), QStringLiteral("ルメスタ\r\n\r\nＡＢＣ－１\r\n\r\n０．０ ± ５．０ mm/m "
                                                    "以下\r\n\r\nこの合否判定基準は正しいですか？"));
    // Answer 7 makes the check return false and so stops the send; answer 6 lets it pass.
    prompter.answer(7);
    EXPECT_FALSE(Soubi_SideSlipCriteria(s));
    // はい and いいえ, はい the default button: Enter confirms the criterion and the send goes on.
    EXPECT_EQ(prompter.last().title, QStringLiteral("サイドスリップ判定基準"));
    EXPECT_EQ(prompter.last().buttons, 4);
    prompter.answer(6);
    EXPECT_TRUE(Soubi_SideSlipCriteria(s));
    // For this shape kind the text is empty, so there is no criterion to ask about.
    s.ShapeKind = 2;
    EXPECT_TRUE(Soubi_SideSlipText(s).isEmpty());
}

TEST_F(SoubiItems, ATrailersWheelbaseIsReadSoThatTheSaveKeepsIt)
{
    mesInit(QStringLiteral("[ﾌﾞﾚｰｷ]\n本体使用台数=1\n"));
    editModel([](ShashuRec& m) {
        m.形状コード = ShapeTrailer;
        m.車名コード = CarNameOther;
        m.型式 = QStringLiteral("AB-TR100");
    });
    QString type = QStringLiteral("AB-TR100");
    int16_t stored = 4150;
    // The last argument selects the direction: 1 stores the wheelbase, and 0 in the later call
    // reads it back.
    Wheelbase_Lookup(type, QStringLiteral("ルメスタ"), stored, 1);
    AllDB_Close();
    SoubiState s = opened();
    ASSERT_EQ(s.ShapeKind, 1);
    EXPECT_EQ(s.num[NWheelbase], 4150);
    EXPECT_FALSE(s.wheelbaseVisible) << "the trailer does not show it";
    confirmAll(s);
    ASSERT_EQ(Soubi_Save(s, false, 0), SaveResult::Saved);
    // The type is assigned again so that the second lookup starts from the same key whatever the
    // first did to the variable. The result starts at 0, so 4150 can only come from the master.
    type = QStringLiteral("AB-TR100");
    int16_t after = 0;
    Wheelbase_Lookup(type, QStringLiteral("ルメスタ"), after, 0);
    AllDB_Close();
    EXPECT_EQ(after, 4150) << "the register keeps the stored wheelbase";
}

TEST_F(SoubiItems, TheCodeListsGetTheirCaptionsKindsAndTheVehiclesValues)
{
    editModel([](ShashuRec& m) {
        m.前前軸重 = 700;
        m.前後軸重 = 0;
        m.軸重不明[1] = 1; // an axle known without a weight
        m.後前軸重 = 0;
        m.後後軸重 = 650;
        m.・燃料種類 = 1;
    });
    SoubiState s = opened();
    // The first four filters are the axle weights from front to rear, followed by the fuel, an
    // unset entry and the shape kind. An axle marked as unknown passes 1 instead of its weight 0,
    // so it still counts as present, while a plain 0 means no axle.
    const QVector<QVariant> f = Soubi_CodeListFilters(s);
    ASSERT_EQ(f.size(), 7);
    EXPECT_EQ(f[0].toInt(), 700);
    EXPECT_EQ(f[1].toInt(), 1);
    EXPECT_EQ(f[2].toInt(), 0);
    EXPECT_EQ(f[3].toInt(), 650);
    EXPECT_EQ(f[4].toInt(), 1) << "diesel";
    EXPECT_FALSE(f[5].isValid());
    EXPECT_EQ(f[6].toInt(), s.ShapeKind);
    EXPECT_EQ(Soubi_CodeListKind(s, FSpeed), QStringLiteral("速度検出")) << "no rear-front axle";
    EXPECT_EQ(Soubi_CodeListCaption(s, FExhaust), QStringLiteral("ﾃﾞｨｰｾﾞﾙ規制"));
    struct Case {
        bool smoke, opacity;
        QString kind;
    };
    // For diesel the measuring choice picks the code list, and with neither option chosen there is
    // no list kind at all.
    for (const Case& c :
         {Case{true, false, QStringLiteral("エンジン")}, Case{false, true, QStringLiteral("オパシメーター")},
          Case{false, false, QString()}}) {
        s.exhaustOpt = {c.smoke, c.opacity};
        EXPECT_EQ(Soubi_CodeListKind(s, FExhaust), c.kind) << c.smoke << c.opacity;
    }
    // The fuel filter follows the text shown, not the model: it turns to 9 although the model
    // still says diesel.
    s.FuelText.clear();
    EXPECT_EQ(Soubi_CodeListFilters(s)[4].toInt(), 9) << "an unread fuel is none";
    // Caption and kind follow the model's fuel instead. Both measuring options are still off from
    // the last case above, yet the kind is the engine list, because the choice counts for diesel
    // only.
    s.model.・燃料種類 = 0;
    EXPECT_EQ(Soubi_CodeListCaption(s, FExhaust), QStringLiteral("排気ｶﾞｽ規制"));
    EXPECT_EQ(Soubi_CodeListKind(s, FExhaust), QStringLiteral("エンジン"));
    EXPECT_EQ(Soubi_CodeListCaption(s, FSeparate), QStringLiteral("分離ﾌﾞﾚｰｷ"));
}

} // namespace
} // namespace lm::test
