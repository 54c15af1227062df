/*
 * Runs the load, register, delete, add and mark commands of the set-pattern screen on a snapshot
 * of plain values, telling the clerk through messages and handing the rest back as small results.
 * Loading keeps the record as stored next to the fitted marks that are shown, and registering
 * compares that record with the row inside its transaction, so a chosen pattern has to be loaded
 * before it is stored. The rules for keys, lists and marks come from set_pattern_rules. Database
 * work ends with AllDB_Close before any outcome is returned or further message shown.
 */
#include "masters/set_pattern_flow.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "masters/set_convert.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/row_edit.h"
#include "store/set_master.h"
#include "store/write_check.h"

namespace lm::masters
{

namespace
{

using lm::vb::kCrLf;

// Governs both the extra question when a stored pattern is registered and the notice when one is
// deleted, so the two stay in step.
bool carriesPatterns(int handheldType)
{
    return handheldType == 1 || handheldType == 3 || handheldType == 4;
}

// The stored pattern's state refuses the write: the refusal text, or nothing.
QString refusalOver(const std::optional<SetRec>& now, const SetMstSnapshot& s, int formMode,
                    bool overwriteAsked)
{
    const QString name = s.categoryName + QStringLiteral("パターン【") + s.name.trimmed() + u'】';
    // The comparison is with the record before its marks were fitted; against the fitted marks an
    // untouched row could look changed by someone else. It applies to the conversion too.
    if (now && s.existing && !SetRec_SameStored(*now, s.loaded))
        return Row_RefusalText(RowGuard{RowGuard::Changed}, name);
    // Only the master screen refuses a pattern that has gone; with form mode 1 this check lets the
    // write go on.
    if (!now && s.existing && formMode == 0)
        return Row_RefusalText(RowGuard{RowGuard::Gone}, name);
    // Once the clerk has agreed to overwrite, a row under the new name is expected and no reason
    // to refuse.
    if (now && !s.existing && formMode == 0 && !overwriteAsked)
        return name + QStringLiteral("は他の端末で登録されています｡");
    return {};
}

// DbNotFound is no failure here: a load goes on with the record as it stands, and a delete of a
// row already gone still commits.
bool storeFailed(DbResult r)
{
    return r != DbOk && r != DbNotFound;
}

void masterUnread(const MasterRows& rows, const QString& table)
{
    Msg_Exclamation((rows.inUse
                         ? QStringLiteral("他の処理で部品ﾏｽﾀｰが使用されている為、ｵｰﾌﾟﾝ出来ませんでした。")
                         : rows.error) +
                        kCrLf + QStringLiteral("作業を中断します。"),
                    table + QStringLiteral("ﾏｽﾀｰﾃﾞｰﾀ－ﾍﾞｰｽ"));
}

} // namespace

// Selections, the current group and the master lists are left out, so changing those alone does
// not count as an unsaved entry.
SetEntries SetMst_Entries(const SetMstSnapshot& s)
{
    return {s.name, s.marks, s.rows[0], s.rows[1]};
}

// Marks and lists are replaced only after the style check succeeded, so a failure leaves the ones
// in the snapshot as they were.
std::optional<ScreenOutcome<>> SetFlow_LoadPattern(SetMstSnapshot& s)
{
    SetRec rec;
    rec.テーブル名 = SetPattern_Key(s.categoryLetter, s.name);
    int show = -1;
    const DbResult r = SetMaster_Access(0, rec, show);
    // Closed before the result is examined, so the failing return goes through it as well.
    AllDB_Close();
    if (storeFailed(r))
        return ScreenOutcome<>::close();
    s.loaded = rec; // as stored, before its marks are fitted to the edition
    if (!print::KirokuStyle_Check2(s.category, rec))
        return ScreenOutcome<>::close();
    // Index 0 to 3 is accept, severe, completion and OBD, the same order in which
    // SetPattern_Record writes them back.
    s.marks = {rec.受入目視記号, rec.シビア目視記号, rec.完検目視記号, rec.OBD診断目視記号};
    s.rows[0] = SetPattern_WorkRows(rec);
    s.rows[1] = SetPattern_PartRows(rec);
    return std::nullopt;
}

SetFlowSettings SetFlowSettings_Current(int formMode)
{
    const auto& p = settings::prtIni();
    const auto& c1 = p.cond1.I;
    const int handwritten = settings::prtinit::c1::kPartsHandwritten;
    // A settings list too short to hold the entry counts as not handwritten, which leaves the
    // parts count check in force.
    return {formMode, settings::sysIni().HhcType(), handwritten < c1.size() && c1[handwritten] != 0,
            p.KirokuboKind()};
}

// All questions come before the transaction begins, so it is not held open while the clerk
// decides. The snapshot is read only: whatever the answer, the entries stay as they were.
SetRegisterFinish SetFlow_Register(const SetMstSnapshot& s, const SetFlowSettings& settings)
{
    const int formMode = settings.formMode;
    const QString title = s.categoryName + QStringLiteral("パターン登録");
    if (formMode == 0) {
        const int required = SetParts_Required(settings.kirokuboKind, s.category);
        // A requirement of 0 can never stop the store. With 8 required and 7 rows chosen nothing
        // is written and the caller is told to show the parts.
        if (!settings.partsHandwritten && s.rows[1].size() < required) {
            Msg_Exclamation(QStringLiteral("記録簿に印刷されている") + QString::number(required) +
                                QStringLiteral("点の部品を登録して下さい！"),
                            QStringLiteral("部品点数不足"));
            return {.showParts = true};
        }
        // This concerns only a stored pattern that was chosen; a typed name that turns out to be
        // taken gets its own question further down.
        if (s.existing && carriesPatterns(settings.handheldType)) {
            int buttons = 4;
            if (Msg_Question(s.name.trimmed() + QStringLiteral(" を登録します。") + kCrLf +
                                 QStringLiteral("このパターンを使っていて装備送信していない") + kCrLf +
                                 QStringLiteral("全ての車両に修正内容が反映されます。") + kCrLf +
                                 QStringLiteral("パターンを修正してよろしいですか？"),
                             s.categoryName + QStringLiteral("パターン修正"), buttons) != AnsYes)
                return {};
        }
    }
    // Ends without a message. A blank name would give a key of the letter alone, and an empty
    // letter a key that belongs to no category.
    if (s.categoryLetter.isEmpty() || s.name.isEmpty() || s.name.trimmed().isEmpty())
        return {};
    const QString key = SetPattern_Key(s.categoryLetter, s.name);
    bool overwriteAsked = false;
    if (!s.existing && formMode == 0) {
        // A new pattern under a name the category holds would replace that pattern: the clerk decides.
        QStringList names;
        // If the names cannot be read, overwriteAsked stays false and the store still goes on; a
        // row of that name found inside the transaction is then refused by refusalOver instead of
        // being replaced.
        if (SetPatterns_Names(s.category, names) && names.contains(s.name.trimmed())) {
            overwriteAsked = true;
            int buttons = 256;
            if (Msg_Question(s.name.trimmed() + QStringLiteral(" は既に登録されています。") + kCrLf +
                                 QStringLiteral("登録済みのパターンを上書きしてよろしいですか？"),
                             title, buttons) != AnsYes)
                return {};
        }
    }
    SetRec rec = SetPattern_Record(key, s.category, s.marks, s.rows[0], s.rows[1]);
    DbResult r = DbOk;
    QString refusal;
    {
        // The surrounding braces end the transaction object before AllDB_Close runs. It is
        // committed only when there is neither a refusal nor a failure.
        dao::Transaction t = DaoWs().beginTrans();
        try {
            // The pattern as stored now: changed or deleted on another workstation since this screen loaded
            // it, or stored there under a new name this screen was not asked to write over, refuses the
            // write.
            r = SetMaster_Save(
                rec,
                [&](const std::optional<SetRec>& now) {
                    return refusalOver(now, s, formMode, overwriteAsked);
                },
                refusal);
        } catch (const WriteFailed& f) {
            // A thrown write failure is turned into a plain result, so it takes the same way out
            // as a returned one: no commit, then the closing, then the outcome.
            r = f.result;
        }
        if (refusal.isEmpty() && !storeFailed(r))
            t.commit();
    }
    AllDB_Close();
    // Tested before the result code, so a refusal keeps the screen open whatever code came with
    // it.
    if (!refusal.isEmpty()) {
        // What the clerk set stays on the screen.
        Msg_Exclamation(refusal, title);
        return {};
    }
    if (storeFailed(r))
        return {.outcome = ScreenOutcome<>::closeWhen(r != DbLocked)};
    // The conversion runs unattended, so it leaves before the question whether to go on.
    if (formMode != 0)
        return {.stored = true};
    int buttons = 4;
    if (Msg_Question(s.name.trimmed() + QStringLiteral(" を登録しました。") + kCrLf +
                         QStringLiteral("パターンの登録/修正を続けますか？"),
                     title, buttons) != AnsYes)
        return {.outcome = ScreenOutcome<>::close(), .stored = true};
    return {.stored = true};
}

SetDeleteFinish SetFlow_Delete(const SetMstSnapshot& s, const SetFlowSettings& settings)
{
    QString text = s.name.trimmed() + QStringLiteral(" を削除します。");
    if (carriesPatterns(settings.handheldType))
        text += kCrLf + QStringLiteral("このパターンを使っていて装備送信していない車両は") + kCrLf +
                QStringLiteral("装備送信の前にパターンを指定し直す必要があります。");
    text += kCrLf + QStringLiteral("削除してよろしいですか？");
    int buttons = 256;
    if (Msg_Question(text, s.categoryName + QStringLiteral("パターン削除"), buttons) != AnsYes)
        return {};
    SetRec rec;
    rec.テーブル名 = SetPattern_Key(s.categoryLetter, s.name);
    DbResult r = DbOk;
    {
        dao::Transaction t = DaoWs().beginTrans();
        int show = -1;
        r = SetMaster_Access(4, rec, show);
        // A pattern that another workstation has already removed gives DbNotFound, which commits
        // and is reported as deleted.
        if (!storeFailed(r))
            t.commit();
    }
    AllDB_Close();
    if (storeFailed(r))
        return {.outcome = ScreenOutcome<>::closeWhen(r != DbLocked)};
    return {.deleted = true};
}

SetAdded SetFlow_AddItem(SetMstSnapshot& s, int kind, int at, const QString& table,
                         const QString& tableDescription, const SetAskQuantity& askQuantity)
{
    // Refusals and the successful end share this outcome, so both put the focus on the master
    // list. Only a row index outside the list returns an empty result.
    SetAdded refused;
    refused.outcome.request.focus = Control<SetMstControl>{SetMstControl::TDBGrid2, kind};
    QVector<SetItemRow>& rows = s.rows[size_t(kind)];
    const QString title = kind == 0 ? QStringLiteral("作業指示追加") : QStringLiteral("交換部品追加");
    // Checked before anything is asked, so the clerk does not enter a quantity for a part that
    // cannot be taken.
    if (rows.size() >= kSetListMax) {
        Msg_Exclamation(kind == 0 ? QStringLiteral("これ以上は作業を追加できません！")
                                  : QStringLiteral("これ以上は部品を追加できません！"),
                        title);
        return refused;
    }
    if (at < 0 || at >= s.master[size_t(kind)].size())
        return {};
    const MasterRow& m = s.master[size_t(kind)][at];
    // The code gets the two-digit table number in front. Works carry the quantity -1, parts start
    // at 1 until the clerk's answer replaces it.
    SetItemRow row{SetItem_Code(SetTable_Number(table), m.code), m.name, kind == 0 ? -1.0f : 1.0f};
    // Items are compared by name, so one of the same name from another table is refused too.
    // SetList_Add has the same rule, but testing here gives the message before the quantity
    // question.
    for (const SetItemRow& r : rows)
        if (r.name == row.name) {
            Msg_Exclamation(kind == 0 ? QStringLiteral("指定した作業は既に追加されています！")
                                      : QStringLiteral("指定した部品は既に追加されています！"),
                            title);
            return refused;
        }
    bool linked = false;
    if (kind == 1) {
        const SetLinkTable link = SetLinkTable_Of(tableDescription, s.category);
        // With OK the part is still added, but `linked` stays false and no mark is set for it.
        if (link == SetLinkTable::OtherCategory &&
            Msg_Exclamation(QStringLiteral("現在 [") + s.categoryName +
                                QStringLiteral("] のｾｯﾄﾊﾟﾀｰﾝを作成又は修正しようとしています。") + kCrLf +
                                QStringLiteral("選択された関連付け部品は対応していないため部品を追加しても関"
                                               "連付けは行なわれません。") +
                                kCrLf + QStringLiteral("よろしいですか?"),
                            title + QStringLiteral("（関連付け部品の選択）"), 1) != AnsOk)
            return refused;
        linked = link == SetLinkTable::Linked;
        const std::optional<double> qty = askQuantity(m.name, 1);
        // Cancelling leaves the list untouched, because the row is appended only after the
        // quantity is known.
        if (!qty)
            return refused;
        row.qty = float(*qty);
    }
    // The links are searched by the bare master code; row.code would not match because of the
    // table number in front.
    const QString code = m.code;
    SetList_Add(rows, row);
    SetAdded out = refused;
    // The full list and the duplicate name were tested above, so the new row stands at the end.
    out.listRow = int(rows.size()) - 1;
    if (linked)
        if (const PartLink* link = SetLink_OfPart(s.links, code)) {
            // The mark is written directly and SetLinks_Apply is not used, since the part is
            // already in the list.
            SetMarks_Put(s.marks[GroupAccept], link->position, link->mark.at(0));
            out.markPosition = link->position;
        }
    return out;
}

void SetFlow_MarkChosen(SetMstSnapshot& s, QChar c, bool regionalSheet,
                        const std::function<void(const SetMarked&)>& show)
{
    const int g = s.currentGroup;
    SetMarked out;
    bool partsChanged = false;
    int added = 0; // linked parts added, the last of them named
    QString addedName;
    QVector<bool>& selected = s.yellow[size_t(g)];
    for (int k = 0; k < selected.size(); ++k) {
        if (!selected[k])
            continue;
        // The selection is used up as the marks are given, so choosing another mark afterwards
        // does not touch these hotspots again.
        selected[k] = false;
        out.marked << k;
        // The OBD group holds a single mark: the whole string is replaced, whichever hotspot was
        // selected.
        if (g == GroupObd)
            s.marks[GroupObd] = QString(c);
        else
            SetMarks_Put(s.marks[size_t(g)], k, c);
        if (g == GroupAccept && !regionalSheet) {
            QString name;
            // The result is 1 for a part added, -1 for one removed and 0 for no change. The mark
            // is set either way, even when a full list leaves no room for its part.
            const int change = SetLinks_Apply(s.rows[1], s.links, k, c, s.category, &name);
            if (change > 0) {
                ++added;
                addedName = name;
            }
            partsChanged |= change != 0;
        }
    }
    // All hotspots get the same code, so one call either adds parts or removes them, never both.
    // After additions the last row is therefore the last part added; after removals there is no
    // row to stand on.
    if (partsChanged)
        out.partsRow = added > 0 ? int(s.rows[1].size()) - 1 : -1;
    // The screen is brought up to date before the message, so the clerk sees the new marks and
    // parts while reading it.
    show(out);
    if (added > 0)
        Msg_Exclamation(SetAutoAdd_Message(added, addedName), QStringLiteral("部品自動追加"));
}

bool SetFlow_CategoryOffered(int code, int kirokuboVersion)
{
    // The limits match SetCategories_List: code 4 is refused at edition 1 and accepted at edition
    // 2, code 3 is refused at every edition.
    if (code == 3 || code < 0 || code > 4 || (code == 4 && kirokuboVersion < 2)) {
        // Two-wheelers have no patterns: the trailer's entry must not stand in for them.
        Msg_Exclamation(QStringLiteral("この車両の記録簿の種類にはセットパターンがありません｡"),
                        QStringLiteral("セットマスター保守"));
        return false;
    }
    return true;
}

bool SetFlow_StyleRead(const SetStyleResult& r, int formMode)
{
    if (r.ok)
        return true;
    if (formMode == 0)
        Msg_Critical(r.finding + kCrLf + QStringLiteral("ファイル名 = ") + r.file,
                     QStringLiteral("セットマスター保守"));
    return false;
}

std::optional<ScreenOutcome<>> SetFlow_LoadStyle(int code, int version, int kind, bool wordMode,
                                                 const QString& bmpDir, const QString& posDir, int formMode,
                                                 SetStyle& out)
{
    if (SetFlow_StyleRead(SetStyle_Load(code, version, kind, wordMode, bmpDir, posDir, out), formMode))
        return std::nullopt;
    return ScreenOutcome<>::closeWhen(formMode == 0);
}

void SetFlow_LoadLinks(SetMstSnapshot& s, const QString& dataDir, int code)
{
    s.links = PartLinks_Marking(PartLinks_File(dataDir), PartLinks_Section(code));
}

// The two files are read in turn, and a failure in either gives up the tables already collected
// from the other, so the caller never gets half a result.
std::optional<std::array<QStringList, 2>> SetFlow_MasterTables(int code, const std::array<QString, 2>& files)
{
    const QString prefixes[2] = {QStringLiteral("M作業"), QStringLiteral("M部品")};
    std::array<QStringList, 2> out;
    for (int k = 0; k < 2; ++k) {
        try {
            for (const TableInfo& t : MasterTables_Read(files[size_t(k)])) {
                if (t.description.isEmpty())
                    continue;
                const QString number = SetTable_Number(t.name);
                const int n = number.toInt();
                // Numbers 95 to 99 are the category prefixes. M部品97 has five characters and the
                // number 97, so it is listed only for category 0, while M部品12 is listed for every
                // category.
                const bool bookTable =
                    t.name.startsWith(prefixes[k]) && t.name.size() == 5 && n >= 95 && n <= 99;
                if (bookTable && number != SetCategory_Prefix(code))
                    continue;
                out[size_t(k)] << t.name + u';' + t.description;
            }
        } catch (const dao::DaoError&) {
            // DbError_Report is given only a title, so the error with its source has to be set
            // first.
            Err_Raise(DbNotOpened, k == 0 ? QStringLiteral("作業マスター") : QStringLiteral("部品マスター"),
                      QString());
            DbError_Report(QStringLiteral("セットマスター保守"));
            return std::nullopt;
        }
    }
    return out;
}

bool SetFlow_LoadMaster(SetMstSnapshot& s, int kind, const QString& table, const QString& nameContains)
{
    const auto& sys = settings::sysIni();
    // An empty file setting falls back to the standard file name in the database folder.
    const QString file =
        kind == 0 ? (sys.SagyoMstFile.isEmpty() ? QStringLiteral("作業マスター.mdb") : sys.SagyoMstFile)
                  : (sys.BuhinMstFile.isEmpty() ? QStringLiteral("部品マスター.mdb") : sys.BuhinMstFile);
    QStringList order{s.sortColumn[size_t(kind)]};
    const int learning = settings::sysinit::kMasterLearning;
    if (learning < sys.key.I.size() && sys.key.I[learning] != 0)
        order.prepend(QStringLiteral("優先度"));
    const MasterRows rows = MasterRows_Load({cfgpath::join(settings::paths().DataBaseDir, file), table,
                                             kind == 0 ? QStringLiteral("指示名") : QStringLiteral("部品名"),
                                             QString(), order, nameContains});
    if (!rows.ok) {
        // During the first activation the stop is passed on through WorkAbort without a message.
        // Later the clerk is told and the flag is cleared, so the screen goes on.
        if (s.firstActivate) {
            runState().WorkAbort = true;
            return false;
        }
        masterUnread(rows, table);
        runState().WorkAbort = false;
        return false;
    }
    // Only a successful read replaces the list; after a failure the former rows are still there.
    s.master[size_t(kind)] = rows.rows;
    return true;
}

} // namespace lm::masters
