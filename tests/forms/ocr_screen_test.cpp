// The OCR sheet screens driven through their widgets offscreen: opened from the paper chooser on the
// board's job, a character typed into a box moving on to the next, a printed code caption clicked, the
// change-entry window of a digit panel, and the preview giving the print target back on every way out.

#include "ocr_fixture.h"
#include "paper_sel_fixture.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/refusal_note.h"
#include "forms/attorney/ui/IninPrtForm.h"
#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/box_check.h"
#include "support/gui/date_refusal.h"
#include "support/gui/leave_cases.h"
#include "support/paper_tables.h"
#include "support/store_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace lm::forms::ocr_screen_test
{
namespace
{

using namespace ocrctl;
using test::MenuCall;

class OcrScreenTest : public test::OcrTest
{
protected:
    void SetUp() override
    {
        OcrTest::SetUp();
        host.codeLists = lists.ports(); // the code lists answered from the fixture's script
        host.menuEnable = [this](bool enabled, bool& showGuidePanel, bool keepBoard) {
            menuCalls.push_back({enabled, showGuidePanel, keepBoard});
        };
        test::PaperTables_Defaults({4, 5, 6});
        print::printState().reset();
    }
    void TearDown() override
    {
        test::Screens_DeleteAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        print::printState().reset();
        OcrTest::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    OcrSheetForm* openSheet(const OcrSheetTraits& sheet)
    {
        auto* form = new OcrSheetForm(sheet);
        form->prepare(VehicleOpen{VehicleRef{job.carId}});
        form->setHost(host);
        form->load();
        settle();
        return form;
    }
    static QLabel* panel(OcrSheetForm* f, int i) { return f->label(Panel, i); }

    std::vector<MenuCall> menuCalls;
    ScreenHostPorts host; // the main window's ports the sheets are handed: the menu switch recorded
};

// Each party's name and address on every sheet take what their two printed lines hold (the table of
// printed items): a paste longer than any item keeps, in full-width and half-width characters, what fits,
// and the screen says what it cut.
TEST_F(OcrScreenTest, ThePartiesNamesAndAddressesTakeWhatTheirLinesPrint)
{
    int serial = 2000;
    for (const OcrSheetTraits& (*sheet)() :
         {ocrSheet1, ocrSheet3, ocrSheet3S, ocrSheetK1, ocrSheetK2, ocrSheetK3, ocrSheetK2S}) {
        test::OcrJob j;
        j.carId = QStringLiteral("品川　　 300 さ %1").arg(++serial);
        addOcrJob(j);
        if (sheet != ocrSheet1 && sheet != ocrSheet3 && sheet != ocrSheet3S)
            useLightSettings();
        OcrSheetForm* form = openSheet(sheet());
        ASSERT_TRUE(form->isVisible());
        ASSERT_FALSE(sheet().parties.isEmpty());
        int tested[2] = {0, 0}; // names, addresses
        for (const OcrPartyField& party : sheet().parties) {
            QPlainTextEdit* field = form->field(party.index);
            ASSERT_TRUE(field) << party.index;
            const print::Box box = party.name ? print::Box::OcrName : print::Box::OcrAddress;
            for (const bool narrow : {false, true}) {
                const std::string where = form->objectName().toStdString() + " field " +
                                          std::to_string(party.index) + (narrow ? " half-width" : "");
                // On the page of the sheet's tabs that holds it, as the clerk turns to it.
                for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
                    for (int page = 0; page < tabs->count(); ++page)
                        if (tabs->widget(page)->isAncestorOf(field))
                            tabs->setCurrentIndex(page);
                field->clear();
                settle();
                if (!field->isEnabled())
                    continue; // the second party taken as the first (同じ): the sheet prints the first's
                ++tested[party.name ? 0 : 1];
                // The rules of the field left may move the focus: the paste goes where the clerk clicked.
                for (int tries = 0; tries < 3 && !field->hasFocus(); ++tries) {
                    field->setFocus();
                    settle();
                }
                ASSERT_TRUE(field->hasFocus()) << where;
                const int statuses = int(prompter.statuses.size());
                // Put after what the field holds, as a paste at its end.
                field->setPlainText(party.name ? QStringLiteral("鈴木運送(株)")
                                               : QStringLiteral("東京都練馬区豊玉北5-1"));
                settle();
                field->moveCursor(QTextCursor::End);
                // Pasted as the clerk pastes: Ctrl+V of what was copied from another box of the sheet.
                {
                    QPlainTextEdit source;
                    source.setPlainText(narrow ? QString(130, u'8') : test::BoxOverlong());
                    source.selectAll();
                    source.copy();
                }
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                settle();
                EXPECT_FALSE(field->toPlainText().isEmpty()) << where;
                EXPECT_TRUE(test::BoxHeldWithinItsItems(box, field->toPlainText(), where.c_str()));
                EXPECT_GT(int(prompter.statuses.size()), statuses) << where << ": the cut is said";
                // Left empty: no address of the paste is looked up as the focus leaves.
                field->clear();
                settle();
            }
        }
        EXPECT_GT(tested[0], 0) << form->objectName().toStdString() << ": a name";
        EXPECT_GT(tested[1], 0) << form->objectName().toStdString() << ": an address";
        test::Screens_DeleteAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each box takes what its printed field holds; a refusal beeps and says under the box what it takes.
TEST_F(OcrScreenTest, ABoxTakesWhatItsFieldHoldsAndRefusesTheRestWithABeepAndANote)
{
    addOcrJob();
    OcrSheetForm* form = openSheet(ocrSheet1());
    ASSERT_TRUE(form->isVisible());
    struct Case {
        int box;
        QString typed, held; // held: empty for a refusal (the box keeps what it had)
        bool pasted = false;
        QString note = {}; // what a refusal says under the box
    };
    const QString digit = QStringLiteral("この欄に入るのは数字１字です｡");
    const Case cases[] = {
        {3, QStringLiteral("５"), QStringLiteral("5")}, // 補助シート, a count: full-width digits narrowed
        {3, QStringLiteral("ｂ"), QString(), false, digit}, // ... a letter refused
        {4, QStringLiteral("－"), QStringLiteral("-")},     // 番号指示, "二輪は [－]"
        {4, QStringLiteral("ｂ"), QString(), false, QStringLiteral("この欄に入るのは - だけです｡")},
        {10, QStringLiteral("a"), QString(), false, digit}, // 出張, NOx: codes of digits
        {10, QStringLiteral("３"), QStringLiteral("3")},
        {17, QStringLiteral("Ｂ"), QString(), true, digit},
        {18, QStringLiteral("あ"), QString(), false, digit},
        {3, QStringLiteral("-"), QString(), false, digit},
        {1, QStringLiteral("Y"), QString(), false,
         QStringLiteral("この欄に入るのは 1・2・3・4・5・6・7・8・9 のどれか１字です｡")}, // 業務種別
        {1, QStringLiteral("７"), QStringLiteral("7")},
        {9, QStringLiteral("9"), QString(), false,
         QStringLiteral("この欄に入るのは 1・2・3・4・5・6・7・8 のどれか１字です｡")}, // 有効期間
        {2, QStringLiteral("２"), QStringLiteral("2")},                                // 手数料 1 to 4
        {2, QStringLiteral("Y"), QString(), true,
         QStringLiteral("この欄に入るのは 1・2・3・4 のどれか１字です｡")}, // ... pasted alike
        {0, QStringLiteral("9"), QString(), true, QStringLiteral("この欄に入るのは 1 だけです｡")},
        {8, QStringLiteral("３"), QStringLiteral("3"), true},
        {155, QStringLiteral("１"), QStringLiteral("1")}, // an address-rest box converts what it can
        {156, QStringLiteral("ﾋ"), QStringLiteral("ﾋ")},  // ... and takes the rest, marked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(c.typed.toStdString());
        form->SSTab1->setCurrentIndex(c.box >= 82 && c.box <= 215 ? 1 : 0);
        settle();
        ImText* box = form->box(c.box);
        box->setFocus();
        box->selectAll();
        const int beeps = prompter.beeps;
        const QString before = form->state().imText2(c.box);
        if (c.pasted) {
            QApplication::clipboard()->setText(c.typed);
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            // Typed as a key with its text: full-width and kana characters have no key of their own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.typed);
            QApplication::sendEvent(box, &press);
        }
        settle();
        if (c.held.isEmpty()) {
            EXPECT_EQ(prompter.beeps, beeps + 1);
            EXPECT_EQ(box->text(), before);
            EXPECT_EQ(form->state().imText2(c.box), before);
            // The refusal says what the box takes, under it, in the note the date boxes show.
            QLabel* note = RefusalNote_Of(box);
            ASSERT_TRUE(note) << "a refusal says nothing visible";
            EXPECT_EQ(note->text(), c.note);
            EXPECT_TRUE(note->isVisibleTo(form));
            EXPECT_GE(note->mapTo(form, QPoint(0, 0)).y(), box->mapTo(form, QPoint(0, box->height())).y());
        } else {
            EXPECT_EQ(prompter.beeps, beeps);
            EXPECT_EQ(box->text(), c.held);
            EXPECT_EQ(form->state().imText2(c.box), c.held);
            EXPECT_FALSE(RefusalNote_Of(box)) << "a taken edit puts the note away";
        }
    }
    EXPECT_EQ(form->state().Label3(156), print::kLabelMarked) << "a kana in the lot number is marked";
    EXPECT_EQ(form->state().Label3(155), print::kLabelWhite);
}

// A code of two digits over two boxes is taken whole only when the legend the sheet prints holds it, on
// every sheet and every paper of a sheet: each box's own legend holds its place's digits, the pair is
// judged with what the other box holds whichever box is typed last, and a refusal names the pair's codes.
TEST_F(OcrScreenTest, ATwoBoxCodeTakesOnlyTheCodesItsLegendPrints)
{
    addOcrJob();
    QStringList withPairs;
    for (const OcrSheetTraits& (*sheet)() :
         {ocrSheet1, ocrSheet3, ocrSheet3S, ocrSheetK1, ocrSheetK2, ocrSheetK3, ocrSheetK2S})
        for (const int edition :
             {0, 1, 2}) { // the older paper with its certificate instruction, without, 2019
            if (edition > 0 && sheet().layoutName2019.isEmpty())
                continue;
            if (edition == 1) {
                const QString older = print::layoutFilePath(sheet().layoutName);
                const QByteArray shipped = test::readFile(older);
                test::OcrLayout_StripItems(older, {sheet().certItem});
                ASSERT_NE(test::readFile(older), shipped);
            }
            settings::prtIni().cond4.I[settings::prtinit::c4::kLightOcr2019] = edition == 2 ? 1 : 0;
            OcrSheetForm* form = openSheet(sheet());
            ASSERT_TRUE(form->isVisible());
            const QString where = form->objectName() + (edition == 2   ? QStringLiteral(" 2019")
                                                        : edition == 1 ? QStringLiteral(" without")
                                                                       : QString());
            SCOPED_TRACE(where.toStdString());
            // The pairs as the sheet's captions write them (a caption of a code of two digits), and the codes
            // of the captions the sheet shows.
            QMap<int, QList<int>> shown;
            QList<int> pairs;
            for (const int i : form->state().indices(Caption)) {
                const OcrCtl& c = form->state().at(Caption, i);
                const QStringList tag = c.Tag.split(u',');
                if (tag.size() != 2 || tag[0].trimmed().isEmpty() || tag[1].trimmed().isEmpty())
                    continue;
                const int box = tag[0].trimmed().toInt(), code = tag[1].trimmed().toInt();
                if (code >= 10 && !pairs.contains(box))
                    pairs << box;
                if (c.Visible)
                    shown[box] << code;
            }
            if (!pairs.isEmpty())
                withPairs << where;
            const auto type = [&](int index, const QString& digit) {
                if (form->SSTab1)
                    form->SSTab1->setCurrentIndex(form->state().at(Box, index).Area.digitValue());
                ImText* box = form->box(index);
                box->setFocus();
                box->selectAll();
                const int beeps = prompter.beeps;
                test::date_refusal::typeToFocus(digit);
                settle();
                const bool taken = box->text() == digit.trimmed();
                EXPECT_EQ(prompter.beeps, beeps + (taken ? 0 : 1)) << index << " " << digit.toStdString();
                return taken;
            };
            for (const int tens : pairs) {
                QList<int> codes = shown.value(tens);
                std::sort(codes.begin(), codes.end());
                QStringList legend;
                for (const int c : codes)
                    legend << QString::number(c);
                for (int code = 1; code <= 99; ++code)
                    for (const bool tensFirst : {true, false}) {
                        SCOPED_TRACE(std::to_string(code) + (tensFirst ? " tens first" : " units first"));
                        ASSERT_TRUE(type(tens + 1, QStringLiteral(" ")));
                        ASSERT_TRUE(type(tens, QStringLiteral(" ")));
                        const QString tensDigit = code >= 10 ? QString::number(code / 10) : QString();
                        const QString unitsDigit = QString::number(code % 10);
                        const int first = tensFirst ? tens : tens + 1, second = tensFirst ? tens + 1 : tens;
                        const QString firstDigit = tensFirst ? tensDigit : unitsDigit;
                        const QString secondDigit = tensFirst ? unitsDigit : tensDigit;
                        bool taken = firstDigit.isEmpty() || type(first, firstDigit);
                        if (!taken)
                            EXPECT_TRUE(RefusalNote_Of(form->box(first)));
                        else if (!secondDigit.isEmpty() && !type(second, secondDigit)) {
                            taken = false;
                            // What the first box holds stands: the refusal names the pair's codes.
                            QLabel* note = RefusalNote_Of(form->box(second));
                            ASSERT_TRUE(note) << "a refusal says nothing visible";
                            EXPECT_TRUE(note->isVisibleTo(form));
                            if (!OcrBox_Conform(form->state().traits(), second, secondDigit))
                                continue; // the box's own digit refused: its own legend said
                            EXPECT_EQ(
                                note->text(),
                                sheet().screen == ScreenId::OCRForm1
                                    ? QStringLiteral("業務種別に %1 はありません｡入るのは %2 のどれかです｡")
                                          .arg(code)
                                          .arg(legend.join(u'・'))
                                    : QStringLiteral("燃料の種類に %1 はありません｡入るのは %2 のどれかです｡")
                                          .arg(code)
                                          .arg(legend.join(u'・')));
                        }
                        EXPECT_EQ(taken, codes.contains(code));
                        const QString held =
                            (form->box(tens)->text() + form->box(tens + 1)->text()).trimmed();
                        EXPECT_EQ(held == QString::number(code), codes.contains(code)) << held.toStdString();
                        EXPECT_EQ(form->state().imText2(tens) + form->state().imText2(tens + 1),
                                  form->box(tens)->text() + form->box(tens + 1)->text());
                    }
            }
            test::Screens_DeleteAll();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    // Sheet no. 1's business kind and the light sheet no. 2's fuel, on every paper of the light sheet.
    EXPECT_EQ(withPairs,
              (QStringList{QStringLiteral("OCRForm1"), QStringLiteral("OCRFormK2_2009"),
                           QStringLiteral("OCRFormK2_2009 without"), QStringLiteral("OCRFormK2_2009 2019")}));
}

TEST_F(OcrScreenTest, TheSheetFillsItselfAndTakesTheClerksEntries)
{
    addOcrJob();
    OcrSheetForm* form = openSheet(ocrSheet3());
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ＯＣＲ申請書 (３号)"));
    EXPECT_EQ(panel(form, 8)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->check(Kind, 0)->isChecked(), true);
    EXPECT_TRUE(form->SSCommand1[0]->hasFocus());
    // A character typed into a box moves the focus to the next box.
    form->box(17)->setFocus();
    QTest::keyClicks(form->box(17), QStringLiteral("2"));
    settle();
    EXPECT_EQ(form->state().imText2(17), QStringLiteral("2"));
    EXPECT_TRUE(form->box(18)->hasFocus());
    // A letter typed into the business-kind box is no code of its legend: refused with a beep, the kind
    // kept. A code the kinds do not write back (5 登録証明) unticks the kind.
    form->box(0)->setFocus();
    form->box(0)->selectAll();
    const int beeps = prompter.beeps;
    QTest::keyClicks(form->box(0), QStringLiteral("A"));
    settle();
    EXPECT_EQ(prompter.beeps, beeps + 1);
    EXPECT_EQ(form->state().imText2(0), QStringLiteral("1"));
    EXPECT_TRUE(form->check(Kind, 0)->isChecked());
    form->box(0)->setFocus();
    form->box(0)->selectAll();
    QTest::keyClicks(form->box(0), QStringLiteral("5"));
    settle();
    EXPECT_EQ(form->state().imText2(0), QStringLiteral("5"));
    EXPECT_FALSE(form->check(Kind, 0)->isChecked());
    // The opening's timer over, a printed code caption writes its code.
    form->Timer1_Timer();
    QTest::mouseClick(form->label(Caption, 2), Qt::LeftButton);
    EXPECT_EQ(form->box(0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(form->check(Kind, 4)->isChecked());
    // The mileage panel opens the change window; a mileage over six digits is refused there.
    QTest::mouseClick(panel(form, 36), Qt::LeftButton);
    ASSERT_TRUE(form->SSPanel5->isVisible());
    EXPECT_FALSE(form->SSTab1->isEnabled());
    form->ImNumber5[1]->setValue(1234567);
    form->SSCommand5[0]->click();
    EXPECT_TRUE(form->SSPanel5->isVisible());
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行距離変更"));
    form->ImNumber5[1]->setValue(61234);
    form->SSCommand5[0]->click();
    EXPECT_FALSE(form->SSPanel5->isVisible());
    EXPECT_TRUE(form->SSTab1->isEnabled());
    EXPECT_EQ(panel(form, 35)->text() + panel(form, 36)->text() + panel(form, 37)->text(),
              QStringLiteral(" 61"));
    EXPECT_TRUE(form->SSCommand1[0]->hasFocus());
    // Page Down on the print button and on the tabs switches between the two pages.
    QTest::keyClick(form->SSCommand1[0], Qt::Key_PageDown);
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(form->field(1)->hasFocus());
    QTest::keyClick(form->SSTab1->tabBar(), Qt::Key_PageDown);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
}

// 印字 refused for a mileage another workstation corrected meanwhile, answered to reload: the sheet opens
// again on the stored rows and shows the corrected mileage; nothing was printed or stored.
TEST_F(OcrScreenTest, APrintRefusedForAValueChangedElsewhereReloadsTheSheetWhenAsked)
{
    addOcrJob();
    OcrSheetForm* form = openSheet(ocrSheet3());
    const auto mileage = [&] {
        return panel(form, 35)->text() + panel(form, 36)->text() + panel(form, 37)->text();
    };
    ASSERT_EQ(mileage(), QStringLiteral(" 52"));
    for (const QString& db : {dbname::Index, dbname::Kakushu})
        exec(db, QStringLiteral("F車両"),
             QStringLiteral("UPDATE %T SET 検査時走行距離1 = 61000 WHERE 車両ID = ?"),
             {RegNo_Convert(job.carId, 1)});
    const QString before = test::storedRows(dbDir);
    prompter.answer(1);
    prompter.answer(AnsYes);
    form->SSCommand1[0]->click();
    settle();
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("検査時走行距離1【61000】")))
        << prompter.last().text.toStdString();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->state().EditMileage, 61000);
    EXPECT_EQ(mileage(), QStringLiteral(" 61"));
    EXPECT_EQ(test::storedRows(dbDir), before);
}

TEST_F(OcrScreenTest, ClosingFromThePreviewGivesThePrintTargetBack)
{
    addOcrJob();
    OcrSheetForm* form = openSheet(ocrSheet3S());
    form->SSCommand1[2]->click();
    settle();
    ASSERT_NE(form->preview(), nullptr);
    EXPECT_EQ(print::printState().PrtTarget, form->preview());
    EXPECT_FALSE(form->preview()->shownPages().isEmpty());
    // 中断 while the preview holds the target: the printer takes it back before the preview goes.
    form->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());
    EXPECT_EQ(menuCalls.back(), (MenuCall{true, true, false}));
    EXPECT_EQ(storedIndexOf(job.carId).進捗状況1, 0);
}

TEST_F(OcrScreenTest, APressOnTheDelegatorsNameOpensItsList)
{
    addOcrJob();
    settings::prtIni().ExamineeName = cfg.examineeName;
    auto* form = new IninPrtForm;
    form->prepare({PaperList::Registered, VehicleRef{job.carId}});
    form->setHost(host);
    form->load();
    settle();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("委任状"));
    EXPECT_EQ(form->fieldText(5), QStringLiteral("山田太郎"));
    // The press lands on the field's text area.
    lists.chooseCode(QStringLiteral("使用者の氏名"), QStringLiteral("2"));
    auto* name = static_cast<QPlainTextEdit*>(form->imText1[5]);
    QTest::mouseClick(name->viewport(), Qt::LeftButton);
    settle();
    EXPECT_EQ(form->fieldText(5), QStringLiteral("検査代行\r\n受検一郎"));
    lists.expectAllUsed();
    form->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(menuCalls.back(), (MenuCall{true, true, false}));
}

// A name taken from its code list is an entry as a typed one is, on the OCR sheets and on the letter of
// attorney: 中断 or × drops it only when the clerk says so; what the opening filled in is none.
class OcrLeaveTest : public OcrScreenTest, public ::testing::WithParamInterface<test::LeaveCase>
{
protected:
    // Presses the name field, whose list takes the entry of `code`, when the case has the clerk choose;
    // then leaves the screen as the case says and checks the question and what stays.
    void chooseAndLeave(Screen* form, QPlainTextEdit* name, const QString& kind, const QString& code,
                        const QString& chosen, QAbstractButton* closeButton)
    {
        const test::LeaveCase& c = GetParam();
        QPointer<Screen> screen = form;
        ASSERT_TRUE(form->isVisible());
        if (c.typed) {
            lists.chooseCode(kind, code);
            QTest::mouseClick(name->viewport(), Qt::LeftButton);
            settle();
            ASSERT_EQ(name->toPlainText().replace(u'\n', QStringLiteral("\r\n")), chosen);
        }
        lists.expectAllUsed();
        test::leaveAnswering(c, prompter, form, closeButton, [&] { settle(); });
        EXPECT_EQ(screen && screen->isVisible(), c.stays);
        if (c.stays) {
            EXPECT_EQ(name->toPlainText().replace(u'\n', QStringLiteral("\r\n")), chosen)
                << "the choice is kept";
        }
    }
};

TEST_P(OcrLeaveTest, TheUsersNameChosenOnTheSheetIsDroppedOnlyWhenTheClerkSaysSo)
{
    addOcrJob();
    OcrSheetForm* form = openSheet(ocrSheet3S());
    chooseAndLeave(form, form->field(3), QStringLiteral("氏名２"), QStringLiteral("1"),
                   QStringLiteral("東京オート販売"), form->SSCommand1[1]);
}

TEST_P(OcrLeaveTest, TheDelegatorsNameChosenOnTheLetterIsDroppedOnlyWhenTheClerkSaysSo)
{
    addOcrJob();
    settings::prtIni().ExamineeName = cfg.examineeName;
    auto* form = new IninPrtForm;
    form->prepare({PaperList::Registered, VehicleRef{job.carId}});
    form->setHost(host);
    form->load();
    settle();
    chooseAndLeave(form, static_cast<QPlainTextEdit*>(form->imText1[5]), QStringLiteral("使用者の氏名"),
                   QStringLiteral("2"), QStringLiteral("検査代行\r\n受検一郎"), form->SSCommand1[1]);
}

INSTANTIATE_TEST_SUITE_P(Leaves, OcrLeaveTest, ::testing::ValuesIn(test::leaveCases()), test::leaveCaseName);

class OcrChooserTest : public test::PaperSelTest
{
};

TEST_F(OcrChooserTest, TheChooserOpensSheetOneOnTheBoardsJob)
{
    // The sheets' layouts as shipped, in the test's layout folder.
    const QString pos = path(QStringLiteral("Pos"));
    QDir().mkpath(pos);
    QFile::copy(QStringLiteral(LM_DATA_DIR "/OCR(1号).txt"), pos + QStringLiteral("/OCR(1号).txt"));
    settings::paths().PosDir = pos;
    attorneyFlags(1, 0);
    ASSERT_NO_FATAL_FAILURE(open(0));
    choose(2);
    auto* sheet = qobject_cast<OcrSheetForm*>(openScreen(QStringLiteral("OCRForm1")));
    ASSERT_TRUE(sheet);
    settle();
    EXPECT_EQ(sheet->state().OcrCarId, test::CarA);
    EXPECT_EQ(sheet->label(Panel, 4)->text(), QStringLiteral("5"));
    EXPECT_EQ(menuCalls.back(), (MenuCall{false, false, false}));
    sheet->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(openScreen(QStringLiteral("OCRForm1")), nullptr);
    EXPECT_EQ(menuCalls.back(), (MenuCall{true, true, false}));
}

} // namespace
} // namespace lm::forms::ocr_screen_test
