// The section judgements of the result display on label values: headlight, speedometer, side slip,
// smoke and opacity, with the out-of-range and no-number inputs that are not judged; the smoke average
// and the range fit of a typed value.
#include "measure/brake_standards.h"
#include "measure/range_fix.h"
#include "measure/result_brake.h"
#include "measure/result_sections.h"
#include "measure/smoke_average.h"

#include "measure/measure_fixture.h"
#include "platform/vb/vb.h"

#include <cfloat>

namespace lm::test
{
namespace
{

using namespace measure;

class ResultSectionsTest : public MeasureTest
{
protected:
    ResultView v;
    ResultOptions opt;
};

TEST_F(ResultSectionsTest, TwoLampMainBeamBelowTheMinimumFailsBothLamps)
{
    CarModelRec m = ordinaryCar();
    v.cap(35) = QStringLiteral("120");
    v.cap(36) = QStringLiteral("140");
    VerdictPair hl{};
    Result_HeadlightCandela(v, hl, m, 0, KensaRec{}, 1, mes(), opt);
    EXPECT_EQ(v.fore(35), ColFail);
    EXPECT_EQ(v.fore(36), ColFail);
    EXPECT_EQ(hl[0] & 0xA00, 0xA00);
    // 250 + 250 passes each lamp and the total of 430000 cd.
    v.cap(35) = v.cap(36) = QStringLiteral("250");
    hl = {};
    Result_HeadlightCandela(v, hl, m, 0, KensaRec{}, 1, mes(), opt);
    EXPECT_EQ(hl[0] & 0xF00, 0x500);
}

struct SpeedCase {
    const char* sign;
    const char* magnitude;
    int kind; // 速度判定種別
    int verdict;
};

TEST_F(ResultSectionsTest, SpeedometerRebuildsTheActualSpeedFromSignAndMagnitude)
{
    const SpeedCase cases[] = {
        {"－", "2.5", 0, 1}, {"－", "2.5", 1, 1}, {"－", "2.6", 1, 2}, {"－", "2.6", 0, 1},
        {"＋", "9.0", 0, 1}, {"＋", "9.1", 0, 2}, {"", "0.0", 0, 1},
    };
    for (const SpeedCase& c : cases) {
        v.cap(40) = QString::fromUtf8(c.sign);
        v.cap(41) = QString::fromUtf8(c.magnitude);
        SharyoRec vehicle;
        vehicle.速度判定種別 = uint8_t(c.kind);
        VerdictPair sp{};
        Result_Speedometer(v, sp, vehicle, mes(), opt);
        EXPECT_EQ(sp[0], c.verdict) << c.sign << c.magnitude << " kind " << c.kind;
        EXPECT_EQ(v.fore(41), c.verdict == 1 ? ColPass : ColFail);
    }
}

TEST_F(ResultSectionsTest, DippedBeamWithCutOffTakesTheBandOfTheLampHeight)
{
    CarModelRec m = ordinaryCar();
    KensaRec k;
    VerdictPair hl{};
    v.cap(29) = QStringLiteral("16.0");
    v.cap(59) = QStringLiteral("下");
    v.cap(30) = QStringLiteral("1.0");
    v.cap(60) = QStringLiteral("上");
    // Height exactly 100 cm: the band up to 1 m (2 to 15 cm) fails 16; above it (7 to 20 cm) passes.
    k.右灯高さ = 100;
    Result_HeadlightMode(v, hl, k, m, BeamDippedCut, mes(), opt);
    EXPECT_EQ(v.Label2[1].caption, QStringLiteral("すれ違い灯(ｶｯﾄﾗｲﾝあり)"));
    EXPECT_EQ(hl[0] & 0x3, 0x2);
    EXPECT_EQ(hl[0] & 0xC, 0x8) << "an upward dipped beam fails";
    k.右灯高さ = 100.1f;
    Result_HeadlightMode(v, hl, k, m, BeamDippedCut, mes(), opt);
    EXPECT_EQ(hl[0] & 0x3, 0x1);
}

TEST_F(ResultSectionsTest, TwoWheelerDippedBeamKeepsTheLampsOwnRightwardLimit)
{
    // A dipped-beam deviation to the right within the dipped row (27 cm) passes on a two-wheeler.
    v.cap(32) = QStringLiteral("5.0");
    v.cap(31) = QStringLiteral("右");
    VerdictPair hl{};
    Result_HeadlightHorizontal(v, hl, BeamDippedCut, 2, mes(), opt);
    EXPECT_EQ(hl[0] & 0x30, 0x10);
    v.cap(32) = QStringLiteral("28.0");
    Result_HeadlightHorizontal(v, hl, BeamDippedCut, 2, mes(), opt);
    EXPECT_EQ(hl[0] & 0x30, 0x20);
}

TEST_F(ResultSectionsTest, OpacityAverageIsJudgedAsShown)
{
    ResultItems items{};
    items[58].NumFormat = QStringLiteral("0.00");
    v.cap(67) = QStringLiteral("1.00");
    v.cap(68) = QStringLiteral("1.10");
    v.cap(69) = QStringLiteral("1.21");
    VerdictPair ex{};
    Result_Smoke3(v, ex, 0, items, mes(), opt);
    EXPECT_EQ(v.cap(58), QStringLiteral("1.10"));
    EXPECT_EQ(ex[0], 0x10);
    // One reading above the threshold of kind 3 (0.80): no result, readings 2 and 3 open.
    v.cap(68).clear();
    v.cap(69).clear();
    ex = {};
    Result_Smoke3(v, ex, 3, items, mes(), opt);
    EXPECT_EQ(v.cap(58), QString());
    EXPECT_EQ(ex[0], 0x20);
    EXPECT_EQ(items[68].EditKind, 1);
    EXPECT_EQ(items[69].EditKind, 1);
}

TEST_F(ResultSectionsTest, ValuesOutsideTheTablesOrNoNumbersAreNotJudged)
{
    VerdictPair ex{3, 3};
    v.set(54, QStringLiteral("9.99"), ColPass);
    Result_ExhaustCO(v, ex, 6, mes(), opt);
    EXPECT_EQ(v.fore(54), ColBlack);
    EXPECT_EQ(ex, (VerdictPair{3, 3}));
    ResultItems items{};
    v.set(58, QStringLiteral("0.50"), ColPass);
    Result_Smoke3(v, ex, 7, items, mes(), opt);
    EXPECT_EQ(v.fore(58), ColBlack);
    EXPECT_EQ(ex, (VerdictPair{3, 3}));
    // A corrected caption that is no number leaves the section as it was.
    v.set(41, QStringLiteral("abc"), ColFail);
    VerdictPair sp{2, 2};
    Result_Speedometer(v, sp, SharyoRec{}, mes(), opt);
    EXPECT_EQ(sp, (VerdictPair{2, 2}));
}

// In N/kg a shown ratio equal to its limit passes, as the stored judgement (in single precision) passes it:
// 4.90 against a main-brake limit of 4.9, 1.96 against a parking limit of 1.96, a difference of 0.78
// against 0.78.
TEST_F(ResultSectionsTest, AnNkgRatioEqualToItsLimitPasses)
{
    settings::MesIniSettings& m = settings::mesIni(0);
    m.BrakeUnit = 1;
    for (int col = 0; col < 2; ++col) {
        m.BrakeStd[size_t(col)][BrFrontSum] = 4.9f;
        m.BrakeStd[size_t(col)][BrFrontDiff] = 0.78f;
        m.BrakeStd[size_t(col)][BrParking] = 1.96f;
    }
    opt.OwnCriteriaJudge = 1;
    BrakeSectionInput in;
    in.unit = 1;
    in.ratioFormat = Brake_RatioFormat(1, mes());
    for (const auto& [label, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "2450"}, {1, "2450"}, {2, "1000"}, {3, "780"}, {23, "1960"}, {24, "1000"}})
        v.cap(label) = QString::fromUtf8(text);
    VerdictPair main{0, 0}, parking{0, 0};
    Result_BrakeAxle(v, 1, in, main, false, mes(), opt);
    EXPECT_EQ(v.cap(65), QStringLiteral("4.90"));
    EXPECT_EQ(v.cap(4), QStringLiteral("0.78"));
    EXPECT_EQ(main, (VerdictPair{1, 1}));
    EXPECT_EQ(v.fore(65), ColPass);
    EXPECT_EQ(v.fore(4), ColPass);
    Result_BrakeParking(v, in, parking, false, mes(), opt);
    EXPECT_EQ(v.cap(26), QStringLiteral("1.96"));
    EXPECT_EQ(parking, (VerdictPair{1, 1}));
    // One step below fails.
    v.cap(23) = QStringLiteral("1950");
    Result_BrakeParking(v, in, parking, false, mes(), opt);
    EXPECT_EQ(parking, (VerdictPair{2, 2}));
}

// Two steered axles: the second value owns bits 2-3, so judging again never adds to them, also when the
// first value is no number.
TEST_F(ResultSectionsTest, TheSecondSideSlipValueIsJudgedAgainWithoutAddingUp)
{
    CarModelRec m = ordinaryCar();
    m.・軸操舵 = 1;
    v.cap(62) = QStringLiteral("**");
    v.cap(64) = QStringLiteral("3.0");
    VerdictPair ss{0, 0};
    for (int run = 0; run < 3; ++run) {
        Result_SideSlip(v, ss, m, mes(), opt);
        EXPECT_EQ(ss[0], 4) << run;
    }
    v.cap(64) = QStringLiteral("9.0");
    Result_SideSlip(v, ss, m, mes(), opt);
    EXPECT_EQ(ss[0], 8);
    v.cap(62) = QStringLiteral("1.0");
    Result_SideSlip(v, ss, m, mes(), opt);
    EXPECT_EQ(ss[0], 1 | 8);
}

// The engine kind's name comes from 各種コード.mdb: a database that cannot be read is reported and leaves
// the row and the label; a kind of neither group is warned about when the exhaust is to be judged.
TEST_F(ResultSectionsTest, TheEngineTitleReportsAnUnreadableCodeDatabaseAndAnUnknownKind)
{
    CarModelRec m = ordinaryCar();
    int index = 3;
    v.cap(55) = QStringLiteral("前の名前");
    ASSERT_TRUE(
        QFile::rename(dbDir + QStringLiteral("/各種コード.mdb"), dbDir + QStringLiteral("/away.mdb")));
    m.・エンジン = 1;
    Exhaust_StandardTitles(v, m, index, true);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("排気ガス基準値タイトル設定"));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(v.cap(55), QStringLiteral("前の名前"));
    ASSERT_TRUE(
        QFile::rename(dbDir + QStringLiteral("/away.mdb"), dbDir + QStringLiteral("/各種コード.mdb")));

