// The places of the style items that no position file gives, and the severe-condition frame.
#include "print/style_geometry.h"

#include <gtest/gtest.h>

namespace lm::print
{
// Pins the rectangles, counts and frame sizes that styleGeometry computes from category, edition,
// layout kind and the height of the last position record. The result holds seven groups of items,
// and an item can carry a label, a box and a backing label, each with its rectangle and the area
// it lies in. The tests read single items through item() and compare them with literal
// coordinates, so a change of any offset in the calculation has to be matched here. The last test
// covers otherItemsTabRows, which works from category, edition and kind alone.
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
} // namespace lm::print

namespace lm::test
{
namespace
{

using namespace print;

// Returns a reference into g, so g must outlive its use. The index is not checked here, which is
// why tests assert the item count first.
const StyleItem& item(const StyleGeometry& g, int group, int i)
{
    return g.groups[size_t(group)].items[i];
}

TEST(StyleGeometry, SevereColumnOfThePassengerBook)
{
    const StyleGeometry g3 = styleGeometry(0, 3, 0, 240);
    ASSERT_EQ(g3.groups[1].count, 8);
    ASSERT_EQ(g3.groups[1].items.size(), 8);
    EXPECT_EQ(g3.groups[1].start, 140);
    EXPECT_EQ(g3.groups[1].labels, QStringLiteral("Label3"));
    EXPECT_EQ(item(g3, 1, 0).label.rect, QRect(4020, 375, 525, 270));
    EXPECT_EQ(item(g3, 1, 0).label.area, StyleArea::Severe);
    // The first label ends at 375 + 270 = 645, and a gap of 15 puts the next one at 660.
    EXPECT_EQ(item(g3, 1, 1).label.rect.top(), 660);
    EXPECT_EQ(item(g3, 1, 2).label.rect.top(), 960);
    EXPECT_EQ(item(g3, 1, 2).label.rect.height(), 285);
    EXPECT_EQ(item(g3, 1, 0).borderStyle, 0);
    EXPECT_EQ(g3.frameHeight, 5340);
    EXPECT_EQ(g3.frameWidth, 0);
    // Indexed by group number: groups 0, 2 and 6 stay empty for this style.
    const std::array<int, 7> counts = {0, 8, 0, 2, 3, 3, 0};
    for (int group = 0; group < 7; ++group)
        EXPECT_EQ(g3.groups[size_t(group)].count, counts[size_t(group)]) << group;

    const StyleGeometry g1 = styleGeometry(0, 1, 0, 240);
    EXPECT_EQ(item(g1, 1, 0).label.rect, QRect(4020, 360, 555, 315));
    // The first label of this edition ends at 360 + 315 = 675, past the next top at 660, so the
    // bordered cells overlap by 15 instead of leaving a gap.
    EXPECT_EQ(item(g1, 1, 1).label.rect.top(), 660);
    EXPECT_EQ(item(g1, 1, 0).borderStyle, 1);
}

TEST(StyleGeometry, BusinessOtherItemsTakeTheLastRecordsHeight)
{
    const StyleGeometry g = styleGeometry(2, 3, 0, 240);
    ASSERT_EQ(g.groups[4].items.size(), 3);
    // The box is 6 higher than the record height passed in: 240 gives 246, and 300 gives 306
    // below. The label beside it is one more, 247.
    EXPECT_EQ(item(g, 4, 0).box.rect, QRect(35, 276, 4150, 246));
    EXPECT_EQ(item(g, 4, 0).box.area, StyleArea::Severe);
    EXPECT_EQ(item(g, 4, 1).box.rect.top(), 276 + 246 + 15);
    EXPECT_EQ(item(g, 4, 0).label.rect, QRect(4215, 276, 400, 247));
    EXPECT_EQ(styleGeometry(2, 3, 0, 300).groups[4].items[0].box.rect.height(), 306);
}

TEST(StyleGeometry, TrailerSevereItemSitsOnItsBackingLabel)
{
    const StyleGeometry g2 = styleGeometry(4, 2, 0, 240);
    ASSERT_EQ(g2.groups[1].items.size(), 1);
    EXPECT_EQ(item(g2, 1, 0).backing.rect, QRect(8760, 7755, 315, 340));
    EXPECT_EQ(item(g2, 1, 0).backing.area, StyleArea::Maintenance);
    // The label starts 60 right of and below its backing but shares its right edge: 8760 + 315 =
    // 8820 + 255 = 9075. In edition 3 the two rectangles are the same.
    EXPECT_EQ(item(g2, 1, 0).label.rect, QRect(8820, 7815, 255, 240));
    EXPECT_EQ(g2.frameHeight, 5220);
    EXPECT_EQ(g2.frameWidth, 3330);
    const StyleGeometry g3 = styleGeometry(4, 3, 0, 240);
    EXPECT_EQ(item(g3, 1, 0).label.rect, item(g3, 1, 0).backing.rect);
    EXPECT_EQ(item(g3, 1, 0).backing.rect, QRect(8310, 7695, 325, 340));
    EXPECT_EQ(g3.frameHeight, 5000);
    EXPECT_EQ(g3.frameWidth, 4100);
    for (int group : {1, 4, 5})
        EXPECT_EQ(g2.groups[size_t(group)].count, g3.groups[size_t(group)].count);
}

TEST(StyleGeometry, OBDItemOfThe2021Edition)
{
    const StyleGeometry g = styleGeometry(0, 4, 0, 240);
    ASSERT_EQ(g.groups[6].items.size(), 1);
    EXPECT_EQ(g.groups[6].start, 220);
    EXPECT_EQ(item(g, 6, 0).label.rect, QRect(3950, 630, 495, 280));
    EXPECT_EQ(item(g, 6, 0).label.area, StyleArea::Severe);
    EXPECT_EQ(g.frameHeight, 6830);
    // The item depends on category as well as edition: trailer and two-wheel books have none even
    // in edition 4, nor does the passenger book of edition 3.
    EXPECT_TRUE(styleGeometry(4, 4, 0, 240).groups[6].items.isEmpty());
    EXPECT_TRUE(styleGeometry(3, 4, 0, 240).groups[6].items.isEmpty());
    EXPECT_TRUE(styleGeometry(0, 3, 0, 240).groups[6].items.isEmpty());
}

TEST(StyleGeometry, RegionalAndTwoWheelStyles)
{
    const StyleGeometry regional = styleGeometry(1, 4, 15, 240);
    // These groups are left empty here, while the OBD item in group 6 is still placed.
    for (int group : {1, 3, 4, 5})
        EXPECT_TRUE(regional.groups[size_t(group)].items.isEmpty()) << group;
    EXPECT_EQ(regional.groups[6].items.size(), 1);
    EXPECT_EQ(regional.frameHeight, 7140);
    EXPECT_EQ(regional.frameWidth, 5970);

    const StyleGeometry twoWheel = styleGeometry(3, 4, 15, 240);
    for (const StyleGroup& grp : twoWheel.groups)
        EXPECT_TRUE(grp.items.isEmpty());
    EXPECT_EQ(twoWheel.frameHeight, 4080);
    EXPECT_EQ(twoWheel.picture2Height, 3240);

    // Advice boxes are placed on every layout but shown only on some.
    EXPECT_TRUE(styleGeometry(0, 3, 0, 240).groups[5].items[0].boxVisible);
    // Layout 5 keeps the item and only turns its box invisible, so items[0] must still exist.
    EXPECT_FALSE(styleGeometry(0, 3, 5, 240).groups[5].items[0].boxVisible);
    // A category outside the known ones yields empty groups rather than a failure.
    EXPECT_TRUE(styleGeometry(7, 3, 0, 240).groups[1].items.isEmpty());
}

TEST(StyleGeometry, OtherItemsTabRows)
{
    EXPECT_EQ(otherItemsTabRows(1, 2, 14), 24);
    // Kinds 11 and 14 give the same rows for the two-wheel book.
    EXPECT_EQ(otherItemsTabRows(3, 4, 11), 30);
    EXPECT_EQ(otherItemsTabRows(3, 4, 14), 30);
    EXPECT_EQ(otherItemsTabRows(0, 1, 14), 0);
    EXPECT_EQ(otherItemsTabRows(0, 4, 15), 0);
}

} // namespace
} // namespace lm::test
