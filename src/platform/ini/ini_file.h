#pragma once
// The Windows profile (INI) routines with their semantics, on CP932 files with CRLF line ends:
// section and key names match without regard to letter case, values are trimmed, a missing file,
// section or key gives the default, and writing creates the file, the section and the key while
// keeping every other line and comment. A write replaces the whole file through a temporary file
// renamed into place under a lock file, so no other workstation ever reads half a file. A file marked
// read-only (its owner may not write it) is never replaced: the write fails.

#include <QHash>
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

// Writes key=value. An empty key name deletes the section; a null value deletes the key. False when the
// file could not be written, or when a character of the section, key or value has no CP932 form (nothing
// is written then: a "?" never stands for a character).
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);
bool DeleteProfileKey(const QString& section, const QString& key, const QString& file);
bool DeleteProfileSection(const QString& section, const QString& file);

// One key of a batch write. A null value deletes the key. A value that reading would change (blanks at
// either end, a pair of enclosing quotes) is written within quotes, so it reads back as it was given.
struct ProfileKey {
    QString section;
    QString key;
    QString value;
    // What the screen calls the field the value comes from, for the message of a refusal (empty: the key).
    QString field = {};
    // A key the registration sets as its own record, not a box the clerk may leave alone (which printer a
    // paper table was set with): a file that lacks it gets it even when the screen showed that value.
    bool stamp = false;
};

// Writes a whole list of keys in one replacement of the file, in list order, under the file's lock:
// other workstations see every key of the batch or none. A new key goes to the end of its section, a
// new section to the end of the file. Returns false, with the file as it was, when the file could not
// be locked, read or written, or when a text has a character CP932 lacks.
bool WriteProfileKeys(const QList<ProfileKey>& keys, const QString& file);

// A key that a screen changed while another workstation changed it in the file to something else.
struct KeyConflict {
    QString file, section, key;
    std::optional<QString> stored; // the file's value now (nothing: the key is gone)
    QString mine;                  // the screen's value (null: the screen removes the key)
};

struct WriteReport;

// What a settings screen showed of one file when it opened: the keys its registration would have written
// then, and the file's own text of each of them at that moment. A registration that hands it over writes
// only the keys changed on the screen since (every other key keeps what the file holds by then, whoever
// wrote it; a key the file lacks stays absent unless the baseline says otherwise); a key changed on the
// screen that another
// workstation changed meanwhile to another value is a conflict, and nothing is written.
class Baseline
{
public:
    // What an unchanged key the file lacks gets at a registration.
    enum class Absent {
        StaysAbsent, // nothing: it keeps meaning its default to every reader of the file
        TakesShown,  // the value shown: a file another program reads whole (the line's settings)
    };
    Baseline() = default; // none taken: every key counts as changed on the screen
    Baseline(const QString& file, const QList<ProfileKey>& shown, Absent absent = Absent::StaysAbsent);
    Absent absent() const { return absent_; }
    bool taken() const { return taken_; }
    const QString& file() const { return file_; }
    // The conflicts were shown to the clerk: their newer values count as seen, so registering again
    // writes the screen's values over them.
    void accept(const QList<KeyConflict>& conflicts);
    // After a registration that stays on the screen: the keys it wrote are now shown and stored as the
    // screen has them (a key it left alone keeps its opening values, so another workstation's change of
    // it is still told when the screen changes it later).
    void settle(const WriteReport& written);

    struct Entry {
        QString shown;
        std::optional<QString> stored;
    };
    const Entry* find(const QString& section, const QString& key) const;
    // The screen's keys as its fields give them now hold a value other than the one shown (or a key the
    // baseline lacks): what a close would drop unregistered. Nothing differs while no baseline is taken.
    bool differs(const QList<ProfileKey>& now) const;

private:
    QString file_;
    QHash<QString, Entry> entries_;
    bool taken_ = false;
    Absent absent_ = Absent::StaysAbsent;
};

class ProfileView;

// One file of a write: its keys in order, and the screen's baseline when the keys come from a screen. A
// read-modify-write gives `plan` instead: it runs under the file's lock, reads the file as it stands
// through the reading routines above (never writing it: the lock is taken) and returns the keys to write,
// or nothing to give the whole write up (it said why itself). `planOver` is such a plan handed the file
// as the write read it under the lock, so that it need not read the file again.
struct FileWrite {
    QString file;
    QList<ProfileKey> keys;
    const Baseline* baseline = nullptr;
    std::function<std::optional<QList<ProfileKey>>()> plan = {};
    std::function<std::optional<QList<ProfileKey>>(const ProfileView&)> planOver = {};
    // A file made for a peer program (WriteExchangeFile): a refused or failed write removes the file as
    // it stands, under the same lock, so that no earlier version stands for the one refused.
    bool dropWhenRefused = false;
};

