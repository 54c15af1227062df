/*
 * Lists, adds, changes and deletes the rows of small code-and-name tables, one table per kind,
 * with parts carrying a unit and a part code as well. A command first checks the entry without
 * touching the database, waits for the file to be free, reads the stored row, and asks the user.
 * Because other workstations may write while the question stands open, the row is compared again
 * with what the user saw before anything is written. Refusals are told here and come back as a
 * focus field or a refused flag; database errors are reported here and leave the result's changed
 * flag false.
 */
#include "service/masters/mst1_rules.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/row_edit.h"
#include "store/row_write.h"

namespace lm::service
{

namespace
{

const QString kRegisterTitle = QStringLiteral("ｻｸﾚﾑﾏｽﾀｰ追加･変更");
const QString kDeleteTitle = QStringLiteral("ｻｸﾚﾑﾏｽﾀｰ削除");
const QString kCr = QStringLiteral("\r");
// Tables that lose their rows along with a deleted part. Their 部品コード is matched against the part's
// number, unlike the column of that name in the parts table, which is read as text.
const QStringList kPartTables = {QStringLiteral("N交換時期"), QStringLiteral("N作業時間"),
                                 QStringLiteral("N部品代")};

QString databasePath()
{
    return cfgpath::join(storeState().DataBaseDir, QStringLiteral("サクレム(M).mdb"));
}

std::shared_ptr<dao::Database> openMaster(bool readOnly)
{
    return dao::Database::open(databasePath(), readOnly);
}

// Should a number occur twice, the row with the lowest rowid is taken, so repeated reads settle on
// the same one. For kinds other than parts the unit stays 0 and the part code empty, because those
// columns are not read.
std::optional<MstRow> rowOf(dao::Database& db, const MstKind& kind, int code)
{
    dao::Recordset rs = db.openQuery(QStringLiteral("SELECT * FROM ") + db.qualified(kind.table) +
                                         QStringLiteral(" WHERE \"コード\" = ? ORDER BY rowid LIMIT 1"),
                                     {code}, kind.table);
    if (rs.eof())
        return std::nullopt;
    MstRow r{rs.value(QStringLiteral("コード")).toInt(), rs.value(QStringLiteral("名称")).toString()};
    if (kind.parts()) {
        r.unit = rs.value(QStringLiteral("単位")).toInt();
        r.partCode = rs.value(QStringLiteral("部品コード")).toString();
    }
    return r;
}

int countOf(dao::Database& db, const MstKind& kind)
{
    dao::Recordset rs = db.openQuery(
        QStringLiteral("SELECT Count(*) AS \"Total Cnt\" FROM ") + db.qualified(kind.table), {}, kind.table);
    return rs.value(0).toInt();
}

// The comparison is with the stored text as it stands, so callers pass the name already put
// through Mst1_NormalName.
bool nameTaken(dao::Database& db, const MstKind& kind, const QString& name)
{
    dao::Recordset rs = db.openQuery(QStringLiteral("SELECT 1 FROM ") + db.qualified(kind.table) +
                                         QStringLiteral(" WHERE \"名称\" = ? LIMIT 1"),
                                     {name}, kind.table);
    return !rs.eof();
}

QString prompt(int code, const QString& name, const QString& question)
{
    // The name is appended after arg() has run, so a "%1" typed into a name stays as typed.
    return QStringLiteral("[ %1 ]-[ ").arg(code) + name + QStringLiteral("　]") + kCr + question;
}

// A database error of a command: the engine's text, without the abort line.
// The columns the screen edits of a row: the name, and for the parts their unit and part code.
RowValues valuesOf(const MstKind& kind, const MstRow& r)
{
    // The name must stay second in this list: the refusal message of Mst1_Register picks it out by
    // index 1.
    RowValues out{{QStringLiteral("コード"), r.code}, {QStringLiteral("名称"), r.name}};
    if (kind.parts())
        out << std::pair<QString, QVariant>{QStringLiteral("単位"), r.unit}
            << std::pair<QString, QVariant>{QStringLiteral("部品コード"), r.partCode};
    return out;
}

// A row as the messages name it: "[ 4 ]-[ オイル　]".
QString rowName(int code, const QString& name)
{
    return QStringLiteral("[ ") + QString::number(code) + QStringLiteral(" ]-[ ") + name +
           QStringLiteral("　]");
}

void report(const dao::DaoError& e, const QString& title)
{
    // The error has to be put into the error state first, since DbError_Report is handed nothing
    // but the title.
    Err_FromDao(e, QStringLiteral("****"));
    DbError_Report(title);
}

} // namespace

const QVector<MstKind>& Mst1_Kinds()
{
    // The 24 agrees with kPartSlots in Mst1_Register, and the 10 with the limit written out in
    // Mst1_CountText; a changed limit has to be changed there too. The table name also matters
    // beyond the queries, as MstKind::parts() recognises the parts by it.
    static const QVector<MstKind> kinds = {{QStringLiteral("部品名"), QStringLiteral("N部品名"), 24},
                                           {QStringLiteral("運転条件"), QStringLiteral("N運転条件"), 10},
                                           {QStringLiteral("車格"), QStringLiteral("N車格"), 10},
                                           {QStringLiteral("難易度"), QStringLiteral("N難易度"), 10},
                                           {QStringLiteral("点検者"), QStringLiteral("N点検者"), 10},
                                           {QStringLiteral("部品単位"), QStringLiteral("N部品単位"), 10}};
    return kinds;
}

// An empty table gives an empty list, while a failed read gives no list at all, so the caller can
// tell the two apart. The error has then already been shown under the given title.
std::optional<QVector<MstRow>> Mst1_Rows(const MstKind& kind, const QString& title)
{
    try {
        auto db = openMaster(true);
        QVector<MstRow> rows;
        {
            // The recordset lives in a block of its own so that it is gone before the database is
            // closed.
            dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(kind.table) +
                                                  QStringLiteral(" ORDER BY rowid"),
                                              {}, kind.table);
            for (; !rs.eof(); rs.moveNext()) {
                MstRow r{rs.value(QStringLiteral("コード")).toInt(),
                         rs.value(QStringLiteral("名称")).toString()};
                if (kind.parts()) {
                    r.unit = rs.value(QStringLiteral("単位")).toInt();
                    r.partCode = rs.value(QStringLiteral("部品コード")).toString();
                }
                rows << r;
            }
        }
        db->close();
        return rows;
    } catch (const dao::DaoError& e) {
        // A locked table gets a message naming it. The text speaks of removing the kind from the
        // list, but nothing is removed here: the empty return value is what tells the caller.
        if (e.isLockError()) {
            // The engine's own number with the screen's text: shown without the abort line.
            ErrState& err = currentError();
            err.number = e.number();
            err.source = QStringLiteral("****");
            err.description = QStringLiteral("他の処理で[") + kind.table +
                              QStringLiteral("]が使用されている為、ｵｰﾌﾟﾝ出来ませんでした。") + kCr +
                              QStringLiteral("種類ﾘｽﾄから削除します。");
        } else {
            Err_FromDao(e, QStringLiteral("ｻｸﾚﾑ(M)"));
        }
        DbError_Report(title);
        return std::nullopt;
    }
}

