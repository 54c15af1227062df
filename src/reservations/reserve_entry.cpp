/*
 * Holds the rules of the booking entry form apart from its controls: the functions read and change
 * a ReserveEntry, whose `f` part is what the fields show and whose `s` part keeps flags, loaded
 * records and the requested focus. Entry_Open prepares it for a new booking or fills it from a
 * stored one. Text assigned by the program goes through Entry_TextChange, which marks what was
 * typed, and Entry_TextLeave acts on those marks. Leaving a plate field runs Vehicle_Prefill,
 * which reads booking, customer and vehicle and may go on to CarModel_Search. Functions that
 * return a ScreenOutcome use it to tell the screen to stay or close.
 */
#include "reservations/reserve_entry.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_slots.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/address_master.h"
#include "store/dealer_tables.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

namespace lm::reservations
{

namespace
{

using lm::vb::kCrLf;
// The office entry for a vehicle without a class number and kana: choosing it empties and locks
// those two fields.
const QString kNoPlates = QStringLiteral("中古新規");
// The list entry for "none of these". Entry_FocusIn offers the list again for it unless NoneChosen
// says it was just picked.
const QString kNone = QStringLiteral("該当なし");

// The code list behind a text field; a field without a list gives an empty kind.
QString codeKindOf(int index)
{
    switch (index) {
    case kOffice:
        return QStringLiteral("支局名");
    case kWorkKind:
        return QStringLiteral("予約検査");
    case kArrival:
        return QStringLiteral("入庫方法");
    case kCarName:
        return QStringLiteral("車名");
    case kStaff:
        return QStringLiteral("受付者");
    default:
        return QString();
    }
}

QString format5(const QString& text)
{
    return vb::Format(QVariant(text.trimmed()), QStringLiteral("00000"));
}

// An invalid date and the database's zero date both become a null QDate, which the date boxes hold
// as empty.
QDate dateOf(const QDateTime& stored)
{
    return !stored.isValid() || stored == dao::zeroDate() ? QDate() : stored.date();
}

// Whether the class number names a light vehicle by the identification rule "(種別)軽" (a plain search in
// the rule's text).
bool lightClass(const QString& classNo)
{
    return settings::shikibetsuIni().ShikibetsuRules[11].contains(classNo.trimmed());
}

// Depends on both the class number and the loaded vehicle row, so it runs when the class number
// changes and again at the end of Vehicle_Prefill, once `s.sharyo` has been replaced.
void setYearOnly(ReserveEntry& e)
{
    e.f.FirstRegYearOnly = lightClass(e.f.imText1[kClassNo].Text) && e.s.sharyo.初度登録月無効 == 1;
}

// A field assigned by the program runs its change rule, as the control's change event does.
void setText(ReserveEntry& e, int index, const QString& text)
{
    // An unchanged text runs no rule, so refilling a field with the same value does not raise a
    // typed flag.
    if (e.f.imText1[size_t(index)].Text == text)
        return;
    // Stored before the rule runs, because the rule reads the field from `e` and may rewrite it.
    e.f.imText1[size_t(index)].Text = text;
    Entry_TextChange(e, index);
}

// Locking also empties both fields, so no class number or kana stays in the registration number.
// Unlocking leaves their text alone.
void lockPlateParts(ReserveEntry& e, bool locked)
{
    if (locked) {
        setText(e, kClassNo, QString());
        setText(e, kKana, QString());
    }
    e.f.imText1[kClassNo].Locked = locked;
    e.f.imText1[kKana].Locked = locked;
}

// CodeField_Lookup writes the text directly. The name is therefore taken out and the field
// emptied, so that setText sees a difference and runs the change rule. A code without a name
// leaves the field empty and runs no rule, hence no beep.
void fillCodeField(ReserveEntry& e, int index, int code)
{
    EntryTextField& f = e.f.imText1[size_t(index)];
    CodeField_Lookup(f, codeKindOf(index), code);
    const QString name = f.Text;
    f.Text.clear();
    setText(e, index, name);
}

// Only records a request, and a later one replaces it: the focus Vehicle_Prefill asks for gives
// way to the one CarModel_Search sets afterwards.
void focus(ReserveEntry& e, const ReserveField& name)
{
    e.s.FocusRequest = name;
}

} // namespace

ReserveField TextBox(int index)
{
    return {ReserveControl::imText1, index};
}

ReserveField DateBox(int index)
{
    return {ReserveControl::imDate1, index};
}

QString CodeTag(int code)
{
    return QStringLiteral("%1000").arg(code, 5, 10, QChar(u'0'));
}

int CodeOfTag(const QString& tag)
{
    return CodeTag_Code(tag);
}

// Runs no change rule. The tag is set before the search, so a code missing from the list is still
// kept in the tag while the text stays empty.
void CodeField_Lookup(EntryTextField& field, const QString& kind, int code)
{
    field.Tag = CodeTag(code);
    field.Text.clear();
    // Code 0 of a car name is not looked up and shows as empty; other kinds do look up their 0.
    if (kind == QStringLiteral("車名") && code == 0)
        return;
    if (const std::optional<CodeEntry> entry = CodeList_Entry(kind, code)) {
        field.Tag = entry->codeText;
        field.Text = entry->name;
    }
}

// Keeps year and month only, with the day set to 1: 17 June 2015 becomes 1 June 2015. A missing
// date stays null.
QDate FirstReg_FieldDate(const QDateTime& stored)
{
    const QDate d = dateOf(stored);
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

ScreenOutcome<> Entry_Open(ReserveEntry& e, const ReserveHandover& h)
{
    EntryFields& f = e.f;
    EntryState& s = e.s;
    s.FormMode = int(h.Entry);
    s.ReserveCarId = h.ReserveCarId;
    // Mode 0 is a new booking, which starts with just the day and time handed over; any other mode
    // corrects the booking stored for ReserveCarId.
    if (s.FormMode == 0) {
        f.Caption = QStringLiteral("予約登録");
        f.Button0Caption = QStringLiteral("予約登録");
        f.Button0Tip = QStringLiteral("上記自動車登録番号の車両の予約登録を行ないます。");
        f.Button1Tip = QStringLiteral("予約登録処理を中断します。");
        f.imDate1[kPlannedDay] = h.ReserveDate;
        // Midnight stands for "no time given" and leaves the time box empty.
        f.imTime1 = h.ReserveTime.isValid() && h.ReserveTime != QTime(0, 0)
                        ? std::optional<QTime>(h.ReserveTime)
                        : std::nullopt;
        focus(e, TextBox(kOffice));
        return {};
    }
    f.Caption = QStringLiteral("予約車両情報");
    f.Button0Caption = QStringLiteral("予約修正");
    f.Button0Tip = QStringLiteral("予約車両情報を修正登録します。");
    f.Button1Tip = QStringLiteral("予約車両情報を中断します。");
    YoyakuRec& y = s.yoyaku;
    y.車両ID = s.ReserveCarId;
    int msg = -1;
    // A booking that is not found closes the form just as a failed read does, since there is
    // nothing to correct.
    if (Yoyaku_Access(ModeRead, y, msg) != DbOk) {
        return ScreenOutcome<>::close();
    }
    Entry_FillFromBooking(e, y);
    focus(e, {ReserveControl::SSCommand1, 1});
    return {};
}

// The plate comes from `s.ReserveCarId`, not from the record, so that must be set before the call.
void Entry_FillFromBooking(ReserveEntry& e, const YoyakuRec& y)
{
    EntryFields& f = e.f;
    EntryState& s = e.s;
    const std::array<QString, 4> plate = CarID_Parts(s.ReserveCarId);
    // The office goes first: its change rule may empty and lock the class number and kana, which
    // would wipe them if they were filled earlier.
    setText(e, kOffice, plate[0]);
    setText(e, kClassNo, plate[1]);
    setText(e, kKana, plate[2]);
    setText(e, kNumber, plate[3]);
    f.imDate1[kPlannedDay] = dateOf(y.入庫予定日);
    const QTime t = y.入庫予定時刻.time();
    // Seconds are dropped and midnight means no time: 9:30:45 shows as 9:30, 0:00 as empty.
    f.imTime1 = t == QTime(0, 0) ? std::nullopt : std::optional<QTime>(QTime(t.hour(), t.minute()));
    fillCodeField(e, kWorkKind, y.検査);
    fillCodeField(e, kArrival, y.入庫方法);
    f.SSCheck1 = y.代車 != 0;
    setText(e, kReqName, y.依頼者);
    setText(e, kReqAddr, y.依頼者住所);
    setText(e, kReqPostal, y.依頼者郵便番号);
    setText(e, kReqPhone, y.依頼者電話);
    setText(e, kUserName, y.使用者);
    setText(e, kUserAddr, y.使用者住所);
    setText(e, kMail, y.MailAdrs);
    f.imDate1[kFirstReg] = FirstReg_FieldDate(y.初度登録);
    f.imDate1[kExpiry] = dateOf(y.車検満了日);
    setText(e, kModelNo, format5(y.型式指定));
    setText(e, kClassCode, y.類別区分);
    // A stored 0 means that no mileage was entered, so the box is empty rather than 0.
    f.ImNumber1 = y.走行距離 == 0 ? std::nullopt : std::optional<qint64>(y.走行距離);
    fillCodeField(e, kCarName, y.車名コード);
    setText(e, kModel, y.型式);
    // The staff member is taken as text, unlike the other list fields here, so no code is looked
    // up.
    setText(e, kStaff, y.受付者);
    setText(e, kMemo, y.メモ);
    // Filled by the program, not typed: no formatting or search is due on leaving them.
    s.AddrCodeTyped = s.ModelNoTyped = s.CarNameTyped = false;
}

QString RegNo_Build(const EntryFields& f)
{
    return CarID_Make(f.imText1[kOffice].Text, f.imText1[kClassNo].Text, f.imText1[kKana].Text,
                      f.imText1[kNumber].Text);
}

// Runs for typed text and for text set through setText alike. Code that fills a field must
// therefore lower the typed flags afterwards if no search is to follow.
void Entry_TextChange(ReserveEntry& e, int index)
{
    EntryTextField& field = e.f.imText1[size_t(index)];
    switch (index) {
    case kOffice:
    case kWorkKind:
    case kArrival:
        // An empty text or a "0" counts as no choice. The text is cleared directly, without
        // running this rule again, and the return comes before the plate lock is touched.
        if (field.Text.isEmpty() || field.Text == QStringLiteral("0")) {
            field.Text.clear();
            e.s.Beep = true;
            return;
        }
        if (index == kOffice)
            lockPlateParts(e, field.Text == kNoPlates);
        return;
    case kClassNo:
        setYearOnly(e);
        return;
    case kKana:
        // Brings the kana to full-width hiragana, so the same plate gives the same registration
        // number however it was typed. The direct assignment keeps the rule from calling itself.
        field.Text = Text_StrConv(field.Text, vb::vbWide, vb::vbUpperCase, vb::vbHiragana);
        return;
    case kReqCode:
    case kUserCode:
        e.s.AddrCodeTyped = true;
        return;
    case kModelNo:
    case kClassCode:
        e.s.ModelNoTyped = true;
        return;
    case kCarName:
        e.s.CarNameTyped = true;
        return;
    default:
        return;
    }
}

namespace
{

// Leading zeros of the serial number become blanks; all zeros (or nothing) are refused.
bool numberLeave(ReserveEntry& e)
{
    QString& t = e.f.imText1[kNumber].Text;
    // Stops at the first other character: "0012" becomes two blanks and "12", while "1002" stays
    // as it is.
    for (QChar& c : t) {
        if (c != u'0')
            break;
        c = u' ';
    }
    // "0000" has become four blanks by now, so one test refuses both zeros and an empty field.
    if (!t.trimmed().isEmpty())
        return true;
    Msg_Exclamation(QStringLiteral("４桁番号に０を指定する事は出来ません｡") + kCrLf +
                        QStringLiteral("４桁番号を正しく入力して下さい｡"),
                    QStringLiteral("車両登録番号入力"));
    t.clear();
    focus(e, TextBox(kNumber));
    return false;
}

// Serves both code fields. The length decides first: 8, 9, 11 or 12 characters are an address
// code, and only other lengths are examined as "D" plus a dealer number.
ScreenOutcome<> addressCodeLeave(ReserveEntry& e, int index, const PostalLookup& postal)
{
    const bool requester = index == kReqCode;
    EntryTextField& code = e.f.imText1[size_t(index)];
    const int nameField = requester ? kReqName : kUserName;
    const int addrField = requester ? kReqAddr : kUserAddr;
    const QString text = code.Text.trimmed();
    const qsizetype len = text.size();
    // Lowered before the search, so that leaving the field again after a code was found does not
    // overwrite what the clerk has since corrected.
    e.s.AddrCodeTyped = false;
    if (len == 8 || len == 11 || len == 9 || len == 12) {
        // Lengths 8 and 11 carry a two-digit city part, 9 and 12 a three-digit one.
        const int digits = (len == 8 || len == 11) ? 2 : 3;
        QString address;
        // Three-digit codes are searched only when the system is set to them; otherwise the
        // address stays empty and the steps below go on with that.
        if (digits == 2 || runState().CityCodeDigits == 3) {
            AddressRec rec;
            rec.住所コード = text.leftJustified(12, u' ', true);
            int msg = -1;
            // An unknown prefecture is a code not found (its message shown); the city and town levels,
            // which need the prefecture's jurisdiction, are not searched then.
            DbResult r = Address_Lookup(digits, 0, rec, msg, 1, 0);
            if (r == DbOk)
                r = Address_Lookup(digits, 0, rec, msg, 0, 0);
            // Not found is no reason to close: the address is then made of whatever names the
            // record holds.
            if (r != DbOk && r != DbNotFound) {
                return ScreenOutcome<>::close();
            }
            address = rec.都道府県名 + rec.市区郡名 + rec.町村小字名;
        }
        // Only the requester has a postal code field, so only there does the postal lookup
        // complete the address and its code together.
        if (requester && postal) {
            const auto [addr, postCode] = postal(address, e.f.imText1[kReqPostal].Text);
            setText(e, kReqAddr, addr);
            setText(e, kReqPostal, postCode);
        } else {
            setText(e, addrField, address);
        }
        focus(e, TextBox(addrField));
        return {};
    }
    // Neither an address code nor a dealer code: the entry is dropped. The length test comes first
    // and keeps `text[0]` from being read on an empty text.
    if (len < 2 || (text[0] != u'D' && text[0] != u'd')) {
        setText(e, index, QString());
        return {};
    }
    QString digits = text.mid(1);
    if (!Digits_Check(digits, int16_t(digits.size()))) {
        Msg_Exclamation(QStringLiteral("最初の D または d を除き数字以外のﾃﾞｨｰﾗｰｺｰﾄﾞは無効です｡"),
                        QStringLiteral("ﾃﾞｨｰﾗｰ検索"));
        // The refused code stays in the field, so the clerk can correct it instead of typing it
        // anew.
        focus(e, TextBox(index));
        return {};
    }
    DealerRec dealer;
    dealer.コード = int32_t(digits.toLongLong());
    int msg = -1;
    const DbResult r = Dealer_Lookup(0, dealer, msg);
    if (r != DbOk && r != DbNotFound) {
        return ScreenOutcome<>::close();
    }
    setText(e, nameField, dealer.名称);
    setText(e, addrField, dealer.住所);
    // The focus goes to the first thing still missing, name before address. With both filled it
    // moves past them, to the phone for a requester or to the first registration date for a user.
    if (e.f.imText1[size_t(nameField)].Text.isEmpty())
        focus(e, TextBox(nameField));
    else if (e.f.imText1[size_t(addrField)].Text.isEmpty())
        focus(e, TextBox(addrField));
    else
        focus(e, requester ? TextBox(kReqPhone) : DateBox(kFirstReg));
    return {};
}

// Relies on the plate fields having consecutive indexes from kOffice to kNumber.
bool isPlateField(int index)
{
    return index >= kOffice && index <= kNumber;
}

} // namespace

ScreenOutcome<> Entry_TextLeave(ReserveEntry& e, int index, const PostalLookup& postal)
{
    EntryState& s = e.s;
    // While a cancel is under way, no check or search may hold the clerk in the form.
    if (s.CancelArmed)
        return {};
    switch (index) {
    case kWorkKind:
    case kArrival:
    case kStaff:
        // The choice of 該当なし holds only for this stay in the field; on the next entry the list is
        // offered again.
        s.NoneChosen = false;
        break;
    case kCarName:
        s.NoneChosen = false;
        // After a failed search, a newly entered car name repeats it in that car's database, this
        // time by model number without regard to the category.
        if (s.CarNameTyped && s.ModelRetryByName)
            CarModel_Search(e, e.f.imText1[kModelNo].Text, e.f.imText1[kClassCode].Text, true, true);
        s.CarNameTyped = false;
        s.ModelRetryByName = false;
        return {};
    case kNumber:
        // A refused number must not reach Vehicle_Prefill, which would search with an incomplete
        // registration number.
        if (!numberLeave(e))
            return {};
        break;
    case kReqCode:
    case kUserCode:
        return s.AddrCodeTyped ? addressCodeLeave(e, index, postal) : ScreenOutcome<>::stay();
    case kModelNo:
    case kClassCode:
        if (s.ModelNoTyped) {
            setText(e, kModelNo, format5(e.f.imText1[kModelNo].Text));
            const QString cls = e.f.imText1[kClassCode].Text.trimmed();
            setText(e, kClassCode, cls.isEmpty() ? cls : vb::Format(QVariant(cls), QStringLiteral("0000")));
            // Must follow both setText calls, since their change rule raises the flag again. "123"
            // and "45" become "00123" and "0045" and the flag drops; while either is empty it
            // stays up, so the pair is formatted on a later leave.
            s.ModelNoTyped = e.f.imText1[kModelNo].Text.isEmpty() || e.f.imText1[kClassCode].Text.isEmpty();
        }
        return {};
    default:
        break;
    }
    // For a plate field, a false from Vehicle_Prefill closes the form. For other fields the first
    // test fails and nothing is read.
    return ScreenOutcome<>::closeWhen(isPlateField(index) && !Vehicle_Prefill(e, env::today()));
}

void Entry_AddressDown(ReserveEntry& e, const PostalLookup& postal)
{
    if (!postal)
        return;
    // Noted before the lookup fills the field. An address already entered is kept, and only its
    // postal code is replaced.
    const bool empty = e.f.imText1[kReqAddr].Text.isEmpty();
    const auto [addr, postCode] = postal(e.f.imText1[kReqAddr].Text, e.f.imText1[kReqPostal].Text);
    if (empty) {
        setText(e, kReqAddr, addr);
        setText(e, kReqPostal, QString());
    }
    setText(e, kReqPostal, postCode);
    focus(e, TextBox(kReqAddr));
}

// With an address present this only moves on to the postal code. An empty one is looked up from
// the postal code, after which the focus goes to the phone.
void Entry_AddressEnter(ReserveEntry& e, const PostalLookup& postal)
{
    if (!e.f.imText1[kReqAddr].Text.isEmpty()) {
        focus(e, TextBox(kReqPostal));
        return;
    }
    if (postal) {
        const auto [addr, postCode] = postal(QString(), e.f.imText1[kReqPostal].Text);
        setText(e, kReqAddr, addr);
        setText(e, kReqCode, QString());
        // Emptying the code has just raised this flag through the change rule; left up, leaving
        // that field would start a search.
        e.s.AddrCodeTyped = false;
        setText(e, kReqPostal, postCode);
    }
    focus(e, TextBox(kReqPhone));
}

void Entry_CodeListClosed(ReserveEntry& e, int index, bool taken)
{
    EntryTextField& f = e.f.imText1[size_t(index)];
    // The chosen entry arrives as if typed: its change rule runs.
    Entry_TextChange(e, index);
    // Remembers that 該当なし was picked on purpose, so that Entry_FocusIn does not open the list
    // again at once.
    if (taken && f.Text == kNone)
        e.s.NoneChosen = true;
    // The change rule turns "0" into an empty text for the office, work kind and arrival only, so
    // "0" is tested here for the car name and staff.
    if (f.Text.isEmpty() || f.Text == QStringLiteral("0")) {
        focus(e, TextBox(index));
    } else {
        switch (index) {
        case kOffice:
            // Without plates the class number and kana are locked, so the focus skips to the
            // serial number.
            focus(e, TextBox(f.Text == kNoPlates ? kNumber : kClassNo));
            break;
        case kWorkKind:
            focus(e, DateBox(kPlannedDay));
            break;
        case kArrival:
            focus(e, {ReserveControl::SSCheck1, 0});
            break;
        case kCarName:
            focus(e, TextBox(kModel));
            break;
        case kStaff:
            focus(e, TextBox(kMemo));
            break;
        default:
            // An entry taken has moved the focus on to the next field already.
            if (!taken)
                focus(e, TextBox(index));
            break;
        }
    }
    e.s.CodeListReturn = false;
}

// To be called only for a value outside 0 to 9999999: anything not negative is reported as too
// large. The box is emptied and keeps the focus.
void Entry_MileageOutOfRange(ReserveEntry& e, qint64 typed)
{
    const bool below = typed < 0;
    Msg_Critical((below ? QStringLiteral("0を下回る値を入力する事は出来ません｡")
                        : QStringLiteral("9999999を超える値を入力する事は出来ません｡")) +
                     u'\r' + QStringLiteral("走行距離を正しく入力して下さい｡"),
                 QStringLiteral("走行距離入力"));
    e.f.ImNumber1.reset();
    focus(e, {ReserveControl::ImNumber1, 0});
}

// Moves a past expiry on by whole inspection periods until it is today or later. With today 1 June
// 2024, 10 May 2022 becomes 10 May 2025 in one-year steps (kinds 1, 2 and 4) and 10 May 2026 in
// two-year steps. A missing date, or one that is today or later, is returned unchanged.
QDate Expiry_RollForward(const QDate& expiry, int recordKind, const QDate& today)
{
    if (!expiry.isValid() || expiry >= today)
        return expiry;
    const int years = (recordKind == 1 || recordKind == 2 || recordKind == 4) ? 1 : 2;
    QDate d = expiry;
    // Each step starts from the previous result, so 29 February becomes 28 February at the first
    // non-leap year and stays there.
    while (d < today)
        d = d.addYears(years);
    return d;
}

// Returns false for a failed read, a vehicle with a pending booking, or a clerk who declines to
// book again; the caller then closes the form. A missing customer or vehicle row is normal, and
// what the clerk typed stays.
bool Vehicle_Prefill(ReserveEntry& e, const QDate& today)
{
    EntryFields& f = e.f;
    EntryState& s = e.s;
    const QString id = RegNo_Build(f);
    int msg = 0;
    // Only a new booking can clash with a stored one; a correction would find its own row here.
    if (s.FormMode == 0) {
        YoyakuRec read;
        read.車両ID = id;
        const DbResult r = Yoyaku_Access(ModeRead, read, msg, QString(), 0);
        if (r == DbOk) {
            const QString title = QStringLiteral("予約登録");
            // 入庫 0 is a booking whose vehicle has not arrived yet, and a second one beside it is
            // refused outright.
            if (read.入庫 == 0) {
                Msg_Exclamation(QStringLiteral("車両登録番号[") + id +
                                    QStringLiteral("]は既に予約済みです。") + kCrLf,
                                title);
                return false;
            }
            if (Msg_Question(QStringLiteral("車両登録番号[") + id + QStringLiteral("]は既に入庫済みです。") +
                                 kCrLf + QStringLiteral("予約登録しますか？"),
                             title) != AnsYes)
                return false;
            // The arrived reservation is the base of the new one.
            s.yoyaku = read;
            focus(e, TextBox(kWorkKind));
        } else if (r == DbNotFound) {
            s.yoyaku = read;
        } else {
            return false;
        }
    }
    KokyakuRec customer;
    customer.車両ID = id;
    DbResult r = Kokyaku_Access(ModeRead, customer, msg, QString(), 0);
    if (r == DbOk) {
        setText(e, kReqName, customer.依頼者.trimmed());
        setText(e, kReqAddr, customer.依頼者住所.trimmed());
        setText(e, kReqPostal, customer.依頼者郵便番号.trimmed());
        setText(e, kReqPhone, customer.依頼者電話.trimmed());
        setText(e, kUserName, customer.使用者.trimmed());
        setText(e, kUserAddr, customer.使用者住所.trimmed());
        setText(e, kMail, customer.MailAdrs.trimmed());
    } else if (r != DbNotFound) {
        return false;
    }
    s.kokyaku = customer;
    SharyoRec car;
    car.車両ID = id;
    r = Sharyo_Access(ModeRead, car, msg, QString(), 0);
    if (r != DbOk && r != DbNotFound)
        return false;
    s.sharyo = car;
    if (r == DbOk) {
        fillCodeField(e, kWorkKind, car.検査);
        f.imDate1[kFirstReg] = dateOf(car.初度登録);
        // The mileage of the coming visit is not known yet: none, which the box shows empty (as a
        // booking's 0 shows when it is corrected), not 「0 km」.
        f.ImNumber1.reset();
        // The stored expiry may lie before today, so it is moved on by the period that the
        // vehicle's 記録簿 kind gives.
        f.imDate1[kExpiry] = Expiry_RollForward(dateOf(car.車検満了日), car.記録簿, today);
        setText(e, kModelNo, format5(car.型式指定));
        setText(e, kClassCode, car.類別区分);
        // The search needs both numbers. Its result is not checked: when nothing matches, it has
        // told the clerk and asked for the car name, and the prefill still succeeds.
        if (!f.imText1[kModelNo].Text.isEmpty() && !f.imText1[kClassCode].Text.isEmpty())
            CarModel_Search(e, f.imText1[kModelNo].Text, f.imText1[kClassCode].Text, false, true);
    }
    // Comes after the model search, which fills `s.model`, and before setYearOnly, which tests for
    // exactly 1.
    if (s.model.・種別 == 2 && s.sharyo.初度登録月無効 == 255)
        s.sharyo.初度登録月無効 = 1;
    setYearOnly(e);
    // Unlocked first, then locked again if the office calls for it, so a lock left from an earlier
    // vehicle cannot remain.
    f.imText1[kClassNo].Locked = false;
    f.imText1[kKana].Locked = false;
    if (f.imText1[kOffice].Text == kNoPlates)
        lockPlateParts(e, true);
    return true;
}

namespace
{

// Tries one car database. Fields are filled only on a hit, so a miss leaves the form as it was for
// the next name.
bool carModelTry(ReserveEntry& e, const QString& carName, const QString& modelNo, const QString& classNo,
                 bool byName)
{
    e.s.ModelFound = false;
    CarModelRec& m = e.s.model;
    // Reset for each try, so nothing of an earlier vehicle or database is left in the record.
    m = CarModelRec{};
    m.車種コード = CarModel_Code(modelNo, classNo).value_or(0);
    m.型式指定 = modelNo;
    m.類別区分 = classNo;
    int msg = 0;
    if (CarModel_Lookup(byName ? CarModelReadAnyCategory : CarModelRead, m, msg, carName, 0) != DbOk)
        return false;
    fillCodeField(e, kCarName, m.車名コード);
    // fillCodeField has raised this flag through the change rule, though nobody typed the name.
    e.s.CarNameTyped = false;
    setText(e, kModel, m.型式.trimmed());
    e.s.ModelFound = true;
    return true;
}

} // namespace

bool CarModel_Search(ReserveEntry& e, const QString& modelNo, const QString& classNo, bool byName,
                     bool showMessage)
{
    EntryState& s = e.s;
    // While this is set Entry_FocusIn does nothing, so focus changes during the search or its
    // message open no code list.
    s.ModelSearchActive = true;
    s.ModelRetryByName = false;
    const QString carName = e.f.imText1[kCarName].Text.trimmed();
    const QString list = settings::sysIni().CarModelDbList;
    // The entered car name is tried before the configured databases: name A with list "B:C" gives
    // A, B, C. Searching by name tries A alone, and the empty part after its colon is skipped.
    const QString names = carName.isEmpty() ? list : carName + u':' + (byName ? QString() : list);
    QString last;
    for (const QString& name : names.split(u':', Qt::SkipEmptyParts)) {
        last = name;
        if (carModelTry(e, name, modelNo, classNo, byName) && s.ModelFound) {
            s.ModelSearchActive = false;
            focus(e, TextBox(kStaff));
            return true;
        }
    }
    if (showMessage) {
        const QString text =
            byName
                ? QStringLiteral("選択された車名 [") + last + QStringLiteral("] には") + kCrLf +
                      QStringLiteral("型式指定番号［") + modelNo +
                      QStringLiteral("］のデータが見つかりませんでした｡") + kCrLf +
                      QStringLiteral("車名を選択しなおしてからキーボードの[Enter]キーを押して下さい｡") + kCrLf
                : QStringLiteral("型式指定・類別区分番号［") + modelNo + u'-' + classNo +
                      QStringLiteral("］のデータが見つかりませんでした｡") + kCrLf +
                      QStringLiteral("型式指定番号の［") + modelNo +
                      QStringLiteral("］だけが一致する最初のデータを検索しますので") + kCrLf +
                      QStringLiteral("車名を選択してからキーボードの[Enter]キーを押して下さい｡");
        Msg_Critical(text, QStringLiteral("車種検索"));
    }
    s.ModelSearchActive = false;
    // Lets Entry_TextLeave repeat the search once the clerk has entered a car name and left the
    // field.
    s.ModelRetryByName = true;
    focus(e, TextBox(kCarName));
    return false;
}

void Entry_FocusIn(ReserveEntry& e, int index)
{
    EntryState& s = e.s;
    // Both answers belong to this focus change alone, so those of the previous one are dropped
    // before any return.
    s.PassFocusTo.reset();
    s.ListToOpen.reset();
    if (s.ModelSearchActive || index < 0 || index >= int(e.f.imText1.size()))
        return;
    EntryTextField& f = e.f.imText1[size_t(index)];
    const QString trimmed = f.Text.trimmed();
    // Takes off, for example, the blanks that leaving the serial number put in place of its zeros.
    if (trimmed != f.Text)
        setText(e, index, trimmed);
    // A locked plate field cannot be edited, so the focus is passed on to the next open field.
    if ((index == kClassNo || index == kKana) && f.Locked) {
        s.PassFocusTo = Entry_NextField(e, ReserveField{ReserveControl::imText1, index});
        return;
    }
    bool open = false;
    if (index == kOffice)
        open = trimmed.isEmpty();
    else if (index == kWorkKind || index == kArrival || index == kCarName || index == kStaff)
        open =
            trimmed.isEmpty() || ((trimmed == QStringLiteral("該当な") || trimmed == kNone) && !s.NoneChosen);
    if (!open || s.CodeListByMouse)
        return;
    // Holds back one automatic opening and is then used up, so that closing a list does not open
    // it again.
    if (s.CodeListReturn) {
        s.CodeListReturn = false;
        return;
    }
    s.ListToOpen = index;
}

// Built at the first call and shared afterwards; Entry_NextField walks it, so the order of the add
// calls is the order of the Enter key.
const std::vector<ReserveField>& Entry_FocusOrder()
{
    static const std::vector<ReserveField> order = [] {
        std::vector<ReserveField> o;
        const auto add = [&o](const ReserveField& c) { o.push_back(c); };
        for (int i : {kOffice, kClassNo, kKana, kNumber, kWorkKind})
            add(TextBox(i));
        add(DateBox(kPlannedDay));
        add({ReserveControl::imTime1, 0});
        add(TextBox(kArrival));
        add({ReserveControl::SSCheck1, 0});
        for (int i :
             {kReqName, kReqCode, kReqAddr, kReqPostal, kReqPhone, kMail, kUserName, kUserCode, kUserAddr})
            add(TextBox(i));
        add(DateBox(kFirstReg));
        add(DateBox(kExpiry));
        add({ReserveControl::ImNumber1, 0});
        for (int i : {kModelNo, kClassCode, kCarName, kModel, kStaff, kMemo})
            add(TextBox(i));
        add({ReserveControl::SSCommand1, 0});
        return o;
    }();
    return order;
}

std::optional<ReserveField> Entry_NextField(const ReserveEntry& e, const ReserveField& field)
{
    const std::vector<ReserveField>& order = Entry_FocusOrder();
    const auto at = std::find(order.begin(), order.end(), field);
    // The test for end keeps the iterator from stepping past it: an unknown field gives no next
    // field, as the last one does.
    for (auto it = at == order.end() ? at : at + 1; it != order.end(); ++it) {
        const ReserveField& next = *it;
        const bool locked = (next == TextBox(kClassNo) && e.f.imText1[kClassNo].Locked) ||
                            (next == TextBox(kKana) && e.f.imText1[kKana].Locked);
        if (!locked)
            return next;
    }
    return std::nullopt;
}

// The background of a field the focus has left: white for those a booking needs, grey for the
// rest. The kana goes by its lock instead.
quint32 Entry_LeaveBackColour(const ReserveEntry& e, const ReserveField& name)
{
    // Red, green and blue are equal in both values, so they read the same in either byte order.
    constexpr quint32 white = 0xFFFFFF, grey = 0xE0E0E0;
    if (name == TextBox(kKana))
        return e.f.imText1[kKana].Locked ? grey : white;
    static const ReserveField needed[] = {
        TextBox(kOffice),  TextBox(kNumber),   TextBox(kWorkKind),   TextBox(kArrival),
        TextBox(kReqName), TextBox(kReqPhone), DateBox(kPlannedDay), {ReserveControl::imTime1, 0}};
    return std::find(std::begin(needed), std::end(needed), name) != std::end(needed) ? white : grey;
}

} // namespace lm::reservations
