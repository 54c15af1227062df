#pragma once
// Checking a reserved vehicle in and cancelling a reservation. A check-in gives the vehicle its job on the
// progress board (a Fインデックス row, when it has none) and marks the reservation arrived, both in one
// transaction of the workspace, so a failure or a crash leaves both or neither.

#include "store/yoyaku_table.h"

#include <QString>
#include <QStringList>

namespace lm::reservations
{

// What a check-in or a cancel found: done, or the booking as stored now no longer the pending one the
// screen showed (checked in, cancelled or changed on another workstation meanwhile); nothing written then.
enum class BookingStep { Done, Arrived, Gone, Changed };

// Checks the vehicle's reservation in, read again inside the transaction: a booking checked in or
// cancelled meanwhile is said, not checked in again. Throws DbError for an accessor's failure (its
// database as the source, its table as the description) and dao::DaoError for an engine error; nothing
// is then kept.
// `checkedIn` receives the booking as it was checked in.
BookingStep Reserve_CheckIn(const QString& carIdDisp, YoyakuRec* checkedIn = nullptr);

// Deletes the vehicle's pending reservation when it is still as `shown` (the list's row) in the list's
// columns; a booking checked in, cancelled or changed meanwhile is left as it is. Throws like the check-in.
BookingStep Reserve_Cancel(const QString& carIdDisp, const YoyakuRec& shown);

// The columns of a booking that a list shows and a cancel compares.
QStringList Reserve_ShownColumns();

// What the clerk is told when a check-in or a cancel found the booking no longer as shown; empty for
// Done.
QString BookingStep_Text(BookingStep step, const QString& carIdDisp);

// The visit counter of a new job row: the number of leading filled reception dates of the customer
// plus 1, or 1 for a vehicle without a customer row.
int CheckIn_VisitCount(const QString& carIdDisp);

} // namespace lm::reservations
