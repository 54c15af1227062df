#pragma once
// Saving a row that other workstations may have changed since a screen read it. A screen keeps the row as
// it read it (`base`) and the row as the clerk left it (`edited`); the save reads the row again inside its
// own transaction (`now`) and works out, column by column over the table's field list, what to write:
//
//  - A job row (board row, customer, vehicle, inspection, parts and work lines, insurance, service rows):
//    Row_Merge. The columns the screen edited (edited differs from base) take the edited value; every
//    other column keeps what is stored now, whatever another workstation wrote there meanwhile. The
//    columns the save computes itself (progress bits, counters, visit slots) are then set on the merged
//    row by the save, from what is stored now. A column that packs several values merges in its own units
//    (Row_MergeElements, _Chars, _Word, _Codes): a flag, a code of several bits, a mark, a tyre, a name;
//    the lines of a visit line by line, each known by its code and name. JobRow_Save (store/job_rows.h) does
//    read, merge and write through a job table's accessor; JobRow_Update sets a save's own columns on the row
//    as stored now.
//
//        Writes_InTransactionQuiet([&] {
//            w.customer = JobRow_Save(job.customer, w.customer);
//            JobRow_Update(key, [&](IndexRec& now) { now.進捗状況1 |= bit; });
//        });
//
//  - A row two workstations edit in the same columns (a booking, a master row): Row_SaveIfUnchanged. The
//    row as stored now must still be the row the screen read (in the compared columns); a row changed or
//    gone meanwhile refuses the save, nothing is written, and the caller shows Row_RefusalText under the
//    row's name, keeps what was typed and can offer the stored row it gets back. It runs on the workspace
//    or on a master database's own connection alike.
//
//        const RowGuard g = Row_SaveIfUnchanged(*db, opened, CustomerMaster_Fields(), readNow, write, &now);
//        if (g.outcome != RowGuard::Saved) Msg_Exclamation(Row_RefusalText(g, name), title);
//
// Values are compared as the columns would store them (each field's write), so two members that store the
// same value count as the same. What the clerk changed is judged against what the screen showed, not
// against the row as stored (Row_AsShown below).

