#include "forms/insurance/premium_tally.h"

#include "base/era_dates.h"
#include "forms/insurance/insurance_masters.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"

#include <QHash>
#include <QSet>

namespace lm::forms
{

namespace
{

const QString kTallyTable = QStringLiteral("F保険");

// Both linked tables as one source with the columns the tally reads and filters on.
const QString kSourceSql = QStringLiteral(
    "SELECT 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, 集計識別 FROM \"F保険1\" UNION ALL "
    "SELECT 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, 集計識別 FROM \"F保険2\"");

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

// A day stored as "yyyy-MM-dd", read from its bytes; nothing for a cell of another form.
std::optional<QDate> cellDay(const dao::StoredCell& cell)
{
    if (cell.kind != dao::StoredCell::Text || cell.size != 10 || cell.bytes[4] != '-' || cell.bytes[7] != '-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (cell.bytes[i] < '0' || cell.bytes[i] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (cell.bytes[i] - '0');
        }
    const QDate day(parts[0], parts[1], parts[2]);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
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

// The date text of a contract's day. The contracts of a period share few days and a day's text never
// changes, so each day is formatted once (on the one user-interface thread that tallies); a day stored in
// another form is formatted from its text.
QString dayText(const TallySource& r)
{
    if (!r.day.isValid())
        return r.applied.isEmpty() ? QString() : Tally_DateText(r.applied);
    static QHash<qint64, QString> texts;
    auto it = texts.constFind(r.day.toJulianDay());
    if (it == texts.cend())
        it = texts.insert(r.day.toJulianDay(), Tally_DateText(r.day));
    return *it;
}

// The four values that make two lines one contract.
struct LineKey {
    QString certificate, holder, paid;
    double premium = 0;
    bool operator==(const LineKey& o) const
    {
        return premium == o.premium && certificate == o.certificate && holder == o.holder && paid == o.paid;
    }
};

// Certificate numbers seldom repeat, so they and the premium spread the lines; equality weighs all four.
size_t qHash(const LineKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.certificate, k.premium);
}

} // namespace

void Tally_Build(TallyData& t, const QVector<TallySource>& rows, const QString& fee)
{
    t.page = 0;
    if (!rows.isEmpty()) {
        const int32_t count = pages(int32_t(rows.size()));
        t.capacity = count * kTallyPageLines;
        t.PageTexts = QVector<QStringList>(count, QStringList(kTallyPageTexts));
        t.PageTotals = QVector<PageTotal>(count);
    }
    t.TallyRows.clear();
    t.TallyRows.reserve(rows.size());
    TallySummary& s = t.summary;
    s.TotalPremium = 0;
    // The second copy of a contract (a record in both databases) has the same four values.
    QSet<LineKey> kept;
    kept.reserve(rows.size());
    for (const TallySource& r : rows) {
        TallyLine line;
        line.certificate = vb::Trim(r.certificate);
        line.holder = vb::Trim(r.holder);
        line.premium = r.premium;
        line.paid = dayText(r);
        const qsizetype before = kept.size();
        kept.insert({line.certificate, line.holder, line.paid, line.premium});
        if (kept.size() == before)
            continue;
        const int index = int(t.TallyRows.size());
        const bool pageStart = index % kTallyPageLines == 0;
        line.running = pageStart ? line.premium : t.TallyRows.last().running + line.premium;
        PageTotal& total = t.PageTotals[index / kTallyPageLines];
        total.lines = index % kTallyPageLines + 1;
        total.subtotal = vb::CLng(line.running);
        s.TotalPremium += vb::CLng(line.premium);
        t.TallyRows.append(line);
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
        return l.certificate;
    case 1:
        return QStringLiteral("1");
    case 2:
        return l.holder;
    case 3:
        return l.premium;
    case 4:
        return l.paid;
    default:
        return l.running;
    }
}

QVector<TallySource> TallySource_Read(dao::Database& link, const TallyFilter& f, const QString& source)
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
            .arg(kSourceSql, where.join(QStringLiteral(" AND ")));
    QVector<TallySource> rows;
    try {
        // One pass of one statement, each row's values straight into its line: nothing of the rows is
        // kept besides the lines.
        link.eachRow(sql, params, QString(),
                     [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>&) {
                         const std::optional<QDate> day = cellDay(cells[3]);
                         rows.append({cellText(cells[0]), cellText(cells[1]), cellNumber(cells[2]),
                                      day.value_or(QDate()), day ? QString() : cellText(cells[3])});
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
            QStringLiteral("SELECT DISTINCT 保険会社名2 FROM (%1) WHERE %2").arg(kSourceSql, condition),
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
