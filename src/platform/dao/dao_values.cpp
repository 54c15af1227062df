#include "platform/dao/dao_values.h"

#include "platform/vb/vb.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace lm::dao
{

QString normalizedName(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

QString likePattern(const QString& jetPattern)
{
    QString out;
    for (const QChar c : jetPattern) {
        if (c == QLatin1Char('*'))
            out += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            out += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + QString(c);
        else
            out += c;
    }
    return out;
}

QDateTime zeroDate()
{
    // Made once: every record starts its dates with it, and a local date costs a time-zone look-up.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0, 0));
    return zero;
}

QString quoteIdent(const QString& identifier)
{
    // Built in one allocation: a statement's text is assembled from many of these.
    QString q;
    q.reserve(identifier.size() + 2);
    q += QLatin1Char('"');
    if (identifier.contains(QLatin1Char('"'))) {
        for (const QChar c : identifier) {
            if (c == QLatin1Char('"'))
                q += QLatin1Char('"');
            q += c;
        }
    } else {
        q += identifier;
    }
    q += QLatin1Char('"');
    return q;
}

} // namespace lm::dao

namespace lm::dao::detail
{
namespace
{

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// "yyyy-MM-dd HH:mm:ss" read field by field (no format parsing, no time-zone look-up per value), from
// UTF-16 or UTF-8 characters alike; an invalid QDateTime for any other text. Stored dates repeat a lot
// (empty dates, the same days), so the last values read are kept.
template <class Char> QDateTime parseDateChars(const Char* c, qsizetype size)
{
    if (size != 19 || c[4] != Char('-') || c[7] != Char('-') || c[10] != Char(' ') || c[13] != Char(':') ||
        c[16] != Char(':'))
        return QDateTime();
    // The digits as one number, yyyyMMddHHmmss: the key of the values already made.
    qint64 packed = 0;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
        if (c[i] < Char('0') || c[i] > Char('9'))
            return QDateTime();
        packed = packed * 10 + (c[i] - Char('0'));
    }
    thread_local qint64 lastKey = -1;
    thread_local QDateTime lastValue;
    if (packed == lastKey)
        return lastValue;
    thread_local QHash<qint64, QDateTime> recent;
    if (const auto it = recent.constFind(packed); it != recent.constEnd()) {
        lastKey = packed;
        lastValue = *it;
        return *it;
    }
    const auto part = [packed](int digitsAfter, int modulo) {
        qint64 n = packed;
        for (int i = 0; i < digitsAfter; ++i)
            n /= 10;
        return int(n % modulo);
    };
    const QDate date(part(10, 10000), part(8, 100), part(6, 100));
    const QTime time(part(4, 100), part(2, 100), part(0, 100));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    if (recent.size() >= 4096)
        recent.clear();
    const QDateTime value(date, time);
    recent.insert(packed, value);
    lastKey = packed;
    lastValue = value;
    return value;
}

QDateTime parseStoredDate(const QString& text)
{
    return parseDateChars(reinterpret_cast<const char16_t*>(text.constData()), text.size());
}

[[noreturn]] void conversionError(const FieldInfo& f)
{
    throw DaoError(ErrConversion, QStringLiteral("値を列[%1]の型に変換できません。").arg(f.name));
}

[[noreturn]] void overflowError(const FieldInfo& f)
{
    throw DaoError(ErrNumericOverflow, QStringLiteral("列[%1]の数値が範囲を超えています。").arg(f.name));
}

bool isDateValue(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QDateTime || t == QMetaType::QDate;
}

QDateTime asDateTime(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0, 0));
    return v.toDateTime();
}

QDateTime dateOfValue(const QVariant& v, const FieldInfo& f)
{
    if (isDateValue(v))
        return asDateTime(v);
    try {
        if (v.metaType().id() == QMetaType::QString) {
            const QDateTime iso = parseStoredDate(v.toString());
            return iso.isValid() ? iso : vb::fromSerial(vb::CDate(v.toString()));
        }
        return vb::fromSerial(vb::CDbl(v));
    } catch (const vb::VbError&) {
        conversionError(f);
    }
}

