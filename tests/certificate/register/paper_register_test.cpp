// The issue register on paper: every shipped register layout with rows at their widest (the longest
// chassis number, requester, vehicle and insurance texts) and a sheet whose rows hold nothing but their
// numbers, printed through the recording target on the register's paper with no text over another,
// over a rule or off the paper.
#include "register_fixture.h"

#include "support/paper_check.h"

namespace lm::test
{
namespace
{

using namespace certificate;

QString wideRegisterText(int n)
{
    const QString pattern = QStringLiteral("東京都千代田区霞が関一丁目二番三号見本ビル");
    QString out;
    while (out.size() < n)
        out += pattern;
    return out.left(n);
}

class RegisterPaper : public RegisterTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
protected:
    void addWidest(int n)
    {
        const QString id = CarID_Make(QStringLiteral("尾張小牧"), QStringLiteral("330"), QStringLiteral("あ"),
                                      QString::number(n));
        DaichoRec d;
        d.車両ID = id;
        d.交付番号 = n;
        d.適合証交付日 = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
        int m = 0;
        ASSERT_EQ(Daicho_Access(ModeWrite, d, m), DbOk);
        HokenRec h;
        h.車両ID = id;
        h.車種 = 2;
        h.標章 = 1;
        h.車台番号 = QString(20, u'W');
        h.整備依頼者名 = wideRegisterText(25);
        h.整備依頼者住所 = wideRegisterText(50);
        h.車名 = wideRegisterText(10);
        h.型式 = QString(20, u'W');
        h.証明書番号1 = QString(20, u'8');
        h.保険会社名1 = wideRegisterText(20);
        h.保険契約者1 = wideRegisterText(25);
        h.使用本拠地 = wideRegisterText(50);
        h.完成検査日 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
        ASSERT_EQ(Hoken_Access(ModeWrite, h, m), DbOk);
        AllDB_Close();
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
    ASSERT_FALSE(s.closeRequest);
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
