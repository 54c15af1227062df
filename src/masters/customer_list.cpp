#include "masters/customer_list.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "vehicle/vehicle_id.h"

#include <QLocale>

namespace lm::masters
{

namespace
{

const QString kLast = QStringLiteral("最終受付日");

QDateTime dayStart(const QDate& d)
{
    return QDateTime(d, QTime(0, 0, 0));
}
QDateTime dayEnd(const QDate& d)
{
    return QDateTime(d, QTime(23, 59, 59));
}

CustomerQuery addedBetween(const QDate& from, const QDate& to)
{
    return {kLast + QStringLiteral(" BETWEEN ? AND ?"), {dayStart(from), dayEnd(to)}};
}

const std::array<QString, 6>& searchColumns()
{
    static const std::array<QString, 6> columns{QStringLiteral("使用者"),   QStringLiteral("使用者住所"),
                                                QStringLiteral("依頼者"),   QStringLiteral("依頼者住所"),
                                                QStringLiteral("受付店舗"), QStringLiteral("受付者")};
    return columns;
}

QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QVector<CustomerPeriod> CustomerPeriod_List(const QDate& today)
{
    QVector<CustomerPeriod> list;
    list << CustomerPeriod{QStringLiteral("最終受付日無指定(全車両)"), {}};
    list << CustomerPeriod{DateForm_Text(QDate(today.year(), 1, 1)) + QStringLiteral("～") +
                               ImDate_Format(today, QStringLiteral("mm月dd日")),
                           addedBetween(QDate(today.year(), 1, 1), today)};
    for (int entry = 2; entry <= 5; ++entry) {
        const QDate d = today.addYears(-(entry - 1));
        list << CustomerPeriod{DateForm_Text(QDate(d.year(), 1, 1)) + QStringLiteral("～12月31日"),
                               addedBetween(QDate(d.year(), 1, 1), QDate(d.year(), 12, 31))};
    }
    const QDate d = today.addYears(-5);
    list << CustomerPeriod{DateForm_Text(QDate(d.year(), 12, 31)) + QStringLiteral("以前"),
                           {kLast + QStringLiteral(" < ? AND ") + kLast + QStringLiteral(" <> ?"),
                            {dayStart(QDate(d.year() + 1, 1, 1)), dao::zeroDate()}}};
    list << CustomerPeriod{QStringLiteral("最終受付日不明(未入庫車両)"),
                           {kLast + QStringLiteral(" = ?"), {dao::zeroDate()}}};
    return list;
}

std::optional<CustomerQuery> CustomerSearch_Query(const CustomerSearch& search)
{
    QStringList tests;
    CustomerQuery q;
    for (int i = 0; i < 6; ++i) {
        const QString text = search.texts[size_t(i)].trimmed();
        if (text.isEmpty())
            continue;
        const QString& col = searchColumns()[size_t(i)];
        tests << QStringLiteral("(%1 IS NOT NULL AND %1 <> '' AND %1 LIKE ? ESCAPE '\\')").arg(col);
        q.params << Text_LikeContains(text);
    }
    const bool from = search.fromMonth.isValid(), to = search.toMonth.isValid();
    if (from || to) {
        const QDate first = from ? search.fromMonth : search.toMonth;
        const QDate lastMonth = to ? search.toMonth : search.fromMonth;
        const QDate last = QDate(lastMonth.year(), lastMonth.month(), 1).addMonths(1).addDays(-1);
        tests << QStringLiteral("(") + kLast + QStringLiteral(" BETWEEN ? AND ?)");
        q.params << dayStart(QDate(first.year(), first.month(), 1)) << dayEnd(last);
    }
    if (tests.isEmpty())
        return std::nullopt;
    q.where = tests.join(search.orJoin ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    return q;
}

QVector<CustomerRow> CustomerList_Load(dao::Database& db, const CustomerQuery& query, CustomerOrder order)
{
    QString sql =
        QStringLiteral("SELECT 車両ID, 車両No, 受付日1, 受付日２, 受付日３, 受付日４, 受付日５, 最終受付日, "
                       "使用者, 使用者住所, 依頼者, 依頼者住所, 依頼者郵便番号, 依頼者電話, 受付店舗, "
                       "受付者, MailAdrs FROM ") +
        db.qualified(QStringLiteral("F顧客"));
    if (!query.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + query.where;
    sql += order == CustomerOrder::Registration ? QStringLiteral(" ORDER BY 車両ID, 最終受付日")
                                                : QStringLiteral(" ORDER BY 最終受付日, 車両ID");
    dao::Recordset rs = db.openQuery(sql, query.params, QStringLiteral("F顧客"));
    QVector<CustomerRow> rows;
    rows.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        CustomerRow r;
        r.車両ID = rs.value(0).toString();
        r.車両No = textOf(rs.value(1));
        for (int i = 0; i < 5; ++i)
            r.受付日[size_t(i)] = rs.value(2 + i).toDateTime();
        r.最終受付日 = rs.value(7).toDateTime();
        QString* texts[] = {&r.使用者,     &r.使用者住所, &r.依頼者, &r.依頼者住所, &r.依頼者郵便番号,
                            &r.依頼者電話, &r.受付店舗,   &r.受付者, &r.MailAdrs};
        const QVector<QVariant>& stored = rs.currentStored();
        for (int i = 0; i < 9; ++i)
            *texts[i] = textOf(stored[8 + i]);
        rows << r;
    }
    return rows;
}

QString CustomerCount_Text(int count)
{
    return QStringLiteral("登録件数 = ") + QLocale(QLocale::English).toString(count) + QStringLiteral("件");
}

QString CustomerFrame_Caption(bool unfiltered)
{
    return QStringLiteral("【 一覧 】 (検索条件") +
           (unfiltered ? QStringLiteral("は") : QStringLiteral("が")) + QStringLiteral("指定されていま") +
           (unfiltered ? QStringLiteral("せん") : QStringLiteral("す")) + QStringLiteral(")");
}

QString CustomerDate_Text(const QDateTime& date)
{
    if (!date.isValid() || date == dao::zeroDate())
        return QString();
    return DateForm_Text(date);
}

QString RegNo_FromFields(const QString& office, const QString& classNo, const QString& kana,
                         const QString& serial)
{
    if (office.trimmed().isEmpty() || serial.trimmed().isEmpty())
        return QString();
    return CarID_Make(office.trimmed(), classNo.trimmed(), kana.trimmed(), serial.trimmed());
}

int RegNo_Find(const QVector<CustomerRow>& list, const QString& carIdDisp)
{
    const QString stored = RegNo_Convert(carIdDisp, 1);
    for (int i = 0; i < list.size(); ++i)
        if (list[i].車両ID == stored)
            return i;
    return -1;
}

int BulkDelete_Years(int configured)
{
    return std::max(1, configured);
}

bool BulkDelete_Offered(int entry, int listCount, int configuredYears, int unknownDelete)
{
    if (listCount <= 0 || entry <= PeriodAll)
        return false;
    if (entry - 1 < BulkDelete_Years(configuredYears))
        return false;
    if (entry == PeriodUnknown)
        return unknownDelete == 1;
    return true;
}

} // namespace lm::masters
