// The direct-mail search over the views of the job databases as the schema makes them: customers joined
// with their vehicles, and the service schedule with the estimate's part values.

#include "mail_fixture.h"

#include "base/text_helpers.h"
#include "mail/dm_query.h"
#include "mail/dm_results.h"
#include "store/schema_views.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{
namespace
{

class DmViewsTest : public MailTest
{
protected:
    // Runs the planned query straight against the view in the database file the plan names,
    // without the result building, and collects one column of every hit.
    QStringList search(const mail::DmSearchInput& in, const QString& column = QStringLiteral("車両ID"))
    {
        const mail::DmSearchPlan plan = mail::DmSearch_Plan(in);
        // EXPECT is used since ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(plan.action, mail::DmSearchPlan::Run);
        QStringList out;
        auto db = dao::Database::open(dbDir + u'/' + plan.query.dbFile, true);
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(plan.query.table) +
                                              QStringLiteral(" WHERE ") + plan.query.where,
                                          plan.query.params);
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(column).toString();
        // The recordset is closed before the database it reads from.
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
    // Exactly one name comes back, which also shows that the view's join leaves out the customer
    // stored without a vehicle.
    EXPECT_EQ(search(in, QStringLiteral("依頼者")), QStringList{QStringLiteral("見本 太郎")});
    EXPECT_EQ(search(in, QStringLiteral("MailAdrs")), QStringList{QStringLiteral("t@example.jp")});

    const QString service = dbname::Service;
    exec(service, QStringLiteral("Fサービス"),
         QStringLiteral(
             "INSERT INTO %T (\"車両ID\", \"点検者\", \"処理区分03\", \"交換予定日03\", \"DM発行03\") "
             "VALUES (?, ?, 2, ?, 0)"),
         {QStringLiteral("1234品川500さ"), QStringLiteral("田中"),
          QDateTime(QDate(2024, 6, 20), QTime(0, 0))});
    // The count and cost of a part come from the estimate table, the kind, date and mail state
    // from the service table. The view joins the two by 車両ID, so both rows carry the same one.
    exec(service, QStringLiteral("F見積"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"EstInt03\", \"EstLong1_03\") VALUES (?, 4, 1200)"),
         {QStringLiteral("1234品川500さ")});
    // The months stay at June 2024, and the planned date of 20 June lies inside them. Only part 3
    // is searched, the one part filled in above.
    in.kind = mail::DmLater;
    in.partSlots = {3};
    EXPECT_EQ(search(in, QStringLiteral("点検者")), QStringList{QStringLiteral("田中")});
    // The part's group by position: kind, planned date, mail state, count, cost.
    auto db = dao::Database::open(dbDir + QStringLiteral("/サクレム(D).mdb"), true);
    dao::Recordset rs =
        db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(QStringLiteral("DMサービス")));
    ASSERT_FALSE(rs.eof());
    // Part numbers start at 1, so part n begins at 2 + 5(n - 1), which is 12 for part 3. Its cost
    // is then column 16.
    const int at = 2 + 5 * 2;
    EXPECT_EQ(rs.value(at).toInt(), 2);
    EXPECT_EQ(rs.value(at + 1).toDateTime().date(), QDate(2024, 6, 20));
    EXPECT_EQ(rs.value(at + 3).toInt(), 4);
    EXPECT_EQ(rs.value(at + 4).toInt(), 1200);
    // Two leading columns and 24 groups of five make 122. The part schedule is read by position,
    // so a column added or moved in the view would shift every group after it.
    EXPECT_EQ(rs.fieldCount(), 2 + 5 * 24);
    rs.close();
    db->close();
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

// Builds results from stored vehicles, where a single date serves both kinds of search.
class DmResultBuildTest : public MailTest
{
protected:
    // The expiry is also the planned date of part 1, so a vehicle due in June is found by the
    // inspection search and the later maintenance search alike. The two staff names get different
    // prefixes to show which column the result took. With `customer` false the vehicle and service
    // rows are still written, which makes a service hit with no customer behind it.
    void vehicle(const QString& id, const QString& name, const QDate& expiry, int oldPlate,
                 bool customer = true)
    {
        if (customer)
            exec(dbname::Kakushu, QStringLiteral("F顧客"),
                 QStringLiteral("INSERT INTO %T (\"車両ID\", \"依頼者\", \"受付者\") VALUES (?, ?, ?)"),
                 {id, name, QStringLiteral("受付 ") + name});
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (\"車両ID\", \"車検満了日\", \"記録簿\", \"旧ナンバープレート\") "
                            "VALUES (?, ?, 0, ?)"),
             {id, QDateTime(expiry, QTime(0, 0)), oldPlate});
        exec(dbname::Service, QStringLiteral("Fサービス"),
             QStringLiteral(
                 "INSERT INTO %T (\"車両ID\", \"点検者\", \"処理区分01\", \"交換予定日01\", \"DM発行01\") "
                 "VALUES (?, ?, 2, ?, 0)"),
             {id, QStringLiteral("点検 ") + name, QDateTime(expiry, QTime(0, 0))});
    }
    mail::DmSearchPlan plan(int kind)
    {
        mail::DmSearchInput in;
        in.kind = kind;
        in.condition = 0;
        in.startMonth = QDate(2024, 6, 1);
        in.endMonth = QDate(2024, 6, 1);
        in.partSlots = {1};
        return mail::DmSearch_Plan(in);
    }
};

