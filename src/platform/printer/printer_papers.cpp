#include "platform/printer/printer_papers.h"

#include "platform/printer/printer_output.h"

#include <QFontDatabase>
#include <QPageSize>
#include <QPrinterInfo>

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

void addPaper(QList<PrinterPaper>& out, const QPageSize& size)
{
    const int number = size.windowsId();
    if (number > 0)
        out.append({number, size.name()});
}

QList<PrinterPaper> pdfWriterPapers()
{
    QList<PrinterPaper> out;
    for (QPageSize::PageSizeId id :
         {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B4, QPageSize::B5, QPageSize::JisB4,
          QPageSize::JisB5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid})
        addPaper(out, QPageSize(id));
    return out;
}

} // namespace

std::optional<QList<PrinterPaper>> Printer_Papers(const QString& deviceName)
{
    if (paperQuery())
        return paperQuery()(deviceName);
    if (deviceName == pdfWriterName())
        return pdfWriterPapers();
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return std::nullopt;
    QList<PrinterPaper> out;
    for (const QPageSize& size : info.supportedPageSizes())
        addPaper(out, size);
    return out;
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
    paperQuery() = std::move(query);
}

void setFontQuery(FontQuery query)
{
    fontQuery() = std::move(query);
}

} // namespace lm::printer
