// The amounts the estimate works out for a line: the weight tax by kind, weight, use and period from a
// real M重量税; the premium of a class and period within one island kind of a real M保険料; and the
// discount that brings the estimate to a final amount.

#include "estimates/est_fixture.h"
#include "estimates/est_mixed_lines.h"

#include "estimates/est_lookups.h"
#include "store/db_error.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <QFile>

namespace lm::test::est_lookups_test
{
namespace
{

using namespace lm::estimates;

const WeightTaxRates kRates{4100, 2600};

TEST(WeightTaxTest, KindsAndAmounts)
{
    const struct {
        const char* what;
        WeightTaxVehicle v;
        int period; // -1: the default period
        const char* kind;
        int32_t amount;
    } cases[] = {
        // 1,501 kg is four units of 500 kg; two years by default for the private passenger record book.
        {"passenger 1501 kg", {1, 1501, 0, 0, 0, 0, 0}, -1, "乗用車", 4 * 2 * 4100},
        {"passenger 1500 kg", {1, 1500, 0, 0, 0, 0, 0}, -1, "乗用車", 3 * 2 * 4100},
        {"passenger one year", {1, 1501, 0, 0, 0, 0, 0}, 0, "乗用車", 4 * 1 * 4100},
        {"passenger, other book", {1, 1000, 0, 0, 0, 0, 5}, -1, "乗用車", 2 * 1 * 4100},
        {"goods 2400/2600", {1, 0, 2400, 2600, 0, 1, 0}, -1, "トラック(2.5t超)", 3 * 2 * 4100},
        {"goods 2500/2000", {1, 0, 2500, 2000, 1, 1, 0}, -1, "トラック(2.5t以下)", 3 * 2 * 2600},
        {"special use", {1, 0, 1200, 900, 0, 3, 0}, 2, "トラック(2.5t超)", 2 * 3 * 4100},
        {"light, business", {2, 800, 0, 0, 1, 0, 0}, -1, "軽自動車", 2 * 2600},
        {"light, jiji 2", {2, 800, 0, 0, 2, 0, 0}, -1, "軽自動車", 2 * 2600},
        {"small two-wheeler", {1, 200, 0, 0, 0, 4, 0}, 2, "小型二輪自動車", 4100},
        {"jiji 2 by weight", {1, 1501, 0, 0, 2, 0, 0}, -1, "乗用車", 0},
        // Placeholder weights of a car model the master lacks: still within 32 bits.
        {"placeholder gross", {1, 99999, 999999, 999999, 0, 1, 0}, 2, "トラック(2.5t超)", 1000 * 3 * 4100},
    };
    for (const auto& c : cases) {
        const WeightTaxKind k = WeightTax_Kind(c.v);
        EXPECT_EQ(k.kindName, QString::fromUtf8(c.kind)) << c.what;
        EXPECT_EQ(WeightTax_Calc(k, c.v, kRates, c.period < 0 ? k.period : c.period), c.amount) << c.what;
    }
    // Rates beyond 16 bits and products beyond single precision stay whole yen.
    const WeightTaxVehicle heavy{1, 0, 999999, 0, 0, 1, 0};
    EXPECT_EQ(WeightTax_Calc(WeightTax_Kind(heavy), heavy, {70001, 0}, 2), 1000 * 3 * 70001);
    EXPECT_TRUE(WeightTax_Kind({2, 0, 0, 0, 0, 0, 0}).light);
}

class EstLookupStoreTest : public EstimateTest
{
protected:
    void premium(const QString& kind, int island, int priority, int32_t base)
    {
        exec(
            QStringLiteral("保険料"), QStringLiteral("M保険料"),
            QStringLiteral("INSERT INTO %T (車種, \"1ヶ月\", \"12ヶ月\", \"13ヶ月\", \"24ヶ月\", \"25ヶ月\", "
                           "\"36ヶ月\", \"37ヶ月\", 優先度, 離島識別) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {kind, base + 1, base + 12, base + 13, base + 24, base + 25, base + 36, base + 37, priority,
             island});
    }
};

TEST_F(EstLookupStoreTest, WeightTaxRatesOfTheKind)
{
    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"), QStringLiteral("DELETE FROM %T"));
    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"),
         QStringLiteral("INSERT INTO %T (車種, 自家用, 営業用) VALUES ('乗用車', 4100, 2600)"));
    const WeightTaxRates r = WeightTax_ReadRates(QStringLiteral("乗用車"));
    EXPECT_EQ(r.privateUse, 4100);
    EXPECT_EQ(r.business, 2600);
    // A kind without a row counts 0, without a message.
    const WeightTaxRates none = WeightTax_ReadRates(QStringLiteral("軽自動車"));
    EXPECT_EQ(none.privateUse, 0);
    EXPECT_EQ(none.business, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // A file that does not open is the program's code 1 from 各種ﾏｽﾀｰ; a missing table code 2 naming it.
    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"), QStringLiteral("DROP TABLE %T"));
    try {
        WeightTax_ReadRates(QStringLiteral("乗用車"));
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), ErrBase + DbTableError);
        EXPECT_EQ(e.source(), QStringLiteral("各種ﾏｽﾀｰ"));
        EXPECT_EQ(e.description(), QStringLiteral("M重量税"));
    }
    ASSERT_TRUE(QFile::remove(dbFile(QStringLiteral("各種マスター"))));
    try {
        WeightTax_ReadRates(QStringLiteral("乗用車"));
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), ErrBase + DbNotOpened);
        EXPECT_EQ(e.description(), QString());
    }
}

