#pragma once
// The job records as the certificate's store fills them from what the screen shows: the customer, car-model,
// vehicle, insurance and certificate rows. The store writes them; the electronic request line is built from
// them before anything is written.

#include "certificate/hoteki_snapshot.h"
#include "store/hoken_table.h"
#include "store/row_edit.h"

#include <QDateTime>

namespace lm::certificate
{

// Whether the screen's certificate is an electronic one (the 電子 box ticked).
bool Hoteki_Electronic(const HotekiFields& f);

// The final application date where it is stored only while the remaining days are under 15.
QDateTime Hoteki_ConditionalFinalDate(const HotekiFields& f);

// The stored requester's name as its box shows it (trimmed): the load fills the box by it.
QString Hoteki_ShownRequester(const QString& stored);
// The insurance row as the screen's boxes show it (Row_AsShown): the store judges what the clerk changed
// against it, so a box left alone writes nothing and keeps what another workstation stored meanwhile.
const ShownForms<HokenRec>& Hoteki_InsuranceShown();

// The customer, car-model, vehicle, insurance and certificate rows of the snapshot from the screen's
// fields; `slot` is the visit slot (1-5; 0: unknown, its mileage and odometer flag stay), `countRow` the
// issue count's row.
void HotekiRecords_Fill(HotekiSnapshot& snap, int slot, int countRow);

// The job records as the store fills them from what the screen shows, without writing anything (the
// progress row as loaded): what the request line of a certificate about to be stored is built from.
HotekiSnapshot Hoteki_RecordsFromScreen(const HotekiSnapshot& screen);

// The visit's inspection-row columns the register step fills from the boxes: the number, the issue and
// sticker dates, the sticker flag and the final application date.
void HotekiRecords_FillInspection(const HotekiFields& f, KensaRec& k);

// The rows the snapshot holds (HtkKokyaku ... HtkKensa).
HotekiRows HotekiRows_Of(const HotekiState& s);
// The rows as the screen's boxes fill them now (the store's fill, nothing written).
HotekiRows Hoteki_ShownRows(const HotekiSnapshot& screen);
// Keeps, once the screen has opened, the rows as read (`Opened`) and as the boxes show them (`Shown`).
void Hoteki_KeepOpened(HotekiSnapshot& snap);

// The vehicle row's flags as their check boxes show them (ticked for any stored value but 0): the 電子 box
// and the odometer box of visit `slot`.
ShownForms<SharyoRec> Hoteki_VehicleShown(int slot);

} // namespace lm::certificate
