// Name and address fields of the OCR sheets on one line or two, and the corporate-body test.
#include "print/ocr_boxes.h"
#include "print/ocr_names.h"
#include "print_fixture.h"

#include <QMap>

namespace lm::test
{
namespace
{

using namespace print;

// Prints names and addresses through Ocr_OwnerName_Split and Ocr_PrintApplicant, and checks where
// a text is divided into two lines. A test puts its text into the sheet's fields by index, loads a
// layout whose item names decide whether two lines are possible, and reads the printed texts back
// from the recorder. The other controls of the sheet do nothing, since these functions are tested
// through the fields and the form name. The test for corporate names is a plain function check.
class NameSheet : public OcrSheet
{
public:
    QString formName() const override { return name; }
    QString imText1(int i) const override { return fields.value(i); }
    QString imText2(int) const override { return {}; }
    void setImText2(int, const QString&) override {}
    QString SSPanel2(int) const override { return {}; }
    void setSSPanel2(int, const QString&) override {}
    quint32 Label3(int) const override { return kLabelWhite; }
    void setLabel3(int, quint32) override {}
    QString name = QStringLiteral("OCRForm1");
    QMap<int, QString> fields;
};

class OcrNamesTest : public PrintFixture
{
protected:
    // Builds a layout from item names separated by blanks. All items get size 10 and the same
    // position, so tests using it can tell texts by content and order but not by place.
    void load(const QString& items)
    {
        QString text;
        for (const QString& item : items.split(u' '))
            text += item + QStringLiteral(",10,10,10\r\n");
        writeLayout(QStringLiteral("OCR"), text);
        Layout_Load(QStringLiteral("OCR"), false);
        openPreview();
        // Set after the preview is opened, so that widths measured by a test and those of the
        // printed lines use the same font.
        rec.setFontName(QStringLiteral("ＭＳ ゴシック"));
    }
    // Printed texts as "item-y:text"; items are told apart by their line in the layout.
    QStringList printed() const
    {
        QStringList out;
        for (const printer::PrintOp& op : rec.texts())
            out << op.text;
        return out;
    }
    NameSheet sheet;
};

TEST_F(OcrNamesTest, TypedLineBreakSplitsWhenTheLayoutHasTwoLines)
{
    sheet.fields[3] = QStringLiteral("山田  商事\r\n東京支店");
    load(QStringLiteral("所有者氏名 所有者氏名1 所有者氏名2"));
    Ocr_OwnerName_Split(sheet, QStringLiteral("所有者氏名"), 3, 100);
    // The typed break divides the text because items 1 and 2 exist, and the double blank in the
    // first line becomes one.
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("山田 商事"), QStringLiteral("東京支店")}));
    rec.startDoc();
    load(QStringLiteral("所有者氏名"));
    Ocr_OwnerName_Split(sheet, QStringLiteral("所有者氏名"), 3, 100);
    // Without the two line items the text goes out in one piece with its break still inside; the
    // blanks are squeezed all the same.
    EXPECT_EQ(printed(), QStringList{QStringLiteral("山田 商事\r\n東京支店")});
}

TEST_F(OcrNamesTest, ThreeBlanksOrTheWidthSplitASingleLine)
{
    load(QStringLiteral("使用者氏名 使用者氏名1 使用者氏名2"));
    // One full-width and two half-width blanks make a run of three. That run divides the name
    // although the width of 200 would hold it, and it is dropped from both lines.
    sheet.fields[1] = QStringLiteral("ミドリ自工株式会社　  本店");
    Ocr_OwnerName_Split(sheet, QStringLiteral("使用者氏名"), 1, 200);
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("ミドリ自工株式会社"), QStringLiteral("本店")}));

    rec.startDoc();
    sheet.fields[1] = QStringLiteral("山田太郎");
    Ocr_OwnerName_Split(sheet, QStringLiteral("使用者氏名"), 1, 200);
    EXPECT_EQ(printed(), QStringList{QStringLiteral("山田太郎")});

    rec.startDoc();
    sheet.fields[1] = QStringLiteral("東西南北自動車整備株式会社");
    // The width is measured at the size of the layout items. It holds exactly seven characters, so
    // the thirteen of the name divide into seven and six.
    rec.setFontSize(10);
    const float width = float(rec.textWidth(QStringLiteral("東西南北自動車")));
    Ocr_OwnerName_Split(sheet, QStringLiteral("使用者氏名"), 1, width);
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("東西南北自動車"), QStringLiteral("整備株式会社")}));
}

