// The direct-mail search over the views of the job databases as the schema makes them: customers joined
// with their vehicles, and the service schedule with the estimate's part values.

#include "mail_fixture.h"

#include "mail/dm_query.h"
#include "store/schema_views.h"

namespace lm::test
{
namespace
{

class DmViewsTest : public MailTest
{
protected:
    QStringList search(const mail::DmSearchInput& in, const QString& column = QStringLiteral("車両ID"))
    {
        const mail::DmSearchPlan plan = mail::DmSearch_Plan(in);
        EXPECT_EQ(plan.action, mail::DmSearchPlan::Run);
        QStringList out;
        auto db = dao::Database::open(dbDir + u'/' + plan.query.dbFile, true);
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(plan.query.table) +
                                              QStringLiteral(" WHERE ") + plan.query.where,
                                          plan.query.params);
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(column).toString();
        rs.close();
        db->close();
        return out;
    }
};

TEST_F(DmViewsTest, CustomersAndSchedulesAreSearchedThroughTheViews)
{
    const QString kaku = dbname::Kakushu;
    exec(kaku, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"依頼者\", \"受付者\", \"最終受付日\", \"MailAdrs\") "
                        "VALUES (?, ?, ?, ?, ?)"),
         {QStringLiteral("1234品川500さ"), QStringLiteral("見本 太郎"), QStringLiteral("鈴木"),
          QDateTime(QDate(2023, 6, 1), QTime(0, 0)), QStringLiteral("t@example.jp")});
    exec(kaku, QStringLiteral("F車両"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"車検満了日\", \"記録簿\") VALUES (?, ?, ?)"),
         {QStringLiteral("1234品川500さ"), QDateTime(QDate(2024, 6, 15), QTime(0, 0)), 0});
    // A customer without a vehicle row is not a hit.
    exec(kaku, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"依頼者\") VALUES (?, ?)"),
         {QStringLiteral("9999品川500さ"), QStringLiteral("車両なし")});
    mail::DmSearchInput in;
    in.kind = mail::DmInspection;
    in.condition = 1;
    in.startMonth = QDate(2024, 6, 1);
    in.endMonth = QDate(2024, 6, 1);
    EXPECT_EQ(search(in, QStringLiteral("依頼者")), QStringList{QStringLiteral("見本 太郎")});
    EXPECT_EQ(search(in, QStringLiteral("MailAdrs")), QStringList{QStringLiteral("t@example.jp")});

    const QString service = dbname::Service;
    exec(service, QStringLiteral("Fサービス"),
         QStringLiteral(
             "INSERT INTO %T (\"車両ID\", \"点検者\", \"処理区分03\", \"交換予定日03\", \"DM発行03\") "
             "VALUES (?, ?, 2, ?, 0)"),
         {QStringLiteral("1234品川500さ"), QStringLiteral("田中"),
          QDateTime(QDate(2024, 6, 20), QTime(0, 0))});
    exec(service, QStringLiteral("F見積"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"EstInt03\", \"EstLong1_03\") VALUES (?, 4, 1200)"),
         {QStringLiteral("1234品川500さ")});
    in.kind = mail::DmLater;
    in.parts = QVector<bool>(24, false);
    in.parts[2] = true;
    EXPECT_EQ(search(in, QStringLiteral("点検者")), QStringList{QStringLiteral("田中")});
    // The part's group by position: kind, planned date, mail state, count, cost.
    auto db = dao::Database::open(dbDir + QStringLiteral("/サクレム(D).mdb"), true);
    dao::Recordset rs =
        db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(QStringLiteral("DMサービス")));
    ASSERT_FALSE(rs.eof());
    const int at = 2 + 5 * 2;
    EXPECT_EQ(rs.value(at).toInt(), 2);
    EXPECT_EQ(rs.value(at + 1).toDateTime().date(), QDate(2024, 6, 20));
    EXPECT_EQ(rs.value(at + 3).toInt(), 4);
    EXPECT_EQ(rs.value(at + 4).toInt(), 1200);
    EXPECT_EQ(rs.fieldCount(), 2 + 5 * 24);
    rs.close();
    db->close();
}

} // namespace
} // namespace lm::test
