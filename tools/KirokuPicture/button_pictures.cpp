/*
 * Makes the target folder if needed, then draws each listed button picture and writes it there,
 * stopping at the first failure, so the pictures written before it stay in the folder.
 */
#include "button_pictures.h"

#include "gif_writer.h"
#include "print/button_pictures.h"

#include <QDir>
#include <cstdio>

int writeButtonPictures(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    for (const QString& name : lm::print::ButtonPicture_Names()) {
        const QString file = QDir(folder).filePath(name);
        if (!writeGif(lm::print::ButtonPicture_Draw(name), file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
