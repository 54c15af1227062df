// The item names of the conformity-certificate layouts: the paper certificate and its sticker (保適), the
// page of the electronic certificate's copy (保適(電子)) and the sheets of the issue register (台帳(…)).
#include "print/layout_items.h"

namespace lm::print
{

namespace
{

using align::C;
using align::L;
using align::R;

// Appends one entry; left alignment is the default, so callers name R or C only where a value ends
// at its item or is centred on it. Entries keep the order of the calls, and nothing here checks
// for a name that is already in the list.
void add(QVector<LayoutItemName>& out, const QString& name, LayoutDoc doc, int chars, ItemAlign align = L)
{
    out.append({name, doc, chars, align});
}

// A dated item of the paper certificate: the era text and the year, month and day in the plain, the
// era-letter and the era-name families.
void addDated(QVector<LayoutItemName>& out, const QString& stem, LayoutDoc d)
{
    // These two suffixes serve twice: directly after the stem they name the era text itself, and
    // after a part they name that part's family. For 検査日 that gives 検査日(元号)(漢字) for the era and
    // 検査日(年)(元号)(漢字) for the year that goes with it.
    const QString letter = QStringLiteral("(元号)(アルファベット)"), name = QStringLiteral("(元号)(漢字)");
    add(out, stem + letter, d, 2, R);
    add(out, stem + name, d, 4, R);
    // The empty family gives the plain names, such as 検査日(年). Three families of three parts plus
    // the two era texts make eleven items for each stem.
    for (const QString& family : {QString(), letter, name})
        for (const QString& part : {QStringLiteral("(年)"), QStringLiteral("(月)"), QStringLiteral("(日)")})
            add(out, stem + part + family, d, 2, R);
}

} // namespace

// Gives the bracketed suffix of an insurance row, used by the paper certificate and by the
// electronic one, so both name their rows alike. Rows count from 1; a value other than 1 or 2
// yields (下), so a caller has to stay within 1 to 3 for the names to remain distinct.
QString certificateRowSuffix(int row)
{
    return row == 1 ? QStringLiteral("(上)") : row == 2 ? QStringLiteral("(中)") : QStringLiteral("(下)");
}

// The fields that can be struck out, as the bare words that certificateItemNames() puts between
// the brackets of its 斜線 items. The colon is the separator, so a name must not contain one, and
// the colon at the end of the first literal has to stay: without it 最終申請日 and 保険1行目 would merge
// into one name.
QStringList certificateStrikeNames()
{
    return QStringLiteral(
               "登録番号:使用者氏名:使用者住所:乗車定員:用途:最大積載量:車両総重量:保険期間:最終申請日:"
               "保険1行目:契約者1行目:保険2行目:契約者2行目:保険3行目:走行距離:契約者3行目")
        .split(QLatin1Char(':'));
}

// Builds a new list on each call, with certificate and sticker together under
// LayoutDoc::Certificate. The character counts are half-width columns, where a full-width
// character takes two; 0 is given to items that are not measured in characters, such as frames,
// strokes and the lines fitted to a width.
QVector<LayoutItemName> certificateItemNames()
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::Certificate;
    // 保/限 of the two places: the circles (their size is the radius) and the cancel runs of "=".
    for (const QString& p : {QStringLiteral("1"), QStringLiteral("2")}) {
        add(out, QStringLiteral("保○") + p, d, 2, C);
        add(out, QStringLiteral("限○") + p, d, 2, C);
        // The cancel run of the first place is twice as long as that of the second, 30 columns
        // against 15, and 保 and 限 share the length within a place.
        const int run = p == QStringLiteral("1") ? 30 : 15;
        add(out, QStringLiteral("保取消線") + p, d, run);
        add(out, QStringLiteral("限取消線") + p, d, run);
    }
    add(out, QStringLiteral("交付番号"), d, 6);
    add(out, QStringLiteral("中予構○"), d, 2, C);
    add(out, QStringLiteral("中予構"), d, 2);
    addDated(out, QStringLiteral("交付日"), d);
    add(out, QStringLiteral("指定番号"), d, 12);
    // The number is part of the item name, so 事業者名1 to 事業者名5 are five separate items and not one
    // item with five lines.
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
    // The leading figure is the number of lines the address is broken into and the last one the
    // line itself: 3行2 is the second of three lines. The 縮 variants exist for the two-line form
    // only, so it can have a position of its own for each line of that variant.
    for (const QString& f :
         {QStringLiteral("1行"), QStringLiteral("2行1"), QStringLiteral("2行2"), QStringLiteral("2行1縮"),
          QStringLiteral("2行2縮"), QStringLiteral("3行1"), QStringLiteral("3行2"), QStringLiteral("3行3")})
        add(out, QStringLiteral("使用者住所") + f, d, 0);
    for (int row = 1; row <= 3; ++row) {
        // The row suffix stands between the stem and the line form, so the second line of the
        // middle row's certificate number is 証書番号(中)2行2. Changing the order of these parts would
        // change each item name of the three rows.
        const QString s = certificateRowSuffix(row);
        for (const QString& f : {QStringLiteral("1行"), QStringLiteral("2行1"), QStringLiteral("2行2")}) {
            add(out, QStringLiteral("証書番号") + s + f, d, 16);
            add(out, QStringLiteral("保険会社") + s + f, d, 8);
        }
        // The contractor takes the same eight line forms as the user's address above, while the
        // certificate number and the insurer stop at two lines and have no 縮 variant.
        for (const QString& f : {QStringLiteral("1行"), QStringLiteral("2行1"), QStringLiteral("2行2"),
                                 QStringLiteral("2行1縮"), QStringLiteral("2行2縮"), QStringLiteral("3行1"),
                                 QStringLiteral("3行2"), QStringLiteral("3行3")})
            add(out, QStringLiteral("契約者名") + s + f, d, 0);
        // The circle and the 使 belong to the one-line form only; the two-line and three-line forms
        // of a contractor have no such items.
        add(out, QStringLiteral("契約者名") + s + QStringLiteral("1行○"), d, 2, C);
        add(out, QStringLiteral("契約者名") + s + QStringLiteral("1行使"), d, 2);
    }
    // Capacity, load and weight: single, two-line and tractor values; the capacity and the tractor's
    // values end at their items, load and weight start there.
    for (const QString& stem :
         {QStringLiteral("乗車定員"), QStringLiteral("最大積載量"), QStringLiteral("車両総重量")}) {
        // The choice applies to the plain, 1 and 2 items of a stem. The tractor items below pass R
        // themselves, so 最大積載量1 starts at its item while 最大積載量1(トラクター) ends at its own.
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
    // Two items for each strikable field, for example 斜線1(用途) and 斜線2(用途). With the sixteen names
    // of certificateStrikeNames() this makes 32 items, and a name added there appears here without
    // further change.
    for (const QString& s : certificateStrikeNames()) {
        add(out, QStringLiteral("斜線1(") + s + QLatin1Char(')'), d, 0);
        add(out, QStringLiteral("斜線2(") + s + QLatin1Char(')'), d, 0);
    }
    // The sticker, printed from the same layout on its own sheet.
    addDated(out, QStringLiteral("標章交付日"), d);
    // The expiry on the sticker has a month and a day but no year or era, so addDated() is not
    // used here; it would add nine more names that this layout does not list.
    add(out, QStringLiteral("標章満了日(月)"), d, 2, R);
    add(out, QStringLiteral("標章満了日(日)"), d, 2, R);
    add(out, QStringLiteral("標章車両登録番号3"), d, 21);
    return out;
}

// The fixed texts of the electronic certificate, each with its item and alignment. The table is
// built on the first call and lives until the program ends, so callers may keep the reference. The
// item names are bare: eCertificateItemNames() puts 項目名- in front, which keeps the label of 検査日
// apart from the value item 検査日.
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
    // One column goes to ASCII and to the half-width forms from U+FF61 to U+FF9F, which include
    // half-width katakana; the rest, the full-width space included, takes two. An empty text gives
    // 0.
    for (const QChar c : text)
        n += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
    return n;
}

