/*
 * Works out the dates of the record-book screen from stored values, settings and a `today` passed
 * in by the caller. `Dates_Initial` fills the five fields on load, and the two leave functions
 * then update the selection state in place. All three count the next inspection through
 * `nextFrom`, and a null `QDate` stands for an empty field.
 */
#include "recordbook/book_dates.h"

#include "base/messages.h"
#include "vehicle/period_rules.h"

namespace lm::recordbook
{

QDate fieldDate(const QDateTime& stored)
{
    const QDate d = stored.date();
    return d.isValid() && d.year() > 1900 ? d : QDate();
}

namespace
{

// An empty base is passed on as 1899-12-30, the zero date, and a result in 1900 or earlier becomes
// null again.
QDate nextFrom(const QDate& base, int bookKind, const QDate& today)
{
    const QDate next = Tenken_NextDate(base.isValid() ? base : QDate(1899, 12, 30), bookKind, today);
    return next.isValid() && next.year() > 1900 ? next : QDate();
}

} // namespace

bool Dates_LeaveExpiry(SelectionState& s, const DateInputs& in, const QDate& today)
{
    if (!s.dateEnabled[1] || in.expiryCheck != 1)
        return true;
    bool kept = true;
    // The stored expiry is what is compared, and the field only has to hold a date. An expiry
    // equal to `today` still passes.
    if (s.dates[1].isValid() && in.storedExpiry.isValid() && in.storedExpiry < today) {
        Msg_Exclamation(QStringLiteral("車検満了日が間違っているか既に過ぎています！"),
                        QStringLiteral("車検満了日確認"));
        s.dates[1] = QDate();
        kept = false;
    }
    // The next inspection follows the expiry as it now stands, emptied or not.
    if (s.dateEnabled[4] && in.nextBase == 0 && in.expiryMode != 2)
        s.dates[4] = nextFrom(s.dates[1], in.bookKind, today);
    return kept;
}

void Dates_LeaveCompletion(SelectionState& s, const DateInputs& in, const QDate& today)
{
    if (s.dateEnabled[3] && s.dateEnabled[4] && in.nextBase == 1)
        s.dates[4] = nextFrom(s.dates[3], in.bookKind, today);
}

std::array<QDate, 5> Dates_Initial(const InitialDateInputs& in, const QDate& today)
{
    std::array<QDate, 5> d;
    const bool dealer = in.HhcType == 5 || in.HhcType == 6;
    const auto work = [&](const QDate& stored, int setting) {
        // Types 5 and 6 keep the stored date even when it is null. The others fall back to today.
        if (dealer)
            return stored;
        return setting == 0 && stored.isValid() ? stored : today;
    };
    d[0] = work(in.kensaCheck, in.workDateCheck);
    d[2] = work(in.kensaMaint, in.workDateMaint);
    d[1] = in.expiryMode == 2 ? in.hokenExpiry : in.sharyoExpiry;
    // The visit's completion date wins over the insurance one. In the rule below, a date 14 days
    // old is kept, one 15 days old gives way to today, and a future date is kept.
    const QDate completion = in.kensaCompletion.isValid() ? in.kensaCompletion : in.hokenCompletion;
    // A completion date two weeks old or more (or none) is taken as today's.
    d[3] = in.workDateInspect != 0 || !completion.isValid() || completion.daysTo(today) >= 15 ? today
                                                                                              : completion;
    // Uses the completion date as stored, not `d[3]`, which may already have been replaced by
    // today.
    const QDate base = in.nextBase != 0 ? completion : in.sharyoExpiry;
    const QDate next = nextFrom(base.isValid() ? base : today, in.bookKind, today);
    // A stored next inspection survives only if it is later than today.
    d[4] = !in.sharyoNext.isValid() || in.sharyoNext <= today ? next : in.sharyoNext;
    return d;
}

} // namespace lm::recordbook
