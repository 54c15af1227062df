/*
 * Reads tab-separated position tables into lists of places and works out from them the frames of a
 * screen's labelled items, the free room beside them and the background image itself.
 * ScreenPicture_Cell is the common base: drawing and the search for room both start from its
 * frame, so a change there moves both. Tables are in twips and results in pixels, by integer
 * division that drops any remainder. The functions keep no state apart from the constant list of
 * shipped pictures.
 */
#include "print/screen_picture.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace lm::print
{

QVector<ScreenPlace> ScreenPlaces_Parse(const QByteArray& utf8)
{
    // The first line that is neither blank nor a comment is dropped as the header without being
    // checked, so a table without a header loses its first row.
    QVector<ScreenPlace> places;
    bool header = true;
    for (const QString& raw : QString::fromUtf8(utf8).split(u'\n')) {
        // With CRLF files the carriage return would otherwise end up in the last column, for
        // instance in the tag.
        const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList c = line.split(u'\t');
        // Eleven columns reach up to hidden; the twelfth and thirteenth are optional. A number
        // cell that is empty or not numeric reads as 0, so a place outside the Tab sequence needs
        // an explicit -1.
        if (c.size() < 11)
            continue;
        ScreenPlace p;
        p.control = c[0];
        p.index = c[1].toInt();
        p.left = c[2].toInt();
        p.top = c[3].toInt();
        p.width = c[4].toInt();
        p.height = c[5].toInt();
        p.tab = c[6].toInt();
        p.area = c[7].isEmpty() ? QChar() : c[7][0];
        p.label = c[8];
        p.text = c[9];
        p.hidden = c[10].toInt() != 0;
        p.labelWidth = c.size() > 11 ? c[11].toInt() : 0;
        p.tag = c.size() > 12 ? c[12] : QString();
        places.push_back(p);
    }
    return places;
}

QVector<ScreenPlace> ScreenPlaces_Load(const QString& resource)
{
    QFile f(resource);
    return f.open(QIODevice::ReadOnly) ? ScreenPlaces_Parse(f.readAll()) : QVector<ScreenPlace>{};
}

// The result points into the caller's vector and holds only while that vector lives and is not
// changed. With duplicate entries the first one wins.
const ScreenPlace* ScreenPlaces_Find(const QVector<ScreenPlace>& places, const QString& control, int index)
{
    for (const ScreenPlace& p : places)
        if (p.control == control && p.index == index)
            return &p;
    return nullptr;
}

namespace
{

// Places that belong to a labelled item's frame: unlabelled entry places, not check boxes or buttons.
bool joinsFrame(const ScreenPlace& p)
{
    // A list box beside another item is an item of its own (the base location's noise list).
    return p.label.isEmpty() && !p.control.startsWith(QStringLiteral("LvCheck")) &&
           !p.control.startsWith(QStringLiteral("SSCommand")) &&
           !p.control.startsWith(QStringLiteral("CSComboBox"));
}

// Places closer than this (twips) belong together: the plate's class number stands 105 twips after
// its office.
constexpr int kTouchGap = 120;

// The strip for a label, in pixels, from a labelWidth in twips: 900 gives 60 - 4 = 56 pixels
// beside the field. With 0 it is a 16-pixel strip along the top of the cell. It is at least 10
// wide, even in a tiny cell.
QRect stripOf(const QRect& cell, int labelWidth)
{
    if (labelWidth > 0)
        return QRect(cell.left() + 3, cell.top() + 1, qMax(labelWidth / kTwipsPerPixel - 4, 10),
                     cell.height() - 2);
    return QRect(cell.left() + 3, cell.top() + 1, qMax(cell.width() - 6, 10), 16);
}

} // namespace

QRect ScreenPicture_Cell(const QVector<ScreenPlace>& places, const ScreenPlace& item)
{
    int right = item.left + item.width;
    // Repeats the pass because the table may list a far place before the near one that links it to
    // the item. An item at left 1500, width 600 ends at 2100; a place at 2205 is 105 away and
    // joins, and if it is 450 wide the next search starts from 2655. Tops must be equal to the
    // twip.
    for (bool grown = true; grown;) {
        grown = false;
        for (const ScreenPlace& o : places) {
            if (o.area != item.area || o.top != item.top || o.hidden || !joinsFrame(o))
                continue;
            if (o.left > right - 1 && o.left - right <= kTouchGap) {
                right = o.left + o.width;
                grown = true;
            }
        }
    }
    const QRect field(item.left / kTwipsPerPixel, item.top / kTwipsPerPixel,
                      (right - item.left) / kTwipsPerPixel, item.height / kTwipsPerPixel);
    if (item.labelWidth > 0)
        return field.adjusted(-item.labelWidth / kTwipsPerPixel - 2, -2, 2, 2);
    // The 18 pixels above the field hold the label strip: for a field at y 100 the cell starts at
    // 82, the strip covers 83 to 98 and the field stays clear of it.
    return field.adjusted(-2, -18, 2, 2);
}

QRect ScreenPicture_Beside(const QVector<ScreenPlace>& places, const ScreenPlace& item, int pictureWidth)
{
    const QRect cell = ScreenPicture_Cell(places, item);
    // Inside the picture's own two-pixel frame, or before the nearest frame that begins right of this
    // one and shares some of its height (a place the screen shows by a rule of its own counts too).
    int right = pictureWidth - 4;
    for (const ScreenPlace& o : places) {
        if (o.area != item.area || o.label.isEmpty())
            continue;
        const QRect other = ScreenPicture_Cell(places, o);
        // The item's own frame drops out here, as it does not begin right of itself. One pixel
        // stays free on either side: a cell ending at 199 and a next frame at 250 leave 201 to
        // 248, 48 pixels. Without room the width is 0.
        if (other.left() > cell.right() && other.top() <= cell.bottom() && other.bottom() >= cell.top())
            right = qMin(right, other.left() - 2);
    }
    const int left = cell.right() + 2;
    return QRect(left, item.top / kTwipsPerPixel, qMax(right - left + 1, 0), item.height / kTwipsPerPixel);
}

QFont ScreenPicture_FitType(QFont font, const QString& text, int width, int minPixels)
{
    // QFontInfo gives a real pixel size even for a font set in points, where QFont::pixelSize()
    // returns -1. Text that fits already leaves the font as it was; text still too wide at stretch
    // 50 is returned that way, so callers may have to clip.
    for (int pixels = QFontInfo(font).pixelSize();
         QFontMetrics(font).horizontalAdvance(text) > width && pixels > minPixels;)
        font.setPixelSize(--pixels);
    // Narrower glyphs before a type too small to read.
    for (int stretch = 100; QFontMetrics(font).horizontalAdvance(text) > width && stretch > 50;)
        font.setStretch(stretch -= 5);
    return font;
}

namespace
{

int labelSize(const QString& label, const QRect& strip)
{
    QFont font(QStringLiteral("IPAexGothic"));
    int size = 12;
    // Sizes 12 to 9 are measured; 8 is returned unmeasured as the floor. The family must be the
    // one ScreenPicture_Draw uses, or the measured width would not match the drawn one.
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(label) <= strip.width())
            break;
    }
    return size;
}

} // namespace

