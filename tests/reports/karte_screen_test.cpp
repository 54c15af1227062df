// The vehicle chart screen as the board opens it: the opener's page, the visit tabs and their print boxes
// by the visits stored, previous and next on the history pages, the code and copy rules of the customer
// page, the save after the question and before a print without it, the print run of the chosen pages with
// a prompt before each, the second copy, and the preview's page steps.
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/refusal_note.h"
#include "karte_fixture.h"
#include "lmstool/dialog_watch.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/screen.h"
#include "measure/result_view.h"
#include "print/screen_picture.h"
#include "reports/chart/ui/KarteForm.h"
#include "reports/ui/report_screens.h"
#include "settings/prtinit_keys.h"
#include "store/dealer_tables.h"
#include "store/hoken_table.h"
#include "support/gui/char_rule_paste.h"
#include "support/gui/leave_cases.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace lm::test
{
namespace
{

using namespace reports;

// Drives the vehicle chart window over visits stored beforehand and checks its boxes, what it
// saves, its questions and the PDF files it prints. A test stores its data first and then calls
// open(), which creates the screen through the registry, loads and shows it, and runs events until
// it is ready. Data changed after that needs the chart deleted and opened again. Answers are
// queued in prompter before the click that asks, and prompter.asked is read afterwards. Most
// buttons are worked by calling their click methods with the button's index, which also reaches
// buttons that are hidden or disabled.
class KarteScreenTest : public KarteTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        KarteTest::SetUp();
        reports::registerScreens(screens);
        // Print and preview are disabled without this layout file, so every test that prints
        // depends on it.
        shippedLayout(QStringLiteral("カルテ(白紙A4縦)"));
        // The result page's pictures, as the shipped picture folder holds them.
        for (const char* name : {"計測結果4輪.gif", "黒煙3回.gif"})
            writeFile(settings::paths().BmpDir + u'/' + QString::fromUtf8(name), QByteArray("GIF89a"));
    }
    void TearDown() override
    {
        // The chart goes before the base fixture is torn down. If the chart has already been
        // destroyed the pointer is null, and deleting null does nothing.
        delete chart.data();
        KarteTest::TearDown();
    }
    // Opens the chart as the board's search does, on page `page`.
    void open(int page, bool fromBoard = true)
    {
        ChartOpen handOver{ChartMode(page)};
        // Without a picked vehicle the chart has to ask for one through the vehicle search, as
        // when it is opened from the menu.
        if (fromBoard)
            handOver.picked = PickedVehicle{CarA, {}};
        chart = qobject_cast<KarteForm*>(Screen_Create<ScreenId::KarteForm>(screens, handOver));
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // tests check chart again after open().
        ASSERT_TRUE(chart);
        chart->load();
        chart->show();
        // Waits for at most 200 rounds of up to 10 ms each. The pointer is tested in each round
        // because a cancelled search can close the chart while events run.
        for (int i = 0; i < 200 && chart && !chart->ready(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The printed output is counted by its files; in these tests each printed page makes one PDF.
    QStringList pdfs() const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    QString cell(int grid, int row, int column) const
    {
        // A table cell that was never filled has no item, so it reads as an empty text.
        const QTableWidgetItem* item = chart->TDBGrid1[size_t(grid)]->item(row, column);
        return item ? item->text() : QString();
    }
    // A QPointer turns null when the window is destroyed, by the test, by its parent or by itself,
    // so a test can ask whether the chart is still there.
    QPointer<KarteForm> chart;
};

TEST_F(KarteScreenTest, TheBoardsVehicleOpensOnTheOpenersPageWithTheStoredVisits)
{
    // Visits 1 to 3 are received on 1 June 2020, 2021 and 2022, which puts them on tabs 0 to 2 and
    // leaves tab 3 disabled.
    addVisits(3);
    open(2);
    ASSERT_TRUE(chart && chart->ready()) << messages().join(u'\n').toStdString();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("車両カルテ"));
    EXPECT_EQ(chart->SSTab1->currentIndex(), 2);
    EXPECT_TRUE(chart->SSFrame1[0]->isVisible());
    for (QTabBar* bar : chart->visitTabs) {
        // Each history page starts at the oldest visit, not the newest, so at first there is a
        // next visit and no previous one.
        EXPECT_EQ(bar->currentIndex(), 0);
        EXPECT_TRUE(bar->isTabEnabled(2));
        EXPECT_FALSE(bar->isTabEnabled(3));
        EXPECT_EQ(bar->tabText(0), chart->ImDate2[0]->text());
    }
    EXPECT_EQ(chart->ImDate2[5]->Value().toDate(), QDate(2020, 6, 1));
    EXPECT_FALSE(chart->SSCommand2[0]->isEnabled());
    EXPECT_TRUE(chart->SSCommand2[1]->isEnabled());
    // The print boxes go in pairs five apart: 0 and 5 are the work and the results of visit 1, 2
    // and 7 those of visit 3. With three visits, 3 and 8 have nothing to print and are disabled.
    EXPECT_EQ(chart->LvCheck1[2]->Value(), QStringLiteral("1"));
    EXPECT_FALSE(chart->LvCheck1[3]->isEnabled());
    EXPECT_FALSE(chart->LvCheck1[8]->isEnabled());
    // The fixture numbers the certificates 1000 + visit, so 1001 can come from visit 1 alone.
    EXPECT_EQ(chart->imText2[9]->text(), QStringLiteral("1001")) << "the first visit's certificate";
    EXPECT_EQ(chart->imText1[14]->text(), QStringLiteral("見本　太郎"));
    EXPECT_TRUE(chart->SSCommand1[1]->isEnabled());
}

// The chart's dates read as the date boxes show a date: the insurance period of its label, the boxes of the
// certificate and of the visits.
TEST_F(KarteScreenTest, ItsDatesShowTheFormOfTheDateBoxes)
{
    addVisits(1);
    HokenRec h;
    h.車両ID = CarA;
    h.保険会社名1 = QStringLiteral("見本損保");
    h.証明書番号1 = QStringLiteral("AB12345678");
    h.保険期間自 = QDateTime(QDate(2024, 6, 20), QTime());
    h.保険期間至 = QDateTime(QDate(2026, 7, 20), QTime());
    write([&](int& m) { return Hoken_Access(ModeWrite, h, m); });
    AllDB_Close();
    open(0);
    ASSERT_TRUE(chart && chart->ready()) << messages().join(u'\n').toStdString();
    // Era years and months are padded to two digits: 2024 is Reiwa 06 and 2026 is Reiwa 08.
    EXPECT_EQ(chart->imText2[2]->text(), QStringLiteral("令和 06年06月20日 ～ 令和 08年07月20日"));
    EXPECT_EQ(chart->imDate1[1]->text(), QStringLiteral("令和 02年04月")) << "初度登録";
    EXPECT_EQ(chart->ImDate2[0]->text(), QStringLiteral("令和 02年06月01日")) << "the visit";
}

// The chart's history view shows results without judgement colours itself; the screens that judge while
// or after the chart is open (the result screen, the record book) still judge with theirs.
TEST_F(KarteScreenTest, TheChartsHistoryViewLeavesTheOtherScreensJudgementAlone)
{
    addVisits(2);
    open(2);
    ASSERT_TRUE(chart && chart->ready()) << messages().join(u'\n').toStdString();
    // The result options are reached through a free function and outlive the chart, so they are
    // read once while it is open and once after it has closed.
    EXPECT_EQ(measure::ResultOptions_Current().InputMode, 0) << "while the chart is open";
    chart->close();
    QApplication::processEvents();
    EXPECT_EQ(measure::ResultOptions_Current().InputMode, 0) << "after the chart closed";
}

// The values the car model's master does not hold show as empty fields, never as their markers: no
// 「5 (99)人」, no 「99999 (99999)kg」; the values it holds show as they are.
TEST_F(KarteScreenTest, ValuesTheCarModelDoesNotHoldShowEmpty)
{
    addVisits(1);
    // This is the model that addVisits stored with the sample job; writing it again with changed
    // values replaces what the chart will read.
    ShashuRec model = sampleJob(2).model;
    model.定員2 = int16_t(kCapacityUnknown);
    model.積載量1 = model.積載量2 = model.積載量3 = kLoadUnknown;
    model.総重量2 = model.総重量3 = kGrossWeightUnknown;
    model.定員3 = int16_t(kCapacityUnknown);
    model.後後軸重 = 32767;
    // One real weight among the markers, so that a chart which simply emptied all its fields would
    // fail.
    model.前前軸重 = 700;
    write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
    AllDB_Close();
    open(0);
    ASSERT_TRUE(chart && chart->ready()) << messages().join(u'\n').toStdString();
    EXPECT_EQ(chart->ImText3->text(), QStringLiteral("5"));
    for (int i : {1, 2, 3, 13, 20, 21, 23}) {
        // An empty number box has an invalid value, which is not the same as 0. The text is
        // checked as well, because a marker such as 99 or 99999 could still be drawn.
        EXPECT_FALSE(chart->ImNumber1[size_t(i)]->Value().isValid()) << i;
        EXPECT_FALSE(chart->ImNumber1[size_t(i)]->text().contains(QStringLiteral("99"))) << i;
    }
    EXPECT_EQ(chart->ImNumber1[4]->Value().toDouble(), 1200);
    EXPECT_EQ(chart->ImNumber1[5]->Value().toDouble(), 1475);
    EXPECT_EQ(chart->ImNumber1[10]->Value().toDouble(), 700);
    // A capacity the master does not hold: the capacity box is empty too.
    model.定員1 = int16_t(kCapacityUnknown);
    write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
    AllDB_Close();
    // The open chart shows what it read when it was loaded, so the changed model needs a new one.
    delete chart.data();
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    EXPECT_EQ(chart->ImText3->text(), QString());
}

// A vehicle without a second capacity, load or gross weight (0) shows none of them, brackets included:
// 「5人」, never 「5 (0)人」; one that has them shows each between its brackets.
TEST_F(KarteScreenTest, SecondValuesTheVehicleHasNotShowNothingBracketsIncluded)
{
    addVisits(1);
    // A van: the chart shows the second row of bracketed values.
    ShashuRec van = sampleJob(2).model;
    van.形状コード = 10;
    write([&](int& m) { return Shashu_Access(ModeWrite, van, m); });
    AllDB_Close();
    open(0);
    ASSERT_TRUE(chart && chart->ready()) << messages().join(u'\n').toStdString();
    // The unit and the brackets are drawn as the box's caption, apart from its value, so both are
    // joined to get what the clerk sees.
    const auto shown = [&](int i) {
        return chart->ImNumber1[size_t(i)]->text() + chart->ImNumber1[size_t(i)]->Caption();
    };
    for (int i : {1, 3, 6, 20, 21, 22, 23})
        EXPECT_FALSE(chart->ImNumber1[size_t(i)]->Value().isValid()) << i;
    // With no value the caption loses its bracket too: 人 is left, where a second capacity of 2
    // shows 2)人.
    EXPECT_EQ(shown(1), QStringLiteral("人"));
    EXPECT_EQ(shown(3), QStringLiteral("kg"));
    EXPECT_EQ(shown(6), QStringLiteral("kg"));
    // The opening bracket belongs to the box before the bracketed value: box 2 opens for the load
    // in box 3, and box 5 for the weight in box 6.
    EXPECT_EQ(chart->ImNumber1[2]->Caption(), QString()) << "no opening bracket before an absent load";
    EXPECT_EQ(chart->ImNumber1[5]->Caption(), QString()) << "no opening bracket before an absent weight";
    for (QLabel* closing : chart->Label0)
        EXPECT_TRUE(closing->isHidden()) << "no closing bracket of an absent second-row value";
    delete chart.data();
    // Copied from the van, so the second row of bracketed values is still shown and its closing
    // brackets can be checked.
    ShashuRec model = van;
    model.定員2 = 2;
    model.積載量1 = 350;
    model.積載量2 = 200;
    model.総重量2 = 1400;
    model.定員3 = 1;
    write([&](int& m) { return Shashu_Access(ModeWrite, model, m); });
    AllDB_Close();
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    // Each second value now shows with both brackets: the load of 200 stands in box 3, between the
    // caption of box 2 and the )kg of its own.
    EXPECT_EQ(chart->ImNumber1[1]->Value().toDouble(), 2);
    EXPECT_EQ(chart->ImNumber1[1]->Caption(), QStringLiteral(")人"));
    EXPECT_EQ(chart->ImNumber1[3]->Value().toDouble(), 200);
    EXPECT_EQ(chart->ImNumber1[2]->Caption(), QStringLiteral("（"));
    EXPECT_EQ(chart->ImNumber1[3]->Caption(), QStringLiteral(")kg"));
    EXPECT_EQ(chart->ImNumber1[5]->Caption(), QStringLiteral("("));
    EXPECT_EQ(chart->ImNumber1[6]->Caption(), QStringLiteral(")kg"));
    EXPECT_FALSE(chart->Label0[0]->isHidden()) << "the closing bracket of a second-row capacity it has";
}

TEST_F(KarteScreenTest, PreviousAndNextStepTheVisitsOfAHistoryPageOnly)
{
    addVisits(3);
    open(1);
    ASSERT_TRUE(chart && chart->ready());
    EXPECT_EQ(cell(0, 0, 2), QStringLiteral("作業1"));
    // Index 1 steps to the next visit and 0 to the previous one. The step must refill the work
    // grid, the parts grid and the mileage together, not just move the tab.
    chart->SSCommand2_Click(1);
    EXPECT_EQ(chart->visitTabs[0]->currentIndex(), 1);
    EXPECT_EQ(cell(0, 0, 2), QStringLiteral("作業2"));
    EXPECT_EQ(cell(1, 0, 2), QStringLiteral("部品2"));
    // The fixture gives visit 2 a quantity of 2, which the grid shows with one decimal.
    EXPECT_EQ(cell(1, 0, 3), QStringLiteral("2.0"));
    EXPECT_DOUBLE_EQ(chart->imNumber2[5]->Value().toDouble(), 20000);
    chart->SSCommand2_Click(1);
    EXPECT_FALSE(chart->SSCommand2[1]->isEnabled()) << "no visit after the newest";
    // visitTabs[0] belongs to page 1 and visitTabs[1] to page 2, so two steps on page 1 leave page
    // 2 at the first visit.
    EXPECT_EQ(chart->visitTabs[1]->currentIndex(), 0) << "each page keeps its own visit";
    chart->SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(chart->SSFrame1[0]->isVisible());
    // The frame with this button is hidden on the customer page, so the method is called directly:
    // even then page 1 must stay at its third visit.
    chart->SSCommand2_Click(0);
    EXPECT_EQ(chart->visitTabs[0]->currentIndex(), 2) << "nothing on the customer page";
    chart->SSTab1->setCurrentIndex(3);
    // Page 3 was never stepped, so it shows the pad value of visit 1, which the fixture sets to
    // the visit number.
    EXPECT_DOUBLE_EQ(chart->ImNumber3[8]->Value().toDouble(), 1.0) << "the first visit's pad";
}

TEST_F(KarteScreenTest, AVehicleWithOneVisitHasNoPreviousOrNext)
{
    addVisits(1);
    open(3);
    ASSERT_TRUE(chart && chart->ready());
    // Page 0 is left out, since the customer page has no visits to step through.
    for (int page = 1; page <= 3; ++page) {
        chart->SSTab1->setCurrentIndex(page);
        EXPECT_FALSE(chart->SSCommand2[0]->isEnabled()) << page;
        EXPECT_FALSE(chart->SSCommand2[1]->isEnabled()) << page;
    }
    EXPECT_FALSE(chart->visitTabs[0]->isTabEnabled(1));
    // Box 6 is for the results of a second visit, which this vehicle does not have.
    EXPECT_FALSE(chart->LvCheck1[6]->isEnabled());
}

TEST_F(KarteScreenTest, FromTheMenuThePlateSearchChoosesTheVehicleOrACancelClosesTheChart)
{
    addVisits(2);
    {
        // The watch has to exist before open(), because the search dialog comes up while open() is
        // still loading the chart and running events. The inner block ends this watch, so the
        // second one counts its dialogs from zero.
        DialogWatch<VehicleSearchDialog> watch([](VehicleSearchDialog* d) { d->reject(); });
        open(0, false);
        for (int i = 0; i < 200 && chart && chart->isVisible(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(watch.shown, 1);
        // After the cancel the chart may be hidden or already destroyed; both count as closed.
        EXPECT_TRUE(!chart || !chart->isVisible());
    }
    delete chart.data();
    DialogWatch<VehicleSearchDialog> watch([](VehicleSearchDialog* d) {
        EXPECT_EQ(d->callerKind(), SearchFromChart);
        d->search();
        // Stops here if the search finds nothing, as there would be no row to select.
        ASSERT_GE(d->list()->rowCount(), 1);
        d->list()->selectRow(0);
        // Choosing the row hands the vehicle back to the waiting chart, which then loads its
        // visits as if the board had passed it.
        d->choose(VehicleSearchDialog::kPicked);
    });
    open(0, false);
    ASSERT_TRUE(chart && chart->ready());
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(chart->data().carId, CarA);
    EXPECT_TRUE(chart->visitTabs[0]->isTabEnabled(1));
    EXPECT_EQ(chart->imText1[14]->text(), QStringLiteral("見本　太郎"));
}

TEST_F(KarteScreenTest, ARequesterCodeIsLookedUpOnceAndAnEmptyUserTakesTheRequester)
{
    DealerRec dealer{123, QStringLiteral("山田自動車"), QStringLiteral("東京都港区芝公園")};
    int show = 0;
    // This call puts dealer 123 into the table, where the chart's own lookup finds it below.
    ASSERT_EQ(Dealer_Lookup(1, dealer, show), DbOk);
    AllDB_Close();
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    chart->imText1[15]->setText(QStringLiteral("123"));
    // Boxes 14 to 16 are the requester's name, code and address, and 17 to 19 the same for the
    // user. Leaving the code box pads 123 to 00123 and fills name and address from the dealer.
    chart->imText1_LostFocus(15);
    EXPECT_EQ(chart->imText1[15]->text(), QStringLiteral("00123"));
    EXPECT_EQ(chart->imText1[14]->text(), QStringLiteral("山田自動車"));
    EXPECT_EQ(chart->imText1[16]->text(), QStringLiteral("東京都港区芝公園"));
    // A name corrected by hand must survive passing through the code box again with the code
    // unchanged; a second lookup would put the dealer's name back.
    chart->imText1[14]->setText(QStringLiteral("手直し"));
    chart->imText1_GotFocus(15);
    EXPECT_EQ(chart->imText1[15]->text(), QStringLiteral("00123"));
    chart->imText1_LostFocus(15);
    EXPECT_EQ(chart->imText1[14]->text(), QStringLiteral("手直し")) << "no second lookup";
    chart->imText1[18]->setText(QStringLiteral("1234567"));
    prompter.asked.clear();
    chart->imText1[18]->setTag(QStringLiteral("x"));
    chart->imText1_LostFocus(18);
    // Checked before last() is called, which needs at least one question.
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("住所ｺｰﾄﾞ不正"));
    chart->imText1[17]->clear();
    // True means that the key was used here: Return in an empty user name copies the requester's
    // name, code and address, replacing the rejected code 1234567.
    EXPECT_TRUE(chart->imText1_KeyDown(17, Qt::Key_Return));
    EXPECT_EQ(chart->imText1[17]->text(), QStringLiteral("手直し"));
    EXPECT_EQ(chart->imText1[18]->text(), QStringLiteral("00123"));
    EXPECT_EQ(chart->imText1[19]->text(), QStringLiteral("東京都港区芝公園"));
    EXPECT_FALSE(chart->imText1_KeyDown(17, Qt::Key_Return)) << "a filled user name is kept";
}

TEST_F(KarteScreenTest, TheSaveAsksAndThePrintSavesWithoutAsking)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    chart->imText2[6]->setText(QStringLiteral("03-9999-0000"));
    // The answer is queued first, because the click asks and waits for it before it returns.
    prompter.answer(AnsNo);
    chart->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データ更新"));
    // After No the stored phone is the old one, while the new number stays in the box for the
    // print that follows.
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-0000-0000"));
    // Emptied so that the check after the print click can show that no further question was asked.
    prompter.asked.clear();
    chart->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-9999-0000"));
    EXPECT_TRUE(chart->SSFrame1[1]->isVisible());
    // While the choice of pages is open, the tabs and button 3 are locked.
    EXPECT_FALSE(chart->SSTab1->isEnabled());
    EXPECT_FALSE(chart->SSCommand1[3]->isEnabled());
    // Button 5 gives the choice up, which unlocks the screen again and sets the print mode back to
    // -1, the state without a print or preview.
    chart->SSCommand3_Click(5);
    EXPECT_FALSE(chart->SSFrame1[1]->isVisible());
    EXPECT_TRUE(chart->SSTab1->isEnabled());
    EXPECT_TRUE(chart->SSCommand1[1]->isEnabled());
    EXPECT_EQ(chart->snapshot().PrintMode, -1);
}

// What the save stores is what the chart took as the clerk typed it: the requester's phone is stored
// although its box shows another number by then, put there behind the screen's back.
TEST_F(KarteScreenTest, TheSaveStoresTheTypedValueNotTheBoxReadBack)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    ImText* phone = chart->imText2[6];
    phone->setFocus();
    // With the old number selected, the typed keys replace it instead of being added to it.
    phone->selectAll();
    QTest::keyClicks(phone, QStringLiteral("03-1111-2222"));
    ASSERT_EQ(phone->text(), QStringLiteral("03-1111-2222"));
    {
        // With its signals blocked the box changes without telling the chart. The block ends
        // before the save, so the box is heard again by then.
        const QSignalBlocker quiet(phone);
        phone->setText(QStringLiteral("03-5555-6666"));
    }
    prompter.answer(AnsYes);
    chart->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データ更新"));
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-1111-2222"));
}

// The requester's postcode, phone and mail take the one rule of their kind: 「12a-00b34」, 「0a3-x1」 and a
// full-width address were taken; a postcode left incomplete stops the save naming the box.
// The chart's code boxes (依頼者 and 使用者 コード) take digits only; a letter typed there went without a
// word, as in the intake's.
TEST_F(KarteScreenTest, ALetterInACodeBoxIsSaidUnderIt)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    // Box 15 is the requester's code and box 18 the user's.
    for (const int box : {15, 18}) {
        SCOPED_TRACE(box);
        ImText* t = chart->imText1[size_t(box)];
        t->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Read after the focus has settled, so a change made on entering the box is not taken for
        // the typed letter.
        const QString before = t->text();
        // The beeps add up over both boxes, so each round compares with its own starting count.
        const int beeps = prompter.beeps;
        typeText(t, QStringLiteral("a"));
        EXPECT_EQ(t->text(), before);
        EXPECT_EQ(prompter.beeps, beeps + 1);
        // The note is fetched by its box and is null when nothing was refused, so it is checked
        // before its text is read.
        ASSERT_TRUE(RefusalNote_Of(t)) << "the letter was dropped without a word";
        EXPECT_EQ(RefusalNote_Of(t)->text(), QStringLiteral("この欄には数字だけが入ります｡"));
    }
}

