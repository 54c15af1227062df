// The chart, the diagnosis sheets and the instruction sheet on paper: every value at its widest (the
// longest text its field takes, the largest number its format shows) and every value empty, printed on
// the shipped layouts through the recording target, with no text over another, over a rule or off the
// paper.
#include "print/diagnosis_layout.h"
#include "print/layout_set.h"
#include "print/print_cuts.h"
#include "print/report_layouts.h"
#include "reports/chart/karte_print.h"
#include "reports/diagnosis/sindan_print.h"
#include "reports/diagnosis/vintra_header.h"
#include "reports/diagnosis/vintra_sheets.h"
#include "reports/instruction/siji_load.h"
#include "reports/instruction/siji_print.h"
#include "reports/karte_fixture.h"
#include "service/screens/skr_sheet.h"
#include "settings/item_lists.h"
#include "store/code_tables.h"
#include "store/job_db.h"
#include "support/form_box_check.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"

namespace lm::test
{
namespace
{

using namespace reports;

// Half-width text of n letters or digits.
QString narrowText(int n, QChar c = u'W')
{
    return QString(n, c);
}

class ChartPaper : public KarteTest
{
protected:
    void SetUp() override
    {
        KarteTest::SetUp();
        shippedLayout(QStringLiteral("カルテ(白紙A4縦)"));
        shippedLayout(QStringLiteral("カルテ(ヴァントレル)"));
        print::usePreviewTarget(rec);
    }
    // The customer and vehicle page with every field at the longest its screen field or its column takes.
    static KartePrint widest()
    {
        KartePrint p;
        KartePage& g = p.page;
        p.regNo = QStringLiteral("尾張小牧 330 あ 12-34");
        g.imText1[8] = test::PaperWidest(print::Box::CarName); // maker (code list name)
        g.imText1[9] = narrowText(20);                         // model
        g.imText1[13] = QStringLiteral("88888");
        g.imText1[21] = QStringLiteral("8888");
        g.imText1[10] = narrowText(20);                           // chassis
        g.imText2[8] = test::PaperWidest(print::Box::CommonName); // common name
        g.imText1[11] = narrowText(24);                           // engine
        g.imText1[20] = QStringLiteral("88.888");
        g.date1 = {QDate(2028, 12, 28), QDate(2028, 12, 1), QDate(2028, 12, 28)};
        g.imText1[17] = test::PaperWide(25); // user, 50 bytes
        g.imText1[19] = test::PaperWide(50); // user's address, 100 bytes
        g.imText1[14] = test::PaperWide(25);
        g.imText1[16] = test::PaperWide(50);
        g.imText2[5] = QStringLiteral("888-8888888");
        g.imText2[6] = narrowText(16, u'8');
        g.imText2[7] = narrowText(50, u'w');
        g.imText2[0] = test::PaperWide(20); // insurer
        g.imText2[1] = narrowText(20, u'8');
        g.imText2[2] = QStringLiteral("令和 10年12月28日 ～ 令和 13年12月28日");
        g.insurance = {QDate(2028, 12, 28), QDate(2031, 12, 28)};
        g.imText2[3] = narrowText(10, u'8');
        g.imText2[4] = QStringLiteral("有");
        for (int i = 0; i < 12; ++i)
            g.date2[size_t(i)] = QDate(2028, 12, 28);
        for (int i = 0; i < 5; ++i)
            g.mileage[size_t(i)] = 9999999;
        QStringList memo;
        for (int i = 0; i < 45; ++i)
            memo << test::PaperWide(50);
        g.memo = memo.join(QStringLiteral("\r\n"));
        p.lastReception = QStringLiteral("令和10年12月28日");
        p.shop = test::PaperWide(20);
        p.receptionist = test::PaperWide(20);
        for (int i = 0; i < 5; ++i)
            p.choice.work[size_t(i)] = p.choice.inspection[size_t(i)] = true;
        return p;
    }
    // A visit page with 60 work and parts lines of the longest name, every tyre and pad at its widest.
    static KarteVisitPage widestVisit()
    {
        KarteVisitPage v;
        v.visit = 0;
        v.date = QDate(2028, 12, 28);
        v.mileage = 9999999;
        for (int r = 0; r < 60; ++r) {
            v.work.append({r + 1, QStringLiteral("W"), test::PaperWide(40), 0, QStringLiteral("○")});
            v.parts.append({r + 1, QStringLiteral("P"), test::PaperWide(40), 99.9f, QStringLiteral("A")});
        }
        // The 40th part line not used: the lines after it still do not print below the list.
        v.parts[39].quantity = 0;
        for (int w = 0; w < 8; ++w) {
            v.kensa.タイヤ溝[size_t(w)] = v.kensa.タイヤ溝[size_t(w + 8)] = 88.8f;
            v.kensa.パッド残り[size_t(w)] = 88.8f;
        }
        v.kensa.Wタイヤ = {1, 1, 1, 1};
        v.marks = {QStringLiteral("○"),  QStringLiteral("×"),  QStringLiteral("△"),
                   QStringLiteral("／"), QStringLiteral("○"),  QStringLiteral("×"),
                   QStringLiteral("△"),  QStringLiteral("／"), QStringLiteral("○")};
        v.cert.certNo = narrowText(10, u'8');
        v.cert.stickerIssued = QStringLiteral("有");
        v.cert.certDate = v.cert.stickerDate = v.cert.applicationDate = QDate(2028, 12, 28);
        return v;
    }
    void check(const KartePrint& p, int pageNo, const KarteVisitPage* v, const QString& name)
    {
        ASSERT_EQ(Karte_PrintPage(p, pageNo, pageNo ? QStringLiteral("お客様控") : QString(), v),
                  service::SheetPrinted::Printed);
        EXPECT_TRUE(PaperIsClean(rec, name));
        // The first page's plate and chassis number are drawn whole.
        if (pageNo == 0 && !p.regNo.isEmpty()) {
            EXPECT_TRUE(ValuesDrawnWhole(rec.finished(), {p.regNo, p.page.imText1[10]}, name));
        }
    }
};

TEST_F(ChartPaper, EveryPageAtItsWidestAndEmptiestOnBothPapers)
{
    for (const bool dup : {false, true}) {
        KartePrint p = widest();
        p.dupForm = dup;
        p.layout = dup ? QStringLiteral("カルテ(ヴァントレル)") : QStringLiteral("カルテ(白紙A4縦)");
        const QString paper = p.layout;
        DrawnItems drawn(rec);
        check(p, 0, nullptr, paper + QStringLiteral(" 1枚目 widest"));
        // The maker and the common name at the most their masters take print whole.
        EXPECT_TRUE(ValuesDrawnWhole(rec.finished(), {p.page.imText1[8], p.page.imText2[8]}, paper));
        const KarteVisitPage v = widestVisit();
        check(p, 1, &v, paper + QStringLiteral(" 2枚目 widest"));
        // The two pages at their widest draw every item of the chart's layout.
        EXPECT_TRUE(EveryItemDrawn(drawn.names(), paper));
        QStringList notices;
        for (const printer::PrintOp& op : rec.finished().value(0))
            if (op.kind == printer::PrintOp::Text && op.text.contains(QStringLiteral("この他に")))
                notices << op.text;
        EXPECT_EQ(notices,
                  QStringList({QStringLiteral("＊＊＊＊＊＊＊　この他に２１点あり　＊＊＊＊＊＊＊"),
                               QStringLiteral("＊＊＊＊＊＊＊　この他に２０点あり　＊＊＊＊＊＊＊")}));
        KartePrint empty;
        empty.dupForm = dup;
        empty.layout = p.layout;
        check(empty, 0, nullptr, paper + QStringLiteral(" 1枚目 empty"));
        const KarteVisitPage none;
        check(empty, 1, &none, paper + QStringLiteral(" 2枚目 empty"));
    }
}

// The longest values an older database holds (boxes and masters took any length before their limits): the
// names and addresses, the insurer, shop and clerk from their masters, the common name and the work and
// parts lines, each fitted to its item and the cut named, never over another item or off the paper.
TEST_F(ChartPaper, EveryPageFitsTheLongestStoredValues)
{
    for (const bool dup : {false, true}) {
        KartePrint p = widest();
        p.dupForm = dup;
        p.layout = dup ? QStringLiteral("カルテ(ヴァントレル)") : QStringLiteral("カルテ(白紙A4縦)");
        KartePage& g = p.page;
        g.imText1[14] = g.imText1[17] = test::PaperDistinct(test::kStoredLongestName);
        g.imText1[16] = g.imText1[19] = test::PaperDistinct(test::kStoredLongestAddress);
        g.imText2[0] = g.imText2[8] = test::PaperWide(40);
        g.imText1[8] = test::PaperDistinct(40, QStringLiteral("車名"));
        p.shop = p.receptionist = test::PaperWide(40);
        KarteVisitPage v = widestVisit();
        for (KarteGridRow& line : v.work)
            line.text = test::PaperWide(test::kStoredLongestName);
        for (KarteGridRow& line : v.parts)
            line.text = test::PaperWide(test::kStoredLongestName);
        const QString paper = p.layout + QStringLiteral(" stored longest");
        check(p, 0, nullptr, paper + QStringLiteral(" 1枚目"));
        EXPECT_TRUE(ValuesWholeOrNamed(
            rec.finished(), {g.imText1[17], g.imText1[19], g.imText2[0], g.imText2[8], g.imText1[8], p.shop},
            paper));
        check(p, 1, &v, paper + QStringLiteral(" 2枚目"));
        EXPECT_TRUE(ValuesWholeOrNamed(rec.finished(), {v.work[0].text}, paper));
    }
}

// The visit history of the first page: a slot of a visit that never happened prints nothing, neither a
// mileage of 0 nor "未 発 行".
TEST_F(ChartPaper, AnEmptyVisitSlotPrintsNothing)
{
    KartePrint p;
    p.layout = QStringLiteral("カルテ(白紙A4縦)");
    p.page.date2[0] = QDate(2024, 6, 1);
    p.page.mileage[0] = 45678;
    ASSERT_EQ(Karte_PrintPage(p, 0, QString(), nullptr), service::SheetPrinted::Printed);
    QStringList texts;
    for (const printer::PrintOp& op : rec.finished().value(0))
        if (op.kind == printer::PrintOp::Text)
            texts << op.text;
    EXPECT_EQ(texts.count(QStringLiteral("未 発 行")), 1) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("0㎞"))) << texts.join(u'|').toStdString();
}

