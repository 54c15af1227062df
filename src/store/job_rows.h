#pragma once
// The job tables as the row-edit mechanism (store/row_edit.h) sees them: each record's field list and its
// accessor, and the save of one job row that reads it again inside the caller's transaction and writes
// only what the screen edited and what the save computes.

#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/index_table.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/row_edit.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/write_check.h"
#include "store/yoyaku_table.h"

#include <functional>
#include <type_traits>

namespace lm
{

// A job table: the columns of its record (`fields`), its accessor's modes 0 and 1 (`access`, silent with a
// message flag 0), and whether a save may add a row that is not stored (`addsMissing`; a board row that is
// gone means the job left the board, and is never brought back by a save).
template <class Rec> struct JobRow;

template <> struct JobRow<IndexRec> {
    static fields::FieldList<IndexRec> fields() { return Index_Fields(); }
    static DbResult access(int mode, IndexRec& r, int& m) { return Index_Access(mode, r, m); }
    static constexpr bool addsMissing = false;
};
template <> struct JobRow<KokyakuRec> {
    static fields::FieldList<KokyakuRec> fields() { return Kokyaku_Fields(); }
    static DbResult access(int mode, KokyakuRec& r, int& m) { return Kokyaku_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<SharyoRec> {
    static fields::FieldList<SharyoRec> fields() { return Sharyo_Fields(); }
    static DbResult access(int mode, SharyoRec& r, int& m) { return Sharyo_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<HokenRec> {
    static fields::FieldList<HokenRec> fields() { return Hoken_Fields(); }
    static DbResult access(int mode, HokenRec& r, int& m) { return Hoken_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<HotekiRec> {
    static fields::FieldList<HotekiRec> fields() { return Hoteki_Fields(); }
    static DbResult access(int mode, HotekiRec& r, int& m) { return Hoteki_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
// The row of rec.VisitSlot, with the columns of the current settings.
template <> struct JobRow<KensaRec> {
    static fields::FieldList<KensaRec> fields() { return Kensa_Fields(KensaSettings::current()); }
    static DbResult access(int mode, KensaRec& r, int& m) { return Kensa_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
// The lines of visit rec.入庫回数.
template <> struct JobRow<BuhinRec> {
    static fields::FieldList<BuhinRec> fields() { return Buhin_LineFields(); }
    static DbResult access(int mode, BuhinRec& r, int& m) { return Buhin_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<SagyoRec> {
    static fields::FieldList<SagyoRec> fields() { return Sagyo_LineFields(); }
    static DbResult access(int mode, SagyoRec& r, int& m) { return Sagyo_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
// A booking: a row two workstations edit, saved through Row_SaveIfUnchanged; read and written here.
template <> struct JobRow<YoyakuRec> {
    static fields::FieldList<YoyakuRec> fields() { return Yoyaku_Fields(); }
    static DbResult access(int mode, YoyakuRec& r, int& m) { return Yoyaku_Access(mode, r, m); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<ServiceRec> {
    static fields::FieldList<ServiceRec> fields() { return Service_ScheduleFields(); }
    static DbResult access(int mode, ServiceRec& r, int& m)
    {
        ServiceEstRec unused;
        return Service_Access(mode, r, unused, m, QString(), std::nullopt, -1);
    }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<ServiceEstRec> {
    static fields::FieldList<ServiceEstRec> fields() { return Service_EstimateFields(); }
    static DbResult access(int mode, ServiceEstRec& r, int& m)
    {
        ServiceRec unused;
        return Service_Access(mode, unused, r, m, QString(), std::nullopt, 0);
    }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<Service7y0Rec> {
    static fields::FieldList<Service7y0Rec> fields() { return SKR_ServiceFields(); }
    static DbResult access(int mode, Service7y0Rec& r, int& m) { return SKR_ServiceRec(mode, r, m); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<AftMenteRec> {
    static fields::FieldList<AftMenteRec> fields() { return AftMente_ServiceFields(); }
    static DbResult access(int mode, AftMenteRec& r, int& m) { return AftMente_ServiceRec(mode, r, m); }
    static constexpr bool addsMissing = true;
};

// Reads the job row of the key in `rec` into `rec`, inside the caller's transaction: true when it is
// stored, false when not (`rec` then holds the table's cleared row); a failing read throws WriteFailed.
template <class Rec> bool JobRow_ReadInto(Rec& rec)
{
    int msg = 0;
    const DbResult r = JobRow<Rec>::access(ModeRead, rec, msg);
    if (r == DbNotFound)
        return false;
    Write_Check(r);
    return true;
}

// Writes a job row inside the caller's transaction; a failing write throws WriteFailed.
template <class Rec> void JobRow_Write(Rec& rec)
{
    Write_Access([&](int& m) { return JobRow<Rec>::access(ModeWrite, rec, m); });
}

// The save of one job row inside the caller's transaction (Writes_InTransactionQuiet): the row is read again
// with the key of `edited`; the columns the screen changed from `base` (the row as it read it) take the
// edited values, every other column keeps what is stored now; `own` then sets the columns the save computes
// from the stored row (bits, counters, visit slots). A row that is not stored is added as edited (a board
// row that is gone fails with 4). Returns the row written, for the screen to take once committed.
template <class Rec>
Rec JobRow_Save(const Rec& base, const Rec& edited,
                const std::type_identity_t<std::function<void(Rec&)>>& own = {})
{
    Rec now = edited;
    const bool stored = JobRow_ReadInto(now);
    if (!stored && !JobRow<Rec>::addsMissing)
        throw WriteFailed{DbNotFound};
    Rec row = stored ? Row_Merge(base, edited, now, JobRow<Rec>::fields()).row : edited;
    if (own)
        own(row);
    JobRow_Write(row);
    return row;
}

// The save of a job row whose columns the save sets itself (`change`) on the row as stored now, every other
// column kept; a row not stored starts from the table's cleared row with the key of `key`. Returns the row
// written.
template <class Rec>
Rec JobRow_Update(const Rec& key, const std::type_identity_t<std::function<void(Rec&)>>& change)
{
    Rec row = key;
    if (!JobRow_ReadInto(row) && !JobRow<Rec>::addsMissing)
        throw WriteFailed{DbNotFound};
    change(row);
    JobRow_Write(row);
    return row;
}

} // namespace lm
