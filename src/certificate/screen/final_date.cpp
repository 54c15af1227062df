/*
 * Works out the last day on which the inspection can be applied for, shown in imDate1[7], with
 * SSCheck1[1] telling whether it is printed. FinalDate_Recalc picks one of two methods; both read
 * the inspection and insurance dates from the snapshot, set the tick and the date, and pass the
 * date to FinalDate_WeekendCheck. The planned-date method can also open a panel, and PlanOk_Click
 * then compares the user's answer with the date already set, so it has to run after that
 * calculation.
 */
#include "certificate/screen/final_date.h"

#include "base/messages.h"
#include "certificate/screen/kind_state.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "vehicle/period_rules.h"

namespace lm::certificate
{

namespace
{
// Positions in imDate1: the inspection date, the end of the new insurance, the expiry of the old
// one and the final-application date. hoteki_load.cpp fills the same positions by bare number, so
// both must change together.
constexpr int kFinalInspection = 1, kNewEnd = 3, kOldExpiry = 6, kFinalApplication = 7;
const QString kPlanTitle = QStringLiteral("申請予定日確認");
using lm::vb::kCrLf;

bool entered(const DateField& d)
{
    return d.Value.isValid() && !isNoDate(d.Value);
}
QString shortDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}
// The validity end of the certificate: the inspection date plus 14 days.
QDate validityEnd(const HotekiFields& f)
{
    return f.imDate1[kFinalInspection].Value.addDays(14);
}
// 29 February is never a final-application date: the day before is.
QDate noLeapDay(const QDate& d)
{
    return d.month() == 2 && d.day() == 29 ? QDate(d.year(), 2, 28) : d;
}
void remember(HotekiSnapshot& h)
{
    if (h.s.AppKind >= 0 && h.s.AppKind < 7)
        h.s.Under15ByKind[h.s.AppKind] = h.f.SSCheck1[1].Value;
}
} // namespace

bool Weekday_Get(const QDate& date, QString& name)
{
    static const QString names[7] = {QStringLiteral("月曜日"), QStringLiteral("火曜日"),
                                     QStringLiteral("水曜日"), QStringLiteral("木曜日"),
                                     QStringLiteral("金曜日"), QStringLiteral("土曜日"),
                                     QStringLiteral("日曜日")};
    if (!date.isValid()) {
        name.clear();
        return false;
    }
    const int day = date.dayOfWeek(); // 1 Monday ... 7 Sunday
    name = names[day - 1];
    return day >= 6;
}

// Returns before touching the print tick when the automatic box SSCheck1[0] is off or one of the
// three dates is missing. Example: inspection 10 May 2024, so validity to 24 May; old insurance to
// 20 May 2024, new one to 20 May 2026. The date built is 20 May 2024, before 24 May, and it is
// printed if today is no later than that day.
void FinalDate_Calc(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    HotekiFields& f = h.f;
    if (f.SSCheck1[0].Value != 1 || !entered(f.imDate1[kFinalInspection]) || !entered(f.imDate1[kNewEnd]) ||
        !entered(f.imDate1[kOldExpiry]))
        return;

    // The year of the old insurance with the month and day of the new one (29 February stepping back
    // to a day the year has).
    const int year = f.imDate1[kOldExpiry].Value.year();
    QDate monthDay = f.imDate1[kNewEnd].Value;
    // Only 29 February can be missing from another year, so at most one step is taken: 29 February
    // 2028 with the year 2025 gives 28 February 2025.
    while (!QDate(year, monthDay.month(), monthDay.day()).isValid())
        monthDay = monthDay.addDays(-1);
    const QDate built(year, monthDay.month(), monthDay.day());
    const QDate builtNext = built.addYears(1);
    const QDate end = validityEnd(f);

    // The tick is cleared first and set again only where a date is found, so a return below leaves
    // the date unprinted.
    CheckBox_Set(h, cfg, 1, 0);
    if (cfg.NewInsuranceConsidered != 1 && !(f.imDate1[kOldExpiry].Value < end))
        return; // the old insurance covers the validity: no date is printed
    // A date equal to the end counts as covering it. The next year's date serves a period that
    // crosses the new year: inspection 25 December 2024, end 8 January 2025, old expiry 28
    // December 2024 and a new end on 5 January build 5 January 2024, already past, so 5 January
    // 2025 is taken.
    if (built < end) {
        if (built >= env::today()) {
            CheckBox_Set(h, cfg, 1, 1);
            f.imDate1[kFinalApplication].Value = built;
        } else if (builtNext < end) {
            CheckBox_Set(h, cfg, 1, 1);
            f.imDate1[kFinalApplication].Value = builtNext;
        }
        // The loop above only ensures that the day exists, so in a leap year 29 February can still
        // arrive here.
        if (entered(f.imDate1[kFinalApplication]))
            f.imDate1[kFinalApplication].Value = noLeapDay(f.imDate1[kFinalApplication].Value);
    }
    if (f.SSCheck1[1].Value == 1 && !h.s.FirstActivate)
        FinalDate_WeekendCheck(h, cfg, QStringLiteral("計算上の"));
}

