// The light-vehicle OCR screens driven through their widgets offscreen: the paper chooser's lists of a
// light job (modes 2 and 3) opening each sheet on the board's job and the power of attorney, a fuel code
// clicked, the preview's back and print buttons, the print to PDF storing the mileage typed, and the
// closing of sheet no. 1 giving the menus back.

#include "ocr_fixture.h"
#include "paper_sel_fixture.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/refusal_note.h"
#include "forms/attorney/ui/IninPrtForm.h"
#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/gui/date_refusal.h"
#include "support/paper_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace lm::forms::ocr_light_screen_test
{
namespace
{

using namespace ocrctl;
using test::MenuCall;

class OcrLightScreenTest : public test::OcrTest
{
protected:
    void SetUp() override
    {
        OcrTest::SetUp();
        host.codeLists = lists.ports(); // the code lists answered from the fixture's script
        host.menuEnable = [this](bool enabled, bool& showGuidePanel, bool keepBoard) {
            lightMenuCalls.push_back({enabled, showGuidePanel, keepBoard});
        };
        test::PaperTables_Defaults({7, 8, 9, 10});
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        QDir().mkpath(settings::paths().DataDir + QStringLiteral("/PDF"));
        print::printState().reset();
        // The sheets read the print settings as loaded: the light-vehicle defaults.
        settings::PrtIniSettings& p = settings::prtIni();
        p.OcrPrtSet[1] = settings::OcrPrintSet{};
        p.OcrPrtSet[1].ChassisDigitMode = 2;
        p.OcrPrtSet[1].MidFixed = 20;
        p.cond4.I[settings::prtinit::c4::kLightOcr2019] = 1;
        test::OcrJob j;
        j.carId = QStringLiteral("大宮　　 580 ら  100");
        j.lastMileage = 12345;
        j.visitMileage = 12345;
        addOcrJob(j);
    }
    void TearDown() override
    {
        test::Screens_DeleteAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        print::printState().reset();
        print::appPrinter().abortDoc();
        OcrTest::TearDown();
    }
    static void settleLight()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    OcrSheetForm* openLight(const OcrSheetTraits& sheet)
    {
        auto* form = new OcrSheetForm(sheet);
        form->prepare(VehicleOpen{VehicleRef{job.carId}});
        form->setHost(host);
        form->load();
        settleLight();
        return form;
    }
    // Types or pastes `text` over what box `index` holds; what the box shows then.
    static QString enterBox(OcrSheetForm* form, int index, const QString& text, bool pasted)
    {
        ImText* box = form->box(index);
        box->setFocus();
        box->selectAll();
        if (pasted)
            test::date_refusal::pasteToFocus(text);
        else
            test::date_refusal::typeToFocus(text);
        settleLight();
        return box->text();
    }
    int lightPdfs() const
    {
        return int(QDir(settings::paths().DataDir + QStringLiteral("/PDF"))
                       .entryList({QStringLiteral("*.pdf")}, QDir::Files)
                       .size());
    }

    std::vector<MenuCall> lightMenuCalls;
    ScreenHostPorts host; // the main window's ports the sheets are handed: the menu switch recorded
};

TEST_F(OcrLightScreenTest, SheetTwoTakesAFuelCodeAndPrintsTheMileageTyped)
{
    OcrSheetForm* form = openLight(ocrSheetK2());
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ＯＣＲ申請書 (２号) 軽自動車"));
    EXPECT_EQ(form->label(Panel, 11)->text(), QStringLiteral("0"));
    EXPECT_EQ(form->label(Panel, 83)->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->SSCommand1[0]->hasFocus());
    ASSERT_EQ(form->SSTab1->count(), 3);
    // The opening's timer over, "11 ＬＮＧ" fills both fuel boxes and leaves the focus on the second.
    form->Timer1_Timer();
    QTest::mouseClick(form->label(Caption, 99), Qt::LeftButton);
    settleLight();
    EXPECT_EQ(form->box(23)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->box(24)->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->box(24)->hasFocus());
    // A letter typed in the serial boxes is marked; the focus moves on.
    form->SSTab1->setCurrentIndex(1);
    settleLight();
    EXPECT_TRUE(form->box(50)->hasFocus());
    QTest::keyClicks(form->box(50), QStringLiteral("X"));
    settleLight();
    EXPECT_EQ(form->state().Label3(50), print::kLabelMarked);
    EXPECT_TRUE(form->box(51)->hasFocus());
    // The mileage panel: 12,450 km typed over a last 12,345 km.
    QTest::mouseClick(form->label(Panel, 13), Qt::LeftButton);
    ASSERT_TRUE(form->SSPanel5->isVisible());
    EXPECT_FALSE(form->SSTab1->isEnabled());
    form->ImNumber5[1]->setValue(12450);
    form->SSCommand5[0]->click();
    settleLight();
    EXPECT_FALSE(form->SSPanel5->isVisible());
    EXPECT_EQ(form->label(Panel, 13)->text() + form->label(Panel, 14)->text() +
                  form->label(Panel, 15)->text(),
              QStringLiteral("123"));
    // 印字: asked, stored, printed to the PDF writer, marked, closed.
    prompter.answer(1);
    form->SSCommand1[0]->click();
    settleLight();
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("軽ＯＣＲ申請書印字確認"));
    EXPECT_EQ(storedVehicle().検査時走行距離[1], 12450);
    EXPECT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況1) & print::prog1::OcrPrinted,
              print::prog1::OcrPrinted);
    EXPECT_EQ(lightPdfs(), 1);
    EXPECT_EQ(lightMenuCalls.back(), (MenuCall{true, true, false}));
}

