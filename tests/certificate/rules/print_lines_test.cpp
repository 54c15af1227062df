// The certificate's name, address and insurance lines on the shipped layout: the family each text lands
// in by its measured width, the forced break of a name, the order and packing of the insurance rows, the
// split of certificate numbers and insurers, the circled "使" of a contractor who is the user, and a
// layout whose family lacks an item.

#include "certificate/print/certificate_lines.h"
#include "certificate/print/paper_certificate.h"
#include "certificate/print_certificate_fixture.h"
#include "support/qstring_printer.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace certificate;

using certificate::Hoteki_PrintCertificate;

class PrintLinesTest : public CertificatePrintFixture
{
protected:
    // Prints the page with only the user and insurance fields on.
    void printWith(const QString& address)
    {
        snap.f.imText1[3].Text = address;
        startPreview();
        ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    }
    // The width in mm of what was printed at an item.
    double widthAt(const QString& item) const
    {
        const QVector<printer::PrintOp> p = opsAt(item);
        return p.isEmpty() ? 0 : printer::measureTextWidth(p[0].style, p[0].text);
    }
    void clearRows()
    {
        for (certificate::InsuranceRow& r : snap.f.Ins)
            r = {};
    }
};

const QString kAddressItems[] = {QStringLiteral("使用者住所1行"),    QStringLiteral("使用者住所2行1"),
                                 QStringLiteral("使用者住所2行2"),   QStringLiteral("使用者住所2行1縮"),
                                 QStringLiteral("使用者住所2行2縮"), QStringLiteral("使用者住所3行1"),
                                 QStringLiteral("使用者住所3行2"),   QStringLiteral("使用者住所3行3")};

TEST_F(PrintLinesTest, AddressTakesTheFirstFamilyThatHoldsIt)
{
    // 11 pt lines of 73 mm hold about 18 full-width characters, the 8 pt lines about 25.
    struct Case {
        int chars;
        QStringList filled;
    };
    const QChar k(0x4F4F); // 住
    for (const Case& c : {Case{10, {QStringLiteral("使用者住所1行")}},
                          Case{30, {QStringLiteral("使用者住所2行1"), QStringLiteral("使用者住所2行2")}},
                          Case{45, {QStringLiteral("使用者住所2行1縮"), QStringLiteral("使用者住所2行2縮")}},
                          Case{60,
                               {QStringLiteral("使用者住所3行1"), QStringLiteral("使用者住所3行2"),
                                QStringLiteral("使用者住所3行3")}},
                          Case{200,
                               {QStringLiteral("使用者住所3行1"), QStringLiteral("使用者住所3行2"),
                                QStringLiteral("使用者住所3行3")}}}) {
        SCOPED_TRACE(c.chars);
        printWith(QString(c.chars, k));
        QStringList filled;
        QString joined;
        for (const QString& item : kAddressItems)
            if (!textAt(item).isEmpty()) {
                filled << item;
                joined += textAt(item);
                EXPECT_LE(widthAt(item), 73.0 + 0.01) << item.toStdString();
            }
        EXPECT_EQ(filled, c.filled);
        // Nothing is lost up to three lines; beyond the third line the rest is cut.
        if (c.chars <= 60)
            EXPECT_EQ(joined, QString(c.chars, k));
        else
            EXPECT_LT(joined.size(), c.chars);
    }
}

