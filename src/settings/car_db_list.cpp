/*
 * Works out the list of car-model databases and changes it in the ini file and in memory together.
 * An edit passes the file's value through CarDbList_OfStored first, so `change` sees the folder's
 * databases where the file holds no list.
 */
#include "settings/car_db_list.h"

#include "base/config_paths.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QDir>

namespace lm::settings
{

QString CarDbList_OfStored(const QString& stored)
{
    if (!stored.isEmpty())
        return stored;
    QString list;
    const QDir dir(cfgpath::join(paths().DataBaseDir, QStringLiteral("車種")));
    for (QString name : dir.entryList(QDir::Files, QDir::Unsorted)) {
        if (!name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
            continue;
        // Drops the four characters of ".mdb": "ABC.mdb" adds "ABC:", and the last name ends in a
        // colon too.
        name.chop(4);
        if (name == QStringLiteral("ホイールベース") || name == QStringLiteral("新規用"))
            continue;
        list += name + QLatin1Char(':');
    }
    return list;
}

bool CarDbList_Edit(const std::function<QString(const QString& now)>& change)
{
    SysIniSettings& sys = sysIni();
    if (paths().DataDir.isEmpty()) {
        sys.CarModelDbList = change(sys.CarModelDbList); // no installation: the list stays in memory
        return true;
    }
    const QString key = sys.SysIniKey.value(sysinit::kCarModelDb, QStringLiteral("使用車種DB"));
    // Declared outside the lambda so that the string written to the file is also the one taken
    // into memory.
    QString written;
    const bool ok =
        ini::EditProfileKeys(paths().DataDir + u'/' + sysinit::kFileName, [&](const ini::ProfileView& now) {
            written = change(CarDbList_OfStored(now.text(sysinit::kMasters, key, QString())));
            return QList<ini::ProfileKey>{{sysinit::kMasters, key, written}};
        });
    if (ok)
        sys.CarModelDbList = written;
    return ok;
}

} // namespace lm::settings
