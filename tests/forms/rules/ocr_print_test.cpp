// The print of the OCR sheets: what each sheet prints at which item of its shipped layout (golden lists
// of a filled sheet), the owner section of sheet no. 1, the boxes on paper and in the preview, and the
// print command: the confirmation, the values stored before the document, the "OCR printed" step only
// once the document was delivered, a locked record and a printer that is not there.

#include "forms/ocr_print_fixture.h"

#include "forms/ocr/ocr_print_command.h"
#include "forms/ocr/ocr_sheet_print.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/pdf_text.h"
#include "vehicle/vehicle_id.h"

#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace lm::forms::ocr_print_test
{
namespace
{

using namespace ocrctl;

class OcrPrintTest : public test::OcrPrintFixture
{
protected:
    void SetUp() override
    {
        OcrPrintFixture::SetUp();
        test::PaperTables_Defaults({4, 5, 6});
    }

    // A sheet no. 1 of a job without plates with its owner section printed and every kind of value set.
    OcrSheetState filledSheet1()
    {
        test::OcrJob j;
        addOcrJob(j);
        cfg.chukoShinkiPrint = 1;
        cfg.ocr.OfficeName = QStringLiteral("東京運輸支局");
        OcrSheetState st = open(ocrSheet1());
        OcrCaption_Click(st, 3);
        st.setImText2(177, QStringLiteral("8"));
        st.setImText2(60, QStringLiteral("A"));
        st.setText1(5, QStringLiteral("旧所有一郎"));
        st.setText1(6, QStringLiteral("東京都練馬区練馬2-2"));
        st.setText1(11, QStringLiteral("移転登録"));
        st.at(Date, 0).Date = QDate(2024, 6, 10);
        st.at(Date, 1).Date = QDate(2019, 5, 1);
        st.at(Combo, 0).Text = QStringLiteral("東京都");
        return st;
    }
};

TEST_F(OcrPrintTest, EachSheetPrintsItsItems)
{
    OcrSheetState one = filledSheet1();
    EXPECT_EQ(drawn(one), golden(QStringLiteral("ocr_print_sheet1")));

    test::OcrJob j3;
    j3.carId = test::CarB;
    addOcrJob(j3);
    OcrSheetState three = open(ocrSheet3());
    three.setText1(7, QStringLiteral("請求太郎"));
    three.setText1(11, QStringLiteral("紛失のため"));
    three.at(Date, 0).Date = QDate(2024, 6, 10);
    EXPECT_EQ(drawn(three), golden(QStringLiteral("ocr_print_sheet3")));

    test::OcrJob j3s;
    j3s.carId = QStringLiteral("足立　　 330 た 5678");
    j3s.user = QStringLiteral("鈴木運送(株)");
    j3s.representative = QStringLiteral("代表取締役 鈴木一郎");
    j3s.eCert = 1;
    addOcrJob(j3s);
    OcrSheetState special = open(ocrSheet3S());
    EXPECT_EQ(drawn(special), golden(QStringLiteral("ocr_print_sheet3s")));
}

TEST_F(OcrPrintTest, SheetOnesOwnerBoxesGovernTheNewOwnersLines)
{
    OcrSheetState st = filledSheet1();
    st.setCheck(Check1, 0, 0);
    st.setCheck(Check1, 1, 0);
    const QStringList items = drawn(st);
    const auto printed = [&items](const char16_t* item) {
        return std::any_of(items.cbegin(), items.cend(), [item](const QString& l) {
            return l.startsWith(QString::fromUtf16(item) + u'|');
        });
    };
    EXPECT_FALSE(printed(u"新所有者氏名"));
    EXPECT_FALSE(printed(u"新所有者住所"));
    EXPECT_TRUE(printed(u"旧所有者氏名"));
    EXPECT_TRUE(printed(u"旧所有者住所"));
    EXPECT_TRUE(printed(u"使用者氏名"));
    // Without the owner section the owner's and the user's boxes, the user's and the former owner's lines
    // print nothing; the new owner's name and address still print by their boxes.
    st.cfg.chukoShinkiPrint = 0;
    st.setCheck(Check1, 0, 1);
    st.setCheck(Check1, 1, 1);
    const QStringList without = drawn(st);
    const auto printedWithout = [&without](const char16_t* item) {
        return std::any_of(without.cbegin(), without.cend(), [item](const QString& l) {
            return l.startsWith(QString::fromUtf16(item) + u'|');
        });
    };
    for (const char16_t* item : {u"旧所有者氏名", u"使用者氏名", u"OCR所有者氏名", u"所有者住所番地"})
        EXPECT_FALSE(printedWithout(item)) << QString::fromUtf16(item).toStdString();
    EXPECT_TRUE(printedWithout(u"新所有者氏名"));
    EXPECT_TRUE(printedWithout(u"新所有者住所"));
}

// With the owner section off (the default), sheet no. 1 opens with the new owner's boxes ticked and
// enabled, so the clerk can leave the new owner out; the user's boxes and lines are disabled.
TEST_F(OcrPrintTest, WithoutTheOwnerSectionTheNewOwnersBoxesAreTickedAndEnabled)
{
    addOcrJob();
    cfg.chukoShinkiPrint = 0;
    OcrSheetState st = open(ocrSheet1());
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(st.ticked(Check1, k)) << k;
        EXPECT_TRUE(st.at(Check1, k).Enabled) << k;
        EXPECT_TRUE(st.at(Text1, k + 1).Enabled) << k;
    }
    for (int k = 2; k < 4; ++k) {
        EXPECT_FALSE(st.at(Check1, k).Enabled) << k;
        EXPECT_FALSE(st.at(Text1, k + 1).Enabled) << k;
    }
    const auto printed = [this](OcrSheetState& s, const char16_t* item) {
        const QStringList items = drawn(s);
        return std::any_of(items.cbegin(), items.cend(), [item](const QString& l) {
            return l.startsWith(QString::fromUtf16(item) + u'|');
        });
    };
    EXPECT_TRUE(printed(st, u"新所有者氏名"));
    st.setCheck(Check1, 0, 0);
    EXPECT_FALSE(printed(st, u"新所有者氏名")) << "unticked by the clerk";
}

TEST_F(OcrPrintTest, ThePreviewPrintsBlueAtItsOwnOffsets)
{
    addOcrJob();
    cfg.paperOfsX = 7;
    cfg.paperOfsY = 3;
    OcrSheetState st = open(ocrSheet3());
    OcrPrint_Preview(st, rec);
    ASSERT_EQ(rec.endedCount(), 1);
    int item = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("車台番号"), item));
    const print::LoadedLayout& l = print::loadedLayout();
    bool found = false;
    for (const printer::PrintOp& op : rec.finished().first())
        if (op.kind == printer::PrintOp::Text && op.text == QStringLiteral("A") &&
            qAbs(op.x1 - (l.LayoutX[item] + 1.5)) < 0.01) {
            found = true;
            EXPECT_NEAR(op.y1, l.LayoutY[item] + 5.2, 0.01);
            EXPECT_EQ(op.style.color, QColor(Qt::blue));
        }
    EXPECT_TRUE(found);
    // The preview writes nothing and leaves the print target on the preview until a preview button.
    EXPECT_EQ(storedIndexOf(job.carId).進捗状況1, 0);
    EXPECT_EQ(print::printState().PrtTarget, &rec);
}

