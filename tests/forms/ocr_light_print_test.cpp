// The print of the light-vehicle OCR sheets: what each sheet prints at which item of its shipped layout
// (golden lists of filled sheets), the chassis boxes and the 電子保適 tick in the PDF, the paper's
// edition naming the document, the preview's own offsets, and the print command: its confirmation, the
// values stored before the document, the "OCR printed" step once it was delivered, a locked vehicle row,
// a printer that is not there and a visit moved on by another workstation.

#include "ocr_print_fixture.h"

#include "forms/ocr/ocr_change_entry.h"
#include "forms/ocr/ocr_print_command.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "print/marks.h"
#include "vehicle/vehicle_id.h"

#include <QDirIterator>

namespace lm::forms::ocr_light_print_test
{
namespace
{

using namespace ocrctl;

// The default vehicle of lightJob(). A test that stores a second job passes another number, so the
// two do not share a key.
const QString kLightPrintCar = QStringLiteral("大宮　　 580 ら  100");

// A test opens a sheet, changes the returned state as a user would, and either compares the drawn
// items or calls OcrPrint_Paper(). The answer to the confirmation is queued before that call,
// because the prompt comes up inside it. Printed documents arrive as files in the PDF folder of
// the data directory.
class OcrLightPrintTest : public test::OcrPrintFixture
{
protected:
    void SetUp() override
    {
        OcrPrintFixture::SetUp();
        test::PaperTables_Defaults({7, 8, 9, 10});
        useLightSettings();
        // Set after useLightSettings(), so this office name is the one in force when a sheet is
        // opened.
        cfg.ocr.OfficeName = QStringLiteral("埼玉事務所");
    }
    // The model is filled in completely enough to print the specification, and its numbers agree:
    // the axle loads 540 and 350 add up to the weight of 890. No owner is given here.
    test::OcrJob lightJob(const QString& carId = kLightPrintCar)
    {
        test::OcrJob j;
        j.carId = carId;
        j.user = QStringLiteral("田中美咲");
        j.userAddress = QStringLiteral("東京都品川区東品川1-2-3");
        j.chassis = QStringLiteral("JF3-1234567");
        j.model.型式 = QStringLiteral("DBA-JF3");
        j.model.原動機型式 = QStringLiteral("S07B");
        j.model.定員1 = 4;
        j.model.車両重量 = 890;
        j.model.前前軸重 = 540;
        j.model.後後軸重 = 350;
        j.model.長さ = 339;
        j.model.幅 = 147;
        j.model.高さ = 179;
        j.model.排気量 = QStringLiteral("0.65");
        return j;
    }
    // The PDF files written, by name.
    QStringList lightPdfNames() const
    {
        QStringList names;
        // The iterator promises no order of the names, which does not matter to a caller that
        // expects a single file.
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            names << QFileInfo(it.next()).fileName();
        return names;
    }
    // Called between two prints of one test, so that the files and words read afterwards come from
    // the later print alone.
    void clearPdfs() const
    {
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            QFile::remove(it.next());
    }
};

TEST_F(OcrLightPrintTest, EachSheetPrintsItsItems)
{
    cfg.chukoShinkiPrint = 1;
    addOcrJob(lightJob());
    OcrSheetState one = open(ocrSheetK1());
    one.setCheck(Kind, 0, 1);
    one.setImText2(187, QStringLiteral("8"));
    one.setImText2(62, QStringLiteral("A"));
    one.setText1(5, QStringLiteral("旧使用一郎"));
    one.setText1(11, QStringLiteral("新規"));
    // A fixed date, so that the golden list does not depend on the day the test runs. The same is
    // done for sheets no. 2 and 3.
    one.at(Date, 0).Date = QDate(2024, 6, 10);
    // Drawn before the next sheet is opened, because each opening replaces the shared loaded
    // layout with its own.
    EXPECT_EQ(drawn(one), golden(QStringLiteral("ocr_light_print_k1")));

    OcrSheetState two = open(ocrSheetK2());
    OcrCaption_Click(two, 99);
    two.setImText2(50, QStringLiteral("A"));
    two.setText1(5, QStringLiteral("型式変更"));
    two.at(Date, 0).Date = QDate(2024, 6, 10);
    EXPECT_EQ(drawn(two), golden(QStringLiteral("ocr_light_print_k2")));

    OcrSheetState three = open(ocrSheetK3());
    three.setText1(11, QStringLiteral("紛失のため"));
    three.at(Date, 0).Date = QDate(2024, 6, 10);
    EXPECT_EQ(drawn(three), golden(QStringLiteral("ocr_light_print_k3")));

    // A second vehicle with a company as user, stored beside the first, gives the special sheet
    // its representative and the certificate tick.
    test::OcrJob corp = lightJob(QStringLiteral("大宮　　 580 ら  200"));
    corp.user = QStringLiteral("鈴木運送(株)");
    corp.representative = QStringLiteral("代表取締役 鈴木一郎");
    corp.eCert = 1;
    addOcrJob(corp);
    OcrSheetState special = open(ocrSheetK2S());
    EXPECT_EQ(drawn(special), golden(QStringLiteral("ocr_light_print_k2s")));
}

TEST_F(OcrLightPrintTest, AJobWithoutPlatesPrintsItsNumberOnceOneWasEntered)
{
    test::OcrJob j =
        lightJob(CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1")));
    addOcrJob(j);
    cfg.chukoShinkiPrint = 0;
    // A drawn item is a line that starts with the item's name and a bar. Including the bar in the
    // comparison keeps a longer name with the same beginning from matching.
    const auto printed = [](const QStringList& items, const char16_t* item) {
        return std::any_of(items.cbegin(), items.cend(), [item](const QString& l) {
            return l.startsWith(QString::fromUtf16(item) + u'|');
        });
    };
    for (const auto sheet : {ocrSheetK1, ocrSheetK2, ocrSheetK3}) {
        SCOPED_TRACE(sheet().formName().toStdString());
        OcrSheetState st = open(sheet());
        QStringList items = drawn(st);
        EXPECT_FALSE(printed(items, u"支局名"));
        EXPECT_FALSE(printed(items, u"４桁番号"));
        // The click on panel 0 starts the change entry for the number. The four parts go into
        // fields 4 to 7, and OcrChange_Ok() takes them over into the sheet.
        OcrPanel_Click(st, 0);
        for (int i = 0; i < 4; ++i)
            st.Change.ImText5[size_t(4 + i)].text =
                QStringList{QStringLiteral("大宮"), QStringLiteral("580"), QStringLiteral("ら"),
                            QStringLiteral("100")}[i];
        ASSERT_TRUE(OcrChange_Ok(st));
        // The same state is drawn again without reopening the sheet: the job is still stored
        // without plates, and the number comes from the entry alone.
        items = drawn(st);
        EXPECT_TRUE(printed(items, u"支局名"));
        EXPECT_TRUE(printed(items, u"４桁番号"));
    }
}

TEST_F(OcrLightPrintTest, PrintStoresTheValuesThenMarksTheJobAndThePdfHoldsTheBoxes)
{
    test::OcrJob j = lightJob();
    // The second visit, so the mileage is expected in element 2 of the vehicle's array further
    // down.
    j.visit = 2;
    j.lastMileage = 12345;
    j.visitMileage = 12345;
    j.eCert = 1;
    addOcrJob(j);
    // Another progress bit is set beforehand. The print has to add its own bit to it, and the
    // comparison of the whole value would fail if the 1 were overwritten.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = ? WHERE 車両ID = ?"), {1, RegNo_Convert(job.carId, 1)});
    cfg.paperOfsX = 2;
    cfg.paperOfsY = 1;
    OcrSheetState st = open(ocrSheetK2());
    // 12,450 km typed: the boxes show 123 hundreds, the whole value is stored.
    OcrPanel_Click(st, 12);
    st.Change.ImNumber5[1] = 12450;
    ASSERT_TRUE(OcrChange_Ok(st));
    // The last mileage of 12,345 is less than 200 km below the 12,450 typed, so the last one
    // counts: 12,345 / 100 gives 123, where the typed value would give 124.
    ASSERT_EQ(panels(st, 12, 4), QStringLiteral(" 123"));
    prompter.answer(1);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("軽ＯＣＲ申請書印字確認"));
    EXPECT_EQ(prompter.asked.first().text,
              QStringLiteral("軽ＯＣＲ申請書(２号様式)を印字します。\r\n"
                             "プリンターに申請書をセットし印字可状態にして下さい。"));
    const IndexRec idx = storedIndexOf(job.carId);
    EXPECT_EQ(uint32_t(idx.進捗状況1), 0x1u | print::prog1::OcrPrinted);
    EXPECT_EQ(uint32_t(idx.進捗状況2) & print::prog2::ECert, 0u)
        << "the certificate box left alone: the bit as stored";
    const SharyoRec v = storedVehicle();
    EXPECT_EQ(v.検査時走行距離[2], 12450);
    EXPECT_EQ(v.電子保適, 1);
    // The chassis number's characters at the layout's place, 6 mm apart, moved by the paper offsets;
    // the tick stands at 電子保適.
    int item = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("車台番号"), item));
    // The offsets act in opposite directions: the 2 for x is added and moves the text to the
    // right, the 1 for y is subtracted and moves it up.
    const double x = print::loadedLayout().LayoutX[item] + 2, y = print::loadedLayout().LayoutY[item] - 1;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("電子保適"), item));
    const double tickX = print::loadedLayout().LayoutX[item] + 2;
    const QVector<test::PdfWord> words = test::ocrPdfWords(settings::paths().DataDir);
    QString chassis;
    // The search goes cell by cell, so the characters come out in reading order whatever their
    // order in the PDF. The tolerance of 1.2 mm is less than half of the 6 mm step, so one word
    // cannot match two cells.
    for (int k = 0; k < 20; ++k)
        for (const test::PdfWord& w : words)
            if (qAbs(test::ptToMm(w.xMin) - (x + 6 * k)) < 1.2 && qAbs(test::ptToMm(w.yMin) - y) < 2.5)
                chassis += w.text;
    EXPECT_EQ(chassis, QStringLiteral("JF3-1234567"));
    EXPECT_TRUE(std::any_of(words.cbegin(), words.cend(), [&](const test::PdfWord& w) {
        return w.text == QStringLiteral("レ") && qAbs(test::ptToMm(w.xMin) - tickX) < 1.2;
    }));
    // 電子保適 off: no tick, the bit cleared, 0 stored.
    clearPdfs();
    // Opened anew on the stored job, so the tick is there again from the first print's stored 1
    // and has to be taken away by hand.
    OcrSheetState off = open(ocrSheetK2());
    off.setCheck(Check2, 0, 0);
    prompter.answer(1);
    EXPECT_EQ(OcrPrint_Paper(off).end, ScreenEnd::Close);
    const QVector<test::PdfWord> plain = test::ocrPdfWords(settings::paths().DataDir);
    // Without this check a PDF without words would also pass the test for the missing tick.
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(std::any_of(plain.cbegin(), plain.cend(),
                             [](const test::PdfWord& w) { return w.text == QStringLiteral("レ"); }));
    EXPECT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況2) & print::prog2::ECert, 0u);
    EXPECT_EQ(storedVehicle().電子保適, 0);
}

