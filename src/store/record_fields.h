#pragma once
// One declaration per table column of a record: the column's name and type, how its value is read into
// the record member (with the runtime's checked conversion) and written from it. The accessors read,
// write and clear by these lists, and the schema derives the table's columns from the same lists.

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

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

template <> struct Conv<QString> {
    static constexpr dao::ColumnType type = dao::ColumnType::Text;
    static QString from(const QVariant& v) { return v.toString(); }
    // An empty member is written as an empty text, never as Null.
    static QVariant to(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
};
template <> struct Conv<uint8_t> {
    static constexpr dao::ColumnType type = dao::ColumnType::Byte;
    static uint8_t from(const QVariant& v)
    {
        const std::optional<double> n = storedNumber(v);
        return n ? vb::CByte(*n) : vb::CByte(v);
    }
    static QVariant to(uint8_t x) { return QVariant(int(x)); }
};
template <> struct Conv<int16_t> {
    static constexpr dao::ColumnType type = dao::ColumnType::Integer;
    static int16_t from(const QVariant& v)
    {
        const std::optional<double> n = storedNumber(v);
        return n ? vb::CInt(*n) : vb::CInt(v);
    }
    static QVariant to(int16_t x) { return QVariant(int(x)); }
};
template <> struct Conv<int32_t> {
    static constexpr dao::ColumnType type = dao::ColumnType::Long;
    static int32_t from(const QVariant& v)
    {
        const std::optional<double> n = storedNumber(v);
        return n ? vb::CLng(*n) : vb::CLng(v);
    }
    static QVariant to(int32_t x) { return QVariant(int(x)); }
};
template <> struct Conv<float> {
    static constexpr dao::ColumnType type = dao::ColumnType::Single;
    static float from(const QVariant& v)
    {
        const std::optional<double> n = storedNumber(v);
        return vb::CSng(n ? *n : vb::CDbl(v));
    }
    static QVariant to(float x) { return QVariant(double(x)); }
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
};
template <> struct Conv<vb::Currency> {
    static constexpr dao::ColumnType type = dao::ColumnType::Currency;
    static vb::Currency from(const QVariant& v) { return vb::CCur(v); }
    static QVariant to(vb::Currency c) { return QVariant(c.toDouble()); }
};

template <class Rec> struct Field {
    schema::Column column;
    std::function<void(Rec&, const QVariant&)> read;
    std::function<QVariant(const Rec&)> write;
    int ordinal = -1; // >= 0: the column is addressed by its position, not by its name
};
template <class Rec> using FieldList = QVector<Field<Rec>>;

// A column held in one member.
template <class Rec, class T> Field<Rec> field(const QString& column, T Rec::*member, int size = 0)
{
    return Field<Rec>{schema::Column{column, Conv<T>::type, size},
                      [member](Rec& r, const QVariant& v) { r.*member = Conv<T>::from(v); },
                      [member](const Rec& r) { return Conv<T>::to(r.*member); }};
}

// A column held in one element of an array member.
template <class Rec, class T, std::size_t N>
Field<Rec> field(const QString& column, std::array<T, N> Rec::*member, int index, int size = 0)
{
    return Field<Rec>{schema::Column{column, Conv<T>::type, size},
                      [member, index](Rec& r, const QVariant& v) { (r.*member)[index] = Conv<T>::from(v); },
                      [member, index](const Rec& r) { return Conv<T>::to((r.*member)[index]); }};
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

// The value of a column, read at `expected` when the column stands there (a table made from its list has
// its columns after the key in list order), else found by its name.
inline QVariant valueAt(const dao::Recordset& rs, int expected, const QString& column)
{
    if (expected < rs.fieldCount() && rs.fieldName(expected) == column)
        return rs.value(expected);
    return rs.value(column);
}

// Reads every column that is not Null into its member, in list order; a Null column leaves the member.
template <class Rec> void readFields(Rec& rec, const dao::Recordset& rs, const FieldList<Rec>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        const Field<Rec>& f = list[i];
        const QVariant v = f.ordinal >= 0 ? rs.value(f.ordinal) : valueAt(rs, i + 1, f.column.name);
        if (!v.isNull())
            f.read(rec, v);
    }
}

// Writes every column from its member, in list order.
template <class Rec> void writeFields(const Rec& rec, dao::Recordset& rs, const FieldList<Rec>& list)
{
    for (const Field<Rec>& f : list) {
        if (f.ordinal >= 0)
            rs.setValue(f.ordinal, f.write(rec));
        else
            rs.setValue(f.column.name, f.write(rec));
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
