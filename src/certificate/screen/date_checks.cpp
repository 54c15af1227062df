/*
 * Compares the certificate's dates with one another and the inspection mileage with earlier
 * readings, and derives the insurance end. Dates_Find lays a DateRun over the screen fields, walks
 * the blocks A to J and returns the collected findings, marking the boxes on the way. Dates_Check
 * turns those findings into a stop message or a question remembered for the job, and Mileage_Check
 * asks in the same way. Both work on the caller's HotekiSnapshot, so a refusal leaves its traces
 * there, such as marks, a focus request or an issuer list put back.
 */
#include "certificate/screen/date_checks.h"

#include "store/job_answers.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/kind_state.h"
#include "platform/vb/vb.h"
#include "vehicle/period_rules.h"

#include <initializer_list>
#include <span>

namespace lm::certificate
{

namespace
{
// The date boxes by their short names.
enum Box : int {
    // The values are the subscripts of imDate1 and imDate1Mark. entry_rules.cpp addresses the same
    // boxes with bare numbers (1, 3 and 6 start the recalculation there), so the numbering must
    // not change on one side alone.
    kIssue = 0,      // 交付日
    kInspection = 1, // 検査日
    kInsFrom = 2,    // 保険自
    kInsTo = 3,      // 保険至
    kCurExpiry = 4,  // 現車検
    kNewExpiry = 5,  // 新車検
    kOldIns = 6,     // 現保険
    kFinal = 7,      // 申請日
    kSticker = 8,    // 標章日
};

using lm::vb::kCrLf;
// These follow the Visual Basic message box: 4 offers Yes and No, 256 makes the second button the
// default, and 6 is the answer Yes. Pressing Enter without reading therefore answers No.
constexpr int kYesNoDefaultNo = 4 + 256;
constexpr int kYes = 6;

// Two blocks that meet the same conflict pass the same constant, which lets Dates_Check drop the
// repeat by comparing text. Giving one of them its own wording would show the clerk both lines.
const QString mIssueMissing = QStringLiteral("適合証の交付日が入力されていません！");
const QString mIssueBeforeInspection = QStringLiteral("適合証の交付日が検査日より前です！");
const QString mIssueNotSticker = QStringLiteral("適合証の交付日が標章の交付日と違います！");
const QString mStickerMissing = QStringLiteral("標章の交付日が入力されていません！");
const QString mInspectionAfterSticker = QStringLiteral("検査日が標章の交付日より後です！");
const QString mInspectionMissing = QStringLiteral("検査日が入力されていません！");
const QString mInspectionAfterFinal = QStringLiteral("検査日が最終検査申請日より後です！");
const QString mInspectionFarBeforeFinal = QStringLiteral("検査日が最終検査申請日より15日以上前です！");
const QString mFinalMissing = QStringLiteral("最終検査申請日が入力されていません！");
const QString mFromMissing = QStringLiteral("更新前の保険開始日が入力されていません！");
const QString mFromAfterTo = QStringLiteral("更新前の保険開始日が更新後の保険満了日より後です！");
const QString mFromAfterCurExpiry = QStringLiteral("更新前の保険開始日が更新前の車検満了日より後です！");
const QString mFromAfterNewExpiry = QStringLiteral("更新前の保険開始日が更新後の車検満了日より後です！");
const QString mFromAfterOldIns = QStringLiteral("更新前の保険開始日が更新前の保険満了日より後です！");
const QString mOldInsMissing = QStringLiteral("更新前の保険満了日が入力されていません！");
const QString mToBeforeOldIns = QStringLiteral("更新後の保険満了日が更新前の保険満了日より前です！");
const QString mOldInsSameCurExpiry = QStringLiteral("更新前の保険満了日が更新前の車検満了日と同日です！");
const QString mOldInsBeforeCurExpiry = QStringLiteral("更新前の保険満了日が更新前の車検満了日より前です！");
const QString mToMissing = QStringLiteral("更新後の保険満了日が入力されていません！");
const QString mToBeforeCurExpiry = QStringLiteral("更新後の保険満了日が更新前の車検満了日より前です！");
const QString mToSameNewExpiry = QStringLiteral("更新後の保険満了日が更新後の車検満了日と同日です！");
const QString mToBeforeNewExpiry = QStringLiteral("更新後の保険満了日が更新後の車検満了日より前です！");
const QString mCurExpiryMissing = QStringLiteral("更新前の車検満了日が入力されていません！");
const QString mCurAfterNewExpiry = QStringLiteral("更新前の車検満了日が更新後の車検満了日より後です！");
const QString mNewExpiryMissing = QStringLiteral("更新後の車検満了日が入力されていません！");
const QString mNewBeforeCurExpiry = QStringLiteral("更新後の車検満了日が更新前の車検満了日より前です！");
const QString mPeriodSuspect = QStringLiteral("自または至の保険期間が間違っている可能性があります！");

// One run of the date table.
class DateRun
{
public:
    // The shortening box is read once here, so the whole run judges by one value even though
    // Dates_Check clears the box afterwards.
    explicit DateRun(HotekiFields& f) : f_(f), shortened_(f.SSCheck3.Value != 0) {}

