#pragma once
// The two printed documents of the reservations: the planned-arrival list (入庫予定車両情報リスト, the
// reservations the status list shows, 18 mm a reservation on the paper "予約情報") and the day schedule
// (日付別予約スケジュール, 24 slot rows a page on A4). Gathering a page's values is separate from drawing it
// on the print target.

#include "reservations/reserve_queries.h"
#include "reservations/schedule_grid.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <array>

namespace lm::reservations
{

// ---- planned-arrival list -----------------------------------------------------------------------------

// Reservations per page on a paper of that height: (height - 50, rounded) \ 18; 0 below 68 mm.
int ReserveList_RowsPerPage(double paperHeightMm);
// Pages of `rows` at `perPage` a page (0 when perPage is 0).
int Print_PageCount(int rows, int perPage);

// The characters of the requester's name, address and memo a reservation's block prints (their heads).
inline constexpr int kListTextChars = 25;

// One reservation as its block shows it.
struct ReserveListLine {
    QString office, rest; // the vehicle ID: its office name, and the rest from its fifth character
    QString day, time;    // "ee年mm月dd日", "hh : mm"
    QString requester, address, phone, memo;
    QString firstReg, expiry, mileage; // first registration year (light vehicles) or year and month
    QString modelNo, carName, model;
    QString work, arrival, loanCar, staff;
};
// The block of a reservation; `lightRule` is the identification rule "(種別)軽", the names come from the
// code tables (empty for an unknown code).
ReserveListLine ReserveList_Line(const ReserveRow& row, const QString& lightRule);

// The run of a list print or preview.
struct ReserveListRun {
    ReserveQuery query;
    int count = 0;   // rows of the list
    QString caption; // the mode button's caption
    int rowsPerPage = 0;
    int pageCount = 0;
    int pageNo = 1;
    QDate today;
    QTime printTime;
};

// The page of the run: its first row, whether it is the last, and its blocks (read again from the list).
struct ReserveListPage {
    int first = 0;
    bool last = false;
    QVector<ReserveListLine> lines;
};
ReserveListPage ReserveList_Gather(dao::Database& kakushu, const ReserveListRun& run,
                                   const QString& lightRule);

// Draws the page on the open document of the print target and ends it; the last-page flag. A database
// failure is reported under "予約状況印字" (WorkAbort set) and gives the flag as far as known.
bool ReserveList_PrintPage(const ReserveListRun& run);
void ReserveList_Draw(const ReserveListRun& run, const ReserveListPage& page);

// ---- day schedule ---------------------------------------------------------------------------------------

inline constexpr int kScheduleRowsPerPage = 24;

struct SchedulePrintRow {
    QString time;
    struct Place {
        bool arrived = false;
        QString head, serial; // the first 10 characters of the vehicle ID and its last 4
    };
    std::array<Place, kSchedulePlaces> places;
};

struct SchedulePage {
    int pageNo = 1, pageCount = 1;
    bool last = true;
    QString dateText;
    QVector<SchedulePrintRow> rows;
};
// The page `pageNo` of the schedule; a continuation row prints without a time.
SchedulePage Schedule_Gather(const ScheduleGrid& grid, const QString& dateText, int pageNo);
// Draws the page on the open document and ends it; the last-page flag.
bool Schedule_PrintPage(const ScheduleGrid& grid, const QString& dateText, int pageNo);
void Schedule_Draw(const SchedulePage& page);

} // namespace lm::reservations
