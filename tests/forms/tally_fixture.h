#pragma once
// Premium-tally tests: the certificate-screen set-up (job databases, the shipped masters and samples with
// their insurers), contracts written straight into F保険 of インデックス.mdb and 各種データ.mdb, the tally
// sheet's A4 paper with the PDF writer as the printer, and the link the tally reads through.

#include "form_print_fixture.h"

#include "forms/insurance/premium_tally.h"
#include "store/estimate_delete.h"
#include "support/pdf_text.h"

namespace lm::test
{

class TallyTest : public FormPrintTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        setUpPrint({}, {18});
        settings::sysIni().JibaiFee = QStringLiteral("1600");
        settings::sysIni().JibaiTransferFee = QStringLiteral("0");
        settings::prtIni().cond4.I[settings::prtinit::c4::kTallyPrintedOnly] = 1;
    }
    void TearDown() override
    {
        link.reset();
        FormPrintTest::TearDown();
    }

    // One contract: the second insurance entry of a vehicle's record in インデックス.mdb (`inShop`) or in
    // 各種データ.mdb, 集計識別 2 (printed) or 1 (registered).
    void contract(bool inShop, const QString& vehicle, const QString& certificate, const QString& insurer,
                  const QString& holder, int premium, const QDate& applied, int counted = 2)
    {
        exec(inShop ? dbname::Index : dbname::Kakushu, QStringLiteral("F保険"),
             QStringLiteral(
                 "INSERT INTO %T (車両ID, 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, "
                 "集計識別) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {vehicle, certificate, insurer, holder, premium, QDateTime(applied, QTime(0, 0)), counted});
    }
    // `count` printed contracts of one insurer, certificates "C001" up, premiums 10000 + n, applied in
    // June 2024; every seventh in the shop's database.
    void contracts(int count, const QString& insurer = QStringLiteral("あおば損害保険"))
    {
        for (int n = 1; n <= count; ++n)
            contract(n % 7 == 0, QStringLiteral("V%1").arg(n, 3, 10, QLatin1Char('0')),
                     QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')), insurer,
                     QStringLiteral("契約者%1").arg(n), 10000 + n, QDate(2024, 6, 1 + n % 28));
    }
    void addInsurer(const QString& name, int priority, const QString& formal = QString())
    {
        exec(QStringLiteral("各種マスター"), QStringLiteral("M損保"),
             QStringLiteral("INSERT INTO %T (損保会社名, 優先度, 正式社名) VALUES (?, ?, ?)"),
             {name, priority, formal});
    }
    dao::Database& linked()
    {
        if (!link)
            link = LinkDb_Create(dbname::Index, dbname::Kakushu);
        EXPECT_TRUE(link);
        return *link;
    }
    // The tally of a filter, built as a search builds it.
    forms::TallyData tally(const forms::TallyFilter& f, const QString& fee = QStringLiteral("1600"))
    {
        forms::TallyData t;
        forms::Tally_Build(t, forms::TallySource_Read(linked(), f, QStringLiteral("リンク用データベース")),
                           fee);
        return t;
    }
    std::shared_ptr<dao::Database> link;
};

} // namespace lm::test
