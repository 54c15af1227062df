/*
 * Answers from replacements held in function-local statics when they are set, and otherwise asks
 * Qt on each call. The setters overwrite those statics for the whole process, so a replacement
 * stays until the next set; the user's name has none.
 */
#include "platform/env/env.h"

#include <QElapsedTimer>
#include <QStorageInfo>
#include <QSysInfo>
#include <QtGlobal>

namespace lm::env
{
namespace
{
struct EnvState {
    std::optional<QDateTime> fixedNow;
    std::optional<QString> fixedComputerName;
};
EnvState& state()
{
    static EnvState s;
    return s;
}
} // namespace

QDateTime now()
{
    return state().fixedNow ? *state().fixedNow : QDateTime::currentDateTime();
}

QDate today()
{
    // Goes through now(), so a fixed clock fixes the date too.
    return now().date();
}

void setNow(std::optional<QDateTime> fixed)
{
    state().fixedNow = std::move(fixed);
}

QString computerName()
{
    // A fixed name is returned as given, neither shortened nor put in capitals.
    if (state().fixedComputerName)
        return *state().fixedComputerName;
    QString name = QSysInfo::machineHostName();
    const int dot = name.indexOf(QLatin1Char('.'));
    // "ws01.example.local" gives "WS01"; a name that begins with a dot is kept whole.
    if (dot > 0)
        name.truncate(dot);
    return name.toUpper();
}

void setComputerName(std::optional<QString> fixed)
{
    state().fixedComputerName = std::move(fixed);
}

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

namespace
{
std::function<qint64()>& elapsedSource()
{
    static std::function<qint64()> source;
    return source;
}
} // namespace

qint64 elapsedMs()
{
    if (elapsedSource())
        return elapsedSource()();
    // Starts at the first call that finds no source, so only differences between two readings mean
    // anything.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void setElapsedSource(std::function<qint64()> source)
{
    elapsedSource() = std::move(source);
}

namespace
{
std::function<QList<Mount>()>& mountSource()
{
    static std::function<QList<Mount>()> source;
    return source;
}
} // namespace

QList<Mount> mountedVolumes()
{
    // An empty std::function tests false, which leads to the system's volumes.
    if (mountSource())
        return mountSource()();
    QList<Mount> mounts;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        mounts.append({QString::fromUtf8(v.device()), v.rootPath(), QString::fromUtf8(v.fileSystemType())});
    return mounts;
}

void setMountSource(std::function<QList<Mount>()> source)
{
    mountSource() = std::move(source);
}

} // namespace lm::env
