// The measurement-criteria screen's rules over its snapshot: the in-house checks, the headlight signs,
// the brake-unit switch, the registration's values and file, and the Enter wraps.
#include "setup/setup_rules_fixture.h"

#include "setup/meas_criteria.h"
#include "setup/meas_criteria_save.h"

namespace lm::test::meas_criteria_test
{
namespace
{

using namespace setup;

// Runs the criteria rules on a snapshot alone, with no window. A test writes ini text, builds a
// snapshot from the loaded settings, edits its number arrays and direction options as a user
// would, and then calls the rule for leaving a field, switching the unit, changing the year tab or
// registering. The results are read from four places: the snapshot, the recorded prompts, the
// line's file and the settings in memory. File and settings are shared by the snapshots of a test,
// so one made after a registration starts from what that registration wrote.
class CriteriaTest : public SetupTest
{
protected:
    // The snapshot of line 1 as the first fill leaves it (the titles aside).
    MeasCriteriaSnapshot filled(const QString& text)
    {
        // The text has to be in place first, because the snapshot is built from the settings in
        // memory and not from the text itself.
        line(0, text);
        MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
        MeasCriteria_FillValues(s);
        // Ends the loading phase by hand; the tests then act on the snapshot as on a screen
        // already open.
        s.FormLoading = false;
        return s;
    }
};

// One in-house limit and the limit it is held against. A refusing case carries the item name and
// message expected in the prompt; a passing case leaves both empty, since the test returns before
// reading them.
struct OwnCase {
    const char* name;
    Field field;
    // Both indexes are given because their distance is not constant: 10 for the front axle (12 and
    // 2), 2 for the second speedometer limit (22 and 20), 20 in N2 and 30 in N3.
    int own, partner;
    double ownValue, partnerValue;
    bool passes;
    const char16_t* item;
    const char16_t* message;
    // What the field holds after a refusal. It is 0 in these rows, whereas a refused aim field
    // goes to -99.
    double putBack;
};
// Found by GoogleTest through argument-dependent lookup, so a failing case is reported by its name
// instead of a dump of its bytes.
void PrintTo(const OwnCase& c, std::ostream* os)
{
    *os << c.name;
}
class OwnCheckTest : public CriteriaTest, public ::testing::WithParamInterface<OwnCase>
{
};

TEST_P(OwnCheckTest, AnInHouseLimitLaxerThanItsPartnerIsPutBack)
{
    const OwnCase& c = GetParam();
    // Unit 0 is per cent, so brake limits such as 40 and 50 stand for percentages here.
    MeasCriteriaSnapshot s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
    // Writing through Criteria_Value runs no check. Both numbers can therefore be set first, and
    // the comparison happens only when the field is left.
    Criteria_Value(s, c.field, c.partner) = c.partnerValue;
    Criteria_Value(s, c.field, c.own) = c.ownValue;
    // Leaving the statutory field never checks.
    EXPECT_TRUE(Criteria_LeaveField(s, c.field, c.partner));
    EXPECT_EQ(Criteria_LeaveField(s, c.field, c.own), c.passes);
    if (c.passes) {
        // Equality counts as passing: 50 against 50 raises no prompt and the typed number stays.
        EXPECT_TRUE(prompter.asked.isEmpty());
        EXPECT_EQ(Criteria_Value(s, c.field, c.own), c.ownValue);
        return;
    }
    // ASSERT rather than EXPECT, because the lines below read the last prompt and need one to
    // exist.
    ASSERT_EQ(prompter.asked.size(), 1);
    const QString item = QString::fromUtf16(c.item);
    EXPECT_EQ(prompter.last().text, QStringLiteral("社内基準値 ") + item + QStringLiteral("は\r\n") +
                                        QString::fromUtf16(c.message));
    EXPECT_EQ(prompter.last().title, item + QStringLiteral("入力"));
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_EQ(Criteria_Value(s, c.field, c.own), c.putBack);
}

// A minimum such as an axle force must not be set lower in-house, a maximum such as sideslip or
// smoke not higher. Both texts speak of 保安基準値; the lamp intensity row spells out its own because
// that item is refused with 合格基準値.
const char16_t* const kLarger = u"保安基準値より大きい基準値を入力して下さい｡";
const char16_t* const kSmaller = u"保安基準値より小さい基準値を入力して下さい｡";
INSTANTIATE_TEST_SUITE_P(
    Fields, OwnCheckTest,
    ::testing::Values(
        OwnCase{"front axle below", Field::N1, 12, 2, 40, 50, false, u"主制動力前輪和", kLarger, 0},
        OwnCase{"front axle equal", Field::N1, 12, 2, 50, 50, true, u"", u"", 0},
        OwnCase{"sideslip above", Field::N1, 10, 0, 5.5, 5, false, u"IN/OUT合格基準値", kSmaller, 0},
        OwnCase{"speedo 2 lower below", Field::N1, 22, 20, 30.5, 31, false, u"下限誤差合格基準値", kLarger,
                0},
        OwnCase{"speedo 2 lower at", Field::N1, 22, 20, 31, 31, true, u"", u"", 0},
        OwnCase{"wet trailer below", Field::N1, 36, 26, 30, 40, false, u"トレーラー主制動力軸和", kLarger, 0},
        OwnCase{"smoke above", Field::N2, 33, 13, 41, 40, false, u"黒煙合格基準値", kSmaller, 0},
        OwnCase{"threshold above", Field::N2, 71, 51, 0.5, 0.4, false, u"オパシメーター閾値", kSmaller, 0},
        OwnCase{"lamp intensity below", Field::N3, 30, 0, 14000, 15000, false, u"２灯式主灯光度",
                u"合格基準値より大きい基準値を入力して下さい｡", 0},
        OwnCase{"total within", Field::N3, 54, 24, 400000, 430000, true, u"", u"", 0}));

TEST_F(CriteriaTest, AimLimitsCompareSignedByTheirDirection)
{
    MeasCriteriaSnapshot s = filled(QString());
    // 左向き (item 5): in-house 10 with 右 against a pass 5 with 左 is stricter.
    s.n3[5] = 5;
    // Directions are option pairs at twice the item number: item 5 uses 10 and 11, its in-house
    // twin 35 uses 70 and 71. Exactly one of a pair is set, so both are assigned together.
    s.opt[10] = true, s.opt[11] = false;
    s.n3[35] = 10;
    // 右 counts negative for this item, so the comparison is -10 against +5 and the smaller
    // in-house value passes.
    s.opt[70] = false, s.opt[71] = true;
    EXPECT_TRUE(Criteria_LeaveField(s, Field::N3, 35));
    // Same magnitude, now 左: +10 against +5 is laxer and is refused.
    s.opt[70] = true, s.opt[71] = false;
    EXPECT_FALSE(Criteria_LeaveField(s, Field::N3, 35));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("社内基準値 左向きは\r\n合格基準値より小さい基準値を入力して下さい｡"));
    EXPECT_EQ(s.n3[35], -99.0);
    // 下向き下限 (item 10): 3 downward against 2 downward is deeper, asked larger in the sense of height.
    s.n3[10] = 2;
    // Down is negative, so the limits are -2 and -3. For a lower limit the in-house value must not
    // be below its partner, and -3 is.
    s.opt[20] = false, s.opt[21] = true;
    s.n3[40] = 3;
    s.opt[80] = false, s.opt[81] = true;
    EXPECT_FALSE(Criteria_LeaveField(s, Field::N3, 40));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("社内基準値 下向き下限は\r\n合格基準値より大きい基準値を入力して下さい｡"));
    // Halves round to the even neighbour before the comparison: 2.5 is 2.
    s.n3[40] = 2.5;
    s.opt[80] = false, s.opt[81] = true;
    EXPECT_TRUE(Criteria_LeaveField(s, Field::N3, 40));
}

