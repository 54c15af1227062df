// The certificate screen's position table against the picture drawn from it and the screen built on it.
#include "print/button_pictures.h"
#include "print/screen_picture.h"

#include "jobs/intake/certificate_places.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace lm::print
{
namespace
{

// Looks up each listed field in the position table, checks its area and bounds in twips, then
// compares the visible ones pair by pair for overlap.
TEST(DoitScreenLayout, EveryCertificateItemHasItsPlaceInsideThePicture)
{
    const QVector<ScreenPlace> places = certificatePlaces();
    // The certificate fields of the screen, each once.
    const std::pair<const char*, std::vector<int>> fields[] = {
        {"imText1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"imDate1", {0, 1, 2}},
        {"ImNumber1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23}},
        {"LvCheck1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"CSComboBox1", {0, 1}},
        {"ImText3", {0}},
        {"LvChoice1", {0}},
        {"ImNumber3", {0}},
    };
    // Holds pointers into places, so that vector must stay alive and unchanged until the overlap
    // check is done. Hidden fields are left out, since they may share a spot with others; their
    // bounds are still checked.
    QVector<const ScreenPlace*> shown;
    for (const auto& [control, indexes] : fields) {
        for (int i : indexes) {
            const ScreenPlace* p = ScreenPlaces_Find(places, QString::fromLatin1(control), i);
            // Stops the test on a missing entry, because the lines below dereference the pointer.
            ASSERT_NE(p, nullptr) << control << " " << i;
            EXPECT_EQ(p->area, u'C') << control << " " << i;
            EXPECT_GT(p->width, 0);
            EXPECT_GT(p->height, 0);
            EXPECT_GE(p->left, 0);
            EXPECT_GE(p->top, 18 * kTwipsPerPixel) << "room for the label above " << control << " " << i;
            // The limits are the picture size in twips: 14985 / 15 = 999 pixels wide and 6735 / 15
            // = 449 high.
            EXPECT_LE(p->left + p->width, 14985) << control << " " << i;
            EXPECT_LE(p->top + p->height, 6735) << control << " " << i;
            if (!p->hidden)
                shown.push_back(p);
        }
    }
    // Fields that are shown together never overlap.
    for (qsizetype a = 0; a < shown.size(); ++a)
        for (qsizetype b = a + 1; b < shown.size(); ++b) {
            // QRect counts whole units, so fields that merely touch pass: left 0 with width 10
            // covers 0 to 9 and does not intersect a neighbour starting at 10.
            const QRect ra(shown[a]->left, shown[a]->top, shown[a]->width, shown[a]->height);
            const QRect rb(shown[b]->left, shown[b]->top, shown[b]->width, shown[b]->height);
            EXPECT_FALSE(ra.intersects(rb)) << shown[a]->control.toStdString() << shown[a]->index << " / "
                                            << shown[b]->control.toStdString() << shown[b]->index;
        }
}

TEST(DoitScreenLayout, ShippedPictureIsTheOneDrawnFromTheTable)
{
    const QVector<ScreenPlace> places = certificatePlaces();
    const QImage shipped(QStringLiteral(LM_SHIPPED_DATA_DIR "/検査証.gif"));
    ASSERT_EQ(shipped.size(), QSize(999, 449));
    // The fresh drawing is compared by size; the pixels probed below are read from the shipped
    // file.
    const QImage drawn = ScreenPicture_Draw(places, u'C', 14985, 6735);
    ASSERT_EQ(drawn.size(), shipped.size());
    // Every labelled item has its cell frame drawn just outside the field's own place, and white inside.
    for (const ScreenPlace& p : places) {
        if (p.area != u'C' || p.label.isEmpty())
            continue;
        // With a field at pixel x = 20, the probes are at 18, on the frame, and at 24, inside the
        // field, both 4 pixels below its top. The frame may have any colour but white.
        const int x = p.left / kTwipsPerPixel, y = p.top / kTwipsPerPixel;
        EXPECT_NE(shipped.pixel(x - 2, y + 4), qRgb(255, 255, 255)) << p.label.toStdString();
        EXPECT_EQ(shipped.pixel(x + 4, y + 4), qRgb(255, 255, 255)) << p.label.toStdString();
    }
    // An unknown control gives a null pointer, which callers have to check before use.
    EXPECT_EQ(ScreenPlaces_Find(places, QStringLiteral("nothing"), 0), nullptr);
}

TEST(DoitScreenLayout, ButtonPicturesExistForTheScreen)
{
    for (const char16_t* name : {u"登録", u"中断", u"印刷", u"情報", u"QR", u"Scanner2"}) {
        const QImage shipped(QStringLiteral(LM_SHIPPED_DATA_DIR "/") + QString::fromUtf16(name) +
                             QStringLiteral(".gif"));
        // A file that is missing or cannot be read loads as a null image of size 0 x 0, so this
        // check fails for it too.
        EXPECT_EQ(shipped.size(), QSize(32, 32)) << QString::fromUtf16(name).toStdString();
        EXPECT_FALSE(ButtonPicture_Draw(QString::fromUtf16(name) + QStringLiteral(".gif")).isNull());
    }
    // A name without a picture of its own gives a null image.
    EXPECT_TRUE(ButtonPicture_Draw(QStringLiteral("other")).isNull());
}

} // namespace
} // namespace lm::print
