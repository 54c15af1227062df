// The frames of the certificate picture: an item whose fields lie side by side (the plate's office, class,
// kana and serial; the displacement and its unit) has one frame around them all, and every label stays
// inside its frame.
#include "print/screen_picture.h"

#include "jobs/intake/certificate_places.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace lm::print
{
namespace
{

QRect pixelsOf(const ScreenPlace& p)
{
    return QRect(p.left / kTwipsPerPixel, p.top / kTwipsPerPixel, p.width / kTwipsPerPixel,
                 p.height / kTwipsPerPixel);
}

TEST(DoitPictureFrames, FieldsSideBySideShareTheFrameOfTheirItem)
{
    const QVector<ScreenPlace> places = certificatePlaces();
    struct Case {
        const char* control;
        int index;
        const char* lastControl; // the last place inside the item's frame
        int lastIndex;
    };
    const Case cases[] = {
        {"imText1", 0, "imText1", 3},         // 自動車登録番号: office, class, kana, serial
        {"imText1", 20, "LvChoice1", 0},      // 総排気量又は定格出力 and its unit
        {"ImText3", 0, "ImNumber1", 1},       // 乗車定員 and the bracketed capacity
        {"imText1", 12, "imText1", 12},       // 燃料の種類: the check box beside it is not part of it
        {"CSComboBox1", 0, "CSComboBox1", 0}, // 使用の本拠の位置: the noise list has its own caption
    };
    for (const Case& c : cases) {
        const ScreenPlace* item = ScreenPlaces_Find(places, QString::fromLatin1(c.control), c.index);
        const ScreenPlace* last = ScreenPlaces_Find(places, QString::fromLatin1(c.lastControl), c.lastIndex);
        ASSERT_TRUE(item && last) << c.control << c.index;
        const QRect cell = ScreenPicture_Cell(places, *item);
        EXPECT_EQ(cell.right(), pixelsOf(*last).right() + 2) << item->label.toStdString();
        EXPECT_EQ(cell.left(), pixelsOf(*item).left() - 2) << item->label.toStdString();
    }
}

TEST(DoitPictureFrames, EveryLabelFitsInsideItsFrameOnTheShippedPicture)
{
    const QVector<ScreenPlace> places = certificatePlaces();
    const QImage shipped(QStringLiteral(LM_SHIPPED_DATA_DIR "/検査証.gif"));
    ASSERT_FALSE(shipped.isNull());
    for (const ScreenPlace& p : places) {
        if (p.area != u'C' || p.label.isEmpty())
            continue;
        const QRect cell = ScreenPicture_Cell(places, p);
        QFont font(QStringLiteral("IPAexGothic"));
        font.setPixelSize(ScreenPicture_LabelSize(p.label, cell));
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(p.label), cell.width() - 6) << p.label.toStdString();
        // The picture has the frame line (drawn just right of the cell) where the item ends, and none
        // where its first field ends when more fields follow inside it.
        const QRect field = pixelsOf(p);
        const int y = field.center().y();
        EXPECT_NE(shipped.pixel(cell.right() + 1, y), qRgb(255, 255, 255)) << p.label.toStdString();
        if (cell.right() > field.right() + 2) {
            EXPECT_EQ(shipped.pixel(field.right() + 3, y), qRgb(255, 255, 255)) << p.label.toStdString();
        }
    }
}

} // namespace
} // namespace lm::print
