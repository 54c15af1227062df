/*
 * Checks each listed button picture against the file of the same name in the shipped folder, then
 * opens ProgressForm to see those files on its buttons. Both tests use the same folder: the first
 * compares its files with what ButtonPicture_Draw gives, the second points the global BmpDir at it
 * and then at a folder without pictures, where the buttons must fall back to their captions.
 */
#include "board_fixture.h"

#include "jobs/board/ui/ProgressForm.h"
#include "print/button_pictures.h"
#include "settings/paths.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace lm::test
{
namespace
{

// Every picture the board and its list screen load.
const char16_t* const kBoardPictures[] = {u"登録.gif", u"削除.gif", u"検索.gif",     u"LAN.gif",
                                          u"印刷.gif", u"IE.gif",   u"Scanner1.gif", u"情報G.gif",
                                          u"予約.gif", u"終了.gif", u"中断.gif",     u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"};

QString shippedFolder()
{
    return QStringLiteral(LM_SHIPPED_DATA_DIR);
}

TEST(ButtonPictures, EveryPictureIsDrawnInPlainColoursAndShippedAsDrawn)
{
    const QStringList names = print::ButtonPicture_Names();
    const QSet<QRgb> palette = {qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(128, 128, 128),
                                qRgb(200, 200, 200), qRgb(0, 0, 255), qRgb(255, 0, 255),
                                qRgb(255, 0, 0),     qRgb(0, 128, 0)};
    for (const char16_t* n : kBoardPictures)
        EXPECT_TRUE(names.contains(QString::fromUtf16(n))) << QString::fromUtf16(n).toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage drawn = print::ButtonPicture_Draw(name);
        ASSERT_EQ(drawn.size(), QSize(print::kButtonPictureSize, print::kButtonPictureSize));
        QSet<QRgb> colours;
        // Alpha is forced to opaque because the palette's qRgb values have alpha 255; a pixel with
        // another alpha would miss the palette although its colour is right.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                colours.insert(drawn.pixel(x, y) | 0xFF000000u);
        EXPECT_GE(colours.size(), 2); // a picture, not a blank square
        for (QRgb c : colours)
            EXPECT_TRUE(palette.contains(c)) << std::hex << c;
        // The shipped file holds what is drawn now.
        const QImage shipped(QDir(shippedFolder()).filePath(name));
        ASSERT_FALSE(shipped.isNull());
        // QImage's comparison also requires equal formats, and a GIF can load in another format
        // than the drawn image has, so both are converted first.
        EXPECT_EQ(shipped.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(print::ButtonPicture_Draw(QStringLiteral("無い.gif")).isNull());
}

class BoardPictures : public BoardTest
{
};

TEST_F(BoardPictures, ButtonsShowTheShippedPicturesAndAMissingOneLeavesTheCaption)
{
    settings::paths().BmpDir = shippedFolder();
    {
        jobs::ProgressForm form;
        form.Form_Load();
        form.Form_Activate();
        for (int i : {0, 1, 2, 4, 6})
            EXPECT_FALSE(form.button(i)->icon().isNull()) << i;
        EXPECT_EQ(form.button(0)->text(), QStringLiteral(" 新規"));
        const auto* info = form.panel3()->findChild<QLabel*>(QStringLiteral("SSPanel3_picture"));
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->pixmap().isNull());
    }
    // The first form has gone out of scope, so the checks below see a form that was loaded with
    // the new folder.
    settings::paths().BmpDir = path(QStringLiteral("nopictures"));
    jobs::ProgressForm form;
    form.Form_Load();
    form.Form_Activate();
    EXPECT_TRUE(form.button(0)->icon().isNull());
    // Without its file the panel has no picture label at all, rather than a label with an empty
    // pixmap.
    EXPECT_EQ(form.panel3()->findChild<QLabel*>(QStringLiteral("SSPanel3_picture")), nullptr);
    EXPECT_EQ(form.button(0)->text(), QStringLiteral(" 新規"));
}

} // namespace
} // namespace lm::test
