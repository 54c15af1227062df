/*
 * Checks lengths and widget geometry converted at 15 twips to a pixel, in both directions.
 */
#include "controls/twips.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

TEST(TwipsTest, LengthsGoBothWaysAndAPartOfAPixelIsDropped)
{
    struct Case {
        int twips, pixels;
    };
    for (const Case c : {Case{0, 0}, Case{15, 1}, Case{29, 1}, Case{4800, 320}, Case{15360, 1024}}) {
        EXPECT_EQ(Twips_ToPixels(c.twips), c.pixels) << c.twips;
        // Starts from whole pixels, since 29 twips would come back as 15.
        EXPECT_EQ(Twips_ToPixels(Twips_FromPixels(c.pixels)), c.pixels) << c.pixels;
    }
    EXPECT_EQ(Twips_FromPixels(768), 11520);
}

TEST(TwipsTest, APlacedControlReadsBackInTwips)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    Twips_Place({{child, 1200, 600, 3000, 450}});
    EXPECT_EQ(child->geometry(), QRect(80, 40, 200, 30));
    EXPECT_EQ(Twips_Of(child), QRect(1200, 600, 3000, 450));
    // 1520 / 15 leaves 101 whole pixels, read back as 101 * 15 = 1515; the size is untouched.
    Twips_Move(child, 1520, 30);
    EXPECT_EQ(Twips_Of(child), QRect(1515, 30, 3000, 450)) << "a part of a pixel is dropped";
}

} // namespace
} // namespace lm