// The code boxes judge a paste as typed keys: a letter refused and said, full-width digits narrowed.
TEST_F(KarteScreenTest, APasteIntoACodeBoxGoesByItsRuleAndFullWidthDigitsAreTakenNarrowed)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    // Each row gives a label, the box, a paste with a letter, a paste of full-width digits and the
    // narrow text it must become, as １２ becomes 12.
    CharRulePastes_Hold({
        {"依頼者コード", chart->imText1[15], QStringLiteral("1a"), QStringLiteral("１２"),
         QStringLiteral("12")},
        {"使用者コード", chart->imText1[18], QStringLiteral("A"), QStringLiteral("３４"),
         QStringLiteral("34")},
    });
}

TEST_F(KarteScreenTest, TheRequestersPostcodePhoneAndMailTakeTheRuleOfTheirKind)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    struct Case {
        int box;
        const char* typed;
        const char* refused; // what the box must not hold
    };
    // Each pattern matches a character outside the allowed set, so one match means that the box
    // kept something it should have refused. Postcode and phone allow digits and the hyphen, mail
    // the printable ASCII characters.
    for (const Case& c : {Case{5, "12a-00b34", "[^0-9-]"}, Case{6, "0a3-x1", "[^0-9-]"},
                          Case{7, "ｍａｉｌ", "[^\\x{0020}-\\x{007e}]"}}) {
        ImText* t = chart->imText2[size_t(c.box)];
        t->setFocus(Qt::TabFocusReason);
        // Selects what the box holds, so the typed text replaces the stored value.
        t->selectAll();
        typeText(t, QString::fromUtf8(c.typed));
        EXPECT_FALSE(t->text().contains(QRegularExpression(QString::fromUtf8(c.refused))))
            << c.typed << " held as " << t->text().toStdString();
    }
    // Read before the save is tried, so the last check can show that the stored postcode was not
    // touched.
    const QString storedPostcode = stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者郵便番号;
    // The phone and the mail made whole; the postcode left incomplete.
    for (const auto& [box, whole] : {std::pair{6, "03-1234-5678"}, std::pair{7, "mail@example.jp"}}) {
        // Phone and mail are completed so that the postcode is the one box left that can stop the
        // save.
        ImText* t = chart->imText2[size_t(box)];
        t->setFocus(Qt::TabFocusReason);
        t->selectAll();
        typeText(t, QString::fromUtf8(whole));
    }
    ImText* postal = chart->imText2[5];
    postal->setFocus(Qt::TabFocusReason);
    postal->selectAll();
    // Six digits, one short of the seven in a Japanese postcode.
    typeText(postal, QStringLiteral("120003"));
    // Moves the focus on, so the incomplete postcode has been left, as when the clerk goes to the
    // next box.
    chart->imText2[8]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    prompter.asked.clear();
    chart->SSCommand1_Click(0);
    // The save asks before it writes, so an empty list shows that it stopped before the question.
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the save went on";
    ASSERT_TRUE(RefusalNote_Of(postal)) << "and the box is named";
    EXPECT_TRUE(RefusalNote_Of(postal)->text().startsWith(QStringLiteral("依頼者〒")))
        << RefusalNote_Of(postal)->text().toStdString();
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者郵便番号, storedPostcode);
}

