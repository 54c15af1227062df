#pragma once
// The shared pieces of the direct-mail outputs: the list heading in words, the due-date line of a
// vehicle, the average monthly mileage and the expected mileage of a planned part, the list's page end,
// and the advance through the output list with the preview's page moves.

#include <QDate>
#include <QString>
#include <array>

namespace lm::mail
{

// Calendar-month boundaries from `from` to `to` (2024-05-31 to 2024-06-01 is 1).
int DmMonth_Diff(const QDate& from, const QDate& to);

// "2024年5月１日から2024年6月末日までに車検を迎える全ての車両".
QString DmList_Heading(int kind, int condition, const QDate& startMonth, const QDate& endMonth);
// The suffix after a vehicle's due date: "頃に車検", "頃に点検", "頃に12ｹ月点検", … "に入庫".
QString DmList_DueSuffix(int kind, int condition, int recordBook);

// The visits of a vehicle: index 0 the last visit (最終受付日, 最終走行距離), 1 to 5 the earlier ones.
struct DmVisits {
    std::array<QDate, 6> date;
    std::array<double, 6> km{};
    QDate firstReg;
};
// Average mileage a month: from the visit before the last one in another month, or from the first
// registration when the last visit is the first. A vehicle registered this month with one visit: 0.
double DmMileage_Average(const DmVisits& v, const QDate& today);
// The mileage expected in the planned month, to the thousand (halves to even).
double DmMileage_Expected(double lastKm, double average, const QDate& lastVisit, const QDate& planned);

// Whether the list starts a new page after a block ending at y (mm): later maintenance when less than
// 62.5 mm are left above 250 mm, the other kinds from 250 mm on.
bool DmList_PageEnds(int kind, double y);

// The run through the output list: the position, and the preview's last button (-1 none, 0 previous
// page, 1 next page, 2 close, 3 print).
struct DmOutRun {
    int pos = 0;
    int count = 0;
    int prevBtn = -1;
    bool end = false;
    bool labelMode = false;      // tack-seal labels, 12 a sheet
    bool sideMarkerEmpty = true; // not a postcard run: one a sheet
    int paperType = 0;           // DM用紙タイプ: 1 two postcards a sheet, else three
};
// One step; true when the preview's page is to be cleared.
bool DmOut_Step(DmOutRun& r);

} // namespace lm::mail