TEST_F(DmResultBuildTest, RowsOldPlatesAndHitsWithoutACustomer)
{
    // Rows are keyed by the stored form of the number, so the readable parts are joined and then
    // converted before they are inserted.
    const auto stored = [](const char* office, const char* cls, const char* kana, const char* serial) {
        return RegNo_Convert(CarID_Make(QString::fromUtf8(office), QString::fromUtf8(cls),
                                        QString::fromUtf8(kana), QString::fromUtf8(serial)),
                             1);
    };
    const QString first = stored("品川", "500", "さ", "1234"), second = stored("練馬", "33", "す", "12");
    vehicle(first, QStringLiteral("甲"), QDate(2024, 6, 10), 0);
    vehicle(second, QStringLiteral("乙"), QDate(2024, 6, 20), 1);
    // The third vehicle is due in June as well but has no customer, and the two searches treat
    // that differently.
    vehicle(stored("足立", "300", "た", "5678"), QStringLiteral("丙"), QDate(2024, 6, 25), 0, false);
    // The fourth argument chooses the person. An inspection result shows the receptionist even
    // with 1, as the first row proves.
    const mail::DmBuild inspection =
        mail::DmResult_Build(plan(mail::DmInspection), mail::DmInspection, 0, 1, 0);
    ASSERT_TRUE(inspection.ok) << inspection.error.toStdString();
    // The third vehicle is already missing from the joined view here, so the inspection search
    // never meets it.
    ASSERT_EQ(inspection.rows.size(), 2) << "the view holds customers with a vehicle";
    EXPECT_EQ(inspection.label, QStringLiteral("2件の該当車両があります"));
    EXPECT_EQ(inspection.rows[0].name, QStringLiteral("甲"));
    EXPECT_EQ(inspection.rows[0].person, QStringLiteral("受付 甲"));
    EXPECT_EQ(inspection.rows[0].due, QStringLiteral("2024年 06月"));
    EXPECT_EQ(inspection.rows[0].regNo, RegNo_Convert(first, 0));
    EXPECT_EQ(inspection.rows[1].oldPlate, 1);
    // A vehicle flagged with an old plate has its displayed number rearranged once more, while the
    // first row shows the plain conversion.
    EXPECT_EQ(inspection.rows[1].regNo, FixedField_Rearrange(RegNo_Convert(second, 0), false));

    // The service view does return the third vehicle. Its customer lookup fails, the user is told,
    // and the row is left out, so the label counts 2 and not 3.
    const mail::DmBuild later = mail::DmResult_Build(plan(mail::DmLater), mail::DmLater, 0, 1, 0);
    ASSERT_TRUE(later.ok) << later.error.toStdString();
    ASSERT_EQ(later.rows.size(), 2) << "the hit without a customer record is dropped";
    EXPECT_EQ(later.rows[0].person, QStringLiteral("点検 甲"));
    EXPECT_EQ(later.label, QStringLiteral("2件の該当車両があります"));
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("が見つかりません｡")))
        << prompter.last().text.toStdString();
    // With the choice at 0 the same search shows the receptionist from the customer record in
    // place of the inspector.
    EXPECT_EQ(mail::DmResult_Build(plan(mail::DmLater), mail::DmLater, 0, 0, 0).rows[1].person,
              QStringLiteral("受付 乙"));
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

class DmIssueRecordTest : public MailTest
{
protected:
    // Takes the stored form of the number, unlike the recording call, which is given the displayed
    // form.
    int issued(const QString& stored)
    {
        return cell(dbname::Service, QStringLiteral("Fサービス"),
                    QStringLiteral("SELECT \"DM発行01\" FROM %T WHERE \"車両ID\" = ?"), {stored})
            .toInt();
    }
};

