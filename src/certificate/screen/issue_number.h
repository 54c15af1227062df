#pragma once
// The issue number (交付番号) the certificate screen proposes on opening: the numbering reset when a new
// fiscal year has begun since the last issue, the proposal from the issue register or from the
// certificate's own number, and whether printing adds the certificate to the monthly results.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <QDate>

namespace lm::certificate
{

// A fiscal year: its first and last day.
struct FiscalYear {
    QDate first;
    QDate last;
    bool contains(const QDate& d) const { return d >= first && d <= last; }
};

// The fiscal year that holds `date`, the year starting on startMonth/startDay.
FiscalYear FiscalYear_Of(const QDate& date, int startMonth, int startDay);

// Whether the register's last issue (its highest number and issue date) asks for the numbering reset
// today: an electronic number of an earlier calendar year, or a paper issue dated in another fiscal year
// than today's. A register without numbers asks nothing.
bool IssueNo_ResetDue(const DaichoRec& last, bool electronic, const QDate& today, int startMonth,
                      int startDay);

// The register row with the highest number of a range: this year's electronic numbers from yy800000 on
// (yy800000 when there is none), or last year's (lastYear); the numbers below that base; the paper
// numbers up to 999999 (paperRange; 0 when none). Throws DbError when the register cannot be read.
DaichoRec IssueNo_Highest(bool electronic, bool lastYear, bool paperRange);

// The proposal on opening (HtkIndex, HtkHoteki and the 電子 box read): asks for the reset when due,
// reads the highest number of the range and sets IssueNo, MinIssueNo, IssueNoNew, 番号 and HtkDaicho;
// then IssuePending and the counting message. False when the screen is to close (the reset refused).
// Throws DbError when the register cannot be read.
bool IssueNo_Propose(HotekiSnapshot& snap, const HotekiSettings& set);

} // namespace lm::certificate
