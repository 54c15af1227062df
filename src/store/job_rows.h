#pragma once
// The job tables as the row-edit mechanism (store/row_edit.h) sees them: each record's field list and its
// accessor, and the save of one job row that reads it again inside the caller's transaction and writes
// only what the screen edited and what the save computes.

#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/index_table.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/row_edit.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/write_check.h"
#include "store/yoyaku_table.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace lm
{

// A job table: the columns of its record (`fields`), its accessor's modes 0 and 1 (`access`, never with the
// not-found message: a row a save does not find is a row it adds), whether a save may add a row that is not
// stored (`addsMissing`; a board row that is gone means the job left the board, and is never brought back by
// a save), and for a table whose columns pack several values (step words, verdict words, mark strings, tyre
// and pad digits, name lists) `refine`, which merges those in their own units after the column merge; a
// table of lines has `merge` in place of both.
template <class Rec> struct JobRow;

// The element-wise merges of the packed columns (JobRow<...>::refine).
void Index_MergePacked(IndexRec& row, const IndexRec& base, const IndexRec& edited, const IndexRec& now);
void Kokyaku_MergePacked(KokyakuRec& row, const KokyakuRec& base, const KokyakuRec& edited,
                         const KokyakuRec& now);
void Sharyo_MergePacked(SharyoRec& row, const SharyoRec& base, const SharyoRec& edited, const SharyoRec& now);
void Kensa_MergePacked(KensaRec& row, const KensaRec& base, const KensaRec& edited, const KensaRec& now);
void Shashu_MergePacked(ShashuRec& row, const ShashuRec& base, const ShashuRec& edited, const ShashuRec& now);

// The three-way merge of a visit's lines (F作業, F部品), line by line, each line known by what it is: its
// code and name (trimmed, as stored codes come back padded; a second line of one code and name is the
// second again), never by its position. The result holds the edit's lines in the edit's order, each as
// stored now where the edit left it as it was; the lines another workstation added meanwhile follow the
// line they follow there; a line removed here goes, and one removed there stays removed. A line the edit
// changed (or removed, or added) while the other workstation changed it to something else is refused:
// WriteFailed with DbChangedElsewhere and the refusal naming the line ("部品【P950 ワイパーゴム】は他の
// 端末で変更されています｡…"), so that nothing is written.
SagyoRec Sagyo_MergeLines(const SagyoRec& base, const SagyoRec& edited, const SagyoRec& now);
BuhinRec Buhin_MergeLines(const BuhinRec& base, const BuhinRec& edited, const BuhinRec& now);

template <> struct JobRow<IndexRec> {
    static fields::FieldList<IndexRec> fields() { return Index_Fields(); }
    static DbResult access(int mode, IndexRec& r, int& m) { return Index_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = false;
    static void refine(IndexRec& row, const IndexRec& base, const IndexRec& edited, const IndexRec& now)
    {
        Index_MergePacked(row, base, edited, now);
    }
};
template <> struct JobRow<KokyakuRec> {
    static fields::FieldList<KokyakuRec> fields() { return Kokyaku_Fields(); }
    static DbResult access(int mode, KokyakuRec& r, int& m)
    {
        return Kokyaku_Access(mode, r, m, QString(), 0);
    }
    static constexpr bool addsMissing = true;
    static void refine(KokyakuRec& row, const KokyakuRec& base, const KokyakuRec& edited,
                       const KokyakuRec& now)
    {
        Kokyaku_MergePacked(row, base, edited, now);
    }
};
template <> struct JobRow<SharyoRec> {
    static fields::FieldList<SharyoRec> fields() { return Sharyo_Fields(); }
    static DbResult access(int mode, SharyoRec& r, int& m) { return Sharyo_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
    static void refine(SharyoRec& row, const SharyoRec& base, const SharyoRec& edited, const SharyoRec& now)
    {
        Sharyo_MergePacked(row, base, edited, now);
    }
};
// The vehicle's own car model: merged by the stored side-slip pairs, whose centre form then follows them (an
// edit of the centre form reaches the pairs with CarModel_NormalizeSideSlip(rec, 1) before the save).
template <> struct JobRow<ShashuRec> {
    static fields::FieldList<ShashuRec> fields() { return Shashu_Fields(); }
    static DbResult access(int mode, ShashuRec& r, int& m) { return Shashu_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
    static void refine(ShashuRec& row, const ShashuRec& base, const ShashuRec& edited, const ShashuRec& now)
    {
        Shashu_MergePacked(row, base, edited, now);
    }
};
template <> struct JobRow<HokenRec> {
    static fields::FieldList<HokenRec> fields() { return Hoken_Fields(); }
    static DbResult access(int mode, HokenRec& r, int& m) { return Hoken_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<HotekiRec> {
    static fields::FieldList<HotekiRec> fields() { return Hoteki_Fields(); }
    static DbResult access(int mode, HotekiRec& r, int& m) { return Hoteki_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
};
// The row of rec.VisitSlot, with the columns of the current settings.
template <> struct JobRow<KensaRec> {
    static fields::FieldList<KensaRec> fields() { return Kensa_Fields(KensaSettings::current()); }
    static DbResult access(int mode, KensaRec& r, int& m) { return Kensa_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
    static void refine(KensaRec& row, const KensaRec& base, const KensaRec& edited, const KensaRec& now)
    {
        Kensa_MergePacked(row, base, edited, now);
    }
};
// The lines of visit rec.入庫回数.
template <> struct JobRow<BuhinRec> {
    static fields::FieldList<BuhinRec> fields() { return Buhin_LineFields(); }
    static DbResult access(int mode, BuhinRec& r, int& m) { return Buhin_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
    static BuhinRec merge(const BuhinRec& base, const BuhinRec& edited, const BuhinRec& now)
    {
        return Buhin_MergeLines(base, edited, now);
    }
};
template <> struct JobRow<SagyoRec> {
    static fields::FieldList<SagyoRec> fields() { return Sagyo_LineFields(); }
    static DbResult access(int mode, SagyoRec& r, int& m) { return Sagyo_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
    static SagyoRec merge(const SagyoRec& base, const SagyoRec& edited, const SagyoRec& now)
    {
        return Sagyo_MergeLines(base, edited, now);
    }
};
// A register row of a certificate number: every column is the issue's own (the number is taken inside the
// issue's transaction); written through JobRow_Update.
template <> struct JobRow<DaichoRec> {
    static DbResult access(int mode, DaichoRec& r, int& m) { return Daicho_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
};
// A vehicle's weight-tax tally row: the slip's columns set on the row as stored now (the tally program
// stamps it); written through JobRow_Update.
template <> struct JobRow<JuryoShukeiRec> {
    static DbResult access(int mode, JuryoShukeiRec& r, int& m)
    {
        return JuryoShukei_Access(mode, r, m, QString(), 0);
    }
    static constexpr bool addsMissing = true;
};
// A booking: a row two workstations edit, saved through Row_SaveIfUnchanged; read and written here.
template <> struct JobRow<YoyakuRec> {
    static fields::FieldList<YoyakuRec> fields() { return Yoyaku_Fields(); }
    static DbResult access(int mode, YoyakuRec& r, int& m) { return Yoyaku_Access(mode, r, m, QString(), 0); }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<ServiceRec> {
    static fields::FieldList<ServiceRec> fields() { return Service_ScheduleFields(); }
    static DbResult access(int mode, ServiceRec& r, int& m)
    {
        ServiceEstRec unused;
        return Service_Access(mode, r, unused, m, QString(), 0, -1);
    }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<ServiceEstRec> {
    static fields::FieldList<ServiceEstRec> fields() { return Service_EstimateFields(); }
    static DbResult access(int mode, ServiceEstRec& r, int& m)
    {
        ServiceRec unused;
        return Service_Access(mode, unused, r, m, QString(), 0, 0);
    }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<Service7y0Rec> {
    static fields::FieldList<Service7y0Rec> fields() { return SKR_ServiceFields(); }
    static DbResult access(int mode, Service7y0Rec& r, int& m)
    {
        return SKR_ServiceRec(mode, r, m, QString(), 0);
    }
    static constexpr bool addsMissing = true;
};
template <> struct JobRow<AftMenteRec> {
    static fields::FieldList<AftMenteRec> fields() { return AftMente_ServiceFields(); }
    static DbResult access(int mode, AftMenteRec& r, int& m)
    {
        return AftMente_ServiceRec(mode, r, m, QString(), 0);
    }
    static constexpr bool addsMissing = true;
};

// Reads the job row of the key in `rec` into `rec`, inside the caller's transaction: true when it is
// stored, false when not (`rec` then holds the table's cleared row); a failing read throws WriteFailed.
// `showMsg` -1 lets the accessor report a failure itself (0: the caller reports it, see WriteFailed_Report).
template <class Rec> bool JobRow_ReadInto(Rec& rec, int showMsg = 0)
{
    const DbResult r = JobRow<Rec>::access(ModeRead, rec, showMsg);
    if (r == DbNotFound)
        return false;
    Write_Check(r);
    return true;
}

// The three-way merge of a job row (Row_Merge over the table's columns, then its packed columns in their
// own units; a table of lines line by line): the row to write over `now`. `base` is the row as the screen
// showed it (Row_AsShown). A refusal throws WriteFailed (DbChangedElsewhere).
template <class Rec> Rec JobRow_Merge(const Rec& base, const Rec& edited, const Rec& now)
{
    if constexpr (requires { JobRow<Rec>::merge(base, edited, now); }) {
        return JobRow<Rec>::merge(base, edited, now);
    } else {
        Rec row = Row_Merge(base, edited, now, JobRow<Rec>::fields()).row;
        if constexpr (requires { JobRow<Rec>::refine(row, base, edited, now); })
            JobRow<Rec>::refine(row, base, edited, now);
        return row;
    }
}

// Writes a job row inside the caller's transaction; a failing write throws WriteFailed.
template <class Rec> void JobRow_Write(Rec& rec, int showMsg = 0)
{
    Write_Check(JobRow<Rec>::access(ModeWrite, rec, showMsg));
}

namespace detail
{
// The one save of a job row (JobRow_Save, JobRow_SavePrinted, JobRow_SaveProposed): read again, a printed
// column changed elsewhere and left as shown refused, the proposals left alone taken where the stored value
// is still the one the screen opened on, then the clerk's changes merged over the row as stored now.
template <class Rec>
Rec JobRow_SaveMerged(const Rec& base, const Rec* proposed, const Rec& edited,
                      const fields::FieldList<Rec>& printed, const std::function<void(Rec&)>& own,
                      int showMsg, const ShownForms<Rec>& forms = {})
{
    const Rec& shown = proposed ? *proposed : base;
    Rec now = edited;
    const bool stored = JobRow_ReadInto(now, showMsg);
    if (!stored && !JobRow<Rec>::addsMissing)
        throw WriteFailed{DbNotFound};
    // A printed value changed elsewhere is one whose box would now show another value: the row as stored
    // now in the forms the boxes show.
    if (stored)
        if (const QStringList changed =
                Row_PrintedChanged(base, shown, edited, Row_AsShown(now, forms), printed);
            !changed.isEmpty())
            throw WriteFailed{DbChangedElsewhere, Row_PrintRefusalText(changed)};
    // A unit another workstation changed since the opening keeps its value; any other unit takes what the
    // screen proposed (as it opened where it proposed nothing). The merge's roles swapped: the stored row is
    // the edit of `base`, the proposal the row it lands on.
    if (stored && proposed)
        now = JobRow_Merge(base, now, *proposed);
    Rec row = stored ? JobRow_Merge(shown, edited, now) : edited;
    if (own)
        own(row);
    JobRow_Write(row, showMsg);
    return row;
}
} // namespace detail

// The save of a print that records the values it printed (an OCR sheet, an application, a slip), as
// JobRow_Save below with `base` the row as the screen showed it: before anything is written, a column of
// `printed` that the clerk left as shown and that another workstation changed since the screen opened
// refuses the save (WriteFailed DbChangedElsewhere, the refusal naming each such value and what is stored
// now: Row_PrintRefusalText), so that the caller prints nothing. A column the clerk did not change is
// never written back.
// `forms` are the shown forms `base` was made with (Row_AsShown): a printed value counts as changed
// elsewhere when the row as stored now, in those forms, holds another value (a flag stored as 2 that its box
// shows ticked is no change of a box that shows 1).
template <class Rec>
Rec JobRow_SavePrinted(const Rec& base, const Rec& edited, const fields::FieldList<Rec>& printed,
                       const std::type_identity_t<std::function<void(Rec&)>>& own = {}, int showMsg = 0,
                       const std::type_identity_t<ShownForms<Rec>>& forms = {})
{
    return detail::JobRow_SaveMerged<Rec>(base, nullptr, edited, printed, own, showMsg, forms);
}

// The same for a print whose screen proposed values when it opened (a class and a kind worked out from the
// car model): `base` is the row as stored at opening in the shown forms (Row_AsShown), `proposed` the row as
// the screen showed it, proposals and all. A printed value the clerk left as proposed is printed, so another
// workstation's change of its column since the opening refuses the print; a proposal left alone that is
// not printed (a registration without a print) is taken as JobRow_SaveProposed takes it.
// `forms` as above.
template <class Rec>
Rec JobRow_SavePrinted(const Rec& base, const Rec& proposed, const Rec& edited,
                       const fields::FieldList<Rec>& printed,
                       const std::type_identity_t<std::function<void(Rec&)>>& own = {}, int showMsg = 0,
                       const std::type_identity_t<ShownForms<Rec>>& forms = {})
{
    static_assert(
        !requires { JobRow<Rec>::merge(base, edited, proposed); }, "a table of lines takes no proposal");
    return detail::JobRow_SaveMerged<Rec>(base, &proposed, edited, printed, own, showMsg, forms);
}

// The check of a print whose values come from rows the screen read at opening and that stores none of them
// in those rows (it records them elsewhere: a slip's tally row): the columns of `printed` the clerk left as
// the screen showed them (`edited` as in `shown`) whose stored value another workstation changed since,
// named with what is stored now (Row_PrintedChanged over the row read again; nothing for a row not
// stored). A failing read throws WriteFailed.
template <class Rec>
QStringList JobRow_PrintedChanged(const Rec& shown, const Rec& edited, const fields::FieldList<Rec>& printed,
                                  int showMsg = 0)
{
    Rec now = shown;
    if (!JobRow_ReadInto(now, showMsg))
        return {};
    return Row_PrintedChanged(shown, edited, now, printed);
}
// The same for a screen that proposed values when it opened: `opened` the row as stored at opening in the
// boxes' forms (`forms`, applied to the row read again too), `shown` the row as the screen showed it,
// proposals and all (as JobRow_SavePrinted with a proposal judges them).
template <class Rec>
QStringList JobRow_PrintedChanged(const Rec& opened, const Rec& shown, const Rec& edited,
                                  const fields::FieldList<Rec>& printed, int showMsg = 0,
                                  const std::type_identity_t<ShownForms<Rec>>& forms = {})
{
    Rec now = shown;
    if (!JobRow_ReadInto(now, showMsg))
        return {};
    return Row_PrintedChanged(opened, shown, edited, Row_AsShown(now, forms), printed);
}

// The save of one job row inside the caller's transaction (Writes_InTransactionQuiet): the row is read again
// with the key of `edited`; the columns the screen changed from `base` (the row as it read it, with the
// columns its boxes show in another form as they showed them: Row_AsShown) take the edited values, every
// other column keeps what is stored now (a packed column element by element, see JobRow_Merge); `own` then
// sets the columns the save computes from the stored row (bits, counters, visit slots). A row that is not
// stored is added as edited (a board row that is gone fails with 4). Returns the row written, for the screen
// to take once committed. `edited` must derive from `base`, not from a row read later: a column the save
// computes on the stored row belongs in `own` (or JobRow_Update).
template <class Rec>
Rec JobRow_Save(const Rec& base, const Rec& edited,
                const std::type_identity_t<std::function<void(Rec&)>>& own = {}, int showMsg = 0)
{
    return JobRow_SavePrinted(base, edited, {}, own, showMsg);
}

// The save of a screen that proposes values when it opens (today's date in an empty date box, the keys
// worked out from the vehicle, marks fitted to the record book's style): `base` is the row as its boxes
// would show it without the proposals (Row_AsShown), `proposed` the row as the screen showed it, proposals
// and all. A proposal the clerk left alone is the clerk's change judged against the stored value the screen
// opened on: written where the row still stores what `base` holds in that unit; where another workstation
// stored a value meanwhile, that value stays and the proposal is dropped without a word (it was never
// typed). A box the clerk changed from what it showed is written as JobRow_Save writes it. Not for a table
// of lines (a line the other workstation changed would be refused, not kept).
template <class Rec>
Rec JobRow_SaveProposed(const Rec& base, const Rec& proposed, const Rec& edited,
                        const std::type_identity_t<std::function<void(Rec&)>>& own = {}, int showMsg = 0)
{
    static_assert(
        !requires { JobRow<Rec>::merge(base, edited, proposed); }, "a table of lines takes no proposal");
    return detail::JobRow_SaveMerged<Rec>(base, &proposed, edited, {}, own, showMsg);
}

// The save of a job row whose columns the save sets itself (`change`) on the row as stored now, every other
// column kept; a row not stored starts from the table's cleared row with the key of `key`. Returns the row
// written.
template <class Rec>
Rec JobRow_Update(const Rec& key, const std::type_identity_t<std::function<void(Rec&)>>& change,
                  int showMsg = 0)
{
    Rec row = key;
    if (!JobRow_ReadInto(row, showMsg) && !JobRow<Rec>::addsMissing)
        throw WriteFailed{DbNotFound};
    change(row);
    JobRow_Write(row, showMsg);
    return row;
}

// The save of values received from outside the program (a link program's data, a return file), set by
// `put` on the row as stored now like JobRow_Update: no box showed them, so there is nothing to compare
// against; what was received stands over what is stored (a screen's values go through JobRow_Update's forms
// or JobRow_Save).
template <class Rec>
Rec JobRow_Receive(const Rec& key, const std::type_identity_t<std::function<void(Rec&)>>& put,
                   int showMsg = 0)
{
    return JobRow_Update(key, put, showMsg);
}

// The move of a job's row from the board into the history, inside the caller's transaction once the job's
// board row is gone (the accessor then works on the history): the history's row is read again; the columns
// in which the board's copy `board` differs from `cameOnBoard` (the history's row as the job came onto the
// board from it: HistoryBase_Read, store/history_base.h) take the board's value, every other column keeps
// what the history holds now (another workstation's change made while the job was on the board), a packed
// column element by element. A row the job owns whole (the visit's rows, the job's insurance and
// certificate records, its service rows) or one kept with no base (a job put on the board before bases were
// kept) passes std::nullopt and is written as the board holds it; so is a row the history does not hold.
// Returns the row written.
template <class Rec> Rec JobRow_Move(const std::optional<Rec>& cameOnBoard, const Rec& board, int showMsg = 0)
{
    Rec now = board;
    const bool stored = JobRow_ReadInto(now, showMsg);
    Rec row = stored && cameOnBoard ? JobRow_Merge(*cameOnBoard, board, now) : board;
    JobRow_Write(row, showMsg);
    return row;
}

// The save of a row that the screen found missing and adds whole (a job put on the board): inside the
// caller's transaction the key is read again; a row stored meanwhile (another workstation added it since
// the screen looked) refuses the save with WriteFailed (DbChangedElsewhere, the refusal naming the row by
// `rowName`), so that nothing of it is written over. Returns the row written.
template <class Rec> Rec JobRow_Add(const Rec& row, const QString& rowName, int showMsg = 0)
{
    Rec now = row;
    if (JobRow_ReadInto(now, showMsg))
        throw WriteFailed{DbChangedElsewhere, rowName + QStringLiteral("は他の端末で登録されています｡\r\n"
                                                                       "保存されている内容を確認してから"
                                                                       "登録し直して下さい｡")};
    Rec added = row;
    JobRow_Write(added, showMsg);
    return added;
}

} // namespace lm