TEST_F(OcrPrintTest, PrintStoresTheValuesPrintsAtTheOffsetsAndThenMarksTheJob)
{
    test::OcrJob j;
    j.visit = 3;
    j.eCert = 1;
    addOcrJob(j);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 進捗状況2 = ? WHERE 車両ID = ?"),
         {1, qint64(print::prog2::ECert), RegNo_Convert(job.carId, 1)});
    cfg.paperOfsX = 2;
    cfg.paperOfsY = 1;
    OcrSheetState st = open(ocrSheet3());
    st.setCheck(Check2, 0, 0);
    st.EditMileage = 61234;
    st.setSSPanel2(35, QStringLiteral("6"));
    prompter.answer(1);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ＯＣＲ申請書印字確認"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ＯＣＲ申請書(３号様式)を印字します。\r\n"
                                                   "プリンターに申請書をセットし印字可状態にして下さい。"));
    const IndexRec idx = storedIndexOf(job.carId);
    EXPECT_EQ(uint32_t(idx.進捗状況1), 0x1u | print::prog1::OcrPrinted);
    EXPECT_EQ(uint32_t(idx.進捗状況2) & print::prog2::ECert, 0u);
    const SharyoRec v = storedVehicle();
    EXPECT_EQ(v.検査時走行距離[3], 61234);
    EXPECT_EQ(v.検査時走行距離[1], 0);
    EXPECT_EQ(v.走行距離[0], job.lastMileage);
    EXPECT_EQ(v.電子保適, 0);
    // The mileage's boxes at the layout's places, 6 mm apart, moved by the paper offsets.
    int item = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("走行距離"), item));
    const double x = print::loadedLayout().LayoutX[item] + 2, y = print::loadedLayout().LayoutY[item] - 1;
    QStringList digits;
    for (const test::PdfWord& w : test::ocrPdfWords(settings::paths().DataDir))
        for (int k = 0; k < 4; ++k)
            if (qAbs(test::ptToMm(w.xMin) - (x + 6 * k)) < 1.2 && qAbs(test::ptToMm(w.yMin) - y) < 2.5)
                digits << QString::number(k) + w.text;
    EXPECT_EQ(digits, (QStringList{QStringLiteral("06"), QStringLiteral("15"), QStringLiteral("22"),
                                   QStringLiteral("33")}));
}

