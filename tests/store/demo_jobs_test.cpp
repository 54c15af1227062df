// The demo installation's sample jobs agree with its masters: every code a job stores is an entry of its
// code list, the shop and receptionist are those the reception lists offer, and each customer's address
// and postal code are in the sample postal table.
#include "shipped_fixture.h"

#include "store/code_tables.h"
#include "vehicle/vehicle_id.h"

#include <QFile>

namespace lm::test
{
namespace
{

class DemoJobs : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        folder = path(QStringLiteral("db"));
        QDir().mkpath(folder);
        const ToolRun mend = runTool(QStringLiteral("DbMend"), folder);
        ASSERT_EQ(mend.exitCode, 0) << mend.out.toStdString();
        const ToolRun sample = runTool(QStringLiteral("MasterSample"), folder);
        ASSERT_EQ(sample.exitCode, 0) << sample.out.toStdString();
    }
    // The board's rows of a job table (or those of another job database), each as column -> value.
    QVector<QVariantMap> rows(const QString& table, const QString& database = QStringLiteral("インデックス"))
    {
        QVector<QVariantMap> out;
        auto db = dao::Database::open(folder + u'/' + database + QStringLiteral(".mdb"), true);
        {
            dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
            for (; !rs.eof(); rs.moveNext()) {
                QVariantMap row;
                for (int i = 0; i < rs.fieldCount(); ++i)
                    row.insert(rs.fieldName(i), rs.value(i));
                out << row;
            }
        }
        db->close();
        return out;
    }
    // Whether the code list of `kind` holds `value` in its code column (`byName`: in its name column).
    bool listHolds(const QString& kind, const QVariant& value, bool byName = false)
    {
        const CodeTableDecl* decl = CodeTable_Find(kind);
        if (!decl)
            return false;
        auto db = dao::Database::open(folder + u'/' + decl->database, true);
        bool found = false;
        {
            dao::Recordset rs =
                db->openQuery(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?")
                                  .arg(decl->table, byName ? decl->nameColumn : decl->codeColumn),
                              {value});
            found = rs.value(0).toInt() > 0;
        }
        db->close();
        return found;
    }
    QString folder;
};

TEST_F(DemoJobs, EveryCodeOfASampleJobIsInItsList)
{
    const QVector<QVariantMap> board = rows(QStringLiteral("Fインデックス"));
    ASSERT_FALSE(board.isEmpty());
    for (const QVariantMap& job : board) {
        const QString car = RegNo_Convert(job.value(QStringLiteral("車両ID")).toString(), 0);
        SCOPED_TRACE(car.toStdString());
        EXPECT_TRUE(listHolds(QStringLiteral("支局名"), car.left(4).trimmed(), true));
        EXPECT_TRUE(listHolds(QStringLiteral("受付店舗"), job.value(QStringLiteral("受付店舗")), true));
        EXPECT_TRUE(listHolds(QStringLiteral("受付者"), job.value(QStringLiteral("受付者")), true));
    }
    for (const QVariantMap& customer : rows(QStringLiteral("F顧客"))) {
        EXPECT_TRUE(listHolds(QStringLiteral("受付店舗"), customer.value(QStringLiteral("受付店舗")), true));
        EXPECT_TRUE(listHolds(QStringLiteral("受付者"), customer.value(QStringLiteral("受付者")), true));
    }
    const std::pair<const char16_t*, const char16_t*> vehicleCodes[] = {
        {u"用途", u"用途"}, {u"自事", u"自事"}, {u"記録簿", u"記録簿2021"}, {u"検査", u"検査"}};
    for (const QVariantMap& vehicle : rows(QStringLiteral("F車両"))) {
        SCOPED_TRACE(vehicle.value(QStringLiteral("車両ID")).toString().toStdString());
        for (const auto& [column, kind] : vehicleCodes)
            EXPECT_TRUE(listHolds(QString::fromUtf16(kind), vehicle.value(QString::fromUtf16(column))))
                << QString::fromUtf16(column).toStdString();
        // A car without a type designation names the system-code database 該当なし instead of a maker.
        const QVariant carDb = vehicle.value(QStringLiteral("車種DB"));
        EXPECT_TRUE(carDb.toString() == QStringLiteral("該当なし") ||
                    listHolds(QStringLiteral("車名"), carDb, true));
    }
    const std::pair<const char16_t*, const char16_t*> modelCodes[] = {
        {u"・種別", u"種別"},         {u"形状コード", u"車体形状"},      {u"車名コード", u"車名"},
        {u"・燃料種類", u"燃料種類"}, {u"・エンジン", u"エンジン"},      {u"・前照灯数", u"前照灯数"},
        {u"・速度検出", u"速度検出"}, {u"・駐車位置", u"駐車位置"},      {u"・軸操舵", u"軸操舵"},
        {u"・分離", u"分離"},         {u"オパシ車種", u"オパシメーター"}};
    for (const QVariantMap& model : rows(QStringLiteral("F車種"))) {
        SCOPED_TRACE(model.value(QStringLiteral("車両ID")).toString().toStdString());
        for (const auto& [column, kind] : modelCodes)
            EXPECT_TRUE(listHolds(QString::fromUtf16(kind), model.value(QString::fromUtf16(column))))
                << QString::fromUtf16(column).toStdString() << " "
                << model.value(QString::fromUtf16(column)).toString().toStdString();
    }
}

