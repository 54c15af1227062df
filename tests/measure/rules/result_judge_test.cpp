// The result display of a stage filled from the records, and the criteria texts under the mouse.
#include "measure/result_judge.h"
#include "measure/result_layout.h"
#include "measure/result_stdtext.h"

#include "measure/measure_fixture.h"

#include <QDir>

namespace lm::test
{
namespace
{

using namespace measure;

class ResultJudgeTest : public MeasureTest
{
protected:
    // Result_Init then Result_Judge of the completion stage.
    JudgeOutputs judge(const KensaRec& k, const CarModelRec& m, int bodyKind, bool found = true)
    {
        Result_Init(view, items, k, mes(), opt);
        JudgeOutputs out;
        Result_Judge(view, items, {vehicle, k, m, found, bodyKind, 1}, out, mes(), opt);
        return out;
    }
    std::optional<QString> hover(int index, const KensaRec& k, const CarModelRec& m, int bodyKind,
                                 const JudgeOutputs& out, int noiseClass = 0)
    {
        return Result_StdText(view, index,
                              {vehicle, k, m, out.beamMode, bodyKind, out.exhaustStdIndex, 0, noiseClass},
                              items, QStringLiteral("hint"), mes());
    }
    ResultView view;
    ResultItems items;
    ResultOptions opt;
    SharyoRec vehicle;
};

// The pictures of a stage: the sheet by style and body kind, the smoke picture of the four-wheel sheet
// by the opacity meter. A missing one is named with its full path and nothing is shown.
TEST_F(ResultJudgeTest, PicturesOfTheSheetAndTheSmokeReadingsAreCheckedBeforeShowing)
{
    const QString dir = settings::paths().BmpDir;
    const struct {
        uint8_t style;
        int bodyKind, meter;
        QStringList present;
        const char16_t* layout; // empty when a picture is missing
        const char16_t* smokeOrMissing;
    } cases[] = {
        {0,
         0,
         0,
         {QStringLiteral("計測結果4輪.gif"), QStringLiteral("黒煙3回.gif")},
         u"計測結果4輪",
         u"黒煙3回.gif"},
        {0,
         0,
         1,
         {QStringLiteral("計測結果4輪.gif"), QStringLiteral("黒煙3回.gif"), QStringLiteral("オパシ3回.gif")},
         u"計測結果4輪",
         u"オパシ3回.gif"},
        {0, 0, 1, {QStringLiteral("計測結果4輪.gif"), QStringLiteral("黒煙3回.gif")}, u"", u"オパシ3回.gif"},
        {0, 0, 0, {QStringLiteral("計測結果4輪.gif")}, u"", u"黒煙3回.gif"},
        {3, 0, 1, {QStringLiteral("計測結果2輪.gif")}, u"計測結果2輪", u""},
        {0, 1, 0, {QStringLiteral("計測結果4輪.gif")}, u"", u"計測結果トレーラー.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present.join(u',').toStdString() + " meter " + std::to_string(c.meter));
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        pictures(c.present);
        prompter.asked.clear();
        uint8_t style = c.style;
        LayoutChoice choice;
        const bool shown = Result_SetLayout(style, c.bodyKind, c.meter, choice);
        const QString layout = QString::fromUtf16(c.layout), other = QString::fromUtf16(c.smokeOrMissing);
        EXPECT_EQ(shown, !layout.isEmpty());
        if (shown) {
            EXPECT_TRUE(prompter.asked.isEmpty());
            EXPECT_EQ(choice.layoutName, layout);
            EXPECT_EQ(choice.smokeFile, other.isEmpty() ? QString() : dir + u'/' + other);
        } else {
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_TRUE(
                prompter.last().text.endsWith(QStringLiteral("\r\nファイル名 = ") + dir + u'/' + other));
        }
    }
}

// A car with its first and last axle only: every value of an axle it does not have reads "****", the
// front axle's sum ratio as its difference ratio.
TEST_F(ResultJudgeTest, TheAxlesTheCarDoesNotHaveReadStarsSumRatiosIncluded)
{
    CarModelRec m;
    m.前前軸重 = 620;
    m.後後軸重 = 400;
    m.車両重量 = 1020;
    KensaRec k;
    k.BT左[1][0] = 240;
    k.BT右[1][0] = 250;
    k.BT左[1][3] = 150;
    k.BT右[1][3] = 160;
    k.判定[1] = 0x4;
    k.測定キー = 0x4;
    judge(k, m, 0);
    for (int i : {5, 6, 7, 8, 9, 66, 10, 11, 12, 13, 14, 15}) {
        EXPECT_EQ(view.cap(i), QStringLiteral("****")) << i;
        EXPECT_TRUE(view.Label1[size_t(i)].visible) << i;
    }
    EXPECT_EQ(view.cap(65), QStringLiteral("72.5")) << "the first axle's sum ratio";
}

TEST_F(ResultJudgeTest, TrailerShowsItsOwnSectionsOnly)
{
    CarModelRec m;
    m.形状コード = 40; // semi-trailer
    m.前前軸重 = 3000;
    m.後後軸重 = 4000;
    m.車両重量 = 7000;
    m.・分離 = 1;
    m.・駐車位置 = 1;
    KensaRec k;
    k.BT左[1][0] = 1200;
    k.BT右[1][0] = 1300;
    k.BT左[1][3] = 1500;
    k.BT右[1][3] = 1600;
    k.BT分離[1] = 2000;
    k.判定[1] = 0x4 | 0x40 | 0x10;
    k.測定キー = 0x1 | 0x4 | 0x10 | 0x40 | 0x1000;
    const JudgeOutputs out = judge(k, m, 1);
    for (int i : {39, 42, 44, 49, 53, 54, 56})
        EXPECT_EQ(view.cap(i), QStringLiteral("****")) << i;
    EXPECT_TRUE(view.Label1[70].visible);
    EXPECT_TRUE(view.Label1[71].visible);
    EXPECT_EQ(view.cap(70), QStringLiteral("2000"));
    EXPECT_FALSE(view.cap(71).isEmpty());
    EXPECT_EQ(view.cap(2), QStringLiteral("3000")) << "no driver on a trailer";
    EXPECT_EQ(view.cap(24), QStringLiteral("7000"));
    EXPECT_TRUE(view.cap(41).isEmpty());
    EXPECT_TRUE(view.cap(47).isEmpty());
    EXPECT_EQ(view.Label2[1].caption, QStringLiteral("計測していません！"));
    const auto total = hover(22, k, m, 1, out);
    ASSERT_TRUE(total);
    EXPECT_EQ(*total, QStringLiteral("主ブレーキ (総和)\r\n"));
}

// The front axles' sum ratios show with their unit beside the forces and the weight they come from,
// passed or failed: 3100 N and 3200 N over 675 kg read 9.33 N/kg on the front-front axle.
TEST_F(ResultJudgeTest, FrontAxleSumRatiosShowBesideTheirForces)
{
    CarModelRec m = ordinaryCar();
    m.前前軸重 = 620; // 675 kg with the driver
    m.前後軸重 = 700;
    m.後後軸重 = 600;
    KensaRec k;
    k.ブレーキ単位 = 1;
    k.BT右[1][0] = 310;
    k.BT左[1][0] = 320;
    k.BT右[1][1] = 20;
    k.BT左[1][1] = 10;
    k.BT右[1][3] = 250;
    k.BT左[1][3] = 240;
    k.BT差[1] = {10, 10, 0, 10};
    k.判定[1] = int32_t(0x4 | 0x40000000u);
    judge(k, m, 0);
    EXPECT_EQ(view.cap(0), QStringLiteral("3100"));
    EXPECT_EQ(view.cap(1), QStringLiteral("3200"));
    EXPECT_EQ(view.cap(2), QStringLiteral("675"));
    EXPECT_EQ(view.cap(65), QStringLiteral("9.33"));
    EXPECT_TRUE(view.Label1[65].visible) << "a passing sum ratio";
    EXPECT_TRUE(view.Label3[2].visible) << "its unit";
    EXPECT_EQ(view.Label3[2].caption, QStringLiteral("N/㎏"));
    // The front-rear axle fails its sum: shown as well.
    EXPECT_TRUE(view.Label1[66].visible) << "a failing sum ratio";
    EXPECT_TRUE(view.Label3[7].visible);
    EXPECT_FALSE(view.cap(66).isEmpty());
}

TEST_F(ResultJudgeTest, OrdinaryCarValuesCarryTheirVerdictColours)
{
    CarModelRec m = ordinaryCar();
    KensaRec k;
    k.BT右[1][0] = 250;
    k.BT左[1][0] = 240;
    k.BT右[1][3] = 25;
    k.BT左[1][3] = 20;
    k.HLT光度[1] = {0, 120, 140, 0};
    k.HLT上下[1] = {0, -6.0f, -4.0f, 0};
    k.SMT[1] = 42.5f;
    k.判定[1] = int32_t(0x4 | 0x100 | 0x1000 | 0x40000000u);
    const JudgeOutputs out = judge(k, m, 0);
    EXPECT_EQ(view.cap(2), QStringLiteral("855"));
    EXPECT_EQ(view.cap(24), QStringLiteral("1455"));
    EXPECT_EQ(view.cap(65), QStringLiteral("57.3"));
    EXPECT_TRUE(view.Label1[65].visible) << "a passing front sum ratio shows beside its forces";
    EXPECT_EQ(view.cap(4), QStringLiteral("1.2"));
    // Axle 4 fails: white on red.
    EXPECT_EQ(view.cap(19), QStringLiteral("7.5"));
    EXPECT_TRUE(view.Label1[19].opaque);
    EXPECT_EQ(view.Label1[19].backColor, ColFail);
    EXPECT_EQ(view.fore(19), ColWhite);
    EXPECT_EQ(out.verdicts.MainBrakeVerdicts[0] & 0xC3, 0x81);
    // Speedometer "－" 2.5 passes in green; headlamps 120 and 140 fail.
    EXPECT_EQ(view.cap(40), QStringLiteral("－"));
    EXPECT_EQ(view.cap(41), QStringLiteral("2.5"));
    EXPECT_EQ(view.fore(41), ColPass);
    EXPECT_EQ(view.Label1[35].backColor, ColFail);
    EXPECT_EQ(out.beamMode, 0x40000000u);
    EXPECT_EQ(view.cap(59), QStringLiteral("下"));
    EXPECT_EQ(view.cap(29), QStringLiteral("6.0"));
    EXPECT_EQ(view.Label3[0].caption, QStringLiteral("kg"));
    EXPECT_EQ(view.Label3[2].caption, QStringLiteral("％"));
}

TEST_F(ResultJudgeTest, MeasuringKeyWordIsReadSignExtended)
{
    CarModelRec m = ordinaryCar();
    KensaRec k;
    k.測定キー = 0x8000; // tyre run-out 2, stored without its sign
    k.合否 = 0;
    judge(k, m, 0);
    EXPECT_EQ(view.cap(45), QStringLiteral("否"));
    EXPECT_EQ(view.Label1[45].backColor, ColFail);
    k.測定キー = int32_t(0xFFFF8000u) | 0x1000; // speed lamp 1 as well
    judge(k, m, 0);
    EXPECT_EQ(view.cap(45), QStringLiteral("否"));
    EXPECT_EQ(view.cap(44), QStringLiteral("無し"));
    EXPECT_EQ(view.fore(44), ColBlack);
}

TEST_F(ResultJudgeTest, LimitTextsOfTheSpeedometerAndTheNoise)
{
    CarModelRec m = ordinaryCar();
    KensaRec k;
    k.SMT[1] = 38;
    k.判定[1] = 0x100;
    k.測定キー = 0x100 * 2; // running noise by the tester
    k.定常騒音 = 70;
    const JudgeOutputs out = judge(k, m, 0);
    const auto speed = hover(41, k, m, 0, out);
    ASSERT_TRUE(speed);
    EXPECT_TRUE(
        speed->startsWith(QStringLiteral("スピードメーター (40㎞/h指示時)\r\n"
                                         "保安基準 ： 誤差 -4.4～+9.0㎞/h   実速度 31.0～44.4㎞/h\r\n")))
        << speed->toStdString();
    const auto noise = hover(51, k, m, 0, out, 0);
    ASSERT_TRUE(noise);
    EXPECT_EQ(*noise, QStringLiteral("定常走行騒音\r\n合否基準識別不能！測定キー入力を実行して下さい！"));
    // A class outside the table gives the hint, not an error.
    EXPECT_EQ(hover(51, k, m, 0, out, 15), std::optional<QString>(QStringLiteral("hint")));
    // An empty value keeps the text; a mark label never changes it.
    EXPECT_EQ(hover(54, k, m, 0, out), std::nullopt);
    EXPECT_EQ(hover(72, k, m, 0, out), std::nullopt);
}

TEST_F(ResultJudgeTest, DippedBeamAimTextUsesTheBandOfTheShownHeight)
{
    CarModelRec m = ordinaryCar();
    KensaRec k;
    k.右灯高さ = 100;
    k.HLT上下[1] = {0, -5.0f, -5.0f, 0};
    k.HLT光度[1] = {0, 80, 80, 0};
    k.判定[1] = int32_t(0x1000 | 0x80000000u);
    const JudgeOutputs out = judge(k, m, 0);
    const auto text = hover(29, k, m, 0, out);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith(
        QStringLiteral("すれ違い灯 光軸 (右灯) (カットライン有)\r\n保安基準 ： 下向 2.0～15.0㎝以内")))
        << text->toStdString();
}

} // namespace
} // namespace lm::test
