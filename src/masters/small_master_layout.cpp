/*
 * Works out from a kind's group, its limits and a small table of widths which fields and labels
 * the entry frame shows, and turns stored cell values into grid text. The group decides the
 * arrangement, and single kinds then adjust it. Nothing here touches a control or keeps state: the
 * layout is built afresh on each call and the window applies it.
 */
#include "masters/small_master_layout.h"

#include <QLocale>

namespace lm::masters
{

namespace
{

// Widths of a kind's fields (in capital letters W) and of its grid columns (twips).
struct SmKindPlaces {
    // The defaults serve the kinds that have no case of their own below.
    int codeW = 6, nameW = 22, thirdW = 0;
    std::array<int, 3> columns{900, 7980, 0};
};

// The three column widths add up to 8880 twips for every kind, for example 900 + 6720 + 1260 for
// kind 2, so a change to one column must be made up in another to keep the total.
SmKindPlaces kindPlaces(int kind)
{
    switch (kind) {
    case 0:
        return {8, 10, 0, {900, 7980, 0}};
    case 2:
        return {6, 38, 8, {900, 6720, 1260}};
    case 3:
        return {6, 52, 52, {900, 3570, 4410}};
    case 4:
    case 5:
    case 6:
    case 7:
        // No code width: these kinds show no code field, and the vehicle type takes the first
        // column with the two amounts after it.
        return {0, 32, 0, {6720, 1080, 1080}};
    case 12:
    case 13:
    case 15:
        return {6, 52, 0, {900, 7980, 0}};
    case 14:
        return {6, 32, 6, {1260, 6720, 900}};
    default: // 1, 8 to 11
        return {};
    }
}

} // namespace

SmKindLayout SmallMaster_Layout(int kind)
{
    const SmallMasterKind& k = SmallMaster_Kind(kind);
    const SmKindPlaces places = kindPlaces(kind);
    SmKindLayout l;
    l.columns = places.columns;
    const SmLabelPlace code{0, QStringLiteral("コード"), 270, 450};
    const SmLabelPlace name{1, QStringLiteral("名称"), 270, 990, 930};
    switch (k.group) {
    case SmKindGroup::CodeName:
    case SmKindGroup::CodeNameExtra:
        l.labels = {code, name};
        // Kind 0 has a text code limited by its length; the other kinds of these groups have a
        // number limited by its range.
        if (kind == 0) {
            l.fields << SmFieldPlace{
                .field = SmField::Text2, .top = 360, .widthW = places.codeW, .maxLength = k.codeLength};
        } else {
            l.fields << SmFieldPlace{
                .field = SmField::Number0, .top = 360, .widthW = places.codeW, .rangeMax = k.codeMax};
        }
        l.fields << SmFieldPlace{.field = SmField::Text1_0,
                                 .top = 900,
                                 .widthW = places.nameW,
                                 .maxLength =
                                     k.nameBox ? 0 : k.nameLength}; // a printed name: its box (the window's)
        if (k.group == SmKindGroup::CodeNameExtra) {
            l.labels << SmLabelPlace{2, kind == 2 ? QStringLiteral("種類") : QStringLiteral("住所"), 270,
                                     1530, 930};
            // A length of 0 sets no limit here: kind 2 and kinds with `extraBox` get it, the
            // others stop at 100 characters.
            l.fields << SmFieldPlace{.field = SmField::Text1_1,
                                     .top = 1440,
                                     .widthW = places.thirdW,
                                     .maxLength = kind == 2 || k.extraBox ? 0 : 100,
                                     .height = kind == 2 ? 405 : 585};
        }
        break;
    case SmKindGroup::WeightTax:
        // The two labels with an `over` field have left and width 0 because both come from the
        // amount field they stand above.
        l.labels = {{0, QStringLiteral("車種"), 270, 450},
                    {1, QStringLiteral("自家用"), 0, 990, 0, true, SmField::Number1},
                    {2, QStringLiteral("営業用"), 0, 990, 0, true, SmField::Number2},
                    {3, QStringLiteral("金額"), 270, 1410}};
        // Shown only, yet its text matters: the weight-tax change uses it as the key of the row to
        // write.
        l.fields << SmFieldPlace{.field = SmField::Text1_0,
                                 .top = 360,
                                 .widthW = places.nameW,
                                 .maxLength = 30,
                                 .shownOnly = true,
                                 .back = SmBack::Button};
        // Places the amounts side by side: the first at 1020, the second at 1020 + 1700 = 2720
        // twips.
        for (int i : {1, 2})
            l.fields << SmFieldPlace{.field = i == 1 ? SmField::Number1 : SmField::Number2,
                                     .left = 1020 + (i - 1) * 1700,
                                     .top = 1300,
                                     .widthW = 9,
                                     .rangeMax = 32767};
        l.addAndDelete = false;
        l.amountColumns = true;
        break;
    // The code sits in Text1_0 here, which moves the name on to Text1_1; `nameField` must follow,
    // or the name would be looked for in the code's field.
    case SmKindGroup::ELink:
        l.labels = {code, name};
        l.fields << SmFieldPlace{.field = SmField::Text1_0,
                                 .top = 360,
                                 .widthW = places.codeW,
                                 .maxLength = k.codeLength,
                                 .back = SmBack::Yellow};
        l.fields << SmFieldPlace{.field = SmField::Text1_1,
                                 .top = 900,
                                 .widthW = places.nameW,
                                 .maxLength = k.nameBox ? 0 : k.nameLength,
                                 .height = 405};
        if (kind == 14) {
            l.labels << SmLabelPlace{2, QStringLiteral("ＪＡ　　　　　　　　　（省略可能）"), 270, 1530};
            l.fields << SmFieldPlace{.field = SmField::Text1_2,
                                     .top = 1440,
                                     .widthW = places.thirdW,
                                     .maxLength = 2,
                                     .height = 405};
        }
        l.nameField = SmField::Text1_1;
        break;
    }
    // Kind 0 is tested first because its code is in Text2, whatever `textCode` says.
    l.codeField = kind == 0 ? SmField::Text2 : k.textCode ? SmField::Text1_0 : SmField::Number0;
    return l;
}

QString SmallMaster_CellText(int kind, int column, const QVariant& v)
{
    // Must come first: a null converts to 0 and would otherwise show as なし or ¥0.
    if (v.isNull())
        return QString();
    if (kind == 2 && column == 2) {
        static const char* const shapes[] = {"なし", "トレーラー", "オートバイ", "トラクタ"};
        const int n = v.toInt();
        // The stored number is the index, so 3 shows トラクタ; a number outside 0 to 3 shows as it is
        // stored.
        return n >= 0 && n < 4 ? QString::fromUtf8(shapes[n]) : v.toString();
    }
    // Column 0 holds the vehicle type and is left as text. The English locale fixes the comma
    // grouping whatever the system's settings, so 12300 shows as ¥12,300.
    if (SmallMaster_Kind(kind).group == SmKindGroup::WeightTax && column > 0)
        return QStringLiteral("¥") + QLocale(QLocale::English).toString(v.toLongLong());
    return v.toString();
}

} // namespace lm::masters
