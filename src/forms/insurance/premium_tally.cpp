#include "forms/insurance/premium_tally.h"

#include "base/era_dates.h"
#include "forms/insurance/insurance_masters.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/estimate_delete.h"

#include <QHash>
#include <QSet>
#include <cstring>

namespace lm::forms
{

namespace
{

const QString kTallyTable = QStringLiteral("F保険");

// Both linked tables as one source with the columns the tally reads and filters on.
const QString& sourceSql()
{
    static const QString sql = [] {
        const QString select = QStringLiteral(
            "SELECT 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, 集計識別 FROM ");
        return select + LinkDb_Table(1, kTallyTable) + QStringLiteral(" UNION ALL ") + select +
               LinkDb_Table(2, kTallyTable);
    }();
    return sql;
}

// The 集計識別 values that count: printed only (2), or registered (1) as well.
QString countedCondition(bool printedOnly, QVariantList& params)
{
    params << 2;
    if (printedOnly)
        return QStringLiteral("集計識別 = ?");
    params << 1;
    return QStringLiteral("集計識別 IN (?, ?)");
}

// A cell as the tally keeps it: a text from its bytes (empty for Null), a number as a double.
QString cellText(const dao::StoredCell& cell)
{
    if (cell.kind == dao::StoredCell::Text)
        return QString::fromUtf8(cell.bytes, cell.size);
    return cell.kind == dao::StoredCell::Null ? QString() : cell.value().toString();
}

double cellNumber(const dao::StoredCell& cell)
{
    switch (cell.kind) {
    case dao::StoredCell::Null:
        return 0;
    case dao::StoredCell::Whole:
        return double(cell.whole);
    case dao::StoredCell::Real:
        return cell.real;
    default:
        return cell.value().toDouble();
    }
}

int32_t pages(int32_t lines)
{
    return (lines + kTallyPageLines - 1) / kTallyPageLines;
}

DbError sourceError(const dao::DaoError& e, const QString& source)
{
    return DbError::fromResult(Frame_ResultOf(e), source, kTallyTable);
}

} // namespace

double Tally_FeeYen(const QString& fee)
{
    return vb::Val(fee);
}

QString Tally_DateText(const QVariant& applied)
{
    const auto date = dateFromValue(applied);
    if (!date || *date == QDate(1899, 12, 30))
        return QString();
    return Wareki_Format(*date, QStringLiteral("g ee/mm/dd"));
}

namespace
{

// The blanks Trim takes off a text: half-width spaces, a byte that never stands inside a character of
// several bytes, so that the stored bytes are trimmed as they are.
void trimStoredSpaces(const char*& bytes, int& size)
{
    while (size > 0 && bytes[0] == ' ') {
        ++bytes;
        --size;
    }
    while (size > 0 && bytes[size - 1] == ' ')
        --size;
}

// A text cell's bytes as stored; a number's in the form its text takes.
class CellBytes
{
public:
    explicit CellBytes(const dao::StoredCell& cell)
    {
        if (cell.kind == dao::StoredCell::Text || cell.kind == dao::StoredCell::Blob) {
            bytes = cell.bytes;
            size = cell.size;
        } else if (cell.kind != dao::StoredCell::Null) {
            own_ = cellText(cell).toUtf8();
            bytes = own_.constData();
            size = int(own_.size());
        }
    }
    const char* bytes = nullptr;
    int size = 0;

private:
    QByteArray own_;
};

// The date texts of a read's application days, each numbered once in the source: a day is looked up by
// its stored digits, and a day's text, which never changes, is formatted once in the program's run (on
// the one user-interface thread that tallies).
class PaidTexts
{
public:
    explicit PaidTexts(TallySource& source) : source_(source) {}

    int of(const dao::StoredCell& cell)
    {
        const std::optional<int> digits = dayDigits(cell);
        if (!digits) {
            const QString text = cellText(cell);
            return text.isEmpty() ? 0 : ofText(Tally_DateText(text));
        }
        const auto it = byDigits_.constFind(*digits);
        if (it != byDigits_.cend())
            return *it;
        const QDate day(*digits / 10000, *digits / 100 % 100, *digits % 100);
        const int index = ofText(day.isValid() ? dayText(day) : Tally_DateText(cellText(cell)));
        byDigits_.insert(*digits, index);
        return index;
    }

private:
    // A day stored as "yyyy-MM-dd" as the number yyyyMMdd; nothing for a cell of another form.
    static std::optional<int> dayDigits(const dao::StoredCell& cell)
    {
        if (cell.kind != dao::StoredCell::Text || cell.size != 10 || cell.bytes[4] != '-' ||
            cell.bytes[7] != '-')
            return std::nullopt;
        int digits = 0;
        for (int i = 0; i < 10; ++i) {
            if (i == 4 || i == 7)
                continue;
            if (cell.bytes[i] < '0' || cell.bytes[i] > '9')
                return std::nullopt;
            digits = digits * 10 + (cell.bytes[i] - '0');
        }
        return digits;
    }
    static QString dayText(const QDate& day)
    {
        static QHash<qint64, QString> texts;
        auto it = texts.constFind(day.toJulianDay());
        if (it == texts.cend())
            it = texts.insert(day.toJulianDay(), Tally_DateText(day));
        return *it;
    }
    int ofText(const QString& text)
    {
        if (text.isEmpty())
            return 0;
        const auto it = byText_.constFind(text);
        if (it != byText_.cend())
            return *it;
        source_.paidTexts.append(text);
        return *byText_.insert(text, int(source_.paidTexts.size() - 1));
    }