class SheetsPaper : public ReportsTest
{
protected:
    // The records of a job with every text at the longest its field takes and every number at its largest.
    static void widestRecords(Job& j)
    {
        test::PaperWidest_Contact(j.customer);
        j.customer.受付日[0] = j.customer.受付日[1] = QDateTime(QDate(2028, 12, 28), QTime());
        j.vehicle.車台番号 = narrowText(20);
        j.vehicle.走行距離[0] = j.vehicle.走行距離[1] = 999999;
        j.vehicle.初度登録 = QDateTime(QDate(2028, 12, 1), QTime());
        j.vehicle.車検満了日 = QDateTime(QDate(2028, 12, 28), QTime());
        test::PaperWidest_Model(j.model);
        j.kensa.入検目視 = QString(140, QChar(u'ﾚ'));
        j.kensa.OBD診断入検目視 = QStringLiteral("ﾚ");
        test::PaperWidest_Checks(j.kensa);
        for (int r = 0; r < 60; ++r) {
            j.work.区分[size_t(r)] = r % 2 ? QStringLiteral("C") : QString();
            j.work.コード[size_t(r)] = narrowText(15, u'8');
            j.work.指示名[size_t(r)] = test::PaperWidest(print::Box::WorkName);
            j.work.処置[size_t(r)] = QStringLiteral("_");
            j.parts.区分[size_t(r)] = QStringLiteral("A");
            j.parts.コード[size_t(r)] = narrowText(15, u'8');
            j.parts.部品名[size_t(r)] = test::PaperWidest(print::Box::PartName);
            j.parts.数量[size_t(r)] = 99.9f;
        }
    }
    // The diagnosis sheet's job of CarA at the completion stage from the records of `r`.
    static SindanJob diagnosisJob(const Job& r)
    {
        SindanJob j;
        j.carId = CarA;
        j.stage = 1;
        j.index = r.index;
        j.customer = r.customer;
        j.vehicle = r.vehicle;
        j.model = r.model;
        j.kensa = r.kensa;
        j.parts = r.parts;
        j.layout = QStringLiteral("愛車診断");
        j.paper = QStringLiteral("愛車診断書");
        return j;
    }
};

