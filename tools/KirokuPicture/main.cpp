// Draws the picture of a record-book style from its layout, so that the places on the picture and the
// places the print uses agree:
//   KirokuPicture <layout folder> <layout name> <picture file .gif> [width mm] [height mm]
// Each item shows as a light box with its name where its value prints.
// The same for a screen that lays its fields on a picture, from its position table (sizes in twips):
//   KirokuPicture --screen <table .tsv> <area letter> <picture file .gif> <width> <height>
// and the screens' button pictures, all into one folder:
//   KirokuPicture --buttons <folder>
// Every picture drawn from a screen's position table (検査証.gif, 計測結果4輪.gif, ...), from the tables in
// a folder (data/screens):
//   KirokuPicture --screens <folder> <table folder>
// The record sheet's style set (pictures and position files), naming the boxes from the item lists:
//   KirokuPicture --styles <folder> [item-list folder, default the same folder]
#include "button_pictures.h"
#include "gif_writer.h"
#include "print/layout_file.h"
#include "print/screen_picture.h"
#include "print/style_set.h"
#include "settings/paths.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace
{

constexpr double kPxPerMm = 3.0;

QImage drawForm(const lm::print::LoadedLayout& l, double widthMm, double heightMm, const QString& title)
{
    QImage image(int(widthMm * kPxPerMm), int(heightMm * kPxPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(5 * kPxPerMm, 3 * kPxPerMm, (widthMm - 10) * kPxPerMm, (heightMm - 6) * kPxPerMm));
    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(int(4 * kPxPerMm));
    p.setFont(font);
    p.drawText(QPointF(8 * kPxPerMm, 7.5 * kPxPerMm), title);
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const double h = qMax(2.0, l.LayoutSize[i] * 25.4 / 72);
        const QString name = l.LayoutName[i].trimmed();
        const QRectF box(l.LayoutX[i] * kPxPerMm, l.LayoutY[i] * kPxPerMm, qMax(8.0, h * 4) * kPxPerMm,
                         h * kPxPerMm);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.drawRect(box);
        font.setPixelSize(qMax(5, int(h * 0.6 * kPxPerMm)));
        p.setFont(font);
        p.setPen(QColor(128, 128, 128));
        p.drawText(box.adjusted(1, 0, 200, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    return image;
}

// Every picture the program ships that a screen's position table places.
int writeScreenPictures(const QString& folder, const QString& tableFolder)
{
    if (!QDir().mkpath(folder))
        return 1;
    for (const lm::print::ScreenPictureFile& f : lm::print::ScreenPicture_Files()) {
        QFile table(QDir(tableFolder).filePath(f.table));
        if (!table.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(table.fileName()));
            return 1;
        }
        const auto places = lm::print::ScreenPlaces_Parse(table.readAll());
        const QString file = QDir(folder).filePath(f.picture);
        if (!writeGif(lm::print::ScreenPicture_Draw(places, f.area, f.widthTwips, f.heightTwips), file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// Every picture and position file of the record sheet's styles.
int writeStyleSet(const QString& folder, const QString& listFolder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    for (const QString& name : lm::print::StyleSet_PictureNames()) {
        const QImage picture = lm::print::StyleSet_Picture(name, listFolder);
        const QString file = QDir(folder).filePath(name + QStringLiteral(".gif"));
        if (picture.isNull() || !writeGif(picture, file)) {
            std::fprintf(stderr, "cannot draw %s\n", qPrintable(file));
            return 1;
        }
    }
    for (const lm::print::StylePosFile& pos : lm::print::StyleSet_PositionFiles()) {
        QFile file(QDir(folder).filePath(pos.name + QStringLiteral(".txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(lm::print::StylePosFile_Bytes(pos)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 7 && args[1] == QStringLiteral("--screen")) {
        QFile table(args[2]);
        if (!table.open(QIODevice::ReadOnly) || args[3].isEmpty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[2]));
            return 1;
        }
        const auto places = lm::print::ScreenPlaces_Parse(table.readAll());
        return writeGif(lm::print::ScreenPicture_Draw(places, args[3][0], args[5].toInt(), args[6].toInt()),
                        args[4])
                   ? 0
                   : 1;
    }
    if (args.size() == 3 && args[1] == QStringLiteral("--buttons"))
        return writeButtonPictures(args[2]);
    if (args.size() == 4 && args[1] == QStringLiteral("--screens"))
        return writeScreenPictures(args[2], args[3]);
    if ((args.size() == 3 || args.size() == 4) && args[1] == QStringLiteral("--styles"))
        return writeStyleSet(args[2], args.size() == 4 ? args[3] : args[2]);
    if (args.size() < 4) {
        std::fprintf(stderr,
                     "usage: KirokuPicture <layout folder> <layout name> <picture.gif> [width] [height]\n");
        return 2;
    }
    lm::settings::paths().PosDir = args[1];
    const double width = args.size() > 4 ? args[4].toDouble() : 297.0;
    const double height = args.size() > 5 ? args[5].toDouble() : 420.0;
    try {
        lm::print::Layout_Load(args[2], false);
    } catch (const lm::print::LayoutError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (!writeGif(drawForm(lm::print::loadedLayout(), width, height, args[2]), args[3])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
