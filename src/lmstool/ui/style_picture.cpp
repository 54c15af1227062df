#include "lmstool/ui/style_picture.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace lm
{

namespace
{
constexpr int kStyleTwipsPerPixel = 15;
constexpr double kStyleSmallestPointSize = 6.0;
} // namespace

double StylePicture_Scale(const QSize& content, const QSize& room)
{
    if (content.width() <= 0 || content.height() <= 0 || room.width() <= 0 || room.height() <= 0)
        return 1.0;
    return std::min({1.0, double(room.width()) / content.width(), double(room.height()) / content.height()});
}

QRect StylePicture_Place(const QRect& twips, double scale)
{
    const auto px = [scale](int t) { return int(std::floor(t * scale / kStyleTwipsPerPixel)); };
    return QRect(px(twips.left()), px(twips.top()), std::max(1, px(twips.width())),
                 std::max(1, px(twips.height())));
}

QPixmap StylePicture_Scaled(const QPixmap& picture, double scale)
{
    if (picture.isNull() || scale >= 1.0)
        return picture;
    return picture.scaled(std::max(1, int(picture.width() * scale)),
                          std::max(1, int(picture.height() * scale)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

double StylePicture_PointSize(double pointSize, double scale)
{
    return std::max(std::min(pointSize, kStyleSmallestPointSize), pointSize * scale);
}

QSize StylePicture_PageRoom(const QTabWidget* tabs)
{
    // The page lies inside the pane's frame, under the tab bar.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tabs);
    // A tab control still without its tabs has a bar of no height yet: it will have one.
    const int bar = std::max(tabs->tabBar()->sizeHint().height(), tabs->fontMetrics().height() + 14);
    return tabs->size() - QSize(2 * frame + 2, bar + 2 * frame + 2);
}

} // namespace lm
