/*
 * Reads dates from control values and typed texts, and writes them by era patterns. Text goes
 * through ImDate_ParseEra, which narrows it and tries the separated era form, the compact era form
 * and the Western form in that order. dateFromValue hands strings to the same reader, so
 * formatting a value and normalizing typed text accept the same inputs. Text or values that give
 * no date end as an empty result, not as an error.
 */
#include "base/era_dates.h"

#include "base/base_options.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace lm
{

namespace
{

// Declared ahead because the compact reader rewrites its text and passes it on to this one.
std::optional<QDate> parseEraText(const QString& text);

// The era and its digits typed two by two without separators, as the entry help asks: R060401 is
// R06.04.01, H2804 is H28.04.
std::optional<QDate> parseCompactEraText(const QString& text)
{
    // Digits must come as two full pairs or three: H2804 becomes "H28.04" and so 2016-04-01, while
    // R06401 with five digits does not match.
    static const QRegularExpression re(
        QStringLiteral(R"(^([A-Za-z]|明治|大正|昭和|平成|令和|[明大昭平令])\s*(\d{2})(\d{2})(\d{2})?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString spaced = m.captured(1) + m.captured(2) + u'.' + m.captured(3);
    if (m.hasCaptured(4))
        spaced += u'.' + m.captured(4);
    return parseEraText(spaced);
}

std::optional<QDate> parseEraText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^([A-Za-z]|明治|大正|昭和|平成|令和|[明大昭平令])\s*(\d{1,2}|元)\s*(?:年|[./\-])\s*(\d{1,2})\s*)"
        R"((?:(?:月|[./\-])\s*(?:(\d{1,2})\s*日?)?)?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const vb::Era* era = vb::eraByName(m.captured(1));
    if (!era)
        return std::nullopt;
    const int eraYear = m.captured(2) == QStringLiteral("元") ? 1 : m.captured(2).toInt();
    const int day = m.captured(4).isEmpty() ? 1 : m.captured(4).toInt();
    if (eraYear < 1)
        return std::nullopt;
    // Year 1 is the year the era began, hence the minus 1: R06 gives 2019 + 6 - 1 = 2024. An
    // impossible month or day makes the QDate invalid, which the next check refuses.
    const QDate date(era->start.year() + eraYear - 1, m.captured(3).toInt(), day);
    // A date before its era began is a typing error (R01.04.30); a date after the era ended (H31.05.01)
    // is read as the same day, as the calendar always allowed.
    if (!date.isValid() || (date < era->start && era->letter != QLatin1Char('M')))
        return std::nullopt;
    return date;
}

std::optional<QDate> parseWesternText(const QString& text)
{
    if (!vb::IsDate(QVariant(text)))
        return std::nullopt;
    const double serial = vb::CDate(text);
    // A time alone has day number 0 and gives a serial between -1 and 1. The colon test is needed
    // as well, because the date 1899-12-30 also has serial 0.
    if (serial > -1.0 && serial < 1.0 && text.contains(QLatin1Char(':')))
        return std::nullopt; // a time alone is no date
    return vb::dateOf(serial);
}

} // namespace

std::optional<QDate> dateFromValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? std::optional(value.toDate()) : std::nullopt;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? std::optional(value.toDateTime().date()) : std::nullopt;
    case QMetaType::QString: {
        const QVariant parsed = ImDate_ParseEra(value.toString());
        return parsed.isNull() ? std::nullopt : std::optional(parsed.toDate());
    }
    default:
        // Other types are read as a serial number; a value that cannot be converted throws, and
        // that is turned into no date.
        try {
            return vb::dateOf(vb::CDbl(value));
        } catch (const vb::VbError&) {
            return std::nullopt;
        }
    }
}

QString Wareki_Format(const QDate& date, const QString& part)
{
    return vb::FormatDate(date, part);
}

QString ImDate_Format(const QVariant& value, const QString& pattern)
{
    const auto date = dateFromValue(value);
    return date ? vb::FormatDate(*date, pattern) : QString();
}

