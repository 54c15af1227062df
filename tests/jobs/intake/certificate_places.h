#pragma once
// The shipped position table of the certificate screen, as the screen and the picture generator read it.

#include "print/screen_picture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace lm::print
{

inline QVector<ScreenPlace> certificatePlaces()
{
    QFile f(QStringLiteral(LM_SCREENS_DIR "/DoitForm.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return ScreenPlaces_Parse(f.readAll());
}

} // namespace lm::print
