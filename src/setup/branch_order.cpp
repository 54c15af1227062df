/*
 * Rewrites the 優先度 column of M支局名 so that the branches of one jurisdiction come first.
 * BranchOrder_Step decides whether to renumber, and BranchPriority_Renumber does it in one
 * transaction, taking its prefixes from BranchRegion_Prefixes. Within the transaction a priority
 * of 0 means "not numbered yet", which lets the later passes skip what earlier ones have placed.
 */
#include "setup/branch_order.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "settings/sysinit_keys.h"
#include "store/job_db.h"
#include "store/master_paths.h"

namespace lm::setup
{

namespace
{

const QString kCode = QStringLiteral("コード");
const QString kName = QStringLiteral("名称");
const QString kPriority = QStringLiteral("優先度");
const QString kUsedCode = QStringLiteral("9999");
const QString kUsedName = QStringLiteral("中古新規");

void setPriority(dao::Recordset& rs, int n)
{
    rs.edit();
    rs.setValue(kPriority, n);
    rs.update();
}

} // namespace

QStringList BranchRegion_Prefixes(const QString& jurisdiction)
{
    // Two-digit prefixes, run together.
    static const char* const table[10] = {
        "11121314151617", "212223243334", "31325657", "4142434445464748", "5152535455",
        "616263646566",   "7172737475",   "81828384", "9192939495969799", "9997969594939291"};
    // Exactly one ASCII digit passes, so the table index below stays within 0 to 9.
    if (jurisdiction.size() != 1 || jurisdiction[0] < u'0' || jurisdiction[0] > u'9')
        return {};
    const QString run = QString::fromLatin1(table[jurisdiction[0].unicode() - u'0']);
    QStringList out;
    // Takes two characters at a time: "31325657" gives 31, 32, 56, 57.
    for (qsizetype i = 0; i + 1 < run.size(); i += 2)
        out << run.mid(i, 2);
    return out;
}

void BranchOrder_Step(const QString& chosen, int stored, bool changed, const QString& sysIniFile)
{
    if (stored == -1) {
        BranchPriority_Renumber(chosen);
        return;
    }
    if (!changed)
        return;
    if (ini::GetPrivateProfileInt(settings::sysinit::kOperation, QStringLiteral("優先順位無効"), 0,
                                  sysIniFile) != 0)
        return;
    int buttons = 4;
    if (Msg_Question(
            QStringLiteral("管轄陸運局が変更されています｡\r\n同一性その他で表示される支局名リストの\r\n"
                           "学習結果を破棄して並び替えますか？"),
            QStringLiteral("支局名リスト並び替え確認"), buttons) == AnsYes)
        BranchPriority_Renumber(chosen);
}

bool BranchPriority_Renumber(const QString& jurisdiction)
{
    const QStringList prefixes = BranchRegion_Prefixes(jurisdiction);
    if (prefixes.isEmpty())
        return false;
    try {
        std::shared_ptr<dao::Database> db = DaoWs().openDatabase(
            Master_FilePath(QStringLiteral("各種マスター.mdb")), QStringLiteral("BranchOrder"));
        bool done = false;
        try {
            dao::Transaction tr = DaoWs().beginTrans();
            // The rows come in order of コード, and writing 優先度 does not disturb that order while the
            // loops walk it.
            dao::Recordset rs = db->openRecordset(QStringLiteral("M支局名"), dao::dbDenyWrite, {}, kCode);
            for (rs.rewind(); !rs.eof(); rs.moveNext())
                setPriority(rs, 0);
            int n = 1;
            for (const QString& p : prefixes) {
                const dao::Criteria like{{kCode, dao::likePattern(p + u'*'), QStringLiteral("LIKE")}};
                // Prefix 99 (jurisdictions 8 and 9) also matches code 9999, so the used-vehicle
                // entry is held back here for its own place after the prefixes.
                for (bool found = rs.findFirst(like); found; found = rs.findNext(like))
                    if (rs.value(kPriority).toInt() == 0 && rs.value(kCode).toString() != kUsedCode &&
                        rs.value(kName).toString() != kUsedName)
                        setPriority(rs, n++);
            }
            // The name is searched only when no row has the code, so one row at most is numbered
            // here.
            if (rs.findFirst(kCode, kUsedCode) || rs.findFirst(kName, kUsedName))
                setPriority(rs, n++);
            for (rs.rewind(); !rs.eof(); rs.moveNext())
                if (rs.value(kPriority).toInt() == 0)
                    setPriority(rs, n++);
            rs.close();
            tr.commit();
            done = true;
        } catch (...) {
            // Unwinding has already destroyed the recordset and the transaction, so the database
            // is closed after both.
            db->close();
            throw;
        }
        db->close();
        return done;
    } catch (const std::exception&) {
        Msg_Exclamation(QStringLiteral("並び替え中にエラーが発生しました｡"),
                        QStringLiteral("支局名リスト並び替え失敗"));
        return false;
    }
}

} // namespace lm::setup
