#pragma once
// The data of one vehicle for every direct-mail output (list, postcards, labels, e-mail): customer,
// address, contact, person in charge, record-book kind, first registration, chassis number, car model and
// due date, read from the search's own hit and the vehicle's job records, with its part schedule.

#include "mail/dm_results.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <memory>

namespace lm::mail
{

// The search and the choices of the screen that every output works from.
struct DmOutSource {
    DmSearchPlan plan;
    int kind = 0;
    int condition = 0;
    int personChoice = 1; // 0 入庫受付者, 1 整備点検者
    int vintraMode = 0;
    // The search's hits read once for an output run (DmOut_Begin to DmOut_End); without them each vehicle
    // is looked up on its own.
    std::shared_ptr<const DmHits> hits;
};
// An output run reads the search's hits once and keeps the records' databases open from its first
// vehicle to its last; false with *error when the hits could not be read.
bool DmOut_Begin(DmOutSource& src, QString* error = nullptr);
void DmOut_End(DmOutSource& src);

// The output fields of the vehicle being output.
struct DmOutVehicle {
    QString regNoText; // as the result row shows it
    QString carId;     // display form; "中古新規…" for a vehicle without plates
    int kirokubo = 0;
    QDate firstReg;
    QString firstRegFmt; // "ggge年m月式", or "ggge年式" for a model registered by year
    QString chassisNo;
    QDate dueDate; // the first day of the due month
    qint32 modelCode = 0;
    QString typeDesig, classNo, modelDb;
    QString model, carName;
    QString custName, custAddr, zip, phone, mailAddr;
    QString staff; // "担当 " and the person in charge
    // The vehicle's records as read: the visits and mileages of the list's averages.
    SharyoRec car;
    KokyakuRec customer;
};

// Output: print or send the vehicle. Skip: leave it out (the search no longer finds it, or its data
// could not be read; `error` says why when it was a failure to report). Stop: a record read failed, the
// run ends and the screen closes (the reads are silent).
enum class DmGathered { Output, Skip, Stop };

// Gathers the vehicle of a result row and fills `partsOut` with its part schedule (later maintenance).
// Nothing is recorded here: the caller records the mail of the schedule once its document was handed
// over or its mail went out.
DmGathered DmOut_Gather(const DmOutSource& src, const DmRow& row, DmOutVehicle& v, QVector<DmPart>& partsOut,
                        QString* error = nullptr);

// The output list: the rows marked for output in result order, made even with an empty position (-1)
// while the postcards' side marker is set (two or three postcards a sheet).
QVector<int> DmOutRows_Make(const QVector<DmRow>& rows, bool sideMarker);

} // namespace lm::mail