    bool on(int b) const { return f_.imDate1[b].Enabled; }
    // An invalid QDate and the placeholder that isNoDate recognises both count as not entered.
    bool entered(int b) const { return f_.imDate1[b].Value.isValid() && !isNoDate(f_.imDate1[b].Value); }
    // Guards a comparison partner: a disabled box may still hold a date, but that date takes no
    // part in the comparison.
    bool both(int b) const { return on(b) && entered(b); }
    const QDate& d(int b) const { return f_.imDate1[b].Value; }
    bool shortened() const { return shortened_; }

    // Adds the message even if it is already in the list, marks those of the named boxes that are
    // enabled, and keeps insuranceFlag set once any finding has raised it. Pass `insurance` as
    // true only for a test that is skipped while shortened() is true, since the flag decides
    // whether the shortening box is offered.
    void find(const QString& message, std::initializer_list<int> boxes, bool insurance = false)
    {
        out.messages << message;
        for (int b : boxes)
            if (on(b))
                f_.imDate1Mark[b] = kDateMarkFinding;
        out.insuranceFlag = out.insuranceFlag || insurance;
    }
    // The first row of a block: a missing date ends the block.
    bool missing(int b, const QString& message)
    {
        if (entered(b))
            return false;
        find(message, {b});
        return true;
    }

