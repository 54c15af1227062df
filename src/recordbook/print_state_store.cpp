#include "recordbook/print_state_store.h"

#include "platform/dao/dao.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/write_check.h"

namespace lm::recordbook
{

namespace
{

QDateTime storedDate(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : dao::zeroDate();
}

// Runs the writes in one transaction; a failure rolls back and gives its result.
template <typename Body> DbResult inTransaction(Body&& body)
{
    return Writes_InTransaction(QStringLiteral("記録簿印字"), std::forward<Body>(body));
}

// The job's index row as stored now.
IndexRec readIndex(const QString& carId)
{
    IndexRec idx;
    idx.車両ID = carId;
    int msg = 1;
    Write_Check(Index_Access(ModeRead, idx, msg));
    return idx;
}

// The index row's own columns set on the row as stored now.
void updateIndex(const QString& carId, const std::function<void(IndexRec& now)>& change)
{
    IndexRec key;
    key.車両ID = carId;
    JobRow_Update(key, change, 1);
}

} // namespace

DbResult PrintState_SaveValues(PrintStateFill& f, const QString& carId)
{
    return inTransaction([&] {
        const IndexRec idx = readIndex(carId);
        int msg = 1;
        // The values the screen changed since it read the rows, on the rows as stored now.
        PrintRecords& r = f.records;
        if (f.writeSharyo) {
            r.sharyo.車両ID = carId;
            r.sharyo = JobRow_Save(f.opened.sharyo, r.sharyo, {}, msg);
        }
        if (f.writeKensa) {
            r.kensa.車両ID = carId;
            r.kensa.VisitSlot = idx.入庫回数;
            r.kensa = JobRow_Save(f.opened.kensa, r.kensa, {}, msg);
        }
        if (f.writeHoken) {
            r.hoken.車両ID = carId;
            r.hoken = JobRow_Save(f.opened.hoken, r.hoken, {}, msg);
        }
        updateIndex(carId, [&](IndexRec& now) {
            if (f.writeOrderNo)
                now.受注番号 = f.records.index.受注番号;
            now.進捗状況1 = int32_t(f.valueBits.apply1(uint32_t(now.進捗状況1)));
            now.進捗状況2 = int32_t(f.valueBits.apply2(uint32_t(now.進捗状況2)));
        });
    });
}

DbResult PrintState_Mark(const QString& carId, const StepBits& bits, const TallyValues* tally)
{
    return inTransaction([&] {
        if (tally) {
            JuryoShukeiRec row;
            row.車両ID = carId;
            int quiet = 1;
            const DbResult r = JuryoShukei_Access(ModeRead, row, quiet, QString(), 0);
            if (r != DbOk && r != DbNotFound)
                throw WriteFailed{r};
            row.車両ID = carId;
            row.車検満了日 = storedDate(tally->expiry);
            row.完成検査日 = storedDate(tally->completion);
            row.旧ナンバープレート = tally->oldPlate;
            int msg = 1;
            Write_Check(JuryoShukei_Access(ModeWrite, row, msg, QString()));
        }
        updateIndex(carId, [&](IndexRec& now) {
            now.進捗状況1 = int32_t(bits.apply1(uint32_t(now.進捗状況1)));
            now.進捗状況2 = int32_t(bits.apply2(uint32_t(now.進捗状況2)));
        });
    });
}

} // namespace lm::recordbook
