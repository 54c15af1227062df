#pragma once
// The queries of the reservation lists: the pending reservations (入庫 = 0) of a day, a month, all, a
// week or a period, and those left over up to yesterday, and the loan cars of a day. A query is a plain
// value (mode and bound dates); its rows are read with bound parameters, never from SQL text built of
// data.

#include "base/reserve_handover.h"
#include "store/yoyaku_table.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>

namespace lm::dao
{
class Database;
}

namespace lm::reservations
{

ReserveQuery ReserveQuery_Day(const QDate& day);
ReserveQuery ReserveQuery_Month(const QDate& day); // the month of the day
ReserveQuery ReserveQuery_All();
ReserveQuery ReserveQuery_Week(const QDate& today); // today and the six days after
ReserveQuery ReserveQuery_Period(const QDate& start, const QDate& end);
ReserveQuery ReserveQuery_LeftOver(const QDate& yesterday); // up to and including yesterday
ReserveQuery ReserveQuery_LoanCars(const QDate& day);

// Captions of the mode buttons: the day "mm月dd日", the month "ee年 mm月", "全予約", the week or period
// "mm月dd日 ～ mm月dd日" (a week shows today + 7, the first day not counted), the left-over
// "前日(mm月dd日)までの残".
QString ReserveQuery_DayCaption(const QDate& day);
QString ReserveQuery_MonthCaption(const QDate& day);
QString ReserveQuery_AllCaption();
QString ReserveQuery_WeekCaption(const QDate& today);
QString ReserveQuery_PeriodCaption(const QDate& start, const QDate& end);
QString ReserveQuery_LeftOverCaption(const QDate& yesterday);

// One listed reservation with what the list and its print show.
struct ReserveRow {
    QString 車両No;
    QDateTime 入庫予定日, 入庫予定時刻;
    QString 依頼者, 依頼者住所, 依頼者電話, メモ;
    bool 依頼者Null = false, 依頼者住所Null = false, 依頼者電話Null = false, メモNull = false;
    QDateTime 初度登録, 車検満了日;
    int32_t 走行距離 = 0;
    QString 型式指定, 類別区分, 型式, 受付者;
    int 車名コード = 0, 検査 = 0, 入庫方法 = 0, 代車 = 0;
    QString 車両ID; // stored form
};

// The booking a list row shows, in the columns the list reads (a pending one: lists show those only), for
// a command that must find it as shown.
YoyakuRec ReserveRow_Booking(const ReserveRow& row);

// The ORDER BY terms of the query's list.
QString ReserveQuery_OrderOf(const ReserveQuery& q);

// The number of rows of the query.
int ReserveQuery_Count(dao::Database& kakushu, const ReserveQuery& q);
// The rows of the query in list order (the day by time, every other mode by date and time), with the
// columns the list shows (vehicle, planned day and time, requester, arrival method, work, loan car, key).
QVector<ReserveRow> ReserveQuery_Rows(dao::Database& kakushu, const ReserveQuery& q);
// Rows `first` to `first + count - 1` of the query's list with every column a printed block shows.
QVector<ReserveRow> ReserveQuery_Page(dao::Database& kakushu, const ReserveQuery& q, int first, int count);

// The words the list shows for the codes (empty for a code without one).
QString ArrivalMethod_Word(int code); // 入庫方法: 0 引取, 1 持込, 2 その他
QString WorkKind_Word(int code);      // 検査: 0 車検, 1 定点長, 2 定点短, 3 ｻｸﾚﾑ
QString LoanCar_Word(int code);       // 代車: 0 不要, 1 要

// The stored text of a day's midnight and of a time of day, as the date columns hold them.
QString Reserve_DayText(const QDate& day);
QString Reserve_TimeText(const QTime& time);

} // namespace lm::reservations
