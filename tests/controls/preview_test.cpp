// The print preview: a document drawn on it is shown page by page, its buttons raise PrevBtnClick, and
// the page can be saved as a picture.
#include "controls/Preview.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace lm::test
{
namespace
{

class PreviewTest : public TestEnv
{
};

// A print service on 127.0.0.1, named to the platform's print client by CUPS_SERVER: it counts the
// connections made to it and closes each at once, so that a client asking it answers at once.
class PrintServicePeer
{
public:
    PrintServicePeer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            return;
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this] {
            for (;;) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0)
                    return;
                ++connections_;
                ::close(c);
            }
        });
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port_));
    }
    ~PrintServicePeer()
    {
        qunsetenv("CUPS_SERVER");
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable())
            thread_.join();
    }
    int port() const { return port_; }
    int connections() const { return connections_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// A screen makes its preview as it opens (自賠責, 保適, the record book …): the preview asks the print
// service nothing until it shows a document, so that no screen's opening waits on it (the platform's print
// client asked the service for its default printer on the screen's thread as the screen opened).
TEST_F(PreviewTest, APreviewMadeAsItsScreenOpensAsksThePrintServiceNothing)
{
    PrintServicePeer service;
    ASSERT_GT(service.port(), 0);
    {
        Preview preview;
        preview.setZoom(80);
        preview.setPaperName(QStringLiteral("A4"));
        EXPECT_EQ(preview.previewWidget(), nullptr);
    }
    EXPECT_EQ(service.connections(), 0);
}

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
