/*
 * Prints one sheet that the caller has already gathered, and reports whether it was delivered. The
 * layout and the printer come first, then the offsets, because header and body both draw on that
 * shared print state. The body kind selects the matching pair of header and body routines.
 */
#include "reports/diagnosis/vintra_print_sheet.h"

#include "print/layout_file.h"
#include "print/print_target.h"
#include "reports/diagnosis/vintra_header.h"
#include "reports/diagnosis/vintra_sheets.h"
#include "settings/prtinit_settings.h"

namespace lm::reports
{

namespace
{

VintraScheduleParts sheetPartsOf(const service::VintraSheetParts& p)
{
    VintraScheduleParts out;
    out.inUse = p.inUse;
    out.names = p.names;
    out.states = p.states;
    out.due = p.due;
    return out;
}

} // namespace

// One sheet on the printer: its layout, the paper of the diagnosis sheets with the sheet's offsets, the
// header and the body, the end of the document.
service::VintraPrinted Vintra_PrintSheet(const service::VintraSheet& s)
{
    try {
        print::Layout_Load(s.layout, false);
    } catch (const print::LayoutError&) {
        // A missing layout prints the paper without items; the print routines skip them.
    }
    print::usePrinterTarget();
    // Without a printer the run ends here, before any item is drawn.
    if (!print::Printer_Select(13, QString(), 0, 0))
        return service::VintraPrinted::NoPrinter;
    print::PrintState& ps = print::printState();
    const auto& pos = settings::prtIni().FormPos;
    // offsetX and offsetY are indexes into the stored form positions, not distances.
    ps.PrtOfsX = pos[size_t(s.offsetX)];
    ps.PrtOfsY = pos[size_t(s.offsetY)];
    VintraHeaderInput in;
    in.carIdDisp = s.carIdDisp;
    in.totalKm = s.totalKm;
    in.yearAvgKm = s.annualKm;
    in.customer = s.customer;
    in.vehicle = s.vehicle;
    in.model = s.model;
    const VintraHeaderSettings hs = VintraHeaderSettings::current(s.carIdDisp);
    const VintraJudges j{s.judges[0], s.judges[1], s.judges[2], s.judges[3], s.judges[4], s.judges[5]};
    switch (s.body) {
    case service::VintraSheet::Diagnosis1: {
        Print_Header1(in, hs);
        VintraDiagnosis d;
        d.itemNames = s.itemNames;
        d.firstMarks = s.firstMarks;
        d.secondMarks = s.secondMarks;
        // Pairs each measured value with its text of the same index; all eight places are passed
        // on.
        for (size_t i = 0; i < 8; ++i)
            d.wear[i] = VintraWear{s.wear[i], s.wearText[i]};
        d.inCharge = s.inCharge;
        Print_Diagnosis1(d, j);
        break;
    }
    case service::VintraSheet::Schedule1:
        Print_Header1(in, hs);
        Print_Schedule1(s.inCharge, sheetPartsOf(s.parts), s.step, j);
        break;
    // This schedule takes the header with the DM company lines and, unlike the first, prints no
    // person in charge.
    case service::VintraSheet::Schedule2:
        Print_Header2(in, hs);
        Print_Schedule2(sheetPartsOf(s.parts), s.step, j);
        break;
    }
    // Only the end of the document tells whether the sheet went out, so its result is the result
    // of the run.
    return print::Print_EndDoc() ? service::VintraPrinted::Printed : service::VintraPrinted::NotDelivered;
}

} // namespace lm::reports