TEST_F(PrintLinesTest, NameBreaksAtThreeBlanksOrAtItsFittedHead)
{
    snap.f.imText1[2].Text = QStringLiteral("株式会社　 山田商事 \u3000 代表  山田太郎");
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名2行1")), QStringLiteral("株式会社　山田商事"));
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名2行2")), QStringLiteral("代表 山田太郎"));
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名1行")), QString());
    // Too long for one line: the head that fits, then the rest on the second line set smaller within its
    // width (it used to run uncut over the insurance block), a little lower as a smaller line stands.
    const QString name(40, QChar(0x540D));
    snap.f.imText1[2].Text = name;
    printWith(QStringLiteral("東京都"));
    const QString head = textAt(QStringLiteral("使用者氏名2行1"));
    double x = 0, y = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("使用者氏名2行2"), x, y));
    QString rest;
    double restWidth = 0;
    for (const printer::PrintOp& op : rec.finished().value(0))
        if (op.kind == printer::PrintOp::Text && qAbs(op.x1 - x) < 0.05 && op.y1 >= y - 0.05 &&
            op.y1 < y + 2) {
            rest = op.text;
            restWidth = printer::measureTextWidth(op.style, op.text);
        }
    EXPECT_LE(widthAt(QStringLiteral("使用者氏名2行1")), 73.0 + 0.01);
    EXPECT_GT(restWidth, 0);
    EXPECT_LE(restWidth, 73.0 + 0.01);
    EXPECT_EQ(head + rest, name);
}

TEST_F(PrintLinesTest, EmptyMiddleRowIsStruckOrPackedAway)
{
    set.StrikeUnused = 1;
    clearRows();
    snap.f.Ins[0] = {QStringLiteral("A-1"), QStringLiteral("損保一"), QStringLiteral("佐藤"), {}, false};
    snap.f.Ins[2] = {QStringLiteral("C-3"), QStringLiteral("損保三"), QStringLiteral("鈴木"), {}, false};
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(上)1行")), QStringLiteral("A-1"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(下)1行")), QStringLiteral("C-3"));
    EXPECT_EQ(textAt(QStringLiteral("契約者名(下)1行")), QStringLiteral("鈴木"));
    EXPECT_TRUE(struck(QStringLiteral("保険2行目")));
    EXPECT_FALSE(struck(QStringLiteral("保険3行目")));

    flags.InsPackUp = true;
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(中)1行")), QStringLiteral("C-3"));
    EXPECT_EQ(textAt(QStringLiteral("保険会社(中)1行")), QStringLiteral("損保三"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(下)1行")), QString());
    EXPECT_TRUE(struck(QStringLiteral("保険3行目")));
    EXPECT_FALSE(struck(QStringLiteral("保険2行目")));
}

TEST_F(PrintLinesTest, RowsPrintInTheirPlaceOrder)
{
    clearRows();
    snap.f.Ins[0] = {QStringLiteral("P6"), {}, {}, {}, false};
    snap.f.Ins[1] = {QStringLiteral("P7"), {}, {}, {}, false};
    snap.f.Ins[2] = {QStringLiteral("P8"), {}, {}, {}, false};
    snap.f.InsRowPanel = {8, 6, 7};
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(上)1行")), QStringLiteral("P8"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(中)1行")), QStringLiteral("P6"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(下)1行")), QStringLiteral("P7"));
}

