// How the clerk edits the light-vehicle OCR sheets: code captions (sheet no. 2's two-box fuel code, a
// disabled box, the opening's click guard), the mark cells under the address and serial boxes, sheet
// no. 3's application kinds keeping step with 業務種別, sheet no. 1's same-as boxes and base location,
// the 電子保適 switch, keys and pages, and the change window of each sheet.

#include "ocr_fixture.h"

#include "forms/ocr/ocr_change_entry.h"
#include "forms/ocr/ocr_parties.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "vehicle/vehicle_id.h"

namespace lm::forms::ocr_light_entry_test
{
namespace
{

using namespace ocrctl;

class OcrLightEntryTest : public test::OcrTest
{
protected:
    void SetUp() override
    {
        OcrTest::SetUp();
        useLightSettings();
        cfg.chukoShinkiPrint = 1;
    }
    // A light job (its number and chassis as the sample job's).
    void addLightJob(const QString& carId = QStringLiteral("大宮　　 580 ら  100"))
    {
        test::OcrJob j;
        j.carId = carId;
        j.chassis = QStringLiteral("JF3-1234567");
        addOcrJob(j);
    }
    static void lightType(OcrSheetState& st, const QStringList& parts)
    {
        for (int i = 0; i < parts.size(); ++i)
            st.Change.ImText5[size_t(4 + i)].text = parts[i];
    }
};

TEST_F(OcrLightEntryTest, SheetTwosFuelCodeTakesTwoBoxes)
{
    addLightJob();
    OcrSheetState st = open(ocrSheetK2());
    const struct {
        int label;
        const char16_t* box23;
        const char16_t* box24;
    } clicks[] = {{90, u"", u"1"}, {99, u"1", u"1"}, {99, u"", u""}, {101, u"9", u"9"}};
    for (const auto& c : clicks) {
        OcrCaption_Click(st, c.label);
        EXPECT_EQ(st.imText2(23), QString::fromUtf16(c.box23)) << c.label;
        EXPECT_EQ(st.imText2(24), QString::fromUtf16(c.box24)) << c.label;
        EXPECT_EQ(st.Focus, (OcrControlRef{Box, 24}));
    }
    // One-box codes: a second click empties the box; another code replaces it.
    OcrCaption_Click(st, 7);
    EXPECT_EQ(st.imText2(5), QStringLiteral("2"));
    OcrCaption_Click(st, 6);
    EXPECT_EQ(st.imText2(5), QStringLiteral("1"));
    OcrCaption_Click(st, 6);
    EXPECT_EQ(st.imText2(5), QString());
}

TEST_F(OcrLightEntryTest, ClicksWithinThreeSecondsOfOpeningAndOnDisabledBoxesWriteNothing)
{
    addLightJob();
    // The caption of the code 1 of box 1 on each sheet.
    const struct {
        const OcrSheetTraits& (*sheet)();
        int label;
    } sheets[] = {{ocrSheetK1, 5}, {ocrSheetK2, 4}, {ocrSheetK3, 6}, {ocrSheetK2S, 2}};
    for (const auto& [sheet, label] : sheets) {
        OcrSheetState st = open(sheet());
        st.Timer1Running = true;
        const QString before = st.imText2(1);
        OcrCaption_Click(st, label);
        EXPECT_EQ(st.imText2(1), before) << sheet().formName().toStdString();
        st.Timer1Running = false;
        OcrCaption_Click(st, label);
        EXPECT_EQ(st.imText2(1), QStringLiteral("1")) << sheet().formName().toStdString();
    }
    // Sheet no. 1 without its owner section: the owner's same-as caption does nothing.
    cfg.chukoShinkiPrint = 0;
    OcrSheetState one = open(ocrSheetK1());
    const QString owner = one.imText1(3);
    OcrCaption_Click(one, 118);
    EXPECT_EQ(one.imText2(90), QString());
    EXPECT_EQ(one.imText1(3), owner);
}

TEST_F(OcrLightEntryTest, MarksUnderTheAddressAndSerialBoxes)
{
    addLightJob();
    const struct {
        const OcrSheetTraits& (*sheet)();
        int box;
        bool hyphenMarked;
    } sheets[] = {{ocrSheetK1, 62, false}, {ocrSheetK2, 55, true}};
    for (const auto& s : sheets) {
        OcrSheetState st = open(s.sheet());
        const struct {
            const char16_t* text;
            bool marked;
        } cases[] = {
            {u"A", true}, {u"1", false}, {u"-", s.hyphenMarked}, {u"－", s.hyphenMarked}, {u"", false}};
        for (const auto& c : cases) {
            st.setImText2(s.box, QString::fromUtf16(c.text));
            EXPECT_EQ(st.Label3(s.box), c.marked ? print::kLabelMarked : print::kLabelWhite)
                << s.sheet().formName().toStdString() << " '" << QString::fromUtf16(c.text).toStdString()
                << "'";
        }
    }
    // A click on sheet no. 1's cell toggles the mark of a letter and leaves a digit's alone.
    OcrSheetState one = open(ocrSheetK1());
    one.setImText2(62, QStringLiteral("A"));
    OcrMark_Click(one, 62);
    EXPECT_EQ(one.Label3(62), print::kLabelWhite);
    OcrMark_Click(one, 62);
    EXPECT_EQ(one.Label3(62), print::kLabelMarked);
    one.setImText2(62, QStringLiteral("7"));
    one.setLabel3(62, print::kLabelMarked);
    OcrMark_Click(one, 62);
    EXPECT_EQ(one.Label3(62), print::kLabelMarked);
    // Sheet no. 2: under a digit the click makes the cell white.
    OcrSheetState two = open(ocrSheetK2());
    two.setImText2(55, QStringLiteral("5"));
    two.setLabel3(55, print::kLabelMarked);
    OcrMark_Click(two, 55);
    EXPECT_EQ(two.Label3(55), print::kLabelWhite);
}

TEST_F(OcrLightEntryTest, SheetThreesApplicationKindsKeepStepWithTheBusinessKind)
{
    addLightJob();
    OcrSheetState st = open(ocrSheetK3());
    ASSERT_TRUE(st.ticked(Kind, 0));
    // 臨時検査 unticks 継続検査 and writes its 3.
    st.setCheck(Kind, 4, 1);
    EXPECT_EQ(st.imText2(0), QStringLiteral("3"));
    EXPECT_FALSE(st.ticked(Kind, 0));
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 1}));
    // 検査標章再交付 writes 9, which keeps the kind that wrote it.
    st.setCheck(Kind, 2, 1);
    EXPECT_EQ(st.imText2(0), QStringLiteral("9"));
    EXPECT_TRUE(st.ticked(Kind, 2));
    EXPECT_FALSE(st.ticked(Kind, 4));
    // 自動車検査証記入 empties 業務種別 and puts the focus there.
    st.setCheck(Kind, 1, 1);
    EXPECT_EQ(st.imText2(0), QString());
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 0}));
    // Typed codes: 2 and 3 tick their kinds; any other content unticks the kind remembered.
    st.setImText2(0, QStringLiteral("3"));
    EXPECT_TRUE(st.ticked(Kind, 4));
    EXPECT_FALSE(st.ticked(Kind, 1));
    st.setImText2(0, QStringLiteral("9"));
    EXPECT_FALSE(st.ticked(Kind, 4));
    EXPECT_EQ(st.TickedKind, -1);
    st.setImText2(0, QStringLiteral("2"));
    EXPECT_TRUE(st.ticked(Kind, 0));
    st.setImText2(0, QStringLiteral("A"));
    EXPECT_FALSE(st.ticked(Kind, 0));
}