QString Mst1_CountText(const MstKind& kind, int count)
{
    // The closing 0 of the pattern makes an empty table read 0件 instead of leaving the number out.
    return QStringLiteral("登録件数 = ") + vb::Format(double(count), QStringLiteral("#####0")) +
           (kind.parts() ? QStringLiteral("件") : QStringLiteral("件 (最大10件)"));
}

QString Mst1_NormalName(const QString& name)
{
    // For example " ｵｲﾙ " becomes "オイル". A name of nothing but blanks becomes empty, which
    // Mst1_Register refuses.
    return vb::StrConv(vb::TrimAll(name), vb::vbWide);
}

// Adds when the number has no stored row and changes the row otherwise; the user does not choose
// between the two. Checks run from the number over the unit to the name, and the first that fails
// sets the focus and ends the command. The changed flag is set only at the very end, so every
// earlier return reports an unchanged table.
MstResult Mst1_Register(const MstKind& kind, const MstEntry& entry, const std::optional<MstRow>& listed)
{
    MstResult res;
    if (!entry.number) {
        Msg_Exclamation(QStringLiteral("番号を入力してください。"), kRegisterTitle);
        res.focus = MstFocus::Number;
        return res;
    }
    // A part's number is its slot in the schedules' 24 places: the loader takes no other.
    constexpr int kPartSlots = 24;
    // For parts 1 and 24 pass while 0 and 25 are refused. The other kinds take any number here and
    // are limited only by their row count.
    if (kind.parts() && (*entry.number < 1 || *entry.number > kPartSlots)) {
        Msg_Exclamation(QStringLiteral("部品番号は１～２４で入力してください。"), kRegisterTitle);
        res.focus = MstFocus::Number;
        return res;
    }
    if (kind.parts() && entry.unit < 0) {
        Msg_Exclamation(QStringLiteral("単位がｾｯﾄされていません。"), kRegisterTitle);
        res.focus = MstFocus::Unit;
        return res;
    }
    const QString name = Mst1_NormalName(entry.name);
    if (name.isEmpty()) {
        Msg_Exclamation(QStringLiteral("名称が入力されていません。"), kRegisterTitle);
        res.focus = MstFocus::Name;
        return res;
    }
    // A zero ends the command without a message from here and without moving the focus.
    if (Db_WaitUnlocked(databasePath()) == 0)
        return res;
    const int code = *entry.number;
    try {
        auto db = openMaster(false);
        const std::optional<MstRow> stored = rowOf(*db, kind, code);
        QString question;
        if (!stored) {
            // These two checks spare the user a pointless question. They do not settle the matter,
            // and are made again inside the transaction.
            if (countOf(*db, kind) >= kind.maxRows) {
                db->close();
                Msg_Critical(QStringLiteral("これ以上登録できません。"), kRegisterTitle);
                return res;
            }
            if (nameTaken(*db, kind, name)) {
                db->close();
                Msg_Exclamation(name + QStringLiteral("は既に登録されています。"), kRegisterTitle);
                return res;
            }
            question = QStringLiteral(" を追加してよろしいですか。");
        } else if (!kind.parts()) {
            // The question depends on what would change. A kind without parts has only its name to
            // change; for a part, a new name is told apart from a new unit or part code, since a
            // rename also affects the data recorded under that number.
            question = QStringLiteral("の名称を変更してよろしいですか。");
        } else if (Mst1_NormalName(stored->name) != name) {
            // The names of parts 1 to 14 are fixed: renaming 14 is refused, renaming 15 asks
            // first. Their unit and part code can still be changed, because an equal name leads to
            // the last branch.
            if (code < 15) {
                db->close();
                Msg_Critical(QStringLiteral("部品番号１～１４の部品名は変更できません。"), kRegisterTitle);
                res.focus = MstFocus::Number;
                return res;
            }
            question = QStringLiteral("に名称を変更するとこれまでのこのコードのデータの") + kCr +
                       QStringLiteral("名称も全て新しい名称になります。") + kCr +
                       QStringLiteral("本当によろしいですか？");
        } else {
            question = QStringLiteral("の部品単位・部品コードを変更してよろしいですか。");
        }
        // The question comes first: no transaction is held while the user answers.
        if (Msg_Question(prompt(code, name, question), kRegisterTitle) != 6) {
            db->close();
            return res;
        }
        if (!stored) {
            // The add, inside one transaction over the table as it is now.
            dao::Transaction t = db->beginTrans();
            QString refusal;
            // The table is checked afresh, as another workstation may have added rows while the
            // question was open. Only the first reason found is told: the number, then the row
            // limit, then the name.
            if (rowOf(*db, kind, code))
                refusal = rowName(code, name) + QStringLiteral("は他の端末で登録されています｡");
            else if (countOf(*db, kind) >= kind.maxRows)
                refusal = QStringLiteral("これ以上登録できません。");
            else if (nameTaken(*db, kind, name))
                refusal = name + QStringLiteral("は既に登録されています。");
            if (!refusal.isEmpty()) {
                // The transaction ends and the database closes before the message appears, so
                // neither is held while the user reads it.
                t.rollback();
                db->close();
                Msg_Exclamation(refusal, kRegisterTitle);
                res.refused = true;
                return res;
            }
            RowValues row{{QStringLiteral("コード"), code}, {QStringLiteral("名称"), name}};
            if (kind.parts())
                row += RowValues{{QStringLiteral("単位"), entry.unit},
                                 {QStringLiteral("部品コード"), entry.partCode}};
            Row_InsertColumns(*db, kind.table, row);
            t.commit();
        } else {
            // The change: only what the entry changed from the row as listed (or, for a number the list
            // did not hold, as read for the question), over the row as stored now.
            // A name the list showed in its stored form (full width, no blanks around) is no change when
            // the box still holds that form.
            const RowValues base = valuesOf(kind, listed ? *listed : *stored);
            MstRow shown = listed ? *listed : *stored;
            shown.name = Mst1_NormalName(shown.name);
            const RowValues mine = valuesOf(kind, MstRow{code, name, entry.unit, entry.partCode});
            const QStringList changed = Row_Changed(valuesOf(kind, shown), mine);
            const RowGuard g = Row_SaveIfUnchanged(
                *db, Row_Only(base, changed),
                [&]() -> std::optional<RowValues> {
                    const std::optional<MstRow> now = rowOf(*db, kind, code);
                    return now ? std::optional<RowValues>(Row_Only(valuesOf(kind, *now), changed))
                               : std::nullopt;
                },
                [&] {
                    Row_UpdateColumns(*db, kind.table, Row_Only(mine, changed),
                                      QStringLiteral("\"コード\" = ?"), {code});
                });
            // Comes before the outcome is tested, so that a failed write is not told to the user
            // as a change by another workstation.
            Row_ThrowIfFailed(g);
            if (g.outcome != RowGuard::Saved) {
                db->close();
                // The message names the row by its listed name, not by the one just typed, which
                // was never stored.
                Msg_Exclamation(Row_RefusalText(g, rowName(code, base.value(1).second.toString())),
                                kRegisterTitle);
                res.refused = true;
                return res;
            }
        }
        db->close();
        res.changed = true;
    } catch (const dao::DaoError& e) {
        report(e, kRegisterTitle);
    }
    return res;
}

