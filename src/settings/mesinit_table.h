#pragma once
// Every key of MESINIT.ini (line 1) and MESINIT1.ini (line 2) in one table: its section, its name, the
// default of a missing key, the form its value takes in the file, and where the value lives in the line's
// settings object. The loader reads through the table; the settings screens and the brake-unit switch
// write through it, each in the order of its own plan, so a key's name, default and text are said once.

#include "platform/ini/ini_file.h"
#include "settings/mesinit_settings.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

namespace lm::settings
{

// How a value stands in the file.
enum class MesForm {
    Integer,  // whole number, read as the profile routine reads one (16 bits)
    Rounded,  // whole number held as a decimal text, rounded half to even when read
    Long,     // whole number of 32 bits
    Signed16, // held in 32 bits, written as a 16-bit whole number (the headlight criteria)
    Number,   // decimal number: no thousands separator, no trailing zeros ("4.9", "0.78", "1200")
    Text,     // the text as it stands
    StartPoint, // 最大制動力計測開始点: in % as it stands, in N/kg ten times the value (0.78 is "7.8")
};

struct MesKeyDef {
    QString section;
    QString key;
    MesForm form;
    // The default of a missing key, from the values the load has read before it (an in-house key takes
    // its statutory value, a brake limit the default of the unit read).
    std::function<QVariant(const MesIniSettings&)> def;
    std::function<QVariant(const MesIniSettings&)> get;
    // Empty for a key that is written but never read (最大値保持ﾓｰﾄﾞ, always "1").
    std::function<void(MesIniSettings&, const QVariant&)> set;
};

// The key arrays of a line's settings, split from the colon lists of mesinit_keys.h.
void MesIni_KeyLists(MesIniSettings& m);

// Every key, in the order the loader reads them (a key whose default depends on another comes after it).
const QVector<MesKeyDef>& MesKey_Table();
// The key of a section (names compared as the profile routines compare them), or nullptr.
const MesKeyDef* MesKey_Find(const QString& section, const QString& key);

// The keys a command writes, in the order it writes them, so that a missing file is built in that order.
enum class MesPlan {
    Environment,                // the measurement environment: order, devices, brake set-up
    EnvironmentWithBrakeLimits, // the same with the brake limits after 計測単位 (a change of unit)
    Criteria,                   // the statutory and in-house criteria, noise years, measuring keys
    BrakeUnit,                  // 計測単位 and every brake limit (the unit switch)
};
QVector<const MesKeyDef*> MesIni_Plan(MesPlan plan);

// The text of one value in its key's form; empty when it does not fit the form (a whole number beyond
// 16 bits for Signed16).
std::optional<QString> MesValue_Text(const MesKeyDef& key, const MesIniSettings& values);

// The (section, key, text) list of a plan over a line's values. A value that does not fit its form leaves
// the list empty and names its key in `badKey`.
struct MesTexts {
    QList<ini::ProfileKey> keys;
    QString badKey;
};
MesTexts MesIni_Texts(const QVector<const MesKeyDef*>& plan, const MesIniSettings& values);

// Writes a plan's values into the file in one replacement under the file's lock (other workstations see
// all of them or none); false, with the file as it was, when a value does not fit (`badKey` named) or the
// file could not be written.
bool MesIni_Write(MesPlan plan, const MesIniSettings& values, const QString& file, QString* badKey = nullptr);
// The same for a screen: only the keys it changed since it showed its baseline are written (see
// ini::Baseline). A value that does not fit gives up the write with `badKey` named; an empty file (a
// folder not reached) fails.
ini::WriteReport MesIni_WriteChanged(MesPlan plan, const MesIniSettings& values, const QString& file,
                                     ini::Baseline* opened, QString* badKey = nullptr);
// What a screen showing `values` would write with the plan, with the file's values now.
ini::Baseline MesIni_Baseline(MesPlan plan, const MesIniSettings& values, const QString& file);

// The file of a line (0: MESINIT.ini, 1: MESINIT1.ini) in the folder the line's settings are kept in
// (the other PC's with ﾗｲﾝCPU 5, else the data folder), mapped to its local path; empty when that folder
// is not reached from here.
QString MesIni_Path(int line);
// "MESINIT.ini" or "MESINIT1.ini".
QString MesIni_FileName(int line);

} // namespace lm::settings
