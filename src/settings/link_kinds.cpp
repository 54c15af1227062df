/*
 * Decides which link kinds are accepted and resets the link settings to stand-alone. The reset
 * changes the loaded settings first and then sends the same six values to SYSINIT.ini, so both
 * must be kept alike when a key is added.
 */
#include "settings/link_kinds.h"

#include "base/config_paths.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

namespace lm::settings
{

bool AuxCpuModuleChk([[maybe_unused]] int auxno1, int auxno2, [[maybe_unused]] const QString& auxstr)
{
    // Kinds 2 and 8 are both refused; 1 and 9 pass.
    return auxno2 < 2 || auxno2 > 8;
}

void LinkSettings_StandAlone()
{
    using namespace sysinit;
    SysIniSettings& s = sysIni();
    s.key.I[kLinkCpu] = 0;
    s.key.I[kLinkCpuKind] = 0;
    s.key.S[kLinkSystemName] = kStandAloneSystemName;
    s.key.S[kOrderTitleLong].clear();
    s.key.S[kOrderTitleShort].clear();
    s.key.I[kOrderDigits] = 0;
    const QString file = cfgpath::join(paths().DataDir, kFileName);
    // The key names are taken by position, so the indexes must follow the order of kSysIniKeyList.
    const QStringList keys = kSysIniKeyList.split(u':');
    // The titles are written empty (the keys stay, as the settings screen writes them), not deleted.
    const std::pair<int, QString> values[] = {
        {kLinkCpu, QStringLiteral("0")},       {kLinkSystemName, kStandAloneSystemName},
        {kOrderTitleLong, QStringLiteral("")}, {kOrderTitleShort, QStringLiteral("")},
        {kOrderDigits, QStringLiteral("0")},   {kLinkCpuKind, QStringLiteral("0")}};
    // The changes are collected and handed over in one call, in the order of the table above.
    QList<ini::ProfileKey> reset;
    for (const auto& [index, value] : values)
        reset << ini::ProfileKey{kOperation, keys[index], value};
    ini::WriteChoiceKeys(reset, file);
}

} // namespace lm::settings