TEST_F(PrintLinesTest, CertificateNumberAndInsurerSplits)
{
    clearRows();
    snap.f.Ins[0] = {
        QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("東京海上"), QStringLiteral("佐藤"), {}, false};
    snap.f.Ins[1] = {
        QStringLiteral("12345"), QStringLiteral("あいおいニッセイ"), QStringLiteral("佐藤"), {}, false};
    snap.f.Ins[2] = {
        QStringLiteral("9"), QStringLiteral("損害保険ジャパン日本興亜"), QStringLiteral("佐藤"), {}, false};
    // The same font for the certificate and the program: 11 characters, then the rest.
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(上)2行1")), QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(上)2行2")), QStringLiteral("LMNO"));
    EXPECT_EQ(textAt(QStringLiteral("保険会社(上)1行")), QStringLiteral("東京海上"));
    EXPECT_EQ(textAt(QStringLiteral("保険会社(中)2行1")), QStringLiteral("あいおい"));
    EXPECT_EQ(textAt(QStringLiteral("保険会社(中)2行2")), QStringLiteral("ニッセイ"));
    // A name over eight characters keeps every character: halves, shrunk to the width of four.
    const double four = widthAt(QStringLiteral("保険会社(中)2行1"));
    for (const auto& [item, text] :
         {std::pair{QStringLiteral("保険会社(下)2行1"), QStringLiteral("損害保険ジャ")},
          std::pair{QStringLiteral("保険会社(下)2行2"), QStringLiteral("パン日本興亜")}}) {
        double x = 0, y = 0;
        ASSERT_TRUE(itemPlace(item, x, y));
        const auto found =
            std::find_if(rec.finished()[0].begin(), rec.finished()[0].end(), [&](const auto& op) {
                return op.kind == printer::PrintOp::Text && op.text == text && qAbs(op.x1 - x) < 0.05 &&
                       qAbs(op.y1 - y) < 1.0;
            });
        ASSERT_NE(found, rec.finished()[0].end()) << item.toStdString();
        EXPECT_LE(printer::measureTextWidth(found->style, found->text), four + 0.01) << item.toStdString();
    }
    // Another certificate font: 16 characters fit the first line.
    set.CertificateFont = QStringLiteral("ＭＳ 明朝");
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(上)1行")), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(textAt(QStringLiteral("証書番号(上)2行1")), QString());
    // The contractor's place at the far right: the insurer whole on one line, no contractor.
    flags.ContractorRight = true;
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("保険会社(下)1行")), QStringLiteral("損害保険ジャパン日本興亜"));
    // (The insurer, kept to its room, ends where the contractor's item starts: nothing starts there.)
    double cx = 0, cy = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("契約者名(下)1行"), cx, cy));
    for (const printer::PrintOp& op : ops(printer::PrintOp::Text))
        EXPECT_FALSE(qAbs(op.x1 - cx) < 0.05 && qAbs(op.y1 - cy) < 0.05) << op.text.toStdString();
}

TEST_F(PrintLinesTest, ContractorWhoIsTheUserGetsTheCircledMark)
{
    clearRows();
    snap.f.Ins[0] = {
        QStringLiteral("A-1"), QStringLiteral("損保一"), QStringLiteral(" 山田太郎 "), {}, false};
    printWith(QStringLiteral("東京都"));
    EXPECT_EQ(textAt(QStringLiteral("契約者名(上)1行使")), QStringLiteral("使"));
    EXPECT_EQ(textAt(QStringLiteral("契約者名(上)1行")), QString());
    double x = 0, y = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("契約者名(上)1行○"), x, y));
    QVector<printer::PrintOp> circles;
    for (const printer::PrintOp& op : ops(printer::PrintOp::Ellipse))
        if (qAbs(op.x1 - x) < 0.01 && qAbs(op.y1 - y) < 0.01)
            circles.append(op);
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].x2, 5); // the item's size is the radius
    EXPECT_EQ(circles[0].y2, 0.5);
}

// A layout without one item of a family: that family prints nothing and the text goes to the next one.
TEST_F(PrintLinesTest, FamilyMissingAnItemIsPassedOver)
{
    QFile shipped(print::layoutFilePath(QStringLiteral("保適")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QStringList lines = cp932::decode(shipped.readAll()).split(QStringLiteral("\r\n"));
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& l) {
                                   const QString n = l.section(u',', 0, 0).trimmed();
                                   return n == QStringLiteral("使用者住所2行2") ||
                                          n == QStringLiteral("使用者住所1行");
                               }),
                lines.end());
    settings::paths().PosDir = tmp.path();
    writeLayout(QStringLiteral("保適"), lines.join(QStringLiteral("\r\n")));
    printWith(QString(10, QChar(0x4F4F)));
    EXPECT_EQ(textAt(QStringLiteral("使用者住所2行1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("使用者住所2行1縮")), QString(10, QChar(0x4F4F)));
}

} // namespace
} // namespace lm::test
