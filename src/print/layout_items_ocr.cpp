// The item names of the OCR application sheets for registered and light vehicles and of the power of
// attorney, with the widest value each takes (half-width columns at the size the shipped layouts give the
// item).

#include "print/layout_items.h"

#include <algorithm>

#include <cmath>

namespace lm::print
{

namespace
{

using align::L;
using align::R;
// A point is 1/72 inch and an inch is 25.4 mm, so this is about 0.353 mm. cols() needs it because
// widths are given in millimetres but font sizes in points.
constexpr double kMmPerPoint = 25.4 / 72.0;

// Half-width columns that span `mm` millimetres at a font size.
int cols(double mm, double sizePt)
{
    // A half-width column counts as 0.6 of the font size, which is 2.54 mm at 12 points and about
    // 2.12 mm at 10. A partly covered column counts as a whole one: 36 mm at 10 points is 17.01
    // columns and gives 18. The size is a divisor, so it must not be zero.
    return int(std::ceil(mm / (0.6 * sizePt * kMmPerPoint)));
}

// Collects the items of one document in call order. Its adders return the object so that a sheet
// can chain them, and they all end in add(), which stamps the constructor's document on each
// entry. Nothing looks for duplicates: a name added twice is listed twice, so a sheet's own rows
// must not repeat what a shared helper already adds.
class Names
{
public:
    explicit Names(LayoutDoc doc) : doc_(doc) {}
    // Here the width is already in columns, while boxes() takes a count and text() takes
    // millimetres. Pass R only for an item whose text ends at the item's position.
    Names& add(const QString& name, int chars, ItemAlign align = L)
    {
        out_.append({name, doc_, chars, align});
        return *this;
    }
    // A run of boxes of the OCR box font (12 points): `count` characters `pitch` mm apart.
    Names& boxes(const QString& name, int count, double pitch = 6)
    {
        // The first and last boxes start (count - 1) pitches apart; the added 2 is the width of
        // the last character itself. Four boxes at 6 mm span 18 mm, or 7.09 columns, so 8 + 2 =
        // 10. At a pitch of 11 mm they span 33 mm, or 12.99 columns, so 13 + 2 = 15. A count of 1
        // gives 2, the same as box().
        return add(name, cols((count - 1) * pitch, 12) + 2);
    }
    // One box.
    Names& box(const QString& name) { return add(name, 2); }
    // A text of the common print font (10 points) `mm` wide.
    Names& text(const QString& name, double mm) { return add(name, cols(mm, 10)); }
    // A name or address on one line or over the items + "1" and + "2".
    Names& lines(const QString& name, double mm)
    {
        // This adds three entries, each with the full width: 60 mm gives 29 columns for the plain
        // name and for both numbered ones. A caller must not add the numbered names again.
        text(name, mm);
        text(name + QStringLiteral("1"), mm);
        return text(name + QStringLiteral("2"), mm);
    }
    // Year, month and day of a date, each ending at its item.
    Names& date(const QString& stem)
    {
        // The parentheses belong to the item names, so 申請日 becomes 申請日(年), 申請日(月) and 申請日(日). Two
        // columns hold two half-width digits, too few for a four-digit year.
        for (const char16_t* part : {u"(年)", u"(月)", u"(日)"})
            add(stem + QString::fromUtf16(part), 2, R);
        return *this;
    }
    // Returns a copy of the list as it stands, so a sheet calls this last; items added afterwards
    // would not be in the returned list.
    QVector<LayoutItemName> take() { return out_; }

private:
    LayoutDoc doc_;
    QVector<LayoutItemName> out_;
};

// Adds seven numbered codes, counted from 1, of four boxes each, which makes every one 10 columns
// wide.
void deviceItems(Names& n)
{
    for (int j = 1; j <= 7; ++j)
        n.boxes(QStringLiteral("装置名等コード") + QString::number(j), 4);
}

// The office name's boxes are 11 mm apart and come to 15 columns; at the default pitch of 6 mm
// they would come to only 10. The digit in ４桁番号 is full-width, and a name typed with a half-width
// 4 would be a different item.
void plate(Names& n)
{
    n.boxes(QStringLiteral("支局名"), 4, 11)
        .boxes(QStringLiteral("区分"), 3)
        .boxes(QStringLiteral("区分マーク"), 3)
        .box(QStringLiteral("かな"))
        .boxes(QStringLiteral("４桁番号"), 4);
}

// The desired number has neither an office nor mark cells here. lightPlateItems() adds the mark
// cells itself, so adding them here would list them twice on the light-vehicle sheets.
void kibo(Names& n)
{
    n.boxes(QStringLiteral("希望区分"), 3)
        .box(QStringLiteral("希望かな"))
        .boxes(QStringLiteral("希望４桁番号"), 4);
}

// A sheet that uses this helper takes all six items. light2Items() has the mileage, inspection and
// examination items but no workshop codes, so it lists its three by itself.
void mileageAndWorkshop(Names& n)
{
    n.boxes(QStringLiteral("走行距離"), 4)
        .box(QStringLiteral("走行距離?"))
        .boxes(QStringLiteral("整備工場1"), 2)
        .boxes(QStringLiteral("整備工場2"), 5)
        .box(QStringLiteral("定期点検"))
        .box(QStringLiteral("受検形態"));
}

// The office, the application date and the examinee (two lines each from the settings).
void headItems(Names& n, const QString& leading)
{
    // The leading item's name contains the sheet's own number, so each sheet passes its own. The
    // office name is right-aligned and grows to the left from its item.
    n.add(leading, 20).add(QStringLiteral("陸運支局名"), 16, R).date(QStringLiteral("申請日"));
}

// Six names come out of this: both stems, plain and with 1 and 2. The names get 29 columns and the
// addresses 38.
void examineeItems(Names& n)
{
    n.lines(QStringLiteral("受検者氏名"), 60).lines(QStringLiteral("受検者住所"), 80);
}

// Numbering starts at 1, and the count differs by sheet: the sheets that pass 4 get OCR会社名1 to
// OCR会社名4, those that pass 7 get up to OCR会社名7.
void companyItems(Names& n, int count)
{
    for (int k = 1; k <= count; ++k)
        n.text(QStringLiteral("OCR会社名") + QString::number(k), 60);
}

void tick(Names& n)
{
    n.add(QStringLiteral("電子保適"), 2);
}

QVector<LayoutItemName> sheet1Items()
{
    Names n(LayoutDoc::OcrSheet);
    headItems(n, QStringLiteral("１０２０の次"));
    // The check boxes count from 0, so this makes eleven, 申請書チェック0 to 申請書チェック10. Sheet 3 stops at
    // 9 and has ten.
    for (int i = 0; i <= 10; ++i)
        n.box(QStringLiteral("申請書チェック") + QString::number(i));
    n.boxes(QStringLiteral("業務種別"), 2);
    // Each of these is a single box of 2 columns. The spelling is part of the item: NOx･PM has a
    // half-width middle dot and the parentheses are ASCII, so normalising the text would produce
    // other names.
    for (const char16_t* b : {u"手数料",
                              u"補助シート",
                              u"番号指示(種別)",
                              u"番号指示(用途1)",
                              u"番号指示(用途2)",
                              u"番号指示(標板1)",
                              u"番号指示(標板2)",
                              u"有効期間",
                              u"出張",
                              u"備考1",
                              u"備考2",
                              u"処理1",
                              u"処理2",
                              u"例外",
                              u"制限解除",
                              u"NOx",
                              u"NOx･PM",
                              u"証明書指示1",
                              u"証明書指示2",
                              u"車台番号変更",
                              u"所有権留保解除",
                              u"登録識別情報通知"})
        n.box(QString::fromUtf16(b));
    // A マーク item has one cell for each character of the text it belongs to, so both counts must
    // change together. The same pairing holds for the class, the chassis number and the address
    // below.
    n.boxes(QStringLiteral("登録識別情報"), 6).boxes(QStringLiteral("登録識別情報マーク"), 6);
    plate(n);
    kibo(n);
    n.boxes(QStringLiteral("所有者コード"), 5)
        .boxes(QStringLiteral("車台番号"), 23)
        .boxes(QStringLiteral("車台番号マーク"), 23);
    n.boxes(QStringLiteral("型式指定番号"), 5).boxes(QStringLiteral("類別区分番号"), 4);
    // Each party's name becomes the prefix of its address items, such as 所有者住所コード and 所有者住所番地.
    for (const char16_t* party : {u"所有者", u"使用者", u"使用本拠"}) {
        const QString p = QString::fromUtf16(party);
        // The place of use has an address but no name of its own, so it gets no OCR name item. The
        // two names that remain have 20 boxes 11 mm apart: 209 mm is 82.28 columns, so 83 + 2 =
        // 85.
        if (p != QStringLiteral("使用本拠"))
            n.boxes(QStringLiteral("OCR") + p + QStringLiteral("氏名"), 20, 11);
        n.boxes(p + QStringLiteral("住所コード"), 12)
            .boxes(p + QStringLiteral("住所丁目"), 2)
            .boxes(p + QStringLiteral("住所番地"), 22)
            .boxes(p + QStringLiteral("住所マーク"), 22);
    }
    n.box(QStringLiteral("所有者氏名同じ"))
        .box(QStringLiteral("所有者住所同じ"))
        .box(QStringLiteral("使用本拠同じ"));
    n.box(QStringLiteral("塗装色"))
        .box(QStringLiteral("輸入車製作元号"))
        .boxes(QStringLiteral("輸入車製作年月日"), 6);
    mileageAndWorkshop(n);
    deviceItems(n);
    // These are printed texts in the 10-point font, separate from the boxed items above: OCR所有者氏名
    // is a row of boxes, while 新所有者氏名 is 57 mm of running text, or 27 columns.
    n.lines(QStringLiteral("新所有者氏名"), 57)
        .lines(QStringLiteral("新所有者住所"), 75)
        .lines(QStringLiteral("使用者氏名"), 57)
        .lines(QStringLiteral("使用者住所"), 75)
        .lines(QStringLiteral("旧所有者氏名"), 57)
        .lines(QStringLiteral("旧所有者住所"), 75)
        .text(QStringLiteral("使用の本拠の位置"), 20)
        .text(QStringLiteral("登録の原因"), 30)
        .date(QStringLiteral("登録日"))
        .text(QStringLiteral("番号標交付の理由"), 70);
    companyItems(n, 4);
    examineeItems(n);
    tick(n);
    return n.take();
}

QVector<LayoutItemName> sheet3Items()
{
    Names n(LayoutDoc::OcrSheet);
    headItems(n, QStringLiteral("１０３０の次"));
    for (int i = 0; i <= 9; ++i)
        n.box(QStringLiteral("申請書チェック") + QString::number(i));
    // These names differ from sheet 1's even where they look alike, for example 用途1 here and
    // 番号指示(用途1) there, so the two lists can't be merged.
    for (const char16_t* b :
         {u"業務種別", u"手数料", u"種別", u"用途1", u"用途2", u"標板1", u"標板2", u"有効期間", u"出張",
          u"証明書指示", u"登録証明", u"処理1", u"処理2", u"例外", u"制限解除", u"NOx", u"NOx･PM"})
        n.box(QString::fromUtf16(b));
    plate(n);
    kibo(n);
    // The mark cells are called 車台マーク here but 車台番号マーク on sheet 1. With 23 boxes, both items are
    // 54 columns wide.
    n.boxes(QStringLiteral("車台番号"), 23).boxes(QStringLiteral("車台マーク"), 23);
    mileageAndWorkshop(n);
    deviceItems(n);
    // The owner and user use lines() and get a plain name as well as 1 and 2. The two claimants
    // further down exist only with a number, so they are added one by one with text().
    n.lines(QStringLiteral("所有者氏名"), 85)
        .lines(QStringLiteral("所有者住所"), 102)
        .lines(QStringLiteral("使用者氏名"), 85)
        .lines(QStringLiteral("使用者住所"), 102)
        .text(QStringLiteral("請求者氏名1"), 85)
        .text(QStringLiteral("請求者住所1"), 102)
        .text(QStringLiteral("請求者氏名2"), 85)
        .text(QStringLiteral("請求者住所2"), 102)
        .text(QStringLiteral("交付理由"), 110)
        .text(QStringLiteral("使用の本拠の位置"), 20)
        .text(QStringLiteral("車両登録番号"), 35);
    companyItems(n, 4);
    examineeItems(n);
    tick(n);
    return n.take();
}

QVector<LayoutItemName> sheet3SItems()
{
    Names n(LayoutDoc::OcrSheet);
    headItems(n, QStringLiteral("１３４０の次"));
    for (const char16_t* b : {u"手数料", u"有効期間", u"出張", u"処理1", u"処理2", u"例外", u"制限解除",
                              u"NOx", u"NOx･PM", u"証明書指示"})
        n.box(QString::fromUtf16(b));
    plate(n);
    // Only seven characters of the chassis number fit on this sheet: 36 mm is 14.17 columns, so 15
    // + 2 = 17, against 54 for the 23 boxes of sheets 1 and 3.
    n.boxes(QStringLiteral("車台番号"), 7).boxes(QStringLiteral("車台マーク"), 7);
    mileageAndWorkshop(n);
    deviceItems(n);
    n.lines(QStringLiteral("法人名称"), 85)
        .text(QStringLiteral("法人代表者"), 85)
        .text(QStringLiteral("使用者氏名"), 85)
        .lines(QStringLiteral("使用者住所"), 102)
        .text(QStringLiteral("車両登録番号"), 35);
    companyItems(n, 7);
    examineeItems(n);
    tick(n);
    return n.take();
}

// The boxes of a light-vehicle sheet's registration number (its class with mark cells) and desired
// number.
void lightPlateItems(Names& n, bool desired)
{
    // plate() already includes the mark cells of the current class, so only those of the desired
    // class are added below.
    plate(n);
    if (desired) {
        kibo(n);
        n.boxes(QStringLiteral("希望区分マーク"), 3);
    }
}

// The item of the light-vehicle sheets that takes a blank in 1 point before the names, so that the
// text part starts in its own font; the layout must not lose it.
constexpr char16_t kFontKeeper[] = u"DUMMY(絶対取るな)";

// The light-vehicle sheets' office (ending at its item), application date and the blank that keeps the
// text part's font.
void lightHeadItems(Names& n, const QString& leading)
{
    // Same shape as headItems(), but the office item is 軽協名 instead of 陸運支局名.
    n.add(leading, 20).add(QStringLiteral("軽協名"), 16, R).date(QStringLiteral("申請日"));
    // One column is enough for the blank. OcrLayout_UnfilledItems() finds the item by this name,
    // so any sheet that calls this helper is reported there.
    n.add(QString::fromUtf16(kFontKeeper), 1);
}

void singles(Names& n, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* b : names)
        n.box(QString::fromUtf16(b));
}

QVector<LayoutItemName> light1Items()
{
    Names n(LayoutDoc::OcrSheet);
    lightHeadItems(n, QStringLiteral("００１０の次"));
    singles(n, {u"業務種別", u"車両提示", u"手数料", u"補助シート", u"用途1", u"用途2", u"標板1", u"標板2",
                u"備考欄", u"処理1", u"処理2", u"例外", u"制限解除", u"証明書指示1", u"証明書指示2", u"小板",
                u"車台番号変更", u"流通確認", u"使用者"});
    n.boxes(QStringLiteral("所有者コード"), 5)
        .boxes(QStringLiteral("販売店コード1"), 2)
        .boxes(QStringLiteral("販売店コード2"), 3);
    lightPlateItems(n, true);
    n.boxes(QStringLiteral("型式指定番号"), 5).boxes(QStringLiteral("類別区分番号"), 4);
    n.boxes(QStringLiteral("車台番号"), 20).boxes(QStringLiteral("車台マーク"), 20);
    // These two stay outside the loop below because the place of use has no name item, only
    // address items.
    n.boxes(QStringLiteral("OCR使用者氏名"), 20, 11).boxes(QStringLiteral("OCR所有者氏名"), 20, 11);
    for (const char16_t* party : {u"使用者", u"所有者", u"使用本拠"}) {
        const QString p = QString::fromUtf16(party);
        n.boxes(p + QStringLiteral("住所コード"), 12)
            .boxes(p + QStringLiteral("住所丁目"), 2)
            .boxes(p + QStringLiteral("住所番地"), 22)
            .boxes(p + QStringLiteral("住所マーク"), 22);
    }
    n.box(QStringLiteral("所有者氏名同じ"))
        .box(QStringLiteral("所有者住所同じ"))
        .box(QStringLiteral("使用本拠同じ"));
    n.box(QStringLiteral("車体塗色"))
        .box(QStringLiteral("車製作元号"))
        .boxes(QStringLiteral("車製作年月日"), 6);
    mileageAndWorkshop(n);
    deviceItems(n);
    // Four parties times two fields, each through lines(), give 24 names, such as 旧所有者住所2. Names
    // are 31 columns wide and addresses 36.
    for (const char16_t* field : {u"使用者", u"所有者", u"旧使用者", u"旧所有者"}) {
        const QString f = QString::fromUtf16(field);
        n.lines(f + QStringLiteral("氏名"), 65).lines(f + QStringLiteral("住所"), 75);
    }
    n.text(QStringLiteral("変更事項"), 36);
    examineeItems(n);
    tick(n);
    return n.take();
}

QVector<LayoutItemName> light2Items()
{
    Names n(LayoutDoc::OcrSheet);
    lightHeadItems(n, QStringLiteral("００２０の次"));
    n.box(QStringLiteral("検査証記入チェック")).box(QStringLiteral("新規検査等チェック"));
    // 検査事項等コード is a single box here; the numbered 検査事項等コード1 to 5 further down are separate items
    // of three boxes.
    singles(n, {u"業務種別",
                u"手数料",
                u"補助シート",
                u"シート順位",
                u"備考欄",
                u"用途1",
                u"用途2",
                u"標板1",
                u"標板2",
                u"処理1",
                u"処理2",
                u"例外",
                u"制限解除",
                u"証明書指示",
                u"車台変更",
                u"小板",
                u"車両型式の末尾",
                u"原動機型式の末尾",
                u"検査事項等コード",
                u"定期点検",
                u"受検形態",
                u"走行距離?",
                u"改造自動車",
                u"改造通知元号"});
    n.boxes(QStringLiteral("形状コード"), 3)
        .boxes(QStringLiteral("車名コード"), 3)
        .boxes(QStringLiteral("燃料"), 2);
    lightPlateItems(n, true);
    n.boxes(QStringLiteral("走行距離"), 4).boxes(QStringLiteral("総排気量"), 3);
    n.boxes(QStringLiteral("車台番号"), 20).boxes(QStringLiteral("車台番号マーク"), 20);
    n.boxes(QStringLiteral("職権打刻位置"), 3);
    n.boxes(QStringLiteral("車両型式"), 15).boxes(QStringLiteral("車両型式マーク"), 15);
    n.boxes(QStringLiteral("原動機型式"), 12).boxes(QStringLiteral("原動機型式マーク"), 12);
    // The capacity is running text of 3 columns, not boxes, hence add(). The parentheses in the
    // second name are full-width and belong to the name.
    n.add(QStringLiteral("乗車定員"), 3).add(QStringLiteral("（乗車定員）"), 3);
    n.boxes(QStringLiteral("最大積載量"), 2).boxes(QStringLiteral("（最大積載量）"), 2);
    for (const char16_t* b : {u"車両重量", u"長さ", u"幅", u"高さ", u"前々軸重", u"後々軸重"})
        n.boxes(QString::fromUtf16(b), 3);
    n.boxes(QStringLiteral("シリアル番号"), 23).boxes(QStringLiteral("シリアル番号マーク"), 23);
    for (int k = 1; k <= 5; ++k)
        n.boxes(QStringLiteral("検査事項等コード") + QString::number(k), 3);
    deviceItems(n);
    for (int k = 1; k <= 4; ++k)
        n.boxes(QStringLiteral("改造内容") + QString::number(k), 4);
    n.boxes(QStringLiteral("改造通知番号"), 2)
        .boxes(QStringLiteral("軽検"), 4, 11)
        .boxes(QStringLiteral("第号"), 4)
        .boxes(QStringLiteral("改造通知年月日"), 6);
    n.lines(QStringLiteral("申請者氏名"), 75).lines(QStringLiteral("申請者住所"), 80);
    n.text(QStringLiteral("変更事項"), 80);
    examineeItems(n);
    tick(n);
    return n.take();
}

QVector<LayoutItemName> light3Items()
{
    Names n(LayoutDoc::OcrSheet);
    lightHeadItems(n, QStringLiteral("００３０の次"));
    singles(n, {u"業務種別", u"車両提示", u"手数料", u"再交付", u"証明書", u"用途1", u"用途2", u"標板1",
                u"標板2", u"処理1", u"処理2", u"例外", u"制限解除", u"証明書指示", u"小板"});
    lightPlateItems(n, true);
    n.boxes(QStringLiteral("車台番号"), 20).boxes(QStringLiteral("車台マーク"), 20);
    mileageAndWorkshop(n);
    deviceItems(n);
    n.lines(QStringLiteral("申請者氏名"), 70)
        .lines(QStringLiteral("申請者住所"), 75)
        .lines(QStringLiteral("請求者氏名"), 70)
        .lines(QStringLiteral("請求者住所"), 75)
        .text(QStringLiteral("交付理由"), 75)
        .text(QStringLiteral("変更事項"), 75);
    companyItems(n, 4);
    examineeItems(n);
    tick(n);
    return n.take();
}

QVector<LayoutItemName> light2SItems()
{
    Names n(LayoutDoc::OcrSheet);
    // This sheet shares its leading item with sheet 3S and uses headItems(), so it has no
    // font-keeping blank. It also calls plate() directly and therefore has no desired number.
    headItems(n, QStringLiteral("１３４０の次"));
    singles(n, {u"車両提示", u"手数料", u"証明書指示", u"処理1", u"処理2", u"例外", u"制限解除", u"小板"});
    plate(n);
    n.boxes(QStringLiteral("車台番号"), 7).boxes(QStringLiteral("車台マーク"), 7);
    mileageAndWorkshop(n);
    deviceItems(n);
    n.lines(QStringLiteral("法人名称"), 85)
        .text(QStringLiteral("法人代表者"), 85)
        .lines(QStringLiteral("使用者氏名"), 85)
        .lines(QStringLiteral("使用者住所"), 102)
        .text(QStringLiteral("車両登録番号"), 35);
    companyItems(n, 7);
    examineeItems(n);
    tick(n);
    return n.take();
}

QVector<LayoutItemName> attorneyItems()
{
    Names n(LayoutDoc::Attorney);
    n.lines(QStringLiteral("代理人住所"), 85).lines(QStringLiteral("代理人氏名"), 85);
    // The circle is the first character of the item's name. Each item is 2 columns wide, enough
    // for one full-width mark.
    for (const char16_t* matter : {u"○継続検査", u"○検査証再交付", u"○その他"})
        n.add(QString::fromUtf16(matter), 2);
    // 提出年, 提出月 and 提出日 are added by hand because date() would put the parts in parentheses. They
    // keep its width of 2 and its right alignment.
    n.text(QStringLiteral("委任事項"), 120)
        .text(QStringLiteral("車両登録番号"), 35)
        .text(QStringLiteral("車台番号"), 45)
        .add(QStringLiteral("提出年"), 2, R)
        .add(QStringLiteral("提出月"), 2, R)
        .add(QStringLiteral("提出日"), 2, R)
        .lines(QStringLiteral("委任者住所"), 85)
        .text(QStringLiteral("委任者かな"), 85)
        .lines(QStringLiteral("委任者氏名"), 85);
    return n.take();
}

} // namespace

