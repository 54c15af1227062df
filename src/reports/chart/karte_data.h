#pragma once
// The vehicle chart's data: one vehicle's records as read when the chart opens (customer, vehicle, car
// model, insurance, service schedule), the records of the visit shown (work lines, parts lines,
// inspection row), and the values derived from them. The loaders read through the record accessors,
// which choose the board's or the history's copy of each row; no database stays open between calls.

#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QStringList>

namespace lm::reports
{

struct KarteData {
    QString carId; // the chart's vehicle in display form (KarteCarId)
    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    ShashuRec shashu; // the vehicle's own car-model row (empty when it has none)
    bool hasShashu = false;
    CarModelRec model; // the car-model data shown and printed
    HokenRec hoken;
    ServiceRec service;
    ServiceEstRec estimate;
    // The visit shown.
    KensaRec kensa;
    SagyoRec work;
    BuhinRec parts;

    int VisitCount = 0; // the slot of the newest visit (0 to 5)
    bool InIndexDb = false;
    bool KensaFound = false;
    int BodyShapeNo = 0; // the body shape's kind: 1 trailer
    int KirokuKind = 0;  // the record-book kind of the vehicle
    int NoiseRegIdx = 0; // the vehicle's noise-regulation label in the labels of the settings
    int NoiseStd = 0;    // the noise class of the car model (or of the vehicle class)
};

// Reads the chart's vehicle and its newest visit (with the derived values). False after a database error
// reported under "カルテ顧客車両データ読み込み" (or the visit loaders' titles).
bool Karte_LoadCar(KarteData& d);
// Read the work lines, the parts lines or the inspection row of visit slot `slot` (1-5), or of every slot
// up to VisitCount with 0 (so the newest is left). False after a database error reported under the
// loader's title; a missing row is no error.
bool Karte_LoadSagyo(KarteData& d, int slot = 0);
bool Karte_LoadBuhin(KarteData& d, int slot = 0);
bool Karte_LoadKensa(KarteData& d, int slot = 0);

} // namespace lm::reports
