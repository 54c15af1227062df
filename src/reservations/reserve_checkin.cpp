#include "reservations/reserve_checkin.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/row_edit.h"
#include "store/yoyaku_table.h"

namespace lm::reservations
{

namespace
{

// An accessor result other than those the step accepts ends the transaction.
void accept(DbResult r, std::initializer_list<DbResult> accepted)
{
    for (DbResult a : accepted)
        if (r == a)
            return;
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

} // namespace

int CheckIn_VisitCount(const QString& carIdDisp)
{
    int msg = 0;
    KokyakuRec customer;
    customer.車両ID = carIdDisp;
    const DbResult r = Kokyaku_Access(ModeRead, customer, msg, QString(), 0);
    accept(r, {DbOk, DbNotFound});
    if (r == DbNotFound)
        return 1;
    std::array<double, 6> dates{};
    for (size_t i = 1; i <= 5; ++i)
        dates[i] = vb::toSerial(customer.受付日[i]);
    return CountFilled5(dates) + 1;
}

BookingStep Reserve_CheckIn(const QString& carIdDisp, YoyakuRec* checkedIn)
{
    int msg = 0;
    // Both files are opened (past their wait for other computers) before the transaction, so that it
    // takes their write locks together at its start: a file opened inside it would wait for the others'
    // lock entries while this one holds the first file's write lock, and another workstation waiting for
    // that lock would wait with it until its time-out.
    IndexDB_Open(msg);
    KakushuDB_Open(msg);
    dao::Transaction t = DaoWs().beginTrans();
    YoyakuRec reservation;
    reservation.車両ID = carIdDisp;
    const DbResult found = Yoyaku_Access(ModeRead, reservation, msg, QString(), 0);
    accept(found, {DbOk, DbNotFound});
    if (found == DbNotFound)
        return BookingStep::Gone;
    if (reservation.入庫 != 0)
        return BookingStep::Arrived;
    IndexRec index;
    index.車両ID = carIdDisp;
    const DbResult r = Index_Access(ModeRead, index, msg, QString(), 0);
    accept(r, {DbOk, DbNotFound});
    // A vehicle already on the board keeps its job; another gets a new row.
    if (r == DbNotFound) {
        index.車両ID = carIdDisp;
        index.入庫回数 = uint8_t(CheckIn_VisitCount(carIdDisp));
        accept(Index_Access(ModeWrite, index, msg, QString(), 0), {DbOk});
    }
    // The check-in owns 入庫 alone; the row is the one read in this transaction.
    reservation.入庫 = 1;
    accept(Yoyaku_Access(ModeWrite, reservation, msg, QString(), 0), {DbOk});
    t.commit();
    if (checkedIn)
        *checkedIn = reservation;
    return BookingStep::Done;
}

QStringList Reserve_ShownColumns()
{
    return {QStringLiteral("入庫予定日"), QStringLiteral("入庫予定時刻"), QStringLiteral("依頼者"),
            QStringLiteral("依頼者住所"), QStringLiteral("依頼者電話"),   QStringLiteral("入庫方法"),
            QStringLiteral("検査"),       QStringLiteral("代車"),         QStringLiteral("入庫")};
}

BookingStep Reserve_Cancel(const QString& carIdDisp, const YoyakuRec& shown)
{
    std::optional<YoyakuRec> now;
    const RowGuard g = Row_SaveIfUnchanged(
        DaoWs(), shown, Row_Only(Yoyaku_Fields(), Reserve_ShownColumns()),
        [&]() -> std::optional<YoyakuRec> {
            YoyakuRec r;
            r.車両ID = carIdDisp;
            int msg = 0;
            const DbResult found = Yoyaku_Access(ModeRead, r, msg, QString(), 0);
            accept(found, {DbOk, DbNotFound});
            return found == DbOk ? std::optional<YoyakuRec>(r) : std::nullopt;
        },
        [&] {
            YoyakuRec r;
            r.車両ID = carIdDisp;
            int msg = 0;
            accept(Yoyaku_Access(ModeDelete, r, msg, QString(), 0), {DbOk});
        },
        &now);
    switch (g.outcome) {
    case RowGuard::Saved:
        return BookingStep::Done;
    case RowGuard::Gone:
        return BookingStep::Gone;
    case RowGuard::Changed:
        return now && now->入庫 != 0 ? BookingStep::Arrived : BookingStep::Changed;
    case RowGuard::Failed:
        break;
    }
    throw DbError::fromResult(g.result, storeState().AccDbName, storeState().AccTblName);
}

QString BookingStep_Text(BookingStep step, const QString& carIdDisp)
{
    const QString name = QStringLiteral("予約【") + carIdDisp.trimmed() + QStringLiteral("】");
    switch (step) {
    case BookingStep::Arrived:
        return QStringLiteral("車両登録番号[") + carIdDisp + QStringLiteral("]は既に入庫済みです。");
    case BookingStep::Gone:
        return Row_RefusalText(RowGuard{RowGuard::Gone, {}, DbOk}, name);
    case BookingStep::Changed:
        // The list is read again after the refusal: the clerk looks at the booking as it is now.
        return name + QStringLiteral("は他の端末で変更されています｡\r\n表示し直した内容を確認して下さい｡");
    case BookingStep::Done:
        break;
    }
    return QString();
}

} // namespace lm::reservations
