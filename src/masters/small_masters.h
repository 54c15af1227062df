#pragma once
// The sixteen small code masters of 各種マスター.mdb and 自賠責(eJIBAI).mdb (branches, car names, body
// shapes, dealers, the weight-tax tables, shop and staff lists, the e-JIBAI codes): the kind table, the kind
// list in its fixed order, the lower-area raise, the button rules while the user types, the copy of a grid
// row into the entry fields, the row count, the in-use check of a car name and the weight-tax change.

#include "platform/dao/dao.h"
#include "print/box_limits.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::masters
{

// How a kind lays out its entry frame.
enum class SmKindGroup { CodeName, CodeNameExtra, WeightTax, ELink };

struct SmallMasterKind {
    int kind = 0;
    QString caption;        // the kind list's caption
    QString variantCaption; // caption under the customer variant (kinds 8 and 9), else empty
    QString tableCode;      // the kind list's table code (the table opened)
    QString dbFile;         // file name in DataBaseDir
    bool eJibaiOnly = false;
    SmKindGroup group = SmKindGroup::CodeName;
    bool textCode = false; // the code column holds text
    int codeMax = 0;       // numeric codes: largest code; 0 for the others
    int codeLength = 0;    // text codes: at most so many characters
    int nameLength = 0;
    // The box of the table of printed items a name of the kind prints from: the entry dialog's name box
    // takes what its items hold (unset: the kind's name prints nowhere, `nameLength` characters).
    std::optional<print::Box> nameBox;
    // The same for the third column where it prints (the dealer's address, the owner's an address code
    // fills in).
    std::optional<print::Box> extraBox;
    int raise = 0; // twips the lower area moves up
    // What the entry dialog is told.
    int masterNo = 0; // 0: the kind never reaches the dialog
    QString dialogTitle;
    QString dialogTable;
};

// The kind numbered 0 to 15.
const SmallMasterKind& SmallMaster_Kind(int kind);

// One entry of the kind list.
struct SmKindEntry {
    QString caption;
    int kind = 0;
    QString tableCode;
};

// The kind list in its fixed order: kinds 0-7, 12 and 13 only with EJibaiLink 1, 14, 15, 8-11.
QVector<SmKindEntry> SmallMaster_List(int eJibaiLink, bool userVariantA);
// The list position of the first entry of `kind`, -1 when the list does not hold it.
int SmallMaster_PositionOf(const QVector<SmKindEntry>& list, int kind);

// The design places that the raise starts from (twips).
struct SmDesignLayout {
    int entryLineY = 0, btnTop = 0, closeBtnTop = 0, outerFrameH = 0, entryFrameH = 0, listFrameTop = 0,
        formH = 0;
};
struct SmRaisedLayout {
    int line0Y = 0, line1Y = 0, btnTop = 0, closeBtnTop = 0, entryFrameH = 0, listFrameTop = 0,
        outerFrameH = 0, formH = 0;
};
// Everything below the fields raised by dy from the design places (calls never add up).
SmRaisedLayout LowerArea_Raise(const SmDesignLayout& design, int dy);

// The entry fields of the frame.
enum class SmField { Text2, Text1_0, Text1_1, Text1_2, Number0, Number1, Number2 };

// Whether a change of `field` to `value` enables 変更 and 削除; nullopt when the rule leaves them alone.
// `storedAmount` is the grid's current row's value of the amount column (null when no row is current).
std::optional<bool> SmallMaster_ChangeRule(int kind, SmField field, const QVariant& value,
                                           const QVariant& storedAmount = {});

// The name field tidied when it loses the focus: trimmed, car names in full width.
QString SmallMaster_TidyName(int kind, const QString& text);

// What the row copy puts into the entry fields.
struct SmEntryFields {
    QString text2;
    std::array<QString, 3> text1;
    std::array<QVariant, 3> number;
    QString shapeKindCode;      // kind 2: the code whose name goes into imText1(1)
    bool disableChange = false; // kinds 4-7 (the weight tax): 変更 off after the copy, with a row or none
    bool cleared = false;       // no current row: every field emptied
};
// `cells` are the stored values of columns 0-2 of the current row; empty (or a Null first cell) when there is
// no current row.
SmEntryFields SmallMaster_RowCopy(int kind, const QVariantList& cells);

// The grid's columns of a kind: data fields in order.
QStringList SmallMaster_Columns(int kind);

// "登録件数 = n件".
QString RecCount_Text(qint64 count);
// The kind's table as the database names it.
QString SmallMaster_TableName(const dao::Database& db, int kind);
// The rows of the kind's table.
qint64 SmallMaster_Count(dao::Database& db, int kind);

// The command title: caption + "マスター" + the button's tag.
QString SmallMaster_CommandTitle(const QString& caption, const QString& tag);

// The criteria that find a written row again by its code: empty when no code is known (an empty table).
dao::Criteria SmallMaster_CodeCriteria(int kind, const QString& code);

// True when a car name is used by a vehicle on the board or in the history, by a wheelbase row (only with
// BrakeUnitCount 1), or has a car-model database of its own; with its `code`, also when a vehicle's model
// (F車種 of both job databases), a reservation or a model of any car-model database names that code.
// Throws DaoError when a database cannot be read.
bool CarNameInUse_Check(const QString& name, std::optional<int> code = std::nullopt);

// This workstation's hold of the table a small-master window shows: a marker file beside the database that
// other workstations meet as a table in use (3008); they can still read the table. A marker left by this
// computer (after a crash) is taken over; one not refreshed for an hour is taken as left by a terminal
// that is gone. The holder refreshes it while the window stays open.
class SmTableHold
{
public:
    SmTableHold() = default;
    ~SmTableHold();
    SmTableHold(const SmTableHold&) = delete;
    SmTableHold& operator=(const SmTableHold&) = delete;

    // Takes the hold of the kind's table (releasing any other first). Throws DaoError 3008 when another
    // workstation holds it.
    void take(int kind);
    void release();
    void refresh();
    int kind() const { return kind_; }

    static constexpr int StaleSeconds = 3600;

private:
    QString path_;
    int kind_ = -1;
};
// The marker file of a kind's table.
QString SmallMaster_HoldPath(int kind);

// The kind a small-master window shows.
struct SmShown {
    int position = -1; // list position, -1 none
    int kind = -1;
    bool writable = false; // the hold is ours: 変更, 削除 and 追加 may work
};
enum class SmSwitch { Unchanged, Switched, Cancelled, Dropped };
// Switches to the list entry at `position`: waits on the kind's database (`wait` false: the user gave up,
// nothing changes), takes the table's hold, and only then takes the kind. A table held elsewhere leaves the
// list and the first entry is shown instead (without its hold when that is held too: nothing may be
// written then). Throws DaoError for any other failure.
SmSwitch SmallMaster_Switch(QVector<SmKindEntry>& list, int position, SmShown& shown, SmTableHold& hold,
                            const std::function<bool(const QString& dbPath)>& wait);
// The message of a table held elsewhere.
QString SmallMaster_InUseMessage(const QString& tableCode);

// A weight-tax change with an empty amount field (1 自家用, 2 営業用) is refused naming the field: the slip
// would charge 0 yen for it. Nullopt when both fields hold an amount.
struct SmRefusal {
    QString message;
    int field = 0;
};
std::optional<SmRefusal> WeightTax_Check(const QVariant& privateUse, const QVariant& businessUse);

// Writes the two amounts of the weight-tax row `key` (kinds 4-7) in one transaction. False when no row has
// the key. Throws DaoError.
bool WeightTax_Change(dao::Database& db, int kind, const QString& key, int privateUse, int businessUse);

} // namespace lm::masters
