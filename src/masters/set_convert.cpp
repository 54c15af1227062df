/*
 * Fits the stored set patterns to the record sheet style now in the settings. For each category
 * the style is loaded, the pattern names are listed and that database closed, and then each
 * pattern is handled in a transaction of its own. A category whose style or names cannot be read
 * is passed over, while a pattern that fails ends the run with false; patterns committed before it
 * stay fitted.
 */
#include "masters/set_convert.h"

#include "base/messages.h"
#include "masters/set_pattern_rules.h"
#include "platform/dao/dao.h"
#include "print/kiroku_style.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/master_paths.h"
#include "store/set_master.h"
#include "store/write_check.h"

namespace lm::masters
{

// `told` chooses how a failure is reported: through the shared database error report or as a plain
// message. Either way the result is false and `names` is empty.
bool SetPatterns_Names(int category, QStringList& names, SetNamesFailure told)
{
    names.clear();
    const QString title = QStringLiteral("注意ﾒｯｾｰｼﾞ");
    const auto report = [&](DbResult result, const QString& message) {
        if (told == SetNamesFailure::DbError) {
            Err_Raise(result, QStringLiteral("ｾｯﾄﾏｽﾀｰ"), QStringLiteral("Mｾｯﾄ"));
            DbError_Report(QStringLiteral("ｾｯﾄﾏｽﾀｰ内容確認"));
        } else {
            Msg_Exclamation(message, title);
        }
        return false;
    };
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::openKept(Master_FilePath(QStringLiteral("セットマスター.mdb")), true);
    } catch (const dao::DaoError&) {
        return report(DbNotOpened, QStringLiteral("ｾｯﾄﾏｽﾀｰ-ﾌｧｲﾙが開けません。") + QStringLiteral("\r\n") +
                                       QStringLiteral("位置 : ") + settings::paths().DataBaseDir);
    }
    try {
        dao::Recordset rs = db->openRecordset(QStringLiteral("Mセット"), dao::dbReadOnly,
                                              {{QStringLiteral("種別"), category}});
        // The first character of the table name is dropped; SetPatterns_Convert hands the
        // category's letter and the rest to SetPattern_Key to reach the pattern again.
        for (; !rs.eof(); rs.moveNext())
            names << rs.value(QStringLiteral("テーブル名")).toString().mid(1);
    } catch (const dao::DaoError& e) {
        // A failure can come midway through the records, so the names gathered so far are thrown
        // away rather than passed on as a full list.
        names.clear();
        db->close();
        return report(e.isLockError() ? DbLocked : DbTableError, QStringLiteral("Mｾｯﾄ-ﾃｰﾌﾞﾙが開けません。"));
    }
    db->close();
    return true;
}

bool SetPatterns_Convert()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::Paths& paths = settings::paths();
    for (const SetCategory& c : SetCategories_List(p.KirokuboVersion())) {
        SetStyle style;
        if (!SetStyle_Load(c.code, p.KirokuboVersion(), p.KirokuboKind(), p.MarkMode(c.code) != 0,
                           paths.BmpDir, paths.PosDir, style)
                 .ok)
            continue;
        QStringList names;
        if (!SetPatterns_Names(c.code, names))
            continue;
        for (const QString& name : names) {
            // Each pattern is read, fitted and written in one transaction: another workstation's edit of
            // it is fitted too, never written over by an older copy.
            // The read goes through the workspace (the accessor's own read takes a connection of its own,
            // outside the transaction); a pattern deleted meanwhile stays deleted.
            dao::Transaction t = DaoWs().beginTrans();
            std::optional<SetRec> now;
            try {
                now = SetMaster_Stored(SetPattern_Key(c.letter, name));
            } catch (const WriteFailed&) {
                return false; // reported by the accessor
            }
            // Leaving the loop body here ends the transaction without a commit; nothing was
            // written in it.
            if (!now)
                continue;
            SetRec rec = *now;
            if (!print::KirokuStyle_Check2(c.code, rec))
                return false;
            int show = -1;
            const DbResult written = SetMaster_Access(1, rec, show);
            // DbNotFound is no failure: the pattern was gone by the time of the write, and the run
            // goes on to the next one.
            if (written != DbOk && written != DbNotFound)
                return false; // the guard rolls the write back
            // Committing inside the loop ends this pattern's transaction before the next one
            // begins, and keeps its result if a later pattern fails.
            t.commit();
        }
    }
    return true;
}

} // namespace lm::masters
