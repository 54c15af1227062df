#include "certificate/screen/issue_number.h"

#include "base/messages.h"
#include "certificate/screen/hoteki_load.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/hoteki_issue.h"
#include "store/daicho_table.h"
#include "store/job_answers.h"
#include "store/job_db.h"
#include "vehicle/period_rules.h"

namespace lm::certificate
{
namespace
{

constexpr int32_t kNumberIssued = 0x1000000; // 進捗状況1: certificate issued
constexpr int32_t kElectronic = 0x800000;    // 進捗状況2: stored as an electronic certificate

QDate startIn(int year, int startMonth, int startDay)
{
    return vb::dateOf(vb::DateSerial(year, startMonth, startDay));
}

// A paper certificate printed before shows the number it was issued under, which its register row
// already holds: printing again reprints under it rather than taking the next free number.
void showIssuedNumber(HotekiSnapshot& snap)
{
    const int32_t issued = snap.s.HtkKensa.適合証交付番号;
    if (issued <= 0)
        return;
    snap.f.ImNumber1[0].Value = issued;
    snap.f.ImNumber1[0].Tag = QString::number(issued);
    snap.s.IssueNo = snap.s.MinIssueNo = issued;
    snap.s.IssueNoNew = 0;
}

} // namespace

DaichoRec IssueNo_Highest(bool electronic, bool lastYear, bool paperRange)
{
    DaichoRec rec;
    int show = 0;
    const DbResult r = Daicho_Access(3, rec, show, QString(), std::nullopt, electronic, lastYear, paperRange);
    if (r != DbOk)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
    return rec;
}

FiscalYear FiscalYear_Of(const QDate& date, int startMonth, int startDay)
{
    // The year the start day is counted from (a start day such as 0/0 runs into the year before).
    int year = date.year();
    if (startIn(year, startMonth, startDay) > date)
        --year;
    return {startIn(year, startMonth, startDay), startIn(year + 1, startMonth, startDay).addDays(-1)};
}

bool IssueNo_ResetDue(const DaichoRec& last, bool electronic, const QDate& today, int startMonth,
                      int startDay)
{
    if (last.交付番号 <= 0)
        return false;
    const QDate issued = isNoDate(last.適合証交付日.date()) ? QDate() : last.適合証交付日.date();
    if (electronic) {
        // An electronic number begins with the two digits of its calendar year.
        const int numberYear = QString::number(last.交付番号).left(2).toInt();
        if (today.year() % 100 <= numberYear)
            return false;
    } else if (!issued.isValid()) {
        return false;
    }
    if (!issued.isValid())
        return true; // no issue date: it lies in no fiscal year that holds today
    return !FiscalYear_Of(issued, startMonth, startDay).contains(today);
}

bool IssueNo_Propose(HotekiSnapshot& snap, const HotekiSettings& set)
{
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    const bool electronic = f.SSCheck4[0].Value == 1;
    const QDate today = env::today();
    s.HtkDaicho = IssueNo_Highest(electronic, true, false);
    if (IssueNo_ResetDue(s.HtkDaicho, electronic, today, set.FiscalStartMonth, set.FiscalStartDay)) {
        if (print::Hoteki_ResetNumber(kTrue) == 0) {
            Msg_Exclamation(QStringLiteral("交付番号をリセットしなかったため処理を中断します。"),
                            kHotekiTitle);
            return false;
        }
    }
    s.HtkDaicho = IssueNo_Highest(electronic, false, !electronic);
    s.HighestIssueNo = s.HtkDaicho.交付番号;
    s.IssueNo = electronic && s.HtkHoteki.交付番号 != 0 ? s.HtkHoteki.交付番号 : s.HtkDaicho.交付番号 + 1;
    NumberField_Set(f.ImNumber1[0], s.IssueNo);
    s.MinIssueNo = s.IssueNo;
    s.IssueNoNew = kTrue;

    // Whether printing adds the certificate to the monthly results.
    if (set.TestPrint != 0) {
        s.IssuePending = 0;
    } else if ((s.HtkIndex.進捗状況2 & kElectronic) != 0) {
        f.CSComboBox1[0].Enabled = false;
        f.ImNumber1[0].Value = s.HtkHoteki.交付番号 > 0 ? s.HtkHoteki.交付番号 : s.HtkDaicho.交付番号 + 1;
        s.IssuePending =
            (s.HtkIndex.進捗状況1 & kNumberIssued) != 0 || (s.HtkIndex.進捗状況2 & 0x2000000) != 0 ? 0
                                                                                                   : kTrue;
    } else if ((s.HtkIndex.進捗状況1 & kNumberIssued) != 0) {
        // The notice comes over the number the certificate was issued under, not the next free one.
        showIssuedNumber(snap);
        // Said once per job: its number stays issued, so each opening would say it again.
        JobNotice_Once(s.HtkIndex.車両ID,
                       QStringLiteral("この車両の適合証は既に印字した事になっています｡\r\n"
                                      "これから印字しても交付実績には加算されません｡\r\n"
                                      "必要に応じて交付実績を手動で修正して下さい｡"),
                       kHotekiTitle);
        s.IssuePending = 0;
    } else {
        s.IssuePending = kTrue;
    }
    return true;
}

} // namespace lm::certificate