TEST_F(KarteScreenTest, ThePrintRunPromptsBeforeEachChosenPageAndRestoresTheTabs)
{
    // Set before addVisits, which copies the memo into the customer record it stores.
    memo = QStringLiteral("メモあり");
    addVisits(3);
    open(1);
    ASSERT_TRUE(chart && chart->ready());
    chart->SSCommand1_Click(1);
    // After this click the boxes are unticked, so the three set below are the whole choice.
    chart->SSCommand3_Click(7);
    EXPECT_EQ(chart->LvCheck1[3]->Value(), QStringLiteral("0")) << "a disabled box keeps its value";
    // Boxes 0 and 5 are both halves of visit 1 and share one page; box 7 is the results of visit
    // 3. With the customer page, which has no box here, that makes three pages.
    chart->LvCheck1[0]->setValue(QStringLiteral("1"));
    chart->LvCheck1[5]->setValue(QStringLiteral("1"));
    chart->LvCheck1[7]->setValue(QStringLiteral("1"));
    QList<bool> timerDuringPrompt;
    QList<int> pageDuringPrompt;
    // The timer and the tab are noted inside each question, because the run puts both back before
    // the click returns.
    prompter.onAsk = [&](const MessageRequest&) {
        timerDuringPrompt << chart->Timer1->isActive();
        pageDuringPrompt << chart->SSTab1->currentIndex();
    };
    chart->SSCommand3_Click(4);
    EXPECT_EQ(chart->snapshot().PageCount, 3);
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_TRUE(prompter.asked[0].text.contains(QStringLiteral("顧客車両情報です｡")));
    EXPECT_TRUE(prompter.asked[0].text.contains(chart->ImDate2[2]->text())) << "the newest visit's date";
    EXPECT_TRUE(prompter.asked[1].text.contains(QStringLiteral("整備内容と検査結果")));
    EXPECT_TRUE(prompter.asked[2].text.contains(chart->ImDate2[2]->text() +
                                                QStringLiteral("に受け付けた際の検査結果")));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("カルテ(車歴管理票)印字確認"));
    // The timer runs where a page has two parts to alternate, as for visit 1 with both boxes
    // ticked; visit 3 has its results alone, so the timer stands still.
    EXPECT_EQ(timerDuringPrompt, (QList<bool>{true, true, false}));
    EXPECT_EQ(pageDuringPrompt[2], 2);
    EXPECT_EQ(pdfs().size(), 3) << messages().join(u'\n').toStdString();
    EXPECT_FALSE(chart->Timer1->isActive());
    // The run moved through pages and visits to show what it printed; the tab open before it and
    // its first visit must be back afterwards.
    EXPECT_EQ(chart->SSTab1->currentIndex(), 1) << "the tabs of the choice come back";
    EXPECT_EQ(chart->visitTabs[0]->currentIndex(), 0);
    EXPECT_FALSE(chart->SSFrame1[1]->isVisible());
}

