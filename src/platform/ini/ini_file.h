#pragma once
// The Windows profile (INI) routines with their semantics, on CP932 files with CRLF line ends:
// section and key names match without regard to letter case, values are trimmed, a missing file,
// section or key gives the default, and writing creates the file, the section and the key while
// keeping every other line and comment. A write replaces the whole file through a temporary file
// renamed into place under a lock file, so no other workstation ever reads half a file. A file marked
// read-only (its owner may not write it) is never replaced: the write fails.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lm::ini
{

// The value, trimmed of blanks (and of one pair of enclosing quotes), at most bufferBytes - 1 CP932
// bytes long (the routine's buffer size including its terminator); `def` when missing.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file, int bufferBytes = 8000);

// The leading integer of the value (optional sign, digits; "12abc" gives 12, "abc" gives 0), `def`
// when the key is missing. The full 32-bit value; callers narrow where they need 16 bits.
int GetPrivateProfileInt(const QString& section, const QString& key, int def, const QString& file);

// Writes key=value. An empty key name deletes the section; a null value deletes the key.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);
bool DeleteProfileKey(const QString& section, const QString& key, const QString& file);
bool DeleteProfileSection(const QString& section, const QString& file);

// One key of a batch write. A null value deletes the key.
struct ProfileKey {
    QString section;
    QString key;
    QString value;
};

// Writes a whole list of keys in one replacement of the file, in list order, under the file's lock:
// other workstations see every key of the batch or none. A new key goes to the end of its section, a
// new section to the end of the file. Returns false, with the file as it was, when the file could not
// be locked, read or written.
bool WriteProfileKeys(const QList<ProfileKey>& keys, const QString& file);

// What a file holds at one moment, as the plan of EditProfileKeys reads it: values and numbers by the rules
// of GetPrivateProfileString and GetPrivateProfileInt.
class ProfileView
{
public:
    using Lookup = std::function<std::optional<QString>(const QString& section, const QString& key)>;
    explicit ProfileView(Lookup lookup) : lookup_(std::move(lookup)) {}
    // The value (trimmed, one pair of enclosing quotes removed); nullopt when the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const
    {
        return lookup_(section, key);
    }
    QString text(const QString& section, const QString& key, const QString& def) const
    {
        return value(section, key).value_or(def);
    }
    int number(const QString& section, const QString& key, int def) const;

private:
    Lookup lookup_;
};

// A change that depends on what the file holds: under the file's lock the file is read as it stands now,
// `plan` is handed that content and returns the keys to write, and these are written as WriteProfileKeys
// writes them, before the lock is let go, so that no other writer comes between the read and the write.
// The plan runs once, and only with the lock held; an empty list writes nothing. Returns false, with the
// file as it was, when the file could not be locked (the plan did not run), read or written.
bool EditProfileKeys(const QString& file, const std::function<QList<ProfileKey>(const ProfileView&)>& plan);

// Names of the sections of a file, and of the keys of one section, in file order.
QStringList ProfileSectionNames(const QString& file);
QStringList ProfileKeyNames(const QString& section, const QString& file);

} // namespace lm::ini
