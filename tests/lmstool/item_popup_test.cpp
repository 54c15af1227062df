// The mark panel beside the record sheet: it sits in the corner it is given and is moved back inside the
// main window on the screen whenever that corner would put part of it outside.
#include "lmstool/ui/ItemPopup.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

TEST(ItemPopupPlace, TheCornerIsKeptInsideTheMainWindow)
{
    const QRect window(100, 50, 1000, 700); // x 100..1099, y 50..749
    const QSize panel(200, 150);
    struct Case {
        const char* what;
        QPoint corner;
        QPoint topLeft;
    };
    const Case cases[] = {
        {"inside: the lower-right corner at the tab's corner", {900, 600}, {701, 451}},
        {"past the right and bottom edges", {1400, 900}, {900, 600}},
        {"past the left and top edges", {150, 80}, {100, 50}},
        {"past the right edge only", {1200, 400}, {900, 251}},
    };
    for (const Case& c : cases) {
        const QPoint at = ItemPopup::Popup_Fit(panel, c.corner, window);
        EXPECT_EQ(at, c.topLeft) << c.what;
        EXPECT_TRUE(window.contains(QRect(at, panel))) << c.what;
    }
    // A panel larger than the window keeps its top-left corner visible.
    EXPECT_EQ(ItemPopup::Popup_Fit(QSize(1200, 800), {900, 600}, window), QPoint(100, 50));
}

} // namespace
} // namespace lm::test
