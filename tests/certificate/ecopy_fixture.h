#pragma once
// The electronic certificate's page on the shipped layout "保適(電子)": the page opened as its callers
// open it, on the PDF writer (read back with pdftotext) or on a recording preview, and the words of the
// PDF found at a layout item whichever way the item aligns its text.

#include "certificate/print/ecopy_print.h"
#include "print_certificate_fixture.h"
#include "support/paper_tables.h"

namespace lm::test
{

class ECopyFixture : public CertificatePrintFixture
{
protected:
    void SetUp() override
    {
        CertificatePrintFixture::SetUp();
        test::PaperTables_Defaults({certificate::kECopyPaper}, test::PreviewPaper::AsPrinted);
        set.Company = {QStringLiteral("東京自動車整備"), QStringLiteral("東京都足立区1-1"), {}, {}, {}};
        set.WorkshopCode = QStringLiteral("13-12345");
        snap.s.InspectorTable[0][0] = QStringLiteral("検査一郎");
    }

    // The e-copy's own starts, named apart from the certificate's (CertificatePrintFixture::startPdf and
    // startPreview load 保適), so that a test of both never draws one on the other's layout.
    void startECopyPdf()
    {
        certificate::ECopy_LoadLayout();
        print::usePrinterTarget();
        ASSERT_TRUE(certificate::ECopy_Begin(0, 0));
        pdf = print::appPrinter().pdfPath();
    }
    void startECopyPreview()
    {
        certificate::ECopy_LoadLayout();
        print::usePreviewTarget(rec);
        ASSERT_TRUE(certificate::ECopy_Begin(0, 0));
    }
    // Both parts on the PDF writer, ended.
    void printBothToPdf()
    {
        startECopyPdf();
        certificate::ECopy_DrawBoth(snap, set);
        ASSERT_TRUE(certificate::ECopy_End());
    }

    // The words of the PDF on the item's line that stand together (less than 4 mm apart) with the word
    // that starts at the item's X (left), ends there (right) or spans it (centred), joined by blanks.
    QString wordsAt(const QString& item, print::ItemAlign align)
    {
        double x = 0, y = 0;
        if (!itemPlace(item, x, y))
            return QStringLiteral("<no item>");
        const QVector<PdfWord> row = pdfRow(y);
        qsizetype anchor = -1;
        for (qsizetype i = 0; i < row.size() && anchor < 0; ++i) {
            const double left = ptToMm(row[i].xMin), right = ptToMm(row[i].xMax);
            if ((align == print::ItemAlign::Left && qAbs(left - x) <= 0.8) ||
                (align == print::ItemAlign::Right && qAbs(right - x) <= 0.8) ||
                (align == print::ItemAlign::Centre && left <= x && right >= x))
                anchor = i;
        }
        if (anchor < 0)
            return QString();
        qsizetype first = anchor, last = anchor;
        while (first > 0 && align != print::ItemAlign::Left &&
               ptToMm(row[first].xMin) - ptToMm(row[first - 1].xMax) < 4.0)
            --first;
        while (last + 1 < row.size() && align != print::ItemAlign::Right &&
               ptToMm(row[last + 1].xMin) - ptToMm(row[last].xMax) < 4.0)
            ++last;
        QStringList out;
        for (qsizetype i = first; i <= last; ++i)
            out << row[i].text;
        return out.join(QLatin1Char(' '));
    }
};

} // namespace lm::test
