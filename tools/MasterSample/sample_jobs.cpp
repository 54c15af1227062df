#include "sample_jobs.h"

#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

using namespace lm;

namespace
{

struct SampleJob {
    const char16_t* car;
    uint32_t steps1, steps2;
    int plannedDays; // planned completion, days from today
    const char16_t* requester;
    const char16_t* model;
    int firstYear;
};

// From a job just taken in to one that passed its completion inspection and got its certificate.
const SampleJob kJobs[] = {
    {u"品川　　 300 さ 1234", 0x1 | 0x2, 0x1, 3, u"山田 太郎", u"プリウス", 2016},
    {u"練馬　　 500 あ   12", 0x1 | 0x2 | 0x8 | 0x80000 | 0x20 | 0x400, 0x2, 2, u"鈴木運送(株)",
     u"ハイエース", 2012},
    {u"足立　　 330 た 5678",
     0x1 | 0x2 | 0x8 | 0x80000 | 0x40 | 0x80 | 0x100 | 0x40000000 | 0x40000 | 0x200000, 0x1, 1, u"佐藤 花子",
     u"フィット", 2019},
    {u"横浜　　 300 に 2525", 0x201 | 0x2 | 0x10 | 0x100000 | 0x20 | 0x10000000, 0x100001, 4, u"高橋 一郎",
     u"クラウン", 1997},
    {u"大宮　　 580 ら  100", 0x1 | 0x2 | 0x40000000 | 0x40000 | 0x1000000 | 0x4000000 | 0x2000000, 0x8, 0,
     u"田中 美咲", u"N-BOX", 2020},
};

} // namespace

bool SampleJobs_Fill(const QString& folder)
{
    storeState().reset();
    storeState().DataBaseDir = folder;
    int msg = 0;
    if (IndexDB_Open(msg) != 0)
        return false;
    {
        dao::Recordset rs =
            storeState().IndexDb->openRecordset(QStringLiteral("Fインデックス"), dao::dbReadOnly);
        if (!rs.eof()) {
            rs.close();
            AllDB_Close();
            return true;
        }
    }
    const QDateTime today(env::now().date(), QTime(17, 0));
    dao::Transaction tr = DaoWs().beginTrans();
    for (const SampleJob& j : kJobs) {
        const QString car = QString::fromUtf16(j.car);
        IndexRec index;
        index.車両ID = car;
        index.入庫回数 = 1;
        index.進捗状況1 = int32_t(j.steps1);
        index.進捗状況2 = int32_t(j.steps2);
        index.完成予定 = today.addDays(j.plannedDays);
        index.受付日 = QDateTime(today.date().addDays(-2), QTime());
        index.受付店舗 = QStringLiteral("本店");
        index.受付者 = QStringLiteral("受付 次郎");
        KokyakuRec customer;
        customer.車両ID = car;
        customer.依頼者 = QString::fromUtf16(j.requester);
        customer.使用者 = QString::fromUtf16(j.requester);
        SharyoRec vehicle;
        vehicle.車両ID = car;
        vehicle.初度登録 = QDateTime(QDate(j.firstYear, 4, 1), QTime());
        vehicle.車台番号 = QStringLiteral("SAMPLE-%1").arg(j.firstYear);
        ShashuRec model;
        model.車両ID = car;
        model.通称名 = QString::fromUtf16(j.model);
        if (Index_Access(ModeWrite, index, msg) != DbOk || Kokyaku_Access(ModeWrite, customer, msg) != DbOk ||
            Sharyo_Access(ModeWrite, vehicle, msg) != DbOk || Shashu_Access(ModeWrite, model, msg) != DbOk) {
            tr.rollback();
            AllDB_Close();
            return false;
        }
    }
    tr.commit();
    AllDB_Close();
    return true;
}
