// The estimate, the delivery note and the invoice on A4 and the shop's pre-printed sheet on paper: the
// lines of every group with the longest names and the largest amounts their formats show, the customer
// block at its widest, and a document with nothing in it, printed through the recording target with no
// text over another, over a rule or off the paper, and the plate and numbers a reader takes from it drawn
// whole.

#include "estimates/est_preprinted.h"
#include "estimates/est_print.h"

#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/test_env.h"

namespace lm::test::paper_estimate_test
{
namespace
{

using namespace lm::estimates;

class EstimatePaper : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        settings::paths().reset();
        settings::paths().DataDir = tmp.path();
        settings::paths().PosDir = QStringLiteral(LM_SOURCE_DIR "/data/samples");
        settings::sysIni().reset();
        test::Print_ToPdfWriter();
        PaperTables_Defaults();
        print::printState().reset();
    }
    void TearDown() override
    {
        print::printState().reset();
        print::loadedLayout().reset();
        settings::paths().reset();
        settings::sysIni().reset();
        TestEnv::TearDown();
    }
    // The lines at their widest with the tax included in the amounts (0) or shown apart (1).
    static EstModel model(bool full, int taxMode)
    {
        EstModel m;
        m.taxMode = taxMode;
        m.taxRate = 10;
        EstReset(m);
        if (!full)
            return m;
        for (int group : {GrpBasic, GrpExpense, GrpMaint, GrpOther, GrpDiscount})
            for (int i = 0; i < 4; ++i)
                EstPick_Insert(m, group, {qint16(0), test::PaperWide(30), 999999, 99, 999999});
        return m;
    }
    static EstPrintData data(bool full, int kind)
    {
        EstPrintData d;
        d.docKind = kind;
        if (!full)
            return d;
        d.estimateNo = QString(7, u'8');
        d.issueDate = QStringLiteral("令和 10年12月28日");
        d.category = test::PaperWide(10);
        d.person = test::PaperWide(10);
        for (QString& p : d.panel)
            p = QString(16, u'8');
        d.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
        d.customer = test::PaperWide(25);
        d.address = test::PaperWide(50);
        d.postal = QStringLiteral("888-8888");
        d.phone = QString(16, u'8');
        d.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30)};
        return d;
    }
};

TEST_F(EstimatePaper, EveryDocumentKindOnA4AtItsWidestAndEmptiest)
{
    const char* kinds[3] = {"見積書", "納品書", "請求書"};
    for (const int taxMode : {0, 1})
        for (const bool full : {true, false})
            for (int kind = 0; kind < 3; ++kind) {
                const EstModel m = model(full, taxMode);
                const EstPrintData d = data(full, kind);
                printer::RecordingDevice rec;
                print::usePreviewTarget(rec);
                EstPrintRun run;
                QVector<printer::PrintPage> pages;
                for (;;) {
                    ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
                    const bool last = Est_PrintPage(run, m, d);
                    pages << rec.finished().at(0);
                    if (last || run.page > 9)
                        break;
                    ++run.page;
                }
                EXPECT_TRUE(
                    PaperIsClean(pages, rec.paper().sizeMm(),
                                 QStringLiteral("%1(A4) %2 %3")
                                     .arg(QString::fromUtf8(kinds[kind]),
                                          full ? QStringLiteral("widest") : QStringLiteral("empty"),
                                          taxMode == 0 ? QStringLiteral("内税") : QStringLiteral("外税"))));
                // The plate, the estimate's number, the total and the tax a reader takes from the paper
                // (included in the total, or the expenses' and the maintenance's apart), drawn whole.
                if (full) {
                    QStringList whole = {d.regNo, d.estimateNo, QString::number(m.totals.grandTotal)};
                    if (taxMode == 0)
                        whole << QString::number(m.totals.includedTax);
                    else
                        whole << QString::number(m.totals.expenseTax) << QString::number(m.totals.maintTax);
                    EXPECT_TRUE(ValuesDrawnWhole(pages, whole,
                                                 QStringLiteral("%1(A4) tax mode %2")
                                                     .arg(QString::fromUtf8(kinds[kind]))
                                                     .arg(taxMode)));
                }
                print::usePrinterTarget();
            }
}

TEST_F(EstimatePaper, ThePreprintedSheetAtItsWidestAndEmptiest)
{
    for (const bool full : {true, false}) {
        EstPreprintData d;
        if (full) {
            d.customer = test::PaperWide(50);
            d.address = test::PaperWide(90);
            d.issueDate = QStringLiteral("令和 10年12月28日");
            d.hasJob = true;
            d.delivery = QDateTime(QDate(2028, 12, 28), QTime(12, 30));
            d.office = QStringLiteral("尾張小牧");
            d.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
            d.carName = test::PaperWide(10) + u' ' + test::PaperWide(10);
            d.firstRegistration = QStringLiteral("令和 10年12月");
            d.typeDesignation = QStringLiteral("88888-8888");
            d.mileage = 9999999;
            d.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30)};
            d.person = test::PaperWide(10);
        }
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
        print::Layout_Load(QStringLiteral("見積書"), false);
        EstPrint_Preprinted(d);
        EXPECT_TRUE(PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                 full ? QStringLiteral("見積書(プレ印刷) widest")
                                      : QStringLiteral("見積書(プレ印刷) empty")));
        // The plate, the type designation and the mileage, drawn whole.
        if (full) {
            EXPECT_TRUE(ValuesDrawnWhole(rec.finished(),
                                         {d.regNo, d.typeDesignation, QStringLiteral("9999999")},
                                         QStringLiteral("見積書(プレ印刷)")));
        }
        print::usePrinterTarget();
    }
}

} // namespace
} // namespace lm::test::paper_estimate_test
