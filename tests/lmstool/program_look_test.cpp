// The program's look: the standard buttons of a message box read in Japanese once the program has set
// itself up, its windows carry the program's own icon, and its texts reach the mark glyphs from the first.
#include "lmstool/ui/program_look.h"

#include "base/messages.h"
#include "controls/message_box_env.h"
#include "platform/env/prompter.h"
#include "print/button_pictures.h"
#include "print/marks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace lm::test
{
namespace
{

class ProgramLook : public WidgetPrompterEnv
{
};

TEST_F(ProgramLook, AQuestionsButtonsReadHaiAndIieWithTheirKeys)
{
    ASSERT_TRUE(Program_LoadTranslations())
        << "Qt's Japanese texts (qt6-translations-l10n) are not installed";
    QStringList captions;
    whenBoxShows<QMessageBox>([&captions](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(Msg_Question(QStringLiteral("車両を登録しますか？"), QStringLiteral("確認")), AnsNo);
    EXPECT_EQ(captions, QStringList({QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

TEST_F(ProgramLook, WindowsCarryTheProgramsIcon)
{
    Program_InstallLook(*qApp);
    QWidget window;
    const QImage shown = window.windowIcon().pixmap(print::kButtonPictureSize).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              print::ButtonPicture_Draw(print::kProgramPicture).convertToFormat(QImage::Format_RGB32));
}

// The main window's menus and status line are measured before any screen exists: the mark font is there
// by then, so a text is measured once with the faces it is drawn with.
TEST_F(ProgramLook, TheMarkFontIsThereBeforeTheFirstScreen)
{
    Program_InstallLook(*qApp);
    const QString marks = QString::fromUtf16(print::kMarkGlyphFamily);
    // Qt keeps the substitutes' names in lower case.
    EXPECT_TRUE(QFont::substitutes(QApplication::font().family()).contains(marks, Qt::CaseInsensitive));
    EXPECT_TRUE(QFontMetrics(QApplication::font()).inFontUcs4(print::kFirstMarkGlyph));
}

} // namespace
} // namespace lm::test
