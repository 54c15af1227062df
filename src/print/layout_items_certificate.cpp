// The item names of the conformity-certificate layouts: the paper certificate and its sticker (保適) and
// the page of the electronic certificate's copy (保適(電子)).
#include "print/layout_items.h"

namespace lm::print
{

namespace
{

constexpr ItemAlign L = ItemAlign::Left;
constexpr ItemAlign R = ItemAlign::Right;
constexpr ItemAlign C = ItemAlign::Centre;

void add(QVector<LayoutItemName>& out, const QString& name, LayoutDoc doc, int chars, ItemAlign align = L)
{
    out.append({name, doc, chars, align});
}

// A dated item of the paper certificate: the era text and the year, month and day in the plain, the
// era-letter and the era-name families.
void addDated(QVector<LayoutItemName>& out, const QString& stem, LayoutDoc d)
{
    const QString letter = QStringLiteral("(元号)(アルファベット)"), name = QStringLiteral("(元号)(漢字)");
    add(out, stem + letter, d, 2, R);
    add(out, stem + name, d, 4, R);
    for (const QString& family : {QString(), letter, name})
        for (const QString& part : {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")})
            add(out, stem + part + family, d, 2, R);
}

} // namespace

QString certificateRowSuffix(int row)
{
    return row == 1 ? QStringLiteral("(上)") : row == 2 ? QStringLiteral("(中)") : QStringLiteral("(下)");
}

QStringList certificateStrikeNames()
{
    return QStringLiteral(
               "登録番号:使用者氏名:使用者住所:乗車定員:用途:最大積載量:車両総重量:保険期間:最終申請日:"
               "保険1行目:契約者1行目:保険2行目:契約者2行目:保険3行目:走行距離:契約者3行目")
        .split(QLatin1Char(':'));
}

QVector<LayoutItemName> certificateItemNames()
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::Certificate;
    // 保/限 of the two places: the circles (their size is the radius) and the cancel runs of "=".
    for (const QString& p : {QStringLiteral("1"), QStringLiteral("2")}) {
        add(out, QStringLiteral("保○") + p, d, 2, C);
        add(out, QStringLiteral("限○") + p, d, 2, C);
        const int run = p == QStringLiteral("1") ? 30 : 15;
        add(out, QStringLiteral("保取消線") + p, d, run);
        add(out, QStringLiteral("限取消線") + p, d, run);
    }
    add(out, QStringLiteral("交付番号"), d, 6);
    add(out, QStringLiteral("中予構○"), d, 2, C);
    add(out, QStringLiteral("中予構"), d, 2);
    addDated(out, QStringLiteral("交付日"), d);
    add(out, QStringLiteral("指定番号"), d, 12);
    for (int n = 1; n <= 5; ++n)
        add(out, QStringLiteral("事業者名%1").arg(n), d, 40);
    // The weight-meter certificate block: its frame, two rules, texts.
    for (int n = 1; n <= 6; ++n)
        add(out, QStringLiteral("自重計枠%1").arg(n), d, 0);
    add(out, QStringLiteral("自重計適合証"), d, 30);
    add(out, QStringLiteral("自重計有効期限"), d, 32);
    add(out, QStringLiteral("検査員印1"), d, 6);
    add(out, QStringLiteral("検査員印2"), d, 6);
    // Mileage: the value ends at its item; the unit circles; the old correction item.
    add(out, QStringLiteral("走行距離(新様式)"), d, 9, R);
    add(out, QStringLiteral("走行距離単位(㎞)"), d, 2);
    add(out, QStringLiteral("走行距離単位(mile)"), d, 2);
    add(out, QStringLiteral("走行距離00消去"), d, 2);
    addDated(out, QStringLiteral("検査日"), d);
    addDated(out, QStringLiteral("最終検査申請日"), d);
    add(out, QStringLiteral("車両登録番号"), d, 21);
    add(out, QStringLiteral("車台番号"), d, 20);
    // Names, addresses and contractors: line items whose fifth value is the width of the line.
    for (const QString& n : {QStringLiteral("使用者氏名1行"), QStringLiteral("使用者氏名2行1"),
                             QStringLiteral("使用者氏名2行2")})
        add(out, n, d, 0);
    for (const QString& f :
         {QStringLiteral("1行"), QStringLiteral("2行1"), QStringLiteral("2行2"), QStringLiteral("2行1縮"),
          QStringLiteral("2行2縮"), QStringLiteral("3行1"), QStringLiteral("3行2"), QStringLiteral("3行3")})
        add(out, QStringLiteral("使用者住所") + f, d, 0);
    for (int row = 1; row <= 3; ++row) {
        const QString s = certificateRowSuffix(row);
        for (const QString& f : {QStringLiteral("1行"), QStringLiteral("2行1"), QStringLiteral("2行2")}) {
            add(out, QStringLiteral("証書番号") + s + f, d, 16);
            add(out, QStringLiteral("保険会社") + s + f, d, 8);
        }
        for (const QString& f : {QStringLiteral("1行"), QStringLiteral("2行1"), QStringLiteral("2行2"),
                                 QStringLiteral("2行1縮"), QStringLiteral("2行2縮"), QStringLiteral("3行1"),
                                 QStringLiteral("3行2"), QStringLiteral("3行3")})
            add(out, QStringLiteral("契約者名") + s + f, d, 0);
        add(out, QStringLiteral("契約者名") + s + QStringLiteral("1行○"), d, 2, C);
        add(out, QStringLiteral("契約者名") + s + QStringLiteral("1行使"), d, 2);
    }
    // Capacity, load and weight: single, two-line and tractor values; the capacity and the tractor's
    // values end at their items, load and weight start there.
    for (const QString& stem :
         {QStringLiteral("乗車定員"), QStringLiteral("最大積載量"), QStringLiteral("車両総重量")}) {
        const ItemAlign a = stem == QStringLiteral("乗車定員") ? R : L;
        add(out, stem, d, 9, a);
        add(out, stem + QStringLiteral("1"), d, 9, a);
        add(out, stem + QStringLiteral("2"), d, 9, a);
        for (int n = 1; n <= 3; ++n)
            add(out, stem + QStringLiteral("%1(トラクター)").arg(n), d, 9, R);
    }
    add(out, QStringLiteral("乗車定員文字"), d, 9, R);
    add(out, QStringLiteral("用途"), d, 8);
    addDated(out, QStringLiteral("保険期間(自)"), d);
    addDated(out, QStringLiteral("保険期間(至)"), d);
    add(out, QStringLiteral("対象自動車"), d, 0);
    add(out, QStringLiteral("対象自動車枠(左上)"), d, 0);
    add(out, QStringLiteral("対象自動車枠(右下)"), d, 0);
    for (const QString& s : certificateStrikeNames()) {
        add(out, QStringLiteral("斜線1(") + s + QLatin1Char(')'), d, 0);
        add(out, QStringLiteral("斜線2(") + s + QLatin1Char(')'), d, 0);
    }
    // The sticker, printed from the same layout on its own sheet.
    addDated(out, QStringLiteral("標章交付日"), d);
    add(out, QStringLiteral("標章満了日(月)"), d, 2, R);
    add(out, QStringLiteral("標章満了日(日)"), d, 2, R);
    add(out, QStringLiteral("標章車両登録番号3"), d, 21);
    return out;
}

const QVector<ECertificateLabel>& eCertificateLabels()
{
    static const QVector<ECertificateLabel> labels = {
        {QStringLiteral("適合証(控)"), QStringLiteral("電子保安基準適合証（控）"), C},
        {QStringLiteral("事業者名1"), QStringLiteral("指定自動車整備"), L},
        {QStringLiteral("事業者名2"), QStringLiteral("事業者の氏名"), L},
        {QStringLiteral("事業者名3"), QStringLiteral("又は名称"), L},
        {QStringLiteral("事業者名4"), QStringLiteral("事業場の名称"), L},
        {QStringLiteral("事業者名5"), QStringLiteral("及び所在地"), L},
        {QStringLiteral("事業者印"), QStringLiteral("印"), L},
        {QStringLiteral("保安基準適合証明"),
         QStringLiteral("次の自動車が道路運送車両の保安基準に適合していることを証明する。"), L},
        {QStringLiteral("検査日"), QStringLiteral("検査の年月日"), L},
        {QStringLiteral("検査員"), QStringLiteral("自動車検査員の氏名"), L},
        {QStringLiteral("検査員印"), QStringLiteral("印"), L},
        {QStringLiteral("車両登録番号1"), QStringLiteral("自動車登録番号"), C},
        {QStringLiteral("車両登録番号2"), QStringLiteral("又は車両番号"), C},
        {QStringLiteral("車台番号"), QStringLiteral("車　台　番　号"), C},
        {QStringLiteral("使用者1"), QStringLiteral("使"), C},
        {QStringLiteral("使用者2"), QStringLiteral("用"), C},
        {QStringLiteral("使用者3"), QStringLiteral("者"), C},
        {QStringLiteral("氏名"), QStringLiteral("氏名又は名称"), C},
        {QStringLiteral("住所"), QStringLiteral("住　　　所"), C},
        {QStringLiteral("定員"), QStringLiteral("乗　車　定　員"), C},
        {QStringLiteral("積載量"), QStringLiteral("最 大 積 載 量"), C},
        {QStringLiteral("用途"), QStringLiteral("用　　　　　途"), C},
        {QStringLiteral("総重量"), QStringLiteral("車 両 総 重 量"), C},
        {QStringLiteral("保険期間"), QStringLiteral("保　険　期　間"), C},
        {QStringLiteral("注意1"),
         QStringLiteral("注１．保安基準適合証の有効期間は、検査の日から15日間とする。"), L},
        {QStringLiteral("指定番号"), QStringLiteral("指定番号"), C},
        {QStringLiteral("最終検査申請日"), QStringLiteral("最終の検査申請日"), C},
        {QStringLiteral("証明書番号"), QStringLiteral("証明書番号"), C},
        {QStringLiteral("保険会社"), QStringLiteral("保険会社"), C},
        {QStringLiteral("注意2"),
         QStringLiteral("注２．証明書番号にハイフンが存在した場合省略して記載されます。"), L},
        {QStringLiteral("走行距離計"), QStringLiteral("走行距離計表示値"), C},
        {QStringLiteral("自重計適合証"), QStringLiteral("自重計技術基準適合証の確認の有無"), C},
    };
    return labels;
}

// Half-width columns of a text: full-width characters count two.
static int columnsOf(const QString& text)
{
    int n = 0;
    for (const QChar c : text)
        n += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
    return n;
}

QVector<LayoutItemName> eCertificateItemNames(int ruleLines)
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::ECertificate;
    // The sticker: once on the page, without a prefix.
    add(out, QStringLiteral("標章交付(元号)(アルファベット)"), d, 2, R);
    add(out, QStringLiteral("標章交付(元号)(漢字)"), d, 4, R);
    for (const QString& family :
         {QString(), QStringLiteral("(元号)(アルファベット)"), QStringLiteral("(元号)(漢字)")})
        for (const QString& part : {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")})
            add(out, QStringLiteral("標章交付") + part + family, d, 2, R);
    add(out, QStringLiteral("標章有効期限(月)"), d, 2, R);
    add(out, QStringLiteral("標章有効期限(日)"), d, 2, R);
    add(out, QStringLiteral("標章車両登録番号"), d, 32);
    // The certificate part and, under "控-", the copy part.
    for (const QString& p : {QString(), QStringLiteral("控-")}) {
        for (int n = 0; n < ruleLines; ++n) {
            const QString rule = p + QStringLiteral("適合証-線%1").arg(n, 2, 10, QLatin1Char('0'));
            add(out, rule + QStringLiteral("始点"), d, 0);
            add(out, rule + QStringLiteral("終点"), d, 0);
        }
        for (const ECertificateLabel& label : eCertificateLabels())
            add(out, p + QStringLiteral("項目名-") + label.item, d, columnsOf(label.text), label.align);
        add(out, p + QStringLiteral("交付番号"), d, 14);
        add(out, p + QStringLiteral("交付日"), d, 34, R);
        for (int n = 1; n <= 5; ++n)
            add(out, p + QStringLiteral("事業者名%1").arg(n), d, 50);
        add(out, p + QStringLiteral("検査日"), d, 24);
        for (int n = 1; n <= 3; ++n)
            add(out, p + QStringLiteral("検査員%1").arg(n), d, 20);
        add(out, p + QStringLiteral("車両登録番号"), d, 30);
        add(out, p + QStringLiteral("車台番号"), d, 24);
        add(out, p + QStringLiteral("使用者氏名30文字以下"), d, 60);
        add(out, p + QStringLiteral("使用者氏名31文字以上1行目"), d, 60);
        add(out, p + QStringLiteral("使用者氏名31文字以上2行目"), d, 60);
        add(out, p + QStringLiteral("使用者住所30文字以下"), d, 60);
        for (int n = 1; n <= 2; ++n)
            add(out, p + QStringLiteral("使用者住所60文字以下%1行目").arg(n), d, 60);
        for (int n = 1; n <= 3; ++n) {
            add(out, p + QStringLiteral("使用者住所90文字以下%1行目").arg(n), d, 60);
            add(out, p + QStringLiteral("使用者住所91文字以上%1行目").arg(n), d, 68);
        }
        add(out, p + QStringLiteral("定員"), d, 14, R);
        add(out, p + QStringLiteral("積載量"), d, 16, R);
        add(out, p + QStringLiteral("用途"), d, 12);
        add(out, p + QStringLiteral("総重量"), d, 16, R);
        add(out, p + QStringLiteral("保険期間"), d, 56, C);
        add(out, p + QStringLiteral("指定番号"), d, 24, C);
        add(out, p + QStringLiteral("最終検査申請日"), d, 24, R);
        for (int row = 1; row <= 3; ++row) {
            add(out, p + QStringLiteral("証書番号") + certificateRowSuffix(row), d, 24);
            add(out, p + QStringLiteral("保険会社") + certificateRowSuffix(row), d, 24);
        }
        add(out, p + QStringLiteral("走行距離"), d, 18, C);
        add(out, p + QStringLiteral("自重計適合証"), d, 2, C);
    }
    return out;
}

} // namespace lm::print
