/*
 * Paints small button pictures in code; the .gif names are only lookup keys, and no image file is
 * read here. ButtonPicture_Draw finds a name in the kPictures table, prepares a white image and
 * hands its painter to the drawer paired with that name. Drawers use fixed pixel coordinates that
 * do not scale with kButtonPictureSize, and paint back to front, so later shapes cover earlier
 * ones. The painter is their only shared state: pen and brush stay as last set, even by a helper,
 * so a drawer sets its own before each shape that needs different ones.
 */
#include "print/button_pictures.h"

#include <QPainter>
#include <utility>

namespace lm::print
{

namespace
{

// The colours a shipped picture may hold.
const QColor kWhite(255, 255, 255), kPictureBlack(0, 0, 0), kGrey(128, 128, 128), kLight(200, 200, 200),
    kPictureBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 128, 0);

// Leaves a grey pen and a white brush behind, so a caller that goes on drawing has to choose its
// own colours.
void sheet(QPainter& p, const QRect& r)
{
    p.setPen(kPictureBlack);
    p.setBrush(kWhite);
    p.drawRect(r);
    p.setPen(kGrey);
    // For QRect(5, 2, 19, 26), bottom() is 27, so the ruled lines fall at y = 7, 11, 15, 19 and
    // 23, and run from x = 8 to 20, clear of the outline.
    for (int y = r.top() + 5; y < r.bottom() - 2; y += 4)
        p.drawLine(r.left() + 3, y, r.right() - 3, y);
}

// Without a pen each bar fills exactly its given size, and the odd sizes keep the cross symmetric:
// at centre 23 it covers 17 to 29.
void plus(QPainter& p, int cx, int cy, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(cx - 6, cy - 2, 13, 5);
    p.drawRect(cx - 2, cy - 6, 5, 13);
}

// The white fill hides whatever lies under the lens, so the page behind it has to be drawn first.
void magnifier(QPainter& p, int cx, int cy, int radius)
{
    p.setPen(QPen(kPictureBlack, 3));
    p.setBrush(kWhite);
    p.drawEllipse(QPoint(cx, cy), radius, radius);
    p.setPen(QPen(kPictureBlack, 4, Qt::SolidLine, Qt::SquareCap));
    // 7/10 approximates the cosine of 45 degrees, which starts the handle on the rim. Integer
    // division rounds down: radius 8 gives 5, radius 6 gives 4.
    p.drawLine(cx + radius * 7 / 10, cy + radius * 7 / 10, cx + radius * 7 / 10 + 7,
               cy + radius * 7 / 10 + 7);
}

void monitor(QPainter& p, int x, int y)
{
    p.setPen(kPictureBlack);
    p.setBrush(kLight);
    p.drawRect(x, y, 12, 10);
    p.setBrush(kPictureBlue);
    p.drawRect(x + 2, y + 2, 8, 6);
    p.setBrush(kGrey);
    p.drawRect(x + 3, y + 11, 6, 2);
}

void drawRegister(QPainter& p)
{
    sheet(p, QRect(5, 2, 19, 26));
    plus(p, 23, 23, kGreen);
}

void drawDelete(QPainter& p)
{
    sheet(p, QRect(5, 2, 19, 26));
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(16, 16, 27, 27);
    p.drawLine(27, 16, 16, 27);
}

void drawSearch(QPainter& p)
{
    magnifier(p, 13, 13, 8);
}

void drawLan(QPainter& p)
{
    monitor(p, 2, 3);
    monitor(p, 18, 3);
    p.setPen(QPen(kPictureBlack, 2));
    // The cables start just below the monitors' stands, at their middles: x = 2 + 6 and 18 + 6.
    p.drawLine(8, 17, 8, 25);
    p.drawLine(24, 17, 24, 25);
    p.drawLine(8, 25, 24, 25);
    p.setPen(QPen(kPictureBlue, 2));
    p.drawLine(16, 25, 16, 29);
}

void drawPrint(QPainter& p)
{
    p.setPen(kPictureBlack);
    p.setBrush(kWhite);
    p.drawRect(9, 3, 14, 10); // paper in
    p.setBrush(kLight);
    p.drawRect(3, 12, 26, 11); // body
    // The strip and the outgoing paper overlap the body, so they have to follow it.
    p.setBrush(kGrey);
    p.drawRect(3, 20, 26, 3);
    p.setBrush(kWhite);
    p.drawRect(8, 21, 16, 8); // paper out
    p.setPen(kGrey);
    p.drawLine(10, 25, 22, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(24, 15, 3, 2); // power lamp
}

void drawPreview(QPainter& p)
{
    sheet(p, QRect(3, 2, 19, 26));
    magnifier(p, 19, 18, 6);
}

void drawAbort(QPainter& p)
{
    p.setPen(kPictureBlack);
    p.setBrush(kRed);
    p.drawEllipse(QPoint(16, 16), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRect(8, 14, 17, 5);
}

void drawOnline(QPainter& p)
{
    p.setPen(QPen(kPictureBlue, 2));
    p.setBrush(kWhite);
    p.drawEllipse(QPoint(16, 16), 13, 13);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(16, 16), 6, 13);
    p.drawLine(3, 16, 29, 16);
    // Seven pixels off the centre, a circle of radius 13 reaches about 11 to each side (5 to 27),
    // so a line from 6 to 26 ends just inside the outline.
    p.drawLine(6, 9, 26, 9);
    p.drawLine(6, 23, 26, 23);
    p.drawLine(16, 3, 16, 29);
}

void drawScanner(QPainter& p)
{
    p.setPen(kPictureBlack);
    p.setBrush(kLight);
    p.drawRect(2, 14, 28, 12); // body
    p.setBrush(kGrey);
    p.drawRect(2, 10, 28, 4); // lid
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(5, 18, 22, 2); // light bar
    p.setBrush(kPictureBlue);
    p.drawRect(24, 22, 3, 2);
}

void drawInfo(QPainter& p)
{
    p.setPen(kPictureBlack);
    p.setBrush(kGreen);
    p.drawEllipse(QPoint(16, 16), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRect(14, 7, 5, 4);
    p.drawRect(14, 13, 5, 12);
}

void drawReserve(QPainter& p)
{
    p.setPen(kPictureBlack);
    p.setBrush(kWhite);
    p.drawRect(3, 5, 26, 23);
    p.setBrush(kRed);
    p.drawRect(3, 5, 26, 6);
    p.setPen(kGrey);
    // Column lines fall at x = 9, 15, 21 and 27, and row lines at y = 16, 21 and 26.
    for (int x = 9; x < 29; x += 6)
        p.drawLine(x, 12, x, 27);
    for (int y = 16; y < 28; y += 5)
        p.drawLine(4, y, 28, y);
    p.setPen(QPen(kPictureBlack, 2));
    p.drawLine(9, 2, 9, 7);
    p.drawLine(23, 2, 23, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(kPictureBlue);
    // Fills the inside of one cell, pixels 16 to 20 by 17 to 20, between the grid lines at 15 and
    // 21 and at 16 and 21. A change to the grid's steps has to move this too.
    p.drawRect(16, 17, 5, 4); // the booked day
}

void drawEnd(QPainter& p)
{
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 120 and sweeping 300 ends at 60, which leaves a gap centred on the top for the upright
    // stroke; the flat caps keep the ends from reaching into it.
    p.drawArc(QRect(5, 6, 22, 22), 120 * 16, 300 * 16);
    p.drawLine(16, 3, 16, 16);
}

// The certificate screen's information panel: an "i" in a circle.
void drawInfoPanel(QPainter& p)
{
    p.setPen(QPen(kPictureBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(3, 3, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(kPictureBlue);
    p.drawRect(14, 8, 4, 4);
    p.drawRect(14, 14, 4, 11);
}

// The certificate reader's QR button: three finder squares and a few modules.
void drawQr(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // Each finder is nested squares of 10, 6 and 4 pixels: a black ring two wide, a white ring one
    // wide, then a black core.
    for (const QPoint& at : {QPoint(2, 2), QPoint(20, 2), QPoint(2, 20)}) {
        p.fillRect(QRect(at, QSize(10, 10)), kPictureBlack);
        p.fillRect(QRect(at + QPoint(2, 2), QSize(6, 6)), kWhite);
        p.fillRect(QRect(at + QPoint(3, 3), QSize(4, 4)), kPictureBlack);
    }
    // The remainders scatter the modules without a table: (16, 16), (23, 21), (16, 26), (23, 17)
    // and (16, 22). All stay in the corner that has no finder.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRect(16 + (i * 7) % 14, 16 + (i * 5) % 14, 3, 3), kPictureBlack);
}

// The certificate reader's scanner button: a flatbed with its light bar.
void drawFlatbed(QPainter& p)
{
    p.setPen(QPen(kPictureBlack, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 12, 26, 14);
    p.fillRect(QRect(5, 17, 22, 3), kPictureBlue);
    p.drawLine(5, 12, 12, 5);
    p.drawLine(12, 5, 27, 5);
}

// The program's icon: a car on the blue of the shop's sign.
void drawProgram(QPainter& p)
{
    p.setPen(kPictureBlack);
    p.setBrush(kPictureBlue);
    p.drawRect(1, 1, 29, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRect(5, 15, 22, 7);
    // The cabin's last row, y = 15, overlaps the body's first, so no blue seam shows between them.
    p.drawRect(10, 9, 12, 7);
    p.setBrush(kPictureBlue);
    p.drawRect(12, 11, 3, 4);
    p.drawRect(17, 11, 3, 4);
    // The white outline sets the black wheels off from the blue ground below the body.
    p.setPen(kWhite);
    p.setBrush(kPictureBlack);
    p.drawEllipse(QPoint(10, 22), 3, 3);
    p.drawEllipse(QPoint(22, 22), 3, 3);
}

// The caution picture beside a screen's notice: a red warning triangle with an exclamation mark.
void drawCaution(QPainter& p)
{
    const QPolygon triangle({QPoint(16, 2), QPoint(30, 28), QPoint(2, 28)});
    p.setPen(QPen(kRed, 2));
    p.setBrush(kWhite);
    p.drawPolygon(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(kPictureBlack);
    p.drawRect(14, 10, 4, 10);
    p.drawRect(14, 22, 4, 3);
}

// The line-link button: two arrows passing each other, sending and receiving.
void drawComm(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPictureBlue);
    p.drawRect(4, 8, 18, 5);
    // The head's base at x = 21 meets the end of the shaft, which fills 4 to 21; the green arrow
    // mirrors this to the left.
    p.drawPolygon(QPolygon({QPoint(21, 3), QPoint(29, 10), QPoint(21, 17)}));
    p.setBrush(kGreen);
    p.drawRect(10, 19, 18, 5);
    p.drawPolygon(QPolygon({QPoint(11, 14), QPoint(3, 21), QPoint(11, 28)}));
}

// The certificate screen's edit button: a pencil over a sheet.
void drawEdit(QPainter& p)
{
    sheet(p, QRect(3, 2, 19, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kPictureBlue);
    p.drawPolygon(QPolygon({QPoint(26, 6), QPoint(30, 10), QPoint(16, 24), QPoint(12, 20)}));
    p.setBrush(kPictureBlack);
    // Shares the edge from (12, 20) to (16, 24) with the blue shaft, so moving one polygon means
    // moving both.
    p.drawPolygon(QPolygon({QPoint(12, 20), QPoint(16, 24), QPoint(10, 26)}));
}

// The same button while editing ("取消"): a sheet with an arrow turning back.
void drawUndo(QPainter& p)
{
    sheet(p, QRect(3, 2, 19, 26));
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    // The negative span runs clockwise from the top of the arc, at (20, 12), where the arrowhead
    // below has the middle of its base.
    p.drawArc(QRect(12, 12, 16, 14), 90 * 16, -200 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPolygon(QPolygon({QPoint(20, 7), QPoint(20, 17), QPoint(13, 12)}));
}

using Drawer = void (*)(QPainter&);
// Adding a pair here is enough to make a picture both listed and drawable. Names should stay
// unique, since the lookup stops at the first match.
const std::pair<const char16_t*, Drawer> kPictures[] = {
    {u"登録.gif", drawRegister},    {u"削除.gif", drawDelete}, {u"検索.gif", drawSearch},
    {u"LAN.gif", drawLan},          {u"印刷.gif", drawPrint},  {u"IE.gif", drawOnline},
    {u"Scanner1.gif", drawScanner}, {u"情報G.gif", drawInfo},  {u"予約.gif", drawReserve},
    {u"終了.gif", drawEnd},         {u"中断.gif", drawAbort},  {u"印刷ﾌﾟﾚﾋﾞｭｰ.gif", drawPreview},
    {u"情報.gif", drawInfoPanel},   {u"QR.gif", drawQr},       {u"Scanner2.gif", drawFlatbed},
    {u"注意.gif", drawCaution},     {u"通信.gif", drawComm},   {u"Lumesta.gif", drawProgram},
    {u"編集.gif", drawEdit},        {u"取消.gif", drawUndo},
};

} // namespace

// Returns the names in table order, each of which ButtonPicture_Draw accepts.
QStringList ButtonPicture_Names()
{
    QStringList names;
    for (const auto& [name, draw] : kPictures)
        names << QString::fromUtf16(name);
    return names;
}

// The name has to match exactly, including case, extension and half-width kana: "qr.gif" does not
// find "QR.gif". An unknown or empty name gives a null image, which callers can test with
// isNull(). Each call paints afresh; nothing is cached.
QImage ButtonPicture_Draw(const QString& fileName)
{
    for (const auto& [name, draw] : kPictures) {
        if (fileName != QStringView(name))
            continue;
        QImage image(kButtonPictureSize, kButtonPictureSize, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, and this format has no transparency, so the
        // ground has to be filled before drawing.
        image.fill(kWhite);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false); // plain colours only
        draw(p);
        return image;
    }
    return {};
}

} // namespace lm::print