TEST_F(CriteriaTest, StoredAimValuesShowAsMagnitudeAndDirection)
{
    MeasCriteriaSnapshot s =
        filled(QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\nLOW下向き上限(1m超)=-7\nHIGH左向き=0\nHIGH左灯右向き=0\n"
                              "LOW下向き上限(1m以下)=0\nLOW下向き下限(1m以下)=0\nLOW左向き=-3\n"));
    // The sign moves out of the number into the option pair: -7 becomes 7 with 下 chosen, and
    // Headlight_Signed joins them to -7 again. A stored 0 has no sign, so the direction falls back
    // to the one the item is named for.
    EXPECT_EQ(s.n3[11], 7.0);
    EXPECT_TRUE(s.opt[23]); // 下
    EXPECT_TRUE(s.opt[10]); // 0 左向き: 左
    EXPECT_TRUE(s.opt[13]); // 0 右向き: 右
    EXPECT_TRUE(s.opt[18]); // 0 上限: 上
    EXPECT_TRUE(s.opt[21]); // 0 下限: 下
    EXPECT_EQ(s.n3[13], 3.0);
    EXPECT_TRUE(s.opt[27]); // -3 左向き: 右
    EXPECT_EQ(*Headlight_Signed(s, 11), -7.0);
}

TEST_F(CriteriaTest, UnitSwitchConvertsWhatIsShownAndAFieldLeftAloneKeepsItsStoredValue)
{
    MeasCriteriaSnapshot s =
        filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=45.5\n主制動力総和(社)=50\n"
                              "主制動力前輪差=8\n"));
    EXPECT_EQ(Criteria_FieldSpec(s, Field::N1, 1).format, QStringLiteral("##0.0"));
    Criteria_UnitChange(s, 1);
    // One per cent is 0.098 N/kg, and the result is cut, not rounded, to two decimals: 45.5 gives
    // 4.459 and shows 4.45, while 50 gives 4.9 exactly.
    EXPECT_DOUBLE_EQ(*s.n1[1], 4.45);
    EXPECT_DOUBLE_EQ(*s.n1[11], 4.9);
    EXPECT_EQ(Criteria_FieldSpec(s, Field::N1, 1).format, QStringLiteral("0.00"));
    EXPECT_EQ(Criteria_UnitCaption(s, 13), QStringLiteral("N/kg 以上"));
    EXPECT_EQ(Criteria_UnitCaption(s, 14), QStringLiteral("N/kg 以下"));
    Criteria_UnitChange(s, 0);
    // The way back starts from the cut number, 4.45 / 0.098 = 45.408, so the stored 45.5 cannot be
    // regained from the field alone. Registration has to know which fields were left untouched.
    EXPECT_NEAR(*s.n1[1], 45.408, 0.001); // shown as 45.4
    EXPECT_DOUBLE_EQ(*s.n1[11], 50.0);
    // Viewed in N/kg and registered in N/kg: the untouched limits keep their stored values.
    Criteria_UnitChange(s, 1);
    s.n1[4] = 0.5; // 主制動力前輪差 edited
    std::optional<settings::MesIniSettings> v = MeasCriteria_Values(s);
    ASSERT_TRUE(v);
    // Index 0 of BrakeStd holds the pass limits, index 1 the in-house ones. Untouched fields give
    // their stored 45.5 and 50, not the 45.4 that a conversion back would yield.
    EXPECT_FLOAT_EQ(v->BrakeStd[0][0], 45.5f);
    EXPECT_FLOAT_EQ(v->BrakeStd[1][0], 50.0f);
    EXPECT_FLOAT_EQ(v->BrakeStd[0][3], 5.1f); // 0.5 N/kg = 5.102… %, to the file's one decimal
    // The unit on view is only a way of looking; what is registered stays in the stored unit 0.
    EXPECT_EQ(v->BrakeUnit, 0);
    // A value beyond the new range stands at its limit.
    s = filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
    Criteria_UnitChange(s, 1);
    // 9.99 / 0.098 is about 101.9 per cent, beyond the largest percentage of 100.
    s.n1[2] = 9.99;
    Criteria_UnitChange(s, 0);
    EXPECT_EQ(s.n1[2], 100.0);
}