// Compares only the old expiry with the inspection date; the end of the new insurance is not
// needed. An early return leaves the tick and the value remembered for the kind as they were.
void FinalDate_CalcByPlan(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    HotekiFields& f = h.f;
    if (f.SSCheck1[0].Value != 1 || !entered(f.imDate1[kFinalInspection]) || !entered(f.imDate1[kOldExpiry]))
        return;
    const qint64 days = f.imDate1[kFinalInspection].Value.daysTo(f.imDate1[kOldExpiry].Value);
    // The setting decides the border day. Inspected on 10 May with the old insurance ending on 24
    // May, the gap is 14 days: setting 0 prints no date, setting 1 prints it. An expiry before the
    // inspection gives a negative gap and counts as short for both.
    const bool short14 =
        (cfg.SameDayFinalDate == 0 && days < 14) || (cfg.SameDayFinalDate == 1 && days <= 14);
    if (short14) {
        CheckBox_Set(h, cfg, 1, 1);
        f.imDate1[kFinalApplication].Value = noLeapDay(f.imDate1[kOldExpiry].Value);
        if (!h.s.FirstActivate) {
            FinalDate_WeekendCheck(h, cfg, QStringLiteral("計算上の"));
            // The panel opens (a second run while it is up leaves it up).
            if (!f.PlannedDatePanelVisible)
                PlanPanel_Toggle(h, HotekiField{HotekiControl::SSCommand3, 0});
        }
    } else {
        CheckBox_Set(h, cfg, 1, 0);
    }
    remember(h);
}

void FinalDate_Recalc(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    if (cfg.FinalDateMethod != 0)
        FinalDate_CalcByPlan(h, cfg);
    else
        FinalDate_Calc(h, cfg);
}

void FinalDate_WeekendCheck(HotekiSnapshot& h, const HotekiSettings& cfg, const QString& text)
{
    HotekiFields& f = h.f;
    const QDate date = f.imDate1[kFinalApplication].Value;
    if (!entered(f.imDate1[kFinalApplication]))
        return;
    QString name;
    // Weekday_Get stands first so that the name is filled for the message; the notice needs both a
    // weekend day and the setting at 1.
    if (!Weekday_Get(date, name) || cfg.WeekendFinalDateBarred != 1)
        return;
    if (f.imDate1[kFinalApplication].Enabled)
        f.imDate1Mark[kFinalApplication] = kDateMarkWeekend;
    Msg_Info(text + QStringLiteral(" ") + shortDate(date) + QStringLiteral(" は ") + name +
                 QStringLiteral(" です！"),
             QStringLiteral("最終検査申請日確認"));
}

void PlanOk_Click(HotekiSnapshot& h)
{
    PlanOk_Click(h, HotekiSettings_Load());
}

// Each refused check puts the focus back on the planned date and returns before the panel is
// toggled, so the entry can be corrected in place. The certificate's fields change only after the
// questions asked have been answered with yes (6).
void PlanOk_Click(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    HotekiFields& f = h.f;
    const HotekiField planField{HotekiControl::ImDate2, 0};
    const QDate plan = f.ImDate2;
    if (!plan.isValid() || isNoDate(plan)) {
        Msg_Exclamation(QStringLiteral("申請予定日を入力して下さい。"),
                        QStringLiteral("申請予定日入力エラー"));
        h.s.Request.focus = planField;
        return;
    }
    // Asked only when the inspection date is known, since the end of validity is counted from it.
    // Inspected on 10 May, a plan of 24 May passes silently and 25 May asks.
    if (entered(f.imDate1[kFinalInspection]) && plan > validityEnd(f) &&
        Msg_Question(QStringLiteral("適合証有効期間より後ですが宜しいですか？"), kPlanTitle) != 6) {
        h.s.Request.focus = planField;
        return;
    }
    QString name;
    Weekday_Get(plan, name);
    if (Msg_Question(shortDate(plan) + QStringLiteral(" の ") + name + QStringLiteral(" で宜しいですか？"),
                     kPlanTitle) != 6) {
        h.s.Request.focus = planField;
        return;
    }
    PlanPanel_Toggle(h, HotekiField{HotekiControl::imDate1, 7});
    // A plan on the final-application date itself is still in time. Without a final-application
    // date the method goes on to the coverage question.
    if (entered(f.imDate1[kFinalApplication]) && plan <= f.imDate1[kFinalApplication].Value)
        return; // applied for in time: the final-application date stays printed

    CheckBox_Set(h, cfg, 1, 0);
    remember(h);
    // Unticking the box can leave the requested focus on a field that no longer takes it, so such
    // a request is dropped.
    if (h.s.Request.focus && !Control_CanFocus(f, *h.s.Request.focus))
        h.s.Request.focus.reset();
    if (Msg_Question(QStringLiteral("新保険期間は、新車検有効期間をカバーしていますか？"),
                     QStringLiteral("日付整合性チェック")) == 6)
        return;
    Msg_Exclamation(
        QStringLiteral(
            "新保険期間が新車検有効期間をカバーしていないと、車検証の交付を受ける事が出来ません。") +
            kCrLf + QStringLiteral("新保険期間が新車検有効期間をカバーするように保険に追加加入して下さい。"),
        QStringLiteral("日付整合性チェック【重要：必ず表示内容を読んで下さい！】"));
}

