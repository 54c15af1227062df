#include "masters/customer_delete.h"

#include "base/era_dates.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/row_write.h"
#include "store/vehicle_delete.h"
#include "vehicle/vehicle_id.h"

namespace lm::masters
{

CustomerEdit CustomerEdit_FromRow(const CustomerRow& r)
{
    return {r.使用者,     r.使用者住所, r.依頼者,   r.依頼者住所, r.依頼者郵便番号,
            r.依頼者電話, r.MailAdrs,   r.受付店舗, r.受付者};
}

bool CustomerEdit_Differs(const CustomerEdit& shown, const CustomerEdit& listed)
{
    const auto texts = [](const CustomerEdit& e) {
        return QStringList{e.使用者,     e.使用者住所, e.依頼者,   e.依頼者住所, e.依頼者郵便番号,
                           e.依頼者電話, e.MailAdrs,   e.受付店舗, e.受付者};
    };
    const QStringList a = texts(shown), b = texts(listed);
    for (int i = 0; i < a.size(); ++i)
        if (a[i].trimmed() != b[i].trimmed())
            return true;
    return false;
}

namespace
{

const QStringList& customerColumns()
{
    static const QStringList columns{
        QStringLiteral("使用者"),     QStringLiteral("使用者住所"),     QStringLiteral("依頼者"),
        QStringLiteral("依頼者住所"), QStringLiteral("依頼者郵便番号"), QStringLiteral("依頼者電話"),
        QStringLiteral("MailAdrs"),   QStringLiteral("受付店舗"),       QStringLiteral("受付者")};
    return columns;
}

RowValues valuesOf(const CustomerEdit& e)
{
    const QString v[] = {e.使用者,     e.使用者住所, e.依頼者,   e.依頼者住所, e.依頼者郵便番号,
                         e.依頼者電話, e.MailAdrs,   e.受付店舗, e.受付者};
    RowValues out;
    for (int i = 0; i < customerColumns().size(); ++i)
        out.push_back({customerColumns()[i], v[i]});
    return out;
}

CustomerEdit editOf(const RowValues& row)
{
    const auto text = [&](int i) { return row.value(i).second.toString(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8)};
}

} // namespace

RowGuard Customer_Change(const QString& carIdDb, const CustomerEdit& atOpening, const CustomerEdit& edited,
                         std::optional<CustomerEdit>* stored)
{
    int show = 0;
    // The board's copy of a job on the board follows the columns its job left alone (see the write). The
    // board's database is opened first, as every screen opens the job databases (the board, then the
    // others): a workstation holding one while it waits for the other would otherwise wait for ever on
    // one that holds them the other way round.
    const int boardOpened = IndexDB_Open(show);
    if (boardOpened != 0)
        throw DbError::fromResult(DbResult(boardOpened), dbname::Index, QStringLiteral("F顧客"));
    std::shared_ptr<dao::Database> board = JobDb_Handle(JobDb::Index);
    const int opened = KakushuDB_Open(show);
    if (opened != 0)
        throw DbError::fromResult(DbResult(opened), dbname::Kakushu, QStringLiteral("F顧客"));
    std::shared_ptr<dao::Database> db = JobDb_Handle(JobDb::Kakushu);
    const RowValues base = valuesOf(atOpening), mine = valuesOf(edited);
    // A column is the clerk's change only where its field differs from what it showed: the fields drop the
    // blanks around a value once the clerk has been in them, which is no change.
    const auto shown = [](RowValues row) {
        for (auto& [column, value] : row)
            value = value.toString().trimmed();
        return row;
    };
    const QStringList changed = Row_Changed(shown(base), shown(mine));
    std::optional<RowValues> now;
    const RowGuard g = Row_SaveIfUnchanged(
        DaoWs(), Row_Only(base, changed),
        [&]() -> std::optional<RowValues> {
            auto rs =
                db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(QStringLiteral("F顧客")) +
                                  QStringLiteral(" WHERE 車両ID = ?"),
                              {carIdDb});
            if (rs.eof())
                return std::nullopt;
            now = Row_ValuesIn(rs, customerColumns());
            // As the list reads them: a Null text is an empty one.
            for (auto& [column, value] : *now)
                value = value.toString();
            return Row_Only(*now, changed);
        },
        [&] {
            Row_UpdateColumns(*db, QStringLiteral("F顧客"), Row_Only(mine, changed),
                              QStringLiteral("車両ID = ?"), {carIdDb});
            // A job on the board moves its copy to the history when it leaves the board: the copy takes
            // the master's change wherever the job has not changed the column itself.
            Row_FollowOnBoard(*board, QStringLiteral("F顧客"), base, Row_Only(mine, changed),
                              QStringLiteral("車両ID = ?"), {carIdDb});
        });
    if (stored)
        *stored = now ? std::optional<CustomerEdit>(editOf(*now)) : std::nullopt;
    return g;
}

