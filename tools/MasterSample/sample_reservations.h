#pragma once
// The demo installation's workshop reservations: a full slot, an arrived reservation of a job on the board,
// a few bookings of the coming days and one left over from yesterday.

#include <QString>

// Books the sample reservations in the database folder when it holds none; true when done (or nothing to
// do).
bool SampleReservations_Fill(const QString& folder);
