#pragma once
// Filling the certificate screen's snapshot from the loaded job records (with the intake confirmation and
// the expiry moved on) and from the vehicle's car model. The fills assign values only; the screen runs the
// fields' change rules for the assigned fields afterwards.

#include "jobs/intake/doit_snapshot.h"
#include "vehicle/model_rules.h"

#include <QDate>
#include <QString>

namespace lm::intake
{

// A code field set by code without the list: Tag = the entry's code text, Text = its name. Code 0 of
// 車名 or 車体形状 empties both. False (field unchanged) when the list does not hold the code.
bool CodeField_SetSilent(const QString& kind, int code, TextField& field);

// The intake confirmation is asked when the expiry lies ahead but more than one calendar month away.
bool Intake_AsksConfirmation(const QDate& expiry, const QDate& today);

// An expiry that has passed, moved on by whole validity periods to the first date on or after today (the
// zero date for a record-book kind without a period).
QDate Expiry_MovedOn(const QDate& expiry, int recordBookKind, int shubetsuCode, const QDate& today);

// Whether the plate of a registered vehicle is locked on this screen (a new number goes through the
// number change).
bool RegNo_ShouldLock(const DoitState& s);

// Fills the screen from the loaded records and asks the intake confirmation; a refusal sets
// IntakeCancelled (the screen then closes without writing).
void Nyuko_Check(DoitSnapshot& snap, const QDate& today, const ExhaustRelation& relation);

// The opacity-meter vehicle kind of an exhaust-regulation (engine-kind) code: 3 -> 0, 4 -> 1, 10 -> 2,
// 11 -> 3, 8 -> 4, 12 -> 5, any other 9.
uint8_t OpacityKind_Of(int engineKind);

// EngineKinds and EngineKindCount from the prefix of the model code on the screen.
void EngineKinds_Analyze(DoitSnapshot& snap, const ExhaustRelation& relation);

// The model code analysed again before a fuel check: its regulations replace the one in effect only when
// the code identifies any. A regulation the user chose for a model code that no identification symbol
// lists (or that the vehicle's stored record holds) stays, and the fuel is checked against it.
void EngineKinds_Recheck(DoitState& s, const QString& shubetsu, const QString& model, bool descending,
                         const ExhaustRelation& relation);

// Where the car model on the screen comes from: the car-model master, or the job's own stored record.
enum class ModelSource { Master, StoredJob };

// Fills the car-model fields from CurCarModel and settles EngineKinds, EngineKindCount and FuelCode. A
// stored job comes back as it was stored: a fuel kept with a regulation no model code identifies is not
// reset to 該当なし.
void Shashu_DataSet(DoitSnapshot& snap, const ExhaustRelation& relation,
                    ModelSource source = ModelSource::Master);

// Before registration: an expiry that has passed is offered for clearing when the record book prints it.
// `printsExpiry` tells whether the vehicle's record-book layout has a 有効 item.
void Manryo_Check(DoitSnapshot& snap, const QDate& today, bool printsExpiry);

} // namespace lm::intake
