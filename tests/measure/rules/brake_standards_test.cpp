/*
 * Checks the brake limits' conversion between percent and N/kg, the rounding of force over weight,
 * the fit of axle weights to a line's tester, and the rewriting of the settings file when the unit
 * changes. The arithmetic runs from case tables in plain tests, with no settings involved. The
 * conversion tests write an INI file, load it with MesIni_Read, convert, then compare the file,
 * the settings in memory and the recorded message boxes. File and memory have to change together,
 * since a limit means nothing without its unit.
 */
#include "measure/brake_standards.h"

#include "settings/settings_fixture.h"

namespace lm::test
{
namespace
{

using namespace measure;

using measure::RatioOptions;

struct ConvertCase {
    float in;
    float out;
};

TEST(BrakeUnitsTest, PercentToNewtonCutsToTwoDecimals)
{
    // The factor is 0.098, so 8 % is 0.784 and becomes 0.78. Cutting differs from rounding at 45.5
    // %, used in the second line's conversion below: 4.459 gives 4.45, not 4.46.
    for (const ConvertCase c :
         {ConvertCase{50, 4.9f}, {10, 0.98f}, {8, 0.78f}, {20, 1.96f}, {40, 3.92f}, {25, 2.45f}, {0, 0}})
        EXPECT_FLOAT_EQ(measure::BrakePercent_ToNkg(c.in), c.out) << c.in;
}

TEST(BrakeUnitsTest, NewtonToPercentRaisesOnlyAHundredthsDigit)
{
    // This undoes the loss of the cut: 0.78 / 0.098 is 7.959, whose hundredths digit lifts it to
    // 8.0. 0.5 gives 5.102041, with 0 in the hundredths place, and passes through unrounded.
    for (const ConvertCase c :
         {ConvertCase{4.9f, 50}, {0.98f, 10}, {0.78f, 8.0f}, {1.96f, 20}, {3.92f, 40}, {0.5f, 5.102041f}})
        EXPECT_FLOAT_EQ(measure::BrakeNkg_ToPercent(c.in), c.out) << c.in;
}

struct RatioCase {
    const char* name;
    float force;
    qint32 weight;
    int unit;
    // The first option keeps three decimals in N/kg; the second makes BrakeRatio_Up cut like
    // BrakeRatio_Down.
    RatioOptions options;
    float down;
    float up;
};

TEST(BrakeRatioTest, SumsAreCutAndDifferencesRaised)
{
    // Unit 0 works in steps of 0.1 %, unit 1 in steps of 0.01 N/kg: 401 over 5000 is 8.02 %, so
    // 8.0 down and 8.1 up. An exact quotient must stay put both ways, even 4.9, which has no exact
    // binary form. Weight 0 yields 0 instead of a division.
    const RatioCase cases[] = {
        {"48.98 %", 2449, 5000, 0, {}, 48.9f, 49.0f},
        {"50 % even", 2500, 5000, 0, {}, 50.0f, 50.0f},
        {"8 % even", 400, 5000, 0, {}, 8.0f, 8.0f},
        {"8.02 %", 401, 5000, 0, {}, 8.0f, 8.1f},
        {"1.234 N/kg", 1234, 1000, 1, {}, 1.23f, 1.24f},
        {"1.234 N/kg, three decimals", 1234, 1000, 1, {1, 0}, 1.234f, 1.234f},
        {"4410 over 900 keeps 4.90", 4410, 900, 1, {}, 4.9f, 4.9f},
        {"0.781 N/kg", 781, 1000, 1, {}, 0.78f, 0.79f},
        {"0.781 N/kg, differences cut", 781, 1000, 1, {0, 1}, 0.78f, 0.78f},
        {"weight 0", 500, 0, 0, {}, 0, 0},
    };
    for (const RatioCase& c : cases) {
        EXPECT_FLOAT_EQ(measure::BrakeRatio_Down(c.force, c.weight, c.unit, c.options), c.down) << c.name;
        EXPECT_FLOAT_EQ(measure::BrakeRatio_Up(c.force, c.weight, c.unit, c.options), c.up) << c.name;
    }
}

TEST(BrakeFitTest, TesterCapacityAndLargeLineRules)
{
    // Range 0 ends between 1445 and 1446 kg, not at its nominal 1500. Capacity counts even with
    // limit off, as the 3001 kg case shows; limit adds the refusals of a kind 2 vehicle on range 2
    // and of a second front axle on range 1.
    struct {
        const char* name;
        int range, ff, fr, rf, rr, kind;
        bool limit, fits;
    } cases[] = {
        {"front axle 1445 kg on 1500", 0, 1445, 0, 0, 0, 0, false, true},
        {"front axle 1446 kg on 1500", 0, 1446, 0, 0, 0, 0, false, false},
        {"rear axle over 3000", 1, 1000, 0, 0, 3001, 0, false, false},
        {"light vehicle on large tester", 2, 500, 0, 500, 0, 2, true, false},
        {"light vehicle on large tester, no limit", 2, 500, 0, 500, 0, 2, false, true},
        {"second front axle on ordinary tester", 1, 1000, 900, 0, 1000, 0, true, false},
        {"second front axle on large tester", 2, 1000, 900, 0, 1000, 0, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(measure::LineBrakeFit(c.range, c.ff, c.fr, c.rf, c.rr, c.kind, c.limit), c.fits) << c.name;
}

class BrakeSettingsTest : public SettingsTest
{
};

TEST_F(BrakeSettingsTest, TableInTheOtherUnit)
{
    // Only the unit is given, so the limits compared below are the defaults.
    writeIni(dataFile(QStringLiteral("MESINIT.ini")), QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
    settings::MesIni_Read();
    const measure::BrakeTable same = measure::BrakeStd_Get(0);
    EXPECT_EQ(same, settings::mesIni().BrakeStd);
    const measure::BrakeTable n = measure::BrakeStd_Get(1);
    // Each value is a default percent limit cut to two decimals, such as 50 to 4.9 and 20 to 1.96;
    // a limit of 0 stays 0.
    const float expected[11] = {4.9f, 0, 0.98f, 0.78f, 0.78f, 1.96f, 1.96f, 0.78f, 3.92f, 4.9f, 3.92f};
    for (int row = 0; row < 11; ++row)
        EXPECT_FLOAT_EQ(n[0][size_t(row)], expected[row]) << row;
    EXPECT_FLOAT_EQ(n[1][7], 0);
}

TEST_F(BrakeSettingsTest, ConvertWritesTheLimitsInTheNewUnitAndBack)
{
    const QString file = dataFile(QStringLiteral("MESINIT.ini"));
    // The file names just one limit and the start point, yet the conversion also writes keys
    // absent here, such as 主制動力前輪差, from the limits in memory.
    writeIni(file,
             QStringLiteral("; SAMPLE\n[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n最大制動力計測開始点=8\n"));
    settings::MesIni_Read();
    measure::BrakeUnit_Convert(1, false);
    const QString brake = QStringLiteral("ﾌﾞﾚｰｷ");
    EXPECT_EQ(readKey(file, brake, QStringLiteral("計測単位")), QStringLiteral("1"));
    EXPECT_EQ(readKey(file, brake, QStringLiteral("主制動力総和")), QStringLiteral("4.9"));
    EXPECT_EQ(readKey(file, brake, QStringLiteral("主制動力総和(社)")), QStringLiteral("4.9"));
    EXPECT_EQ(readKey(file, brake, QStringLiteral("主制動力前輪差")), QStringLiteral("0.78"));
    // The start point has its own scale: 8 becomes 7.8, ten times the 0.78 that a limit of 8
    // becomes.
    EXPECT_EQ(readKey(file, brake, QStringLiteral("最大制動力計測開始点")), QStringLiteral("7.8"));
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeStd[0][0], 4.9f);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // The comment line and the file's form stay; the reader sees the values it wrote.
    EXPECT_TRUE(readFile(file).startsWith("; SAMPLE\r\n"));
    settings::MesIni_Read();
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeStd[0][7], 0.78f);

    // Going back must restore the round figures, or repeated switching would wear the limits down.
    // The second argument, true here, asks for the closing message.
    measure::BrakeUnit_Convert(0, true);
    EXPECT_EQ(readKey(file, brake, QStringLiteral("主制動力総和")), QStringLiteral("50"));
    EXPECT_EQ(readKey(file, brake, QStringLiteral("最大制動力計測開始点")), QStringLiteral("8"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査ライン側ブレーキ単位確認"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("ブレーキ合否判定用の保安基準と社内基準を\r\nN/㎏単位から％単位に換算しました｡"));
}

// The second line's switch converts its own file and settings; line 1's stay as they were, to the byte.
TEST_F(BrakeSettingsTest, ConvertOfTheSecondLineLeavesTheFirstAlone)
{
    const QString line1 = dataFile(QStringLiteral("MESINIT.ini"));
    const QString line2 = dataFile(QStringLiteral("MESINIT1.ini"));
    writeIni(line1, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n"));
    writeIni(line2, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=45.5\n"));
    settings::MesIni_Read();
    settings::MesIni_Read(QStringLiteral("MESINIT1.ini"));
    const QByteArray before = readFile(line1);
    ASSERT_TRUE(measure::BrakeUnit_Convert(1, false, 2));
    EXPECT_EQ(readFile(line1), before);
    EXPECT_EQ(settings::mesIni(0).BrakeUnit, 0);
    EXPECT_FLOAT_EQ(settings::mesIni(0).BrakeStd[0][0], 50.0f);
    EXPECT_EQ(settings::mesIni(1).BrakeUnit, 1);
    EXPECT_FLOAT_EQ(settings::mesIni(1).BrakeStd[0][0], 4.45f);
    EXPECT_EQ(readKey(line2, QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("主制動力総和")),
              QStringLiteral("4.45"));
    EXPECT_EQ(readKey(line2, QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("計測単位")), QStringLiteral("1"));
}

TEST_F(BrakeSettingsTest, AFileThatCannotBeWrittenChangesNeitherFileNorMemory)
{
    const QString file = dataFile(QStringLiteral("MESINIT.ini"));
    writeIni(file, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n"));
    settings::MesIni_Read();
    const QByteArray before = readFile(file);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const bool converted = measure::BrakeUnit_Convert(1, true);
    // Write permission returns before the first check, so a failed assertion cannot leave the file
    // read-only.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(converted);
    EXPECT_EQ(readFile(file), before);
    // Unit and limit are checked as a pair: 50 kept under unit 1 would be read as 50 N/kg.
    EXPECT_EQ(settings::mesIni().BrakeUnit, 0);
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeStd[0][0], 50.0f);
    // The conversion was called with its message switched on, so the single box also shows that no
    // success message joins the failure.
    ASSERT_EQ(prompter.asked.size(), 1);
    // What did not change is named: the conversion also runs after a registration wrote other files.
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[MESINIT.ini]に書き込めません｡\r\nブレーキの基準値は換算されていません｡"));
}

TEST_F(BrakeSettingsTest, EachLineIsJudgedWithItsOwnTester)
{
    writeIni(dataFile(QStringLiteral("MESINIT.ini")), QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=0\n"));
    writeIni(dataFile(QStringLiteral("MESINIT1.ini")), QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=2\n"));
    // Entry 0 answers for MESINIT.ini, entry 1 for MESINIT1.ini: 1446 kg is one too many for range
    // 0 but fits range 2.
    EXPECT_EQ(measure::LineBrakeFit_Check(1446, 0, 0, 0, 0), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(measure::LineBrakeFit_Check(1445, 0, 0, 0, 0), (std::array<bool, 2>{true, true}));
    EXPECT_EQ(settings::mesIni().BrakeMaxRange, 0); // line 1's settings stay line 1's
}

} // namespace
} // namespace lm::test
