// The vehicle-data section of the edition-1 record book: the entry, its dispatch by layout, the print
// rules the layouts share, and the sections of layouts 1 and 5.

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/model_values.h"
#include "recordbook/older_nuke_rules.h"
#include "recordbook/older_sections.h"
#include "recordbook/vehicle_sections.h"
#include "vehicle/value_formats.h"

namespace lm::recordbook::older
{

// A run of three blanks acts as a line break and wins over the width n, so the two parts of such a
// text are not cut by count and the result is never marked single. Without one, the squeezed text
// is cut by position: with n = 18 the first line takes characters 1 to 18, the second 19 to 36,
// and the rest is dropped.
SplitLines SplitLines_Of(const QString& text, int n, bool flexible)
{
    SplitLines l;
    // The search runs on a narrowed copy so that full-width blanks count as well, while the two
    // parts are taken from the original text and keep its character widths.
    if (const int p = tripleBlankAt(vb::StrConv(text, vb::vbNarrow)); p > 0) {
        l.first = Text_SqueezeBlanks(text.left(p - 1));
        l.second = Text_SqueezeBlanks(text.mid(p + 1));
        return l;
    }
    const QString s = Text_SqueezeBlanks(text);
    l.first = chars(s, 1, n);
    l.second = chars(s, n + 1, 2 * n);
    // Only a caller with a separate one-line item asks for this. The whole squeezed text then goes
    // into one, and first still holds its first n characters.
    if (flexible && l.second.trimmed().isEmpty()) {
        l.single = true;
        l.one = s;
    }
    return l;
}

namespace rules
{

// PrtKeepBlanks belongs to the print state that other items share, so the old value is put back
// after the call. Without that, one item printed with its blanks would change how later items are
// printed.
void text(const QString& item, const QString& value, bool keepBlanks)
{
    print::PrintState& ps = print::printState();
    const bool was = ps.PrtKeepBlanks;
    ps.PrtKeepBlanks = keepBlanks;
    print::Print_ItemClip(item, value, 0, print::AlignLeft, 0, 0, false, -1);
    ps.PrtKeepBlanks = was;
}

void text50(const QString& item, const QString& value)
{
    print::Print_ItemFitted(item, value, 50);
}

void circle(const QString& item)
{
    text(item, QStringLiteral("○"));
}

QString dashes(int n)
{
    return QString(n, u'-');
}

// The upper name and address are left out only when CurChukoShinki is set and UsedNewPrint is not
// 1.
bool upperShown(const OlderBook& b)
{
    return !b.ctx.CurChukoShinki || b.ctx.settings.UsedNewPrint == 1;
}

// Setting 0 picks 使用者, and other values pick 依頼者. The upper and lower blocks read separate
// settings, so one page can show 使用者 above and 依頼者 below. upperAddress has to test the same
// setting, or name and address would come from different persons.
QString upperName(const OlderBook& b)
{
    const KokyakuRec& k = b.ctx.kokyaku;
    return b.ctx.settings.NameAddressUpper == 0 ? k.使用者 : k.依頼者;
}

QString upperAddress(const OlderBook& b)
{
    const KokyakuRec& k = b.ctx.kokyaku;
    return b.ctx.settings.NameAddressUpper == 0 ? k.使用者住所 : k.依頼者住所;
}

// Same choice as upperName but driven by NameAddressLower, which lowerAddress must share.
QString lowerName(const OlderBook& b)
{
    const KokyakuRec& k = b.ctx.kokyaku;
    return b.ctx.settings.NameAddressLower != 0 ? k.依頼者 : k.使用者;
}

QString lowerAddress(const OlderBook& b)
{
    const KokyakuRec& k = b.ctx.kokyaku;
    return b.ctx.settings.NameAddressLower != 0 ? k.依頼者住所 : k.使用者住所;
}

// Both items are passed on even for a short text, the second one then with an empty string.
void pairLines(const QString& value, int n, const QString& first, const QString& second)
{
    const SplitLines l = SplitLines_Of(value, n, false);
    text(first, l.first);
    text(second, l.second);
}

// The form has one item for a text that fits on one line and another pair for a split text, so
// exactly one of the two sets is filled. With n = 23, a 30-character name without a triple blank
// goes to 2_1 as 23 characters and to 2_2 as 7.
void flexibleLines(const QString& value, int n, const QString& stem)
{
    const SplitLines l = SplitLines_Of(value, n, true);
    if (l.single) {
        text(stem + QStringLiteral("1"), l.one);
    } else {
        text(stem + QStringLiteral("2_1"), l.first);
        text(stem + QStringLiteral("2_2"), l.second);
    }
}

// The stored number is used unless CurChukoShinki is set. In that case the result is a run of
// dashes, or an empty string when UsedNewPlateLine is 0 and the caller did not insist on dashes.
QString regNo(const OlderBook& b, int dashRun, bool alwaysDashes)
{
    if (!b.ctx.CurChukoShinki)
        return b.ctx.RegNoText;
    return alwaysDashes || b.ctx.settings.UsedNewPlateLine != 0 ? dashes(dashRun) : QString();
}

// Layouts differ only in how the second part is placed: through right() or through the
// left-aligned text().
void chassis(const OlderBook& b, bool secondRight)
{
    const QString v = b.ctx.sharyo.車台番号;
    const TwoLines l = chassisLines(v, 12);
    const QString &one = l.first, &two = l.second;
    text(QStringLiteral("車台番号1"), one);
    if (secondRight)
        right(QStringLiteral("車台番号2"), two);
    else
        text(QStringLiteral("車台番号2"), two);
}

// The year test also rejects the zero date of VB, 30 December 1899, which is valid as a date but
// stands for an empty field. The first year accepted is 1901.
bool hasDate(const QDateTime& d)
{
    return d.isValid() && d.date().year() > 1900;
}

// Gives the year within the Japanese era, not the calendar year, and 0 when the formatted text has
// no number. Callers treat 0 as nothing to print.
int eraYear(const QDate& d)
{
    return vb::ValInt(Wareki_Format(d, QStringLiteral("e"))).value_or(0);
}

void numberIfAbove0(const QString& item, int value)
{
    if (value > 0)
        right(item, FormatPattern(0, value));
}

// The prefix and a unit suffix together make the item name, so 受付 leads to 受付(年), 受付(月) and 受付(日).
// The month has no switch and is printed for any accepted date. An hour of 0 is skipped by
// numberIfAbove0, so a time just after midnight shows no hour.
void datedParts(const QString& prefix, const QDateTime& when, bool day, bool hour, bool year)
{
    if (!hasDate(when))
        return;
    const QDate d = when.date();
    if (year)
        numberIfAbove0(prefix + QStringLiteral("(年)"), eraYear(d));
    numberIfAbove0(prefix + QStringLiteral("(月)"), d.month());
    if (day)
        numberIfAbove0(prefix + QStringLiteral("(日)"), d.day());
    if (hour)
        numberIfAbove0(prefix + QStringLiteral("(時)"), when.time().hour());
}

// Without a date the caption is followed by the bare units 年, 月 and 日 with blank space before
// them, so callers can print the result without testing for a date first.
QString expiryText(const OlderBook& b)
{
    const DateField& f = b.ctx.controls.imDate1[1];
    const QString& title = b.ctx.ExpiryCaption;
    if (f.holdsDate())
        return title + QStringLiteral(" ") + ImDate_Format(f.Value, QStringLiteral("e年m月d日"));
    return title + QString(8, u' ') + QStringLiteral("年") + QString(7, u' ') + QStringLiteral("月") +
           QString(7, u' ') + QStringLiteral("日");
}

// Rows are taken only if their 区分 is C and their text is not empty. The item number counts the
// printed rows, not the source rows: matches in rows 0 and 4 go to 依頼事項1 and 依頼事項2 with no gap.
// Matches beyond the limit are dropped.
void requests(const OlderBook& b, int limit)
{
    const SagyoRec& w = b.ctx.sagyo;
    int n = 0;
    for (int i = 0; i < LineCount && n < limit; ++i)
        if (w.区分[size_t(i)] == QStringLiteral("C") && !w.指示名[size_t(i)].isEmpty())
            text50(QStringLiteral("依頼事項%1").arg(++n), w.指示名[size_t(i)]);
}

// Uses the same row test as requests(). Keep the two alike, because datesRequesterRemarks prints
// the default lines only when this returns false.
bool hasRequests(const OlderBook& b)
{
    const SagyoRec& w = b.ctx.sagyo;
    for (int i = 0; i < LineCount; ++i)
        if (w.区分[size_t(i)] == QStringLiteral("C") && !w.指示名[size_t(i)].isEmpty())
            return true;
    return false;
}

// Needs 検査 to be 3 and the 記録簿 value to be in the caller's list. The list is per layout: layouts 1
// and 5 pass 0 and 1, the general ones also 3.
void sakurem(const OlderBook& b, std::initializer_list<int> kinds)
{
    if (b.ctx.sharyo.検査 != 3)
        return;
    for (int k : kinds)
        if (b.ctx.sharyo.記録簿 == k)
            text(QStringLiteral("サクレム"), b.ctx.settings.SacremText);
}

void otherColumn(const OlderBook& b)
{
    if (b.ctx.settings.OtherColumn == 1)
        text(QStringLiteral("その他"), dashes(6));
}

QString modelDesignation(const OlderBook& b)
{
    return TypeDesignation_Text(b.ctx.sharyo.型式指定);
}

void valuePairs(const OlderBook& b, bool capacityTextRight)
{
    Print_ValuePairs(b.ctx, {dashes(6), capacityTextRight});
}

void weightsInColour(const OlderBook& b)
{
    Print_AxleWeights(b.ctx, b.ctx.FrontAxleExtraKg);
}

// A true result turns engine model, displacement and fuel into dashes, so the layouts ask this
// before they use those values.
bool trailer(const OlderBook& b)
{
    return b.ctx.BodyShapeClass == 1;
}

// For a trailer the engine dashes go to the one-line item only, and no unit is ringed, since there
// is no displacement to qualify. Otherwise 排気量kw decides between the kw and the l ring.
void valuesAndEngine(const OlderBook& b, bool capacityTextRight)
{
    const RecordBookContext& c = b.ctx;
    valuePairs(b, capacityTextRight);
    if (trailer(b))
        text(QStringLiteral("原動機型式1"), dashes(6));
    else
        printTwoLines(c.carModel.原動機型式, 9, QStringLiteral("原動機型式1"),
                      QStringLiteral("原動機型式2_1"), QStringLiteral("原動機型式2_2"));
    printDimensions(c);
    text(QStringLiteral("総排気量"), trailer(b) ? dashes(6) : c.carModel.排気量);
    if (!trailer(b))
        circle(c.carModel.排気量kw == 1 ? QStringLiteral("総排気量(kw)") : QStringLiteral("総排気量(l)"));
}

} // namespace rules

namespace
{

// The word becomes part of an item name, 自/事(自) or 自/事(事). Another code gives an empty word and so
// the name 自/事().
QString privBizWord(const OlderBook& b)
{
    switch (b.ctx.sharyo.自事) {
    case 0:
        return QStringLiteral("自");
    case 1:
        return QStringLiteral("事");
    default:
        return {};
    }
}

// Layout 1.
void layout1Certificate(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    if (rules::upperShown(b)) {
        rules::text(QStringLiteral("使用者氏名"), Text_SqueezeBlanks(rules::upperName(b)));
        rules::pairLines(rules::upperAddress(b), 18, QStringLiteral("使用者住所1"),
                         QStringLiteral("使用者住所2"));
    }
    rules::text(QStringLiteral("車両登録番号"), rules::regNo(b, 21, false));
    rules::chassis(b, false);
    rules::text(QStringLiteral("車名(中央)"), c.CarNameText);
    rules::text(QStringLiteral("型式(中央)"), c.carModel.型式);
    rules::text(QStringLiteral("原動機型式(中央)"),
                rules::trailer(b) ? rules::dashes(6) : c.carModel.原動機型式);
    // This block takes the era year only; the month of first registration is not used in layout 1.
    if (rules::hasDate(c.sharyo.初度登録))
        rules::numberIfAbove0(QStringLiteral("初度登録(中央)"), rules::eraYear(c.sharyo.初度登録.date()));
}

// Here kind is the 記録簿 value of the vehicle, not the layout number. Values outside 0 to 2 print no
// fuel at all, except that a trailer gets its strokes before that test.
void layout1Fuel(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const int kind = c.sharyo.記録簿;
    const int code = c.carModel.・燃料種類;
    const QString name = c.FuelName;
    const auto strokes = [] {
        rules::text(QStringLiteral("燃料(該当なし1)"), rules::dashes(15));
        rules::text(QStringLiteral("燃料(該当なし2)"), rules::dashes(15));
    };
    if (rules::trailer(b)) {
        strokes();
        return;
    }
    if (kind < 0 || kind > 2)
        return;
    // Fuel code 4 is ringed for kind 0 only. For kinds 1 and 2 the same code falls through to the
    // last branch, which strokes out the printed choices and writes the name in full-width
    // characters.
    const int limit = kind == 0 ? 4 : 3;
    if (code <= limit) {
        rules::circle(Fuel_Item(name));
        if (c.carModel.排気量kw == 1)
            rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    } else if (code == 7 || code == 8) {
        rules::circle(Fuel_Item(name, true));
        rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    } else {
        strokes();
        rules::text(Fuel_Item(name), vb::StrConv(name, vb::vbWide));
    }
}

// Rings are placed by building the item name from the data, so KindName, UseName and BodyShapeName
// must match the names in the form exactly.
void layout1Specification(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    rules::weightsInColour(b);
    rules::circle(QStringLiteral("種別(") + c.KindName + QStringLiteral(")"));
    if (c.UseName == QStringLiteral("2輪"))
        rules::text(QStringLiteral("用途"), rules::dashes(6));
    else
        rules::circle(QStringLiteral("用途(") + c.UseName + QStringLiteral(")"));
    rules::circle(QStringLiteral("自/事(") + privBizWord(b) + QStringLiteral(")"));
    const int kind = c.sharyo.記録簿;
    // Kinds 0 and 1 ring a preprinted body shape, kind 2 writes the name as text, and other kinds
    // print no body shape.
    if (kind == 0 || kind == 1)
        rules::circle(QStringLiteral("車体形状(") + c.BodyShapeName + QStringLiteral(")"));
    else if (kind == 2)
        printTwoLines(c.BodyShapeName, 10, QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"),
                      QStringLiteral("車体形状2_2"));
    printTwoLines(c.CarNameText, 8, QStringLiteral("車名1"), QStringLiteral("車名2_1"),
                  QStringLiteral("車名2_2"));
    printModelLines(c.carModel.型式, 8);
    rules::valuesAndEngine(b, false);
    layout1Fuel(b);
    rules::otherColumn(b);
    rules::sakurem(b, {0, 1});
}

void layout1Requester(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    rules::datedParts(QStringLiteral("受付"), c.kokyaku.受付日[0], true, false, true);
    if (rules::hasDate(c.sharyo.初度登録))
        rules::numberIfAbove0(QStringLiteral("初度登録(年)"), rules::eraYear(c.sharyo.初度登録.date()));
    rules::pairLines(rules::lowerName(b), 23, QStringLiteral("依頼者氏名1"), QStringLiteral("依頼者氏名2"));
    rules::pairLines(rules::lowerAddress(b), 23, QStringLiteral("依頼者住所1"),
                     QStringLiteral("依頼者住所2"));
    // CurChukoShinki gives 24 dashes here whatever UsedNewPlateLine says, unlike the number in the
    // certificate block, which can be empty.
    rules::text(QStringLiteral("車両登録番号(中央)"), c.CurChukoShinki ? rules::dashes(24) : c.RegNoText);
    rules::text(QStringLiteral("車台番号(中央)"), c.sharyo.車台番号);
    const QString designation = rules::modelDesignation(b);
    // A designation beginning with 9 is not printed, and 類別区分 is dropped with it because it has
    // meaning only beside the designation.
    if (!designation.startsWith(u'9')) {
        rules::text(QStringLiteral("型式指定(中央)"), designation);
        rules::text(QStringLiteral("類別区分(中央)"), c.sharyo.類別区分);
    }
    rules::requests(b, 8);
    if (!c.CurChukoShinki)
        rules::text(QStringLiteral("有効期間満了日"), rules::expiryText(b));
}

// Layout 5.
void layout5Certificate(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    if (rules::upperShown(b)) {
        rules::flexibleLines(rules::upperName(b), 23, QStringLiteral("使用者氏名"));
        rules::flexibleLines(rules::upperAddress(b), 23, QStringLiteral("使用者住所"));
    }
    // The same number goes to three items. The lengths 27, 21 and 18 matter only when dashes take
    // its place.
    rules::text(QStringLiteral("車両登録番号"), rules::regNo(b, 27, false));
    rules::text(QStringLiteral("車両登録番号A"), rules::regNo(b, 21, false));
    rules::text(QStringLiteral("車両登録番号B"), rules::regNo(b, 18, false));
    rules::text(QStringLiteral("車台番号"), c.sharyo.車台番号);
    rules::text(
        QStringLiteral("車名と型式"),
        vb::StrConv(Compact(c.CarNameText) + QStringLiteral(" ") + Compact(c.carModel.型式), vb::vbNarrow));
    // Everything below concerns the expiry date, which is not printed when CurChukoShinki is set.
    if (c.CurChukoShinki)
        return;
    const DateField& f = c.controls.imDate1[1];
    if (f.holdsDate()) {
        right(QStringLiteral("有効期間満了日(年)"), FormatPattern(0, rules::eraYear(f.Value)));
        right(QStringLiteral("有効期間満了日(月)"), FormatPattern(0, f.Value.month()));
        right(QStringLiteral("有効期間満了日(日)"), FormatPattern(0, f.Value.day()));
    }
    // Printed with or without a date, since expiryText supplies the bare units for an empty one.
    // The separate year, month and day items above need a real date.
    rules::text(QStringLiteral("有効期間満了日"), rules::expiryText(b));
}

// The combined text is built along the way and printed last. Era year 5 and month 4 give 5年4月.
// With 初度登録月無効 at 1 the result is 5年--月 if LightFirstRegMonth is 1, and plain 5年 if not. An era
// year of 0 prints nothing.
void layout5FirstRegistration(const OlderBook& b)
{
    const SharyoRec& v = b.ctx.sharyo;
    if (!rules::hasDate(v.初度登録))
        return;
    const QDate d = v.初度登録.date();
    const int y = rules::eraYear(d), m = d.month();
    if (y <= 0)
        return;
    right(QStringLiteral("初度登録(年)"), FormatPattern(0, y));
    QString combined = QString::number(y) + QStringLiteral("年");
    if (m > 0 && v.初度登録月無効 == 0) {
        combined += QString::number(m) + QStringLiteral("月");
        right(QStringLiteral("初度登録(月)"), FormatPattern(0, m));
    } else if (m > 0 && v.初度登録月無効 == 1 && b.ctx.settings.LightFirstRegMonth == 1) {
        combined += QStringLiteral("--月");
        rules::text(QStringLiteral("初度登録(月)"), QStringLiteral("--"));
    }
    rules::text(QStringLiteral("初度登録(年月)"), combined);
}

// Several values go out twice, as a ring on a preprinted word and as plain text, under different
// item names.
void layout5Specification(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    rules::weightsInColour(b);
    rules::circle(QStringLiteral("種別(") + c.KindName + QStringLiteral(")"));
    rules::text(QStringLiteral("種別"), c.KindName);
    rules::text(QStringLiteral("用途"), c.UseName == QStringLiteral("2輪") ? rules::dashes(6) : c.UseName);
    rules::circle(QStringLiteral("自/事(") + privBizWord(b) + QStringLiteral(")"));
    rules::text(QStringLiteral("自/事"), c.PrivBizName);
    printTwoLines(c.BodyShapeName, 9, QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"),
                  QStringLiteral("車体形状2_2"));
    printTwoLines(c.CarNameText, 9, QStringLiteral("車名1"), QStringLiteral("車名2_1"),
                  QStringLiteral("車名2_2"));
    printModelLines(c.carModel.型式, 11);
    rules::valuePairs(b, false);
    const QString engine = rules::trailer(b) ? rules::dashes(6) : c.carModel.原動機型式;
    rules::text(QStringLiteral("原動機型式A"), engine);
    rules::text(QStringLiteral("原動機型式B"), engine);
    printDimensions(c);
    rules::text(QStringLiteral("総排気量"), rules::trailer(b) ? rules::dashes(6) : c.carModel.排気量);
    const bool kw = c.carModel.排気量kw == 1;
    if (!rules::trailer(b)) {
        if (kw)
            rules::text(QStringLiteral("総排気量(kw)"), QStringLiteral("ｷﾛﾜｯﾄ"));
        else
            rules::text(QStringLiteral("総排気量(l)"), QStringLiteral("ﾘｯﾄﾙ"));
    }
    // The order of the tests matters: a trailer gets dashes even if 排気量kw is 1, and that flag in
    // turn replaces the fuel name with 電気.
    rules::text(QStringLiteral("燃料"), rules::trailer(b) ? rules::dashes(5)
                                        : kw              ? QStringLiteral("電気")
                                                          : c.FuelName);
    rules::otherColumn(b);
    const QString designation = rules::modelDesignation(b);
    if (!designation.startsWith(u'9')) {
        const QString pairText = designation + QStringLiteral("-") + c.sharyo.類別区分;
        rules::text(QStringLiteral("型式類別"), pairText);
        rules::text(QStringLiteral("型式類別(タイトル付)"), QStringLiteral("型式-類別 ") + pairText);
        right(QStringLiteral("型式指定"), designation);
        right(QStringLiteral("類別区分"), c.sharyo.類別区分);
    }
    layout5FirstRegistration(b);
}

void layout5Requester(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    rules::datedParts(QStringLiteral("受付"), c.kokyaku.受付日[0], true, false, true);
    if (c.controls.SSFrame1_1Visible)
        rules::text(QStringLiteral("オーダーNO"), c.controls.imText1_0);
    rules::flexibleLines(rules::lowerName(b), 21, QStringLiteral("依頼者氏名"));
    rules::flexibleLines(rules::lowerAddress(b), 35, QStringLiteral("依頼者住所"));
    // The telephone number itself is the same field in both cases; the option only selects the
    // item. Any option other than 0 or 1 prints no number.
    if (c.controls.SSOption5 == 0)
        rules::text(QStringLiteral("依頼者電話(自宅)"), c.controls.imText1_1);
    else if (c.controls.SSOption5 == 1)
        rules::text(QStringLiteral("依頼者電話(勤務先)"), c.controls.imText1_1);
    // A job without a planned completion prints nothing there.
    rules::datedParts(QStringLiteral("完成予定"), c.index.完成予定, true, true, false);
    rules::sakurem(b, {0, 1});
    rules::requests(b, 17);
}

} // namespace

// PrintDataChoice 1 reduces the page to what Print_Mokushi prints; any other value prints all
// sections. Draw style and colour are set first so that nothing left over from earlier printing
// affects this section.
void printLayout1(const OlderBook& b, OlderMarks& t)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (b.PrintDataChoice != 1)
        layout1Certificate(b);
    Print_Mokushi(b, t);
    if (b.PrintDataChoice == 1)
        return;
    layout1Specification(b);
    layout1Requester(b);
}

void printLayout5(const OlderBook& b, OlderMarks& t)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (b.PrintDataChoice != 1)
        layout5Certificate(b);
    Print_Mokushi(b, t);
    if (b.PrintDataChoice == 1)
        return;
    layout5Specification(b);
    layout5Requester(b);
}

// The mark table is made once per call, before the layout is chosen, and handed on by reference to
// the chosen layout, which passes it to Print_Mokushi. Layout numbers without a case, such as 6 or
// 11, print nothing.
void Print_Nuke(const OlderBook& b)
{
    OlderMarks t = MarkTbl_Make(b);
    const int kind = b.ctx.settings.KirokuboKind;
    switch (kind) {
    case 1:
        printLayout1(b, t);
        break;
    case 5:
        printLayout5(b, t);
        break;
    case 12:
        printLayout12(b, t);
        break;
    case 0:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
        printGeneral(b, t);
        break;
    default:
        break;
    }
}

} // namespace lm::recordbook::older
