#pragma once
// The start-up steps that run before the main window shows: folders and switches, then the settings
// files. The window itself comes after them.

#include <QString>
#include <QStringList>
#include <optional>

namespace lm::app
{

// Runs the steps; returns the exit code when the program must end instead of showing its window.
std::optional<int> StartUp_Prepare(const QStringList& arguments, const QString& programDir);

} // namespace lm::app