QDate BulkDelete_CutOff(const QDate& today, int configuredYears)
{
    return today.addYears(-BulkDelete_Years(configuredYears));
}

bool BulkDelete_IsBoundary(int entry, int configuredYears)
{
    return entry == BulkDelete_Years(configuredYears) + 1;
}

QString BulkDelete_Question(bool second, bool boundary, int configuredYears, const QDate& cutOff)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = second ? QStringLiteral("最終受付日が指定期間内にあるデータを一括削除しようとしています｡")
                          : QStringLiteral("最終受付日が指定期間内にあるデータを一括削除して構いませんか？");
    if (boundary)
        text += crlf + QString::number(BulkDelete_Years(configuredYears)) +
                QStringLiteral("年を過ぎていない") + ImDate_Format(cutOff, QStringLiteral("ggge年m月d日")) +
                QStringLiteral("以降の受付分は対象外です｡");
    text += crlf + QStringLiteral("削除した車両の検査歴や整備歴などは参照する事ができなくなります｡");
    if (second)
        text += crlf + QStringLiteral("削除したデータは元に戻せなくなります｡ 本当に削除しても構いませんか？");
    return text;
}

QString BulkDelete_RunningText(const QString& periodShown)
{
    return QStringLiteral("最終受付日が") + periodShown + QStringLiteral("にある顧客マスターを削除中");
}

QString BulkDelete_StatusText(const QString& runningText, int remaining, int total)
{
    const int percent = total > 0 ? int(double(remaining) / total * 100.0 + 0.5) : 0;
    return QString(9, u' ') + runningText + QStringLiteral("（残り") + QString::number(percent) +
           QStringLiteral("%） ");
}

QString BulkDelete_ReportText(const BulkDeleteReport& r)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("最終受付日が指定期間内にあるデータは%1件でした｡").arg(r.total) + crlf +
           QStringLiteral("問題なく削除に成功したデータは%1件でした｡").arg(r.deleted) + crlf +
           QStringLiteral("エラーで削除に失敗したデータは%1件でした｡").arg(r.failed) + crlf +
           QStringLiteral("仕掛中で削除しなかったデータは%1件でした｡").arg(r.inShop);
}

BulkDeleteReport BulkDelete_Run(const QVector<CustomerRow>& listed, bool boundary, const QDate& cutOff,
                                const QString& title, const std::function<void(const QString&)>& status,
                                const QString& runningText)
{
    BulkDeleteReport report;
    report.total = int(listed.size());
    int remaining = report.total;
    VehicleDeleteCounters counters;
    // Every vehicle is one transaction of its own; the files they attach stay attached, with this
    // computer's lock entries, from one vehicle to the next instead of being taken and given back each time.
    const dao::Workspace::KeepAttached keep(DaoWs());
    // The IDs are those listed at the start: a deletion never moves the walk onto a row twice or past one.
    for (const CustomerRow& row : listed) {
        if (status)
            status(BulkDelete_StatusText(runningText, remaining, report.total));
        if (boundary && row.最終受付日.isValid() && row.最終受付日.date() >= cutOff)
            continue;
        if (Vehicle_DeleteAll(RegNo_Convert(row.車両ID, 0), title, true, &counters)) {
            ++report.deleted;
            --remaining;
        }
    }
    report.failed = counters.failed;
    report.inShop = counters.inShop;
    return report;
}

} // namespace lm::masters
