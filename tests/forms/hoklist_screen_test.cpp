// The premium tally screen's rules over its snapshot on two real job databases: the opening's period and
// insurers, the search, pages that wrap and keep their texts, the totals only on the last page, the period
// shift with the automatic search, an insurer chosen by its typed name and moved to the top, and the
// transfer fee.
#include "tally_fixture.h"

#include "forms/insurance/hoklist_screen.h"
#include "platform/dao/lock_file.h"
#include "store/master_paths.h"

namespace lm::test::hoklist_screen_test
{
namespace
{

using namespace lm::forms;

class HokListScreenTest : public TallyTest
{
protected:
    void open()
    {
        set = HokListSettings_Load();
        ASSERT_EQ(HokList_Open(s, set, env::today()), std::nullopt);
    }
    int priorityOf(const QString& insurer)
    {
        return cell(QStringLiteral("各種マスター"), QStringLiteral("M損保"),
                    QStringLiteral("SELECT 優先度 FROM %T WHERE 損保会社名 = ?"), {insurer})
            .toInt();
    }
    HokListSnap s;
    HokListSettings set;
};

TEST_F(HokListScreenTest, OpensOnTheLastSevenDaysWithTheCountedInsurers)
{
    contracts(3, QStringLiteral("みどり海上火災保険"));
    settings::sysIni().JibaiTransferFee = QStringLiteral("440");
    open();
    EXPECT_EQ(s.from, QDate(2024, 5, 28));
    EXPECT_EQ(s.to, QDate(2024, 6, 3));
    EXPECT_EQ(s.remit, QDate(2024, 6, 3));
    EXPECT_EQ(s.countedCaption, QStringLiteral("印字した分だけです"));
    ASSERT_EQ(s.insurers.size(), 1);
    EXPECT_EQ(s.insurers[0].name, QStringLiteral("みどり海上火災保険"));
    EXPECT_EQ(s.insurer, -1);
    EXPECT_EQ(s.tally.summary.TransferFee, 440);
    EXPECT_EQ(s.tally.page, 0);
    EXPECT_FALSE(s.printEnabled);

    settings::prtIni().cond4.I[settings::prtinit::c4::kTallyPrintedOnly] = 0;
    HokListSnap other;
    ASSERT_EQ(HokList_Open(other, HokListSettings_Load(), env::today()), std::nullopt);
    EXPECT_EQ(other.countedCaption, QStringLiteral("印字または登録した分です"));
}

// The live entries in the lock file of database `name`: the workstations that hold it open.
int holders(const QString& name)
{
    int live = 0;
    for (const dao::LockEntry& e : dao::LockFile_Read(dao::LockFile_PathFor(Master_Path(QString(), name))))
        live += e.live ? 1 : 0;
    return live;
}

// Between its reads the screen holds neither job database, so that work needing them to itself (a repair,
// a tidy) is not kept waiting by an open tally.
TEST_F(HokListScreenTest, TheScreenHoldsNoDatabaseBetweenItsReads)
{
    contracts(3);
    open();
    AllDB_Close();
    EXPECT_EQ(holders(QStringLiteral("インデックス")), 0);
    EXPECT_EQ(holders(QStringLiteral("各種データ")), 0);
    s.from = QDate(2024, 6, 1);
    s.to = QDate(2024, 6, 30);
    Insurer_Choose(s, 0);
    ASSERT_EQ(Tally_Search(s, set), ScreenOutcome<>::stay());
    AllDB_Close();
    EXPECT_EQ(s.tally.RowCount, 3) << "the search read through a link of its own";
    EXPECT_EQ(holders(QStringLiteral("インデックス")), 0);
    EXPECT_EQ(holders(QStringLiteral("各種データ")), 0);
    // A link kept open, as the screen once kept its own, is seen in both.
    const std::shared_ptr<dao::Database> kept = LinkDb_Create(dbname::Index, dbname::Kakushu);
    EXPECT_EQ(holders(QStringLiteral("インデックス")), 1);
    EXPECT_EQ(holders(QStringLiteral("各種データ")), 1);
}

TEST_F(HokListScreenTest, PagesWrapKeepTheirTextsAndShowTheTotalsOnTheLastOnly)
{
    contracts(45);
    open();
    s.from.reset(); // all of June
    ASSERT_EQ(Tally_Search(s, set), ScreenOutcome<>::stay());
    EXPECT_TRUE(s.printEnabled);
    EXPECT_EQ(s.frameCaption, QStringLiteral("【 集計-1/3ﾍﾟｰｼﾞ 】"));
    EXPECT_EQ(s.numbers[0], 20.0);
    EXPECT_FALSE(s.numbers[4]) << "the totals are empty on page 1";
    EXPECT_FALSE(s.totalsEnabled);

    Page_Switch(s, 1);
    EXPECT_EQ(s.tally.page, 3) << "前のページ on page 1 shows the last";
    EXPECT_EQ(s.gridTop, 40);
    EXPECT_EQ(s.numbers[0], 5.0);
    EXPECT_TRUE(s.totalsEnabled);
    EXPECT_EQ(s.numbers[1], 45.0);
    EXPECT_EQ(s.numbers[5], 1600.0 * 45);
    Page_Switch(s, 0);
    EXPECT_EQ(s.tally.page, 1) << "次のページ on the last shows page 1";

    Page_Switch(s, 0);
    s.texts[0] = QStringLiteral("二頁目の備考");
    s.texts[3] = QStringLiteral("S-22");
    Page_Switch(s, 0);
    EXPECT_EQ(s.texts[0], QString());
    Page_Switch(s, 1);
    EXPECT_EQ(s.tally.page, 2);
    EXPECT_EQ(s.texts[0], QStringLiteral("二頁目の備考"));
    EXPECT_EQ(s.texts[3], QStringLiteral("S-22"));
    // Texts typed on the page shown are stored before a print run.
    s.texts[1] = QStringLiteral("S-21");
    Texts_Store(s);
    EXPECT_EQ(s.tally.PageTexts[1][1], QStringLiteral("S-21"));

    // A search without rows: nothing to show, printing off, the page buttons do nothing.
    s.from = s.to = QDate(2023, 1, 1);
    ASSERT_EQ(Tally_Search(s, set), ScreenOutcome<>::stay());
    EXPECT_EQ(s.tally.page, 0);
    EXPECT_FALSE(s.printEnabled);
    EXPECT_EQ(s.numbers[8], 0.0);
    Page_Switch(s, 0);
    EXPECT_EQ(s.tally.page, 0);
}

TEST_F(HokListScreenTest, APeriodShiftSearchesAtOnceOnlyWithTheSwitchAndAnInsurer)
{
    contracts(2);
    open();
    EXPECT_FALSE(Period_Shift(s, 2));
    EXPECT_EQ(s.from, QDate(2024, 5, 21));
    EXPECT_EQ(s.to, QDate(2024, 5, 27));
    s.autoSearch = true;
    EXPECT_FALSE(Period_Shift(s, 3)) << "no insurer chosen";
    EXPECT_FALSE(Insurer_Choose(s, -1));
    EXPECT_TRUE(Insurer_Choose(s, 0)) << "period and insurer given: the choice searches";
    EXPECT_TRUE(Period_Shift(s, 1));
    EXPECT_EQ(s.from, QDate(2024, 5, 29));
    s.to.reset();
    EXPECT_FALSE(Period_Shift(s, 0));
    EXPECT_FALSE(s.to) << "an empty field stays empty";
    Conditions_Clear(s);
    EXPECT_FALSE(s.from);
    EXPECT_EQ(s.insurer, -1);
    EXPECT_TRUE(s.agencyText.isEmpty());
}

TEST_F(HokListScreenTest, TypingAnInsurersExactNameChoosesItAndMovesItToTheTop)
{
    contracts(2, QStringLiteral("みどり海上火災保険"));
    ASSERT_EQ(priorityOf(QStringLiteral("みどり海上火災保険")), 2);
    open();
    s.insurerText = QStringLiteral("みどり");
    EXPECT_FALSE(Insurer_Left(s));
    EXPECT_EQ(s.insurer, -1) << "a part of a name chooses nothing";
    s.insurerText = QStringLiteral("みどり海上火災保険");
    Insurer_Left(s);
    EXPECT_EQ(s.insurer, 0);
    EXPECT_EQ(s.agencyText, QStringLiteral("東京支店\r\n第二課\r\nK0021345\r\n0001"));
    EXPECT_EQ(priorityOf(QStringLiteral("みどり海上火災保険")), 1);
    EXPECT_EQ(priorityOf(QStringLiteral("あおば損害保険")), 2);
    EXPECT_EQ(HokList_Sheet(s).insurer, &s.insurers[0]);
}

TEST_F(HokListScreenTest, TheTransferFeeChangesTheRemittance)
{
    contracts(3);
    open();
    s.from.reset();
    ASSERT_EQ(Tally_Search(s, set), ScreenOutcome<>::stay());
    const int32_t net = s.tally.summary.NetPremium;
    Number_Left(s, 7, 660.0);
    EXPECT_EQ(s.tally.summary.Remittance, net - 660);
    EXPECT_EQ(s.numbers[8], double(net - 660));
    Number_Left(s, 7, 0.0);
    EXPECT_EQ(s.tally.summary.Remittance, net) << "the sheet remits the net premium";
    EXPECT_FALSE(s.numbers[7]);
    EXPECT_FALSE(s.numbers[8]);
    Number_Left(s, 7, std::nullopt);
    EXPECT_EQ(s.tally.summary.TransferFee, 0) << "an emptied field changes nothing";
    Number_Left(s, 2, 2.0);
    EXPECT_EQ(s.tally.summary.SettledIn7Days, 2);
    // The seven-day count and the transfer fee survive a new search.
    ASSERT_EQ(Tally_Search(s, set), ScreenOutcome<>::stay());
    EXPECT_EQ(s.tally.summary.SettledIn7Days, 2);
}

} // namespace
} // namespace lm::test::hoklist_screen_test
