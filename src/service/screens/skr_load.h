#pragma once
// Loading a vehicle into a service screen and showing it: the diagnosis screen's job load (records,
// stored schedule and estimate, BUHIN.ini links), the follow-up screen's lookup by registration number,
// and the display both share (judgements, the marks of the service item table, the state marks, the tyre
// and pad values, the double-tyre notice, the stored conditions). Each load shows its own messages.

#include "base/screen_outcome.h"
#include "service/engine/skr_judge.h"
#include "service/screens/skr_job.h"
#include "service/screens/vehicle_header.h"

#include <QVariant>
#include <functional>
#include <optional>

namespace lm::service
{

// The header of a service screen.
struct SkrHeader : VehicleHeader {
    QVariant receptionDate;
    QString annual; // the follow-up screen's annual average panel
    QString inspector;
    QString previousDate, previousKm; // the previous-visit panel's two lines, captions included
    bool previousKmRed = false;
    QString mileageTip;
};

// The display of a vehicle: header, judgement labels and the service item table's names.
struct SkrView {
    SkrHeader header;
    JudgeLabels judges;
    QStringList itemNames;
    bool judgesClickable = false;
    double mileageMinimum = 0; // the follow-up screen's total mileage: the stored mileage at least
};

// Splits an address over two panels: the longest head (with a blank before it, or after it with
// `trailing`) that `fits`, the rest on the second line.
void Skr_SplitAddress(const QString& address, const std::function<bool(const QString&)>& fits, QString& first,
                      QString& second, bool trailing = false);

// The labour rate of SYSINIT.ini [ｻｸﾚﾑ] 工賃単価 in the data folder (0 when missing).
int32_t Skr_LabourRateRead();

// The engine of a screen's first activation: the screen's marks, the labour rate, the thickness and tax
// settings, the previous-visit reader, the line switch and the masters (false after their message).
bool Skr_EngineSetUp(SkrJob& job);
// The tyre and pad values of the visit into the engine (positions 0, 1, 6, 7 of each).
void Skr_WearFromVisit(SkrJob& job);

// The diagnosis screen's load of `job.carId` (masters included): nothing when the screen goes on; a
// message (masters, record-book style, a database error under the title "サクレム") and the end of the
// screen otherwise.
std::optional<ScreenOutcome<>> SkrMain_Load(SkrJob& job, SkrView& view);

// The service item table's lines: names into the view, marks of `marks` into the engine's item marks, and
// each line's row ticked when its item applies. False after the message naming a table that is missing or
// longer than the screen's 31 lines.
bool Skr_ItemTableShow(SkrJob& job, SkrView& view, const QString& marks, const QString& title);

// The car model of the job's vehicle: its own row, else the car-model master's (throws DbError).
void Skr_ReadModel(SkrJob& job);
void Skr_ReadCarModel(const QString& carId, const SharyoRec& vehicle, CarModelRec& model);
// The schedule rows from the stored schedule and estimate.
void Skr_RowsFromRecords(SkrJob& job);
// Ends a load with the database error of a result it does not accept (throws DbError).
void Skr_Require(DbResult r, std::initializer_list<DbResult> accepted = {DbOk});

// The double-tyre notice of the visit, shown when any axle has double tyres; `schedule` adds that the
// schedule follows the inner tyres.
void Skr_DoubleTyreNotice(const KensaRec& kensa, bool schedule = true);

// The diagnosis screen's display after the load (header, mileage, judgements, item table, state marks,
// tyre and pad values, the notice); the stored conditions are chosen by the caller through the rules.
// An item table that cannot be shown ends the screen; nothing when it goes on.
std::optional<ScreenOutcome<>> SkrMain_Display(SkrJob& job, SkrView& view,
                                               const std::function<bool(const QString&)>& addressFits);

// The conditions a shown vehicle's stored schedule restores: driving condition, difficulty, vehicle class
// (-1 none), when the service data was stored before.
struct StoredConditions {
    int condition = -1, difficulty = -1, vehicleClass = -1;
};
StoredConditions Skr_StoredConditions(const SkrJob& job, uint32_t requiredBits);

} // namespace lm::service
