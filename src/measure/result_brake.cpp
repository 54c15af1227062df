/*
 * Computes each brake ratio from the label captions, writes it back as a formatted caption, and
 * judges the formatted text, so the verdict agrees with what the clerk reads. Limits come from the
 * table of BrakeStd_Get: column 0 is judged on each pass, column 1 when OwnCriteriaJudge is 1, and
 * each column fills its own half of the VerdictPair. Ratios start in the pass colour and a failure
 * repaints them; column 0 runs last so its colour wins. When a needed caption is no number, the
 * function returns and earlier verdict bits stay.
 */
#include "measure/result_brake.h"

#include "measure/brake_standards.h"
#include "platform/vb/vb.h"

namespace lm::measure
{

namespace
{
// Label numbers of one axle's row. The rear axles carry -1 as unitLabel, so it may be used as an
// index for axles 1 and 2 alone.
struct AxleLabels {
    int right, left, weight, diff, diffRatio, sumRatio, unitLabel; // unitLabel -1: none
};
constexpr AxleLabels kAxles[4] = {{0, 1, 2, 3, 4, 65, 2},
                                  {5, 6, 7, 8, 9, 66, 7},
                                  {10, 11, 12, 14, 15, 13, -1},
                                  {16, 17, 18, 20, 21, 19, -1}};

qint32 wholeWeight(double w)
{
    return qint32(vb::Round(w));
}

// A shown ratio against its limit, compared in single precision as the stored judgement compares them:
// "4.90" meets a limit of 4.9 held as a Single, although the double 4.90 lies just below it.
bool below(double shown, float limit)
{
    return float(shown) < limit;
}

// Replaces one two-bit verdict (1 pass, 2 fail) and keeps its neighbours: word 0x1 with shift 2
// and a failure becomes 0x9.
void setField(int& word, int shift, bool fail)
{
    word = (word & ~(3 << shift)) | ((fail ? 2 : 1) << shift);
}

// Shared by the parking and the separate brake, which differ in force label, ratio label and limit
// row. The weight is label 24, the same one the main-brake total uses. A locked brake passes
// whatever its ratio, though the ratio is still shown.
void judgeSingle(ResultView& v, const BrakeSectionInput& in, VerdictPair& verdicts, bool locked,
                 int forceLabel, int ratioLabel, int row, const settings::MesIniSettings& mes,
                 const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    const BrakeTable std_ = BrakeStd_Get(in.unit, mes);
    const auto force = Caption_Number(v.cap(forceLabel));
    const auto weight = Caption_Number(v.cap(24));
    if (!force || !weight)
        return;
    const float r = BrakeRatio_Down(float(*force), wholeWeight(*weight), in.unit, RatioOptions::of(mes));
    v.set(ratioLabel, vb::Format(double(r), in.ratioFormat), c.pass);
    // Read back from the caption, so digits the format dropped no longer influence the verdict.
    const double shown = Caption_Lenient(v.cap(ratioLabel));
    if (opt.OwnCriteriaJudge == 1) {
        const bool fail = below(shown, std_[1][size_t(row)]) && !locked;
        verdicts[1] = fail ? 2 : 1;
        if (fail)
            v.fore(ratioLabel) = c.own;
    }
    const bool fail = below(shown, std_[0][size_t(row)]) && !locked;
    verdicts[0] = fail ? 2 : 1;
    if (fail)
        v.fore(ratioLabel) = c.fail;
}
} // namespace

QString Brake_RatioFormat(int unit, const settings::MesIniSettings& mes)
{
    if (unit == 0)
        return QStringLiteral("##0.0");
    return mes.BrakeNDecimals != 0 ? QStringLiteral("#0.000") : QStringLiteral("#0.00");
}

// The difference force is taken from its caption, not worked out from right and left; a caller
// that changes a side must refresh that caption first.
void Result_BrakeAxle(ResultView& v, int axle, const BrakeSectionInput& in, VerdictPair& mainBrake,
                      bool locked, const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    if (axle < 1 || axle > 4)
        return;
    const AxleLabels& l = kAxles[axle - 1];
    const JudgeColours c = Judge_Colours(opt, mes);
    const BrakeTable std_ = BrakeStd_Get(in.unit, mes);
    const auto right = Caption_Number(v.cap(l.right));
    const auto left = Caption_Number(v.cap(l.left));
    const auto weight = Caption_Number(v.cap(l.weight));
    const auto diff = Caption_Number(v.cap(l.diff));
    if (!right || !left || !weight || !diff)
        return;
    const RatioOptions ro = RatioOptions::of(mes);
    const qint32 w = wholeWeight(*weight);
    v.set(l.sumRatio,
          vb::Format(double(BrakeRatio_Down(float(*right + *left), w, in.unit, ro)), in.ratioFormat), c.pass);
    const bool front = axle <= 2;
    // A front axle's sum ratio shows whenever its forces and weight do: the clerk reads it beside them,
    // passed or failed, on every body kind.
    if (front) {
        // unitLabel is valid inside this branch alone; a rear axle's -1 would turn into a huge
        // index.
        v.Label1[size_t(l.sumRatio)].visible = true;
        v.Label3[size_t(l.unitLabel)].visible = true;
    }
    v.set(l.diffRatio, vb::Format(double(BrakeRatio_Up(float(*diff), w, in.unit, ro)), in.ratioFormat),
          c.pass);
    const double sum = Caption_Lenient(v.cap(l.sumRatio));
    const double q = Caption_Lenient(v.cap(l.diffRatio));
    // A trailer uses the towed row on all its axles, and the wet flag matters here for trailers
    // only. Other bodies take the front row for axles 1 and 2, the rear row for 3 and 4.
    const int sumRow =
        in.bodyKind == 1 ? (in.wet != 0 ? BrTowedWet : BrTowed) : (front ? BrFrontSum : BrRearSum);
    const int diffRow = front ? BrFrontDiff : BrRearDiff;
    const int shift = 2 * (axle - 1);
    // A lock excuses a low sum but not a large difference. Two-wheelers skip the difference test.
    // Axle 3 has shift 4, so its failure puts 0x20 into the word.
    auto judge = [&](int col, uint32_t colour) {
        bool fail = false;
        if (below(sum, std_[size_t(col)][size_t(sumRow)]) && !locked) {
            v.fore(l.sumRatio) = colour;
            fail = true;
        }
        if (in.bodyKind != 2 && std_[size_t(col)][size_t(diffRow)] < float(q)) {
            v.fore(l.diffRatio) = colour;
            fail = true;
        }
        setField(mainBrake[size_t(col)], shift, fail);
    };
    if (opt.OwnCriteriaJudge == 1)
        judge(1, c.own);
    judge(0, c.fail);
}

// noLock has the opposite sense of the locked flag the other sections take.
void Result_BrakeTotal(ResultView& v, const BrakeSectionInput& in, VerdictPair& mainBrake, bool noLock,
                       const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    const BrakeTable std_ = BrakeStd_Get(in.unit, mes);
    const bool trailer = in.bodyKind == 1;
    // The total is masked when its printing is off, or when the second option is 1 and a wheel
    // locked. Bits 8-9 then keep their earlier value.
    if (trailer && (opt.TrailerTotalPrint[0] == 0 || (opt.TrailerTotalPrint[1] == 1 && !noLock))) {
        v.set(22, QStringLiteral("****"), v.fore(22));
        v.set(25, QStringLiteral("****"), ColBlack);
        return;
    }
    // Rows without an axle read "****": they add nothing to the total.
    double sum = 0;
    for (int i : {0, 1, 5, 6, 10, 11, 16, 17})
        sum += Caption_Lenient(v.cap(i));
    // Written before the weight is checked, so the force total follows a correction even where no
    // ratio can be formed.
    v.cap(22) = vb::Format(sum);
    const auto weight = Caption_Number(v.cap(24));
    if (!weight)
        return;
    const float r = BrakeRatio_Down(float(sum), wholeWeight(*weight), in.unit, RatioOptions::of(mes));
    v.set(25, vb::Format(double(r), in.ratioFormat), trailer ? ColBlack : c.pass);
    const double shown = Caption_Lenient(v.cap(25));
    const int row = in.wet != 0 ? BrSumWet : BrSum;
    auto judge = [&](int col, uint32_t colour) {
        const bool fail = below(shown, std_[size_t(col)][size_t(row)]) && !trailer && noLock;
        if (fail)
            v.fore(25) = colour;
        // Keeps the four axle fields in the low byte: 0x55 becomes 0x155 on a pass and 0x255 on a
        // failure.
        mainBrake[size_t(col)] = (mainBrake[size_t(col)] & 0xFF) | (fail ? 512 : 256);
    };
    if (opt.OwnCriteriaJudge == 1)
        judge(1, c.own);
    judge(0, c.fail);
}

void Result_BrakeParking(ResultView& v, const BrakeSectionInput& in, VerdictPair& verdicts, bool locked,
                         const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    judgeSingle(v, in, verdicts, locked, 23, 26, BrParking, mes, opt);
}

void Result_BrakeSeparate(ResultView& v, const BrakeSectionInput& in, VerdictPair& verdicts, bool locked,
                          const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    judgeSingle(v, in, verdicts, locked, 70, 71, BrSeparate, mes, opt);
}

} // namespace lm::measure
