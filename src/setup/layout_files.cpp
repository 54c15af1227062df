/*
 * Lists a folder's layout files by name pattern and cuts the four characters of ".txt" off each
 * match.
 */
#include "setup/layout_files.h"

#include <QDir>

namespace lm::setup
{

QStringList LayoutFiles_List(const QString& folder, const QString& prefix)
{
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({prefix + QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        names << f.left(f.size() - 4);
    return names;
}

} // namespace lm::setup