TEST_F(KarteScreenTest, TheSecondCopyStartsAgainAndACancelEndsTheRun)
{
    // With this setting at 1 the run prints two copies, one for the workshop and one for the
    // customer.
    settings::prtIni().cond1.I[settings::prtinit::c1::kKarteCopies] = 1;
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    chart->SSCommand1_Click(1);
    // One visit makes two pages a copy. The two OKs print the first copy, and the cancel meets the
    // first page of the second.
    prompter.answer(AnsOk);
    prompter.answer(AnsOk);
    prompter.answer(AnsCancel);
    chart->SSCommand3_Click(4);
    // Two questions for the first copy, one for the second, and the notice after the cancel.
    ASSERT_EQ(prompter.asked.size(), 4);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("カルテ(車歴管理票)印字確認 - 事業場控"));
    EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("事業場控のカルテ")));
    EXPECT_EQ(prompter.asked[2].title, QStringLiteral("カルテ(車歴管理票)印字確認 - お客様控"));
    // The cancel says that what follows was not printed.
    EXPECT_EQ(prompter.asked[3].title, prompter.asked[2].title);
    EXPECT_EQ(prompter.asked[3].text, QStringLiteral("印刷を中止しました｡これ以降は印刷していません｡"));
    EXPECT_EQ(pdfs().size(), 2) << "the first copy's two pages";
    // The copy number is back at 0, so the next run would begin with the first copy.
    EXPECT_EQ(chart->snapshot().CopyNo, 0);
}

