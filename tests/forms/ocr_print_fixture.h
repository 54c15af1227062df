#pragma once
// OCR-sheet print tests: the sheets' paper rows as their defaults give them, the common print font, the
// PDF folder, a sheet drawn on the recorder as its (item, text) lines, golden lists, and the PDFs the
// print command wrote.

#include "ocr_fixture.h"

#include "forms/ocr/ocr_print_command.h"
#include "forms/ocr/ocr_sheet_print.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/paper_tables.h"
#include "support/pdf_text.h"

#include <QDirIterator>

namespace lm::test
{

class OcrPrintFixture : public OcrTest
{
protected:
    void SetUp() override
    {
        OcrTest::SetUp();
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        QDir().mkpath(settings::paths().DataDir + QStringLiteral("/PDF"));
        print::printState().reset();
        print::appPrinter().abortDoc();
    }
    void TearDown() override
    {
        print::printState().reset();
        print::appPrinter().abortDoc();
        OcrTest::TearDown();
    }
    // Prints the open sheet with a corporate representative while another workstation changes the job's
    // requester and address on its own connection: the representative is stored, the other change stands.
    void expectOnlyTheRepresentativeStored(forms::OcrSheetState& st)
    {
        st.setText1(1, QStringLiteral("代表取締役 鈴木一郎"));
        for (const QString& db : {dbname::Index, dbname::Kakushu})
            exec(db, QStringLiteral("F顧客"),
                 QStringLiteral("UPDATE %T SET 依頼者 = ?, 依頼者住所 = ? WHERE 車両ID = ?"),
                 {QStringLiteral("他端末の依頼者"), QStringLiteral("大阪府大阪市北区1-1"),
                  RegNo_Convert(job.carId, 1)});
        prompter.defaultAnswer = 1;
        EXPECT_EQ(forms::OcrPrint_Paper(st).end, ScreenEnd::Close);
        const KokyakuRec c = storedCustomer();
        EXPECT_EQ(c.法人代表者名, QStringLiteral("代表取締役 鈴木一郎"));
        EXPECT_EQ(c.依頼者, QStringLiteral("他端末の依頼者"));
        EXPECT_EQ(c.依頼者住所, QStringLiteral("大阪府大阪市北区1-1"));
    }

    // The sheet drawn on the recorder as a preview without offsets, as (item, text) lines: the texts
    // of one item joined in drawing order, the marks of an item as the boxes they stand under.
    QStringList drawn(const forms::OcrSheetState& st)
    {
        print::Layout_Load(st.LayoutName, false);
        print::usePreviewTarget(rec);
        EXPECT_TRUE(print::Printer_Select(st.traits().paperIndex, st.PaperName, 0, 0));
        forms::OcrSheet_Draw(st);
        return itemsOf(rec.pages().first());
    }

    static QStringList itemsOf(const printer::PrintPage& page)
    {
        const print::LoadedLayout& l = print::loadedLayout();
        QStringList out;
        QString lastItem;
        for (const printer::PrintOp& op : page) {
            // The item of an op: on its line, one that a right-aligned text ends at, else the last one
            // that starts at or before it (the first of several at one place).
            int best = 0;
            const double right =
                op.kind == printer::PrintOp::Text ? op.x1 + printer::measureTextWidth(op.style, op.text) : -1;
            for (int i = 1; i <= l.LayoutCount && best == 0; ++i)
                if (qAbs(l.LayoutY[i] - op.y1) < 0.01 && qAbs(l.LayoutX[i] - right) < 0.05)
                    best = i;
            if (best == 0)
                for (int i = 1; i <= l.LayoutCount; ++i)
                    if (qAbs(l.LayoutY[i] - op.y1) < 0.01 && l.LayoutX[i] <= op.x1 + 0.01 &&
                        (best == 0 || l.LayoutX[i] > l.LayoutX[best]))
                        best = i;
            const QString item = best ? l.LayoutName[best].trimmed() : QStringLiteral("?");
            const QString piece = op.kind == printer::PrintOp::Text
                                      ? op.text
                                      : QStringLiteral("#%1").arg(qRound((op.x1 - l.LayoutX[best]) / 6));
            if (item == lastItem && !out.isEmpty())
                out.last() += piece;
            else
                out << item + u'|' + piece;
            lastItem = item;
        }
        return out;
    }

    static QStringList golden(const QString& name)
    {
        const QString text = QString::fromUtf8(
            test::readFile(QStringLiteral(LM_SOURCE_DIR "/tests/forms/") + name + QStringLiteral(".txt")));
        return text.split(u'\n', Qt::SkipEmptyParts);
    }

    printer::RecordingDevice rec;
};

// The words of the PDF the print command wrote into the data folder's PDF folder.
inline QVector<PdfWord> ocrPdfWords(const QString& dataDir)
{
    QVector<PdfWord> words;
    QDirIterator it(dataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")}, QDir::Files);
    if (it.hasNext()) {
        EXPECT_TRUE(pdfWords(it.next(), words));
    }
    return words;
}

inline int ocrPdfCount(const QString& dataDir)
{
    return int(
        QDir(dataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}

} // namespace lm::test
