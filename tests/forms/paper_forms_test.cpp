// The weight-tax slips, the compulsory-insurance application and the premium tally sheet on paper: every
// value at its widest and every value empty, printed on the shipped layouts (and the sheet's own form)
// through the recording target with no text over another, over a rule or off the paper, and every value
// of the slips and the applications inside the box its item has on the form.

#include "tally_fixture.h"

#include "forms/insurance/application_print.h"
#include "forms/insurance/tally_sheet.h"
#include "forms/weight_tax/juryo_slip.h"
#include "forms/weight_tax/juryo_tax.h"
#include "platform/printer/page_check.h"
#include "print/form_boxes.h"
#include "print/layout_items.h"
#include "print/print_cuts.h"
#include "support/form_box_check.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"

#include <algorithm>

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
    // The slip of `layout` with the values `v`, printed and kept clean, each value inside its box.
    void slipChecked(const QString& layout, SlipValues v, const QString& run)
    {
        int index = 0;
        open(layout, layout.contains(QStringLiteral("軽")) ? kLightSlipPaper : kSlipPaper);
        v.layoutHasLine1 = print::Layout_FindItem(QStringLiteral("使用者住所1"), index);
        const QVector<SlipText> items = JuryoSlip_Items(v);
        JuryoSlip_Draw(items);
        print::Print_EndDoc();
        EXPECT_TRUE(test::PaperIsClean(rec, run));
        QVector<std::pair<QString, QString>> printed;
        for (const SlipText& t : items)
            if (print::Layout_FindItem(t.item, index))
                printed.append({t.item, t.text});
        ASSERT_FALSE(rec.pages().isEmpty());
        EXPECT_TRUE(test::ValuesInTheirBoxes(rec.pages().first(), printed, print::weightTaxFormBoxes(layout)))
            << run.toStdString();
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
                v.years = 2; // the longest period the slip ticks (its items 0 to 2)
                v.tax = 9999999;
                v.weight = 99999;
                v.inspectionKind = 4;
                v.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                             test::PaperWide(30), test::PaperWide(30)};
            }
            slipChecked(layout, v, named(layout, full));
        }
}

// The longest name and address an older database holds are fitted to the slip's items (set smaller within
// their boxes): never over another item, out of their boxes or off the paper.
TEST_F(FormsPaper, EveryWeightTaxSlipFitsTheLongestStoredNameAndAddress)
{
    for (const QString& layout : print::weightTaxLayoutNames()) {
        SlipValues v;
        v.submission = QDate(2028, 12, 28);
        v.name = test::PaperWide(test::kStoredLongestName);
        v.address = test::PaperWide(test::kStoredLongestAddress);
        v.carIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
        slipChecked(layout, v, layout + QStringLiteral(" stored longest"));
    }
}

// The address over the slip's two lines is printed together (set smaller together before the second is
// cut): the longest an older database holds is printed whole on every slip with the two lines; the name
// on its one line is set smaller, never cut at 40 characters.
TEST_F(FormsPaper, EverySlipPrintsAnAddressItsTwoLinesHoldSetSmallerWhole)
{
    int withTwoLines = 0;
    for (const QString& layout : print::weightTaxLayoutNames()) {
        SlipValues v;
        v.submission = QDate(2028, 12, 28);
        v.name = test::PaperDistinct(40, QStringLiteral("株式会社"));
        v.address = test::PaperDistinct(test::kStoredLongestAddress);
        v.carIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
        rec.abortDoc();
        int index = 0;
        open(layout, layout.contains(QStringLiteral("軽")) ? kLightSlipPaper : kSlipPaper);
        v.layoutHasLine1 = print::Layout_FindItem(QStringLiteral("使用者住所1"), index);
        JuryoSlip_Draw(JuryoSlip_Items(v));
        print::Print_EndDoc();
        EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" two lines set smaller together")));
        const QString joined = test::PaperJoined(rec.pages());
        EXPECT_TRUE(joined.contains(v.name)) << layout.toStdString() << ": the name whole";
        if (!v.layoutHasLine1)
            continue;
        ++withTwoLines;
        EXPECT_TRUE(joined.contains(v.address)) << layout.toStdString() << ": the address whole";
        for (const print::PrintCut& c : print::PrintCuts_Noted())
            EXPECT_FALSE(c.item.contains(QStringLiteral("使用者")))
                << layout.toStdString() << c.item.toStdString();
    }
    EXPECT_GT(withTwoLines, 0);
}

