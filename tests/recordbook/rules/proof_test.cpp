// The proof of a job on a shipped record book: a real PDF read back with pdftotext, the plate, chassis
// number, name and marks standing at their items.

#include "print/item_list_file.h"
#include "recordbook/book_fixture.h"
#include "recordbook/book_run.h"
#include "support/pdf_text.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::PdfWord;
using lm::test::Printed;

namespace
{

class Proof : public BookFixture
{
protected:
    // The words of the item's line: top within a millimetre of the item's y, starting at its x or up to
    // 40 mm right of it (a plate prints as several words).
    QString wordsAt(const QVector<PdfWord>& words, const QString& item) const
    {
        double x = 0, y = 0;
        if (!itemPlace(item, x, y))
            return QStringLiteral("<no item>");
        QString out;
        for (const PdfWord& w : words)
            if (lm::test::ptToMm(w.xMin) > x - 0.5 && lm::test::ptToMm(w.xMin) < x + 40 &&
                qAbs(lm::test::ptToMm(w.yMin) - y) < 1.0)
                out += w.text;
        return out;
    }
};

TEST_F(Proof, TheJobsPlateChassisNameAndMarksStandInTheirBoxes)
{
    ctx.RegNoText = QStringLiteral("足立 330 た 5678");
    ctx.sharyo.車台番号 = QStringLiteral("GK3-1234567");
    ctx.kokyaku.使用者 = QStringLiteral("佐藤 花子");
    ctx.controls.SSCheck0[3] = true;
    ctx.settings.AcceptVisual = 1;
    ctx.settings.MarkInputLimit = 1;
    ctx.kensa.入検目視 = QStringLiteral("ﾚ_");
    QString pdf = tmp.filePath(QStringLiteral("PDF/proof.pdf")), error;
    ASSERT_TRUE(RecordBook_Proof(ctx, bookName(0), pdf, error)) << error.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QVector<PdfWord> words;
    ASSERT_TRUE(lm::test::pdfWords(pdf, words));
    EXPECT_EQ(wordsAt(words, QStringLiteral("車両登録番号")), QStringLiteral("足立330た5678"));
    EXPECT_EQ(wordsAt(words, QStringLiteral("車台番号1")), QStringLiteral("GK3"));
    // The second half of the chassis number ends at its item on the general layout, on the paper.
    double x = 0, y = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("車台番号2"), x, y));
    bool second = false;
    for (const PdfWord& w : words) {
        EXPECT_GE(lm::test::ptToMm(w.xMin), 0.0) << w.text.toStdString();
        EXPECT_LE(lm::test::ptToMm(w.xMax), 297.0) << w.text.toStdString();
        // The same half prints at 車台番号A2 as well, elsewhere on the page.
        if (w.text == QStringLiteral("-1234567") && qAbs(lm::test::ptToMm(w.yMin) - y) < 1.0)
            second = qAbs(lm::test::ptToMm(w.xMax) - x) <= 0.5;
    }
    EXPECT_TRUE(second);
    EXPECT_EQ(wordsAt(words, QStringLiteral("使用者氏名")), QStringLiteral("佐藤花子"));
    // The first two items of the list carry the marks レ and ×.
    QVector<print::ItemListLine> list;
    ASSERT_TRUE(print::ItemList_Read(
        QDir(QStringLiteral(LM_DATA_DIR)).filePath(QStringLiteral("NewITM(乗用)(2021).tbl")), list));
    EXPECT_EQ(wordsAt(words, list[0].name), QStringLiteral("レ"));
    EXPECT_EQ(wordsAt(words, list[1].name), QStringLiteral("×"));
}

} // namespace
