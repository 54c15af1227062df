// The issue register on paper: every shipped register layout with rows at their widest (the longest
// chassis number, requester, vehicle and insurance texts, every date, class, kind and sticker choice and
// both ways of printing a name and a chassis number) and a sheet whose rows hold nothing but their
// numbers, printed through the recording target on the register's paper with no text over another,
// over a rule or off the paper. The widest run draws every item of the layout.
#include "certificate/register/register_fixture.h"

#include "print/register_layouts.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class RegisterPaper : public RegisterTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
protected:
    // The first number of the run: six digits, the widest the register prints.
    static constexpr int kFirst = 100101;
    static constexpr int kRows = 40;

    static QString serialOf(int i) { return QString::number(8800 + i); }
    static bool withoutPlates(int i) { return i % 10 == 9; }
    static QString chassisOf(int i)
    {
        return i % 3 == 0 ? QStringLiteral("W%1Z").arg(kFirst + i)
                          : QStringLiteral("WDB%1XYZ9876543").arg(kFirst + i);
    }
    static QString plateOf(int i)
    {
        return CarID_Make(QStringLiteral("尾張小牧"), QStringLiteral("330"), QStringLiteral("あ"),
                          serialOf(i));
    }
    static QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

    // Row i of the widest run. Its class (0 to 11: 11 is a class the register does not know), kind (0 to
    // 6) and sticker go round, so every mark of every layout is drawn over the two sheets; every date is
    // set, in two-digit months and days; the requester's name takes each of its rules in turn (a company
    // name of 25 characters, a name split at a run of three blanks, a name that fits one line, one whose
    // remark is short), and so does the chassis number (20 characters on two lines, 8 on one, a vehicle
    // without plates).
    void addWidest(int i)
    {
        const int n = kFirst + i;
        const QString id =
            withoutPlates(i) ? CarID_Make(QStringLiteral("中古新規"), {}, {}, serialOf(i)) : plateOf(i);
        addCertificate(n, i % 12, i % 2, id, true, i % 7, [this, i](HokenRec& h) {
            h.車台番号 = chassisOf(i);
            switch (i % 5) {
            case 0:
                h.整備依頼者名 = QStringLiteral("株式会社") + PaperWide(21);
                break;
            case 1:
                h.整備依頼者名 = QStringLiteral("ﾐﾄﾞﾘｼﾞﾄﾞｳｼｬ   ") + PaperWide(12);
                break;
            case 2:
                h.整備依頼者名 = PaperWide(8);
                break;
            case 3:
                h.整備依頼者名 = PaperWide(25);
                break;
            default:
                h.整備依頼者名 = QStringLiteral("有限会社") + PaperWide(6); // 備考 on one line
            }
            h.整備依頼者住所 = i % 5 == 2 ? PaperWide(8) : PaperWide(50);
            h.車名 = PaperWidest(print::Box::CarName); // the car name master's name at its widest
            h.型式 = QString(20, u'W');
            h.証明書番号1 = QString(20, u'8');
            h.保険会社名1 = PaperWide(20);
            h.保険契約者1 = PaperWide(25);
            h.使用本拠地 = PaperWide(50);
            h.完成検査日 = day(2024, 12, 28);
            h.車検満了日 = day(2026, 12, 27);
            h.保険期間自 = day(2024, 12, 28);
            h.保険期間至 = day(2027, 12, 28);
            h.標章発行日 = day(2024, 12, 28);
            h.残日数 = 1;
            h.最終申請日 = day(2025, 11, 30);
            h.初度登録 = day(2018, 11, 1);
            h.検査時走行距離 = 999999;
            // The class marks of the layout that judges them by use, seats and weights: 普大 and 普中
            // for the classes 0, 1, 3 and 10, by the round they come in.
            h.用途 = uint8_t(i / 12 % 2 == 0 ? 2 : 1);
            h.定員1 = i / 12 % 2 == 0 ? 30 : 2;
            h.総重量1 = 7990;
            // The longest an older database holds: the requester, the address, the insured and the
            // base location at their stored longest (split at three blanks in every other row).
            if (storedLongest) {
                const QString blanks = i % 2 ? QStringLiteral("   ") : QString();
                h.整備依頼者名 = PaperWide(4) + blanks + PaperWide(kStoredLongestName);
                h.整備依頼者住所 = PaperWide(4) + blanks + PaperWide(kStoredLongestAddress);
                h.保険契約者1 = PaperWide(kStoredLongestName);
                h.使用本拠地 = PaperWide(kStoredLongestAddress);
                h.車名 = PaperWide(40);
                h.保険会社名1 = PaperWide(40);
            }
        });
    }
    bool storedLongest = false;
};

