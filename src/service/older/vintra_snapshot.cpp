/*
 * Builds the state of a screen and carries out the changes that touch its schedule grid.
 * Vintra_RowSet checks a row against the drawn window before the family's ops recompute it;
 * scrolling and style changes work through a row callback, such as the one Vintra_RowSetter makes.
 * The window's first and last row, kept in the grid, are shared by these steps.
 */
#include "service/older/vintra_snapshot.h"

#include "platform/env/env.h"

namespace lm::service
{

VintraSnapshot::VintraSnapshot(const VintraVariant& v)
    : variant(v), engine(v.family, VintraSettings::current(), env::today()), ops(VintraOps_Make(engine))
{
    // The wear frames the variant has: four wheels on the service-feature screens, two axles elsewhere.
    const int frames = variant.family == VintraFamily::ServiceFeature ? 4 : 3;
    for (int f = 0; f < frames; ++f)
        brakes.caption[size_t(f)] = variant.wearFrames[size_t(f)];
}

bool Vintra_RowSet(VintraSnapshot& s, int row)
{
    const VintraGrid& g = s.grid;
    // The bounds come first because the next test indexes the grid with this row.
    if (row == -1 || row < g.firstRow || row > g.lastRow || row >= g.data.size())
        return false;
    if (s.engine.AnnualKm == 0 || g.data[row][0].toInt() == 0 || s.engine.PartNames[size_t(row)].isEmpty())
        return false;
    if (s.variant.followUp && !s.vehicleLoaded)
        return false;
    s.ops->recalc(s.grid, row, s.wear);
    return true;
}

VintraEngine::DataSet Vintra_RowSetter(VintraSnapshot& s)
{
    // Captures the snapshot by reference, so the callback must not outlive it.
    return [&s](int row) { Vintra_RowSet(s, row); };
}

void Vintra_ShowHead(VintraSnapshot& s)
{
    s.head = s.engine.Schedule_Head(s.grid, s.ops->vehicle().記録簿, s.head.caption);
    s.monthsShown = true;
}

bool Vintra_ScrollRows(VintraSnapshot& s, int firstRow, const VintraEngine::DataSet& rowSet)
{
    // Only the screens of all vehicles follow the grid's scrolling with their bars.
    if (s.variant.family != VintraFamily::AllVehicles || s.firstActivate)
        return false;
    // The window moves before the rows are set, since Vintra_RowSet refuses rows outside it.
    s.grid.firstRow = firstRow;
    s.grid.lastRow = firstRow + VintraLines - 1;
    s.grid.topRow = firstRow;
    Vintra_ShowHead(s);
    for (int r = s.grid.firstRow; r <= s.grid.lastRow; ++r)
        rowSet(r);
    return true;
}

void Vintra_SelectStyle(VintraSnapshot& s, int index, const VintraEngine::DataSet& rowSet)
{
    s.engine.DriveCond_Select(index, s.styleBack, s.grid.firstRow, s.grid.lastRow, rowSet);
}

void Vintra_MileageChanged(VintraSnapshot& s, int index)
{
    QDate reg = s.ops->vehicle().初度登録.date();
    // A registration date that Vintra_Date finds invalid goes on as a null QDate.
    if (!Vintra_Date(s.ops->vehicle().初度登録).isValid())
        reg = QDate();
    s.engine.Mileage_Change(index, s.mileage, reg);
}

} // namespace lm::service