    prompter.asked.clear();
    m.・エンジン = 13;
    Exhaust_StandardTitles(v, m, index, false);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(prompter.asked.isEmpty()); // nothing to judge in this stage
    m.排気量kw = 1;
    Exhaust_StandardTitles(v, m, index, true);
    EXPECT_TRUE(prompter.asked.isEmpty()); // a motor rated in kW has no exhaust
    m.排気量kw = 0;
    Exhaust_StandardTitles(v, m, index, true);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("排気ガス合否判定基準値エラー"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("エンジン種類が不明なため排気ガスの合否を判定できません｡\r\n"
                             "合否判定が必要ならば装備画面でエンジン種類を設定してから\r\n"
                             "検査結果表示を再実行して下さい｡"));
}

struct AverageCase {
    float a, b, c;
    int show, method;
    const char* expected;
};

TEST_F(ResultSectionsTest, SmokeAverageRoundsBySetting)
{
    const AverageCase cases[] = {
        {10, 11, 11, 0, 0, "10.7"},         {10, 11, 11, 0, 1, "10.6"},
        {10, 11, 11, 0, 2, "10.7"},         {10, 11, 11, 1, 0, "11"},
        {10, 11, 11, 1, 1, "10"},           {10, 11, 11, 1, 2, "11"},
        {10, 10, 10, 0, 0, "10"},           {10.1f, 10.2f, 10.3f, 0, 0, "10.2"},
        {10.1f, 10.2f, 10.3f, 1, 0, "11"},  {0.25f, 0.25f, 0.25f, 0, 0, "0.3"},
        {0.25f, 0.25f, 0.25f, 0, 1, "0.2"}, {0.25f, 0.25f, 0.25f, 1, 2, "0"},
        {10, 11, 11, 2, 0, "10.67"},        {0, 0, 0, 0, 0, "0"},
    };
    for (const AverageCase& c : cases)
        EXPECT_EQ(DS_Average(c.a, c.b, c.c, c.show, c.method), QString::fromUtf8(c.expected))
            << c.a << " " << c.b << " " << c.c << " show " << c.show << " method " << c.method;
}

