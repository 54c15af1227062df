/*
 * Declares running a program with arguments, and a wait in seconds.
 */
#pragma once
namespace lm
{
struct ExtRun {
    bool ran = false;
};
ExtRun ExtProcess_Run(const QString& exePath, const QStringList& args);
void WaitSeconds(float seconds);
} // namespace lm
