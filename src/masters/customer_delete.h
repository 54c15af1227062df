#pragma once
// The customer master's writes: the change of the nine customer columns of one F顧客 row, and the bulk
// deletion of the listed vehicles of an old period (the IDs listed when it starts, each vehicle deleted
// with its whole history in a transaction of its own), with its questions, progress text and report.

#include "masters/customer_list.h"
#include "store/row_edit.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace lm::masters
{

// The columns that 変更 writes, as the detail fields show them.
struct CustomerEdit {
    QString 使用者{}, 使用者住所{}, 依頼者{}, 依頼者住所{}, 依頼者郵便番号{}, 依頼者電話{}, MailAdrs{},
        受付店舗{}, 受付者{};
};
CustomerEdit CustomerEdit_FromRow(const CustomerRow& row);
// True when the detail fields show something other than the row as listed. The fields drop their outer
// blanks as they are entered and left, so blanks around a value are no change.
bool CustomerEdit_Differs(const CustomerEdit& shown, const CustomerEdit& listed);

// The change of the vehicle's (stored form) F顧客 row in 各種データ.mdb, in one transaction of the workspace:
// of the nine columns only those `edited` changes from `atOpening` (the row as listed) are written, over
// the row as stored now; every other column keeps what another workstation may have stored meanwhile.
// Refused (nothing written) when another workstation changed one of those columns, or deleted the row,
// since it was listed; `stored` then receives the row as stored now. Failed with the engine error current.
// While the vehicle's job is on the board, its board copy takes the change in each column the job left as
// the master held it, so that moving the job to the history keeps the master's change (the job's own
// changes stay the job's).
RowGuard Customer_Change(const QString& carIdDb, const CustomerEdit& atOpening, const CustomerEdit& edited,
                         std::optional<CustomerEdit>* stored = nullptr);

// The cut-off of the bulk deletion: today less the retention years (at least 1).
QDate BulkDelete_CutOff(const QDate& today, int configuredYears);
// The period that reaches past the cut-off date.
bool BulkDelete_IsBoundary(int entry, int configuredYears);

// The first (second = false) or second question of 一括削除.
QString BulkDelete_Question(bool second, bool boundary, int configuredYears, const QDate& cutOff);
// "最終受付日が<period>にある顧客マスターを削除中" and the status line of one step.
QString BulkDelete_RunningText(const QString& periodShown);
QString BulkDelete_StatusText(const QString& runningText, int remaining, int total);

struct BulkDeleteReport {
    int total = 0, deleted = 0, failed = 0, inShop = 0;
};
QString BulkDelete_ReportText(const BulkDeleteReport& report);

// Deletes the vehicles of `listed` (the list as it stood at the start) one after the other; on the boundary
// period a row received on or after `cutOff` stays and counts nowhere. `status` is told the status line
// before each row. Vehicles on the board are counted as in the shop, failures as failed.
BulkDeleteReport BulkDelete_Run(const QVector<CustomerRow>& listed, bool boundary, const QDate& cutOff,
                                const QString& title, const std::function<void(const QString&)>& status = {},
                                const QString& runningText = QString());

} // namespace lm::masters
