#pragma once
// The monthly issuance-results report screen as plain values and one function per event: the period
// options and the month-count list, the period moves, the loading of the period's month files into the
// grid, クリア and 登録 of a single month (written only over the counts this screen read), and the closing
// sweep of month files without counts. HtkReportForm's count boxes hand their counts into the snapshot as
// they change, and the screen shows the snapshot.

#include "certificate/report/report_rules.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>

namespace lm::certificate
{

struct ReportSnapshot {
    QDate today;
    ReportGrid grid{};

    // Period options LvCheck1(0)-(4): their Tags ("1", "3", "6", "12"; (4) "未指定" or the months of the
    // list), the option chosen, and the list CSComboBox1 of "任意 ⇒".
    std::array<QString, 5> optionTag{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6"),
                                     QStringLiteral("12"), QStringLiteral("未指定")};
    int option = 0;
    int comboIndex = -1; // -1 no entry chosen
    bool comboEnabled = false;
    bool comboDropDown = false; // the list is to be opened with the focus

    QDate baseDate;                       // a date in the last reporting month of the period
    int periodSpan = 0;                   // months of the period minus one
    QString monthPath;                    // the file of the period's last month
    print::HotekiJissekiRecord monthData; // its record as last read or written
    QDate monthStart, monthEnd;           // first and last day of that month
    std::array<QString, 4> panel;         // SSPanel1: 0 first day, 1 last day, 2 issue date, 3 months
    QString title;
    bool editable = true;        // single-month mode: the count fields take values
    bool clearEnabled = true;    // クリア
    bool registerEnabled = true; // 登録
    bool optionBusy = false;
    bool firstActivate = true;
    bool printFocus = false; // the focus goes to 印字
};

// The period text of the questions: first day, "から", last day, "まで", the month count.
QString Report_PeriodText(const ReportSnapshot& s);

// The first activation: the current reporting month, "1ヶ月", today as the issue date.
void Report_Open(ReportSnapshot& s, const QDate& today);
// Loads the period of the chosen option ending in the reporting month of baseDate; a month file that
// cannot be read is reported and the screen stays as it was.
void Period_Load(ReportSnapshot& s);
// The option event of LvCheck1(index).
void Period_Option(ReportSnapshot& s, int index);
// The selection event of CSComboBox1 (-1: no entry).
void Period_ListChoice(ReportSnapshot& s, int index);
// SSCommand2: 0 前の期間, 1 次の期間, 2 1ヶ月－シフト, 3 1ヶ月＋シフト.
void Period_Move(ReportSnapshot& s, int button);

// クリア and 登録 of the month shown (single-month mode only). showCleared lets the screen show the
// cleared grid while the second question of クリア is up.
void Report_Clear(ReportSnapshot& s, const std::function<void()>& showCleared = {});
void Report_Register(ReportSnapshot& s);

// The closing sweep: deletes every month file of the folder whose counts are all 0 (under its lock, so a
// file another workstation is counting into stays). An empty folder is the monthly files' own
// (`HotekiJisseki_Folder`).
void Report_Sweep(const QString& reportDir);

} // namespace lm::certificate
