// The field rules of the car-model master over its snapshot: the field groups of the body shape, the
// exhaust code and the fuel it implies, the model-code analysis, the displacement keys and unit, the
// capacity formula and the side-slip criteria.
#include "masters/car_model_fixture.h"

namespace lm::test
{
namespace
{

using namespace masters;

class CarModelRules : public CarModelTest
{
protected:
    void SetUp() override
    {
        CarModelTest::SetUp();
        snap.s.CarName = QStringLiteral("ルメスタ自動車");
        Input_Clear(snap, env);
        prompter.asked.clear();
    }
    // The user takes the entry of `code` from the code list of imText1(index).
    void pick(int index, int code)
    {
        picks.push_back(code);
        CodeList_Popup(snap, env, index);
    }
};

TEST_F(CarModelRules, BodyShapeKindsOpenTheirFieldGroups)
{
    struct Case {
        int shape; // M車体形状 code: 40 trailer (kind 1), 50 two-wheeler (kind 2), 1 an ordinary shape
        bool capacity, separate, formula, middleAxles;
    };
    for (const Case c : {Case{40, false, true, false, true}, Case{50, true, false, false, false},
                         Case{1, true, false, true, true}}) {
        number(1).Value = 5;
        number(13).Value = 500;
        text(14).Tag = QStringLiteral("00001000"); // separate brake あり
        pick(4, c.shape);
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(number(1).Enabled, c.capacity);
        EXPECT_EQ(text(8).Enabled, c.capacity);
        EXPECT_EQ(snap.f.LvCheck1Enabled, c.capacity);
        EXPECT_EQ(text(14).Enabled, c.separate);
        EXPECT_EQ(snap.f.imText2.Enabled, c.formula);
        EXPECT_EQ(text(13).Enabled, c.formula);
        EXPECT_EQ(number(13).Enabled, c.middleAxles);
        EXPECT_EQ(number(13).Back, c.middleAxles ? CmBack::White : CmBack::ButtonFace);
        // Kind 1 clears the engine side, kind 2 the middle axles; every kind but 1 resets the separate brake.
        EXPECT_EQ(number(1).Value, c.shape == 40 ? 0 : 5);
        EXPECT_EQ(number(13).Value, c.shape == 50 ? 0 : 500);
        EXPECT_EQ(Cm_TagCode(text(14)), c.shape == 40 ? 1 : 9);
    }
    EXPECT_EQ(text(5).ToolTip, "上向き時に2灯全てが点灯する車両のみ2灯式を指定して下さい！");
}

TEST_F(CarModelRules, TheExhaustListCodeDecidesTheFuelItImplies)
{
    // Row 7 of the relation (engine kind 3, diesel 50%) allows light oil, row 1 (4-cycle) petrol.
    env.relation.fuel[6][1] = 1;
    env.relation.fuel[0][0] = 1;
    pick(8, 0); // petrol
    pick(9, 3); // ﾃﾞｨｰｾﾞﾙ50% from the engine list: the opacity kind 0 in force
    EXPECT_EQ(snap.s.ExhaustCode, "00010");
    EXPECT_EQ(Cm_TagCode(text(8)), 1);
    EXPECT_EQ(snap.s.FuelCode, "00001");

    // With light oil the list is the opacity meter's; its kind 2 stands for the exhaust code 12, and the
    // fuel 1 stays.
    EXPECT_EQ(lists.size(), 2);
    pick(9, 2);
    EXPECT_EQ(lists.back().kind, "オパシメーター");
    EXPECT_EQ(lists.back().title, "ﾃﾞｨｰｾﾞﾙ規制");
    EXPECT_EQ(snap.s.ExhaustCode, "00012");
    EXPECT_EQ(Cm_TagCode(text(8)), 1);

    // A petrol regulation replaces a light-oil fuel with the regulation's own.
    snap.s.FillingFields = true;
    Cm_CodeInto(snap, env, 8, QStringLiteral("燃料種類"), 1);
    snap.s.FillingFields = false;
    snap.s.FuelCode = QStringLiteral("00000");
    pick(9, 0);
    EXPECT_EQ(lists.back().kind, "エンジン");
    EXPECT_EQ(snap.s.ExhaustCode, "00000");
    EXPECT_EQ(Cm_TagCode(text(8)), 0);
}

TEST_F(CarModelRules, AFuelTheRegulationDoesNotAllowIsRefused)
{
    env.relation.fuel[0][0] = 1;
    snap.s.ExhaustCode = QStringLiteral("00000");
    snap.s.ExhaustCandidates = {QStringLiteral("00000")};
    pick(8, 2); // LPG under a petrol-only regulation
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "燃料種類ｴﾗｰ！");
    EXPECT_EQ(Cm_TagCode(text(8)), 9);
    EXPECT_EQ(snap.s.FuelCode, "00009");
}

TEST_F(CarModelRules, AModelCodeWhoseSymbolNoListHoldsAsksForTheRegulation)
{
    env.relation.marks[0] = QStringLiteral("DBA:");
    env.relation.fuel[0][0] = 1;
    text(3).Text = QStringLiteral("DBA-LM10");
    imText1_KeyDown(snap, env, 3, kCmKeyEnter, 0);
    EXPECT_TRUE(regulationAsked.isEmpty());
    EXPECT_EQ(snap.s.ExhaustCode, "00000");
    EXPECT_EQ(Cm_TagCode(text(8)), 0);

    // Without a complete choice the key is swallowed and the next Enter asks again.
    text(3).Text = QStringLiteral("XYZ-ABC1");
    imText1_KeyDown(snap, env, 3, kCmKeyEnter, 0);
    EXPECT_EQ(regulationAsked, QStringList{QStringLiteral("XYZ-ABC1")});
    EXPECT_TRUE(snap.v.KeyCancelled);
    EXPECT_TRUE(text(3).Tag.isEmpty());
    EXPECT_EQ(Cm_TagCode(text(8)), 9);

    env.relation.fuel[6][1] = 1; // the chosen diesel regulation allows light oil
    regulation = {true, QStringLiteral("00001"), QStringLiteral("00003"), false};
    imText1_KeyDown(snap, env, 3, kCmKeyEnter, 0);
    EXPECT_EQ(regulationAsked.size(), 2);
    EXPECT_EQ(Cm_TagCode(text(8)), 1);
    EXPECT_EQ(text(9).Kind, "オパシメーター");
    EXPECT_EQ(Cm_TagCode(text(9)), 0);

    // The same code again, and a code without "-", ask nothing.
    imText1_KeyDown(snap, env, 3, kCmKeyEnter, 0);
    text(3).Text = QStringLiteral("LM10");
    imText1_KeyDown(snap, env, 3, kCmKeyEnter, 0);
    EXPECT_EQ(regulationAsked.size(), 2);
}

TEST_F(CarModelRules, DisplacementTakesOneNumberWithOnePointAndOneX)
{
    auto type = [&](const QString& keys) {
        for (QChar c : keys)
            if (const auto taken = imText1_KeyPress(snap, 7, c))
                text(7).Text += *taken;
        return text(7).Text;
    };
    text(7).Text.clear();
    EXPECT_EQ(type(QStringLiteral("x.")), ".");
    text(7).Text.clear();
    EXPECT_EQ(type(QStringLiteral("0.654x2x.")), "0.654x2");
    text(7).Text.clear();
    EXPECT_EQ(type(QStringLiteral("1.*")), "1.");
    text(7).Text.clear();
    EXPECT_EQ(type(QStringLiteral("1X3a")), "1x3");
    Cm_SetUnit(snap, env, 0);
    text(7).Text = QStringLiteral("0.654x2");
    text(7).Tag.clear();
    Displacement_LostFocus(snap);
    EXPECT_EQ(text(7).Text, "0.65x2");

    // The typed entry stays in the Tag, so a change of unit formats 1998 again, not the 1.99 shown.
    text(7).Text = QStringLiteral("1998");
    text(7).Tag.clear();
    Displacement_LostFocus(snap);
    EXPECT_EQ(text(7).Text, "1.99");
    Cm_SetUnit(snap, env, 1);
    EXPECT_EQ(text(7).Text, "1.9");
    EXPECT_EQ(Cm_TagCode(text(8)), 6);
    EXPECT_FALSE(text(8).Enabled);
    EXPECT_EQ(text(8).Back, CmBack::Grey);
}

TEST_F(CarModelRules, CapacityFormulaSetsTheCapacityOrIsRefused)
{
    number(1).Value = 4;
    number(2).Value = 3;
    snap.f.imText2.Text = QStringLiteral("2+6/1.5");
    EXPECT_TRUE(Capacity_LostFocus(snap));
    EXPECT_EQ(number(1).Value, 6);
    EXPECT_EQ(number(2).Value, 0);
    snap.f.imText2.Text = QStringLiteral("100");
    EXPECT_FALSE(Capacity_LostFocus(snap));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "乗車定員入力");
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("入力した計算式の演算結果は 100 になります｡")));
    EXPECT_EQ(number(1).Value, 6);
    EXPECT_EQ(Control_Text(snap.v.Focus), "imText2");
    snap.f.imText2.Text = QStringLiteral("000");
    EXPECT_TRUE(Capacity_LostFocus(snap));
    EXPECT_TRUE(snap.f.imText2.Text.isEmpty());
    EXPECT_EQ(number(1).Value, 6);
}

