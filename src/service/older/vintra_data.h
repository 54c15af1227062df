#pragma once
// Reading and saving the older-family screens' records: the job's index, customer, vehicle, car-model
// and visit records with the older-family service row. A save works on a copy of the records and runs
// every write in one transaction of the workspace, with LM7y0データ.mdb attached before it begins; the
// index row is read again inside the transaction and only the diagnosis bits and the judgement bits
// change in it. The screen takes the copy only once it is committed, so a save refused by a lock can be
// repeated and stores what one save stores. The printed mark 0x2000000 is set only after a sheet
// reached the printer or the PDF file (Skr_MarkPrinted).

#include "service/older/vintra_engine.h"
#include "store/db_error.h"
#include "store/shashu_table.h"

namespace lm::service
{

template <class Rec> struct VintraRecords {
    QString carId; // display form
    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    ShashuRec shashu;
    CarModelRec model;
    KensaRec kensa;
    Rec service;
    bool inShop = true;
    int visitSlot = 0; // the visit whose inspection record is used (0: none)
    // The rows a save writes as the screen read them (or as its last save stored them): a save writes
    // only what the screen changed from these, over the rows as stored then.
    struct Opened {
        SharyoRec vehicle;
        KensaRec kensa;
        Rec service;
    } opened;
};
using VintraRecords1 = VintraRecords<Service7y0Rec>;
using VintraRecords2 = VintraRecords<AftMenteRec>;

// The schedule screens' read of the job `rec.carId`: every record, the visit of the index row. The
// service-feature screen refuses a vehicle without the サクレム inspection ("サクレム車検が行われて
// いません｡"). False after the message.
bool Vintra_ScheduleRead(VintraRecords1& rec);
bool Vintra_ScheduleRead(VintraRecords2& rec);
// The follow-up screens' read of a vehicle: a missing index row only means it is not in the shop (the
// visit is then the number of filled reception dates). False after the message.
bool Vintra_FollowRead(VintraRecords1& rec);
bool Vintra_FollowRead(VintraRecords2& rec);

// What a save takes from the screen.
struct VintraSave {
    bool printMode = false;
    bool followUp = false;  // a follow-up screen (else a schedule screen)
    bool convert = false;   // follow-up, not in the shop: turn states 0-5 into computed states
    uint32_t judgeBits = 0; // the pass or fail bit of the last judgement click (schedule screens)
    int stage = 1;          // 1 completion, 0 pre-inspection
    int driveCond = 1;
    int32_t annualKm = 0, totalKm = 0;
    int years = 1;
    int usageMode = 0;
    QVector<bool> targets; // the grid's column 0 per part row
    VintraWear wear;
    QString padMark, liningMark;
    QString staff;
    QDate today;
};

// The schedule screens' states of a printed save: a state 0-5 computed again from its dates.
uint8_t Vintra_StateOfDates(const QDateTime& checkDate, const QDateTime& nextDate, int years);

// Saves the records of a screen. 0 when committed (the records then hold what was stored); otherwise
// the failing result, reported under `title` (or by the index row's own message before the transaction),
// with nothing written and the records as they were.
DbResult Vintra_Write(VintraRecords1& rec, const VintraSave& save, const QString& title);
DbResult Vintra_Write(VintraRecords2& rec, const VintraSave& save, const QString& title);

} // namespace lm::service
