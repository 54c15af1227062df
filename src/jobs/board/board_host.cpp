#include "jobs/board/board_host.h"

#include <QDir>

namespace lm::jobs
{

BoardHost& boardHost()
{
    static BoardHost h;
    return h;
}

QString Picture_Path(const QString& dir, const QString& name)
{
    const QString bare = name.startsWith(u'/') || name.startsWith(u'\\') ? name.mid(1) : name;
    if (bare.isEmpty())
        return {};
    const QDir d(dir);
    if (d.exists(bare))
        return d.filePath(bare);
    for (const QString& entry : d.entryList(QDir::Files))
        if (entry.compare(bare, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    return {};
}

} // namespace lm::jobs