TEST_F(CarModelRules, SpecialCaseOpensItsCriteriaWhichFollowTheSafetyOneWhileTyped)
{
    snap.f.LvCheck1Tag = QStringLiteral("0");
    Cm_SetCheck(snap, env, 1);
    EXPECT_TRUE(number(21).Enabled);
    EXPECT_EQ(number(21).Back, CmBack::Window);
    Cm_SetNumber(snap, env, 21, 3.0);
    EXPECT_EQ(snap.f.CSComboBox1[2].Code, 1); // a centre without direction is イン
    EXPECT_EQ(number(23).Value, 3.0);
    EXPECT_EQ(snap.f.CSComboBox1[3].Code, 1);
    Cm_SetDirection(snap, env, 2, 2);
    EXPECT_EQ(snap.f.CSComboBox1[3].Code, 2);
    Cm_SetDirection(snap, env, 2, 0);
    EXPECT_EQ(number(21).Value, 0);
    EXPECT_EQ(number(23).Value, 0);

    Cm_SetNumber(snap, env, 21, 2.0);
    Cm_SetCheck(snap, env, 0);
    EXPECT_EQ(number(21).Value, 0);
    EXPECT_EQ(number(22).Value, 5.0);
    EXPECT_EQ(number(24).Value, 4.0);
    EXPECT_EQ(snap.f.CSComboBox1[2].Code, 0);
    EXPECT_FALSE(number(22).Enabled);
    EXPECT_FALSE(snap.f.Label1Enabled[43]);
}