TEST_F(OcrLightPrintTest, ConfirmationsAndTheDocumentNameOfEachEdition)
{
    addOcrJob(lightJob());
    // The special sheet's document is called 専用2号 while its layout is called 軽専用2号, so the
    // document name has to be compared separately from the layout name.
    const struct {
        const OcrSheetTraits& (*sheet)();
        const char16_t* title;
        const char16_t* line;
        const char16_t* doc2009;
        const char16_t* doc2019;
    } sheets[] = {{ocrSheetK1, u"軽ＯＣＲ申請書印字確認", u"軽ＯＣＲ申請書(１号様式)を印字します。",
                   u"OCR(軽1号2009)", u"OCR(軽1号2019)"},
                  {ocrSheetK2, u"軽ＯＣＲ申請書印字確認", u"軽ＯＣＲ申請書(２号様式)を印字します。",
                   u"OCR(軽2号2009)", u"OCR(軽2号2019)"},
                  {ocrSheetK3, u"ＯＣＲ申請書印字確認", u"ＯＣＲ申請書(３号様式)を印字します。",
                   u"OCR(軽3号2009)", u"OCR(軽3号2019)"},
                  {ocrSheetK2S, u"ＯＣＲ申請書印字確認", u"ＯＣＲ申請書(軽専用２号様式)を印字します。",
                   u"OCR(専用2号2009)", u"OCR(専用2号2019)"}};
    for (const auto& s : sheets) {
        // 軽OCR2019対応 2 keeps the 2009 paper: its layout and its document name.
        for (int edition : {2, 1}) {
            SCOPED_TRACE(s.sheet().formName().toStdString() + " " + std::to_string(edition));
            cfg.edition2019 = edition;
            clearPdfs();
            OcrSheetState st = open(s.sheet());
            // Whatever was asked during the opening is dropped, so that first() below is the
            // confirmation of the print.
            prompter.asked.clear();
            prompter.answer(1);
            EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
            ASSERT_FALSE(prompter.asked.isEmpty());
            EXPECT_EQ(prompter.asked.first().title, QString::fromUtf16(s.title));
            EXPECT_TRUE(
                prompter.asked.first().text.startsWith(QString::fromUtf16(s.line) + QStringLiteral("\r\n")));
            // Compared after the print, so it is the layout the document was really drawn with.
            EXPECT_EQ(print::loadedLayout().layoutName,
                      edition == 1 ? s.sheet().layoutName2019 : s.sheet().layoutName);
            const QStringList names = lightPdfNames();
            // Exactly one file, since the folder was emptied before the print. Only the beginning
            // of its name is compared afterwards.
            ASSERT_EQ(names.size(), 1);
            EXPECT_TRUE(names.first().startsWith(QString::fromUtf16(edition == 1 ? s.doc2019 : s.doc2009)))
                << names.first().toStdString();
        }
    }
}

