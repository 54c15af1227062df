// The completion part in a real PDF: the record-book run with the completion box ticked prints the brake
// values, the headlamp rows and the completion marks in their boxes of the shipped passenger book, read
// back with pdftotext.

#include "print/print_target.h"
#include "recordbook/book_run.h"
#include "recordbook/completion_fixture.h"
#include "support/pdf_text.h"
#include "support/print_watch.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::CompletionFixture;
using lm::test::PdfWord;

namespace
{

class CompletionProof : public CompletionFixture
{
protected:
    // The words that end at the item's x (a right-aligned value) or start there (a mark), on its line.
    QString wordsAt(const QVector<PdfWord>& words, const QString& item, bool endsThere) const
    {
        double x = 0, y = 0;
        if (!itemPlace(item, x, y))
            return QStringLiteral("<no item>");
        QString out;
        for (const PdfWord& w : words) {
            const double edge = lm::test::ptToMm(endsThere ? w.xMax : w.xMin);
            if (qAbs(edge - x) < 0.8 && qAbs(lm::test::ptToMm(w.yMin) - y) < 1.0)
                out += w.text;
        }
        return out;
    }

    // The words standing centred on the item's x, on its line.
    QString wordsCentredAt(const QVector<PdfWord>& words, const QString& item) const
    {
        double x = 0, y = 0;
        if (!itemPlace(item, x, y))
            return QStringLiteral("<no item>");
        QString out;
        for (const PdfWord& w : words) {
            const double centre = lm::test::ptToMm((w.xMin + w.xMax) / 2);
            if (qAbs(centre - x) < 0.8 && qAbs(lm::test::ptToMm(w.yMin) - y) < 1.0)
                out += w.text;
        }
        return out;
    }
    // A completion page of the shipped books with a next-inspection date: what the frame books print.
    void frameBookJob()
    {
        settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
        ctx.controls.SSCheck0[5] = true;
        ctx.controls.imDate1[4].Enabled = true;
        ctx.controls.imDate1[4].Value = QDate(2025, 4, 1);
        ctx.index.進捗状況1 = 0x40;
        ctx.FormMode = 1;
    }
};

TEST_F(CompletionProof, TheRunPrintsBrakeValuesHeadlampRowsAndMarksInTheirBoxes)
{
    settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
    ctx.controls.SSCheck0[5] = true;
    ctx.index.進捗状況1 = 0x40;
    ctx.kensa.完検目視 = QStringLiteral("ﾚﾚ");
    judge(VgMainBrake, 1);
    judge(VgParkingBrake, 1);
    judge(VgHeadlamp, 1);
    Verdict_SetBeam(ctx.kensa.判定[1], 1);
    ctx.kensa.BT右[1][0] = 250;
    ctx.kensa.BT左[1][0] = 240;
    ctx.kensa.BT差[1][0] = 10;
    ctx.kensa.BT駐車[1] = 350;
    ctx.kensa.HLT光度[1] = {0, 180, 175, 0};
    ctx.kensa.HLT上下[1][1] = -6.0f;
    ctx.carModel.右灯高さ = 70;
    QString pdf = tmp.filePath(QStringLiteral("PDF/kake.pdf")), error;
    ASSERT_TRUE(RecordBook_Proof(ctx, bookName(0), pdf, error)) << error.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QVector<PdfWord> words;
    ASSERT_TRUE(lm::test::pdfWords(pdf, words));
    EXPECT_EQ(wordsAt(words, QStringLiteral("前々軸制動力(右)"), true), QStringLiteral("250"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("前々軸制動力(左)"), true), QStringLiteral("240"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("制動力(手動)"), true), QStringLiteral("350"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("光度(右－主灯)"), true), QStringLiteral("180"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("光度(左－主灯)"), true), QStringLiteral("175"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("光軸(右－上下)"), true), QStringLiteral("6.0"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("取付高さ(右)"), true), QStringLiteral("70.0"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("新完検目視(1)"), false), QStringLiteral("レ"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("新完検目視(2)"), false), QStringLiteral("レ"));
}

// The frame layouts 5 and 19 carry no next-inspection date in their vehicle data: the completion part prints
// it, so every shipped frame book must hold its items.
TEST_F(CompletionProof, TheShippedFrameBooksHoldTheNextInspectionDateTheCompletionPartPrints)
{
    frameBookJob();
    for (int layout : {5, 19})
        for (const QString& use : {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業用"),
                                   QStringLiteral("二輪"), QStringLiteral("トレーラー")}) {
            const QString book = QStringLiteral("記録簿(%1)(様式%2)(2021)").arg(use).arg(layout);
            SCOPED_TRACE(book.toStdString());
            ctx.settings.KirokuboKind = layout;
            QString pdf = tmp.filePath(QStringLiteral("PDF/frame%1.pdf").arg(layout)), error;
            ASSERT_TRUE(RecordBook_Proof(ctx, book, pdf, error)) << error.toStdString();
            QVector<PdfWord> words;
            ASSERT_TRUE(lm::test::pdfWords(pdf, words));
            EXPECT_EQ(wordsCentredAt(words, QStringLiteral("次回点検(年)")), QStringLiteral("7"));
            EXPECT_EQ(wordsCentredAt(words, QStringLiteral("次回点検(月)")), QStringLiteral("4"));
            EXPECT_EQ(wordsCentredAt(words, QStringLiteral("次回点検(日)")), QStringLiteral("1"));
        }
}

// Every item the completion part of a frame book addresses is in each shipped frame book, but for the
// probes the print makes to learn which variant a book carries: the Hokkaido identity boxes and the
// headlamp method written as a word (the frame books ring it instead).
TEST_F(CompletionProof, TheShippedFrameBooksHoldEveryItemTheCompletionPartPrints)
{
    const QSet<QString> probes = {QStringLiteral("型式指定(北)"), QStringLiteral("類別区分(北)"),
                                  QStringLiteral("Ｈ測定方法")};
    frameBookJob();
    ctx.KindName = QStringLiteral("小型");
    ctx.FuelName = QStringLiteral("ガソリン");
    ctx.kensa.完検目視 = QStringLiteral("ﾚﾚﾚﾚ");
    judge(VgMainBrake, 1);
    judge(VgParkingBrake, 1);
    judge(VgHeadlamp, 1);
    Verdict_SetBeam(ctx.kensa.判定[1], 1);
    ctx.kensa.BT駐車[1] = 350;
    ctx.kensa.HLT光度[1] = {0, 180, 175, 0};
    ctx.kensa.HLT上下[1][1] = -6.0f;
    ctx.kensa.SMT[1] = 38.5f;
    ctx.kensa.CO[1] = 0.1f;
    ctx.kensa.HC[1] = 20;
    QSet<QString> missing;
    bool motorcycle = false;
    int lookups = 0;
    // The proof prints on the application's printer (its PDF writer).
    const test::DeviceWatch watch(
        print::appPrinter(), test::LookupWatch([&](const QString& name, bool found) {
            ++lookups;
            // The "not applicable" marks of the rear axles a motorcycle lacks have no row in its book.
            const bool absentAxle = motorcycle && (name.startsWith(QStringLiteral("後前軸")) ||
                                                   name.startsWith(QStringLiteral("後々軸")));
            if (!found && !probes.contains(name) && !absentAxle)
                missing.insert(name);
        }));
    for (int layout : {5, 19})
        for (const QString& use : {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業用"),
                                   QStringLiteral("二輪"), QStringLiteral("トレーラー")}) {
            const QString book = QStringLiteral("記録簿(%1)(様式%2)(2021)").arg(use).arg(layout);
            SCOPED_TRACE(book.toStdString());
            ctx.settings.KirokuboKind = layout;
            // A motorcycle brakes on its first two axles, the others on a front and a rear axle.
            motorcycle = use == QStringLiteral("二輪");
            const size_t rear = motorcycle ? 1 : 2;
            ctx.carModel.前後軸重 = motorcycle ? 100 : 0;
            ctx.carModel.後前軸重 = motorcycle ? 0 : 500;
            ctx.kensa.BT右[1] = {};
            ctx.kensa.BT左[1] = {};
            ctx.kensa.BT右[1][0] = 250;
            ctx.kensa.BT左[1][0] = 240;
            ctx.kensa.BT右[1][rear] = 150;
            ctx.kensa.BT左[1][rear] = 140;
            QString pdf = tmp.filePath(QStringLiteral("PDF/all%1.pdf").arg(layout)), error;
            missing.clear();
            lookups = 0;
            EXPECT_TRUE(RecordBook_Proof(ctx, book, pdf, error)) << error.toStdString();
            EXPECT_GT(lookups, 0) << "the watch saw no lookup of the print";
            QStringList lacking(missing.begin(), missing.end());
            lacking.sort();
            EXPECT_TRUE(lacking.isEmpty()) << lacking.join(QStringLiteral(" | ")).toStdString();
        }
}

} // namespace