// The fills of a slip that between them draw every item its layout has: each period of validity, use,
// class with its weight and kind of inspection, a vehicle with plates and one without (its chassis
// number, its name and address printed as asked), an address on one line and one over two, every value
// at its widest.
TEST_F(FormsPaper, EverySlipsFillsDrawEveryItemItsLayoutHas)
{
    for (const QString& layout : print::weightTaxLayoutNames()) {
        const bool light = layout.contains(QStringLiteral("軽"));
        test::DrawnItems drawn(rec);
        QVector<printer::PrintPage> pages;
        for (int k = 0; k < 5; ++k) {
            SlipValues v;
            v.mode = light ? kModeLight : kModeRegistered;
            v.style = layout == QStringLiteral("重量税(関東)") ? StyleKanto : StyleHokkaido;
            v.submission = QDate(2028, 12, 28);
            v.noPlates = k % 2 == 1;
            v.usedNewPrint = true;
            v.name = test::PaperWide(25);
            v.address = k % 2 == 0 ? test::PaperWide(50) : test::PaperWide(20);
            v.carIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
            v.chassis = QString(20, u'W');
            v.years = (light ? 1 : 0) + k % (light ? 2 : 3);
            v.tax = 9999999;
            v.use = k % 2;
            v.cls = k % 4;
            v.weight = 99999;
            v.inspectionKind = k;
            v.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                         test::PaperWide(30)};
            int index = 0;
            open(layout, light ? kLightSlipPaper : kSlipPaper);
            v.layoutHasLine1 = print::Layout_FindItem(QStringLiteral("使用者住所1"), index);
            JuryoSlip_Draw(JuryoSlip_Items(v));
            print::Print_EndDoc();
            pages += rec.pages();
        }
        EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), layout));
        QStringList whole = {QStringLiteral("尾張小牧 330 あ 12-34"), QString(20, u'W'),
                             QStringLiteral("9,999,999")};
        if (!light)
            whole << QStringLiteral("99999"); // the taxed weight
        EXPECT_TRUE(test::ValuesDrawnWhole(pages, whole, layout));
    }
}

// Each regional slip's form spaces the year, month and day of its submission date at a pitch of its own
// (15 mm, 12 mm on the 近畿 form, 12.5 mm on the national one): the shipped layout puts each part where
// its form has it.
TEST_F(FormsPaper, EachSlipPutsTheSubmissionDateAtItsFormsPlaces)
{
    const struct {
        const char* layout;
        double year, month, day, y;
    } forms[] = {
        {"重量税(関東)", 81.0, 93.5, 106.0, 35.0},      {"重量税(新潟)", 92.0, 107.0, 122.0, 21.5},
        {"重量税(中部)", 85.0, 100.0, 115.0, 22.5},     {"重量税(中部事業)", 85.0, 100.0, 115.0, 22.5},
        {"重量税(中国継続)", 85.0, 100.0, 115.0, 22.5}, {"重量税(近畿)", 91.0, 103.0, 115.0, 28.5},
        {"重量税(四国継続)", 92.0, 107.0, 122.0, 20.5}, {"重量税(九州)", 85.0, 100.0, 115.0, 29.0},
    };
    for (const auto& f : forms) {
        const QString layout = QString::fromUtf8(f.layout);
        print::Layout_Load(layout, false);
        const double x[3] = {f.year, f.month, f.day};
        const char16_t* parts[3] = {u"提出日(年)", u"提出日(月)", u"提出日(日)"};
        for (int i = 0; i < 3; ++i) {
            int size = 0;
            float itemX = -1, itemY = -1;
            print::Layout_ItemValues(QString::fromUtf16(parts[i]), size, itemX, itemY);
            EXPECT_NEAR(itemX, x[i], 0.05) << f.layout << " " << QString::fromUtf16(parts[i]).toStdString();
            EXPECT_NEAR(itemY, f.y, 0.05) << f.layout << " " << QString::fromUtf16(parts[i]).toStdString();
        }
    }
}

