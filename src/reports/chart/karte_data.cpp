/*
 * Fills a KarteData for the car in `carId`, which must be set beforehand. Karte_LoadCar reads the
 * car's own records and works out VisitCount, then runs the work, parts and inspection loaders,
 * which depend on that count. Each loader runs inside `guarded`, so it reports its own database
 * error and closes the databases before the next one starts.
 */
#include "reports/chart/karte_data.h"

#include "lmstool/code_list.h"
#include "measure/brake_judgement.h"
#include "measure/sokkey_keys.h"
#include "reports/report_records.h"
#include "service/engine/skr_engine.h"
#include "service/screens/skr_load.h"
#include "settings/mesinit_settings.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"

#include <functional>

namespace lm::reports
{

namespace
{

// Runs a load; a database error is reported under `title`. Every database is closed on the way out.
bool guarded(const QString& title, const std::function<void()>& load)
{
    bool ok = true;
    // Only a DbError becomes a false result; another exception passes through to the caller.
    try {
        load();
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(title);
        ok = false;
    }
    AllDB_Close();
    return ok;
}

// The visit loaders: one slot, or every slot up to the newest into the same record.
template <typename Read> void visits(const KarteData& d, int slot, Read read)
{
    // A positive slot reads just that visit. Otherwise slots 1 to VisitCount are read in order, so
    // a count of 3 reads 1, 2 and 3, and a count of 0 reads nothing. A slot without a record is
    // accepted.
    const int from = slot > 0 ? slot : 1;
    const int to = slot > 0 ? slot : d.VisitCount;
    for (int s = from; s <= to; ++s)
        service::Skr_Require(read(s), {DbOk, DbNotFound});
}

int filledVisits(const KokyakuRec& c)
{
    int n = 0;
    // Counts the valid dates from entry 1 and stops at the first gap: dates in entries 1, 2 and 4
    // give 2. The result is at most 5.
    while (n < 5 && service::Skr_StoredDate(c.受付日[size_t(n + 1)]).isValid())
        ++n;
    return n;
}

} // namespace

bool Karte_LoadCar(KarteData& d)
{
    const bool ok = guarded(QStringLiteral("カルテ顧客車両データ読み込み"), [&] {
        int msg = 0;
        // Each record is emptied and given its key before the read, so nothing of a car loaded
        // earlier into `d` remains.
        d.index = IndexRec{};
        d.index.車両ID = d.carId;
        // Read whole: its steps decide what the chart shows of a job on the board.
        const DbResult probe = Index_Access(ModeRead, d.index, msg);
        // A car missing from the index is no error; InIndexDb keeps the answer and decides below
        // where the visit count comes from.
        service::Skr_Require(probe, {DbOk, DbNotFound});
        d.InIndexDb = probe == DbOk;
        d.customer = KokyakuRec{};
        d.customer.車両ID = d.carId;
        service::Skr_Require(Kokyaku_Access(ModeRead, d.customer, msg));
        d.vehicle = SharyoRec{};
        d.vehicle.車両ID = d.carId;
        service::Skr_Require(Sharyo_Access(ModeRead, d.vehicle, msg));
        d.hasShashu = Report_CarModel(d.carId, d.vehicle, d.shashu, d.model, false);
        d.hoken = HokenRec{};
        d.hoken.車両ID = d.carId;
        service::Skr_Require(Hoken_Access(ModeRead, d.hoken, msg, QString(), std::nullopt, 0),
                             {DbOk, DbNotFound});
        d.service = ServiceRec{};
        d.service.車両ID = d.carId;
        service::Skr_Require(
            Service_Access(ModeRead, d.service, d.estimate, msg, QString(), std::nullopt, -1),
            {DbOk, DbNotFound});
        d.VisitCount = d.InIndexDb ? d.index.入庫回数 : filledVisits(d.customer);
        d.KirokuKind = d.vehicle.記録簿;
        d.BodyShapeNo = BodyKind_Lookup(d.model.形状コード).value_or(0);
        d.NoiseRegIdx =
            measure::NoisePeriod_Select(d.model.騒音規制年度, service::Skr_StoredDate(d.vehicle.初度登録),
                                        settings::mesIni().NoiseYearLabel);
        // The model's own standard counts when it is not 0; otherwise the car class takes its
        // place.
        d.NoiseStd =
            d.model.騒音判定基準 != 0 ? d.model.騒音判定基準 : measure::CarClass_Get(d.vehicle, d.model);
    });
    // Stops at the first failure, leaving the records of the later loaders as they were.
    return ok && Karte_LoadSagyo(d) && Karte_LoadBuhin(d) && Karte_LoadKensa(d);
}

bool Karte_LoadSagyo(KarteData& d, int slot)
{
    return guarded(QStringLiteral("カルテ作業指示データ読み込み"), [&] {
        // Emptied once and not for each slot, because the visits share this record; only the key
        // is set anew on each pass.
        d.work = SagyoRec{};
        visits(d, slot, [&](int s) {
            d.work.車両ID = d.carId;
            d.work.入庫回数 = uint8_t(s);
            int msg = 0;
            return Sagyo_Access(ModeRead, d.work, msg);
        });
    });
}

bool Karte_LoadBuhin(KarteData& d, int slot)
{
    return guarded(QStringLiteral("カルテ交換部品データ読み込み"), [&] {
        d.parts = BuhinRec{};
        visits(d, slot, [&](int s) {
            d.parts.車両ID = d.carId;
            d.parts.入庫回数 = uint8_t(s);
            int msg = 0;
            return Buhin_Access(ModeRead, d.parts, msg);
        });
    });
}

bool Karte_LoadKensa(KarteData& d, int slot)
{
    // Stays DbNotFound when there is no visit to read: the load then succeeds with KensaFound
    // false.
    DbResult last = DbNotFound;
    const bool ok = guarded(QStringLiteral("カルテ検査結果データ読み込み"), [&] {
        d.kensa = KensaRec{};
        visits(d, slot, [&](int s) {
            d.kensa.車両ID = d.carId;
            d.kensa.VisitSlot = uint8_t(s);
            int msg = 0;
            last = Kensa_Access(ModeRead, d.kensa, msg);
            return last;
        });
    });
    // The last slot read decides: if slot 1 has a record and slot 2 has none, KensaFound is false.
    // `ok` is tested too, as an error thrown during a read leaves the result of the slot before it
    // in `last`.
    d.KensaFound = ok && last == DbOk;
    return ok;
}

} // namespace lm::reports
