#pragma once
// Reading one settings file for a loader: every read takes the key's default when the key is missing,
// and a value that does not fit its type is replaced by the default and noted in the load's report,
// which the loader shows once at its end. A bad value never ends a load.

#include "base/config_paths.h"
#include "platform/ini/ini_file.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <span>

namespace lm::settings
{

// Bad values and unusable folders met during one load.
class LoadReport
{
public:
    void add(const QString& file, const QString& section, const QString& key, const QString& value);
    // A configured folder that cannot be reached or made; the load goes on with the default.
    void addFolder(const QString& configuredFolder);
    // A step that could not be done (a file that stays where it was, a layout file that cannot be
    // updated, an error no step expected); the load goes on.
    void addFailure(const QString& what);
    bool empty() const { return items_.isEmpty() && folders_.isEmpty() && failures_.isEmpty(); }
    const QStringList& problems() const { return items_; }
    const QStringList& folders() const { return folders_; }
    // One exclamation message listing every problem; nothing when there was none.
    void show() const;

private:
    QStringList items_, folders_, failures_;
};

// Runs a loader's steps so that nothing escapes to its caller: an error that no step handles ends the
// load where it stands (the values read so far and the defaults stand) and is noted in the report; the
// report is shown once at the end either way.
void runLoad(LoadReport& report, const std::function<void()>& steps);

// Creates a configured folder (mapped to its local mount); a folder that cannot be made is noted in the
// report. Returns whether the folder exists.
bool makeFolderOrReport(const QString& configuredFolder, LoadReport& report);

class IniReader
{
public:
    // The file is held while the reader lives (ini::HeldFile): every read sees one version of it.
    IniReader(const QString& file, LoadReport& report) : file_(file), report_(report), held_(file) {}
    const QString& file() const { return file_; }
    LoadReport& report() { return report_; }

    // Windows profile integer (leading digits), kept within 16 bits.
    int integer(const QString& section, const QString& key, int def);
    // The same, 32 bits.
    qint32 longInteger(const QString& section, const QString& key, qint32 def);
    // Integer with the missing marker 255 and the full-width retry of the legacy keys.
    int integerGet(const QString& section, const QString& key, int def);
    // Text, trimmed on both sides, or on the right only when keepLeading.
    QString text(const QString& section, const QString& key, const QString& def, bool keepLeading = false);
    // Numbered lines: the key `stem` followed by 0 .. count-1, each read as text().
    QStringList lines(const QString& section, const QString& stem, int count, const QString& def,
                      bool keepLeading = false);
    // Decimal value; the key's own default when missing, empty or not a number.
    double real(const QString& section, const QString& key, double def);
    // Print position: "255" counts as missing, with the full-width retry of the legacy keys.
    double realPos(const QString& section, const QString& key, double def);
    // A date text as a date serial; "0:00:00" gives the zero date.
    double date(const QString& section, const QString& key, const QString& def);
    void write(const QString& section, const QString& key, const QString& value);
    // Whether the file holds the key (an empty value counts as present).
    bool has(const QString& section, const QString& key) const;

private:
    QString file_;
    LoadReport& report_;
    ini::HeldFile held_;
};

// Tells the user that a settings file could not be written and that nothing was changed:
// "ﾌｧｲﾙ[<file name>]に書き込めません｡" and "設定は変更されていません｡", under the caller's title.
void IniWrite_Failed(const QString& file, const QString& title);

// A key list ("name:name:...:") split into a key array from index 0.
QStringList splitKeys(const QString& list);

// Reading a section by table: one row per key, in reading order.
enum class KeyKind { Int, Long, Real, Text, Stem, Skip };
struct KeyDef {
    int index; // position of the key in its list
    KeyKind kind;
    double def;       // default of Int, Long and Real; line count of a Stem
    const char* text; // default of Text (UTF-8)
};

// Values of one section, addressed by key index.
struct SectionValues {
    explicit SectionValues(int keyCount = 0) : I(keyCount), R(keyCount), S(keyCount), lines(keyCount) {}
    QVector<qint32> I;          // Int and Long keys
    QVector<double> R;          // Real keys
    QVector<QString> S;         // Text keys
    QVector<QStringList> lines; // Stem keys: the stem followed by 0, 1, ... (trailing blanks removed)
};

// Reads every row of `defs` from `section` into `values`; Skip rows are left alone.
void readSection(IniReader& ini, const QString& section, const QStringList& keys,
                 std::span<const KeyDef> defs, SectionValues& values);

} // namespace lm::settings
