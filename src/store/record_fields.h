#pragma once
// One declaration per table column of a record: the column's name and type, how its value is read into
// the record member (with the runtime's checked conversion) and written from it. The accessors read,
// write and clear by these lists, and the schema derives the table's columns from the same lists.

#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/utf8_text.h"
#include "platform/vb/vb.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace lm::fields
{

// Conversion of one member type to and from a column value. `from` throws vb::VbError when the stored
// value does not fit the member (a Byte above 255, a text that is no number).
template <class T> struct Conv;

// N zero dates: the clear value of a date array.
template <std::size_t N> std::array<QDateTime, N> zeroDates()
{
    std::array<QDateTime, N> out;
    out.fill(dao::zeroDate());
    return out;
}

// A whole number as stored (qint64) that fits the member type: taken without a conversion through double;
// nullopt for any other value. One that does not fit overflows, as the checked conversion would.
template <class T> std::optional<T> storedWhole(const QVariant& v)
{
    if (v.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const qlonglong n = *static_cast<const qlonglong*>(v.constData());
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
        throw vb::VbError(vb::ErrOverflow);
    return T(n);
}

// The number of a value as the data layer reads it from a column (an integer or a double), without the
// general conversion; nullopt for any other value.
inline std::optional<double> storedNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return double(*static_cast<const int*>(v.constData()));
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    default:
        return std::nullopt;
    }
}

// What a member's take asks of its column: whether it is typed, and its type (as its FieldInfo has them).
struct ColumnKind {
    bool typed = false;
    dao::ColumnType type = dao::ColumnType::Text;
};

// Whether a cell is a value of its column's own kind, as readsAsStored tells of a stored value: one that a
// member's conversion may take straight from the engine.
// `Info` is the column's description (dao::detail::FieldInfo) or what a read step keeps of it (ColumnKind).
template <class Info> bool cellAsStored(const dao::StoredCell& c, const Info& f)
{
    if (!f.typed)
        return false;
    switch (f.type) {
    case dao::ColumnType::Text:
    case dao::ColumnType::Memo:
        return c.kind == dao::StoredCell::Text;
    case dao::ColumnType::Byte:
    case dao::ColumnType::Integer:
    case dao::ColumnType::Long:
        return c.kind == dao::StoredCell::Whole;
    case dao::ColumnType::Single:
    case dao::ColumnType::Double:
    case dao::ColumnType::Currency:
        return c.kind == dao::StoredCell::Real;
    default:
        return false;
    }
}

// A whole number cell into an integer member, with the overflow of storedWhole.
template <class T, class Info> bool takeWhole(T& member, const dao::StoredCell& c, const Info& f)
{
    if (!cellAsStored(c, f))
        return false;
    if (c.whole < std::numeric_limits<T>::min() || c.whole > std::numeric_limits<T>::max())
        throw vb::VbError(vb::ErrOverflow);
    member = T(c.whole);
    return true;
}

// A whole number for an integer column, bound as it is when the column's range holds it (else the
// general conversion reports it).
inline bool bindWhole(qint64 n, const dao::detail::FieldInfo& f, dao::BoundCell& out)
{
    if (!f.typed)
        return false;
    switch (f.type) {
    case dao::ColumnType::Byte:
        if (n < 0 || n > 255)
            return false;
        break;
    case dao::ColumnType::Integer:
        if (n < -32768 || n > 32767)
            return false;
        break;
    case dao::ColumnType::Long:
        break;
    default:
        return false;
    }
    out.kind = dao::BoundCell::Whole;
    out.whole = n;
    return true;
}

