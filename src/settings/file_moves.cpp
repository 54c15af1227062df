/*
 * Moves files by copy, byte comparison and removal, so the source is deleted only after its copy
 * has been read back. moveFolderFiles applies moveFileVerified to each listed file with
 * overwriting on.
 */
#include "settings/file_moves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::settings
{

namespace
{

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

bool moveFileVerified(const QString& source, const QString& target, bool overwrite)
{
    if (QFileInfo::exists(target)) {
        if (!overwrite)
            return false;
        if (!QFile::remove(target))
            return false;
    }
    if (!QFile::copy(source, target))
        return false;
    const QByteArray original = contents(source);
    // The size test backs up the comparison: contents gives empty bytes for a file it cannot open,
    // so two failed reads would compare equal.
    if (contents(target) != original || QFileInfo(target).size() != original.size()) {
        QFile::remove(target);
        return false;
    }
    return QFile::remove(source);
}

bool moveFolderFiles(const QString& folder, const QString& targetFolder)
{
    // Each move stands left of the && so that it still runs after an earlier failure.
    bool all = true;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        all = moveFileVerified(dir.filePath(name), QDir(targetFolder).filePath(name), true) && all;
    return all;
}

} // namespace lm::settings
