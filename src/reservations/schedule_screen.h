#pragma once
// 日付別予約ｽｹｼﾞｭｰﾙ as plain values and flows: the screen's state (the day's grid, the preview's page, where
// closing goes) and one function per command over it: the day read, a double-click on a slot, the bulk
// check-in with its question, and the day printed on paper or in the preview. Every message goes through
// the prompter; the screen shows the grid and applies the outcome.

#include "base/reserve_handover.h"
#include "base/screen_outcome.h"
#include "reservations/schedule_grid.h"

#include <QDate>
#include <QString>
#include <functional>

namespace lm::reservations
{

// Where the schedule goes as it closes.
enum class ScheduleReturn { Month, Entry, StatusList };

struct ScheduleScreen {
    ScheduleGrid grid;
    int PageNo = 1;
    ScheduleReturn ReturnTo = ScheduleReturn::Month;
    // What the screen was handed; a command sets in it what the screen it opens on closing is handed.
    ReserveHandover handover;
};

// The grid of `day` read (an empty grid of that day first); a failure is reported under "ｽｹｼﾞｭｰﾙ表示".
bool Schedule_Read(ScheduleScreen& s, const QDate& day);

// What the screen does after a command: close (to where ReturnTo says), or read the day again.
struct ScheduleOutcome {
    ScreenOutcome<> outcome{};
    bool refill = false;
    bool operator==(const ScheduleOutcome&) const = default;
};

// A double-click on cell (row, column) of the day `shown`: an arrived vehicle or a full slot is said; a
// waiting booking opens its correction, an empty place a new booking of its time.
ScheduleOutcome ScheduleFlow_Pick(ScheduleScreen& s, int row, int column, const QDate& shown);
// 入庫(一括) of the day `shown` after its question (a day other than today asks with No the default); a
// failed check-in closes the screen.
ScheduleOutcome ScheduleFlow_CheckInAll(ScheduleScreen& s, const QDate& shown);

// 予約入力 (1: a new booking of the day `shown`), 予約状況 (2: the status list of that day) and 戻る (3):
// each closes the schedule and says where it goes.
ScheduleOutcome ScheduleFlow_Leave(ScheduleScreen& s, int index, const QDate& shown);

// Where the closing schedule goes: the screen of the reservation chain it opens with its hand-over, or
// none for the month calendar, which takes `handover` back (the list shown before left out).
struct ScheduleClosing {
    std::optional<ScreenOpening> opens;
    ReserveHandover handover;
};
ScheduleClosing Schedule_Closing(const ScheduleScreen& s);

// The paper of the schedule chosen on the print target.
bool Schedule_SelectPaper();
// The day (its text `dateText` as shown) printed on paper after its question; a run, or no printer, ends
// the schedule.
ScheduleOutcome ScheduleFlow_Print(ScheduleScreen& s, const QString& dateText);
// The day shown in the preview: `startPreview` opens it and chooses its paper (false: no paper, and the
// outcome ends the screen).
ScheduleOutcome ScheduleFlow_Preview(ScheduleScreen& s, const QString& dateText,
                                     const std::function<bool()>& startPreview);

} // namespace lm::reservations