TEST_P(RegisterPaper, EverySheetKeepsItsRowsInTheirColumns)
{
    const auto [layout, full] = GetParam();
    setLayout(QString::fromUtf8(layout));
    if (full) {
        for (const char16_t* key : {u"保適交付日", u"標章交付日", u"検査満了日"})
            setCond2(QString::fromUtf16(key), 0);
        settings::prtIni().cond2.S[settings::prtinit::c2::kCertificationNo] = QString(10, u'8');
        settings::prtIni().HotekiCompany = {PaperWide(25), PaperWide(25), PaperWide(25), PaperWide(25),
                                            PaperWide(25)};
    }
    for (int i = 0; i < kRows; ++i) {
        if (full)
            addWidest(i);
        else
            addCertificate(kFirst + i, 2, 0, QString(), false);
    }
    DaichoSnapshot s = open();
    ASSERT_EQ(opened, stays());
    range(s, kFirst, kFirst + kRows - 1, 1);
    DrawnItems drawn(sheets);
    Daicho_Command(s, 0);
    ASSERT_FALSE(sheets.sheets.isEmpty());
    EXPECT_TRUE(PaperIsClean(sheets.sheets, sheets.paper().sizeMm(),
                             QString::fromUtf8(layout) +
                                 (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
    if (full) {
        EXPECT_TRUE(EveryItemDrawn(drawn.names(), QString::fromUtf8(layout),
                                   print::RegisterLayout_UnfilledItems(QString::fromUtf8(layout))));
        // The values a reader of the register looks up stay whole: the issue number, the plate or, for a
        // vehicle without plates, the chassis number.
        QStringList whole;
        for (int i = 0; i < kRows; ++i)
            whole << QString::number(kFirst + i) << (withoutPlates(i) ? chassisOf(i) : plateOf(i));
        // The car name at the most its master takes, where the layout prints it.
        if (drawn.names().contains(QStringLiteral("車名")))
            whole << PaperWidest(print::Box::CarName);
        EXPECT_TRUE(ValuesDrawnWhole(sheets.sheets, whole, QString::fromUtf8(layout)));
        // And so do the dates the layout prints with their year.
        const std::pair<const char16_t*, QDate> dated[] = {{u"車検満了日", QDate(2026, 12, 27)},
                                                           {u"最終検査申請日", QDate(2025, 11, 30)},
                                                           {u"保険期間(至)", QDate(2027, 12, 28)}};
        QVector<QDate> dates;
        for (const auto& [stem, date] : dated)
            if (drawn.names().contains(QString::fromUtf16(stem) + QStringLiteral("(年)")))
                dates.append(date);
        EXPECT_TRUE(DatesDrawnWhole(sheets.sheets, dates, QString::fromUtf8(layout)));
    }
}

// The longest values an older database holds, fitted to their columns: never over another item or off
// the paper.
TEST_P(RegisterPaper, EverySheetFitsTheLongestStoredValues)
{
    const auto [layout, full] = GetParam();
    if (!full)
        return;
    setLayout(QString::fromUtf8(layout));
    storedLongest = true;
    for (int i = 0; i < kRows; ++i)
        addWidest(i);
    DaichoSnapshot s = open();
    ASSERT_EQ(opened, stays());
    range(s, kFirst, kFirst + kRows - 1, 1);
    DrawnItems drawn(sheets);
    Daicho_Command(s, 0);
    ASSERT_FALSE(sheets.sheets.isEmpty());
    EXPECT_TRUE(PaperIsClean(sheets.sheets, sheets.paper().sizeMm(),
                             QString::fromUtf8(layout) + QStringLiteral(" stored longest")));
    // The stored longest car name: fitted to its column, and what it cannot hold named.
    if (drawn.names().contains(QStringLiteral("車名"))) {
        EXPECT_TRUE(ValuesWholeOrNamed(sheets.sheets, {PaperWide(40)},
                                       QString::fromUtf8(layout) + QStringLiteral(" stored longest")));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, RegisterPaper,
                         ::testing::Combine(::testing::Values("F-610", "台帳(様式1)", "台帳(様式2)",
                                                              "台帳(様式3)", "台帳(様式4)", "台帳(様式5)",
                                                              "台帳(様式6)", "台帳(様式7)", "台帳(北海道)"),
                                            ::testing::Bool()));

} // namespace
} // namespace lm::test
