#pragma once
// The premium tables of 保険料.mdb as the master screen edits them: the two tables by the item of the
// table list (no other name reaches a query), one island kind's classes in name order, registering and
// deleting a class (each confirmed first, then written with the kind renumbered in name order in one
// transaction), and the revision date from which the revised table applies.

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace lm::forms
{

inline constexpr int kPremiumPeriods = 7;
// The premium columns in list order.
const std::array<QString, kPremiumPeriods>& PremiumPeriod_Columns();
// The items of the table list and of the island-kind list.
const QStringList& PremiumTable_Items();
const QStringList& IslandKind_Items();
// The table of a table item (0 M保険料, 1 M保険料新); empty for any other item.
QString PremiumTable_OfItem(int item);

struct PremiumRow {
    QString name; // 車種
    std::array<double, kPremiumPeriods> amounts{};
    QString code; // 車種コード (e-JIBAI)
    int priority = 0;
};

// The classes of one island kind in name order. A failure is thrown as DbError (source 保険料).
QVector<PremiumRow> PremiumList_Read(const QString& table, int kind);
// "登録件数 = n件".
QString PremiumCount_Text(int count);

// What a registration or deletion works on: the table item, the island kind and the edit fields.
struct PremiumEdit {
    int tableItem = 0;
    int kind = 0;
    PremiumRow row;
    // The class of that name as the list showed it (none for a class the list did not hold): a change
    // writes only the premiums and the code that differ from it, and is refused (Refused, after its message)
    // when another workstation changed one of them meanwhile.
    std::optional<PremiumRow> listed;
};
enum class PremiumEditResult { Refused, GaveUp, Declined, Done, Failed };
// 登録: a class of that name in the kind is changed (premiums and code; its name and 優先度 stay), else
// added. Messages and question under "<table item>マスター(<kind item>)".
PremiumEditResult Premium_Register(const PremiumEdit& e);
// 削除 of the class named; `listed` is the number of classes the list shows. A class another workstation
// changed since the list showed it (`e.listed`) in any column is refused, naming each value as stored now.
PremiumEditResult Premium_Delete(const PremiumEdit& e, int listed);

// The revision date as the table item shows it: the last day of the current premiums (item 0) or the first
// day of the revised ones (item 1); nothing while no revision is pending.
std::optional<QDate> Revision_Shown(int tableItem, double revisionSerial);
// 期間設定 with the date the field shows; 期間解除. Both write 保険料改正日(次回) and set the in-memory date;
// false when the file could not be written (reported, nothing changed).
bool Revision_Set(int tableItem, const QDate& shown);
bool Revision_Clear();

} // namespace lm::forms