TEST_F(OcrPrintTest, CancelStoresNothingAndALockedVehicleRowStoresNothingEither)
{
    storeState().UseIndexDB = 0; // the vehicle row lies in 各種データ.mdb, the index row in インデックス.mdb
    addOcrJob();
    OcrSheetState st = open(ocrSheet3S());
    const QString before = test::storedRows(dbDir);
    prompter.answer(2);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Stay);
    EXPECT_EQ(test::storedRows(dbDir), before);
    {
        WriteLock lock(dbFile(dbname::Kakushu));
        prompter.answer(1);
        prompter.defaultAnswer = 1;
        st.EditMileage = 70000;
        EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Stay);
    }
    // The index row's electronic-certificate bit went back with the refused vehicle row.
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 0);
    // Once the other workstation lets go, the print goes through.
    prompter.answer(1);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(storedVehicle().検査時走行距離[1], 70000);
    EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 1);
}

TEST_F(OcrPrintTest, APrinterThatIsNotThereKeepsTheValuesButNoPrintedMark)
{
    test::OcrJob j;
    j.user = QStringLiteral("鈴木運送(株)");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3S());
    st.setText1(1, QStringLiteral("代表取締役 鈴木一郎"));
    st.EditMileage = 52600;
    // The print system knows one queue, not the one the settings name.
    const QString tools = tmp.filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    test::writeFile(tools + QStringLiteral("/lpstat"), "#!/bin/sh\necho Office\n");
    QFile(tools + QStringLiteral("/lpstat"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tools.toLocal8Bit() + ':' + path);
    settings::sysIni().PrinterName = QStringLiteral("Other");
    prompter.answer(1);
    const ScreenOutcome<> end = OcrPrint_Paper(st);
    qputenv("PATH", path);
    settings::sysIni().PrinterName.clear();
    EXPECT_EQ(end.end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡\r\n処理を中断します｡"));
    EXPECT_EQ(storedVehicle().検査時走行距離[1], 52600);
    EXPECT_EQ(storedCustomer().法人代表者名, QStringLiteral("代表取締役 鈴木一郎"));
    EXPECT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況1) & print::prog1::OcrPrinted, 0u);
    EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 0);
}

TEST_F(OcrPrintTest, TheRepresentativeIsStoredOnlyWhenItPrints)
{
    test::OcrJob j;
    j.user = QStringLiteral("鈴木運送(株)");
    j.representative = QStringLiteral("前の代表");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3S());
    st.setText1(1, QStringLiteral("新しい代表"));
    st.setCheck(Check1, 0, 0);
    prompter.defaultAnswer = 1;
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(storedCustomer().法人代表者名, QStringLiteral("前の代表"));
    st.setCheck(Check1, 0, 1);
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(storedCustomer().法人代表者名, QStringLiteral("新しい代表"));
}

TEST_F(OcrPrintTest, TheRepresentativeChangesNoOtherColumnOfTheCustomer)
{
    test::OcrJob j;
    j.user = QStringLiteral("鈴木運送(株)");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3S());
    expectOnlyTheRepresentativeStored(st);
}

// A printed and recorded value another workstation changed since the sheet opened, which the clerk left
// alone, refuses the print before anything is printed or stored: the refusal names the value and what is
// stored now, and offers to reload; answered No, the sheet stays as the clerk left it.
TEST_F(OcrPrintTest, AValueChangedElsewhereSinceTheSheetOpenedRefusesThePrintNamingIt)
{
    struct Case {
        const char* what;
        const char* column;
        QVariant meanwhile, atOpening;
        QString named;
    };
    const Case cases[] = {
        {"the intake corrects the mileage", "検査時走行距離1", 61000, 52400,
         QStringLiteral("検査時走行距離1【61000】")},
        {"the electronic certificate is dropped", "電子保適", 0, 1, QStringLiteral("電子保適【0】")},
    };
    test::OcrJob j;
    j.eCert = 1;
    addOcrJob(j);
    const auto store = [&](const char* column, const QVariant& value) {
        for (const QString& db : {dbname::Index, dbname::Kakushu})
            exec(db, QStringLiteral("F車両"),
                 QStringLiteral("UPDATE %T SET %1 = ? WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
                 {value, RegNo_Convert(job.carId, 1)});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OcrSheetState st = open(ocrSheet3S());
        ASSERT_EQ(st.EditMileage, 52400);
        store(c.column, c.meanwhile);
        const QString before = test::storedRows(dbDir);
        prompter.asked.clear();
        prompter.answer(1);
        prompter.answer(AnsNo);
        EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Stay);
        ASSERT_EQ(prompter.asked.size(), 2);
        EXPECT_TRUE(prompter.last().text.contains(c.named)) << prompter.last().text.toStdString();
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("開き直しますか")));
        EXPECT_FALSE(st.ReloadAsked);
        EXPECT_EQ(test::storedRows(dbDir), before) << "nothing stored";
        EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 0) << "nothing printed";
        // Answered Yes, the screen is asked to open the sheet again on the rows as stored now.
        prompter.answer(1);
        prompter.answer(AnsYes);
        EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Stay);
        EXPECT_TRUE(st.ReloadAsked);
        EXPECT_EQ(test::storedRows(dbDir), before);
        store(c.column, c.atOpening);
    }
}

