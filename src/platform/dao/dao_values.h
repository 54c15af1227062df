#pragma once
// Column types and values between the program and SQLite: declared types, conversions both ways with
// the range checks of the original engine, and quoting of identifiers.

#include "platform/dao/dao.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <vector>

namespace lm::dao::detail
{

// The layer's own table of table descriptions in each database.
inline constexpr const char* kMetaTable = "lm_table_info";

// Two names the same text. A caller names its table, column or alias by the same text on every call, and
// a text shared with the one kept is equal unread.
inline bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

struct FieldInfo {
    QString name;
    QString norm;   // normalizedName(name)
    QString quoted; // quoteIdent(name), as statements name the column
    ColumnType type = ColumnType::Text;
    int size = 0;
    bool typed = false;        // false: a query column of unknown type, values pass as SQLite gives them
    bool indexed = false;      // the column leads an index: "=" compares with its collation, so it serves
    bool nocaseIndex = false;  // that index compares text without regard to case
    bool uniqueAlone = false;  // a unique index has this column for its only key
    bool uniqueNocase = false; // and one such index compares text without regard to case
};

// Whether column `f` holds text (a short text or a memo).
inline bool isTextColumn(const FieldInfo& f)
{
    return f.type == ColumnType::Text || f.type == ColumnType::Memo;
}

// Whether a search's "=" on column `f` compares text without regard to case: all text does but in a
// column that leads an index of another collation, which compares as its index does so that it serves.
inline bool equalsIgnoresCase(const FieldInfo& f)
{
    return isTextColumn(f) && !(f.indexed && !f.nocaseIndex);
}

// Whether a search's "=" on column `f` with a value finds one row at most: a unique index on the column
// alone holds one row of each value as the search compares them (a number, or a date as the column
// stores it, compares alike under any collation; a text compared without regard to case needs an index
// that compares it so).
inline bool equalsFindsOneAtMost(const FieldInfo& f)
{
    if (!isTextColumn(f))
        return f.uniqueAlone;
    return equalsIgnoresCase(f) && f.uniqueNocase;
}

// The texts a table's recordsets build statements from, made once per table and kept with its
// description: the writes by the columns they set (one byte a column, 1 set), so that a save does not
// spell them out again, the searches by their shape, and the quoted table name.
struct WriteTexts {
    QHash<QByteArray, QString> inserts, updates;
    QHash<QString, QString> targets; // "alias"."table" by the alias the file is attached under
    QHash<QString, QString> wheres;  // " WHERE ..." by the columns, operators and Null tests of a criteria
    QHash<QString, QString> selects; // a search's SELECT by its kind, alias, WHERE and order
    // The search of a set's first row by one column's value ("="), by the alias, the column's position
    // and the set's order: its SELECT and the statement held for it (Connection::Held's owner and slot), so
    // that a key search run row after row neither spells out its text nor looks its statement up by it.
    struct KeySearch {
        QString schema;
        QString column; // as the search named it: a search that names it by the same text finds it unread
        int ordinal = -1;
        QString order;
        QString columns; // the name of the columns taken (Recordset::TakenColumns), empty for every column
        QString sql;
        quint64 heldOwner = 0;
        int heldSlot = -1;
    };
    std::vector<KeySearch> keySearches;
};

// The SQLite declared type of a column type ("VARCHAR(12)", "DATETIME", ...).
QString declaredTypeName(ColumnType type, int size);
// The column type of a declared type; *size gets a text length when the declaration has one.
ColumnType typeFromDeclared(const QString& declared, int* size);

// A value as it is stored for the column (dates as ISO text, Booleans as -1/0). Throws DaoError
// 3163 (text too long), 3349 (number out of range) or 3421 (not convertible).
QVariant toStorage(const QVariant& value, const FieldInfo& field);
// A value compared with the column in a criterion: as toStorage, but a text of any length.
QVariant toCriterion(const QVariant& value, const FieldInfo& field);
// A value of unknown column: dates as ISO text, Booleans as -1/0, the rest unchanged.
QVariant toStorage(const QVariant& value);
// A stored value as the program reads it (see Recordset::value).
QVariant fromStorage(const QVariant& stored, const FieldInfo& field);
// Whether a reader that converts values itself may take a stored value as it is: a value of its column's
// own kind (a text, a whole number as qint64, a real as double); any other goes through fromStorage.
inline bool readsAsStored(const QVariant& stored, const FieldInfo& f)
{
    if (!f.typed)
        return false;
    const int type = stored.typeId();
    switch (f.type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        return type == QMetaType::QString;
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
        return type == QMetaType::LongLong;
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Currency:
        return type == QMetaType::Double;
    default:
        return false;
    }
}

using dao::quoteIdent;
QString dateText(const QDateTime& dt);
// The stored text of a date, "yyyy-MM-dd HH:mm:ss", written into `out` (19 characters, no ending zero)
// for a year from 1 to 9999; false (nothing written) for any other date, whose text dateText makes.
bool dateChars(const QDateTime& dt, char* out);
// dateChars of the zero date (zeroDate()), which most of a record's dates hold: true.
bool zeroDateChars(char* out);
// The stored text of a record's date as dateChars writes it, an invalid date as the zero date's (a member
// that holds no date is stored as the zero date): false (nothing written) for a year dateChars refuses.
bool memberDateChars(const QDateTime& dt, char* out);
// The date a stored text "yyyy-MM-dd HH:mm:ss" names (UTF-8 bytes as the engine holds them); an invalid
// QDateTime for any other text, which the general conversion reads.
QDateTime storedDate(const char* bytes, int size);
// Throws 3163 when a text is longer than its text column holds.
void requireTextFits(const QString& text, const FieldInfo& field);

// Equality and order of two program values as Jet compared them (text without case, numbers as
// numbers, dates by time). Returns <0, 0, >0.
int compareValues(const QVariant& a, const QVariant& b);

} // namespace lm::dao::detail
