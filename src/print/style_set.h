#pragma once
// The record-book style set the record sheet shows: for each style name its pictures (.gif, in the
// picture folder) and position files (.txt, in the layout folder). A position file places the clickable
// items of a style: one record a line, "H,W,L,T" in twips (and the label's font size on the regional
// books), record k standing for line k + 1 of the style's item list. The pictures draw a framed box per
// record, named by its list line, and the boxes of the items the record sheet places itself
// (style_geometry), so every control sits on its box.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::print
{

// The names the record sheet opens a style by: its two pictures and its position files. All empty when
// the category and edition have no style (a trailer before the 2007 edition or after the 2021 one, a
// category outside 0 to 4).
struct StyleNames {
    QString maintenance, severe; // pictures (.gif)
    QString maintenancePos;      // position file (.txt)
    QString severePos;           // the regional books' second position file, else empty
};
StyleNames styleNames(int category, int version, int kind);
// The OBD-only picture of layout 11 on the 2021 edition (乗用, 貨物, 事業), else empty.
QString obdOnlyPictureName(int category);

struct StylePosRecord {
    QRect rect;        // twips
    double size = 0.0; // font size, written only by five-field files
};

struct StylePosFile {
    QString name; // without ".txt"
    int category = 0, version = 0, kind = 0;
    bool severe = false;     // the severe-condition file of a regional book
    bool fiveFields = false; // the regional books carry the font size
    QVector<StylePosRecord> records;
};

// Every position file of the set, with its records.
QVector<StylePosFile> StyleSet_PositionFiles();
// The bytes of a position file: CP932 digits, CR LF, no header.
QByteArray StylePosFile_Bytes(const StylePosFile& file);

// The names of every picture of the set, without ".gif".
QStringList StyleSet_PictureNames();
// Draws a picture of the set, naming the boxes from the item lists in `listFolder`. A null image for a
// name that is not in the set or whose list cannot be read.
QImage StyleSet_Picture(const QString& name, const QString& listFolder);

// The rectangles (twips) a picture of the set frames: every clickable place of the style on it.
QVector<QRect> StyleSet_PictureRects(const QString& name);

} // namespace lm::print
