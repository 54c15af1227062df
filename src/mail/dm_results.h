#pragma once
// The direct-mail result rows: the due date a mail announces, the count message, one vehicle's part
// schedule read from its service row, and the mail state bits of a part.

#include "base/screen_outcome.h"
#include "mail/dm_query.h"
#include "store/db_error.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <cstdint>

namespace lm::mail
{

// "12件の該当車両があります", or "該当する車両はありません" for none (32-bit counts).
QString DmResult_CountText(qint32 count);

// The due-date text of a hit ("yyyy年 mm月"; a business vehicle's 6-month check of condition 3 in era
// form "ggg ee年 mm月"): next inspection, next periodic check (months before the expiry, by record-book
// kind and the period's windows) or last visit; empty for later maintenance or no window.
QString DmDue_Text(int kind, int condition, const QDateTime& expiry, int recordBook,
                   const QDateTime& lastVisit, const DmPeriod& period);
// The due month of a hit as a date (its first day); invalid for none. `era` tells whether its text is
// in era form.
QDate DmDue_Month(int kind, int condition, const QDateTime& expiry, int recordBook,
                  const QDateTime& lastVisit, const DmPeriod& period, bool* era = nullptr);

// One part of the part list as the lower grid and the outputs show it.
struct DmPart {
    int slot = 0; // the part's group (1 to 24) in the vehicle's service row
    int selected = 1;
    QString name;
    QString plan;     // "yyyy年 mm月", "検索範囲外", "該当せず" or empty
    QDate planned;    // the planned replacement date of a scheduled part
    QVariant issue;   // the part's mail state as read, or empty
    int inPeriod = 0; // 1 when the planned date lies in the period
    double count = 0; // the part's count and cost from the estimate (current family)
    double cost = 0;
};

// The part list: for the current family the rows of N部品名 of サクレム(M).mdb in コード order, each tied
// to the slot its コード names (a code outside 1 to 24, or one taken by an earlier row, holds no schedule
// and is left out, as the service screens do); for the older family the rows of the replacement-period
// table of LM7y0データ.mdb (its custom one unless the diagnosis limit is 1), row n the slot n. False with
// the reason when the database or the table could not be read.
bool DmPartList_Read(int vintraMode, int sindanLimit, QVector<DmPart>& parts, QString* error);

// Fills the schedule of a vehicle from its service row of `table` (values by position): each part's
// group of five columns for its slot starts at 2 + 5 (slot - 1) in the current family (kind, planned
// date, mail state, count, cost), at 3 + 5 (slot - 1) in the older family (kind, -, planned date, -,
// mail state).
void DmParts_FillFromRow(const QVariantList& row, QVector<DmPart>& parts, DmServiceTable table,
                         const DmPeriod& period);
// Clears the schedule as when no service row is found.
void DmParts_Clear(QVector<DmPart>& parts);

// The mail state of a part after a mail went out with `bits` (1 postcard, 2 e-mail).
uint8_t DmIssue_Merge(uint8_t current, uint8_t bits);
// Whether a part of the schedule gets the bits recorded: in the period, the search not limited to
// mailed vehicles, and not holding them yet.
bool DmIssue_Records(const DmPart& part, int condition, uint8_t bits);

// One result row: output mark, the registration number as shown (class first for an old-style plate),
// customer, due-date text, person in charge and the old-plate flag.
struct DmRow {
    int out = 1;
    QString regNo, name, due, person;
    int oldPlate = 0;
    QDate dueMonth; // the due date as a date: the first day of its month
};
// The vehicle ID of a result row in display form (an old plate's arrangement turned back).
QString DmRow_CarId(const DmRow& row);

// The search's own row of a result row, found by its vehicle ID in stored form: its values by position
// and, when asked, the columns' names.
enum class DmHit { Found, Missing, Failed };
DmHit DmHit_Read(const DmSearchPlan& plan, const DmRow& row, QVariantList& values, QString* error = nullptr,
                 QStringList* names = nullptr);
// Every hit of the search at once, by its vehicle ID in stored form: what an output run reads from.
struct DmHits {
    QStringList names;
    QHash<QString, QVariantList> rows;
};
bool DmHits_Read(const DmSearchPlan& plan, DmHits& hits, QString* error = nullptr);

// Records the mail of a vehicle (display-form ID) in its service row of `table`: `bits` added to the
// mail state of every part that DmIssue_Records takes, read and written in one transaction. A preview
// records nothing. Silent: DbOk when recorded (or nothing to record), the accessor's result otherwise
// (DbLocked when another workstation holds the table), nothing changed then.
DbResult DmIssue_Record(DmServiceTable table, const QString& carIdDisp, const QVector<DmPart>& parts,
                        int condition, uint8_t bits, bool preview);
// The same after the clerk's wait for the search's database: while another workstation holds it the
// self-closing wait box is shown (中止 gives up), and a write that still meets a held table is tried
// again after the next wait, three times at most. False when the mail could not be recorded.
bool DmIssue_RecordWaiting(const DmSearchPlan& plan, const QString& carIdDisp, const QVector<DmPart>& parts,
                           int condition, uint8_t bits);

// The schedule of result row `row` read again from the search's own table (its hit found by the
// vehicle ID in stored form; an old plate turned back first). False with nothing filled when the row is
// missing or the table could not be read; the parts are cleared first in every case.
bool DmParts_FillForRow(const DmSearchPlan& plan, const DmRow& row, QVector<DmPart>& parts);

// The result build of a search: the rows in the order the query returns them, the count message, and
// whether a failed customer read asks the screen to close (the accessor has reported it).
struct DmBuild {
    bool ok = false;
    ScreenOutcome<> outcome{};
    QVector<DmRow> rows;
    QString label;
    QString error;
};
// `personChoice` 0: the receptionist of the customer record (入庫受付者), 1: the inspector of the
// service row (整備点検者); it applies to later maintenance only. A later-maintenance hit without a
// customer record is dropped.
DmBuild DmResult_Build(const DmSearchPlan& plan, int kind, int condition, int personChoice, int vintraMode);

} // namespace lm::mail
