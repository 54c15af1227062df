/*
 * Builds the record-book style set from a table of pictures: it resolves style names, generates
 * position files and draws the pictures. `styleDefs` lists the set, and `placesOf` turns one entry
 * into rectangles, taking position-file records from a cache and the remaining items from
 * `styleGeometry`. `draw` sizes the image from those rectangles and paints them, while
 * `StyleSet_PictureRects` returns the same rectangles undrawn. Names tie the parts together:
 * `styleDefs`, `styleNames` and `StyleSet_PositionFiles` each build them separately, so their
 * spelling must change together.
 */
#include "print/style_set.h"

#include "platform/codepage/codepage.h"
#include "print/item_list_file.h"
#include "print/kiroku_style.h"
#include "print/screen_picture.h"
#include "print/style_geometry.h"
#include "settings/item_lists.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace lm::print
{

namespace
{

// ObdOnly lies on the severe-condition picture too, but shows group 6 alone and has a height of
// its own.
enum class Side { Maintenance, Severe, ObdOnly };

// Indexed by category, so the order is fixed, and the words are part of the picture and position
// file names.
const QString kWords[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業"),
                           QStringLiteral("二輪"), QStringLiteral("トレーラー")};
// Position files of edition 1, indexed by category. There is no entry for category 4, so callers
// must rule trailers out first.
const QString kAnnexes[4] = {QStringLiteral("別表6(整備)"), QStringLiteral("別表4(整備)"),
                             QStringLiteral("別表3(整備)"), QStringLiteral("別表5(整備)")};
const QString kObdOnly[3] = {QStringLiteral("OBDのみ_乗用"), QStringLiteral("OBDのみ_貨物"),
                             QStringLiteral("OBDのみ_事業用")};

// Any version but 2 and 3 gives the 2021 suffix. The callers here pass only 2 to 4.
QString styleYear(int version)
{
    return version == 2   ? QStringLiteral("(2007)")
           : version == 3 ? QStringLiteral("(2018)")
                          : QStringLiteral("(2021)");
}

// One picture of the set and what it shows.
struct StyleDef {
    // `styleDefs` fills these fields by position, so a new field belongs at the end or every
    // initializer there has to change.
    QString name;
    int category = 0, version = 0, kind = 0;
    Side side = Side::Maintenance;
    QString posName;   // the maintenance position file (maintenance pictures)
    QString severePos; // the severe position file (regional severe pictures)
};

// The whole set, 65 pictures: 30 for editions 2 to 4, 8 for edition 1, 24 regional and 3 OBD-only.
QVector<StyleDef> styleDefs()
{
    QVector<StyleDef> defs;
    for (int c = 0; c <= 4; ++c)
        for (int v = 2; v <= 4; ++v) {
            const QString tail = u'(' + kWords[c] + u')' + styleYear(v);
            defs.push_back({QStringLiteral("整備") + tail,
                            c,
                            v,
                            0,
                            Side::Maintenance,
                            QStringLiteral("整備") + tail,
                            {}});
            defs.push_back({QStringLiteral("シビア") + tail, c, v, 0, Side::Severe, {}, {}});
        }
    // Edition 1 has no trailer book, and its maintenance pictures are placed by the annex files
    // instead of a file of their own name.
    for (int c = 0; c <= 3; ++c) {
        defs.push_back({QStringLiteral("整備") + kWords[c], c, 1, 0, Side::Maintenance, kAnnexes[c], {}});
        defs.push_back({QStringLiteral("シビア") + kWords[c], c, 1, 0, Side::Severe, {}, {}});
    }
    // Category 3 has no regional book. `styleNames` and `StyleSet_PositionFiles` leave it out as
    // well.
    for (int c : {0, 1, 2, 4})
        for (int v = 2; v <= 4; ++v) {
            const QString tail = u'(' + kWords[c] + QStringLiteral(")(大阪)") + styleYear(v);
            defs.push_back({QStringLiteral("整備") + tail,
                            c,
                            v,
                            15,
                            Side::Maintenance,
                            QStringLiteral("整備") + tail,
                            {}});
            // Only these severe pictures name a severe position file. The others get their severe
            // items from `styleGeometry`.
            defs.push_back({QStringLiteral("シビア") + tail,
                            c,
                            v,
                            15,
                            Side::Severe,
                            {},
                            QStringLiteral("シビア") + tail});
        }
    for (int c = 0; c <= 2; ++c)
        defs.push_back({kObdOnly[c], c, 4, 11, Side::ObdOnly, {}, {}});
    return defs;
}

// The result points into `defs`, so the caller must keep that vector alive and unchanged while
// using it.
const StyleDef* findDef(const QVector<StyleDef>& defs, const QString& name)
{
    for (const StyleDef& d : defs)
        if (d.name == name)
            return &d;
    return nullptr;
}

// Layouts other than 15 share the lengths of layout 0, so layout 11 of the OBD-only pictures
// counts its items as the ordinary book does.
StyleLengths lengthsOf(int category, int version, int kind)
{
    StyleLengths s;
    kirokuStyleLengths(category, version, kind == 15 ? 15 : 0, true, s);
    return s;
}

// The height of every record-book item's label; 事業's other-item rows take it too.
constexpr int kRecordHeight = 240;
constexpr int kRecordWidth = 480;

// Main items: four columns left of the area where the sheet places items of its own (from 8400 twips).
constexpr int kColumns = 4, kColumnWidth = 2040, kLeft = 120;
// Fills column by column, with marks set at the right of each column to leave room for names. With
// 10 items there are 3 rows, so item 4 falls in column 1, row 1, at left 120 + 2040 + 2040 - 90 -
// 480 = 3630 and top 900. A count of 0 skips the loop, so `rows` never divides as zero.
QVector<StylePosRecord> mainRecords(int count, bool fiveFields)
{
    constexpr int kTop = 600, kPitch = 300;
    const int rows = (count + kColumns - 1) / kColumns;
    QVector<StylePosRecord> records;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows, row = i % rows;
        const int left = kLeft + column * kColumnWidth + kColumnWidth - 90 - kRecordWidth;
        records.push_back(
            {QRect(left, kTop + row * kPitch, kRecordWidth, kRecordHeight), fiveFields ? 9.0 : 0.0});
    }
    return records;
}

// Severe items of a regional book: two columns below the OBD item.
QVector<StylePosRecord> severeRecords(int count)
{
    // The columns put their marks at 2340 and 5220. An odd count leaves the extra item in the left
    // column: 7 items split 4 and 3.
    constexpr int kSevereColumnWidth = 2880, kSevereLeft = 60, kTop = 1020, kPitch = 300;
    const int rows = (count + 1) / 2;
    QVector<StylePosRecord> records;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows, row = i % rows;
        const int left = kSevereLeft + column * kSevereColumnWidth + kSevereColumnWidth - 120 - kRecordWidth;
        records.push_back({QRect(left, kTop + row * kPitch, kRecordWidth, kRecordHeight), 9.0});
    }
    return records;
}

