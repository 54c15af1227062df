/*
 * Prints the chart sheet one page per call, each page as a complete print job. KartePrint::of
 * gathers what the pages have in common and Karte_VisitPage the values of one visit;
 * Karte_PrintPage then loads the layout, starts the job, draws the lines and the header, fills the
 * first page or a visit page, and ends the job. The drawing helpers place text by layout item
 * name, so the Japanese strings here are keys into the layout file as well as printed titles.
 * Karte_Pages supplies the page numbers both for the header and for the visit list on the first
 * page, which keeps the two in agreement.
 */
#include "reports/chart/karte_print.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

#include <algorithm>

namespace lm::reports
{

namespace
{

using recordbook::clip;
using recordbook::right;

// These two suffixes are part of the layout's item names: the first page and the visit pages share
// one layout, and the suffix selects the items that belong to the page being drawn.
const QString kFirst = QStringLiteral("(1枚目)");
const QString kLater = QStringLiteral("(2枚目以降)");
const QString kDateFormat = QStringLiteral("gggee年mm月dd日");
const QString kMonthFormat = QStringLiteral("gggee年mm月");
const QString kYearFormat = QStringLiteral("ggg ee年");

QString wide(const QString& text)
{
    return vb::StrConv(text, vb::vbWide);
}

// An invalid date prints as empty text, so a caller can pass a date that was never filled in
// without testing it first.
QString dateText(const QDate& d, const QString& format = kDateFormat)
{
    return d.isValid() ? ImDate_Format(QVariant(d), format) : QString();
}

// The insurance period as the paper prints it.
QString insurancePeriod(const KartePage& g)
{
    // The period needs both ends; with one date missing nothing prints, rather than a range open
    // on one side.
    if (!g.insurance[0].isValid() || !g.insurance[1].isValid())
        return QString();
    return dateText(g.insurance[0]) + QStringLiteral(" ～ ") + dateText(g.insurance[1]);
}

QString kmText(double km)
{
    return vb::Format(km, QStringLiteral("######0"));
}

// Draws the horizontal and vertical lines numbered 1 to 50 whose start and end points exist in the
// layout under this page's suffix. Numbers may have gaps, because a missing line is passed over
// and does not end the search.
void ruledLines(const QString& suffix)
{
    for (int n = 1; n <= 50; ++n)
        for (const QString& stem : {QStringLiteral("横線%1").arg(n), QStringLiteral("縦線%1").arg(n)}) {
            const QString from = stem + QStringLiteral("始点") + suffix,
                          to = stem + QStringLiteral("終点") + suffix;
            int i = 0, j = 0;
            // Both end points must be found before their positions are read; otherwise the line
            // would be drawn from or to the initial 0,0. The indexes i and j serve only this test.
            if (!print::Layout_FindItem(from, i) || !print::Layout_FindItem(to, j))
                continue;
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0, size = 0;
            print::Layout_ItemPos(from, x1, y1, size);
            print::Layout_ItemPos(to, x2, y2, size);
            print::Print_Line(x1, y1, x2, y2, false);
        }
}

// pageNo counts from 0 while the paper counts from 1: page 0 of a three-page sheet prints "1/3".
void header(const QString& suffix, int pageNo, int pageCount, const QString& copyName)
{
    clip(QStringLiteral("タイトル") + suffix, (QStringLiteral("カルテ（車歴管理票） ") + copyName).trimmed());
    clip(QStringLiteral("タイトル(発行日)") + suffix, QStringLiteral("発行"));
    clip(QStringLiteral("発行日") + suffix, ImDate_Format(QVariant(env::today()), kDateFormat));
    clip(QStringLiteral("タイトル(ページ)") + suffix, QStringLiteral("ページ"));
    clip(QStringLiteral("ページ") + suffix, QStringLiteral("%1/%2").arg(pageNo + 1).arg(pageCount));
}

// Prints a title and its value, each at its own layout item. A null titleItem leaves the title
// out, and rightAligned affects the value only.
void titled(const char16_t* titleItem, const char16_t* title, const QString& valueItem, const QString& value,
            bool rightAligned = false)
{
    if (titleItem)
        clip(QString::fromUtf16(titleItem), QString::fromUtf16(title));
    if (rightAligned)
        right(valueItem, value);
    else
        clip(valueItem, value);
}

// Fills the customer and vehicle page from the copy of the screen page held in the context, so it
// shows the fields as they were when that copy was taken. Most certificate codes go through
// wide(), while names and addresses print as they stand.
void firstPage(const KartePrint& p, const KartePages& pages)
{
    const KartePage& g = p.page;
    titled(u"タイトル(登録№)", u"登録№", QStringLiteral("登録№(1枚目)"), wide(p.regNo));
    titled(u"タイトル(メーカー)", u"メーカー", QStringLiteral("メーカー"), g.imText1[8]);
    titled(u"タイトル(車両型式)", u"車両型式", QStringLiteral("車両型式"), wide(g.imText1[9]));
    titled(u"タイトル(型式類別)", u"型式指定№-類別区分№", QStringLiteral("型式類別"),
           wide(g.imText1[13] + u'-' + g.imText1[21]));
    titled(u"タイトル(車台№)", u"車台№", QStringLiteral("車台№"), wide(g.imText1[10]));
    titled(u"タイトル(通称名)", u"通称名", QStringLiteral("通称名"), g.imText2[8]);
    titled(u"タイトル(エンジン)", u"エンジン", QStringLiteral("エンジン"), wide(g.imText1[11]));
    // The unit follows KartePrint's kw, which comes from the car model record, and not the page's
    // own kw text.
    titled(u"タイトル(排気量)", u"総排気量", QStringLiteral("排気量"),
           wide(g.imText1[20] + (p.kw ? QStringLiteral(" キロワット") : QStringLiteral(" リットル"))));
    titled(u"タイトル(初度登録)", u"年式", QStringLiteral("初度登録"),
           wide(dateText(g.date1[1], g.firstRegKind == DateKind::Year ? kYearFormat : kMonthFormat)));
    titled(u"タイトル(登録日)", u"登録/交付", QStringLiteral("登録日"), wide(dateText(g.date1[0])));
    titled(u"タイトル(満了日)", u"車検満了", QStringLiteral("満了日"), wide(dateText(g.date1[2])));
    titled(u"タイトル(使用者)", u"使用者", QStringLiteral("使用者氏名"), g.imText1[17]);
    clip(QStringLiteral("使用者住所"), g.imText1[19]);
    titled(u"タイトル(依頼者)", u"依頼者", QStringLiteral("依頼者氏名"), g.imText1[14]);
    clip(QStringLiteral("依頼者住所"), g.imText1[16]);
    clip(QStringLiteral("依頼者郵便№"), wide(QStringLiteral("〒") + g.imText2[5]));
    clip(QStringLiteral("依頼者電話№"), wide(g.imText2[6]));
    // A mail address prints as typed: in full-width letters it would be no address.
    clip(QStringLiteral("依頼者E-MAIL"), g.imText2[7]);
    titled(u"タイトル(自賠責)", u"自賠責", QStringLiteral("自賠責損保社名"), g.imText2[0]);
    titled(u"タイトル(証書№)", u"保険証明書№", QStringLiteral("自賠責証書№"), wide(g.imText2[1]));
    titled(u"タイトル(保険期間)", u"保険期間", QStringLiteral("保険期間"), wide(insurancePeriod(g)));
    titled(u"タイトル(適合証)(1枚目)", u"適合証", QStringLiteral("適合証交付№(1枚目)"),
           QStringLiteral("№") + g.imText2[3]);
    right(QStringLiteral("適合証交付日(1枚目)"), dateText(g.date2[6]));
    titled(u"タイトル(標章)(1枚目)", u"標章", QStringLiteral("標章交付有無(1枚目)"), g.imText2[4]);
    right(QStringLiteral("標章交付日(1枚目)"), dateText(g.date2[7]));
    titled(u"タイトル(申請日)(1枚目)", u"最終検査申請日", QStringLiteral("申請日(1枚目)"),
           dateText(g.date2[8]), true);
    titled(u"タイトル(最終受付)", u"最終受付", QStringLiteral("最終受付日"), wide(p.lastReception));
    titled(u"タイトル(店舗)", u"店舗/工場", QStringLiteral("店舗"), p.shop);
    titled(u"タイトル(担当者)", u"担当者", QStringLiteral("担当者"), p.receptionist);
    clip(QStringLiteral("タイトル(入庫歴)"), QStringLiteral("入庫歴"));
    clip(QStringLiteral("タイトル(受付時)"), QStringLiteral("（受付時）"));
    for (int i = 0; i < 5; ++i) {
        const int k = i + 1;
        // Page numbers of printed visits start at 2, since the customer and vehicle page is 1. A 0
        // therefore means that this visit has no page in the current choice, and the slot then
        // prints "未 発 行" in place of a page reference.
        const int page = pages.pageOf[size_t(i)];
        // A slot without a visit (no reception date, no mileage, no page) stays blank.
        if (!g.date2[size_t(i)].isValid() && g.mileage[size_t(i)] == 0 && page <= 0)
            continue;
        right(QStringLiteral("受付日(%1回目)(1枚目)").arg(k), dateText(g.date2[size_t(i)]));
        right(QStringLiteral("走行距離(%1回目)(1枚目)").arg(k),
              kmText(g.mileage[size_t(i)]) + QStringLiteral("㎞"));
        clip(QStringLiteral("別紙参照(%1回目)").arg(k),
             page > 0 ? QStringLiteral("別紙 %1/%2").arg(page).arg(pages.count) : QStringLiteral("未 発 行"));
    }
    clip(QStringLiteral("タイトル(メモ)"), QStringLiteral("メモ"));
    QStringList lines = Karte_MemoLines(g.memo);
    const int last = int(lines.size()) - 1;
    // Memo rows are 3.5 apart and placed by their index from the one layout item, so empty memo
    // lines keep their height. Row 38, the last one, sits 133 below the first.
    for (int r = 0; r <= last && r <= 38; ++r) {
        if (r == 38 && last > 38)
            lines[38] = wide(QStringLiteral("******* まだ続きがありますが､これ以上は印字できません *******"));
        print::Print_ItemClip(QStringLiteral("メモ"), lines[r], 0, print::AlignLeft, 0, float(r * 3.5), false,
                              -1);
    }
}

// Picks the text of a tyre or pad value in rising priority: the fallback, then a value above zero,
// then the "new" text. With the fallback "-----", a value of 0 prints the dashes, and a part
// flagged new prints the new text even when a value is stored. A new text of one character gets
// two blanks behind it, which makes it three characters long.
QString valueText(const QString& fallback, double value, bool isNew, const QString& newText)
{
    QString t = fallback;
    if (value > 0)
        t = FormatPattern(1, value);
    if (isNew)
        t = newText.size() == 1 ? newText + QStringLiteral("  ") : newText;
    return t;
}

// A twin tyre's text with its side word in front, six characters in all.
QString sided(const QChar side, const QString& text)
{
    // The side word is padded to fill what the text leaves of six characters: a three-character
    // value gets the word and two blanks, "-----" the word alone, and a text of six or more no
    // side word. The lower bound of 0 matters because left() returns the whole string for a
    // negative count.
    const QString prefix = (QString(side) + QString(5, u' ')).left(std::max<qsizetype>(0, 6 - text.size()));
    return prefix + text;
}

// The list's rows at their places, 4 mm apart, down to the 39th; when rows with something to print
// follow, the 40th row names how many instead.
void listRows(const QVector<KarteGridRow>& rows, const QString& item, bool parts)
{
    constexpr int kLastRow = 39;
    // A parts row with a quantity of zero or less counts as not printed. Work rows carry the
    // quantity 0 from Karte_FillSiji, so this test must stay limited to parts or the work list
    // would come out empty.
    const auto printed = [parts](const KarteGridRow& row) {
        return !row.text.isEmpty() && !(parts && row.quantity <= 0);
    };
    for (int r = 0; r < rows.size(); ++r) {
        const KarteGridRow& row = rows[r];
        if (r == kLastRow) {
            // The count starts at the 40th row itself, because the notice takes its place: with 45
            // printable rows, 39 are printed and the notice says 6. If the remaining rows have
            // nothing to print, no notice appears.
            const qsizetype more = std::count_if(rows.begin() + r, rows.end(), printed);
            if (more > 0)
                print::Print_ItemClip(item,
                                      wide(QStringLiteral("******* この他に%1点あり *******").arg(more)), 0,
                                      print::AlignLeft, 0, float(kLastRow * 4), false, -1);
            return;
        }
        // A skipped row leaves its place blank, as the position comes from the row's index and not
        // from a count of printed rows.
        if (!printed(row))
            continue;
        // The whole name, kept to its column by the print's fitting (set smaller, cut only below the
        // smallest size and the cut named), never cut unsaid.
        print::Print_ItemClip(item, row.text, 0, print::AlignLeft, 0, float(r * 4), false, -1);
        if (parts)
            print::Print_ItemText(QStringLiteral("使用数量"),
                                  vb::Format(double(row.quantity), QStringLiteral("#0.0")), print::AlignRight,
                                  0, float(r * 4), false);
    }
}

// Prints tread and pad values for eight wheel positions, two to an axle. The record keeps the
// inner or single tyre of wheel w at index w and the outer one at w + 8, while pads have one value
// per wheel at index w.
void wheels(const KartePrint& p, const KarteVisitPage& v)
{
    static const char16_t* kWheels[8] = {u"(前前左)", u"(前前右)", u"(前後左)", u"(前後右)",
                                         u"(後前左)", u"(後前右)", u"(後後左)", u"(後後右)"};
    const CarModelRec& m = p.model;
    // The order must match the axle index w / 2 and the name order in kWheels; wheel 5, "(後前右)",
    // belongs to axle 2 and so to 後前軸重.
    const qint64 weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    const KensaRec& k = v.kensa;
    // A value ends at its item and its unit follows it, clear of it.
    const auto text = [](const QString& item, const QString& t) {
        print::Print_ItemText(item, t, print::AlignRight, 0, 0, false);
        print::Print_ItemText(item, QStringLiteral("mm"), print::AlignLeft, 1, 0, false);
    };
    for (int w = 0; w < 8; ++w) {
        const QString P = QString::fromUtf16(kWheels[w]);
        const int a = w / 2;
        const QString& label = P;
        clip(QStringLiteral("ﾀｲﾔ") + P + QStringLiteral("(内)項目名"), label);
        const QString inner = valueText(QStringLiteral("-----"), k.タイヤ溝[size_t(w)],
                                        k.タイヤ新品[size_t(w)] == 1, p.newTyreText);
        // An axle without twin tyres prints one value with no side word and leaves the outer items
        // untouched, title included.
        if (k.Wタイヤ[size_t(a)] == 0) {
            text(QStringLiteral("ﾀｲﾔ") + P + QStringLiteral("内"), inner);
        } else {
            text(QStringLiteral("ﾀｲﾔ") + P + QStringLiteral("内"), sided(u'内', inner));
            clip(QStringLiteral("ﾀｲﾔ") + P + QStringLiteral("(外)項目名"), label);
            const QString outer = valueText(QStringLiteral("-----"), k.タイヤ溝[size_t(w + 8)],
                                            k.タイヤ新品[size_t(w + 8)] == 1, p.newTyreText);
            text(QStringLiteral("ﾀｲﾔ") + P + QStringLiteral("外"), sided(u'外', outer));
        }
        print::Print_SetColor();
        // A pad without a reading prints blank on an axle that has a weight or is flagged as
        // weight unknown, and dashes on an axle with neither. The unit "mm" follows in both cases.
        const QString padDefault =
            m.軸重不明[size_t(a)] == 1 || weights[a] > 0 ? QString() : QStringLiteral("-----");
        const QString pad =
            valueText(padDefault, k.パッド残り[size_t(w)], k.パッド新品[size_t(w)] == 1, p.newTyreText);
        clip(QStringLiteral("ﾗｲﾆﾝｸﾞ") + P + QStringLiteral("項目名"), label);
        text(QStringLiteral("ﾗｲﾆﾝｸﾞ") + P, pad);
    }
}

// Draws the page of one visit. Its section boxes govern only part of it: the work box the two
// lists and the inspection box the marks, while the titles, tyres, pads and certificate print for
// either choice.
void visitPage(const KartePrint& p, const KarteVisitPage& v)
{
    const int i = v.visit;
    clip(QStringLiteral("登録№(2枚目以降)"), wide(p.regNo));
    clip(QStringLiteral("受付日(2枚目以降)"), dateText(v.date));
    right(QStringLiteral("走行距離(2枚目以降)"), wide(kmText(v.mileage) + QStringLiteral("㎞")));
    clip(QStringLiteral("タイトル(作業指示)"), QStringLiteral("作業指示"));
    clip(QStringLiteral("タイトル(交換部品)"), QStringLiteral("交換部品"));
    if (p.choice.work[size_t(i)]) {
        listRows(v.work, QStringLiteral("作業指示"), false);
        listRows(v.parts, QStringLiteral("交換部品"), true);
    }
    clip(QStringLiteral("ﾀｲﾔﾀｲﾄﾙ"), QStringLiteral("タイヤ残溝　(Wﾀｲﾔの場合は、上段は内側/下段は外側)"));
    clip(QStringLiteral("ﾗｲﾆﾝｸﾞﾀｲﾄﾙ"), QStringLiteral("パッド・ライニング"));
    wheels(p, v);
    clip(QStringLiteral("タイトル(計測結果)"),
         QStringLiteral("計測結果 (○=適合  △=保安基準適合&社内基準不適合  ×=不適合  無印=未計測）"));
    const int b = p.bodyShapeNo;
    // The last column says whether the body shape has this test on the sheet: side slip only for
    // shapes 0 and 3, the parking brake for every shape but 2. A test that is not shown keeps its
    // title and loses only its mark.
    const struct {
        const char16_t* name;
        QString mark;
        bool shown;
    } tests[9] = {{u"サイドスリップ", v.marks.SST, b == 0 || b == 3},
                  {u"主ブレーキ", v.marks.BT, true},
                  {u"駐車ブレーキ", v.marks.PBT, b != 2},
                  {u"スピードメーター", v.marks.SMT, true},
                  {u"ヘッドライト", v.marks.HLT, true},
                  {u"排気ガス", v.marks.GAS, true},
                  {u"警音器", v.marks.HON, true},
                  {u"定常走行騒音", v.marks.RunNoise, true},
                  {u"排気騒音", v.marks.ExhNoise, true}};
    for (const auto& t : tests) {
        const QString name = QString::fromUtf16(t.name);
        clip(QStringLiteral("タイトル(") + name + u')', name);
        if (p.choice.inspection[size_t(i)] && t.shown)
            clip(QStringLiteral("合否(") + name + u')', t.mark);
    }
    titled(u"タイトル(適合証)(2枚目以降)", u"適合証", QStringLiteral("適合証交付№(2枚目以降)"),
           QStringLiteral("№") + v.cert.certNo);
    right(QStringLiteral("適合証交付日(2枚目以降)"), dateText(v.cert.certDate));
    titled(u"タイトル(標章)(2枚目以降)", u"標章", QStringLiteral("標章交付有無(2枚目以降)"),
           v.cert.stickerIssued);
    right(QStringLiteral("標章交付日(2枚目以降)"), dateText(v.cert.stickerDate));
    titled(u"タイトル(申請日)(2枚目以降)", u"最終検査申請日", QStringLiteral("申請日(2枚目以降)"),
           dateText(v.cert.applicationDate), true);
}

} // namespace

// The count starts at 1 for the customer and vehicle page, so incrementing it before the
// assignment yields the visit's 1-based number. Choosing visit indexes 1 and 3 gives them pages 2
// and 3 and a count of 3; an empty choice leaves a count of 1.
KartePages Karte_Pages(const KarteChoice& choice)
{
    KartePages p;
    for (int i = 0; i < 5; ++i)
        if (choice.chosen(i))
            p.pageOf[size_t(i)] = ++p.count;
    return p;
}

QString Karte_RegNoText(const std::array<QString, 4>& boxes)
{
    QStringList parts;
    for (const QString& b : boxes)
        parts << b.trimmed();
    // The outer trim removes the separators that empty boxes at either end would leave.
    return parts.join(u' ').trimmed();
}

// The appended line end closes the last line, so no remainder is left after the loop. "a" CR LF
// "b" gives "a", "b" and an empty entry; an empty memo gives two empty entries.
QStringList Karte_MemoLines(const QString& memo)
{
    // The memo as one record and its line end, read back line by line.
    const QString text = memo + QStringLiteral("\r\n");
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\r')
            continue;
        lines << text.mid(from, i - from);
        // Steps over the LF of a CR LF pair, which would otherwise open the next line.
        if (i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        from = i + 1;
    }
    lines << QString();
    return lines;
}

// Takes copies of the records and settings, so later edits on the screen do not reach pages still
// to be printed. The section choice is not filled here: until the caller sets it, the sheet
// consists of the customer and vehicle page alone.
KartePrint KartePrint::of(const KarteData& d, const KartePage& page, const QString& shownRegNo)
{
    namespace c1 = settings::prtinit::c1;
    const settings::PrtIniSettings& s = settings::prtIni();
    KartePrint p;
    p.dupForm = s.cond1.I[c1::kKarteDupForm] != 0;
    p.layout = p.dupForm ? QStringLiteral("カルテ(ヴァントレル)") : QStringLiteral("カルテ(白紙A4縦)");
    // The horizontal offset comes from the higher index, 43, and the vertical one from 42.
    p.ofsX = s.FormPos[43];
    p.ofsY = s.FormPos[42];
    p.regNo = shownRegNo;
    p.page = page;
    p.lastReception = ImDate_Format(QVariant(d.customer.受付日[0]), kDateFormat);
    p.shop = d.customer.受付店舗;
    p.receptionist = d.customer.受付者;
    p.kw = d.model.排気量kw == 1;
    p.model = d.model;
    p.bodyShapeNo = d.BodyShapeNo;
    // The setting replaces the struct's default even when it is empty; a new tyre then prints no
    // text before its unit.
    p.newTyreText = s.cond1.S[c1::kNewTyreText];
    return p;
}

// The index picks only the date and the mileage from the page. Work, parts and inspection come
// from whatever visit `d` holds, so that visit's records must be loaded before the call, or the
// page would mix two visits.
KarteVisitPage Karte_VisitPage(const KarteData& d, const KartePage& page, int visit, const QDate& today)
{
    KarteVisitPage v;
    v.visit = visit;
    v.date = page.date2[size_t(visit)];
    v.mileage = page.mileage[size_t(visit)];
    v.work = Karte_FillSiji(d.work);
    v.parts = Karte_FillBuhin(d.parts, d.service, today);
    v.kensa = d.kensa;
    v.marks = Karte_JudgeMarks(d.kensa, Karte_MarkInputs(d));
    v.cert = Karte_VisitCert(d.kensa);
    return v;
}

// A null `visit` prints the customer and vehicle page whatever pageNo is, though the header still
// shows pageNo. The number is not checked against the choice; the caller has to pass the one that
// Karte_Pages gives, less one.
service::SheetPrinted Karte_PrintPage(const KartePrint& p, int pageNo, const QString& copyName,
                                      const KarteVisitPage* visit)
{
    try {
        print::Layout_Load(p.layout, false);
    } catch (const print::LayoutError&) {
        // The screen disables its print without the layout; a file gone since prints the paper empty.
    }
    if (!print::Printer_Select(21, p.layout, p.ofsX, p.ofsY))
        return service::SheetPrinted::NoPrinter;
    print::Print_SetColor(print::kBlack);
    // The pages are worked out again on each call, so the choice must stay the same through a run
    // for the numbers on its sheets to agree.
    const KartePages pages = Karte_Pages(p.choice);
    // The same condition selects the page body below. The two must change together, or one page's
    // header and lines would be combined with the other's contents.
    const QString suffix = pageNo == 0 || !visit ? kFirst : kLater;
    if (!p.dupForm)
        ruledLines(suffix);
    header(suffix, pageNo, pages.count, copyName);
    if (pageNo == 0 || !visit)
        firstPage(p, pages);
    else
        visitPage(p, *visit);
    return print::Print_EndDoc() ? service::SheetPrinted::Printed : service::SheetPrinted::NotDelivered;
}

} // namespace lm::reports
