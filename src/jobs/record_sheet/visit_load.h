#pragma once
// The visit's dates, mileage and lists at the opening: the dates with their defaults and the questions
// about their order, the set pattern and the service record, the work lines (stored, or built from the
// set pattern and the marks) and the parts lines (stored, or built from the part links, the set pattern
// and the diagnosis sheet), and the body-shape class of the vehicle.

#include "jobs/record_sheet/sheet_lists.h"
#include "jobs/record_sheet/sheet_state.h"

#include <QDate>

namespace lm::seibi
{

// Steps 2 to 4: dates, mileage and the lock of the maintenance date (formMode: the opening record-book
// screen's mode, 0 from the menu).
void VisitDates_Fill(SheetState& s, const QDate& today, int formMode);
// Step 5: the three questions about the order of the dates (Yes/No each).
void DateOrder_Ask(SheetState& s);
// Steps 6 to 11: the set pattern, the service record and both lists. Throws DbError for a record that
// cannot be read.
void VisitLists_Load(SheetState& s, const QDate& today, const ServiceParts& parts);
// Step 14: BodyShapeClass from the body-shape code of the car model (0 when the code is not listed).
void BodyShape_Lookup(SheetState& s);

// The dealer-host refreshes of the opening; they fetch nothing until an outside link is installed.
struct HostLinks {
    // Runs the exchange of a mode (8 work, 16 parts); -1 when the lines were stored into the visit.
    std::function<int(SheetState& s, int mode)> session;
    bool exchangeFailed = false;
    // A line exchange runs, and its interrupt (the sheet's 通信中断).
    std::function<bool()> active;
    std::function<void()> interrupt;
    // The sheet hides the row's buttons while a line exchange of the mode runs (and shows them again).
    std::function<void(int mode, bool exchanging)> lineButtons;
};
HostLinks& hostLinks();
void HostSagyo_Refresh(SheetState& s);
void HostBuhin_Refresh(SheetState& s);

} // namespace lm::seibi
