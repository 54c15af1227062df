#include "lmstool/ui/program_look.h"

#include "print/button_pictures.h"
#include "print/marks.h"

#include <QApplication>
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
    print::MarkGlyphFont_Load();
    app.setWindowIcon(Program_Icon());
}

} // namespace lm