    DateFindings out;

private:
    HotekiFields& f_;
    bool shortened_;
};

// 検査日 against 申請日: after it, or 15 days or more before it.
void inspectionAgainstFinal(DateRun& r)
{
    // With the final application on 20 June, an inspection on 5 June is reported because 5 June
    // plus 15 days reaches the 20th; 6 June passes. The same day passes as well.
    if (r.d(kInspection) > r.d(kFinal))
        r.find(mInspectionAfterFinal, {kInspection, kFinal});
    else if (r.d(kInspection).addDays(15) <= r.d(kFinal))
        r.find(mInspectionFarBeforeFinal, {kInspection, kFinal});
}
// 現保険 on or before 現車検.
void oldInsuranceAgainstExpiry(DateRun& r)
{
    // Only an insurance expiry later than the certificate expiry passes. Equal dates get a message
    // of their own, so the clerk can tell "same day" from "earlier".
    if (r.d(kOldIns) == r.d(kCurExpiry))
        r.find(mOldInsSameCurExpiry, {kCurExpiry, kOldIns});
    else if (r.d(kOldIns) < r.d(kCurExpiry))
        r.find(mOldInsBeforeCurExpiry, {kCurExpiry, kOldIns});
}
// 保険至 on or before 新車検 (the new insurance must outlast the new certificate).
void newInsuranceAgainstExpiry(DateRun& r)
{
    // Both findings raise the insurance flag, and both callers skip this test while the shortening
    // box is on.
    if (r.d(kInsTo) == r.d(kNewExpiry))
        r.find(mToSameNewExpiry, {kInsTo, kNewExpiry}, true);
    else if (r.d(kInsTo) < r.d(kNewExpiry))
        r.find(mToBeforeNewExpiry, {kInsTo, kNewExpiry}, true);
}
// Whether two insurance terms (the old one's rest, then the new one) lead from start to end.
constexpr int kFirstTerms[] = {12, 13, 24, 25, 36, 37};
// The two lists drive periodPlausible and are also printed by periodSuspectText, so a changed term
// alters the rule and the explanation together.
constexpr int kSecondTerms[] = {12, 13, 24, 25};

// Tries each first term with each second term and accepts only an exact match of the day. From 1
// April 2022, 13 months lead to 1 May 2023 and 24 more to 1 May 2025, so that end is accepted; 2
// May 2025 is not.
bool periodPlausible(const QDate& from, const QDate& to)
{
    for (int first : kFirstTerms)
        for (int second : kSecondTerms)
            if (Months_Add(Months_Add(from, first), second) == to)
                return true;
    return false;
}

// For kSecondTerms this gives "12・13・24・25ヶ月".
QString termList(std::span<const int> terms)
{
    QStringList out;
    for (int t : terms)
        out << QString::number(t);
    return out.join(u'・') + QStringLiteral("ヶ月");
}

// The finding with the two dates and the lengths the period may have, so that the clerk sees which
// date to look at and what it should be.
QString periodSuspectText(const QDate& from, const QDate& to)
{
    // The two dates become part of the finding and so of the key Dates_Check hands to
    // JobNotice_Once. An answer given for one period therefore does not cover another suspect
    // period.
    const QString pattern = QStringLiteral("gggee年mm月dd日");
    return mPeriodSuspect + kCrLf + QStringLiteral("　自 ") + Wareki_Format(from, pattern) +
           QStringLiteral(" ～ 至 ") + Wareki_Format(to, pattern) + kCrLf + QStringLiteral("　保険期間は ") +
           termList(kFirstTerms) + QStringLiteral(" のいずれかに続けて ") + termList(kSecondTerms) +
           QStringLiteral(" のいずれかを合わせた長さです｡");
}

// Index and text are separate fields and are set together so that they agree. The approval is
// withdrawn and the list is marked pending in the same step.
void resetIssuerList(HotekiFields& f)
{
    f.CSComboBox2.ListIndex = 0;
    f.CSComboBox2.Text = f.CSComboBox2.Items.value(0);
    f.IssuerListApproved = false;
    f.IssuerListPending = true;
}
} // namespace

// Most conflicts are tested from both boxes' blocks, which is why a message can occur twice. A
// missing date ends only its own block; the other blocks go on and drop their comparisons with it
// through both(). The order of the blocks is the order in which the clerk reads the findings.
DateFindings Dates_Find(HotekiFields& f)
{
    // Old marks must go before the first block runs, or a corrected date would stay marked. A
    // disabled box keeps the mark it had.
    for (int b = 0; b < int(f.imDate1.size()); ++b)
        if (f.imDate1[b].Enabled)
            f.imDate1Mark[b] = kDateMarkNone;
    DateRun r(f);

    // A: the issue date.
    if (!r.missing(kIssue, mIssueMissing)) {
        // This block does not ask whether the issue box is enabled: the issue date is required in
        // any case, and find() simply marks nothing on a disabled box.
        if (r.both(kInspection) && r.d(kIssue) < r.d(kInspection))
            r.find(mIssueBeforeInspection, {kIssue, kInspection});
        if (r.both(kSticker) && r.d(kIssue) != r.d(kSticker))
            r.find(mIssueNotSticker, {kIssue, kSticker});
    }
    // B: the sticker date.
    if (r.on(kSticker) && !r.missing(kSticker, mStickerMissing)) {
        if (r.entered(kIssue) && r.d(kIssue) != r.d(kSticker))
            r.find(mIssueNotSticker, {kIssue, kSticker});
        if (r.both(kInspection) && r.d(kInspection) > r.d(kSticker))
            r.find(mInspectionAfterSticker, {kInspection, kSticker});
    }
    // C: the inspection date.
    if (r.on(kInspection) && !r.missing(kInspection, mInspectionMissing)) {
        if (r.entered(kIssue) && r.d(kIssue) < r.d(kInspection))
            r.find(mIssueBeforeInspection, {kIssue, kInspection});
        if (r.both(kFinal))
            inspectionAgainstFinal(r);
        if (r.both(kSticker) && r.d(kInspection) > r.d(kSticker))
            r.find(mInspectionAfterSticker, {kInspection, kSticker});
    }
    // D: the final-application date.
    if (r.on(kFinal) && !r.missing(kFinal, mFinalMissing)) {
        if (r.both(kInspection))
            inspectionAgainstFinal(r);
    }
    // E: the insurance start.
    if (r.on(kInsFrom) && !r.missing(kInsFrom, mFromMissing)) {
        if (r.both(kInsTo) && r.d(kInsFrom) > r.d(kInsTo))
            r.find(mFromAfterTo, {kInsFrom, kInsTo});
        if (r.both(kCurExpiry) && !r.shortened() && r.d(kInsFrom) > r.d(kCurExpiry))
            r.find(mFromAfterCurExpiry, {kInsFrom, kCurExpiry}, true);
        if (r.both(kNewExpiry) && r.d(kInsFrom) > r.d(kNewExpiry))
            r.find(mFromAfterNewExpiry, {kInsFrom, kNewExpiry});
        if (r.both(kOldIns) && r.d(kInsFrom) > r.d(kOldIns))
            r.find(mFromAfterOldIns, {kInsFrom, kOldIns});
    }
    // F: the old insurance expiry.
    if (r.on(kOldIns) && !r.shortened() && !r.missing(kOldIns, mOldInsMissing)) {
        if (r.both(kInsFrom) && r.d(kInsFrom) > r.d(kOldIns))
            r.find(mFromAfterOldIns, {kInsFrom, kOldIns});
        if (r.both(kInsTo) && r.d(kInsTo) < r.d(kOldIns))
            r.find(mToBeforeOldIns, {kInsTo, kOldIns});
        if (r.both(kCurExpiry))
            oldInsuranceAgainstExpiry(r);
    }
    // G: the insurance end.
    if (r.on(kInsTo) && !r.missing(kInsTo, mToMissing)) {
        if (r.both(kInsFrom) && r.d(kInsFrom) > r.d(kInsTo))
            r.find(mFromAfterTo, {kInsFrom, kInsTo});
        if (r.both(kCurExpiry) && r.d(kInsTo) < r.d(kCurExpiry))
            r.find(mToBeforeCurExpiry, {kInsTo, kCurExpiry});
        if (r.both(kNewExpiry) && !r.shortened())
            newInsuranceAgainstExpiry(r);
        if (r.both(kOldIns) && r.d(kInsTo) < r.d(kOldIns))
            r.find(mToBeforeOldIns, {kInsTo, kOldIns});
    }
    // H: the current expiry.
    if (r.on(kCurExpiry) && !r.missing(kCurExpiry, mCurExpiryMissing)) {
        if (r.both(kInsFrom) && !r.shortened() && r.d(kInsFrom) > r.d(kCurExpiry))
            r.find(mFromAfterCurExpiry, {kInsFrom, kCurExpiry}, true);
        if (r.both(kInsTo) && r.d(kInsTo) < r.d(kCurExpiry))
            r.find(mToBeforeCurExpiry, {kInsTo, kCurExpiry});
        if (r.both(kNewExpiry) && r.d(kCurExpiry) > r.d(kNewExpiry))
            r.find(mCurAfterNewExpiry, {kCurExpiry, kNewExpiry});
        if (r.both(kOldIns))
            oldInsuranceAgainstExpiry(r);
    }
    // I: the new expiry.
    if (r.on(kNewExpiry) && !r.missing(kNewExpiry, mNewExpiryMissing)) {
        if (r.both(kInsFrom) && r.d(kInsFrom) > r.d(kNewExpiry))
            r.find(mFromAfterNewExpiry, {kInsFrom, kNewExpiry});
        if (r.both(kInsTo) && !r.shortened())
            newInsuranceAgainstExpiry(r);
        if (r.both(kCurExpiry) && r.d(kNewExpiry) < r.d(kCurExpiry))
            r.find(mNewBeforeCurExpiry, {kCurExpiry, kNewExpiry});
    }
    // J: the insurance period is made of the usual terms.
    if (r.both(kInsFrom) && r.both(kInsTo) && !r.shortened() && !periodPlausible(r.d(kInsFrom), r.d(kInsTo)))
        r.find(periodSuspectText(r.d(kInsFrom), r.d(kInsTo)), {kInsFrom, kInsTo}, true);
    return r.out;
}

// Returns true early when there is nothing to object to. Otherwise HumanErrorGuard decides:
// non-zero always refuses, zero leaves the decision to the clerk.
bool Dates_Check(HotekiSnapshot& h, const HotekiSettings& cfg, const QString& text, bool issuerControl)
{
    HotekiFields& f = h.f;
    // Leaves before Dates_Find, so with the check switched off even the existing marks stay
    // untouched.
    if (cfg.DateCheck == 0)
        return true;
    const DateFindings found = Dates_Find(f);
    const bool printing = text == QStringLiteral("印字") || text == QStringLiteral("再印字");
    // Findings hold up printing and re-printing in any case, but other operations only while
    // SSCheck4[0] is 1. The boxes are already marked by then, so the clerk sees the findings even
    // when the operation goes on.
    if (found.messages.isEmpty() || (!printing && f.SSCheck4[0].Value != 1))
        return true;

    QString list;
    // Drops the repeats that the mirrored blocks produce, keeping the first occurrence.
    for (const QString& m : found.messages)
        if (!list.contains(m))
            list += m + kCrLf;
    const QString title = QStringLiteral("日付データ不正！");
    bool result = false;
    if (cfg.HumanErrorGuard != 0) {
        Msg_Exclamation(list + text + QStringLiteral("処理を中断します！"), title);
        // The shortening box is offered when a finding it can suppress was among them.
        const bool wasOn = f.SSCheck3.Value != 0;
        // The old value is read before it is cleared, because ShortenedCheck_Click is to run only
        // when the box really goes from on to off.
        f.SSCheck3.Value = 0;
        f.SSCheck3.Visible = found.insuranceFlag;
        if (wasOn)
            ShortenedCheck_Click(h, cfg);
    } else {
        // Answered to go on for these findings, the question is not asked again for the job (a re-print,
        // the screen opened again): the findings, not the command that meets them, make it the same.
        result =
            JobNotice_Once(h.s.HtkIndex.車両ID,
                           list + QStringLiteral("このまま") + text + QStringLiteral("処理を続けますか？"),
                           title, kYesNoDefaultNo, title + list) == kYes;
        // The extra question belongs to a first print: the print button must still read 印字, which
        // IssueNo_LostFocus can change for a number already printed. Both insurance boxes must be
        // open and the setting must be 1.
        const bool periodAsked = f.imDate1[kInsFrom].Enabled && f.imDate1[kInsTo].Enabled &&
                                 f.SSCommand1[2].Caption == QStringLiteral("印字") &&
                                 cfg.InsurancePeriodQuestion == 1 &&
                                 !(cfg.JurisdictionBureau == 0 && h.s.RegisterShown != 0);
        int buttons = 256;
        // A Yes here leaves the earlier result as it is; any other answer turns it into a refusal.
        if (periodAsked && Msg_Question(QStringLiteral("保険期間は正しく入力されていますか？"),
                                        QStringLiteral("保安基準適合証印字確認"), buttons) != kYes) {
            // Records a request for the focus on the insurance start, the box kInsFrom stands for.
            h.s.Request.focus = HotekiField{HotekiControl::imDate1, 2};
            h.s.Request.keys = Keys_Repeat(KeyStep::Right, 2);
            result = false;
        }
    }
    // Placed after both branches so that a stop, a No to the findings and a No to the period all
    // reset the issuer list.
    if (!result && issuerControl)
        resetIssuerList(f);
    return result;
}

// A disabled mileage box passes without a question. Otherwise at most one question is asked, and
// the first condition met chooses its wording.
bool Mileage_Check(HotekiSnapshot& h, const QString& text, bool issuerControl)
{
    const NumberField& mileage = h.f.imNumber2[0];
    if (!mileage.Enabled)
        return true;
    // An empty box counts as 0 and so ends in the "not entered" question below.
    const int32_t value = mileage.Empty ? 0 : mileage.Value;
    QString title, line;
    if (value > 0) {
        // The intake reading is compared before the previous inspection. With 50000 at intake and
        // 48000 last time, 47000 is questioned only against the intake; equal readings pass.
        // VisitMileage gives 0 for a visit outside 1 to 5, and this test then cannot fire.
        if (value < VisitMileage(h.s)) {
            title = QStringLiteral("点検時走行距離と検査時走行距離の整合性確認");
            line = QStringLiteral("検査時走行距離が点検時走行距離より少ないですが");
        } else if (value < h.s.PrevInspMileage) {
            title = QStringLiteral("前回走行距離と今回走行距離の整合性確認");
            line = QStringLiteral("今回の検査時走行距離が前回より少ないですが");
        } else {
            return true;
        }
    } else {
        title = QStringLiteral("検査時走行距離の確認");
        line = QStringLiteral("検査時走行距離が入力されていませんが");
    }
    int buttons = 256;
    // Kept for the job while the mileage stays what it was answered for.
    const bool result = JobQuestion_Once(h.s.HtkIndex.車両ID,
                                         line + kCrLf + QStringLiteral("このまま") + text +
                                             QStringLiteral("処理を続けますか？"),
                                         title, buttons, title + line + QString::number(value)) == kYes;
    if (!result && issuerControl)
        resetIssuerList(h.f);
    return result;
}

bool Hoteki_CheckDates(HotekiSnapshot& h, const QString& caption, bool issuerControl)
{
    return Dates_Check(h, HotekiSettings_Load(), caption, issuerControl);
}

bool Hoteki_CheckMileage(HotekiSnapshot& h, const QString& caption, bool issuerControl)
{
    return Mileage_Check(h, caption, issuerControl);
}

// Overwrites whatever insurance end is in the box, but leaves it alone when no old expiry is
// entered.
void InsuranceEnd_Set(HotekiSnapshot& h)
{
    const DateField& old = h.f.imDate1[kOldIns];
    if (!old.Value.isValid() || isNoDate(old.Value))
        return;
    const int kind = h.s.HtkSharyo.記録簿;
    // An old expiry of 10 June 2024 gives 10 June 2025 for kind 1 and 10 June 2026 for kind 3.
    const int months = kind == 1 || kind == 2 || kind == 4 ? 12 : 24;
    h.f.imDate1[kInsTo].Value = Months_Add(old.Value, months);
}

} // namespace lm::certificate
