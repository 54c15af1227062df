/*
 * Turns the board's settings and the state of the line's shared folders into plans for the board
 * to carry out: what an activation does, which menus and buttons show, which timers run and
 * whether a pass is due. Nothing is kept between calls. Board_ConfigLayoutHere adds the disk
 * lookups that Board_ConfigLayout takes as flags, and Board_LineFilesWaiting probes folders
 * through the callback it is handed.
 */
#include "jobs/board/board_activate.h"

#include "jobs/board/board_layout.h"
#include "store/job_db.h"

#include <QFile>

namespace lm::jobs
{

ActivatePlan Board_ActivatePlan(const BoardSettings& s, int windowState)
{
    ActivatePlan p;
    p.normal = windowState == 0;
    p.receive = s.marks.HhcType == 5 ? HandheldReceive::All : HandheldReceive::Files;
    p.scannerButton = s.marks.HhcType == 6;
    p.reserveResend = s.LineCpu != 5;
    return p;
}

// Returns a reference to one of the two arguments, so both must outlive the use of the result; a
// temporary built in the call is gone at the end of that statement.
const std::function<void()>& Board_Receiver(const ActivatePlan& plan, const std::function<void()>& all,
                                            const std::function<void()>& files)
{
    return plan.receive == HandheldReceive::All ? all : files;
}

ConfigLayout Board_ConfigLayout(const BoardSettings& s, bool prefectureBook, bool newBook, bool scanToolThere)
{
    ConfigLayout l;
    l.optionsMenu = s.VintraMode != 0 ? 1 : 0;
    // One address book alone gives visible 1 and enabled 0; both give 1 and 1.
    l.addressMenuVisible = prefectureBook || newBook ? 1 : 0;
    l.addressMenuEnabled = prefectureBook && newBook ? 1 : 0;
    l.lineInputMenu = s.LineCpuActive == 0 || s.LineCpuActive == 2 || s.LineCpuActive == 6 ? 1 : 0;
    l.lineButton = s.LineCpu == 2;
    l.lamps = s.marks.HhcType == 1 || (s.LineConnectMode == 0 && s.LineCpu != 3 && s.LineCpu != 5);
    const bool request = s.LinkCpuKind == 2 || (s.LinkCpuKind >= 4 && s.LinkCpuKind <= 8);
    l.requestButton = request && s.LinkCpu != 36;
    l.scannerButton = s.ScannerLinked == 1 && !s.ScanToolPath.isEmpty() && scanToolThere;
    // Needs both button flags, so it comes after they are settled.
    l.scannerInRequestPlace = scannerTakesRequestPlace(l.requestButton, l.scannerButton);
    l.flagTool = !s.ProductMode;
    return l;
}

ConfigLayout Board_ConfigLayoutHere(const BoardSettings& s)
{
    const QString addr = storeState().DataBaseDir + QStringLiteral("/住所/");
    return Board_ConfigLayout(s, QFile::exists(addr + QStringLiteral("新都道府県.mdb")),
                              QFile::exists(addr + QStringLiteral("新新規.mdb")),
                              !s.ScanToolPath.isEmpty() && QFile::exists(s.ScanToolPath));
}

int Board_ReturnRow(const QStringList& rowCarIds, const QString& carId, int current)
{
    if (carId.isEmpty())
        return current;
    const qsizetype at = rowCarIds.indexOf(carId);
    // indexOf gives -1 for a vehicle that is not listed, and the current row then goes back
    // unchanged.
    return at < 0 ? current : int(at);
}

QList<int> Board_UntitledPanels(const std::array<QString, 21>& captions)
{
    QList<int> panels;
    for (int i = 2; i <= 17; ++i)
        if (captions[size_t(i)].isEmpty())
            panels << i;
    return panels;
}

TimerPlan Board_TimerPlan(const BoardSettings& s)
{
    if (s.RefreshTime != 0)
        return {true, false};
    return {s.mailReserveOn(), s.LineConnectMode == 1};
}

bool Board_MarkersDue(const LineWatch& w)
{
    return (w.markerMissing[0] && !w.heldByOther[0]) || (w.markerMissing[1] && !w.heldByOther[1]);
}

QStringList Board_LineFolders(const LineWatch& w)
{
    QStringList folders;
    for (size_t line = 0; line < 2; ++line)
        if (!w.heldByOther[line] && !w.lineDir[line].isEmpty())
            folders << w.lineDir[line];
    // The receive folder is added whatever the lines' state: with both lines held elsewhere and
    // tempDir set, the list is that one folder.
    if (!w.tempDir.isEmpty())
        folders << w.tempDir;
    return folders;
}

bool Board_LineFilesWaiting(const LineWatch& w, const std::function<bool(const QString&)>& holdsFiles)
{
    // Without a probe nothing counts as waiting; calling an empty std::function would throw.
    if (!holdsFiles)
        return false;
    for (const QString& folder : Board_LineFolders(w))
        if (holdsFiles(folder))
            return true;
    return false;
}

bool Board_LinePassAgain(int takenIn)
{
    // Tests the count alone: kLinePassesMax is not applied here, so the calling loop has to count
    // its passes.
    return takenIn != 0;
}

} // namespace lm::jobs
