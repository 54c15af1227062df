// The car diagnosis sheet on the shipped layout 愛車診断: header, diagnosis and schedule blocks, read from
// the recording target of a preview and, for the paper, from the PDF the writer made.
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "service/screens/skr_sheet.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "support/paper_check.h"
#include "support/pdf_text.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>

namespace lm::test
{
namespace
{

using namespace service;

// SetUp fills s with one complete, valid sheet, so a test changes just the fields it is about,
// prints, and asks at() what stands at a named layout item. The settings, the loaded layout and
// the print state are reached through global functions and outlive a test, which is why they are
// reset here and not simply constructed.
class SheetTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        setPrompter(&prompter);
        // The reset comes before the two directories are set, since it would otherwise undo them.
        // Both point to the test's own temporary directory, so the layout copied there below can
        // be joined by variants without touching the shipped data.
        settings::paths().reset();
        settings::paths().PosDir = tmp.path();
        settings::paths().DataDir = tmp.path();
        settings::sysIni().reset();
        test::Print_ToPdfWriter();
        settings::prtIni().reset();
        QFile::copy(QStringLiteral(LM_DATA_DIR "/愛車診断.txt"),
                    tmp.filePath(QStringLiteral("愛車診断.txt")));
        // Drops a layout that an earlier test may have left loaded, so that the print works from
        // the copy in this test's directory.
        print::loadedLayout().reset();
        print::printState().reset();
        s.receptionSet = true;
        s.receptionDate = QDate(2024, 6, 3);
        s.name = QStringLiteral("見本　太郎");
        s.address = QStringLiteral("東京都品川区1-2-3");
        s.phones = {QStringLiteral("03-0000-0000"), QString(), QString()};
        s.plate = QStringLiteral("品川 500 さ 1234");
        s.carName = QStringLiteral("サンプル");
        s.model = QStringLiteral("DBA-XYZ1");
        s.firstRegistration = QDate(2020, 4, 1);
        s.totalKm = QStringLiteral("40000");
        s.annualKm = 9600;
        s.serviceData = true;
        s.difficulty = s.vehicleClass = true;
        s.total = QStringLiteral("3,800");
    }
    void TearDown() override
    {
        print::printState().reset();
        // The prompter is a member of the fixture; the global pointer to it must be cleared before
        // the fixture is destroyed.
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    // Prints the sheet into the preview recorder; the texts of its page.
    QVector<printer::PrintOp> preview()
    {
        print::usePreviewTarget(rec);
        EXPECT_EQ(Skr_SheetPrint(s), SheetPrinted::Printed);
        // Tests call this more than once, so the check also requires that a second print does not
        // add its page to the first one's. With no page, value(0) gives an empty list and the test
        // fails on its expectations instead of crashing.
        EXPECT_EQ(rec.finished().size(), 1);
        return rec.finished().value(0);
    }
    // The texts printed at a layout item (its place with the preview's offsets, shifted `dy` mm down).
    QStringList at(const QVector<printer::PrintOp>& page, const QString& item, float dy = 0)
    {
        int index = 0;
        // An unknown item gives a text, not an empty list: an expectation that nothing is printed
        // there would otherwise pass on a misspelt name or an item missing from the layout.
        if (!print::Layout_FindItem(item, index))
            return {QStringLiteral("<no item>")};
        const print::LoadedLayout& l = print::loadedLayout();
        // Layout places are in mm; 1.5 and 3.6 are the offsets the preview adds to them. An item
        // at (20, 50) is looked for at x 21.5, y 53.6, and with dy 4.2 at y 57.8.
        const double x = l.LayoutX[index] + 1.5, y = l.LayoutY[index] + 3.6 + dy;
        QStringList found;
        for (const printer::PrintOp& op : page) {
            if (op.kind != printer::PrintOp::Text || op.text.isEmpty() || std::abs(op.y1 - y) > 0.01)
                continue;
            // Left-aligned at the item, or ending there.
            const double end = op.x1 + printer::measureTextWidth(op.style, op.text);
            // Numbers may be printed to end at the item, so both edges are tried. The right edge
            // is computed from the measured text width and gets the wider tolerance.
            if (std::abs(op.x1 - x) < 0.01 || std::abs(end - x) < 0.05)
                found << op.text;
        }
        return found;
    }
    // Sets what a schedule line needs to appear; labour, time, quantity and cost keep their
    // defaults until the test fills them in.
    SkrSheetLine line(const QString& name, uint8_t state, const QDate& due)
    {
        SkrSheetLine l;
        l.name = name;
        l.state = state;
        l.due = due;
        return l;
    }
    SkrSheet s;
    printer::RecordingDevice rec;
    ScriptedPrompter prompter;
};

TEST_F(SheetTest, AUsedNewJobPrintsNoCustomerUnlessTheSettingSaysSo)
{
    // The name, address and plate are withheld, while the home telephone and the model still
    // print.
    s.chukoShinki = true;
    auto page = preview();
    EXPECT_TRUE(at(page, QStringLiteral("依頼者氏名")).isEmpty());
    EXPECT_TRUE(at(page, QStringLiteral("依頼者住所")).isEmpty());
    EXPECT_TRUE(at(page, QStringLiteral("車両登録番号")).isEmpty());
    EXPECT_EQ(at(page, QStringLiteral("自宅電話")), QStringList{QStringLiteral("03-0000-0000")});
    EXPECT_EQ(at(page, QStringLiteral("型式")), QStringList{QStringLiteral("DBA-XYZ1")});
    // 2024 is year 6 of Reiwa (2024 - 2018). value(0) yields an empty string when nothing was
    // printed, so a missing year fails the comparison.
    EXPECT_EQ(at(page, QStringLiteral("受付日(年)")).value(0), QStringLiteral("6"));

    // The setting brings back the customer but not the plate, which depends on the job being a
    // used new one.
    s.chukoPrint = 1;
    page = preview();
    EXPECT_EQ(at(page, QStringLiteral("依頼者氏名")), QStringList{QStringLiteral("見本　太郎")});
    EXPECT_TRUE(at(page, QStringLiteral("車両登録番号")).isEmpty()) << "a used new vehicle has no plate";
}

TEST_F(SheetTest, TheDealerVariantSplitsALongNameAndTheAddressAtItsBlankRun)
{
    // The variant is the shipped layout under another name, so the numbered name and address items
    // looked up below have to exist in the shipped file.
    QFile::copy(tmp.filePath(QStringLiteral("愛車診断.txt")),
                tmp.filePath(QStringLiteral("愛車診断(ミドリ会).txt")));
    settings::PrtIniSettings& p = settings::prtIni();
    p.cond4.S[settings::prtinit::c4::kDiagnosisLayout] = settings::prtinit::kGroupDiagnosisLayout;
    s.dealer = true;
    s.name = QStringLiteral("あいうえおかきくけこさしすせそた"); // 16 characters
    s.address = QStringLiteral("大阪府大阪市   北区1-1");
    auto page = preview();
    EXPECT_EQ(at(page, QStringLiteral("依頼者氏名1")),
              QStringList{QStringLiteral("あいうえおかきくけこさしすせ")});
    // The name of 16 is cut after 14 characters, which leaves two for the second item. The address
    // is cut at its run of three blanks, and the blanks themselves are dropped.
    EXPECT_EQ(at(page, QStringLiteral("依頼者氏名2")), QStringList{QStringLiteral("そた")});
    EXPECT_EQ(at(page, QStringLiteral("依頼者住所1")), QStringList{QStringLiteral("大阪府大阪市")});
    EXPECT_EQ(at(page, QStringLiteral("依頼者住所2")), QStringList{QStringLiteral("北区1-1")});
    // With 15 characters the name stays whole and prints at the unnumbered item. Together with the
    // case above this pins the limit: 15 fits, 16 is split.
    s.name.chop(1);
    page = preview();
    EXPECT_EQ(at(page, QStringLiteral("依頼者氏名")), QStringList{s.name});
}

TEST_F(SheetTest, ScheduleLinesForRowsWithADueDateAndTheirEstimate)
{
    SkrSheetLine a = line(QStringLiteral("エンジン・オイル"), StateNow, QDate(2024, 6, 1));
    a.labour = 3800;
    a.time = 45;
    // The printed quantity loses its needless zeros: 0.5 becomes .5 here, and 2.0 becomes 2 on the
    // second line.
    a.qtyText = QStringLiteral("0.5");
    a.qty = 0.5f;
    a.cost = 0;
    a.amount = 3800;
    SkrSheetLine b = line(QStringLiteral("冷却水"), StateLater, QDate(2025, 3, 1));
    b.qtyText = QStringLiteral("2.0");
    b.qty = 2;
    s.lines = {a, b};
    auto page = preview();
    EXPECT_EQ(at(page, QStringLiteral("診断結果")), QStringList{QStringLiteral("エンジン・オイル")});
    EXPECT_EQ(at(page, QStringLiteral("診断結果判定")), QStringList{QStringLiteral("不合格")});
    EXPECT_EQ(at(page, QStringLiteral("診断結果お客様の選択")), QStringList{QStringLiteral("今回整備")});
    EXPECT_EQ(at(page, QStringLiteral("作業工賃")), QStringList{QStringLiteral("3,800")});
    EXPECT_EQ(at(page, QStringLiteral("個数")), QStringList{QStringLiteral(".5")});
    EXPECT_TRUE(at(page, QStringLiteral("部品代")).isEmpty()) << "a zero cost prints nothing";
    // Schedule lines are 4.2 mm apart, so the second line is found at the first line's item
    // shifted down by that much.
    EXPECT_EQ(at(page, QStringLiteral("診断結果"), 4.2f), QStringList{QStringLiteral("冷却水")});
    // A due date prints as era year and month without the day: March 2025 is Reiwa 7 (2025 -
    // 2018), padded to two digits.
    EXPECT_EQ(at(page, QStringLiteral("診断結果交換時期"), 4.2f),
              QStringList{QStringLiteral("令和 07年03月頃")});
    EXPECT_EQ(at(page, QStringLiteral("個数"), 4.2f), QStringList{QStringLiteral("2")});
    EXPECT_EQ(at(page, QStringLiteral("見積合計金額")), QStringList{QStringLiteral("3,800")});
    EXPECT_EQ(at(page, QStringLiteral("税込み")), QStringList{QStringLiteral("(税込)")});

    // Without the service data only the header and the six judgements print.
    s.serviceData = false;
    // The two schedule lines are still in s, so their absence below comes from serviceData alone.
    // Judgement index 3 belongs to the ＳＭＴ item.
    s.judge[3] = QStringLiteral("合格");
    page = preview();
    EXPECT_TRUE(at(page, QStringLiteral("診断結果")).isEmpty());
    EXPECT_EQ(at(page, QStringLiteral("ＳＭＴ判定")), QStringList{QStringLiteral("合格")});
}

TEST_F(SheetTest, OtherItemsAndMarksOfTheVisualItems)
{
    s.otherNames = {QStringLiteral("追加点検"), QString(), QString()};
    s.otherMarks = QStringLiteral("a");
    // In the returned list the mark of the first other item stands at index 3 and that of the
    // second at index 4, empty here because neither a name nor a mark was given. The same letter a
    // reads as a tick or, with markWords, as a word.
    EXPECT_EQ(Sonota_Set(s)[3], QStringLiteral("レ"));
    EXPECT_EQ(Sonota_Set(s)[4], QString());
    s.markWords = true;
    EXPECT_EQ(Sonota_Set(s)[3], QStringLiteral("良"));
    // Names, marks and treatments are paired by index. The name is also the layout item at which
    // the mark prints, and the treatment goes to the item of that name with (処置) appended, so the
    // text must match the layout exactly.
    s.itemNames = {QStringLiteral("エア・クリーナ・エレメント")};
    s.marks[0] = QStringLiteral("×");
    s.treatments[0] = QStringLiteral("Ａ");
    // The pads begin at index 4, front left, then front right and rear left. A thickness prints
    // with one decimal, and zero prints nothing.
    s.wear = {0, 0, 0, 0, 3.5f, 10, 0, 0};
    const auto page = preview();
    EXPECT_EQ(at(page, QStringLiteral("エア・クリーナ・エレメント")), QStringList{QStringLiteral("×")});
    EXPECT_EQ(at(page, QStringLiteral("エア・クリーナ・エレメント(処置)")),
              QStringList{QStringLiteral("Ａ")});
    EXPECT_EQ(at(page, QStringLiteral("パッド残厚(前左)")), QStringList{QStringLiteral("3.5")});
    EXPECT_EQ(at(page, QStringLiteral("パッド残厚(前右)")), QStringList{QStringLiteral("10.0")});
    EXPECT_TRUE(at(page, QStringLiteral("パッド残厚(後左)")).isEmpty());
}

TEST_F(SheetTest, OnPaperTheSheetIsAPdfWithTheValuesAtTheirItems)
{
    print::usePrinterTarget();
    ASSERT_EQ(Skr_SheetPrint(s), SheetPrinted::Printed);
    const QString pdf = print::appPrinter().pdfPath();
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(pdf, words));
    int index = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("型式"), index));
    bool found = false;
    // Every word equal to the model is checked, and found keeps the test from passing when there
    // is none.
    for (const PdfWord& w : words)
        if (w.text == QStringLiteral("DBA-XYZ1")) {
            found = true;
            // PDF places are in points and are converted to mm. They are compared with the bare
            // layout place, without the preview's offset, hence the tolerance of a whole
            // millimetre.
            EXPECT_NEAR(ptToMm(w.xMin), print::loadedLayout().LayoutX[index], 1.0);
        }
    EXPECT_TRUE(found);
}