TEST_F(OcrLightEntryTest, SheetOnesApplicationKindsAndSameAsBoxes)
{
    addLightJob();
    OcrSheetState st = open(ocrSheetK1());
    st.setCheck(Kind, 0, 1);
    EXPECT_EQ(st.imText2(0), QStringLiteral("1"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 0}));
    st.setCheck(Kind, 3, 1);
    EXPECT_FALSE(st.ticked(Kind, 0));
    EXPECT_EQ(st.imText2(0), QString());
    st.setCheck(Kind, 0, 1);
    st.setCheck(Kind, 0, 0);
    EXPECT_EQ(st.imText2(0), QString());
    // "1" in box 90: the owner is the user; the owner's name boxes empty. Emptied: the name is spelled.
    ASSERT_EQ(st.imText2(90), QString());
    ASSERT_NE(st.imText1(3), st.imText1(1));
    st.setImText2(90, QStringLiteral("1"));
    EXPECT_EQ(st.imText1(3), st.imText1(1));
    EXPECT_EQ(boxes(st, 91, 20), QString(20, u' '));
    st.setImText2(90, QString());
    EXPECT_EQ(boxes(st, 91, 4), QStringLiteral("山田太郎"));
    // "1" in box 111: the owner's address is the user's, its boxes empty.
    st.setImText2(111, QStringLiteral("1"));
    EXPECT_EQ(st.imText1(4), st.imText1(2));
    EXPECT_EQ(boxes(st, 112, 12), QString(12, u' '));
}

