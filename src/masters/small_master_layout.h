#pragma once
// How the small-master window lays out its entry frame for a kind, and how its grid shows a kind's cells:
// which fields show where with what they take, the labels over them, the buttons offered, the grid's
// column widths. Places are in twips on the entry frame; a field's width is in capital letters W of the
// window's font (the window turns it into twips).

#include "masters/small_masters.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

namespace lm::masters
{

// A field's background: the box's own, a button's (shown, not typed into), or light yellow (a code the
// e-JIBAI link keys).
enum class SmBack { Box, Button, Yellow }; // the window holds their colours in this order

struct SmFieldPlace {
    SmField field = SmField::Text1_0;
    int left = 1020, top = 0;
    int widthW = 0;
    int maxLength = 0; // 0: none (a number field is bounded by its range)
    int height = 360;
    std::optional<int> rangeMax{}; // a number field's range from 0
    bool shownOnly = false;        // it takes neither typing nor the focus
    SmBack back = SmBack::Box;
};

struct SmLabelPlace {
    int index = 0; // Label1(index)
    QString text;
    int left = 270, top = 0;
    int width = 0; // 0: its text's own
    bool centred = false;
    std::optional<SmField> over{}; // placed over that field, as wide as it
};

struct SmKindLayout {
    QVector<SmLabelPlace> labels; // shown in this order; the others hidden
    QVector<SmFieldPlace> fields; // shown in this order; the others hidden and emptied
    bool addAndDelete = true;     // 削除 and 追加 are offered (the weight-tax kinds change in place only)
    std::array<int, 3> columns{}; // the grid's column widths
    bool amountColumns = false;   // the grid's columns from the second on are yen amounts, right-aligned
    SmField codeField = SmField::Number0;
    SmField nameField = SmField::Text1_0;
};

// The entry frame and grid of kind 0 to 15.
SmKindLayout SmallMaster_Layout(int kind);

// The text a grid cell of the kind shows for its stored value: nothing for none, a body shape's name, a
// weight-tax amount with the yen mark and thousands separators, else the value as it is.
QString SmallMaster_CellText(int kind, int column, const QVariant& value);

} // namespace lm::masters