// An insurance application at its widest: the address over three lines, the name over two, the chassis
// number over its two items.
ApplicationValues widestApplication(bool ja)
{
    ApplicationValues v;
    v.ja = ja;
    v.orderOutside = true;
    v.orderNo = QString(16, u'8');
    v.applied = v.start = v.end = v.expiry = QDate(2028, 12, 28);
    v.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
    v.class1 = v.class2 = test::PaperWide(9);
    v.periodText = QStringLiteral("37");
    v.periodValue = QStringLiteral("37");
    v.base = test::PaperWidest(print::Box::BaseLocation);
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
    v.specialUse = test::PaperWidest(print::Box::SpecialUse);
    v.fee = v.net = 99999999;
    v.agencyCodes = {QString(20, u'8'), QString(20, u'8'), QString(20, u'8'), QString(20, u'8')};
    return v;
}

TEST_F(FormsPaper, BothInsuranceApplicationsAtTheirWidestAndEmptiest)
{
    for (const bool ja : {false, true})
        for (const bool full : {true, false}) {
            ApplicationValues v;
            v.ja = ja;
            if (full)
                v = widestApplication(ja);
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

// The longest name and address an older database holds are fitted to both applications' items: never over
// another item, out of their boxes or off the paper. So are a base location and a special use stored longer
// than their items hold (the screens' base boxes took any length): set smaller, cut at the smallest size and
// named in the print's confirmation.
TEST_F(FormsPaper, BothInsuranceApplicationsFitTheLongestStoredNameAndAddress)
{
    for (const bool ja : {false, true}) {
        ApplicationValues v = widestApplication(ja);
        v.name = test::PaperWide(test::kStoredLongestName);
        v.address = test::PaperWide(test::kStoredLongestAddress);
        v.base = test::PaperDistinct(test::kStoredLongestAddress);
        v.specialUse = test::PaperDistinct(test::kStoredLongestAddress, QStringLiteral("特種"));
        const QString layout = ja ? QStringLiteral("自賠責(JA)") : QStringLiteral("自賠責(標準)");
        open(layout, 17);
        const QVector<ApplicationItem> items = Application_Items(v);
        ASSERT_TRUE(Application_Print(items));
        EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" stored longest")));
        QStringList named;
        for (const print::PrintCut& c : print::PrintCuts_Noted())
            if (c.value == v.base || c.value == v.specialUse)
                named << c.item;
        QStringList expected{QStringLiteral("使用の本拠地")};
        if (!ja)
            expected.prepend(QStringLiteral("特種車の用途"));
        std::sort(named.begin(), named.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(named, expected) << layout.toStdString() << ": the cut base location and special use named";
        // The name's and the address's lines are set smaller together (so that they hold what they can),
        // over no other item (PaperIsClean), as are the cut base location and special use; the other
        // values each inside its own box.
        QVector<std::pair<QString, QString>> printed;
        for (const ApplicationItem& i : items)
            if (!i.item.startsWith(QStringLiteral("保険契約者住所")) &&
                !i.item.startsWith(QStringLiteral("保険契約者氏名")) && i.text != v.base &&
                i.text != v.specialUse)
                printed.append({i.item, i.kind == ApplicationItem::Circle ? test::kFormBoxCircled : i.text});
        ASSERT_FALSE(rec.pages().isEmpty());
        EXPECT_TRUE(test::ValuesInTheirBoxes(rec.pages().first(), printed, print::insuranceFormBoxes(ja)))
            << layout.toStdString();
    }
}

// A name or an address longer than its lines hold at the layout's size takes all its lines down together
// before the last is cut: a 100-character address and a 70-character name, which the three (two) lines
// hold set smaller, are printed whole, nothing named as cut (the earlier lines stood at their size while
// the last was cut).
TEST_F(FormsPaper, BothApplicationsPrintANameAndAddressTheirLinesHoldSetSmallerWhole)
{
    for (const bool ja : {false, true}) {
        ApplicationValues v = widestApplication(ja);
        v.address = test::PaperDistinct(100);
        v.name = test::PaperDistinct(70, QStringLiteral("株式会社"));
        const QString layout = ja ? QStringLiteral("自賠責(JA)") : QStringLiteral("自賠責(標準)");
        rec.abortDoc();
        open(layout, 17);
        ASSERT_TRUE(Application_Print(Application_Items(v)));
        EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" lines set smaller together")));
        const QString joined = test::PaperJoined(rec.pages());
        EXPECT_TRUE(joined.contains(v.address)) << layout.toStdString() << ": the address whole";
        EXPECT_TRUE(joined.contains(v.name)) << layout.toStdString() << ": the name whole";
        for (const print::PrintCut& c : print::PrintCuts_Noted())
            EXPECT_FALSE(c.item.contains(QStringLiteral("保険契約者"))) << c.item.toStdString();
    }
}

