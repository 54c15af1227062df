#pragma once
// The customer master's list of F顧客: the eight periods of the last reception date counted from today,
// the search conditions (texts matched literally, a month range), the two orders, the rows read for the
// grid, the repair of missing registration numbers and reception dates, the find by registration number
// and the rule that offers the bulk deletion.

#include "platform/dao/dao.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

namespace lm::masters
{

// A selection of F顧客 rows: an SQL condition over the table's columns with its bound values ("" for all).
struct CustomerQuery {
    QString where;
    QVariantList params;
};

// One entry of the period list.
struct CustomerPeriod {
    QString shown;
    CustomerQuery query;
};
inline constexpr int PeriodAll = 0;
inline constexpr int PeriodUnknown = 7;
// The eight entries for `today`.
QVector<CustomerPeriod> CustomerPeriod_List(const QDate& today);

// The conditions of the search panel. Months are the first day of their month (null when empty).
struct CustomerSearch {
    std::array<QString, 6> texts; // 使用者, 使用者住所, 依頼者, 依頼者住所, 受付店舗, 受付者
    QDate fromMonth, toMonth;
    bool orJoin = true;
};
// The query of the conditions; nullopt when nothing is filled (blanks only count as empty).
std::optional<CustomerQuery> CustomerSearch_Query(const CustomerSearch& search);

// The two orders of the list.
enum class CustomerOrder { Registration = 0, Reception = 1 };

// A row of the list as the grid and the detail area show it.
struct CustomerRow {
    QString 車両ID; // stored form
    QString 車両No;
    std::array<QDateTime, 5> 受付日; // visits 1-5
    QDateTime 最終受付日;
    QString 使用者, 使用者住所, 依頼者, 依頼者住所, 依頼者郵便番号, 依頼者電話, 受付店舗, 受付者, MailAdrs;
};

// The rows of F顧客 that the query selects, in the order (read-only).
QVector<CustomerRow> CustomerList_Load(dao::Database& db, const CustomerQuery& query, CustomerOrder order);

// "登録件数 = 12,345件".
QString CustomerCount_Text(int count);
// The lower frame's caption with or without conditions in force.
QString CustomerFrame_Caption(bool unfiltered);
// A date cell: empty for the zero date and Null, else the day as the screens show a date.
QString CustomerDate_Text(const QDateTime& date);

// The display-form ID of the registration fields; empty when the office or the serial is empty.
QString RegNo_FromFields(const QString& office, const QString& classNo, const QString& kana,
                         const QString& serial);
// The position of the vehicle (display form) in the list, -1 when the list does not hold it.
int RegNo_Find(const QVector<CustomerRow>& list, const QString& carIdDisp);

// 識別年数 as the bulk deletion uses it: 1 year at least.
int BulkDelete_Years(int configured);
// Whether 一括削除 is offered for the period entry with `listCount` rows.
bool BulkDelete_Offered(int entry, int listCount, int configuredYears, int unknownDelete);

} // namespace lm::masters