TEST_F(SheetsPaper, TheDiagnosisSheetAtItsWidestAndEmptiestInEveryHeaderStyle)
{
    shippedLayout(QStringLiteral("愛車診断"));
    Job widest = sampleJob(0);
    widestRecords(widest);
    DrawnItems items(rec);
    for (const bool full : {true, false}) {
        const Job& r = full ? widest : Job{};
        SindanJob j = diagnosisJob(r);
        j.index.進捗状況1 = full ? -1 : 0;
        if (full) {
            // Every line test of the completion set measured and passed.
            j.kensa.判定[1] = 0x55555555;
            j.work.JudgeText = {test::PaperWide(4), test::PaperWide(4), test::PaperWide(4),
                                test::PaperWide(4), test::PaperWide(4), test::PaperWide(4)};
            for (int n = 0; n < 30; ++n)
                j.partsList.append({test::PaperWide(40), QStringLiteral("99.9")});
            j.values = Sindan_Values(j.kensa, j.model, 1, 1);
        }
        // The three header styles at the widest, then the plain header once more with the other sides of
        // the line's values (out, down, right), a diesel's smoke, a dipped beam without its cut-off and an
        // address that fits its one line.
        for (const int pass : {0, 1, 2, 3}) {
            const int mode = pass == 3 ? 2 : pass;
            if (full) {
                const float side = pass == 3 ? -1.0f : 1.0f;
                j.values.ssValue = 9.9f * side;
                j.values.hltRightUD = j.values.hltLeftUD = j.values.hltRightLR = j.values.hltLeftLR =
                    99.9f * side;
                j.values.judgeTopBits = pass == 3 ? 0xC0000000u : 0x80000000u;
                j.model.・エンジン = pass == 3 ? 3 : r.model.・エンジン;
                j.model.排気量kw = pass == 3 ? 0 : r.model.排気量kw;
                j.measKeySt[5] = pass == 3 ? 2 : 0; // the smoke measured by the meter
                // The fitted header puts an address split at its three blanks on its first line and the
                // rest on the lines below.
                const QString address = pass == 3   ? test::PaperWide(25)
                                        : pass == 1 ? QStringLiteral("東京都   ") + test::PaperWide(44)
                                                    : r.customer.依頼者住所;
                j.customer.依頼者住所 = j.customer.使用者住所 = address;
            }
            SindanSheet s = SindanSheet::current(j);
            s.vintraMode = mode;
            if (full) {
                s.phones = {narrowText(13, u'8'), narrowText(13, u'8'), narrowText(13, u'8')};
                s.plate = QStringLiteral("尾張小牧 330 あ 12-34");
                s.carName = test::PaperWide(20);
                s.model = narrowText(20);
                s.totalKm = QStringLiteral("999999");
                s.chassis = narrowText(20);
                s.annual = 9999999;
                s.wear.fill(88.8);
                s.companies = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                               test::PaperWide(30), test::PaperWide(30)};
                s.mechanicShown = true;
                s.mechanics = {test::PaperWide(10), test::PaperWide(10), test::PaperWide(10)};
                s.mechanicTags = Sindan_MechanicTags(s.mechanics);
            }
            print::usePreviewTarget(rec);
            ASSERT_EQ(Sindan_SheetPrint(s), service::SheetPrinted::Printed);
            EXPECT_TRUE(
                PaperIsClean(rec, QStringLiteral("愛車診断 pass %1 %2")
                                      .arg(pass)
                                      .arg(full ? QStringLiteral("widest") : QStringLiteral("empty"))));
        }
        if (!full)
            continue;
        // The service diagnosis prints on the same layout: the visual items with their marks and
        // treatments, the schedule's lines with their amounts and the total with its tax word.
        print::Layout_Load(QStringLiteral("愛車診断"), false);
        service::SkrSheet sk;
        for (const QString& name : LayoutItems_Names())
            if (name.endsWith(QStringLiteral("(処置)")))
                sk.itemNames << name.chopped(4);
        sk.marks.fill(QStringLiteral("ﾚ"));
        sk.treatments.fill(QStringLiteral("_"));
        sk.serviceData = sk.difficulty = sk.vehicleClass = true;
        for (int r = 0; r < 26; ++r) {
            service::SkrSheetLine l;
            l.name = test::PaperWide(40);
            l.state = 1;
            l.due = QDate(2028, 12, 28);
            l.labour = l.cost = l.amount = 9999999;
            l.time = 999.9;
            l.qtyText = QStringLiteral("999");
            l.qty = 999;
            sk.lines << l;
        }
        sk.total = QStringLiteral("99,999,999");
        print::usePreviewTarget(rec);
        ASSERT_EQ(service::Skr_SheetPrint(sk), service::SheetPrinted::Printed);
        EXPECT_TRUE(PaperIsClean(rec, QStringLiteral("愛車診断 service diagnosis")));
        EXPECT_TRUE(EveryItemDrawn(items.names(), QStringLiteral("愛車診断"),
                                   print::DiagnosisLayout_UnfilledItems()));
    }
}

