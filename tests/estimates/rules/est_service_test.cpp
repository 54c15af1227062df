// The maintenance-fee group from the service data: the load of the service parts and the job's records,
// the technical fee, the window's marks and lists, its registration, and 今回整備 / 後日整備.

#include "estimates/est_service.h"

#include "estimates/est_windows.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test::est_service_test
{
namespace
{

using namespace lm::estimates;

ServiceMasters svcMasters()
{
    ServiceMasters m;
    m.parts = {{1, QStringLiteral("オイル"), 0, {}},
               {2, QStringLiteral("フィルタ"), 0, {}},
               {3, QStringLiteral("プラグ"), 0, {}}};
    // Table order: 難 before 標準; code 12 has no column and is not offered.
    m.difficulties = {
        {1, QStringLiteral("標準"), 2}, {2, QStringLiteral("難"), 1}, {12, QStringLiteral("特殊"), 3}};
    m.classes = {{1, QStringLiteral("軽"), 1}, {2, QStringLiteral("小型"), 2}};
    ServicePartValues w1{1, {}};
    w1.v[0] = 30;
    w1.v[1] = 31;
    ServicePartValues w3{3, {}};
    w3.v[0] = 35;
    m.workTimes = {w1, {99, {}}, w3};
    ServicePartValues p3{3, {}};
    p3.v[0] = 2000;
    p3.v[1] = 40000; // beyond 16 bits: held whole
    ServicePartValues p1{1, {}};
    p1.v[1] = 1200;
    m.prices = {p3, {7, {}}, p1};
    return m;
}

EstService loadedService(int vehicleClass = 1)
{
    ServiceRec diagnosis;
    diagnosis.処理区分[0] = 1;
    diagnosis.処理区分[1] = 8;
    diagnosis.処理区分[2] = 3;
    ServiceEstRec est;
    est.車格 = uint8_t(vehicleClass);
    est.EstLong1 = {1500, 800, 900};
    est.EstSingle = {2.0f, 0.0f, 1.5f};
    return EstService_Load(svcMasters(), diagnosis, est, 6000);
}

TEST(EstServiceTest, LoadTakesListsInTableOrderAndValuesByPartCode)
{
    const EstService s = loadedService();
    ASSERT_EQ(s.partCount, 3);
    EXPECT_EQ(s.partCode, (QVector<int16_t>{1, 2, 3}));
    EXPECT_EQ(EstService_Names(s.difficulties), (QStringList{QStringLiteral("難"), QStringLiteral("標準")}));
    EXPECT_EQ(s.difficulties[0].column, 1);
    EXPECT_EQ(EstService_Names(s.classes), (QStringList{QStringLiteral("軽"), QStringLiteral("小型")}));
    EXPECT_EQ(s.workTime[0][1], 31);
    EXPECT_EQ(s.workTime[1][0], 0); // a part without a work-time row
    EXPECT_EQ(s.price[2][1], 40000);
    EXPECT_EQ(s.price[0][1], 1200);
    // The job's records: state, name, labour, quantity, the price of the estimate's class when a quantity
    // is set.
    EXPECT_EQ(s.parts[0],
              (EstRow{qint16(1), QStringLiteral("オイル"), qint32(1500), 2.0, qint32(1200), qint16(0)}));
    EXPECT_EQ(cellNumber(s.parts[1][4]), 0); // quantity 0: no price
    EXPECT_EQ(cellNumber(s.parts[2][4]), 40000);
    EXPECT_EQ(s.lines[2],
              (EstRow{qint16(0), QStringLiteral("プラグ"), qint16(0), qint16(0), qint16(0), qint16(0)}));
    // A class beyond the ten columns prices nothing.
    EXPECT_EQ(cellNumber(loadedService(12).parts[0][4]), 0);
    // No service estimate (all zeros): the states still come over.
    const EstService none = EstService_Load(svcMasters(), ServiceRec{}, ServiceEstRec{}, 0);
    EXPECT_EQ(cellNumber(none.parts[0][2]), 0);
    EXPECT_EQ(cellNumber(none.parts[0][4]), 0);
}

TEST(EstServiceTest, FeeIsTheNextWholeHundred)
{
    struct Case {
        int32_t rate, minutes, fee;
    };
    for (const Case c :
         {Case{6000, 30, 3000}, Case{6000, 31, 3100}, Case{6000, 35, 3500}, Case{6000, 29, 2900},
          Case{6000, 0, 0}, Case{8000, 45, 6000}, Case{8001, 45, 6100}, Case{60000, 60, 60000}})
        EXPECT_EQ(EstSvc_Fee(c.rate, c.minutes), c.fee) << c.rate << " " << c.minutes;
}

TEST(EstServiceTest, WindowMarksListsAndRegistration)
{
    EstModel m;
    m.taxMode = 1;
    m.taxRate = 10;
    EstReset(m);
    EstService s = loadedService();
    s.lines[0][col::SQty] = 1.5; // the last registered quantity
    EstSvcWindow_Open(m, s);
    EXPECT_EQ(m.gridRows[GrpSvcList], 3);
    // A mark without a difficulty: fee 0; with the class 小型: "1.5", its price, the parts price text.
    EXPECT_EQ(EstSvcWindow_CellChanged(m, s, 0, 0, -1, 1), 1);
    EstRow& r0 = m.lines[GrpSvcList][0];
    EXPECT_EQ(cellNumber(r0[col::SMark]), 1);
    EXPECT_EQ(cellNumber(r0[col::STech]), 0);
    EXPECT_EQ(r0[col::SQty].toString(), QStringLiteral("1.5"));
    EXPECT_EQ(cellNumber(r0[col::SPrice]), 1200);
    EXPECT_EQ(r0[col::SParts].toString(), QStringLiteral("1800"));
    // The same cell reported again toggles nothing.
    EXPECT_EQ(EstSvcWindow_CellChanged(m, s, 1, 0, -1, 1), -1);
    EXPECT_EQ(EstSvcWindow_CellChanged(m, s, 0, 2, -1, 1), 1);
    EXPECT_EQ(m.lines[GrpSvcList][2][col::SQty].toString(), QStringLiteral("0.0"));
    EXPECT_EQ(m.lines[GrpSvcList][2][col::SParts].toString(), QStringLiteral("0"));
    // A difficulty fills the marked parts only (難 is column 1: 31 minutes at 6,000 yen).
    EstSvcWindow_ListChanged(m, s, 0, 0);
    EXPECT_EQ(cellNumber(m.lines[GrpSvcList][0][col::STech]), 3100);
    EXPECT_EQ(cellNumber(m.lines[GrpSvcList][1][col::STech]), 0);
    EstSvcWindow_ListChanged(m, s, 0, 1);
    EXPECT_EQ(cellNumber(m.lines[GrpSvcList][0][col::STech]), 3000);
    EXPECT_EQ(cellNumber(m.lines[GrpSvcList][2][col::STech]), 3500);
    EstSvcWindow_ListChanged(m, s, 1, -1); // no choice: nothing
    EXPECT_EQ(cellNumber(m.lines[GrpSvcList][0][col::SPrice]), 1200);

    // A typed quantity on a marked part (the amount input of the list) recomputes the parts price.
    EXPECT_TRUE(EstSvcWindow_CanEdit(m, col::SQty, 0));
    EXPECT_FALSE(EstSvcWindow_CanEdit(m, col::SParts, 0));
    EXPECT_FALSE(EstSvcWindow_CanEdit(m, col::SQty, 1));
    EstAmountInput in = EstAmount_Prepare(m, GrpMaint, 0, col::SQty);
    EXPECT_TRUE(in.quantity);
    EXPECT_EQ(in.caption, QStringLiteral("　整備料金数量入力"));
    EXPECT_TRUE(EstAmount_Enter(m, in, 2.5));
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpSvcList][0][col::SParts]), 3000);

    EstSvcWindow_Register(m, s, 1, 1);
    ASSERT_EQ(m.lineCount[GrpMaint], 2);
    EXPECT_EQ(m.lines[GrpMaint][0][col::MName].toString(), QStringLiteral("オイル"));
    EXPECT_EQ(cellNumber(m.lines[GrpMaint][0][col::MCode]), 1);
    EXPECT_EQ(cellNumber(m.lines[GrpMaint][1][col::MCode]), 3);
    // 標準 (column 0) was the last difficulty chosen: 30 and 35 minutes.
    EXPECT_EQ(m.totals.techTotal[0], 3000 + 3500);
    EXPECT_EQ(m.totals.partsTotal[0], 3000);
    EXPECT_EQ(m.totals.groupTax[2], 300 + 300 + 350);
    EXPECT_EQ(s.pick, (std::array<int, 2>{1, 1}));
    // Unmarking a part sets its values to 0; registering with no marks leaves the group empty.
    EstSvcWindow_Open(m, s);
    EXPECT_EQ(cellNumber(m.lines[GrpSvcList][0][col::SMark]), 1);
    EstSvcWindow_CellChanged(m, s, 0, 0, -1, -1);
    EstSvcWindow_CellChanged(m, s, 0, 2, -1, -1);
    EXPECT_EQ(m.lines[GrpSvcList][0],
              (EstRow{qint16(0), QStringLiteral("オイル"), qint16(0), qint16(0), qint16(0), qint16(0)}));
    EstSvcWindow_Register(m, s, -1, -1);
    EXPECT_EQ(m.lineCount[GrpMaint], 0);
    EXPECT_EQ(m.totals.maintTotal, 0);
    // A list whose parts would take a total past its nine printed digits is not registered: the group
    // keeps what it had and the message names the total.
    ScriptedPrompter prompter;
    EstSvcWindow_CellChanged(m, s, 0, 0, -1, 1);
    const EstAmountInput price = EstAmount_Prepare(m, GrpMaint, 0, col::SPrice);
    ASSERT_TRUE(EstAmount_Enter(m, price, 999'999'999));
    ASSERT_TRUE(EstAmount_Enter(m, EstAmount_Prepare(m, GrpMaint, 0, col::SQty), 2));
    EXPECT_FALSE(EstSvcWindow_Register(m, s, 2, 2));
    EXPECT_EQ(m.lineCount[GrpMaint], 0);
    EXPECT_EQ(m.totals.maintTotal, 0);
    EXPECT_EQ(s.pick, (std::array<int, 2>{-1, -1}));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("お見積金額")))
        << prompter.last().text.toStdString();
}

