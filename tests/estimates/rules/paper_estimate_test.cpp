// The estimate, the delivery note and the invoice on A4 and the shop's pre-printed sheet on paper: the
// lines of every group with the longest names and the largest amounts their formats show, the customer
// block at its widest, and a document with nothing in it, printed through the recording target with no
// text over another, over a rule or off the paper, and the plate and numbers a reader takes from it drawn
// whole.

#include "estimates/est_item_entry.h"
#include "estimates/est_preprinted.h"
#include "estimates/est_print.h"

#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/box_limits.h"
#include "print/layout_file.h"
#include "print/print_cuts.h"
#include "print/print_target.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/test_env.h"

#include <functional>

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
    // The lines at their widest with the tax included in the amounts (0) or shown apart (1): each
    // group's names at what its name box takes (the table of printed items), or at `names` characters.
    static EstModel model(bool full, int taxMode, int names = 0)
    {
        EstModel m;
        m.taxMode = taxMode;
        m.taxRate = 10;
        EstReset(m);
        if (!full)
            return m;
        for (int group : {GrpBasic, GrpExpense, GrpMaint, GrpOther, GrpDiscount}) {
            const int chars = names > 0 ? names : print::Box_Limit(EstItem_Prepare(group).nameBox).chars;
            for (int i = 0; i < 4; ++i)
                EstPick_Insert(m, group, {qint16(0), test::PaperWide(chars), 999999, 99, 999999});
        }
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
        // The model, and the maker with the common name after it (as the screen joins them), at the most
        // their masters take.
        d.panel[10] = test::PaperWidest(print::Box::CarModelType);
        d.panel[11] = test::PaperWidest(print::Box::CarName) + QStringLiteral("  ") +
                      test::PaperWidest(print::Box::CommonName);
        d.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
        // The requester's name and address at what their boxes take, from the table of printed items.
        d.customer = test::PaperWide(print::Box_Limit(print::Box::CustomerName).chars);
        d.address = test::PaperWide(print::Box_Limit(print::Box::CustomerAddress).chars);
        d.postal = QStringLiteral("888-8888");
        d.phone = QString(16, u'8');
        // The company's lines at what the settings' box takes.
        d.company = test::PaperWidestLines(print::Box::EstCompany);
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
                    QStringList whole = {d.regNo, d.estimateNo, QString::number(m.totals.grandTotal),
                                         d.panel[10], d.panel[11]};
                    if (taxMode == 0)
                        whole << QString::number(m.totals.includedTax);
                    else
                        whole << QString::number(m.totals.expenseTax) << QString::number(m.totals.maintTax);
                    EXPECT_TRUE(ValuesDrawnWhole(pages, whole,
                                                 QStringLiteral("%1(A4) tax mode %2")
                                                     .arg(QString::fromUtf8(kinds[kind]))
                                                     .arg(taxMode)));
                    // The company's lines at what their box takes, each whole.
                    EXPECT_TRUE(ValuesDrawnWhole(
                        pages, d.company,
                        QStringLiteral("%1(A4) company").arg(QString::fromUtf8(kinds[kind]))));
                    // The requester and the address at what their boxes take: whole, or their cut named.
                    EXPECT_TRUE(ValuesWholeOrNamed(
                        pages, {d.customer, d.address},
                        QStringLiteral("%1(A4) widest").arg(QString::fromUtf8(kinds[kind]))));
                }
                print::usePrinterTarget();
            }
}

// The line names at what their boxes take print whole; longer ones stored before the boxes were limited
// (a master of an older database) are set smaller and cut before their rules, and the print names them.
TEST_F(EstimatePaper, TheLineNamesPrintWholeAtTheirBoxesAndLongerStoredOnesAreFittedAndNamed)
{
    for (const int names : {0, 40, 80}) {
        const EstModel m = model(true, 1, names);
        const EstPrintData d = data(true, 0);
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        EstPrintRun run;
        QVector<printer::PrintPage> pages;
        bool namesCut = false;
        for (;;) {
            ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
            const bool last = Est_PrintPage(run, m, d);
            pages << rec.finished().at(0);
            for (const print::PrintCut& c : print::PrintCuts_Noted())
                namesCut = namesCut || c.item == QStringLiteral("項目名");
            if (last || run.page > 9)
                break;
            ++run.page;
        }
        const QString name = QStringLiteral("概算見積書 line names of %1").arg(names);
        EXPECT_TRUE(PaperIsClean(pages, rec.paper().sizeMm(), name));
        EXPECT_EQ(namesCut, names > 0) << name.toStdString();
        if (names == 0) {
            QStringList whole;
            for (int group : {GrpBasic, GrpExpense, GrpOther, GrpDiscount})
                whole << m.lines[size_t(group)][0][group == GrpOther ? col::OName : col::Name].toString();
            EXPECT_TRUE(ValuesDrawnWhole(pages, whole, name));
        }
        print::usePrinterTarget();
    }
}