int ScreenPicture_LabelSize(const QString& label, const QRect& cell)
{
    // Width 0 selects the strip above the field, so the answer matches the drawn size for places
    // whose labelWidth is 0.
    return labelSize(label, stripOf(cell, 0));
}

QImage ScreenPicture_Draw(const QVector<ScreenPlace>& places, QChar area, int widthTwips, int heightTwips)
{
    QImage image(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    // Set in by one pixel so that the two-pixel pen stays within the image.
    p.drawRect(QRect(1, 1, image.width() - 3, image.height() - 3));
    QFont font(QStringLiteral("IPAexGothic"));
    for (const ScreenPlace& s : places) {
        if (s.area != area || s.label.isEmpty() || s.hidden)
            continue;
        // The item's cell: its label strip above (or left of) the field, the field's own box; the label
        // stays inside the frame.
        const QRect cell = ScreenPicture_Cell(places, s);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawRect(cell);
        const QRect strip = stripOf(cell, s.labelWidth);
        font.setPixelSize(labelSize(s.label, strip));
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter, s.label);
    }
    return image;
}

const QVector<ScreenPictureFile>& ScreenPicture_Files()
{
    // Sizes are in twips: 14985 by 6735 gives an image of 999 by 449 pixels. One table can serve
    // several pictures, told apart by the area letter.
    static const QVector<ScreenPictureFile> kFiles = {
        {QStringLiteral("DoitForm.tsv"), u'C', QStringLiteral("検査証.gif"), 14985, 6735},
        {QStringLiteral("ResultForm.tsv"), u'4', QStringLiteral("計測結果4輪.gif"), 13350, 6900},
        {QStringLiteral("ResultForm.tsv"), u'2', QStringLiteral("計測結果2輪.gif"), 13350, 6900},
        {QStringLiteral("ResultForm.tsv"), u'T', QStringLiteral("計測結果トレーラー.gif"), 13350, 6900},
        {QStringLiteral("ResultForm.tsv"), u'K', QStringLiteral("黒煙3回.gif"), 2550, 1560},
        {QStringLiteral("ResultForm.tsv"), u'O', QStringLiteral("オパシ3回.gif"), 2550, 1560},
        {QStringLiteral("SokkeyForm.tsv"), u'N', QStringLiteral("完検目視(2004).gif"), 8850, 4800},
        {QStringLiteral("SokkeyForm.tsv"), u'O', QStringLiteral("完検目視.gif"), 8850, 4800},
        {QStringLiteral("SkrForm.tsv"), u'S', QStringLiteral("SKR記号.gif"), 8850, 6300},
    };
    return kFiles;
}

} // namespace lm::print
