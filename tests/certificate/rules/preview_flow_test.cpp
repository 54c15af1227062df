// The certificate preview's buttons and the request's picture as flows over a recording preview, without
// the preview window: previous and next page redraw the certificate part or the copy part of the
// electronic page (the copy scrolled down), the certificate or the sticker of a paper certificate; print
// hands over after closing; close and unknown buttons only close; a sheet that cannot be drawn is
// reported; the picture is written whole from the drawn page or reported.

#include "certificate/ecopy_fixture.h"
#include "certificate/print/ecopy_picture_flow.h"
#include "certificate/print/preview_flow.h"

#include <QDir>
#include <QFile>

namespace lm::test
{
namespace
{

using namespace certificate;

// Drives the preview's button flow and the picture flow with lambdas in place of the real hooks
// and ports. All but the layout hook append to the shared list calls, so a test checks both what
// ran and in which order by comparing one string list. The drawn pages are read back from the
// recording device rec, which is also the device handed over in ports. press() sends one button
// code with the current snapshot, and SSCheck4[0] decides whether the flow takes the electronic
// page (1, set in SetUp) or the paper sheets (0).
class PreviewFlowTest : public ECopyFixture
{
protected:
    void SetUp() override
    {
        ECopyFixture::SetUp();
        snap.f.SSCheck4[0].Value = 1;
        // The hook logs the paper of the print target at the moment it runs, so a sheet drawn
        // before its paper was selected would show up under the wrong name. It then ends the
        // document itself and passes that result back to the flow.
        hooks.printCertificate = [this](HotekiSnapshot&) {
            calls << QStringLiteral("certificate:") + print::printState().PrtTarget->paper().name;
            return print::Print_EndDoc();
        };
        hooks.printSticker = [this](HotekiSnapshot&) {
            calls << QStringLiteral("sticker:") + print::printState().PrtTarget->paper().name;
            return print::Print_EndDoc();
        };
        // This hook leaves no entry in calls; a test sees its effect through the name of the
        // loaded layout.
        hooks.loadCertificateLayout = [](HotekiSnapshot&) {
            print::Layout_Load(QStringLiteral("保適"), false);
        };
        hooks.print = [this] { calls << QStringLiteral("print"); };
        ports = {&rec, [this](int vpos) { calls << QStringLiteral("prepare:%1").arg(vpos); },
                 [this] { calls << QStringLiteral("close"); }};
    }
    void press(int button) { PreviewFlow_Button(snap, button, ports, hooks); }
    QStringList finishedTexts() const
    {
        QStringList out;
        for (const printer::PrintPage& page : rec.finished())
            for (const printer::PrintOp& op : page)
                if (op.kind == printer::PrintOp::Text)
                    out << op.text;
        return out;
    }
    // Returns the top of the first exact match in drawing order, or -1 when the text was not
    // drawn; -1 lies off the page, so a missing title fails the position checks.
    double titleTop(const QString& text) const
    {
        for (const printer::PrintPage& page : rec.finished())
            for (const printer::PrintOp& op : page)
                if (op.kind == printer::PrintOp::Text && op.text == text)
                    return op.y1;
        return -1;
    }
    PreviewButtonHooks hooks;
    PreviewPorts ports;
    QStringList calls;
};

TEST_F(PreviewFlowTest, TheElectronicPagesPartsAreDrawnOnThePreviewTheCopyScrolledDown)
{
    // The layout has to be loaded before itemPlace can look up the two title items.
    ECopy_LoadLayout();
    const QString title = QStringLiteral("電子保安基準適合証（控）");
    double x = 0, copyTop = 0, certificateTop = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("控-項目名-適合証(控)"), x, copyTop));
    ASSERT_TRUE(itemPlace(QStringLiteral("項目名-適合証(控)"), x, certificateTop));
    press(NextPage);
    // The window is closed before the preview is prepared again with the new scroll position.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("close"), QStringLiteral("prepare:%1").arg(kCopyPartVpos)}));
    EXPECT_EQ(print::printState().PrtTarget, &rec);
    EXPECT_EQ(finishedTexts().count(title), 1);
    EXPECT_NEAR(titleTop(title), copyTop + 4.5, 0.05) << "the copy part, at the preview's offsets";
    calls.clear();
    press(PrevPage);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("close"), QStringLiteral("prepare:0")}));
    // Still one title after the second press: the recording holds the latest drawing alone,
    // otherwise the count would be 2.
    EXPECT_EQ(finishedTexts().count(title), 1);
    EXPECT_NEAR(titleTop(title), certificateTop + 4.5, 0.05) << "the certificate part";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PreviewFlowTest, APaperCertificatesSheetsAreTheCertificateAndTheSticker)
{
    snap.f.SSCheck4[0].Value = 0;
    press(NextPage);
    press(PrevPage);
    // The list is not cleared between the two presses, so it holds both sheets in order, each one
    // closed, prepared at 0 and drawn on its own paper.
    EXPECT_EQ(calls,
              (QStringList{QStringLiteral("close"), QStringLiteral("prepare:0"),
                           QStringLiteral("sticker:保安基準適合標章"), QStringLiteral("close"),
                           QStringLiteral("prepare:0"), QStringLiteral("certificate:保安基準適合証")}));
    EXPECT_EQ(print::loadedLayout().layoutName, QStringLiteral("保適"));
}