enum class WriteStatus {
    Written,     // every file holds its keys
    Unchanged,   // every file held them already: nothing was written
    Conflict,    // keys changed on the screen were changed meanwhile in the file: nothing written
    Unencodable, // a text has a character CP932 lacks: nothing written
    Failed,      // a file could not be locked, read or written: nothing written (unless `partly`)
    GivenUp,     // a plan or the step before the commit gave the write up: nothing written
};

struct WriteReport {
    WriteStatus status = WriteStatus::Unchanged;
    QString file;                                  // the file of a failure or a refusal
    QList<KeyConflict> conflicts;                  // Conflict
    ProfileKey refused;                            // Unencodable: the key whose text cannot be written
    QString character;                             // ... and its first character without a CP932 form
    bool partly = false;                           // Failed: files replaced before this one stay replaced
    QList<std::pair<QString, ProfileKey>> written; // (file, key) of each key that changed a file, in order
    QStringList dropped;       // a refusal: the files of dropWhenRefused writes that were removed
    QStringList droppedFailed; // ... and those that stand, for they could not be removed
    QStringList voided; // a refusal: the files whose keys of the write were emptied (WriteExchangeKeys)
    bool ok() const { return status == WriteStatus::Written || status == WriteStatus::Unchanged; }
};

// When the step of a write runs: once every temporary file reached the disk (a step that must change
// together with the files, such as a keychain entry), or while they are synced (a step that must come
// before the files change but whose own failure alone gives the write up, such as a printed sheet whose
// position the files keep: a file that then fails to reach the disk is reported as Failed).
enum class StepOrder { AfterSync, WhileSyncing };

// Writes several files as one step: every file is locked (in a fixed order, so two workstations never
// wait on each other), read as it stands, merged with its baseline, checked for characters CP932 lacks
// and written to its temporary file; only when all of that succeeded for every file, `beforeCommit` runs
// (false gives everything up) and every file is renamed into place. A write the files hold already locks
// nothing.
WriteReport WriteFiles(const QList<FileWrite>& writes, const std::function<bool()>& beforeCommit = {},
                       StepOrder order = StepOrder::AfterSync);

// A file this workstation makes for a peer program (the line's diagnosis file of a reservation, a link
// program's request), not a settings file that workstations share: its keys are written in one replacement
// under the file's lock, every key or none (a key whose text has a character CP932 lacks refuses the whole
// file, as the report says); other keys the file held stay. A refused or failed write removes the file as
// it stood under the same lock (the report's `dropped`), so that the peer never takes an earlier job's file
// for this one; the caller tells the clerk.
WriteReport WriteExchangeFile(const QString& file, const QList<ProfileKey>& keys);
// Keys of a file this workstation shares with a peer program that keeps keys of its own there (the photo
// program's vehicle file): written in one replacement under the file's lock over what the file holds, the
// peer's keys staying. A text with a character CP932 lacks refuses the write; the keys it would have
// written are emptied instead, under the same lock, those already holding the write's value kept (the
// report's `voided`), so that no earlier value stands for a refused one, and nothing of the peer's goes. The
// caller tells the clerk.
WriteReport WriteExchangeKeys(const QString& file, const QList<ProfileKey>& keys);
// The file a peer program would take for this job (a handheld's send file, an upload) when this
// workstation refused to make it anew: removed under its lock, so that an earlier version never stands for
// the refused one. The report says Written when it removed one, Unchanged when there was none, Failed (with
// `droppedFailed`) when it stands.
WriteReport DropExchangeFile(const QString& file);
// What a refused exchange write did to the file it stood for (`where` names it, "ﾌｧｲﾙ[…]"): a line to add
// to the refusal, beginning with a line break; empty when there was no earlier file.
QString ExchangeFile_DroppedText(const WriteReport& refused, const QString& where);

// Keys a command sets from the clerk's choice of that moment (a default ticked with its question, a toggle
// of the main window, a step of a layout upgrade, a reset of the link settings), not from boxes a screen
// filled from the file earlier: there is no shown value to compare with, so the choice stands over what the
// file holds (the one-key writer of a single choice). Written in one replacement under the file's lock,
// every key or none.
WriteReport WriteChoiceKeys(const QList<ProfileKey>& keys, const QString& file);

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
// `report`, when given, receives what WriteFiles reports (a refused character among them).
bool EditProfileKeys(const QString& file, const std::function<QList<ProfileKey>(const ProfileView&)>& plan,
                     WriteReport* report = nullptr);

// Names of the sections of a file, and of the keys of one section, in file order.
// While one lives, the reads of `file` on this thread see the file as the first of them found it: a loader's
// hundreds of keys come from one version of the file, looked up once, even while another workstation
// replaces it. A write of the file by this program (or its removal through this layer) ends the version
// held: the next read takes the file as it is then. For a loader's span, on the stack.
class HeldFile
{
public:
    explicit HeldFile(const QString& file);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    QString file_;
};

QStringList ProfileSectionNames(const QString& file);
QStringList ProfileKeyNames(const QString& section, const QString& file);

} // namespace lm::ini
