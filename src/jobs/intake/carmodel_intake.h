#pragma once
// Car-model codes at intake: the next free system code (型式指定 90000 and above, kept in the car-model
// database "該当なし") and the search of the car-model databases for a vehicle's code.

#include "jobs/intake/doit_snapshot.h"
#include "vehicle/model_rules.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::intake
{

// A model code: 型式指定 (five digits) and 類別区分 (four digits).
struct ModelCode {
    QString katashiki;
    QString ruibetsu;
    QString joined() const { return katashiki + ruibetsu; }
};

// The code that follows the highest entry of a car-model table: 類別区分 + 1, or the next 型式指定 with
// 類別区分 "0000" after 9999.
ModelCode SystemCode_After(const QString& highestKatashiki, const QString& highestRuibetsu);

// The next free system code from the "該当なし" database, read into `lookup` (messages on). nullopt after
// "車種コード取得エラーです｡" has been shown.
std::optional<ModelCode> SystemCode_Next(CarModelRec& lookup);

// Searches the car-model databases for the code (the car name first: the text of 車名 on the screen, or
// 車種DB of the vehicle; "該当なし" before everything for a system code; then CarModelDbList). Sets
// CarModelKnown, FoundKatashiki and FoundRuibetsu; a found model goes into CurCarModel unless `found`
// is set, and ModelRulePending asks the screen for the Enter rule of 型式 before it fills anything. A
// model found nowhere (no second search by 型式指定 alone) empties the car-model fields, unless the
// scanner reader filled them.
void ShashuMst_Search(DoitSnapshot& snap, const QString& katashiki, const QString& ruibetsu, int found);

// Empties the car-model fields: body shape to fuel (imText1 7-12), displacement, capacity, every number
// field of the certificate area and the displacement unit.
void VehicleData_Clear(DoitFields& f);

// The exhaust-regulation choice for a model code that no regulation matched. `chosen` false: nothing
// valid was chosen; `engineKind` is the chosen code ("00009" when none), `kw` the dialog's unit flag,
// `fuelCode` the fuel the choice gives the vehicle (empty: the fuel stays).
struct RegulationChoice {
    bool chosen = false;
    QString engineKind = QStringLiteral("00009");
    bool kw = false;
    QString fuelCode;
};
using RegulationChooser = std::function<RegulationChoice(const QString& model, const QString& fuelCode)>;

// The Enter rule of the model field (型式, imText1 9), run for a changed model code or always while the
// dealer host's data are on the screen: the exhaust regulations of the code's prefix, a regulation
// choice when none matched (`choose`; without one nothing is chosen), the fuel derived from the regulation
// for a new input or an undetermined fuel, the opacity-meter kind, and the fuel field and displacement
// unit following. False when the key is used up (no regulation chosen: the field's Tag is emptied, so
// the next Enter analyses again).
bool ModelCode_EnterRule(DoitSnapshot& snap, const ExhaustRelation& relation, int linkCpu,
                         const RegulationChooser& choose);

// One car-model database: -1 found (CurCarModel takes it unless `found`), 0 not found (the defaults of
// a new model go into LookupCarModel and, unless `found`, into CurCarModel) or unreadable.
int ShashuMst_Read(DoitSnapshot& snap, const QString& carName, const QString& katashiki,
                   const QString& ruibetsu, int byDesignationOnly, int found);

// A model-code field completed (CodeFieldIndex 13 or 21): pads it, and for the classification field looks
// the code up unless it equals the last look-up (the fields' Tags). A system code below the next free one
// is searched, the next free one is accepted, one beyond it is refused with both fields emptied; both
// fields zero take the next free code. Returns true when the model was found and the screen is to be
// filled from CurCarModel. `key` (when given) is set to 0 for a system code or a failed read.
bool ShashuCode_Check(DoitSnapshot& snap, int codeFieldIndex, int* key = nullptr);

// The defaults of a model that no car-model database holds.
void CarModel_NewDefaults(CarModelRec& rec);

} // namespace lm::intake
