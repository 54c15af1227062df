/*
 * Draws the bodies of the diagnosis sheet and the maintenance schedule by placing texts on named
 * layout items. For the schedule, VintraParts_Of first turns a service record and the screen's
 * grid into lists that share one index per part. The schedule code then counts the months left for
 * each part in use, has VintraSchedule_Row turn them into mark, judgement, choice and column, and
 * prints the row. The current date is read while printing, so the header and the months left
 * follow the day of printing.
 */
#include "reports/diagnosis/vintra_sheets.h"

#include "base/era_dates.h"
#include "platform/env/env.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "service/engine/skr_engine.h"

namespace lm::reports
{

namespace
{

void fit(const QString& item, const QString& text)
{
    print::Print_ItemFit(item, text, false);
}

void judgements(const VintraJudges& j)
{
    fit(QStringLiteral("ＢＴ判定"), j.brake);
    fit(QStringLiteral("ＳＭＴ判定"), j.speedometer);
    fit(QStringLiteral("ＳＳＴ判定"), j.sideSlip);
    fit(QStringLiteral("ＨＬＴ判定"), j.headlight);
    fit(QStringLiteral("ＧＡＳ判定"), j.exhaust);
    fit(QStringLiteral("ＨＯＮ判定"), j.horn);
}

// One template serves both record types because it reads the same two replacement arrays from
// each. The four lists come out equally long, and index f means the same part in all of them.
template <typename Rec>
VintraScheduleParts partsOf(const Rec& rec, const QVector<bool>& inUse, const QStringList& names, int lastRow)
{
    VintraScheduleParts p;
    // The record's array bounds the loop even when `lastRow` is larger, and a `lastRow` of -1
    // gives empty lists. A shorter grid or name list yields "not in use" or an empty name through
    // value().
    const int last = std::min<int>(lastRow, int(rec.交換状態.size()) - 1);
    for (int f = 0; f <= last; ++f) {
        p.inUse << inUse.value(f);
        p.names << names.value(f);
        p.states << rec.交換状態[size_t(f)];
        p.due << service::Skr_StoredDate(rec.交換予定日[size_t(f)]);
    }
    return p;
}

// The month of each column and, over the column where a new year begins, the era year of that column's
// own month.
void monthHeader(int step)
{
    const QDate today = env::today();
    for (int c = 0; c <= 12; ++c) {
        const QDate column = today.addMonths(c * step);
        const int m = column.month();
        // With two months per column a year shows either January or February, never both, so
        // either has to count as its start: from December the columns run 12, 2, 4 and the year
        // stands over column 1.
        if ((step == 2 && (m == 1 || m == 2)) || (step == 1 && m == 1))
            print::Print_ItemCol(QStringLiteral("年度"),
                                 Wareki_Format(column, QStringLiteral("ggg e")) + QStringLiteral(" 年"), c);
        print::Print_ItemCol(QStringLiteral("月度"), QString::number(m), c);
    }
}

void schedule(const VintraScheduleParts& parts, int step, const VintraJudges& judges)
{
    monthHeader(step);
    const QDate today = env::today();
    // Counts printed rows only, so a part not in use leaves no gap in the grid.
    int r = 0;
    for (int f = 0; f < parts.inUse.size(); ++f) {
        if (!parts.inUse[f])
            continue;
        const QDate due = parts.due.value(f);
        // A part without a valid date counts as 0 months away, which VintraSchedule_Row treats as
        // due now.
        const int months = due.isValid() ? service::Skr_MonthsBetween(today, due) : 0;
        const VintraScheduleRow row = VintraSchedule_Row(months, parts.states.value(f), step);
        print::Print_ItemRow(QStringLiteral("診断の結果"), parts.names.value(f), r);
        print::Print_ItemRow(QStringLiteral("判定"), row.judgement, r);
        print::Print_ItemRow(QStringLiteral("交換時期"),
                             ImDate_Format(QVariant(due), QStringLiteral("ggg ee年mm月頃")), r);
        print::Print_ItemRow(QStringLiteral("お客様の選択"), row.choice, r);
        print::Print_ItemCell(QStringLiteral("整備スケジュール"), row.mark, row.column, r);
        ++r;
    }
    fit(QStringLiteral("記号の説明1"), QStringLiteral("×=今すぐに！   △=次回の点検月に！   ") +
                                           QStringLiteral("○=次回の車検で！   ◎=次回の車検以降に！"));
    fit(QStringLiteral("記号の説明2"), QStringLiteral("□=次回の点検月まで大丈夫ですが、") +
                                           QStringLiteral("お客様の判断により今すぐ整備します！"));
    judgements(judges);
}

} // namespace

VintraScheduleParts VintraParts_Of(const Service7y0Rec& rec, const QVector<bool>& inUse,
                                   const QStringList& names, int lastRow)
{
    return partsOf(rec, inUse, names, lastRow);
}

VintraScheduleParts VintraParts_Of(const AftMenteRec& rec, const QVector<bool>& inUse,
                                   const QStringList& names, int lastRow)
{
    return partsOf(rec, inUse, names, lastRow);
}

VintraScheduleRow VintraSchedule_Row(int months, int state, int step)
{
    const int horizon = 12 * step;
    VintraScheduleRow row;
    if (months > horizon) {
        row = {QStringLiteral("◎"), QStringLiteral("  合格  "), QString(), horizon};
    } else if (months == horizon) {
        row = {QStringLiteral("○"), QStringLiteral("  合格  "), QString(), horizon};
    } else if (months <= 0) {
        // A part overdue is due now: it stands in the first column like one due this month.
        row = {QStringLiteral("×"), QStringLiteral(" 不合格 "), QStringLiteral("今回整備"), 0};
    } else {
        row = {QStringLiteral("△"), QStringLiteral("合格見込"), QStringLiteral("後日/今回"), months};
    }
    // Only the mark and the choice are replaced; judgement and column still follow the due month.
    if (state == 3 || state == 5) {
        row.mark = QStringLiteral("□");
        row.choice = QStringLiteral("今回整備");
    }
    // Two column units make one month column here: 5 months give 10. At two months per column a
    // month is already one unit, so 5 stays 5, midway between columns 2 and 3. The horizon lands
    // on 24 in both cases.
    if (step == 1)
        row.column *= 2;
    return row;
}

void Print_Diagnosis1(const VintraDiagnosis& screen, const VintraJudges& judges)
{
    print::Print_SetColor();
    for (int i = 0; i < screen.itemNames.size(); ++i)
        print::Print_ItemPair(screen.itemNames[i], screen.firstMarks.value(i), screen.secondMarks.value(i));
    fit(QStringLiteral("＝＝＝＝"), QStringLiteral("〓〓〓〓"));
    judgements(judges);
    const char16_t* items[8] = {u"タイヤ残溝(前左)", u"タイヤ残溝(前右)", u"タイヤ残溝(後左)",
                                u"タイヤ残溝(後右)", u"パッド残厚(前左)", u"パッド残厚(前右)",
                                u"パッド残厚(後左)", u"パッド残厚(後右)"};
    // `i` indexes both `items` and `wear`, so their orders must agree; the pads merely print
    // first. A value of 0 or less leaves its item out.
    for (int i : {4, 5, 6, 7, 0, 1, 2, 3})
        if (screen.wear[size_t(i)].value > 0)
            print::Print_ItemText(QString::fromUtf16(items[i]), screen.wear[size_t(i)].text,
                                  print::AlignRight, 0, 0, false);
    fit(QStringLiteral("担当者"), screen.inCharge);
    fit(QStringLiteral("左欄記号の説明"), kVintraMarkLegend);
}

void Print_Schedule1(const QString& inCharge, const VintraScheduleParts& parts, int step,
                     const VintraJudges& judges)
{
    schedule(parts, step, judges);
    fit(QStringLiteral("担当者"), inCharge);
}

void Print_Schedule2(const VintraScheduleParts& parts, int step, const VintraJudges& judges)
{
    schedule(parts, step, judges);
}

} // namespace lm::reports
