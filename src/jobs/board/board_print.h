#pragma once
// The two prints of the process-information list (工程情報リスト, paper entry 20): the board's own list
// of the rows it shows, with their marks, in one print job; and the list of the selection screen, from
// a query of Fインデックス, one print job per page.

#include "base/screen_outcome.h"
#include "jobs/board/board_grid.h"
#include "platform/printer/print_device.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace lm::jobs
{

// The board's list: every board row in the board's order, 20 rows a page, printer only (`device`, when
// given, takes the printer's place: a recording target).
void Board_PrintList(const BoardTable& table, const QString& sortCaption,
                     const std::array<QString, 16>& headers, printer::PrintDevice* device = nullptr);

// The choices of the selection screen.
struct ProcessListChoice {
    int kind = 0;     // 0 継続検査車両, 1 中古新規車両
    int scope = 2;    // 2 全車両, 3 完成予定日指定車両
    QDate date;       // the planned completion day of scope 3
    int order = 4;    // 4 車両登録番号順, 5 完成予定日順, 6 受付日順, 7 受付店舗順
    QString dateText; // the date as the date box shows it
};
inline const QStringList kProcessListKindCaptions{QStringLiteral("継続検査車両"),
                                                  QStringLiteral("中古新規車両")};
inline const QStringList kProcessListOrderCaptions{QStringLiteral("車両登録番号順"),
                                                   QStringLiteral("完成予定日順"), QStringLiteral("受付日順"),
                                                   QStringLiteral("受付店舗順")};

// The rows of the list and what every page shows.
struct ProcessList {
    QVector<std::array<QString, 6>> rows; // number, registration, planned, received, shop, receptionist
    QVariantList planned, received;       // the dates behind columns 2 and 3
    ProcessListChoice choice;
    QDateTime stamp;
    int page = 1, pageCount = 0, rowsPerPage = 0;
};

// Reads the rows of the choice. Nothing when they were read; else, with its message shown, how the screen
// goes on: it stays when there is nothing to print, closes when the index database failed.
std::optional<ScreenOutcome<>> ProcessList_Load(const ProcessListChoice& choice, ProcessList& list);

// Prints page `list.page` on the current target; true when it held the last row. A record that cannot
// be read throws DbError (the caller discards the document).
bool ProcessList_PrintPage(ProcessList& list);

// The list's font on the current target.
void useListFont();

// The paper run: confirmation, then one print job per page with a prompt before each further page. A
// printer that cannot be chosen, or a record that cannot be read, ends the screen.
ScreenOutcome<> ProcessList_Print(ProcessList& list);

} // namespace lm::jobs
