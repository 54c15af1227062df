#pragma once
// The drawing primitives of every document: text at a position, text at a named layout item (whole,
// cut to a width, shrunk to fit, or spread over numbered items), lines, boxes and circles, all with the
// open document's offsets and colour. A page prints many texts, so each text's own work stays small: it
// is measured once for its room and its alignment, and one without a mark glyph is drawn whole rather
// than character by character.

#include <QString>
#include <QStringList>

namespace lm::print
{

// Alignment codes of the text primitives.
enum TextAlign : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// The smallest font size Print_FitFontSize shrinks to; a text that does not fit even then is cut there.
inline constexpr float kSmallestFitSize = 4.0f;

// Item number of the first item whose trimmed name equals the trimmed name; 0 when there is none.
int findPrintItem(const QString& itemName);

// Draws a text on the target at a position (offsets already applied) in the target's font and colour;
// the mark glyphs in it are drawn as their shapes.
void outputText(double x, double y, const QString& text);
// Width of a text in the target's current font, mm (a mark glyph is as wide as "○").
double textWidthMm(const QString& text);

// Whether a cut before text[at] would part a drawn character: a half-width letter from its voiced mark
// (ﾞ or ﾟ), which are drawn as one, the halves of a surrogate pair, or a letter from its combining marks.
bool Text_PartsCluster(const QString& text, qsizetype at);
// The characters of a text as they are drawn: a half-width letter with its ﾞ/ﾟ is one.
QStringList Text_Clusters(const QString& text);
// The length of the longest head of at most `count` characters that ends on a whole drawn character: a
// letter whose mark would fall behind the cut moves behind it too, and a head of that letter alone takes
// its mark along.
qsizetype Text_ClusterCut(const QString& text, qsizetype count);

void Print_TextAt(int size, float x, float y, const QString& text, bool bold, int align);
// Print_TextAt kept within `width` mm: a wider text is set smaller to fit (cut only below the smallest
// fitting size, the cut noted under `label`, print/print_cuts.h: the item as the confirmation names it).
void Print_TextFitted(int size, float x, float y, const QString& text, float width, bool bold, int align,
                      const QString& label);
// A text set downwards, a character a line; kept within `height` mm from `y` (0: no limit), a taller
// column set smaller to fit, down to the smallest fitting size.
void Print_TextVertical(int size, float x, float y, const QString& text, bool bold, float height = 0);
void Print_ItemText(const QString& itemName, const QString& value, int align, float dx, float dy, bool bold);
void Print_ItemClip(const QString& itemName, const QString& value, float width, int align, float dx, float dy,
                    bool bold, float size = -1);
// The limit of an axle's brake difference ("8%以下", "0.78N/kg以下") at its item, in the unit `unit` of the
// record it is written in (0 kg, 1 N): the longer N text starts 5 mm left of the item.
void Print_BrakeLimit(const QString& itemName, const QString& text, int unit);
// The longest head of text that fits width mm (0: the whole text); the rest goes to `rest`. A given font
// size is set on the target first and stays set.
QString Text_FitWidth(const QString& text, float width, QString& rest, float fontSize = -1);
void Print_FitFontSize(const QString& itemName, const QString& value, float& size, float width, int align);
// A text at an item of the loaded layout kept within `width` mm (0: the item's room), left-aligned: set
// smaller from the item's size down to the smallest size, cut only there and the cut noted
// (Print_FitFontSize), never cut at the item's own size while a smaller one holds it. A missing item
// prints nothing.
void Print_ItemFitted(const QString& itemName, const QString& value, float width);
// Print_ItemClip in the item's size kept to a line `height` mm tall: a text whose font's line is taller is
// set smaller, down to the smallest fitting size, so that the lines of a block its layout lays closer than
// their size print one under another rather than over each other. 0: no bound.
void Print_ItemClipWithin(const QString& itemName, const QString& value, float height, int align);
// The lines of one text (a name or an address over the lines of its layout) set in one size: `lines`, the
// text as split at `size`, line k within `widths[k]` mm. While the last line would be wider than its width
// even at its smallest size, all the lines are set a quarter point smaller together and the whole text is
// split again by width, down to the smallest size; only then is the last line's rest cut (by its own
// fitting). So no line is cut while the lines together, set smaller, can hold the text.
struct LinesTogether {
    QStringList lines;
    float size = 0;
};
LinesTogether Text_ShrinkTogether(const QString& text, const QStringList& lines, const QList<float>& widths,
                                  float size);
// Lines `items` of the loaded layout printed together in one size: `lines` as split at the layout's size,
// each kept within its item's room (Text_ShrinkTogether: set smaller together before the last line is
// cut, the cut noted). An item the layout lacks is passed over, its line given to the next.
void Print_ItemsTogether(const QStringList& items, const QString& text, const QStringList& lines);
// A text over the lines `items` of `lineChars` characters each (the layout's lines of a name or an
// address): each line of the layout but its last takes its characters, the last takes the rest, set
// smaller down to the smallest size within the room the layout gives its item (without one, the width of
// `lineChars` full-width characters) and cut there (the cut noted for the print's confirmation). A line the
// layout lacks is passed over. With `firstChars` the first line takes that many characters. When the last
// line cannot hold its rest at the smallest size, all the lines are set smaller together first
// (Text_ShrinkTogether), each line then taking what its room holds at that size.
void Print_ItemSlices(const QStringList& items, const QString& text, int lineChars, int firstChars = 0);
void Print_ItemLines(const QString& text, const QString& itemName, int lineLen, int firstLen, int firstAlign,
                     int midAlign, int lastAlign);
// Texts at an item of the loaded layout in its own font size and the current colour, the bold state left
// as it is; a missing item prints nothing. Print_ItemFit prints the longest head of the text narrower than
// the item's width (its fifth value; at least the first character) and returns the rest, or with
// `testOnly` prints nothing and returns the whole text when it is no wider than the item, else an empty
// text; without the item it returns the text unchanged. The others shift the item's place: by columns
// of 11 mm, by rows of 4.2 mm, by cells of 5.5 mm by 4.25 mm, and a pair of marks 7 mm apart (a mark
// of more than one character a quarter of its width further left).
QString Print_ItemFit(const QString& itemName, const QString& text, bool testOnly);
void Print_ItemCol(const QString& itemName, const QString& text, int column);
void Print_ItemRow(const QString& itemName, const QString& text, int row);
void Print_ItemCell(const QString& itemName, const QString& text, qint32 column, int row);
void Print_ItemPair(const QString& itemName, const QString& first, const QString& second);
void Print_Line(float x1, float y1, float x2, float y2, bool useOffset);
void Print_Box(float x1, float y1, float x2, float y2, bool useOffset);
void Print_FillBox(float x1, float y1, float x2, float y2, bool useOffset);
void Print_Circle(float x, float y, float radius, float aspect, float drawWidth, bool useOffset);

// Whether a zero maximum load of a vehicle with a bracketed capacity prints as one plain value (may ask).
bool MaxLoad_AskBracket(int useCode, int capA, int capB, qint32 loadA, qint32 loadB, qint32 loadC);

} // namespace lm::print