TEST_F(CriteriaTest, RegistrationWritesSignedAimsAndAnEmptyFieldIsNamed)
{
    MeasCriteriaSnapshot s = filled(QString());
    // 15 with 右 on an item named 左向き is written as -15, the form the loader splits again into
    // magnitude and direction.
    s.n3[5] = 15;
    s.opt[10] = false, s.opt[11] = true; // 右
    s.n3[6] = 0;
    s.opt[12] = true, s.opt[13] = false; // 0 stays 0 whatever the direction
    ASSERT_EQ(MeasCriteria_Register(s), RegisterResult::Done);
    const QString hl = QStringLiteral("ﾍｯﾄﾞﾗｲﾄ");
    EXPECT_EQ(value(line1File(), hl, QStringLiteral("HIGH左向き")), QStringLiteral("-15"));
    EXPECT_EQ(value(line1File(), hl, QStringLiteral("HIGH左灯右向き")), QStringLiteral("0"));
    EXPECT_EQ(settings::mesIni().HeadlightStd[0][5], -15);

    // The baseline is taken after the successful registration, so any byte that the refused one
    // wrote would show.
    const QByteArray before = readFile(line1File());
    s = MeasCriteria_Create(0, settings::mesIni());
    MeasCriteria_FillValues(s);
    s.FormLoading = false;
    // An empty field is a missing value, not 0. The refusal names the field and leaves the file as
    // it was.
    s.n2[27] = std::nullopt;
    EXPECT_EQ(MeasCriteria_Register(s), RegisterResult::Refused);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("『排気ｶﾞｽ CO合格基準値(2ｻｲｸﾙ)(社)』に数値を入力して下さい｡"));
    EXPECT_TRUE(readFile(line1File()) == before);
}