// The longest names and addresses an older database holds (boxes and masters took any length before their
// limits) on the diagnosis sheet in each header style: fitted to their items, never over another item or
// off the paper.
TEST_F(SheetsPaper, TheDiagnosisSheetFitsTheLongestStoredNamesAndAddresses)
{
    shippedLayout(QStringLiteral("愛車診断"));
    Job r = sampleJob(0);
    widestRecords(r);
    test::PaperStoredLongest_Contact(r.customer);
    for (const bool split : {false, true}) {
        if (split) {
            // Split at three blanks: the head on the first item, a long rest over the lines below.
            r.customer.依頼者 = r.customer.使用者 =
                test::PaperWide(2) + QStringLiteral("   ") + test::PaperWide(test::kStoredLongestName);
            r.customer.依頼者住所 = r.customer.使用者住所 =
                QStringLiteral("東京都   ") + test::PaperWide(test::kStoredLongestAddress);
        }
        SindanJob j = diagnosisJob(r);
        j.values = Sindan_Values(j.kensa, j.model, 1, 1);
        for (const int mode : {0, 1, 2}) {
            SindanSheet s = SindanSheet::current(j);
            s.vintraMode = mode;
            s.carName = test::PaperWide(20);
            s.companies = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                           test::PaperWide(30)};
            print::usePreviewTarget(rec);
            ASSERT_EQ(Sindan_SheetPrint(s), service::SheetPrinted::Printed);
            EXPECT_TRUE(PaperIsClean(rec, QStringLiteral("愛車診断 stored longest, header %1%2")
                                              .arg(mode)
                                              .arg(split ? QStringLiteral(" split") : QString())));
        }
    }
}

