#pragma once
// Position tables of screens that lay their fields on a background picture, and the drawing of that
// picture from the same table, so that every field sits where the picture shows its item. Places are in
// twips (15 a pixel).

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

namespace lm::print
{

constexpr int kTwipsPerPixel = 15;

struct ScreenPlace {
    QString control;
    int index = 0;
    int left = 0, top = 0, width = 0, height = 0; // twips
    int tab = -1;                                 // place in the Tab sequence, -1 none
    QChar area;                                   // the region of the screen the control lies in
    QString label;                                // item name drawn on the picture
    QString text;                                 // the control's own caption
    bool hidden = false;                          // shown only by a rule of the screen
    int labelWidth = 0; // twips: the label stands in a strip this wide left of the place; 0: above it
    QString tag;        // the Tag the control carries in the screen's design
};

// Reads a table: UTF-8, tab-separated, "#" lines are comments, the first other line names the columns
// (control, index, left, top, width, height, tab, area, label, text, hidden and, where a table needs them,
// labelwidth and tag). Rows with too few columns are skipped.
QVector<ScreenPlace> ScreenPlaces_Parse(const QByteArray& utf8);
// The table the program carries compiled in under a resource path (":/screens/DoitForm.tsv"); empty when
// there is none.
QVector<ScreenPlace> ScreenPlaces_Load(const QString& resource);
// The place of one control, or nullptr.
const ScreenPlace* ScreenPlaces_Find(const QVector<ScreenPlace>& places, const QString& control, int index);

// The frame of a labelled place on the picture, in pixels: the place itself and the unlabelled places that
// touch it on its right in the same row (the plate's class, kana and serial after its office, a unit
// choice, a bracketed second value), the label strip above (or left of it, by the place's labelWidth).
// Check boxes and buttons carry their own caption and stay outside.
QRect ScreenPicture_Cell(const QVector<ScreenPlace>& places, const ScreenPlace& item);
// The room on the picture right of a place's frame for a word that follows its value (a unit): from
// just after the frame to just before the next frame of its row (or the picture's own frame at
// `pictureWidth` pixels), as high as the place's field.
QRect ScreenPicture_Beside(const QVector<ScreenPlace>& places, const ScreenPlace& item, int pictureWidth);
// `font` made to fit `text` within `width` pixels: smaller down to `minPixels`, then condensed.
QFont ScreenPicture_FitType(QFont font, const QString& text, int width, int minPixels);
// Pixel size of a label's type in its cell: 12, smaller (not below 8) when the label would not fit.
int ScreenPicture_LabelSize(const QString& label, const QRect& cell);

// The background of one area: white paper with a frame around each labelled place of the area that the
// screen shows without a rule of its own, and its label in the strip of the place, inside the frame.
// Size in twips.
QImage ScreenPicture_Draw(const QVector<ScreenPlace>& places, QChar area, int widthTwips, int heightTwips);

// A picture the program ships that is drawn from a screen's position table.
struct ScreenPictureFile {
    QString table;   // the table's file name in data/screens ("ResultForm.tsv")
    QChar area;      // the area drawn
    QString picture; // the picture's file name in the picture folder ("計測結果4輪.gif")
    int widthTwips = 0, heightTwips = 0;
};
const QVector<ScreenPictureFile>& ScreenPicture_Files();

} // namespace lm::print