// Lists the sticker once and then the same set of items twice, for the certificate and for its
// copy. ruleLines is the number of ruled lines in each of the two parts; with 0 or less no line
// items are added and the other items stay as they are.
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
    // As on the paper sticker, the expiry has only month and day, while the date of issue above
    // has the full set of era and family names.
    add(out, QStringLiteral("標章有効期限(月)"), d, 2, R);
    add(out, QStringLiteral("標章有効期限(日)"), d, 2, R);
    add(out, QStringLiteral("標章車両登録番号"), d, 32);
    // The certificate part and, under "控-", the copy part.
    for (const QString& p : {QString(), QStringLiteral("控-")}) {
        for (int n = 0; n < ruleLines; ++n) {
            // The number is padded to two digits and counts from 00, so with ruleLines = 3 the
            // last line is 適合証-線02. Each line gives two items, its start 始点 and its end 終点, and
            // both are needed to place it. In the copy the same name begins with 控-.
            const QString rule = p + QStringLiteral("適合証-線%1").arg(n, 2, 10, QLatin1Char('0'));
            add(out, rule + QStringLiteral("始点"), d, 0);
            add(out, rule + QStringLiteral("終点"), d, 0);
        }
        // Width and alignment come from the label table, so an edited text brings its new width
        // along. The part's prefix stands before the label's: 控-項目名-検査日, not 項目名-控-検査日.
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
        // The names carry the length of text they are meant for, in characters, while the count is
        // in columns: 30 full-width characters take 60. A name of 31 characters or more has two
        // items, one for each line.
        add(out, p + QStringLiteral("使用者氏名30文字以下"), d, 60);
        add(out, p + QStringLiteral("使用者氏名31文字以上1行目"), d, 60);
        add(out, p + QStringLiteral("使用者氏名31文字以上2行目"), d, 60);
        add(out, p + QStringLiteral("使用者住所30文字以下"), d, 60);
        for (int n = 1; n <= 2; ++n)
            add(out, p + QStringLiteral("使用者住所60文字以下%1行目").arg(n), d, 60);
        // Both three-line forms of the address are listed line by line. Up to 90 characters fit
        // three lines of 30, hence 60 columns each; from 91 on the lines have 68 columns, room for
        // 34 full-width characters each and 102 in all.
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
        // The insurance rows share their suffixes with the paper certificate but have one item per
        // value and row, without the one-line and two-line forms.
        for (int row = 1; row <= 3; ++row) {
            add(out, p + QStringLiteral("証書番号") + certificateRowSuffix(row), d, 24);
            add(out, p + QStringLiteral("保険会社") + certificateRowSuffix(row), d, 24);
        }
        add(out, p + QStringLiteral("走行距離"), d, 18, C);
        add(out, p + QStringLiteral("自重計適合証"), d, 2, C);
    }
    return out;
}

