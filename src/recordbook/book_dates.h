#pragma once
// The dates of the record-book screen: the values a loaded job starts with, and the rules when the user
// leaves the expiry or the completion date (the old certificate's expiry check and the next periodic
// inspection counted on from the date left).

#include "recordbook/print_selection.h"

#include <QDate>
#include <QDateTime>
#include <array>

namespace lm::recordbook
{

// A stored date as a field holds it: null for the zero date.
QDate fieldDate(const QDateTime& stored);

// What the leave rules read.
struct DateInputs {
    QDate storedExpiry; // 車検満了日 of the vehicle as loaded
    int bookKind = 0;
    int expiryCheck = 1; // 更新前検査証有効期間超過チェック
    int nextBase = 0;    // 次回点検時期起算日: 0 from the expiry, 1 from the completion inspection
    int expiryMode = 0;  // 検査証有効期間
};

// Leaving 有効期間満了日: with the check on, an expiry already past is refused (message, the field
// emptied; false, so the field takes the focus back); an empty stored date is not past. Then the next
// periodic inspection counts on from the field.
bool Dates_LeaveExpiry(SelectionState& s, const DateInputs& in, const QDate& today);
// Leaving 完成検査日: the next periodic inspection counts on from it when that is the setting.
void Dates_LeaveCompletion(SelectionState& s, const DateInputs& in, const QDate& today);

// What the load reads for the dates.
struct InitialDateInputs {
    QDate kensaCheck, kensaMaint, kensaCompletion; // 点検日, 整備日, 完成検査日 of the visit
    QDate hokenCompletion, hokenExpiry;            // of the insurance record
    QDate sharyoExpiry, sharyoNext;                // 車検満了日, 次回点検
    int bookKind = 0;
    int HhcType = 0;
    int workDateCheck = 0, workDateMaint = 0, workDateInspect = 0; // 作業日(点検), (整備), (検査)
    int expiryMode = 0;
    int nextBase = 0;
};
// The five date fields of a loaded job (0 受入点検日 ... 4 次回点検時期).
std::array<QDate, 5> Dates_Initial(const InitialDateInputs& in, const QDate& today);

} // namespace lm::recordbook
