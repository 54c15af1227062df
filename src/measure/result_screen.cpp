/*
 * Loads the records of one job visit and builds their first display. Result_Open wraps Result_Load
 * and turns a database failure into a message and a closed screen; Result_Show then works on the
 * loaded ResultState and takes layout, item table, judgement and marks in that order. Both give
 * back an outcome only when the screen must close. The small functions before them depend on their
 * arguments alone and settle stage, caption, focus and vehicle number.
 */
#include "measure/result_screen.h"

#include "base/era_dates.h"
#include "lmstool/code_list.h"
#include "measure/brake_judgement.h"
#include "measure/job_model.h"
#include "measure/result_edit.h"
#include "measure/result_sections.h"
#include "measure/sokkey_keys.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/kensa_access.h"

namespace lm::measure
{

namespace
{
// Names the failure from storeState() as it stands at the call, so call it straight after the
// failed access.
[[noreturn]] void raiseFailure(DbResult r)
{
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

} // namespace

int Result_Phase(int32_t progress1)
{
    const uint32_t p = uint32_t(progress1);
    // The two highest bits win over the two below: 0x50000000 gives stage 1, 0x10000000 gives 0,
    // and 0 gives 1.
    if ((p & 0xC0000000u) != 0)
        return 1;
    return (p & 0x30000000u) != 0 ? 0 : 1;
}

QString Result_PhaseCaption(int phase)
{
    return phase == 0 ? QStringLiteral("前検査") : QStringLiteral("完成検査");
}

int Result_FocusButton(bool registerShown)
{
    return registerShown ? 0 : 1;
}

int Result_RoadTestPointSize(int lines)
{
    return lines == 5 ? 8 : lines == 6 ? 7 : lines > 6 ? 6 : 10;
}

std::optional<ScreenId> Result_ScreenRestored(const ResultOpen& open)
{
    if (open.fromKeys)
        return ScreenId::SokkeyForm;
    return std::nullopt;
}

CarIdBoxes Result_CarIdBoxes(const QString& board, const QString& saved)
{
    CarIdBoxes b;
    const QString shown = board.isEmpty() ? saved : board;
    // Positions count from 1. The saved form has the office at 1-4 and the class number at 6-8; a
    // board text that differs from it is read with the class number at 1-3 and the office at 5-8,
    // and the two boxes change places. Kana and serial sit at 10 and 12 in both.
    auto part = [&](int from, int count) { return shown.mid(from - 1, count); };
    if (!board.isEmpty() && board != saved) {
        b.officeLeft = 1020;
        b.classLeft = 300;
        b.text[0] = part(5, 4);
        b.text[1] = part(1, 3);
    } else {
        b.text[0] = part(1, 4);
        b.text[1] = part(6, 3);
    }
    b.text[2] = part(10, 1);
    b.text[3] = part(12, 4);
    return b;
}

void Result_Load(ResultState& s, const QString& carId, const settings::MesIniSettings& mes)
{
    s.SavedCarId = carId;
    int msg = 0;
    s.index = IndexRec{};
    s.index.車両ID = carId;
    if (const DbResult r = Index_Access(ModeRead, s.index, msg); r != DbOk)
        raiseFailure(r);
    s.InspPhase = Result_Phase(s.index.進捗状況1);
    s.vehicle = SharyoRec{};
    s.vehicle.車両ID = carId;
    if (const DbResult r = Sharyo_Access(ModeRead, s.vehicle, msg); r != DbOk)
        raiseFailure(r);
    s.RecordBookStyle = s.vehicle.記録簿;
    s.kensa = KensaRec{};
    s.kensa.車両ID = carId;
    // The visit slot comes from the index row, which is why that row is read first.
    s.kensa.VisitSlot = s.index.入庫回数;
    const DbResult k = Kensa_Access(ModeRead, s.kensa, msg);
    s.KensaFound = k == DbOk;
    if (k == DbNotFound) {
        // Told without the abort line: the screen shows the empty record and accepts no correction.
        DbError::fromResult(DbNotFound, QStringLiteral("****"), storeState().AccTblName).raise();
        DbError_Report(QStringLiteral("検査結果"));
    } else if (k != DbOk) {
        raiseFailure(k);
    }
    s.shownKensa = s.kensa; // until the first display shows it
    Job_CarModel(carId, s.vehicle, s.model, nullptr);
    s.NoisePeriod = NoisePeriod_Select(s.model.騒音規制年度, s.vehicle.初度登録.date(), mes.NoiseYearLabel);
    s.NoiseClass = s.model.騒音判定基準 != 0 ? s.model.騒音判定基準 : CarClass_Get(s.vehicle, s.model);
    const std::optional<int> body = BodyKind_Lookup(s.model.形状コード);
    if (!body)
        throw DbError::fromResult(DbAbort, QString(), QString());
    s.BodyClass = *body;
}

std::optional<ScreenOutcome<>> Result_Open(ResultState& s, const QString& carId,
                                           const settings::MesIniSettings& mes)
{
    const JobDbSession session;
    try {
        Result_Load(s, carId, mes);
        return std::nullopt;
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("検査結果"));
        return ScreenOutcome<>::close();
    }
}

std::optional<ScreenOutcome<>> Result_Show(ResultState& s, const settings::MesIniSettings& mes,
                                           const ResultOptions& opt)
{
    const JobDbSession session;
    if (!Result_SetLayout(s.RecordBookStyle, s.BodyClass, s.kensa.オパシ計測, s.layout))
        return ScreenOutcome<>::close();
    Result_Init(s.view, s.items, s.kensa, mes, opt);
    // Only the verdicts are cleared: the beam mode must survive, since a judgement without a
    // headlight measurement leaves it unwritten and Result_Marks reads it.
    s.judged.verdicts = Verdicts{};
    Result_Judge(s.view, s.items, {s.vehicle, s.kensa, s.model, s.KensaFound, s.BodyClass, s.InspPhase},
                 s.judged, mes, opt);
    Result_Marks(s, opt);
    Result_TakeShown(s, mes, opt);
    return std::nullopt;
}

void Result_Marks(ResultState& s, const ResultOptions& opt)
{
    ResultView& v = s.view;
    for (int i = 82; i <= 86; ++i) {
        v.Label1[size_t(i)].caption = opt.WetComment;
        v.Label1[size_t(i)].visible = false;
    }
    if (s.kensa.BT総和判定種別 == 1) {
        if (s.BodyClass == 1) {
            const int16_t w[4] = {s.model.前前軸重, s.model.前後軸重, s.model.後前軸重, s.model.後後軸重};
            // Marks 83-86 follow the axle order of the array: an axle with weight 0 and no unknown
            // flag keeps its mark hidden, one with weight 0 and the flag set shows it.
            for (int n = 0; n < 4; ++n)
                v.Label1[size_t(83 + n)].visible = s.model.軸重不明[size_t(n)] == 1 || w[n] >= 1;
        } else {
            v.Label1[82].visible = true;
        }
    }
    for (int i = 87; i <= 90; ++i)
        v.Label1[size_t(i)].visible = false;
    const auto& ovs = s.kensa.HLT_OVS;
    auto mark = [&](int flag, int value, int markLabel) {
        if (ovs[size_t(flag)] != 1)
            return;
        v.fore(value) = ColFail;
        v.Label1[size_t(markLabel)].visible = true;
        v.Label1[size_t(markLabel)].caption = opt.OverScaleText;
    };
    // On a dipped beam only flags 0 and 1 count, and they move from values 36 and 35 to 38 and 37,
    // where Result_HeadlightCandela judges the dipped readings.
    if (s.judged.beamMode != BeamDippedCut && s.judged.beamMode != BeamDippedNoCut) {
        mark(0, 36, 88);
        mark(1, 35, 87);
        mark(2, 38, 90);
        mark(3, 37, 89);
    } else {
        mark(0, 38, 90);
        mark(1, 37, 89);
    }
}

} // namespace lm::measure
