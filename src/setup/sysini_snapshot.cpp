/*
 * Builds the starting state of the operating-environment screen in two stages.
 * SysIniContext::current() collects facts from the settings in memory, the printer, the paths and
 * the registry; SysIni_Fill puts a context into an emptied snapshot and lets each page's filler
 * work from it. The context comes in as a parameter, so the filling can also run on one built by
 * hand. FirstActivate is true while the pages fill and false by the time the closing line rules
 * run.
 */
#include "setup/sysini_snapshot.h"

#include "base/run_state.h"
#include "base/text_helpers.h"
#include "line/line_state.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/printer_papers.h"
#include "platform/registry/registry.h"
#include "print/print_target.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_aids.h"
#include "setup/sysini_basic.h"
#include "setup/sysini_line.h"
#include "setup/sysini_masters.h"
#include "setup/sysini_ports.h"
#include "setup/sysini_tools.h"

#include "setup/sysini_link.h"
#include "setup/sysini_share.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace lm::setup
{

SysIniContext SysIniContext::current()
{
    SysIniContext c;
    const settings::SysIniSettings& sys = settings::sysIni();
    c.ProductMode = runState().ProductMode;
    c.printers = printer::availablePrinterNames();
    c.currentPrinter = print::appPrinter().deviceName();
    // Settled before the fonts are read, because the font list below is asked for this printer.
    if (c.currentPrinter.isEmpty())
        c.currentPrinter = printer::choosePrinter(sys.PrinterName);
    for (const QString& font : printer::Printer_Fonts(c.currentPrinter))
        if (FontName_IsJapanese(font))
            c.japaneseFonts << font;
    c.SideSlipDiagOn = settings::mesIni(0).SstDiagnosis;
    c.LineCpuActive = sys.LineCpuActive;
    c.ClassAlphabet = sys.key.I[settings::sysinit::kClassAlphabet];
    c.ModemPc = sys.key.I[settings::sysinit::kModem];
    c.ComPortNo = line::lineState().ComPortNo;
    c.portUsable = Port_Usable;
    const settings::Paths& p = settings::paths();
    c.DataDir = p.DataDir;
    c.DataBaseDir = p.DataBaseDir;
    c.ProgramDir = p.ProgramDir;
    c.TerminalName = runState().TerminalName;
    c.CityCodeDigits = runState().CityCodeDigits;
    c.QrToolDir = p.QrReaderDir;
    c.QrToolExe = p.QrReaderExe;
    c.ScanToolDir = p.ScanReaderDir;
    c.ScanToolExe = p.ScanReaderExe;
    c.PhotoExe = sys.PhotoExePath;
    c.ProgramFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    c.CSVDataDir = registry::GetSetting(QStringLiteral("Path"), QStringLiteral("CSVDataDir"));
    return c;
}

std::optional<ScreenOutcome<>> SysIni_Fill(SysIniSnapshot& s, const SysIniContext& ctx)
{
    // The reset drops everything an earlier fill left. ctx must not refer to s.ctx, which this
    // line empties before the copy.
    s = SysIniSnapshot{};
    s.ctx = ctx;
    s.FirstActivate = true;
    Basic_Fill(s);
    // A failed Masters_Fill skips Aids_Fill, and either failure leaves the later pages at their
    // defaults with FirstActivate still true.
    if (!Masters_Fill(s) || !Aids_Fill(s))
        return ScreenOutcome<>::close();
    Link_Fill(s);
    Tools_Fill(s);
    Line_Fill(s);
    Ports_Fill(s);
    Share_Fill(s);
    s.FirstActivate = false;
    // The line rules wait for the end of the filling and run once for the protocol shown.
    Line_ProtocolChange(s);
    return std::nullopt;
}

} // namespace lm::setup