// Each `take` below reads a cell into the member exactly as `from` reads the value the set would keep
// for it, for the cells it can take without that value; false leaves the cell to `from`. Each `bind`
// gives the member's value as a cell in the form the set stores `to`'s value in for the column, where it
// can without that value; false leaves the member to `to`.
template <> struct Conv<QString> {
    static constexpr dao::ColumnType type = dao::ColumnType::Text;
    static QString from(const QVariant& v) { return v.toString(); }
    template <class Info> static bool take(QString& member, const dao::StoredCell& c, const Info& f)
    {
        if (!cellAsStored(c, f))
            return false;
        dao::detail::assignUtf8(member, c.bytes, c.size); // decoded once, into the member
        return true;
    }
    // An empty member is written as an empty text, never as Null.
    static QVariant to(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
    static bool bind(const QString& s, const dao::detail::FieldInfo& f, dao::BoundCell& out)
    {
        if (!f.typed || (f.type != dao::ColumnType::Text && f.type != dao::ColumnType::Memo) ||
            (f.type == dao::ColumnType::Text && f.size > 0 && s.size() > f.size))
            return false;
        out.kind = dao::BoundCell::Text;
        out.text = s;
        return true;
    }
};
template <> struct Conv<uint8_t> {
    static constexpr dao::ColumnType type = dao::ColumnType::Byte;
    static uint8_t from(const QVariant& v)
    {
        if (const std::optional<uint8_t> whole = storedWhole<uint8_t>(v))
            return *whole;
        const std::optional<double> n = storedNumber(v);
        return n ? vb::CByte(*n) : vb::CByte(v);
    }
    static QVariant to(uint8_t x) { return QVariant(int(x)); }
    template <class Info> static bool take(uint8_t& member, const dao::StoredCell& c, const Info& f)
    {
        return takeWhole(member, c, f);
    }
    static bool bind(uint8_t x, const dao::detail::FieldInfo& f, dao::BoundCell& out)
    {
        return bindWhole(x, f, out);
    }
};
template <> struct Conv<int16_t> {
    static constexpr dao::ColumnType type = dao::ColumnType::Integer;
    static int16_t from(const QVariant& v)
    {
        if (const std::optional<int16_t> whole = storedWhole<int16_t>(v))
            return *whole;
        const std::optional<double> n = storedNumber(v);
        return n ? vb::CInt(*n) : vb::CInt(v);
    }
    static QVariant to(int16_t x) { return QVariant(int(x)); }
    template <class Info> static bool take(int16_t& member, const dao::StoredCell& c, const Info& f)
    {
        return takeWhole(member, c, f);
    }
    static bool bind(int16_t x, const dao::detail::FieldInfo& f, dao::BoundCell& out)
    {
        return bindWhole(x, f, out);
    }
};
template <> struct Conv<int32_t> {
    static constexpr dao::ColumnType type = dao::ColumnType::Long;
    static int32_t from(const QVariant& v)
    {
        if (const std::optional<int32_t> whole = storedWhole<int32_t>(v))
            return *whole;
        const std::optional<double> n = storedNumber(v);
        return n ? vb::CLng(*n) : vb::CLng(v);
    }
    static QVariant to(int32_t x) { return QVariant(int(x)); }
    template <class Info> static bool take(int32_t& member, const dao::StoredCell& c, const Info& f)
    {
        return takeWhole(member, c, f);
    }
    static bool bind(int32_t x, const dao::detail::FieldInfo& f, dao::BoundCell& out)
    {
        return bindWhole(x, f, out);
    }
};
template <> struct Conv<float> {
    static constexpr dao::ColumnType type = dao::ColumnType::Single;
    static float from(const QVariant& v)
    {
        const std::optional<double> n = storedNumber(v);
        return vb::CSng(n ? *n : vb::CDbl(v));
    }
    static QVariant to(float x) { return QVariant(double(x)); }
    template <class Info> static bool take(float& member, const dao::StoredCell& c, const Info& f)
    {
        if (!cellAsStored(c, f))
            return false;
        member = vb::CSng(c.real);
        return true;
    }
    // A finite single is the same double in a single or a double column.
    static bool bind(float x, const dao::detail::FieldInfo& f, dao::BoundCell& out)
    {
        if (!f.typed || (f.type != dao::ColumnType::Single && f.type != dao::ColumnType::Double) ||
            !std::isfinite(x))
            return false;
        out.kind = dao::BoundCell::Real;
        out.real = double(x);
        return true;
    }
};
template <> struct Conv<QDateTime> {
    static constexpr dao::ColumnType type = dao::ColumnType::Date;
    static QDateTime from(const QVariant& v)
    {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime();
        return vb::fromSerial(vb::CDate(v));
    }
    // A zero date is written as a date, never as Null.
    static QVariant to(const QDateTime& d) { return QVariant(d.isValid() ? d : dao::zeroDate()); }
    // A date column's text, read from the cell's bytes without a text in between.
    template <class Info> static bool take(QDateTime& member, const dao::StoredCell& c, const Info& f)
    {
        if (!f.typed || f.type != dao::ColumnType::Date || c.kind != dao::StoredCell::Text)
            return false;
        QDateTime d = dao::detail::storedDate(c.bytes, c.size);
        if (!d.isValid())
            return false;
        member = std::move(d);
        return true;
    }
    // The date's stored text, written into the cell itself.
    static bool bind(const QDateTime& d, const dao::detail::FieldInfo& f, dao::BoundCell& out)
    {
        if (!f.typed || f.type != dao::ColumnType::Date || !dao::detail::memberDateChars(d, out.ascii))
            return false;
        out.kind = dao::BoundCell::Ascii;
        out.asciiSize = 19;
        return true;
    }
};
template <> struct Conv<vb::Currency> {
    static constexpr dao::ColumnType type = dao::ColumnType::Currency;
    static vb::Currency from(const QVariant& v) { return vb::CCur(v); }
    static QVariant to(vb::Currency c) { return QVariant(c.toDouble()); }
};

// A conversion that has a `take` of cells.
template <class T>
concept TakesCells = requires(T& m, const dao::StoredCell& c, const dao::detail::FieldInfo& f)
{
    {
        Conv<T>::take(m, c, f)
        } -> std::same_as<bool>;
};

// A conversion that has a `bind` of members.
template <class T>
concept BindsCells = requires(const T& m, const dao::detail::FieldInfo& f, dao::BoundCell& c)
{
    {
        Conv<T>::bind(m, f, c)
        } -> std::same_as<bool>;
};

// Where a field's member lies in its record and of which type it is, for the members whose conversion
// binds and takes cells: a write of many columns binds each such member straight from its place
// (bindMember), and a read takes each from the row's cell into its place (takeMember), the same
// conversions as the field's `bind` and `take` without a call through them for every column of every row.
struct MemberPlace {
    enum Kind : unsigned char { None, Text, Byte, Int16, Int32, Single, Date };
    Kind kind = None;
    std::ptrdiff_t offset = 0; // bytes from the record's start
};

template <class T> constexpr MemberPlace::Kind memberKind()
{
    if constexpr (std::is_same_v<T, QString>)
        return MemberPlace::Text;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return MemberPlace::Byte;
    else if constexpr (std::is_same_v<T, int16_t>)
        return MemberPlace::Int16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return MemberPlace::Int32;
    else if constexpr (std::is_same_v<T, float>)
        return MemberPlace::Single;
    else if constexpr (std::is_same_v<T, QDateTime>)
        return MemberPlace::Date;
    else
        return MemberPlace::None;
}

// A record of each type made once, on which the places of its members are measured.
template <class Rec> Rec& placeProbe()
{
    static Rec probe{};
    return probe;
}

template <class Rec> struct Field {
    schema::Column column;
    std::function<void(Rec&, const QVariant&)> read;
    std::function<QVariant(const Rec&)> write;
    int ordinal = -1; // >= 0: the column is addressed by its position, not by its name
    // The member's read straight from a cell (see Conv::take); empty, or false: through `read`.
    std::function<bool(Rec&, const dao::StoredCell&, const dao::detail::FieldInfo&)> take{};
    // The member's value as a cell to store (see Conv::bind); empty, or false: through `write`.
    std::function<bool(const Rec&, const dao::detail::FieldInfo&, dao::BoundCell&)> bind{};
    // The member `bind` binds, where addCells made `bind` (kind None otherwise: a `bind` of its own, such
    // as a text encoded from several members, is called as it is).
    MemberPlace place{};
};

// The take and bind of a member that `at(rec)` reaches, by its conversion, and the member's place.
template <class Rec, class T, class At> void addCells(Field<Rec>& f, At at)
{
    if constexpr (TakesCells<T>)
        f.take = [at](Rec& r, const dao::StoredCell& c, const dao::detail::FieldInfo& i) {
            return Conv<T>::take(at(r), c, i);
        };
    if constexpr (BindsCells<T>) {
        f.bind = [at](const Rec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
            return Conv<T>::bind(at(const_cast<Rec&>(r)), i, c);
        };
        constexpr MemberPlace::Kind kind = memberKind<T>();
        if constexpr (kind != MemberPlace::None) {
            Rec& probe = placeProbe<Rec>();
            const std::ptrdiff_t offset =
                reinterpret_cast<const char*>(&at(probe)) - reinterpret_cast<const char*>(&probe);
            // A member outside the record (an `at` that reaches elsewhere) keeps the call through `bind`.
            if (offset >= 0 && std::size_t(offset) + sizeof(T) <= sizeof(Rec))
                f.place = MemberPlace{kind, offset};
        }
    }
}

// The member at `offset` bytes into `rec`, of type T (const when the record is).
template <class T, class Rec> auto& memberAt(Rec& rec, std::ptrdiff_t offset)
{
    using Member = std::conditional_t<std::is_const_v<Rec>, const T, T>;
    using Byte = std::conditional_t<std::is_const_v<Rec>, const char, char>;
    return *reinterpret_cast<Member*>(reinterpret_cast<Byte*>(&rec) + offset);
}

// `use` run on the member at `place` as its own type; false for a member without a place.
template <class Rec, class Use> bool withMember(Rec& rec, MemberPlace place, Use&& use)
{
    switch (place.kind) {
    case MemberPlace::Text:
        return use(memberAt<QString>(rec, place.offset));
    case MemberPlace::Byte:
        return use(memberAt<uint8_t>(rec, place.offset));
    case MemberPlace::Int16:
        return use(memberAt<int16_t>(rec, place.offset));
    case MemberPlace::Int32:
        return use(memberAt<int32_t>(rec, place.offset));
    case MemberPlace::Single:
        return use(memberAt<float>(rec, place.offset));
    case MemberPlace::Date:
        return use(memberAt<QDateTime>(rec, place.offset));
    case MemberPlace::None:
        break;
    }
    return false;
}

// Conv<T>::bind of the member at `place`: what the field's `bind` does for a member addCells placed.
template <class Rec>
bool bindMember(const Rec& rec, MemberPlace place, const dao::detail::FieldInfo& info, dao::BoundCell& out)
{
    return withMember(rec, place, [&](const auto& member) {
        return Conv<std::decay_t<decltype(member)>>::bind(member, info, out);
    });
}

// Conv<T>::take into the member at `place`: what the field's `take` does for a member addCells placed.
template <class Rec, class Info>
bool takeMember(Rec& rec, MemberPlace place, const dao::StoredCell& c, const Info& info)
{
    return withMember(rec, place, [&](auto& member) {
        return Conv<std::decay_t<decltype(member)>>::take(member, c, info);
    });
}
template <class Rec> using FieldList = QVector<Field<Rec>>;

// A column held in one member.
template <class Rec, class T> Field<Rec> field(const QString& column, T Rec::*member, int size = 0)
{
    Field<Rec> f{schema::Column{column, Conv<T>::type, size},
                 [member](Rec& r, const QVariant& v) { r.*member = Conv<T>::from(v); },
                 [member](const Rec& r) { return Conv<T>::to(r.*member); }};
    addCells<Rec, T>(f, [member](Rec& r) -> T& { return r.*member; });
    return f;
}

// A column held in one element of an array member.
template <class Rec, class T, std::size_t N>
Field<Rec> field(const QString& column, std::array<T, N> Rec::*member, int index, int size = 0)
{
    Field<Rec> f{schema::Column{column, Conv<T>::type, size},
                 [member, index](Rec& r, const QVariant& v) { (r.*member)[index] = Conv<T>::from(v); },
                 [member, index](const Rec& r) { return Conv<T>::to((r.*member)[index]); }};
    addCells<Rec, T>(f, [member, index](Rec& r) -> T& { return (r.*member)[size_t(index)]; });
    return f;
}

// The same column addressed by its position in the table.
template <class Rec> Field<Rec> atOrdinal(Field<Rec> f, int ordinal)
{
    f.ordinal = ordinal;
    return f;
}

// The same text column without a length limit (memo).
template <class Rec> Field<Rec> asMemo(Field<Rec> f)
{
    f.column.type = dao::ColumnType::Memo;
    f.column.size = 0;
    return f;
}

// A column with a conversion of its own.
template <class Rec>
Field<Rec> custom(const schema::Column& column, std::function<void(Rec&, const QVariant&)> read,
                  std::function<QVariant(const Rec&)> write)
{
    return Field<Rec>{column, std::move(read), std::move(write)};
}

// The same column written as the cell `bind` makes of the record where it can (see Field::bind), else by
// the field's write.
template <class Rec>
Field<Rec> boundBy(Field<Rec> f,
                   std::function<bool(const Rec&, const dao::detail::FieldInfo&, dao::BoundCell&)> bind)
{
    f.bind = std::move(bind);
    return f;
}

// `length` ASCII characters that `write` writes into a cell of a text column that holds them: what a
// field's write gives as that text, without a text made for it. False for any other column.
inline bool bindAscii(const dao::detail::FieldInfo& i, dao::BoundCell& c, int length,
                      const std::function<int(char*)>& write)
{
    using T = dao::ColumnType;
    if (!i.typed || (i.type != T::Text && i.type != T::Memo) || length <= 0 ||
        size_t(length) > sizeof c.ascii || (i.type == T::Text && i.size > 0 && length > i.size))
        return false;
    c.asciiSize = write(c.ascii);
    c.kind = dao::BoundCell::Ascii;
    return true;
}

// The value of a column, read at `expected` when the column stands there (a table made from its list has
// its columns after the key in list order), else found by its name.
inline QVariant valueAt(const dao::Recordset& rs, int expected, const QString& column)
{
    if (expected < rs.fieldCount() && rs.fieldName(expected) == column)
        return rs.value(expected);
    return rs.value(column);
}

// The position of a listed column: its own position when the list gives one, else `expected` when the
// column stands there (a table made from its list has its columns after the key in list order), else the
// position of its name (-1 when the set has no such column). `Set` is a recordset or the cells of a row
// being written (dao::RowCells).
template <class Rec, class Set> int ordinalOf(const Set& rs, const Field<Rec>& f, int expected)
{
    if (f.ordinal >= 0)
        return f.ordinal;
    if (expected < rs.fieldCount() && rs.fieldName(expected) == f.column.name)
        return expected;
    return rs.ordinalOf(f.column.name);
}

// How one column of a list is written into the cells of a row written whole (dao::RowCells), worked out
// once for a list and a table's columns (listSteps): a member at a place of its own whose conversion the
// column takes as it is, with what holds for every row (the column's kind, range and length) settled
// then and what depends on the member's value checked by RowCells::bindMembers on each row. A value
// that fails it, and every other column (kind Other), is written as writeField writes it.
using CellStep = dao::MemberCell;

// How one column of a list is read from a row's cells (forEachCell), worked out once for a list and a
// table's columns: the column's position, the member's place and what the member's take asks of the
// column. A read of a row walks these small steps, not the fields and the columns' descriptions, which a
// table of many columns would carry through the processor's cache on every row.
struct ReadStep {
    int at = -1;
    MemberPlace place{};
    ColumnKind column{};
    // The kind of cell the member takes as it is (Conv::take of its place's type for the column), Null
    // when it takes none so: a row's read checks the cell's kind against it and takes the cell at once.
    dao::StoredCell::Kind takes = dao::StoredCell::Null;
    // The member's kind where a cell of `takes` goes into it at once (a text, a byte, a whole number or a
    // single of a column the set has), None else: the one test a row's read makes of the step before the
    // cell's.
    MemberPlace::Kind fast = MemberPlace::None;
    // The steps from this one on of a run of numbers (a byte, a whole number or a single of `fast`) in
    // columns side by side whose members stand side by side: a row's read takes such a run in one loop
    // (takeRun), without this test for each of its columns. 1: no run.
    int run = 1;
};

// The size of a member of kind `kind` a run takes (ReadStep::run), 0 for one no run takes.
inline std::ptrdiff_t runMemberSize(MemberPlace::Kind kind)
{
    switch (kind) {
    case MemberPlace::Byte:
        return sizeof(uint8_t);
    case MemberPlace::Int16:
        return sizeof(int16_t);
    case MemberPlace::Int32:
        return sizeof(int32_t);
    case MemberPlace::Single:
        return sizeof(float);
    default:
        return 0;
    }
}

// The leading cells of a run of `run` cells at `cells` into the members of type T from `offset` on, each
// as forEachCell's test takes one at once; the number taken (the first one not so taken ends the run).
template <class T, class Rec>
int takeRunOf(Rec& rec, const dao::StoredCell* cells, std::ptrdiff_t offset, int run,
              dao::StoredCell::Kind kind)
{
    int k = 0;
    for (; k < run; ++k) {
        const dao::StoredCell& c = cells[k];
        if (c.kind != kind)
            break;
        T& member = memberAt<T>(rec, offset + std::ptrdiff_t(k) * std::ptrdiff_t(sizeof(T)));
        if constexpr (std::is_same_v<T, float>) {
            const float f = float(c.real); // as vb::CSng rounds it; beyond a single's range it reports
            if (std::isinf(f))
                break;
            member = f;
        } else {
            if (c.whole < std::numeric_limits<T>::min() || c.whole > std::numeric_limits<T>::max())
                break;
            member = T(c.whole);
        }
    }
    return k;
}

// takeRunOf for the run that starts at step `s`.
template <class Rec> int takeRun(Rec& rec, const dao::StoredCell* cells, const ReadStep& s)
{
    switch (s.fast) {
    case MemberPlace::Byte:
        return takeRunOf<uint8_t>(rec, cells + s.at, s.place.offset, s.run, s.takes);
    case MemberPlace::Int16:
        return takeRunOf<int16_t>(rec, cells + s.at, s.place.offset, s.run, s.takes);
    case MemberPlace::Int32:
        return takeRunOf<int32_t>(rec, cells + s.at, s.place.offset, s.run, s.takes);
    case MemberPlace::Single:
        return takeRunOf<float>(rec, cells + s.at, s.place.offset, s.run, s.takes);
    default:
        return 0;
    }
}

// The kind of cell a placed member takes as it is from a column of `column`'s kind (ReadStep::takes): what
// Conv::take of the member's type asks of the cell (cellAsStored, and a date's text for a date column).
inline dao::StoredCell::Kind takenCell(MemberPlace::Kind member, const ColumnKind& column)
{
    using T = dao::ColumnType;
    if (!column.typed)
        return dao::StoredCell::Null;
    switch (member) {
    case MemberPlace::Text:
        return column.type == T::Text || column.type == T::Memo ? dao::StoredCell::Text
                                                                : dao::StoredCell::Null;
    case MemberPlace::Byte:
    case MemberPlace::Int16:
    case MemberPlace::Int32:
        return column.type == T::Byte || column.type == T::Integer || column.type == T::Long
                   ? dao::StoredCell::Whole
                   : dao::StoredCell::Null;
    case MemberPlace::Single:
        return column.type == T::Single || column.type == T::Double || column.type == T::Currency
                   ? dao::StoredCell::Real
                   : dao::StoredCell::Null;
    case MemberPlace::Date:
        return column.type == T::Date ? dao::StoredCell::Text : dao::StoredCell::Null;
    case MemberPlace::None:
        break;
    }
    return dao::StoredCell::Null;
}

// A whole number cell into an integer member of type T, with the overflow of takeWhole.
template <class T> T wholeOf(const dao::StoredCell& c)
{
    if (c.whole < std::numeric_limits<T>::min() || c.whole > std::numeric_limits<T>::max())
        throw vb::VbError(vb::ErrOverflow);
    return T(c.whole);
}

// The cell into the member of step `s` when it is of the kind the member takes as it is (ReadStep::takes),
// as takeMember takes it: true when taken. A date text that names no date is left to the general read.
// Inlined into the loop over a row's columns, which it runs for nearly every column.
template <class Rec>
[[gnu::always_inline]] inline bool takeStep(Rec& rec, const ReadStep& s, const dao::StoredCell& c)
{
    if (c.kind != s.takes)
        return false;
    switch (s.place.kind) {
    case MemberPlace::Text:
        dao::detail::assignUtf8(memberAt<QString>(rec, s.place.offset), c.bytes, c.size);
        return true;
    case MemberPlace::Byte:
        memberAt<uint8_t>(rec, s.place.offset) = wholeOf<uint8_t>(c);
        return true;
    case MemberPlace::Int16:
        memberAt<int16_t>(rec, s.place.offset) = wholeOf<int16_t>(c);
        return true;
    case MemberPlace::Int32:
        memberAt<int32_t>(rec, s.place.offset) = wholeOf<int32_t>(c);
        return true;
    case MemberPlace::Single:
        memberAt<float>(rec, s.place.offset) = vb::CSng(c.real);
        return true;
    case MemberPlace::Date:
        if (QDateTime d = dao::detail::storedDate(c.bytes, c.size); d.isValid()) {
            memberAt<QDateTime>(rec, s.place.offset) = std::move(d);
            return true;
        }
        return false;
    case MemberPlace::None:
        break;
    }
    return false;
}

namespace detail
{

// What listOrdinals, listSteps and listReadSteps work out once for a list and a table's columns.
template <class Rec> struct KnownList {
    QVector<dao::detail::FieldInfo> columns;
    FieldList<Rec> list; // held, as the columns are, so that their addresses stay theirs
    bool positioned;     // worked out with a `position`
    QVector<int> at;
    QVector<CellStep> steps{}; // made on the first write of a row by the pair
    bool stepsMade = false;
    QVector<ReadStep> readSteps{}; // made on the first read of a row's cells by the pair
    bool readStepsMade = false;
};

// The entry of a list and a set's columns, made when there is none (see listOrdinals).
template <class Rec, class Set>
KnownList<Rec>& knownList(const Set& rs, const FieldList<Rec>& list, const std::function<int(int)>& position)
{
    thread_local std::vector<KnownList<Rec>> known;
    thread_local size_t lastFound = 0; // a walk of rows asks for the same pair row after row
    const QVector<dao::detail::FieldInfo>& columns = rs.fieldInfos();
    const auto isPair = [&](const KnownList<Rec>& k) {
        return k.list.constData() == list.constData() && k.positioned == bool(position) &&
               k.columns.constData() == columns.constData() && k.columns.size() == columns.size();
    };
    if (lastFound < known.size() && isPair(known[lastFound]))
        return known[lastFound];
    for (size_t i = 0; i < known.size(); ++i)
        if (isPair(known[i])) {
            lastFound = i;
            return known[i];
        }
    QVector<int> at(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const int fixed = position ? position(i) : -1;
        at[i] = fixed >= 0 ? fixed : ordinalOf(rs, list[i], i + 1);
    }
    constexpr size_t kKept = 32;
    if (known.size() >= kKept)
        known.erase(known.begin());
    known.push_back({columns, list, bool(position), std::move(at)});
    lastFound = known.size() - 1;
    return known.back();
}

// The step of the field `f` written into the column at `at` of `columns`.
template <class Rec>
CellStep cellStep(const Field<Rec>& f, int at, const QVector<dao::detail::FieldInfo>& columns)
{
    using T = dao::ColumnType;
    CellStep s;
    s.at = at;
    if (at < 0 || at >= columns.size() || !f.bind || f.place.kind == MemberPlace::None)
        return s;
    const dao::detail::FieldInfo& info = columns.at(at);
    if (!info.typed)
        return s;
    const auto whole = [&](CellStep::Kind kind) {
        // The range bindWhole lets a column's number through in.
        switch (info.type) {
        case T::Byte:
            s = CellStep{kind, at, f.place.offset, 0, 255};
            break;
        case T::Integer:
            s = CellStep{kind, at, f.place.offset, -32768, 32767};
            break;
        case T::Long:
            s = CellStep{kind, at, f.place.offset, std::numeric_limits<qint64>::min(),
                         std::numeric_limits<qint64>::max()};
            break;
        default:
            break;
        }
    };
    switch (f.place.kind) {
    case MemberPlace::Text:
        if (info.type == T::Text || info.type == T::Memo)
            s = CellStep{CellStep::Text, at, f.place.offset, 0,
                         info.type == T::Text && info.size > 0 ? info.size : 0};
        break;
    case MemberPlace::Byte:
        whole(CellStep::Byte);
        break;
    case MemberPlace::Int16:
        whole(CellStep::Int16);
        break;
    case MemberPlace::Int32:
        whole(CellStep::Int32);
        break;
    case MemberPlace::Single:
        if (info.type == T::Single || info.type == T::Double)
            s = CellStep{CellStep::Single, at, f.place.offset};
        break;
    case MemberPlace::Date:
        if (info.type == T::Date)
            s = CellStep{CellStep::Date, at, f.place.offset};
        break;
    case MemberPlace::None:
        break;
    }
    return s;
}

} // namespace detail

// The positions of a list's columns in a set (-1 for a column the set lacks), worked out once for each
// pair of a list and a table's columns: a set of the same table on the same connection shares its column
// list; the kept copies hold both lists, so their addresses name them for as long as they are kept.
// `position(i)` gives the position of column i the list fixes itself (-1: find it).
template <class Rec, class Set>
const QVector<int>& listOrdinals(const Set& rs, const FieldList<Rec>& list,
                                 const std::function<int(int)>& position = {})
{
    return detail::knownList(rs, list, position).at;
}

// The steps of a row's write by a list into a table's cells (see CellStep), worked out once for the pair,
// with the positions of listOrdinals.
template <class Rec>
QVector<CellStep> listSteps(const dao::RowCells& row, const FieldList<Rec>& list,
                            const std::function<int(int)>& position = {})
{
    detail::KnownList<Rec>& k = detail::knownList(row, list, position);
    if (!k.stepsMade) {
        QVector<CellStep> steps(list.size());
        for (int i = 0; i < list.size(); ++i)
            steps[i] = detail::cellStep(list[i], k.at[i], row.fieldInfos());
        k.steps = std::move(steps);
        k.stepsMade = true;
    }
    return k.steps;
}

// The steps of a read of a row's cells by a list (see ReadStep), worked out once for the pair, with the
// positions of listOrdinals (`position` as there).
template <class Rec>
QVector<ReadStep> listReadSteps(const dao::Recordset& rs, const FieldList<Rec>& list,
                                const std::function<int(int)>& position = {})
{
    detail::KnownList<Rec>& k = detail::knownList(rs, list, position);
    if (!k.readStepsMade) {
        QVector<ReadStep> steps(list.size());
        for (int i = 0; i < list.size(); ++i) {
            ReadStep& step = steps[i];
            step.at = k.at[i];
            step.place = list[i].place;
            if (step.at >= 0 && step.at < k.columns.size()) {
                step.column = ColumnKind{k.columns.at(step.at).typed, k.columns.at(step.at).type};
                step.takes = takenCell(step.place.kind, step.column);
                if (step.takes != dao::StoredCell::Null &&
                    (step.place.kind == MemberPlace::Text || step.place.kind == MemberPlace::Byte ||
                     step.place.kind == MemberPlace::Int16 || step.place.kind == MemberPlace::Int32 ||
                     step.place.kind == MemberPlace::Single))
                    step.fast = step.place.kind;
            }
        }
        // The runs, from the last step back: a step joins the run of the next one when both take numbers
        // of one kind from columns side by side into members side by side.
        for (int i = int(list.size()) - 2; i >= 0; --i) {
            const ReadStep& a = steps[i];
            const ReadStep& b = steps[i + 1];
            const std::ptrdiff_t size = runMemberSize(a.fast);
            if (size > 0 && b.fast == a.fast && b.takes == a.takes && b.at == a.at + 1 &&
                b.place.offset == a.place.offset + size)
                steps[i].run = b.run + 1;
        }
        k.readSteps = std::move(steps);
        k.readStepsMade = true;
    }
    return k.readSteps;
}

// Calls `take(i, value)` for every column i of the list that is not Null in the current row, with the
// value as Recordset::value gives it (or as stored, where that is the same to the members' conversions);
// the row is taken from the set once. A column the set lacks throws as Recordset::value does.
template <class Rec, class Take>
void forEachValue(const dao::Recordset& rs, const FieldList<Rec>& list, const QVector<int>& at, Take&& take)
{
    if (rs.isEditing()) {
        for (int i = 0; i < list.size(); ++i) {
            const QVariant v = at[i] >= 0 ? rs.value(at[i]) : rs.value(list[i].column.name);
            if (!v.isNull())
                take(i, v);
        }
        return;
    }
    const QVector<QVariant>& row = rs.currentStored();
    const QVector<dao::detail::FieldInfo>& columns = rs.fieldInfos();
    for (int i = 0; i < list.size(); ++i) {
        const int a = at[i];
        if (a < 0 || a >= row.size())
            (a < 0 ? rs.value(list[i].column.name) : rs.value(a)); // throws: no such column
        const QVariant& stored = row.at(a);
        // Null: a stored Null (an empty variant) or a null text.
        if (!stored.isValid() || (stored.typeId() == QMetaType::QString &&
                                  static_cast<const QString*>(stored.constData())->isNull()))
            continue;
        if (dao::detail::readsAsStored(stored, columns.at(a)))
            take(i, stored);
        else
            take(i, dao::detail::fromStorage(stored, columns.at(a)));
    }
}

// The room of a record's text members, taken before its clear step and lent to the texts a read of a row
// then decodes into them (forEachCell): a record read again and again decodes each text into the room it
// held before (dao::detail::assignUtf8) instead of into new room for every text of every row. What the
// read makes of each member is the same either way; a member the read leaves keeps what the clear left.
template <class Rec> class TextRoom
{
public:
    TextRoom(Rec& rec, const FieldList<Rec>& list)
    {
        for (const int i : textFields(list)) {
            QString& member = memberAt<QString>(rec, list[i].place.offset);
            if (!member.isDetached() || member.capacity() == 0)
                continue;
            fields_.append(i);
            room_.append(std::move(member));
        }
    }
    // The room taken from the member of field i, moved into `member` when it holds `bytes` (a text of
    // that many bytes of UTF-8 has at most as many characters).
    void lend(int i, QString& member, qsizetype bytes)
    {
        while (next_ < fields_.size() && fields_[next_] < i)
            ++next_;
        if (next_ < fields_.size() && fields_[next_] == i && room_[next_].capacity() >= bytes)
            member = std::move(room_[next_]);
    }

private:
    // The fields of a list whose members are placed texts, worked out once for each list (held, so that
    // its address stays its own while it is kept).
    static const QVector<int>& textFields(const FieldList<Rec>& list)
    {
        struct Known {
            FieldList<Rec> list;
            QVector<int> texts;
        };
        thread_local std::vector<Known> known;
        for (const Known& k : known)
            if (k.list.constData() == list.constData() && k.list.size() == list.size())
                return k.texts;
        QVector<int> texts;
        for (int i = 0; i < list.size(); ++i)
            if (list[i].place.kind == MemberPlace::Text)
                texts.append(i);
        constexpr size_t kKept = 32;
        if (known.size() >= kKept)
            known.erase(known.begin());
        known.push_back({list, std::move(texts)});
        return known.back().texts;
    }

    QVarLengthArray<int, 64> fields_;
    QVarLengthArray<QString, 64> room_;
    qsizetype next_ = 0; // fields are lent in list order
};

// Reads every column i of the list that is not Null in a row handed over as cells
// (Recordset::findFirstTaking) into its member: a text or a whole number whose member takes it as it is
// (ReadStep::takes) and holds it at once; every other one by `each(i, cell, read)`, `read()` reading it
// into its member: by the field's take when it takes the cell, else by its read with the value as
// forEachValue gives it. So `each` sees every cell whose read may fail. `steps` are the list's read
// steps for the set (listReadSteps). A column the set lacks throws as Recordset::value does. With `room` a
// text member decodes into the room it held before the clear step (TextRoom). `skipped(i)` is called for
// every column i that reads as Null, whose member the read leaves as it is (a read into a record it has not
// cleared clears such a member there).
struct NoneSkipped {
    void operator()(int) const {}
};
template <class Rec, class Each, class Skipped = NoneSkipped>
void forEachCell(Rec& rec, const dao::StoredCell* cells, const dao::Recordset& rs, const FieldList<Rec>& list,
                 const QVector<ReadStep>& steps, Each&& each, TextRoom<Rec>* room = nullptr,
                 Skipped&& skipped = Skipped{})
{
    const qsizetype columns = rs.fieldInfos().size();
    // The steps' own array: a member written through the record's bytes could otherwise be the vector's,
    // which would be looked up again for every column.
    const ReadStep* const stepAt = steps.constData();
    const int count = int(steps.size());
    for (int i = 0; i < count; ++i) {
        const ReadStep& s = stepAt[i];
        // A run of numbers taken at once as far as its cells go into their members so; the first cell that
        // does not is read by its own step below.
        if (s.run > 1) {
            if (const int taken = takeRun(rec, cells, s); taken > 0) {
                i += taken - 1;
                continue;
            }
        }
        // The cell of the kind its member takes as it is, which a row's read meets for nearly every
        // column: a text, a whole number or a real that fits its member goes into it at once, without the
        // general read's calls below (which a number out of its member's range and a date take, so that what
        // they make of it and what they report stay theirs). A fast step's column is one of the set's
        // (listReadSteps).
        if (s.fast != MemberPlace::None && cells[s.at].kind == s.takes) {
            Q_ASSERT(s.at >= 0 && s.at < columns);
            const dao::StoredCell& c = cells[s.at];
            switch (s.fast) {
            case MemberPlace::Text:
                if (c.size > 0) {
                    QString& member = memberAt<QString>(rec, s.place.offset);
                    if (room)
                        room->lend(i, member, c.size);
                    dao::detail::assignUtf8(member, c.bytes, c.size);
                    continue;
                }
                // An empty text, as many columns of a row hold: without bytes it reads as Null and leaves
                // its member; with them it is the empty text that decoding no bytes gives.
                if (c.bytes) {
                    static const QString empty = QString::fromUtf8("", 0);
                    memberAt<QString>(rec, s.place.offset) = empty;
                } else {
                    skipped(i);
                }
                continue;
            case MemberPlace::Byte:
                if (c.whole >= 0 && c.whole <= 255) {
                    memberAt<uint8_t>(rec, s.place.offset) = uint8_t(c.whole);
                    continue;
                }
                break;
            case MemberPlace::Int16:
                if (c.whole >= std::numeric_limits<int16_t>::min() &&
                    c.whole <= std::numeric_limits<int16_t>::max()) {
                    memberAt<int16_t>(rec, s.place.offset) = int16_t(c.whole);
                    continue;
                }
                break;
            case MemberPlace::Int32:
                if (c.whole >= std::numeric_limits<int32_t>::min() &&
                    c.whole <= std::numeric_limits<int32_t>::max()) {
                    memberAt<int32_t>(rec, s.place.offset) = int32_t(c.whole);
                    continue;
                }
                break;
            case MemberPlace::Single:
                // As vb::CSng rounds it; a real beyond a single's range is left to it, which reports it.
                if (const float f = float(c.real); !std::isinf(f)) {
                    memberAt<float>(rec, s.place.offset) = f;
                    continue;
                }
                break;
            default:
                break;
            }
        }
        const int a = s.at;
        if (a < 0 || a >= columns)
            (a < 0 ? rs.value(list[i].column.name) : rs.value(a)); // throws: no such column
        const dao::StoredCell& c = cells[a];
        // Null: a stored Null, or a text that reads as a null text.
        if (c.kind == dao::StoredCell::Null ||
            (c.kind == dao::StoredCell::Text && c.size == 0 && QString::fromUtf8(c.bytes, 0).isNull())) {
            skipped(i);
            continue;
        }
        if (room && s.place.kind == MemberPlace::Text && c.kind == dao::StoredCell::Text)
            room->lend(i, memberAt<QString>(rec, s.place.offset), c.size);
        each(i, c, [&] {
            // A placed member is taken from its place by its step, without the field or the column's
            // description: at once when the cell is of the kind it takes as it is.
            if (takeStep(rec, s, c))
                return;
            if (s.place.kind != MemberPlace::None && takeMember(rec, s.place, c, s.column))
                return;
            const Field<Rec>& f = list[i];
            const dao::detail::FieldInfo& info = rs.fieldInfos().at(a);
            if (s.place.kind == MemberPlace::None && f.take && f.take(rec, c, info))
                return;
            const QVariant stored = c.value();
            f.read(rec, dao::detail::readsAsStored(stored, info) ? stored
                                                                 : dao::detail::fromStorage(stored, info));
        });
    }
}

// The value forEachCell would give the read of a cell: for a report of a value that does not fit.
inline QVariant cellValue(const dao::StoredCell& c, const dao::detail::FieldInfo& info)
{
    const QVariant stored = c.value();
    return dao::detail::readsAsStored(stored, info) ? stored : dao::detail::fromStorage(stored, info);
}

// readFields of a row handed over as cells; with `room`, into the room of the texts (TextRoom).
template <class Rec>
void readCells(Rec& rec, const dao::StoredCell* cells, const dao::Recordset& rs, const FieldList<Rec>& list,
               TextRoom<Rec>* room = nullptr)
{
    const QVector<ReadStep> steps = listReadSteps(rs, list);
    forEachCell(
        rec, cells, rs, list, steps, [](int, const dao::StoredCell&, const auto& read) { read(); }, room);
}

// Reads every column that is not Null into its member, in list order; a Null column leaves the member.
template <class Rec> void readFields(Rec& rec, const dao::Recordset& rs, const FieldList<Rec>& list)
{
    const QVector<int> at = listOrdinals(rs, list); // a copy: a nested read may change the kept ones
    forEachValue(rs, list, at, [&](int i, const QVariant& v) { list[i].read(rec, v); });
}

// The cell of column i of a list (at its position `at`) from its member, where the field binds one for the
// column: the member bound from its place when it has one, else through the field's `bind`. False when
// the field binds no cell for it (the column is left as it was). `Set` is a recordset being edited or the
// cells of a row being written (dao::RowCells).
template <class Rec, class Set> bool writeCell(const Rec& rec, Set& rs, const Field<Rec>& f, int at)
{
    if (at < 0 || at >= rs.fieldCount() || !f.bind)
        return false;
    const dao::detail::FieldInfo& info = rs.fieldInfos().at(at);
    const auto bind = [&](dao::BoundCell& cell) {
        return f.place.kind != MemberPlace::None ? bindMember(rec, f.place, info, cell)
                                                 : f.bind(rec, info, cell);
    };
    if constexpr (std::is_same_v<Set, dao::RowCells>) {
        // Written straight into the row's cell.
        return rs.bindCell(at, bind);
    } else {
        dao::BoundCell cell;
        if (!bind(cell))
            return false;
        rs.setCell(at, std::move(cell));
        return true;
    }
}

// Writes column i of a list (at its position `at`, -1: by its name) from its member: as a cell where the
// field binds one for the column (writeCell), else as the value `value()` gives (the field's write).
template <class Rec, class Set, class Value>
void writeField(const Rec& rec, Set& rs, const Field<Rec>& f, int at, Value&& value)
{
    if (writeCell(rec, rs, f, at))
        return;
    const QVariant v = value();
    if (at >= 0)
        rs.setValue(at, v); // a position past the set's columns throws there
    else
        rs.setValue(f.column.name, v); // throws: no such column
}

template <class Rec, class Set> void writeField(const Rec& rec, Set& rs, const Field<Rec>& f, int at)
{
    writeField(rec, rs, f, at, [&] { return f.write(rec); });
}

// Writes every column of a list into a row's cells by the list's steps (listSteps): the steps' members
// as their cells, then the columns they leave as writeField writes them with the value `value(field)`
// gives, in list order.
template <class Rec, class Value>
void writeBySteps(const Rec& rec, dao::RowCells& row, const FieldList<Rec>& list,
                  const QVector<CellStep>& steps, Value&& value)
{
    QVarLengthArray<int, 256> left(steps.size());
    const int count = row.bindMembers(&rec, steps, left.data());
    for (int k = 0; k < count; ++k) {
        const int i = left[k];
        const Field<Rec>& f = list[i];
        writeField(rec, row, f, steps[i].at, [&] { return value(f); });
    }
}

// Writes every column from its member, in list order.
template <class Rec, class Set> void writeFields(const Rec& rec, Set& rs, const FieldList<Rec>& list)
{
    if constexpr (std::is_same_v<Set, dao::RowCells>) {
        writeBySteps(rec, rs, list, listSteps(rs, list),
                     [&rec](const Field<Rec>& f) { return f.write(rec); });
    } else {
        const QVector<int> at = listOrdinals(rs, list);
        for (int i = 0; i < list.size(); ++i)
            writeField(rec, rs, list[i], at[i]);
    }
}

// The row a write goes to: the one the key search found, opened for editing, else a new row that
// carries the key.
inline void editOrAdd(dao::Recordset& rs, bool found, const QString& keyColumn, const QVariant& key)
{
    if (found) {
        rs.edit();
    } else {
        rs.addNew();
        rs.setValue(keyColumn, key);
    }
}

// The key column followed by the listed columns, for the schema.
template <class Rec> QVector<schema::Column> columnsOf(const FieldList<Rec>& list, int keySize = 12)
{
    QVector<schema::Column> cols{schema::Column{QStringLiteral("車両ID"), dao::ColumnType::Text, keySize}};
    for (const Field<Rec>& f : list)
        cols << f.column;
    return cols;
}

// A table with one row per vehicle: the columns of `list` after 車両ID, which is the table's unique key.
template <class Rec>
schema::Table vehicleTable(const QString& name, const QString& description, int databases,
                           const FieldList<Rec>& list, int keySize = 12)
{
    return schema::Table{
        name, description, databases, columnsOf(list, keySize), {{QStringLiteral("車両ID")}}};
}

} // namespace lm::fields
