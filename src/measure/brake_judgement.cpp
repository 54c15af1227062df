/*
 * Judges one stage's brake readings against the standards table and folds the outcome into the
 * stored verdicts. Rows 0 to 7 are the axles, two rows each, 8 is parking, 9 separate and 10 the
 * total. A row's pair holds the safety verdict, then the own-criteria one: 0 not judged, 1 pass, 2
 * fail. Brake_Judge handles one row and can paint its panel; Brake_JudgeStore runs all rows on a
 * copy of the record and writes it back last. Both reach the rules through judgeRow.
 */
#include "measure/brake_judgement.h"

#include "base/messages.h"
#include "lmstool/code_list.h"
#include "measure/brake_standards.h"
#include "measure/stage_gaps.h"
#include "print/marks.h"
#include "store/stage_verdict.h"

#include <cstdlib>

namespace lm::measure
{

namespace
{
const int16_t& axleWeightOf(const CarModelRec& m, int axle)
{
    switch (axle) {
    case 0:
        return m.前前軸重;
    case 1:
        return m.前後軸重;
    case 2:
        return m.後前軸重;
    default:
        return m.後後軸重;
    }
}

void unknownShape()
{
    Msg_Exclamation(QStringLiteral("車体形状を識別できません！"), QStringLiteral("ブレーキ合否"));
}

// Holds references only, so it must not outlive the call it is built for. `panels` tells whether
// panels are painted, and in that case the lock boxes are ignored.
struct RowInput {
    const KensaRec& kensa;
    const CarModelRec& model;
    int stage;
    int bodyKind;
    bool panels;
    const settings::MesIniSettings& mes;
    const ResultOptions& opt;
};

// The left and right sum must reach its limit and the difference must not exceed its own. An
// unknown-weight flag of 1 gives 2 for both verdicts; any other missing weight gives 0.
std::array<int, 2> judgeAxle(const RowInput& in, int axle, const BrakeTable& std_)
{
    const CarModelRec& m = in.model;
    const KensaRec& k = in.kensa;
    const int unit = k.ブレーキ単位;
    const bool trailer = in.bodyKind == 1;
    const bool wet = k.BT総和判定種別 != 0;
    const int unknown = m.軸重不明[size_t(axle)];
    const int weight = axleWeightOf(m, axle);
    if (unknown != 0 || !AxleWeight_Known(weight))
        return unknown == 1 ? std::array<int, 2>{2, 2} : std::array<int, 2>{0, 0};
    double left = k.BT左[size_t(in.stage)][size_t(axle)];
    double right = k.BT右[size_t(in.stage)][size_t(axle)];
    // With the display setting on, the difference comes from the two readings instead of the
    // stored value.
    double diff =
        in.mes.BrakeDiffDisplay != 0 ? std::abs(left - right) : k.BT差[size_t(in.stage)][size_t(axle)];
    // Unit 1 readings are scaled by ten before the ratio: 120 and 100 become 1200 and 1000, a sum
    // of 2200.
    if (unit == 1) {
        left *= 10;
        right *= 10;
        diff *= 10;
    }
    const qint32 w = weight + (axle == 0 && !trailer ? 55 : 0);
    const RatioOptions ro = RatioOptions::of(in.mes);
    const float sum = BrakeRatio_Down(float(left + right), w, unit, ro);
    const float q = BrakeRatio_Up(float(diff), w, unit, ro);
    const bool locked =
        (k.ブレーキロック[size_t(2 * axle)] + k.ブレーキロック[size_t(2 * axle + 1)]) != 0 && !in.panels;
    const int sumRow = trailer ? (wet ? BrTowedWet : BrTowed) : (axle < 2 ? BrFrontSum : BrRearSum);
    const int diffRow = axle < 2 ? BrFrontDiff : BrRearDiff;
    const bool diffJudged = in.bodyKind != 2;
    auto judge = [&](int col) {
        // A lock stands in for a sum that is too low, but the difference check below can still
        // turn the verdict to 2.
        int v = (locked || sum >= std_[size_t(col)][size_t(sumRow)]) ? 1 : 2;
        if (diffJudged && q > std_[size_t(col)][size_t(diffRow)])
            v = 2;
        return v;
    };
    // With own criteria off the second verdict is 1 even when the first is 2, so it must not be
    // read alone.
    return {judge(0), in.opt.OwnCriteriaJudge != 1 ? 1 : judge(1)};
}

// The parking, separate and total rows take their ratio over the vehicle weight: one the master does not
// hold (99999) gives no ratio, and those rows are then not judged, as axle rows over an unknown weight.
bool vehicleWeightKnown(const CarModelRec& m)
{
    return CarModel_ValueKnown(m.車両重量, kVehicleWeightUnknown);
}

// Position code 9 or an unknown vehicle weight leaves the row unjudged. A lock box of 1 passes the
// row whatever the force, unless panels are painted.
std::array<int, 2> judgeSingleRow(const RowInput& in, bool parking, const BrakeTable& std_)
{
    const CarModelRec& m = in.model;
    const KensaRec& k = in.kensa;
    if ((parking ? m.・駐車位置 : m.・分離) == 9 || !vehicleWeightKnown(m))
        return {0, 0};
    const int unit = k.ブレーキ単位;
    double force = parking ? k.BT駐車[size_t(in.stage)] : k.BT分離[size_t(in.stage)];
    if (unit == 1)
        force *= 10;
    const qint32 w = m.車両重量 + (in.bodyKind == 1 ? 0 : 55);
    const float s = BrakeRatio_Down(float(force), w, unit, RatioOptions::of(in.mes));
    const bool judged = k.ブレーキロック[parking ? 8 : 9] != 1 || in.panels;
    const int row = parking ? BrParking : BrSeparate;
    auto judge = [&](int col) { return judged && s < std_[size_t(col)][size_t(row)] ? 2 : 1; };
    return {judge(0), in.opt.OwnCriteriaJudge != 1 ? 1 : judge(1)};
}

// Body kind 1 has no total row. For the others the forces of the counted axles are summed, but the
// ratio is taken over the vehicle weight plus 55, not over the axle weights.
std::array<int, 2> judgeTotal(const RowInput& in, const BrakeTable& std_)
{
    const CarModelRec& m = in.model;
    if (in.bodyKind == 1 || !vehicleWeightKnown(m))
        return {0, 0};
    const KensaRec& k = in.kensa;
    double sum = 0;
    qint32 weights = 0;
    bool locked = false, unknownCounted = false;
    for (int a = 0; a < 4; ++a) {
        const int weight = axleWeightOf(m, a);
        const bool unknown = m.軸重不明[size_t(a)] == 1;
        // An axle without weight is left out along with its forces and locks, unless its weight is
        // flagged unknown; then its forces still count.
        if (!unknown && weight <= 0)
            continue;
        unknownCounted = unknownCounted || unknown;
        sum += k.BT左[size_t(in.stage)][size_t(a)] + k.BT右[size_t(in.stage)][size_t(a)];
        if (weight >= 1)
            weights += weight;
        if (k.ブレーキロック[size_t(2 * a)] != 0 || k.ブレーキロック[size_t(2 * a + 1)] != 0)
            locked = true;
    }
    // The summed weights serve only this test for at least one counted axle.
    if (weights == 0 && !unknownCounted)
        return {0, 0};
    if (k.ブレーキ単位 == 1)
        sum *= 10;
    const float s = BrakeRatio_Down(float(sum), m.車両重量 + 55, k.ブレーキ単位, RatioOptions::of(in.mes));
    locked = locked && !in.panels;
    const int row = k.BT総和判定種別 != 0 ? BrSumWet : BrSum;
    auto judge = [&](int col) { return locked || s >= std_[size_t(col)][size_t(row)] ? 1 : 2; };
    return {judge(0), in.opt.OwnCriteriaJudge != 1 ? 1 : judge(1)};
}

// Rows 0 to 7 share four panels by axle, and rows 8 and 9 use panels 4 and 5. A pair of zeros
// matches no case, so the panel keeps its former look.
void paintPanel(BrakePanels& panels, int row, const std::array<int, 2>& v)
{
    const int index = row < 8 ? row / 2 : row - 4;
    BrakePanel& p = panels[size_t(index)];
    if (v[0] == 2) {
        p = {ColFail, ColWhite, false};
    } else if (v[0] == 1 && v[1] == 1) {
        p = {0x00FF00, std::nullopt, true};
    } else if (v[0] == 1 && v[1] == 2) {
        p = {0x00FFFF, std::nullopt, true};
    }
}

// A row outside 0 to 10 leaves its verdicts untouched. The total row has no panel.
void judgeRow(const RowInput& in, int row, BrakeVerdicts& verdicts, BrakePanels* panels)
{
    if (row < 0 || row > 10)
        return;
    const BrakeTable std_ = BrakeStd_Get(in.kensa.ブレーキ単位, in.mes);
    std::array<int, 2> v{0, 0};
    if (row < 8)
        v = judgeAxle(in, row / 2, std_);
    else if (row < 10)
        v = judgeSingleRow(in, row == 8, std_);
    else
        v = judgeTotal(in, std_);
    if (panels && row < 10)
        paintPanel(*panels, row, v);
    verdicts[size_t(row)] = v;
}

// Positions count from 1 and both ends are included, so 1 to 8 covers the axle rows at indexes 0
// to 7.
bool hasDigit(const QString& text, int from, int to, QChar digit)
{
    return text.mid(from - 1, to - from + 1).contains(digit);
}
} // namespace

std::optional<int> Brake_BodyKind(const CarModelRec& model)
{
    return BodyKind_Lookup(model.形状コード);
}

// The order of the tests decides the class: usage comes before capacity, and 種別 2 before weight.
// By weight alone, 1700 gives 9, 1701 to 3500 gives 8, and 3501 gives 0. An unknown shape is
// treated as not being kind 1.
int CarClass_Get(const SharyoRec& vehicle, const CarModelRec& model)
{
    if (Brake_BodyKind(model).value_or(0) == 1)
        return 0;
    if (vehicle.用途 == 5)
        return 1;
    if (vehicle.用途 == 6)
        return 14;
    if (vehicle.用途 == 0 && model.定員1 <= 10)
        return model.定員1 < 7 ? 13 : 12;
    if (model.・種別 == 2)
        return model.形状コード == 12 || model.形状コード == 30 ? 11 : 10;
    if (model.総重量1 > 3500)
        return 0;
    return model.総重量1 <= 1700 ? 9 : 8;
}

// An unknown shape shows the message and returns false with verdicts and panels unchanged. `stage`
// indexes the readings unchecked, so the caller must pass a valid one.
bool Brake_Judge(const KensaRec& kensa, const CarModelRec& model, int stage, int row, BrakeVerdicts& verdicts,
                 BrakePanels* panels, const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    const std::optional<int> kind = Brake_BodyKind(model);
    if (!kind) {
        unknownShape();
        return false;
    }
    judgeRow({kensa, model, stage, *kind, panels != nullptr, mes, opt}, row, verdicts, panels);
    return true;
}

bool Brake_JudgeStore(IndexRec& job, KensaRec& kensa, const CarModelRec& model, BrakeVerdicts& verdicts,
                      int stage, const std::array<int, 10>& lockBoxes, int bodyKind,
                      const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    if (StageVerdict_Read(uint32_t(job.進捗状況1), stage) == StageVerdict::None)
        return true;
    // The body shape is asked once: an unknown shape leaves both records as they were.
    const std::optional<int> kind = Brake_BodyKind(model);
    if (!kind) {
        unknownShape();
        return false;
    }
    // The rows read their locks from the record, so the boxes go into the copy before any row is
    // judged.
    KensaRec judged = kensa;
    for (int row = 0; row < 10; ++row)
        judged.ブレーキロック[size_t(row)] = uint8_t(lockBoxes[size_t(row)]);
    // Clears bits 2 to 7 and 18 to 23, the brake fields of both halves, and keeps the bits of the
    // other items.
    uint32_t word = uint32_t(judged.判定[size_t(stage)]) & 0xFF03FF03u;
    QString safety, own;
    for (int row = 0; row <= 10; ++row) {
        judgeRow({judged, model, stage, *kind, false, mes, opt}, row, verdicts, nullptr);
        safety += QString::number(verdicts[size_t(row)][0]);
        own += QString::number(verdicts[size_t(row)][1]);
    }
    // Packs a row text into two-bit fields, the lower bit for pass and the upper for fail.
    // "11110000111" gives 0x4, 0x10 and 0x40, so 0x54, or 0x540000 in the own-criteria half.
    auto fields = [&](const QString& t, int shift) {
        uint32_t bits = 0;
        bool fail, pass;
        if (bodyKind == 1) {
            fail = hasDigit(t, 1, 8, u'2');
            pass = !fail && hasDigit(t, 1, 8, u'1');
        } else {
            // Here a pass needs the total row and at least one axle row at 1, and a single 2 among
            // them fails.
            fail = hasDigit(t, 1, 8, u'2') || t[10] == u'2';
            pass = !fail && t[10] == u'1' && hasDigit(t, 1, 8, u'1');
        }
        if (fail)
            bits |= 0x8;
        else if (pass)
            bits |= 0x4;
        if (t[8] == u'2')
            bits |= 0x20;
        else if (t[8] == u'1')
            bits |= 0x10;
        if (t[9] == u'2')
            bits |= 0x80;
        else if (t[9] == u'1')
            bits |= 0x40;
        return bits << shift;
    };
    word |= fields(safety, 0) | fields(own, 16);
    // Stored before the gap checks below, which are given the copy.
    judged.判定[size_t(stage)] = int32_t(word);
    // A brake (or another item of the line's order) left without a verdict has not passed the vehicle.
    const bool gaps = Brakes_Unjudged(judged, model, stage) || Stage_Unmeasured(judged, model, stage, mes);
    // The mask picks fail bits from the low half only, so failing the own criteria does not fail
    // the stage.
    job.進捗状況1 = int32_t(
        StageVerdict_Apply(uint32_t(job.進捗状況1), stage, StageVerdict_Fold((word & 0x2AAAu) != 0, gaps)));
    const uint32_t gapBit = stage == 0 ? print::prog2::PreUnmeasured : print::prog2::CompUnmeasured;
    // The bit is cleared as well as set, so a complete new judgement removes an earlier gap mark.
    job.進捗状況2 = int32_t(gaps ? uint32_t(job.進捗状況2) | gapBit : uint32_t(job.進捗状況2) & ~gapBit);
    kensa = judged;
    return true;
}

} // namespace lm::measure
