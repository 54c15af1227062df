// The registration command of the reservation entry screen: required fields, the reservation window and
// the slot's capacity, and the write of the reservation row.

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_entry.h"
#include "reservations/reserve_slots.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::reservations
{

namespace
{

using lm::vb::kCrLf;
const QString kCorrection = QStringLiteral("予約修正");

// The first required field left empty, with the name the message gives it.
struct Required {
    QString focus;
    QString name;
};

std::optional<Required> missingField(const EntryFields& f)
{
    const auto empty = [&](int i) { return f.imText1[size_t(i)].Text.trimmed().isEmpty(); };
    if (empty(kOffice))
        return Required{TextFieldName(kOffice), QStringLiteral("車両登録番号の支局名")};
    if (f.imText1[kOffice].Text != QStringLiteral("中古新規") && empty(kKana))
        return Required{TextFieldName(kKana), QStringLiteral("車両登録番号のかな")};
    if (empty(kNumber))
        return Required{TextFieldName(kNumber), QStringLiteral("車両登録番号の４桁番号")};
    if (empty(kWorkKind))
        return Required{TextFieldName(kWorkKind), QStringLiteral("検査の種類")};
    if (!f.imDate1[kPlannedDay].isValid())
        return Required{DateFieldName(kPlannedDay), QStringLiteral("入庫予定日")};
    if (!f.imTime1)
        return Required{QStringLiteral("imTime1"), QStringLiteral("入庫予定時刻")};
    if (empty(kArrival))
        return Required{TextFieldName(kArrival), QStringLiteral("入庫方法")};
    if (empty(kReqName))
        return Required{TextFieldName(kReqName), QStringLiteral("依頼者氏名")};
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
    e.s.FocusRequest = QStringLiteral("imTime1");
}

// The window and the slot's capacity before anything is written; false when refused.
bool slotFree(ReserveEntry& e)
{
    const HolidaySettings& s = holidaySettings();
    runState().WorkAbort = false;
    const int n = Reserve_CountSlot(e.f.imDate1[kPlannedDay].toString(QStringLiteral("yyyy/MM/dd")),
                                    e.f.imTime1->toString(QStringLiteral("HH:mm")));
    if (n == -1) {
        Msg_Exclamation(QStringLiteral("入力した時間(") + timeText(e.f) + QStringLiteral(")は開始時間(") +
                            hhnn(s.ReserveStartTime) + QStringLiteral(")～終了時間(") +
                            hhnn(s.ReserveEndTime) + QStringLiteral(")に") + kCrLf +
                            QStringLiteral("該当しないため、予約できません。別の時間帯を入力して下さい。"),
                        QStringLiteral("予約登録"));
        e.s.FocusRequest = QStringLiteral("imTime1");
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
    r.依頼者 = text(kReqName);
    r.依頼者住所 = text(kReqAddr);
    r.依頼者郵便番号 = text(kReqPostal);
    r.依頼者電話 = text(kReqPhone);
    r.使用者 = text(kUserName);
    r.使用者住所 = text(kUserAddr);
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

// A correction that moves the reservation to another vehicle: what that vehicle's own row allows.
// False stays on the screen (the user said no, or the vehicle is booked); the screen closes on a
// database failure.
bool otherVehicleFree(ReserveEntry& e, const QString& id)
{
    YoyakuRec other;
    other.車両ID = id;
    int msg = -1;
    const DbResult r = Yoyaku_Access(ModeRead, other, msg, QString(), 0);
    if (r == DbNotFound)
        return true;
    if (r != DbOk) {
        e.s.Close = r != DbLocked;
        return false;
    }
    if (other.入庫 == 0) {
        Msg_Exclamation(QStringLiteral("車両登録番号[") + id + QStringLiteral("]は既に予約済みです。") +
                            kCrLf,
                        kCorrection);
        return false;
    }
    return Msg_Question(QStringLiteral("車両登録番号[") + id + QStringLiteral("]は既に入庫済みです。") +
                            kCrLf + QStringLiteral("予約登録しますか？"),
                        kCorrection) == AnsYes;
}

} // namespace

void Entry_Register(ReserveEntry& e, const QDate& today)
{
    EntryState& s = e.s;
    s.Close = false;
    if (const std::optional<Required> missing = missingField(e.f)) {
        Msg_Exclamation(QStringLiteral("[") + missing->name + QStringLiteral("] が入力されていません。"),
                        e.f.Caption);
        s.FocusRequest = missing->focus;
        return;
    }
    const bool newReservation = s.FormMode == 0;
    if (newReservation && !slotFree(e))
        return;
    const QString id = RegNo_Build(e.f);
    const bool moved = !newReservation && id != s.ReserveCarId;
    if (moved) {
        if (Msg_Question(QStringLiteral("車両登録番号[") + s.ReserveCarId + QStringLiteral("] を") + kCrLf +
                             QStringLiteral("[ ") + id + QStringLiteral("] に変更します。") + kCrLf +
                             QStringLiteral("よろしいですか。"),
                         kCorrection) != AnsYes)
            return;
        if (!otherVehicleFree(e, id))
            return;
    }
    YoyakuRec row = filledRecord(e, id, today);
    // One transaction: the old row of a moved reservation goes only with the new one written, and the
    // slot is counted again under the write lock, so two workstations cannot both take its last place.
    DbResult r = DbOk;
    try {
        dao::Transaction t = DaoWs().beginTrans();
        int msg = -1;
        if (moved) {
            YoyakuRec old;
            old.車両ID = s.ReserveCarId;
            r = Yoyaku_Access(ModeDelete, old, msg, QString(), 0);
            if (r == DbNotFound)
                r = DbOk;
        }
        if (r == DbOk && reserveWriteProbe())
            reserveWriteProbe()();
        if (r == DbOk && newReservation) {
            msg = 0;
            if (KakushuDB_Open(msg) != 0)
                throw DbError::fromResult(DbNotOpened, QStringLiteral("各種データ"), QStringLiteral("F予約"));
            const std::optional<ReserveSlot> slot = Reserve_SlotOf(holidaySettings(), *e.f.imTime1);
            if (slot && Reserve_SlotCount(*storeState().KakushuDb, e.f.imDate1[kPlannedDay], *slot) >=
                            holidaySettings().ReserveCapacity) {
                t.rollback();
                refuseFullSlot(e);
                return;
            }
            msg = -1;
        }
        if (r == DbOk)
            r = Yoyaku_Access(ModeWrite, row, msg);
        if (r != DbOk) {
            t.rollback();
        } else {
            t.commit();
        }
    } catch (const dao::DaoError& err) {
        // A commit or a count that met another workstation's lock: reported, the screen stays for a retry.
        r = Frame_ResultOf(err);
        Err_Raise(r, QStringLiteral("各種データ"), QStringLiteral("F予約"));
        DbError_Report(QStringLiteral("各種データ データベース"));
    } catch (const DbError& err) {
        r = err.number() - ErrBase;
        err.raise();
        DbError_Report(QStringLiteral("各種データ データベース"));
    }
    if (r == DbOk)
        s.yoyaku = row;
    s.Close = r != DbLocked;
}

} // namespace lm::reservations