// A cancel at the first question prints nothing and says so.
TEST_F(KarteScreenTest, ACancelAtTheFirstQuestionSaysNothingWasPrinted)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    chart->SSCommand1_Click(1);
    prompter.answer(AnsCancel);
    chart->SSCommand3_Click(4);
    // The question and the notice. The wording differs from a cancel later in the run, since here
    // no page has gone out.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[1].title, QStringLiteral("カルテ(車歴管理票)印字確認"));
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("印刷を中止しました｡何も印刷していません｡"));
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(KarteScreenTest, ThePreviewStepsThroughTheChosenPages)
{
    addVisits(3);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    chart->SSCommand1_Click(2);
    // Boxes 1 and 6 are the two halves of visit 2. Clearing both takes the visit out and leaves
    // the customer page and visits 1 and 3.
    chart->LvCheck1[1]->setValue(QStringLiteral("0"));
    chart->LvCheck1[6]->setValue(QStringLiteral("0"));
    chart->SSCommand3_Click(4);
    EXPECT_EQ(chart->snapshot().PageCount, 3);
    // The preview holds one page at a time, although three are chosen.
    EXPECT_EQ(chart->preview()->shownPages().size(), 1);
    // In this method 0 goes back, 1 goes on and 2 closes the preview.
    chart->Preview_PrevBtnClick(0);
    EXPECT_EQ(chart->snapshot().PageNo, 0) << "nothing before the first page";
    chart->Preview_PrevBtnClick(1);
    EXPECT_EQ(chart->snapshot().PageNo, 1);
    // HistPos is the visit number counted from 1, while PageNo counts the chosen pages from 0. On
    // the last page they are 3 and 2, because visit 2 is skipped.
    EXPECT_EQ(chart->snapshot().HistPos, 1);
    EXPECT_EQ(chart->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(chart->Timer1->isActive()) << "both sections of the visit alternate";
    chart->Preview_PrevBtnClick(1);
    EXPECT_EQ(chart->snapshot().HistPos, 3) << "the second visit is not chosen";
    EXPECT_EQ(chart->visitTabs[1]->currentIndex(), 2);
    chart->Preview_PrevBtnClick(1);
    EXPECT_EQ(chart->snapshot().PageNo, 2) << "nothing after the last page";
    chart->Preview_PrevBtnClick(0);
    // Going back skips visit 2 as well, from 3 straight to 1.
    EXPECT_EQ(chart->snapshot().HistPos, 1);
    chart->Preview_PrevBtnClick(0);
    EXPECT_EQ(chart->snapshot().PageNo, 0);
    EXPECT_EQ(chart->SSTab1->currentIndex(), 0);
    chart->Preview_PrevBtnClick(2);
    EXPECT_FALSE(chart->Timer1->isActive());
    EXPECT_TRUE(chart->SSFrame1[1]->isVisible()) << "the choice stays open after the preview";
    EXPECT_EQ(chart->snapshot().PrintMode, 2);
    // Previewing must leave no PDF behind, even after every page has been shown.
    EXPECT_TRUE(pdfs().isEmpty());
}

// Every visible control of `root` lies whole inside its parent, down to the leaves.
void expectInsideParents(const QWidget* root, const QString& where)
{
    // findChildren goes down through all levels, so every control is compared with its direct
    // parent and not with root.
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        // Hidden controls take no room, and a window of its own is placed on the screen and not
        // within a parent.
        if (!w->isVisible() || w->isWindow() || !w->parentWidget())
            continue;
        const QRect inside = w->parentWidget()->rect();
        // geometry() is given in the parent's coordinates and the parent's rect() starts at 0,0,
        // so the two can be compared directly.
        EXPECT_TRUE(inside.contains(w->geometry()))
            << where.toStdString() << ": " << w->metaObject()->className() << " "
            << w->objectName().toStdString() << " at " << w->geometry().x() << "," << w->geometry().y() << " "
            << w->geometry().width() << "x" << w->geometry().height() << " in " << inside.width() << "x"
            << inside.height();
    }
}