// The code boxes of sheet no. 1 take a code of their printed legend only, typed or pasted: 業務種別 1, 4 to
// 8, 手数料 1; a letter or another digit is refused with a beep and the note under the box, and the box
// keeps what it had. A box without a legend takes what its printed field holds (補助シート a digit).
TEST_F(OcrLightScreenTest, SheetOnesCodeBoxesTakeOnlyTheirLegendsCodes)
{
    OcrSheetForm* form = openLight(ocrSheetK1());
    form->SSTab1->setCurrentIndex(0);
    settleLight();
    const auto enter = [&](int index, const QString& text, bool pasted) {
        return enterBox(form, index, text, pasted);
    };
    const int beeps = prompter.beeps;
    EXPECT_EQ(enter(0, QStringLiteral("Y"), false), QString());
    EXPECT_EQ(enter(0, QStringLiteral("9"), false), QString());
    ASSERT_TRUE(RefusalNote_Of(form->box(0))) << "a refusal says what the box takes under it";
    EXPECT_EQ(RefusalNote_Of(form->box(0))->text(),
              QStringLiteral("この欄に入るのは 1・4・5・6・7・8 のどれか１字です｡"));
    EXPECT_EQ(enter(2, QStringLiteral("2"), true), QString());
    EXPECT_EQ(prompter.beeps, beeps + 3);
    // 補助シート, a count: a digit only.
    EXPECT_EQ(enter(3, QStringLiteral("A"), false), QString());
    ASSERT_TRUE(RefusalNote_Of(form->box(3)));
    EXPECT_EQ(RefusalNote_Of(form->box(3))->text(), QStringLiteral("この欄に入るのは数字１字です｡"));
    EXPECT_EQ(enter(3, QStringLiteral("２"), false), QStringLiteral("2"));
    EXPECT_FALSE(RefusalNote_Of(form->box(3)));
    EXPECT_EQ(prompter.beeps, beeps + 4);
    EXPECT_EQ(form->state().imText2(0), QString());
    EXPECT_EQ(form->state().imText2(2), QString());
    EXPECT_EQ(enter(0, QStringLiteral("８"), false), QStringLiteral("8"));
    EXPECT_EQ(enter(2, QStringLiteral("１"), true), QStringLiteral("1"));
    EXPECT_EQ(prompter.beeps, beeps + 4);
    EXPECT_EQ(form->state().imText2(0), QStringLiteral("8"));
    EXPECT_EQ(form->state().imText2(2), QStringLiteral("1"));
}