// The sheet on paper with every value at its widest (the longest names, address, plate and companies,
// the largest numbers, every mark, a schedule line for each row) and with nothing in it.
TEST_F(SheetTest, TheSheetOnPaperAtItsWidestAndEmptiest)
{
    PaperTables_Defaults();
    SkrSheet widest;
    widest.receptionSet = true;
    // 2028 is Reiwa 10, so the era year, the month and the day each take two digits.
    widest.receptionDate = QDate(2028, 12, 28);
    widest.name = PaperWide(25);
    widest.address = PaperWide(50);
    widest.phones = {QString(13, u'8'), QString(13, u'8'), QString(13, u'8')};
    widest.plate = QStringLiteral("尾張小牧 330 あ 12-34");
    widest.vehicleNo = QString(20, u'W');
    widest.carName = PaperWide(10);
    widest.model = QString(20, u'W');
    widest.firstRegistration = QDate(2028, 12, 1);
    widest.totalKm = QStringLiteral("9999999");
    widest.annualKm = 9999999;
    widest.companies = QStringList(5, PaperWide(30));
    widest.judge.fill(PaperWide(4));
    for (int i = 0; i < 31; ++i)
        widest.itemNames << PaperWide(20);
    widest.marks.fill(QStringLiteral("ﾚ"));
    widest.treatments.fill(QStringLiteral("_"));
    widest.wear.fill(99.9f);
    widest.otherNames.fill(PaperWide(20));
    widest.otherMarks = QStringLiteral("AAA");
    widest.serviceData = widest.difficulty = widest.vehicleClass = true;
    // The schedule lines the block holds: from the first line's place down to the total's line.
    constexpr int kScheduleLines = 26;
    for (int r = 0; r < kScheduleLines; ++r) {
        SkrSheetLine l = line(PaperWide(40), 1, QDate(2028, 12, 28));
        l.labour = l.cost = l.amount = 9999999;
        l.time = 999.9;
        l.qtyText = QStringLiteral("999");
        l.qty = 999;
        widest.lines << l;
    }
    widest.total = QStringLiteral("99,999,999");
    for (const bool full : {true, false}) {
        // The empty case replaces the whole sheet, so the values from SetUp are gone too.
        s = full ? widest : SkrSheet{};
        rec.abortDoc();
        // The returned page is not needed, but the call still expects a successful print of
        // exactly one page, so the widest sheet must not run over onto a second.
        preview();
        EXPECT_TRUE(
            PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                         full ? QStringLiteral("愛車診断書 widest") : QStringLiteral("愛車診断書 empty")));
    }
}

} // namespace
} // namespace lm::test
