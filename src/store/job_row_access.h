#pragma once
// The passes shared by the accessors of tables that keep a copy of a vehicle's rows in インデックス.mdb
// while the vehicle is on the board: the index probe, the choice of the database of each pass, the
// one-row modes (read, write, delete, re-key) and the re-key of both copies in one transaction.

#include "store/accessor_frame.h"
#include "store/record_fields.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace lm
{

// Index_Access mode 8 for a vehicle, with a message flag of its own (-1): the result (0 on the board,
// 4 not on the board, else a failure it has reported) and the row's 入庫回数.
struct IndexProbe {
    DbResult result = DbOk;
    uint8_t visit = 0;
};
IndexProbe Index_Probe(const QString& carIdDisp);

// One job's accesses (the index, customer, vehicle and inspection accessors of one vehicle, read or
// saved): while one lives, the index probe of a vehicle is made once and answers the accessors after it.
// A probe is kept for the transaction or shared read it was made under: inside a transaction the index
// file is this workstation's from its first use, and outside one the scope holds a shared read
// (dao::Workspace::ReadTogether), so that no other workstation changes the index meanwhile; a question
// to the user, which ends the shared read, or the end of the transaction, ends the kept probe. The index
// accessor's own reads keep what they found, and its writes forget it. Scopes nest.
class JobAccess
{
public:
    JobAccess();
    ~JobAccess();
    JobAccess(const JobAccess&) = delete;
    JobAccess& operator=(const JobAccess&) = delete;

private:
    std::optional<dao::Workspace::ReadTogether> reads_;
};

// What an index accessor call found or made for the vehicle `carIdDisp` (0 on the board with its 入庫回数,
// 4 not on the board): kept while a JobAccess lives. Index_ForgetProbe drops it.
void Index_KeepProbe(const QString& carIdDisp, const IndexProbe& probe);
void Index_ForgetProbe();

// One pass on a job database as Frame_Run runs it, except that only a failure is reported (never a
// result 0 or 4), under `*tableInHand` when given (the table being processed), else under `table`. AccDbName
// and AccTblName are set on every return.
DbResult Row_Run(JobDb db, const QString& table, int& ShowMsg, CallRef<DbResult(dao::Database&)> work,
                 const QString* tableInHand = nullptr);

// Database of one pass of a table with a board copy, found by the index probe when `probes` is set: the
// board copy (インデックス.mdb) on the first pass of a vehicle on the board when `boardRowInHand(visit)`
// says its row is the one in hand, else `history`. nullopt after a failed probe (its result in `failed`,
// AccDbName and AccTblName set to the index database and `table`).
std::optional<JobDb> Row_PassDb(bool probes, const QString& carIdDisp, const QString& table, JobDb history,
                                bool firstPass, CallRef<bool(uint8_t visit)> boardRowInHand,
                                DbResult& failed);

// Where a pass of a re-key failed: database and table for the report, and whether the failure was
// reported already (by the index probe, which reports its own errors).
struct PassFailure {
    QString db;
    QString table;
    bool reported = false;
};

// Runs the passes of a call that changes both copies of a vehicle (re-key, delete of every visit) as one
// transaction of the workspace, so a failure leaves every file as it was. The databases in `preopen` are
// opened first, so a wait for another computer's lock never happens inside the transaction. `passes`
// runs with a silent message flag and returns the result of the last pass; a result other than 0 and 4
// rolls everything back and is only then reported (when ShowMsg is -1). AccTblName ends as `table`.
DbResult Rekey_InTransaction(const QVector<JobDb>& preopen, const QString& table, int& ShowMsg,
                             const std::function<DbResult(int& passShowMsg, PassFailure& failure)>& passes);

// A set of accessor modes, held in the description without room of its own: a table's description is
// made on every call of its accessor.
struct ModeSet {
    unsigned bits = 0;
    ModeSet(std::initializer_list<int> modes)
    {
        for (const int m : modes)
            bits |= 1u << unsigned(m);
    }
    bool contains(int mode) const { return mode >= 0 && mode < 32 && ((bits >> unsigned(mode)) & 1u) != 0; }
};

// A one-row-per-vehicle table with a copy in インデックス.mdb (or, for a table that lives only in the
// history database, without one).
struct RowTable {
    QString table;                      // "F顧客"
    JobDb history = JobDb::Kakushu;     // database of the vehicles not in progress
    bool indexCopy = true;              // false: always the history database, no probe
    ModeSet readOnlyModes{ModeRead};    // modes that open the table read-only
    bool clearOnReadMiss = true;        // mode 0 without a row clears the record
    bool notFoundOnlyInHistory = false; // the not-found message only on the history database
    bool notFoundFromKey = false;       // the message shows the display form rebuilt from the key
    bool rekeyMissNotFound = false;     // mode 6 without a row takes the not-found path (answers 4)
};

// What a table adds to the frame.
struct RowHandlers {
    std::function<void()> clear;                     // the clear step
    std::function<void(const dao::Recordset&)> read; // the read step (after the clear step)
    // The read step from the found row's cells as the engine holds them (Recordset::findFirstTaking),
    // used by mode 0 in place of `read` when set.
    std::function<void(const dao::StoredCell*, const dao::Recordset&)> readCells;
    // The clear step `clear` (the handlers' own) and then readCells at once, the record's texts read into
    // the room they held before the clear (fields::TextRoom); used in place of the two when set.
    std::function<void(const dao::StoredCell*, const dao::Recordset&, const std::function<void()>& clear)>
        clearAndReadCells;
    std::function<void(dao::RowCells&)> write;       // the data columns of mode 1, on the row written whole
    std::function<void(dao::Recordset&)> rekeyExtra; // further columns that mode 6 sets
    // A mode the table serves without a key search (mode 9 of the customer table); nullopt otherwise.
    std::function<std::optional<DbResult>(dao::Recordset&, bool showNotFound)> unkeyedMode;
    std::function<bool(int mode)> servesUnkeyed;
};

// The mode's work on the table in one database of a pass: key search, modes 0, 1, 4, 6 and the not-found
// path. Mode 1 writes the row whole by its key (dao::Database::writeByKey); the others work on a set of
// the table, read-only for the table's read-only modes. `historyPass` tells whether the pass works on the
// table's history database.
DbResult RowTable_Mode(const RowTable& t, bool historyPass, int mode, const QString& carIdDisp,
                       const QString& NewId, bool showNotFound, const RowHandlers& h, dao::Database& db);

// One call of a row accessor: database choice per pass, modes 0, 1, 4, 6 and the not-found path.
// `fromHistory` (-1) makes mode 0 read the history copy of a vehicle on the board.
DbResult RowTable_Access(const RowTable& t, int mode, const QString& carIdDisp, int& ShowMsg,
                         const QString& NewId, const NotFoundFlag& ShowNotFound, const RowHandlers& h,
                         int fromHistory = 0);

// What mode 0 found for one of several vehicles read at once.
enum class EachRead : unsigned char {
    Unread, // not read at once (see RowTable_ReadEach): the caller reads it by the table's accessor
    Found,
    NotFound,
};

// Vehicles read at once: each one's ID in its display form and as the tables store it (RegNo_Convert(id, 1)
// as UTF-8, null for an empty ID), worked out once for every table read for them, and its index probe.
struct EachVehicles {
    QStringList ids;
    QList<QByteArray> keys;
    std::vector<std::optional<IndexProbe>> probes;
};

// Index_Probe for several vehicles at once, by one statement on インデックス.mdb when it is open already:
// for each vehicle its probe as Index_Probe gives it alone (0 with the row's 入庫回数, 4 not on the board),
// or nothing where the probe was not made so (the database not open, an empty ID, a statement that failed,
// a row whose 入庫回数 does not read); with each vehicle's stored key. Reports nothing; AccDbName and
// AccTblName stay as they were.
EachVehicles Index_ProbeEach(const QStringList& carIdsDisp);

// Mode 0 of RowTable_Access for several vehicles at once, by one statement on each database: every
// vehicle's database is the one RowTable_Access chooses from its probe (`vehicles`, Index_ProbeEach), and
// its row is read into the record of `handlers(i)` as mode 0 reads it (cleared and read when found, cleared
// when not where the table asks). A vehicle stays Unread where its probe is missing, its database is not open
// already, the statement failed or its row does not read into its record: the caller reads it by the
// table's accessor, which reports what failed. Reports nothing; AccDbName and AccTblName stay as they were.
std::vector<EachRead> RowTable_ReadEach(const RowTable& t, const EachVehicles& vehicles,
                                        const std::function<RowHandlers(int vehicle)>& handlers);

// RowTable_ReadEach into records, one for each of `vehicles` in their order, each with its 車両ID set.
template <class Rec>
std::vector<EachRead> RowTable_ReadEachRec(const RowTable& t, std::vector<Rec>& recs,
                                           const EachVehicles& vehicles,
                                           const std::function<RowHandlers(Rec&)>& handlers)
{
    return RowTable_ReadEach(t, vehicles, [&](int i) { return handlers(recs[size_t(i)]); });
}

// Every member but 車両ID back to the value of a default-made record (the table's clear values).
template <class Rec> void clearKeepingId(Rec& rec)
{
    Rec cleared;
    cleared.車両ID = rec.車両ID;
    rec = std::move(cleared);
}

// The clear step and the read step of a row handed over as cells, as the handlers have them.
inline void Row_ClearAndReadCells(const RowHandlers& h, const dao::StoredCell* cells,
                                  const dao::Recordset& rs)
{
    if (h.clearAndReadCells) {
        h.clearAndReadCells(cells, rs, h.clear);
        return;
    }
    h.clear();
    h.readCells(cells, rs);
}

// Handlers that clear, read and write `rec` by its field list.
template <class Rec> RowHandlers fieldHandlers(Rec& rec, const fields::FieldList<Rec>& list)
{
    RowHandlers h;
    h.clear = [&rec] { clearKeepingId(rec); };
    h.read = [&rec, &list](const dao::Recordset& rs) { fields::readFields(rec, rs, list); };
    h.readCells = [&rec, &list](const dao::StoredCell* cells, const dao::Recordset& rs) {
        fields::readCells(rec, cells, rs, list);
    };
    h.clearAndReadCells = [&rec, &list](const dao::StoredCell* cells, const dao::Recordset& rs,
                                        const std::function<void()>& clear) {
        fields::TextRoom<Rec> room(rec, list);
        clear();
        fields::readCells(rec, cells, rs, list, &room);
    };
    h.write = [&rec, &list](dao::RowCells& row) { fields::writeFields(rec, row, list); };
    return h;
}

// A row accessor call by `rec`'s field list that also serves mode 10: the record cleared (車両ID kept)
// without opening a database.
template <class Rec>
DbResult RowTable_AccessWithClear(const RowTable& t, int mode, Rec& rec, int& ShowMsg, const QString& NewId,
                                  const NotFoundFlag& ShowNotFound, const fields::FieldList<Rec>& list,
                                  int fromHistory)
{
    if (mode == ModeClear) {
        clearKeepingId(rec);
        return DbOk;
    }
    return RowTable_Access(t, mode, rec.車両ID, ShowMsg, NewId, ShowNotFound, fieldHandlers(rec, list),
                           fromHistory);
}

} // namespace lm
