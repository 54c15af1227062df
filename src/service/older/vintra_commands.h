#pragma once
// What the older-family screens do that reads, asks, writes or prints, as plain functions over the
// screen's snapshot: the opening (the interval table), the schedule screen's load of the board's job, the
// follow-up screen's load of the vehicle its plate names, the save and the print run of the buttons. Each
// returns whether the screen stays or closes; the screen shows the snapshot afterwards. Where a question
// follows a step whose result the user is to see first, the screen's `shown` is called before it.

#include "base/screen_outcome.h"
#include "service/older/vintra_flow.h"
#include "service/older/vintra_snapshot.h"

#include <functional>

namespace lm::service
{

// The first activation: the interval table counted, the print button shown or hidden, the grid sized.
// Close, without a message, for a table the screen cannot use.
ScreenOutcome<> VintraLoad_Open(VintraSnapshot& s);

// The schedule screen's load of the job `carId`: its records, the interval rows, the heading and rows,
// the plate (the board's display form of an old-style plate), the header with the mileage, the car
// picture, the judgements and the brake entries, and the driving style it starts with. Close after the
// message of a record, table or item list that cannot be read.
ScreenOutcome<> VintraLoad_Schedule(VintraSnapshot& s, const QString& carId);

// The follow-up screen's opening: the interval rows read; nothing loaded yet.
ScreenOutcome<> VintraLoad_FollowOpen(VintraSnapshot& s);
// The follow-up's load of the vehicle of the plate (s.carId): the shown vehicle emptied (then `shown`),
// its records read, refused without its inspection on the service-feature screen, then laid out as the
// schedule screen's; `shown` again before the notice of the previous visit's mileage. Close only when the
// car picture cannot be read; s.vehicleLoaded tells whether the vehicle stands.
ScreenOutcome<> VintraLoad_Follow(VintraSnapshot& s, const std::function<void()>& shown);

// The plate boxes of a vehicle named by its display form and its stored ID.
std::array<QString, 4> Vintra_PlateOf(const QString& display, const QString& stored);

// The driving style a loaded vehicle starts with: the stored one once its service data was saved (the
// progress bits), else normal.
void Vintra_StartStyle(VintraSnapshot& s, int32_t progress);

// What the save takes from the snapshot, as a print run (`printMode`) or not.
VintraSave Vintra_SaveOf(const VintraSnapshot& s, bool printMode);
// The sheets of the print run with their questions: the diagnosis and the schedule sheet on the
// service-feature screens, the one schedule sheet elsewhere.
QVector<VintraSheetAsk> Vintra_SheetAsks(const VintraSnapshot& s);

// The three buttons: 0 saves and closes, 1 closes, 2 saves as a print run and prints the sheets. A
// follow-up saves only the vehicle it loaded. The screens of all vehicles compute every row before their
// print run (then `shown`). Close also for a failed save other than a lock, Stay for a locked one or for
// a print run without a printer.
ScreenOutcome<> VintraCmd_Click(VintraSnapshot& s, int index, const VintraPorts& ports,
                                const std::function<void()>& shown = {});

} // namespace lm::service