QVariant integerOf(const QVariant& v, const FieldInfo& f)
{
    try {
        switch (f.type) {
        case ColumnType::Byte:
            return int(vb::CByte(v));
        case ColumnType::Integer:
            return int(vb::CInt(v));
        default:
            return int(vb::CLng(v));
        }
    } catch (const vb::VbError& e) {
        if (e.number() == vb::ErrOverflow)
            overflowError(f);
        conversionError(f);
    }
}

QVariant realOf(const QVariant& v, const FieldInfo& f)
{
    try {
        const double d = vb::CDbl(v);
        switch (f.type) {
        case ColumnType::Single:
            return double(vb::CSng(d));
        case ColumnType::Currency:
            return vb::CCur(d).toDouble();
        default:
            return d;
        }
    } catch (const vb::VbError& e) {
        if (e.number() == vb::ErrOverflow)
            overflowError(f);
        conversionError(f);
    }
}

} // namespace

QDateTime storedDate(const char* bytes, int size)
{
    if (size != 19)
        return parseDateChars(bytes, size);
    // The dates read last, by their text: a row holds many dates, most of them the zero date or the days
    // of its job, so that a text read before is found by its bytes, without its digits worked out and
    // looked up again. Each text has one place among them, by its bytes (a later one there takes it).
    struct Known {
        std::uint64_t head = 0, middle = 0; // bytes 0-7 and 8-15 of the text; a date's are never zero
        std::uint32_t tail = 0;             // bytes 15-18
        QDateTime value;
    };
    thread_local std::array<Known, 64> known;
    std::uint64_t head, middle;
    std::uint32_t tail;
    std::memcpy(&head, bytes, sizeof head);
    std::memcpy(&middle, bytes + 8, sizeof middle);
    std::memcpy(&tail, bytes + 15, sizeof tail);
    Known& k = known[size_t(((head ^ (middle * 0x9e3779b97f4a7c15u) ^ tail) * 0x9e3779b97f4a7c15u) >> 58)];
    if (k.head == head && k.middle == middle && k.tail == tail)
        return k.value;
    QDateTime value = parseDateChars(bytes, size);
    if (value.isValid()) {
        k.head = head;
        k.middle = middle;
        k.tail = tail;
        k.value = value;
    }
    return value;
}

void requireTextFits(const QString& text, const FieldInfo& f)
{
    if (f.type == ColumnType::Text && f.size > 0 && text.size() > f.size)
        throw DaoError(
            ErrFieldTooSmall,
            QStringLiteral("列[%1]に入る文字数(%2)を超えています。").arg(f.name, QString::number(f.size)));
}

namespace
{

// The two digits of every number below 100, for the dates' fields.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int v = 0; v < 100; ++v) {
        pairs[size_t(2 * v)] = char('0' + v / 10);
        pairs[size_t(2 * v + 1)] = char('0' + v % 10);
    }
    return pairs;
}();

// "yyyy-MM-dd HH:mm:ss" into `p` (19 characters) from the date's fields and the milliseconds of its day
// (the milliseconds of a second are not written): a save writes many dates, most of them the zero date.
template <class Char> void writeDateChars(int year, int month, int day, int msOfDay, Char* p)
{
    const auto two = [&p](int v) {
        *p++ = Char(kDigitPairs[size_t(2 * v)]);
        *p++ = Char(kDigitPairs[size_t(2 * v + 1)]);
    };
    two(year / 100);
    two(year % 100);
    *p++ = Char('-');
    two(month);
    *p++ = Char('-');
    two(day);
    *p++ = Char(' ');
    const int seconds = msOfDay / 1000;
    two(seconds / 3600);
    *p++ = Char(':');
    two(seconds / 60 % 60);
    *p++ = Char(':');
    two(seconds % 60);
}

// Two digits of `v` (below 100) at `at`.
inline void dateDigitPair(char* at, unsigned v)
{
    std::memcpy(at, kDigitPairs.data() + 2 * v, 2);
}