// The chart's own frames and their controls stand where the chart's table puts them within their parents;
// the section choice keeps its size (it is centred when shown) and the plate boxes their row and size (their
// order follows the plate).
TEST_F(KarteScreenTest, TheFramesStandWhereTheChartsTableSaysTheyDo)
{
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    const QVector<print::ScreenPlace> places =
        print::ScreenPlaces_Load(QStringLiteral(":/reports/KarteForm.tsv"));
    // An empty table would let the loop below pass without checking a single control.
    ASSERT_FALSE(places.isEmpty());
    for (const print::ScreenPlace& p : places) {
        if (p.width == 0)
            continue; // a corner the result panel is built from
        const QString name = p.control + QStringLiteral("_%1").arg(p.index);
        QWidget* w = chart->findChild<QWidget*>(name);
        // Index 0 may belong to a control that stands alone and carries no index in its name, so
        // the plain name is tried second.
        if (!w && p.index == 0)
            w = chart->findChild<QWidget*>(p.control);
        ASSERT_TRUE(w) << name.toStdString();
        // The table is in twips; the division turns position and size into pixels.
        const QRect want(p.left / print::kTwipsPerPixel, p.top / print::kTwipsPerPixel,
                         p.width / print::kTwipsPerPixel, p.height / print::kTwipsPerPixel);
        if (name == QStringLiteral("SSFrame1_1")) {
            EXPECT_EQ(w->size(), want.size());
        } else if (p.control == QStringLiteral("ImText4")) {
            // The plate boxes change places along their row, so their x is not compared.
            EXPECT_EQ(w->y(), want.y()) << name.toStdString();
            EXPECT_EQ(w->size(), want.size()) << name.toStdString();
        } else {
            EXPECT_EQ(w->geometry(), want) << name.toStdString();
        }
    }
}

