#pragma once
// The columns of a car model, declared once for the master (M車種) and for the vehicle's own copy (F車種):
// name, type and member, the conversions of a stored value, and the master's rule for a Null or oversized
// value. Both tables, their readers and their writers are derived from this one list.

#include "store/car_model_master.h"
#include "store/record_fields.h"

#include <functional>
#include <optional>

namespace lm
{

// A rule that runs on the record once its column has been read, in either table.
enum class CarModelAfter {
    None,
    SizeRule, // after 高さ: CarModel_SizeRule on 長さ, 幅 and 高さ
    SideSlip, // after the last side-slip limit: the limit pairs into their centre form
};

struct CarModelField {
    // Column, read of a stored (not Null) value into the member, write of the member.
    fields::Field<CarModelRec> field;
    // The master's read of the column as stored, Null included; empty when the master does not read it.
    std::function<void(CarModelRec&, const QVariant&)> masterRead;
    // The master's write; nullopt leaves the column as it is. Empty: `field.write`.
    std::function<std::optional<QVariant>(const CarModelRec&)> masterWrite;
    CarModelAfter after = CarModelAfter::None;
};

// Every column of a car model in table order (M車種 adds 更新日 after them; F車種 puts 車両ID in front).
const QVector<CarModelField>& CarModel_Fields();

// The same columns as a plain field list (what a save compares and merges a model by).
const fields::FieldList<CarModelRec>& CarModel_FieldList();

// Runs the rule that follows a column's read.
void CarModel_After(CarModelAfter after, CarModelRec& rec);

// The master's columns: the list followed by 更新日.
QVector<schema::Column> CarModel_MasterColumns();

} // namespace lm
