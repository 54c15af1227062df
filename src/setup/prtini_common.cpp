#include "setup/prtini_common.h"

#include "base/config_paths.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

namespace lm::setup
{

QString PrtIni_File()
{
    return cfgpath::join(settings::paths().DataDir, settings::prtinit::kFileName);
}

bool PrtIni_WriteAndReload(const QList<ini::ProfileKey>& keys, const QString& title)
{
    const QString file = PrtIni_File();
    if (!ini::WriteProfileKeys(keys, cfgpath::toLocal(file))) {
        settings::IniWrite_Failed(file, title);
        return false;
    }
    settings::PrtIni_Read();
    return true;
}

} // namespace lm::setup
