// The item names of the regulation-edition-1 record books, as their print sections address them.
#include "print/layout_items.h"

#include <QVector>

namespace lm::print
{

namespace
{

using align::L;
using align::R;

// Collects the items of a record book and keeps each name once. The first entry wins, even if a
// later one has another document, width or alignment, so the order of the calls decides which
// version stays. The name alone is the key, which means that one name cannot serve two documents
// in the same list.
class OlderNames
{
public:
    void add(const QString& name, LayoutDoc doc, int chars, ItemAlign align = L)
    {
        // A linear search runs for each added name. After 用途 has been added with 20 columns,
        // adding it again with 8 changes nothing.
        for (const LayoutItemName& n : out)
            if (n.name == name)
                return;
        out.append({name, doc, chars, align});
    }
    // For items that arrive complete, such as the one from brakeLimitItem(), with their own
    // document, width and alignment. The same first-entry rule applies.
    void add(const LayoutItemName& item)
    {
        for (const LayoutItemName& n : out)
            if (n.name == item.name)
                return;
        out.append(item);
    }
    // Adds left-aligned items that share one width; numbers() is its right-aligned counterpart.
    void texts(std::initializer_list<const char16_t*> names, LayoutDoc doc, int chars)
    {
        for (const char16_t* n : names)
            add(QString::fromUtf16(n), doc, chars, L);
    }
    void numbers(std::initializer_list<const char16_t*> names, LayoutDoc doc, int chars)
    {
        for (const char16_t* n : names)
            add(QString::fromUtf16(n), doc, chars, R);
    }
    // prefix + "(年)", "(月)" and "(日)", numbers ending at their items.
    void dateParts(const QString& prefix, LayoutDoc doc, bool day = true)
    {
        // The parts are 3 columns wide and right-aligned. Pass false for day when a date has only
        // a year and a month.
        add(prefix + QStringLiteral("(年)"), doc, 3, R);
        add(prefix + QStringLiteral("(月)"), doc, 3, R);
        if (day)
            add(prefix + QStringLiteral("(日)"), doc, 3, R);
    }
    // A circle at prefix + name + ")" for each name.
    void circles(const QString& prefix, std::initializer_list<const char16_t*> names, LayoutDoc doc)
    {
        // The prefix must bring its own opening parenthesis, since only the closing one is added:
        // 種別( and 普通 give 種別(普通). Two columns hold one circle.
        for (const char16_t* n : names)
            add(prefix + QString::fromUtf16(n) + QLatin1Char(')'), doc, 2, L);
    }
    QVector<LayoutItemName> out;
};

constexpr LayoutDoc V = LayoutDoc::VehicleData;
constexpr LayoutDoc M = LayoutDoc::Marks;
constexpr LayoutDoc kCompletionDoc = LayoutDoc::Completion;
constexpr LayoutDoc P = LayoutDoc::PartsList;

// The kinds that general() lays out. Kinds 1, 5 and 12 have blocks of their own, so adding a kind
// here also sends it through general() in olderBookItemNames().
bool generalKind(int kind)
{
    return kind == 0 || kind == 2 || kind == 3 || kind == 4 || (kind >= 7 && kind <= 10);
}

// The kinds that get the mark block. Within the accepted range of 0 to 12 this leaves out 6 and
// 11, which have no vehicle block either.
bool vehicleKind(int kind)
{
    return generalKind(kind) || kind == 1 || kind == 5 || kind == 12;
}

void axleWeights(OlderNames& n)
{
    // Kind 6 has no vehicle data block, so completion() adds the same names there for its own
    // document. A name added here should be considered there too.
    n.numbers({u"前々軸重", u"前々軸重(ﾄﾚｰﾗ)", u"前後軸重", u"前後軸重(ﾄﾚｰﾗ)", u"後前軸重", u"後々軸重"}, V,
              8);
    n.texts({u"前々軸重(Kg)", u"前後軸重(Kg)"}, V, 2);
    n.numbers({u"車両重量A"}, V, 8);
}

// Only the alignment of 乗車定員文字 varies: left in layouts 1 and 5, right in the general layout. The
// figures are right-aligned in all of them.
void valuePairs(OlderNames& n, bool capacityTextRight)
{
    n.numbers({u"乗車定員1", u"乗車定員2_1", u"乗車定員2_2", u"最大積載量1", u"最大積載量2_1",
               u"最大積載量2_2", u"車両重量B", u"車両総重量1", u"車両総重量2_1", u"車両総重量2_2"},
              V, 10);
    n.add(QStringLiteral("乗車定員文字"), V, 8, capacityTextRight ? R : L);
}

void dimensions(OlderNames& n)
{
    n.numbers({u"長さ", u"幅", u"高さ", u"長さ2_1", u"幅2_1", u"高さ2_1", u"長さ2_2", u"幅2_2", u"高さ2_2"},
              V, 10);
}

// Each field has a one-line item ending in 1 and a pair ending in 2_1 and 2_2. The body shape is
// optional because layout 1 shows it as circles for uses 0 and 1.
void twoLineFields(OlderNames& n, bool body)
{
    if (body)
        n.texts({u"車体形状1", u"車体形状2_1", u"車体形状2_2"}, V, 20);
    n.texts({u"車名1", u"車名2_1", u"車名2_2"}, V, 24);
    n.texts({u"型式1", u"型式2_1", u"型式2_2"}, V, 12);
}

// These lists live as long as the program. Passing one by value to circles() copies only a view of
// its array, not the strings.
const std::initializer_list<const char16_t*> kClasses = {u"普通", u"小型", u"軽", u"大特"};
const std::initializer_list<const char16_t*> kUses = {u"乗用", u"貨物", u"乗合", u"特種", u"幼児専用"};
// Half-width and full-width spellings are both needed: 車体形状(ﾊﾞﾝ) and 車体形状(バン) are different names,
// and the duplicate check does not treat them as equal.
const std::initializer_list<const char16_t*> kBodies = {
    u"箱型", u"ｽﾃｰｼｮﾝﾜｺﾞﾝ",   u"ﾊﾞﾝ",    u"ｷｬﾌﾞｵｰﾊﾞ", u"ﾀﾞﾝﾌﾟ", u"ステーションワゴン",
    u"バン", u"キャブオーバ", u"ダンプ", u"幌型"};
const std::initializer_list<const char16_t*> kFuels = {u"ガソリン", u"軽油", u"LPG", u"その他", u"CNG"};

// The two 該当なし items take their width from the caller: 15 columns in layout 1 and 14 in the
// general layout. Both spellings of methanol are separate items.
void fuelItems(OlderNames& n, int strokes)
{
    n.circles(QStringLiteral("燃料("), kFuels, V);
    n.texts({u"燃料(電気)"}, V, 4);
    n.texts({u"燃料(メタノール)", u"燃料(ﾒﾀﾉｰﾙ)"}, V, 10);
    n.add(QStringLiteral("燃料(該当なし1)"), V, strokes);
    n.add(QStringLiteral("燃料(該当なし2)"), V, strokes);
}

void layout1(OlderNames& n, int use)
{
    n.texts({u"使用者氏名", u"使用者住所1", u"使用者住所2", u"車両登録番号", u"車台番号1", u"車台番号2",
             u"車名(中央)", u"型式(中央)", u"原動機型式(中央)"},
            V, 36);
    n.numbers({u"初度登録(中央)"}, V, 6);
    axleWeights(n);
    n.circles(QStringLiteral("種別("), kClasses, V);
    n.circles(QStringLiteral("用途("), kUses, V);
    n.texts({u"用途"}, V, 8);
    n.circles(QStringLiteral("自/事("), {u"自", u"事"}, V);
    // The body shape depends on the use: circles for 0 and 1, text through twoLineFields() for 2,
    // and neither for 3.
    if (use == 0 || use == 1)
        n.circles(QStringLiteral("車体形状("), kBodies, V);
    twoLineFields(n, use == 2);
    valuePairs(n, false);
    n.texts({u"原動機型式1", u"原動機型式2_1", u"原動機型式2_2"}, V, 12);
    dimensions(n);
    n.texts({u"総排気量"}, V, 8);
    n.texts({u"総排気量(kw)", u"総排気量(l)"}, V, 2);
    // Uses 0 to 2 get the whole fuel block. Use 3 gets just the two strike items, with the same 15
    // columns.
    if (use <= 2) {
        fuelItems(n, 15);
    } else {
        // A trailer body strikes the fuel field on every book.
        n.add(QStringLiteral("燃料(該当なし1)"), V, 15);
        n.add(QStringLiteral("燃料(該当なし2)"), V, 15);
    }
    n.texts({u"その他"}, V, 6);
    n.texts({u"サクレム"}, V, 10);
    n.dateParts(QStringLiteral("受付"), V);
    n.numbers({u"初度登録(年)"}, V, 3);
    n.texts({u"依頼者氏名1", u"依頼者氏名2", u"依頼者住所1", u"依頼者住所2"}, V, 46);
    n.texts({u"車両登録番号(中央)", u"車台番号(中央)"}, V, 24);
    n.texts({u"型式指定(中央)", u"類別区分(中央)"}, V, 5);
    // Layout 1 has eight request lines; layout 5 has 17, and the general layout has 7, 8 or 17
    // depending on the kind.
    for (int i = 1; i <= 8; ++i)
        n.add(QStringLiteral("依頼事項%1").arg(i), V, 50);
    n.texts({u"有効期間満了日"}, V, 40);
}

// Takes no use, because the names of this book are the same for all uses. Kind and use are printed
// both as circles and as plain text, so 種別 stands beside 種別(普通).
void layout5(OlderNames& n)
{
    n.texts({u"使用者氏名1", u"使用者氏名2_1", u"使用者氏名2_2", u"使用者住所1", u"使用者住所2_1",
             u"使用者住所2_2"},
            V, 46);
    n.texts({u"車両登録番号"}, V, 27);
    n.texts({u"車両登録番号A", u"車両登録番号B", u"車台番号"}, V, 21);
    n.texts({u"車名と型式"}, V, 30);
    n.dateParts(QStringLiteral("有効期間満了日"), V);
    n.texts({u"有効期間満了日"}, V, 40);
    axleWeights(n);
    n.circles(QStringLiteral("種別("), kClasses, V);
    n.texts({u"種別", u"用途"}, V, 8);
    n.circles(QStringLiteral("自/事("), {u"自", u"事"}, V);
    n.texts({u"自/事"}, V, 6);
    twoLineFields(n, true);
    valuePairs(n, false);
    n.texts({u"原動機型式A", u"原動機型式B"}, V, 12);
    dimensions(n);
    n.texts({u"総排気量", u"燃料"}, V, 10);
    n.texts({u"総排気量(kw)", u"総排気量(l)"}, V, 6);
    n.texts({u"その他"}, V, 6);
    n.texts({u"型式類別"}, V, 10);
    n.texts({u"型式類別(タイトル付)"}, V, 20);
    n.numbers({u"型式指定", u"類別区分"}, V, 5);
    n.numbers({u"初度登録(年)", u"初度登録(月)"}, V, 3);
    n.texts({u"初度登録(年月)"}, V, 10);
    n.dateParts(QStringLiteral("受付"), V);
    n.texts({u"オーダーNO"}, V, 24);
    n.texts({u"依頼者氏名1", u"依頼者氏名2_1", u"依頼者氏名2_2"}, V, 42);
    n.texts({u"依頼者住所1", u"依頼者住所2_1", u"依頼者住所2_2"}, V, 70);
    n.texts({u"依頼者電話(自宅)", u"依頼者電話(勤務先)"}, V, 14);
    n.numbers({u"完成予定(月)", u"完成予定(日)", u"完成予定(時)"}, V, 3);
    n.texts({u"サクレム"}, V, 10);
    for (int i = 1; i <= 17; ++i)
        n.add(QStringLiteral("依頼事項%1").arg(i), V, 50);
}

// The certificate fields common to kind 12 and the general layout. Kind 12 consists of this block
// plus the marks, completion and parts items, and leaves out the titled type fields and 車名と型式.
void certificateBlock(OlderNames& n, int kind, bool layout12)
{
    n.texts({u"型式類別"}, V, 12);
    n.texts({u"オーダーNO"}, V, 24);
    if (!layout12) {
        n.texts({u"型式類別(タイトル付)"}, V, 20);
        n.texts({u"型式指定(北)", u"類別区分(北)"}, V, 5);
        n.texts({u"車名と型式"}, V, 30);
    }
    n.texts({u"使用者氏名"}, V, 50);
    n.texts({u"使用者住所1", u"使用者住所2"}, V, 64);
    n.texts({u"車両登録番号", u"車台番号", u"車台番号1"}, V, 21);
    // The conditional covers the whole || expression. Kind 12 is right-aligned because layout12 is
    // true, kind 7 because it is neither 2 nor 4; kinds 2 and 4 come out left-aligned.
    n.add(QStringLiteral("車台番号2"), V, 20, layout12 || !(kind == 2 || kind == 4) ? R : L);
    n.texts({u"初度登録(年のみ)", u"初度登録(年月)"}, V, 10);
}

// The names here follow from the kind. The use matters later, when partsLines() picks the number
// of parts rows.
void general(OlderNames& n, int kind, int use)
{
    certificateBlock(n, kind, false);
    axleWeights(n);
    // Kind 2 has its own wide text items and circles for use and body shape, and its 用途 is 20
    // columns wide instead of 8. The two widths must stay in separate branches, because only the
    // first 用途 added would be kept.
    if (kind == 2) {
        n.texts({u"種別(北)", u"用途", u"自/事(北)", u"車体形状"}, V, 20);
        n.circles(QStringLiteral("用途("), kUses, V);
        n.circles(QStringLiteral("車体形状("), kBodies, V);
        n.texts({u"燃料(北)"}, V, 12);
    } else {
        n.texts({u"用途"}, V, 8);
    }
    if (kind == 10) {
        n.texts({u"種別"}, V, 4);
        n.circles(QStringLiteral("用途("), kUses, V);
    }
    n.circles(QStringLiteral("種別("), kClasses, V);
    n.circles(QStringLiteral("自/事("), {u"自", u"事"}, V);
    twoLineFields(n, true);
    valuePairs(n, true);
    n.texts({u"原動機型式1", u"原動機型式2_1", u"原動機型式2_2"}, V, 12);
    dimensions(n);
    n.texts({u"総排気量"}, V, 8);
    n.texts({u"総排気量(kw)", u"総排気量(l)"}, V, 2);
    fuelItems(n, 14);
    n.texts({u"燃料タンク", u"燃料タンク個数単位", u"燃料タンク単位1", u"燃料タンク単位2"}, V, 10);
    n.numbers({u"燃料タンク個数", u"燃料タンク容量1", u"燃料タンク容量2"}, V, 4);
    n.texts({u"その他(任意文字)1行", u"その他(任意文字)2行1", u"その他(任意文字)2行2",
             u"その他(任意文字)3行1", u"その他(任意文字)3行2", u"その他(任意文字)3行3"},
            V, 20);
    n.texts({u"その他"}, V, 6);
    n.texts({u"サクレム"}, V, 10);
    n.dateParts(QStringLiteral("受付"), V);
    n.numbers({u"初度登録(年)"}, V, 3);
    n.add(QStringLiteral("初度登録(月)"), V, 3, R);
    // The item width is twice this length: 34 columns for kind 4, 36 for kind 7 and 56 for the
    // other kinds.
    const int len = kind == 4 ? 17 : kind == 7 ? 18 : 28;
    for (const char16_t* item :
         {u"依頼者氏名1", u"依頼者氏名2", u"依頼者住所1", u"依頼者住所2", u"依頼者住所3", u"依頼者住所4"})
        n.add(QString::fromUtf16(item), V, 2 * len);
    // Kind 2 has 8 request lines, kind 7 has 7 and the rest have 17. The 依頼欄 items below are a
    // separate series, always 15.
    const int requests = kind == 2 ? 8 : kind == 7 ? 7 : 17;
    for (int i = 1; i <= requests; ++i)
        n.add(QStringLiteral("依頼事項%1").arg(i), V, 50);
    for (int i = 1; i <= 15; ++i)
        n.add(QStringLiteral("依頼欄%1").arg(i), V, 50);
    n.add(QStringLiteral("車庫名"), V, 30, R);
    n.texts({u"管理番号", u"定期点検", u"車検一式"}, V, 16);
    n.texts({u"有効期間満了日", u"有効期間満了日(備考)"}, V, 40);
    n.dateParts(QStringLiteral("有効年月日"), V);
    n.texts({u"点検者", u"点検者1"}, V, 10);
    for (int i = 1; i <= 10; ++i)
        n.add(QStringLiteral("備考欄%1").arg(i), V, 50);
    (void)use;
}

// Everything here belongs to the marks document. The special-structure rows come in pairs of a
// title and a 2-column mark; the three other-inspection rows also bring an advice title each.
void markBlock(OlderNames& n)
{
    for (int i = 1; i <= 2; ++i) {
        n.add(QStringLiteral("特殊な構造点検(%1)項目名").arg(i), M, 30);
        n.add(QStringLiteral("特殊な構造点検(%1)記号").arg(i), M, 2);
    }
    for (int i = 1; i <= 3; ++i) {
        n.add(QStringLiteral("その他点検(%1)項目名").arg(i), M, 30);
        n.add(QStringLiteral("その他点検(%1)記号").arg(i), M, 2);
        n.add(QStringLiteral("アドバイス(%1)項目名").arg(i), M, 36);
    }
    n.dateParts(QStringLiteral("点検日"), M);
    n.texts({u"整備主任者"}, M, 16);
    n.texts({u"整備主任者(ｺﾒ)"}, M, 30);
    for (int i = 1; i <= 5; ++i)
        n.add(QStringLiteral("会社名%1").arg(i), M, 40);
    // In the books with a mark block the mileage belongs to the marks document. Kind 6 has no such
    // block and gets the item from completion() instead.
    n.add(QStringLiteral("走行距離"), M, 18, R);
}

void tyres(OlderNames& n)
{
    for (const char16_t* axle : {u"前前", u"前後", u"後前", u"後後"})
        for (const char16_t* side : {u"左", u"右"}) {
            // The position with its parentheses goes in the middle of some names: 前前 and 左 give
            // ﾀｲﾔ(前前左), ﾀｲﾔ(前前左)内, ﾀｲﾔ(前前左)外 and ﾗｲﾆﾝｸﾞ(前前左). Axles are spelled 前前 here but 前々軸 in
            // axleRows(), so the two lists can't be shared.
            const QString p =
                QLatin1Char('(') + QString::fromUtf16(axle) + QString::fromUtf16(side) + QLatin1Char(')');
            for (const QString& item :
                 {QStringLiteral("ﾀｲﾔ") + p, QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("内"),
                  QStringLiteral("ﾀｲﾔ") + p + QStringLiteral("外"), QStringLiteral("ﾗｲﾆﾝｸﾞ") + p})
                n.add(item, kCompletionDoc, 6, R);
        }
}

void axleRows(OlderNames& n)
{
    for (const char16_t* a : {u"前々軸", u"前後軸", u"後前軸", u"後々軸"}) {
        const QString axle = QString::fromUtf16(a);
        // The prefix leaves its parenthesis open and each name below closes it, as in 前々軸制動力(差).
        const QString f = axle + QStringLiteral("制動力(");
        for (const char* v : {"右", "左", "差", "差%", "軸重%"})
            n.add(f + QString::fromUtf8(v) + QLatin1Char(')'), kCompletionDoc, 8, R);
        // Each of the five values gets three unit items, a plain one and one each with K and N, so
        // an axle has 15, for example 前々軸制動力(差%単位K).
        for (const char* v : {"右", "左", "差", "差%", "軸重%"})
            for (const char* unit : {"", "K", "N"})
                n.add(f + QString::fromUtf8(v) + QStringLiteral("単位") + QString::fromUtf8(unit) +
                          QLatin1Char(')'),
                      kCompletionDoc, 4);
        n.add(f + QStringLiteral("%)"), kCompletionDoc, 4);
        n.add(f + QStringLiteral("==)"), kCompletionDoc, 2);
        n.add(axle + QStringLiteral("ローラー湿潤"), kCompletionDoc, 10);
        n.add(axle + QStringLiteral("全車輪ﾛｯｸ"), kCompletionDoc, 16);
        // The width, alignment and document of this item come from brakeLimitItem(), not from the
        // values used in the rows around it.
        n.add(brakeLimitItem(axle));
        n.add(QStringLiteral("ﾛｯｸ確認(") + axle + QLatin1Char(')'), kCompletionDoc, 8);
        n.add(QStringLiteral("軸重不明(") + axle + QLatin1Char(')'), kCompletionDoc, 8);
    }
}

void completion(OlderNames& n, int kind)
{
    n.numbers({u"CO", u"HC", u"GSM"}, kCompletionDoc, 6);
    n.dateParts(QStringLiteral("整備日"), kCompletionDoc);
    // Kind 6 has neither a vehicle block nor a mark block, so the mileage and axle weights are
    // added here for the completion document. In the other vehicle books these names already
    // belong to another document.
    if (kind == 6) {
        n.add(QStringLiteral("走行距離"), kCompletionDoc, 18, R);
        n.numbers({u"前々軸重", u"前々軸重(ﾄﾚｰﾗ)", u"前後軸重", u"前後軸重(ﾄﾚｰﾗ)", u"後前軸重", u"後々軸重",
                   u"車両重量A"},
                  kCompletionDoc, 8);
        n.texts({u"前々軸重(Kg)", u"前後軸重(Kg)"}, kCompletionDoc, 2);
    }
    axleRows(n);
    n.numbers({u"制動力(計)", u"制動力(計%)", u"制動力(手動)", u"制動力(手動%)"}, kCompletionDoc, 8);
    // Two stems, two unit forms and three endings give twelve names, from 制動力(計単位) to 制動力(手動%単位N).
    for (const char* stem : {"計", "手動"})
        for (const char* unit : {"単位", "%単位"})
            for (const char* form : {"", "K", "N"})
                n.add(QStringLiteral("制動力(") + QString::fromUtf8(stem) + QString::fromUtf8(unit) +
                          QString::fromUtf8(form) + QLatin1Char(')'),
                      kCompletionDoc, 4);
    n.texts({u"ローラー湿潤"}, kCompletionDoc, 10);
    n.texts({u"2ﾃﾞﾌ車(走行ﾃｽﾄ)", u"2ﾃﾞﾌ車(良)"}, kCompletionDoc, 8);
    n.texts({u"2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1", u"2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ2"}, kCompletionDoc, 24);
    n.texts({u"Ｈ測定方法", u"カットオフ"}, kCompletionDoc, 10);
    n.texts({u"Ｈ測定方法(すれ違い灯)", u"Ｈ測定方法(走行灯)"}, kCompletionDoc, 2);
    n.numbers({u"取付高さ(右)", u"取付高さ(左)", u"光軸(右－上下)", u"光軸(左－上下)", u"光軸(右－左右)",
               u"光軸(左－左右)", u"光度(右－主灯)", u"光度(左－主灯)", u"光度(右－副灯)", u"光度(左－副灯)"},
              kCompletionDoc, 7);
    n.texts({u"光軸(右－上下)(上)", u"光軸(左－上下)(上)"}, kCompletionDoc, 6);
    n.texts({u"光軸(右－左右)(左)", u"光軸(右－左右)(右)", u"光軸(左－左右)(左)", u"光軸(左－左右)(右)"},
            kCompletionDoc, 2);
    // The parentheses around the lamp are full-width in these names, unlike the ASCII ones in most
    // of this block.
    for (const char* lamp : {"左主灯", "右主灯", "左副灯", "右副灯"})
        n.add(QStringLiteral("HLTｵｰﾊﾞｰｽｹｰﾙ判定（") + QString::fromUtf8(lamp) + QStringLiteral("）"),
              kCompletionDoc, 4);
    for (const char* field :
         {"右主灯光度欄", "左主灯光度欄", "右副灯光度欄", "左副灯光度欄", "指示針の振れ", "定常騒音"})
        for (const char* end : {"(斜線1)", "(斜線2)"})
            n.add(QString::fromUtf8(field) + QString::fromUtf8(end), kCompletionDoc, 2);
    n.numbers({u"補助前照灯", u"補助前照灯(文字)"}, kCompletionDoc, 10);
    n.texts({u"補助前照灯(視認)", u"補助前照灯(ﾃｽﾀ)"}, kCompletionDoc, 2);
    n.numbers({u"速度計の誤差", u"速度表示灯の誤差", u"指示針の振れ"}, kCompletionDoc, 8);
    n.texts({u"速度計の誤差(＋)", u"速度計の誤差(－)", u"表示灯の誤差(＋)", u"表示灯の誤差(－)",
             u"ﾀｲﾔの振れ(良)", u"ﾀｲﾔの振れ(否)", u"ｻｲﾄﾞｽﾘｯﾌﾟ(IN)", u"ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)"},
            kCompletionDoc, 2);
    n.texts({u"指示針の振れ(中央)"}, kCompletionDoc, 8);
    n.numbers({u"ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)", u"ｻｲﾄﾞｽﾘｯﾌﾟ(1/2軸)", u"ｻｲﾄﾞｽﾘｯﾌﾟ(2/2軸)"}, kCompletionDoc, 10);
    n.numbers(
        {u"警音器", u"警音器(文字)", u"定常走行騒音", u"定常走行騒音(文字)", u"排気騒音", u"排気騒音(文字)"},
        kCompletionDoc, 8);
    n.texts({u"警音器(聴感)", u"警音器(ﾃｽﾀ)", u"定常騒音(聴感)", u"定常騒音(ﾃｽﾀ)", u"排気騒音(聴感)",
             u"排気騒音(ﾃｽﾀ)", u"ｴﾝｼﾞﾝ種類(4)", u"ｴﾝｼﾞﾝ種類(2)", u"ｴﾝｼﾞﾝ種類(特)"},
            kCompletionDoc, 2);
    n.texts({u"排気騒音ﾀｲﾄﾙ"}, kCompletionDoc, 4);
    // These letters are full-width, so the items are distinct from CO and HC at the top of the
    // function, and both sets are kept.
    n.numbers({u"ＣＯ", u"ＨＣ"}, kCompletionDoc, 8);
    n.numbers({u"黒煙", u"黒煙(文字)", u"オパシ備考欄"}, kCompletionDoc, 10);
    n.texts({u"黒煙(視認)", u"黒煙(単位)", u"黒煙(ﾃｽﾀ)", u"オパシ(単位)"}, kCompletionDoc, 2);
    n.texts({u"オパシ単位備考欄1", u"オパシ単位備考欄2"}, kCompletionDoc, 2);
    for (int i = 1; i <= 3; ++i) {
        n.add(QStringLiteral("黒煙%1回目").arg(i), kCompletionDoc, 6, R);
        n.add(QStringLiteral("黒煙%1回目単位").arg(i), kCompletionDoc, 2);
        n.add(QStringLiteral("黒煙%1回目タイトル").arg(i), kCompletionDoc, 8, R);
        // Only %1 is a place marker; the last percent sign has no digit after it, so arg() leaves
        // it alone and the second name is 黒煙2回目%.
        n.add(QStringLiteral("黒煙%1回目%").arg(i), kCompletionDoc, 7, R);
        n.add(QStringLiteral("オパシ%1回目").arg(i), kCompletionDoc, 6, R);
        n.add(QStringLiteral("オパシ%1回目単位").arg(i), kCompletionDoc, 2);
    }
    // The lock texts are right-aligned for kinds 4 and 5 and left-aligned otherwise. There are
    // nine of these but only eight of the 軸 series below.
    for (int i = 1; i <= 9; ++i)
        n.add(QStringLiteral("ブレーキロック%1").arg(i), kCompletionDoc, 4, kind == 4 || kind == 5 ? R : L);
    for (int i = 1; i <= 8; ++i)
        n.add(QStringLiteral("ブレーキロック軸%1").arg(i), kCompletionDoc, 4, kind == 4 || kind == 5 ? R : L);
    for (int i = 1; i <= 20; ++i)
        n.add(QStringLiteral("完検目視(%1)").arg(i), kCompletionDoc, 2);
    // The 新 series has 23 rows against 20 in the older one. Every kind gets both, since the names
    // differ by their prefix.
    for (int i = 1; i <= 23; ++i)
        n.add(QStringLiteral("新完検目視(%1)").arg(i), kCompletionDoc, 2);
    for (int i = 1; i <= 6; ++i)
        n.add(QStringLiteral("ﾄﾗｸﾀ枠%1").arg(i), kCompletionDoc, 2);
    n.texts({u"ﾄﾗｸﾀNR装置", u"ﾄﾗｸﾀNR装置(不要)", u"ﾄﾗｸﾀNR装置(確認済)"}, kCompletionDoc, 10);
    if (kind == 3)
        n.texts({u"NR装置(有)", u"NR装置(無)", u"リコール(対策済)", u"リコール(非該当)"}, kCompletionDoc, 2);
    n.dateParts(QStringLiteral("検査年月日"), kCompletionDoc);
    for (int i = 1; i <= 10; ++i)
        n.add(QStringLiteral("分離ﾌﾞﾚｰｷ枠%1").arg(i), kCompletionDoc, 2);
    n.texts({u"分離ﾌﾞﾚｰｷ", u"制動力", u"全輪ﾛｯｸ", u"牽引車"}, kCompletionDoc, 10);
    n.numbers({u"分離ﾌﾞﾚｰｷ(Kg)", u"分離ﾌﾞﾚｰｷ(%)"}, kCompletionDoc, 8);
    n.texts({u"分離ﾌﾞﾚｰｷ(Kg単位)", u"分離ﾌﾞﾚｰｷ(%単位)"}, kCompletionDoc, 4);
    n.texts({u"荷台容積比1", u"荷台容積比2"}, kCompletionDoc, 8);
    n.numbers({u"荷台容積比(積載量)"}, kCompletionDoc, 8);
    n.texts({u"荷台容積比", u"荷台容積比(記号1)", u"荷台容積比(記号2)", u"荷台容積比(記号3)",
             u"荷台容積比(記号4)", u"荷台容積比(基準値)"},
            kCompletionDoc, 10);
    n.texts({u"検査員"}, kCompletionDoc, 16);
    n.texts({u"保安基準適合証№", u"保安基準適合証№(限定)"}, kCompletionDoc, 16);
    n.texts({u"保安基準適合証№(限定--)"}, kCompletionDoc, 12);
    n.texts({u"標章交付(有)", u"標章交付(無)"}, kCompletionDoc, 2);
    n.texts({u"最終検査申請日"}, kCompletionDoc, 31);
    // There is one set of lines for each possible line count from 3 to 7: the first number is the
    // count and the second the line, from 走行テスト3-1 to 走行テスト7-7, 25 names in all.
    for (int lines = 3; lines <= 7; ++lines)
        for (int k = 1; k <= lines; ++k)
            n.add(QStringLiteral("走行テスト%1-%2").arg(lines).arg(k), kCompletionDoc, 20);
    n.texts({u"走行テスト斜線1", u"走行テスト斜線2"}, kCompletionDoc, 2);
    tyres(n);
}

// Returns how many parts rows a book has, by kind and mostly by use. Kind 2 has 17 whatever the
// use is.
int partsLines(int kind, int use)
{
    // The tables have three entries, so a use outside 0 to 2 takes the first one. Use 3, which
    // olderBookItemNames() accepts, therefore gives 15 rows for kind 10, where use 1 gives 35.
    const int u = use >= 0 && use <= 2 ? use : 0;
    switch (kind) {
    case 2:
        return 17;
    case 7: {
        static const int k7[3] = {15, 10, 8};
        return k7[u];
    }
    case 9: {
        static const int k9[3] = {16, 14, 14};
        return k9[u];
    }
    case 10: {
        static const int k10[3] = {15, 35, 35};
        return k10[u];
    }
    default: {
        static const int other[3] = {16, 22, 18};
        return other[u];
    }
    }
}

} // namespace

// Builds the list in a fixed order: the vehicle block of the kind, the marks, the completion items
// and the parts rows. Where two blocks share a name, the earlier one keeps it, so reordering the
// calls could move an item to another document.
QVector<LayoutItemName> olderBookItemNames(int kind, int use)
{
    OlderNames n;
    // A kind outside 0 to 12 or a use outside 0 to 3 gives an empty list, not a partial one.
    if (kind < 0 || kind > 12 || use < 0 || use > 3)
        return n.out;
    // Kinds 6 and 11 match no branch and start directly with the completion items.
    if (kind == 1)
        layout1(n, use);
    else if (kind == 5)
        layout5(n);
    else if (kind == 12)
        certificateBlock(n, kind, true);
    else if (generalKind(kind))
        general(n, kind, use);
    if (vehicleKind(kind))
        markBlock(n);
    completion(n, kind);
    // Rows count from 1, and each has a left-aligned name and a right-aligned quantity. Kind 7
    // with use 1 has ten rows, so the last pair is 部品名(10) and 部品数量(10).
    for (int i = 1; i <= partsLines(kind, use); ++i) {
        n.add(QStringLiteral("部品名(%1)").arg(i), P, 30);
        n.add(QStringLiteral("部品数量(%1)").arg(i), P, 6, R);
    }
    return n.out;
}

} // namespace lm::print
