#include "base/line_markers.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/share_markers.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace lm
{
namespace
{

struct MarkerOwner {
    QString computer;
    QString folder;
};

// The marker's line; nothing when the terminal's name or program folder holds a character CP932 lacks: a
// "?" for it would make the marker another terminal's, so such a terminal takes no line.
std::optional<QByteArray> markerContent(const MarkerState& s)
{
    return cp932::encodeExact(QStringLiteral("\"%1\",\"%2\"\r\n").arg(s.TerminalName, s.ProgramDir));
}

// The owner written in a marker; nullopt when it cannot be read or is not a marker line.
std::optional<MarkerOwner> readMarker(const QString& path)
{
    const auto fields = ShareMarker_Read(path);
    if (!fields || fields->size() < 2 || fields->at(0).isEmpty())
        return std::nullopt;
    return MarkerOwner{fields->at(0), fields->at(1)};
}

bool isOwn(const MarkerState& s, const MarkerOwner& owner)
{
    return owner.computer.compare(s.TerminalName, Qt::CaseInsensitive) == 0 &&
           owner.folder.compare(s.ProgramDir, Qt::CaseInsensitive) == 0;
}

QString markerPath(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QString local = cfgpath::toLocal(folder);
    if (local.isEmpty())
        return QString();
    return cfgpath::join(local, QLatin1String(kMarkerFileName));
}

bool isStale(const MarkerState& s, const QString& path, const ShareClock& shareNow)
{
    return ShareMarker_IsStale(path, s.StaleMarkerSeconds, shareNow);
}

// A line's marker as the check sees it: whether it exists and whether another terminal holds the line.
void checkLine(MarkerState& s, int line, const ShareClock& shareNow)
{
    const QString& path = s.ProhibitPath[line];
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const auto owner = readMarker(path);
    if (owner && isOwn(s, *owner)) {
        s.ProhibitFileMissing[line] = false;
        return;
    }
    if (isStale(s, path, shareNow) && ShareMarker_ClearStale(path, s.StaleMarkerSeconds, shareNow))
        return;
    s.ProhibitFileMissing[line] = false;
    s.LineHeldByOther[line] = true;
}

void writeLine(MarkerState& s, int line)
{
    const QString& path = s.ProhibitPath[line];
    if (path.isEmpty())
        return;
    const std::optional<QByteArray> mine = markerContent(s);
    if (!mine) {
        s.LineHeldByOther[line] = true;
        return;
    }
    switch (ShareMarker_Create(path, *mine)) {
    case MarkerCreate::Created:
        s.ProhibitFileMissing[line] = false;
        return;
    case MarkerCreate::Exists: {
        s.ProhibitFileMissing[line] = false;
        const auto owner = readMarker(path);
        if (owner && isOwn(s, *owner)) {
            // Our own marker from the check: renew its time so that it never reads as stale.
            ShareMarker_Touch(path, *mine);
            return;
        }
        s.LineHeldByOther[line] = true;
        return;
    }
    case MarkerCreate::Failed:
        // Without a marker of ours the line is not ours to work on in this pass.
        s.LineHeldByOther[line] = true;
        return;
    }
}

} // namespace

MarkerState& markerState()
{
    static MarkerState state;
    return state;
}

bool AccessProhibit_Active(const MarkerState& s)
{
    return (s.LineCpu == 4 || s.LineCpu == 7) && s.LineConnectMode == 1;
}

void AccessProhibit_Paths(MarkerState& s)
{
    if (!AccessProhibit_Active(s))
        return;
    s.ProhibitPath[0] = markerPath(s.Line1_SharedDir);
    s.ProhibitPath[1] = markerPath(s.Line2_SharedDir);
}

void AccessProhibit_Check(MarkerState& s, const ShareClock& shareNow)
{
    s.LineHeldByOther = {false, false};
    s.ProhibitFileMissing = {true, true};
    if (!AccessProhibit_Active(s))
        return;
    for (int line = 0; line < 2; ++line)
        checkLine(s, line, shareNow);
}

void AccessProhibit_Write(MarkerState& s)
{
    if (!AccessProhibit_Active(s))
        return;
    for (int line = 0; line < 2; ++line)
        if (!s.LineHeldByOther[line])
            writeLine(s, line);
}

void AccessProhibit_Remove(MarkerState& s)
{
    if (!AccessProhibit_Active(s))
        return;
    for (int line = 0; line < 2; ++line) {
        const QString& path = s.ProhibitPath[line];
        if (s.LineHeldByOther[line] || path.isEmpty() || !QFileInfo::exists(path))
            continue;
        // Only a marker of this terminal is deleted: the state may be older than the marker on disk.
        const auto owner = readMarker(path);
        if (owner && isOwn(s, *owner))
            QFile::remove(path);
    }
}

void AccessProhibit_Refresh(MarkerState& s)
{
    if (!AccessProhibit_Active(s))
        return;
    for (int line = 0; line < 2; ++line) {
        const QString& path = s.ProhibitPath[line];
        if (s.LineHeldByOther[line] || path.isEmpty())
            continue;
        const auto owner = readMarker(path);
        if (const std::optional<QByteArray> mine = markerContent(s); mine && owner && isOwn(s, *owner))
            ShareMarker_Touch(path, *mine);
    }
}

bool LineHostFile_Write(const QString& path, const QString& hostName)
{
    // Every workstation works the name out alike from the shared folder's path: a peer's file, whole. A
    // name the file cannot hold is refused and the file of the host before goes with it, so that the line
    // never takes that host for this one (the caller tells the clerk).
    const std::optional<QByteArray> bytes = cp932::encodeExact(hostName + QStringLiteral("\r\n"));
    if (!bytes) {
        ini::DropExchangeFile(path);
        return false;
    }
    return File_SaveExchange(path, *bytes);
}

} // namespace lm
