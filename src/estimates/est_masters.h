#pragma once
// The five item masters of the estimates (M基本料金, M諸費用, Mその他, M値引き, M担当者) as the settings
// screen and the item registration of the estimate screen keep them: one form of a name for storing and
// looking up, the plan of what a registration writes, and the writes themselves. A write looks the row up
// again inside its own transaction, so a question asked before it never holds the database.

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace lm::estimates
{

// Master kinds, in the order of the settings screen's list.
enum EstMasterKind : int { KindBasic = 0, KindExpense = 1, KindOther = 2, KindDiscount = 3, KindPerson = 4 };
constexpr int kMasterKinds = 5;

QString EstMaster_Table(int kind);
// 項目名, or 担当者名 for the persons.
QString EstMaster_NameColumn(int kind);
// The master kind of a line group (0, 1, 3, 4); -1 for the others.
int EstMaster_KindOfGroup(int group);

// A name as masters store it: half-width blanks trimmed at both ends, then every single-byte character
// (letters, digits, symbols, blanks, half-width katakana) in its full-width form.
QString EstName_Normalize(const QString& typed);

// What the entry area holds.
struct EstMasterEntry {
    QString name;        // normalised
    int32_t amount = 0;  // 金額, or 技術料 of Mその他
    double quantity = 0; // 数量 (Mその他)
    int32_t price = 0;   // 単価 (Mその他)
    int16_t nonTaxable = 0;
};

// The columns a registration writes: a new row gets the name and the kind's values, a found row only
// the values (a person's row keeps every column). The discounts' 非課税 is always 0.
using EstColumnValues = QVector<std::pair<QString, QVariant>>;
EstColumnValues EstMaster_PlanColumns(int kind, bool adding, const EstMasterEntry& e);

// One row of a master as the list shows it: 非課税, name, 金額 or 技術料, 数量, 単価 (Null where the kind has
// none), with the row's key.
struct EstMasterRow {
    qint64 key = 0;
    std::array<QVariant, 5> cells;
};
// The rows of a master in table order. Throws DbError (source 概算見積, the table).
QVector<EstMasterRow> EstMaster_Rows(int kind);
// Whether the master has a row of that name. Throws DbError.
bool EstMaster_Exists(int kind, const QString& name);

// Refused: another workstation changed (or deleted) a value of the row the entry changed too.
enum class EstWrite { Added, Changed, Deleted, Missing, Refused, Failed };
struct EstWriteOutcome {
    EstWrite result = EstWrite::Failed;
    QString message; // the failure's description, or the refusal's message
};
// The entry as the boxes show a listed row (a Null value as 0).
EstMasterEntry EstMaster_EntryOf(const EstMasterRow& row);
// Adds the row, or changes the first row of that name, in one transaction that finds the row again. With
// `listed` (the row of that name as the screen listed it, so as its boxes showed it) only the values the
// entry changed from it are written, over the row as stored now, and a change of one of them on another
// workstation meanwhile (or the row's deletion) refuses the registration: nothing is written. Without it
// every value of the entry is the clerk's (an item typed on the estimate).
EstWriteOutcome EstMaster_Register(int kind, const EstMasterEntry& e,
                                   const std::optional<EstMasterEntry>& listed = std::nullopt);
// Deletes the first row of that name in one transaction; Missing when there is none (no error). With
// `listed` (the row as the screen listed it) a row another workstation changed meanwhile in any value is
// refused (Refused, the message naming each value as stored now) and stays.
EstWriteOutcome EstMaster_Delete(int kind, const QString& name,
                                 const std::optional<EstMasterEntry>& listed = std::nullopt);

} // namespace lm::estimates
