#pragma once
// The frames the program sends to a line: the criteria (function 1 with the statutory values, 9 with
// the in-house ones), the vehicle reservation (function 3) and the calibration command (function 5).
// Builders are pure: they take the served line's settings and the job's records and return the frame.

#include "line/line_frame.h"
#include "measure/stage_gaps.h"
#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QStringList>
#include <variant>

namespace lm::line
{

// Program settings the frames depend on.
struct LineEnv {
    int LineCpu = 0;
    int LineCpuActive = 0;
    bool ClassAlpha = false; // SYSINIT 分類アルファベット対応
    bool CsvOut = false;     // SYSINIT CSV書出し
    bool ProductMode = true; // false: hidden debug mode
    bool MotorcycleBook = false;
    static LineEnv current();
};

LineFrame Line_CriteriaFrame(const settings::MesIniSettings& mes, const LineEnv& env,
                             const SharyoRec& vehicle, const CarModelRec& model, int function);

// The reservation's inputs (the caller's arguments).
struct ReserveInput {
    bool fromMenu = false;
    int inspectionKind = 0; // 0 pre-inspection, 1 completion inspection
    QStringList items; // up to eight measurement names ("ｻｲﾄﾞｽﾘｯﾌﾟ", "前輪ﾌﾞﾚｰｷ" ...)
    IndexRec index;
    SharyoRec vehicle;
    CarModelRec model;
    KensaRec kensa;
    int wheelbase = 0;
    bool intensityOnly = false, axisOnly = false, beamSwap = false, rearSlip = false, headlightOnly = false;
    int bodyClass = 0; // 0 none, 1 trailer, 2 two-wheeler, 3 tractor
};

// Why a reservation frame cannot be built: the line's packed class field cannot carry the class (a
// first letter beyond "F"), more item codes than the 15 places, or a speed-detection code with no
// measuring-order column.
enum class ReserveRefusal { ClassLetter, TooManyItems, DriveColumn, VehicleText };
QString ReserveRefusal_Text(ReserveRefusal r);

std::variant<LineFrame, ReserveRefusal> Line_ReserveFrame(const settings::MesIniSettings& mes,
                                                          const LineEnv& env, const ReserveInput& in);

// Whether a reservation frame goes into the held-back file on a serial link instead of being sent: its
// codes are exactly headlight and one low-beam code, or the headlight alone for a headlight-only redo.
bool Reserve_IsHeld(const LineFrame& frame, bool beamSwap, bool headlightOnly);

LineFrame Line_CalibrateFrame();

// The measuring order's names and drive column (kept with the stage rules that read them too).
using measure::Order_Column;
using measure::Order_Wide;

} // namespace lm::line
