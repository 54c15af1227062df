// The weight-tax slips, the compulsory-insurance application and the premium tally sheet on paper: every
// value at its widest and every value empty, printed on the shipped layouts (and the sheet's own form)
// through the recording target with no text over another, over a rule or off the paper, and every value
// of the slips and the applications inside the box its item has on the form.

#include "tally_fixture.h"

#include "forms/insurance/application_print.h"
#include "forms/insurance/tally_sheet.h"
#include "forms/weight_tax/juryo_slip.h"
#include "platform/printer/page_check.h"
#include "print/form_boxes.h"
#include "print/layout_items.h"
#include "support/form_box_check.h"
#include "support/paper_check.h"

namespace lm::forms::paper_forms_test
{
namespace
{

class FormsPaper : public test::TallyTest
{
protected:
    void SetUp() override
    {
        TallyTest::SetUp();
        test::PaperTables_Defaults();
        QStringList layouts = print::weightTaxLayoutNames();
        layouts << QStringLiteral("自賠責(標準)") << QStringLiteral("自賠責(JA)");
        for (const QString& name : layouts)
            QFile::copy(QStringLiteral(LM_SHIPPED_DATA_DIR "/") + name + QStringLiteral(".txt"),
                        settings::paths().PosDir + u'/' + name + QStringLiteral(".txt"));
    }
    void open(const QString& layout, int paper)
    {
        print::Layout_Load(layout, false);
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(paper, layout, 0, 0));
    }
    static QString named(const QString& doc, bool full)
    {
        return doc + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"));
    }
    printer::RecordingDevice rec;
};

TEST_F(FormsPaper, EveryWeightTaxSlipAtItsWidestAndEmptiest)
{
    for (const QString& layout : print::weightTaxLayoutNames())
        for (const bool full : {true, false}) {
            SlipValues v;
            if (full) {
                v.submission = QDate(2028, 12, 28);
                v.name = test::PaperWide(25);
                v.address = test::PaperWide(50);
                v.carIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
                v.chassis = QString(20, u'W');
                v.years = 3;
                v.tax = 9999999;
                v.weight = 99999;
                v.inspectionKind = 4;
                v.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                             test::PaperWide(30), test::PaperWide(30)};
            }
            int index = 0;
            open(layout, layout.contains(QStringLiteral("軽")) ? kLightSlipPaper : kSlipPaper);
            v.layoutHasLine1 = print::Layout_FindItem(QStringLiteral("使用者住所1"), index);
            const QVector<SlipText> items = JuryoSlip_Items(v);
            JuryoSlip_Draw(items);
            print::Print_EndDoc();
            EXPECT_TRUE(test::PaperIsClean(rec, named(layout, full)));
            QVector<std::pair<QString, QString>> printed;
            for (const SlipText& t : items)
                if (print::Layout_FindItem(t.item, index))
                    printed.append({t.item, t.text});
            ASSERT_FALSE(rec.pages().isEmpty());
            EXPECT_TRUE(
                test::ValuesInTheirBoxes(rec.pages().first(), printed, print::weightTaxFormBoxes(layout)))
                << named(layout, full).toStdString();
        }
}

TEST_F(FormsPaper, BothInsuranceApplicationsAtTheirWidestAndEmptiest)
{
    for (const bool ja : {false, true})
        for (const bool full : {true, false}) {
            ApplicationValues v;
            v.ja = ja;
            if (full) {
                v.orderNo = QString(16, u'8');
                v.applied = v.start = v.end = v.expiry = QDate(2028, 12, 28);
                v.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
                v.class1 = v.class2 = test::PaperWide(9);
                v.periodText = QStringLiteral("37");
                v.periodValue = QStringLiteral("37");
                v.base = test::PaperWide(12);
                v.jaCode = QStringLiteral("88");
                v.premium = 99999999;
                v.address = test::PaperWide(50);
                v.kana = QString(40, u'ｱ');
                v.name = test::PaperWide(25);
                v.representative = test::PaperWide(15);
                v.phone = QString(16, u'8');
                v.chassis = QString(20, u'W');
                v.jaBranch = v.jaChassisCode = v.promoter = QString(10, u'8');
                v.jaCoop = test::PaperWide(15);
                v.relation = 1;
                v.specialUse = test::PaperWide(12);
                v.fee = v.net = 99999999;
                v.agencyCodes = {QString(20, u'8'), QString(20, u'8'), QString(20, u'8'), QString(20, u'8')};
            }
            const QString layout = ja ? QStringLiteral("自賠責(JA)") : QStringLiteral("自賠責(標準)");
            open(layout, 17);
            const QVector<ApplicationItem> items = Application_Items(v);
            ASSERT_TRUE(Application_Print(items));
            EXPECT_TRUE(test::PaperIsClean(rec, named(layout, full)));
            QVector<std::pair<QString, QString>> printed;
            for (const ApplicationItem& i : items)
                printed.append({i.item, i.kind == ApplicationItem::Circle ? test::kFormBoxCircled : i.text});
            ASSERT_FALSE(rec.pages().isEmpty());
            EXPECT_TRUE(test::ValuesInTheirBoxes(rec.pages().first(), printed, print::insuranceFormBoxes(ja)))
                << named(layout, full).toStdString();
        }
}

TEST_F(FormsPaper, ThePremiumTallySheetAtItsWidest)
{
    for (int n = 1; n <= 20; ++n)
        contract(false, QStringLiteral("V%1").arg(n), QString(20, u'8'), test::PaperWide(20),
                 test::PaperWide(25), 99999999, QDate(2024, 6, 1 + n));
    TallyData t = tally({});
    TallyInsurer insurer;
    insurer.name = test::PaperWide(20);
    insurer.addressee = test::PaperWide(40);
    insurer.agency = {test::PaperWide(20), test::PaperWide(20), QString(10, u'8'), QString(4, u'8')};
    TallySheet sheet;
    sheet.tally = &t;
    sheet.insurer = &insurer;
    sheet.remitDate = TallySheet_DateText(QDate(2028, 12, 28));
    print::usePreviewTarget(rec);
    ASSERT_TRUE(TallySheet_Select());
    Page_Print(sheet, 1);
    EXPECT_TRUE(
        test::PaperIsClean(rec.finished(), rec.paper().sizeMm(), QStringLiteral("保険料集計表 widest")));
}

TEST_F(FormsPaper, ThePremiumTallySheetAtItsEmptiest)
{
    // One contract with nothing but its vehicle, and no insurer's or agency's texts.
    contract(false, QStringLiteral("V1"), QString(), QString(), QString(), 0, QDate(2024, 6, 2));
    TallyData t = tally({});
    TallyInsurer insurer;
    TallySheet sheet;
    sheet.tally = &t;
    sheet.insurer = &insurer;
    print::usePreviewTarget(rec);
    ASSERT_TRUE(TallySheet_Select());
    Page_Print(sheet, 1);
    EXPECT_TRUE(
        test::PaperIsClean(rec.finished(), rec.paper().sizeMm(), QStringLiteral("保険料集計表 empty")));
}

} // namespace
} // namespace lm::forms::paper_forms_test
