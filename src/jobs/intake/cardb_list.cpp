#include "jobs/intake/cardb_list.h"

#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/master_paths.h"

#include <QStringList>

namespace lm::intake
{

QString CarDbList_Reordered(const QString& list, const QString& carName, const QString& vehicleCarDb)
{
    QString out = carName + u':';
    QStringList items = list.split(u':');
    items.removeLast(); // the text after the last colon
    for (const QString& item : items)
        if (item != vehicleCarDb)
            out += item + u':';
    return out;
}

void CarDB_ListUpdate(const QString& carName, const QString& vehicleCarDb)
{
    // A name that cannot be a database file name (or would split the list) never enters the list.
    if (!MasterName_IsSafe(carName))
        return;
    settings::SysIniSettings& sys = settings::sysIni();
    sys.CarModelDbList = CarDbList_Reordered(sys.CarModelDbList, carName, vehicleCarDb);
    if (settings::paths().DataDir.isEmpty())
        return; // no installation: the list stays in memory
    const QString key = sys.SysIniKey.value(settings::sysinit::kCarModelDb, QStringLiteral("使用車種DB"));
    ini::WritePrivateProfileString(settings::sysinit::kMasters, key, sys.CarModelDbList,
                                   settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
}

} // namespace lm::intake
