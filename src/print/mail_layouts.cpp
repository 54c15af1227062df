#include "print/mail_layouts.h"

#include "print/kiroku_upgrade.h"
#include "print/layout_items.h"

namespace lm::print
{

namespace
{

using align::L;

// One item of a direct-mail layout: name, font size, place (mm) and widest value (half-width columns):
// the room up to the card's edge, its frame or the label's, which the print keeps a value within.
struct MailItem {
    QString name;
    double size, x, y;
    int chars;
    ItemAlign align = L;
};

// A postcard is 100 mm wide; the second column of a two-column form starts one card and a gap later.
constexpr double kCardPitch = 114;
// The postal-code boxes printed on a postcard (8 mm high): left edges (mm from the card's left), top.
constexpr double kZipLeft[7] = {44.0, 51.0, 58.0, 65.8, 72.6, 79.4, 86.2};
constexpr double kZipTop = 12;
// The frame of the address side: its rows, each with a two-word title left of the centre line.
constexpr double kFrameLeft = 8, kFrameRight = 92, kFrameMid = 24, kFrameTop = 80, kFrameRow = 9;
constexpr int kMessageLines = 26;

QString mailNumber(double v)
{
    return QString::number(v, 'f', 1);
}

QVector<MailItem> frontItems()
{
    QVector<MailItem> out;
    // The digit of a box stands in its middle (a digit of 14 pt is about 2.5 mm wide, 4.9 mm high).
    for (int k = 0; k < 7; ++k)
        out.append({QStringLiteral("郵便番号%1").arg(k + 1), 14, kZipLeft[k] + 1.6, kZipTop + 1.5, 1});
    for (int k = 0; k < 5; ++k)
        out.append({QStringLiteral("住所%1").arg(k + 1), 11, 12, 26 + 5.0 * k, 37});
    for (int k = 0; k < 3; ++k)
        out.append({QStringLiteral("宛名%1").arg(k + 1), 13, 16, 55 + 6.5 * k, 30});
    const double bottom = kFrameTop + 5 * kFrameRow;
    out.append({QStringLiteral("表枠左上"), 9, kFrameLeft, kFrameTop, 2});
    out.append({QStringLiteral("表枠右下"), 9, kFrameRight, bottom, 2});
    out.append({QStringLiteral("表枠中央1"), 9, kFrameMid, kFrameTop, 2});
    out.append({QStringLiteral("表枠中央2"), 9, kFrameMid, bottom, 2});
    const char16_t* rows[5][2] = {{u"題整備種別", u"整備種別"},
                                  {u"題有効期限", u"有効期限"},
                                  {u"題車名", u"車名"},
                                  {u"題登録番号", u"登録番号"},
                                  {u"題車台番号", u"車台番号"}};
    for (int r = 0; r < 5; ++r) {
        const double top = kFrameTop + r * kFrameRow;
        const QString title = QString::fromUtf16(rows[r][0]);
        out.append({title + u'1', 8, kFrameLeft + 2.5, top + 2, 10});
        out.append({title + u'2', 8, kFrameLeft + 2.5, top + 5.2, 10});
        out.append({QString::fromUtf16(rows[r][1]), 10, kFrameMid + 3, top + 3, 30});
    }
    for (int k = 0; k < 4; ++k)
        out.append({QStringLiteral("会社名%1").arg(k + 1), 9, kFrameLeft, bottom + 3 + 3.5 * k, 30});
    out.append({QStringLiteral("担当者氏名"), 8, 66, bottom + 13.5, 20});
    return out;
}

QVector<MailItem> backItems()
{
    QVector<MailItem> out;
    for (int k = 0; k < kMessageLines; ++k)
        out.append({QStringLiteral("DMメッセージ%1").arg(k + 1), 10, 5, 9 + 4.6 * k, 43});
    out.append({QStringLiteral("担当者氏名"), 9, 50, 130, 24});
    out.append({QStringLiteral("裏枠左上"), 9, 3, 6, 2});
    out.append({QStringLiteral("裏枠右下"), 9, 97, 136, 2});
    return out;
}

// The items of every position of the form: without a marker for one column, else "(左)" and "(右)",
// the right card one pitch further.
QVector<MailItem> cardItems(bool front, int columns)
{
    const QVector<MailItem> card = front ? frontItems() : backItems();
    if (columns == 1)
        return card;
    QVector<MailItem> out;
    const char16_t* markers[2] = {u"(左)", u"(右)"};
    for (int c = 0; c < 2; ++c)
        for (MailItem item : card) {
            item.name = QString::fromUtf16(markers[c]) + item.name;
            item.x += c * kCardPitch;
            out.append(item);
        }
    return out;
}

QVector<MailItem> tackSealItems()
{
    // A continuous sheet of 8 x 10 inches, 2 x 6 labels of 86.4 x 38.1 mm, 4 inches and 1 2/3 inches
    // apart. The preview draws the labels' outlines 7 mm right of their places, so the texts stand 11 mm
    // in from there.
    return {{QStringLiteral("開始座標"), 9, 1.6, 4, 2},
            {QStringLiteral("ラベルサイズ"), 9, 86.4, 38.1, 2},
            {QStringLiteral("ラベルピッチ"), 9, 101.6, 42.3, 2},
            {QStringLiteral("郵便番号"), 10, 12, 3, 10},
            {QStringLiteral("住所1"), 10, 12, 8.5, 37},
            {QStringLiteral("住所2"), 10, 12, 13.5, 37},
            {QStringLiteral("宛名1"), 10, 12, 20, 37},
            {QStringLiteral("宛名2"), 10, 12, 26, 37},
            {QStringLiteral("登録番号"), 9, 84, 31, 22, ItemAlign::Right}};
}

QVector<LayoutItemName> mailNames(const QVector<MailItem>& items)
{
    QVector<LayoutItemName> out;
    for (const MailItem& i : items)
        out.append({i.name, LayoutDoc::DirectMail, i.chars, i.align});
    return out;
}

QStringList mailLines(const QVector<MailItem>& items)
{
    QStringList out;
    for (const MailItem& i : items)
        out << layoutLine(i.name, QString::number(i.size), mailNumber(i.x), mailNumber(i.y), 24);
    return out;
}

} // namespace

QString dmCardLayoutName(bool front, int columns)
{
    return (front ? QStringLiteral("DM表面") : QStringLiteral("DM裏面")) +
           (columns == 1 ? QStringLiteral("(縦1列)") : QStringLiteral("(縦2列)"));
}

QSizeF dmCardPaper(int columns)
{
    // Continuous postcard forms 5 or 9 inches wide, 5 2/3 inches a sheet.
    return columns == 1 ? QSizeF(127, 143.9) : QSizeF(228.6, 143.9);
}

QVector<LayoutItemName> dmCardItemNames(bool front, int columns)
{
    return mailNames(cardItems(front, columns));
}

QStringList dmCardLayoutLines(bool front, int columns)
{
    return mailLines(cardItems(front, columns));
}

QString tackSealLayoutName()
{
    return QStringLiteral("タックシール");
}

QVector<LayoutItemName> tackSealItemNames()
{
    return mailNames(tackSealItems());
}

QStringList tackSealLayoutLines()
{
    return mailLines(tackSealItems());
}

} // namespace lm::print