TEST_F(OcrLightPrintTest, ThePreviewUsesEachSheetsOwnOffsetsAndStoresNothing)
{
    addOcrJob(lightJob());
    // Values unlike those in the table below. If the preview used them, the text on sheet no. 1
    // would stand 5 mm too far to the right, 7 instead of 2, and would not be found.
    cfg.paperOfsX = 7;
    cfg.paperOfsY = 3;
    const struct {
        const OcrSheetTraits& (*sheet)();
        double dx, dy;
    } sheets[] = {
        {ocrSheetK1, 2.0, 4.2}, {ocrSheetK2, 1.5, 3.2}, {ocrSheetK3, 1.0, 5.2}, {ocrSheetK2S, 1.0, 4.2}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.sheet().formName().toStdString());
        // A new device for each sheet, so finished() holds the pages of this preview only.
        printer::RecordingDevice preview;
        OcrSheetState st = open(s.sheet());
        OcrPrint_Preview(st, preview);
        ASSERT_EQ(preview.endedCount(), 1);
        int item = 0;
        ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("４桁番号"), item));
        const print::LoadedLayout& l = print::loadedLayout();
        bool found = false;
        // The serial is printed as a blank, 1, 0, 0 in cells 6 mm apart, so the 1 stands one step
        // to the right of the item's place. The position is checked inside the condition, and
        // without the flag a preview with no matching text would pass.
        for (const printer::PrintOp& op : preview.finished().first())
            if (op.kind == printer::PrintOp::Text && op.text == QStringLiteral("1") &&
                qAbs(op.x1 - (l.LayoutX[item] + 6 + s.dx)) < 0.01) {
                found = true;
                EXPECT_NEAR(op.y1, l.LayoutY[item] + s.dy, 0.01);
            }
        EXPECT_TRUE(found);
        // The printing is pointed back to the printer before the recording device goes out of
        // scope at the end of the pass.
        print::usePrinterTarget();
    }
    EXPECT_EQ(storedIndexOf(job.carId).進捗状況1, 0);
}

