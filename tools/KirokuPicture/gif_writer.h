#pragma once
// Writes a picture as a GIF file through giflib (palette of at most 256 colours).

#include <QImage>
#include <QString>

// False when the file cannot be written.
bool writeGif(const QImage& image, const QString& path);