// A shop's file opened and registered without an edit keeps its values, also after the other unit was
// looked at.
TEST_F(CriteriaTest, AnUneditedScreenWritesTheSameValues)
{
    MeasCriteriaSnapshot first =
        filled(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=45.5\n駐車制動力総和=19.9\n"
                              "[ﾍｯﾄﾞﾗｲﾄ]\nHIGH右灯右向き(社)=-4\n[騒音規制7]\n年度=令和2年～\n"));
    // The first registration brings the file into the form the screen writes. Only from then on
    // can two registrations be compared byte for byte.
    ASSERT_EQ(MeasCriteria_Register(first), RegisterResult::Done);
    const QByteArray written = readFile(line1File());
    MeasCriteriaSnapshot s = MeasCriteria_Create(0, settings::mesIni());
    MeasCriteria_FillValues(s);
    s.FormLoading = false;
    Criteria_UnitChange(s, 1);
    Criteria_UnitChange(s, 0);
    // Ends in N/kg on purpose: three conversions have passed over the fields and the stored 45.5
    // must still be what is written.
    Criteria_UnitChange(s, 1);
    ASSERT_EQ(MeasCriteria_Register(s), RegisterResult::Done);
    EXPECT_TRUE(readFile(line1File()) == written);
    EXPECT_EQ(value(line1File(), QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("主制動力総和")),
              QStringLiteral("45.5"));
}