TEST_F(OcrLightPrintTest, ALockedVehicleRowAndAMissingPrinterStoreNoPrintedMark)
{
    storeState().UseIndexDB = 0; // the vehicle row lies in 各種データ.mdb, the index row in インデックス.mdb
    addOcrJob(lightJob());
    OcrSheetState st = open(ocrSheetK3());
    st.setCheck(Check2, 0, 1);
    // Taken after the sheet was opened and before the print, so that a difference can only come
    // from the refused attempt.
    const QString before = test::storedRows(dbDir);
    {
        // The lock lasts to the end of this block. The vehicle row cannot be written meanwhile,
        // and the later print with the same state finds the database free again.
        WriteLock lock(dbFile(dbname::Kakushu));
        prompter.answer(1);
        // The first answer is for the confirmation; the default covers any further prompt, such as
        // one about the lock.
        prompter.defaultAnswer = 1;
        st.EditMileage = 70000;
        EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Stay);
    }
    // The index row's 電子保適 bit went back with the refused vehicle row; the screen stays for another try.
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 0);
    // A printer the print system does not know: the values stay stored, the job is not marked printed.
    const QString tools = tmp.filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    test::writeFile(tools + QStringLiteral("/lpstat"), "#!/bin/sh\necho Office\n");
    QFile(tools + QStringLiteral("/lpstat"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front of the old path, so this lpstat is found before an installed one.
    qputenv("PATH", tools.toLocal8Bit() + ':' + path);
    settings::sysIni().PrinterName = QStringLiteral("Other");
    prompter.answer(1);
    const ScreenOutcome<> end = OcrPrint_Paper(st);
    // Path and printer name are put back before the first check, so a failing one cannot leave
    // them changed for later tests.
    qputenv("PATH", path);
    settings::sysIni().PrinterName.clear();
    // The screen closes here, unlike with the locked row: the values were already stored when the
    // printer turned out to be missing, and only the printed mark is left out.
    EXPECT_EQ(end.end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡\r\n処理を中断します｡"));
    EXPECT_EQ(storedVehicle().検査時走行距離[1], 70000);
    EXPECT_EQ(storedVehicle().電子保適, 1);
    EXPECT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況1) & print::prog1::OcrPrinted, 0u);
}

