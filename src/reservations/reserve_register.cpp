// The registration command of the reservation entry screen: required fields, the reservation window and
// the slot's capacity, and the write of the reservation row.

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_entry.h"
#include "reservations/reserve_slots.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/row_edit.h"
#include "store/write_check.h"

namespace lm::reservations
{

namespace
{

using lm::vb::kCrLf;
const QString kCorrection = QStringLiteral("予約修正");

// The first required field left empty, with the name the message gives it.
struct Required {
    ReserveField focus;
    QString name;
};

std::optional<Required> missingField(const EntryFields& f)
{
    const auto empty = [&](int i) { return f.imText1[size_t(i)].Text.trimmed().isEmpty(); };
    if (empty(kOffice))
        return Required{TextBox(kOffice), QStringLiteral("車両登録番号の支局名")};
    if (f.imText1[kOffice].Text != QStringLiteral("中古新規") && empty(kKana))
        return Required{TextBox(kKana), QStringLiteral("車両登録番号のかな")};
    if (empty(kNumber))
        return Required{TextBox(kNumber), QStringLiteral("車両登録番号の４桁番号")};
    if (empty(kWorkKind))
        return Required{TextBox(kWorkKind), QStringLiteral("検査の種類")};
    if (!f.imDate1[kPlannedDay].isValid())
        return Required{DateBox(kPlannedDay), QStringLiteral("入庫予定日")};
    if (!f.imTime1)
        return Required{{ReserveControl::imTime1, 0}, QStringLiteral("入庫予定時刻")};
    if (empty(kArrival))
        return Required{TextBox(kArrival), QStringLiteral("入庫方法")};
    if (empty(kReqName))
        return Required{TextBox(kReqName), QStringLiteral("依頼者氏名")};
    return std::nullopt;
}

QString hhnn(const QString& setting)
{
    const std::optional<QTime> t = ReserveTime_Parse(setting);
    return t ? t->toString(QStringLiteral("hh時mm分")) : setting;
}

QString timeText(const EntryFields& f)
{
    return f.imTime1->toString(QStringLiteral("hh時mm分"));
}

void refuseFullSlot(ReserveEntry& e)
{
    const HolidaySettings& s = holidaySettings();
    Msg_Exclamation(QStringLiteral("入力した時間(") + timeText(e.f) +
                        QStringLiteral(")が該当する時間帯には既に ") +
                        vb::Format(double(s.ReserveCapacity), QStringLiteral("#0")) +
                        QStringLiteral("台 の予約が入っているため、") + kCrLf +
                        QStringLiteral("予約できません。別の時間帯を入力して下さい。"),
                    QStringLiteral("予約登録"));
    e.s.FocusRequest = ReserveField{ReserveControl::imTime1, 0};
}

// The window and the slot's capacity before anything is written; false when refused. A correction's own
// row (`ownId`) is not counted: it leaves its old place.
bool slotFree(ReserveEntry& e, const QString& ownId)
{
    const HolidaySettings& s = holidaySettings();
    runState().WorkAbort = false;
    const int n = Reserve_CountSlot(e.f.imDate1[kPlannedDay].toString(QStringLiteral("yyyy/MM/dd")),
                                    e.f.imTime1->toString(QStringLiteral("HH:mm")), ownId);
    if (n == -1) {
        Msg_Exclamation(QStringLiteral("入力した時間(") + timeText(e.f) + QStringLiteral(")は開始時間(") +
                            hhnn(s.ReserveStartTime) + QStringLiteral(")～終了時間(") +
                            hhnn(s.ReserveEndTime) + QStringLiteral(")に") + kCrLf +
                            QStringLiteral("該当しないため、予約できません。別の時間帯を入力して下さい。"),
                        QStringLiteral("予約登録"));
        e.s.FocusRequest = ReserveField{ReserveControl::imTime1, 0};
        return false;
    }
    if (runState().WorkAbort)
        return false;
    if (n >= s.ReserveCapacity) {
        refuseFullSlot(e);
        return false;
    }
    return true;
}

// The row written, from a copy of the working record (the screen's record changes only once stored).
YoyakuRec filledRecord(const ReserveEntry& e, const QString& id, const QDate& today)
{
    const EntryFields& f = e.f;
    YoyakuRec r = e.s.yoyaku;
    const auto text = [&](int i) { return f.imText1[size_t(i)].Text; };
    r.車両ID = id;
    r.車両No = id;
    r.予約日 = QDateTime(today, QTime(0, 0));
    r.入庫予定日 = QDateTime(f.imDate1[kPlannedDay], QTime(0, 0));
    r.入庫予定時刻 = QDateTime(dao::zeroDate().date(), QTime(f.imTime1->hour(), f.imTime1->minute()));
    r.検査 = uint8_t(CodeOfTag(f.imText1[kWorkKind].Tag));
    r.入庫方法 = uint8_t(CodeOfTag(f.imText1[kArrival].Tag));
    r.代車 = f.SSCheck1 ? 1 : 0;
    // A name or address stored longer than its box takes now (an older database, a mail booking) shows
    // the head the box takes; left as shown, the stored text is kept, not cut by the save.
    const auto kept = [&](int i, print::Box box, const QString& stored) {
        const QString shown = text(i);
        return !stored.isEmpty() && shown == print::Box_Head(box, stored) ? stored : shown;
    };
    r.依頼者 = kept(kReqName, print::Box::CustomerName, e.s.yoyaku.依頼者);
    r.依頼者住所 = kept(kReqAddr, print::Box::CustomerAddress, e.s.yoyaku.依頼者住所);
    r.依頼者郵便番号 = text(kReqPostal);
    r.依頼者電話 = text(kReqPhone);
    r.使用者 = kept(kUserName, print::Box::CustomerName, e.s.yoyaku.使用者);
    r.使用者住所 = kept(kUserAddr, print::Box::CustomerAddress, e.s.yoyaku.使用者住所);
    r.MailAdrs = text(kMail);
    // The month shown is kept one day into it, as the program has always stored it.
    r.初度登録 = f.imDate1[kFirstReg].isValid() ? QDateTime(f.imDate1[kFirstReg].addDays(1), QTime(0, 0))
                                                : dao::zeroDate();
    r.車検満了日 =
        f.imDate1[kExpiry].isValid() ? QDateTime(f.imDate1[kExpiry], QTime(0, 0)) : dao::zeroDate();
    r.走行距離 = int32_t(f.ImNumber1.value_or(0));
    const QString modelNo = text(kModelNo).trimmed(), classNo = text(kClassCode).trimmed();
    if (!modelNo.isEmpty() && !classNo.isEmpty()) {
        const QString shown = vb::Format(QVariant(modelNo), QStringLiteral("00000"));
        // A model number that is no number keeps the code the record has.
        if (const std::optional<int32_t> code = CarModel_Code(shown, classNo))
            r.車種コード = *code;
        r.型式指定 = shown;
        r.類別区分 = classNo;
    }
    r.車名コード = int16_t(CodeOfTag(f.imText1[kCarName].Tag));
    r.型式 = text(kModel);
    r.受付者 = text(kStaff);
    r.メモ = text(kMemo);
    r.入庫 = 0;
    return r;
}

QString bookedText(const QString& id)
{
    return QStringLiteral("車両登録番号[") + id + QStringLiteral("]は既に予約済みです。") + kCrLf;
}

// A correction that moves the reservation to another vehicle: what that vehicle's own row allows.
// Nothing when the correction goes on; else the screen stays (the user said no, or the vehicle is
// booked, or its table is held elsewhere) or closes (a database failure).
std::optional<ScreenOutcome<>> otherVehicleFree(const QString& id)
{
    YoyakuRec other;
    other.車両ID = id;
    int msg = -1;
    const DbResult r = Yoyaku_Access(ModeRead, other, msg, QString(), 0);
    if (r == DbNotFound)
        return std::nullopt;
    if (r != DbOk)
        return ScreenOutcome<>::closeWhen(r != DbLocked);
    if (other.入庫 == 0) {
        Msg_Exclamation(bookedText(id), kCorrection);
        return ScreenOutcome<>::stay();
    }
    if (Msg_Question(QStringLiteral("車両登録番号[") + id + QStringLiteral("]は既に入庫済みです。") + kCrLf +
                         QStringLiteral("予約登録しますか？"),
                     kCorrection) == AnsYes)
        return std::nullopt;
    return ScreenOutcome<>::stay();
}

// Why the write was refused inside its transaction: another pending booking of the vehicle, or the slot
// filled meanwhile.
enum class Refusal { None, Booked, Full };

struct Refused {
    Refusal why;
};

// Inside the write, on the vehicle's row as stored now: a pending booking of another `id` that the write
// would replace refuses it (an arrived row is no booking), and the slot is counted again under the write
// lock, the corrected row's own place left out.
void checkInTransaction(const ReserveEntry& e, const std::optional<YoyakuRec>& now, const QString& id,
                        const QString& ownId, bool countSlot)
{
    if (now && id != ownId && now->入庫 == 0)
        throw Refused{Refusal::Booked};
    if (!countSlot)
        return;
    int msg = 0;
    if (KakushuDB_Open(msg) != 0)
        throw WriteFailed{DbNotOpened};
    const std::optional<ReserveSlot> slot = Reserve_SlotOf(holidaySettings(), *e.f.imTime1);
    if (slot && Reserve_SlotCount(*storeState().KakushuDb, e.f.imDate1[kPlannedDay], *slot, ownId) >=
                    holidaySettings().ReserveCapacity)
        throw Refused{Refusal::Full};
}

// The old row of a moved reservation, deleted inside the registration's transaction.
void deleteMoved(const EntryState& s)
{
    YoyakuRec old;
    old.車両ID = s.ReserveCarId;
    int msg = 0;
    const DbResult r = Yoyaku_Access(ModeDelete, old, msg, QString(), 0);
    if (r != DbNotFound)
        Write_Check(r);
}

// The booking as stored now, read inside the save's transaction; nothing when it is gone.
std::optional<YoyakuRec> bookingNow(const QString& id)
{
    YoyakuRec now;
    now.車両ID = id;
    int msg = 0;
    const DbResult r = Yoyaku_Access(ModeRead, now, msg, QString(), 0);
    if (r == DbNotFound)
        return std::nullopt;
    Write_Check(r);
    return now;
}

// A correction the guard refused: said, and the screen reloads. A booking checked in or cancelled on
// another workstation is no longer this screen's to correct: the screen goes back to the list. A booking
// changed there is offered: Yes shows the stored values, No keeps what was typed; either way the next
// 予約修正 compares with the row as stored now.
ScreenOutcome<> refuseCorrection(ReserveEntry& e, const RowGuard& g, const std::optional<YoyakuRec>& stored)
{
    EntryState& s = e.s;
    const QString name = QStringLiteral("予約【") + s.ReserveCarId.trimmed() + QStringLiteral("】");
    if (g.outcome == RowGuard::Gone) {
        Msg_Exclamation(Row_RefusalText(g, name), e.f.Caption);
        return ScreenOutcome<>::close();
    }
    if (stored && stored->入庫 != 0) {
        Msg_Exclamation(QStringLiteral("車両登録番号[") + s.ReserveCarId +
                            QStringLiteral("]は他の端末で入庫処理されています。"),
                        e.f.Caption);
        return ScreenOutcome<>::close();
    }
    const bool show =
        Msg_Question(Row_RefusalText(g, name) + kCrLf + QStringLiteral("保存されている内容を表示しますか？"),
                     e.f.Caption) == AnsYes;
    if (stored) {
        if (show)
            Entry_FillFromBooking(e, *stored);
        s.yoyaku = *stored;
    }
    return {};
}

// What a refusal inside the write says; the screen stays open.
void sayRefusal(ReserveEntry& e, Refusal why, const QString& id)
{
    if (why == Refusal::Booked)
        Msg_Exclamation(bookedText(id), e.s.FormMode == 0 ? QStringLiteral("予約登録") : kCorrection);
    else if (why == Refusal::Full)
        refuseFullSlot(e);
}

} // namespace

ScreenOutcome<> Entry_Register(ReserveEntry& e, const QDate& today, const std::function<void()>& rowWritten)
{
    EntryState& s = e.s;
    if (const std::optional<Required> missing = missingField(e.f)) {
        Msg_Exclamation(QStringLiteral("[") + missing->name + QStringLiteral("] が入力されていません。"),
                        e.f.Caption);
        s.FocusRequest = missing->focus;
        return {};
    }
    const bool newReservation = s.FormMode == 0;
    // A correction that keeps its day and time keeps its place; one that moves is a new booking of the
    // slot, its own row not counted.
    const bool moves = newReservation || e.f.imDate1[kPlannedDay] != s.yoyaku.入庫予定日.date() ||
                       QTime(e.f.imTime1->hour(), e.f.imTime1->minute()) != s.yoyaku.入庫予定時刻.time();
    const QString ownId = newReservation ? QString() : s.ReserveCarId;
    if (moves && !slotFree(e, ownId))
        return {};
    const QString id = RegNo_Build(e.f);
    const bool moved = !newReservation && id != s.ReserveCarId;
    if (moved) {
        if (Msg_Question(QStringLiteral("車両登録番号[") + s.ReserveCarId + QStringLiteral("] を") + kCrLf +
                             QStringLiteral("[ ") + id + QStringLiteral("] に変更します。") + kCrLf +
                             QStringLiteral("よろしいですか。"),
                         kCorrection) != AnsYes)
            return {};
        if (const std::optional<ScreenOutcome<>> stops = otherVehicleFree(id))
            return *stops;
    }
    YoyakuRec row = filledRecord(e, id, today);
    if (!newReservation) {
        // A correction writes the boxes the clerk changed from what they showed: a box left alone keeps the
        // value as stored, not the form it shows (the first registration's month, a model number with its
        // zeros). The day of booking is the correction's own.
        ReserveEntry opened;
        opened.s = s;
        Entry_FillFromBooking(opened, s.yoyaku);
        row = Row_Merge(filledRecord(opened, s.ReserveCarId, today), row, s.yoyaku, Yoyaku_Fields()).row;
        row.予約日 = QDateTime(today, QTime(0, 0));
    }
    // One transaction: the rows read again and the slot counted again under the write lock, so that
    // another workstation's booking, check-in or change made since this screen read them is met, never
    // written over; the old row of a moved reservation goes only with the new one written. A correction
    // is the guarded save of a row two workstations edit: the booking as stored now must be the one the
    // screen opened.
    Refusal refusal = Refusal::None;
    RowGuard guard;
    std::optional<YoyakuRec> stored;
    // The row is written only after the checks on it as stored now; the old row of a moved reservation
    // goes only with the new one written.
    const auto write = [&] {
        Yoyaku_Book(row, [&](const std::optional<YoyakuRec>& now) {
            checkInTransaction(e, now, id, ownId, moves);
            if (moved)
                deleteMoved(s);
            if (rowWritten)
                rowWritten();
        });
    };
    const DbResult r = Writes_InTransactionQuiet(
        [&] {
            try {
                if (newReservation) {
                    write();
                    return;
                }
                guard = Row_SaveIfUnchanged(
                    DaoWs(), s.yoyaku, Yoyaku_Fields(), [&] { return bookingNow(s.ReserveCarId); }, write,
                    &stored);
            } catch (const Refused& why) {
                refusal = why.why;
            }
            if (guard.outcome == RowGuard::Failed)
                throw WriteFailed{guard.result};
        },
        QStringLiteral("各種データ データベース"));
    AllDB_Close();
    if (refusal != Refusal::None) {
        sayRefusal(e, refusal, id);
        return {};
    }
    if (guard.outcome == RowGuard::Changed || guard.outcome == RowGuard::Gone) {
        return refuseCorrection(e, guard, stored);
    }
    if (r == DbOk)
        s.yoyaku = row;
    return ScreenOutcome<>::closeWhen(r != DbLocked);
}

} // namespace lm::reservations
