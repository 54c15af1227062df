#pragma once
// The reservation entry screen as plain values: its fields by control name and index, its working records
// and flags, and the rules of its events (opening, field changes and leaves, the vehicle lookup, the
// car-model search, the address and dealer codes, registration). ReserveForm copies its widgets into the
// snapshot, calls one of these and applies what it returns: the fields, a focus request, a beep, closing.

#include "base/reserve_handover.h"
#include "base/screen_outcome.h"
#include "base/screen_request.h"
#include "store/car_model_master.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/yoyaku_table.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lm::reservations
{

// Indices of the text fields (imText1).
enum EntryText : int {
    kOffice = 0,    // 支局名 (code list "支局名")
    kClassNo = 1,   // 分類番号
    kKana = 2,      // かな
    kNumber = 3,    // ４桁番号
    kWorkKind = 4,  // 検査の種類 (code list "予約検査")
    kArrival = 5,   // 入庫方法 (code list "入庫方法")
    kReqName = 6,   // 依頼者 氏名
    kReqCode = 7,   // 依頼者 住所コード
    kReqAddr = 8,   // 依頼者 住所
    kReqPostal = 9, // 郵便番号
    kReqPhone = 10, // 電話番号
    kUserName = 11, // 使用者 氏名
    kUserCode = 12, // 使用者 住所コード
    kUserAddr = 13, // 使用者 住所
    kModelNo = 14,  // 型式指定
    kCarName = 15,  // 車名 (code list "車名")
    kModel = 16,    // 型式
    kStaff = 17,    // 受付者 (code list "受付者")
    kMemo = 18,     // メモ
    kMail = 19,     // E-Mail
    kClassCode = 20 // 類別区分
};
// Indices of the date fields (imDate1).
enum EntryDate : int { kPlannedDay = 0, kFirstReg = 1, kExpiry = 2 };

// A text field: its text, the code line of a code field (five characters of code and a three-digit
// number) and whether it is locked (read-only and passed over by the focus).
struct EntryTextField {
    QString Text;
    QString Tag;
    bool Locked = false;
};

struct EntryFields {
    std::array<EntryTextField, 21> imText1;
    std::array<QDate, 3> imDate1;  // a null date is an empty field
    bool FirstRegYearOnly = false; // 初度登録 shown "ggg ee年" (a light vehicle whose month is not valid)
    std::optional<QTime> imTime1;  // 入庫予定時刻
    std::optional<qint64> ImNumber1; // 走行距離
    bool SSCheck1 = false;           // 代車 要
    QString Caption;                 // "予約登録" or "予約車両情報"
    QString Button0Caption, Button0Tip, Button1Tip;
};

// The controls of the reservation screen its rules name, as the screen names its widgets.
enum class ReserveControl { imText1, imDate1, imTime1, ImNumber1, SSCheck1, SSCommand1 };
inline constexpr ControlArrayNames<6> kReserveControlNames{{
    {"imText1"},
    {"imDate1"},
    {"imTime1", true},
    {"ImNumber1", true},
    {"SSCheck1", true},
    {"SSCommand1"},
}};
inline ControlArrayName ControlArray_Name(ReserveControl a)
{
    return kReserveControlNames[size_t(a)];
}
using ReserveField = Control<ReserveControl>;

struct EntryState {
    int FormMode = 0; // 0 new reservation, 1 correction
    QString ReserveCarId;
    YoyakuRec yoyaku;
    KokyakuRec kokyaku;
    SharyoRec sharyo;
    CarModelRec model;
    bool NoneChosen = false, CodeListReturn = false, CancelArmed = false;
    // While a mouse click on a code field is under way: the click opens its list, the focus entry it
    // brings opens none of its own.
    bool CodeListByMouse = false;
    bool AddrCodeTyped = false, ModelNoTyped = false, CarNameTyped = false;
    bool ModelSearchActive = false, ModelRetryByName = false, ModelFound = false;
    // What the screen does after the event besides how it ends (the rule's outcome): the field to focus,
    // a beep.
    std::optional<ReserveField> FocusRequest;
    bool Beep = false;
    // What entering a field asks once the entry has settled: the focus passed on to the next field (a
    // locked plate part), or the code list of this text field opened (while it still has the focus).
    std::optional<ReserveField> PassFocusTo;
    std::optional<int> ListToOpen;
};

struct ReserveEntry {
    EntryFields f;
    EntryState s;
};

// The postal-code lookup the screen offers: the address searched in, the address and postal code out
// (what it was given when the user takes nothing).
using PostalLookup =
    std::function<std::pair<QString, QString>(const QString& address, const QString& postal)>;

// The text box and the date box `index` as the rules name them.
ReserveField TextBox(int index);
ReserveField DateBox(int index);

// The code line a screen writes for a known code: the code as five digits and "000".
QString CodeTag(int code);
// The code of a field: the number of the first five characters of its code line, 0 without one.
int CodeOfTag(const QString& tag);
// A code field filled from its list by code, without showing the list: the name, or empty for an unknown
// code (and for 車名 0).
void CodeField_Lookup(EntryTextField& field, const QString& kind, int code);

// First activation: the captions of the mode the screen was handed (h.Entry, into e.s.FormMode), and for a
// correction the fields from the stored reservation (its absence reported as "<車両ID>が見つかりません｡"
// closes the screen).
ScreenOutcome<> Entry_Open(ReserveEntry& e, const ReserveHandover& h);

// The fields of a correction from a stored booking of its vehicle (the plate from ReserveCarId).
void Entry_FillFromBooking(ReserveEntry& e, const YoyakuRec& y);

// The vehicle ID of the four plate fields (display form).
QString RegNo_Build(const EntryFields& f);

// Changes of field text.
void Entry_TextChange(ReserveEntry& e, int index);
// Leaving a text field: the four-digit number's zeros, the model numbers' formats, the car-name retry, the
// vehicle lookup after a plate field, the address and dealer codes. Closes when a lookup cannot go on.
ScreenOutcome<> Entry_TextLeave(ReserveEntry& e, int index, const PostalLookup& postal);
// ↓ and Enter in the requester's address.
void Entry_AddressDown(ReserveEntry& e, const PostalLookup& postal);
void Entry_AddressEnter(ReserveEntry& e, const PostalLookup& postal);
// After a code list of a field closed; `taken` when an entry was taken (the field holds it).
void Entry_CodeListClosed(ReserveEntry& e, int index, bool taken);
// The mileage out of its range: the message, the field emptied and focused.
void Entry_MileageOutOfRange(ReserveEntry& e, qint64 typed);

// The vehicle lookup after a plate field: a pending reservation refused, an arrived one asked about, the
// requester, user and vehicle data filled from the customer and vehicle rows, the car model searched.
// False when the vehicle cannot be booked here: already booked, an arrived one the clerk did not book
// again, or a read failed (reported); the entry's flow then ends the screen.
bool Vehicle_Prefill(ReserveEntry& e, const QDate& today);
// The car model of the model numbers in the databases of the car name and then of the list of car-model
// databases (only the car name's with byName); true when found (車名 and 型式 filled).
bool CarModel_Search(ReserveEntry& e, const QString& modelNo, const QString& classNo, bool byName,
                     bool showMessage);
// The next expiry on or after today: a year at a time for record-book kinds 1, 2 and 4, two otherwise.
QDate Expiry_RollForward(const QDate& expiry, int recordKind, const QDate& today);

// 予約登録 / 予約修正: the checks, the window and the capacity of the slot (a correction that moves its day
// or time is checked as a new booking, its own row not counted), and the write of the row in one
// transaction with the delete of the old row of a changed vehicle. Inside the transaction the slot is
// counted again, a pending booking of the vehicle refuses a new one ("…は既に予約済みです。"), and a
// correction's booking must be as the screen opened it: checked in or cancelled meanwhile, the screen
// says so and closes; changed, it says so and offers the stored values. The screen stays open on a
// refusal and on a table held by another workstation, and closes otherwise.
// `rowWritten` is told between the delete of a moved reservation's old row and the write of the new one
// (a test's probe: throwing from it stands for a write that fails half-way).
ScreenOutcome<> Entry_Register(ReserveEntry& e, const QDate& today,
                               const std::function<void()>& rowWritten = {});

// The stored reservation's 初度登録 as the field shows it: its year and month (the registration stores
// the field's date plus one day, and mailed rows hold the mailed date).
QDate FirstReg_FieldDate(const QDateTime& stored);

// Entering text field `index`: its text trimmed, then the focus passed on (a locked plate part,
// `PassFocusTo`), its code list opened (`ListToOpen`), or nothing.
void Entry_FocusIn(ReserveEntry& e, int index);
// The fields in the order Enter (and Tab) goes through them: the office to the button 予約登録.
const std::vector<ReserveField>& Entry_FocusOrder();
// The field after `field` in the Enter order (the office to 登録), locked plate parts passed.
std::optional<ReserveField> Entry_NextField(const ReserveEntry& e, const ReserveField& field);
// The back colour of a field left, as 0xBBGGRR: white for the fields a reservation needs, light grey for
// the others and for a locked kana.
quint32 Entry_LeaveBackColour(const ReserveEntry& e, const ReserveField& field);

} // namespace lm::reservations
