/*
 * Builds the item-list names each reader asks for and finds the matching file in a folder. The
 * name functions check their category first and return an empty text when it is out of range, then
 * choose between the names with a year (editions 2 to 4) and those of the older editions. Only
 * bookMarkListFile adds the ".tbl" that itemListPath expects; for the other names the caller has
 * to add it.
 */
#include "settings/item_lists.h"

#include "base/config_paths.h"

#include <QDir>
#include <QFileInfo>

namespace lm::settings
{

namespace
{

// The list names' word for a record-book category (0 乗用 … 4 トレーラー).
QString categoryWord(int category)
{
    // There is no range check here: callers must have limited the category to 0 to 4.
    static const char* kinds[] = {"乗用", "貨物", "事業用", "二輪", "トレーラー"};
    return QString::fromUtf8(kinds[category]);
}

QString yearWord(int kirokuboVersion, int kirokuboKind)
{
    // The edition must be 2 to 4, as it indexes the table after subtracting 2. Edition 3 gives
    // "(2018)", and with layout 15 "(大阪)(2018)".
    static const char* years[] = {"(2007)", "(2018)", "(2021)"};
    QString year = QString::fromUtf8(years[kirokuboVersion - 2]);
    if (kirokuboKind == 15)
        year = QStringLiteral("(大阪)") + year;
    return year;
}

} // namespace

QString itemListName(int use, int kirokuboVersion, int kirokuboKind)
{
    // Uses count from 1, so index 0 is a filler. Among the older lists, uses 3 and 4 share
    // NewITM2(新).
    static const char* uses[] = {"", "乗用", "貨物", "事業用", "トレーラー"};
    static const char* older[] = {"", "NewITM0(新)", "NewITM1(新)", "NewITM2(新)", "NewITM2(新)"};
    if (use < 1 || use > 4)
        return {};
    if (kirokuboVersion < 2 || kirokuboVersion > 4)
        return QString::fromUtf8(older[use]);
    return QStringLiteral("NewITM(%1)").arg(QString::fromUtf8(uses[use])) +
           yearWord(kirokuboVersion, kirokuboKind);
}

QString styleItemListName(int category, int kirokuboVersion, int kirokuboKind)
{
    if (category < 0 || category > 4)
        return {};
    if (kirokuboVersion < 2 || kirokuboVersion > 4)
        return category == 4 ? QString() : QStringLiteral("NewITM%1(新)").arg(category);
    return QStringLiteral("NewITM(%1)").arg(categoryWord(category)) + yearWord(kirokuboVersion, kirokuboKind);
}

QString itemMarkListName(int category, int kirokuboKind)
{
    if (category < 0 || category > 2)
        return {};
    if (kirokuboKind == 15)
        return QStringLiteral("NewITM(%1)(大阪)(2007)").arg(categoryWord(category));
    return QStringLiteral("NewITM%1(新)").arg(category);
}

QString bookMarkListFile(int kind, int kirokuboVersion, int kirokuboKind)
{
    if (kind < 0 || kind > 4)
        return {};
    // yearWord cannot serve here, because editions outside 2 to 4 are accepted and fall to the
    // 2007 list; edition 1 would index before its table.
    const QString year = kirokuboVersion == 3   ? QStringLiteral("(2018)")
                         : kirokuboVersion == 4 ? QStringLiteral("(2021)")
                                                : QStringLiteral("(2007)");
    const QString region = kirokuboKind == 15 ? QStringLiteral("(大阪)") : QString();
    // Spelled as the shipped lists are, so the common case finds its file without a folder listing.
    return QStringLiteral("NewITM(%1)").arg(categoryWord(kind)) + region + year + QStringLiteral(".tbl");
}

QString instructionItemListName(int kind, int kirokuboVersion)
{
    if (kind < 0 || kind > 4)
        return {};
    if (kirokuboVersion < 2 || kirokuboVersion > 4)
        return kind <= 2 ? QStringLiteral("NewItm%1(新)").arg(kind) : QString();
    // Layout 0 is passed so that no "(大阪)" is added: kind 1 with edition 4 gives
    // "NewITM(貨物)(2021)".
    return QStringLiteral("NewITM(%1)").arg(categoryWord(kind)) + yearWord(kirokuboVersion, 0);
}

QString itemListPath(const QString& folder, const QString& fileName)
{
    // The exact name is tried first, which saves listing the folder and lets it win over a file
    // differing only in letter case.
    const QString exact = cfgpath::join(folder, fileName);
    if (QFileInfo::exists(exact))
        return exact;
    // An empty folder means the current directory.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return exact;
}

} // namespace lm::settings
