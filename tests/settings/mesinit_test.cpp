// The measurement settings: criteria defaults and rules, noise table, file choice and archive folders.
#include "settings_fixture.h"

#include "base/base_options.h"
#include "base/files.h"

namespace lm::test
{
namespace
{

class MesIniTest : public SettingsTest
{
protected:
    void load(const QString& text, int lineCpuActive = 4, const QString& name = QString())
    {
        writeIni(dataFile(name.isEmpty() ? QStringLiteral("MESINIT.ini") : name), text);
        // The line kind must be in place before the read, which uses it to override some values of
        // the file.
        settings::sysIni().LineCpuActive = lineCpuActive;
        settings::MesIni_Read(name);
    }
    settings::MesIniSettings& m = settings::mesIni();
};

TEST_F(MesIniTest, NoFileGivesTheDefaultsAndCreatesTheArchiveFolders)
{
    settings::sysIni().LineCpuActive = 2;
    settings::MesIni_Read();
    // Defaults in N, the unit used when no file says otherwise. They agree with the percent
    // defaults times 0.098 to two decimals: 50 gives 4.9, 20 gives 1.96, and 8 gives 0.784, kept
    // as 0.78.
    const std::array<float, 11> newton{4.9f, 0, 0.98f, 0.78f, 0.78f, 1.96f, 1.96f, 0.78f, 3.92f, 4.9f, 3.92f};
    for (int row = 0; row < 11; ++row) {
        EXPECT_FLOAT_EQ(m.BrakeStd[0][row], newton[row]) << row;
        // Row 7 is the start point of the measurement, which has no value of the shop's own; its
        // second column stays 0, as checked after the loop.
        if (row != 7) {
            EXPECT_FLOAT_EQ(m.BrakeStd[1][row], newton[row]) << row;
        }
    }
    EXPECT_FLOAT_EQ(m.BrakeStd[1][7], 0.0f);
    EXPECT_EQ(m.BrakeUnitLabel[0], QStringLiteral("％"));
    EXPECT_EQ(m.BrakeUnitFormat[1], QStringLiteral("0.00"));
    EXPECT_FLOAT_EQ(m.BrakeUnitMax[1], 9.99f);
    EXPECT_EQ(m.MeasStation, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m.HistoryJudge, 0);
    EXPECT_DOUBLE_EQ(m.SideSlipStd[0], 5.0);
    EXPECT_DOUBLE_EQ(m.SpeedoStd[1][3], 42.5);
    EXPECT_EQ(m.HcStd[1][1], 7800);
    EXPECT_EQ(m.HeadlightStd[0][11], -7);
    EXPECT_EQ(m.HeadlightStd[1][24], 430000);
    EXPECT_FLOAT_EQ(m.ManualMeasStd[3], 4.4f);
    EXPECT_EQ(m.NoiseYearLabel, (QStringList{"平成9年以前", "平成10年～", "平成11年～", "平成12年～",
                                             "平成13年～", "予備1", "予備2", "予備3", "予備4", "予備5"}));
    EXPECT_EQ(m.NoiseLimit[4][13][1], 94);
    EXPECT_EQ(m.NoiseLimit[2][8][2], 85);
    // The first index is the year, and index 7 is one of the reserve years, whose limits are zero
    // until a file sets them.
    EXPECT_EQ(m.NoiseLimit[7][0][0], 0);
    for (const char* sub : {"要求受信", "取消受信", "結果取込", "結果破棄", "取込失敗", "別ACOUNT",
                            "結果受信", "全て", "識別不能"})
        EXPECT_TRUE(QFileInfo(dataFile(QStringLiteral("検査受信/")) + QString::fromUtf8(sub)).isDir()) << sub;
    // A file that does not exist is a normal start and must not be reported as bad values.
    EXPECT_EQ(badValueReports(), 0);
}

TEST_F(MesIniTest, PercentUnitAndOwnCriteria)
{
    load(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=45\n"));
    const std::array<float, 11> percent{45, 0, 10, 8, 8, 20, 20, 8, 40, 50, 40};
    for (int row = 0; row < 11; ++row)
        EXPECT_FLOAT_EQ(m.BrakeStd[0][row], percent[row]) << row;
    // A missing (社) brake limit follows the plain limit read from the file, so it becomes 45 and
    // does not fall back to a default of its own.
    EXPECT_FLOAT_EQ(m.BrakeStd[1][0], 45.0f);
    load(QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=1\n最大制動力計測開始点=8\nN単位小数点以下有効桁=1\n"));
    // In N the file value is divided by ten: 8 becomes 0.8. One more valid decimal also lengthens
    // the number format and raises the largest value from 9.99 to 9.999.
    EXPECT_FLOAT_EQ(m.BrakeStd[0][7], 0.8f);
    EXPECT_EQ(m.BrakeUnitFormat[1], QStringLiteral("0.000"));
    EXPECT_FLOAT_EQ(m.BrakeUnitMax[1], 9.999f);
    EXPECT_EQ(baseOptions().BrakeNDecimals, 1); // the number patterns of the helpers follow it
}

// The first two numbers go into the test: the active line and the range written in the file. The
// other four are the results expected from it.
struct LineCase {
    int active, rangeInFile, range, wet, speedo, rear;
};
// GoogleTest finds this function through the namespace of LineCase, so it has to stay beside the
// type; otherwise a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << "line " << c.active << " range " << c.rangeInFile;
}
class MesIniLineTest : public MesIniTest, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(MesIniLineTest, LineKindDecidesRangeAndCriteria)
{
    const LineCase& c = GetParam();
    // Each value in the file is the opposite of what one kind of line forces: both new criteria
    // are 0 and the rear wheel test is 1, so an override cannot be mistaken for the file's own
    // value.
    load(
        QStringLiteral(
            "[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=%1\nブレーキ総和ウェット基準対応=0\n[ｽﾋﾟｰﾄﾞﾒｰﾀｰ]\n速度計誤差新基準対応=0\n"
            "[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST後輪検査(4WS)=1\n")
            .arg(c.rangeInFile),
        c.active);
    EXPECT_EQ(m.BrakeMaxRange, c.range);
    EXPECT_EQ(m.BrakeWetCriterion, c.wet);
    EXPECT_EQ(m.SpeedoNewCriterion, c.speedo);
    EXPECT_EQ(m.SstRear4ws, c.rear);
}

INSTANTIATE_TEST_SUITE_P(Lines, MesIniLineTest,
                         ::testing::Values(LineCase{2, 4, 1, 0, 0, 0}, LineCase{7, 4, 4, 1, 1, 1},
                                           LineCase{4, 2, 2, 1, 1, 1}, LineCase{-1, 3, 1, 0, 0, 0}));

TEST_F(MesIniTest, SmokeRules)
{
    // The installed flag must come out as 1 although the file says 0, because this choice of smoke
    // meter overrides it.
    load(QStringLiteral("[排気ｶﾞｽ]\n黒煙測定器=3\nオパシ導入=0\n黒煙単位=1\n[黒煙ｵﾊﾟｼﾒｰﾀ]\n黒煙1=45\n"));
    EXPECT_EQ(m.OpacityInstalled, 1);
    EXPECT_EQ(m.SmokeAverageDisplay, 0);
    EXPECT_EQ(m.SmokeAverageMethod, 0);
    EXPECT_DOUBLE_EQ(m.SmokeStd[0][0], 45.0);
    // Unlike the brake limits, the shop's own smoke limit keeps its default of 50 when only the
    // plain one is given.
    EXPECT_DOUBLE_EQ(m.SmokeStd[1][0], 50.0);
    load(QStringLiteral("[排気ｶﾞｽ]\n黒煙測定器=0\n黒煙全車計測=1\n"));
    // Without a smoke meter the wish to measure all vehicles is dropped, even though the file asks
    // for it.
    EXPECT_EQ(m.SmokeAllVehicles, 0);
    EXPECT_EQ(m.SmokeAverageDisplay, 1);
}

TEST_F(MesIniTest, RealKeysHeldAsIntegersRoundHalfToEven)
{
    // The values 0.5 and 1.5 tell the rounding rules apart: half up would give 1 and 2, cutting
    // off 0 and 1, and half to even gives 0 and 2. The first pair is spelled out to give the list
    // its element type.
    for (const auto& [text, expected] : {std::pair{"0.6", 1}, {"0.5", 0}, {"1.5", 2}}) {
        load(QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\nSST診断機能=%1\n").arg(QString::fromUtf8(text)));
        EXPECT_EQ(m.SstDiagnosis, expected) << text;
    }
}

TEST_F(MesIniTest, BadValuesTakeTheirDefaultsWithOneReport)
{
    // Two different faults, an empty real and an integer beyond 16 bits, yet the user gets a
    // single report for the whole read.
    load(QStringLiteral("[ｻｲﾄﾞｽﾘｯﾌﾟ]\n合格基準値=\n[ﾍｯﾄﾞﾗｲﾄ]\n計測順序=40000\n"));
    EXPECT_DOUBLE_EQ(m.SideSlipStd[0], 5.0);
    EXPECT_EQ(m.HeadlightOrder, 1);
    EXPECT_EQ(badValueReports(), 1);
}

TEST_F(MesIniTest, AnyNameLoadsTheSecondLineIntoItsOwnObject)
{
    writeIni(dataFile(QStringLiteral("MESINIT1.ini")),
             QStringLiteral("[検査歴の合否判定]\n検査歴合否判定=1\n"));
    load(QStringLiteral("[計測順序]\n前輪駆動車3=  ｽﾋﾟｰﾄﾞﾒｰﾀｰ  \n"));
    EXPECT_EQ(m.HistoryJudge, 0);
    EXPECT_EQ(m.MeasOrder[0][3], QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ"));
    // The name is only a switch: there is no file called x, and any text that is not empty loads
    // MESINIT1.ini into mesIni(1).
    settings::MesIni_Read(QStringLiteral("x"));
    const settings::MesIniSettings& line2 = settings::mesIni(1);
    EXPECT_EQ(line2.HistoryJudge, 1);
    EXPECT_EQ(line2.MeasOrder[0][3], QString());
    EXPECT_EQ(line2.MesIniTime, File_GetTime(dataFile(QStringLiteral("MESINIT1.ini"))));
    // Line 1's values stay where they were.
    EXPECT_EQ(m.HistoryJudge, 0);
    EXPECT_EQ(m.MeasOrder[0][3], QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ"));
}

TEST_F(MesIniTest, FreshReloadsOnlyWhenTheFileTimeChanged)
{
    load(QStringLiteral("[検査歴の合否判定]\n検査歴合否判定=1\n"));
    m.HistoryJudge = 7; // a value the file does not hold: kept while the file is unchanged
    settings::MesIni_Fresh(0);
    EXPECT_EQ(m.HistoryJudge, 7);
    const QString file = dataFile(QStringLiteral("MESINIT.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time is set back, not forward, so the check has to react to any difference and not just
    // to a newer file.
    f.setFileTime(m.MesIniTime.addSecs(-60), QFileDevice::FileModificationTime);
    f.close();
    settings::MesIni_Fresh(0);
    EXPECT_EQ(m.HistoryJudge, 1);
}

TEST_F(MesIniTest, NoiseSectionsOverrideSingleValues)
{
    // Three cases: a year name alone leaves that year's limits at their defaults, a single limit
    // leaves its neighbours alone, and 音量書式 has no effect in a numbered section because it belongs
    // to the plain 騒音規制.
    load(
        QStringLiteral("[騒音規制3]\n年度=平成11年9月～\n[騒音規制6]\n定常12=72\n[騒音規制1]\n音量書式=1\n"));
    EXPECT_EQ(m.NoiseYearLabel[2], QStringLiteral("平成11年9月～"));
    EXPECT_EQ(m.NoiseLimit[2][0][0], 85);
    EXPECT_EQ(m.NoiseLimit[5][12][0], 72);
    EXPECT_EQ(m.NoiseLimit[5][11][0], 0);
    EXPECT_EQ(m.SoundFormat, 0);
}

TEST_F(MesIniTest, StrayReceivedFilesMoveOnceIntoTheResultFolder)
{
    writeFile(dataFile(QStringLiteral("検査受信/stray.dat")), "x");
    // The second source is an old folder beside the new one; its files go to 全て and the folder
    // itself disappears.
    writeFile(dataFile(QStringLiteral("検査受信0/old.dat")), "y");
    settings::MesIni_Read();
    EXPECT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("検査受信/結果受信/stray.dat"))));
    EXPECT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("検査受信/全て/old.dat"))));
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("検査受信0"))));
    writeFile(dataFile(QStringLiteral("検査受信/later.dat")), "z");
    settings::MesIni_Read();
    // A file that arrives after the first move stays where it is, so a later read does not take it
    // away from the receiving folder.
    EXPECT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("検査受信/later.dat"))));
}

