#include "masters/car_model_bulk.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/car_model_master.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/row_write.h"
#include "vehicle/vehicle_id.h"

namespace lm::masters
{

namespace
{

const QString kTable = QStringLiteral("M車種");
using lm::vb::kCrLf;
const QString kUnifyTitle = QStringLiteral("車両通称名の統一");
constexpr int kFirstSystemCode = 899999999;

// A row of the 該当なし table as the renumbering reads it.
struct ModelKey {
    qint64 rowid = 0;
    QVariant type, category, code;
};

// The clean-up rule: only a type designation of 90000 or more, or of 89999 with a classification of 9999
// or more, stays.
bool outsideSystemRange(const ModelKey& k)
{
    if (k.type.isNull() || k.category.isNull())
        return true;
    const QString type = k.type.toString().trimmed(), category = k.category.toString().trimmed();
    if (type.isEmpty() || category.isEmpty())
        return true;
    const double t = vb::Val(type), c = vb::Val(category);
    return (t < 90000 && c < 9999) || t < 89999;
}

// The job tables that name a car model by 型式指定 and 類別区分.
struct JobTable {
    std::shared_ptr<dao::Database> db;
    QString table;
};

QVector<JobTable> jobTables()
{
    const StoreState& st = storeState();
    return {{st.KakushuDb, QStringLiteral("F車両")},
            {st.KakushuDb, QStringLiteral("F車種")},
            {st.KakushuDb, QStringLiteral("F予約")},
            {st.IndexDb, QStringLiteral("F車両")},
            {st.IndexDb, QStringLiteral("F車種")}};
}

bool usedByJobs(const QVector<JobTable>& tables, const QVariant& type, const QVariant& category)
{
    for (const JobTable& j : tables) {
        auto rs = j.db->openQuery(QStringLiteral("SELECT 1 FROM ") + j.db->qualified(j.table) +
                                      QStringLiteral(" WHERE \"型式指定\" = ? AND \"類別区分\" = ? LIMIT 1"),
                                  {type, category});
        if (!rs.eof())
            return true;
    }
    return false;
}

bool usedByJobs(const QVector<JobTable>& tables, const ModelKey& k)
{
    return usedByJobs(tables, k.type, k.category);
}

// Whether a model row other than `k` holds the key.
bool heldByModel(dao::Database& nd, const ModelKey& k, const QString& type, const QString& category)
{
    auto rs = nd.openQuery(
        QStringLiteral("SELECT 1 FROM ") + nd.qualified(kTable) +
            QStringLiteral(" WHERE \"型式指定\" = ? AND \"類別区分\" = ? AND rowid <> ? LIMIT 1"),
        {type, category, k.rowid}, kTable);
    return !rs.eof();
}

void renumberJobs(const QVector<JobTable>& tables, const ModelKey& k, int code, const QString& type,
                  const QString& category)
{
    for (const JobTable& j : tables)
        CarModelJobs_Rekey(*j.db, j.table, k.type, k.category, code, type, category);
}

// The whole run inside the caller's open transaction; false when the clean-up leaves no row.
bool renumberAll(dao::Database& nd, CmRenumber& out)
{
    QVector<ModelKey> keys;
    {
        auto rs =
            nd.openQuery(QStringLiteral("SELECT rowid, \"型式指定\", \"類別区分\", \"車種コード\" FROM ") +
                             nd.qualified(kTable) + QStringLiteral(" ORDER BY \"型式指定\", \"類別区分\""),
                         {}, kTable);
        for (; !rs.eof(); rs.moveNext())
            keys.push_back({rs.value(0).toLongLong(), rs.value(1), rs.value(2), rs.value(3)});
    }
    QVector<ModelKey> kept;
    for (const ModelKey& k : keys) {
        if (outsideSystemRange(k)) {
            Row_DeleteKeyed(nd, kTable, {{QStringLiteral("rowid"), k.rowid}});
            ++out.deleted;
        } else {
            kept << k;
        }
    }
    if (kept.isEmpty())
        return false;
    const QVector<JobTable> tables = jobTables();
    int n = kFirstSystemCode;
    const auto keyOf = [](int number) {
        const QString digits = QString::number(number);
        return std::pair<QString, QString>{digits.left(5), digits.mid(5, 4)};
    };
    for (const ModelKey& k : kept) {
        const bool used = usedByJobs(tables, k);
        // A number whose key job rows hold (left by a model deleted earlier) or another model holds is
        // passed over: the model would become theirs.
        for (;;) {
            const auto [type, category] = keyOf(n);
            const bool own = k.type.toString() == type && k.category.toString() == category;
            if (own || (!usedByJobs(tables, type, category) && !heldByModel(nd, k, type, category)))
                break;
            ++n;
        }
        const auto [type, category] = keyOf(n);
        // A stored code that is no code number (a row another program wrote) counts as none.
        const qint64 stored =
            k.code.isNull() ? -1 : vb::WholeIn(k.code.toString(), 0, 999999999).value_or(-1);
        if (used) {
            if (stored != n)
                renumberJobs(tables, k, n, type, category);
        } else if (stored != 89999999 && stored != kFirstSystemCode) {
            Row_DeleteKeyed(nd, kTable, {{QStringLiteral("rowid"), k.rowid}});
            ++out.deleted;
            continue;
        }
        CarModelMaster_SetKey(nd, k.rowid, n, type, category);
        ++out.numbered;
        ++n;
    }
    return true;
}

} // namespace

void CommonName_Unify(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks,
                      const QString& name)
{
    (void)env;
    const QString head =
        QStringLiteral("一覧に表示されている全データの通称名を") + QStringLiteral("【") + name;
    int noDefault = 256, yesDefault = 4;
    if (Msg_Question(head + QStringLiteral("】に統一しますか？") + kCrLf +
                         QStringLiteral("但し対象となる件数によっては時間がかかるかもしれません｡"),
                     kUnifyTitle, noDefault) != AnsYes)
        return;
    s.v.Status =
        QStringLiteral("通称名を【") + name + QStringLiteral("】に統一しています｡ しばらくお待ち下さい｡");
    s.v.Frame1Enabled = false;
    // The rows are those listed now; they change only after the second Yes, all in one transaction.
    const QVector<qint64> ids = list.rowIds;
    if (Msg_Question(head + QStringLiteral("】に統一しました｡") + kCrLf +
                         QStringLiteral("元に戻せなくなりますが､結果をデータベースへ反映させますか？"),
                     kUnifyTitle, yesDefault) == AnsYes) {
        try {
            auto db = CmList_Open(list.carName, false);
            dao::Transaction t = db->beginTrans();
            CarModelMaster_SetCommonName(*db, ids, name);
            t.commit();
            db->close();
        } catch (const std::exception& e) {
            Msg_Exclamation(Cm_ErrorText(e) + kCrLf + QStringLiteral("作業を中断します｡"),
                            QStringLiteral("注意ﾒｯｾｰｼﾞ"), 0);
        }
        list.forgetPages();
    }
    list.current = list.count() > 0 ? 0 : -1;
    s.v.Status.clear();
    s.v.Frame1Enabled = true;
    if (hooks.showCurrent && list.current >= 0)
        hooks.showCurrent(s, list);
}

QStringList CarModel_JobsUsing(const QString& typeNo, const QString& classNo)
{
    int show = 0;
    if (KakushuDB_Open(show) != 0 || IndexDB_Open(show) != 0)
        throw dao::DaoError(dao::ErrFileNotFound,
                            QStringLiteral("ﾌｧｲﾙ[各種データ.mdb]または[インデックス.mdb]が開けません｡"));
    QStringList ids;
    for (const JobTable& j : jobTables()) {
        auto rs = j.db->openQuery(QStringLiteral("SELECT \"車両ID\" FROM ") + j.db->qualified(j.table) +
                                      QStringLiteral(" WHERE \"型式指定\" = ? AND \"類別区分\" = ?"),
                                  {typeNo, classNo});
        for (; !rs.eof(); rs.moveNext())
            if (const QString id = rs.value(0).toString(); !ids.contains(id))
                ids << id;
    }
    AllDB_Close();
    return ids;
}

QString CarModelInUse_Text(const QString& key, const QStringList& carIds)
{
    constexpr int named = 5;
    QString text = key + QStringLiteral(" は次の車両で使われているため削除できません｡");
    for (int i = 0; i < carIds.size() && i < named; ++i)
        text += kCrLf + QStringLiteral("　") + RegNo_Convert(carIds[i], 0).trimmed();
    if (carIds.size() > named)
        text += kCrLf + QStringLiteral("　他%1台").arg(carIds.size() - named);
    return text;
}

CmRenumber CarModel_Renumber()
{
    CmRenumber out;
    for (const QString& name : {dbname::Kakushu, dbname::Index, QStringLiteral("車種/該当なし")}) {
        if (Db_WaitUnlocked(name) == 0) {
            out.result = CmRenumber::Cancelled;
            return out;
        }
    }
    std::shared_ptr<dao::Database> nd;
    try {
        int show = 0;
        if (KakushuDB_Open(show) != 0 || IndexDB_Open(show) != 0)
            throw dao::DaoError(dao::ErrFileNotFound,
                                QStringLiteral("ﾌｧｲﾙ[各種データ.mdb]または[インデックス.mdb]が開けません｡"));
        // The master joins the workspace for this one transaction, so the models and the job rows change
        // together or not at all.
        nd = DaoWs().openDatabase(Db_CompletePath(QStringLiteral("車種/該当なし")),
                                  QStringLiteral("NoDesignation"));
        dao::Transaction t = DaoWs().beginTrans();
        if (!renumberAll(*nd, out)) {
            t.rollback();
            out = CmRenumber{};
            out.result = CmRenumber::NothingLeft;
        } else {
            t.commit();
        }
    } catch (const std::exception& e) {
        out = CmRenumber{};
        out.result = CmRenumber::Failed;
        out.error = Cm_ErrorText(e);
    }
    if (nd) {
        try {
            nd->close();
        } catch (const std::exception&) {
            // detaching never fails the run
        }
    }
    AllDB_Close();
    return out;
}

void SSCommand4_Click(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks)
{
    s.s.DisplayHold = true;
    const CmRenumber r = CarModel_Renumber();
    if (r.result == CmRenumber::Cancelled) {
        s.s.DisplayHold = false;
        return;
    }
    if (r.result == CmRenumber::Failed)
        Msg_Critical(r.error, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"), 0);
    else if (r.result == CmRenumber::NothingLeft)
        Msg_Exclamation(
            QStringLiteral("不要データを削除すると残るデータがないため自動ナンバーリングできません｡") +
                kCrLf + QStringLiteral("データは変更していません｡"),
            QStringLiteral("不要データ削除と自動ナンバーリング"), 0);
    CarList_Load(s, env, list, hooks);
    s.s.DisplayHold = false;
    if (hooks.showCurrent && list.current >= 0)
        hooks.showCurrent(s, list);
}

} // namespace lm::masters
