#include "certificate/screen/print_lock.h"

#include "platform/codepage/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace lm::certificate
{
namespace
{

// The marker's line; nothing for a terminal name CP932 lacks, which no marker can carry as it is (a "?"
// would name another terminal): such a terminal takes no marker.
std::optional<QByteArray> content(const QString& terminal)
{
    return cp932::encodeExact(u'"' + terminal + QStringLiteral("\"\r\n"));
}

// The name in the marker; nullopt when there is no marker; "" when it cannot be read.
std::optional<QString> readHolder(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const auto fields = ShareMarker_Read(path);
    return fields ? fields->value(0) : QString();
}

bool isTerminal(const QString& name, const QString& terminal)
{
    return !name.isEmpty() && name.compare(terminal, Qt::CaseInsensitive) == 0;
}

} // namespace

QString PrintLock_Path(const QString& dbDir)
{
    return dbDir + QStringLiteral("/HotekiPrtOn.ini");
}

PrintLockHolder PrintLock_Holder(const QString& dbDir, const QString& terminal,
                                 const PrintLockOptions& options)
{
    const QString path = PrintLock_Path(dbDir);
    const auto name = readHolder(path);
    if (!name || isTerminal(*name, terminal))
        return {};
    if (ShareMarker_IsStale(path, options.staleSeconds, options.clock) &&
        ShareMarker_ClearStale(path, options.staleSeconds, options.clock))
        return {};
    return {true, *name};
}

PrintLockTake PrintLock_Take(const QString& dbDir, const QString& terminal, QString& holder,
                             const PrintLockOptions& options)
{
    const QString path = PrintLock_Path(dbDir);
    holder.clear();
    const std::optional<QByteArray> mine = content(terminal);
    if (!mine)
        return PrintLockTake::Failed;
    // Two passes: the second after a stale marker of a gone terminal was cleared.
    for (int pass = 0; pass < 2; ++pass) {
        switch (ShareMarker_Create(path, *mine)) {
        case MarkerCreate::Created:
            return PrintLockTake::Taken;
        case MarkerCreate::Failed:
            return PrintLockTake::Failed;
        case MarkerCreate::Exists:
            break;
        }
        const QString name = readHolder(path).value_or(QString());
        if (isTerminal(name, terminal)) {
            // Left behind by this terminal (after a crash): still ours.
            ShareMarker_Touch(path, *mine);
            return PrintLockTake::Taken;
        }
        holder = name;
        if (options.takeOver)
            return ShareMarker_Touch(path, *mine) ? PrintLockTake::Taken : PrintLockTake::Failed;
        if (!ShareMarker_IsStale(path, options.staleSeconds, options.clock) ||
            !ShareMarker_ClearStale(path, options.staleSeconds, options.clock))
            return PrintLockTake::HeldByOther;
    }
    return PrintLockTake::HeldByOther;
}

bool PrintLock_Refresh(const QString& dbDir, const QString& terminal)
{
    const QString path = PrintLock_Path(dbDir);
    const auto name = readHolder(path);
    const std::optional<QByteArray> mine = content(terminal);
    return mine && name && isTerminal(*name, terminal) && ShareMarker_Touch(path, *mine);
}

bool PrintLock_Release(const QString& dbDir, const QString& terminal)
{
    const QString path = PrintLock_Path(dbDir);
    const auto name = readHolder(path);
    return name && isTerminal(*name, terminal) && QFile::remove(path);
}

} // namespace lm::certificate
