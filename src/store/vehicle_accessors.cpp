/*
 * Turns a table's enum value and one VehicleCall into the argument list of that table's accessor.
 * Each call builds a fresh record holding the vehicle's ID and drops it afterwards, so the caller
 * gets back the result and ShowMsg but no row data. Most tables share one template; those whose
 * accessor needs other arguments have their own branch, and the customer row also takes values
 * from the call when its ID changes.
 */
#include "store/vehicle_accessors.h"

#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

namespace lm
{

namespace
{

// A record of the accessor's type that names only the vehicle.
template <class Rec> Rec keyed(const QString& carId)
{
    Rec r;
    r.車両ID = carId;
    return r;
}

// The accessors that take (mode, record, ShowMsg, NewId, ShowNotFound).
template <class Rec, class Fn> DbResult plain(Fn accessor, const VehicleCall& c, int& ShowMsg)
{
    Rec r = keyed<Rec>(c.carId);
    return accessor(c.mode, r, ShowMsg, c.newId, c.showNotFound);
}

DbResult service(int which, const VehicleCall& c, int& ShowMsg)
{
    // Service_Access takes both a schedule and an estimate record whichever is meant; `which`
    // tells them apart, 0 for the estimate and -1 for the schedule.
    ServiceRec sched = keyed<ServiceRec>(c.carId);
    ServiceEstRec est = keyed<ServiceEstRec>(c.carId);
    return Service_Access(c.mode, sched, est, ShowMsg, c.newId, c.showNotFound, which);
}

} // namespace

DbResult Vehicle_Access(VehicleTable table, const VehicleCall& c, int& ShowMsg)
{
    switch (table) {
    case VehicleTable::Index:
        return plain<IndexRec>(Index_Access, c, ShowMsg);
    case VehicleTable::Kokyaku: {
        KokyakuRec r = keyed<KokyakuRec>(c.carId);
        // Outside a re-key the call's user and address are ignored, even when they are given.
        if (c.mode != ModeRekey)
            return Kokyaku_Access(c.mode, r, ShowMsg, c.newId, c.showNotFound);
        // Names the columns whose values come from the call. An optional holding an empty string
        // is still listed, which differs from one not given; an address alone lists just 使用者住所.
        QStringList carried;
        if (c.user) {
            r.使用者 = *c.user;
            carried << QStringLiteral("使用者");
        }
        if (c.userAddress) {
            r.使用者住所 = *c.userAddress;
            carried << QStringLiteral("使用者住所");
        }
        return Kokyaku_Rekey(r, ShowMsg, c.newId, c.showNotFound, carried);
    }
    case VehicleTable::Sharyo:
        return plain<SharyoRec>(Sharyo_Access, c, ShowMsg);
    case VehicleTable::Shashu:
        return plain<ShashuRec>(Shashu_Access, c, ShowMsg);
    case VehicleTable::Hoken: {
        // The insurance accessor takes one argument more than `plain` passes, so it is called
        // directly.
        HokenRec r = keyed<HokenRec>(c.carId);
        return Hoken_Access(c.mode, r, ShowMsg, c.newId, c.showNotFound, 0);
    }
    case VehicleTable::Kensa: {
        KensaRec r = keyed<KensaRec>(c.carId);
        return Kensa_Access(c.mode, r, ShowMsg, c.newId, c.showNotFound);
    }
    case VehicleTable::Yoyaku:
        return plain<YoyakuRec>(Yoyaku_Access, c, ShowMsg);
    case VehicleTable::Sagyo:
        return plain<SagyoRec>(Sagyo_Access, c, ShowMsg);
    case VehicleTable::Buhin:
        return plain<BuhinRec>(Buhin_Access, c, ShowMsg);
    case VehicleTable::ServiceEstimate:
        return service(0, c, ShowMsg);
    case VehicleTable::ServiceSchedule:
        return service(-1, c, ShowMsg);
    case VehicleTable::OlderStandard:
        return plain<Service7y0Rec>(SKR_ServiceRec, c, ShowMsg);
    case VehicleTable::OlderCustom:
        return plain<AftMenteRec>(AftMente_ServiceRec, c, ShowMsg);
    case VehicleTable::Daicho: {
        DaichoRec r = keyed<DaichoRec>(c.carId);
        return Daicho_Access(c.mode, r, ShowMsg, c.newId, c.showNotFound);
    }
    case VehicleTable::JuryoTally:
        return plain<JuryoShukeiRec>(JuryoShukei_Access, c, ShowMsg);
    }
    // The switch handles every enumerator, so this is reached only by a value cast from outside
    // the enum, which then reads as nothing stored.
    return DbNotFound;
}

} // namespace lm
