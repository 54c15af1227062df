#pragma once
// A job's records as the line link reads them: index, customer, vehicle, this visit's inspection
// record and the car model (the job's own F車種 row, or the car-model master's row of its vehicle).

#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <functional>
#include <optional>

namespace lm::line
{

struct LineJob {
    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    KensaRec kensa;
    ShashuRec shashu; // the job's F車種 row (empty when it has none)
    bool hasShashu = false;
    CarModelRec model; // the car-model values used for the frames and judgements
};

// Reads the job of a vehicle (display form). A failed read raises DbError (accessor result, database,
// table); a missing inspection record is accepted. withCustomer false skips F顧客.
LineJob LineJob_Read(const QString& carIdDisp, bool withCustomer);
// The car model of a job from its F車種 row or, without one, the master's; raises on a failed read.
void LineJob_Model(LineJob& job);

struct LinePorts;

// The body class of a car model's shape code (0 none, 1 trailer, 2 two-wheeler, 3 tractor), or nothing
// when the code has no entry. Answered by the link's body-kind look-up (the code lists', with the choice
// from the body-shape list); without one every code is class 0.
using BodyKindLookup = std::function<std::optional<int>(int shapeCode)>;
std::optional<int> Line_BodyClass(const LinePorts& ports, const CarModelRec& model);

// The car name of a model's 車名コード ("メーカー不明" style callers decide the fallback).
std::optional<QString> Line_CarName(const CarModelRec& model);

} // namespace lm::line