TEST_F(OcrLightEntryTest, SheetOnesUserAddressAndBaseLocation)
{
    addLightJob();
    OcrSheetState st = open(ocrSheetK1());
    ASSERT_EQ(st.imText2(150), QStringLiteral("1"));
    // Another prefecture: box 150 empties and the base location's code is that prefecture's.
    st.at(Combo, 0).Text = QStringLiteral("神奈川県");
    OcrCombo_Click(st);
    EXPECT_EQ(st.imText2(150), QString());
    EXPECT_EQ(boxes(st, 151, 2), QStringLiteral("14"));
    EXPECT_EQ(st.BaseLocation, QStringLiteral("神奈川県"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Command, 0}));
    // The user's address edited: its boxes are coded again, 150 follows the prefecture shown.
    OcrParty_GotFocus(st, 2);
    st.setText1(2, QStringLiteral("神奈川県横浜市中区本町1"));
    OcrParty_LostFocus(st, 2);
    EXPECT_EQ(st.imText2(150), QStringLiteral("1"));
    EXPECT_EQ(boxes(st, 48, 2), QStringLiteral("14"));
    EXPECT_EQ(st.text(Combo, 0), QStringLiteral("神奈川県"));
    // An emptied address empties its boxes.
    OcrParty_GotFocus(st, 2);
    st.setText1(2, QString());
    OcrParty_LostFocus(st, 2);
    EXPECT_EQ(boxes(st, 48, 12), QString(12, u' '));
    EXPECT_EQ(st.imText2(150), QString());
}

TEST_F(OcrLightEntryTest, TheElectronicCertificateSwitchesTheMileageAndWorkshopSections)
{
    addLightJob();
    const struct {
        const OcrSheetTraits& (*sheet)();
        int firstPanel;
        int mileBox;
        bool hides; // the mile box is hidden rather than disabled
        bool workshop;
    } sheets[] = {{ocrSheetK1, 49, 207, false, true},
                  {ocrSheetK2, 12, 122, true, false},
                  {ocrSheetK3, 35, 47, false, true},
                  {ocrSheetK2S, 35, 40, false, true}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.sheet().formName().toStdString());
        OcrSheetState st = open(s.sheet());
        for (int on : {1, 0}) {
            st.setCheck(Check2, 0, on);
            EXPECT_EQ(st.value(Check2, 1), 1 - on);
            EXPECT_EQ(st.at(Panel, s.firstPanel).Visible, on == 0);
            EXPECT_EQ(st.at(Panel, s.firstPanel + 3).Visible, on == 0);
            // The last two mileage panels always stand.
            if (s.firstPanel != 12) {
                EXPECT_TRUE(st.at(Panel, s.firstPanel + 4).Visible);
            }
            const OcrCtl& mile = st.at(Box, s.mileBox);
            EXPECT_EQ(s.hides ? mile.Visible : mile.Enabled, on == 0);
            if (s.workshop) {
                EXPECT_EQ(st.at(Panel, 60).Visible, on == 0);
            }
        }
        // Sheet no. 2's panels 58 to 64 are axle weights and sizes, not a workshop code.
        if (!s.workshop) {
            EXPECT_TRUE(st.at(Panel, 60).Visible);
        }
    }
}

