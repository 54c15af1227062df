#pragma once
// Folders named in settings. Settings written on Windows hold paths such as "\\host\share\dir" or
// "D:\dir"; this module maps every configured path to the folder it names on this system, joins
// folders and names, and creates folders. No other code splices separators or parses mount tables.
//
// Mapping rules:
// - "\\host\share\rest" (or "//host/share/rest"): the network mount of that share (the longest
//   matching mount wins), followed by rest; empty when the share is not mounted here.
// - "D:\rest": the drive letter of the shared database (registry Map\MapDrive) stands for its share
//   (Map\NetResource) and maps as above; any other drive letter maps to a mounted volume whose mount
//   folder is named after the letter ("/mnt/d", "/media/D"); empty when there is none.
// - Any other path (local or relative) keeps its text, with "\" turned into "/".
// A trailing separator is kept, so a folder written as "...\" stays a folder path ending in "/".

#include "platform/env/env.h"

#include <QList>
#include <QString>

namespace lm::cfgpath
{

// One mounted volume.
using Mount = env::Mount;

// The volumes mounted on this system (env::mountedVolumes, which tests replace with env::setMountSource).
QList<Mount> systemMounts();

bool isNetworkPath(const QString& path);
// "X:" at the start, followed by a separator or nothing.
bool hasDriveLetter(const QString& path);
bool endsWithSeparator(const QString& path);

// The mapped drive of the shared database replaced by its share: "Z:\db" becomes "\\SRV\share\db".
QString expandMappedDrive(const QString& path);

// The local path of a configured path against the given mounts (no mapped-drive expansion); empty when
// it names a share or a drive that is not mounted here.
QString toLocal(const QString& path, const QList<Mount>& mounts);
// The same against this system's mounts, after the mapped drive letter is expanded.
QString toLocal(const QString& path);
// A file or folder is there under a configured path, reached through this system's mounts.
bool exists(const QString& path);

// The computer that holds a path: the server of a network path or of the network mount a local path lies
// on; empty for a local path outside any network mount.
QString hostOf(const QString& path, const QList<Mount>& mounts);

// folder + "/" + name, whether or not the folder ends in a separator; name alone when folder is empty.
QString join(const QString& folder, const QString& name);
QString withTrailingSeparator(const QString& folder);
QString withoutTrailingSeparator(QString folder);

enum class FolderResult {
    Ok,        // the folder exists (it was there or has been created)
    NotMapped, // a share or drive that is not mounted here
    Failed,    // a folder on the way could not be made (no right, a file in the way, ...)
};

// Maps the configured folder and creates it with every missing parent. A network folder is created
// only below its mount: a share that is not mounted is never created as a local folder.
FolderResult makeFolder(const QString& configuredFolder);

} // namespace lm::cfgpath