TEST_F(PreviewFlowTest, PrintClosesFirstThenHandsOverOtherButtonsOnlyClose)
{
    press(PrintFromPreview);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("close"), QStringLiteral("print")}));
    // 7 and -1 match no button and must fall through to the same path as closing.
    for (int button : {int(ClosePreview), 7, -1}) {
        calls.clear();
        press(button);
        EXPECT_EQ(calls, QStringList{QStringLiteral("close")}) << button;
    }
    EXPECT_EQ(rec.endedCount(), 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PreviewFlowTest, ASheetThatCannotBeDrawnIsReported)
{
    settings::paths().PosDir = tmp.path(); // no layout there
    // Drops a layout loaded earlier, so the flow has to read from the empty folder and fails
    // there.
    print::loadedLayout().reset();
    press(NextPage);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("印刷プレビュー"));
    EXPECT_EQ(rec.endedCount(), 0);
}

TEST_F(PreviewFlowTest, ThePictureIsWrittenWholeFromTheDrawnPage)
{
    const QString dir = tmp.path() + QStringLiteral("/WaitUpload");
    QDir().mkpath(dir);
    const QString png = dir + QStringLiteral("/CAR1.png");
    QStringList drawnWhenSaved;
    const auto write = [&](const QString& path) {
        // Reads the page at the moment of saving, which shows that drawing was finished before the
        // writer was called.
        drawnWhenSaved = finishedTexts();
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("PNG") == 3;
    };
    ASSERT_TRUE(ECopyPictureFlow_Save(snap, png, ports, write));
    EXPECT_EQ(snap.s.InsPackUp, kTrue);
    EXPECT_EQ(drawnWhenSaved.count(QStringLiteral("電子保安基準適合証（控）")), 2)
        << "both parts drawn first";
    EXPECT_EQ(calls, QStringList{QStringLiteral("prepare:0")});
    // Hidden files are listed too, so a leftover working file under another name would fail this
    // check.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("CAR1.png")});
    EXPECT_TRUE(prompter.asked.isEmpty());

    // The picture cannot be written: reported, nothing left behind.
    EXPECT_FALSE(ECopyPictureFlow_Save(snap, dir + QStringLiteral("/CAR2.png"), ports,
                                       [](const QString&) { return false; }));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("電子保適証の画像を保存できませんでした｡\r\n") +
                                        QDir::toNativeSeparators(dir + QStringLiteral("/CAR2.png")));
    // The failed second save must also leave the first picture in place.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("CAR1.png")});
}

} // namespace
} // namespace lm::test