QString DateForm_Pattern(DateKind kind)
{
    switch (kind) {
    case DateKind::Day:
        return QStringLiteral("ggg ee年mm月dd日");
    case DateKind::Month:
        return QStringLiteral("ggg ee年mm月");
    case DateKind::Year:
        return QStringLiteral("ggg ee年");
    }
    return QString();
}

QString DateForm_Text(const QVariant& date, DateKind kind)
{
    return ImDate_Format(date, DateForm_Pattern(kind));
}

DateKind FirstRegistration_Kind(int vehicleKind, int monthInvalid)
{
    // Both conditions must hold; a month marked invalid on another vehicle kind still shows as a
    // month.
    return vehicleKind == 2 && monthInvalid == 1 ? DateKind::Year : DateKind::Month;
}

QString ImDate_TextNormalize(const QString& text, const QString& pattern)
{
    const QVariant value = ImDate_ParseEra(text);
    return value.isNull() ? QString() : vb::FormatDate(value.toDate(), pattern);
}

QVariant ImDate_ParseEra(const QString& text)
{
    // Narrowing comes first because \d in these patterns matches ASCII digits only, so full-width
    // digits would fail.
    QString t = vb::TrimAll(vb::StrConv(text, vb::vbNarrow));
    if (t.isEmpty())
        return {};
    // An era letter typed over the default era that an empty field starts with replaces it (RH2804).
    static const QRegularExpression eraOverEra(QStringLiteral(R"(^[MTSHRmtshr]\s*(?=[MTSHRmtshr]\s*\d))"));
    // The lookahead leaves the second letter in the text. R06 keeps its letter, since a digit and
    // not another era letter follows it.
    t.remove(eraOverEra);
    auto date = parseEraText(t);
    if (!date)
        date = parseCompactEraText(t);
    if (!date)
        date = parseWesternText(t);
    return date ? QVariant(*date) : QVariant();
}

QString eraPrintText(const QDate& date, int mode)
{
    const QString name = Wareki_Format(date, QStringLiteral("ggg"));
    if (name != QStringLiteral("昭和") && name != QStringLiteral("平成") && name != QStringLiteral("令和"))
        return {};
    return mode == 0 ? Wareki_Format(date, QStringLiteral("g")) : name;
}

void EraPrint::EraText_Set(const QDate& date)
{
    // The text is replaced on each call, so a date of an older era leaves it empty and not with
    // the previous era.
    EraText = eraPrintText(date, baseOptions().EraPrintMode);
}
void EraPrint::EraText_SetHoteki(const QDate& date)
{
    EraText = eraPrintText(date, baseOptions().HotekiEraPrintMode);
}

QChar kanaKeyToLatin(QChar key)
{
    // Half-width katakana key -> the character printed on the same key.
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> t;
        const struct {
            const char16_t* kana;
            char latin;
        } rows[] = {{u"ｸ", 'H'},  {u"ﾄ", 'S'},  {u"ｶ", 'T'},  {u"ﾜｦ", '0'}, {u"ﾇ", '1'},
                    {u"ﾌ", '2'},  {u"ｱｧ", '3'}, {u"ｳｩ", '4'}, {u"ｴｪ", '5'}, {u"ｵｫ", '6'},
                    {u"ﾔｬ", '7'}, {u"ﾕｭ", '8'}, {u"ﾖｮ", '9'}};
        // A row may list two kana for one key, and both are entered: ﾔ and ﾬ each give '7'.
        for (const auto& row : rows)
            for (const char16_t* k = row.kana; *k; ++k)
                t.insert(QChar(*k), QLatin1Char(row.latin));
        return t;
    }();
    return table.value(key, key);
}

void KanaKey_ToLatin(int16_t& keyCode)
{
    // A two-byte code such as 0x82A0 is negative as int16_t; the cast restores its value for the
    // lookup.
    const QString key = cp932::charOfCode(static_cast<uint16_t>(keyCode));
    if (key.size() != 1)
        return;
    const QChar mapped = kanaKeyToLatin(key[0]);
    // Written only when the key was mapped: 0xB8 (ｸ) becomes 72, the code of H. An unmapped key
    // must keep its CP932 code, which can differ from its Unicode value.
    if (mapped != key[0])
        keyCode = static_cast<int16_t>(mapped.unicode());
}

} // namespace lm