// "yyyy-MM-dd" of a day by its Julian number in the years 1-9999, in plain unsigned arithmetic, every
// division by a constant: the civil date of the proleptic Gregorian calendar QDate keeps, counted from
// 1 March of year 0, so that a leap day ends its year.
void civilDayChars(qint64 julianDay, char* out)
{
    const auto z = unsigned(julianDay - 1721120);
    const unsigned era = z / 146097;
    const unsigned ofEra = z - era * 146097;                                                  // [0, 146096]
    const unsigned yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365; // [0, 399]
    const unsigned ofYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);      // [0, 365]
    const unsigned shifted = (5 * ofYear + 2) / 153;                                          // March = 0
    const unsigned day = ofYear - (153 * shifted + 2) / 5 + 1;
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    const unsigned year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    dateDigitPair(out, year / 100);
    dateDigitPair(out + 2, year % 100);
    out[4] = '-';
    dateDigitPair(out + 5, month);
    out[7] = '-';
    dateDigitPair(out + 8, day);
}

// The days written last with their texts: a save writes the same few days (the zero date, the job's
// days) into many columns, row after row, at whatever time of the day.
struct DayCharsEntry {
    qint64 julianDay = 0; // 0: empty (no day of the years written)
    std::array<char, 10> chars{};
};
constexpr size_t kDayCharsEntries = 32;

// dateChars of a date known to be valid, without asking again.
bool validDateChars(const QDateTime& dt, char* out)
{
    // The Julian numbers of 0001-01-01 and 9999-12-31: the years the text has four digits for.
    constexpr qint64 kFirstDay = 1721426, kLastDay = 5373484;
    const qint64 julianDay = dt.date().toJulianDay();
    if (julianDay < kFirstDay || julianDay > kLastDay)
        return false;
    constinit thread_local std::array<DayCharsEntry, kDayCharsEntries> days{};
    DayCharsEntry& e = days[size_t(julianDay) % kDayCharsEntries];
    if (e.julianDay != julianDay) {
        e.julianDay = julianDay;
        civilDayChars(julianDay, e.chars.data());
    }
    std::memcpy(out, e.chars.data(), e.chars.size());
    const auto seconds = unsigned(dt.time().msecsSinceStartOfDay()) / 1000;
    out[10] = ' ';
    dateDigitPair(out + 11, seconds / 3600);
    out[13] = ':';
    dateDigitPair(out + 14, seconds / 60 % 60);
    out[16] = ':';
    dateDigitPair(out + 17, seconds % 60);
    return true;
}

} // namespace

bool dateChars(const QDateTime& dt, char* out)
{
    return dt.isValid() && validDateChars(dt, out);
}

bool memberDateChars(const QDateTime& dt, char* out)
{
    return dt.isValid() ? validDateChars(dt, out) : zeroDateChars(out);
}

bool zeroDateChars(char* out)
{
    // Worked out once: a save writes it for every date a record leaves empty.
    static const std::array<char, 19> zero = [] {
        std::array<char, 19> chars{};
        dateChars(zeroDate(), chars.data());
        return chars;
    }();
    std::memcpy(out, zero.data(), zero.size());
    return true;
}