#include "platform/dao/dao.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/record_fields.h"
#include "store/write_check.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace lm
{

// ---- values of a row by column ---------------------------------------------------------------------------

// The values of some columns of one row, in the order given: the form in which screens that write a
// recordset column by column keep a row.
using RowValues = QVector<std::pair<QString, QVariant>>;

// Whether two column values are the same stored value: Null only equals Null, numbers compare as numbers
// whatever their width, dates as dates, anything else as text.
bool Row_SameValue(const QVariant& a, const QVariant& b);

// The values of the listed columns of the current row of a set (Null as a null variant).
RowValues Row_ValuesIn(const dao::Recordset& rs, const QStringList& columns);

// The columns of `after` whose value is not the same in `before` (a column `before` lacks counts as
// changed), in the order of `after`.
QStringList Row_Changed(const RowValues& before, const RowValues& after);

// The named columns of a row kept as column values, in the row's order.
RowValues Row_Only(const RowValues& row, const QStringList& columns);
// The columns of a row kept as column values, in its order.
QStringList Row_Columns(const RowValues& row);

// The outcome of a three-way merge of one row.
template <class Row> struct RowMerge {
    Row row;               // the row to write
    QStringList edited;    // the columns taken from the edited row
    QStringList conflicts; // edited here and changed to another value there meanwhile (the edit wins)
};

// Three images of one row's columns (the columns of `edited`): each column the edit changed from `base`
// takes the edited value, every other column the value of `now`.
RowMerge<RowValues> Row_Merge(const RowValues& base, const RowValues& edited, const RowValues& now);

// ---- records by field list -------------------------------------------------------------------------------

// The values a record's listed columns would be stored with.
template <class Rec> RowValues Row_ValuesOf(const Rec& rec, const fields::FieldList<Rec>& list)
{
    RowValues out;
    out.reserve(list.size());
    for (const fields::Field<Rec>& f : list)
        out.push_back({f.column.name, f.write(rec)});
    return out;
}

// The listed columns in which two records would store different values.
template <class Rec>
QStringList Row_Changed(const Rec& before, const Rec& after, const fields::FieldList<Rec>& list)
{
    QStringList out;
    for (const fields::Field<Rec>& f : list)
        if (!Row_SameValue(f.write(before), f.write(after)))
            out << f.column.name;
    return out;
}

// Three-way merge of a record by its field list. The result starts from `edited` (so its key and the members
// no column stores stay as the save has them); every listed column the edit left as it was in `base` takes
// the value stored in `now`.
template <class Rec>
RowMerge<Rec> Row_Merge(const Rec& base, const Rec& edited, const Rec& now,
                        const fields::FieldList<Rec>& list)
{
    RowMerge<Rec> m{edited, {}, {}};
    for (const fields::Field<Rec>& f : list) {
        const QVariant mine = f.write(edited);
        const QVariant there = f.write(now);
        if (Row_SameValue(mine, f.write(base))) {
            f.read(m.row, there);
            continue;
        }
        m.edited << f.column.name;
        if (!Row_SameValue(there, f.write(base)) && !Row_SameValue(there, mine))
            m.conflicts << f.column.name;
    }
    return m;
}

// Finer than a column, for a column that packs several values, each in its own unit: the edit's elements are
// those it changed from `base`; each takes the edited element, every other the element stored now. `into`
// is the merged row's member.
//
// An array of values (a digit or mark per position, a list of names, tyre and pad values): per element.
template <class T, std::size_t N>
void Row_MergeElements(std::array<T, N>& into, const std::array<T, N>& base, const std::array<T, N>& edited,
                       const std::array<T, N>& now)
{
    for (std::size_t i = 0; i < N; ++i)
        into[i] = edited[i] == base[i] ? now[i] : edited[i];
}
// A string of one value per character: per character, when the three strings are of one length (else
// `into` stays).
void Row_MergeChars(QString& into, const QString& base, const QString& edited, const QString& now);
// A mark string (a mark per item): per mark, a string shorter than another counting as blanks in the places
// it lacks (a mark string stored empty showed a blank per item).
void Row_MergeMarks(QString& into, const QString& base, const QString& edited, const QString& now);
// A word of flags and codes (the step words): each mask of `codes` is one element, taken whole from the
// edit when the edit changed any of its bits, so that a code of two bits never mixes with another
// workstation's code into a third ("failed" here over "not judged" there is never "passed"); every bit
// outside them is an element of its own.
void Row_MergeWord(int32_t& into, int32_t base, int32_t edited, int32_t now,
                   std::span<const uint32_t> codes = {});
// A word made of codes of `width` bits throughout (the verdict words 判定, the measuring keys and their
// results): each aligned field of `width` bits is one element.
void Row_MergeCodes(int32_t& into, int32_t base, int32_t edited, int32_t now, int width);

// ---- what the screen showed
// --------------------------------------------------------------------------------

// A save takes a value as the clerk's change only when its box differs from what the box showed when the
// screen opened; a box left alone writes nothing. A box that shows a stored value in another form
// (trimmed, compacted, narrowed, formatted, rounded) writes that form back when the clerk leaves it alone,
// so the base a save merges against is not the row as read but the row as shown: the row as read with each
// such column in the form its box showed it (Row_AsShown over the screen's ShownForms). Against that base a
// box left alone compares equal, and its column keeps what is stored now, whatever another workstation
// wrote there meanwhile.
template <class Rec> using ShownForm = std::function<void(Rec&)>;
template <class Rec> using ShownForms = QVector<ShownForm<Rec>>;

// A member as its box shows it: `form` of the stored value (vb::Trim, Compact, a format, a rounding).
template <class Rec, class T, class Form> ShownForm<Rec> Shown(T Rec::*member, Form form)
{
    return [member, form](Rec& r) { r.*member = T(form(r.*member)); };
}
// The same for element `i` of an array member.
template <class Rec, class T, std::size_t N, class Form>
ShownForm<Rec> Shown(std::array<T, N> Rec::*member, std::size_t i, Form form)
{
    return [member, i, form](Rec& r) { (r.*member)[i] = T(form((r.*member)[i])); };
}

// A flag as its check box shows it: ticked (1) for any stored value but 0.
inline uint8_t Shown_Check(uint8_t stored)
{
    return stored != 0 ? 1 : 0;
}

// The row as the screen's boxes showed it: `opened` (the row as read at opening) with every form applied.
template <class Rec> Rec Row_AsShown(Rec opened, const ShownForms<Rec>& forms)
{
    for (const ShownForm<Rec>& f : forms)
        f(opened);
    return opened;
}

// The row a screen opened on, after its save committed `written`: `written`, but in a column where the
// boxes (`shownNow`, the row as they show it) hold another value than was written (a proposal dropped over
// another workstation's value) the column as it was opened, so that the proposal left alone stays dropped
// at the next save (JobRow_SaveProposed with this base and `shownNow` as the proposal).
template <class Rec>
Rec Row_OpenedAfterSave(const Rec& opened, const Rec& shownNow, const Rec& written,
                        const fields::FieldList<Rec>& list)
{
    Rec out = written;
    for (const fields::Field<Rec>& f : list)
        if (!Row_SameValue(f.write(shownNow), f.write(written)))
            f.read(out, f.write(opened));
    return out;
}

// The listed columns of `from` set into `into`, every other member of `into` kept: the columns a save owns
// outright, taken onto the row as stored now.
template <class Rec>
void Row_Take(Rec& into, const Rec& from, const fields::FieldList<Rec>& list, const QStringList& columns)
{
    for (const fields::Field<Rec>& f : list)
        if (columns.contains(f.column.name))
            f.read(into, f.write(from));
}

// The fields of a list whose columns are named (in the list's order), for a save that owns only those.
template <class Rec>
fields::FieldList<Rec> Row_Only(const fields::FieldList<Rec>& list, const QStringList& columns)
{
    fields::FieldList<Rec> out;
    for (const fields::Field<Rec>& f : list)
        if (columns.contains(f.column.name))
            out << f;
    return out;
}

// ---- what a print that records its values showed
// -------------------------------------------------------------

// A stored value as a refusal names it: a date as yyyy/MM/dd, an empty one as （空欄）.
QString Row_ValueText(const QVariant& value);

// A print that stores the values it printed prints what the clerk saw: a printed column the clerk left as
// the screen showed it (`edited` as in `shown`) whose stored value another workstation changed meanwhile
// (`now` differs from `shown`) would put on paper a value the shop has already corrected. Each such column
// of `printed` as "name【value stored now】", in the list's order; empty when the print may go on.
// `opened` is the row as stored when the screen opened, in the shown forms; `shown` the row as the screen
// showed it, which differs from `opened` where the screen proposed a value (a class worked out from the car
// model): a proposal left alone is printed, so another workstation's change of its column since the
// opening refuses the print as a stored value left alone does.
template <class Rec>
QStringList Row_PrintedChanged(const Rec& opened, const Rec& shown, const Rec& edited, const Rec& now,
                               const fields::FieldList<Rec>& printed)
{
    QStringList out;
    for (const fields::Field<Rec>& f : printed) {
        if (!Row_SameValue(f.write(edited), f.write(shown)))
            continue;
        const QVariant there = f.write(now);
        if (!Row_SameValue(there, f.write(opened)))
            out << f.column.name + u'【' + Row_ValueText(there) + u'】';
    }
    return out;
}
template <class Rec>
QStringList Row_PrintedChanged(const Rec& shown, const Rec& edited, const Rec& now,
                               const fields::FieldList<Rec>& printed)
{
    return Row_PrintedChanged(shown, shown, edited, now, printed);
}

// The refusal of a print whose printed values `changed` (Row_PrintedChanged) another workstation changed:
// nothing was printed or stored.
QString Row_PrintRefusalText(const QStringList& changed);

// ---- the guarded save of a row two workstations edit
// -------------------------------------------------------

// What a guarded save found and did.
struct RowGuard {
    enum Outcome { Saved, Changed, Gone, Failed };
    Outcome outcome = Saved;
    QStringList changed{};  // Changed: the compared columns another workstation changed
    DbResult result = DbOk; // Failed: the result of the failing read or write (or of the engine error)
};

// The message of a refused save, naming the row ("顧客マスター【山田太郎】" ...): changed or deleted on
// another workstation; empty for a save that was not refused.
QString Row_RefusalText(const RowGuard& g, const QString& rowName);

namespace detail
{
// The source an engine error of the connection is reported under: the database's name, or the workspace.
QString sourceName(const dao::Database& db);
QString sourceName(const dao::Workspace& ws);

// One transaction of `conn`: reads the row, refuses it when `changedIn` names a column or it is gone,
// else writes and commits.
template <class Conn, class Rec>
RowGuard guardedSave(Conn& conn, const std::function<std::optional<Rec>()>& readNow,
                     const std::function<QStringList(const Rec& now)>& changedIn,
                     const std::function<void()>& write, std::optional<Rec>* stored)
{
    RowGuard g;
    try {
        dao::Transaction t = conn.beginTrans();
        std::optional<Rec> now = readNow();
        if (stored)
            *stored = now;
        if (!now) {
            g.outcome = RowGuard::Gone;
            return g;
        }
        g.changed = changedIn(*now);
        if (!g.changed.isEmpty()) {
            g.outcome = RowGuard::Changed;
            return g;
        }
        write();
        t.commit();
    } catch (const WriteFailed& f) {
        g.outcome = RowGuard::Failed;
        g.result = f.result;
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, sourceName(conn));
        g.outcome = RowGuard::Failed;
        g.result = Frame_ResultOf(e);
    }
    return g;
}
} // namespace detail