// The fixed texts repeated in the rows of the register's frame. registerItemNames() takes both the
// item names and the widths from here, so a changed text also changes the width listed for 様式1.
const QVector<RegisterFrameText>& registerFrameRowTexts()
{
    // The points stand between year, month and day and the spaces leave room for the figures. The
    // width is 4 + 2 + 3 + 2 = 11 columns, since each full-width point counts two.
    const QString separator = QStringLiteral("    ・   ・");
    static const QVector<RegisterFrameText> texts = {
        {QStringLiteral("交付年月日(区切り)"), separator},
        {QStringLiteral("完成検査(区切り)"), separator},
        {QStringLiteral("車種別(項目1)"), QStringLiteral("普乗  普貨  大特")},
        {QStringLiteral("車種別(項目2)"), QStringLiteral("小乗  小貨  軽  ニ")},
        {QStringLiteral("適合標章(項目)"), QStringLiteral("有 ・ 無")},
        {QStringLiteral("保険期間(自)(区切り)"), separator},
        {QStringLiteral("保険期間(至)(区切り)"), separator},
        {QStringLiteral("申請日(区切り)"), separator},
        {QStringLiteral("確認報告(区切り)"), separator},
    };
    return texts;
}

// The title and column headings of the register's frame, built once on first use like the row
// texts. A heading set in several lines has one item for each line, numbered タイトル1, タイトル2 and so
// on, because each line is placed by itself.
const QVector<RegisterFrameText>& registerFrameHeadings()
{
    static const QVector<RegisterFrameText> texts = [] {
        // Each pair is the item name and then its text. The spaces at the ends and between the
        // characters set the headings to their width and are counted by columnsOf(), so they must
        // not be trimmed.
        const char16_t* headings[][2] = {
            {u"NO(タイトル)", u"No"},
            {u"適合証(タイトル1)", u"適 合 証"},
            {u"適合証(タイトル2)", u" (標章) "},
            {u"適合証(タイトル3)", u"交付番号"},
            {u"交付年月日(タイトル)", u"交付年月日"},
            {u"完成検査(タイトル1)", u"完成検査"},
            {u"完成検査(タイトル2)", u"年 月 日"},
            {u"交付の種類(タイトル)", u" 交 付 の 種 類"},
            {u"交付の種類(継)(タイトル)", u"継"},
            {u"交付の種類(中)(タイトル)", u"中"},
            {u"交付の種類(予)(タイトル)", u"予"},
            {u"交付の種類(限)(タイトル)", u"限"},
            {u"車種別(タイトル)", u"車 種 別"},
            {u"登録番号(タイトル)", u"登 録 番 号"},
            {u"車両番号(タイトル)", u"車 両 番 号"},
            {u"依頼者名(タイトル)", u"依 頼 者 名"},
            {u"保険期間(タイトル)", u"保険期間"},
            {u"保険期間(自)(タイトル)", u"自:年月日"},
            {u"保険期間(至)(タイトル)", u"至:年月日"},
            {u"適合標章(タイトル1)", u"適合標章"},
            {u"適合標章(タイトル2)", u"交付状況"},
            {u"申請日(タイトル1)", u"最終検査"},
            {u"申請日(タイトル2)", u"申 請 日"},
            {u"検査員印(タイトル)", u"検査員印"},
            {u"責任者(タイトル1)", u"事業場管"},
            {u"責任者(タイトル2)", u"理責任者"},
            {u"責任者(タイトル3)", u"(交付権限"},
            {u"責任者(タイトル4)", u"受任者)印"},
            {u"代務者印(タイトル1)", u"代務者"},
            {u"代務者印(タイトル2)", u"印"},
            {u"確認報告(タイトル1)", u"確認報告"},
            {u"確認報告(タイトル2)", u"年月日"},
            {u"確認報告(タイトル3)", u"印"},
            {u"備考(タイトル)", u" 備  考 "},
            {u"詳細(タイトル)", u"交付の種類欄　　　継：継続検査　　　中；中古車新規検査　　　予：予備検査"
                                u"　　　限：限定保安基準適合証"},
        };
        // The title stands apart from the table because its gap is made at run time. Title and 別紙2
        // are a single text held apart by 130 half-width spaces: 34 + 130 + 5 = 169 columns, so
        // the place of 別紙2 depends on the font's space width.
        QVector<RegisterFrameText> out{
            {QStringLiteral("表題"), QStringLiteral("保安基準適合証等交付及び代務決済簿") +
                                         QString(130, u' ') + QStringLiteral("別紙2")}};
        for (const auto& h : headings)
            out.append({QString::fromUtf16(h[0]), QString::fromUtf16(h[1])});
        return out;
    }();
    return texts;
}

