#pragma once
// What a printer offers the paper and font settings: its papers (the driver's paper numbers with their
// names, in the driver's order, as the Windows capability query gives them) and the font families a
// document can be printed in. Both are providers that tests replace; the program asks the installed
// queue (through the toolkit's print support, see toolkit_queues.h) and the font database.
//
// Paper numbers are those of Windows (DMPAPER: 8 A3, 9 A4, 12 B4 (JIS), 256 a user size); a page size
// Qt knows no Windows number for is left out.

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm::printer
{

struct PrinterPaper {
    int number = 0; // the driver's paper number
    QString name;   // the driver's paper name ("A4", "A4 Small", "B4 (JIS)")
    bool operator==(const PrinterPaper&) const = default;
};

// The papers of the printer with this device name; nothing when the printer cannot be asked (not
// installed, the driver does not answer). The PDF writer offers the common ISO, JIS and US sizes.
std::optional<QList<PrinterPaper>> Printer_Papers(const QString& deviceName);
// The page sizes under their paper numbers, in their order; a size without a Windows number is left out.
QList<PrinterPaper> Printer_PapersOf(const QList<QPageSize>& sizes);
// The font families a document can be printed in, in the font database's order.
QStringList Printer_Fonts(const QString& deviceName);

// Replacements of the two queries (empty: the system's).
using PaperQuery = std::function<std::optional<QList<PrinterPaper>>(const QString& deviceName)>;
using FontQuery = std::function<QStringList(const QString& deviceName)>;
void setPaperQuery(PaperQuery query);
void setFontQuery(FontQuery query);

} // namespace lm::printer
