/*
 * Places the labels and name boxes of the record sheet's pictures, in twips, for the category,
 * edition and layout held in the SheetState. StyleItems_Build runs one builder per item group:
 * group 0 comes from a position file, the others mostly from base measures with corrections for
 * single styles. The file names, group counts and control arrays must already be in the state,
 * since the builders loop over the counts and ask groupBox and groupLabel for the controls. The
 * height of the last record in the position file is handed on to the other inspection items.
 */
#include "jobs/record_sheet/style_items.h"

#include "base/config_paths.h"
#include "store/db_error.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace lm::seibi
{

namespace
{

// Run-time errors of the file reads (the numbers of the original runtime).
constexpr int kErrFileNotFound = 53;
// Raised when the number of fields in a position file does not fill whole records.
constexpr int kErrInputPastEnd = 62;

enum class Edition { Old, Mid, New }; // below 2, 2 and 3, 4

Edition editionOf(int version)
{
    // Editions 2 and 3 share most base measures; where they differ, the builders test the version
    // number itself.
    if (version == 2 || version == 3)
        return Edition::Mid;
    return version == 4 ? Edition::New : Edition::Old;
}

double fontByMode(const SheetState& s, double symbols, double words)
{
    // Words get the smaller size in most styles, 10 against 11 for symbols, because they need more
    // room in the same label.
    return s.wordForm() ? words : symbols;
}

// The common look of an item label.
void itemLabel(ItemLabel& l, const QRect& place, double fontSize, int border)
{
    // Sets placement and look only; caption and tag keep what they held.
    l.loaded = true;
    l.visible = true;
    l.place = place;
    l.fontSize = fontSize;
    l.border = border;
    l.colour = 0xE0E0E0;
}

void itemBox(ItemBox& b, const QRect& place, int maxLength, const QString& tip, bool visible = true)
{
    // The text and the master tag of the box stay as they were. A box can be loaded yet hidden,
    // which the advice boxes use.
    b.loaded = true;
    b.visible = visible;
    b.place = place;
    b.maxLength = maxLength;
    b.toolTip = tip;
    b.colour = 0xE0E0E0;
}

QRect rectOf(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}

// Step 1: the record-book items; returns the height of the last record read.
int buildRecordBookItems(SheetState& s)
{
    const bool layout15 = s.set.KirokuboKind == 15;
    // The file is read before the count is reset, so a read that throws leaves group 0 as it was.
    const QVector<PosRecord> records =
        PosFile_Read(cfgpath::join(s.set.PosDir, s.MaintPosName + QStringLiteral(".txt")), layout15);
    s.groupCount[0] = 0;
    int lastHeight = 0;
    const bool trailer = s.kind() == 4;
    for (const PosRecord& r : records) {
        // Group 0 starts at position 0, so the running count is also the position of the label in
        // the array.
        const int n = s.groupCount[0];
        ItemLabel& l = s.label(LabelArray::Label2, n);
        const QRect place = rectOf(r.left, r.top, r.width, r.height);
        // Layout 15 is tested before the trailer case: its records bring their own font size, and
        // a trailer in this layout gets no backing label.
        if (layout15) {
            itemLabel(l, place, r.fontSize, 1);
        } else if (trailer) {
            // A trailer item is two labels on the same place, the backing label in Label6 and the
            // item label over it, both at the same position number.
            ItemLabel& back = s.label(LabelArray::Label6, n);
            itemLabel(back, place, fontByMode(s, 11, 10), 0);
            itemLabel(l, back.place, fontByMode(s, 11, 10), 0);
        } else {
            itemLabel(l, place, fontByMode(s, 11, 10), s.set.KirokuboVersion < 2 ? 1 : 0);
        }
        lastHeight = r.height;
        ++s.groupCount[0];
    }
    return lastHeight;
}

struct Base {
    // t0 is the top of the first row, h the row height, w the width, l the left edge, h2 the
    // height of the second row where it differs, and ml the longest text a box takes. While
    // present is false the category has no rows.
    int t0 = 0, h = 0, w = 0, l = 0, h2 = 0, ml = 50;
    bool present = false;
};

// Step 2: the other inspection items (group 4) on a picture.
void buildOtherItems(SheetState& s, int lastHeight)
{
    const int g = 4;
    const int category = s.kind();
    const Edition e = editionOf(s.set.KirokuboVersion);
    const int version = s.set.KirokuboVersion;
    Base b;
    switch (category) {
    case 0:
        b = e == Edition::Old   ? Base{7530, 225, 3645, 8460, 225, 50, true}
            : e == Edition::Mid ? Base{7515, 225, 3645, 8460, 240, 50, true}
                                : Base{1278, 272, 3845, 140, 0, 50, true};
        break;
    case 1:
        b = e == Edition::Old   ? Base{6510, 225, 3660, 8445, 240, 50, true}
            : e == Edition::Mid ? Base{6525, 225, 3660, 8445, 225, 50, true}
                                : Base{1263, 264, 3870, 115, 0, 50, true};
        break;
    case 2:
        // For category 2 the row height is that of the last record-book item in editions 0 to 3
        // and later alike, so these rows change with the position file.
        b = e == Edition::Old ? Base{7515, lastHeight, 3660, 8445, 240, 50, true}
            : version == 2    ? Base{7530, lastHeight, 3660, 8445, 225, 50, true}
            : version == 3    ? Base{225, lastHeight, 4005, 90, 225, 50, true}
                              : Base{1205, lastHeight, 4135, 50, 250, 50, true};
        break;
    case 4:
        b = Base{345, 285, 2940, 30, 285, 36, true};
        break;
    default:
        break; // two-wheelers: their rows live on the other-items tab only
    }
    if (!b.present)
        return;
    // y carries the top of the next row before any style offset. Category 0 in edition 2 runs
    // 7515, then 7755 (225 + 15 further), then 8010, because the second row is 240 high.
    int y = b.t0;
    for (int i = 0; i < s.groupCount[g]; ++i) {
        ItemBox* box = s.groupBox(g, i);
        if (!box)
            return;
        QRect bp;
        int gap = 15;
        if (category == 2 && version == 3)
            bp = rectOf(b.l - 55, y + 51, b.w + 145, b.h + 6);
        else if (category == 4 && (version == 3 || version == 4))
            bp = rectOf(b.l - 5, y - 42, b.w + 250, b.h - 40);
        else if (e == Edition::New) {
            // Trailers of edition 4 were taken by the branch above, so only categories 0 to 2
            // arrive here. Category 0 steps by 272 + 23 = 295, from 1278 to 1573.
            bp = rectOf(b.l, y, b.w, b.h);
            gap = category == 0 ? 23 : category == 1 ? 32 : 28;
        } else
            bp = rectOf(b.l, y, b.w, i == 1 ? b.h2 : b.h);
        itemBox(*box, bp, b.ml, kOtherItemTip);
        // Only height and gap are added. The offsets inside bp, such as the 51 of category 2 in
        // edition 3, shift the whole column once and do not add up from row to row.
        y += bp.height() + gap;

        // A missing label skips only the label: y has already moved on, so the next row keeps its
        // place. A missing box ends the loop.
        ItemLabel* label = s.groupLabel(g, i);
        if (!label)
            continue;
        QRect lp;
        int border = 0;
        // The second row may have its own height, and the label must match its box. The edition 4
        // branches use bp.height() instead, as their boxes ignore h2.
        const int hi = i == 1 ? b.h2 : b.h;
        if (e == Edition::Old) {
            // The bordered label reaches 15 twips above and below its box, so labels of
            // neighbouring rows overlap by 15. In category 0 the first spans 7515 to 7770 and the
            // second starts at 7755.
            lp = rectOf(b.l + b.w, bp.top() - 15, 450, hi + 30);
            border = 1;
        } else if (category == 2 && version == 3)
            lp = rectOf(b.l + b.w + 120, bp.top(), 400, b.h + 7);
        else if (category == 4 && (version == 3 || version == 4))
            lp = rectOf(b.l + b.w + 250, bp.top() + 6, 520, b.h - 38);
        else if (e == Edition::Mid)
            lp = rectOf(b.l + b.w + 15, bp.top(), 420, hi);
        else if (category == 0)
            lp = rectOf(b.l + b.w + 30, bp.top() + 3, 520, bp.height() - 4);
        else if (category == 1)
            lp = rectOf(b.l + b.w + 40, bp.top(), 510, bp.height());
        else
            lp = rectOf(b.l + b.w + 35, bp.top(), 400, bp.height());
        itemLabel(*label, lp, fontByMode(s, 11, 10), border);
    }
}

// Step 3: the maintenance advice boxes (group 5).
void buildAdvice(SheetState& s)
{
    const int g = 5;
    const int category = s.kind();
    const int version = s.set.KirokuboVersion;
    const bool old = version < 2;
    Base b;
    switch (category) {
    case 0:
        b = old ? Base{4005, 285, 4470, 90, 0, 50, true} : Base{3930, 270, 4425, 120, 0, 50, true};
        break;
    case 2:
        b = old ? Base{3390, 285, 4470, 90, 0, 50, true} : Base{3330, 270, 4425, 120, 0, 50, true};
        break;
    case 1:
        b = Base{7485, 240, 4095, 8445, 0, 50, true};
        break;
    case 4:
        b = Base{2775, 285, 2940, 30, 0, 36, true};
        break;
    default:
        break;
    }
    if (!b.present)
        return;
    // Layouts outside this list still get their advice boxes placed and loaded, but hidden.
    static const int kShown[] = {0, 3, 8, 13, 15};
    const bool shown =
        std::find(std::begin(kShown), std::end(kShown), s.set.KirokuboKind) != std::end(kShown);
    for (int n = 0; n < s.groupCount[g]; ++n) {
        ItemBox* box = s.groupBox(g, n);
        if (!box)
            return;
        // These are the plain measures; the style branches below replace some of them. Category 0
        // in edition 4 ends with height 230 and gap 19, so its rows start at 7510 and 7759.
        int h = b.h, w = b.w, l = b.l, first = b.t0, gap = 15;
        if (category == 2 && version == 3) {
            h = b.h - 60, w = b.w + 145, l = b.l - 80, first = b.t0 + 260, gap = 18;
        } else if (category == 4 && version == 3) {
            h = b.h - 40, w = b.w + 780, l = b.l + 20, first = b.t0 - 365;
        } else if (category == 0 && version == 4) {
            h = b.h - 40, w = b.w - 330, l = 8460, first = 7510, gap = 19;
        } else if (category == 1 && version == 4) {
            h = b.h - 3, w = b.w - 20, l = 8460, first = 7490, gap = 18;
        } else if (category == 2 && version == 4) {
            h = b.h - 50, w = b.w + 145, l = b.l - 80, first = 5010, gap = 18;
        } else if (category == 4 && version == 4) {
            h = b.h - 40, w = b.w + 780, l = b.l + 20, first = 2410;
        }
        // Each top is computed from the row number, not carried along, so the height, gap and
        // first top of a style have to be changed together.
        itemBox(*box, rectOf(l, (h + gap) * n + first, w, h), b.ml, kAdviceTip, shown);
    }
}

// Step 4: the severe-condition items (group 1).
void buildSevere(SheetState& s)
{
    const int g = 1;
    const int category = s.kind();
    const int version = s.set.KirokuboVersion;
    if (s.set.KirokuboKind == 15) {
        // Without a position file name, as for a two-wheeler in layout 15, group 1 keeps the count
        // it came with and nothing is placed.
        if (s.SeverePosName.isEmpty())
            return;
        const QVector<PosRecord> records =
            PosFile_Read(cfgpath::join(s.set.PosDir, s.SeverePosName + QStringLiteral(".txt")), true);
        // The records decide the count here, replacing the one from the geometry; it grows only
        // after a label has been placed.
        s.groupCount[g] = 0;
        for (const PosRecord& r : records) {
            ItemLabel* l = s.groupLabel(g, s.groupCount[g]);
            if (!l)
                return;
            itemLabel(*l, rectOf(r.left, r.top, r.width, r.height), r.fontSize, 1);
            ++s.groupCount[g];
        }
        return;
    }
    const Edition e = editionOf(version);
    if (category == 4) {
        const bool e4 = version == 4;
        const int t0 = e4 ? 7698 : 7755, h = 340, w = 315, left = e4 ? 8317 : 8760;
        for (int i = 0; i < s.groupCount[g]; ++i) {
            ItemLabel* l = s.groupLabel(g, i);
            if (!l)
                return;
            // The backing label uses the group's own start, 140, plus the item number, so it
            // cannot fall on a backing label of group 0 within that group's range.
            ItemLabel& back = s.label(LabelArray::Label6, s.groupStart[g] + i);
            const QRect bp =
                version == 3 ? rectOf(left - 450, t0 - 60, w + 10, h) : rectOf(left, (h + 15) * i + t0, w, h);
            itemLabel(back, bp, fontByMode(s, 11, 10), 0);
            // Before edition 3 the item label sits inside its backing label, 60 twips in from the
            // left and top: 315 by 340 becomes 255 by 240. Later editions lay both on the same
            // place.
            const QRect lp =
                version < 3 ? rectOf(bp.left() + 60, bp.top() + 60, bp.width() - 60, bp.height() - 100) : bp;
            itemLabel(*l, lp, fontByMode(s, 11, 10), 0);
        }
        return;
    }
    if (category > 2)
        return;
    Base b;
    if (category == 2)
        b = e == Edition::Old   ? Base{360, 315, 555, 4020, 0, 0, true}
            : e == Edition::Mid ? Base{375, 285, 510, 4035, 0, 0, true}
                                : Base{2650, 225, 410, 4220, 0, 0, true};
    else
        b = e == Edition::Old   ? Base{360, 315, 555, 4020, 0, 0, true}
            : e == Edition::Mid ? Base{375, 285, 525, 4020, 0, 0, true}
                                : Base{3060, 285, 525, 4020, 0, 0, true};
    int y = b.t0;
    for (int i = 0; i < s.groupCount[g]; ++i) {
        ItemLabel* l = s.groupLabel(g, i);
        if (!l)
            return;
        QRect lp;
        if (category == 2 && version == 3)
            lp = rectOf(b.l + 180, y + 847, b.w - 110, b.h - 60);
        else
            lp = rectOf(b.l, y, b.w, i == 0 && version >= 2 ? b.h - 15 : b.h);
        itemLabel(*l, lp, fontByMode(s, 11, 10), e == Edition::Old ? 1 : 0);
        // Older rows overlap by 15 twips, later ones stand 15 apart. Both reach the same second
        // top in category 0: 360 + 315 - 15 = 660, and 375 + 270 + 15 = 660, the first later row
        // being 15 lower in height.
        y += e == Edition::Old ? lp.height() - 15 : lp.height() + 15;
    }
}

// Step 5: the special-structure items (group 3).
void buildSpecial(SheetState& s)
{
    const int g = 3;
    const int category = s.kind();
    if (category > 2)
        return;
    const int version = s.set.KirokuboVersion;
    const bool old = version < 2;
    static const Base kBase[3][2] = {
        {{3090, 285, 3930, 90, 0, 50, true}, {3060, 285, 3885, 120, 0, 50, true}},
        {{2490, 285, 3930, 90, 0, 50, true}, {2475, 270, 3885, 120, 0, 50, true}},
        {{2490, 285, 3930, 90, 0, 50, true}, {2475, 270, 4020, 120, 0, 50, true}},
    };
    // The category test above keeps this index within the three rows of kBase; the second index
    // picks the measures before edition 2 or from it on.
    const Base b = kBase[category][old ? 0 : 1];
    int y = b.t0;
    for (int i = 0; i < s.groupCount[g]; ++i) {
        ItemBox* box = s.groupBox(g, i);
        if (!box)
            return;
        QRect bp;
        int gap = 15;
        if (category == 2 && version == 3)
            bp = rectOf(b.l - 80, y + 425, b.w + 210, b.h - 55);
        else if (category == 0 && version == 4) {
            // The offset of 2700 moves the column down without entering the row step. The first
            // box is at 3060 + 2700 = 5760 and the next at 6045, 260 + 25 further.
            bp = rectOf(b.l, y + 2700, b.w, b.h - 25);
            gap = 25;
        } else if (category == 1 && version == 4) {
            bp = rectOf(b.l + 8320, y + 4050, b.w - 240, b.h - 50);
            gap = 19;
        } else if (category == 2 && version == 4)
            bp = rectOf(b.l - 80, y + 1865, b.w + 210, b.h - 55);
        else
            bp = rectOf(b.l, y, b.w, b.h);
        itemBox(*box, bp, b.ml, kOtherItemTip);
        y += bp.height() + gap;

        ItemLabel* label = s.groupLabel(g, i);
        if (!label)
            continue;
        QRect lp;
        int border = 0;
        // The narrow labels of category 2 in editions 3 and 4, 320 and 300 twips wide, lower these
        // sizes so that the mark still fits.
        double symbols = 11, words = 10;
        if (old) {
            lp = rectOf(b.l + b.w, bp.top() - 15, 555, b.h + 30);
            border = 1;
        } else if (category == 2 && version == 3) {
            lp = rectOf(b.l + b.w + 160, bp.top(), 320, b.h - 55);
            symbols = 10, words = 9;
        } else if (version == 2 || version == 3)
            lp = rectOf(b.l + b.w + 15, bp.top(), category == 2 ? 390 : 525, b.h);
        else if (category == 0)
            lp = rectOf(b.l + b.w + 15, bp.top(), 525, b.h - 25);
        else if (category == 1)
            lp = rectOf(b.l + b.w + 8125, bp.top(), 405, b.h - 50);
        else {
            lp = rectOf(b.l + b.w + 175, bp.top(), 300, b.h - 55);
            symbols = 9, words = 8;
        }
        itemLabel(*label, lp, fontByMode(s, symbols, words), border);
    }
}

// Step 6: the extra item of the 2021 edition (group 6).
void buildExtra(SheetState& s)
{
    const int g = 6;
    // The item exists only in edition 4 with a count of exactly one, and kPlace has places for
    // categories 0 to 2 only.
    if (s.set.KirokuboVersion != 4 || s.groupCount[g] != 1 || s.kind() > 2)
        return;
    ItemLabel* l = s.groupLabel(g, 0);
    if (!l)
        return;
    static const QRect kPlace[3] = {rectOf(3950, 630, 495, 280), rectOf(100, 375, 675, 280),
                                    rectOf(30, 330, 705, 295)};
    itemLabel(*l, kPlace[s.kind()], fontByMode(s, 11, 10), 0);
}

} // namespace

QVector<PosRecord> PosFile_Read(const QString& path, bool fiveFields)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(kErrFileNotFound, QStringLiteral("SeibiForm"),
                      QStringLiteral("ファイルが見つかりません｡") + path);
    static const QRegularExpression kSeparators(QStringLiteral("[,\\s]+"));
    // Commas, blanks and line ends all separate fields, so the division into lines has no meaning;
    // records are cut purely by count.
    const QStringList fields = QString::fromLatin1(file.readAll()).split(kSeparators, Qt::SkipEmptyParts);
    const int per = fiveFields ? 5 : 4;
    // Five fields read as four-field records stop here. An empty file passes and gives an empty
    // list.
    if (fields.size() % per != 0)
        throw DbError(kErrInputPastEnd, QStringLiteral("SeibiForm"),
                      QStringLiteral("ファイルにこれ以上データがありません｡") + path);
    QVector<PosRecord> out;
    for (qsizetype i = 0; i < fields.size(); i += per) {
        PosRecord r;
        // The file order is height, width, left, top, which is not the order rectOf takes. A field
        // that is not a number becomes 0 without an error.
        r.height = fields[i].toInt();
        r.width = fields[i + 1].toInt();
        r.left = fields[i + 2].toInt();
        r.top = fields[i + 3].toInt();
        if (fiveFields)
            r.fontSize = fields[i + 4].toDouble();
        out.append(r);
    }
    return out;
}

void StyleItems_Build(SheetState& s)
{
    // This step goes first because its result sets the row height of category 2 in
    // buildOtherItems. The remaining builders write to separate groups and do not depend on each
    // other.
    const int lastHeight = buildRecordBookItems(s);
    buildOtherItems(s, lastHeight);
    buildAdvice(s);
    buildSevere(s);
    buildSpecial(s);
    buildExtra(s);
}

} // namespace lm::seibi
