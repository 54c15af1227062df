/*
 * Supplies the sheet's settings snapshot and the lookups that lead from an item group to its
 * controls. Settings are gathered once from several sources into a plain struct, so sheet code
 * reads s.set instead of the sources. Items are addressed by an absolute position within a label
 * or box array; a group is a start and a count over those positions plus the arrays it currently
 * uses. Changing a group's arrays therefore redirects the group lookups without moving its
 * positions.
 */
#include "jobs/record_sheet/sheet_state.h"

#include "print/marks.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

namespace lm::seibi
{

// Returns values, not links: a setting changed later does not reach a sheet that already holds its
// copy.
SheetSettings SheetSettings::current()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& s = settings::sysIni();
    SheetSettings out;
    out.KirokuboVersion = p.KirokuboVersion();
    out.KirokuboKind = p.KirokuboKind();
    // One mark mode for each kind from 0 to 4, the range wordForm() checks before indexing.
    for (int k = 0; k < 5; ++k)
        out.MarkMode[size_t(k)] = p.MarkMode(k);
    out.HhcType = s.HhcType();
    out.AutoSiji = settings::sysInt(settings::sysinit::kWorkAutoAdd);
    out.AutoSijiBlank = settings::sysInt(settings::sysinit::kWorkAutoAddMark);
    out.MarkInputLimit = settings::sysInt(settings::sysinit::kMarkInputLimit);
    out.ResultsReentry = settings::sysInt(settings::sysinit::kResultsReentry);
    out.PartsInSiji = settings::sysInt(settings::sysinit::kPartsInSiji);
    out.Learning = settings::sysInt(settings::sysinit::kMasterLearning);
    out.WorkCodeDigits = settings::sysInt(settings::sysinit::kWorkCodeDigits);
    out.PartCodeDigits = settings::sysInt(settings::sysinit::kPartsCodeDigits);
    out.WorkMasterOrder = settings::sysInt(settings::sysinit::kWorkMstOrder);
    out.PartsMasterOrder = settings::sysInt(settings::sysinit::kPartsMstOrder);
    out.WorkTableDefault = settings::sysText(settings::sysinit::kWorkMstTable);
    out.PartsTableDefault = settings::sysText(settings::sysinit::kPartsMstTable);
    out.LinkCpu = s.LinkCpu();
    out.LinkCpuKind = s.LinkCpuKind();
    out.WorkDataLink = settings::sysInt(settings::sysinit::kWorkDataLink);
    out.PartsDataLink = settings::sysInt(settings::sysinit::kPartsDataLink);
    out.LinkSystemName = s.LinkSystemName();
    out.OrderNoTitleLong = s.OrderNoTitleLong();
    out.OrderNoDigits = s.OrderNoDigits();
    out.InstrHandwritten = settings::prt1Int(settings::prtinit::c1::kWorkOrderHandwritten);
    out.PartsHandwritten = settings::prt1Int(settings::prtinit::c1::kPartsHandwritten);
    out.InstrMarkPrint = settings::prt1Int(settings::prtinit::c1::kSijiMarkPrint);
    // The order is check, maintenance, inspection; code that indexes this array depends on it.
    out.WorkDateToday = {settings::prt1Int(settings::prtinit::c1::kWorkDateCheck),
                         settings::prt1Int(settings::prtinit::c1::kWorkDateMaint),
                         settings::prt1Int(settings::prtinit::c1::kWorkDateInspect)};
    out.DateOrderCheck = settings::prt1Int(settings::prtinit::c1::kDateOrderCheck);
    out.PadTiming = settings::prt1Int(settings::prtinit::c1::kPadPrintTiming);
    out.TwoWheelBrake = settings::mesIni().TwoWheelRoller;
    const settings::Paths& paths = settings::paths();
    out.DataDir = paths.DataDir;
    out.DataBaseDir = paths.DataBaseDir;
    out.BmpDir = paths.BmpDir;
    out.PosDir = paths.PosDir;
    // An empty setting leaves the file name that SheetSettings starts with, so the path built from
    // it does not end up as the bare directory. The parts master below follows the same rule.
    if (!s.SagyoMstFile.isEmpty())
        out.SagyoMstFile = s.SagyoMstFile;
    if (!s.BuhinMstFile.isEmpty())
        out.BuhinMstFile = s.BuhinMstFile;
    return out;
}

// The range test comes first because kind() indexes MarkMode; a kind outside 0 to 4 answers false.
bool SheetState::wordForm() const
{
    return kind() >= 0 && kind() <= 4 && set.MarkMode[size_t(kind())] != 0;
}

// Follows the sheet's current index record, so it is meaningful once that row has been read and
// can change after a registration replaces it.
bool SheetState::resultsRegistered() const
{
    return hasBits(index.進捗状況1, print::prog1::MaintResults);
}

// The position is absolute, not relative to a group, and is not checked here. Code that starts
// from a group should use groupLabel, which also handles a group without labels.
ItemLabel& SheetState::label(LabelArray a, int position)
{
    return labels[size_t(a)][size_t(position)];
}

const ItemLabel& SheetState::label(LabelArray a, int position) const
{
    return labels[size_t(a)][size_t(position)];
}

ItemBox& SheetState::box(BoxArray a, int position)
{
    return boxes[size_t(a)][size_t(position)];
}

const ItemBox& SheetState::box(BoxArray a, int position) const
{
    return boxes[size_t(a)][size_t(position)];
}

// Null means that the group has no label array, so callers must test the result. The item number i
// is not compared with groupCount; the caller keeps it in range.
ItemLabel* SheetState::groupLabel(int g, int i)
{
    if (groupLabels[size_t(g)] == LabelArray::None)
        return nullptr;
    return &label(groupLabels[size_t(g)], groupStart[size_t(g)] + i);
}

// Uses the box array assigned at the time of the call: after OtherItems_Setup has moved group 4,
// the same item number leads to a box in imText10.
ItemBox* SheetState::groupBox(int g, int i)
{
    if (groupBoxes[size_t(g)] == BoxArray::None)
        return nullptr;
    return &box(groupBoxes[size_t(g)], groupStart[size_t(g)] + i);
}

// The end is exclusive: a group starting at 40 with 5 items owns positions 40 to 44. An empty
// group matches nothing, and a position outside all groups gives -1, which must not be used as an
// index.
int SheetState::groupOf(int position) const
{
    for (int g = 0; g < kGroupCount; ++g)
        if (position >= groupStart[size_t(g)] && position < groupStart[size_t(g)] + groupCount[size_t(g)])
            return g;
    return -1;
}

} // namespace lm::seibi
