// The issue register on paper: every shipped register layout with rows at their widest (the longest
// chassis number, requester, vehicle and insurance texts) and a sheet whose rows hold nothing but their
// numbers, printed through the recording target on the register's paper with no text over another,
// over a rule or off the paper.
#include "certificate/register/register_fixture.h"

#include "support/paper_check.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class RegisterPaper : public RegisterTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
protected:
    void addWidest(int n)
    {
        const QString id = CarID_Make(QStringLiteral("尾張小牧"), QStringLiteral("330"), QStringLiteral("あ"),
                                      QString::number(n));
        addCertificate(n, 2, 1, id, true, 0, [](HokenRec& h) {
            h.車台番号 = QString(20, u'W');
            h.整備依頼者名 = PaperWide(25);
            h.整備依頼者住所 = PaperWide(50);
            h.車名 = PaperWide(10);
            h.型式 = QString(20, u'W');
            h.証明書番号1 = QString(20, u'8');
            h.保険会社名1 = PaperWide(20);
            h.保険契約者1 = PaperWide(25);
            h.使用本拠地 = PaperWide(50);
        });
    }
};

TEST_P(RegisterPaper, EverySheetKeepsItsRowsInTheirColumns)
{
    const auto [layout, full] = GetParam();
    setLayout(QString::fromUtf8(layout));
    for (int n = 101; n <= 130; ++n) {
        if (full)
            addWidest(n);
        else
            addCertificate(n, 2, 0, QString(), false);
    }
    DaichoSnapshot s = open();
    ASSERT_EQ(opened, stays());
    range(s, 101, 130, 1);
    Daicho_Command(s, 0);
    ASSERT_FALSE(sheets.sheets.isEmpty());
    EXPECT_TRUE(PaperIsClean(sheets.sheets, sheets.paper().sizeMm(),
                             QString::fromUtf8(layout) +
                                 (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, RegisterPaper,
                         ::testing::Combine(::testing::Values("F-610", "台帳(様式1)", "台帳(様式2)",
                                                              "台帳(様式3)", "台帳(様式4)", "台帳(様式5)",
                                                              "台帳(様式6)", "台帳(様式7)", "台帳(北海道)"),
                                            ::testing::Bool()));

} // namespace
} // namespace lm::test