TEST_F(SheetsPaper, TheOlderFamilysDiagnosisAndScheduleSheetsAtTheirWidestAndEmptiest)
{
    shippedLayout(QStringLiteral("愛車診断(診断)"));
    shippedLayout(QStringLiteral("愛車診断(整備)"));
    Job widest = sampleJob(0);
    widestRecords(widest);
    for (const bool full : {true, false}) {
        VintraHeaderInput in;
        VintraHeaderSettings hs;
        VintraJudges judges;
        VintraDiagnosis d;
        VintraScheduleParts parts;
        if (full) {
            in.carIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
            in.totalKm = in.yearAvgKm = 9999999;
            in.customer = widest.customer;
            in.vehicle = widest.vehicle;
            in.model = widest.model;
            hs.companies = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                            test::PaperWide(30), test::PaperWide(30)};
            judges = {test::PaperWide(4), test::PaperWide(4), test::PaperWide(4),
                      test::PaperWide(4), test::PaperWide(4), test::PaperWide(4)};
            print::Layout_Load(QStringLiteral("愛車診断(診断)"), false);
            // The visual-check items: every item of the layout but the sheet's own.
            QStringList own;
            for (const print::LayoutItemName& n : print::olderDiagnosisItemNames(false, {}))
                own << n.name;
            for (int i = 1; i <= print::loadedLayout().LayoutCount; ++i)
                if (const QString name = print::loadedLayout().LayoutName[i].trimmed(); !own.contains(name))
                    d.itemNames << name;
            for (int i = 0; i < d.itemNames.size(); ++i) {
                d.firstMarks << QStringLiteral("×");
                d.secondMarks << QStringLiteral("△");
            }
            for (VintraWear& w : d.wear)
                w = {88.8, QStringLiteral("88.8")};
            d.inCharge = test::PaperWide(10);
            for (int f = 0; f < 24; ++f) {
                parts.inUse << true;
                parts.names << test::PaperWide(20);
                parts.states << (f % 6);
                parts.due << env::today().addMonths(f - 3);
            }
        }
        const QString suffix = full ? QStringLiteral(" widest") : QStringLiteral(" empty");
        // The header at its widest, and at full a short one (each value on its one item) and one whose
        // name and address a run of three blanks splits (the head on the first item, the rest over the
        // chain).
        std::vector<VintraHeaderInput> headers = {in};
        if (full) {
            VintraHeaderInput shortHeader = in;
            shortHeader.customer.依頼者 = QStringLiteral("見本");
            shortHeader.customer.依頼者住所 = QStringLiteral("東京都");
            shortHeader.model.型式 = QStringLiteral("DBA-XYZ1");
            headers.push_back(shortHeader);
            // With a car name of the list too long for its one item, which goes over its two lines.
            VintraHeaderInput split = in;
            split.customer.依頼者 = test::PaperWide(1) + QStringLiteral("   ") + test::PaperWide(21);
            split.customer.依頼者住所 = test::PaperWide(1) + QStringLiteral("   ") + test::PaperWide(46);
            const CodeTableDecl* carNames = CodeTable_Find(QStringLiteral("車名"));
            ASSERT_NE(carNames, nullptr);
            {
                auto db = dao::Database::open(storeState().DataBaseDir + u'/' + carNames->database, false);
                db->execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (?, ?)")
                                .arg(carNames->table, carNames->codeColumn, carNames->nameColumn),
                            {98, test::PaperWide(20)});
                db->close();
            }
            split.model.車名コード = 98;
            headers.push_back(split);
        }
        // The items the sheets drew, by layout: the diagnosis sheet's and the schedule's two sheets'.
        QSet<QString> drawnOn[2];
        for (int sheet = 0; sheet < 3; ++sheet)
            for (size_t h = 0; h < headers.size(); ++h) {
                const QString layout =
                    sheet == 0 ? QStringLiteral("愛車診断(診断)") : QStringLiteral("愛車診断(整備)");
                print::Layout_Load(layout, false);
                openRecorder();
                DrawnItems drawn(rec);
                if (sheet == 2)
                    Print_Header2(headers[h], hs);
                else
                    Print_Header1(headers[h], hs);
                if (sheet == 0)
                    Print_Diagnosis1(d, judges);
                else if (sheet == 1)
                    Print_Schedule1(d.inCharge, parts, 2, judges);
                else
                    Print_Schedule2(parts, 1, judges);
                const char* names[3] = {"愛車診断(診断)", "愛車診断(整備) 1", "愛車診断(整備) 2"};
                EXPECT_TRUE(PaperIsClean(rec, QString::fromUtf8(names[sheet]) + suffix +
                                                  (h > 0 ? QStringLiteral(" header %1").arg(h) : QString())));
                drawnOn[sheet == 0 ? 0 : 1].unite(drawn.names());
            }
        // At their widest the diagnosis sheet and the schedule's two sheets between them draw every item
        // of their layout, but those the header never fills.
        if (full)
            for (int l = 0; l < 2; ++l) {
                print::Layout_Load(
                    l == 0 ? QStringLiteral("愛車診断(診断)") : QStringLiteral("愛車診断(整備)"), false);
                EXPECT_TRUE(EveryItemDrawn(
                    drawnOn[l], l == 0 ? QStringLiteral("愛車診断(診断)") : QStringLiteral("愛車診断(整備)"),
                    print::OlderDiagnosisLayout_UnfilledItems()));
            }
    }
}

// The older family's headers with the longest names and addresses an older database holds, whole and
// split at three blanks: fitted to their chains, never over another item or off the paper.
TEST_F(SheetsPaper, TheOlderFamilysHeadersFitTheLongestStoredNamesAndAddresses)
{
    shippedLayout(QStringLiteral("愛車診断(診断)"));
    shippedLayout(QStringLiteral("愛車診断(整備)"));
    Job widest = sampleJob(0);
    widestRecords(widest);
    VintraHeaderInput in;
    in.carIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
    in.totalKm = in.yearAvgKm = 9999999;
    in.customer = widest.customer;
    in.vehicle = widest.vehicle;
    in.model = widest.model;
    test::PaperStoredLongest_Contact(in.customer);
    VintraHeaderInput split = in;
    split.customer.依頼者 =
        test::PaperWide(2) + QStringLiteral("   ") + test::PaperWide(test::kStoredLongestName);
    split.customer.依頼者住所 = QStringLiteral("東京都   ") + test::PaperWide(test::kStoredLongestAddress);
    VintraHeaderSettings hs;
    hs.companies = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                    test::PaperWide(30)};
    for (const QString& layout : {QStringLiteral("愛車診断(診断)"), QStringLiteral("愛車診断(整備)")})
        for (const VintraHeaderInput* h : {&in, &split}) {
            print::Layout_Load(layout, false);
            openRecorder();
            Print_Header1(*h, hs);
            EXPECT_TRUE(PaperIsClean(rec, layout + QStringLiteral(" stored longest") +
                                              (h == &split ? QStringLiteral(", split") : QString())));
        }
}

// A work-instruction sheet: its record-book kind (0 to 4) and regulation edition (1 to 4).
struct InstructionCase {
    int kind, version;
};

// Every kind in every edition that has an item list for it.
std::vector<InstructionCase> everyInstructionSheet()
{
    std::vector<InstructionCase> out;
    for (int version = 1; version <= 4; ++version)
        for (int kind = 0; kind <= 4; ++kind)
            if (!settings::instructionItemListName(kind, version).isEmpty())
                out.push_back({kind, version});
    return out;
}

