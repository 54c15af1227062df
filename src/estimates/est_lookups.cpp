/*
 * Turns vehicle data and rate rows into line amounts, and searches for the discount that gives a
 * wanted grand total. For the weight tax, the kind is settled first, its name keys the rate read,
 * and kind and rates together give the amount; for the premium, the loaded rows are searched by
 * class and period. The reads throw DbError, which the Flow wrappers at the end turn into a report
 * and an empty result. Changes to the caller's estimate go through EstEntry_WithinPrint, except in
 * Discount_Apply, which writes directly and is also run on a trial copy.
 */
#include "estimates/est_lookups.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/master_paths.h"

#include <cmath>
#include <limits>

namespace lm::estimates
{

namespace
{

constexpr int64_t kLongMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int32_t>::min();

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int32_t clampLong(int64_t v)
{
    return int32_t(std::clamp(v, kLongMin, kLongMax));
}

// One read of a rate table; a file that does not open is reported without a table name.
void readRates(const QString& dbName, const QString& source, const QString& table,
               const std::function<DbResult(dao::Database&, MasterCall&)>& work)
{
    try {
        Master_Read(dbName, source, table, work);
    } catch (const DbError& e) {
        // One error number is rewritten; any other DbError goes on unchanged.
        if (e.number() == ErrBase + DbNotOpened)
            throw DbError(e.number(), source, QString());
        throw;
    }
}

int32_t longOf(const QVariant& v)
{
    return v.isNull() ? 0 : clampLong(int64_t(vb::Round(v.toDouble())));
}

} // namespace

// ---- weight tax

WeightTaxKind WeightTax_Kind(const WeightTaxVehicle& v)
{
    // The kind names below are the search keys for 車種 in M重量税: a spelling that differs from the
    // stored one finds no row, and the rates stay 0.
    WeightTaxKind k;
    // Returns with `kind` still at its default, WtPassenger, so `light` has to be tested before
    // `kind`. The record book has no say here.
    if (v.sizeClass == 2) {
        k.light = true;
        k.kindName = QStringLiteral("軽自動車");
        k.period = 1;
        return k;
    }
    // Has to come before the tests on use alone, since use 4 would otherwise end as a heavy truck.
    // Weight and unit stay 0.
    if (v.sizeClass == 1 && v.use == 4) {
        k.kind = WtTwoWheel;
        k.kindName = QStringLiteral("小型二輪自動車");
    } else if (v.use == 0) {
        k.kind = WtPassenger;
        k.kindName = QStringLiteral("乗用車");
        k.weight = v.vehicleWeight;
        k.unit = 500;
    } else {
        k.weight = std::max(v.gross1, v.gross2);
        k.unit = 1000;
        // Exactly 2,500 kg is still the light class. A use other than 1 takes the heavy class
        // whatever its weight.
        if (v.use == 1 && k.weight <= 2500) {
            k.kind = WtTruckLight;
            k.kindName = QStringLiteral("トラック(2.5t以下)");
        } else {
            k.kind = WtTruckHeavy;
            k.kindName = QStringLiteral("トラック(2.5t超)");
        }
    }
    k.period = v.recordBook == 0 ? 1 : 0;
    return k;
}

int32_t WeightTax_Calc(const WeightTaxKind& k, const WeightTaxVehicle& v, const WeightTaxRates& r, int period)
{
    // Period codes count from 0, so code 1 is two years. Being 64-bit, it also keeps the products
    // below in 64 bits until they are clamped.
    const int64_t years = period + 1;
    if (k.light)
        return clampLong(years * (v.jiji == 0 ? r.privateUse : r.business));
    // A flat amount: neither the years nor private or business use changes it.
    if (k.kind == WtTwoWheel)
        return r.privateUse;
    if (v.jiji != 0 && v.jiji != 1)
        return 0;
    // Every started unit counts: 1,500 kg at 500 kg are 3 units, 1,501 kg are 4.
    const int64_t units = k.unit > 0 ? int64_t(std::ceil(double(k.weight) / double(k.unit))) : 0;
    // At a rate of 100, a private passenger car of 1,501 kg for period 1 gives 100 x 4 units x 2
    // years = 800.
    return clampLong((v.jiji == 0 ? r.privateUse : r.business) * units * years);
}

WeightTaxRates WeightTax_ReadRates(const QString& kindName)
{
    WeightTaxRates rates;
    const QString table = QStringLiteral("M重量税");
    readRates(QStringLiteral("各種マスター"), QStringLiteral("各種ﾏｽﾀｰ"), table,
              [&](dao::Database& db, MasterCall&) -> DbResult {
                  dao::Recordset rs =
                      db.openQuery(QStringLiteral("SELECT \"自家用\", \"営業用\" FROM %1 WHERE \"車種\" = ? "
                                                  "ORDER BY rowid LIMIT 1")
                                       .arg(db.qualified(table)),
                                   {kindName});
                  if (!rs.eof())
                      rates = {longOf(rs.value(0)), longOf(rs.value(1))};
                  return DbOk;
              });
    return rates;
}

// ---- compulsory-insurance premium

QVector<PremiumRow> Premium_ListLoad(int islandKind)
{
    QVector<PremiumRow> rows;
    const QString table = QStringLiteral("M保険料");
    readRates(
        QStringLiteral("保険料"), QStringLiteral("保険料"), table,
        [&](dao::Database& db, MasterCall&) -> DbResult {
            // The order matters beyond display: Premium_Lookup takes the first match, so of two
            // rows with the same class the one sorted first here wins.
            for (dao::Recordset rs = db.openQuery(
                     QStringLiteral("SELECT * FROM %1 WHERE \"離島識別\" = ? ORDER BY \"優先度\", rowid")
                         .arg(db.qualified(table)),
                     {islandKind}, table);
                 !rs.eof(); rs.moveNext()) {
                PremiumRow r;
                r.vehicleClass = rs.value(QStringLiteral("車種")).toString();
                // The position in this list is the period code that Premium_Lookup indexes with,
                // so it must keep step with the codes in Premium_PeriodEntries.
                const std::array<const char16_t*, 7> periods{u"1ヶ月",  u"12ヶ月", u"13ヶ月", u"24ヶ月",
                                                             u"25ヶ月", u"36ヶ月", u"37ヶ月"};
                for (size_t i = 0; i < periods.size(); ++i)
                    r.premiums[i] = longOf(rs.value(QString::fromUtf16(periods[i])));
                rows.push_back(r);
            }
            return DbOk;
        });
    return rows;
}

int32_t Premium_Lookup(const QVector<PremiumRow>& rows, const QString& classCode, int periodCode)
{
    // Code 7, the 該当ﾅｼ entry, ends here with 0.
    if (periodCode < 0 || periodCode > 6)
        return 0;
    // Both names without the blanks around them: a class stored with blanks is the same class.
    const QString code = vb::TrimAll(classCode);
    for (const PremiumRow& r : rows)
        if (vb::TrimAll(r.vehicleClass) == code)
            return r.premiums[size_t(periodCode)];
    return 0;
}

const QStringList& Premium_PeriodEntries()
{
    static const QStringList kEntries{QStringLiteral("0;1;1ヶ月"),   QStringLiteral("1;12;12ヶ月"),
                                      QStringLiteral("2;13;13ヶ月"), QStringLiteral("3;24;24ヶ月"),
                                      QStringLiteral("4;25;25ヶ月"), QStringLiteral("5;36;36ヶ月"),
                                      QStringLiteral("6;37;37ヶ月"), QStringLiteral("7;0;該当ﾅｼ")};
    return kEntries;
}

const QStringList& Premium_KindEntries()
{
    static const QStringList kEntries{QStringLiteral("0;本土"), QStringLiteral("1;離島"),
                                      QStringLiteral("2;沖縄本島"), QStringLiteral("3;沖縄離島")};
    return kEntries;
}

bool ExpenseLine_SetUntaxed(EstModel& m, int row, int32_t amount)
{
    // The row must already exist in the table. The zero tax cell makes the net equal the amount in
    // both display modes, and the expense total is computed before the grand total that builds on
    // it.
    return EstEntry_WithinPrint(m, [&] {
        EstRow& line = m.lines[GrpExpense][row];
        line[col::Flag] = qint16(1);
        line[col::Amount] = amount;
        line[col::Tax] = qint16(0);
        ExpenseTotal_Calc(m);
        GrandTotal_Calc(m);
    });
}

// ---- discount from a final amount

std::optional<int32_t> Discount_Solve(const EstModel& m, int row, double finalAmount)
{
    if (!std::isfinite(finalAmount) || finalAmount < 0 || finalAmount > double(kLongMax))
        return std::nullopt;
    if (row < 0 || row >= m.lineCount[GrpDiscount])
        return std::nullopt;
    const int64_t target = int64_t(vb::Round(finalAmount));
    // The candidate goes on a copy of the estimate, whose grand total is then what the screen would show.
    EstModel trial = m;
    // Each trial overwrites the same line, so trials do not add up.
    const auto total = [&](int64_t d) {
        Discount_Apply(trial, row, int32_t(d));
        return int64_t(trial.totals.grandTotal);
    };
    // Each yen of discount moves the total by a yen and its tax: start where that lands on the target.
    const double factor = 1.0 + double(m.taxRate) / 100.0;
    const int64_t base = total(0);
    // With a total of 10,500 before discount, a target of 10,000 and a rate of 5, this is -500 /
    // 1.05, so the walk starts at -476: a discount is a negative amount.
    int64_t d = int64_t(vb::Round(double(target - base) / factor));
    // Walk towards the target one yen at a time; stop on it, or when the total jumps over it (then it is
    // one yen off, which the tax field corrects).
    int step = 0;
    // Each step recomputes the totals, and the guard ends a walk that neither lands nor turns.
    for (int guard = 0; guard < 1000; ++guard) {
        if (d < kLongMin || d > kLongMax)
            return std::nullopt;
        const int64_t T = total(d);
        if (T == target)
            break;
        const int dir = T > target ? -1 : 1;
        d += dir;
        // `step` is 0 on the first pass, so this needs two opposite moves in a row; d is then back
        // at the value tried before the last one.
        if (step == -dir)
            break; // back on the side the walk started from
        step = dir;
    }
    // The last move of the walk may not have been range-checked yet.
    if (d < kLongMin || d > kLongMax)
        return std::nullopt;
    return int32_t(d);
}

void Discount_Apply(EstModel& m, int row, int32_t discount)
{
    // The line keeps its own flag; an empty flag cell counts as 0.
    const int16_t flag = int16_t(cellNumber(m.lines[GrpDiscount][row].value(col::Flag)));
    DiscountLine_SetAmount(m, flag, discount, row);
    DiscountTotal_Calc(m);
    GrandTotal_Calc(m);
}

bool DiscountFlow_Enter(EstModel& m, int row, std::optional<double> finalAmount)
{
    // An empty box and an unsolvable amount share one message. The solving works on a copy, so a
    // refusal here leaves the estimate untouched.
    const std::optional<int32_t> d = finalAmount ? Discount_Solve(m, row, *finalAmount) : std::nullopt;
    if (!d) {
        Msg_Exclamation(QStringLiteral("最終見積金額が正しくありません。"),
                        QStringLiteral("最終見積金額入力ｴﾗｰ"), 0);
        return false;
    }
    return EstEntry_WithinPrint(m, [&] { Discount_Apply(m, row, *d); });
}

namespace
{

// A failed read of a rate table: reported; the work goes on.
template <typename F> auto lookupRead(F&& read) -> std::optional<decltype(read())>
{
    // Nothing comes back after a failure alone: zero rates or an empty list are still a successful
    // read. WorkAbort is cleared last, so that nothing set during the reporting stays.
    try {
        return read();
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("概算見積書印字"));
        runState().WorkAbort = false;
        return std::nullopt;
    }
}

} // namespace

std::optional<WeightTaxRates> WeightTaxFlow_Rates(const QString& kindName)
{
    return lookupRead([&] { return WeightTax_ReadRates(kindName); });
}

std::optional<QVector<PremiumRow>> PremiumFlow_List(int islandKind)
{
    return lookupRead([&] { return Premium_ListLoad(islandKind); });
}

} // namespace lm::estimates
