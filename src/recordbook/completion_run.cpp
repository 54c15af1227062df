#include "recordbook/completion_run.h"

#include "print/print_target.h"
#include "recordbook/completion_sections.h"
#include "recordbook/tyre_lining.h"

namespace lm::recordbook
{

namespace
{

// One engine for the three routines: the steps in the order of the general layouts, each step reading
// the page's family for what layouts 5 and 19 leave out or do differently.
void runSteps(const CompletionPage& p)
{
    print::Print_DrawStyle(0);
    defaultColour();
    Kake_NextInspectionDate(p);
    Kake_ExhaustBox(p); // sets the highlight colour on every family
    if (!p.is19() && p.ctx.settings.PadTiming == 0) {
        Print_TyreTread(p.ctx);
        Print_Lining(p.ctx);
    }
    Kake_MaintenanceDate(p);
    Kake_Mileage(p);
    Kake_BrakeUnit(p);
    Kake_AxleRows(p);
    Kake_BrakeTotals(p);
    Kake_ParkingAndSeparate(p);
    Kake_Headlamps(p);
    Kake_Speedometer(p);
    Kake_Noise(p);
    Kake_ExhaustRows(p);
    Kake_LockMarksAndVisual(p);
    Kake_InspectionDates(p);
    defaultColour();
    Kake_SeparateFrame(p);
    Kake_TowingAndLoadBed(p);
    Kake_Inspectors(p);
    Kake_RunningTest(p);
    defaultColour();
}

} // namespace

void Print_Kake(const RecordBookContext& ctx)
{
    runSteps(CompletionPage_Prepare(ctx));
}

} // namespace lm::recordbook