TEST_F(EstLookupStoreTest, TheWindowsReadsReportATableTheyCannotReadAndTheWorkGoesOn)
{
    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"), QStringLiteral("DELETE FROM %T"));
    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"),
         QStringLiteral("INSERT INTO %T (車種, 自家用, 営業用) VALUES ('乗用車', 4100, 2600)"));
    schema::Schema_CreateDatabase(dbFile(QStringLiteral("保険料")), schema::premiumTables());
    premium(QStringLiteral("自家用乗用"), 0, 1, 10000);
    const std::optional<WeightTaxRates> rates = WeightTaxFlow_Rates(QStringLiteral("乗用車"));
    ASSERT_TRUE(rates.has_value());
    EXPECT_EQ(rates->privateUse, 4100);
    const std::optional<QVector<PremiumRow>> rows = PremiumFlow_List(0);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), Premium_ListLoad(0).size());
    EXPECT_EQ(rows->value(0).vehicleClass, Premium_ListLoad(0).value(0).vehicleClass);
    EXPECT_TRUE(prompter.asked.isEmpty());

    exec(QStringLiteral("各種マスター"), QStringLiteral("M重量税"), QStringLiteral("DROP TABLE %T"));
    exec(QStringLiteral("保険料"), QStringLiteral("M保険料"), QStringLiteral("DROP TABLE %T"));
    runState().WorkAbort = true;
    EXPECT_FALSE(WeightTaxFlow_Rates(QStringLiteral("乗用車")).has_value());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積書印字"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("M重量税")))
        << prompter.last().text.toStdString();
    EXPECT_FALSE(runState().WorkAbort) << "the estimate goes on";
    EXPECT_FALSE(PremiumFlow_List(0).has_value());
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積書印字"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("M保険料")))
        << prompter.last().text.toStdString();
}

TEST_F(EstLookupStoreTest, PremiumsWithinTheIslandKind)
{
    schema::Schema_CreateDatabase(dbFile(QStringLiteral("保険料")), schema::premiumTables());
    premium(QStringLiteral("自家用乗用"), 0, 2, 10000);
    premium(QStringLiteral("軽自動車"), 0, 1, 5000);
    premium(QStringLiteral("自家用乗用"), 1, 1, 20000);
    const QVector<PremiumRow> mainland = Premium_ListLoad(0);
    ASSERT_EQ(mainland.size(), 2);
    EXPECT_EQ(mainland[0].vehicleClass, QStringLiteral("軽自動車")); // by 優先度
    EXPECT_EQ(Premium_Lookup(mainland, QStringLiteral(" 自家用乗用 "), 3), 10024);
    EXPECT_EQ(Premium_Lookup(mainland, QStringLiteral("自家用乗用"), 0), 10001);
    EXPECT_EQ(Premium_Lookup(mainland, QStringLiteral("自家用乗用"), 6), 10037);
    // A class stored with blanks around its name is the same class.
    QVector<PremiumRow> padded = mainland;
    for (PremiumRow& r : padded)
        r.vehicleClass = QStringLiteral("　") + r.vehicleClass + QStringLiteral(" ");
    EXPECT_EQ(Premium_Lookup(padded, QStringLiteral("自家用乗用"), 6), 10037);
    EXPECT_EQ(Premium_Lookup(Premium_ListLoad(1), QStringLiteral("自家用乗用"), 3), 20024);
    // A class missing from the kind, and a kind without rows.
    EXPECT_EQ(Premium_Lookup(Premium_ListLoad(1), QStringLiteral("軽自動車"), 3), 0);
    EXPECT_TRUE(Premium_ListLoad(3).isEmpty());
    EXPECT_EQ(Premium_Lookup(mainland, QStringLiteral("自家用乗用"), 7), 0);
}

