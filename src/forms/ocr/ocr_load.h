#pragma once
// Opening and filling an OCR sheet: what the screen's Load prepares (the registration panels' change
// tags, the layout and its certificate item, the controls that follow the layout), the first activation
// (the job's records read, the car model, the body shape, the layout's missing items appended, the
// sheet's fill steps) with its failure path, and the field rules every sheet's fill uses.

#include "forms/ocr/ocr_sheet_state.h"

namespace lm::forms
{

// The screen's Load: the settings and the vehicle taken, the layout loaded. False (after a message) when
// the sheet's layout cannot be loaded: the screen then closes.
bool OcrSheet_Open(OcrSheetState& st, const OcrSettings& cfg, const QString& carId);

// The first activation. False when a record could not be read (reported under the sheet's failure
// title): the screen then closes. Nothing is written.
bool OcrSheet_FirstActivate(OcrSheetState& st);

// The job's index, customer and vehicle rows (no message); a result other than 0 is thrown as DbError
// with the database and table of the access.
void OcrJob_Read(const QString& carId, IndexRec& index, KokyakuRec& kokyaku, SharyoRec& sharyo);

// The field rules of every sheet's fill.
// The registration number of OcrCarId into SSPanel2(0..11) (class marks Label3(0..2)); a serial that is
// not a number stands as it was typed.
void OcrFill_Plate(OcrSheetState& st);
// The workshop code into SSPanel2(58..64).
void OcrFill_Workshop(OcrSheetState& st);
// The mileage of the visit (LastMileage, EditMileage, VisitMileage) from the vehicle record; throws
// DbError for a visit slot outside 1 to 5.
void OcrFill_ReadMileage(OcrSheetState& st);
// The visit's mileage read and shown: the first `count` characters of its text in the panels from
// `first`.
void OcrFill_Mileage(OcrSheetState& st, int first, int count);
// The addressee office into SSPanel1(4); the application date empty.
void OcrFill_Office(OcrSheetState& st);
// The type designation (five digits) and category (four) into the panels from `first`, unless the
// designation is a 9xxxx one.
void OcrFill_TypeDesignation(OcrSheetState& st, int first);
// The fill of a sheet for a corporate user and its representative (the special sheets): chassis, mileage
// (panels 35 to 40), office, the user and the representative, examinee and company lines, workshop, the
// certificate instruction preset into `certBox`, the name switches and the electronic certificate.
void OcrFill_CorpUser(OcrSheetState& st, const OcrSettings& cfg, int certBox);
// The mileage shown: Hundreds_Get of the last and the visit mileage, right-aligned in six characters.
QString OcrMileage_Text(int32_t last, int32_t visit);
// The serial of a registration number (characters 12 to 15) placed in four characters by the
// registration form setting (non-zero: right-aligned).
QString OcrSerial_Placed(const QString& serialPart, int registrationForm);
// The sheet's chassis-number boxes from EditChassisNo.
void OcrFill_Chassis(OcrSheetState& st);
// The prefecture at the start of an address ("東京都", "北海道", "大阪府", "京都府", or up to a "県"
// among its first four characters), empty when there is none.
QString OcrPrefecture_Of(const QString& address);

// The fill steps of the three sheets.
void OcrFill_Sheet1(OcrSheetState& st, const OcrSettings& cfg);
void OcrFill_Sheet3(OcrSheetState& st, const OcrSettings& cfg);
void OcrFill_Sheet3S(OcrSheetState& st, const OcrSettings& cfg);

} // namespace lm::forms