TEST_F(OcrLightEntryTest, KeysAndPages)
{
    addLightJob();
    cfg.chukoShinkiPrint = 0;
    OcrSheetState one = open(ocrSheetK1());
    // Enter in box 83 or 207 (no next-control key) shows the next page; page 1 starts on box 150 when
    // the owner's boxes are not printed.
    int key = ocrkey::Enter;
    OcrBox_KeyDown(one, 83, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(one.Tab, 1);
    EXPECT_EQ(one.Focus, (OcrControlRef{Box, 150}));
    key = ocrkey::Enter;
    OcrBox_KeyDown(one, 207, key);
    EXPECT_EQ(one.Tab, 2);
    key = ocrkey::PageDown;
    OcrText1_KeyDown(one, 1, key, lists.ports());
    EXPECT_EQ(one.Tab, 0);
    key = ocrkey::PageUp;
    OcrText1_KeyDown(one, 0, key, lists.ports());
    EXPECT_EQ(one.Tab, 2);
    // A character in box 83 sends the focus to box 0.
    one.Tab = 0;
    one.setImText2(83, QStringLiteral("5"));
    EXPECT_EQ(one.Focus, (OcrControlRef{Box, 0}));
    // Backspace in an empty box 90 keeps the focus; in box 0 it goes to the field before the boxes.
    one.Tab = 1;
    key = ocrkey::Backspace;
    OcrBox_KeyDown(one, 90, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(one.Focus, (OcrControlRef{Box, 90}));
    key = ocrkey::Backspace;
    OcrBox_KeyDown(one, 92, key);
    EXPECT_EQ(one.imText2(92), QString());
    key = ocrkey::Backspace;
    OcrBox_KeyDown(one, 0, key);
    EXPECT_EQ(one.Focus, (OcrControlRef{Text1, 0}));
    // Down in field 0: nothing on sheet no. 1, box 0 on sheet no. 2, box 1 on sheet no. 3.
    one.focus({});
    key = ocrkey::Down;
    OcrText1_KeyDown(one, 0, key, lists.ports());
    EXPECT_EQ(one.Focus, (OcrControlRef{}));
    OcrSheetState two = open(ocrSheetK2());
    key = ocrkey::Down;
    OcrText1_KeyDown(two, 0, key, lists.ports());
    EXPECT_EQ(two.Focus, (OcrControlRef{Box, 0}));
    // Sheet no. 2: box 24 keeps the focus, box 156 hands it to the date.
    two.Tab = 0;
    two.focus({});
    two.setImText2(24, QStringLiteral("1"));
    EXPECT_EQ(two.Focus, (OcrControlRef{}));
    two.Tab = 1;
    two.setImText2(156, QStringLiteral("1"));
    EXPECT_EQ(two.Focus, (OcrControlRef{Date, 0}));
    // Sheet no. 3 switches between its two pages with either key, and Enter in the date shows page 1.
    OcrSheetState three = open(ocrSheetK3());
    key = ocrkey::Enter;
    OcrDate_KeyDown(three, 0, key);
    EXPECT_EQ(three.Tab, 1);
    key = ocrkey::PageDown;
    OcrDate_KeyDown(three, 0, key);
    EXPECT_EQ(three.Tab, 0);
}

TEST_F(OcrLightEntryTest, TheChangeWindowOnEachSheet)
{
    test::OcrJob j;
    j.carId = CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    j.lastMileage = 12345;
    j.visitMileage = 12345;
    addOcrJob(j);
    for (const auto sheet : {ocrSheetK1, ocrSheetK2, ocrSheetK3}) {
        SCOPED_TRACE(sheet().formName().toStdString());
        OcrSheetState st = open(sheet());
        // A registration number typed for the job without plates: its class's marks follow it.
        OcrPanel_Click(st, 5);
        ASSERT_TRUE(st.Change.Visible);
        EXPECT_EQ(st.Focus, (OcrControlRef{ChangeText, 5}));
        lightType(
            st, {QStringLiteral("大宮"), QStringLiteral("58A"), QStringLiteral("ら"), QStringLiteral("100")});
        ASSERT_TRUE(OcrChange_Ok(st));
        EXPECT_EQ(panels(st, 0, 12), QStringLiteral("大宮  58Aら 100"));
        EXPECT_FALSE(st.CurChukoShinki);
        EXPECT_EQ(st.Label3(3), print::kLabelWhite);
        EXPECT_EQ(st.Label3(5), print::kLabelMarked);
        // The desired number's class marks its letter too.
        OcrPanel_Click(st, st.traits().kiboFirst);
        lightType(st, {QString(), QStringLiteral("5B0"), QStringLiteral("あ"), QStringLiteral("8")});
        ASSERT_TRUE(OcrChange_Ok(st));
        EXPECT_EQ(panels(st, st.traits().kiboFirst, 8), QStringLiteral("5B0あ   8"));
        EXPECT_EQ(st.Label3(1), print::kLabelMarked);
        EXPECT_EQ(st.Label3(0), print::kLabelWhite);
        // The chassis number: sheet no. 1 keeps it as typed, the others upper-cased; the boxes show it
        // upper-cased on every sheet.
        OcrPanel_Click(st, st.traits().chassisFirst + 2);
        lightType(st, {QStringLiteral("jf3-7654321")});
        ASSERT_TRUE(OcrChange_Ok(st));
        const bool asTyped = sheet().formName() == QStringLiteral("OCRFormK1_2009");
        EXPECT_EQ(st.EditChassisNo, asTyped ? QStringLiteral("jf3-7654321") : QStringLiteral("JF3-7654321"));
        EXPECT_EQ(panels(st, st.traits().chassisFirst, 11), QStringLiteral("JF3-7654321"));
        // 12,450 km over a last 12,345 km: the boxes show 123 hundreds, the whole value is kept.
        OcrPanel_Click(st, st.traits().mileageFirst);
        EXPECT_EQ(st.Focus, (OcrControlRef{ChangeNumber, 1}));
        st.Change.ImNumber5[1] = 12450;
        ASSERT_TRUE(OcrChange_Ok(st));
        EXPECT_EQ(panels(st, st.traits().mileageFirst, 4), QStringLiteral(" 123"));
        EXPECT_EQ(st.EditMileage, 12450);
        // Past six digits the window refuses it.
        OcrPanel_Click(st, st.traits().mileageFirst);
        st.Change.ImNumber5[1] = 1234567;
        EXPECT_FALSE(OcrChange_Ok(st));
        EXPECT_EQ(st.EditMileage, 12450);
        OcrChange_Close(st);
    }
    // The special sheet's registration number comes from the job only; its chassis shows seven digits.
    OcrSheetState special = open(ocrSheetK2S());
    OcrPanel_Click(special, 3);
    EXPECT_FALSE(special.Change.Visible);
    OcrPanel_Click(special, 12);
    ASSERT_TRUE(special.Change.Visible);
    lightType(special, {QStringLiteral("ab3-7654321")});
    ASSERT_TRUE(OcrChange_Ok(special));
    EXPECT_EQ(panels(special, 12, 7), QStringLiteral("7654321"));
    EXPECT_EQ(special.EditChassisNo, QStringLiteral("AB3-7654321"));
}

TEST_F(OcrLightEntryTest, APlatedJobsNumberAndAnUnmeasuredBodyOpenNoWindow)
{
    addLightJob();
    OcrSheetState st = open(ocrSheetK3());
    OcrPanel_Click(st, 4);
    EXPECT_FALSE(st.Change.Visible);
    st.BodyShapeNo = 1;
    OcrPanel_Click(st, 36);
    EXPECT_FALSE(st.Change.Visible);
}

TEST_F(OcrLightEntryTest, TheSpecialSheetsCorporateUserShowsItsRepresentative)
{
    test::OcrJob j;
    j.carId = QStringLiteral("大宮　　 580 ら  100");
    j.representative = QStringLiteral("代表取締役 鈴木一郎");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheetK2S());
    ASSERT_FALSE(st.ticked(Check1, 0));
    ASSERT_FALSE(st.at(Text1, 1).Visible);
    // The clerk types a corporate name into the user's field: the representative comes up, the focus
    // stays in the name field.
    OcrParty_GotFocus(st, 3);
    st.focus({Text1, 3});
    st.setText1(1, QString());
    st.setText1(3, QStringLiteral("鈴木運送(株)"));
    EXPECT_TRUE(st.ticked(Check1, 0));
    EXPECT_TRUE(st.at(Text1, 1).Visible);
    EXPECT_EQ(st.imText1(1), QStringLiteral("代表取締役 鈴木一郎"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Text1, 3}));
    st.setText1(3, QStringLiteral("鈴木一郎"));
    EXPECT_FALSE(st.ticked(Check1, 0));
    EXPECT_FALSE(st.at(Text1, 1).Visible);
}

} // namespace
} // namespace lm::forms::ocr_light_entry_test