// How a sheet is filled: nothing, every value at its widest, or every value at its widest at the items
// that the print settings choose instead (the address, the chassis number and the model on one line, the
// reception shop in the margin, the workshop's lines, the form kind's request lines and remarks with the
// expiry in the remarks column, the interim measure's strikes).
// StoredLongest: the widest with the longest names, addresses and line names an older database holds.
enum class SheetFill { Empty, Widest, OtherItems, StoredLongest };

// Changes the loaded sheet, its inputs and its print settings before the print.
using SheetAlter = std::function<void(SijiJob&, SijiInputs&, SijiPrintSettings&)>;

// The work-instruction sheets, loaded from the job's records as their screen loads them.
class InstructionSheets : public SheetsPaper
{
protected:
    // Prints the sheet of `sheet` in `fill`, changed by `alter`; the layout's name.
    QString printSheet(const InstructionCase& sheet, SheetFill fill, const SheetAlter& alter = {})
    {
        const int kind = sheet.kind;
        const bool full = fill != SheetFill::Empty, other = fill == SheetFill::OtherItems;
        writeFile(settings::paths().DataDir + QStringLiteral("/PRTINIT.ini"),
                  cp932::encode(QStringLiteral("[印字条件1]\r\n記録簿バージョン=%1\r\n").arg(sheet.version)));
        settings::PrtIni_Read();
        const QString layout = print::instructionLayoutName(kind, sheet.version, 0);
        shippedLayout(layout);
        Job j = sampleJob(kind);
        if (full)
            widestRecords(j);
        if (fill == SheetFill::StoredLongest) {
            test::PaperStoredLongest_Contact(j.customer);
            for (QString& name : j.work.指示名)
                name = storedWorkName();
            for (QString& name : j.parts.部品名)
                name = storedPartName();
        }
        if (!full)
            j.customer = KokyakuRec{}, j.customer.車両ID = CarA;
        if (!jobAdded_)
            addJob(j); // one job for every fill of a test
        jobAdded_ = true;
        SijiJob job;
        job.carId = CarA;
        EXPECT_EQ(Siji_Load(job, SijiScreenSettings::current(), {}).end, ScreenEnd::Stay)
            << messages().join(u'\n').toStdString();
        AllDB_Close();
        EXPECT_EQ(job.layout, layout);
        // Without the job's own requests the form kind's request lines print.
        if (other)
            job.work.区分.fill(QString());
        SijiInputs in = Siji_InitialInputs(job, SijiScreenSettings::current());
        if (full) {
            in.mileage = 9999999;
            in.other = test::PaperWide(30);
            in.otherEnabled = true;
            in.tanksEnabled = true;
            in.tankCount = 9;
            in.tankCap1 = in.tankCap2 = 9999;
        }
        SijiPrintSettings s = SijiPrintSettings::current();
        if (other) {
            recordbook::BookSettings& b = s.book;
            b.ShopNameMargin = b.UpperAddressOneLine = b.ChassisOneLine = b.ModelOneLine = 1;
            b.ExpiryPlace = b.LargeSpecialInterim = 1;
            b.KirokuboCompany = {test::PaperWide(20), test::PaperWide(20), test::PaperWide(20),
                                 test::PaperWide(20), test::PaperWide(20)};
            // The expiry takes the remarks' first line, the remarks start on the second.
            b.RemarkLines[size_t(kind)] = QStringList(10, test::PaperWide(40));
            b.RequestLines[size_t(kind)] = QStringList(15, test::PaperWide(30));
            job.index.受付店舗 = test::PaperWide(20);
        }
        if (alter)
            alter(job, in, s);
        print::usePreviewTarget(rec);
        EXPECT_EQ(Siji_SheetPrint(job, in, s, false), service::SheetPrinted::Printed);
        return layout;
    }