TEST(EstServiceTest, DiagnosisButtonsTakeTheirStates)
{
    EstModel m;
    m.taxMode = 0;
    m.taxRate = 10;
    EstReset(m);
    const EstService s = loadedService();
    EstSvc_FromDiagnosis(m, s, false);
    ASSERT_EQ(m.lineCount[GrpMaint], 1);
    const EstRow& row = m.lines[GrpMaint][0];
    EXPECT_EQ(row[col::MName].toString(), QStringLiteral("オイル"));
    EXPECT_DOUBLE_EQ(cellNumber(row[col::MTech]), 1650);
    EXPECT_DOUBLE_EQ(cellNumber(row[col::MPrice]), 1320);
    EXPECT_DOUBLE_EQ(cellNumber(row[col::MParts]), 2640);
    EXPECT_EQ(m.totals.maintTotal, 1650 + 2640);
    EstSvc_FromDiagnosis(m, s, false); // twice: the same line
    EXPECT_EQ(m.lineCount[GrpMaint], 1);
    EstSvc_FromDiagnosis(m, s, true);
    ASSERT_EQ(m.lineCount[GrpMaint], 1);
    EXPECT_EQ(m.lines[GrpMaint][0][col::MName].toString(), QStringLiteral("フィルタ"));
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpMaint][0][col::MParts]), 0);
}

} // namespace
} // namespace lm::test::est_service_test