// The save of a row that two workstations edit in the same columns, in one transaction of `conn` (the
// workspace, DaoWs(), or a master's own dao::Database): `readNow` reads the row as stored now (nullopt when
// it is gone); unless it still stores what `atOpening` stores in every column of `compared`, nothing is
// written and the outcome says Changed (with the columns) or Gone. Otherwise `write` stores the screen's
// row and the transaction commits. A WriteFailed or engine error thrown by either rolls back (Failed; an
// engine error becomes the current error, for DbError_Report); nothing is shown here. `stored` receives the
// row as read now, for the screen to offer.
template <class Conn, class Rec>
RowGuard Row_SaveIfUnchanged(Conn& conn, const Rec& atOpening, const fields::FieldList<Rec>& compared,
                             const std::type_identity_t<std::function<std::optional<Rec>()>>& readNow,
                             const std::function<void()>& write, std::optional<Rec>* stored = nullptr)
{
    return detail::guardedSave<Conn, Rec>(
        conn, readNow, [&](const Rec& now) { return Row_Changed(atOpening, now, compared); }, write, stored);
}

// The same for a row kept as column values (Row_ValuesIn): the columns of `atOpening` are compared.
template <class Conn>
RowGuard Row_SaveIfUnchanged(Conn& conn, const RowValues& atOpening,
                             const std::function<std::optional<RowValues>()>& readNow,
                             const std::function<void()>& write, std::optional<RowValues>* stored = nullptr)
{
    return detail::guardedSave<Conn, RowValues>(
        conn, readNow, [&](const RowValues& now) { return Row_Changed(now, atOpening); }, write, stored);
}

