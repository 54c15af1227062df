#include "jobs/intake/cardb_list.h"

#include "settings/car_db_list.h"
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
    settings::CarDbList_Edit(
        [&](const QString& now) { return CarDbList_Reordered(now, carName, vehicleCarDb); });
}

} // namespace lm::intake
