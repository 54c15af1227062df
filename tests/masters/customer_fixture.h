#pragma once
// Customer-master tests: the job databases with the masters' schema, customer rows of F顧客 by serial
// number ("品川 500 あ n"), and the list as the customer master reads it.

#include "masters/customer_list.h"
#include "masters_fixture.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{

inline const QDate kCustomerToday(2025, 5, 10);

class CustomerMasterTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir); // 概算見積.mdb, which the deletion clears as well
    }

    // A customer row; serial n gives the vehicle "品川 500 あ n".
    QString customer(int serial, const QVariant& last, const QString& user = QString(),
                     const QString& address = QString())
    {
        const QString disp = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                                        QString::number(serial));
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        const QVariant zero = dao::zeroDate();
        db->execute(
            QStringLiteral("INSERT INTO F顧客 (車両ID, 車両No, 最終受付日, 受付日1, 受付日２, 受付日３, "
                           "受付日４, 受付日５, 使用者, 使用者住所, 進捗状況1) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 7)"),
            {RegNo_Convert(disp, 1), disp, last, last, zero, zero, zero, zero, user, address});
        db->close();
        return disp;
    }
    static QVariant day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

    std::shared_ptr<dao::Database> history() { return dao::Database::open(dbFile(dbname::Kakushu)); }

    QStringList serialsOf(const QVector<masters::CustomerRow>& rows)
    {
        QStringList out;
        for (const masters::CustomerRow& r : rows)
            out << CarID_Parts(r.車両No)[3];
        return out;
    }
    QStringList listed(const masters::CustomerQuery& q,
                       masters::CustomerOrder order = masters::CustomerOrder::Registration)
    {
        auto db = history();
        const QStringList out = serialsOf(masters::CustomerList_Load(*db, q, order));
        db->close();
        return out;
    }
};

} // namespace lm::test
