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
struct HostLinks;
void VisitLists_Load(SheetState& s, const QDate& today, const ServiceParts& parts, const HostLinks& host);
// Step 14: BodyShapeClass from the body-shape code of the car model (0 when the code is not listed).
void BodyShape_Lookup(SheetState& s);

// How a dealer-host exchange ended: -1 when the lines were stored into the visit; failed when it was
// interrupted (the sheet does not open).
struct HostExchange {
    int result = 0;
    bool failed = false;
};

// The dealer-host refreshes of the opening, handed to the sheet when the program registers it; they
// fetch nothing without an outside link.
struct HostLinks {
    // Runs the exchange of a mode (8 work, 16 parts).
    std::function<HostExchange(SheetState& s, int mode)> session;
    // A line exchange runs, and its interrupt (the sheet's 通信中断).
    std::function<bool()> active;
    std::function<void()> interrupt;
    // The sheet hides the row's buttons while a line exchange of the mode runs (and shows them again).
    std::function<void(int mode, bool exchanging)> lineButtons;
};
// Each true when the exchange failed.
bool HostSagyo_Refresh(SheetState& s, const HostLinks& host);
bool HostBuhin_Refresh(SheetState& s, const HostLinks& host);

} // namespace lm::seibi
