#pragma once
// How the intake's boxes show the stored values they show in another form: names, addresses, the mail
// address, the shop and the clerk trimmed, the postcode and the phone compacted, the chassis number
// narrowed, the model codes trimmed, the type designation and category in their digits (empty for a code of
// 0), the check boxes ticked for any flag but 0, the displacement in its display form, dates without a time.
// The load fills the boxes by these forms, and the register judges what the clerk changed against the rows as
// shown (Row_AsShown), so that a box the clerk left alone writes nothing and keeps what another
// workstation stored meanwhile.

#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/row_edit.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace lm::intake
{

// A name, an address, a mail address, a shop or a clerk as its box shows it (trimmed).
QString Shown_Text(const QString& stored);
// A postcode or a phone number as its box shows it (without blanks).
QString Shown_Compact(const QString& stored);
// A chassis number as its box shows it (narrow, trimmed).
QString Shown_Chassis(const QString& stored);
// A stored date as a date box writes it back: its day, without a time.
QDateTime Shown_Date(const QDateTime& stored);
// A capacity as its box shows it: a formula without its blanks.
QString Shown_Capacity(const QString& stored);

// The forms of the rows the register writes (the board row only in the columns the boxes show, see
// Intake_BoardBoxColumns).
const ShownForms<KokyakuRec>& Intake_CustomerShown();
const ShownForms<SharyoRec>& Intake_VehicleShown();
ShownForms<ShashuRec> Intake_CarModelShown(uint8_t dispUnitKw);
const ShownForms<IndexRec>& Intake_BoardShown();
// The visit's inspection row as the boxes show it (the one-man inspection box).
const ShownForms<KensaRec>& Intake_VisitShown();
// The insurance row's columns the register takes from the boxes (car name, model, base location trimmed,
// capacity, dates), as those boxes showed them.
const ShownForms<HokenRec>& Intake_InsuranceShown();

// The board row's columns the intake's boxes show (受注番号, 受付店舗, 受付者, 受付日, 完成予定).
const QStringList& Intake_BoardBoxColumns();

} // namespace lm::intake
