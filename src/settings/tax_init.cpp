/*
 * Asks IniStr_Get for one key of the data folder's TaxInit.ini, giving an empty string as default.
 */
#include "settings/tax_init.h"

#include "base/ini_access.h"
#include "settings/paths.h"

namespace lm::settings
{

QString TaxInit_ListName()
{
    return IniStr_Get(QStringLiteral("基本設定"), QStringLiteral("拠点リスト名"), QString(),
                      paths().DataDir + QStringLiteral("/TaxInit.ini"));
}

} // namespace lm::settings
