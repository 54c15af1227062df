/*
 * Turns a loader's reads of one INI file into typed values and gathers what went wrong on the way.
 * A loader runs its steps inside runLoad, opens an IniReader on the load's report and calls the
 * typed reads directly or through readSection, which walks a table over a key list made by
 * splitKeys. A refused value goes into the report as raw text while the default goes back to the
 * loader. The reader keeps only a reference to the report, so the report must outlive it.
 */
#include "settings/ini_reader.h"

#include "base/ini_access.h"
#include "base/messages.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"

#include <QFileInfo>
#include <limits>

namespace lm::settings
{

namespace
{

QString rawValue(const QString& section, const QString& key, const QString& file)
{
    return ini::GetPrivateProfileString(section, key, QString(), file);
}

// Runs one typed read; a value the read refuses is noted in the report with its raw text, and the default
// stands.
template <typename T, typename Read>
T readOrReport(LoadReport& report, const QString& file, const QString& section, const QString& key, T def,
               Read read)
{
    // Only a VbError is turned into the default here; another exception leaves the read and ends
    // the load in runLoad.
    try {
        return read();
    } catch (const vb::VbError&) {
        report.add(file, section, key, rawValue(section, key, file));
        return def;
    }
}

} // namespace

void IniWrite_Failed(const QString& file, const QString& title)
{
    Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(file).fileName() +
                        QStringLiteral("]に書き込めません｡\r\n") +
                        QStringLiteral("設定は変更されていません｡"),
                    title);
}

void LoadReport::add(const QString& file, const QString& section, const QString& key, const QString& value)
{
    // The four texts go into one arg call, so a "%1" inside a value read from the file is not
    // taken for a placeholder.
    items_.append(QStringLiteral("%1 [%2] %3=%4").arg(QFileInfo(file).fileName(), section, key, value));
}

void LoadReport::addFolder(const QString& configuredFolder)
{
    // Several keys may name the same folder; it is listed once, compared by its configured text.
    if (!folders_.contains(configuredFolder))
        folders_.append(configuredFolder);
}

void LoadReport::addFailure(const QString& what)
{
    failures_.append(what);
}

void LoadReport::show() const
{
    if (empty())
        return;
    // Each group that has entries becomes one paragraph under its own heading, and a blank line
    // separates the paragraphs; groups without entries leave no heading behind.
    QStringList parts;
    if (!items_.isEmpty())
        parts.append(QStringLiteral("設定ファイルに不正な値があります｡既定値で続行します｡\r\n") +
                     items_.join(QStringLiteral("\r\n")));
    if (!folders_.isEmpty())
        parts.append(QStringLiteral("次のフォルダを作成できません｡既定のフォルダで続行します｡\r\n") +
                     folders_.join(QStringLiteral("\r\n")));
    if (!failures_.isEmpty())
        parts.append(QStringLiteral("次の処理を行えませんでした｡\r\n") +
                     failures_.join(QStringLiteral("\r\n")));
    Msg_Exclamation(parts.join(QStringLiteral("\r\n\r\n")), QStringLiteral("設定ファイル読込"));
}

void runLoad(LoadReport& report, const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const vb::VbError& e) {
        report.addFailure(QStringLiteral("実行時エラー %1").arg(e.number()));
    } catch (const std::exception& e) {
        report.addFailure(QString::fromLocal8Bit(e.what()));
    }
    // This stands after the handlers, so the message appears both for a finished load and for one
    // cut short by a caught error.
    report.show();
}

bool makeFolderOrReport(const QString& configuredFolder, LoadReport& report)
{
    if (cfgpath::makeFolder(configuredFolder) == cfgpath::FolderResult::Ok)
        return true;
    report.addFolder(configuredFolder);
    return false;
}

int IniReader::integer(const QString& section, const QString& key, int def)
{
    // The value is read with 32 bits first so that one beyond 16 bits can be told apart: 32767 is
    // returned as it is, while 40000 is reported with its raw text and replaced by the default.
    // The default passes the same test, so it should itself lie within -32768 to 32767.
    const int v = ini::GetPrivateProfileInt(section, key, def, file_);
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max()) {
        report_.add(file_, section, key, rawValue(section, key, file_));
        return def;
    }
    return v;
}