// A print with no box touched writes back none of the values the sheet showed: every change another
// workstation made meanwhile outside the printed values stays; a box the clerk changed is the one value
// written.
TEST_F(OcrPrintTest, APrintWritesOnlyTheBoxTheClerkChangedAndKeepsEveryOtherChange)
{
    test::OcrJob j;
    j.eCert = 1;
    j.user = QStringLiteral("鈴木運送(株)");
    j.representative = QStringLiteral("代表 一郎");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3S());
    // Meanwhile another workstation stores the last mileage, another visit's inspection mileage, the
    // sticker date and the index row's other bits.
    for (const QString& db : {dbname::Index, dbname::Kakushu})
        exec(db, QStringLiteral("F車両"),
             QStringLiteral(
                 "UPDATE %T SET 最終走行距離 = ?, 走行距離2 = ?, 検査時走行距離2 = ?, 標章交付日 = ? "
                 "WHERE 車両ID = ?"),
             {60000, 60000, 60100, QDateTime(QDate(2024, 6, 2), QTime()), RegNo_Convert(job.carId, 1)});
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 1 WHERE 車両ID = ?"), {RegNo_Convert(job.carId, 1)});
    // The clerk changes the electronic certificate only.
    st.setCheck(Check2, 0, 0);
    prompter.defaultAnswer = 1;
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    const SharyoRec v = storedVehicle();
    EXPECT_EQ(v.電子保適, 0) << "the clerk's change";
    EXPECT_EQ(v.検査時走行距離[1], 52400);
    EXPECT_EQ(v.走行距離[0], 60000);
    EXPECT_EQ(v.検査時走行距離[2], 60100);
    EXPECT_EQ(v.標章交付日.date(), QDate(2024, 6, 2));
    EXPECT_EQ(storedCustomer().法人代表者名, QStringLiteral("代表 一郎"));
    const IndexRec idx = storedIndexOf(job.carId);
    EXPECT_EQ(uint32_t(idx.進捗状況1) & 1u, 1u);
    EXPECT_EQ(uint32_t(idx.進捗状況2) & print::prog2::ECert, 0u);
    EXPECT_EQ(test::ocrPdfCount(settings::paths().DataDir), 1);
}

// The electronic-certificate box shows any stored value but 0 ticked, and the board row's bit as the box
// shows it: a box left alone writes neither, so the vehicle keeps its stored form and the bit what is
// stored; another workstation's drop of the certificate meanwhile refuses the print, naming it.
TEST_F(OcrPrintTest, TheCertificateBoxLeftAloneWritesNeitherItsFormNorTheBoardBit)
{
    test::OcrJob j;
    j.eCert = 2; // stored by another writer in a form the box shows ticked
    addOcrJob(j);
    const QString key = RegNo_Convert(job.carId, 1);
    OcrSheetState st = open(ocrSheet3S());
    ASSERT_EQ(st.value(Check2, 0), 1);
    ASSERT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況2) & print::prog2::ECert, 0u);
    for (const QString& db : {dbname::Index, dbname::Kakushu})
        exec(db, QStringLiteral("F車両"),
             QStringLiteral("UPDATE %T SET 最終走行距離 = 60000 WHERE 車両ID = ?"), {key});
    prompter.defaultAnswer = 1;
    EXPECT_EQ(OcrPrint_Paper(st).end, ScreenEnd::Close);
    EXPECT_EQ(storedVehicle().電子保適, 2) << "left alone, not written back as 1";
    EXPECT_EQ(storedVehicle().走行距離[0], 60000);
    EXPECT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況2) & print::prog2::ECert, 0u) << "the bit as stored";

    OcrSheetState again = open(ocrSheet3S());
    for (const QString& db : {dbname::Index, dbname::Kakushu})
        exec(db, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 電子保適 = 0 WHERE 車両ID = ?"),
             {key});
    const QString before = test::storedRows(dbDir);
    prompter.asked.clear();
    prompter.answer(1);
    prompter.answer(AnsNo);
    EXPECT_EQ(OcrPrint_Paper(again).end, ScreenEnd::Stay);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("電子保適【0】")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(test::storedRows(dbDir), before) << "nothing stored";
}

} // namespace
} // namespace lm::forms::ocr_print_test