TEST_F(OcrLightPrintTest, AVisitMovedOnByAnotherWorkstationStopsThePrintBeforeAnyWrite)
{
    addOcrJob(lightJob());
    // The sheet has to be open before the row is changed: it keeps the visit it was opened with,
    // and the print compares that with the stored one.
    OcrSheetState st = open(ocrSheetK2());
    st.EditMileage = 60000;
    // Another workstation took the job in for its next visit meanwhile.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 入庫回数 = 2 WHERE 車両ID = ?"), {RegNo_Convert(job.carId, 1)});
    // Taken after the other workstation's update, so its new visit count belongs to the state that
    // must stay untouched.
    const QString before = test::storedRows(dbDir);
    prompter.answer(1);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の端末で入庫回数が変更されています｡\r\n申請書を開き直して下さい｡"));
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 0);
}

TEST_F(OcrLightPrintTest, TheSpecialSheetStoresTheRepresentativeItPrints)
{
    test::OcrJob j = lightJob();
    j.user = QStringLiteral("鈴木運送(株)");
    j.representative = QStringLiteral("前の代表");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheetK2S());
    st.setText1(1, QStringLiteral("新しい代表"));
    // Without the tick the typed name is not stored, although the print itself ends normally. The
    // second print uses the same state and text, so the tick alone makes the difference.
    st.setCheck(Check1, 0, 0);
    prompter.defaultAnswer = 1;
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(storedCustomer().法人代表者名, QStringLiteral("前の代表"));
    st.setCheck(Check1, 0, 1);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(storedCustomer().法人代表者名, QStringLiteral("新しい代表"));
}

TEST_F(OcrLightPrintTest, TheRepresentativeChangesNoOtherColumnOfTheCustomer)
{
    test::OcrJob j = lightJob();
    j.user = QStringLiteral("鈴木運送(株)");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheetK2S());
    // The job has no representative yet. The fixture's helper makes the change and compares the
    // customer's columns.
    expectOnlyTheRepresentativeStored(st);
}

} // namespace
} // namespace lm::forms::ocr_light_print_test
