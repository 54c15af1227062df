/*
 * Tells whether a stage still lacks a verdict for an item in the configured measuring order.
 * Stage_Unmeasured picks an order column by the vehicle's speed detection, walks its nine entries
 * and asks, for each name it knows, whether the vehicle has that item and its safety group has no
 * verdict. Names are widened first so that half-width and full-width spellings compare equal.
 */
#include "measure/stage_gaps.h"

#include "platform/vb/vb.h"

namespace lm::measure
{

namespace
{

bool noVerdict(const KensaRec& k, int stage, int group)
{
    // Only the lowest bit of stage selects the word, so stage 2 reads the same one as stage 0.
    const int v = Verdict_Safety(k.判定[size_t(stage & 1)], group);
    return v == 0 || v == 3;
}

} // namespace

QString Order_Wide(const QString& name)
{
    return vb::StrConv(name.trimmed(), vb::vbWide);
}

int Order_Column(int speedDetection)
{
    if (speedDetection == 2 || speedDetection == 9)
        return 1;
    // A value outside 0, 1, 2 and 9, such as 3, gives -1; Stage_Unmeasured then skips its loop and
    // reports nothing missing.
    return speedDetection == 0 || speedDetection == 1 ? speedDetection : -1;
}

bool Brakes_Unjudged(const KensaRec& k, const CarModelRec& md, int stage)
{
    const bool anyAxle = md.前前軸重 || md.前後軸重 || md.後前軸重 || md.後後軸重 || md.軸重不明[0] ||
                         md.軸重不明[1] || md.軸重不明[2] || md.軸重不明[3];
    // With no axle weight and no unknown-weight mark, the brakes never count as unjudged. A 9 in
    // the parking or separate brake field takes that brake out of the check.
    return anyAxle &&
           (noVerdict(k, stage, VgMainBrake) || (md.・駐車位置 != 9 && noVerdict(k, stage, VgParkingBrake)) ||
            (md.・分離 != 9 && noVerdict(k, stage, VgSeparateBrake)));
}

bool Stage_Unmeasured(const KensaRec& k, const CarModelRec& md, int stage,
                      const settings::MesIniSettings& mes)
{
    const int column = Order_Column(md.・速度検出);
    const size_t st = size_t(stage & 1);
    bool missing = false;
    for (int i = 0; column >= 0 && i <= 8; ++i) {
        const QString e = Order_Wide(mes.MeasOrder[size_t(column)][size_t(i)]);
        if (e == QStringLiteral("サイドスリップ")) {
            missing |= md.・軸操舵 != 9 && noVerdict(k, stage, VgSideSlip);
        } else if (e == QStringLiteral("前輪ブレーキ") || e == QStringLiteral("後輪ブレーキ")) {
            // Either brake entry checks all the brake groups, so a front entry alone also reports
            // a missing parking brake verdict.
            missing |= Brakes_Unjudged(k, md, stage);
        } else if (e == QStringLiteral("スピードメーター")) {
            missing |=
                k.SMT走行テスト識別[st] == 0 && md.・速度検出 != 9 && noVerdict(k, stage, VgSpeedometer);
        } else if (e == QStringLiteral("排気ガス")) {
            bool counts = md.排気量kw == 0 && md.・エンジン != 9;
            // For fuel types 1 and 8 the smoke tester setting must match the opacity flag: with
            // SmokeTester 1 and オパシ計測 1 the item does not count, while SmokeTester 3 accepts both.
            if (counts && (md.・燃料種類 == 1 || md.・燃料種類 == 8))
                counts = (mes.SmokeTester == 1 && k.オパシ計測 == 0) ||
                         (mes.SmokeTester == 2 && k.オパシ計測 == 1) || mes.SmokeTester == 3;
            missing |= counts && noVerdict(k, stage, VgExhaust);
        } else if (e == QStringLiteral("ヘッドライト")) {
            missing |= md.・前照灯数 != 9 && noVerdict(k, stage, VgHeadlamp);
        }
    }
    return missing;
}

} // namespace lm::measure
