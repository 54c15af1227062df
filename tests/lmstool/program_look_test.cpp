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
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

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

// A text as a face lays it out: the face's metrics, and each run's font file, size, glyphs and places.
QStringList laidOut(const QFont& font, const QString& text)
{
    const QFontMetricsF m(font);
    QStringList out{QStringLiteral("ascent %1 descent %2 height %3 width %4")
                        .arg(m.ascent())
                        .arg(m.descent())
                        .arg(m.height())
                        .arg(m.horizontalAdvance(text))};
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QString line = run.rawFont().familyName().toCaseFolded() + u' ' +
                       QString::number(run.rawFont().pixelSize()) + u':';
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            line += QStringLiteral(" %1@%2,%3").arg(glyphs[i]).arg(at[i].x()).arg(at[i].y());
        out << line;
    }
    std::sort(out.begin() + 1, out.end()); // the runs' order is the engines' order, not the text's
    return out;
}

// Where the platform's face is an alias the font database holds no family for, the mark font leads it:
// the program names that face directly, and every text keeps the metrics, glyphs and places the alias
// gave it (the mark font's line height, the fallbacks of the alias's chain), plain and bold alike.
TEST_F(ProgramLook, TheProgramsFaceLaysOutEveryTextAsThePlatformsFaceBehindTheMarkFont)
{
    Program_InstallLook(*qApp);
    const QString marks = QString::fromUtf16(print::kMarkGlyphFamily);
    QFont platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    ASSERT_FALSE(QFontDatabase::hasFamily(platform.family()))
        << "the platform's face " << platform.family().toStdString() << " is a family of its own here";
    QFont program = QApplication::font();
    EXPECT_EQ(QFontInfo(platform).family(), marks);
    EXPECT_EQ(QFontInfo(program).family(), marks);
    const QString texts[] = {
        QStringLiteral("進捗ボード 2027/01/01 12:34"),
        QStringLiteral("自動車検査証入力"),
        QStringLiteral("整備結果 \uE6DB\uE6DC\uE6E2 ○●◎★ 乗貨事"),
        QStringLiteral("ｼﾞｮｳﾖｳ ｶﾞｯｺｳ ｱｲｳｴｵ"),
        QStringLiteral("ＡＢＣ１２３ ABC abc xyz_-+()[]"),
        QStringLiteral("品川 500 あ 12-34  ﾄﾖﾀ  １２，３４５円"),
    };
    for (const bool bold : {false, true}) {
        platform.setBold(bold);
        program.setBold(bold);
        for (const QString& text : texts)
            EXPECT_EQ(laidOut(program, text), laidOut(platform, text))
                << text.toStdString() << " bold " << bold;
    }
}

} // namespace
} // namespace lm::test