// Two workstations with the criteria screen open on one line's file: each registration writes what its
// own screen changed; a value both changed is told before anything is written.
TEST_F(CriteriaTest, AScreenOpenedEarlierKeepsWhatAnotherRegisteredMeanwhile)
{
    const QString text = QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n[ｻｲﾄﾞｽﾘｯﾌﾟ]\n合格基準値=5\n");
    // All three are filled before anyone registers, so each starts from a brake total of 50 and a
    // sideslip limit of 5.
    MeasCriteriaSnapshot a = filled(text), b = filled(text), c = filled(text);
    for (MeasCriteriaSnapshot* s : {&a, &b, &c})
        MeasCriteria_Opened(*s);
    a.n1[1] = 55;
    ASSERT_EQ(MeasCriteria_Register(a), RegisterResult::Done);
    // B still shows 50 for the brake total that A has made 55. As B did not edit it, its
    // registration must leave 55 in the file.
    b.n1[0] = 4;
    ASSERT_EQ(MeasCriteria_Register(b), RegisterResult::Done);
    const QString brake = QStringLiteral("ﾌﾞﾚｰｷ"), slip = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ");
    EXPECT_EQ(value(line1File(), brake, QStringLiteral("主制動力総和")), QStringLiteral("55"));
    EXPECT_EQ(value(line1File(), slip, QStringLiteral("合格基準値")), QStringLiteral("4"));
    EXPECT_EQ(settings::mesIni().BrakeStd[0][0], 55.0f);

    // C changed the brake total too: told with A's value, nothing written; registering again writes it.
    const QByteArray before = readFile(line1File());
    c.n1[1] = 60;
    EXPECT_EQ(MeasCriteria_Register(c), RegisterResult::Refused);
    EXPECT_EQ(readFile(line1File()), before);
    EXPECT_EQ(prompter.last().title, QStringLiteral("計測基準値"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("[ﾌﾞﾚｰｷ] 主制動力総和 = 55")));
    // The refusal informs once. The same snapshot, unchanged, then goes through and 60 replaces
    // 55, while the sideslip limit written by B stays 4 because C did not touch it.
    ASSERT_EQ(MeasCriteria_Register(c), RegisterResult::Done);
    EXPECT_EQ(value(line1File(), brake, QStringLiteral("主制動力総和")), QStringLiteral("60"));
    EXPECT_EQ(value(line1File(), slip, QStringLiteral("合格基準値")), QStringLiteral("4"));
}

TEST_F(CriteriaTest, SecondLineRegistrationLeavesTheFirstLineAlone)
{
    secondLine();
    line(0, QStringLiteral("[検査歴の合否判定]\n検査歴合否判定=0\n"));
    writeIni(line2File(), QStringLiteral("[検査歴の合否判定]\n検査歴合否判定=0\n"));
    // The second line's file is read by its name before the snapshot is built from mesIni(1).
    settings::MesIni_Read(QStringLiteral("MESINIT1.ini"));
    const QByteArray before = readFile(line1File());
    MeasCriteriaSnapshot s = MeasCriteria_Create(1, settings::mesIni(1));
    MeasCriteria_FillValues(s);
    s.FormLoading = false;
    s.historyJudge = 1;
    ASSERT_EQ(MeasCriteria_Register(s), RegisterResult::Done);
    EXPECT_EQ(readFile(line1File()), before);
    EXPECT_EQ(settings::mesIni(0).HistoryJudge, 0);
    EXPECT_EQ(settings::mesIni(1).HistoryJudge, 1);
    EXPECT_EQ(value(line2File(), QStringLiteral("検査歴の合否判定"), QStringLiteral("検査歴合否判定")),
              QStringLiteral("1"));
}

TEST_F(CriteriaTest, EnterWrapsFromTheLastFieldOfAGroup)
{
    // A wrap may lead into another array, as from N2 to N1. A field that ends no group gives no
    // target, and the result tests false.
    EXPECT_EQ(Criteria_EnterWrap(Field::N2, 31), (std::pair{Field::N1, 8}));
    EXPECT_EQ(Criteria_EnterWrap(Field::N3, 52), (std::pair{Field::N3, 0}));
    EXPECT_EQ(Criteria_EnterWrap(Field::N1, 36), (std::pair{Field::N1, 0}));
    EXPECT_FALSE(Criteria_EnterWrap(Field::N7, 5));
}

TEST_F(CriteriaTest, YearTabsKeepTheEditsOfEveryYear)
{
    MeasCriteriaSnapshot s = filled(QString());
    // n6 holds only the year on view. The 70 must be put aside when the tab changes and brought
    // back on return; year 2, not edited, shows its loaded limits.
    s.n6[3] = 70;
    // The arguments are the tab being left and the tab being opened, in that order.
    Criteria_YearTabClick(s, 0, 2);
    EXPECT_EQ(s.yearTab, 2);
    EXPECT_EQ(s.n6[3], double(settings::mesIni().NoiseLimit[2][3][0]));
    Criteria_YearTabClick(s, 2, 0);
    EXPECT_EQ(s.n6[3], 70.0);
}

} // namespace
} // namespace lm::test::meas_criteria_test
