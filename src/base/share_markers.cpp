#include "base/share_markers.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "platform/codepage/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace lm
{
namespace
{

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

} // namespace

std::optional<QStringList> ShareMarker_Read(const QString& path)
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
    if (fields.isEmpty())
        return std::nullopt;
    return fields;
}

MarkerCreate ShareMarker_Create(const QString& path, const QByteArray& content)
{
    // The content goes to a temporary file that is then linked under the marker's name, which fails when
    // the name exists. Where the file system has no links, an exclusive create is used.
    const QString temp = path + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::Id128);
    QFile t(temp);
    if (!t.open(QIODevice::WriteOnly | QIODevice::NewOnly) || t.write(content) != content.size() ||
        !t.flush()) {
        t.close();
        QFile::remove(temp);
        return MarkerCreate::Failed;
    }
    t.close();
    const int rc = ::link(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData());
    const int err = errno;
    QFile::remove(temp);
    if (rc == 0)
        return MarkerCreate::Created;
    if (err == EEXIST)
        return MarkerCreate::Exists;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return f.write(content) == content.size() ? MarkerCreate::Created : MarkerCreate::Failed;
    return QFileInfo::exists(path) ? MarkerCreate::Exists : MarkerCreate::Failed;
}

bool ShareMarker_IsStale(const QString& path, int staleSeconds, const ShareClock& clock)
{
    if (staleSeconds <= 0)
        return false;
    const QDateTime written = QFileInfo(path).lastModified();
    const QString folder = QFileInfo(path).absolutePath();
    const QDateTime now = clock ? clock(folder) : probeShareClock(folder);
    // Without the share's time the age is unknown, and a marker of unknown age is never cleared.
    return written.isValid() && now.isValid() && written.secsTo(now) > staleSeconds;
}

bool ShareMarker_ClearStale(const QString& path, int staleSeconds, const ShareClock& clock)
{
    // Renamed first, so of several terminals clearing it at once only one succeeds.
    const QString aside = path + QStringLiteral(".stale-") + QUuid::createUuid().toString(QUuid::Id128);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    if (!ShareMarker_IsStale(aside, staleSeconds, clock)) {
        ::link(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
        QFile::remove(aside);
        return false;
    }
    QFile::remove(aside);
    return true;
}

bool ShareMarker_Touch(const QString& path, const QByteArray& content)
{
    // The marker is this terminal's own (its callers touch only a marker that names them); written anew,
    // the share stamps it with its time.
    return File_SaveOwn(path, content);
}

} // namespace lm
