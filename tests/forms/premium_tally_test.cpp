// The premium tally over two real job databases: which contracts count (period by calendar day, insurer
// by exact name, printed or also registered applications), the copy of a record in both databases
// dropped, pages of 20 with running premiums and subtotals, and the remittance amounts.
#include "tally_fixture.h"

namespace lm::test::premium_tally_test
{
namespace
{

using namespace lm::forms;

// Contract n carries the premium 10000 + n, so a wrong page cut or a lost row changes a sum as
// well as a count. The extra row repeats contract 3 in the other database and must vanish from the
// count, the lines and the sums.
TEST_F(TallyTest, CutsTheContractsIntoPagesWithoutTheSecondCopy)
{
    contracts(45);
    // Contract 3 also stands in the other database with the same values.
    contract(true, QStringLiteral("V003"), QStringLiteral("C003"), QStringLiteral("あおば損害保険"),
             QStringLiteral("契約者3"), 10003, QDate(2024, 6, 4));
    // An empty filter sets no period and no insurer and counts printed applications; the fixture's
    // fee is 1600 per contract, as the summary below shows.
    const TallyData t = tally({});
    EXPECT_EQ(t.RowCount, 45);
    EXPECT_EQ(t.PageCount, 3);
    EXPECT_EQ(t.page, 1);
    // Slots are whole pages of 20 reckoned from the rows read, before the copy is dropped: 46 rows
    // round up to 60.
    EXPECT_EQ(t.capacity, 60) << "46 rows read: three pages of slots";
    ASSERT_EQ(t.TallyRows.size(), 45);
    EXPECT_EQ(t.certificate(0), QStringLiteral("C001"));
    EXPECT_EQ(t.certificate(44), QStringLiteral("C045"));
    // Index 3 is contract 4, applied on 5 June 2024; the line shows the Japanese era year, Reiwa
    // 6.
    EXPECT_EQ(t.paid(3), QStringLiteral("R 06/06/05"));
    // Running premiums start again on each page.
    EXPECT_EQ(t.TallyRows[1].running, 10001 + 10002);
    // Index 20 is the first line of page 2, so its running premium is its own 10021 with nothing
    // carried over from page 1.
    EXPECT_EQ(t.TallyRows[20].running, 10021);
    // Works out the expected premiums apart from the tally: sum(1, 20) is 200210, sum(21, 40) is
    // 200610 and sum(41, 45) is 50215, together 451035.
    auto sum = [](int from, int to) {
        int s = 0;
        for (int n = from; n <= to; ++n)
            s += 10000 + n;
        return s;
    };
    // Stops the test before the indexing below if there are too few totals; more entries than
    // pages are allowed.
    ASSERT_GE(t.PageTotals.size(), 3);
    EXPECT_EQ(t.PageTotals[0].lines, 20);
    EXPECT_EQ(t.PageTotals[0].subtotal, sum(1, 20));
    EXPECT_EQ(t.PageTotals[1].lines, 20);
    EXPECT_EQ(t.PageTotals[1].subtotal, sum(21, 40));
    EXPECT_EQ(t.PageTotals[2].lines, 5);
    EXPECT_EQ(t.PageTotals[2].subtotal, sum(41, 45));
    EXPECT_EQ(t.summary.Count, 45);
    EXPECT_EQ(t.summary.TotalPremium, sum(1, 45));
    EXPECT_EQ(t.summary.AgentFee, 1600 * 45);
    // The fee comes off once per contract: 451035 - 72000 = 379035. No transfer fee is entered in
    // this tally, so the remittance equals the net premium.
    EXPECT_EQ(t.summary.NetPremium, sum(1, 45) - 1600 * 45);
    EXPECT_EQ(t.summary.Remittance, t.summary.NetPremium);
    // The grid: a line's six columns, then empty slots up to the capacity, then nothing.
    EXPECT_EQ(Tally_GridValue(t, 0, 1), QVariant(QStringLiteral("1")));
    EXPECT_EQ(Tally_GridValue(t, 0, 3).toDouble(), 10001);
    // Row 59 is the last of the 60 slots and reads as an empty text; row 60 and column 6 lie
    // outside the grid and give a null value instead.
    EXPECT_EQ(Tally_GridValue(t, 59, 0), QVariant(QString()));
    EXPECT_TRUE(Tally_GridValue(t, 60, 0).isNull());
    EXPECT_TRUE(Tally_GridValue(t, 0, 6).isNull());
}

// Certificate, insurer, holder and day agree and the two rows stand in different databases, so the
// premium alone must keep them apart. The vehicle differs too, but that does not count, as the
// next test shows.
TEST_F(TallyTest, ContractsDifferingOnlyInPremiumBothCount)
{
    for (int premium : {11500, 12010})
        contract(premium == 11500, QStringLiteral("V%1").arg(premium), QStringLiteral("C100"),
                 QStringLiteral("あおば損害保険"), QStringLiteral("山田太郎"), premium, QDate(2024, 6, 1));
    const TallyData t = tally({});
    EXPECT_EQ(t.RowCount, 2);
    EXPECT_EQ(t.PageTotals[0].subtotal, 11500 + 12010);
}

// A copy is a row that shows as the same line: blanks around its texts, a time of day or an empty text for
// no date make no other line; a letter's case, another day or another holder do.
TEST_F(TallyTest, ACopyIsARowShownAsTheSameLine)
{
    // Nine rows make six lines. The second row folds into the first, the Null and the empty holder
    // of C300 are one line, and so are the Null and the empty date of C400. The lower-case c200,
    // the second day and the other holder stay.
    const struct {
        bool inShop;
        const char* certificate;
        const char* holder; // nullptr: Null
        const char* applied;
    } rows[] = {
        {true, "C200", "山田太郎", "2024-06-01 00:00:00"},
        {false, " C200 ", "山田太郎 ", "2024-06-01 09:30:00"},
        {false, "c200", "山田太郎", "2024-06-01 00:00:00"},
        {false, "C200", "山田太郎", "2024-06-02 00:00:00"},
        {false, "C200", "山田次郎", "2024-06-01 00:00:00"},
        {true, "C300", nullptr, "2024-06-01 00:00:00"},
        {false, "C300", "", "2024-06-01 00:00:00"},
        {true, "C400", "佐藤", nullptr},
        {false, "C400", "佐藤", ""},
    };
    // Gives the rows the vehicles V1 to V9, so copies must be recognised although their vehicle
    // IDs differ.
    int vehicle = 0;
    // Written by SQL because the cases need Null, padded texts and dates with a time of day.
    // Premium, insurer and the mark 2 (printed) are the same throughout, so only the columns of
    // the table can separate two rows.
    for (const auto& r : rows)
        exec(r.inShop ? dbname::Index : dbname::Kakushu, QStringLiteral("F保険"),
             QStringLiteral(
                 "INSERT INTO %T (車両ID, 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, "
                 "集計識別) VALUES (?, ?, 'あおば損害保険', ?, 10000, ?, 2)"),
             {QStringLiteral("V%1").arg(++vehicle), QString::fromUtf8(r.certificate),
              r.holder ? QVariant(QString::fromUtf8(r.holder)) : QVariant(),
              r.applied ? QVariant(QString::fromUtf8(r.applied)) : QVariant()});
    const TallyData t = tally({});
    QStringList lines;
    for (int i = 0; i < t.RowCount; ++i)
        lines << t.certificate(i) + u'|' + t.holder(i) + u'|' + t.paid(i);
    // Sorted because this test is about which lines remain, not their order; the comparison goes
    // by character code, which puts c200 last.
    lines.sort();
    EXPECT_EQ(
        lines,
        (QStringList{QStringLiteral("C200|山田太郎|R 06/06/01"), QStringLiteral("C200|山田太郎|R 06/06/02"),
                     QStringLiteral("C200|山田次郎|R 06/06/01"), QStringLiteral("C300||R 06/06/01"),
                     QStringLiteral("C400|佐藤|"), QStringLiteral("c200|山田太郎|R 06/06/01")}));
    EXPECT_EQ(t.summary.TotalPremium, 6 * 10000);
    // The capacity is rounded up to a whole page, here one page of 20.
    EXPECT_EQ(t.capacity, 20) << "nine rows read";
}

// Four contracts differ in insurer, day and mark so that each condition drops a different one: C1
// lies a day before the period, C2 is only registered, C3 belongs to another insurer and C4 is
// applied in the evening of the last day.
TEST_F(TallyTest, FiltersByPrintedOnlyPeriodAndExactInsurer)
{
    // The apostrophe would end a text literal in SQL, so the insurer filter must carry the name
    // through unchanged.
    addInsurer(QStringLiteral("あおば'損保"), 5);
    contract(false, QStringLiteral("V1"), QStringLiteral("C1"), QStringLiteral("あおば'損保"),
             QStringLiteral("甲"), 1000, QDate(2024, 5, 31));
    contract(false, QStringLiteral("V2"), QStringLiteral("C2"), QStringLiteral("あおば'損保"),
             QStringLiteral("乙"), 2000, QDate(2024, 6, 7), 1);
    contract(true, QStringLiteral("V3"), QStringLiteral("C3"), QStringLiteral("あおば損害保険"),
             QStringLiteral("丙"), 3000, QDate(2024, 6, 7));
    // Applied late on the last day of the period: compared by calendar day.
    exec(dbname::Kakushu, QStringLiteral("F保険"),
         QStringLiteral(
             "INSERT INTO %T (車両ID, 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, 集計識別) "
             "VALUES ('V4', 'C4', 'あおば''損保', '丁', 4000, '2024-06-07 18:30:00', 2)"));
    // Runs a new tally per filter and returns the certificates in line order, so the comparison
    // below checks the order too.
    auto certificates = [&](const TallyFilter& f) {
        QStringList out;
        const TallyData t = tally(f);
        for (int i = 0; i < t.RowCount; ++i)
            out << t.certificate(i);
        return out;
    };
    const QString apostrophe = QStringLiteral("あおば'損保");
    // The filter's members are first day, last day, insurer and printed only. Both days belong to
    // the period, so 7 June 18:30 still counts. With just the first day given, C1 of 31 May comes
    // back, as the period is then ignored.
    const struct {
        const char* what;
        TallyFilter filter;
        QStringList expected;
    } cases[] = {
        {"printed only, no conditions", {}, {"C1", "C3", "C4"}},
        {"registered ones too", {std::nullopt, std::nullopt, std::nullopt, false}, {"C1", "C2", "C3", "C4"}},
        {"the insurer with an apostrophe", {std::nullopt, std::nullopt, apostrophe, true}, {"C1", "C4"}},
        {"a period of one week", {QDate(2024, 6, 1), QDate(2024, 6, 7), std::nullopt, true}, {"C3", "C4"}},
        {"a period and the insurer", {QDate(2024, 6, 1), QDate(2024, 6, 7), apostrophe, false}, {"C2", "C4"}},
        {"only one period field: no period",
         {QDate(2024, 6, 1), std::nullopt, std::nullopt, true},
         {"C1", "C3", "C4"}},
        {"a name that is a part of another",
         {std::nullopt, std::nullopt, QStringLiteral("あおば"), true},
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(certificates(c.filter), c.expected) << c.what;
}

TEST_F(TallyTest, TheFeeIsTheLeadingNumberOfItsText)
{
    contracts(3);
    // Three contracts at 1600 give 4800, and text after the number is ignored. A text that does
    // not begin with a number counts as 0. Rounding comes after the multiplication: 0.5 rounded
    // first would give 0 instead of 2.
    const struct {
        const char* fee;
        int32_t agentFee;
    } cases[] = {{"1600", 4800}, {"1600円", 4800}, {"", 0}, {"手数料", 0}, {"0.5", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(tally({}, QString::fromUtf8(c.fee)).summary.AgentFee, c.agentFee) << c.fee;
    // 0.5 yen times 3 is 1.5: halves go to the even number.
}

// Rebuilds an already filled tally with no rows, to show what is reset and what outlives a search.
TEST_F(TallyTest, ASearchWithoutRowsKeepsTheSlotsAndEmptiesTheTally)
{
    contracts(21);
    TallyData t = tally({});
    EXPECT_EQ(t.PageCount, 2);
    EXPECT_EQ(t.PageTotals[1].lines, 1);
    EXPECT_EQ(t.PageTotals[1].subtotal, 10021);
    // These two values do not come from the rows, so the rebuild must leave them as they are.
    t.summary.TransferFee = 440;
    t.summary.SettledIn7Days = 3;
    Tally_Build(t, {}, QStringLiteral("1600"));
    EXPECT_EQ(t.RowCount, 0);
    // Without lines there is no current page, hence 0. The 40 slots of the earlier 21 contracts
    // remain, so row 0 still reads as an empty text.
    EXPECT_EQ(t.page, 0);
    EXPECT_EQ(t.capacity, 40);
    EXPECT_EQ(Tally_GridValue(t, 0, 0), QVariant(QString()));
    EXPECT_EQ(t.summary.AgentFee, 0);
    EXPECT_EQ(t.summary.NetPremium, 0);
    // The remittance is the net premium less the transfer fee, 0 - 440, and is not held at zero.
    EXPECT_EQ(t.summary.Remittance, -440);
    EXPECT_EQ(t.summary.SettledIn7Days, 3);
}

TEST_F(TallyTest, OffersTheInsurersWithCountedContractsInTheirOrder)
{
    // The order number 0 puts this insurer ahead of the others; it has no formal name, so its
    // short name serves as the addressee.
    addInsurer(QStringLiteral("そら損保"), 0);
    contract(false, QStringLiteral("V1"), QStringLiteral("C1"), QStringLiteral("みどり海上火災保険"),
             QStringLiteral("甲"), 1000, QDate(2024, 6, 1));
    contract(false, QStringLiteral("V2"), QStringLiteral("C2"), QStringLiteral("あおば損害保険"),
             QStringLiteral("乙"), 1000, QDate(2024, 6, 1), 1);
    contract(true, QStringLiteral("V3"), QStringLiteral("C3"), QStringLiteral("さくら共済"),
             QStringLiteral("丙"), 1000, QDate(2024, 6, 1));
    contract(true, QStringLiteral("V4"), QStringLiteral("C4"), QStringLiteral("そら損保"),
             QStringLiteral("丁"), 1000, QDate(2024, 6, 1));
    // Joins short name and addressee, so one comparison checks the choice, the order and the
    // fallback for a missing formal name.
    auto names = [](const QVector<TallyInsurer>& list) {
        QStringList out;
        for (const TallyInsurer& i : list)
            out << i.name + u'>' + i.addressee;
        return out;
    };
    EXPECT_EQ(names(TallyInsurers_Read(linked(), true)),
              (QStringList{QStringLiteral("そら損保>そら損保"),
                           QStringLiteral("みどり海上火災保険>みどり海上火災保険株式会社"),
                           QStringLiteral("さくら共済>さくら共済")}))
        << "あおば has only a registered application; without a formal name the short name";
    // With registered applications counted, あおば joins the list at its own place, second, not at
    // the end.
    const QVector<TallyInsurer> all = TallyInsurers_Read(linked(), false);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[1].name, QStringLiteral("あおば損害保険"));
    EXPECT_EQ(all[1].agency, (QStringList{QStringLiteral("品川支社"), QStringLiteral("営業一課"),
                                          QStringLiteral("A7788120"), QStringLiteral("0100")}));
}

} // namespace
} // namespace lm::test::premium_tally_test