TEST_F(KarteScreenTest, EveryPageFitsTheDefaultWindowWithItsButtonsInView)
{
    addVisits(3);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    // Opened as the program opens it: a sub-window of the 1024 x 768 main window, below its menu and above
    // its status bar.
    QMdiArea area;
    // The sub-window takes the chart as its child, so the chart is destroyed with the local area
    // at the end of the test, and the QPointer is null when TearDown deletes it.
    QMdiSubWindow* sub = area.addSubWindow(chart);
    // Two bars of 24 pixels come off the height, which leaves 720.
    area.resize(1024, 768 - 2 * 24);
    area.show();
    sub->show();
    QApplication::processEvents();
    // The size the window asks for is checked as well as the forced one: a window that wanted more
    // than 1024 x 720 would not fit when opened normally.
    const QSize wanted = sub->sizeHint();
    EXPECT_LE(wanted.width(), 1024) << wanted.width();
    EXPECT_LE(wanted.height(), 768 - 2 * 24) << wanted.height();
    for (int page = 0; page < chart->SSTab1->count(); ++page) {
        chart->SSTab1->setCurrentIndex(page);
        // Lets the layout of the newly shown page settle before its positions are read.
        QApplication::processEvents();
        const QString where = chart->SSTab1->tabText(page);
        expectInsideParents(chart, where);
        // The print, preview and stop buttons stay in view and clear of the pages and the note.
        for (int i = 1; i <= 3; ++i) {
            const QPushButton* b = chart->SSCommand1[size_t(i)];
            EXPECT_TRUE(b->isVisible()) << where.toStdString() << " " << i;
            const QWidget* others[2] = {chart->SSTab1, chart->SSFrame1[0]};
            for (const QWidget* other : others) {
                // The visit frame is hidden on the customer page and then cannot cover a button,
                // so it is skipped there.
                if (other->isVisible()) {
                    EXPECT_FALSE(b->geometry().intersects(other->geometry()))
                        << where.toStdString() << " " << i << " " << other->objectName().toStdString();
                }
            }
        }
        // The note keeps clear of the page tabs beside it.
        if (chart->SSPanel2->isVisible()) {
            EXPECT_FALSE(chart->SSPanel2->geometry().intersects(chart->SSTab1->tabBar()->geometry()))
                << where.toStdString();
            // Narrower than its size hint, the note's text would be cut off.
            EXPECT_GE(chart->SSPanel2->width(), chart->SSPanel2->sizeHint().width()) << where.toStdString();
        }
        // The note belongs to the history pages, so it is hidden on page 0.
        EXPECT_EQ(chart->SSPanel2->isVisible(), page != 0) << where.toStdString();
    }
}