// Each application's fills draw every item of its layout: the widest, then an address over two lines
// with a one-line name, the other relation to the cooperative and a chassis number of one item, then an
// address of one line.
TEST_F(FormsPaper, BothApplicationsFillsDrawEveryItemOfTheirLayouts)
{
    for (const bool ja : {false, true}) {
        const QString layout = ja ? QStringLiteral("自賠責(JA)") : QStringLiteral("自賠責(標準)");
        test::DrawnItems drawn(rec);
        for (int k = 0; k < 3; ++k) {
            ApplicationValues v = widestApplication(ja);
            if (k > 0) {
                v.address = test::PaperWide(k == 1 ? 30 : 16);
                v.name = test::PaperWide(17);
                v.relation = 0;
                v.chassis = QString(18, u'W');
            }
            open(layout, 17);
            ASSERT_TRUE(Application_Print(Application_Items(v)));
            EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" fill %1").arg(k)));
        }
        EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), layout));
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
    insurer.addressee = test::PaperWidest(print::Box::InsurerFormalName);
    insurer.agency = {test::PaperWide(20), test::PaperWide(20), QString(10, u'8'), QString(4, u'8')};
    TallySheet sheet;
    sheet.tally = &t;
    sheet.insurer = &insurer;
    sheet.remitDate = TallySheet_DateText(QDate(2028, 12, 28));
    // The remarks at what their box takes: every line printed whole, nothing noted as cut.
    const QStringList remarks = test::PaperWidestLines(print::Box::TallyRemarks);
    t.PageTexts = {QStringList(kTallyPageTexts)};
    t.PageTexts[0][0] = remarks.join(QStringLiteral("\r\n"));
    print::usePreviewTarget(rec);
    ASSERT_TRUE(TallySheet_Select());
    Page_Print(sheet, 1);
    EXPECT_TRUE(
        test::PaperIsClean(rec.finished(), rec.paper().sizeMm(), QStringLiteral("保険料集計表 widest")));
    const auto remarksCut = [] {
        const QVector<print::PrintCut>& cuts = print::PrintCuts_Noted();
        return std::any_of(cuts.begin(), cuts.end(),
                           [](const print::PrintCut& c) { return c.item == QStringLiteral("備考"); });
    };
    EXPECT_FALSE(remarksCut());
    // The formal name at what its boxes take is printed whole before 「  御中」 (PaperIsClean sees the
    // addressee with its 「御中」, no widest value of its own).
    for (const print::PrintCut& c : print::PrintCuts_Noted())
        EXPECT_NE(c.item, QStringLiteral("宛先"))
            << c.printed.toStdString() << " of " << c.value.toStdString();
    for (const QString& line : remarks)
        EXPECT_TRUE(test::PaperJoined(rec.finished()).contains(line));
    // The agency lines and the addressee at what the insurer master's boxes take, and at the longest an
    // older database holds: whole, or their cut named.
    EXPECT_TRUE(test::ValuesWholeOrNamed(rec.finished(), {insurer.agency[0], insurer.addressee},
                                         QStringLiteral("保険料集計表 widest")));
    insurer.addressee = test::PaperWide(test::kStoredLongestName);
    insurer.agency[0] = test::PaperWide(40);
    // Remarks stored longer than the box takes (six lines of 40): what finds no slot is named as cut.
    t.PageTexts[0][0] = QStringList(6, test::PaperWide(40)).join(QStringLiteral("\r\n"));
    print::usePreviewTarget(rec);
    ASSERT_TRUE(TallySheet_Select());
    Page_Print(sheet, 1);
    EXPECT_TRUE(test::PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                   QStringLiteral("保険料集計表 stored longest")));
    EXPECT_TRUE(test::ValuesWholeOrNamed(rec.finished(), {insurer.agency[0], insurer.addressee},
                                         QStringLiteral("保険料集計表 stored longest")));
    EXPECT_TRUE(remarksCut());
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
