#pragma once
// The certificate prints on the shipped layout "保適": a document started as the issue flow starts it, on
// the PDF writer (read back with pdftotext) or on a recording preview, and a certificate screen filled
// for a passenger car of kind 継続 with every print switch of its kind on.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/print_settings.h"
#include "platform/printer/printer_output.h"
#include "print/layout_items.h"
#include "print/print_fixture.h"
#include "support/paper_tables.h"
#include "support/pdf_text.h"

#include <QDir>
#include <algorithm>

namespace lm::test
{

class CertificatePrintFixture : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
        QDir(tmp.path()).mkpath(QStringLiteral("PDF"));
        // Paper 14 as shipped: A5 landscape.
        test::PaperTables_Defaults({14}, test::PreviewPaper::AsPrinted);
        for (int f = 0; f < 21; ++f)
            set.PrtSet[size_t(f)] = 1;
        set.CertificateFont = set.PrintFont = QStringLiteral("ＭＳ ゴシック");
        snap = sample();
    }
    void TearDown() override
    {
        print::appPrinter().abortDoc();
        PrintFixture::TearDown();
    }

    static certificate::HotekiSnapshot sample()
    {
        certificate::HotekiSnapshot s;
        certificate::HotekiFields& f = s.f;
        f.ImNumber1[0].Value = 123;
        f.ImNumber1[0].Empty = false;
        f.CarIdDisp = QStringLiteral("足立 330 た 5678");
        f.imText1[1].Text = QStringLiteral("ABC-1234567");
        f.imText1[2].Text = QStringLiteral("山田太郎");
        f.imText1[3].Text = QStringLiteral("東京都足立区千住1-2-3");
        f.imText1[4].Text = QStringLiteral("自家用");
        f.ImText5.Text = QStringLiteral("5");
        f.ImNumber1[3].Value = 0;
        f.ImNumber1[5].Value = 1500;
        f.imDate1[0].Value = QDate(2024, 6, 10);
        f.imDate1[1].Value = QDate(2024, 6, 8);
        f.imDate1[2].Value = QDate(2024, 6, 9);
        f.imDate1[3].Value = QDate(2026, 7, 9);
        f.imNumber2[1].Value = 123456;
        f.LvChoice1 = QStringLiteral("1");
        f.Ins[0] = {
            QStringLiteral("1234567890"), QStringLiteral("東京海上"), QStringLiteral("佐藤一郎"), {}, false};
        s.s.CertKind = 0;
        s.s.StickerExpiry = QDate(2024, 6, 22);
        return s;
    }

    // Loads 保適 and starts the document on the PDF writer, as the issue flow does.
    void startPdf(const QString& paper = QStringLiteral("保安基準適合証"))
    {
        print::Layout_Load(QStringLiteral("保適"), false);
        print::usePrinterTarget();
        ASSERT_TRUE(print::Printer_Select(14, paper, 0, 0, set.CertificateFont));
        pdf = print::appPrinter().pdfPath();
    }
    // Loads 保適 and starts the document on the recording preview.
    void startPreview()
    {
        print::Layout_Load(QStringLiteral("保適"), false);
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(14, QStringLiteral("保安基準適合証"), 0, 0, set.CertificateFont));
    }

    static bool itemPlace(const QString& item, double& x, double& y)
    {
        int i = 0;
        if (!print::Layout_FindItem(item, i))
            return false;
        x = print::loadedLayout().LayoutX[i];
        y = print::loadedLayout().LayoutY[i];
        return true;
    }

    // The words of the written PDF on the item's line: for a left-aligned item the words from its X on
    // (the first starting there, each following within 4 mm of the one before), for a right-aligned one
    // the word ending at its X; joined by blanks.
    QString pdfAt(const QString& item, print::ItemAlign align = print::ItemAlign::Left)
    {
        double x = 0, y = 0;
        if (!itemPlace(item, x, y))
            return QStringLiteral("<no item>");
        const QVector<PdfWord> row = pdfRow(y);
        if (align == print::ItemAlign::Right) {
            for (const PdfWord& w : row)
                if (qAbs(ptToMm(w.xMax) - x) <= 0.8)
                    return w.text;
            return QString();
        }
        QStringList found;
        double end = -1;
        for (const PdfWord& w : row) {
            if (end < 0 ? qAbs(ptToMm(w.xMin) - x) <= 0.8 : ptToMm(w.xMin) - end <= 4.0) {
                found << w.text;
                end = ptToMm(w.xMax);
            } else if (end >= 0 && ptToMm(w.xMin) > end) {
                break;
            }
        }
        return found.join(QLatin1Char(' '));
    }

    // The words of the written PDF on the line at y mm, left to right; a text drawn twice at one place
    // reads once.
    QVector<PdfWord> pdfRow(double y)
    {
        if (words.isEmpty()) {
            EXPECT_TRUE(pdfWords(pdf, words)) << pdf.toStdString();
        }
        QVector<PdfWord> row;
        for (const PdfWord& w : words)
            if (qAbs(ptToMm(w.yMin) - y) <= 1.2 &&
                std::none_of(row.begin(), row.end(), [&w](const PdfWord& r) {
                    return r.text == w.text && qAbs(r.xMin - w.xMin) < 0.3 && qAbs(r.yMin - w.yMin) < 0.3;
                }))
                row.append(w);
        std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        return row;
    }

    // The text ops of the recorded page whose top lies at the item's Y and whose left or right end lies at
    // its X.
    QVector<printer::PrintOp> opsAt(const QString& item, int page = 0) const
    {
        QVector<printer::PrintOp> out;
        double x = 0, y = 0;
        if (!itemPlace(item, x, y) || rec.finished().size() <= page)
            return out;
        for (const printer::PrintOp& op : rec.finished()[page]) {
            if (op.kind != printer::PrintOp::Text)
                continue;
            const double right = op.x1 + printer::measureTextWidth(op.style, op.text);
            if (qAbs(op.y1 - y) < 0.05 && (qAbs(op.x1 - x) < 0.05 || qAbs(right - x) < 0.05))
                out.append(op);
        }
        return out;
    }
    QString textAt(const QString& item, int page = 0) const
    {
        QStringList t;
        for (const printer::PrintOp& op : opsAt(item, page))
            t << op.text;
        return t.join(QLatin1Char('|'));
    }
    // The recorded ops of one kind on the page.
    QVector<printer::PrintOp> ops(printer::PrintOp::Kind kind, int page = 0) const
    {
        QVector<printer::PrintOp> out;
        if (rec.finished().size() > page)
            for (const printer::PrintOp& op : rec.finished()[page])
                if (op.kind == kind)
                    out.append(op);
        return out;
    }
    // Whether a line runs between the two strike items of a field.
    bool struck(const QString& field) const
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!itemPlace(QStringLiteral("斜線1(") + field + u')', x1, y1) ||
            !itemPlace(QStringLiteral("斜線2(") + field + u')', x2, y2))
            return false;
        for (const printer::PrintOp& op : ops(printer::PrintOp::Line))
            if (qAbs(op.x1 - x1) < 0.01 && qAbs(op.y1 - y1) < 0.01 && qAbs(op.x2 - x2) < 0.01 &&
                qAbs(op.y2 - y2) < 0.01)
                return true;
        return false;
    }

    certificate::HotekiSnapshot snap;
    certificate::HotekiPrintSettings set;
    certificate::HotekiPrintFlags flags;
    QString pdf;
    QVector<PdfWord> words;
};

} // namespace lm::test
