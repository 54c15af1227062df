// Draws the picture of a record-book style from its layout, so that the places on the picture and the
// places the print uses agree:
//   KirokuPicture <layout folder> <layout name> <picture file .gif> [width mm] [height mm]
// Each item shows as a light box with its name where its value prints: from its place, ending there or
// centred on it, as the item-name table aligns the item.
// The same for a screen that lays its fields on a picture, from its position table (sizes in twips):
//   KirokuPicture --screen <table .tsv> <area letter> <picture file .gif> <width> <height>
// and the screens' button pictures, all into one folder:
//   KirokuPicture --buttons <folder>
// Every picture drawn from a screen's position table (検査証.gif, 計測結果4輪.gif, ...), from the tables in
// a folder (data/screens):
//   KirokuPicture --screens <folder> <table folder>
// The record sheet's style set (pictures and position files), naming the boxes from the item lists:
//   KirokuPicture --styles <folder> [item-list folder, default the same folder]
// Every picture of the shipped record-book, periodic-sheet and parts-slip layouts, from the layouts in a
// folder, on each layout's paper:
//   KirokuPicture --records <folder> [layout folder, default the same folder] [k/n]
// where k/n draws only every n-th layout's pictures from the k-th on (0 ≤ k < n), so that several
// processes can share the work.
#include "button_pictures.h"
#include "gif_writer.h"
#include "print/layout_file.h"
#include "print/layout_set.h"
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

QImage drawForm(const lm::print::LoadedLayout& l, double widthMm, double heightMm, const QString& title,
                const QHash<QString, lm::print::LayoutItemName>& table = {})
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
        // The box frames the place where the value prints, as wide as the generator measured the item
        // (its name or its widest value), so that neighbouring boxes do not overlap.
        const lm::print::LayoutItemName item = table.value(name, lm::print::LayoutItemName{name});
        QRectF mm = lm::print::valueBox(item, l.LayoutX[i], l.LayoutY[i], l.LayoutSize[i]);
        mm.setHeight(h);
        if (mm.width() < 8) {
            const double grow = 8 - mm.width();
            if (item.align == lm::print::ItemAlign::Right)
                mm.setLeft(mm.left() - grow);
            else if (item.align == lm::print::ItemAlign::Centre)
                mm.adjust(-grow / 2, 0, grow / 2, 0);
            else
                mm.setRight(mm.right() + grow);
        }
        const QRectF box(mm.left() * kPxPerMm, mm.top() * kPxPerMm, mm.width() * kPxPerMm, h * kPxPerMm);
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.drawRect(box);
        font.setPixelSize(qMax(5, int(h * 0.85 * kPxPerMm)));
        p.setFont(font);
        p.setPen(QColor(128, 128, 128));
        const Qt::Alignment align = item.align == lm::print::ItemAlign::Right    ? Qt::AlignRight
                                    : item.align == lm::print::ItemAlign::Centre ? Qt::AlignHCenter
                                                                                 : Qt::AlignLeft;
        if (align == Qt::AlignLeft)
            p.drawText(box.adjusted(1, 0, 200, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
        else
            p.drawText(box.adjusted(1, 0, -1, 0), align | Qt::AlignVCenter, name);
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

// Every picture of the shipped layout set, each drawn from the layout it belongs to.
int writeRecordPictures(const QString& folder, const QString& layoutFolder, int part, int parts)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    lm::settings::paths().PosDir = layoutFolder;
    lm::print::LoadedLayout& l = lm::print::loadedLayout();
    l.LayoutScale = l.LayoutScaleY = 1.0f;
    const auto& set = lm::print::shippedLayouts();
    for (int i = part; i < set.size(); i += parts) {
        const lm::print::ShippedLayout& layout = set[i];
        if (layout.pictures.isEmpty())
            continue;
        try {
            lm::print::Layout_Load(layout.name, false);
        } catch (const lm::print::LayoutError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        const QHash<QString, lm::print::LayoutItemName> table = lm::print::layoutItemTable(layout, QString());
        for (const QString& picture : layout.pictures) {
            const QImage image = drawForm(lm::print::loadedLayout(), layout.paper.width(),
                                          layout.paper.height(), picture, table);
            const QString file = QDir(folder).filePath(picture + QStringLiteral(".gif"));
            if (!writeGif(image, file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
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
    if (args.size() >= 3 && args.size() <= 5 && args[1] == QStringLiteral("--records")) {
        int part = 0, parts = 1;
        if (args.size() == 5) {
            part = args[4].section(QLatin1Char('/'), 0, 0).toInt();
            parts = args[4].section(QLatin1Char('/'), 1, 1).toInt();
            if (parts < 1 || part < 0 || part >= parts) {
                std::fprintf(stderr, "part must be k/n with 0 <= k < n\n");
                return 2;
            }
        }
        return writeRecordPictures(args[2], args.size() >= 4 ? args[3] : args[2], part, parts);
    }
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