    TallySource& source_;
    QHash<int, int> byDigits_;
    QHash<QString, int> byText_;
};

// The rows of a source kept so far, found by their four values: an open table of row numbers hashed
// and compared on the source's own bytes, so that no key is built for a row.
class KeptRows
{
public:
    explicit KeptRows(const TallySource& source) : source_(source)
    {
        size_t size = 16;
        while (size < source.rows.size() * 2)
            size *= 2;
        slots_.assign(size, -1);
    }

    // True when no row of the same four values was kept before: the row is kept then.
    bool keep(int index)
    {
        const TallyRow& row = source_.rows[size_t(index)];
        const size_t mask = slots_.size() - 1;
        for (size_t at = hashOf(row) & mask;; at = (at + 1) & mask) {
            const int other = slots_[at];
            if (other < 0) {
                slots_[at] = index;
                return true;
            }
            if (same(source_.rows[size_t(other)], row))
                return false;
        }
    }

private:
    size_t hashOf(const TallyRow& r) const
    {
        // 0 and -0 are one premium.
        const double premium = r.premium == 0 ? 0.0 : r.premium;
        const char* texts = source_.texts.constData();
        const size_t seed = qHashBits(texts + r.certificate, size_t(r.certificateSize), qHash(premium));
        return qHashBits(texts + r.holder, size_t(r.holderSize), seed ^ size_t(r.paid));
    }
    bool same(const TallyRow& a, const TallyRow& b) const
    {
        const char* texts = source_.texts.constData();
        return a.premium == b.premium && a.paid == b.paid && a.certificateSize == b.certificateSize &&
               a.holderSize == b.holderSize &&
               std::memcmp(texts + a.certificate, texts + b.certificate, size_t(a.certificateSize)) == 0 &&
               std::memcmp(texts + a.holder, texts + b.holder, size_t(a.holderSize)) == 0;
    }