// Sheet no. 2's first part of the modification notice number (軽検, printed 11 mm apart as the office name
// is) takes the office's name in kanji, typed or pasted; the notice number's digits beside it stay digits.
TEST_F(OcrLightScreenTest, SheetTwosNoticeOfficeBoxesTakeTheOfficesName)
{
    OcrSheetForm* form = openLight(ocrSheetK2());
    settleLight();
    const auto enter = [&](int index, const QString& text, bool pasted) {
        form->SSTab1->setCurrentIndex(0);
        return enterBox(form, index, text, pasted);
    };
    const int beeps = prompter.beeps;
    EXPECT_EQ(enter(126, QStringLiteral("関"), false), QStringLiteral("関"));
    EXPECT_EQ(enter(127, QStringLiteral("東"), true), QStringLiteral("東"));
    EXPECT_FALSE(RefusalNote_Of(form->box(127)));
    EXPECT_EQ(prompter.beeps, beeps);
    EXPECT_EQ(form->state().imText2(126), QStringLiteral("関"));
    EXPECT_EQ(form->state().imText2(127), QStringLiteral("東"));
    EXPECT_EQ(enter(130, QStringLiteral("東"), false), QString()); // 第号: digits
    EXPECT_EQ(prompter.beeps, beeps + 1);
}

// 申請日 holding no date keeps the focus, says why, and takes none of the name typed or pasted for the box
// the clerk goes to (the one before it: the print command comes after it).
TEST_F(OcrLightScreenTest, ARefusedApplicationDateTakesNothingMeantForTheNextBox)
{
    OcrSheetForm* form = openLight(ocrSheetK1());
    form->Timer1_Timer();
    settleLight();
    ImDate* date = form->date(0);
    ASSERT_TRUE(date);
    for (int i = 0; i < form->SSTab1->count(); ++i) {
        if (form->SSTab1->widget(i)->isAncestorOf(date))
            form->SSTab1->setCurrentIndex(i);
    }
    settleLight();
    const OcrControlRef before = form->state().nextInTabOrder({ocrctl::Date, 0}, false);
    QWidget* next = form->control(before.control, before.index);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(next) || qobject_cast<QPlainTextEdit*>(next))
        << before.control.toStdString();
    test::expectRefusedDateTakesNothing(date, next,
                                        {QStringLiteral("R081331"), QStringLiteral("ﾐﾎﾝ"),
                                         QStringLiteral("見本受検者"), QStringLiteral("R080613"),
                                         QDate(2026, 6, 13)});
    EXPECT_EQ(form->state().at(ocrctl::Date, 0).Date, QDate(2026, 6, 13));
}

