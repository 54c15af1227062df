/*
 * Reads, changes and deletes premium classes, and keeps the date on which the revised premiums
 * begin. Register and delete check the input, then hand a question and a write step to
 * MasterEdit_Run, which runs the write in a transaction. The write step compares the stored row
 * with the row as listed, changes it and renumbers the island kind. As that step returns nothing,
 * a conflict travels out through a captured local variable that is tested afterwards. The revision
 * date goes to the settings file first and to memory second.
 */
#include "forms/insurance/premium_editor.h"

#include "store/row_edit.h"
#include "store/row_write.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "forms/insurance/base_locations.h"
#include "forms/insurance/insurance_masters.h"
#include "forms/insurance/master_edit.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/master_paths.h"

namespace lm::forms
{

namespace
{

const QString kPremiumEditDb = QStringLiteral("保険料");

// Name and island kind together pick out a class, since one name can stand under several kinds.
dao::Criteria ofClass(const PremiumEdit& e)
{
    return {{QStringLiteral("車種"), e.row.name}, {QStringLiteral("離島識別"), e.kind}};
}

// An index outside the list gives an empty text, so a title can be built before the table item is
// checked.
QString itemText(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

// The premiums and the code of a class, as the columns hold them.
RowValues valuesOf(const PremiumRow& row)
{
    RowValues out;
    const auto& columns = PremiumPeriod_Columns();
    for (int i = 0; i < kPremiumPeriods; ++i)
        out.push_back({columns[size_t(i)], row.amounts[size_t(i)]});
    out.push_back({QStringLiteral("車種コード"), row.code});
    return out;
}

// The row's stored values in the form the list reads them (a Null premium 0, a Null code empty).
RowValues storedValues(const dao::Recordset& rs)
{
    // The empty row serves only to supply the column names, which keeps the columns read here the
    // same as those valuesOf writes.
    RowValues out = Row_ValuesIn(rs, Row_Columns(valuesOf({})));
    for (auto& [column, value] : out)
        value =
            column == QStringLiteral("車種コード") ? QVariant(value.toString()) : QVariant(value.toDouble());
    return out;
}

void writeValues(dao::Recordset& rs, const RowValues& values)
{
    for (const auto& [column, value] : values)
        rs.setValue(column, value);
}

// The kind's classes numbered 1 … n in name order; the other kinds and the other table stay.
void renumber(dao::Database& db, const QString& table, int kind)
{
    // The set is opened in name order because Priorities_Renumber numbers rows in the order it
    // meets them.
    auto rs = db.openRecordset(table, 0, {{QStringLiteral("離島識別"), kind}}, QStringLiteral("車種"));
    Priorities_Renumber(rs);
}

PremiumEditResult premiumEndOf(MasterEditResult end)
{
    switch (end) {
    case MasterEditResult::GaveUp:
        return PremiumEditResult::GaveUp;
    case MasterEditResult::Declined:
        return PremiumEditResult::Declined;
    case MasterEditResult::Done:
        return PremiumEditResult::Done;
    default:
        return PremiumEditResult::Failed;
    }
}

bool writeRevision(const QString& text, double serial)
{
    const QString file = cfgpath::join(settings::paths().DataDir, settings::sysinit::kFileName);
    // The file is written first: if that fails, the date in memory stays as it was and both still
    // agree.
    if (!ini::WriteChoiceKeys({{settings::sysinit::kJibai, JibaiKey(4), text}}, file).ok()) {
        settings::IniWrite_Failed(file, QStringLiteral("自賠責保険料"));
        return false;
    }
    settings::sysIni().PremiumRevisionNext = serial;
    return true;
}

} // namespace

const std::array<QString, kPremiumPeriods>& PremiumPeriod_Columns()
{
    // The position here is the index into PremiumRow::amounts, for reading and writing alike:
    // amounts[1] belongs to 12ヶ月. Reordering the names would put premiums into the wrong columns.
    static const std::array<QString, kPremiumPeriods> columns{
        QStringLiteral("1ヶ月"),  QStringLiteral("12ヶ月"), QStringLiteral("13ヶ月"),
        QStringLiteral("24ヶ月"), QStringLiteral("25ヶ月"), QStringLiteral("36ヶ月"),
        QStringLiteral("37ヶ月")};
    return columns;
}

const QStringList& PremiumTable_Items()
{
    static const QStringList items{QStringLiteral("自賠責保険料(現行)"),
                                   QStringLiteral("自賠責保険料(改正後)")};
    return items;
}

const QStringList& IslandKind_Items()
{
    // The position of an item is also the number stored in 離島識別, so a new kind can only be added
    // at the end without changing what stored rows mean.
    static const QStringList items{QStringLiteral("本土用"), QStringLiteral("離島用"),
                                   QStringLiteral("沖縄本島用"), QStringLiteral("沖縄離島用")};
    return items;
}

QString PremiumTable_OfItem(int item)
{
    return item == 0 ? kPremiumTable : item == 1 ? kRevisedPremiumTable : QString();
}

QVector<PremiumRow> PremiumList_Read(const QString& table, int kind)
{
    QVector<PremiumRow> rows;
    // The table name goes into the query, so a name other than the two known ones gives an empty
    // list before any database is opened.
    if (table != kPremiumTable && table != kRevisedPremiumTable)
        return rows;
    Master_Read(kPremiumEditDb, kPremiumEditDb, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(table, dao::dbReadOnly, {{QStringLiteral("離島識別"), kind}},
                                   QStringLiteral("車種"));
        for (; !rs.eof(); rs.moveNext()) {
            PremiumRow r;
            r.name = rs.value(QStringLiteral("車種")).toString();
            for (int i = 0; i < kPremiumPeriods; ++i)
                r.amounts[size_t(i)] = rs.value(PremiumPeriod_Columns()[size_t(i)]).toDouble();
            r.code = rs.value(QStringLiteral("車種コード")).toString();
            r.priority = rs.value(QStringLiteral("優先度")).toInt();
            rows.append(r);
        }
        return DbOk;
    });
    return rows;
}

QString PremiumCount_Text(int count)
{
    return QStringLiteral("登録件数 = ") + vb::Format(double(count), QStringLiteral("#####0")) +
           QStringLiteral("件");
}

PremiumEditResult Premium_Register(const PremiumEdit& typed)
{
    // The class is stored in the one form every lookup uses.
    PremiumEdit e = typed;
    e.row.name = PremiumClass_Name(typed.row.name);
    const QString item = itemText(PremiumTable_Items(), e.tableItem);
    const QString table = PremiumTable_OfItem(e.tableItem);
    // The question appends its verb to this string, and MasterEdit_Run holds it by reference, so
    // an error reported after the question shows it too. Item 0 and kind 0 give
    // "自賠責保険料(現行)マスター(本土用)追加" for a new class.
    QString title = item + QStringLiteral("マスター(") + itemText(IslandKind_Items(), e.kind) + u')';
    if (table.isEmpty())
        return PremiumEditResult::Refused;
    if (vb::Trim(e.row.name).isEmpty()) {
        Msg_Exclamation(item + QStringLiteral("の対象車種を指定して下さい！"), title);
        return PremiumEditResult::Refused;
    }
    // This decides only the wording of the question. The write step looks the class up again and
    // chooses between adding and changing by what is stored then.
    bool exists = false;
    const auto ask = [&] {
        for (const PremiumRow& r : PremiumList_Read(table, e.kind))
            exists |= r.name == e.row.name;
        const QString verb = exists ? QStringLiteral("変更") : QStringLiteral("追加");
        title += verb;
        return Msg_Question(QStringLiteral("車種 = [") + e.row.name + QStringLiteral("] を") + verb +
                                QStringLiteral("してよろしいですか？"),
                            title) == AnsYes;
    };
    bool changedElsewhere = false;
    const auto write = [&](dao::Database& db) {
        auto rs = db.openRecordset(table, 0, ofClass(e));
        RowValues written = valuesOf(e.row);
        if (rs.eof()) {
            // A new class enters with 優先度 0 and gets its place with the renumbering.
            rs.addNew();
            rs.setValue(QStringLiteral("車種"), e.row.name);
            rs.setValue(QStringLiteral("優先度"), 0);
            rs.setValue(QStringLiteral("離島識別"), e.kind);
        } else {
            // Only what the clerk changed from the class as listed, over the class as stored now.
            if (e.listed) {
                const RowValues base = valuesOf(*e.listed);
                const QStringList changed = Row_Changed(base, written);
                // Only columns the clerk changed are compared. If 12ヶ月 was listed as 100 and typed
                // as 120, a stored 100 is overwritten, while a stored 110 refuses the whole
                // change. A different column altered elsewhere causes no refusal and keeps its new
                // value.
                if (!Row_Changed(Row_Only(base, changed), Row_Only(storedValues(rs), changed)).isEmpty()) {
                    changedElsewhere = true;
                    return; // nothing written
                }
                written = Row_Only(written, changed);
            }
            rs.edit();
        }
        writeValues(rs, written);
        rs.update();
        // This set is finished before renumber opens its own on the same table, which then
        // includes a newly added class.
        rs.close();
        renumber(db, table, e.kind);
    };
    PremiumEditResult end = PremiumEditResult::Failed;
    const bool ok =
        DbError_Catch(title, [&] { end = premiumEndOf(MasterEdit_Run(kPremiumEditDb, title, ask, write)); });
    // The early return in the write step still yields Done, so the flag has to be looked at before
    // `end`.
    if (ok && changedElsewhere) {
        Msg_Exclamation(
            Row_RefusalText(RowGuard{RowGuard::Changed}, QStringLiteral("車種 = [") + e.row.name + u']'),
            title);
        return PremiumEditResult::Refused;
    }
    return ok ? end : PremiumEditResult::Failed;
}

PremiumEditResult Premium_Delete(const PremiumEdit& e, int listed)
{
    const QString item = itemText(PremiumTable_Items(), e.tableItem);
    const QString table = PremiumTable_OfItem(e.tableItem);
    const QString title =
        item + QStringLiteral("マスター削除(") + itemText(IslandKind_Items(), e.kind) + u')';
    if (table.isEmpty())
        return PremiumEditResult::Refused;
    if (listed == 0) {
        Msg_Exclamation(item + QStringLiteral("は登録されていないため削除できません｡"), title);
        return PremiumEditResult::Refused;
    }
    if (vb::Trim(e.row.name).isEmpty()) {
        Msg_Exclamation(QStringLiteral("削除する対象車種を指定して下さい！"), title);
        return PremiumEditResult::Refused;
    }
    // This stays Failed if an error leaves the block below before a result is set.
    PremiumEditResult end = PremiumEditResult::Failed;
    const bool ok = DbError_Catch(title, [&] {
        bool found = false;
        // The list is read afresh, so a class removed since the screen was filled is reported
        // before the question is asked.
        for (const PremiumRow& r : PremiumList_Read(table, e.kind))
            found |= r.name == e.row.name;
        if (!found) {
            Msg_Exclamation(QStringLiteral("車種 = [") + e.row.name +
                                QStringLiteral("] は登録されていないため削除できません！"),
                            title);
            end = PremiumEditResult::Refused;
            return;
        }
        const auto ask = [&] {
            int buttons = 256; // No first
            return Msg_Question(QStringLiteral("車種 = [") + e.row.name +
                                    QStringLiteral("] を削除してよろしいですか？"),
                                title, buttons) == AnsYes;
        };
        // The class as the list showed it: changed on another workstation since, in any column, it stays.
        QStringList changed;
        const auto write = [&](dao::Database& db) {
            if (e.listed) {
                auto rs = db.openRecordset(table, dao::dbReadOnly, ofClass(e));
                // All seven premiums and the code are compared, unlike a change, which looks only
                // at the columns being written. A class that is already gone leaves `changed`
                // empty, and the steps below still run.
                if (!rs.eof())
                    changed = Row_ChangedNow(valuesOf(*e.listed), storedValues(rs));
                if (!changed.isEmpty())
                    return; // nothing deleted
            }
            // Without the kind among the keys, classes of the same name under the other kinds
            // would be deleted as well.
            Row_DeleteKeyed(db, table,
                            {{QStringLiteral("車種"), e.row.name}, {QStringLiteral("離島識別"), e.kind}});
            renumber(db, table, e.kind);
        };
        end = premiumEndOf(MasterEdit_Run(kPremiumEditDb, title, ask, write));
        // MasterEdit_Run reports Done here although nothing was deleted, so the result is replaced
        // by Refused.
        if (!changed.isEmpty()) {
            Msg_Exclamation(Row_DeleteRefusalText(changed), title);
            end = PremiumEditResult::Refused;
        }
    });
    return ok ? end : PremiumEditResult::Failed;
}

std::optional<QDate> Revision_Shown(int tableItem, double revisionSerial)
{
    if (vb::IsZeroDate(revisionSerial))
        return std::nullopt;
    const QDate first = vb::dateOf(revisionSerial);
    // The stored date is the first day of the revised premiums. A stored 2023/04/01 shows as
    // 2023/03/31 for item 0 and unchanged for any other item.
    return tableItem == 0 ? first.addDays(-1) : first;
}

bool Revision_Set(int tableItem, const QDate& shown)
{
    // The reverse of Revision_Shown: 2023/03/31 entered for item 0 is stored as 2023/04/01. Both
    // must shift by the same day, or the date would move each time it is shown and set again.
    const QDate first = tableItem == 0 ? shown.addDays(1) : shown;
    return writeRevision(first.toString(QStringLiteral("yyyy/MM/dd")), vb::toSerial(first));
}

bool Revision_Clear()
{
    // The zero time in the file goes with serial 0 in memory, which Revision_Shown takes as no
    // pending revision.
    return writeRevision(QStringLiteral("0:00:00"), 0);
}

} // namespace lm::forms
