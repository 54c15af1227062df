#pragma once
// Passwords the program must send (mail login, electronic-certificate service) live in this
// workstation's system keychain, never in the settings files. A value still written in a file (an older
// installation, a file copied from another computer) is moved into the keychain the first time it is
// loaded and blanked in the file. Without a keychain service the value stays where it is and one
// warning is logged per run; a secret itself never reaches a log or a message.

#include "platform/ini/ini_file.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lm::settings
{

enum class KeychainStatus { Ok, NotFound, Unavailable };

struct KeychainRead {
    KeychainStatus status = KeychainStatus::Unavailable;
    QString value;
};

// The service name under which this program's entries are kept ("Lumesta"); tests give each run its own.
QString& keychainService();

// One entry of the keychain under the service name; waits (bounded) for the answer. `waiting` says in the
// clerk's words what waits on a read (the wait notice shows it while the keychain has not answered).
KeychainRead keychainRead(const QString& name, const QString& waiting = QString());
KeychainStatus keychainWrite(const QString& name, const QString& value, const QString& waiting = QString());
KeychainStatus keychainDelete(const QString& name);

// Keychain entries that change as one step with a settings file: each entry's former value is read first,
// so the change can be taken back when the file could not be replaced after all. An empty value removes
// the entry; an entry that holds its value already is not written.
class KeychainChange
{
public:
    void set(const QString& name, const QString& value);
    // An entry whose secret is also the settings key `section`/`key` of a file, and was `loaded` (from the
    // keychain, or from that file on a system without one).
    void set(const QString& name, const QString& value, const QString& loaded, const QString& section,
             const QString& key);
    // On a system without a keychain the secrets stay in their files, as loading leaves them there: when
    // every entry keeps the value loaded, their file keys are taken out of `keys` (each file keeps what it
    // holds) and apply() has nothing to do; a changed secret would have to be written in clear, so the
    // answer is false. With a keychain: true, `keys` as they are.
    bool keepInFileWithoutKeychain(QList<ini::ProfileKey>& keys);
    // False at the first entry the keychain refuses; the entries changed before it are taken back.
    bool apply();
    // The entries apply() changed get their former values back.
    void undo();

private:
    struct Entry {
        QString name, value;
        KeychainRead before;
        bool changed = false;
        QString loaded = {}, section = {}, key = {};
    };
    QList<Entry> entries_;
    bool inFiles_ = false;
};

// The secret of a settings key: the file's value, moved into the keychain entry `name` and blanked in
// the file when the keychain takes it; else (blank in the file) the keychain's value.
QString loadSecret(const QString& file, const QString& section, const QString& key, const QString& name,
                   const QString& waiting = QString());

// A secret of a settings key as the settings hold it: read (loadSecret) when it is first asked for, by the
// action that needs it (a mail fetch, an approval, the settings screen that shows it), never when its
// settings file is loaded, so that the start never waits on the keychain and a keychain that is locked,
// absent or asks for a password holds up only that action.
class Secret
{
public:
    Secret() = default;
    // Where the secret lives: its settings key, its keychain entry, and what waits on it.
    static Secret located(const QString& file, const QString& section, const QString& key,
                          const QString& name, const QString& waiting);
    // A secret known as it is (entered on a screen, given by a test): no keychain read.
    Secret& operator=(const QString& value);
    // The secret; the first call reads it.
    const QString& value() const;
    // Whether value() has read it already.
    bool isRead() const { return value_.has_value(); }

private:
    QString file_, section_, key_, name_, waiting_;
    mutable std::optional<QString> value_;
};

// While the keychain has not answered a read an action waits on, the prompter's wait notice shows the
// text for what waits ("メール受信のパスワード"), and an empty text once the answer came.
QString Keychain_WaitText(const QString& waiting);

} // namespace lm::settings
