#pragma once
// Page 5 of 動作環境 (動作設定-6), the database sharing: whether this workstation uses the databases of
// another workstation, where they are, and whether they are backed up too. The registration checks the
// location before anything is written.

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

#include <functional>
#include <optional>

namespace lm::setup
{

void Share_Fill(SysIniSnapshot& s);
// iCheck6(3) changed: the location and the backup box follow it.
void Share_Change(SysIniSnapshot& s);

// Registration step 2: the database folder this registration sets, or nothing when sharing is on and the
// location lacks the databases (the message is shown and page 5 selected). A location on this computer
// named through its share becomes the local folder and sharing goes off. `exists` tells whether a file or
// folder is there (a probe that tests replace).
using PathProbe = std::function<bool(const QString& path)>;
std::optional<QString> Share_Check(SysIniSnapshot& s, const PathProbe& exists);

// Registration step 9: the keys of [LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有].
QList<ini::ProfileKey> Share_Keys(const SysIniSnapshot& s);
// The marker files of the program folder that the loader reads ("I'm CLIENT MACHINE", "Shared DataBase
// Compact"): made or removed as the two boxes say. False when one could not be made or removed.
bool ShareMarkers_Apply(const SysIniSnapshot& s, const QString& programDir);

} // namespace lm::setup
