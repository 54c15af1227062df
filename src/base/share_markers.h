#pragma once
// Marker files that several workstations keep in a shared folder to say which terminal holds a piece of
// work (a line folder, the certificate printing): created atomically, so that of two terminals racing
// for a marker exactly one creates it; read back as a sequential-file record line; and a marker left by
// a terminal that is gone is cleared once it is old. Age is judged by the share's own clock (the time the
// file system gives a file just written beside the marker), never by this computer's clock.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm
{

// The share's clock for a folder; unset: the time of a file written there just now.
using ShareClock = std::function<QDateTime(const QString& folder)>;

// The fields of the marker's first line (quoted or bare fields separated by commas); nullopt when the
// file cannot be read or its line is not a record line.
std::optional<QStringList> ShareMarker_Read(const QString& path);

enum class MarkerCreate { Created, Exists, Failed };
// Creates the file with its whole content or not at all; Exists when the name is taken.
MarkerCreate ShareMarker_Create(const QString& path, const QByteArray& content);

// True when the marker is older than `staleSeconds` by the share's clock (never when its age is unknown
// or staleSeconds is 0 or less).
bool ShareMarker_IsStale(const QString& path, int staleSeconds, const ShareClock& clock = {});
// Takes a stale marker away; of several terminals clearing it at once only one succeeds, and a marker
// found fresh after all is put back. True when it was removed.
bool ShareMarker_ClearStale(const QString& path, int staleSeconds, const ShareClock& clock = {});

// Rewrites the marker's content in place, so the file system stamps it with the share's time.
bool ShareMarker_Touch(const QString& path, const QByteArray& content);

} // namespace lm
