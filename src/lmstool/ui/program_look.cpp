#include "lmstool/ui/program_look.h"

#include "print/button_pictures.h"
#include "print/marks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

namespace lm
{

bool Program_LoadTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QIcon Program_Icon()
{
    return QIcon(QPixmap::fromImage(print::ButtonPicture_Draw(print::kProgramPicture)));
}

void Program_InstallLook(QApplication& app)
{
    Program_LoadTranslations();
    // The mark font before the first text is measured: registering a font empties Qt's font caches, and
    // every face and fallback resolved before it would be looked up again.
    const bool marks = print::MarkGlyphFont_Load();
    // A face the font database holds no family for (the platform's "Sans Serif" alias) leads with its
    // first substitute, the mark font: every text is then measured by the mark font's metrics and drawn
    // from that font's fallbacks. Named so directly, the same face is resolved without first asking for
    // the alias's own fallbacks in every script.
    const QString markFamily = QString::fromUtf16(print::kMarkGlyphFamily);
    QFont look = QApplication::font();
    if (marks && !QFontDatabase::hasFamily(look.family()) &&
        QFont::substitutes(look.family()).value(0).compare(markFamily, Qt::CaseInsensitive) == 0) {
        look.setFamily(markFamily);
        QApplication::setFont(look);
    }
    app.setWindowIcon(Program_Icon());
}

} // namespace lm
