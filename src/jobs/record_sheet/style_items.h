#pragma once
// The clickable items of the style pictures: the record-book items from the style's position file, the
// severe-condition items, the rows of special-structure and other items with their name boxes, the
// maintenance-advice boxes and the extra item of the 2021 edition, placed in twips from the top-left
// corner of their picture.

#include "jobs/record_sheet/sheet_state.h"

#include <QString>
#include <QVector>

namespace lm::seibi
{

// One record of a position file: height, width, left, top (twips) and, on layout 15, a font size.
struct PosRecord {
    int height = 0, width = 0, left = 0, top = 0;
    double fontSize = 0;
};

// Reads a position file: records of four numbers (five when fiveFields) separated by commas or line
// ends, until the end of the file. Throws DbError for a missing file or an incomplete record.
QVector<PosRecord> PosFile_Read(const QString& path, bool fiveFields);

// Builds every item of the chosen style into the state's labels and boxes (counts of group 0, and of
// group 1 on layout 15, from the position files). Errors propagate (DbError).
void StyleItems_Build(SheetState& s);

inline const QString kOtherItemTip =
    QStringLiteral("ここをクリックすると車両別に任意に｢その他の点検項目」名を入力できます。");
inline const QString kAdviceTip =
    QStringLiteral("ここをクリックすると車両別に任意に｢メンテナンスに関するアドバイス」名を入力できます。");

} // namespace lm::seibi