// The discount line of an estimate, its amount still open.
int openDiscount(EstModel& m, const QString& name = QStringLiteral("特別値引き"))
{
    return EstPick_Insert(m, GrpDiscount, {qint16(0), name, QVariant(), {}, {}});
}

TEST(DiscountTest, TheDiscountBringsTheScreensOwnTotalToTheFinalAmount)
{
    ScriptedPrompter prompter;
    // Ten 15-yen fees at 10 % shown apart, final amount 100: 91 yen net and 9 yen tax.
    {
        EstModel m = est_mixed::equalFees(1, 10, 10, 15);
        const int row = openDiscount(m);
        const std::optional<int32_t> d = Discount_Solve(m, row, 100);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, -59);
        Discount_Apply(m, row, *d);
        EXPECT_EQ(m.totals.grandTotal, 100);
    }
    // 5,000 basic, 10,000 technical fee and 20,000 parts at 10 %, 20,000 untaxed expenses: the cases where
    // a discount lands exactly, 54,997 among them (no more a yen short), and a final amount of 0.
    const struct {
        int mode;
        int32_t final, discount;
    } exact[] = {{0, 55000, -3182}, {0, 54997, -3185}, {1, 55000, -3182}, {0, 0, -53182}};
    for (const auto& c : exact) {
        EstModel m = est_mixed::emptyEstimate(c.mode, 10);
        est_mixed::addFee(m, GrpBasic, 0, QStringLiteral("点検"), 5000);
        EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("整備"), 10000, 1, 20000});
        est_mixed::addFee(m, GrpExpense, 1, QStringLiteral("印紙"), 20000);
        const int row = openDiscount(m);
        EXPECT_EQ(Discount_Solve(m, row, c.final), std::optional<int32_t>(c.discount)) << c.final;
        Discount_Apply(m, row, c.discount);
        EXPECT_EQ(m.totals.grandTotal, c.final) << c.final;
    }
    // Every rate and mode over a line of every kind: each final amount is met, or missed by one yen where
    // a yen of discount moves the total by two, and the one-yen correction of the tax field closes that.
    for (float rate : {5.0f, 8.0f, 10.0f})
        for (int mode : {0, 1})
            for (int32_t final : {47000, 45001, 40000, 33333, 28000, 0}) {
                EstModel m = est_mixed::mixedEstimate(mode, rate);
                const int row = openDiscount(m);
                const std::string what =
                    QStringLiteral("%1 %, mode %2, %3").arg(rate).arg(mode).arg(final).toStdString();
                const std::optional<int32_t> d = Discount_Solve(m, row, final);
                ASSERT_TRUE(d) << what;
                Discount_Apply(m, row, *d);
                const int32_t off = m.totals.grandTotal - final;
                ASSERT_LE(std::abs(off), 1) << what;
                if (off != 0) {
                    const int field = mode == 0 ? 10 : 4;
                    TaxField_GotFocus(m, field);
                    const int32_t tax = mode == 0 ? m.shown.includedTaxField : m.shown.maintTaxField;
                    EXPECT_TRUE(TaxField_Enter(m, field, tax - off)) << what;
                    EXPECT_EQ(m.totals.grandTotal, final) << what;
                }
                // The total stays the net plus its tax, the correction included.
                const int64_t net = est_mixed::kMixedNet + *d;
                if (mode == 0)
                    EXPECT_EQ(m.totals.grandTotal - m.shown.includedTaxField, net) << what;
                else
                    EXPECT_EQ(m.totals.grandTotal - m.shown.maintTaxField - m.totals.expenseTax, net) << what;
            }
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Refused: a negative amount, a target beyond whole yen, a row that is no discount line.
    EstModel m = est_mixed::mixedEstimate(0, 10);
    const int row = openDiscount(m);
    EXPECT_FALSE(Discount_Solve(m, row, -1));
    EXPECT_FALSE(Discount_Solve(m, row, 1e12));
    EXPECT_FALSE(Discount_Solve(m, row + 1, 40000));
}

