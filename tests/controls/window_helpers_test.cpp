#include "controls/window_helpers.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

TEST(WindowHelpersTest, TopMostAndBackKeepPlaceAndSizeAndLeaveAShownOrdinaryWindow)
{
    QWidget w;
    w.setGeometry(120, 80, 400, 300);
    w.show();
    const QRect before = w.geometry();

    Window_TopMost(&w);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);

    Window_NoTopMost(&w);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);
}

} // namespace
} // namespace lm
