#pragma once
// The replacement-interval tables of LM7y0データ.mdb as the interval screen reads and writes them, and the
// apply of a new setting: the 24 rows of M交換時期（カスタム） from the editor's boxes and the 24 part
// groups of every F後日整備 row, in LM7y0データ.mdb and in the board's copies in インデックス.mdb, moved to
// the parts' new positions, all in one transaction of the workspace.

#include "masters/term_rules.h"
#include "platform/ini/ini_file.h"

#include <functional>

namespace lm::masters
{

struct TermRead {
    bool ok = false;
    QVector<TermRow> rows; // in stored order
    QVector<qint64> ids;   // the rows' rowids, in the same order
};
// Reads an interval table; a failure is reported under `title` (the database error's text).
TermRead Term_ReadRows(const QString& table, const QString& title);
// Writes what the screen changed in the rows it read (`opened`: as read; `rows`: as edited), in one
// transaction after the lock wait: of each row only the cells that differ from `opened`, over the row as
// stored now, so another workstation's change to another part or interval stays. A row whose changed cells
// another workstation changed too, or deleted, refuses the whole write (nothing written; the message names
// the part, under `title`). False when refused, failed (reported under `title`) or the wait was given up
// (not reported).
bool Term_WriteRows(const QString& table, const TermRead& opened, const QVector<TermRow>& rows,
                    const QString& title);

// The six wear-thickness keys (tyre, pad, lining; new and limit) of SYSINIT.ini [ﾏｽﾀｰ関係] with values.
QList<ini::ProfileKey> Term_ThicknessKeys(const std::array<double, 6>& values);
// SYSINIT.ini of the data folder.
QString Term_SysIniFile();
// Writes the thicknesses the screen changed since it showed `shown` (all six without one) in one
// replacement of the file and reloads the operating settings. False, told under `title`, when the file
// could not be written or a value another workstation changed meanwhile (nothing written).
bool Term_WriteThicknesses(const std::array<double, 6>& values, ini::Baseline* shown = nullptr,
                           const QString& title = QStringLiteral("部品交換時期"));

// The apply. `progress` receives the percentage done after each slice of records. Failed, with nothing
// changed, when the lock wait was given up (no message), when the custom table holds fewer than 24 rows
// or a database failed (reported under the step's title). Refused, with nothing changed and its message
// shown, when the custom table no longer holds `opened` (the rows the screen read, from which the new
// list took its intervals): another workstation changed it meanwhile.
enum class TermApplied { Done, Refused, Failed };
TermApplied NewSetting_Apply(const TermSlots& slots, const TermRead& opened,
                             const std::function<void(int percent)>& progress);

} // namespace lm::masters
