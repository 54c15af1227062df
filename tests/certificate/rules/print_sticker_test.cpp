// The sticker on the shipped layout: its issue date in the family the settings ask for, the large month
// and day of its expiry in magenta (never with MonoPrint), and the registration number.

#include "certificate/print/sticker_print.h"
#include "certificate/print_certificate_fixture.h"
#include "support/qstring_printer.h"

namespace lm::test
{
namespace
{

using namespace certificate;

using certificate::Hoteki_PrintSticker;

class PrintStickerTest : public CertificatePrintFixture
{
protected:
    void SetUp() override
    {
        CertificatePrintFixture::SetUp();
        snap.f.imDate1[1].Value = QDate(2019, 5, 10);
        snap.s.StickerExpiry = QDate(2019, 5, 24);
        set.EraPrint = 1;
        set.EraMode = 0;
        set.StickerExpiryPrint = 1;
    }
    // Text and weight at an item, "" when nothing was printed there.
    QString boldText(const QString& item) const
    {
        const QVector<printer::PrintOp> p = opsAt(item);
        return p.isEmpty() ? QString() : p[0].text + (p[0].style.bold ? QStringLiteral(" bold") : QString());
    }
};

TEST_F(PrintStickerTest, IssueDateInEraLettersAndTheExpiryInMagenta)
{
    startPreview();
    ASSERT_TRUE(Hoteki_PrintSticker(snap, set));
    EXPECT_EQ(boldText(QStringLiteral("標章交付日(元号)(アルファベット)")), QStringLiteral("R"));
    EXPECT_EQ(boldText(QStringLiteral("標章交付日(年)(元号)(アルファベット)")), QStringLiteral("1 bold"));
    EXPECT_EQ(boldText(QStringLiteral("標章交付日(月)(元号)(アルファベット)")), QStringLiteral("5 bold"));
    EXPECT_EQ(boldText(QStringLiteral("標章交付日(日)(元号)(アルファベット)")), QStringLiteral("10 bold"));
    const QVector<printer::PrintOp> month = opsAt(QStringLiteral("標章満了日(月)")),
                                    day = opsAt(QStringLiteral("標章満了日(日)"));
    ASSERT_EQ(month.size(), 1);
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(month[0].text, QStringLiteral("5"));
    EXPECT_EQ(day[0].text, QStringLiteral("24"));
    EXPECT_EQ(day[0].style.color, QColor(255, 0, 255));
    EXPECT_EQ(day[0].style.fontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_TRUE(day[0].style.bold);
    // The plate after the expiry: the certificate font and the default colour again.
    const QVector<printer::PrintOp> plate = opsAt(QStringLiteral("標章車両登録番号3"));
    ASSERT_EQ(plate.size(), 1);
    EXPECT_EQ(plate[0].text, QStringLiteral("足立 330 た 5678"));
    EXPECT_TRUE(plate[0].style.bold);
    EXPECT_EQ(plate[0].style.color, QColor(0, 0, 255));
    EXPECT_EQ(rec.endedCount(), 1);
}

TEST_F(PrintStickerTest, PdfHasTheStickerValues)
{
    set.EraMode = 1;
    startPdf(QStringLiteral("保安基準適合標章"));
    ASSERT_TRUE(Hoteki_PrintSticker(snap, set));
    EXPECT_EQ(pdfAt(QStringLiteral("標章交付日(元号)(漢字)"), print::ItemAlign::Right),
              QStringLiteral("令和"));
    EXPECT_EQ(pdfAt(QStringLiteral("標章交付日(日)(元号)(漢字)"), print::ItemAlign::Right),
              QStringLiteral("10"));
    EXPECT_EQ(pdfAt(QStringLiteral("標章満了日(日)"), print::ItemAlign::Right), QStringLiteral("24"));
    EXPECT_EQ(pdfAt(QStringLiteral("標章車両登録番号3")), QStringLiteral("足立 330 た 5678"));
}

TEST_F(PrintStickerTest, MonoPrintKeepsTheExpiryInThePageColour)
{
    set.MonoPrint = 1;
    startPreview();
    // On paper the page colour is black.
    print::printState().PrtPreview = 0;
    print::Print_SetColor();
    ASSERT_TRUE(Hoteki_PrintSticker(snap, set));
    const QVector<printer::PrintOp> day = opsAt(QStringLiteral("標章満了日(日)"));
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day[0].style.color, QColor(0, 0, 0));
}

TEST_F(PrintStickerTest, SettingsThatLeaveDatesOut)
{
    // No era: the plain items, whatever the layout holds.
    set.EraPrint = 0;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintSticker(snap, set));
    EXPECT_EQ(boldText(QStringLiteral("標章交付日(年)")), QStringLiteral("1 bold"));
    EXPECT_EQ(boldText(QStringLiteral("標章交付日(元号)(アルファベット)")), QString());
    // The inspection date not printed on the sticker, the expiry not asked for, no plate.
    set.StickerInspectionDate = 0;
    set.StickerExpiryPrint = 0;
    snap.f.CarIdDisp.clear();
    startPreview();
    ASSERT_TRUE(Hoteki_PrintSticker(snap, set));
    EXPECT_TRUE(ops(printer::PrintOp::Text).isEmpty());
}

} // namespace
} // namespace lm::test
