#pragma once
// The start barrier of a workstation helper (tests/support/workstations.h starts them): writes
// "<dir>/<terminal>.ready" and waits, at most `timeoutMs`, for "<dir>/go". False when the ready file
// cannot be written or the wait ran out.

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

inline bool Barrier_Pass(const QString& dir, const QString& terminal, int timeoutMs = 60000)
{
    QFile ready(dir + u'/' + terminal + QStringLiteral(".ready"));
    if (!ready.open(QIODevice::WriteOnly))
        return false;
    ready.close();
    QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(dir + QStringLiteral("/go"))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}