const StylePosFile* findPos(const QVector<StylePosFile>& files, const QString& name)
{
    for (const StylePosFile& f : files)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Built on first use and kept for the life of the program, so pointers from `findPos` into it stay
// valid.
const QVector<StylePosFile>& posFiles()
{
    static const QVector<StylePosFile> files = StyleSet_PositionFiles();
    return files;
}

// A clickable place of a picture and the text that names it (empty: a name box, which shows its own).
struct Named {
    QRect rect;
    QString name;
    int nameLeft = -1; // twips: where the strip of the name begins; -1: a fixed width left of the box
};

StyleArea sideArea(Side side)
{
    return side == Side::Maintenance ? StyleArea::Maintenance : StyleArea::Severe;
}

// Every place of a picture; names from the list lines when `lines` is given.
QVector<Named> placesOf(const StyleDef& d, const QVector<ItemListLine>* lines)
{
    // The order of this list is the order in which boxes are painted and rectangles returned.
    QVector<Named> out;
    const StyleLengths s = lengthsOf(d.category, d.version, d.kind);
    // Without a list, or past its end, the name is empty and the box is drawn without text.
    auto lineName = [&](int index) {
        return lines && index < lines->size() ? (*lines)[index].name : QString();
    };
    int lastHeight = kRecordHeight;
    if (d.side == Side::Maintenance) {
        // A name with no matching file adds no boxes and reports nothing.
        const StylePosFile* f = findPos(posFiles(), d.posName);
        for (int i = 0; f && i < f->records.size(); ++i) {
            const QRect& r = f->records[i].rect;
            // The integer division snaps the mark to the left edge of its column: x 3630 gives
            // column 1, so the name strip starts at 120 + 2040 = 2160.
            out.push_back({r, lineName(i), kLeft + (r.x() - kLeft) / kColumnWidth * kColumnWidth});
        }
    }
    // In the item list the OBD line, if the style has one, stands between the main and the severe
    // lines. With 50 main items and OBD, index 50 is the OBD line and the first severe item is
    // index 51.
    if (d.side == Side::Severe && !d.severePos.isEmpty()) {
        const StylePosFile* f = findPos(posFiles(), d.severePos);
        for (int i = 0; f && i < f->records.size(); ++i)
            out.push_back(
                {f->records[i].rect, lineName(s.main + (s.obd ? 1 : 0) + i), f->records[i].rect.x() - 2400});
    }
    // The height passed here equals the one `pictureSize` passes, so the boxes and the frame come
    // from the same geometry.
    const StyleGeometry g = styleGeometry(d.category, d.version, d.kind, lastHeight);
    const StyleArea area = sideArea(d.side);
    for (int group = 1; group <= 6; ++group) {
        if (d.side == Side::ObdOnly && group != 6)
            continue;
        const StyleGroup& grp = g.groups[size_t(group)];
        for (int i = 0; i < grp.items.size(); ++i) {
            const StyleItem& it = grp.items[i];
            QString name;
            // Only groups 1 and 6 have list lines to name their marks. The marks of the other
            // groups stay unnamed.
            if (group == 1)
                name = lineName(s.main + (s.obd ? 1 : 0) + i);
            else if (group == 6)
                name = lineName(s.main);
            // A trailer's mark lies on its backing label: the backing is the item's box.
            const StylePlace& mark = it.backing.placed() ? it.backing : it.label;
            // A style's items can lie on either picture, so each label and box is tested
            // separately. Unplaced ones have area None and match neither side.
            if (mark.area == area)
                out.push_back({mark.rect, name});
            if (it.box.area == area)
                out.push_back({it.box.rect, QString()});
        }
    }
    return out;
}

// Starts from the design size and grows to hold each place with a margin of 60 twips, so a long
// item list enlarges the picture instead of being cut off.
QSize pictureSize(const StyleDef& d, const QVector<Named>& places)
{
    int w = 0, h = 0;
    if (d.side == Side::Maintenance) {
        w = 12750;
        h = 6000;
    } else {
        const StyleGeometry g = styleGeometry(d.category, d.version, d.kind, kRecordHeight);
        // The picture is 90 twips narrower than its frame: a style without a width of its own
        // gives 5970 - 90 = 5880.
        w = (g.frameWidth > 0 ? g.frameWidth : kSevereFrameDesignWidth) - 90;
        h = d.side == Side::ObdOnly ? 1390 - 330
            : g.picture2Height > 0  ? g.picture2Height
                                    : g.frameHeight - 330;
    }
    for (const Named& p : places) {
        w = qMax(w, p.rect.x() + p.rect.width() + 60);
        h = qMax(h, p.rect.y() + p.rect.height() + 60);
    }
    // Whole pixels.
    return QSize((w + kTwipsPerPixel - 1) / kTwipsPerPixel, (h + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

// Position and size are each rounded down, while the picture size is rounded up, so rounding
// cannot push a box over the edge.
QRect pixels(const QRect& twips)
{
    return QRect(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
                 twips.height() / kTwipsPerPixel);
}

// The name of a mark written in the strip left of its box, in two lines when one does not hold it (after
// the device word where it has one), elided where two do not either.
// A box at the picture's left edge has its name on its right, up to the next box of its row.
void drawName(QPainter& p, QFont& font, const QRect& box, const QString& name, int leftPx, int rightPx)
{
    if (name.isEmpty())
        return;
    // The strip ends 3 pixels short of the box. It comes out narrow or negative when the box is
    // near the left edge, which selects the right-hand strip below.
    QRect strip(leftPx, box.y() - 1, box.x() - 3 - leftPx, box.height() + 3);
    if (strip.width() < 10)
        strip = QRect(box.right() + 4, box.y() - 1, rightPx - box.right() - 7, box.height() + 3);
    if (strip.width() < 10)
        return;
    // The text hugs the box: left-aligned when the strip is on its right, right-aligned otherwise.
    const Qt::Alignment side = strip.x() > box.x() ? Qt::AlignLeft : Qt::AlignRight;
    // `font` is shared between calls, so the size is set again for each name. Otherwise one long
    // name would leave the later ones at 8 pixels.
    font.setPixelSize(9);
    QFontMetrics m(font);
    if (m.horizontalAdvance(name) > strip.width()) {
        font.setPixelSize(8);
        m = QFontMetrics(font);
    }
    p.setFont(font);
    if (m.horizontalAdvance(name) <= strip.width()) {
        p.drawText(strip, side | Qt::AlignVCenter, name);
        return;
    }
    // The first line ends at the first space if that word fits. Otherwise it takes as many
    // characters as fit, and at least one, so the second line always moves on.
    qsizetype cut = name.indexOf(u' ');
    if (cut <= 0 || m.horizontalAdvance(name.left(cut)) > strip.width()) {
        cut = 1;
        while (cut < name.size() && m.horizontalAdvance(name.left(cut + 1)) <= strip.width())
            ++cut;
    }
    const QString first = name.left(cut);
    const QString second = m.elidedText(name.mid(cut).trimmed(), Qt::ElideRight, strip.width());
    // An odd height gives its spare pixel to the second line.
    const int half = strip.height() / 2;
    p.drawText(QRect(strip.x(), strip.y(), strip.width(), half), side | Qt::AlignVCenter, first);
    p.drawText(QRect(strip.x(), strip.y() + half, strip.width(), strip.height() - half),
               side | Qt::AlignVCenter, second);
}

QImage draw(const StyleDef& d, const QVector<Named>& places)
{
    const QSize size = pictureSize(d, places);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(4, 13), d.name);
    for (const Named& n : places) {
        const QRect box = pixels(n.rect);
        p.setPen(QColor(128, 128, 128));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(box);
        p.setPen(Qt::black);
        const int left = n.nameLeft >= 0 ? n.nameLeft : n.rect.x() - 2400;
        // The right limit is the nearest box that starts beyond this one and overlaps it
        // vertically, or the picture's edge if there is none.
        int right = size.width() - 2;
        for (const Named& o : places) {
            const QRect other = pixels(o.rect);
            if (other.x() > box.right() && other.top() <= box.bottom() && other.bottom() >= box.top())
                right = qMin(right, other.x());
        }
        drawName(p, font, box, n.name, qMax(2, left / kTwipsPerPixel + 2), right);
    }
    return image;
}

// `QString::number` ignores the locale, so no group separator can add a comma to a record.
QString styleNumber(int value)
{
    return QString::number(value);
}

} // namespace

StyleNames styleNames(int category, int version, int kind)
{
    StyleNames n;
    // The category indexes the name tables below, so it is checked before anything else.
    if (category < 0 || category > 4)
        return n;
    const bool edition = version >= 2 && version <= 4;
    if (category == 4 && version < 2)
        return n;
    // A category 3 vehicle on layout 15 falls through to the ordinary names.
    if (kind == 15 && version >= 2 && category != 3) {
        // The regional books; any edition but 2018 and 2021 takes the 2007 book.
        const QString tail = u'(' + kWords[category] + QStringLiteral(")(大阪)") +
                             styleYear(version >= 3 && version <= 4 ? version : 2);
        n.maintenance = n.maintenancePos = QStringLiteral("整備") + tail;
        n.severe = n.severePos = QStringLiteral("シビア") + tail;
        return n;
    }
    // Keeps a trailer away from `kAnnexes[category]` below, which would read past the table.
    if (category == 4 && !edition)
        return n;
    if (edition) {
        const QString tail = u'(' + kWords[category] + u')' + styleYear(version);
        n.maintenance = n.maintenancePos = QStringLiteral("整備") + tail;
        n.severe = QStringLiteral("シビア") + tail;
    } else {
        // Reached by categories 0 to 3 with any version outside 2 to 4, so version 0 or 5 opens
        // the edition 1 book.
        n.maintenance = QStringLiteral("整備") + kWords[category];
        n.severe = QStringLiteral("シビア") + kWords[category];
        n.maintenancePos = kAnnexes[category];
    }
    return n;
}

QString obdOnlyPictureName(int category)
{
    return category >= 0 && category <= 2 ? kObdOnly[category] : QString();
}

QVector<StylePosFile> StyleSet_PositionFiles()
{
    QVector<StylePosFile> files;
    for (int c = 0; c <= 4; ++c)
        for (int v = 2; v <= 4; ++v) {
            // The name must equal the `posName` in `styleDefs`, because `findPos` compares the
            // strings.
            StylePosFile f{
                QStringLiteral("整備(") + kWords[c] + u')' + styleYear(v), c, v, 0, false, false, {}};
            f.records = mainRecords(lengthsOf(c, v, 0).main, false);
            files.push_back(f);
        }
    for (int c = 0; c <= 3; ++c) {
        StylePosFile f{kAnnexes[c], c, 1, 0, false, false, {}};
        f.records = mainRecords(lengthsOf(c, 1, 0).main, false);
        files.push_back(f);
    }
    for (int c : {0, 1, 2, 4})
        for (int v = 2; v <= 4; ++v) {
            const QString tail = u'(' + kWords[c] + QStringLiteral(")(大阪)") + styleYear(v);
            // One set of lengths sizes both files, which keeps the record counts in step with the
            // list offsets in `placesOf`.
            const StyleLengths s = lengthsOf(c, v, 15);
            StylePosFile maint{QStringLiteral("整備") + tail, c, v, 15, false, true,
                               mainRecords(s.main, true)};
            StylePosFile severe{QStringLiteral("シビア") + tail, c, v, 15, true, true,
                                severeRecords(s.severe)};
            files.push_back(maint);
            files.push_back(severe);
        }
    return files;
}

QByteArray StylePosFile_Bytes(const StylePosFile& file)
{
    QString text;
    for (const StylePosRecord& r : file.records) {
        // Height and width come before left and top. The first main record of a 10-item book reads
        // 240,480,1590,600, and a regional one adds 9.0 as its fifth field.
        QStringList fields = {styleNumber(r.rect.height()), styleNumber(r.rect.width()),
                              styleNumber(r.rect.x()), styleNumber(r.rect.y())};
        if (file.fiveFields)
            fields << QString::number(r.size, 'f', 1);
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // Numbers, commas and line ends alone: the same bytes in every code page.
    return text.toLatin1();
}

QStringList StyleSet_PictureNames()
{
    QStringList names;
    for (const StyleDef& d : styleDefs())
        names << d.name;
    return names;
}

QImage StyleSet_Picture(const QString& name, const QString& listFolder)
{
    // `d` points into this vector, so it has to be a named local that outlives the drawing.
    const QVector<StyleDef> defs = styleDefs();
    const StyleDef* d = findDef(defs, name);
    if (!d)
        return {};
    const QString list = settings::styleItemListName(d->category, d->version, d->kind == 15 ? 15 : 0);
    QVector<ItemListLine> lines;
    if (!ItemList_Read(settings::itemListPath(listFolder, list + QStringLiteral(".tbl")), lines))
        return {};
    return draw(*d, placesOf(*d, &lines));
}

QVector<QRect> StyleSet_PictureRects(const QString& name)
{
    // No list is read here, so the rectangles are available without the item list folder. An
    // unknown name gives an empty vector.
    const QVector<StyleDef> defs = styleDefs();
    QVector<QRect> rects;
    if (const StyleDef* d = findDef(defs, name))
        for (const Named& n : placesOf(*d, nullptr))
            rects << n.rect;
    return rects;
}

} // namespace lm::print
