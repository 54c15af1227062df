// The print preview: a document drawn on it is shown page by page, its buttons raise PrevBtnClick, and
// the page can be saved as a picture.
#include "controls/Preview.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace lm::test
{
namespace
{

class PreviewTest : public TestEnv
{
};

TEST_F(PreviewTest, ButtonsRaiseTheirNumbersAndNeverPrint)
{
    Preview preview;
    QSignalSpy spy(&preview, &Preview::PrevBtnClick);
    for (int i = 0; i < 4; ++i)
        preview.button(i)->click();
    ASSERT_EQ(spy.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spy.at(i).at(0).toInt(), i);
}

TEST_F(PreviewTest, TheZoomListNamesTheZoomInForce)
{
    Preview preview;
    EXPECT_EQ(preview.zoomBox()->currentText(), QStringLiteral("100%"));
    preview.setZoom(80);
    EXPECT_EQ(preview.zoomBox()->currentText(), QStringLiteral("80%"));
    preview.setZoom(60);
    EXPECT_EQ(preview.zoomBox()->currentText(), QStringLiteral("60%"));
    EXPECT_EQ(preview.zoomBox()->itemText(preview.zoomBox()->currentIndex() + 1), QStringLiteral("70%"));
    EXPECT_EQ(preview.zoomBox()->itemText(preview.zoomBox()->count() - 1), QStringLiteral("全体"));
}

TEST_F(PreviewTest, EndedDocumentShowsEveryPageOnItsPaper)
{
    Preview preview;
    preview.setMainWindowSize(13020, 10305);
    preview.setZoom(80);
    preview.setPaperName(QStringLiteral("交換部品票"));
    preview.setPaperWidth(228.6);
    preview.setPaperHeight(139.7);
    preview.startDoc();
    preview.setColor(Qt::blue);
    preview.drawText(10, 10, QStringLiteral("一頁目"));
    preview.NewPage();
    preview.drawText(10, 10, QStringLiteral("二頁目"));
    ASSERT_TRUE(preview.EndDoc());
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.previewWidget()->pageCount(), 2);
    EXPECT_EQ(preview.shownPages().size(), 2);
    EXPECT_NEAR(preview.paper().sizeMm().width(), 228.6, 0.05);
    EXPECT_EQ(preview.PaperName(), QStringLiteral("交換部品票"));
    preview.button(1)->click();
    EXPECT_EQ(preview.previewWidget()->currentPage(), 2);
    preview.button(0)->click();
    EXPECT_EQ(preview.previewWidget()->currentPage(), 1);
    preview.zoomBox()->setCurrentIndex(0);
    Q_EMIT preview.zoomBox()->activated(0);
    EXPECT_EQ(preview.zoom(), 50);
    preview.Close();
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, PageSavesAsPngPicture)
{
    Preview preview;
    preview.setPaperWidth(100);
    preview.setPaperHeight(50);
    preview.startDoc();
    preview.setColor(Qt::blue);
    preview.fillBox(10, 10, 30, 20);
    ASSERT_TRUE(preview.EndDoc());
    const QString file = path(QStringLiteral("page.png"));
    EXPECT_FALSE(preview.SavePicture(path(QStringLiteral("page.bmp"))));
    ASSERT_TRUE(preview.SavePicture(file));
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    const double pxPerMm = image.width() / 100.0;
    EXPECT_NEAR(image.height() / pxPerMm, 50, 0.5);
    EXPECT_EQ(QColor(image.pixel(int(20 * pxPerMm), int(15 * pxPerMm))), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(int(50 * pxPerMm), int(40 * pxPerMm))), QColor(Qt::white));
}

} // namespace
} // namespace lm::test
