#pragma once
// The request line of an electronic conformity certificate: one "D00" line of 51 comma-separated fields
// that the certificate service takes from the wait-upload folder. The same fields feed the request file
// written after the store and the character check run before it.

#include "certificate/hoteki_snapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lm::certificate
{

inline constexpr int kRequestFieldCount = 51;

// Fields 1 to 51 from the job records as the store leaves them (the certificate, insurance, customer,
// car-model and vehicle rows, the visit of the progress row), the application kind, the vehicle ID, the
// insurance rows of the screen in their on-screen order and the workplace ID of the settings. A date
// that is not set gives an empty field, and so does the odometer code of a visit slot outside 1-5.
QStringList RequestLine_Fields(const HotekiSnapshot& stored);

// The fields of the certificate on the screen, as the store is about to store them.
QStringList RequestLine_FieldsFromScreen(const HotekiSnapshot& screen);

// The line's CP932 bytes ended by CR LF. A field holding "," (it would shift every later field) or a
// character CP932 cannot hold (it would be written "?") is refused: the bytes are then empty and
// `refusedField` is its number (1-51).
struct RequestBytes {
    QByteArray bytes;
    int refusedField = 0;
};
RequestBytes RequestLine_Bytes(const QStringList& fields);

// The vehicle's file in the wait-upload folder: EditCarId followed by `extension` (".csv", ".png"); empty
// when no wait-upload folder is set.
QString RequestFile_Path(const HotekiState& s, const QString& extension);

// Writes the request file of the stored certificate whole (a temporary file renamed into place, so the
// upload never reads half a line), replacing an older one. A vehicle ID that is no safe file name, a
// refused field, a visit slot outside 1-5 (no odometer flag to write) or a failing write is reported and
// answers false; an older file then stays as it was.
bool EHoteki_CsvWrite(const HotekiSnapshot& stored);

} // namespace lm::certificate
