// The deletion of issued estimates over a real 概算見積.mdb: each condition alone and joined by any or
// all, "to 9" by the issue date of estimate 9, customer names matched literally, plates of used cars
// without plates, and the deletion of every listed estimate with its lines in one transaction.

#include "estimates/est_fixture.h"

#include "estimates/est_deletion.h"
#include "support/qstring_printer.h"

namespace lm::test::est_deletion_test
{
namespace
{

using namespace lm::estimates;

class EstDeletionTest : public EstimateTest
{
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        // number, issue date, customer, person, plate boxes (display form)
        addEstimate(3, QDate(2024, 5, 1), QStringLiteral("山田 太郎"), QStringLiteral("見本 一郎"), CarA);
        addEstimate(5, QDate(2024, 5, 3), QStringLiteral("100%商事"), QStringLiteral("試験 花子"), CarA);
        addEstimate(9, QDate(2024, 5, 2), QStringLiteral("O'Hara"), QStringLiteral("見本 一郎"), CarB);
        addEstimate(12, QDate(2024, 6, 1), QStringLiteral("1000商事"), QStringLiteral("試験 花子"), UsedCar);
        addEstimate(20, QDate(2024, 6, 2), QString(), QStringLiteral("見本 一郎"), CarB);
    }
    QList<int> found(const EstDelConditions& c)
    {
        QList<int> out;
        for (const EstDelRow& r : EstDel_Search(c, 0))
            out << r.number;
        return out;
    }
    int lineRows()
    {
        int n = 0;
        for (const QString& t : Estimate_LineTables())
            n += cell(QStringLiteral("概算見積"), t, QStringLiteral("SELECT COUNT(*) FROM %T")).toInt();
        return n;
    }
    const QString CarB = QStringLiteral("練馬　　 300 あ 5678");
    const QString UsedCar =
        CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("12"));
};

TEST_F(EstDeletionTest, EachConditionAloneAndJoined)
{
    EstDelConditions c;
    EXPECT_EQ(found(c), (QList<int>{3, 5, 9, 12, 20}));
    const auto with = [](auto set) {
        EstDelConditions c;
        set(c);
        return c;
    };
    EXPECT_EQ(found(with([](auto& c) { c.numberFrom = QStringLiteral("5"); })), (QList<int>{5}));
    EXPECT_EQ(found(with([](auto& c) {
                  c.numberFrom = QStringLiteral("5");
                  c.numberTo = QStringLiteral("12");
              })),
              (QList<int>{5, 9, 12}));
    // "To 9" alone: issued on or before no. 9's date (2024-05-02), whatever the number.
    EXPECT_EQ(found(with([](auto& c) { c.numberTo = QStringLiteral("9"); })), (QList<int>{3, 9}));
    // No estimate 10: no number condition at all.
    EXPECT_EQ(found(with([](auto& c) { c.numberTo = QStringLiteral("10"); })), (QList<int>{3, 5, 9, 12, 20}));
    EXPECT_EQ(found(with([](auto& c) { c.dateFrom = QDate(2024, 5, 3); })), (QList<int>{5}));
    EXPECT_EQ(found(with([](auto& c) { c.dateTo = QDate(2024, 5, 2); })), (QList<int>{3, 9}));
    EXPECT_EQ(found(with([](auto& c) {
                  c.dateFrom = QDate(2024, 5, 2);
                  c.dateTo = QDate(2024, 6, 1);
              })),
              (QList<int>{5, 9, 12}));
    // Names: literal, an empty name never matches.
    EXPECT_EQ(found(with([](auto& c) { c.customer = QStringLiteral("%"); })), (QList<int>{5}));
    EXPECT_EQ(found(with([](auto& c) { c.customer = QStringLiteral("'"); })), (QList<int>{9}));
    EXPECT_EQ(found(with([](auto& c) { c.customer = QStringLiteral("0_"); })), (QList<int>{}));
    EXPECT_EQ(found(with([](auto& c) { c.customer = QStringLiteral(" 商事 "); })), (QList<int>{5, 12}));
    EXPECT_EQ(found(with([this](auto& c) { c.plate = CarID_Parts(CarB); })), (QList<int>{9, 20}));
    EXPECT_EQ(found(with([](auto& c) {
                  c.plate = {QStringLiteral("中古新規"), QStringLiteral("1"), QStringLiteral("x"),
                             QStringLiteral("12")};
              })),
              (QList<int>{12}));
    EXPECT_EQ(found(with([](auto& c) { c.person = QStringLiteral("試験 花子"); })), (QList<int>{5, 12}));
    // Number 5 and a person: any or all.
    EstDelConditions j = with([](auto& c) {
        c.numberFrom = QStringLiteral("5");
        c.person = QStringLiteral("見本 一郎");
    });
    EXPECT_EQ(found(j), (QList<int>{3, 5, 9, 20}));
    j.any = false;
    EXPECT_EQ(found(j), (QList<int>{}));
    j.person = QStringLiteral("試験 花子");
    EXPECT_EQ(found(j), (QList<int>{5}));
}

TEST_F(EstDeletionTest, TheWhereBindsEveryValue)
{
    EstDelConditions c;
    c.customer = QStringLiteral("a'); DROP TABLE D概算見積; --");
    c.person = QStringLiteral("x' OR '1'='1");
    const EstWhere w = Estimates_Where(c, std::nullopt);
    EXPECT_FALSE(w.sql.contains(QStringLiteral("DROP")));
    EXPECT_FALSE(w.sql.contains(QStringLiteral("'1'")));
    EXPECT_EQ(w.params.size(), 2);
    EXPECT_TRUE(found(c).isEmpty());
    EXPECT_EQ(found(EstDelConditions{}).size(), 5);
}

TEST_F(EstDeletionTest, DeletionTakesTheLinesAndFailsWhole)
{
    ASSERT_EQ(lineRows(), 25);
    EXPECT_TRUE(EstDel_Delete({3, 9}));
    EXPECT_EQ(found(EstDelConditions{}), (QList<int>{5, 12, 20}));
    EXPECT_EQ(lineRows(), 15);
    for (const QString& t : Estimate_LineTables())
        EXPECT_EQ(cell(QStringLiteral("概算見積"), t,
                       QStringLiteral("SELECT COUNT(*) FROM %T WHERE 見積No IN (3, 9)"))
                      .toInt(),
                  0)
            << t.toStdString();
    // A line table that cannot be written: reported, and nothing of the run is deleted.
    exec(QStringLiteral("概算見積"), QStringLiteral("Dその他"), QStringLiteral("DROP TABLE %T"));
    EXPECT_FALSE(EstDel_Delete({5, 12}));
    EXPECT_EQ(prompter.last().title, QStringLiteral("発行済み見積書の削除"));
    EXPECT_EQ(found(EstDelConditions{}), (QList<int>{5, 12, 20}));
    EXPECT_EQ(cell(QStringLiteral("概算見積"), QStringLiteral("D基本料金"),
                   QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              3);
}

} // namespace
} // namespace lm::test::est_deletion_test