// The nine register layouts: the standard one, 様式1 to 様式7 and 北海道. registerItemNames() recognises
// the standard layout and 様式6 by comparing the whole name and takes the number of a form from its
// sixth character, so a change in spelling here has to be made there too.
QStringList registerLayoutNames()
{
    QStringList names{QStringLiteral("台帳(標準)")};
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("台帳(様式%1)").arg(n);
    names << QStringLiteral("台帳(北海道)");
    return names;
}

namespace
{

// A date of a register row: (年), (月), (日) ending at their items; the short format has no year.
void addRegisterDate(QVector<LayoutItemName>& out, const QString& stem, bool withYear)
{
    const LayoutDoc d = LayoutDoc::Register;
    // The year is left out as an item altogether, not listed with a width of 0, so a short-format
    // layout has no (年) name for this date.
    if (withYear)
        add(out, stem + QStringLiteral("(年)"), d, 2, R);
    add(out, stem + QStringLiteral("(月)"), d, 2, R);
    add(out, stem + QStringLiteral("(日)"), d, 2, R);
}

// Adds a two-column mark for each word. With an empty stem the word is the whole name, such as
// 継マーク; with a stem that ends in an open bracket the bracket is closed after the word, so 車種マーク(
// and 軽 give 車種マーク(軽).
void addWordMarks(QVector<LayoutItemName>& out, const QString& stem, const QStringList& words)
{
    for (const QString& w : words)
        add(out, stem + w + (stem.endsWith(u'(') ? QStringLiteral(")") : QString()), LayoutDoc::Register, 2);
}

// Splits a colon-separated list. Empty parts are kept, so a doubled or trailing colon would
// produce an item without its word.
QStringList words(const char16_t* list)
{
    return QString::fromUtf16(list).split(u':');
}

} // namespace

