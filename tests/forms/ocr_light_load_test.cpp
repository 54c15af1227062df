// The light-vehicle OCR sheets as they open on a job: what each sheet fills from the records and the
// settings (registration number, chassis, mileage, the 諸元 section of sheet no. 2, the names,
// address codes and base location of sheet no. 1), the paper's edition, the items appended to an older
// layout (once), and a job whose car model cannot be found.

#include "ocr_fixture.h"

#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "vehicle/vehicle_id.h"

namespace lm::forms::ocr_light_load_test
{
namespace
{

using namespace ocrctl;

// The number is written at fixed widths: the office filled up to four characters with full-width
// blanks, the class, the kana, then the serial right-aligned in four. One blank separates the
// parts, so the 100 comes after two blanks, the separator and the empty thousands place.
const QString kLightCar = QStringLiteral("大宮　　 580 ら  100");

// Each test stores its job with addOcrJob(), adjusts cfg, and only then calls open(), because the
// expectations are about what a sheet takes over while it opens. The returned state is a local, so
// several sheets can be opened on the same stored job.
class OcrLightLoadTest : public test::OcrTest
{
protected:
    // The base class sets up first and the light settings go on top of it. A test that needs
    // another value changes that single cfg field afterwards.
    void SetUp() override
    {
        OcrTest::SetUp();
        useLightSettings();
    }
    // The user and the owner are different people at different addresses, so a swapped pair shows
    // up in the expectations. The job is returned by value: a test edits its own copy before
    // storing it, for example to make the owner the user.
    test::OcrJob lightJob()
    {
        test::OcrJob j;
        j.carId = kLightCar;
        j.user = QStringLiteral("田中美咲");
        j.userAddress = QStringLiteral("東京都品川区東品川1-2-3");
        j.owner = QStringLiteral("東京オート販売");
        j.ownerAddress = QStringLiteral("東京都足立区千住5-6");
        j.chassis = QStringLiteral("JF3-1234567");
        return j;
    }
};

using LightSheet = const OcrSheetTraits& (*)();
// The table holds the getters, not the traits, so building it calls none of them. A test calls
// sheet() when it needs the traits.
const LightSheet kLightSheets[] = {ocrSheetK1, ocrSheetK2, ocrSheetK3, ocrSheetK2S};

TEST_F(OcrLightLoadTest, EverySheetShowsTheRegistrationNumberAndTheMileage)
{
    addOcrJob(lightJob());
    for (LightSheet sheet : kLightSheets) {
        SCOPED_TRACE(sheet().formName().toStdString());
        const OcrSheetState st = open(sheet());
        // The twelve panels are four for the office, three for the class, one for the kana and
        // four for the serial. The separating blanks of the stored number take no panel; the
        // blanks that fill up the office and the serial do.
        EXPECT_EQ(panels(st, 0, 12), QStringLiteral("大宮　　580ら 100"));
        // The class's mark cells: Label3(3) to (5) on sheets no. 1 to 3, (0) to (2) on the special one.
        const int mark = sheet().formName() == QStringLiteral("OCRFormK2S_2009") ? 0 : 3;
        // The class 580 begins with a digit, and a digit leaves its mark cell white.
        EXPECT_EQ(st.Label3(mark), print::kLabelWhite);
        // Last 52,340 and visit 52,400 km: the last counts (within 200 km), in hundreds.
        EXPECT_EQ(panels(st, st.traits().mileageFirst, 4), QStringLiteral(" 523"));
        // The edit value keeps the visit's own mileage in whole kilometres, although the panels
        // show the hundreds of the last one.
        EXPECT_EQ(st.EditMileage, 52400);
        EXPECT_EQ(st.text(Fixed, 4), cfg.ocr.OfficeName);
        EXPECT_EQ(st.Focus, (OcrControlRef{Command, 0}));
        EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    }
}

TEST_F(OcrLightLoadTest, TheSerialStandsAsTheRegistrationFormSaysOnEverySheet)
{
    // With form 1 a 12 stays right-aligned behind two blanks, with form 0 it moves to the left and
    // the blanks follow it. The three numbers differ, so no two cases store the same vehicle.
    const struct {
        const char16_t* carId;
        int form;
        const char16_t* serial;
    } cases[] = {{u"大宮　　 580 ら   12", 1, u"  12"},
                 {u"大宮　　 581 ら   12", 0, u"12  "},
                 // A serial that is not a number is shown as it stands.
                 {u"大宮　　 580 ら   AB", 1, u"  AB"}};
    for (const auto& c : cases) {
        test::OcrJob j = lightJob();
        j.carId = QString::fromUtf16(c.carId);
        addOcrJob(j);
        // Set before the sheets are opened, since the serial's panels are filled during the
        // opening.
        cfg.ocr.RegistrationForm = c.form;
        for (LightSheet sheet : kLightSheets) {
            SCOPED_TRACE(sheet().formName().toStdString() + " " + QString::fromUtf16(c.carId).toStdString());
            EXPECT_EQ(panels(open(sheet()), 8, 4), QString::fromUtf16(c.serial));
        }
    }
}

TEST_F(OcrLightLoadTest, TheSpecialSheetShowsTheChassisNumbersLastDigits)
{
    // With the default chassis settings (all of the text, seven boxes, left-aligned).
    const struct {
        // The eleven characters of AB3-1234567 are cut to the last seven. The five of 12345 are
        // too few and get two blanks in front, so the last digit stands in the last box either
        // way.
        const char16_t* chassis;
        const char16_t* shown;
    } cases[] = {{u"AB3-1234567", u"1234567"}, {u"12345", u"  12345"}};
    int serial = 100;
    for (const auto& c : cases) {
        test::OcrJob j = lightJob();
        // Counting up from 100 gives the serials 101 and 102, so each chassis number belongs to a
        // vehicle of its own.
        j.carId = CarID_Make(QStringLiteral("大宮"), QStringLiteral("580"), QStringLiteral("ら"),
                             QString::number(++serial));
        j.chassis = QString::fromUtf16(c.chassis);
        addOcrJob(j);
        const OcrSheetState st = open(ocrSheetK2S());
        EXPECT_EQ(panels(st, 12, 7), QString::fromUtf16(c.shown));
        // The seven panels from 12 to 18 are the ones compared above; blanks count as unmarked,
        // just like digits.
        for (int i = 12; i <= 18; ++i)
            EXPECT_EQ(st.Label3(i), print::kLabelWhite) << i;
    }
}

TEST_F(OcrLightLoadTest, TheSpecialSheetFillsItsApplicantAndCompanyLines)
{
    // A company as user, with a representative and the electronic certificate: the first fills the
    // applicant lines, the last takes the mileage and the workshop code off the paper.
    test::OcrJob j = lightJob();
    j.user = QStringLiteral("鈴木運送(株)");
    j.representative = QStringLiteral("代表取締役 鈴木一郎");
    j.eCert = 1;
    addOcrJob(j);
    cfg.certUpper = QStringLiteral("2");
    const OcrSheetState st = open(ocrSheetK2S());
    EXPECT_EQ(st.at(Panel, 0).Tag, QStringLiteral("EDIT×"));
    EXPECT_TRUE(st.ticked(Check1, 0));
    EXPECT_EQ(st.imText1(1), QStringLiteral("代表取締役 鈴木一郎"));
    EXPECT_EQ(st.imText1(7), QStringLiteral("検査代行\r\n受検一郎"));
    // Four line breaks make five lines in this one text.
    EXPECT_EQ(st.imText1(11).count(QStringLiteral("\r\n")), 4);
    // The workshop code is filled in although panel 58, its first, is hidden further down. Hiding
    // does not empty a panel, so its text alone does not tell whether it is shown.
    EXPECT_EQ(panels(st, 58, 7), QStringLiteral("1312345"));
    EXPECT_EQ(st.imText2(8), QStringLiteral("2"));
    // 電子保適: the mileage and the workshop code are not printed, their panels hidden.
    EXPECT_TRUE(st.ticked(Check2, 0));
    EXPECT_FALSE(st.ticked(Check2, 1));
    EXPECT_FALSE(st.at(Panel, 35).Visible);
    EXPECT_FALSE(st.at(Panel, 58).Visible);
    EXPECT_FALSE(st.at(Box, 40).Enabled);
}

TEST_F(OcrLightLoadTest, SheetTwoShowsTheModelAndTheSpecification)
{
    test::OcrJob j = lightJob();
    // The ending 改 is not part of the model shown: it is cut off, and box 21 gets a 1 instead.
    j.model.型式 = QStringLiteral("ABC-DA17V改");
    j.model.原動機型式 = QStringLiteral("R06A");
    j.model.定員1 = 99;
    j.model.定員2 = 2;
    j.model.積載量1 = 350;
    j.model.積載量2 = 50;
    j.model.車両重量 = 99999;
    j.model.前前軸重 = 32767;
    j.model.後後軸重 = 420;
    j.model.長さ = 339;
    j.model.幅 = 147;
    j.model.高さ = 0;
    j.model.排気量 = QStringLiteral("0.658");
    addOcrJob(j);
    const OcrSheetState st = open(ocrSheetK2());
    // Nine characters are left without the ending, so six of the fifteen panels stay blank.
    EXPECT_EQ(panels(st, 16, 15), QStringLiteral("ABC-DA17V      "));
    EXPECT_EQ(st.imText2(21), QStringLiteral("1"));
    // Letters marked, digits and the dash not.
    EXPECT_EQ(st.Label3(16), print::kLabelMarked);
    EXPECT_EQ(st.Label3(19), print::kLabelWhite);
    EXPECT_EQ(st.Label3(22), print::kLabelWhite);
    EXPECT_EQ(panels(st, 31, 4), QStringLiteral("R06A"));
    // 定員 99, 重量 99999 and the axle's 32767 are the master's "unknown": their panels stay empty.
    EXPECT_EQ(panels(st, 43, 2), QStringLiteral(" 2"));
    // Two loads of three panels each, both right-aligned: 350 fills its three, 50 leaves the first
    // one blank.
    EXPECT_EQ(panels(st, 45, 6), QStringLiteral("350 50"));
    EXPECT_EQ(panels(st, 51, 12), QStringLiteral("   0   0 420"));
    // Length and width take three panels each. The height of 0 leaves its three blank and does not
    // print a 0.
    EXPECT_EQ(panels(st, 63, 9), QStringLiteral("339147   "));
    // 0.658 litres is rounded to 0.66 and shown without the point as 066.
    EXPECT_EQ(panels(st, 72, 3), QStringLiteral("066"));
    EXPECT_EQ(panels(st, 83, 2), QStringLiteral("00"));
    // The chassis number has eleven characters, so nine of its twenty panels stay blank.
    EXPECT_EQ(panels(st, 95, 20), QStringLiteral("JF3-1234567") + QString(9, u' '));
}

TEST_F(OcrLightLoadTest, ModelEndingsAndDisplacements)
{
    // The ending is recognised as the kanji, in half-width and in full-width kana. The last case
    // has none: only the blanks around it go, and it does not count as modified.
    const struct {
        const char16_t* model;
        const char16_t* shown;
        bool modified;
    } models[] = {{u"ABC-DA17V改", u"ABC-DA17V", true},
                  {u"ABC-DA17Vｶｲ", u"ABC-DA17V", true},
                  {u"ABC-DA17Vカイ", u"ABC-DA17V", true},
                  {u" DA17V ", u"DA17V", false}};
    for (const auto& m : models) {
        // Declared inside the loop, so a true from the case before cannot carry over into the next
        // one.
        bool modified = false;
        EXPECT_EQ(OcrModel_Shown(QString::fromUtf16(m.model), modified), QString::fromUtf16(m.shown));
        EXPECT_EQ(modified, m.modified) << QString::fromUtf16(m.model).toStdString();
    }
    // Two decimals are shown: 0.65 gives 065, and 0.658 is rounded up to 066. An empty text or one
    // that is no number leaves the three panels blank instead of showing zeros.
    const struct {
        const char16_t* litres;
        const char16_t* panels;
    } displacements[] = {{u"0.65", u"065"}, {u"0.658", u"066"}, {u"", u"   "}, {u"不明", u"   "}};
    for (const auto& d : displacements) {
        CarModelRec m;
        m.排気量 = QString::fromUtf16(d.litres);
        const QStringList c = OcrShogen_Captions(m);
        // Captions without a value may be empty strings, so the joined text is filled up to three
        // characters before it is compared.
        EXPECT_EQ((c[29] + c[30] + c[31]).leftJustified(3), QString::fromUtf16(d.panels));
    }
    CarModelRec m;
    m.車両重量 = 850;
    m.積載量1 = 0;
    const QStringList c = OcrShogen_Captions(m);
    // The weight of 850 keeps a blank in its thousands place. The load of 0 below gives a single 0
    // over three captions, so the two others are empty strings: a load of zero is a value and is
    // shown.
    EXPECT_EQ(c[8] + c[9] + c[10] + c[11], QStringLiteral(" 850"));
    EXPECT_EQ(c[2] + c[3] + c[4], QStringLiteral("0"));
}

TEST_F(OcrLightLoadTest, SheetOneCodesTheAddressesAndTheOwnerWhoIsTheUser)
{
    test::OcrJob j = lightJob();
    // Only the name is made the same. The owner's address stays the one in 足立区, which is why the
    // two address codes further down differ.
    j.owner = j.user;
    addOcrJob(j);
    cfg.chukoShinkiPrint = 1;
    const OcrSheetState st = open(ocrSheetK1());
    EXPECT_EQ(boxes(st, 28, 4), QStringLiteral("田中美咲"));
    // The address code has nine digits here, so three of its twelve boxes stay blank.
    EXPECT_EQ(boxes(st, 48, 12), QStringLiteral("131090002   "));
    // The leading 1 of 1-2-3 has a box of its own; the dash behind it is dropped, and 2-3 follows
    // after a blank box.
    EXPECT_EQ(boxes(st, 60, 5), QStringLiteral("1 2-3"));
    // The owner is the user: box 90 says so and the owner's name boxes stay empty.
    EXPECT_EQ(st.imText2(90), QStringLiteral("1"));
    EXPECT_EQ(st.imText1(3), st.imText1(1));
    // Only the boxes of the owner's name are left empty. The text line still repeats the user's
    // name, and the owner's address is coded all the same.
    EXPECT_EQ(boxes(st, 91, 20), QString(20, u' '));
    EXPECT_EQ(st.imText2(111), QString());
    EXPECT_EQ(boxes(st, 112, 12), QStringLiteral("131210001   "));
    // The base location is the user's prefecture, and the user lives there.
    EXPECT_EQ(st.text(Combo, 0), QStringLiteral("東京都"));
    EXPECT_EQ(st.BaseLocation, QStringLiteral("東京都"));
    // The 1 in box 150 stands for the address, so the twelve code boxes after it stay blank. The
    // state still holds the base location's code, 13 for the prefecture alone, filled up to twelve
    // characters.
    EXPECT_EQ(st.imText2(150), QStringLiteral("1"));
    EXPECT_EQ(boxes(st, 151, 12), QString(12, u' '));
    EXPECT_EQ(st.AddrCodes[kBase].code, QStringLiteral("13          "));
    EXPECT_EQ(panels(st, 32, 9), QStringLiteral("123450012"));
    EXPECT_EQ(panels(st, 12, 20), QStringLiteral("JF3-1234567") + QString(9, u' '));
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(st.ticked(Check1, k));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

TEST_F(OcrLightLoadTest, SheetOneWithoutItsOwnerSectionGreysItOut)
{
    addOcrJob(lightJob());
    cfg.chukoShinkiPrint = 0;
    const OcrSheetState st = open(ocrSheetK1());
    // Filled all the same, but disabled and marked grey.
    EXPECT_EQ(boxes(st, 91, 4), QStringLiteral("東京オー"));
    EXPECT_FALSE(st.at(Box, 91).Enabled);
    EXPECT_FALSE(st.at(Text1, 1).Enabled);
    EXPECT_FALSE(st.at(Check1, 0).Enabled);
    // Only the owner section is switched off; the boxes of the base location can still be edited.
    EXPECT_TRUE(st.at(Box, 151).Enabled);
}

TEST_F(OcrLightLoadTest, AJobWithoutPlatesTakesItsUseIntoTheNumberDesignation)
{
    test::OcrJob j = lightJob();
    // The words 中古新規 take the place of the office, and class and kana are empty. The 1 only tells
    // such jobs apart and must not reach the panels as a serial.
    j.carId = CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    j.use = 4; // a vehicle for infants
    j.jiji = 1;
    addOcrJob(j);
    const OcrSheetState one = open(ocrSheetK1());
    EXPECT_EQ(panels(one, 0, 12), QString(12, u' '));
    // A job with plates has EDIT× here, one without them EDIT○, which marks the number as one that
    // can be entered.
    EXPECT_EQ(one.at(Panel, 0).Tag, QStringLiteral("EDIT○"));
    EXPECT_EQ(one.imText2(4), QString());
    EXPECT_EQ(one.imText2(5), QStringLiteral("3"));

    // The stored vehicle row is read back and changed in one field, so the rest of it stays as
    // addOcrJob() wrote it. The databases are closed before the next sheet opens and reads the new
    // use.
    SharyoRec v = storedVehicle();
    v.用途 = 3;
    write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
    AllDB_Close();
    const OcrSheetState three = open(ocrSheetK3());
    // A job with plates gets this tick and a 2 in box 0; without plates both are left out.
    EXPECT_FALSE(three.ticked(Kind, 0));
    EXPECT_EQ(three.imText2(0), QString());
    EXPECT_EQ(boxes(three, 5, 2), QStringLiteral("32"));

    // Sheet no. 2 names the applicant of a job without plates only with 中古新規印字.
    cfg.chukoShinkiPrint = 0;
    const OcrSheetState two = open(ocrSheetK2());
    EXPECT_FALSE(two.ticked(Check1, 0));
    EXPECT_FALSE(two.at(Text1, 1).Enabled);
    // The stored job is the same as before. Only the setting changes, and the sheet is opened
    // again to take it over.
    cfg.chukoShinkiPrint = 1;
    const OcrSheetState printed = open(ocrSheetK2());
    EXPECT_TRUE(printed.ticked(Check1, 1));
    EXPECT_TRUE(printed.at(Text1, 2).Enabled);
}

TEST_F(OcrLightLoadTest, SheetThreeTicksTheContinuedInspection)
{
    addOcrJob(lightJob());
    const OcrSheetState st = open(ocrSheetK3());
    EXPECT_TRUE(st.ticked(Kind, 0));
    EXPECT_EQ(st.imText2(0), QStringLiteral("2"));
    // On this sheet the owner comes first and the user in text 3, so the two different names of
    // lightJob() show which line takes which.
    EXPECT_EQ(st.imText1(1), QStringLiteral("東京オート販売"));
    EXPECT_EQ(st.imText1(3), QStringLiteral("田中美咲"));
    EXPECT_EQ(st.imText1(12), QStringLiteral("ルメスタ自動車\r\nルメスタ自動車(株)"));
    EXPECT_EQ(st.imText1(13), QStringLiteral("代表取締役 整備太郎\r\n東京都練馬区練馬1-1"));
}

TEST_F(OcrLightLoadTest, TheEditionPicksTheLayoutAndTheDocumentName)
{
    addOcrJob(lightJob());
    // Only the value 1 selects the 2019 paper. The 2 is tested as well as the 0, because a mere
    // check for non-zero would choose the wrong edition.
    const struct {
        int setting;
        bool on2019;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        cfg.edition2019 = c.setting;
        for (LightSheet sheet : kLightSheets) {
            const OcrSheetTraits& t = sheet();
            SCOPED_TRACE(t.formName().toStdString() + " 軽OCR2019対応 " + std::to_string(c.setting));
            const OcrSheetState st = open(t);
            EXPECT_EQ(st.LayoutName, c.on2019 ? t.layoutName2019 : t.layoutName);
            EXPECT_EQ(st.PaperName, c.on2019 ? t.paperName2019 : t.paperName);
            // The loaded layout is shared by the sheets and belongs to the one opened last, so it
            // is compared before the next open().
            EXPECT_EQ(print::loadedLayout().layoutName, st.LayoutName);
            // The certificate instruction is looked up in the older layout only.
            EXPECT_EQ(st.HasCertInstr, !c.on2019);
        }
    }
}

TEST_F(OcrLightLoadTest, TheSpecialSheetsOlderLayoutGetsItsEightLinesOnce)
{
    addOcrJob(lightJob());
    cfg.edition2019 = 0;
    const QString file = print::layoutFilePath(QStringLiteral("OCR(軽専用2号2009)"));
    // The shipped layout already holds these items. They are taken out first, so that the opening
    // has something to append.
    test::OcrLayout_StripItems(file, {QStringLiteral("OCR会社名5"), QStringLiteral("OCR会社名6"),
                                      QStringLiteral("OCR会社名7"), QStringLiteral("法人名称"),
                                      QStringLiteral("法人名称1"), QStringLiteral("法人名称2"),
                                      QStringLiteral("法人代表者"), QStringLiteral("電子保適")});
    // Read after the items were taken out, so the expected file is this state plus the eight
    // lines.
    const QByteArray before = test::readFile(file);
    open(ocrSheetK2S());
    const QStringList added = {QStringLiteral("OCR会社名5         ,  10,     233,   143.5"),
                               QStringLiteral("OCR会社名6         ,  10,     233,   148.5"),
                               QStringLiteral("OCR会社名7         ,  10,     233,   153.5"),
                               QStringLiteral("法人名称           ,  12,      40,    87.0"),
                               QStringLiteral("法人名称1          ,  12,      40,    83.0"),
                               QStringLiteral("法人名称2          ,  12,      40,    87.0"),
                               QStringLiteral("法人代表者         ,  12,      40,    91.0"),
                               QStringLiteral("電子保適            ,  8,  17.00, 167.25")};
    QByteArray expected = before;
    // If the last line has no line end, one is added first; otherwise the first new item would run
    // on in that line.
    if (!expected.endsWith("\r\n"))
        expected += "\r\n";
    for (const QString& line : added)
        expected += cp932::encode(line) + "\r\n";
    EXPECT_EQ(test::readFile(file), expected);
    // The second opening finds the items in place. Appending them again would make the file grow
    // with each opening.
    open(ocrSheetK2S());
    EXPECT_EQ(test::readFile(file), expected);
    // The shipped layouts hold them already, and the 2019 layout never takes any.
    const QString shipped = print::layoutFilePath(QStringLiteral("OCR(軽3号2009)"));
    const QByteArray three = test::readFile(shipped);
    open(ocrSheetK3());
    EXPECT_EQ(test::readFile(shipped), three);
    cfg.edition2019 = 1;
    const QString newer = print::layoutFilePath(QStringLiteral("OCR(軽専用2号2019)"));
    // One item is missing from the 2019 layout here, yet the opening leaves the file byte for byte
    // as it is.
    test::OcrLayout_StripItems(newer, {QStringLiteral("電子保適")});
    const QByteArray stripped = test::readFile(newer);
    open(ocrSheetK2S());
    EXPECT_EQ(test::readFile(newer), stripped);
}

TEST_F(OcrLightLoadTest, AnOlderLayoutWithoutTheCertificateInstructionHidesItsBoxes)
{
    addOcrJob(lightJob());
    // The older edition is needed here, because only there does the layout decide whether the
    // instruction's boxes are shown.
    cfg.edition2019 = 0;
    for (const char* name : {"OCR(軽1号2009)", "OCR(軽2号2009)", "OCR(軽3号2009)", "OCR(軽専用2号2009)"})
        test::OcrLayout_StripItems(
            print::layoutFilePath(QString::fromUtf8(name)),
            {QStringLiteral("証明書指示"), QStringLiteral("証明書指示1"), QStringLiteral("電子保適")});
    const OcrSheetState one = open(ocrSheetK1());
    EXPECT_FALSE(one.at(Box, 84).Visible);
    EXPECT_FALSE(one.at(Caption, 121).Visible);
    EXPECT_TRUE(one.at(Caption, 106).Visible);
    EXPECT_TRUE(one.at(Box, 13).Visible);
    // No 電子保適 is added to a layout of the older paper.
    EXPECT_FALSE(cp932::decode(test::readFile(print::layoutFilePath(QStringLiteral("OCR(軽1号2009)"))))
                     .contains(QStringLiteral("電子保適")));
    const OcrSheetState two = open(ocrSheetK2());
    EXPECT_FALSE(two.at(Box, 25).Visible);
    EXPECT_FALSE(two.at(Caption, 153).Visible);
    const print::ScreenPlace* first = print::ScreenPlaces_Find(ocrSheetK2().places(), Caption, 150);
    // Checked with an ASSERT, since the lines below read through the pointer. They expect caption
    // 101 to have moved to the place where caption 150 stands in the sheet's table.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(two.at(Caption, 101).Left, first->left);
    EXPECT_EQ(two.at(Caption, 101).Top, first->top);
    const OcrSheetState three = open(ocrSheetK3());
    EXPECT_FALSE(three.at(Box, 14).Visible);
    EXPECT_FALSE(three.at(Caption, 23).Visible);
    const OcrSheetState special = open(ocrSheetK2S());
    EXPECT_FALSE(special.at(Box, 8).Visible);
    EXPECT_FALSE(special.at(Caption, 41).Visible);
    // The 2019 paper has the instruction in any case.
    cfg.edition2019 = 1;
    EXPECT_TRUE(open(ocrSheetK2S()).at(Box, 8).Visible);
}

TEST_F(OcrLightLoadTest, AJobWhoseCarModelCannotBeFoundClosesTheSheet)
{
    addOcrJob(lightJob());
    ShashuRec s;
    s.車両ID = kLightCar;
    int quiet = 0;
    ASSERT_EQ(Shashu_Access(4, s, quiet), DbOk);
    AllDB_Close();
    // The two steps are called one by one here because they end differently: OcrSheet_Open()
    // succeeds, and the missing car model is only noticed in OcrSheet_FirstActivate(), which
    // returns false after a message and sets WorkAbort.
    OcrSheetState st(ocrSheetK2());
    ASSERT_TRUE(OcrSheet_Open(st, cfg, kLightCar));
    EXPECT_FALSE(OcrSheet_FirstActivate(st));
    // An ASSERT, because last() needs at least one prompt to return.
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("軽OCR申請書(2号)印字"));
    EXPECT_TRUE(runState().WorkAbort);
}

} // namespace
} // namespace lm::forms::ocr_light_load_test
