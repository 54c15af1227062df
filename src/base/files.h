#pragma once
// Shared file services: switch files, file times, the computer that holds a path, folder creation,
// the version text of our program files, and the check of the shared database's network share.
//
// Paths may use "\" or "/". A network path "\\SRV\share\dir" (or "//SRV/share/dir") names a share that
// the system has mounted (cifs, smb or nfs in the mount table); it is used through its mount point.
// The drive letter of registry Map\MapDrive stands for the share of Map\NetResource ("Z:\db" is
// "\\SRV\share\db"); other drive letters have no meaning here.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lm
{

// Run-time error numbers of the file routines (thrown as lm::vb::VbError).
constexpr int ErrFileNotFound = 53;
constexpr int ErrPathFileAccess = 75;
constexpr int ErrPathNotFound = 76;

// Switch file: on while "<name>.ini" exists, off while "<name>.in_" exists. Creates the file of the
// given state only when neither exists; deletes the ".in_" form when both exist; else changes nothing.
void FlagFile_Set(const QString& path, bool on);

// Local last-write time to the second; a file that cannot be opened gives the zero file time (1601-01-01
// 00:00 UTC in local time), so a file that appears later reads as changed.
QDateTime File_GetTime(const QString& path);

// The computer that holds the path: the server of a network path or of the network mount the path lies
// on, else this computer (`TerminalName`).
QString Path_HostName(const QString& path);

// Creates every missing folder along the path up to its last separator (the text after it is not
// created). A network path is created with one make-folder call (its parent must exist). Throws
// VbError(ErrPathFileAccess) when a folder cannot be made, VbError(ErrPathNotFound) for a share that is
// not mounted.
void Dir_CreatePath(const QString& path);

// Creates every missing level of a folder path, its last level too (the path names a folder, with or
// without a final separator); a drive root or a share is never created. False at the first level that
// can be neither found nor made (a drive or share not mounted here, no right, a file in the way); later
// levels are then not tried. Shows nothing and leaves the working folder as it was. The settings screens
// use it for the folders the user names (backup destinations, the dealer host's log folder, the e-JIBAI
// return folder).
bool FolderMake(const QString& path);

// "major.minor(00).fourth(0000)" of the version marker of one of our program files ("3.02.0002" for
// 3.2.7.2; a major 0 gives nothing before the first point). Throws VbError(ErrFileNotFound) for a missing
// file, VbError(ErrInvalidCall) for a file without a version marker.
QString FileVersion_Get(const QString& path);

// The shared database's share (registry Map\NetResource) is mounted by the system here, with its own
// credentials. True when no share is configured (Map\MapDrive or Map\NetResource missing or "(none)") or
// when it resolves to a mounted folder; otherwise the critical message and False (the caller switches
// to stand-alone operation).
bool NetDrive_Map();

// The names of the files of `dir` (no folders, no hidden files) whose names match the wildcard `pattern`
// ("*" any run of characters, "?" one) in any letter case, as QDir's name filters match them, in no order:
// read in one pass over the folder, without a look at each file where the system says its kind. The data
// folder holds thousands of files, and a QDir listing by name filter costs as much as the rest of a
// settings file's reading.
QStringList Folder_Files(const QString& dir, const QString& pattern);
// Whether `dir` holds such a file: the same match, the folder read only up to the first.
bool Folder_HasFile(const QString& dir, const QString& pattern);

// A picture file of the pictures folder, its name matched in any letter case (the shipped names and the
// names the screens ask for may differ in case); empty when missing.
QString Picture_Path(const QString& dir, const QString& name);

// A file or folder name taken from data (a vehicle ID, a chassis number, a plate) is safe to use inside a
// given folder: not empty nor blanks alone, not ".", no folder separator ("/" or "\\"), no drive colon,
// no "..", no wildcard ("*", "?", "<", ">", "|", '"') and no control character. Blanks among other
// characters and full-width characters are allowed.
bool FileName_IsSafe(const QString& name);
// FileName_IsSafe, or the exclamation box "<name>" + "は使えないファイル名です｡" with the given title and
// false.
bool FileName_Check(const QString& name, const QString& title);

// Writes the whole file through a temporary file in the same folder that is renamed into place, so a
// reader never sees half a file and an older file stays as it was when the write fails. False on any
// failure (the temporary file is removed).
bool File_SaveWhole(const QString& path, const QByteArray& bytes);
// The same for a file no other workstation writes: this workstation's own (its name or folder is this
// workstation's), or one the clerk named.
bool File_SaveOwn(const QString& path, const QByteArray& bytes);
// The same for a file made for a peer program whose whole content this write decides: one that stands for
// one job only (its name is the job's, or the frame's), or one every workstation works out alike from the
// shared settings (the line computer's name, the settings copy of the eco-diagnosis device, the web form's
// scripts): the last workstation to hand it over replaces it whole, nothing of another's kept or needed.
bool File_SaveExchange(const QString& path, const QByteArray& bytes);

// What File_SaveShared did.
enum class SharedFileSave {
    Saved,
    Unchanged, // the edit left the file as it is
    Locked,    // another writer held the file's lock past the wait: nothing written
    Failed,    // the file could not be read or written: it stays as it was
};
// The change of a file several workstations write (the direct-mail texts, a layout file upgraded at run
// time): under the file's lock (ini::WriteLock, waited for at most `waitMs`) `edit` is handed what the file
// holds now (nothing when it does not exist) and answers the whole new content worked out on it, or nothing
// to leave the file as it is; the content is written as File_SaveWhole writes it, before the lock goes. An
// exception of `edit` leaves the file as it was.
SharedFileSave
File_SaveShared(const QString& path,
                const std::function<std::optional<QByteArray>(const std::optional<QByteArray>& now)>& edit,
                int waitMs = 30000);

} // namespace lm