TEST_F(KarteScreenTest, WithoutTheLayoutThereIsNoPrintOrPreview)
{
    // SetUp has put the layout there, so it is removed again before the chart opens and looks for
    // it.
    QFile::remove(print::layoutFilePath(QStringLiteral("カルテ(白紙A4縦)")));
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    EXPECT_FALSE(chart->SSCommand1[1]->isEnabled());
    EXPECT_FALSE(chart->SSCommand1[2]->isEnabled());
    // Saving does not need the layout and must stay possible.
    EXPECT_TRUE(chart->SSCommand1[0]->isEnabled());
}

// The chart fixture run once for each shared way of leaving a screen. A LeaveCase says whether
// something was typed first and whether the chart must stay open.
class KarteLeaveTest : public KarteScreenTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(KarteLeaveTest, ATypedValueIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    addVisits(1);
    open(0);
    ASSERT_TRUE(chart && chart->ready());
    ImText* phone = chart->imText2[6];
    const QString before = phone->text();
    if (c.typed) {
        phone->setFocus();
        QApplication::processEvents();
        // Puts the cursor at the end without selecting anything, so the 9 is added and the old
        // number stays recognisable.
        phone->end(false);
        typeText(phone, QStringLiteral("9"));
        ASSERT_EQ(phone->text(), before + u'9');
    }
    leaveAnswering(c, prompter, chart, chart->SSCommand1[3], [&] { QApplication::processEvents(); });
    // After leaving, the chart may already be destroyed, so the pointer is tested before its
    // visibility.
    EXPECT_EQ(chart && chart->isVisible(), c.stays);
    // The phone box goes with the chart, so it may be read only when the chart stays.
    if (c.stays) {
        EXPECT_EQ(phone->text(), before + u'9') << "what was typed is kept";
    }
    // Leaving never saves: whatever the answer, the stored phone is the sample's.
    EXPECT_EQ(stored(keyed<KokyakuRec>(), Kokyaku_Access).依頼者電話, QStringLiteral("03-0000-0000"));
}

INSTANTIATE_TEST_SUITE_P(Leaves, KarteLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

} // namespace
} // namespace lm::test