QString HelpButton_Text(int index, const HotekiSettings& cfg)
{
    // An index without a text gives an empty string, which HelpButton_Click takes as nothing to
    // show.
    QStringList lines;
    switch (index) {
    case 0:
        lines = {QStringLiteral("保適印字処理では減らせません。次の操作が必要です。"),
                 QStringLiteral("このメッセージを良くお読みになり、操作手順を覚えて下さい。"),
                 QString(),
                 QStringLiteral("　① 保適印字処理を登録ボタンまたは中断ボタンで閉じます。"),
                 QStringLiteral("　② ツールバーを印字→保適交付簿の順にクリックします。"),
                 QStringLiteral("　③ 幾つ減らすかにより1行または複数行を指定します。"),
                 QStringLiteral("　④ 削除する交付番号(複数行の場合は範囲)を指定します。"),
                 QStringLiteral("　⑤ 指定削除ボタンをクリックします。"),
                 QStringLiteral("　　　※要注意：一括削除ボタンは絶対クリックしないで下さい！"),
                 QStringLiteral("　⑥ 削除確認メッセージが表示されるので「はい」をクリックします。"),
                 QStringLiteral("　⑦ 更に削除確認メッセージが表示されるので「はい」をクリックします。"),
                 QStringLiteral("　⑧ 中断ボタンをクリックして保適交付簿処理を閉じます。")};
        return lines.join(kCrLf);
    case 1:
        lines = {QStringLiteral("画面左上に赤表示されている番号を修正して下さい。"),
                 QStringLiteral("以降は手書き発行しない限り自動的に＋１されます。")};
        return lines.join(kCrLf);
    case 2:
        break;
    default:
        return QString();
    }
    lines = {QStringLiteral("今現在設定されている最終検査申請日の算出方法は下記の手順です。"), QString()};
    const QStringList covered = {
        QStringLiteral("① 旧自賠責保険の満了日が適合証の有効期間をカバーできているか"),
        QStringLiteral("   確認します｡ "),
        QStringLiteral("② 有効期間をカバーできている場合、最終検査申請日は印字されま"),
        QStringLiteral("   せん。")};
    // The planned-date method is tested first because NewInsuranceConsidered plays no part in it.
    if (cfg.FinalDateMethod != 0) {
        lines << covered
              << QStringList{QStringLiteral("② 有効期間をカバーできていない場合、申請予定日の入力ボックス"),
                             QStringLiteral("   が表示されます。"),
                             QStringLiteral("③ 入力した申請予定日が旧自賠責保険の満了日より前か同日の場合"),
                             QStringLiteral("   最終検査申請日を印字します。"),
                             QStringLiteral("④ 入力した申請予定日が旧自賠責保険の満了日より後の場合、新自"),
                             QStringLiteral("   賠責の保険期間が新車検の有効期間をカバーしているか確認メッ"),
                             QStringLiteral("   セージが表示されます。")};
        return lines.join(kCrLf);
    }
    if (cfg.NewInsuranceConsidered != 0) {
        lines << QStringList{QStringLiteral("① 旧自賠責保険の満了日から[年]と新自賠責保険の満了日から[月日]"),
                             QStringLiteral("   を加工して日付を作成します。"),
                             QStringLiteral("② 作成した日付と適合証の有効期間を比較します。"),
                             QStringLiteral("③ 作成した日付が有効期間をカバーできていない場合に最終検査申請"),
                             QStringLiteral("   日が印字されます。")};
    } else {
        lines << covered
              << QStringList{
                     QStringLiteral("② 有効期間をカバーできていない場合、旧自賠責保険の満了日から"),
                     QStringLiteral("   [年]と新自賠責保険の満了日から[月日]を加工して日付を作成しま"),
                     QStringLiteral("   す。"),
                     QStringLiteral("③ 作成した日付と適合証の有効期間を比較します。"),
                     QStringLiteral("④ 作成した日付が有効期間をカバーできていない場合に最終検査申請"),
                     QStringLiteral("   日が印字されます。")};
    }
    return lines.join(kCrLf) + kCrLf;
}

void HelpButton_Click(int index, const QString& caption, const HotekiSettings& cfg)
{
    const QString text = HelpButton_Text(index, cfg);
    if (!text.isEmpty())
        Msg_Info(text, caption);
}

} // namespace lm::certificate