// A requester's name longer than its box takes (a master edited before the box was limited) is set
// smaller and cut before the company block, its 「様」 kept, on every document kind; the print names it.
TEST_F(EstimatePaper, AStoredRequesterLongerThanItsBoxIsFittedAndNamed)
{
    for (const int chars : {26, 46, 80})
        for (int kind = 0; kind < 3; ++kind) {
            const EstModel m = model(true, 1);
            EstPrintData d = data(true, kind);
            d.customer = test::PaperWide(chars);
            printer::RecordingDevice rec;
            print::usePreviewTarget(rec);
            ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
            EstPrintRun run;
            Est_PrintPage(run, m, d);
            const QString name =
                QStringLiteral("概算見積書 kind %1, stored requester of %2").arg(kind).arg(chars);
            EXPECT_TRUE(PaperIsClean({rec.finished().at(0)}, rec.paper().sizeMm(), name));
            QStringList texts;
            for (const printer::PrintOp& op : rec.finished().at(0))
                texts << op.text;
            EXPECT_TRUE(texts.contains(QStringLiteral("　様"))) << name.toStdString();
            // Shrunk to the smallest size a name of 80 characters still does not fit: it is cut, and named.
            if (chars == 80) {
                ASSERT_FALSE(print::PrintCuts_Noted().isEmpty()) << name.toStdString();
                EXPECT_EQ(print::PrintCuts_Noted().at(0).item, QStringLiteral("依頼者"));
            }
            print::usePrinterTarget();
        }
}

// The sheet's widest fill and the passes that reach the items only some estimates print (a morning
// delivery, a used car's chassis number over two items and on one, a car name of one word), each kept
// clean, and with nothing in it: between them every item of the layout is drawn, and the plate, the
// chassis number, the type designation, the mileage and the dates a reader takes from the sheet are drawn
// whole.
TEST_F(EstimatePaper, ThePreprintedSheetAtItsWidestAndEmptiest)
{
    EstPreprintData widest;
    widest.customer = test::PaperWide(50);
    widest.address = test::PaperWide(90);
    widest.phone = QString(16, u'8');
    widest.issueDate = QStringLiteral("令和 10年12月28日");
    widest.hasJob = true;
    widest.delivery = QDateTime(QDate(2028, 12, 26), QTime(23, 30));
    widest.office = QStringLiteral("尾張小牧");
    widest.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
    widest.carName = test::PaperWide(10) + u' ' + test::PaperWide(10);
    widest.model = QString(20, u'W');
    widest.firstRegistration = QStringLiteral("令和 10年12月");
    widest.typeDesignation = QStringLiteral("88888-8888");
    widest.mileage = 9999999;
    widest.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                      test::PaperWide(30)};
    widest.person = test::PaperWide(10);
    struct Fill {
        const char* name;
        std::function<void(EstPreprintData&)> change;
        QStringList whole;
    };
    const Fill fills[] = {
        {"widest",
         [](EstPreprintData&) {},
         {widest.regNo, widest.typeDesignation, QStringLiteral("9999999")}},
        // A used car without its plate: the chassis number over its two items; delivery in the morning; a
        // car name of one word.
        {"used car, morning",
         [](EstPreprintData& d) {
             d.office = QStringLiteral("中古新規");
             d.chassis = QString(24, u'W');
             d.delivery = QDateTime(QDate(2028, 12, 26), QTime(11, 30));
             d.carName = test::PaperWide(20);
         },
         {QString(24, u'W')}},
        // A used car's chassis number short enough for its one item.
        {"used car, short chassis",
         [](EstPreprintData& d) {
             d.office = QStringLiteral("中古新規");
             d.chassis = QString(12, u'W');
         },
         {QString(12, u'W')}},
        {"empty", [](EstPreprintData& d) { d = EstPreprintData{}; }, {}},
    };
    QSet<QString> names;
    for (const Fill& f : fills) {
        EstPreprintData d = widest;
        f.change(d);
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(25, QStringLiteral("概算見積書"), 0, 0));
        print::Layout_Load(QStringLiteral("見積書"), false);
        {
            DrawnItems drawn(rec);
            EstPrint_Preprinted(d);
            names.unite(drawn.names());
        }
        const QString run = QStringLiteral("見積書(プレ印刷) ") + QString::fromUtf8(f.name);
        EXPECT_TRUE(PaperIsClean(rec.finished(), rec.paper().sizeMm(), run));
        if (!f.whole.isEmpty()) {
            EXPECT_TRUE(ValuesDrawnWhole(rec.finished(), f.whole, run));
            EXPECT_TRUE(DatesDrawnWhole(rec.finished(), {QDate(2028, 12, 28)}, run));
        }
        print::usePrinterTarget();
    }
    EXPECT_TRUE(EveryItemDrawn(names, QStringLiteral("見積書(プレ印刷)")));
}

} // namespace
} // namespace lm::test::paper_estimate_test
