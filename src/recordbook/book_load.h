#pragma once
// Opening a job on the record-book screen: every record of the visit, the refusal of a vehicle without
// a record-book style, the parts to print, the dates the fields start with, the chief-mechanic and
// inspector lists from the masters, the brake verdicts and the record-book style.

#include "measure/brake_judgement.h"
#include "recordbook/parts_list.h"
#include "recordbook/record_book_context.h"
#include "store/line_records.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <functional>

namespace lm::recordbook
{

// A name list of the screen: its entries and the entry shown (-1: none).
struct NameList {
    QStringList items;
    int selected = -1;
    QString text() const { return selected >= 0 ? items.value(selected) : QString(); }
};

// The list from the master's names: "手書き記入" first when asked, the names in table order, the stored
// name added at the end when no row holds it; the stored entry is shown only when `showStored`.
NameList NameList_Build(const QStringList& names, const QString& stored, bool handWritten, bool showStored);
// The 名称 of every row of a table of 各種マスター.mdb in the database folder. Throws DbError (1 when the
// file cannot be opened, 9 when it is locked, 2 for any other fault of the table).
QStringList NameList_Read(const QString& dbDir, const QString& table);

// The job as the screen holds it.
struct BookJob {
    RecordBookContext ctx;
    BuhinRec buhin;
    PartsList parts;
    std::array<int, 5> limits{};
    std::array<QDate, 5> dates;
    int TankCountLoaded = 0;
    int32_t PrevMileage = 0, PrevInspMileage = 0;
    int styleNo = 0;
    QString layoutName, pictureName;
    std::array<NameList, 4> names; // 0 chief mechanic, 1 to 3 inspectors
    measure::BrakeVerdicts verdicts{};
    measure::BrakePanels lockColours{}; // the judged colours of the six lock panels
    QString EcoMarks;                   // completion marks from the eco-diagnosis import
    bool OpenMeasureKeys = false;       // the import asked for the measurement-key screen
};

// The eco-diagnosis device's hand-entry data, offered in the completion modes 1 and 8 when the link is
// on (`ecoLink`). False when the screen must close: the user chose the measurement-key screen
// (`OpenMeasureKeys`) or to enter the keys by hand. Imported marks become the completion marks of a job
// whose acceptance inspection is done.
bool Kirokubo_ImportEco(BookJob& job, int formMode, bool ecoLink);

// Reads the job into `job` for a screen of the call mode. False when the screen must close (the reason
// has been shown). The chosen style's layout is loaded.
bool Kirokubo_OpenJob(const QString& carId, int formMode, const QDate& today, BookJob& job);

// The steps both record-book screens open a job with.
// Reads the job of `carId` for a screen of `formMode` with `bookSettings`: its records (a vehicle without a
// record-book style refused), the style check and the eco-diagnosis marks (offered as for `ecoMode`),
// then the screen's own `reads`. A fault of a record is told to the clerk; false when the screen must
// close.
bool BookJob_Read(BookJob& job, const QString& carId, int formMode, int ecoMode, const QDate& today,
                  const BookSettings& bookSettings, const std::function<bool()>& reads);
// The parts of the visit (F部品) with `limits` lines a book kind. Throws DbError when the row cannot be
// read.
void BookParts_Read(BookJob& job, const QString& carId, const std::array<int, 5>& limits);
// The chief-mechanic list and `inspectors` inspector lists from the masters.
void BookNames_Read(BookJob& job, int inspectors);
// The previous visit's mileages and the tank count as loaded.
void BookJob_FillMileages(BookJob& job);
// The measurements checked before the inspection results print; false when the clerk chose to stop.
bool BookJob_PrePrintCheck(RecordBookContext& c);
// The brake verdicts the print starts from, and the colours of the six lock panels.
void BookJob_JudgeBrakes(BookJob& job);
// The index row and the work row of the visit read again (they may have changed on the maintenance
// sheet); false when the index row cannot be read. `msg` is the message flag of the reads.
bool BookJob_Reread(RecordBookContext& c, int msg);

} // namespace lm::recordbook
