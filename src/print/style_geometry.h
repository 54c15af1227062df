#pragma once
// Where the record sheet lays the items of a record-book style that no position file places: the
// severe-condition items, the special-structure, other-item and advice rows and the OBD item of the 2021
// edition, and the size of the frame around the severe-condition picture. The picture generator draws
// the same rectangles, so every control sits on its box of the picture. Twips throughout.

#include <QRect>
#include <QString>
#include <QVector>
#include <array>

namespace lm::print
{

// The picture a control lies on: the maintenance picture (Picture1: Label2, Label6, imText2) or the
// severe-condition picture (Picture2: Label3, ImText3).
enum class StyleArea { None, Maintenance, Severe };

struct StylePlace {
    StyleArea area = StyleArea::None;
    QRect rect; // twips from the picture's top-left corner
    bool placed() const { return area != StyleArea::None; }
};

// One item of a group: its mark label, its name box, and a trailer's backing label under the mark.
struct StyleItem {
    StylePlace label, box, backing;
    int borderStyle = 0;
    int fontSymbols = 11, fontWords = 10; // label font size when marks print as symbols / as words
    int maxLength = 0;                    // of the name box
    bool boxVisible = true;               // advice boxes show only on some layouts
};

struct StyleGroup {
    int start = 0, count = 0;
    QString labels, boxes; // control arrays of the group ("Label3", "ImText3"), empty for none
    QVector<StyleItem> items;
};

struct StyleGeometry {
    std::array<StyleGroup, 7> groups; // group 0 (position file) and group 2 stay empty
    int frameHeight = 0;              // SSFrame2(0)
    int frameWidth = 0;               // 0: the frame keeps its design width
    int picture2Height = 0;           // 0: Picture2 keeps its height
};

// The design width of the severe-condition frame, which styles without a width of their own keep.
inline constexpr int kSevereFrameDesignWidth = 5970;

// The geometry of a style: record-book category (0 乗用, 1 貨物, 2 事業, 3 二輪, 4 トレーラー), edition
// (`KirokuboVersion`), layout (`KirokuboKind`) and the Height of the last record of the maintenance
// position file (事業's other items take it). On layout 15 the severe items come from their own position
// file and groups 1, 3, 4 and 5 stay empty here. The other-items tab of layouts 11 and 14 is not placed
// here (see otherItemsTabRows). A category outside 0 to 4 gives no groups.
StyleGeometry styleGeometry(int category, int version, int kind, int lastRecordHeight);

// The rows of the other-items tab of layouts 11 and 14 (edition 2 and above), 0 for other layouts.
int otherItemsTabRows(int category, int version, int kind);

} // namespace lm::print
