/*
 * Deletes dated folders and log files of the links once they fall before a cut-off day.
 * Links_PrivacyPurge works out that day once and hands it to purgeDated for each place, which
 * takes the date from the entry's name, not from its file time, and counts only what really went.
 */
#include "links/link_purge.h"

#include "base/config_paths.h"
#include "links/ai21_exchange.h"
#include "settings/paths.h"

#include <QDir>
#include <QFile>

namespace lm::links
{

namespace
{

// Removes the entries of `folder` whose name (or its part from `from`, `length` long) is a date
// before the cut-off.
int purgeDated(const QString& folder, const QString& format, const QDate& cutOff, QDir::Filters filter,
               const QStringList& patterns = {}, int from = 0, int length = -1)
{
    // An empty path would make QDir stand for the current directory, so it ends here.
    if (folder.isEmpty())
        return 0;
    QDir dir(folder);
    if (!dir.exists())
        return 0;
    int removed = 0;
    for (const QString& name : dir.entryList(patterns, filter | QDir::NoDotAndDotDot)) {
        // With from 3 and length 8, Wsk20240131.log yields 20240131; a name that gives no valid
        // date is left alone.
        const QDate d = QDate::fromString(name.mid(from, length < 0 ? name.size() : length), format);
        if (!d.isValid() || d >= cutOff)
            continue;
        const QString path = dir.filePath(name);
        const bool ok = QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        removed += ok ? 1 : 0;
    }
    return removed;
}

} // namespace

int Links_PrivacyPurge(int years, const QDate& today)
{
    if (years <= 0)
        return 0;
    // With years 2 and today 2025-03-10 the cut-off is 2023-03-10; an entry of that very day
    // stays.
    const QDate cutOff = today.addYears(-years);
    const settings::Paths& p = settings::paths();
    int removed = purgeDated(cfgpath::join(p.DataDir, QStringLiteral("ai21Log")),
                             QStringLiteral("yyyy-MM-dd"), cutOff, QDir::Dirs);
    removed += purgeDated(Ai21_LogDir(), QStringLiteral("yyyyMMdd"), cutOff, QDir::Files,
                          {QStringLiteral("Wsk*.log")}, 3, 8);
    for (const QString& kind : {QStringLiteral("Stock"), QStringLiteral("NotFind"), QStringLiteral("Error")})
        removed +=
            purgeDated(cfgpath::join(p.HhcTempDir, kind), QStringLiteral("yyyyMMdd"), cutOff, QDir::Dirs);
    return removed;
}

} // namespace lm::links
