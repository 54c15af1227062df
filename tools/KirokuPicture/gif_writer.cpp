#include "gif_writer.h"

#include <QFile>
#include <gif_lib.h>
#include <vector>

bool writeGif(const QImage& image, const QString& path)
{
    // A fixed small palette keeps the pictures small and their colours exact.
    const QList<QRgb> palette = {qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(128, 128, 128),
                                 qRgb(200, 200, 200), qRgb(0, 0, 255), qRgb(255, 0, 255),
                                 qRgb(255, 0, 0),     qRgb(0, 128, 0)};
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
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
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        std::copy(line, line + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}