QString dateText(const QDateTime& dt)
{
    if (!dt.isValid())
        return dt.toString(kDateFormat);
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int year = d.year();
    if (year < 0 || year > 9999) {
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, d.month(), d.day(), t.hour(),
                      t.minute(), t.second());
        return QString::fromLatin1(text);
    }
    QString out(19, Qt::Uninitialized);
    writeDateChars(year, d.month(), d.day(), t.msecsSinceStartOfDay(),
                   reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QString declaredTypeName(ColumnType type, int size)
{
    switch (type) {
    case ColumnType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(size > 0 ? size : 255);
    case ColumnType::Memo:
        return QStringLiteral("LONGTEXT");
    case ColumnType::Boolean:
        return QStringLiteral("BIT");
    case ColumnType::Byte:
        return QStringLiteral("TINYINT");
    case ColumnType::Integer:
        return QStringLiteral("SMALLINT");
    case ColumnType::Long:
        return QStringLiteral("INTEGER");
    case ColumnType::Single:
        return QStringLiteral("FLOAT");
    case ColumnType::Double:
        return QStringLiteral("DOUBLE");
    case ColumnType::Currency:
        return QStringLiteral("CURRENCY");
    case ColumnType::Date:
        return QStringLiteral("DATETIME");
    }
    return QStringLiteral("TEXT");
}

ColumnType typeFromDeclared(const QString& declared, int* size)
{
    const QString d = declared.trimmed().toUpper();
    // "CHAR(n)" or "VARCHAR(n)", blanks allowed before the bracket: read by hand, as every column of every
    // table described goes through here.
    {
        const QStringView v(d);
        qsizetype at = v.startsWith(u"VARCHAR") ? 7 : v.startsWith(u"CHAR") ? 4 : -1;
        if (at > 0) {
            // ASCII blanks and digits only, as a regular expression without Unicode properties reads them.
            const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
            while (at < v.size() && blank(v[at]))
                ++at;
            const qsizetype open = at;
            if (open < v.size() && v[open] == u'(' && v.endsWith(u')')) {
                const QStringView digits = v.mid(open + 1, v.size() - open - 2);
                if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                     [](QChar c) { return c >= u'0' && c <= u'9'; })) {
                    if (size)
                        *size = digits.toInt();
                    return ColumnType::Text;
                }
            }
        }
    }
    struct Name {
        const char* name;
        ColumnType type;
    };
    static const Name exact[] = {
        {"LONGTEXT", ColumnType::Memo},    {"MEMO", ColumnType::Memo},     {"BIT", ColumnType::Boolean},
        {"BOOLEAN", ColumnType::Boolean},  {"TINYINT", ColumnType::Byte},  {"BYTE", ColumnType::Byte},
        {"SMALLINT", ColumnType::Integer}, {"INTEGER", ColumnType::Long},  {"INT", ColumnType::Long},
        {"LONG", ColumnType::Long},        {"FLOAT", ColumnType::Single},  {"SINGLE", ColumnType::Single},
        {"REAL", ColumnType::Single},      {"DOUBLE", ColumnType::Double}, {"CURRENCY", ColumnType::Currency},
        {"MONEY", ColumnType::Currency},   {"DATETIME", ColumnType::Date}, {"DATE", ColumnType::Date},
    };
    for (const auto& e : exact)
        if (d == QLatin1String(e.name))
            return e.type;
    // Other declarations by SQLite's affinity rules.
    if (d.contains(QLatin1String("INT")))
        return ColumnType::Long;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) ||
        d.contains(QLatin1String("DOUB")))
        return ColumnType::Double;
    return ColumnType::Text;
}

// A text value is stored as text even when it is a null QString: only an empty QVariant stores Null, as
// Jet told the zero-length text from Null.
QVariant nonNullText(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

QVariant toStorage(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QString)
        return nonNullText(value);
    if (value.isNull())
        return QVariant();
    if (isDateValue(value))
        return dateText(asDateTime(value));
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    return value;
}

namespace
{

// The text of a date for a date column: only a date of the years 1 to 9999 is stored, the years a stored
// date is read back in (a later year would be written and then never read again).
QString dateColumnText(const QDateTime& d, const FieldInfo& f)
{
    if (d.isValid() && (d.date().year() < 1 || d.date().year() > 9999))
        throw DaoError(ErrNumericOverflow, QStringLiteral("列[%1]の日付が範囲を超えています。").arg(f.name));
    return dateText(d);
}

} // namespace

