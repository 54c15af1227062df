#include "base/line_markers.h"

#include "base/config_paths.h"
#include "platform/codepage/codepage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace lm
{
namespace
{

struct MarkerOwner {
    QString computer;
    QString folder;
};

QByteArray markerContent(const MarkerState& s)
{
    return cp932::encode(QStringLiteral("\"%1\",\"%2\"\r\n").arg(s.TerminalName, s.ProgramDir));
}

// Reads the fields of a sequential-file record line: quoted fields ("a,b") or bare ones, separated
// by commas.
QStringList recordFields(const QString& line)
{
    QStringList fields;
    int i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == QLatin1Char(' '))
            ++i;
        QString field;
        if (i < line.size() && line[i] == QLatin1Char('"')) {
            const int close = line.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0)
                return {};
            field = line.mid(i + 1, close - i - 1);
            i = close + 1;
            while (i < line.size() && line[i] == QLatin1Char(' '))
                ++i;
        } else {
            const int comma = line.indexOf(QLatin1Char(','), i);
            field = line.mid(i, comma < 0 ? -1 : comma - i).trimmed();
            i = comma < 0 ? int(line.size()) : comma;
        }
        fields.append(field);
        if (i < line.size() && line[i] != QLatin1Char(','))
            return {};
        ++i;
    }
    return fields;
}

// The owner written in a marker; nullopt when it cannot be read or is not a marker line.
std::optional<MarkerOwner> readMarker(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    const qsizetype eol = bytes.indexOf('\n');
    if (eol >= 0)
        bytes.truncate(eol);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const QStringList fields = recordFields(cp932::decode(bytes));
    if (fields.size() < 2 || fields[0].isEmpty())
        return std::nullopt;
    return MarkerOwner{fields[0], fields[1]};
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

// The share's "now": the modification time the file system gives a small file written in the folder.
// Invalid when nothing can be written there.
QDateTime probeShareClock(const QString& folder)
{
    const QString probe =
        cfgpath::join(folder, QStringLiteral(".clock-") + QUuid::createUuid().toString(QUuid::Id128));
    QFile f(probe);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    f.write("t");
    f.close();
    const QDateTime now = QFileInfo(probe).lastModified();
    QFile::remove(probe);
    return now;
}

QDateTime shareNow(const MarkerState& s, const QString& markerPath)
{
    const QString folder = QFileInfo(markerPath).absolutePath();
    return s.shareNow ? s.shareNow(folder) : probeShareClock(folder);
}

bool isStale(const MarkerState& s, const QString& path)
{
    if (s.StaleMarkerSeconds <= 0)
        return false;
    const QDateTime written = QFileInfo(path).lastModified();
    const QDateTime now = shareNow(s, path);
    // Without the share's time the age is unknown, and a marker of unknown age is never cleared.
    return written.isValid() && now.isValid() && written.secsTo(now) > s.StaleMarkerSeconds;
}

// Rewrites a marker's content in place, so the file system stamps it with the share's time.
bool touchMarker(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    return f.write(content) == content.size() && f.resize(content.size());
}

// Takes a stale marker away. It is renamed first, so of several terminals clearing it at once only one
// succeeds; a marker that turns out to be fresh after all (re-created meanwhile) is put back.
bool clearStaleMarker(const MarkerState& s, const QString& path)
{
    const QString aside = path + QStringLiteral(".stale-") + QUuid::createUuid().toString(QUuid::Id128);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    if (!isStale(s, aside)) {
        ::link(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
        QFile::remove(aside);
        return false;
    }
    QFile::remove(aside);
    return true;
}

enum class CreateResult { Created, Exists, Failed };

// Creates the file with its whole content or not at all: the content goes to a temporary file that is
// then linked under the marker's name, which fails when the name exists. Where the file system has no
// links, an exclusive create is used.
CreateResult createExclusive(const QString& path, const QByteArray& content)
{
    const QString temp = path + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::Id128);
    QFile t(temp);
    if (!t.open(QIODevice::WriteOnly | QIODevice::NewOnly) || t.write(content) != content.size() ||
        !t.flush()) {
        t.close();
        QFile::remove(temp);
        return CreateResult::Failed;
    }
    t.close();
    const int rc = ::link(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData());
    const int err = errno;
    QFile::remove(temp);
    if (rc == 0)
        return CreateResult::Created;
    if (err == EEXIST)
        return CreateResult::Exists;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return f.write(content) == content.size() ? CreateResult::Created : CreateResult::Failed;
    return QFileInfo::exists(path) ? CreateResult::Exists : CreateResult::Failed;
}

// A line's marker as the check sees it: whether it exists and whether another terminal holds the line.
void checkLine(MarkerState& s, int line)
{
    const QString& path = s.ProhibitPath[line];
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const auto owner = readMarker(path);
    if (owner && isOwn(s, *owner)) {
        s.ProhibitFileMissing[line] = false;
        return;
    }
    if (isStale(s, path) && clearStaleMarker(s, path))
        return;
    s.ProhibitFileMissing[line] = false;
    s.LineHeldByOther[line] = true;
}

void writeLine(MarkerState& s, int line)
{
    const QString& path = s.ProhibitPath[line];
    if (path.isEmpty())
        return;
    switch (createExclusive(path, markerContent(s))) {
    case CreateResult::Created:
        s.ProhibitFileMissing[line] = false;
        return;
    case CreateResult::Exists: {
        s.ProhibitFileMissing[line] = false;
        const auto owner = readMarker(path);
        if (owner && isOwn(s, *owner)) {
            // Our own marker from the check: renew its time so that it never reads as stale.
            touchMarker(path, markerContent(s));
            return;
        }
        s.LineHeldByOther[line] = true;
        return;
    }
    case CreateResult::Failed:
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

void AccessProhibit_Check(MarkerState& s)
{
    s.LineHeldByOther = {false, false};
    s.ProhibitFileMissing = {true, true};
    if (!AccessProhibit_Active(s))
        return;
    for (int line = 0; line < 2; ++line)
        checkLine(s, line);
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
        if (owner && isOwn(s, *owner))
            touchMarker(path, markerContent(s));
    }
}

} // namespace lm