TEST(DiscountTest, TheLineAndTheTotalsFollow)
{
    EstModel m;
    m.taxMode = 0;
    m.taxRate = 10;
    EstReset(m);
    // 5,000 net basic fee, 10,000 + 20,000 net other maintenance (11,000 and 22,000 shown), 20,000 expenses.
    EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("点検"), 5000, {}, {}});
    EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("整備"), 10000, 1, 20000});
    EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("印紙"), 20000, {}, {}});
    openDiscount(m, QStringLiteral("値引き"));
    EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("値引き"), -100, {}, {}});
    EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("会員"), -1000, {}, {}});
    AllTotals_Calc(m);
    ASSERT_EQ(m.totals.basicTotal, 5500);
    // Every other discount line stays as it is and counts, the one of the same name too: only the
    // double-clicked line takes the result, and the estimate comes to the final amount.
    const std::optional<int32_t> d = Discount_Solve(m, 0, 55000);
    ASSERT_TRUE(d);
    Discount_Apply(m, 0, *d);
    EXPECT_EQ(*d, -2082);
    EXPECT_EQ(m.lines[GrpDiscount][1][col::Amount].toDouble(), -110); // untouched
    EXPECT_EQ(m.totals.grandTotal, 55000);
    EXPECT_EQ(m.shown.includedTaxField, 3182);
}

TEST(DiscountTest, AFinalAmountEnteredIsTakenOrRefusedAndTold)
{
    ScriptedPrompter prompter;
    const QString refused = QStringLiteral("最終見積金額入力ｴﾗｰ|最終見積金額が正しくありません。");
    struct Case {
        const char* name;
        std::optional<double> entered;
        bool rowIsDiscount;
        bool taken;
    };
    const Case cases[] = {
        {"an amount the discount reaches", 40000.0, true, true},
        {"an empty box", std::nullopt, true, false},
        {"a negative amount", -1.0, true, false},
        {"beyond whole yen", 1e12, true, false},
        {"no discount line", 40000.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EstModel m = est_mixed::mixedEstimate(0, 10);
        const int row = openDiscount(m);
        const EstModel before = m;
        prompter.asked.clear();
        EXPECT_EQ(DiscountFlow_Enter(m, c.rowIsDiscount ? row : row + 1, c.entered), c.taken);
        EXPECT_EQ(prompter.titledTexts(), c.taken ? QStringList{} : QStringList{refused});
        if (c.taken) {
            EXPECT_EQ(m.totals.grandTotal, 40000);
        } else {
            EXPECT_EQ(m.totals.grandTotal, before.totals.grandTotal) << "the estimate stays as it was";
            EXPECT_EQ(m.lines[GrpDiscount][row][col::Amount], before.lines[GrpDiscount][row][col::Amount]);
        }
    }
}

TEST(DiscountTest, PremiumAndWeightTaxLinesAreStoredUntaxed)
{
    EstModel m;
    m.taxMode = 0;
    m.taxRate = 10;
    EstReset(m);
    EstPick_Insert(m, GrpExpense, {qint16(0), QStringLiteral("自賠責保険料"), QVariant(), {}, {}});
    ExpenseLine_SetUntaxed(m, 0, 17650);
    EXPECT_EQ(m.lines[GrpExpense][0][col::Flag].toInt(), 1);
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpExpense][0][col::Tax]), 0);
    EXPECT_EQ(m.totals.expenseTotal, 17650);
    EXPECT_EQ(m.totals.grandTotal, 17650);
}

} // namespace
} // namespace lm::test::est_lookups_test
