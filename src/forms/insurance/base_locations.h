#pragma once
// The base locations and fees of the insurance agency work in SYSINIT.ini [自賠責関係]: up to 30 base
// locations with their e-JIBAI and JA codes, the agent commission and the transfer fee. The rows shown
// from the settings (a missing code looked up in the base-location table and its key repaired), the
// rows taken from the pick list, the checks, the reordering question and the one write of 登録.

#include "platform/ini/ini_file.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace lm::forms
{

inline constexpr int kBaseRows = 30;
inline const QString kBaseTitle = QStringLiteral("使用本拠地と手数料");

struct BaseRow {
    QString name, ejCode, jaCode;
};
using BaseRows = std::array<BaseRow, kBaseRows>;

// A row of the base-location table 本拠地 of 自賠責(eJIBAI).mdb.
struct BaseLocationEntry {
    QString name, code, jaCode;
};
// The table in its order. A failure is thrown as DbError (source 自賠責(eJIBAI), table 本拠地).
QVector<BaseLocationEntry> BaseLocationTable_Read();

// The names of the 本拠地 setting, each ended by ":" (text after the last ":" is no name), at most 30.
QStringList BaseLocations_Split(const QString& setting);

// A key of [自賠責関係] by its place in the key list: 0 本拠地, 1 手数料, 2 振込手数料, 3 and 4 the previous
// and next premium revision, 5-34 県No1-30.
const QString& JibaiKey(int index);
// The key of row n's e-JIBAI code and of its JA code (n from 1).
QString BaseKey_EJibai(int n);
QString BaseKey_Ja(int n);

// The rows from the settings. A row whose stored code is 0 shows the code that the table holds for its
// name; that code's key is repaired when the file lacks the key (`keysInFile`: the section's key names).
struct BaseFill {
    BaseRows rows;
    QList<ini::ProfileKey> repairs;
};
BaseFill BaseRows_Fill(const QString& setting, const std::array<int, kBaseRows>& ejCodes,
                       const std::array<int, kBaseRows>& jaCodes, const QVector<BaseLocationEntry>& table,
                       const QStringList& keysInFile);
// Writes the repairs in one replacement of SYSINIT.ini under its lock, each only where the file still
// has no such key (nothing when there are none).
bool BaseRows_Repair(const QList<ini::ProfileKey>& repairs, const QString& sysinitPath);

// Whether row `name`'s JA code can be typed: in the JA mode, for a name that is not blank.
bool BaseJaCode_Enabled(const QString& name, bool jaMode);

// The row the pick list fills first from name field k: k itself when it holds a name, else the row after
// the nearest filled row above it, else the first.
int PickRow_For(const BaseRows& rows, int k);
// The chosen table rows into the rows from `pickRow` on (the JA code only in the JA mode); rows that would
// pass row 30 are refused. `pickRow` ends at the row after the last one filled.
struct PickTake {
    int refused = 0;
    QString message; // the refusal, when some were refused
};
PickTake Pick_Take(BaseRows& rows, int& pickRow, const QVector<BaseLocationEntry>& chosen, bool jaMode);

// A refusal of 登録: the message and the field (imText2 index, or 90 and 91 for the two fees).
struct BaseRefusal {
    QString message;
    int field = -1;
};
// Every code a whole number (or empty), both fees given.
std::optional<BaseRefusal> BaseRows_Check(const BaseRows& rows, const std::optional<double>& fee,
                                          const std::optional<double>& transferFee);
// The rows with a name, in row order; `moved` when an empty row stands before a filled one.
BaseRows BaseRows_Collect(const BaseRows& rows, bool& moved);
QString BaseRegister_Question(bool moved);
// The keys of 登録 in their order: 本拠地, each row's e-JIBAI and JA codes, 手数料, 振込手数料.
QList<ini::ProfileKey> BaseRegister_Keys(const BaseRows& collected, double fee, double transferFee);
// The 本拠地 value of the rows: each name followed by ":".
QString BaseLocations_Join(const BaseRows& rows);

} // namespace lm::forms
