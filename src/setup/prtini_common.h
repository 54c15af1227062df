#pragma once
// What every print-settings screen's registration shares: the file, one batch write per file, and the
// reload of the print settings afterwards.

#include "platform/ini/ini_file.h"
#include "platform/printer/printer_papers.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lm::setup
{

// PRTINIT.ini of the data folder, and its local path (the one the writes and baselines use).
QString PrtIni_File();
QString PrtIni_LocalFile();
// What a print-settings page shows of PRTINIT.ini: the baseline of its registration, taken from the file
// now.
ini::Baseline PrtIni_Shown(const QList<ini::ProfileKey>& shown);

// Writes the keys to the file in one batch, then reloads the print settings. With the screen's baseline
// only the keys it changed since it opened are written. A file that cannot be written, a text it cannot
// hold or a key another workstation changed meanwhile is told under `title` and the settings stay as they
// were (false; the screen stays open).
bool PrtIni_WriteAndReload(const QList<ini::ProfileKey>& keys, const QString& title,
                           ini::Baseline* opened = nullptr);

// The printer the settings screens show the fonts and papers of: the configured one, the PDF writer on a
// machine without queues.
QString PrintSettings_Printer();
// The Japanese fonts that printer offers, in its order.
QStringList PrintSettings_JapaneseFonts(const QString& printerName);
// Its papers; nothing for no printer, or one that cannot be asked (the driver missing).
std::optional<QList<printer::PrinterPaper>> PrintSettings_Papers(const QString& printerName);

// Lines of a settings text: the first `count` joined with CR LF for a multi-line box, and a box's text cut
// at its line ends into exactly `count` lines (later ones dropped, missing ones empty, none null: a null
// value would delete its key).
QString Lines_Join(QStringList lines, int count);
QStringList Lines_Split(const QString& text, int count);

// The typed e-JiBAi return folder into the per-user settings, read back into memory; a folder that is
// missing is made (a failure is reported and registering goes on).
void EJibaiDir_Store(const QString& typed);

} // namespace lm::setup
