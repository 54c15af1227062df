#pragma once
// Page 2 of 動作環境 (動作設定-3): the car-model search at registration, the retention of customer data
// under the privacy law (the count check and the automatic deletion with their timings), the two masters'
// code lengths, orders and first tables, the guide panel, the drop-down buttons, the stop on suspected
// entry mistakes, the recall search address and the chassis-number copy.

#include "platform/ini/ini_file.h"
#include "setup/sysini_snapshot.h"

namespace lm::setup
{

// The page from the settings in memory and the two master databases' tables. False when a master
// cannot be read (reported; the screen goes no further).
bool Aids_Fill(SysIniSnapshot& s);
// The listed tables of a master (1 parts, 2 work): every described table but the ones the page never
// offers, as "name;description".
QStringList MasterTables_List(const QString& path, int index);
// A box of iCheck3 changed: the timing rules of the count check (0-2) and the deletion (3-6).
void Aids_CheckChange(SysIniSnapshot& s, int index);
// The keys of the page, in the order the registration writes them.
QList<ini::ProfileKey> Aids_Keys(const SysIniSnapshot& s);

} // namespace lm::setup