TEST_F(DmIssueRecordTest, BitsAddUpAfterTheMailAndPreviewsRecordNothing)
{
    const QString disp = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                    QStringLiteral("1234"));
    const QString stored = RegNo_Convert(disp, 1);
    exec(dbname::Service, QStringLiteral("Fサービス"),
         QStringLiteral("INSERT INTO %T (\"車両ID\", \"処理区分01\", \"交換予定日01\", \"DM発行01\") VALUES "
                        "(?, 2, ?, 0)"),
         {stored, QDateTime(QDate(2024, 6, 10), QTime(0, 0))});
    QVector<mail::DmPart> parts(1);
    // The slot decides the column: 1 stands for DM発行01. The part is filled by hand to match the
    // row just inserted.
    parts[0].slot = 1;
    parts[0].inPeriod = 1;
    parts[0].issue = 0;
    // The result is DbOk even where nothing is written, so each call is followed by a read of the
    // row itself.
    EXPECT_EQ(mail::DmIssue_Record(mail::DmServiceTable::Current, disp, parts, 0, 1, true), DbOk);
    EXPECT_EQ(issued(stored), 0) << "a preview records nothing";
    EXPECT_EQ(mail::DmIssue_Record(mail::DmServiceTable::Current, disp, parts, 2, 2, false), DbOk);
    EXPECT_EQ(issued(stored), 0) << "a search of mailed vehicles records nothing";
    // A search under condition 1 does record: the row goes from 0 to 2.
    EXPECT_EQ(mail::DmIssue_Record(mail::DmServiceTable::Current, disp, parts, 1, 2, false), DbOk);
    EXPECT_EQ(issued(stored), 2);
    // Brings the part in line with the row, as a new search would. Bit 1 joined to the held 2 then
    // gives 3.
    parts[0].issue = 2;
    EXPECT_EQ(mail::DmIssue_Record(mail::DmServiceTable::Current, disp, parts, 0, 1, false), DbOk);
    EXPECT_EQ(issued(stored), 3);
    // The part still says 2 while the row holds 3. Marking bit 2 again must leave 3, neither
    // falling back to 2 nor adding up to 5.
    EXPECT_EQ(mail::DmIssue_Record(mail::DmServiceTable::Current, disp, parts, 0, 2, false), DbOk);
    EXPECT_EQ(issued(stored), 3) << "marking twice with the same bits changes nothing";
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

class DmViewUpgradeTest : public MailTest
{
};

// A database made by an earlier program holds the customer view without the printed columns: the schema
// check makes it again, and its rows are still there to read.
TEST_F(DmViewUpgradeTest, AnEarlierCustomerViewIsMadeAgain)
{
    const QString file = dbDir + QStringLiteral("/各種データ.mdb");
    {
        // The older state is made in a scope of its own and closed, so the schema check below
        // works on a newly opened database.
        auto db = dao::Database::open(file);
        db->execute(QStringLiteral("DROP VIEW \"DM顧客\""));
        // This view has two columns and no join to the vehicles, so neither column read further
        // down can come from it.
        db->execute(QStringLiteral(
            "CREATE VIEW \"DM顧客\" AS SELECT k.\"車両ID\", k.\"依頼者\" FROM \"F顧客\" AS k"));
        db->execute(QStringLiteral(
            "INSERT INTO \"F顧客\" (\"車両ID\", \"依頼者\", \"依頼者電話\") VALUES ('A', '甲', '03')"));
        // The remade view joins both tables, so the customer needs a vehicle with the same 車両ID to
        // show up in it.
        db->execute(QStringLiteral("INSERT INTO \"F車両\" (\"車両ID\", \"車台番号\") VALUES ('A', 'X1-1')"));
        db->close();
    }
    auto db = dao::Database::open(file);
    // The count is of views made again: 1 for the replaced customer view, and 0 on the second call
    // once it is current.
    EXPECT_EQ(schema::Schema_CreateViews(*db, schema::InKakushu), 1);
    // One column comes from each table, so this reads only if the view was rebuilt with its join.
    // Dropping a view leaves the table rows in place, which is why the values are still found.
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT \"依頼者電話\", \"車台番号\" FROM \"DM顧客\""));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("03"));
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("X1-1"));
    rs.close();
    EXPECT_EQ(schema::Schema_CreateViews(*db, schema::InKakushu), 0) << "a current view is left alone";
    db->close();
}

} // namespace
} // namespace lm::test
