// The vehicle-data section of the general edition-1 layouts (記録簿の種類 0, 2, 3, 4, 7, 8, 9, 10) and of
// layout 12: the certificate block, the specification block and the dates, requester, requests and
// remark lines.

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/older_nuke_rules.h"
#include "recordbook/vehicle_sections.h"
#include "vehicle/value_formats.h"

namespace lm::recordbook::older
{

namespace
{

// This is the layout number from the settings. It is distinct from 記録簿 of the vehicle, which the
// functions below mostly hold in a variable named use.
int kindOf(const OlderBook& b)
{
    return b.ctx.settings.KirokuboKind;
}

// The upper address over two items; without a run of three blanks the second takes 32 characters.
void upperAddress2(const OlderBook& b, int n)
{
    const QString address = rules::upperAddress(b);
    const SplitLines l = SplitLines_Of(address, n, false);
    QString second = l.second;
    // SplitLines_Of would stop the second line at 2n. For n = 20 it is widened from characters 21
    // to 40 to characters 21 to 52. The test must stay the same as the one in SplitLines_Of, or a
    // text split at its blanks would be cut again by count.
    if (tripleBlankAt(vb::StrConv(address, vb::vbNarrow)) == 0)
        second = chars(Text_SqueezeBlanks(address), n + 1, n + 32);
    rules::text(QStringLiteral("使用者住所1"), l.first);
    rules::text(QStringLiteral("使用者住所2"), second);
}

// Serves the general layouts and layout 12, which leaves out the titled and (北) designation items
// and the combined name and model.
void certificateBlock(const OlderBook& b, bool layout12)
{
    const RecordBookContext& c = b.ctx;
    const QString designation = rules::modelDesignation(b);
    if (!designation.startsWith(u'9')) {
        const QString pairText = designation + QStringLiteral("-") + c.sharyo.類別区分;
        rules::text(QStringLiteral("型式類別"), pairText);
        if (!layout12) {
            rules::text(QStringLiteral("型式類別(タイトル付)"), QStringLiteral("型式-類別 ") + pairText);
            rules::text(QStringLiteral("型式指定(北)"), designation);
            rules::text(QStringLiteral("類別区分(北)"), c.sharyo.類別区分);
        }
    }
    if (c.controls.SSFrame1_1Visible)
        rules::text(QStringLiteral("オーダーNO"), c.controls.imText1_0);
    if (rules::upperShown(b)) {
        rules::text(QStringLiteral("使用者氏名"), Text_SqueezeBlanks(rules::upperName(b)));
        const int k = kindOf(b);
        // The first address line holds 20 characters in layout 7, 22 in layout 10 and 24
        // elsewhere.
        upperAddress2(b, layout12 ? 24 : k == 7 ? 20 : k == 10 ? 22 : 24);
    }
    rules::text(QStringLiteral("車両登録番号"), rules::regNo(b, 21, false));
    rules::text(QStringLiteral("車台番号"), c.sharyo.車台番号);
    const int k = kindOf(b);
    // Layouts 2 and 4 print the second part of the chassis number with text(), the others with
    // right().
    rules::chassis(b, layout12 || !(k == 2 || k == 4));
    if (!layout12)
        rules::text(QStringLiteral("車名と型式"),
                    vb::StrConv(Compact(c.CarNameText) + QStringLiteral(" ") + Compact(c.carModel.型式),
                                vb::vbNarrow));
    if (rules::hasDate(c.sharyo.初度登録)) {
        const QDate d = c.sharyo.初度登録.date();
        const int y = rules::eraYear(d);
        // Both items depend on a usable era year. When 初度登録月無効 is not 0 the month is dropped
        // without a substitute, so the year-and-month item then shows the year alone, such as 5年.
        if (y > 0) {
            const QString year = QString::number(y) + QStringLiteral("年");
            rules::text(QStringLiteral("初度登録(年のみ)"), year);
            rules::text(QStringLiteral("初度登録(年月)"),
                        d.month() > 0 && c.sharyo.初度登録月無効 == 0
                            ? year + QString::number(d.month()) + QStringLiteral("月")
                            : year);
        }
    }
}

// Class, use and private or business use.
void choices(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const int k = kindOf(b);
    const int use = c.sharyo.記録簿;
    const bool ringed = c.settings.ClassCircle != 0;
    const QString kind = c.KindName;
    const QString u = c.UseName == QStringLiteral("2輪") ? rules::dashes(6) : c.UseName;
    const QString word = c.sharyo.自事 == 0   ? QStringLiteral("自")
                         : c.sharyo.自事 == 1 ? QStringLiteral("事")
                                              : QString();
    // Rings the name if it is among those the form has preprinted for this case, and otherwise
    // writes it into the plain item, so an unlisted class or use still appears on the page. The
    // comparison is exact.
    const auto ringOrText = [](const QString& prefix, const QString& name, const QString& plain,
                               std::initializer_list<const char16_t*> ringedNames) {
        for (const char16_t* r : ringedNames)
            if (name == QString::fromUtf16(r)) {
                rules::circle(prefix + name + QStringLiteral(")"));
                return;
            }
        rules::text(plain, name);
    };
    // Layout 2 without ClassCircle writes words in place of rings and is finished here; with
    // ClassCircle it continues to the ringed branch below.
    if (k == 2 && !ringed) {
        rules::text(QStringLiteral("種別(北)"), kind);
        rules::text(QStringLiteral("用途"), u);
        rules::text(QStringLiteral("自/事(北)"), c.sharyo.自事 == 0   ? QStringLiteral("自家用")
                                                 : c.sharyo.自事 == 1 ? QStringLiteral("事業用")
                                                                      : QString());
        return;
    }
    if (k == 10) {
        // The ringed names depend on 記録簿: 軽 can be ringed only for 0 and 大特 only for the other
        // values. With 記録簿 0, 大特 is therefore written as text in 種別.
        if (use == 0)
            ringOrText(QStringLiteral("種別("), kind, QStringLiteral("種別"), {u"普通", u"小型", u"軽"});
        else
            ringOrText(QStringLiteral("種別("), kind, QStringLiteral("種別"), {u"普通", u"小型", u"大特"});
        // 乗合 is ringed only for 記録簿 2 and 4. Value 3 matches neither branch, so 用途 is not printed
        // for it in layout 10.
        if (use == 0 || use == 1)
            ringOrText(QStringLiteral("用途("), u, QStringLiteral("用途"), {u"乗用", u"貨物", u"特種"});
        else if (use == 2 || use == 4)
            ringOrText(QStringLiteral("用途("), u, QStringLiteral("用途"),
                       {u"乗用", u"貨物", u"乗合", u"特種"});
    } else {
        rules::circle(QStringLiteral("種別(") + kind + QStringLiteral(")"));
        if (k == 2)
            rules::circle(QStringLiteral("用途(") + u + QStringLiteral(")"));
        else
            rules::text(QStringLiteral("用途"), u);
    }
    rules::circle(QStringLiteral("自/事(") + word + QStringLiteral(")"));
}

void bodyNameModel(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const int use = c.sharyo.記録簿;
    // Only layout 2 with ClassCircle rings the body shape. For 記録簿 values outside 0, 1, 2 and 4
    // that branch prints no body shape.
    if (kindOf(b) == 2 && c.settings.ClassCircle != 0) {
        const QString s = c.BodyShapeName.trimmed();
        const auto ringOrText = [&s](std::initializer_list<const char16_t*> ringedNames) {
            // The code table may spell the name in full-width characters.
            for (const char16_t* r : ringedNames)
                if (vb::StrConv(s, vb::vbNarrow) == QString::fromUtf16(r)) {
                    // The item name uses the half-width spelling from the list, not the spelling
                    // in the data. ステーションワゴン thus rings 車体形状(ｽﾃｰｼｮﾝﾜｺﾞﾝ).
                    rules::circle(QStringLiteral("車体形状(") + QString::fromUtf16(r) + QStringLiteral(")"));
                    return;
                }
            rules::text(QStringLiteral("車体形状"), s);
        };
        if (use == 0)
            ringOrText({u"箱型", u"ｽﾃｰｼｮﾝﾜｺﾞﾝ", u"ﾊﾞﾝ"});
        else if (use == 1 || use == 2 || use == 4)
            ringOrText({u"ｷｬﾌﾞｵｰﾊﾞ", u"ﾊﾞﾝ", u"箱型", u"ﾀﾞﾝﾌﾟ"});
    } else {
        printTwoLines(c.BodyShapeName, 10, QStringLiteral("車体形状1"), QStringLiteral("車体形状2_1"),
                      QStringLiteral("車体形状2_2"));
    }
    printTwoLines(c.CarNameText, 8, QStringLiteral("車名1"), QStringLiteral("車名2_1"),
                  QStringLiteral("車名2_2"));
    printModelLines(c.carModel.型式, 8);
}

// The fuel actions.
enum class Fuel {
    Nothing,
    Circle,
    CircleElectric,
    // The ring goes to 燃料(電気) instead of the fuel's own item when 排気量kw is 1; the two are never
    // ringed together.
    CircleOrElectricRing,
    Strokes,
    // The name is written in full-width characters while the preprinted choices stay unstruck.
    Wide,
    StrokesWide,
    // Rings the item that Fuel_Item gives with its second argument true and writes 電気 beside it,
    // without looking at 排気量kw.
    NoElectric,
    NoElectricRing,
    // Writes 電気 when 排気量kw is 1, and otherwise rings the item for other fuels.
    OtherOrElectric
};

// Picks the action from layout, 記録簿 and fuel code, and prints nothing itself. The special layouts
// are tested first and the last three returns serve the rest. Code 4 shows the difference: layout
// 7 rings it, layout 8 writes it wide, layout 9 rings it for 記録簿 1, 2 and 4, and layout 3 strokes
// out the choices and writes the name.
Fuel fuelAction(int kind, int use, int code, bool ringed)
{
    if (kind == 2 && ringed) {
        if (code <= 3)
            return Fuel::CircleElectric;
        if (code == 7 || code == 8)
            return Fuel::NoElectric;
        return Fuel::StrokesWide;
    }
    if (kind == 7) {
        if (code <= 4)
            return Fuel::CircleElectric;
        if (code == 7 || code == 8)
            return Fuel::NoElectric;
        return Fuel::StrokesWide;
    }
    if (kind == 8) {
        if (code <= 2)
            return Fuel::Circle;
        if (code == 3)
            return Fuel::OtherOrElectric;
        if (code == 4 || code == 5)
            return Fuel::Wide;
        if (code == 7 || code == 8)
            return Fuel::NoElectric;
        return Fuel::StrokesWide;
    }
    if (kind == 9 && (use == 1 || use == 2 || use == 4)) {
        if (code <= 4)
            return Fuel::CircleOrElectricRing;
        if (code == 7 || code == 8)
            return Fuel::NoElectricRing;
        return Fuel::StrokesWide;
    }
    // 記録簿 1, 2 and 4 have returned above, and 0 goes on to the common rule, so this stops only the
    // remaining values.
    if (kind == 9 && use != 0)
        return Fuel::Nothing;
    if (code <= 3)
        return Fuel::CircleElectric;
    if (code == 7 || code == 8)
        return Fuel::NoElectric;
    return Fuel::StrokesWide;
}

void olderFuel(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const int kind = kindOf(b);
    const bool ringed = c.settings.ClassCircle != 0;
    const QString name = c.FuelName;
    const bool kw = c.carModel.排気量kw == 1;
    const QString at = Fuel_Item(name);
    const auto strokes = [] {
        rules::text(QStringLiteral("燃料(該当なし1)"), rules::dashes(14));
        rules::text(QStringLiteral("燃料(該当なし2)"), rules::dashes(14));
    };
    const auto wide = [&] { rules::text(at, vb::StrConv(name, vb::vbWide)); };
    const auto noElectric = [&] { rules::circle(Fuel_Item(name, true)); };
    // This has to come before the trailer test, because layout 2 without rings has one text item
    // for the fuel and shows a trailer there as ten dashes, not as the two strokes.
    if (kind == 2 && !ringed) {
        rules::text(QStringLiteral("燃料(北)"), rules::trailer(b) ? rules::dashes(10)
                                                : kw              ? QStringLiteral("電気")
                                                                  : name);
        return;
    }
    if (rules::trailer(b)) {
        strokes();
        return;
    }
    switch (fuelAction(kind, c.sharyo.記録簿, c.carModel.・燃料種類, ringed)) {
    case Fuel::Nothing:
        break;
    case Fuel::Circle:
        rules::circle(at);
        break;
    case Fuel::CircleElectric:
        rules::circle(at);
        if (kw)
            rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
        break;
    case Fuel::CircleOrElectricRing:
        if (kw)
            rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("○"));
        else
            rules::circle(at);
        break;
    case Fuel::OtherOrElectric:
        if (kw)
            rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
        else
            rules::circle(QStringLiteral("燃料(その他)"));
        break;
    case Fuel::Strokes:
        strokes();
        break;
    case Fuel::Wide:
        wide();
        break;
    case Fuel::StrokesWide:
        strokes();
        wide();
        break;
    case Fuel::NoElectric:
        noElectric();
        rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
        break;
    case Fuel::NoElectricRing:
        noElectric();
        rules::text(QStringLiteral("燃料(電気)"), QStringLiteral("○"));
        break;
    }
}

// The three uses of this space exclude one another. Fuel tanks come first, then the free text, and
// the dashes of otherColumn only if neither applies.
void tanksOrOther(const OlderBook& b)
{
    const BookControls& k = b.ctx.controls;
    if (k.SSFrame1_19Enabled) {
        rules::text(QStringLiteral("燃料タンク"), QStringLiteral("燃料タンク"));
        if (k.ImNumber1[2].Value > 0)
            right(QStringLiteral("燃料タンク個数"), FormatPattern(0, k.ImNumber1[2].Value));
        // The unit is printed even when the count is 0 and left out, and the same holds for the
        // capacity units below.
        rules::text(QStringLiteral("燃料タンク個数単位"), QStringLiteral("個"));
        if (k.ImNumber1[3].Value > 0)
            right(QStringLiteral("燃料タンク容量1"), FormatPattern(0, k.ImNumber1[3].Value));
        rules::text(QStringLiteral("燃料タンク単位1"), QStringLiteral("L,"));
        if (!k.SSCheck1_12) {
            if (k.ImNumber1[4].Value > 0)
                right(QStringLiteral("燃料タンク容量2"), FormatPattern(0, k.ImNumber1[4].Value));
            rules::text(QStringLiteral("燃料タンク単位2"), QStringLiteral("L"));
        }
        return;
    }
    const QString& t = k.imText2;
    // Ten full-width hyphens count as no text, so in that case the function goes on to
    // otherColumn.
    if (k.SSFrame2Enabled && t != QString(10, QChar(0xFF0D))) {
        const QStringList lines = textLines(t, 10, 3);
        if (lines.size() == 1) {
            rules::text(QStringLiteral("その他(任意文字)1行"), t);
        } else {
            // The item name carries both the number of lines and the line's place: two lines go to
            // 2行1 and 2行2. The form can therefore place each line count differently.
            for (int i = 0; i < int(lines.size()); ++i)
                rules::text(QStringLiteral("その他(任意文字)%1行%2").arg(lines.size()).arg(i + 1), lines[i]);
        }
        return;
    }
    rules::otherColumn(b);
}

// The settings' lines of a record-book kind, printed with their blanks at stem + 1 ….
void settingLines(const QStringList& lines, int count, const QString& stem)
{
    // The number in the item name follows the position in the list, so an empty entry leaves a
    // gap, unlike in requests(). Reading past the end is harmless because QStringList::value
    // returns an empty string there.
    for (int i = 0; i < count; ++i)
        if (!lines.value(i).isEmpty())
            rules::text(stem + QString::number(i + 1), lines.value(i), true);
}

void requesterBlock(const OlderBook& b)
{
    const int k = kindOf(b);
    // The line width applies to the name and the address alike: 17 characters in layout 4, 18 in
    // layout 7 and 28 elsewhere.
    const int n = k == 4 ? 17 : k == 7 ? 18 : 28;
    const SplitLines name = SplitLines_Of(rules::lowerName(b), n, false);
    rules::text(QStringLiteral("依頼者氏名1"), name.first);
    rules::text(QStringLiteral("依頼者氏名2"), name.second);
    const QString address = rules::lowerAddress(b);
    QString first, rest;
    int from = 1;
    if (const int p = tripleBlankAt(vb::StrConv(address, vb::vbNarrow)); p > 0) {
        first = Text_SqueezeBlanks(address.left(p - 1));
        rest = Text_SqueezeBlanks(address.mid(p + 1));
        rules::text(QStringLiteral("依頼者住所1"), first);
        from = 2;
    } else {
        rest = Text_SqueezeBlanks(address);
    }
    for (int line = from, part = 0; line <= 4; ++line, ++part)
        rules::text(QStringLiteral("依頼者住所%1").arg(line), chars(rest, part * n + 1, (part + 1) * n));
}

void datesRequesterRemarks(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const BookSettings& s = c.settings;
    rules::sakurem(b, {0, 1, 3});
    rules::datedParts(QStringLiteral("受付"), c.kokyaku.受付日[0], true, false, true);
    if (rules::hasDate(c.sharyo.初度登録)) {
        const QDate d = c.sharyo.初度登録.date();
        if (rules::eraYear(d) > 0) {
            right(QStringLiteral("初度登録(年)"), FormatPattern(0, rules::eraYear(d)));
            if (d.month() > 0 && c.sharyo.初度登録月無効 == 0)
                right(QStringLiteral("初度登録(月)"), FormatPattern(0, d.month()));
            // The dashes replace the month only if the setting asks for them; otherwise an invalid
            // month leaves the item untouched.
            if (c.sharyo.初度登録月無効 == 1 && s.LightFirstRegMonth == 1)
                rules::text(QStringLiteral("初度登録(月)"), QStringLiteral("--"));
        }
    }
    requesterBlock(b);
    // The clamp keeps the index into RequestLines and RemarkLines within 0 to 4. Values above 4
    // are then shut out by knownKind, so they do not borrow the lines of 4, while a negative value
    // uses those of 0.
    const int kind = qBound(0, int(c.sharyo.記録簿), 4);
    const bool knownKind = c.sharyo.記録簿 <= 4;
    // The vehicle's own requests take precedence, and the lines from the settings fill the space
    // only when there are none. Layout 2 has room for 8 requests, layout 7 for 7 and the others
    // for 17.
    if (rules::hasRequests(b))
        rules::requests(b, kindOf(b) == 2 ? 8 : kindOf(b) == 7 ? 7 : 17);
    else if (knownKind)
        settingLines(s.RequestLines[size_t(kind)], 15, QStringLiteral("依頼欄"));
    if (s.UserVariantA) {
        print::Print_ItemClip(QStringLiteral("車庫名"), c.kokyaku.受付店舗, 0, print::AlignRight, 0, 0, false,
                              -1);
        if (!c.kokyaku.受付者.trimmed().isEmpty())
            rules::text(QStringLiteral("管理番号"), QStringLiteral("局番 ") + c.kokyaku.受付者);
        // 記録簿 0 and 3 give 24ヶ月; all other values give 12ヶ月.
        rules::text(QStringLiteral("定期点検"),
                    QStringLiteral("定期点検") + (c.sharyo.記録簿 == 0 || c.sharyo.記録簿 == 3
                                                      ? QStringLiteral("24ヶ月")
                                                      : QStringLiteral("12ヶ月")));
        rules::text(QStringLiteral("車検一式"), QStringLiteral("及び車検　　一式"));
    }
    // ExpiryMode 3 suppresses the date. ExpiryPlace only chooses between the normal item and the
    // one in the remarks, while the separate year, month and day items are filled for either
    // place.
    if (!c.CurChukoShinki && s.ExpiryMode != 3) {
        rules::text(s.ExpiryPlace == 0 ? QStringLiteral("有効期間満了日")
                                       : QStringLiteral("有効期間満了日(備考)"),
                    rules::expiryText(b));
        const DateField& f = c.controls.imDate1[1];
        if (f.holdsDate()) {
            right(QStringLiteral("有効年月日(年)"), FormatPattern(0, rules::eraYear(f.Value)));
            right(QStringLiteral("有効年月日(月)"), FormatPattern(0, f.Value.month()));
            right(QStringLiteral("有効年月日(日)"), FormatPattern(0, f.Value.day()));
        }
    } else if (c.CurChukoShinki) {
        // With CurChukoShinki set there is no date to show, so the three parts are dashed whatever
        // ExpiryMode says.
        for (const char* part : {"(年)", "(月)", "(日)"})
            right(QStringLiteral("有効年月日") + QString::fromUtf8(part), QStringLiteral("---"));
    }
    if (s.InspectorColumn == 1) {
        if (s.LeftTitle == 1)
            rules::text(QStringLiteral("点検者"), s.LeftTitleText);
        if (s.RightTitle == 1)
            rules::text(QStringLiteral("点検者1"), s.RightTitleText);
    }
    // The second argument is true exactly when the expiry text was printed in the (備考) item above,
    // so a change to that condition must be made here too.
    if (knownKind)
        Print_RemarkLines(s.RemarkLines[size_t(kind)],
                          !c.CurChukoShinki && s.ExpiryMode != 3 && s.ExpiryPlace != 0);
}

} // namespace

// The certificate block is skipped for PrintDataChoice 1, and the run then ends after
// Print_Mokushi. For other values the specification and requester parts follow.
void printGeneral(const OlderBook& b, OlderMarks& t)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (b.PrintDataChoice != 1)
        certificateBlock(b, false);
    Print_Mokushi(b, t);
    if (b.PrintDataChoice == 1)
        return;
    rules::weightsInColour(b);
    choices(b);
    bodyNameModel(b);
    rules::valuesAndEngine(b, true);
    olderFuel(b);
    tanksOrOther(b);
    datesRequesterRemarks(b);
}

// Layout 12 has no specification or requester part, so PrintDataChoice decides only whether the
// certificate block is printed before Print_Mokushi.
void printLayout12(const OlderBook& b, OlderMarks& t)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (b.PrintDataChoice != 1)
        certificateBlock(b, true);
    Print_Mokushi(b, t);
}

} // namespace lm::recordbook::older