QVector<LayoutItemName> ocrItemNames(OcrDocument document)
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // document that has no list. A value outside the enumerators falls through to the empty list.
    switch (document) {
    case OcrDocument::Sheet1:
        return sheet1Items();
    case OcrDocument::Sheet3:
        return sheet3Items();
    case OcrDocument::Sheet3S:
        return sheet3SItems();
    case OcrDocument::Attorney:
        return attorneyItems();
    case OcrDocument::Light1:
        return light1Items();
    case OcrDocument::Light2:
        return light2Items();
    case OcrDocument::Light3:
        return light3Items();
    case OcrDocument::Light2S:
        return light2SItems();
    }
    return {};
}

// Reports the items that stay visibly empty on purpose, each with its reason. It looks in the
// document's own name list instead of naming the documents, so Light1 yields one entry and Sheet1
// an empty list, and a sheet that gains the blank is covered without a change here.
QVector<LayoutUnfilledItem> OcrLayout_UnfilledItems(OcrDocument document)
{
    const QString keeper = QString::fromUtf16(kFontKeeper);
    const QVector<LayoutItemName> names = ocrItemNames(document);
    if (std::none_of(names.begin(), names.end(), [&](const LayoutItemName& n) { return n.name == keeper; }))
        return {};
    return {{keeper, QStringLiteral("takes a blank in 1 point that sets the text part's font before the "
                                    "names; it shows nothing")}};
}

} // namespace lm::print