TEST_F(CarModelRules, HeadlampCountOpensTheHeightsItMeasures)
{
    struct Case {
        int code, oneSide;
        bool left, right;
    };
    for (const Case c : {Case{0, 1, true, true}, Case{2, 0, true, false}, Case{2, 1, false, true},
                         Case{9, 1, false, false}}) {
        env.HeadlampOneSide = c.oneSide;
        pick(5, c.code == 9 ? 0 : 9); // leave the field first, so taking the code changes its text
        pick(5, c.code);
        EXPECT_EQ(number(16).Enabled, c.left) << c.code << " " << c.oneSide;
        EXPECT_EQ(number(17).Enabled, c.right) << c.code << " " << c.oneSide;
    }
}

TEST_F(CarModelRules, InputClearGivesTheEmptyModelAndKeepsTheCriteria)
{
    for (int i = 0; i <= 27; ++i)
        number(i).Value = 7;
    Cm_SetUnit(snap, env, 0);
    snap.f.CSComboBox1[2].Code = 2;
    snap.f.LvCheck1 = 1;
    text(2).Text = QStringLiteral("X");
    snap.f.ImText3 = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A"), {}, {}};
    snap.f.SSOption3 = 1;
    Input_Clear(snap, env);
    EXPECT_EQ(Cm_TagCode(text(4)), 9999);
    for (int i : {5, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(Cm_TagCode(text(i)), 9) << i;
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(number(i).Value, 0) << i;
    for (int i : {0, 21, 22, 23, 24, 25, 26, 27})
        EXPECT_EQ(number(i).Value, 7) << i;
    EXPECT_EQ(snap.f.CSComboBox1[2].Code, 2);
    EXPECT_EQ(snap.f.LvCheck1, 1);
    EXPECT_EQ(snap.f.LvChoice1, -1);
    EXPECT_EQ(text(7).Text, "0.00");
    EXPECT_EQ(text(1).Text, "ルメスタ自動車");
    EXPECT_EQ(Cm_TagCode(text(1)), 1);
    EXPECT_TRUE(text(2).Text.isEmpty());
    EXPECT_EQ(snap.f.ImText3, (std::array<QString, 5>{}));
    EXPECT_EQ(snap.s.SearchJoin, " OR ");
}

TEST_F(CarModelRules, PanelNumbersTakeDigitsAndArePaddedWhenLeft)
{
    EXPECT_EQ(ImText3_KeyPress(snap, 0, u'7'), QChar(u'7'));
    EXPECT_EQ(ImText3_KeyPress(snap, 0, u'.'), std::nullopt);
    EXPECT_EQ(ImText3_KeyPress(snap, 1, u'a'), std::nullopt);
    EXPECT_EQ(ImText3_KeyPress(snap, 2, u'a'), QChar(u'A'));
    snap.f.ImText3[0] = QStringLiteral("123");
    snap.f.ImText3[1] = QStringLiteral("4");
    ImText3_LostFocus(snap, 0);
    ImText3_LostFocus(snap, 1);
    EXPECT_EQ(snap.f.ImText3[0], "00123");
    EXPECT_EQ(snap.f.ImText3[1], "0004");
    EXPECT_EQ(imText2_KeyPress(u'a'), std::nullopt);
    EXPECT_EQ(imText2_KeyPress(u'/'), QChar(u'/'));
}

} // namespace
} // namespace lm::test
