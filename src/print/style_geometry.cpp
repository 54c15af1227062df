/*
 * Computes where the item groups of a form go, for a category, edition and record-book kind, and
 * how large the surrounding frame is. styleGeometry first sets each group's start, count and array
 * names, then lets one builder per group append its items, and last sets the frame. The builders
 * loop over the group's count and copy its array names into each place, so both must be final
 * before they run. Values a branch does not set keep the defaults of the structures.
 */
#include "print/style_geometry.h"

namespace lm::print
{

namespace
{

// These values index the tables of heights, places and tab rows below, so their order must not
// change without reordering those tables.
enum Category { Passenger = 0, Goods = 1, Business = 2, TwoWheel = 3, Trailer = 4 };

// Base values of a group's table: first top, row height, width, left, second-row height, MaxLength.
struct Base {
    // Trailing values left out of an initializer keep these defaults: Base{3930, 270, 4425, 120}
    // has second-row height 0 and MaxLength 50.
    int t0 = 0, h = 0, w = 0, l = 0, h2 = 0, ml = 50;
};

// The comparison is case-sensitive and the spellings differ, imText2 but ImText3. Another
// spelling, or the empty name of a group without that array, gives None.
StyleArea areaOf(const QString& array)
{
    if (array == QStringLiteral("Label2") || array == QStringLiteral("imText2") ||
        array == QStringLiteral("Label6"))
        return StyleArea::Maintenance;
    if (array == QStringLiteral("Label3") || array == QStringLiteral("ImText3"))
        return StyleArea::Severe;
    return StyleArea::None;
}

StylePlace place(const QString& array, int left, int top, int width, int height)
{
    return {areaOf(array), QRect(left, top, width, height)};
}

// Counts of groups 1, 3, 4, 5 and 6 by category and edition.
std::array<int, 5> groupCounts(int c, int v)
{
    // The results stand in the order of groups 1, 3, 4, 5, 6, not at the group's own number: for
    // Goods in edition 4, group 3 has 3 items and group 4 has 5. Two-wheelers have none, nor do
    // trailers outside editions 2 to 4.
    switch (c) {
    case Passenger:
        return v == 4 ? std::array<int, 5>{8, 2, 5, 3, 1} : std::array<int, 5>{8, 2, 3, 3, 0};
    case Goods:
        return v == 4 ? std::array<int, 5>{6, 3, 5, 3, 1} : std::array<int, 5>{6, 2, 3, 3, 0};
    case Business:
        return v == 4 ? std::array<int, 5>{6, 2, 5, 3, 1} : std::array<int, 5>{6, 2, 3, 3, 0};
    case Trailer:
        return v >= 2 && v <= 4 ? std::array<int, 5>{1, 0, 7, 7, 0} : std::array<int, 5>{};
    default:
        return {};
    }
}

// Label and box arrays of groups 1, 3, 4, 5 and 6.
void setArrays(StyleGeometry& g, int c, int v)
{
    const QString L2 = QStringLiteral("Label2"), L3 = QStringLiteral("Label3"),
                  I2 = QStringLiteral("imText2"), I3 = QStringLiteral("ImText3");
    // An empty name means the group has no such array, and its places then belong to no area.
    auto set = [&](int group, const QString& labels, const QString& boxes) {
        g.groups[size_t(group)].labels = labels;
        g.groups[size_t(group)].boxes = boxes;
    };
    g.groups[0].labels = L2;
    switch (c) {
    case Passenger:
        set(1, L3, {});
        set(3, L3, I3);
        if (v == 4) {
            set(4, L3, I3);
            set(5, {}, I2);
            set(6, L3, {});
        } else {
            set(4, L2, I2);
            set(5, {}, I3);
        }
        break;
    case Goods:
        set(1, L3, {});
        if (v == 4) {
            set(3, L2, I2);
            set(4, L3, I3);
            set(5, {}, I2);
            set(6, L3, {});
        } else {
            set(3, L3, I3);
            set(4, L2, I2);
            set(5, {}, I2);
        }
        break;
    // Group 4 moves to the severe arrays from edition 3 here, while Passenger and Goods change
    // only in edition 4.
    case Business:
        set(1, L3, {});
        set(3, L3, I3);
        set(4, v >= 3 ? L3 : L2, v >= 3 ? I3 : I2);
        set(5, {}, I3);
        if (v == 4)
            set(6, L3, {});
        break;
    case Trailer:
        set(1, L2, {});
        set(4, L3, I3);
        set(5, {}, I3);
        break;
    default:
        break;
    }
}

// Group 4: the other inspection items on the pictures.
void otherItems(StyleGroup& grp, int c, int v, int lastHeight)
{
    Base b;
    if (c == Passenger)
        b = v < 2   ? Base{7530, 225, 3645, 8460, 225}
            : v < 4 ? Base{7515, 225, 3645, 8460, 240}
                    : Base{1278, 272, 3845, 140, 272};
    else if (c == Goods)
        b = v < 2   ? Base{6510, 225, 3660, 8445, 240}
            : v < 4 ? Base{6525, 225, 3660, 8445, 225}
                    : Base{1263, 264, 3870, 115, 264};
    else if (c == Business)
        b = v < 2    ? Base{7515, lastHeight, 3660, 8445, 240}
            : v == 2 ? Base{7530, lastHeight, 3660, 8445, 225}
            : v == 3 ? Base{225, lastHeight, 4005, 90, 225}
                     : Base{1205, lastHeight, 4135, 50, 250};
    else if (c == Trailer)
        b = Base{345, 285, 2940, 30, 285, 36};
    else
        return;
    // For Business the row height is the caller's lastHeight, so the position of each later row
    // depends on it too.
    int y = b.t0;
    for (int i = 0; i < grp.count; ++i) {
        // Only the second row may differ in height, and it pushes the later ones down: Passenger
        // in edition 2 has tops 7515, 7755 and 8010 from heights 225 and 240 and gaps of 15.
        const int rowH = i == 1 ? b.h2 : b.h;
        StyleItem it;
        QRect box;
        int gap = 15;
        if (c == Business && v == 3)
            box = QRect(b.l - 55, y + 51, b.w + 145, b.h + 6);
        else if (c == Trailer && v >= 3)
            box = QRect(b.l - 5, y - 42, b.w + 250, b.h - 40);
        else if (v == 4) {
            // Trailers from edition 3 are caught by the branch above, so this one serves the other
            // three categories. Every row here has the first height. Passenger steps by 272 + 23,
            // from 1278 to 1573.
            box = QRect(b.l, y, b.w, b.h);
            gap = c == Passenger ? 23 : c == Goods ? 32 : 28;
        } else
            box = QRect(b.l, y, b.w, rowH);
        it.box = place(grp.boxes, box.x(), box.y(), box.width(), box.height());
        it.maxLength = b.ml;
        // The step follows the final box height, not the base height, while offsets such as the
        // trailer's -42 stay out of y. Trailer boxes in edition 3 are 245 high and so stand at
        // 303, 563 and so on.
        y += box.height() + gap;

        // By now y belongs to the next row, so the label must take its top from the box.
        QRect label;
        if (v < 2) {
            // The label is 30 taller than its row and starts 15 above it, so neighbouring bordered
            // labels overlap by 15 instead of leaving a gap.
            label = QRect(b.l + b.w, box.y() - 15, 450, rowH + 30);
            it.borderStyle = 1;
        } else if (c == Business && v == 3)
            label = QRect(b.l + b.w + 120, box.y(), 400, b.h + 7);
        else if (c == Trailer && v >= 3)
            label = QRect(b.l + b.w + 250, box.y() + 6, 520, b.h - 38);
        else if (v <= 3)
            label = QRect(b.l + b.w + 15, box.y(), 420, rowH);
        else if (c == Passenger)
            label = QRect(b.l + b.w + 30, box.y() + 3, 520, box.height() - 4);
        else if (c == Goods)
            label = QRect(b.l + b.w + 40, box.y(), 510, box.height());
        else
            label = QRect(b.l + b.w + 35, box.y(), 400, box.height());
        it.label = place(grp.labels, label.x(), label.y(), label.width(), label.height());
        grp.items.push_back(it);
    }
}

// Group 5: maintenance advice, name boxes only.
void advice(StyleGroup& grp, int c, int v, int kind)
{
    Base b;
    if (c == Passenger)
        b = v < 2 ? Base{4005, 285, 4470, 90} : Base{3930, 270, 4425, 120};
    else if (c == Business)
        b = v < 2 ? Base{3390, 285, 4470, 90} : Base{3330, 270, 4425, 120};
    else if (c == Goods)
        b = Base{7485, 240, 4095, 8445};
    else if (c == Trailer)
        b = Base{2775, 285, 2940, 30, 0, 36};
    else
        return;
    int h = b.h, w = b.w, l = b.l, first = b.t0, gap = 15;
    // Some of these values are offsets from the base and others replace it, so editing a Base does
    // not move every edition alike. In Passenger edition 4 the height and width follow the base,
    // but the left edge and first top are fixed here.
    if (c == Business && v == 3)
        h = b.h - 60, w = b.w + 145, l = b.l - 80, first = b.t0 + 260, gap = 18;
    else if (c == Trailer && v == 3)
        h = b.h - 40, w = b.w + 780, l = b.l + 20, first = b.t0 - 365;
    else if (c == Passenger && v == 4)
        h = b.h - 40, w = b.w - 330, l = 8460, first = 7510, gap = 19;
    else if (c == Goods && v == 4)
        h = b.h - 3, w = b.w - 20, l = 8460, first = 7490, gap = 18;
    else if (c == Business && v == 4)
        h = b.h - 50, w = b.w + 145, l = b.l - 80, first = 5010, gap = 18;
    else if (c == Trailer && v == 4)
        h = b.h - 40, w = b.w + 780, l = b.l + 20, first = 2410;
    // For other kinds the boxes are still created with their positions and only marked invisible,
    // so the item count does not depend on the kind outside 15.
    const bool shown = kind == 0 || kind == 3 || kind == 8 || kind == 13 || kind == 15;
    for (int n = 0; n < grp.count; ++n) {
        StyleItem it;
        // Rows are evenly spaced: Goods in edition 4 has height 237 and gap 18, which gives tops
        // 7490, 7745 and 8000.
        it.box = place(grp.boxes, l, (h + gap) * n + first, w, h);
        it.maxLength = b.ml;
        it.boxVisible = shown;
        grp.items.push_back(it);
    }
}

// Group 1: the severe-condition items in one column (layouts other than 15).
void severeItems(StyleGroup& grp, int c, int v)
{
    Base b;
    if (c == Passenger || c == Goods)
        b = v < 2   ? Base{360, 315, 555, 4020}
            : v < 4 ? Base{375, 285, 525, 4020}
                    : Base{3060, 285, 525, 4020};
    else if (c == Business)
        b = v < 2   ? Base{360, 315, 555, 4020}
            : v < 4 ? Base{375, 285, 510, 4035}
                    : Base{2650, 225, 410, 4220};
    else if (c == Trailer)
        b = v < 4 ? Base{7755, 340, 315, 8760} : Base{7698, 340, 315, 8317};
    else
        return;
    int y = b.t0;
    for (int i = 0; i < grp.count; ++i) {
        StyleItem it;
        // A trailer item has a backing as well as a label. In edition 2 the label lies inside it:
        // a backing at 8760, 7755 of 315 by 340 gives a label at 8820, 7815 of 255 by 240. From
        // edition 3 both share one rectangle.
        if (c == Trailer) {
            const QRect back = v == 3 ? QRect(b.l - 450, b.t0 - 60, b.w + 10, b.h)
                                      : QRect(b.l, (b.h + 15) * i + b.t0, b.w, b.h);
            it.backing = place(QStringLiteral("Label6"), back.x(), back.y(), back.width(), back.height());
            const QRect label =
                v < 3 ? QRect(back.x() + 60, back.y() + 60, back.width() - 60, back.height() - 100) : back;
            it.label = place(grp.labels, label.x(), label.y(), label.width(), label.height());
            grp.items.push_back(it);
            // Skips the column stepping below, as trailer places do not use y.
            continue;
        }
        QRect label;
        if (c == Business && v == 3)
            label = QRect(b.l + 180, y + 847, b.w - 110, b.h - 60);
        else
            label = QRect(b.l, y, b.w, i == 0 && v >= 2 ? b.h - 15 : b.h);
        it.label = place(grp.labels, label.x(), label.y(), label.width(), label.height());
        it.borderStyle = v < 2 ? 1 : 0;
        // Before edition 2 the bordered labels overlap by 15, with Passenger tops at 360, 660 and
        // 960. Later ones stand 15 apart, and the shorter first row makes the tops 375, 660 and
        // 960.
        y += v < 2 ? label.height() - 15 : label.height() + 15;
        grp.items.push_back(it);
    }
}

// Group 3: special-structure items, a name box and a mark each.
void specialItems(StyleGroup& grp, int c, int v)
{
    Base b;
    if (c == Passenger)
        b = v < 2 ? Base{3090, 285, 3930, 90} : Base{3060, 285, 3885, 120};
    else if (c == Goods)
        b = v < 2 ? Base{2490, 285, 3930, 90} : Base{2475, 270, 3885, 120};
    else if (c == Business)
        b = v < 2 ? Base{2490, 285, 3930, 90} : Base{2475, 270, 4020, 120};
    else
        return;
    int y = b.t0;
    // Shifts for an edition go into the box, while y keeps running from the base. For Goods in
    // edition 4 the boxes start at 2475 + 4050 = 6525 and step by 220 + 19 to 6764 and 7003.
    for (int i = 0; i < grp.count; ++i) {
        StyleItem it;
        QRect box;
        int gap = 15;
        if (c == Business && v == 3)
            box = QRect(b.l - 80, y + 425, b.w + 210, b.h - 55);
        else if (c == Passenger && v == 4)
            box = QRect(b.l, y + 2700, b.w, b.h - 25), gap = 25;
        else if (c == Goods && v == 4)
            box = QRect(b.l + 8320, y + 4050, b.w - 240, b.h - 50), gap = 19;
        else if (c == Business && v == 4)
            box = QRect(b.l - 80, y + 1865, b.w + 210, b.h - 55);
        else
            box = QRect(b.l, y, b.w, b.h);
        it.box = place(grp.boxes, box.x(), box.y(), box.width(), box.height());
        it.maxLength = b.ml;
        y += box.height() + gap;

        // Label offsets count from the unshifted base, so they must change together with the box's
        // shift. Goods in edition 4 has its box from 8440 to 12085 and its label at 120 + 3885 +
        // 8125 = 12130, 45 further right.
        QRect label;
        if (v < 2) {
            label = QRect(b.l + b.w, box.y() - 15, 555, b.h + 30);
            it.borderStyle = 1;
        } else if (c == Business && v == 3) {
            label = QRect(b.l + b.w + 160, box.y(), 320, b.h - 55);
            // Only the narrow Business labels from edition 3 on set their own type sizes; the rest
            // keep the defaults of StyleItem.
            it.fontSymbols = 10, it.fontWords = 9;
        } else if (v <= 3)
            label = QRect(b.l + b.w + 15, box.y(), c == Business ? 390 : 525, b.h);
        else if (c == Passenger)
            label = QRect(b.l + b.w + 15, box.y(), 525, b.h - 25);
        else if (c == Goods)
            label = QRect(b.l + b.w + 8125, box.y(), 405, b.h - 50);
        else {
            label = QRect(b.l + b.w + 175, box.y(), 300, b.h - 55);
            it.fontSymbols = 9, it.fontWords = 8;
        }
        it.label = place(grp.labels, label.x(), label.y(), label.width(), label.height());
        grp.items.push_back(it);
    }
}

// Group 6: the OBD item of the 2021 edition.
void obdItem(StyleGroup& grp, int c)
{
    static const QRect kPlaces[3] = {QRect(3950, 630, 495, 280), QRect(100, 375, 675, 280),
                                     QRect(30, 330, 705, 295)};
    // Must precede the lookup, since kPlaces has entries for the first three categories only. The
    // count is 1 in edition 4 alone.
    if (grp.count == 0 || c < Passenger || c > Business)
        return;
    StyleItem it;
    const QRect& r = kPlaces[c];
    it.label = place(grp.labels, r.x(), r.y(), r.width(), r.height());
    grp.items.push_back(it);
}

void frame(StyleGeometry& g, int c, int v, bool regional)
{
    // Handled before the regional case, which is why the two-wheeler's entry of 0 in kHeights is
    // never read.
    if (c == TwoWheel) {
        g.frameHeight = 4080;
        g.picture2Height = 3240;
        return;
    }
    if (regional) {
        static const int kHeights[5] = {5820, 7140, 3630, 0, 3630};
        g.frameHeight = kHeights[c];
        g.frameWidth = 5970;
        return;
    }
    switch (c) {
    case Passenger:
        g.frameHeight = v == 4 ? 6830 : 5340;
        break;
    case Goods:
        g.frameHeight = v == 4 ? 5350 : 3510;
        break;
    case Business:
        g.frameHeight = v == 4 ? 6150 : 4760;
        break;
    case Trailer:
        g.frameHeight = v == 2 ? 5220 : 5000;
        // Among the ordinary frames only the trailer's sets a width; the others keep the default
        // of StyleGeometry.
        g.frameWidth = v == 2 ? 3330 : 4100;
        break;
    default:
        break;
    }
}

} // namespace

StyleGeometry styleGeometry(int category, int version, int kind, int lastRecordHeight)
{
    StyleGeometry g;
    static const int kStarts[7] = {0, 140, 150, 173, 180, 210, 220};
    for (int i = 0; i < 7; ++i)
        g.groups[size_t(i)].start = kStarts[i];
    // An unknown category returns with the group starts alone, before any table is indexed by it.
    if (category < Passenger || category > Trailer)
        return g;
    // Concerns the frame only. Kind 15 before edition 2 keeps the ordinary frame, though its
    // groups are emptied below all the same.
    const bool regional = kind == 15 && version >= 2 && category != TwoWheel;
    const std::array<int, 5> counts = groupCounts(category, version);
    static const int kGroups[5] = {1, 3, 4, 5, 6};
    // Turns the position in the counts into the group's number; groups 0 and 2 get no count here.
    for (int i = 0; i < 5; ++i)
        g.groups[size_t(kGroups[i])].count = counts[size_t(i)];
    setArrays(g, category, version);
    // Has to follow setArrays, whose names it overwrites, and precede the builders, which then
    // find a count of 0 and add nothing. Group 6 is left alone and keeps its count and label
    // array.
    if (kind == 15) {
        // The regional books keep only the OBD item on the pictures; their severe items come from the
        // severe position file.
        for (int group : {1, 3, 4, 5})
            g.groups[size_t(group)].count = 0;
        g.groups[1].labels = QStringLiteral("Label3");
        g.groups[1].boxes.clear();
        g.groups[3].labels.clear();
        g.groups[3].boxes = QStringLiteral("ImText3");
        g.groups[4].labels.clear();
        g.groups[4].boxes.clear();
        g.groups[5].labels.clear();
        g.groups[5].boxes = QStringLiteral("ImText3");
    }
    // The builders run for every category and return early, or loop zero times, where a group does
    // not apply.
    otherItems(g.groups[4], category, version, lastRecordHeight);
    advice(g.groups[5], category, version, kind);
    severeItems(g.groups[1], category, version);
    specialItems(g.groups[3], category, version);
    obdItem(g.groups[6], category);
    frame(g, category, version, regional);
    return g;
}

int otherItemsTabRows(int category, int version, int kind)
{
    static const int k11[5] = {6, 4, 9, 30, 7};
    static const int k14[5] = {19, 24, 22, 30, 19};
    // The range test also guards the two lookups below. Kinds other than 11 and 14 give 0, as do
    // editions before 2; kind 14 with Goods gives 24.
    if (version < 2 || category < Passenger || category > Trailer)
        return 0;
    return kind == 11 ? k11[category] : kind == 14 ? k14[category] : 0;
}

} // namespace lm::print
