#include "print/screen_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace lm::print
{

QVector<ScreenPlace> ScreenPlaces_Parse(const QByteArray& utf8)
{
    QVector<ScreenPlace> places;
    bool header = true;
    for (const QString& raw : QString::fromUtf8(utf8).split(u'\n')) {
        const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList c = line.split(u'\t');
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
        places.push_back(p);
    }
    return places;
}

const ScreenPlace* ScreenPlaces_Find(const QVector<ScreenPlace>& places, const QString& control, int index)
{
    for (const ScreenPlace& p : places)
        if (p.control == control && p.index == index)
            return &p;
    return nullptr;
}

QImage ScreenPicture_Draw(const QVector<ScreenPlace>& places, QChar area, int widthTwips, int heightTwips)
{
    QImage image(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRect(1, 1, image.width() - 3, image.height() - 3));
    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(12);
    p.setFont(font);
    for (const ScreenPlace& s : places) {
        if (s.area != area || s.label.isEmpty())
            continue;
        // The item's cell: its label strip above the field, the field's own box below it.
        const QRect field(s.left / kTwipsPerPixel, s.top / kTwipsPerPixel, s.width / kTwipsPerPixel,
                          s.height / kTwipsPerPixel);
        const QRect cell = field.adjusted(-2, -18, 2, 2);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawRect(cell);
        // The label may run on over unlabelled places to the next labelled cell of its row; its type
        // shrinks (not below 9 pixels) until it fits.
        int right = image.width() - 4;
        for (const ScreenPlace& o : places)
            if (o.area == area && !o.label.isEmpty() && o.left > s.left && o.top == s.top)
                right = qMin(right, o.left / kTwipsPerPixel - 4);
        const QRect strip(cell.left() + 3, cell.top() + 1, qMax(right - cell.left() - 3, 10), 16);
        int size = 12;
        for (; size > 9; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).horizontalAdvance(s.label) <= strip.width())
                break;
        }
        font.setPixelSize(size);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter, s.label);
    }
    return image;
}

} // namespace lm::print
