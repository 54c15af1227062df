/*
 * Answers which papers and fonts a device offers. A replacement query, once set, answers alone for
 * every device name. Otherwise papers come from a fixed list for the PDF writer or from the
 * toolkit's hook for other names, and fonts from the font database whatever the device.
 */
#include "platform/printer/printer_papers.h"

#include "platform/printer/printer_output.h"
#include "platform/printer/toolkit_queues.h"

#include <QFontDatabase>
#include <QPageSize>

namespace lm::printer
{

namespace
{

PaperQuery& paperQuery()
{
    static PaperQuery query;
    return query;
}

FontQuery& fontQuery()
{
    static FontQuery query;
    return query;
}

QList<PrinterPaper> pdfWriterPapers()
{
    QList<QPageSize> sizes;
    for (QPageSize::PageSizeId id :
         {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B4, QPageSize::B5, QPageSize::JisB4,
          QPageSize::JisB5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid})
        sizes.append(QPageSize(id));
    return Printer_PapersOf(sizes);
}

} // namespace

QList<PrinterPaper> Printer_PapersOf(const QList<QPageSize>& sizes)
{
    QList<PrinterPaper> out;
    for (const QPageSize& size : sizes) {
        const int number = size.windowsId();
        // A size without a Windows number reports 0 and is dropped, while A4 reports 9 and stays.
        if (number > 0)
            out.append({number, size.name()});
    }
    return out;
}

std::optional<QList<PrinterPaper>> Printer_Papers(const QString& deviceName)
{
    if (paperQuery())
        return paperQuery()(deviceName);
    if (deviceName == pdfWriterName())
        return pdfWriterPapers();
    // No answer is kept distinct from an empty list, which would mean a printer without papers.
    if (!toolkitQueues().papers)
        return std::nullopt;
    return toolkitQueues().papers(deviceName);
}

QStringList Printer_Fonts(const QString& deviceName)
{
    if (fontQuery())
        return fontQuery()(deviceName);
    // Qt prints with the same fonts it draws with: every family of the font database.
    return QFontDatabase::families();
}

void setPaperQuery(PaperQuery query)
{
    // Nothing is cached, so the next look-up already uses the new query.
    paperQuery() = std::move(query);
}

void setFontQuery(FontQuery query)
{
    fontQuery() = std::move(query);
}

} // namespace lm::printer