// An empty list ends the command silently. Otherwise it runs like Mst1_Register: check the number,
// wait for the file, read the row, ask, then compare and write. A missing row is reported before
// the ban on parts 1 to 14 is looked at, so an absent part 5 is told as not registered.
MstResult Mst1_Delete(const MstKind& kind, const MstEntry& entry, int listedRows,
                      const std::optional<MstRow>& listed)
{
    MstResult res;
    if (listedRows == 0)
        return res;
    if (!entry.number) {
        Msg_Exclamation(QStringLiteral("番号を入力してください。"), kDeleteTitle);
        res.focus = MstFocus::Number;
        return res;
    }
    if (Db_WaitUnlocked(databasePath()) == 0)
        return res;
    const int code = *entry.number;
    try {
        auto db = openMaster(false);
        const std::optional<MstRow> stored = rowOf(*db, kind, code);
        if (!stored) {
            db->close();
            Msg_Exclamation(QString::number(code) + QStringLiteral(" は登録されていないため削除出来ません。"),
                            kDeleteTitle);
            return res;
        }
        if (kind.parts() && code < 15) {
            db->close();
            Msg_Exclamation(QStringLiteral("部品番号１～１４の部品は削除できません。"), kDeleteTitle);
            res.focus = MstFocus::Number;
            return res;
        }
        const QString question = kind.parts() ? QStringLiteral("を削除するとこれまでのサクレムでこの部品の") +
                                                    kCr + QStringLiteral("データは表示されなくなります。") +
                                                    kCr + QStringLiteral("本当によろしいですか？")
                                              : QStringLiteral("を削除してよろしいですか。");
        int buttons = 256; // No is the default
        // The question shows the stored name, not the text in the name box, so the user sees which
        // row will really go.
        if (Msg_Question(prompt(code, stored->name, question), kDeleteTitle, buttons) != 6) {
            db->close();
            return res;
        }
        // The row as the list showed it (else as the question named it): changed on another workstation
        // since, in any column, it stays; a row already gone is no error.
        const auto valuesOf = [&](const MstRow& r) {
            RowValues v{{QStringLiteral("名称"), r.name}};
            if (kind.parts())
                v << std::pair{QStringLiteral("単位"), QVariant(r.unit)}
                  << std::pair{QStringLiteral("部品コード"), QVariant(r.partCode)};
            return v;
        };
        const RowGuard g = Row_DeleteIfUnchanged(
            *db, valuesOf(listed ? *listed : *stored),
            [&]() -> std::optional<RowValues> {
                const std::optional<MstRow> now = rowOf(*db, kind, code);
                return now ? std::optional<RowValues>(valuesOf(*now)) : std::nullopt;
            },
            [&] {
                Row_DeleteKeyed(*db, kind.table, {{QStringLiteral("コード"), code}}, true);
                // The per-part rows go in the same step as the part itself, so the comparison
                // guards them too: if the part was changed elsewhere, they stay as well.
                if (kind.parts())
                    for (const QString& part : kPartTables)
                        Row_DeleteKeyed(*db, part, {{QStringLiteral("部品コード"), code}}, true);
            });
        Row_ThrowIfFailed(g);
        db->close();
        // Only a changed row is a refusal. A row that was already gone falls through and sets the
        // changed flag like a deletion made here.
        if (g.outcome == RowGuard::Changed) {
            Msg_Exclamation(Row_DeleteRefusalText(g.changed), kDeleteTitle);
            res.refused = true;
            return res;
        }
        res.changed = true;
    } catch (const dao::DaoError& e) {
        report(e, kDeleteTitle);
    }
    return res;
}

// Carries over the focus and nothing else; the caller reads changed and refused from the result
// itself. With MstFocus::None no focus is requested.
ScreenOutcome<Mst1Control> MstResult::outcome() const
{
    ScreenOutcome<Mst1Control> o;
    if (focus == MstFocus::Number)
        o.request.focus = Control<Mst1Control>{Mst1Control::ImNumber1, 0};
    else if (focus == MstFocus::Unit)
        o.request.focus = Control<Mst1Control>{Mst1Control::Combo2, 0};
    else if (focus == MstFocus::Name)
        o.request.focus = Control<Mst1Control>{Mst1Control::imText1, 0};
    return o;
}

} // namespace lm::service
