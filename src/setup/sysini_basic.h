#pragma once
// Page 0 of 動作環境 (動作設定-1): jurisdiction, mark entry and handheld kind, the visit history, printer
// and common font, the board refresh, marks and work instructions, the base of use. The rules tie the
// controls together; the registration gets the page's keys and, when the printer changed, the paper
// sections reset for the new printer.

#include "platform/ini/ini_file.h"
#include "platform/printer/printer_papers.h"
#include "settings/paper_sizes.h"
#include "setup/sysini_snapshot.h"

#include <QList>
#include <optional>

namespace lm::setup
{

// The rows of the two code lists of the page.
const QStringList& Basic_HhcRows();
const QStringList& Basic_JurisdictionRows();

// The page from the settings in memory (the kind change runs, asking nothing).
void Basic_Fill(SysIniSnapshot& s);

// The handheld kind chosen in CSComboBox1(1): the mark boxes and the work-instruction group; kinds 1-4
// ask whether the dedicated work-instruction sheet is used (not while filling); then the line rules.
void Basic_KindChange(SysIniSnapshot& s);
void Basic_JurisdictionChange(SysIniSnapshot& s);
// A box of LvCheck1 changed (0, 5, 6, 7 and 8 act).
void Basic_CheckChange(SysIniSnapshot& s, int index);
// Leaving the interval box with this text: whole tens of seconds, 10 to 3600.
void Basic_IntervalLeave(SysIniSnapshot& s, const QString& text);
// SSOption1(4)-(6) selected.
void Basic_FontOption(SysIniSnapshot& s, int option);

// Registration, first place: the keys of [動作条件] and [ﾃﾞｰﾀ削除], and the refresh interval of the
// registry (tens of seconds, "0" when the timed refresh is off).
QList<ini::ProfileKey> Basic_Keys(const SysIniSnapshot& s);
QString Basic_RefreshTime(const SysIniSnapshot& s);

// Registration, second place: the hand-written work-instruction key, and when another printer was
// chosen the printer change: its messages, the program's printer switched and both paper sections reset to
// the new printer's initial sizes fitted to its papers. `sysKeys` gets the old printer name back when the
// new one is not installed. A printer whose papers cannot be asked leaves both sections as they were.
struct PrinterStep {
    QList<ini::ProfileKey> prtKeys;
    bool printerChanged = false;
    bool printerFound = false;
};
PrinterStep Basic_PrinterStep(const SysIniSnapshot& s, QList<ini::ProfileKey>& sysKeys);
// The step's first key alone (hand-written work instructions), with nothing else done.
ini::ProfileKey Basic_HandwrittenKey(const SysIniSnapshot& s);

// Takes the printer's own name and number for a record: the first paper whose name contains the record's
// form name. False (the record unchanged) for an empty form name or when no paper matches.
bool PaperRec_Resolve(settings::PaperSizeRec& r, const QList<printer::PrinterPaper>& papers);
// The paper table's entries fitted to the printer's papers: a Code 0 record takes the first paper whose
// name contains its form name (an empty form name matches nothing), then every document's entry text.
QStringList PaperEntries_Fit(settings::PaperSizeTable& table, const QList<printer::PrinterPaper>& papers);

} // namespace lm::setup
