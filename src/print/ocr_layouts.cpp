/*
 * Builds the layout of an OCR document as a list of lines, each giving a print item's name, font
 * size and position in millimetres. One function per document fills a local Lines collector, and
 * ocrLayoutLines picks the function. Groups that recur, such as heads, device codes, company lines
 * and two-line names, come from shared helpers that take the position as arguments. Printing code
 * finds an item by its name, so names must match exactly between the two, including brackets,
 * digits and full-width characters.
 */
#include "print/ocr_layouts.h"

#include "print/kiroku_upgrade.h"

namespace lm::print
{

namespace
{

// Collects layout lines in the order they are added. The adding methods return the collector
// itself, so calls can be chained.
class Lines
{
public:
    Lines& add(const QString& name, double size, double x, double y)
    {
        // Positions are written with two decimals, so 62.5 becomes "62.50"; the size is written as
        // short as it goes, so 12 becomes "12".
        lines_.append(layoutLine(name, QString::number(size), QString::number(x, 'f', 2),
                                 QString::number(y, 'f', 2), 20));
        return *this;
    }
    // Items in one row from x, `step` mm apart.
    Lines& row(const QStringList& names, double size, double x, double y, double step)
    {
        // The position follows from the order of the names: the item at index i lands at x + i *
        // step. Inserting or removing a name therefore shifts all names after it.
        for (const QString& n : names) {
            add(n, size, x, y);
            x += step;
        }
        return *this;
    }
    // A name or address item on one line and its two lines 2 mm above and below.
    Lines& split(const QString& name, double size, double x, double y)
    {
        // Gives three items, so a text can be printed whole or in two parts. For 使用者氏名 at y 164
        // they lie at 164, 162 and 166. Rows of such items need enough distance for the lower half
        // of one to clear the upper half of the next.
        return add(name, size, x, y)
            .add(name + QStringLiteral("1"), size, x, y - 2)
            .add(name + QStringLiteral("2"), size, x, y + 2);
    }
    Lines& date(const QString& stem, double size, double x, double y)
    {
        // Year, month and day are separate items 12 mm apart: 申請日 at x 240 gives 240, 252 and 264.
        return add(stem + QStringLiteral("(年)"), size, x, y)
            .add(stem + QStringLiteral("(月)"), size, x + 12, y)
            .add(stem + QStringLiteral("(日)"), size, x + 24, y);
    }
    QStringList take() { return lines_; }

private:
    QStringList lines_;
};

QStringList wordList(const char16_t* list)
{
    // The colon separates names, so no name may contain one. Adjacent literals are joined without
    // anything between them; a piece that ends with a complete name needs its own colon, or two
    // names would merge into one. A doubled colon would add an item with an empty name.
    return QString::fromUtf16(list).split(u':');
}

void head(Lines& l, const QString& leading)
{
    // Shared by the two ordinary sheets, the 3S sheet and the light 2S sheet, which differ only in
    // the leading item's name.
    l.add(leading, 12, 10, 8)
        .add(QStringLiteral("陸運支局名"), 10, 290, 8)
        .date(QStringLiteral("申請日"), 10, 240, 16);
}

void examinee(Lines& l, double x, double nameY, double addressY)
{
    // Each y is the middle of a two-line item, which reaches 2 mm above and below it.
    l.split(QStringLiteral("受検者氏名"), 10, x, nameY).split(QStringLiteral("受検者住所"), 10, x, addressY);
}

void devices(Lines& l, double x, double y, int perRow, double rowStep)
{
    // Column and row come from the remainder and quotient of j - 1. With four per row from (140,
    // 132) and a row step of 10, number 5 starts the second row at (140, 142) and number 7 lies at
    // (196, 142). With seven per row the row step has no effect.
    for (int j = 1; j <= 7; ++j)
        l.add(QStringLiteral("装置名等コード") + QString::number(j), 12, x + 28 * ((j - 1) % perRow),
              y + rowStep * ((j - 1) / perRow));
}

void company(Lines& l, int count, double x, double y, double step)
{
    // Items are numbered from 1, and the first lies at y itself: four lines from 182 at a step of
    // 5 end at 197.
    for (int k = 1; k <= count; ++k)
        l.add(QStringLiteral("OCR会社名") + QString::number(k), 10, x, y + step * (k - 1));
}

QStringList sheet1()
{
    Lines l;
    head(l, QStringLiteral("１０２０の次"));
    // Eleven check items, 0 to 10, run from x 10 to 130; sheet 3 has ten.
    for (int i = 0; i <= 10; ++i)
        l.add(QStringLiteral("申請書チェック") + QString::number(i), 12, 10 + 12 * i, 20);
    l.add(QStringLiteral("業務種別"), 12, 10, 30);
    // The 22 names run from x 26 to 194, so one more name would land at 202 and collide with
    // 登録識別情報 at 204.
    l.row(
        wordList(u"手数料:補助シート:番号指示(種別):番号指示(用途1):番号指示(用途2):番号指示(標板1):番号指示("
                 u"標板2):"
                 u"有効期間:出張:備考1:備考2:処理1:処理2:例外:制限解除:NOx:NOx･PM:証明書指示1:証明書指示2:"
                 u"車台番号変更:"
                 u"所有権留保解除:登録識別情報通知"),
        12, 26, 30, 8);
    l.add(QStringLiteral("登録識別情報"), 12, 204, 30)
        .add(QStringLiteral("登録識別情報マーク"), 12, 204, 36.5);
    // The class marks lie 7.8 mm below the class here, but 7.3 mm on sheet 3 and 7.5 mm on the
    // others that have them, so the value belongs to each sheet.
    l.add(QStringLiteral("支局名"), 12, 10, 42)
        .add(QStringLiteral("区分"), 12, 56, 42)
        .add(QStringLiteral("区分マーク"), 12, 56, 49.8)
        .add(QStringLiteral("かな"), 12, 76, 42)
        .add(QStringLiteral("４桁番号"), 12, 84, 42)
        .add(QStringLiteral("希望区分"), 12, 118, 42)
        .add(QStringLiteral("希望かな"), 12, 138, 42)
        .add(QStringLiteral("希望４桁番号"), 12, 146, 42)
        .add(QStringLiteral("所有者コード"), 12, 180, 42);
    // The marks of the chassis number are called 車台番号マーク on this sheet and on light sheet 2, but
    // 車台マーク on the others; the printing code has to use the matching name.
    l.add(QStringLiteral("車台番号"), 12, 10, 56)
        .add(QStringLiteral("車台番号マーク"), 12, 10, 62.5)
        .add(QStringLiteral("型式指定番号"), 12, 154, 56)
        .add(QStringLiteral("類別区分番号"), 12, 188, 56)
        .add(QStringLiteral("走行距離"), 12, 218, 56)
        .add(QStringLiteral("走行距離?"), 12, 248, 56);
    l.add(QStringLiteral("OCR所有者氏名"), 12, 10, 70).add(QStringLiteral("OCR使用者氏名"), 12, 10, 94);
    // Paired by index with parties below, so both arrays must keep the same order and length.
    const double addressY[] = {80, 104, 118};
    const char16_t* parties[] = {u"所有者", u"使用者", u"使用本拠"};
    for (int p = 0; p < 3; ++p) {
        const QString party = QString::fromUtf16(parties[p]);
        // The code, 丁目 and lot number stand side by side, with the marks 6.5 mm below the lot
        // number. For 使用者 at 104 the marks lie at 110.5.
        l.add(party + QStringLiteral("住所コード"), 12, 10, addressY[p])
            .add(party + QStringLiteral("住所丁目"), 12, 84, addressY[p])
            .add(party + QStringLiteral("住所番地"), 12, 98, addressY[p])
            .add(party + QStringLiteral("住所マーク"), 12, 98, addressY[p] + 6.5);
    }
    // Each "same" item stands on the row it replaces: the user's name at 94, the user's address at
    // 104 and the base of use at 118.
    l.add(QStringLiteral("所有者氏名同じ"), 12, 240, 94)
        .add(QStringLiteral("所有者住所同じ"), 12, 240, 104)
        .add(QStringLiteral("使用本拠同じ"), 12, 240, 118);
    l.add(QStringLiteral("塗装色"), 12, 10, 132)
        .add(QStringLiteral("輸入車製作元号"), 12, 18, 132)
        .add(QStringLiteral("輸入車製作年月日"), 12, 26, 132)
        .add(QStringLiteral("定期点検"), 12, 70, 132)
        .add(QStringLiteral("受検形態"), 12, 78, 132)
        .add(QStringLiteral("整備工場1"), 12, 88, 132)
        .add(QStringLiteral("整備工場2"), 12, 104, 132);
    // Two rows of device codes, at 132 and 142, to the right of the other items.
    devices(l, 140, 132, 4, 10);
    // The names (57 mm) and addresses (75 mm) of the three parties, each on one line or two.
    l.split(QStringLiteral("新所有者氏名"), 10, 10, 156)
        .split(QStringLiteral("新所有者住所"), 10, 72, 156)
        .add(QStringLiteral("使用の本拠の位置"), 10, 155, 156)
        .split(QStringLiteral("使用者氏名"), 10, 10, 164)
        .split(QStringLiteral("使用者住所"), 10, 72, 164)
        .add(QStringLiteral("登録の原因"), 10, 155, 164)
        .date(QStringLiteral("登録日"), 10, 210, 164)
        .split(QStringLiteral("旧所有者氏名"), 10, 10, 172)
        .split(QStringLiteral("旧所有者住所"), 10, 72, 172)
        .add(QStringLiteral("電子保適"), 8, 226.25, 173.5)
        .add(QStringLiteral("番号標交付の理由"), 10, 155, 180);
    company(l, 4, 10, 182, 5);
    examinee(l, 80, 186, 198);
    return l.take();
}

QStringList sheet3()
{
    Lines l;
    head(l, QStringLiteral("１０３０の次"));
    // Ten check items, 0 to 9, run from x 10 to 118.
    for (int i = 0; i <= 9; ++i)
        l.add(QStringLiteral("申請書チェック") + QString::number(i), 12, 10 + 12 * i, 20);
    // Unlike sheet 1, the row starts with 業務種別 and ends with the inspection items and 走行距離?, so
    // these have no separate positions below. Its 20 names run from x 10 to 162.
    l.row(wordList(
              u"業務種別:手数料:種別:用途1:用途2:標板1:標板2:有効期間:出張:証明書指示:登録証明:処理1:処理2:"
              u"例外:"
              u"制限解除:NOx:NOx･PM:定期点検:受検形態:走行距離?"),
          12, 10, 32, 8);
    // Written out rather than taken from lightPlates, because the class lies 52 mm after the
    // office here instead of 46.
    l.add(QStringLiteral("支局名"), 12, 10, 60)
        .add(QStringLiteral("区分"), 12, 62, 60)
        .add(QStringLiteral("区分マーク"), 12, 62, 67.3)
        .add(QStringLiteral("かな"), 12, 82, 60)
        .add(QStringLiteral("４桁番号"), 12, 90, 60)
        .add(QStringLiteral("希望区分"), 12, 124, 60)
        .add(QStringLiteral("希望かな"), 12, 144, 60)
        .add(QStringLiteral("希望４桁番号"), 12, 152, 60)
        .add(QStringLiteral("走行距離"), 12, 186, 60)
        .add(QStringLiteral("整備工場1"), 12, 216, 60)
        .add(QStringLiteral("整備工場2"), 12, 232, 60)
        .add(QStringLiteral("車台番号"), 12, 10, 76)
        .add(QStringLiteral("車台マーク"), 12, 10, 82.5);
    devices(l, 10, 88, 7, 0);
    l.add(QStringLiteral("電子保適"), 8, 147.5, 98.25)
        .split(QStringLiteral("所有者氏名"), 10, 10, 108)
        .split(QStringLiteral("所有者住所"), 10, 100, 108)
        .split(QStringLiteral("使用者氏名"), 10, 10, 118)
        .split(QStringLiteral("使用者住所"), 10, 100, 118);
    examinee(l, 10, 132, 142);
    // The digits here pair a name with the address 6 mm below it. They are not the upper and lower
    // halves that split() makes, although the names have the same form.
    l.add(QStringLiteral("請求者氏名1"), 10, 100, 150)
        .add(QStringLiteral("請求者住所1"), 10, 100, 156)
        .add(QStringLiteral("請求者氏名2"), 10, 100, 164)
        .add(QStringLiteral("請求者住所2"), 10, 100, 170)
        .add(QStringLiteral("交付理由"), 10, 10, 180)
        .add(QStringLiteral("使用の本拠の位置"), 10, 130, 180);
    company(l, 4, 210, 108, 6);
    l.add(QStringLiteral("車両登録番号"), 10, 210, 140);
    return l.take();
}

QStringList sheet3S()
{
    Lines l;
    head(l, QStringLiteral("１３４０の次"));
    // The 13 names run from x 10 to 106.
    l.row(wordList(u"手数料:有効期間:出張:処理1:処理2:例外:制限解除:NOx:NOx･PM:証明書指示:定期点検:受検形態:"
                   u"走行距離?"),
          12, 10, 24, 8);
    // This sheet has no items for a desired number, so the chassis number follows the plate in the
    // same row.
    l.add(QStringLiteral("支局名"), 12, 10, 39)
        .add(QStringLiteral("区分"), 12, 58.5, 39)
        .add(QStringLiteral("区分マーク"), 12, 58.5, 46.5)
        .add(QStringLiteral("かな"), 12, 80, 39)
        .add(QStringLiteral("４桁番号"), 12, 88, 39)
        .add(QStringLiteral("車台番号"), 12, 120, 39)
        .add(QStringLiteral("車台マーク"), 12, 120, 45.5)
        .add(QStringLiteral("走行距離"), 12, 170, 39)
        .add(QStringLiteral("整備工場1"), 12, 200, 39)
        .add(QStringLiteral("整備工場2"), 12, 216, 39);
    devices(l, 10, 60, 7, 0);
    // 使用者氏名 at 113 lies only 2 mm from 法人名称 and 法人代表者, so printing both the personal and the
    // corporate form would overlap. The halves of 法人名称 lie at 107 and 111 with the representative
    // below them, which split() would not give.
    l.add(QStringLiteral("法人名称"), 12, 40, 111)
        .add(QStringLiteral("法人名称1"), 12, 40, 107)
        .add(QStringLiteral("法人名称2"), 12, 40, 111)
        .add(QStringLiteral("法人代表者"), 12, 40, 115)
        .add(QStringLiteral("使用者氏名"), 12, 40, 113)
        .split(QStringLiteral("使用者住所"), 10, 40, 125)
        .add(QStringLiteral("車両登録番号"), 10, 40, 140)
        .add(QStringLiteral("電子保適"), 8, 27, 155.25);
    examinee(l, 160, 111, 125);
    // The company lines below the examinee, as wide as the examinee's lines.
    company(l, 7, 160, 137, 5);
    return l.take();
}

// The head of a light-vehicle sheet: the character after the form code, the inspection office (ending at
// its item), the application date and the blank item that keeps the text part's font.
void lightHead(Lines& l, const QString& leading)
{
    // Differs from head() in the office item's name and in the extra blank item, which has to stay
    // in the list.
    l.add(leading, 12, 10, 8)
        .add(QStringLiteral("軽協名"), 10, 290, 8)
        .date(QStringLiteral("申請日"), 10, 240, 16)
        .add(QStringLiteral("DUMMY(絶対取るな)"), 10, 5, 205);
}

// The registration number in a row at y from x: office, class with its marks, kana, serial; then the
// desired number's class with its marks, kana and serial.
void lightPlates(Lines& l, double x, double y, bool desired)
{
    // From x 10 the class lands at 56, the kana at 76 and the serial at 84.
    l.add(QStringLiteral("支局名"), 12, x, y)
        .add(QStringLiteral("区分"), 12, x + 46, y)
        .add(QStringLiteral("区分マーク"), 12, x + 46, y + 7.5)
        .add(QStringLiteral("かな"), 12, x + 66, y)
        .add(QStringLiteral("４桁番号"), 12, x + 74, y);
    // Here the desired class has its own mark item, which sheets 1 and 3 lack. From x 10 the
    // desired items start at 118 and end with the serial at 146, so whatever follows in the row
    // must begin beyond that.
    if (desired)
        l.add(QStringLiteral("希望区分"), 12, x + 108, y)
            .add(QStringLiteral("希望区分マーク"), 12, x + 108, y + 7.5)
            .add(QStringLiteral("希望かな"), 12, x + 128, y)
            .add(QStringLiteral("希望４桁番号"), 12, x + 136, y);
}

// A name or address split over two lines, for each stem at x, 12 mm apart down from y.
void splits(Lines& l, const QStringList& stems, double x, double y)
{
    for (const QString& stem : stems) {
        l.split(stem, 10, x, y);
        y += 10;
    }
}

QStringList light1()
{
    Lines l;
    lightHead(l, QStringLiteral("００１０の次"));
    // The 19 names run from x 10 to 154; a further one at 162 would touch 所有者コード at 166.
    l.row(wordList(
              u"業務種別:車両提示:手数料:補助シート:用途1:用途2:標板1:標板2:備考欄:処理1:処理2:例外:制限解除:"
              u"証明書指示1:証明書指示2:小板:車台番号変更:流通確認:使用者"),
          12, 10, 24, 8);
    l.add(QStringLiteral("所有者コード"), 12, 166, 24)
        .add(QStringLiteral("販売店コード1"), 12, 200, 24)
        .add(QStringLiteral("販売店コード2"), 12, 216, 24);
    // The type and mileage items that follow share this row and start at 180, past the desired
    // serial at 146.
    lightPlates(l, 10, 36, true);
    l.add(QStringLiteral("型式指定番号"), 12, 180, 36)
        .add(QStringLiteral("類別区分番号"), 12, 214, 36)
        .add(QStringLiteral("走行距離"), 12, 242, 36)
        .add(QStringLiteral("走行距離?"), 12, 268, 36);
    l.add(QStringLiteral("車台番号"), 12, 10, 50)
        .add(QStringLiteral("車台マーク"), 12, 10, 56.5)
        .add(QStringLiteral("整備工場1"), 12, 136, 50)
        .add(QStringLiteral("整備工場2"), 12, 152, 50)
        .add(QStringLiteral("車体塗色"), 12, 190, 50)
        .add(QStringLiteral("車製作元号"), 12, 198, 50)
        .add(QStringLiteral("車製作年月日"), 12, 206, 50)
        .add(QStringLiteral("定期点検"), 12, 250, 50)
        .add(QStringLiteral("受検形態"), 12, 258, 50);
    l.add(QStringLiteral("OCR使用者氏名"), 12, 10, 64);
    // On this sheet the user comes first, and the "same" items refer to the owner and the base of
    // use. They stand at x 10, so the fields they replace begin at 20.
    l.add(QStringLiteral("所有者氏名同じ"), 12, 10, 92).add(QStringLiteral("OCR所有者氏名"), 12, 20, 92);
    // The three arrays are read with one index. The user's row starts at x 10, the other two at 20
    // to leave room for their "same" items.
    const double y[] = {76, 104, 118};
    const double x[] = {10, 20, 20};
    const char16_t* parties[] = {u"使用者", u"所有者", u"使用本拠"};
    for (int p = 0; p < 3; ++p) {
        const QString party = QString::fromUtf16(parties[p]);
        l.add(party + QStringLiteral("住所コード"), 12, x[p], y[p])
            .add(party + QStringLiteral("住所丁目"), 12, x[p] + 74, y[p])
            .add(party + QStringLiteral("住所番地"), 12, x[p] + 88, y[p])
            .add(party + QStringLiteral("住所マーク"), 12, x[p] + 88, y[p] + 6.5);
    }
    l.add(QStringLiteral("所有者住所同じ"), 12, 10, 104).add(QStringLiteral("使用本拠同じ"), 12, 10, 118);
    devices(l, 10, 132, 7, 0);
    splits(l,
           {QStringLiteral("使用者氏名"), QStringLiteral("所有者氏名"), QStringLiteral("旧使用者氏名"),
            QStringLiteral("旧所有者氏名")},
           10, 148);
    // The order of parties must be the same as in the list of names above, so that each address
    // stands beside its own name, at 148, 158, 168 and 178.
    splits(l,
           {QStringLiteral("使用者住所"), QStringLiteral("所有者住所"), QStringLiteral("旧使用者住所"),
            QStringLiteral("旧所有者住所")},
           80, 148);
    l.add(QStringLiteral("変更事項"), 10, 160, 148).add(QStringLiteral("電子保適"), 8, 195.5, 174);
    examinee(l, 210, 160, 184);
    return l.take();
}

QStringList light2()
{
    Lines l;
    lightHead(l, QStringLiteral("００２０の次"));
    l.add(QStringLiteral("検査証記入チェック"), 12, 10, 18)
        .add(QStringLiteral("新規検査等チェック"), 12, 60, 18);
    // The 24 names run from x 10 to 194. The unnumbered 検査事項等コード in this row, at x 154, is a
    // different item from the five numbered ones further down.
    l.row(
        wordList(
            u"業務種別:手数料:補助シート:シート順位:備考欄:用途1:用途2:標板1:標板2:処理1:処理2:例外:制限解除:"
            u"証明書指示:車台変更:小板:車両型式の末尾:原動機型式の末尾:検査事項等コード:定期点検:受検形態:"
            u"走行距離?:改造自動車:改造通知元号"),
        12, 10, 28, 8);
    l.add(QStringLiteral("形状コード"), 12, 210, 28)
        .add(QStringLiteral("車名コード"), 12, 232, 28)
        .add(QStringLiteral("燃料"), 12, 254, 28);
    lightPlates(l, 10, 40, true);
    l.add(QStringLiteral("走行距離"), 12, 180, 40).add(QStringLiteral("総排気量"), 12, 210, 40);
    l.add(QStringLiteral("車台番号"), 12, 10, 54)
        .add(QStringLiteral("車台番号マーク"), 12, 10, 60.5)
        .add(QStringLiteral("職権打刻位置"), 12, 140, 54);
    l.add(QStringLiteral("車両型式"), 12, 10, 68)
        .add(QStringLiteral("車両型式マーク"), 12, 10, 74.5)
        .add(QStringLiteral("原動機型式"), 12, 110, 68)
        .add(QStringLiteral("原動機型式マーク"), 12, 110, 74.5);
    // The bracketed names are items of their own beside the plain ones, with full-width brackets
    // as part of the name.
    l.add(QStringLiteral("乗車定員"), 12, 10, 82)
        .add(QStringLiteral("（乗車定員）"), 12, 18, 82)
        .add(QStringLiteral("最大積載量"), 12, 30, 82)
        .add(QStringLiteral("（最大積載量）"), 12, 46, 82);
    // Six items from x 62 to 172, with a step of 22 instead of the 8 used for the row of codes at
    // the top.
    l.row(wordList(u"車両重量:長さ:幅:高さ:前々軸重:後々軸重"), 12, 62, 82, 22);
    l.add(QStringLiteral("シリアル番号"), 12, 10, 96)
        .add(QStringLiteral("シリアル番号マーク"), 12, 10, 102.5);
    // Five codes at x 10, 32, 54, 76 and 98.
    for (int k = 1; k <= 5; ++k)
        l.add(QStringLiteral("検査事項等コード") + QString::number(k), 12, 10 + 22 * (k - 1), 110);
    devices(l, 10, 122, 7, 0);
    // Four items at x 10, 38, 66 and 94, which leaves the rest of the row from 130 to the notice's
    // number and date.
    for (int k = 1; k <= 4; ++k)
        l.add(QStringLiteral("改造内容") + QString::number(k), 12, 10 + 28 * (k - 1), 134);
    // The era of this notice, 改造通知元号, is not here but at the end of the top row.
    l.add(QStringLiteral("改造通知番号"), 12, 130, 134)
        .add(QStringLiteral("軽検"), 12, 150, 134)
        .add(QStringLiteral("第号"), 12, 196, 134)
        .add(QStringLiteral("改造通知年月日"), 12, 226, 134);
    // Name and address stand side by side on the same y, as two split items each.
    l.split(QStringLiteral("申請者氏名"), 10, 10, 152).split(QStringLiteral("申請者住所"), 10, 100, 152);
    examinee(l, 10, 172, 184);
    l.add(QStringLiteral("変更事項"), 10, 100, 172).add(QStringLiteral("電子保適"), 8, 200, 190);
    return l.take();
}

QStringList light3()
{
    Lines l;
    lightHead(l, QStringLiteral("００３０の次"));
    // The 15 names run from x 10 to 122.
    l.row(
        wordList(u"業務種別:車両提示:手数料:再交付:証明書:用途1:用途2:標板1:標板2:処理1:処理2:例外:制限解除:"
                 u"証明書指示:小板"),
        12, 10, 24, 8);
    lightPlates(l, 10, 38, true);
    l.add(QStringLiteral("走行距離"), 12, 180, 38)
        .add(QStringLiteral("走行距離?"), 12, 206, 38)
        .add(QStringLiteral("整備工場1"), 12, 216, 38)
        .add(QStringLiteral("整備工場2"), 12, 232, 38);
    l.add(QStringLiteral("車台番号"), 12, 10, 52)
        .add(QStringLiteral("車台マーク"), 12, 10, 58.5)
        .add(QStringLiteral("定期点検"), 12, 140, 52)
        .add(QStringLiteral("受検形態"), 12, 148, 52);
    devices(l, 10, 66, 7, 0);
    l.add(QStringLiteral("電子保適"), 8, 113.5, 84.25);
    // Applicant and requester at y 100 and 110. Here 請求者氏名1 and 請求者氏名2 are the two halves of one
    // name, whereas sheet 3 uses the same names for two separate entries.
    splits(l, {QStringLiteral("申請者氏名"), QStringLiteral("請求者氏名")}, 10, 100);
    splits(l, {QStringLiteral("申請者住所"), QStringLiteral("請求者住所")}, 100, 100);
    examinee(l, 10, 124, 136);
    l.add(QStringLiteral("交付理由"), 10, 10, 150).add(QStringLiteral("変更事項"), 10, 100, 150);
    company(l, 4, 200, 100, 6);
    return l.take();
}

QStringList light2S()
{
    Lines l;
    // Uses the ordinary head, so the office item is 陸運支局名 rather than 軽協名 and there is no blank
    // item. The leading item has the same name as on sheet 3S.
    head(l, QStringLiteral("１３４０の次"));
    l.row(wordList(u"車両提示:手数料:証明書指示:処理1:処理2:例外:制限解除:小板:定期点検:受検形態:走行距離?"),
          12, 10, 24, 8);
    // Without the desired number, the space from x 120 on is used for the chassis number in the
    // same row.
    lightPlates(l, 10, 39, false);
    l.add(QStringLiteral("車台番号"), 12, 120, 39)
        .add(QStringLiteral("車台マーク"), 12, 120, 45.5)
        .add(QStringLiteral("走行距離"), 12, 170, 39)
        .add(QStringLiteral("整備工場1"), 12, 200, 39)
        .add(QStringLiteral("整備工場2"), 12, 216, 39);
    devices(l, 10, 60, 7, 0);
    // The corporate user's name and representative where an older file of this sheet gets them.
    l.add(QStringLiteral("法人名称"), 12, 40, 87)
        .add(QStringLiteral("法人名称1"), 12, 40, 83)
        .add(QStringLiteral("法人名称2"), 12, 40, 87)
        .add(QStringLiteral("法人代表者"), 12, 40, 91);
    // The halves of 使用者氏名 fall on 83 and 87, exactly where 法人名称1 and 法人名称2 lie, so only one of the
    // two forms can be printed on a sheet.
    l.split(QStringLiteral("使用者氏名"), 12, 40, 85).split(QStringLiteral("使用者住所"), 10, 40, 100);
    l.add(QStringLiteral("車両登録番号"), 10, 40, 120).add(QStringLiteral("電子保適"), 8, 17, 167.25);
    examinee(l, 160, 87, 100);
    // Seven lines from y 128 to 158, below the examinee's address, whose lower half is at 102.
    company(l, 7, 160, 128, 5);
    return l.take();
}

QStringList attorney()
{
    Lines l;
    // This document has no head and no code boxes, so none of the shared groups apply.
    l.split(QStringLiteral("代理人住所"), 10, 60, 40).split(QStringLiteral("代理人氏名"), 10, 60, 52);
    // The three ○ items share one row, 50 mm apart, each with a name and place of its own. The
    // filing date is three plain items 15 mm apart, named without the brackets that date() would
    // add.
    l.add(QStringLiteral("○継続検査"), 12, 60, 72)
        .add(QStringLiteral("○検査証再交付"), 12, 110, 72)
        .add(QStringLiteral("○その他"), 12, 160, 72)
        .add(QStringLiteral("委任事項"), 10, 60, 82)
        .add(QStringLiteral("車両登録番号"), 10, 60, 100)
        .add(QStringLiteral("車台番号"), 10, 60, 110)
        .add(QStringLiteral("提出年"), 10, 200, 130)
        .add(QStringLiteral("提出月"), 10, 215, 130)
        .add(QStringLiteral("提出日"), 10, 230, 130);
    // The kana line is smaller and lies between address and name, 6 mm above the name's upper half
    // at 168.
    l.split(QStringLiteral("委任者住所"), 10, 60, 150).add(QStringLiteral("委任者かな"), 8, 60, 162);
    l.split(QStringLiteral("委任者氏名"), 10, 60, 170);
    return l.take();
}

} // namespace

QStringList ocrLayoutLines(OcrDocument document)
{
    // There is no default branch, so a compiler can warn when a new document is added without a
    // case.
    switch (document) {
    case OcrDocument::Sheet1:
        return sheet1();
    case OcrDocument::Sheet3:
        return sheet3();
    case OcrDocument::Sheet3S:
        return sheet3S();
    case OcrDocument::Attorney:
        return attorney();
    case OcrDocument::Light1:
        return light1();
    case OcrDocument::Light2:
        return light2();
    case OcrDocument::Light3:
        return light3();
    case OcrDocument::Light2S:
        return light2S();
    }
    // Reached only by a value outside the cases above, which gives an empty layout.
    return {};
}

} // namespace lm::print