// ---- the guarded delete of a row the screen showed
// ---------------------------------------------------------

// The delete of a row another workstation may have changed since the screen showed it, in one transaction
// of `conn`: `readNow` reads the row as stored now, in the forms the screen showed (`shown`: every column
// the screen showed, in those forms), nullopt when it is gone. A row changed meanwhile in any column of
// `shown` is not deleted: Changed, `changed` naming each such column as "name【value stored now】"
// (Row_DeleteRefusalText). A row already gone is no error: Gone, nothing done. Otherwise `remove` deletes
// it and the transaction commits; failures as Row_SaveIfUnchanged.
QStringList Row_ChangedNow(const RowValues& shown, const RowValues& now);
template <class Conn>
RowGuard Row_DeleteIfUnchanged(Conn& conn, const RowValues& shown,
                               const std::function<std::optional<RowValues>()>& readNow,
                               const std::function<void()>& remove)
{
    return detail::guardedSave<Conn, RowValues>(
        conn, readNow, [&](const RowValues& now) { return Row_ChangedNow(shown, now); }, remove, nullptr);
}
// The refusal of a delete whose row another workstation changed (`changed` of Row_DeleteIfUnchanged):
// nothing was deleted.
QString Row_DeleteRefusalText(const QStringList& changed);

} // namespace lm