// The stored form of the values a record's fields write, without the general conversions: a text, a
// whole number in its column's range, a double, a date. Nothing for any other value.
std::optional<QVariant> storedDirectly(const QVariant& value, const FieldInfo& f)
{
    const int type = value.typeId();
    switch (f.type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        if (type != QMetaType::QString)
            return std::nullopt;
        if (f.type == ColumnType::Text && f.size > 0 && value.toString().size() > f.size)
            return std::nullopt; // the general path reports it
        return value;
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long: {
        if (type != QMetaType::Int)
            return std::nullopt;
        const int n = *static_cast<const int*>(value.constData());
        const bool fits = f.type == ColumnType::Byte      ? n >= 0 && n <= 255
                          : f.type == ColumnType::Integer ? n >= -32768 && n <= 32767
                                                          : true;
        return fits ? std::optional<QVariant>(value) : std::nullopt;
    }
    case ColumnType::Double:
        return type == QMetaType::Double ? std::optional<QVariant>(value) : std::nullopt;
    case ColumnType::Date:
        if (type != QMetaType::QDateTime)
            return std::nullopt;
        return QVariant(dateColumnText(*static_cast<const QDateTime*>(value.constData()), f));
    default:
        return std::nullopt;
    }
}

QVariant toStorage(const QVariant& value, const FieldInfo& f)
{
    if (f.typed && value.isValid())
        if (std::optional<QVariant> direct = storedDirectly(value, f))
            return *std::move(direct);
    if (!value.isValid() || (value.isNull() && value.metaType().id() != QMetaType::QString) || !f.typed)
        return toStorage(value);
    switch (f.type) {
    case ColumnType::Text:
    case ColumnType::Memo: {
        const QString s = isDateValue(value) ? dateText(asDateTime(value)) : value.toString();
        requireTextFits(s, f);
        return s;
    }
    case ColumnType::Boolean:
        if (value.metaType().id() == QMetaType::Bool)
            return value.toBool() ? -1 : 0;
        return realOf(value, f).toDouble() != 0 ? -1 : 0;
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
        return integerOf(value, f);
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Currency:
        return realOf(value, f);
    case ColumnType::Date:
        return dateColumnText(dateOfValue(value, f), f);
    }
    return value;
}

QVariant toCriterion(const QVariant& value, const FieldInfo& f)
{
    if (f.typed && isTextColumn(f) && !value.isNull())
        return isDateValue(value) ? dateText(asDateTime(value)) : value.toString();
    return toStorage(value, f);
}

namespace
{

// A stored whole number (qint64 as the statement gives it) without the general conversion.
qlonglong storedInteger(const QVariant& stored)
{
    return stored.typeId() == QMetaType::LongLong ? *static_cast<const qlonglong*>(stored.constData())
                                                  : stored.toLongLong();
}

} // namespace

QVariant fromStorage(const QVariant& stored, const FieldInfo& f)
{
    // A stored Null is read as an invalid value (Query::value).
    if (!stored.isValid())
        return QVariant();
    if (!f.typed)
        return stored;
    switch (f.type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        return stored.metaType().id() == QMetaType::QString ? stored : QVariant(stored.toString());
    case ColumnType::Boolean:
        return storedInteger(stored) != 0;
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
        return int(storedInteger(stored));
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Currency:
        return stored.typeId() == QMetaType::Double ? *static_cast<const double*>(stored.constData())
                                                    : stored.toDouble();
    case ColumnType::Date:
        if (stored.typeId() == QMetaType::QString) {
            const QDateTime dt = parseStoredDate(*static_cast<const QString*>(stored.constData()));
            if (dt.isValid())
                return dt;
        }
        try {
            return dateOfValue(stored, f);
        } catch (const DaoError&) {
            return stored; // foreign text in a date column: give it as it is
        }
    }
    return stored;
}

int compareValues(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (isDateValue(a) || isDateValue(b)) {
        const QDateTime x = isDateValue(a) ? asDateTime(a) : vb::fromSerial(vb::CDbl(a));
        const QDateTime y = isDateValue(b) ? asDateTime(b) : vb::fromSerial(vb::CDbl(b));
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const bool aText = a.metaType().id() == QMetaType::QString;
    const bool bText = b.metaType().id() == QMetaType::QString;
    if (aText || bText)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace lm::dao::detail
