#pragma once
// The vehicle chart's state as plain values: the vehicle's records and the page shown from them, the
// inspection page's result state, the print layout with whether it loaded, the print or preview under way
// (which button, the pages of the choice, the page and visit reached, the copy) and the tabs the choice was
// made on, which come back after the run.

#include "measure/result_screen.h"
#include "reports/chart/karte_page.h"
#include "reports/chart/karte_print.h"

#include <array>

namespace lm::reports
{

struct KarteSnapshot {
    int openPage = 0; // the tab the opener asked for
    KarteData d;
    KartePage page; // its editable fields as the clerk typed them
    // The registration number as the header's boxes show it, left to right, and each visit's reception
    // date as its field and tab show it.
    QString regNoText;
    std::array<QString, 5> visitDates;
    KarteChoice choice; // the section choice as ticked
    measure::ResultState result;
    QString layout;        // the chart's layout name (white A4 or the pre-printed form)
    bool layoutOk = false; // the layout file exists: print and preview work
    QString hint;          // the inspection page's note when no value is pointed at
    // The print (1) or preview (2) whose section choice is open or running; -1 none.
    int PrintMode = -1;
    int PageCount = 1; // the pages of the choice
    int PageNo = 0;    // the page printed or previewed now (0 the customer and vehicle page)
    int HistPos = 0;   // the preview's visit slot (1-5; 0 the customer and vehicle page)
    int CopyNo = 0;    // the copy being printed (0 the shop's, 1 the customer's)
    // The page tab and the three visit tabs when the choice was confirmed.
    std::array<int, 4> SavedTab{};
};

} // namespace lm::reports
