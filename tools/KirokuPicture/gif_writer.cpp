/*
 * Reduces an image to eight fixed colours and writes it through giflib as a single-frame GIF. The
 * pixels are first turned into palette indexes, whose order must match the colour map handed to
 * giflib, since the file stores only indexes. Rows then go out top to bottom, and the first failed
 * call stops the writing.
 */
#include "gif_writer.h"

#include <QFile>
#include <QHash>
#include <gif_lib.h>
#include <vector>

namespace
{

// The palette index of every pixel, as Qt's conversion to the palette without dithering chooses it. A
// picture has few colours and long runs of one, so each colour is matched once and a run costs nothing.
QImage toPalette(const QImage& image, const QList<QRgb>& palette)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    if (rgb.isNull())
        return indexed;
    QHash<QRgb, uchar> known;
    auto indexOf = [&](QRgb colour) {
        const auto it = known.constFind(colour);
        if (it != known.cend())
            return *it;
        // Converting a single pixel leaves the choice of the palette entry to Qt, also for a
        // colour the palette lacks.
        QImage one(1, 1, QImage::Format_RGB32);
        one.setPixel(0, 0, colour);
        const uchar index =
            one.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither).constScanLine(0)[0];
        known.insert(colour, index);
        return index;
    };
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Reading the first pixel relies on the null check above. A row white, white, black looks
        // up two colours and gives 0, 0, 1.
        QRgb last = in[0];
        uchar lastIndex = indexOf(last);
        for (int x = 0; x < rgb.width(); ++x) {
            if (in[x] != last) {
                last = in[x];
                lastIndex = indexOf(last);
            }
            out[x] = lastIndex;
        }
    }
    return indexed;
}

} // namespace

bool writeGif(const QImage& image, const QString& path)
{
    // A fixed small palette keeps the pictures small and their colours exact.
    const QList<QRgb> palette = {qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(128, 128, 128),
                                 qRgb(200, 200, 200), qRgb(0, 0, 255), qRgb(255, 0, 255),
                                 qRgb(255, 0, 0),     qRgb(0, 128, 0)};
    const QImage indexed = toPalette(image, palette);
    // giflib accepts only a power of two as the map size, so a longer palette needs 16 entries
    // here and below.
    std::vector<GifColorType> colours(8);
    for (int i = 0; i < 8; ++i)
        colours[size_t(i)] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                              GifByteType(qBlue(palette[i]))};
    ColorMapObject* map = GifMakeMapObject(8, colours.data());
    if (!map)
        return false;
    int error = 0;
    const QByteArray file = QFile::encodeName(path);
    GifFileType* gif = EGifOpenFileName(file.constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        return false;
    }
    EGifSetGifVersion(gif, true); // GIF89a, as every shipped picture
    // The image descriptor passes no map of its own, so the pixels use the screen's.
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        // EGifPutLine takes a writable row, hence the copy.
        std::copy(line, line + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    // The screen descriptor keeps its own copy of the map.
    GifFreeMapObject(map);
    // Closing comes first in the test so that it also happens after a failed write.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}
