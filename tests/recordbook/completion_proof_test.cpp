// The completion part in a real PDF: the record-book run with the completion box ticked prints the brake
// values, the headlamp rows and the completion marks in their boxes of the shipped passenger book, read
// back with pdftotext.

#include "completion_fixture.h"
#include "recordbook/book_run.h"
#include "support/pdf_text.h"

#include <QFileInfo>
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

} // namespace