qint32 IniReader::longInteger(const QString& section, const QString& key, qint32 def)
{
    // Any 32-bit result is accepted here, so nothing is added to the report.
    return ini::GetPrivateProfileInt(section, key, def, file_);
}

int IniReader::integerGet(const QString& section, const QString& key, int def)
{
    return readOrReport(report_, file_, section, key, def,
                        [&] { return IniInt_Get(section, key, def, file_); });
}

QString IniReader::text(const QString& section, const QString& key, const QString& def, bool keepLeading)
{
    return IniStr_Get(section, key, def, file_, keepLeading ? 1 : 0);
}

QStringList IniReader::lines(const QString& section, const QString& stem, int count, const QString& def,
                             bool keepLeading)
{
    QStringList out;
    // With the stem "EM署名" and a count of 2 the keys are EM署名0 and EM署名1; the list always has
    // `count` entries, and a count of 0 gives an empty list.
    for (int n = 0; n < count; ++n)
        out.append(text(section, stem + QString::number(n), def, keepLeading));
    return out;
}

double IniReader::real(const QString& section, const QString& key, double def)
{
    return readOrReport(report_, file_, section, key, def,
                        [&] { return IniDbl_Get(section, key, def, file_); });
}

double IniReader::realPos(const QString& section, const QString& key, double def)
{
    return readOrReport(report_, file_, section, key, def,
                        [&] { return IniDblPos_Get(section, key, def, file_); });
}

double IniReader::date(const QString& section, const QString& key, const QString& def)
{
    const QString value = text(section, key, def);
    try {
        return vb::CDate(value);
    } catch (const vb::VbError&) {
        report_.add(file_, section, key, value);
        // The default is converted outside the try block, so it must be a valid date text itself:
        // an error raised here leaves the function and ends the load.
        return vb::CDate(def);
    }
}

void IniReader::write(const QString& section, const QString& key, const QString& value)
{
    // A null text would delete the key; a loader always means the value, empty included. The loader's
    // own step (a default settled, a retired value moved on), not a screen's value.
    ini::WriteChoiceKeys({{section, key, value.isNull() ? QStringLiteral("") : value}}, file_);
}

bool IniReader::has(const QString& section, const QString& key) const
{
    // A default no file can hold: a value of one control character.
    const QString absent = QStringLiteral("\u0001");
    return ini::GetPrivateProfileString(section, key, absent, file_) != absent;
}

QStringList splitKeys(const QString& list)
{
    // The array is sized by the number of colons, which fits lists that close every name with one:
    // "A:B:" counts 2. A last name without its colon would not be counted.
    KeyArray keys(int(list.count(QLatin1Char(':'))));
    ColonList_Split(list, keys, 0);
    return keys.toList();
}

void readSection(IniReader& ini, const QString& section, const QStringList& keys,
                 std::span<const KeyDef> defs, SectionValues& values)
{
    // One index addresses both the key name and the slot for its value, so every row's index must
    // lie within `keys` and within the key count `values` was built with. Each kind fills its own
    // vector; the slots of the other vectors at that index keep what they had.
    for (const KeyDef& d : defs) {
        const QString& key = keys[d.index];
        switch (d.kind) {
        case KeyKind::Int:
            // The table keeps its numeric defaults as double, which holds every 32-bit integer
            // exactly, so the casts for Int and Long lose nothing.
            values.I[d.index] = ini.integer(section, key, int(d.def));
            break;
        case KeyKind::Long:
            values.I[d.index] = ini.longInteger(section, key, qint32(d.def));
            break;
        case KeyKind::Real:
            values.R[d.index] = ini.real(section, key, d.def);
            break;
        case KeyKind::Text:
            values.S[d.index] = ini.text(section, key, QString::fromUtf8(d.text));
            break;
        case KeyKind::Stem:
            // For a Stem, `def` is the number of lines and no default value: 6 reads the keys
            // ending in 0 to 5. A missing line becomes empty, and leading blanks are kept.
            values.lines[d.index] = ini.lines(section, key, int(d.def), QString(), true);
            break;
        case KeyKind::Skip:
            break;
        }
    }
}

} // namespace lm::settings
