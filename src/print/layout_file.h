#pragma once
// Layout files: one text line per printed item (name, font size, X and Y in millimetres, optional
// values), CP932 with CR LF, in the layout folder. One layout is loaded at a time; print routines
// address its items by name. Missing items are added to a file in place, keeping its other lines.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace lm::print
{

// A layout file that is missing, empty or holds a line that does not parse.
class LayoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The loaded layout. Items are numbered from 1 in file order; index 0 of every array is unused.
struct LoadedLayout {
    QString layoutName;      // name passed to the last load
    QStringList LayoutLines; // each file line with one "," appended
    int LayoutCount = 0;
    QStringList LayoutName;       // field 1 as written, padding included
    QVector<float> LayoutSize;    // field 2, points
    QVector<float> LayoutX;       // field 3, mm (scaled when loaded with the scale flag)
    QVector<float> LayoutY;       // field 4, mm
    QVector<float> LayoutOpt5Sng; // field 5 of the diagnosis-sheet and certificate layouts
    QVector<quint8> LayoutOpt5;   // field 5 of every other layout
    QVector<qint16> LayoutOpt6;   // field 6
    QStringList LayoutOpt7;       // field 7
    // The room the design of a shipped layout gives the item's value (its widest value at the item's
    // size), mm; 0 for an item the design gives none (a layout of the shop's own, a name not in its table).
    QVector<float> LayoutRoom;
    float LayoutScale = 1.0f; // current document's scale factors (percent / 100)
    float LayoutScaleY = 1.0f;

    void reset() { *this = LoadedLayout{}; }
};
LoadedLayout& loadedLayout();

// Full path of <name>.txt in the layout folder (PosDir).
QString layoutFilePath(const QString& layoutName);

// Loads <layoutName>.txt, replacing the loaded layout. Throws LayoutError when the file is missing or
// empty (the loaded layout is then unchanged) or when a line does not parse (items before it are kept).
void Layout_Load(const QString& layoutName, bool scaleFlag);
// The same, false (and the loaded layout unchanged or partly loaded) where Layout_Load throws: for a screen
// whose print commands stay disabled without their layout.
bool Layout_TryLoad(const QString& layoutName, bool scaleFlag);
// Fills item `index` from one line (with its appended comma).
void Layout_ParseLine(const QString& layoutName, const QString& line, int index, bool scaleFlag);
// Finds an item by name. A name holding "*" matches the first item whose stored name (padding
// included) contains the name without its stars; otherwise the trimmed stored name must equal `name`
// (Layout_ItemNamed). The target's watch hears the name asked for.
bool Layout_FindItem(const QString& name, int& index);

// Position of an item with the document's print offsets applied, and its font size; outputs unchanged
// when the item is missing.
void Layout_ItemPos(const QString& itemName, float& x, float& y, float& size);
// The item's font size rounded to a whole number (halves to even) and its position as loaded.
void Layout_ItemValues(const QString& itemName, int& size, float& x, float& y);
// Appends `lines` to the layout file unless the loaded layout, or the file as it is now, already has
// `itemName` (under the layout's lock, Layout_Rewrite); then reloads it scaled. Returns true when the lines
// were added. The caller has loaded `layoutName` first.
bool Layout_AddItems(const QString& layoutName, const QString& itemName, const QStringList& lines);
// Brings the layout file up to date in one pass under the layout's lock: `upgrade` gets the file's lines
// as they are now (without line ends) and changes them; when it answers true the new lines replace the
// file at once (a temporary file renamed into place, no copy left beside it). Returns whether the file
// was rewritten. The loaded layout is not touched.
bool Layout_Rewrite(const QString& layoutName, const std::function<bool(QStringList& lines)>& upgrade);

// Loads `layoutName` and appends `lines` unless it has `itemName` (Layout_AddItems): what the settings
// loader, below this layer, is handed to add missing items to layout files.
bool Layout_AddMissingItems(const QString& layoutName, const QString& itemName, const QStringList& lines);

} // namespace lm::print
