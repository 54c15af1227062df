#pragma once
// Page 3 of 動作環境, first sub-tab (外部システム連動): the dealer or business system this workstation
// exchanges job data with, its two data switches, and the TCP/IP connection of the ai21 host. The choice
// sets the pending link values that the registration writes.

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

#include <QList>

namespace lm::setup
{

// The link systems this program serves, as the list offers them.
QStringList Link_Rows();

void Link_Fill(SysIniSnapshot& s);
// The frame set up for the chosen entry: the pending values, the switches, the host boxes.
void LinkPage_Relayout(SysIniSnapshot& s);
// Leaving the log-folder box: a folder with its final separator; blank is the data folder's ai21Log.
void Link_LogDirLeave(SysIniSnapshot& s, const QString& text);

// The link page shown in a product whose link system is set: the caution that its values are the link's.
void LinkPage_Caution(const SysIniSnapshot& s, int page);

// Registration step 1: with the ai21 host over TCP/IP the address and the log folder must be given (the
// message names the empty one, page 3 is shown); the four registry values are added to `registry`.
bool HostLink_CheckSave(SysIniSnapshot& s, QList<RegistryValue>& registry);
// Registration step 7, the link keys of [動作条件].
QList<ini::ProfileKey> Link_Keys(const SysIniSnapshot& s);

} // namespace lm::setup
