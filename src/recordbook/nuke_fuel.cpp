// The general vehicle-data section's fuel (a mark, a word or a strike by layout, kind and fuel code),
// then the fuel tanks or the free その他 text.

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/vehicle_sections.h"

namespace lm::recordbook
{

namespace
{

// What one row of the fuel table prints.
enum FuelAct : unsigned {
    Circle = 1,         // ○ at 燃料(<name>)
    HybridCircle = 2,   // ○ at 燃料(<name without ･電気>)
    ElectricWord = 4,   // 電気 at 燃料(電気)
    ElectricCircle = 8, // ○ at 燃料(電気)
    Strike = 16,        // strike lines at 燃料(該当なし1) and (該当なし2)
    StrikeFirst = 32,   // the strike line at 燃料(該当なし1) only
    OwnName = 64,       // the full-width name at 燃料(<name>)
    // As OwnName, but centred at the item.
    OwnNameCentred = 128,
    OtherCircle = 256, // ○ at 燃料(その他)
};

// The inputs that choose a row. firm stands for the chosen firm style with variant key 4 and
// overrides the layout.
struct FuelCase {
    int layout = 0;
    int kind = 0;
    int bodyClass = 0;
    int code = 0;
    bool kw = false;
    bool firm = false;
};

bool in(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// The row of the firm's own style (also layout 2 with circles and layout 9's passenger book).
unsigned firmRow(const FuelCase& f)
{
    // Body class 1 is tested before the fuel code, so such a vehicle gets the strike lines
    // whatever its fuel.
    if (f.bodyClass == 1)
        return Strike;
    if (in(f.code, 0, 3))
        return Circle | (f.kw ? ElectricWord : 0u);
    if (f.code == 7 || f.code == 8)
        return HybridCircle | ElectricWord;
    return Strike | OwnName;
}

// The general rows, with the fuel codes that print a circle up to `circleTo`.
unsigned generalRow(const FuelCase& f, int circleTo)
{
    if (f.bodyClass == 1)
        return Strike;
    // circleTo marks the difference from the firm's row: with 4, fuel code 4 gets a circle here,
    // whereas firmRow strikes the choices and prints the name.
    if (in(f.code, 0, circleTo))
        return Circle | (f.kw ? ElectricWord : 0u);
    if (f.code == 7 || f.code == 8)
        return HybridCircle | ElectricWord;
    return Strike | OwnName;
}

unsigned fuelActions(const FuelCase& f)
{
    if (f.firm)
        return firmRow(f);
    switch (f.layout) {
    case 2:
        return firmRow(f);
    case 7:
        return generalRow(f, 4);
    case 8:
    case 16:
        if (f.bodyClass == 1)
            return Strike;
        if (in(f.code, 0, 2))
            return Circle;
        // Code 3 does not circle its own name on these layouts: it prints the word 電気 when the
        // displacement is in kW, else the circle at その他.
        if (f.code == 3)
            return f.kw ? ElectricWord : OtherCircle;
        if (f.code == 4 || f.code == 5)
            return OwnName;
        if (f.code == 7 || f.code == 8)
            return HybridCircle | ElectricWord;
        return Strike | OwnName;
    case 9:
        if (f.bodyClass == 1)
            return Strike;
        // Kind 0 follows the firm's row. Kinds 1, 2 and 4 mark electric with a circle instead of
        // the word, and a kind outside these prints no fuel mark.
        if (f.kind == 0)
            return firmRow(f);
        if (f.kind == 1 || f.kind == 2 || f.kind == 4) {
            if (in(f.code, 0, 4))
                return f.kw ? ElectricCircle : Circle;
            if (f.code == 7 || f.code == 8)
                return HybridCircle | ElectricCircle;
            return Strike | OwnName;
        }
        return 0;
    case 10:
    case 11:
    case 14:
        if (f.bodyClass == 1)
            return Strike;
        if (in(f.code, 0, 4))
            return Circle;
        // Code 6 is handled with the hybrids here, while the other rows give it the strike and the
        // name.
        if (in(f.code, 6, 8))
            return HybridCircle | ElectricCircle;
        return Strike | OwnNameCentred;
    case 15:
        // A body class other than 0 returns no action, so not even the strike line is printed.
        if (f.bodyClass != 0)
            return 0;
        if (in(f.code, 0, 3))
            return Circle | (f.kw ? ElectricWord : 0u);
        if (f.code == 7 || f.code == 8)
            return HybridCircle | ElectricWord;
        return StrikeFirst | OwnName;
    default:
        return generalRow(f, 4);
    }
}

// Length of the fuel strike line by layout.
int strikeLength(int layout)
{
    return layout == 15 || layout == 18 ? 19 : 14;
}

} // namespace

// Builds the item name for a fuel. For a hybrid the electric part is removed first, with either
// form of the middle dot, so 軽油･電気 leads to 燃料(軽油).
QString Fuel_Item(const QString& name, bool hybrid)
{
    QString n = name;
    if (hybrid)
        n.remove(QStringLiteral("･電気")).remove(QStringLiteral("・電気"));
    const QString item = QStringLiteral("燃料(") + n + u')';
    int at = 0;
    if (print::Layout_FindItem(item, at))
        return item;
    // The name as given is tried first, then its half-width form. If the layout has neither, the
    // first form is returned, so a result does not prove that the item exists.
    const QString narrow = QStringLiteral("燃料(") + vb::StrConv(n, vb::vbNarrow) + u')';
    return print::Layout_FindItem(narrow, at) ? narrow : item;
}

void Nuke1_Fuel(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    const QString n = ctx.FuelName;
    const int layout = s.KirokuboKind;
    // Layout 2 without circles has one text item in place of the table, so this must return before
    // the actions are worked out. Body class 1 comes before the kW test, and that before the
    // fuel's name.
    if (layout == 2 && s.ClassCircle == 0 && !(s.FirmStyleChosen && s.FirmVariantKey == 4)) {
        const QString text = ctx.BodyShapeClass == 1      ? naLine(s, 10)
                             : ctx.carModel.排気量kw == 1 ? QStringLiteral("電気")
                                                          : n;
        clip(QStringLiteral("燃料(北)"), text);
        return;
    }
    const FuelCase f{layout,
                     ctx.sharyo.記録簿,
                     ctx.BodyShapeClass,
                     ctx.carModel.・燃料種類,
                     ctx.carModel.排気量kw == 1,
                     s.FirmStyleChosen && s.FirmVariantKey == 4};
    // The actions are bits tested one by one, so a row can print several. Code 7 on layout 7 gives
    // a circle at the name without its electric part and the word 電気 at the electric item.
    const unsigned acts = fuelActions(f);
    const QString own = Fuel_Item(n);
    const QString line = naLine(s, strikeLength(layout));
    if (acts & Circle)
        clip(own, QStringLiteral("○"));
    if (acts & HybridCircle)
        clip(Fuel_Item(n, true), QStringLiteral("○"));
    if (acts & ElectricWord)
        clip(QStringLiteral("燃料(電気)"), QStringLiteral("電気"));
    if (acts & ElectricCircle)
        clip(QStringLiteral("燃料(電気)"), QStringLiteral("○"));
    if (acts & OtherCircle)
        clip(QStringLiteral("燃料(その他)"), QStringLiteral("○"));
    if (acts & (Strike | StrikeFirst))
        clip(QStringLiteral("燃料(該当なし1)"), line);
    if (acts & Strike)
        clip(QStringLiteral("燃料(該当なし2)"), line);
    // Goes to the item found for the unchanged name, but prints the name in full width.
    if (acts & (OwnName | OwnNameCentred))
        clip(own, vb::StrConv(n, vb::vbWide), acts & OwnNameCentred ? print::AlignCenter : print::AlignLeft);
}

void Nuke1_FuelTanksOrOther(const RecordBookContext& ctx)
{
    const BookControls& c = ctx.controls;
    // A tank count above 0 in an enabled frame takes precedence, and the return at the end of the
    // block keeps the free text from being printed as well.
    if (c.SSFrame1_19Enabled && c.ImNumber1[2].Value > 0) {
        clip(QStringLiteral("燃料タンク"), QStringLiteral("燃料タンク"));
        right(QStringLiteral("燃料タンク個数"), FormatPattern(0, c.ImNumber1[2].Value));
        clip(QStringLiteral("燃料タンク個数単位"), QStringLiteral("個"));
        // A capacity of 0 is left out, but its unit is still printed.
        if (c.ImNumber1[3].Value > 0)
            right(QStringLiteral("燃料タンク容量1"), FormatPattern(0, c.ImNumber1[3].Value));
        clip(QStringLiteral("燃料タンク単位1"), QStringLiteral("L,"));
        // The single-tank box drops the second capacity together with its unit.
        if (!c.SSCheck1_12) {
            if (c.ImNumber1[4].Value > 0)
                right(QStringLiteral("燃料タンク容量2"), FormatPattern(0, c.ImNumber1[4].Value));
            clip(QStringLiteral("燃料タンク単位2"), QStringLiteral("L"));
        }
        return;
    }
    const QString t = c.imText2;
    // Ten full-width hyphens stand for no text. They lead to the not-applicable text when
    // OtherColumn is 1, and to nothing otherwise.
    const QString none = vb::StrConv(QStringLiteral("-").repeated(10), vb::vbWide);
    if (c.SSFrame2Enabled && t != none) {
        // The screen's field takes 30 characters; a longer stored text is fitted on the last line.
        const QStringList lines = textLines(t, 10, 3);
        // The item names carry the number of lines, so the count must be known before printing:
        // two lines go to 2行1 and 2行2, three to 3行1, 3行2 and 3行3. A single line prints the text as
        // entered.
        if (lines.size() == 1) {
            clip(QStringLiteral("その他(任意文字)1行"), t);
        } else {
            for (int i = 0; i < int(lines.size()); ++i)
                clip(QStringLiteral("その他(任意文字)%1行%2").arg(lines.size()).arg(i + 1), lines[i]);
        }
    } else if (ctx.settings.OtherColumn == 1) {
        clip(QStringLiteral("その他"), naText(ctx.settings));
    }
}

} // namespace lm::recordbook
