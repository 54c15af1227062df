// The general vehicle-data section's certificate entries: axle and vehicle weights, class, use,
// private/business, body shape, car name, model, the value pairs, engine type, dimensions, displacement.
// Sums are 64-bit: the stored 16-bit values never overflow them.

#include "base/text_helpers.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/model_values.h"
#include "recordbook/vehicle_sections.h"

#include <limits>

namespace lm::recordbook
{

namespace
{

// A value no "unknown" value stands for.
constexpr qint64 kNoUnknown = std::numeric_limits<qint64>::max();

// Both conditions are needed: a stored key of 4 has no effect until FirmStyleChosen is set.
// sizeClass and useName test this before they look at the layout number.
bool firmVariant(const BookSettings& s)
{
    return s.FirmStyleChosen && s.FirmVariantKey == 4;
}

// Prints the four axle weights and the vehicle weight in the colour set by the caller. It sets no
// colour itself, so a call from elsewhere has to choose one first.
void axleWeights(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    struct Axle {
        // A null unit marks an axle that has no unit item.
        qint64 weight, extra;
        const char16_t* item;
        const char16_t* unit;
    };
    // The order of the rows must match the index of 軸重不明, because the loop uses one counter for
    // both. Only the first row carries an extra weight.
    const Axle axles[4] = {{m.前前軸重, ctx.FrontAxleExtraKg, u"前々軸重", u"前々軸重(Kg)"},
                           {m.前後軸重, 0, u"前後軸重", u"前後軸重(Kg)"},
                           {m.後前軸重, 0, u"後前軸重", nullptr},
                           {m.後後軸重, 0, u"後々軸重", nullptr}};
    for (int a = 0; a < 4; ++a) {
        const Axle& x = axles[a];
        QString text = axleWeightText(naText(s), x.weight, x.extra);
        // The unknown flag replaces whatever weight was formatted: layout 15 says so in words,
        // other layouts get an empty text.
        if (m.軸重不明[size_t(a)] == 1)
            text = s.KirokuboKind == 15 ? QStringLiteral("軸重不明") : QString();
        right(QString::fromUtf16(x.item), text);
        // "kg" is printed beside a positive weight or beside an empty field left to be filled in.
        // A zero weight whose text is not empty, such as a not-applicable text, gets no unit.
        if (x.unit && (text.isEmpty() || x.weight > 0))
            clip(QString::fromUtf16(x.unit), QStringLiteral("kg"));
    }
    right(QStringLiteral("車両重量A"),
          modelValueText(m.車両重量, kVehicleWeightUnknown, 0, ctx.VehicleExtraKg));
}

// Sends exactly one of the two: a circle at the item named after the value, or the value as text
// at the general item.
void circleOrText(const QString& circleItem, const QString& textItem, const QString& text, bool circle)
{
    if (circle)
        clip(circleItem, QStringLiteral("○"));
    else
        clip(textItem, text);
}

// Decides whether the vehicle class is circled or written. The tests run from special to general:
// firm variant and kind 0 of layouts 10 and 14, then layout 2 without circles, then the other
// kinds of 10 and 14. Everything else gets a circle without a check of the name.
void sizeClass(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString k = ctx.KindName;
    const QString circleItem = QStringLiteral("種別(") + k + QStringLiteral(")");
    const int layout = s.KirokuboKind;
    const int kind = ctx.sharyo.記録簿;
    const QStringList lightNames = {QStringLiteral("普通"), QStringLiteral("小型"), QStringLiteral("軽")};
    // 軽 shows the difference between the lists: in layout 10 it is circled for kind 0, but written
    // as text for the other kinds, whose list has 大特 in its place.
    if (firmVariant(s) || ((layout == 10 || layout == 14) && kind == 0))
        circleOrText(circleItem, QStringLiteral("種別"), k, lightNames.contains(k));
    else if (layout == 2 && s.ClassCircle == 0)
        clip(QStringLiteral("種別(北)"), k);
    else if (layout == 10 || layout == 14)
        circleOrText(
            circleItem, QStringLiteral("種別"), k,
            QStringList{QStringLiteral("普通"), QStringLiteral("小型"), QStringLiteral("大特")}.contains(k));
    else
        clip(circleItem, QStringLiteral("○"));
}

void useName(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString u0 = ctx.UseName;
    // 該当なし is printed as an empty text. The original name stays in u0, because the membership
    // tests need it unchanged.
    QString u = u0 == QStringLiteral("該当なし") ? QString() : u0;
    // Captures u by reference, so the not-applicable text assigned further down for a two-wheeler
    // is what gets printed. Capturing by value would freeze the earlier name.
    const auto form = [&](bool circle) {
        circleOrText(QStringLiteral("用途(") + u + QStringLiteral(")"), QStringLiteral("用途"), u, circle);
    };
    const auto among = [&](std::initializer_list<const char16_t*> names) {
        for (const char16_t* n : names)
            if (u0 == QString::fromUtf16(n))
                return true;
        return false;
    };
    // Returns before the two-wheeler replacement, so in this variant 2輪 is printed as it stands.
    if (firmVariant(s)) {
        form(among({u"乗用", u"貨物", u"特種"}));
        return;
    }
    if (u0 == QStringLiteral("2輪"))
        u = naText(s);
    const int layout = s.KirokuboKind;
    const int kind = ctx.sharyo.記録簿;
    if (layout == 2) {
        form(s.ClassCircle != 0);
    } else if (layout == 7) {
        // The list of circled names grows with the kind: in layout 7, 乗合 is written as text for
        // kind 0 and circled for kinds 1, 2 and 4. Kind 3 matches neither branch and prints
        // nothing, and the same holds for layouts 10 and 14 below.
        if (kind == 0)
            form(among({u"乗用", u"貨物", u"特種"}));
        else if (kind == 1 || kind == 2 || kind == 4)
            form(among({u"乗用", u"貨物", u"特種", u"乗合", u"幼児専用"}));
    } else if (layout == 10 || layout == 14) {
        if (kind == 0 || kind == 1)
            form(among({u"乗用", u"貨物", u"特種"}));
        else if (kind == 2 || kind == 4)
            form(among({u"乗用", u"貨物", u"乗合", u"特種"}));
    } else if (layout == 16) {
        form(among({u"乗用", u"貨物", u"特種"}));
    } else {
        form(false);
    }
}

void privateBusiness(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const int c = ctx.sharyo.自事;
    // Only codes 0 and 1 have a name; any other code prints nothing.
    if (c != 0 && c != 1)
        return;
    // Layout 2 without circles writes the words at an item of its own; in all other cases the
    // circle goes to the item for the code.
    if (s.KirokuboKind == 2 && s.ClassCircle == 0)
        clip(QStringLiteral("自/事(北)"), c == 0 ? QStringLiteral("自家用") : QStringLiteral("事業用"));
    else
        clip(c == 0 ? QStringLiteral("自/事(自)") : QStringLiteral("自/事(事)"), QStringLiteral("○"));
}

void bodyShape(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString b = ctx.BodyShapeName;
    const QString bt = b.trimmed();
    // (The second line takes all the rest, fitted to its item: a longer stored shape is never dropped
    // without a word.)
    const QString b1 = b.left(10), b2 = b.mid(10).trimmed();
    // Uses the trimmed name, because blanks around it would give an item name that does not match.
    const auto circle = [&] {
        clip(QStringLiteral("車体形状(") + bt + QStringLiteral(")"), QStringLiteral("○"));
    };
    // A shape of 12 characters gives 10 on the first line and 2 on the second; up to 10 stays at
    // the one-line item. b2 is already trimmed, so trailing blanks alone do not force a second
    // line.
    const auto lines = [&] {
        if (!b2.isEmpty()) {
            clip(QStringLiteral("車体形状2_1"), b1);
            clip(QStringLiteral("車体形状2_2"), b2);
        } else {
            clip(QStringLiteral("車体形状1"), b1);
        }
    };
    const auto among = [&](const QStringList& names) { return names.contains(bt); };
    const int layout = s.KirokuboKind;
    const int kind = ctx.sharyo.記録簿;
    if (layout == 2 && s.ClassCircle == 0) {
        lines();
    } else if (layout == 2) {
        // The shapes that can be circled depend on the kind: ｽﾃｰｼｮﾝﾜｺﾞﾝ has a circle only for kind
        // 0, ﾀﾞﾝﾌﾟ only for the others. A name outside the list goes as text to the general item
        // and not to the split lines. Kind 3 prints nothing.
        const QStringList shapes =
            kind == 0
                ? QStringList{QStringLiteral("箱型"), QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ")}
                : QStringList{QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ"), QStringLiteral("ﾊﾞﾝ"), QStringLiteral("箱型"),
                              QStringLiteral("ﾀﾞﾝﾌﾟ")};
        if (kind == 0 || kind == 1 || kind == 2 || kind == 4)
            among(shapes) ? circle() : clip(QStringLiteral("車体形状"), b);
    } else if (layout == 7) {
        // Kinds 0 and 1 circle a listed shape and write the rest, kinds 2 and 4 write all shapes
        // as text, and kind 3 circles without checking the name against a list.
        if (kind == 0 || kind == 1)
            among({QStringLiteral("箱型"), QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ"),
                   QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ")})
                ? circle()
                : lines();
        else if (kind == 2 || kind == 4)
            lines();
        else if (kind == 3)
            circle();
    } else if (layout == 14 && ctx.BodyShapeClass == 2) {
        clip(QStringLiteral("車体形状"), bt, print::AlignCenter);
    } else if (layout == 16) {
        among({QStringLiteral("箱型"), QStringLiteral("ｽﾃｰｼｮﾝﾜｺﾞﾝ"), QStringLiteral("ﾊﾞﾝ"),
               QStringLiteral("ｷｬﾌﾞｵｰﾊﾞ"), QStringLiteral("幌型")})
            ? circle()
            : lines();
    } else {
        lines();
    }
}

// The make that layout 16 belongs to: its own name is pre-printed there.
const QString kLayout16Make = QStringLiteral("ミドリ");

void carName(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString c = ctx.CarNameText;
    if (s.KirokuboKind == 14 && ctx.BodyShapeClass == 2) {
        clip(QStringLiteral("車名"), c.trimmed(), print::AlignCenter);
    } else if (s.KirokuboKind == 16) {
        // For the make whose name is already on the form nothing is printed. Another make gets the
        // not-applicable text on the first line and its own name on the second.
        if (c.trimmed() != kLayout16Make) {
            clip(QStringLiteral("車名2_1"), naText(s));
            clip(QStringLiteral("車名2_2"), c.trimmed());
        }
    } else {
        printTwoLines(c, 8, QStringLiteral("車名1"), QStringLiteral("車名2_1"), QStringLiteral("車名2_2"));
    }
}

void modelType(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString m = ctx.carModel.型式;
    // This case has to come before the general ones, since layout 14 with other body shape classes
    // still goes on to the one-line setting and the split with length 12 below.
    if (s.KirokuboKind == 14 && ctx.BodyShapeClass == 2) {
        clip(QStringLiteral("型式"), m.trimmed(), print::AlignCenter);
    } else if (s.ModelOneLine == 1) {
        // The setting forces one line even when the layout has the split items. Without the
        // setting, the split is used only if all three of its items exist; if one is missing the
        // model goes whole to the single item, so no part of it lands on an absent one.
        clip(QStringLiteral("型式"), m);
    } else if (hasItem(QStringLiteral("型式1")) && hasItem(QStringLiteral("型式2_1")) &&
               hasItem(QStringLiteral("型式2_2"))) {
        printModelLines(m, s.KirokuboKind == 14 ? 12 : 8);
    } else {
        clip(QStringLiteral("型式"), m);
    }
}

// The three values of a tractor at stem + "1(トラクター)" …; the third comes from the vehicle, not the
// master, and has no "unknown" value.
void tractorValues(const BookSettings& s, const QString& stem, qint64 a, qint64 b, qint64 c, qint64 unknown)
{
    const QString na = naText(s);
    // Only the first of the three values is passed with the flag set to true. The third gets
    // kNoUnknown, so no stored number is taken for an unknown one.
    right(stem + QStringLiteral("1(トラクター)"), modelPairText(na, a, true, unknown));
    right(stem + QStringLiteral("2(トラクター)"), modelPairText(na, b, false, unknown));
    right(stem + QStringLiteral("3(トラクター)"), modelPairText(na, c, false, kNoUnknown));
}

void valuePairs(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    // The first term is cast, which makes the whole sum 64-bit. These four are values from the
    // further columns: if they add up to nothing, a class 3 vehicle is printed with the ordinary
    // pairs like every other class.
    const qint64 tractorSum = qint64(m.定員3) + m.積載量3 + m.車両重量2 + m.総重量3;
    if (ctx.BodyShapeClass != 3 || tractorSum <= 0) {
        Print_ValuePairs(ctx, {naText(s), true, true});
        return;
    }
    tractorValues(s, QStringLiteral("乗車定員"), m.定員1, m.定員2, m.定員3, kCapacityUnknown);
    tractorValues(s, QStringLiteral("最大積載量"), m.積載量1, m.積載量2, m.積載量3, kLoadUnknown);
    // The vehicle weight has two tractor items, not three, so it is written out here instead of
    // going through tractorValues. Its second value has no unknown value either.
    right(QStringLiteral("車両重量1(トラクター)"),
          modelPairText(naText(s), m.車両重量, true, kVehicleWeightUnknown));
    right(QStringLiteral("車両重量2(トラクター)"), modelPairText(naText(s), m.車両重量2, false, kNoUnknown));
    tractorValues(s, QStringLiteral("車両総重量"), m.総重量1, m.総重量2, m.総重量3, kGrossWeightUnknown);
}

void engineType(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString e = ctx.carModel.原動機型式;
    // Layouts 15 and 18 hold 12 characters on a line, the rest 9. An engine type of 11 characters
    // is therefore split 9 and 2 in most layouts but stays whole in these two.
    const int len = s.KirokuboKind == 15 || s.KirokuboKind == 18 ? 12 : 9;
    const QString e1 = e.left(len), e2 = e.mid(len).trimmed();
    if (ctx.BodyShapeClass == 1) {
        clip(QStringLiteral("原動機型式1"), naText(s));
    } else if (!e2.isEmpty()) {
        clip(QStringLiteral("原動機型式2_1"), e1);
        clip(QStringLiteral("原動機型式2_2"), e2);
    } else {
        clip(QStringLiteral("原動機型式1"), e1);
    }
}

} // namespace

// Prints one or two sets of length, width and height; layouts 1 and 5 use it as well. No colour is
// set here and there is no trailer case.
void printDimensions(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const CarModelRec& m = ctx.carModel;
    // A second set counts as present as soon as the sum of its three values is not zero. Then all
    // six items are printed, including a value that is 0.
    if (qint64(m.長さ2) + m.幅2 + m.高さ2 != 0) {
        const qint64 first[3] = {m.長さ, m.幅, m.高さ};
        const qint64 second[3] = {m.長さ2, m.幅2, m.高さ2};
        const QString names[3] = {QStringLiteral("長さ"), QStringLiteral("幅"), QStringLiteral("高さ")};
        for (int i = 0; i < 3; ++i) {
            const QString a = FormatPattern(3, double(first[i])), b = FormatPattern(4, double(second[i]));
            // CheckColumnOrder decides which set stands on the upper line: any value but 0 puts
            // the first set there, 0 the second. Pattern 3 stays with the first set and pattern 4
            // with the second, wherever they land. The loop below is the mirror image, so a change
            // to one condition must be made in both.
            right(names[i] + QStringLiteral("2_1"), s.CheckColumnOrder != 0 ? a : b);
        }
        for (int i = 0; i < 3; ++i) {
            const QString a = FormatPattern(3, double(first[i])), b = FormatPattern(4, double(second[i]));
            right(names[i] + QStringLiteral("2_2"), s.CheckColumnOrder != 0 ? b : a);
        }
    } else {
        right(QStringLiteral("長さ"), FormatPattern(0, m.長さ));
        right(QStringLiteral("幅"), FormatPattern(0, m.幅));
        right(QStringLiteral("高さ"), FormatPattern(0, m.高さ));
    }
}

void printDisplacement(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    clip(QStringLiteral("総排気量"), ctx.BodyShapeClass == 1 ? naText(s) : ctx.carModel.排気量);
    // The unit is marked with a circle on the kw or the litre item. A trailer gets neither,
    // because its displacement is the not-applicable text.
    if (ctx.BodyShapeClass != 1)
        clip(ctx.carModel.排気量kw == 1 ? QStringLiteral("総排気量(kw)") : QStringLiteral("総排気量(l)"),
             QStringLiteral("○"));
}

void printModelLines(const QString& model, int len)
{
    // The boxes take a model of 20 columns; a longer one an older database holds is not cut here: the
    // second line takes all the rest, fitted to its item (set smaller, cut only at the smallest size and
    // named), never dropped without a word.
    const QString p = model.size() < 20 ? model.leftJustified(20, u' ') : model;
    // Position of the first hyphen counted from 1, so 0 means there is none.
    const int dash = int(p.indexOf(u'-')) + 1;
    // With len 8, "ABC-DE1234F" has 11 characters and a hyphen at 4, so the lines are "ABC" and
    // "-DE1234F". "ABCDEFGHIJ" has no hyphen and splits as "ABCDEFGH" and "IJ". A model that fits
    // is also cut after len, which leaves only padding for the second line. A hyphen beyond len
    // makes the first line longer than len.
    const int split = p.trimmed().size() > len && dash > 0 ? dash : len + 1;
    const QString line1 = p.left(split - 1), line2 = p.mid(split - 1);
    // The trim is needed because short models were padded to 20 characters: the second part is
    // then blank but not empty.
    if (line2.trimmed().isEmpty()) {
        clip(QStringLiteral("型式1"), line1);
    } else {
        clip(QStringLiteral("型式2_1"), line1);
        clip(QStringLiteral("型式2_2"), line2);
    }
}

void printTwoLines(const QString& text, int len, const QString& one, const QString& first,
                   const QString& second)
{
    // The second line takes the whole rest, fitted to its item (set smaller, cut only at the smallest size
    // and named): a slice of its own would drop the text past it without a word.
    const QString a = text.left(len), b = text.mid(len).trimmed();
    // With len 8, a text of 10 characters gives 8 and 2. The rest was trimmed first, so 8
    // characters followed by blanks still go to the one-line item.
    if (!b.isEmpty()) {
        clip(first, a);
        clip(second, b);
    } else {
        clip(one, a);
    }
}

// Entry point of this section. The colour applies to the axle and vehicle weights alone, and the
// entries after them follow in a fixed order.
void Nuke1_WeightsAndBody(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    if (s.WeightBlack == 1)
        print::Print_SetColor();
    else
        print::Print_SetColor(bookRed());
    axleWeights(ctx);
    // Puts the colour back before the class is printed; without this the remaining entries would
    // also come out in red whenever WeightBlack is not 1.
    print::Print_SetColor();
    sizeClass(ctx);
    useName(ctx);
    privateBusiness(ctx);
    bodyShape(ctx);
    carName(ctx);
    modelType(ctx);
    valuePairs(ctx);
    engineType(ctx);
    printDimensions(ctx);
    printDisplacement(ctx);
}

} // namespace lm::recordbook
