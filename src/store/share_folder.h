#pragma once
// The shared folders' mounts, checked before the program writes in them.

#include <QString>
#include <QStringList>

namespace lm
{

// Whether the folders (the database folder, the data folder) may hold what the workstations share: a
// folder on a mount whose locks stay on this computer is refused with a message box (under `title`)
// naming the folder and the mount's option, and false comes back; nothing may then be written there.
// A folder on a mount of a type this program does not know is used, the clerk told so in a message box
// ("共有フォルダーの接続").
// An empty name is skipped.
bool ShareFolders_Allowed(const QStringList& folders, const QString& title);

} // namespace lm
