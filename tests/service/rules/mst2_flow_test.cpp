// The per-part information's 変更 as a flow without the screen: a tyre, pad or lining part's thickness
// pair is checked before anything is applied, and the refused box is named for the screen to focus.
#include "platform/ini/ini_file.h"
#include "service/masters/mst2_rules.h"
#include "service/service_fixture.h"

namespace lm::test
{
namespace
{

using namespace service;

class Mst2FlowTest : public ServiceTest
{
protected:
    QString thickness(const QString& key)
    {
        return ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), key, QStringLiteral("-"),
                                            settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
    }
    static constexpr int kTyreRow = 2 * 10; // the tyres are the tenth named part, two rows a part
};

TEST_F(Mst2FlowTest, AnIncompleteThicknessPairRefusesTheChangeAndNamesItsBox)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    const Mst2Inputs tyres = Mst2_RowInputs(d, 0, kTyreRow);
    ASSERT_EQ(tyres.part, QStringLiteral(" タイヤの状態"));
    std::array<double, 20> inputs = tyres.values;
    inputs[0] = 7;

    const auto refused = Mst2Flow_Change(d, 0, kTyreRow, tyres.part, {8.0, QVariant()}, inputs);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->request.focus, (Control<Mst2Control>{Mst2Control::ImNumber3, 1}));
    EXPECT_FALSE(refused->closes());
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("交換時期変更|タイヤの使用限界の厚さを入力して下さい｡")});
    EXPECT_FALSE(d.changed) << "nothing applied";
    EXPECT_EQ(inputs[0], 7) << "the inputs stay as typed";
    EXPECT_EQ(thickness(QStringLiteral("タイヤ限界")), QStringLiteral("-"));

    const auto zeroNew = Mst2Flow_Change(d, 0, kTyreRow, tyres.part, {0.0, 1.6}, inputs);
    ASSERT_TRUE(zeroNew);
    EXPECT_EQ(zeroNew->request.focus, (Control<Mst2Control>{Mst2Control::ImNumber3, 0}));
    EXPECT_EQ(prompter.last().text, QStringLiteral("タイヤの新品の厚さは0より大きい値を入力して下さい｡"));
}

TEST_F(Mst2FlowTest, ACompletePairAppliesTheInputsAndWritesThePair)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    const Mst2Inputs tyres = Mst2_RowInputs(d, 0, kTyreRow);
    std::array<double, 20> inputs = tyres.values;
    inputs[0] = 7;
    // The boxes as the screen keeps them in the settings: the new depth changed, the limit as shown.
    Mst2_SetThickness(Thickness::Tyre, 0, 9.0f);
    EXPECT_EQ(Mst2Flow_Change(d, 0, kTyreRow, tyres.part, {9.0, 1.6}, inputs), std::nullopt);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(d.changed);
    EXPECT_EQ(Mst2_RowInputs(d, 0, kTyreRow).values[0], 7);
    EXPECT_EQ(thickness(QStringLiteral("タイヤ新品")), QStringLiteral("9"));
    EXPECT_EQ(thickness(QStringLiteral("タイヤ限界")), QStringLiteral("-")) << "left as shown: not written";
}

// The thickness boxes show the pair of a tyre, pad or lining part and take what is typed into them; a
// part without a pair shows none, and an emptied box leaves the pair as held.
TEST_F(Mst2FlowTest, TheThicknessBoxesShowAndTakeThePairOfTheirPart)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    const QString tyre = Mst2_RowInputs(d, 0, kTyreRow).part;
    const float limit = Mst2_ThicknessValues(Thickness::Tyre)[1];
    Mst2_ThicknessTyped(tyre, 0, 8.5);
    Mst2_ThicknessTyped(tyre, 1, QVariant());
    const std::array<float, 2> held = Mst2_ThicknessValues(Thickness::Tyre);
    EXPECT_EQ(held, (std::array<float, 2>{8.5f, limit})) << "the emptied limit stays as held";
    EXPECT_EQ(Mst2_ThicknessShown(tyre), std::optional(held));
    const QString other = QStringLiteral("エンジンオイル");
    ASSERT_EQ(Mst2_Thickness(other), Thickness::None);
    EXPECT_EQ(Mst2_ThicknessShown(other), std::nullopt);
    Mst2_ThicknessTyped(other, 0, 3.0);
    EXPECT_EQ(Mst2_ThicknessValues(Thickness::Tyre), held) << "a part without a pair takes nothing";
}

// The screen stays open after a change: a second change of the same pair writes over the screen's own
// first write without being told of a change meanwhile.
TEST_F(Mst2FlowTest, ASecondChangeDoesNotMeetItsOwnFirstWrite)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    const Mst2Inputs tyres = Mst2_RowInputs(d, 0, kTyreRow);
    std::array<double, 20> inputs = tyres.values;
    // The screen keeps each thickness box in the settings as it is left.
    const auto change = [&](float fresh, float limit) {
        Mst2_SetThickness(Thickness::Tyre, 0, fresh);
        Mst2_SetThickness(Thickness::Tyre, 1, limit);
        return Mst2Flow_Change(d, 0, kTyreRow, tyres.part, {double(fresh), double(limit)}, inputs);
    };
    EXPECT_EQ(change(8.2f, 1.6f), std::nullopt);
    EXPECT_EQ(thickness(QStringLiteral("タイヤ新品")), QStringLiteral("8.2"));
    EXPECT_EQ(change(8.5f, 1.7f), std::nullopt);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(thickness(QStringLiteral("タイヤ新品")), QStringLiteral("8.5"));
    EXPECT_EQ(thickness(QStringLiteral("タイヤ限界")), QStringLiteral("1.7"));
}

// The prices and work times have no thickness pair: empty thickness boxes do not refuse them.
TEST_F(Mst2FlowTest, OtherTabsAreNotCheckedForThicknesses)
{
    Mst2Data d;
    ASSERT_TRUE(Mst2_Load(d).loaded);
    for (int tab : {1, 2}) {
        const int row = 9; // the tyres' row of the price and work-time lists
        const Mst2Inputs in = Mst2_RowInputs(d, tab, row);
        std::array<double, 20> inputs = in.values;
        inputs[0] = 55;
        EXPECT_EQ(Mst2Flow_Change(d, tab, row, in.part, {QVariant(), QVariant()}, inputs), std::nullopt)
            << tab;
        EXPECT_EQ(Mst2_RowInputs(d, tab, row).values[0], 55) << tab;
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
