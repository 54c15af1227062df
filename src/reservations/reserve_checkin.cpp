#include "reservations/reserve_checkin.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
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

void Reserve_CheckIn(const QString& carIdDisp)
{
    int msg = 0;
    dao::Transaction t = DaoWs().beginTrans();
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
    YoyakuRec reservation;
    reservation.車両ID = carIdDisp;
    accept(Yoyaku_Access(ModeRead, reservation, msg, QString(), 0), {DbOk});
    reservation.入庫 = 1;
    accept(Yoyaku_Access(ModeWrite, reservation, msg, QString(), 0), {DbOk});
    t.commit();
}

bool Reserve_Cancel(const QString& carIdDisp)
{
    int msg = 0;
    dao::Transaction t = DaoWs().beginTrans();
    YoyakuRec reservation;
    reservation.車両ID = carIdDisp;
    const DbResult r = Yoyaku_Access(ModeDelete, reservation, msg, QString(), 0);
    accept(r, {DbOk, DbNotFound});
    t.commit();
    return r == DbOk;
}

} // namespace lm::reservations
