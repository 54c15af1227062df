/*
 * Lists, registers, deletes and searches the insurers of M損保, with the insurer's name as the key.
 * Insurer_Register and Insurer_Delete both give MasterEdit_Run a question and a write callback,
 * inside DbError_Catch. The write compares the row as the clerk saw it with the row as stored now
 * and, on a conflict, writes nothing and leaves a mark in a captured local, which becomes a
 * message and Refused after the run. Each completed write ends by renumbering 優先度.
 */
#include "forms/insurance/insurer_editor.h"

#include "store/row_edit.h"
#include "store/row_write.h"

#include "base/messages.h"
#include "forms/insurance/master_edit.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/master_paths.h"

namespace lm::forms
{

namespace
{

const QString kInsurerMasterDb = QStringLiteral("各種マスター");
const QString kTable = QStringLiteral("M損保");
const QString kTitle = QStringLiteral("損保マスター");

// The order is that of InsurerFields, and other code relies on the positions: 0 is the name, 1 the
// formal name, 2 to 5 the agency codes and 6 the company code.
const std::array<QString, kInsurerFields>& columns()
{
    static const std::array<QString, kInsurerFields> c{
        QStringLiteral("損保会社名"),     QStringLiteral("正式社名"),       QStringLiteral("代理店コード１"),
        QStringLiteral("代理店コード２"), QStringLiteral("代理店コード３"), QStringLiteral("代理店コード４"),
        QStringLiteral("損保会社コード")};
    return c;
}

void renumberInsurers(dao::Database& db)
{
    auto rs = db.openRecordset(kTable, 0, {}, QStringLiteral("優先度"));
    Priorities_Renumber(rs);
}

InsurerEditResult endOf(MasterEditResult end)
{
    switch (end) {
    case MasterEditResult::GaveUp:
        return InsurerEditResult::GaveUp;
    case MasterEditResult::Declined:
        return InsurerEditResult::Declined;
    case MasterEditResult::Done:
        return InsurerEditResult::Done;
    // Any other outcome of the run counts as a failure.
    default:
        return InsurerEditResult::Failed;
    }
}

int indexOf(const QVector<InsurerListRow>& list, const QString& name)
{
    // Rows with a Null name are passed over, because the list holds their name as an empty text
    // that could otherwise match. The comparison is exact, without trimming.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].named && list[i].fields[0] == name)
            return i;
    return -1;
}

// The columns after the name, as the list shows them.
RowValues insurerValues(const InsurerFields& f)
{
    RowValues out;
    // Starts at 1 because the name is the key that finds the row; it is neither compared nor
    // rewritten.
    for (int i = 1; i < kInsurerFields; ++i)
        out.push_back({columns()[size_t(i)], f[size_t(i)]});
    return out;
}

// The row of the name as stored now in the columns of `shown`, as the list reads them.
RowValues insurerStoredNow(dao::Recordset& rs, const RowValues& shown)
{
    RowValues now = Row_ValuesIn(rs, Row_Columns(shown));
    // Made text as in InsurerList_Read, so a Null column counts as the empty text the clerk saw
    // and not as a change.
    for (auto& [column, value] : now)
        value = value.toString();
    return now;
}

} // namespace

QVector<InsurerListRow> InsurerList_Read()
{
    QVector<InsurerListRow> rows;
    Master_Read(kInsurerMasterDb, kInsurerMasterDb, kTable, [&](dao::Database& db, MasterCall&) -> DbResult {
        auto rs = db.openRecordset(kTable, dao::dbReadOnly, {}, QStringLiteral("優先度"));
        for (; !rs.eof(); rs.moveNext()) {
            InsurerListRow r;
            // Rows without a name stay in this list, and as toString() turns Null into an empty
            // text, this flag is what still tells them apart.
            r.named = !rs.value(columns()[0]).isNull();
            for (int i = 0; i < kInsurerFields; ++i)
                r.fields[size_t(i)] = rs.value(columns()[size_t(i)]).toString();
            rows.append(r);
        }
        return DbOk;
    });
    return rows;
}

QString Insurer_Question(const QString& name, const QString& formal, bool adding)
{
    QString q;
    // Up to four characters need no notice. Six are shown split 4 and 2, nine 5 and 4, ten 5 and
    // 5.
    if (name.size() > 4) {
        // The certificate prints the name in two lines of four characters; a longer one whole, in two
        // halves printed smaller.
        const int split = name.size() > 8 ? int((name.size() + 1) / 2) : 4;
        q += QStringLiteral("適合証には「") + name.left(split) + QStringLiteral("」と「") + name.mid(split) +
             QStringLiteral("」のように") + QStringLiteral("上下2段で分割印字されます｡\r\n");
    }
    // Only a reminder within the question; a blank formal name does not stop the registration.
    if (vb::Trim(formal).isEmpty())
        q += QStringLiteral("本システムで保険集計表を発行する場合は正式社名も登録して下さい｡\r\n");
    return q + QStringLiteral("損保会社名 = [") + name + QStringLiteral("] を") +
           (adding ? QStringLiteral("追加") : QStringLiteral("変更")) +
           QStringLiteral("してよろしいですか？");
}

InsurerEditResult Insurer_Register(const InsurerFields& fields, const std::optional<InsurerFields>& listed)
{
    const QString& name = fields[0];
    // Trimmed for this check only; the name is looked up and stored as typed.
    if (vb::Trim(name).isEmpty()) {
        Msg_Exclamation(QStringLiteral("損保会社名を入力して下さい｡"), kTitle);
        return InsurerEditResult::Refused;
    }
    QString title = kTitle;
    // Reads the list anew, so the question says 追加 or 変更 by what is stored at that moment. The
    // title it completes is used again for the refusal message at the end.
    const auto ask = [&] {
        const bool adding = indexOf(InsurerList_Read(), name) < 0;
        title += adding ? QStringLiteral("追加") : QStringLiteral("変更");
        return Msg_Question(Insurer_Question(name, fields[1], adding), title) == AnsYes;
    };
    bool changedElsewhere = false;
    const auto write = [&](dao::Database& db) {
        auto rs = db.openRecordset(kTable, 0, {{columns()[0], name}});
        RowValues written = insurerValues(fields);
        // Whether to add or change is decided here from the table itself, not from the answer
        // worked out for the question.
        if (rs.eof()) {
            // A new insurer enters first: 優先度 0 becomes 1 with the renumbering.
            rs.addNew();
            rs.setValue(columns()[0], name);
            rs.setValue(QStringLiteral("優先度"), 0);
        } else {
            // Only what the clerk changed from the row as listed, over the row as stored now.
            if (listed) {
                const RowValues base = insurerValues(*listed);
                const QStringList changed = Row_Changed(base, written);
                const RowValues now = insurerStoredNow(rs, base);
                // Only columns the clerk changed can conflict. If the clerk edited the formal name
                // while another workstation changed an agency code, both changes survive; if both
                // altered the formal name, the save is refused.
                if (!Row_Changed(Row_Only(base, changed), Row_Only(now, changed)).isEmpty()) {
                    changedElsewhere = true;
                    return; // nothing written
                }
                // Leaves columns the clerk did not touch at their stored values. Without a listed
                // row to compare with, all columns after the name are written.
                written = Row_Only(written, changed);
            }
            rs.edit();
        }
        for (const auto& [column, value] : written)
            rs.setValue(column, value);
        // The row must be stored before the renumbering reads the table, or a new insurer would be
        // left out of it.
        rs.update();
        rs.close();
        renumberInsurers(db);
    };
    InsurerEditResult end = InsurerEditResult::Failed;
    const bool ok = DbError_Catch(QStringLiteral("損保関係"), [&] {
        end = endOf(MasterEdit_Run(kInsurerMasterDb, QStringLiteral("損保関係"), ask, write));
    });
    // The write callback returns nothing, so the run's own result cannot tell of the conflict; the
    // flag does, and the message comes only after the run has ended.
    if (ok && changedElsewhere) {
        Msg_Exclamation(
            Row_RefusalText(RowGuard{RowGuard::Changed}, QStringLiteral("損保会社名 = [") + name + u']'),
            title);
        return InsurerEditResult::Refused;
    }
    return ok ? end : InsurerEditResult::Failed;
}

InsurerEditResult Insurer_Delete(const QString& name, int listed, const std::optional<InsurerFields>& shown)
{
    const QString title = QStringLiteral("損保マスター削除");
    // A count of 0 is tested first and chooses the message, so an empty list is reported even when
    // the name is blank too.
    if (listed == 0 || vb::Trim(name).isEmpty()) {
        Msg_Exclamation(listed == 0 ? QStringLiteral("損保会社名が登録されていないため削除できません｡")
                                    : QStringLiteral("削除する損保会社名を入力して下さい｡"),
                        title);
        return InsurerEditResult::Refused;
    }
    InsurerEditResult end = InsurerEditResult::Failed;
    const bool ok = DbError_Catch(QStringLiteral("損保関係"), [&] {
        // Looks in the table rather than trusting the list on screen, and does so within
        // DbError_Catch because this read can fail as well.
        if (indexOf(InsurerList_Read(), name) < 0) {
            Msg_Exclamation(QStringLiteral("損保会社名 = [") + name +
                                QStringLiteral("] は登録されていないため削除できません｡"),
                            title);
            end = InsurerEditResult::Refused;
            return;
        }
        const auto ask = [&] {
            int buttons = 256; // No first
            return Msg_Question(QStringLiteral("損保会社名 = [") + name +
                                    QStringLiteral("] を削除してよろしいですか？"),
                                title, buttons) == AnsYes;
        };
        // The row as the list showed it: changed on another workstation since, in any column, it stays.
        QStringList changed;
        const auto write = [&](dao::Database& db) {
            // Without a shown row there is nothing to compare and the deletion goes ahead. A row
            // that has vanished meanwhile leaves the list of changes empty too.
            if (shown) {
                auto rs = db.openRecordset(kTable, dao::dbReadOnly, {{columns()[0], name}});
                if (!rs.eof())
                    changed =
                        Row_ChangedNow(insurerValues(*shown), insurerStoredNow(rs, insurerValues(*shown)));
                if (!changed.isEmpty())
                    return; // nothing deleted
            }
            Row_DeleteKeyed(db, kTable, {{columns()[0], name}});
            // Closes the gap the deleted row leaves in 優先度.
            renumberInsurers(db);
        };
        end = endOf(MasterEdit_Run(kInsurerMasterDb, QStringLiteral("損保関係"), ask, write));
        // Overrides the run's result, which does not know that the write held back.
        if (!changed.isEmpty()) {
            Msg_Exclamation(Row_DeleteRefusalText(changed), title);
            end = InsurerEditResult::Refused;
        }
    });
    return ok ? end : InsurerEditResult::Failed;
}

int Insurer_Search(const QVector<InsurerListRow>& list, const QString& name)
{
    const QString title = QStringLiteral("損保マスター検索");
    if (list.isEmpty()) {
        Msg_Exclamation(QStringLiteral("損保会社名が登録されていないため検索できません｡"), title);
        return -1;
    }
    if (vb::Trim(name).isEmpty()) {
        Msg_Exclamation(QStringLiteral("損保会社名を入力して下さい｡"), title);
        return -1;
    }
    // The position counts the nameless rows as well, so it fits the list exactly as it was passed
    // in.
    const int found = indexOf(list, name);
    if (found < 0)
        Msg_Exclamation(QStringLiteral("損保会社名で検索しましたが見つかりませんでした｡"), title);
    return found;
}

bool InsurerEJibai_Take(InsurerFields& fields, const QString& formalName, const QString& code)
{
    const QString shortName = vb::Trim(fields[0]);
    // A formal name that contains the short name is taken without asking; otherwise the clerk
    // confirms. The trim serves this comparison only and fields[0] keeps its text.
    if (!formalName.contains(shortName)) {
        const QString q = QStringLiteral("損保会社名(略称) [") + fields[0] + QStringLiteral("]\r\n") +
                          QStringLiteral("正式名称 [") + formalName + QStringLiteral("] を\r\n") +
                          QStringLiteral("設定しようとしています。　よろしいですか?");
        if (Msg_Question(q, QStringLiteral("正式名称設定")) != AnsYes)
            return false;
    }
    // Changes only the caller's fields, both together; nothing is stored until Insurer_Register
    // runs. After a refusal they are untouched.
    fields[1] = formalName;
    fields[6] = code;
    return true;
}

} // namespace lm::forms
