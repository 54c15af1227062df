// The preview window's buttons on the certificate screen's preview: previous and next page redraw the
// certificate part or the copy part of the electronic page (the copy scrolled down), the certificate or
// the sticker of a paper certificate; print hands over to the screen's print button after closing; close
// and unknown buttons only close; a failure while a sheet is drawn is reported. And the page saved as the
// picture of the electronic request.

#include "certificate/print/ui/ecopy_picture.h"
#include "certificate/print/ui/preview_buttons.h"
#include "controls/Preview.h"
#include "ecopy_fixture.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QImage>

namespace lm::test
{
namespace
{

using namespace certificate;

class ECopyPreviewTest : public ECopyFixture
{
protected:
    void SetUp() override
    {
        ECopyFixture::SetUp();
        snap.f.SSCheck4[0].Value = 1;
        hooks.printCertificate = [this](HotekiSnapshot&) {
            drawn << QStringLiteral("certificate:") + print::printState().PrtTarget->paper().name;
            return print::Print_EndDoc();
        };
        hooks.printSticker = [this](HotekiSnapshot&) {
            drawn << QStringLiteral("sticker:") + print::printState().PrtTarget->paper().name;
            return print::Print_EndDoc();
        };
        hooks.loadCertificateLayout = [](HotekiSnapshot&) {
            print::Layout_Load(QStringLiteral("保適"), false);
        };
        hooks.print = [this] {
            drawn << (preview.isVisible() ? QStringLiteral("print, preview open") : QStringLiteral("print"));
        };
    }
    void press(int button) { Preview_PrevBtnClick(snap, button, preview, hooks); }

    // The texts of the page the preview shows, with the top of each.
    QStringList shownTexts() const
    {
        QStringList out;
        if (!preview.shownPages().isEmpty())
            for (const printer::PrintOp& op : preview.shownPages()[0])
                if (op.kind == printer::PrintOp::Text)
                    out << op.text;
        return out;
    }
    double topOf(const QString& text) const
    {
        for (const printer::PrintOp& op : preview.shownPages().value(0))
            if (op.kind == printer::PrintOp::Text && op.text == text)
                return op.y1;
        return -1;
    }

    Preview preview;
    PreviewButtonHooks hooks;
    QStringList drawn;
};

TEST_F(ECopyPreviewTest, NextPageShowsTheCopyPartScrolledDown)
{
    ECopy_LoadLayout(); // as the preview command left it
    const QString title = QStringLiteral("電子保安基準適合証（控）");
    press(NextPage);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.PreviewVpos(), kCopyPartVpos);
    EXPECT_EQ(preview.PaperName(), QStringLiteral("電子保適証･標章"));
    EXPECT_EQ(shownTexts().count(title), 1);
    double x = 0, copyTop = 0, certificateTop = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("控-項目名-適合証(控)"), x, copyTop));
    ASSERT_TRUE(itemPlace(QStringLiteral("項目名-適合証(控)"), x, certificateTop));
    // The page's preview offsets: 4.5 mm lower.
    EXPECT_NEAR(topOf(title), copyTop + 4.5, 0.05);
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("22"))); // the sticker's validity day, on both sheets

    press(PrevPage);
    EXPECT_EQ(preview.PreviewVpos(), 0);
    EXPECT_EQ(shownTexts().count(title), 1);
    EXPECT_NEAR(topOf(title), certificateTop + 4.5, 0.05);
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("22")));
    EXPECT_TRUE(drawn.isEmpty());
}

TEST_F(ECopyPreviewTest, PaperSheetsAreTheCertificateAndTheSticker)
{
    snap.f.SSCheck4[0].Value = 0;
    snap.f.SSCheck1[2].Value = 0; // no sticker issued: its sheet is shown all the same
    press(NextPage);
    press(PrevPage);
    EXPECT_EQ(drawn, (QStringList{QStringLiteral("sticker:保安基準適合標章"),
                                  QStringLiteral("certificate:保安基準適合証")}));
    EXPECT_EQ(preview.PreviewVpos(), 0);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(print::loadedLayout().layoutName, QStringLiteral("保適"));
}

TEST_F(ECopyPreviewTest, PrintClosesFirstThenHandsOver)
{
    ECopy_LoadLayout();
    press(NextPage);
    ASSERT_TRUE(preview.isVisible());
    const int pages = preview.shownPages().size();
    press(PrintFromPreview);
    EXPECT_EQ(drawn, QStringList{QStringLiteral("print")});
    EXPECT_FALSE(preview.isVisible());

    // Close and any other number only close.
    for (int button : {int(ClosePreview), 7, -1}) {
        preview.show();
        drawn.clear();
        press(button);
        EXPECT_FALSE(preview.isVisible()) << button;
        EXPECT_TRUE(drawn.isEmpty()) << button;
        EXPECT_EQ(preview.shownPages().size(), pages);
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ECopyPreviewTest, ASheetThatCannotBeDrawnIsReported)
{
    settings::paths().PosDir = tmp.path(); // no layout there
    print::loadedLayout().reset();
    press(NextPage);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("印刷プレビュー"));
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(print::printState().PrtTarget, &preview);
}

TEST_F(ECopyPreviewTest, ThePictureOfTheRequest)
{
    const QString dir = tmp.path() + QStringLiteral("/WaitUpload");
    QDir().mkpath(dir);
    const QString png = dir + QStringLiteral("/CAR1.png");
    snap.f.Ins[2] = {QStringLiteral("9876"), QStringLiteral("西損保"), {}, {}, false};
    print::usePrinterTarget();
    // The store writes it through the writer the program hands it.
    const ECopyPictureWriter writer = ECopyPicture_Program();
    const bool saved = writer(snap, png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(snap.s.InsPackUp, kTrue);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width() / double(image.height()), 210.0 / 297.0, 0.01); // paper 28, A4
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("CAR1.png")});
    // No print is left on the picture's own preview.
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());
    EXPECT_EQ(print::printState().PrtPreview, 0);

    // A folder that is not there: reported, nothing written.
    EXPECT_FALSE(Hoteki_SaveECopyPicture(snap, tmp.path() + QStringLiteral("/missing/CAR1.png")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("電子保適証の画像を保存できませんでした｡")));
}

TEST_F(ECopyPreviewTest, ThePictureIsThePreviewedPage)
{
    const QString png = tmp.path() + QStringLiteral("/CAR1.png");
    ASSERT_TRUE(Hoteki_SaveECopyPicture(snap, png, &preview));
    EXPECT_EQ(shownTexts().count(QStringLiteral("電子保安基準適合証（控）")), 2);
    EXPECT_EQ(preview.PreviewVpos(), 0);
    // Something is drawn on the picture: not every pixel is white.
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; y += 3)
        for (int x = 0; x < image.width() && !ink; x += 3)
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(ink);
}

} // namespace
} // namespace lm::test