    const TallySource& source_;
    std::vector<int> slots_;
};

QString textOf(const QByteArray& texts, int at, int size)
{
    return size > 0 ? QString::fromUtf8(texts.constData() + at, size) : QString();
}

} // namespace

QString TallyData::certificate(int line) const
{
    const TallyLine& l = TallyRows[line];
    return textOf(texts, l.certificate, l.certificateSize);
}

QString TallyData::holder(int line) const
{
    const TallyLine& l = TallyRows[line];
    return textOf(texts, l.holder, l.holderSize);
}

QString TallyData::paid(int line) const
{
    return paidTexts.value(TallyRows[line].paid);
}

void TallySource::append(const char* certificate, int certificateSize, const char* holder, int holderSize,
                         double premium, int paid)
{
    trimStoredSpaces(certificate, certificateSize);
    trimStoredSpaces(holder, holderSize);
    TallyRow r;
    r.certificate = int(texts.size());
    r.certificateSize = certificateSize;
    r.holder = r.certificate + certificateSize;
    r.holderSize = holderSize;
    // Both texts in one step; the buffer grows by doubling.
    texts.resize(r.holder + holderSize);
    char* at = texts.data() + r.certificate;
    std::memcpy(at, certificate, size_t(certificateSize));
    std::memcpy(at + certificateSize, holder, size_t(holderSize));
    r.premium = premium;
    r.paid = paid;
    rows.push_back(r);
}

void Tally_Build(TallyData& t, const TallySource& source, const QString& fee)
{
    t.page = 0;
    const int rows = int(source.rows.size());
    if (rows > 0) {
        const int32_t count = pages(rows);
        t.capacity = count * kTallyPageLines;
        t.PageTexts = QVector<QStringList>(count, QStringList(kTallyPageTexts));
        t.PageTotals = QVector<PageTotal>(count);
    }
    t.TallyRows.clear();
    t.TallyRows.reserve(rows);
    t.texts = source.texts;
    t.paidTexts = source.paidTexts;
    TallySummary& s = t.summary;
    s.TotalPremium = 0;
    // The second copy of a contract (a record in both databases) has the same four values.
    KeptRows kept(source);
    for (int i = 0; i < rows; ++i) {
        if (!kept.keep(i))
            continue;
        const TallyRow& r = source.rows[size_t(i)];
        const int index = int(t.TallyRows.size());
        const double running =
            index % kTallyPageLines == 0 ? r.premium : t.TallyRows.last().running + r.premium;
        t.TallyRows.append(TallyLine{r, running});
        PageTotal& total = t.PageTotals[index / kTallyPageLines];
        total.lines = index % kTallyPageLines + 1;
        total.subtotal = vb::CLng(running);
        s.TotalPremium += vb::CLng(r.premium);
    }
    t.RowCount = int32_t(t.TallyRows.size());
    t.PageCount = pages(t.RowCount);
    t.page = t.RowCount > 0 ? 1 : 0;
    s.Count = t.RowCount;
    s.AgentFee = vb::CLng(Tally_FeeYen(fee) * double(s.Count));
    s.NetPremium = s.TotalPremium - s.AgentFee;
    Tally_Remit(s);
}

void Tally_Remit(TallySummary& s)
{
    s.Remittance = s.NetPremium - s.TransferFee;
}

QVariant Tally_GridValue(const TallyData& t, int index, int column)
{
    if (index < 0 || index >= t.capacity || column < 0 || column > 5)
        return QVariant();
    if (index >= t.TallyRows.size())
        return QString();
    const TallyLine& l = t.TallyRows[index];
    switch (column) {
    case 0:
        return t.certificate(index);
    case 1:
        return QStringLiteral("1");
    case 2:
        return t.holder(index);
    case 3:
        return l.premium;
    case 4:
        return t.paid(index);
    default:
        return l.running;
    }
}

TallySource TallySource_Read(dao::Database& link, const TallyFilter& f, const QString& source)
{
    QVariantList params;
    QStringList where{countedCondition(f.printedOnly, params)};
    if (f.from && f.to) {
        // Calendar days: from the first day's start to the start of the day after the last.
        where << QStringLiteral("申込日 >= ?") << QStringLiteral("申込日 < ?");
        params << QDateTime(*f.from, QTime(0, 0)) << QDateTime(f.to->addDays(1), QTime(0, 0));
    }
    if (f.insurer) {
        where << QStringLiteral("保険会社名2 = ?");
        params << *f.insurer;
    }
    // The application day comes as its stored text "yyyy-MM-dd", so that no date-time value is built for
    // each of a year's contracts.
    const QString sql =
        QStringLiteral("SELECT 証明書番号2, 保険契約者2, 営業保険料, substr(申込日, 1, 10) AS 申込日付 "
                       "FROM (%1) WHERE %2 ORDER BY 証明書番号2")
            .arg(sourceSql(), where.join(QStringLiteral(" AND ")));
    TallySource rows;
    PaidTexts paid(rows);
    try {
        // One pass of one statement, each row's values straight into the source as the engine holds
        // them: nothing of a row is decoded before its line is kept.
        link.eachRow(sql, params, QString(),
                     [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>&) {
                         const CellBytes certificate(cells[0]), holder(cells[1]);
                         rows.append(certificate.bytes, certificate.size, holder.bytes, holder.size,
                                     cellNumber(cells[2]), paid.of(cells[3]));
                     });
    } catch (const dao::DaoError& e) {
        throw sourceError(e, source);
    }
    return rows;
}

QVector<TallyInsurer> TallyInsurers_Read(dao::Database& link, bool printedOnly)
{
    const QVector<InsurerRow> insurers = Insurers_Read();
    QSet<QString> counted;
    try {
        QVariantList params;
        const QString condition = countedCondition(printedOnly, params);
        auto rs = link.openQuery(
            QStringLiteral("SELECT DISTINCT 保険会社名2 FROM (%1) WHERE %2").arg(sourceSql(), condition),
            params);
        for (; !rs.eof(); rs.moveNext())
            if (!rs.value(0).isNull())
                counted.insert(rs.value(0).toString());
    } catch (const dao::DaoError& e) {
        throw sourceError(e, QStringLiteral("リンク用"));
    }
    QVector<TallyInsurer> offered;
    for (const InsurerRow& r : insurers) {
        if (!counted.contains(r.name))
            continue;
        TallyInsurer i;
        i.name = r.name;
        i.agency = r.agencyCodes;
        // Without a formal name the sheet is addressed by the short name.
        i.addressee = vb::Trim(r.formalName).isEmpty() ? r.name : r.formalName;
        offered.append(i);
    }
    return offered;
}

} // namespace lm::forms