    // The longest stored line names, each other than the names and addresses, so that a check finds
    // each by itself.
    static QString storedWorkName()
    {
        return test::PaperDistinct(test::kStoredLongestName, QStringLiteral("作業"));
    }
    static QString storedPartName()
    {
        return test::PaperDistinct(test::kStoredLongestName, QStringLiteral("部品"));
    }
    static QString storedCarName() { return test::PaperDistinct(40, QStringLiteral("車名")); }
    static QString storedModel() { return QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA98"); }

private:
    bool jobAdded_ = false;
};

// The work-instruction sheet of every record-book kind and edition in each fill.
class InstructionPaper : public InstructionSheets,
                         public ::testing::WithParamInterface<std::tuple<InstructionCase, SheetFill>>
{
};

TEST_P(InstructionPaper, TheSheetKeepsEveryValueInItsRoom)
{
    const auto [sheet, fill] = GetParam();
    const int kind = sheet.kind;
    const bool full = fill != SheetFill::Empty, other = fill == SheetFill::OtherItems;
    DrawnItems drawn(rec);
    // The maker at the most its master takes, the model at the most its boxes take; an older master's
    // longer ones in the stored-longest fill.
    const SheetAlter car = [fill](SijiJob& job, SijiInputs&, SijiPrintSettings&) {
        const bool longest = fill == SheetFill::StoredLongest;
        job.carName = longest ? storedCarName() : test::PaperWidest(print::Box::CarName);
        job.model.型式 = longest ? storedModel() : test::PaperWidest(print::Box::CarModelType);
    };
    const QString layout = printSheet(sheet, fill, full ? car : SheetAlter{});
    ASSERT_FALSE(::testing::Test::HasFailure());
    const QString name = layout + (fill == SheetFill::Empty           ? QStringLiteral(" empty")
                                   : fill == SheetFill::Widest        ? QStringLiteral(" widest")
                                   : fill == SheetFill::StoredLongest ? QStringLiteral(" stored longest")
                                                                      : QStringLiteral(" other items"));
    EXPECT_TRUE(PaperIsClean(rec, name));
    // The names and addresses, at their boxes' widest and at the longest stored, are drawn whole or their
    // cut is named.
    if (fill == SheetFill::Widest || fill == SheetFill::StoredLongest) {
        const bool longest = fill == SheetFill::StoredLongest;
        EXPECT_TRUE(ValuesWholeOrNamed(
            rec.finished(),
            {test::PaperWide(longest ? test::kStoredLongestName
                                     : print::Box_Limit(print::Box::CustomerName).chars),
             test::PaperWide(longest ? test::kStoredLongestAddress
                                     : print::Box_Limit(print::Box::CustomerAddress).chars)},
            name));
        if (longest) {
            EXPECT_TRUE(ValuesWholeOrNamed(rec.finished(), {storedWorkName(), storedPartName()}, name));
        }
        // The maker and the model where the sheet prints them: whole at their widest, fitted and named
        // when longer.
        const auto prints = [&](const QString& stem) {
            return std::any_of(drawn.names().begin(), drawn.names().end(),
                               [&](const QString& n) { return n.startsWith(stem); });
        };
        QStringList car;
        if (prints(QStringLiteral("車名")))
            car << (longest ? storedCarName() : test::PaperWidest(print::Box::CarName));
        if (prints(QStringLiteral("型式1")) || prints(QStringLiteral("型式2")) ||
            drawn.names().contains(QStringLiteral("型式")))
            car << (longest ? storedModel() : test::PaperWidest(print::Box::CarModelType));
        EXPECT_FALSE(car.isEmpty()) << name.toStdString();
        EXPECT_TRUE(longest ? ValuesWholeOrNamed(rec.finished(), car, name)
                            : ValuesDrawnWhole(rec.finished(), car, name));
    }
    // The chassis number and the mileage a reader takes from the sheet are drawn whole.
    if (full) {
        EXPECT_TRUE(ValuesDrawnWhole(rec.finished(), {narrowText(20), QStringLiteral("9999999")}, name));
        // So is the expiry, where the sheet prints it.
        if (std::any_of(drawn.names().begin(), drawn.names().end(),
                        [](const QString& n) { return n.startsWith(QStringLiteral("有効期間満了日")); })) {
            EXPECT_TRUE(DatesDrawnWhole(rec.finished(), {QDate(2028, 12, 28)}, name));
        }
    }
    // Every value in its box of the sheet, every box on the A3 paper.
    QString error;
    const print::ShippedLayout* shipped = print::shippedLayout(layout);
    ASSERT_NE(shipped, nullptr);
    const QVector<print::FormBox> boxes =
        print::LayoutSet_FormBoxes(*shipped, QStringLiteral(LM_SHIPPED_DATA_DIR), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(rec.finished().isEmpty());
    EXPECT_TRUE(TextsInTheirItemsBoxes(rec.finished().first(), boxes)) << name.toStdString();
    const QRectF a3(0, 0, 297, 420);
    QHash<QString, print::FormBox> boxOf;
    for (const print::FormBox& b : boxes) {
        EXPECT_TRUE(a3.contains(b.box)) << b.item.toStdString();
        boxOf.insert(b.item, b);
    }
    // A mark or a "○" keeps its item's size: its cell holds it whole.
    QSet<QString> printed;
    for (const printer::PrintOp& op : rec.finished().first())
        for (const QString& item : FormBox_ItemsOf(op)) {
            printed.insert(item);
            if (boxOf.value(item).mark && op.kind == printer::PrintOp::Text) {
                EXPECT_GE(op.style.fontSize, boxOf.value(item).size - 0.01)
                    << item.toStdString() << " \"" << op.text.toStdString() << "\"";
            }
        }
    // The settings' items took their values.
    if (other) {
        QStringList chosen = {
            QStringLiteral("受付店舗"), QStringLiteral("使用者住所"), QStringLiteral("車台番号"),
            QStringLiteral("型式"),     QStringLiteral("会社名5"),    QStringLiteral("依頼欄15"),
            QStringLiteral("備考欄2"),  QStringLiteral("備考欄10"),   QStringLiteral("有効期間満了日(備考)")};
        if (kind == 1)
            chosen << QStringLiteral("ブローバイ・ガス還元装置の配管の損傷(＝)");
        for (const QString& item : chosen)
            EXPECT_TRUE(printed.contains(item)) << item.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("備考欄1")));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndEdition, InstructionPaper,
                         ::testing::Combine(::testing::ValuesIn(everyInstructionSheet()),
                                            ::testing::Values(SheetFill::Empty, SheetFill::Widest,
                                                              SheetFill::OtherItems,
                                                              SheetFill::StoredLongest)),
                         [](const ::testing::TestParamInfo<std::tuple<InstructionCase, SheetFill>>& info) {
                             const InstructionCase& c = std::get<0>(info.param);
                             const SheetFill f = std::get<1>(info.param);
                             return "kind" + std::to_string(c.kind) + "_v" + std::to_string(c.version) +
                                    (f == SheetFill::Empty           ? "_empty"
                                     : f == SheetFill::Widest        ? "_widest"
                                     : f == SheetFill::StoredLongest ? "_storedlongest"
                                                                     : "_otheritems");
                         });

// The fills of an instruction sheet that between them draw every item of its layout: the widest, the
// settings' other items, and the values only some vehicles have (each kind and fuel, the second values of
// a model, a long car name and body shape, a short engine model, the その他 text over one, two and three
// lines, an order number, the shop's own lines, a name over two lines, the remarks from the first line,
// a parts list that fills the column to its last line).
class InstructionItems : public InstructionSheets, public ::testing::WithParamInterface<InstructionCase>
{
};

TEST_P(InstructionItems, TheSheetsFillsDrawEveryItemOfItsLayout)
{
    const InstructionCase sheet = GetParam();
    const auto alternatives = [&](int k) {
        return [k, &sheet](SijiJob& job, SijiInputs& in, SijiPrintSettings& s) {
            CarModelRec& m = job.model;
            const int fuels[7] = {1, 2, 4, 5, 6, 3, 9}; // 軽油 LPG CNG メタノール 電気 その他 該当なし
            m.・燃料種類 = uint8_t(fuels[k % 7]);
            m.・種別 = uint8_t(1 + k % 3);
            m.排気量kw = k == 0 ? 1 : 0;
            m.定員2 = 98;
            m.積載量2 = m.総重量2 = 99998;
            m.長さ2 = m.幅2 = m.高さ2 = 9999;
            m.定員文字 = k == 1 ? QStringLiteral("88人") : QString();
            m.原動機型式 = QString(9, u'W');
            m.型式 = QStringLiteral("DBA-XYZ1"); // one line
            job.vehicle.自事 = 1;
            job.carName = job.bodyShapeName = test::PaperWide(20);
            job.index.受注番号 = QStringLiteral("12345678");
            job.customer.受付者 = narrowText(8, u'8');
            job.customer.受付店舗 = test::PaperWide(20);
            job.customer.使用者 = job.customer.依頼者 =
                test::PaperWide(10) + QStringLiteral("   ") + test::PaperWide(10);
            in.tanksEnabled = false;
            in.otherEnabled = k < 6;
            in.other = test::PaperWide(10 * (1 + k % 3));
            recordbook::BookSettings& b = s.book;
            b.OtherColumn = 1; // the dash in the その他 column when the frame is off
            // The customer body's own lines. Its paper has them where the shipped layouts have the end of
            // the lower address, the requests and the remarks (管理番号 at 175/340, 定期点検 at 155/366, as
            // the layout table gives them): this fill leaves those empty or short.
            b.UserVariantA = k == 0;
            if (k == 0) {
                job.customer.使用者住所 = job.customer.依頼者住所 = test::PaperWide(10);
                job.work.区分.fill(QString());
                b.RequestLines[size_t(sheet.kind)].clear();
            }
            b.ExpiryPlace = 0;
            b.RemarkLines[size_t(sheet.kind)] = QStringList(k == 0 ? 0 : 10, test::PaperWide(40));
            // As many parts as the column has lines: the last takes its quantity too.
            print::Layout_Load(job.layout, false);
            int lines = 0, at = 0;
            while (print::Layout_FindItem(QStringLiteral("部品名(%1)").arg(lines + 1), at))
                ++lines;
            job.partsList.resize(std::min<qsizetype>(lines, job.partsList.size()));
            for (SijiPart& p : job.partsList)
                p = {test::PaperWide(20), QStringLiteral("99.9")};
        };
    };
    DrawnItems drawn(rec);
    QString layout = printSheet(sheet, SheetFill::Widest);
    EXPECT_TRUE(PaperIsClean(rec, layout + QStringLiteral(" widest")));
    layout = printSheet(sheet, SheetFill::OtherItems);
    for (int k = 0; k < 7; ++k) {
        printSheet(sheet, SheetFill::Widest, alternatives(k));
        EXPECT_TRUE(PaperIsClean(rec, layout + QStringLiteral(" alternative %1").arg(k)));
    }
    EXPECT_TRUE(EveryItemDrawn(drawn.names(), layout));
}

// Each fuel of the shipped code list is marked at its own item of the sheet: methanol, whose item the
// layouts name in half-width letters, and the hybrids at their engine's fuel beside 電気.
TEST_F(InstructionItems, EachFuelOfTheCodeListIsMarkedAtItsOwnItem)
{
    const struct {
        int code;
        QStringList items;
    } fuels[] = {
        {5, {QStringLiteral("燃料(ﾒﾀﾉｰﾙ)")}},
        {7, {QStringLiteral("燃料(ガソリン)"), QStringLiteral("燃料(電気)")}},
        {8, {QStringLiteral("燃料(軽油)"), QStringLiteral("燃料(電気)")}},
    };
    for (const auto& f : fuels) {
        DrawnItems drawn(rec);
        printSheet({0, 4}, SheetFill::Widest, [&](SijiJob& job, SijiInputs&, SijiPrintSettings&) {
            job.model.・燃料種類 = uint8_t(f.code);
        });
        for (const QString& item : f.items)
            EXPECT_TRUE(drawn.names().contains(item)) << "fuel " << f.code << ": " << item.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndEdition, InstructionItems, ::testing::ValuesIn(everyInstructionSheet()),
                         [](const ::testing::TestParamInfo<InstructionCase>& info) {
                             return "kind" + std::to_string(info.param.kind) + "_v" +
                                    std::to_string(info.param.version);
                         });

} // namespace
} // namespace lm::test