// The split is measured in the lines' own size, whatever size the item printed before used; each line
// keeps to the width (the second set smaller when it is longer still).
TEST_F(OcrNamesTest, TheSplitIsMeasuredInTheLinesOwnSizeAndEachLineKeepsToTheWidth)
{
    load(QStringLiteral("委任者氏名 委任者氏名1 委任者氏名2"));
    sheet.fields[5] = QStringLiteral("東西南北自動車整備株式会社代表取締役社長見本太郎次郎三郎");
    rec.setFontSize(10);
    // Room for nine characters at size 10, with 0.05 to spare so that rounding to float does not
    // push the ninth out.
    const float width = float(rec.textWidth(QStringLiteral("東西南北自動車整備")) + 0.05);
    // At size 6 the same width would hold fifteen characters, so a split measured in this size
    // would come too late.
    rec.setFontSize(6); // the size the item before printed in
    Ocr_OwnerName_Split(sheet, QStringLiteral("委任者氏名"), 5, width);
    const QVector<printer::PrintOp> ops = rec.texts();
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].text, QStringLiteral("東西南北自動車整備"));
    EXPECT_EQ(ops[0].text + ops[1].text, sheet.fields[5]) << "nothing dropped";
    for (const printer::PrintOp& op : ops)
        EXPECT_LE(printer::measureTextWidth(op.style, op.text), width) << op.text.toStdString();
    // Nineteen characters are left for a width of nine, so the second line fits only at a smaller
    // size.
    EXPECT_LT(ops[1].style.fontSize, 10) << "the longer second line set smaller";
}

TEST_F(OcrNamesTest, CorporateNameWithItsRepresentative)
{
    load(QStringLiteral("法人名称 法人代表者"));
    sheet.fields[1] = QStringLiteral("(株)ミドリ");
    sheet.fields[2] = QStringLiteral("代表取締役 緑 一郎");
    // The last argument is the field of the representative, which is printed as a text of its own
    // after the name.
    Ocr_OwnerName_Split(sheet, QStringLiteral("法人名称"), 1, 100, 2);
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("(株)ミドリ"), QStringLiteral("代表取締役 緑 一郎")}));
}

TEST_F(OcrNamesTest, ExamineeAddressMovesUpOnlyOnSheetOne)
{
    load(QStringLiteral("受検者氏名 受検者氏名1 受検者氏名2 受検者住所 受検者住所1 受検者住所2"));
    sheet.fields[5] = QStringLiteral("山田太郎");
    // The first address line holds only blanks. The address is read from field 6, the one after
    // the name field passed to the call.
    sheet.fields[6] = QStringLiteral("  \r\n東京都千代田区");
    Ocr_PrintApplicant(sheet, 5);
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("山田太郎"), QStringLiteral("東京都千代田区")}));
    rec.startDoc();
    sheet.name = QStringLiteral("OCRForm3");
    // The items now stand at different heights, because the check below needs to know which of
    // them was used.
    writeLayout(QStringLiteral("OCR"), QStringLiteral("受検者氏名,10,10,10\r\n受検者住所,10,10,30\r\n"
                                                      "受検者住所1,10,10,28\r\n受検者住所2,10,10,32\r\n"));
    Layout_Load(QStringLiteral("OCR"), false);
    Ocr_PrintApplicant(sheet, 5);
    // The blank first line keeps its place: the second line prints at 受検者住所2.
    QStringList placed;
    for (const printer::PrintOp& op : rec.texts())
        if (!op.text.trimmed().isEmpty())
            placed << QStringLiteral("%1@%2").arg(op.text).arg(op.y1);
    EXPECT_EQ(placed, (QStringList{QStringLiteral("山田太郎@10"), QStringLiteral("東京都千代田区@32")}));
}

TEST(CorpNameCheck, MarksOfCorporateBodies)
{
    // Brackets count in full and half width, letters in either case, and the one-character sign ㈱
    // as well.
    for (const QString& name :
         {QStringLiteral("（株）ミドリ"), QStringLiteral("㈱ミドリ"), QStringLiteral("ＮＰＯ法人みどり"),
          QStringLiteral("ミドリ自工株式会社"), QStringLiteral("npo緑"), QStringLiteral("(一社)緑会")})
        EXPECT_TRUE(CorpName_Check(name)) << name.toStdString();
    EXPECT_FALSE(CorpName_Check(QStringLiteral("山田太郎")));
    // The character 株 alone, without brackets, does not make a corporate name.
    EXPECT_FALSE(CorpName_Check(QStringLiteral("株山田")));
}

} // namespace
} // namespace lm::test