TEST_F(MesIniTest, HeadlightSwitchIsReadOnlyWithoutTwoStepMeasurement)
{
    const QString sw = path(QStringLiteral("program/HLT再判定.ini"));
    writeFile(sw, "");
    load(QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\nすれ違い灯2段階測定=0\n"));
    // Looks at the permission bits instead of trying to open the file, which could succeed for a
    // privileged user even when it is read-only.
    const auto writable = [&] { return bool(QFile::permissions(sw) & QFileDevice::WriteOwner); };
    EXPECT_FALSE(writable());
    load(QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\nすれ違い灯2段階測定=1\n"));
    EXPECT_TRUE(writable());
}

TEST_F(MesIniTest, OtherComputersFileIsCopiedOverTheLocalOne)
{
    const QString other = path(QStringLiteral("other"));
    writeIni(other + QStringLiteral("/SYSINIT.ini"), QStringLiteral("[動作条件]\nﾗｲﾝCPU=7\n"));
    writeIni(other + QStringLiteral("/MESINIT.ini"),
             QStringLiteral("[検査歴の合否判定]\n検査歴合否判定=1\n"));
    // This setting and the folder below together send the read to the other computer. The active
    // line then comes from that computer's SYSINIT.ini, here 7.
    settings::sysIni().key.I[4] = 5;
    settings::sysIni().OtherPC_MesinitDir = other;
    settings::MesIni_Read();
    EXPECT_EQ(settings::sysIni().LineCpuActive, 7);
    EXPECT_EQ(m.HistoryJudge, 1);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("MESINIT.ini"))),
              readFile(other + QStringLiteral("/MESINIT.ini")));

    // With the folder gone the line is unknown, -1, but the criteria still load from the copy made
    // by the read before.
    settings::sysIni().OtherPC_MesinitDir = path(QStringLiteral("gone"));
    settings::MesIni_Read();
    EXPECT_EQ(settings::sysIni().LineCpuActive, -1);
    EXPECT_EQ(m.HistoryJudge, 1); // the local copy
}

// The reload check compares the other computer's file time, which stays put while that file does not
// change; the local copy is rewritten at every load.
TEST_F(MesIniTest, FileTimeIsTheOtherComputersFile)
{
    const QString other = path(QStringLiteral("other"));
    const QString remote = other + QStringLiteral("/MESINIT.ini");
    writeIni(remote, QStringLiteral("[検査歴の合否判定]\n検査歴合否判定=1\n"));
    // A whole second in the past, which file systems can store exactly and which the copy written
    // during the test cannot share.
    const QDateTime written(QDate(2024, 5, 1), QTime(8, 30, 15));
    {
        // The block closes the file before the read, so that the time set here is final.
        QFile f(remote);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
    }
    settings::sysIni().key.I[4] = 5;
    settings::sysIni().OtherPC_MesinitDir = other;
    settings::MesIni_Read();
    EXPECT_EQ(m.MesIniTime, written);
    EXPECT_EQ(m.MesIniTime, File_GetTime(remote));
    EXPECT_NE(File_GetTime(dataFile(QStringLiteral("MESINIT.ini"))), written);
}

} // namespace
} // namespace lm::test
