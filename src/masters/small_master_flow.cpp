/*
 * Carries out the small-master window's commands on a snapshot of its state and hands back an
 * outcome telling the window where to put the focus and whether to read the rows again or close. A
 * switch of kind marks the layout as stale and asks for a reload, and the rows are then read by a
 * separate call. A command passes its checks first, then either writes the two weight-tax amounts
 * itself or runs the dialog it was given. Database errors end here as messages: a failed switch or
 * row read also sets the shared abort flag, while a failed command leaves the window open.
 */
#include "masters/small_master_flow.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/env/prompter.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

namespace lm::masters
{

namespace
{

const char* const kCommandTags[] = {"登録", "削除", "表示消去"};

QString switchTitle()
{
    return QStringLiteral("各種ﾏｽﾀｰ(Combo1_Click)");
}

// A table that could not be read stops the work on the window.
void abortOn(const dao::DaoError& e)
{
    Msg_Exclamation(e.description() + QStringLiteral("\r\n作業を中断します｡"), switchTitle());
    runState().WorkAbort = true;
}

// The weight-tax change in place: the two amounts checked, the database waited on, the question, the write.
// The grid takes the focus again, the command done.
SmOutcome gridAgain(OtherMstSnapshot& s)
{
    // Cleared here so that each path ending through this function also ends the command; while
    // `busy` is set, the row copy leaves the entry fields alone.
    s.busy = false;
    SmOutcome out;
    out.request.focus = Control<OtherMstControl>{OtherMstControl::TDBGrid1};
    return out;
}

SmOutcome changeWeightTax(OtherMstSnapshot& s, const QString& title, const QString& key,
                          const QVariant& privateUse, const QVariant& businessUse,
                          const std::function<bool(const QString& dbPath)>& wait)
{
    if (const std::optional<SmRefusal> refused = WeightTax_Check(privateUse, businessUse)) {
        Msg_Exclamation(refused->message, title);
        // Refused: the empty field keeps the focus.
        SmOutcome out;
        out.request.focus = Control<OtherMstControl>{OtherMstControl::ImNumber1, refused->field};
        return out;
    }
    // The wait comes before the question and the database is opened only after the answer, so no
    // connection made here stays open while the clerk decides.
    const QString path = Master_FilePath(SmallMaster_Kind(s.shown.kind).dbFile);
    if (!wait(path))
        return gridAgain(s);
    if (Msg_Question(QStringLiteral("この車種の重量税額を変更しますか？"), title) != AnsYes)
        return gridAgain(s);
    auto db = dao::Database::openKept(path);
    const bool changed = WeightTax_Change(*db, s.shown.kind, key, privateUse.toInt(), businessUse.toInt());
    db->close();
    if (!changed)
        Msg_Exclamation(QStringLiteral("変更する車種がありません｡"), title);
    SmOutcome out = gridAgain(s);
    // The reload is asked for even when no row was changed, so the grid then shows what the table
    // really holds.
    out.request.reload = true;
    s.standOn = key.trimmed();
    return out;
}

} // namespace

QString OtherMst_FieldText(const OtherMstSnapshot& s, SmField f)
{
    return s.fields[size_t(f)].toString().trimmed();
}

bool SmallMaster_WaitFree(const QString& dbPath)
{
    return Db_WaitUnlocked(dbPath) != 0;
}

SmOutcome SmallMasterFlow_Switch(OtherMstSnapshot& s, int position,
                                 const std::function<bool(const QString& dbPath)>& wait)
{
    // Taken before the switch, because a dropped kind leaves `s.list` and `position` would then
    // name another entry or none.
    const int wanted = position >= 0 && position < s.list.size() ? s.list[position].kind : -1;
    SmSwitch result = SmSwitch::Unchanged;
    try {
        result = SmallMaster_Switch(s.list, position, s.shown, s.hold, wait);
    } catch (const dao::DaoError& e) {
        abortOn(e);
        return SmOutcome::close();
    }
    if (result == SmSwitch::Dropped)
        Msg_Exclamation(SmallMaster_InUseMessage(SmallMaster_Kind(wanted).tableCode), switchTitle());
    if (result != SmSwitch::Switched && result != SmSwitch::Dropped)
        return {};
    s.laidOut = false;
    SmOutcome out = gridAgain(s);
    out.request.reload = true;
    return out;
}

std::optional<SmRows> SmallMasterFlow_Rows(int kind)
{
    const QStringList columns = SmallMaster_Columns(kind);
    try {
        SmRows out;
        auto db = dao::Database::openKept(Master_FilePath(SmallMaster_Kind(kind).dbFile), true);
        {
            // The inner block ends the recordset's life before the count is read and the database
            // closed.
            dao::Recordset rs = db->openRecordset(SmallMaster_TableName(*db, kind), dao::dbReadOnly);
            for (; !rs.eof(); rs.moveNext()) {
                QVariantList row;
                for (const QString& c : columns)
                    row << rs.value(c);
                out.cells << row;
            }
        }
        out.countText = RecCount_Text(SmallMaster_Count(*db, kind));
        db->close();
        return out;
    } catch (const dao::DaoError& e) {
        // Rows read before the error are discarded; the caller gets all of them or nothing.
        abortOn(e);
        return std::nullopt;
    }
}

SmOutcome SmallMasterFlow_Command(OtherMstSnapshot& s, int index,
                                  const std::function<bool(const QString& dbPath)>& wait,
                                  const std::function<void()>& dialog)
{
    if (index < 0 || index > 2 || s.shown.position < 0 || !s.shown.writable)
        return SmOutcome::stay();
    // Without a current row this stays empty: the car-name check below is skipped and the dialog
    // still runs.
    const std::optional<QVariantList> row =
        s.row >= 0 && s.row < s.rows.size() ? std::optional<QVariantList>(s.rows[s.row]) : std::nullopt;
    const QString title =
        SmallMaster_CommandTitle(s.list[s.shown.position].caption, QString::fromUtf8(kCommandTags[index]));
    try {
        // Only 変更 has work to do for these kinds; 削除 and 追加 just give the focus back to the grid.
        if (SmallMaster_Kind(s.shown.kind).group == SmKindGroup::WeightTax)
            return index == 0 ? changeWeightTax(s, title, s.fields[size_t(SmField::Text1_0)].toString(),
                                                s.fields[size_t(SmField::Number1)],
                                                s.fields[size_t(SmField::Number2)], wait)
                              : gridAgain(s);
        // A renamed or removed car name would leave the vehicles and databases that name it behind; a
        // removed one also those that name it by its code.
        if (s.shown.kind == 1 && index != 2 && row) {
            // Cells 0 and 1 are the code and the name, in the column order the rows were read in.
            const std::optional<int> code =
                index == 1 ? std::optional<int>(row->value(0).toInt()) : std::nullopt;
            if (CarNameInUse_Check(row->value(1).toString(), code)) {
                Msg_Exclamation(index == 0 ? QStringLiteral("この車名は使用されているため変更できません！")
                                           : QStringLiteral("この車名は使用されているため削除できません！"),
                                title);
                return gridAgain(s);
            }
        }
    } catch (const dao::DaoError& e) {
        // Unlike a failed switch, this does not set the abort flag; it also catches errors thrown
        // by the weight-tax write.
        Msg_Exclamation(e.description(), title);
        return gridAgain(s);
    }
    SmallMasterFlow_Dialog(s, index, dialog);
    return gridAgain(s);
}

void SmallMasterFlow_Dialog(const OtherMstSnapshot& s, int index, const std::function<void()>& dialog)
{
    try {
        dialog();
    } catch (const dao::DaoError& e) {
        SmallMasterFlow_DialogFailed(s, index, e);
    }
}

std::optional<QString> SmallMaster_RowKey(int kind, const QString& code)
{
    // The key is the value of the first criterion, trimmed like the `standOn` key of a weight-tax
    // change.
    const dao::Criteria c = SmallMaster_CodeCriteria(kind, code);
    if (c.isEmpty())
        return std::nullopt;
    return c[0].value.toString().trimmed();
}

// Needs `index` from 0 to 2 and a shown position that lies in the list, as both are used as
// subscripts unchecked.
void SmallMasterFlow_DialogFailed(const OtherMstSnapshot& s, int index, const dao::DaoError& e)
{
    Msg_Exclamation(e.description(), SmallMaster_CommandTitle(s.list[s.shown.position].caption,
                                                              QString::fromUtf8(kCommandTags[index])));
}

} // namespace lm::masters