TEST_F(ResultSectionsTest, MeasuringKeyTipsCarryTheLimits)
{
    CarModelRec m = ordinaryCar();
    KensaRec k;
    KeysStdInput in{m, k};
    in.formats = {QStringLiteral("##0"), QStringLiteral("##0"), QStringLiteral("##0"),
                  QStringLiteral("##0"), QStringLiteral("##0"), QStringLiteral("##0.0"),
                  QStringLiteral("#0.0")};
    in.group3Value = 128;
    auto tips = Keys_StdText(in, mes());
    EXPECT_EQ(tips[0], std::optional<QString>(QStringLiteral(" 10000cd以下 ")));
    EXPECT_EQ(tips[1], std::optional<QString>(QStringLiteral(" ±3㎞/h以下 ")));
    EXPECT_EQ(tips[3], std::optional<QString>(QStringLiteral(" 93dB以上かつ112dB以下 ")));
    EXPECT_EQ(tips[6], std::optional<QString>(QStringLiteral(" -4.4～+5.2㎞/h ")));
    // No class chosen, no relative regulation: the noise tips keep their texts; another weighting empties
    // the horn tip; an unknown engine has no smoke tip.
    EXPECT_EQ(tips[2], std::nullopt);
    EXPECT_EQ(tips[4], std::nullopt);
    EXPECT_EQ(tips[5], std::optional<QString>(QString()));
    in.group3Value = 64;
    EXPECT_EQ(Keys_StdText(in, mes())[3], std::optional<QString>(QString()));
}

