#pragma once
// What the work-instruction sheet screen holds for the board's job while it is open: the job's records
// as read at its first activation, the names and values derived from them, the sheet's layout and paper
// names, the parts list and the mark and item tables; and the inputs the user may still correct. The
// load fills it, the control rules change the inputs, the save writes them back and the print reads
// both, through the sheet of the print run.

#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::reports
{

// A row of the mark table: the layout item the mark prints at, the mark (the stored code until the
// table is converted, then what prints), the number of its item-list line (98 for the special-structure
// and other items) and its colour code ("R" the mark colour, "B" the default colour).
struct SijiMarkRow {
    QString item;
    QString mark;
    int number = 0;
    QString colour;
};

// A row of the special-structure, other and advice items: the layout item of its name, the name and
// the stored mark code (none for advice).
struct SijiExtraRow {
    QString item;
    QString text;
    QString code;
};

// The mark table holds at most this many rows (item-list lines, special-structure, other and advice
// items), the item table 16.
inline constexpr int kSijiMarkRows = 150;
inline constexpr int kSijiExtraRows = 16;

// A line of the parts list: the part's text (half-width) and its quantity text.
struct SijiPart {
    QString text;
    QString quantity;
};
inline const QString kSijiPartsOverflow = QStringLiteral("その他の部品は別紙参照の事");

// The values of the screen's inputs as the save stores them and the print prints them. A date is null
// when its field is empty.
struct SijiInputs {
    QDate reception, inspection, expiry;
    bool expiryEnabled = true;
    double mileage = 0;
    bool mileageEnabled = true;
    int tankCount = 0, tankCap1 = 0, tankCap2 = 0;
    bool oneTank = false;
    bool tankCap2Enabled = true;
    bool tanksEnabled = false; // the fuel-tank frame
    QString other;
    bool otherEnabled = false; // the その他 frame
};

struct SijiJob {
    QString carId;   // display form (the vehicle opened on), the key of every read and write
    QString shownId; // the board's display text of the vehicle (CurCarIdDisp)

    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    KensaRec kensa;
    SagyoRec work;
    BuhinRec parts;
    ShashuRec shashu; // the job's own car-model row (empty when the master filled the model)
    CarModelRec model;

    int kind = 0; // the record-book form kind (記録簿)
    int32_t prevMileage = 0;
    int tankCountOrg = 0;
    int bodyShapeNo = 0;
    QString bodyShapeName, carName, useName;
    QString expiryTitle = QStringLiteral("有効期間満了日");
    QString expiryCaption = QStringLiteral("有効期間満了日");

    QString layout, paper;
    // The item list of the mark table (its file name, for messages).
    QString itemList;
    QVector<SijiPart> partsList;
    QVector<SijiMarkRow> marks; // rows 1.. of the mark table (index 0 is row 1)
    int markCount = 0;          // rows counted, the advice items' empty rows included
    std::array<SijiExtraRow, kSijiExtraRows> extras;
    // The inputs as the boxes showed them at opening: the save writes a value only where the box differs.
    SijiInputs shown;
};

// The その他 field's placeholder: ten hyphens in full width.
QString Siji_OtherPlaceholder();

} // namespace lm::reports