// Builds the items of one register layout in three steps: the row, which differs most between the
// layouts, then the fields common to the rows, then the sheet with its totals and office block. A
// name that is neither the standard layout nor a 様式 falls into form 0 and gets the same items as
// 北海道.
QVector<LayoutItemName> registerItemNames(const QString& layoutName)
{
    QVector<LayoutItemName> out;
    const LayoutDoc d = LayoutDoc::Register;
    const bool standard = layoutName == QStringLiteral("台帳(標準)");
    const bool form6 = layoutName == QStringLiteral("台帳(様式6)");
    const bool shortRow = standard || form6;
    // In 台帳(様式3) the figure is at index 5, after 台, 帳, the bracket, 様 and 式. One character is
    // read, so form numbers have a single digit; toInt() gives 0 if it is not a figure.
    const int form = layoutName.startsWith(QStringLiteral("台帳(様式"))
                         ? layoutName.mid(5, 1).toInt()
                         : 0; // 0: the standard or the 北海道 layout
    for (int n = 1; n <= 3; ++n)
        add(out, QStringLiteral("支庁情報%1").arg(n), d, 0);
    // The standard layout and 様式6 use the short row: dates of issue and inspection without a year,
    // one 車種マーク for the vehicle class and no columns for 年式, 車名, 型式, the client's address or 備考.
    if (shortRow) {
        add(out, QStringLiteral("交付番号"), d, 6, R);
        addRegisterDate(out, QStringLiteral("適合証交付日"), false);
        addWordMarks(out, QString(), words(u"継マーク:中マーク:構マーク"));
        addRegisterDate(out, QStringLiteral("完成検査日"), false);
        if (form6)
            addWordMarks(out, QString(), words(u"保マーク:限マーク"));
        add(out, QStringLiteral("車両登録番号1"), d, 8);
        add(out, QStringLiteral("車両登録番号2"), d, 12);
        add(out, QStringLiteral("車種マーク"), d, 2);
        for (const QString& n : words(u"依頼者氏名:依頼者氏名1:依頼者氏名2"))
            add(out, n, d, 26);
        addRegisterDate(out, QStringLiteral("標章発行日"), false);
    } else {
        add(out, QStringLiteral("交付番号"), d, 6);
        addRegisterDate(out, QStringLiteral("適合証交付日"), true);
        // 様式1 is the smallest of the long rows: it has the four marks but no sticker date, vehicle
        // details, client's address or 車検満了日. The other long rows get these in the branch below.
        if (form == 1) {
            addWordMarks(out, QString(), words(u"継マーク:中マーク:予マーク:限マーク"));
        } else {
            addRegisterDate(out, QStringLiteral("標章発行日"), true);
            // How the kind of certificate is shown depends on the form: 2 and 3 have a mark for
            // each kind, 4 and 5 a single item that takes the character itself, and 7 two marks in
            // brackets. The 北海道 layout matches none of these and gets no such item.
            if (form == 2 || form == 3)
                addWordMarks(out, QString(), words(u"継マーク:中マーク:予マーク:限マーク"));
            else if (form == 4 || form == 5)
                add(out, QStringLiteral("継中構限文字"), d, 2);
            else if (form == 7)
                addWordMarks(out, QString(), words(u"適合証マーク(適):適合証マーク(限)"));
            add(out, QStringLiteral("年式"), d, 11);
            add(out, QStringLiteral("車名"), d, 16);
            add(out, QStringLiteral("型式"), d, 12);
            for (const QString& n : words(u"依頼者住所:依頼者住所1:依頼者住所2"))
                add(out, n, d, 20);
            addRegisterDate(out, QStringLiteral("車検満了日"), true);
        }
        addRegisterDate(out, QStringLiteral("完成検査日"), true);
        if (form == 3)
            add(out, QStringLiteral("検査時走行距離"), d, 6, R);
        if (form == 0) // the 北海道 layout: the registration number on one line
            add(out, QStringLiteral("車両登録番号"), d, 20);
        else
            for (const auto& [n, chars] : {std::pair{u"車両登録番号1", 11}, {u"車両登録番号2", 8}})
                add(out, QString::fromUtf16(n), d, chars);
        for (const QString& n : words(u"依頼者氏名:依頼者氏名1:依頼者氏名2"))
            add(out, n, d, 20);
        for (const QString& n : words(u"備考:備考1:備考2"))
            add(out, n, d, 6);
        // Indexed directly by the form number, so the order of the rows must not change. Entry 0
        // is empty for 北海道 and entry 6 because 様式6 takes the short row and does not come here.
        const char16_t* classes[8] = {
            nullptr,
            u"普貨:普乗用:小貨:小乗:大特:軽:二",
            u"普貨:普乗合:普乗:普特:小貨:小乗:小特:大特:軽:小二",
            u"普貨:その他:普乗:普特:小貨:小乗:小特:軽:小二",
            u"普貨:普乗合:普乗用:普特:小貨:小乗:小特三二:大特:軽",
            u"普貨:普乗合:普乗用:普特:小貨:小乗:小特三二:大特:軽",
            nullptr,
            u"普大:普中:普小:普乗:小四:小三:小二:軽:大特",
        };
        // The range test keeps a name with the figure 8 or 9 from reading past the eight entries,
        // and the null test skips a form without classes. 様式1 gets seven class marks, forms 2 to 5
        // and 7 nine each.
        if (form >= 1 && form <= 7 && classes[form])
            addWordMarks(out, QStringLiteral("車種マーク("), words(classes[form]));
    }
    for (const QString& n : words(u"車台番号:車台番号1:車台番号2"))
        add(out, n, d, 10);
    addRegisterDate(out, QStringLiteral("最終検査申請日"), true);
    addRegisterDate(out, QStringLiteral("保険期間(自)"), true);
    addRegisterDate(out, QStringLiteral("保険期間(至)"), true);
    // The long rows other than 様式1 have added this date already, so the test keeps it from being
    // listed twice. Here it has its year, unlike the other dates of the short row.
    if (shortRow)
        addRegisterDate(out, QStringLiteral("車検満了日"), true);
    addWordMarks(out, QString(), words(u"標章交付有:標章交付無"));
    // The sheet: subtotals, the sticker total, the unclassified line and the office-name block.
    if (standard) {
        add(out, QStringLiteral("適合証小計"), d, 2, R);
        add(out, QStringLiteral("適合標章小計"), d, 2, R);
    } else if (form == 3) {
        // 様式3 counts certificates and stickers separately for each class, 2 × 9 = 18 items. The
        // words are the same nine as in its 車種マーク list, only in another order, so a class renamed
        // in one list has to be renamed in the other.
        for (const QString& stem : {QStringLiteral("適合証小計("), QStringLiteral("適合標章小計(")})
            for (const QString& w : words(u"普貨:普乗:普特:小貨:小乗:小特:小二:軽:その他"))
                add(out, stem + w + u')', d, 3, R);
    } else if (form == 4 || form == 5) {
        // These two forms have subtotals for the certificates only; their stickers appear just in
        // the total below. The classes match the 車種マーク lists of forms 4 and 5.
        for (const QString& w : words(u"普貨:普乗合:普乗用:普特:小貨:小乗:小特三二:大特:軽"))
            add(out, QStringLiteral("適合証小計(") + w + u')', d, 3, R);
    }
    add(out, QStringLiteral("適合標章計"), d, 2, R);
    add(out, QStringLiteral("車種不明表題"), d, 8);
    add(out, QStringLiteral("車種不明台数"), d, 7, R);
    for (int n = 1; n <= 5; ++n)
        add(out, QStringLiteral("事業所名%1").arg(n), d, 40);
    add(out, QStringLiteral("指定番号"), d, 12);
    // Only 様式1 has the texts of its frame as items. The widths are measured from the texts: a date
    // separator gives 11 and the heading No gives 2. The running number NO is an item of its own
    // beside its heading NO(タイトル).
    if (form == 1) {
        for (const RegisterFrameText& t : registerFrameRowTexts())
            add(out, t.item, d, columnsOf(t.text));
        add(out, QStringLiteral("NO"), d, 2);
        for (const RegisterFrameText& t : registerFrameHeadings())
            add(out, t.item, d, columnsOf(t.text));
    }
    return out;
}

} // namespace lm::print
