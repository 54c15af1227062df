/*
 * Declares a detached start and a lookup, both returning a qint64.
 */
#pragma once
namespace lm::process
{
qint64 startDetached(const QString& program, const QStringList& args);
qint64 findRunning(const QString& exeName);
} // namespace lm::process