TEST_F(OcrLightScreenTest, ThePreviewsBackAndPrintButtons)
{
    OcrSheetForm* form = openLight(ocrSheetK2());
    form->SSTab1->setCurrentIndex(2);
    settleLight();
    form->SSCommand1[2]->click();
    settleLight();
    ASSERT_NE(form->preview(), nullptr);
    EXPECT_EQ(print::printState().PrtTarget, form->preview());
    EXPECT_FALSE(form->preview()->shownPages().isEmpty());
    EXPECT_EQ(form->preview()->zoom(), 75);
    // Back: the printer is the target again; sheet no. 2 puts the focus on the shown page's first field.
    form->Preview_PrevBtnClick(2);
    settleLight();
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());
    EXPECT_EQ(form->focusWidget(), form->field(1));
    EXPECT_EQ(storedIndexOf(job.carId).進捗状況1, 0);
    // Print from the preview: the print command with its question; cancelled, the sheet stays.
    form->SSCommand1[2]->click();
    settleLight();
    prompter.answer(2);
    form->Preview_PrevBtnClick(3);
    settleLight();
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());
    EXPECT_EQ(prompter.last().title, QStringLiteral("軽ＯＣＲ申請書印字確認"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(lightPdfs(), 0);
}

TEST_F(OcrLightScreenTest, ClosingSheetOneGivesTheMenusBack)
{
    OcrSheetForm* form = openLight(ocrSheetK1());
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(lightMenuCalls.front(), (MenuCall{false, false, false}));
    // A job with plates: its registration number is not changed here.
    EXPECT_EQ(form->state().at(Panel, 0).Tag, QStringLiteral("EDIT×"));
    form->SSCommand1[1]->click();
    settleLight();
    EXPECT_EQ(lightMenuCalls.back(), (MenuCall{true, true, false}));
    EXPECT_EQ(storedIndexOf(job.carId).進捗状況1, 0);
}

class OcrLightChooserTest : public test::PaperSelTest
{
protected:
    void SetUp() override
    {
        PaperSelTest::SetUp();
        const QString pos = path(QStringLiteral("Pos"));
        QDir().mkpath(pos);
        for (const char* name : {"OCR(軽1号2019)", "OCR(軽2号2019)", "OCR(軽3号2019)", "OCR(軽専用2号2019)",
                                 "委任状", "申請依頼書"})
            QFile::copy(QStringLiteral(LM_DATA_DIR "/") + QString::fromUtf8(name) + QStringLiteral(".txt"),
                        pos + u'/' + QString::fromUtf8(name) + QStringLiteral(".txt"));
        settings::paths().PosDir = pos;
        settings::prtIni().cond4.I[settings::prtinit::c4::kLightOcr2019] = 1;
        settings::prtIni().cond4.S[settings::prtinit::c4::kPowerOfAttorneyLayout] = QStringLiteral("委任状");
    }
};

TEST_F(OcrLightChooserTest, TheLightListsOpenEachSheetOnTheBoardsJob)
{
    const struct {
        int mode;
        int option;
        const char* screen;
    } cases[] = {{2, 0, "OCRFormK2S_2009"}, {2, 1, "OCRFormK3_2009"}, {2, 2, "OCRFormK1_2009"},
                 {2, 3, "OCRFormK2_2009"},  {3, 0, "OCRFormK1_2009"}, {3, 1, "OCRFormK2_2009"},
                 {3, 2, "OCRFormK3_2009"},  {2, 4, "IninPrtForm"},    {3, 3, "IninPrtForm"}};
    attorneyFlags(1, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " from mode " + std::to_string(c.mode));
        ASSERT_NO_FATAL_FAILURE(open(c.mode));
        choose(c.option);
        Screen* screen = openScreen(QString::fromUtf8(c.screen));
        ASSERT_TRUE(screen);
        settle();
        if (auto* sheet = qobject_cast<OcrSheetForm*>(screen)) {
            EXPECT_EQ(sheet->state().OcrCarId, test::CarA);
            EXPECT_EQ(sheet->state().LayoutName, sheet->state().traits().layoutName2019);
            EXPECT_FALSE(sheet->label(Panel, 0)->text().isEmpty());
            sheet->SSCommand1[1]->click();
        } else {
            auto* attorney = qobject_cast<IninPrtForm*>(screen);
            ASSERT_TRUE(attorney);
            attorney->SSCommand1[1]->click();
        }
        settle();
        EXPECT_EQ(openScreen(QString::fromUtf8(c.screen)), nullptr);
        EXPECT_EQ(menuCalls.back(), (MenuCall{true, true, false}));
    }
}

// A sheet the clerk only looked through holds nothing to drop: a key a box refused, then each page shown
// (the prefecture list settles on the entry whose name it showed), leaves 中断 without a question.
TEST_F(OcrLightScreenTest, ASheetOnlyLookedThroughHoldsNothingToDrop)
{
    OcrSheetForm* form = openLight(ocrSheetK1());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    settleLight();
    EXPECT_EQ(enterBox(form, 0, QStringLiteral("Y"), false), QString());
    for (int page = 0; page < form->SSTab1->count(); ++page) {
        form->SSTab1->setCurrentIndex(page);
        settleLight();
        EXPECT_FALSE(form->hasUnsavedEntries()) << "page " << page;
    }
    prompter.asked.clear();
    EXPECT_TRUE(form->mayDropEntries());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "中断 asked on an unchanged sheet";
}

} // namespace
} // namespace lm::forms::ocr_light_screen_test