// The returning customer's job is its third visit; the two earlier ones, with their inspection rows, work
// and parts, stand in the history databases for the vehicle chart.
TEST_F(DemoJobs, TheHistoryVehicleHasTwoEarlierVisitsInTheHistoryDatabases)
{
    const QString key = RegNo_Convert(QStringLiteral("品川　　 300 さ 1234"), 1);
    const auto slotsIn = [&](const QString& table, const QString& database) {
        QStringList slots;
        for (const QVariantMap& row : rows(table, database)) {
            const QString id = row.value(QStringLiteral("車両ID")).toString();
            if (id.startsWith(key))
                slots << id.mid(key.size());
        }
        slots.sort();
        return slots;
    };
    int visits = 0;
    for (const QVariantMap& job : rows(QStringLiteral("Fインデックス")))
        if (job.value(QStringLiteral("車両ID")).toString() == key)
            visits = job.value(QStringLiteral("入庫回数")).toInt();
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(slotsIn(QStringLiteral("F検査"), QStringLiteral("インデックス")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(slotsIn(QStringLiteral("F検査"), QStringLiteral("各種データ")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(slotsIn(QStringLiteral("F作業1"), QStringLiteral("作業データ")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QString parts;
    for (const QVariantMap& row : rows(QStringLiteral("F部品1"), QStringLiteral("部品データ")))
        if (row.value(QStringLiteral("車両ID")).toString().startsWith(key))
            for (const QVariant& v : row)
                parts += v.toString() + u'|';
    EXPECT_TRUE(parts.contains(QStringLiteral("ﾌﾞﾚｰｷﾌﾙｰﾄﾞ"))) << parts.toStdString();
}

// Every vehicle on the board is also a customer of the customer master, so that its deletion there meets
// the in-shop refusal.
TEST_F(DemoJobs, EveryBoardVehicleIsInTheCustomerMaster)
{
    QStringList master;
    for (const QVariantMap& c : rows(QStringLiteral("F顧客"), QStringLiteral("各種データ")))
        master << c.value(QStringLiteral("車両ID")).toString();
    const QVector<QVariantMap> jobs = rows(QStringLiteral("Fインデックス"));
    ASSERT_FALSE(jobs.isEmpty());
    for (const QVariantMap& job : jobs)
        EXPECT_TRUE(master.contains(job.value(QStringLiteral("車両ID")).toString()))
            << job.value(QStringLiteral("車両ID")).toString().toStdString();
}

// The job whose book overflows holds its replaced parts on the board, first to last: a new visit's
// first parts write starts it empty, so the parts must not be lost with it.
TEST_F(DemoJobs, TheOverflowJobKeepsItsReplacedParts)
{
    QString stored;
    for (int n = 1; n <= 4; ++n)
        for (const QVariantMap& row : rows(QStringLiteral("F部品%1").arg(n)))
            if (row.value(QStringLiteral("車両ID")).toString().contains(QStringLiteral("足立")))
                for (const QVariant& v : row)
                    stored += v.toString() + u'|';
    for (const QString& name :
         {QStringLiteral("ｴﾝｼﾞﾝｵｲﾙ"), QStringLiteral("ﾊﾞｯﾃﾘｰ"), QStringLiteral("ﾌﾞﾚｰｷｶｯﾌﾟｷｯﾄ")})
        EXPECT_TRUE(stored.contains(name)) << name.toStdString() << " in " << stored.toStdString();
}

// Each job holds the insurance row the intake writes, empty: a new certificate of a plated vehicle,
// which the certificate screen opens as a 継続 one.
TEST_F(DemoJobs, EveryJobHasItsEmptyInsuranceRow)
{
    const QVector<QVariantMap> board = rows(QStringLiteral("Fインデックス"));
    const QVector<QVariantMap> insurance = rows(QStringLiteral("F保険"));
    ASSERT_FALSE(board.isEmpty());
    ASSERT_EQ(insurance.size(), board.size());
    QStringList insured;
    for (const QVariantMap& row : insurance) {
        insured << row.value(QStringLiteral("車両ID")).toString();
        EXPECT_EQ(row.value(QStringLiteral("継中構区分")).toInt(), 0);
        EXPECT_EQ(row.value(QStringLiteral("証明書番号1")).toString(), QString());
    }
    for (const QVariantMap& job : board)
        EXPECT_TRUE(insured.contains(job.value(QStringLiteral("車両ID")).toString()))
            << job.value(QStringLiteral("車両ID")).toString().toStdString();
}

TEST_F(DemoJobs, EveryCustomerAddressIsInTheSamplePostalTable)
{
    QFile table(sourceDataDir(QStringLiteral("samples")) + QStringLiteral("/郵便番号.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QMap<QString, QString> codeOf; // address -> postal code
    for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
        const QStringList parts = line.trimmed().split(u'\t');
        if (parts.size() == 2 && !line.startsWith(u'#'))
            codeOf.insert(parts[1], parts[0]);
    }
    const QVector<QVariantMap> customers = rows(QStringLiteral("F顧客"));
    ASSERT_FALSE(customers.isEmpty());
    for (const QVariantMap& c : customers) {
        const QString address = c.value(QStringLiteral("依頼者住所")).toString();
        const QString code = c.value(QStringLiteral("依頼者郵便番号")).toString();
        SCOPED_TRACE(address.toStdString());
        // The longest table address the customer's address begins with carries the customer's code.
        QString town;
        for (auto it = codeOf.cbegin(); it != codeOf.cend(); ++it)
            if (address.startsWith(it.key()) && it.key().size() > town.size())
                town = it.key();
        ASSERT_FALSE(town.isEmpty());
        EXPECT_EQ(codeOf.value(town), code);
    }
}

// Each job holds its service schedule row on the board, as the intake writes it: the diagnosis screen
// refuses a job without one. The sample replacements stand in the slots of N部品名's コード order.
TEST_F(DemoJobs, EveryJobHasItsServiceScheduleRow)
{
    const QVector<QVariantMap> board = rows(QStringLiteral("Fインデックス"));
    const QVector<QVariantMap> schedules = rows(QStringLiteral("Fサービス4300"));
    ASSERT_FALSE(board.isEmpty());
    ASSERT_EQ(schedules.size(), board.size());
    auto db = dao::Database::open(folder + QStringLiteral("/サクレム(M).mdb"), true);
    {
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 名称 FROM N部品名 WHERE コード = 11"));
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("タイヤの状態"));
    }
    db->close();
    for (const QVariantMap& s : schedules) {
        EXPECT_GT(s.value(QStringLiteral("最終走行距離")).toInt(), 0);
        // The tyres (slot 11) were replaced, the brake pads (slot 12) not.
        EXPECT_TRUE(s.value(QStringLiteral("前回交換日11")).toDateTime().isValid());
        EXPECT_GT(s.value(QStringLiteral("前回交換日11")).toDateTime().date().year(), 1900);
        EXPECT_LT(s.value(QStringLiteral("前回交換日12")).toDateTime().date().year(), 1900);
    }
}

// The history customers are the direct mail's: the customers with their vehicles (DM顧客) hold e-mail
// addresses of example.jp and inspections due in the coming months, and a few vehicles have planned
// replacements with their estimate (DMサービス) in the coming months.
TEST_F(DemoJobs, HistoryCustomersAreDueForDirectMail)
{
    const QDate today = QDate::currentDate();
    int due = 0, mailed = 0;
    for (const QVariantMap& c : rows(QStringLiteral("DM顧客"), QStringLiteral("各種データ"))) {
        const QDate expiry = c.value(QStringLiteral("車検満了日")).toDateTime().date();
        due += expiry > today && expiry <= today.addMonths(6) ? 1 : 0;
        mailed +=
            c.value(QStringLiteral("MailAdrs")).toString().endsWith(QStringLiteral("@example.jp")) ? 1 : 0;
    }
    EXPECT_GE(due, 5);
    EXPECT_GE(mailed, 4);
    int planned = 0;
    for (const QVariantMap& s : rows(QStringLiteral("DMサービス"), QStringLiteral("サクレム(D)"))) {
        if (s.value(QStringLiteral("処理区分01")).toInt() != 2)
            continue;
        ++planned;
        EXPECT_GT(s.value(QStringLiteral("交換予定日01")).toDateTime().date(), today);
        EXPECT_EQ(s.value(QStringLiteral("部品数01")).toInt() * s.value(QStringLiteral("部品単価01")).toInt(),
                  4400);
    }
    EXPECT_GE(planned, 3);
}

} // namespace
} // namespace lm::test