struct FixCase {
    QVariant in;
    int code;
    QVariant out;
    bool box;
};

TEST_F(ResultSectionsTest, RangeFixBringsAValueIntoItsType)
{
    const FixCase cases[] = {
        {300, 3, 300, false},
        {12.6, 3, 12.6, false},
        {40000, 3, 32767, true},
        {-40000, 3, -32768, true},
        {-1, 2, 0, true},
        {QStringLiteral("abc"), 3, 0, true},
        {3.0e38, 3, 32767, true},
        {1.0e300, 6, double(FLT_MAX), true},
        {40000, 10, 40000, false},
        // A text too large even for a Double, or written in full-width digits, never lets an error out.
        {QStringLiteral("1e400"), 3, 32767, true},
        {QStringLiteral("-1e400"), 3, -32768, true},
        {QStringLiteral("1e400"), 7, DBL_MAX, true},
        {QStringLiteral("１２３"), 3, 123, false},
        {QStringLiteral("４００００"), 3, 32767, true},
    };
    for (const FixCase& c : cases) {
        prompter.asked.clear();
        const QVariant out = Result_RangeFix(c.in, c.code);
        EXPECT_DOUBLE_EQ(vb::CDbl(out), vb::CDbl(c.out))
            << c.in.toString().toStdString() << " code " << c.code;
        EXPECT_EQ(prompter.asked.size(), c.box ? 1 : 0) << c.in.toString().toStdString();
    }
    prompter.asked.clear();
    Result_RangeFix(40000, 3);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データ型エラー！"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("このデータは処理できる範囲内にありません｡\r\n"
                                                   "現在の値 40000 を 32767 へ変更します｡"));
}

} // namespace
} // namespace lm::test
