/*
 * Carries out the screen's events on a ReportSnapshot, which holds all the state; the form calls a
 * function and then shows the result. The option, list and move events settle the option tag and
 * baseDate and end in Period_Load, which sums the month files into the grid. Only a single month
 * can be cleared or registered, and both go through writeMonth, which compares the file with
 * monthData, the record last read or written. Report_Open has to run first, since it supplies
 * today's date.
 */
#include "certificate/report/report_screen.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "vehicle/period_rules.h"

#include <QDir>

namespace lm::certificate
{

namespace
{

const QString kTitle = QStringLiteral("保適交付実績報告書");
const QString kUpdateTitle = QStringLiteral("保適交付実績の更新確認");

QString panelDate(const QDate& d)
{
    return DateForm_Text(d);
}

void reportFileError(const QString& path, bool writing)
{
    Msg_Exclamation(QStringLiteral("交付実績ﾌｧｲﾙ「") + QDir::toNativeSeparators(path) +
                        (writing ? QStringLiteral("」に書き込めませんでした｡")
                                 : QStringLiteral("」を読み込めませんでした｡")),
                    kTitle);
}

// Single-month mode or not; "任意 ⇒" without a month count writes nothing either.
void setMode(ReportSnapshot& s, bool singleMonth)
{
    // Several months added together belong to no one file, so editing, クリア and 登録 are all switched
    // off with them.
    s.editable = singleMonth;
    s.clearEnabled = s.registerEnabled = singleMonth;
    s.title = singleMonth ? QStringLiteral("* ") + kTitle + QStringLiteral(" *") : kTitle;
}

// Writes the grid's counts over the month shown, unless another workstation changed the file since it
// was read: then its counts are shown and nothing is written. False when nothing was written.
bool writeMonth(ReportSnapshot& s)
{
    const double start = vb::toSerial(s.monthStart);
    const std::optional<print::HotekiJissekiRecord> mine = Grid_ToRecord(s.grid, start);
    if (!mine)
        return false; // the fields of a single month hold 16-bit counts
    bool changedMeanwhile = false;
    print::HotekiJissekiRecord now;
    try {
        // The comparison is made on the record handed in at the moment of the change, not on an
        // earlier read, so counts another workstation registered in between are noticed.
        print::HotekiJisseki_Change(s.monthPath, start, [&](print::HotekiJissekiRecord& rec) {
            if (!sameCounts(rec, s.monthData)) {
                changedMeanwhile = true;
                now = rec;
                // Leaves the record as it is; the message waits until the change call has
                // returned.
                return;
            }
            rec = *mine;
        });
    } catch (const print::HotekiFileError&) {
        reportFileError(s.monthPath, true);
        return false;
    }
    if (changedMeanwhile) {
        Msg_Exclamation(QStringLiteral("この月の交付実績は他の端末で更新されています｡\r\n"
                                       "更新後の交付実績を表示しますので、確認してから登録し直して下さい｡"),
                        kUpdateTitle);
        // The other workstation's counts replace those on the screen and also become the base of
        // the next comparison. A second 登録 therefore goes through unless the file has changed
        // again.
        s.monthData = now;
        Grid_TakeRecord(s.grid, now, false);
        Totals_Compute(s.grid);
        return false;
    }
    // What was just written is the new base; with the old one, the next 登録 would take this
    // screen's own update for another workstation's.
    s.monthData = *mine;
    return true;
}

bool askUpdate(const QString& text, int buttons)
{
    return Msg_Question(text, kUpdateTitle, buttons) == AnsYes;
}

} // namespace

QString Report_PeriodText(const ReportSnapshot& s)
{
    return s.panel[0] + QStringLiteral("から") + s.panel[1] + QStringLiteral("まで") + s.panel[3];
}

void Report_Open(ReportSnapshot& s, const QDate& today)
{
    // Period_Option copies today into baseDate and returns at once while optionBusy is set, so
    // both are put in order before the call.
    s.today = today;
    s.firstActivate = false;
    s.optionBusy = false;
    Period_Option(s, 0);
    s.panel[2] = panelDate(today);
    s.printFocus = true;
}

// Gathers everything in locals and hands it to the snapshot only after the last month was read, so
// a failure halfway leaves the grid, panels and monthData in step with each other.
void Period_Load(ReportSnapshot& s)
{
    const QString tag = s.optionTag[size_t(s.option)];
    // 任意 was chosen without a month count: the list is opened for the choice, and the grid keeps
    // its former counts.
    if (tag == QStringLiteral("未指定")) {
        s.comboEnabled = true;
        s.comboDropDown = true;
        s.panel[0].clear();
        s.clearEnabled = s.registerEnabled = false; // no month is shown: nothing to write
        return;
    }
    // The tag is a number of months and the span one less: "3" gives 2. Text that is no number
    // reads as 0 and is raised to one month.
    const int span = qMax(1, tag.toInt()) - 1;
    ReportGrid grid{};
    QString first, last, lastPath;
    print::HotekiJissekiRecord lastRecord;
    QDate lastStart, lastEnd;
    // Runs from the oldest month to the newest. With a span of 2 the months are baseDate less 2, 1
    // and 0; the first pass gives the first day, the last pass the last day and the month that can
    // be written. With a span of 0 one pass gives both.
    for (int m = span; m >= 0; --m) {
        double date = vb::toSerial(Months_Add(s.baseDate, -m));
        double start = 0, end = 0;
        const QString path = print::HotekiJisseki_Period(date, start, end);
        if (path.isEmpty())
            return;
        print::HotekiJissekiRecord rec;
        try {
            rec = print::HotekiJisseki_Read(path, start);
        } catch (const print::HotekiFileError&) {
            reportFileError(path, false);
            return;
        }
        Grid_TakeRecord(grid, rec, true);
        if (m == span)
            first = panelDate(vb::dateOf(start));
        if (m == 0) {
            last = panelDate(vb::dateOf(end));
            lastPath = path;
            lastRecord = rec;
            lastStart = vb::dateOf(start);
            lastEnd = vb::dateOf(end);
        }
    }
    s.grid = grid;
    Totals_Compute(s.grid);
    s.periodSpan = span;
    s.panel[0] = first;
    s.panel[1] = last;
    s.panel[3] = QString::number(span + 1) + QStringLiteral("ヶ月間");
    s.monthPath = lastPath;
    s.monthData = lastRecord;
    s.monthStart = lastStart;
    s.monthEnd = lastEnd;
    setMode(s, span == 0);
}

// optionBusy turns away a nested call until the load is done. Each choice of an option starts
// again from today, which drops earlier period moves.
void Period_Option(ReportSnapshot& s, int index)
{
    if (s.optionBusy || index < 0 || index > 4)
        return;
    s.optionBusy = true;
    s.option = index;
    if (index != 4) {
        s.optionTag[4] = QStringLiteral("未指定");
        s.comboIndex = -1;
        s.comboEnabled = false;
    } else {
        s.comboEnabled = true;
    }
    s.baseDate = s.today;
    Period_Load(s);
    s.optionBusy = false;
}

void Period_ListChoice(ReportSnapshot& s, int index)
{
    s.comboIndex = index;
    if (index < 0) {
        s.optionTag[4] = QStringLiteral("未指定");
        s.comboDropDown = true;
        return;
    }
    // The tag has to be set before Period_Option, because Period_Load reads the span from it;
    // entry 4 becomes "5", five months.
    s.optionTag[4] = QString::number(index + 1);
    Period_Option(s, 4);
}

void Period_Move(ReportSnapshot& s, int button)
{
    // Buttons 0 and 1 move by the whole period, so three months step by three and neither overlap
    // nor leave a gap; the other two shift by one month.
    const int months = button == 0   ? -(s.periodSpan + 1)
                       : button == 1 ? s.periodSpan + 1
                       : button == 2 ? -1
                                     : 1;
    s.baseDate = Months_Add(s.baseDate, months);
    Period_Load(s);
}

void Report_Clear(ReportSnapshot& s, const std::function<void()>& showCleared)
{
    if (!s.clearEnabled || s.periodSpan != 0)
        return;
    const QString period = Report_PeriodText(s);
    int buttons = 256;
    if (Msg_Question(period + QStringLiteral("の\r\n保安基準適合証交付実績をリセットしますか？"),
                     QStringLiteral("保適交付実績リセット確認"), buttons) != AnsYes)
        return;
    for (int c = 0; c < kReportClasses; ++c)
        for (int k = 0; k < kReportKinds; ++k)
            s.grid[size_t(countIndex(c, k))] = 0;
    Totals_Compute(s.grid);
    // The caller repaints here, before the second question, so the user decides about registering
    // with the zeros in view.
    if (showCleared)
        showCleared();
    if (askUpdate(period + QStringLiteral("の\r\n保安基準適合証交付実績をリセットしました｡\r\n"
                                          "リセットした保安基準適合証交付実績を登録しますか？"),
                  0))
        writeMonth(s);
    // Whatever the answer, the screen goes back to today's month and reads it from its file; zeros
    // that were not registered are thus dropped.
    s.baseDate = s.today;
    Period_Load(s);
}

void Report_Register(ReportSnapshot& s)
{
    if (!s.registerEnabled || s.periodSpan != 0)
        return;
    if (askUpdate(Report_PeriodText(s) + QStringLiteral("の\r\n保安基準適合証交付実績を更新しますか？"), 0))
        writeMonth(s);
}

void Report_Sweep(const QString& reportDir)
{
    // An empty setting means the monthly files' own folder, never the process's current folder.
    const QString folder = reportDir.isEmpty() ? print::HotekiJisseki_Folder() : reportDir;
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // The pattern only picks candidates; whether a file goes is decided for each by
    // HotekiJisseki_DeleteIfEmpty. entryList gives bare names, hence filePath.
    for (const QString& name : dir.entryList({QStringLiteral("保適実績*.dat")}, QDir::Files))
        print::HotekiJisseki_DeleteIfEmpty(dir.filePath(name));
}

} // namespace lm::certificate
