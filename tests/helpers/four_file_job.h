#pragma once
// A job of the workstation helpers that reaches every job database: one workspace transaction over
// インデックス, 各種データ, 作業データ and 部品データ (every table in its own file) that raises the vehicle's
// counter by one and writes one token into all four files, through the store's own accessors; and the
// read of that job's four tokens. A job is whole when the four tokens agree.

#include "platform/dao/dao.h"
#include "store/access_failure.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "vehicle/vehicle_id.h"

#include <QDeadlineTimer>
#include <cstdio>
#include <functional>

namespace lm::helpers
{

// A failing accessor result other than a lock, told on the worker's error output with what the store
// saw (the engine's code and message); the result itself.
inline int toldFailure(const QString& id, int result)
{
    if (result != DbLocked) {
        const StoreState& st = storeState();
        std::fprintf(stderr, "%s: result %d of %s %s: %s\n", qPrintable(id), result, qPrintable(st.AccDbName),
                     qPrintable(st.AccTblName), qPrintable(Frame_LastFailure()));
    }
    return result;
}

inline QString jobVehicle(int n)
{
    return QStringLiteral("品川　　 500 さ %1").arg(n, 4);
}

// The job databases opened ahead of the transaction (open first, then write), under the store's aliases.
// Opening a file reads its catalogue, which waits (the busy time) for the commits of the other
// workstations; while they keep committing one after another the wait may still end on a lock. The
// workstation then tries again, as the program's lock message offers its clerk, and counts the tries;
// false when the files stay locked for a minute or the open fails otherwise (the error printed).
inline bool openJobDatabases(int& lockedTries)
{
    StoreState& st = storeState();
    st.UseIndexDB = 0; // every table in its own file: each save reaches all four files
    const struct {
        QString name;
        const char* alias;
        std::shared_ptr<dao::Database> StoreState::*handle;
        int StoreState::*flag;
    } slots[] = {
        {dbname::Index, "idx", &StoreState::IndexDb, &StoreState::IndexDbOpen},
        {dbname::Kakushu, "kks", &StoreState::KakushuDb, &StoreState::KakushuDbOpen},
        {dbname::Sagyo, "sgy", &StoreState::SagyoDb, &StoreState::SagyoDbOpen},
        {dbname::Buhin, "bhn", &StoreState::BuhinDb, &StoreState::BuhinDbOpen},
    };
    const QDeadlineTimer deadline(60000);
    for (const auto& s : slots) {
        while (!(st.*s.handle)) {
            try {
                st.*s.handle = DaoWs().openDatabase(JobDb_Path(s.name), QString::fromLatin1(s.alias));
            } catch (const dao::DaoError& e) {
                if (!e.isLockError() || deadline.hasExpired()) {
                    std::fprintf(stderr, "open of %s failed: %s\n", qPrintable(s.name), e.what());
                    return false;
                }
                ++lockedTries;
            }
        }
        st.*s.flag = -1;
    }
    return true;
}

// One save: the vehicle's counter read and raised, the token written into the four files; `beforeCommit`
// (when set) learns the new counter once everything is written and the commit is next. DbOk when
// committed, else the failing result (nothing written); `counter` is the committed counter.
inline int saveFourFileJob(const QString& id, const QString& token, int& counter,
                           const std::function<void(int)>& beforeCommit = {})
{
    try {
        dao::Transaction tr = DaoWs().beginTrans();
        int msg = 0;
        IndexRec index;
        index.車両ID = id;
        const int read = Index_Access(ModeRead, index, msg, QString(), 0);
        if (read != DbOk && read != DbNotFound)
            return toldFailure(id, read);
        index.汎用フラグ2 += 1;
        index.受注番号 = token;
        index.入庫回数 = 1;
        KokyakuRec customer;
        customer.車両ID = id;
        customer.メモ = token;
        SagyoRec work;
        work.車両ID = id;
        work.入庫回数 = 1;
        work.区分[0] = QStringLiteral("A");
        work.コード[0] = QStringLiteral("W1");
        work.指示名[0] = token;
        BuhinRec parts;
        parts.車両ID = id;
        parts.入庫回数 = 1;
        parts.区分[0] = QStringLiteral("A");
        parts.コード[0] = QStringLiteral("P1");
        parts.数量[0] = 1.0f;
        parts.部品名[0] = token;
        // One file after the other, as a save writes them: the first that fails ends the save, told with
        // its own database, table and reason (the ones after it would put theirs in their place).
        const std::function<int()> writes[] = {[&] { return Index_Access(ModeWrite, index, msg); },
                                               [&] { return Kokyaku_Access(ModeWrite, customer, msg); },
                                               [&] { return Sagyo_Access(ModeWrite, work, msg); },
                                               [&] { return Buhin_Access(ModeWrite, parts, msg); }};
        for (const auto& write : writes) {
            if (const int r = write(); r != DbOk)
                return toldFailure(id, r);
        }
        if (beforeCommit)
            beforeCommit(index.汎用フラグ2);
        tr.commit();
        counter = index.汎用フラグ2;
        return DbOk;
    } catch (const dao::DaoError& e) {
        if (e.isLockError())
            return DbLocked;
        // Any other error is told on the worker's error output (the check's summary counts them).
        std::fprintf(stderr, "%s: %s\n", qPrintable(id), e.what());
        return DbTableError;
    }
}

// The job's tokens as the accessors read them (index, customer, work, parts; "" where a file has no row
// for the vehicle) and its counter. DbOk, or the first failing result.
struct FourFileJob {
    QStringList tokens;
    int counter = 0;
};
inline int readFourFileJob(const QString& id, FourFileJob& out)
{
    try {
        int msg = 0;
        IndexRec index;
        index.車両ID = id;
        KokyakuRec customer;
        customer.車両ID = id;
        SagyoRec work;
        work.車両ID = id;
        work.入庫回数 = 1;
        BuhinRec parts;
        parts.車両ID = id;
        parts.入庫回数 = 1;
        // In turn, the first failing read told with its own names and reason.
        const std::function<int()> reads[] = {
            [&] { return Index_Access(ModeRead, index, msg, QString(), 0); },
            [&] { return Kokyaku_Access(ModeRead, customer, msg); },
            [&] { return Sagyo_Access(ModeRead, work, msg); },
            [&] { return Buhin_Access(ModeRead, parts, msg); }};
        int results[4] = {};
        for (int i = 0; i < 4; ++i)
            if (results[i] = reads[i](); results[i] != DbOk && results[i] != DbNotFound)
                return toldFailure(id, results[i]);
        out.tokens = {results[0] == DbOk ? index.受注番号 : QString(),
                      results[1] == DbOk ? customer.メモ : QString(),
                      results[2] == DbOk ? work.指示名[0] : QString(),
                      results[3] == DbOk ? parts.部品名[0] : QString()};
        out.counter = results[0] == DbOk ? index.汎用フラグ2 : 0;
        return DbOk;
    } catch (const dao::DaoError& e) {
        if (e.isLockError())
            return DbLocked;
        // Any other error is told on the worker's error output (the check's summary counts them).
        std::fprintf(stderr, "%s: %s\n", qPrintable(id), e.what());
        return DbTableError;
    }
}

} // namespace lm::helpers
