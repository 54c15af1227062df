#pragma once
// Reserving a job on a line: the whole-job reservation from the menu (`MeasReserve_Start`), the
// headlight re-measurement after a result (`MeasReserve_Headlight`), the transfer of the frames that
// both and the single-test booking share (serial sends, or the reservation file in the line's OA2FA
// folder), the reservation marks of the job, and the rebuilding of a reservation from the stored job.

#include "line/line_builders.h"
#include "line/line_jobs.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lm::line
{

class LineLink;

// The eight measurement names in the line's order of items.
QStringList Reserve_AllItems();

// The lines whose brake tester takes the job, from its car model's axle weights and kind.
std::array<bool, 2> Reserve_UsableLines(const CarModelRec& model);

// Line choice of a reservation on two lines: the custom box's button captions (empty when no line is
// usable), and the line an answer picks (nothing: the run ends).
QString LineChoice_Captions(const std::array<bool, 2>& usable);
std::optional<int> LineChoice_Line(int answer, bool twoLines, const std::array<bool, 2>& usable);

// Whether the side-slip diagnosis question is asked: the model steers no rear axle, the setting is on,
// and the measuring order holds the rear side-slip step.
bool SideSlipDiagnosis_Offered(const CarModelRec& model, const settings::MesIniSettings& mes);

// The step bits of a reservation: marks 0xFC00 cleared, then `mark`; line 2; side-slip diagnosis.
void Reserve_Marks(IndexRec& rec, uint32_t mark, int line, bool sideSlipDiagnosis);
// Writes the marks through a fresh read inside one transaction; raises DbError on a failed write.
void Reserve_MarksWrite(const QString& carIdDisp, const std::function<void(IndexRec&)>& change);
// The marks of a reservation the line no longer holds taken off: every reservation mark, line 2, the
// side-slip diagnosis and the single test's items; every other bit stays.
void Reserve_MarksCleared(IndexRec& rec);

// Sends (serial, on the link's ports) or files (network) the frames of a reservation on a line: criteria 1,
// criteria 9 (serial only with the in-house judgement; network always), then the reservation frame.
// withCriteria false sends only the reservation on a serial link (a re-measurement); on a network link the
// three frames are always built for this vehicle. False after the sender's or the refusal's message.
bool Reserve_Transfer(LineLink& link, int line, const LineJob& job, const ReserveInput& in,
                      bool withCriteria);

// The reservation a job's marks stand for, rebuilt from its records (request answer and re-send).
struct RebuiltReserve {
    int line = 0;
    bool completion = true;
    bool fromMenu = true;
    QStringList items;
    bool sideSlipDiagnosis = false;
};
RebuiltReserve Reserve_Rebuild(const LineJob& job, int& inspStage);

int Reserve_Wheelbase(const CarModelRec& model, const settings::MesIniSettings& mes);

// Reserves the job of the vehicle `carId` (display form) on a line.
bool MeasReserve_Start(LineLink& link, const QString& carId, bool fromMenu, bool completion);
bool MeasReserve_Headlight(LineLink& link, const QString& carId, bool completion, int line,
                           bool intensityOnly, bool axisOnly, bool redo);

} // namespace lm::line
