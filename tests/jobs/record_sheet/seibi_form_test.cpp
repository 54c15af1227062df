// The record sheet driven through its widgets offscreen: opening in each mode, the refusals that close it,
// a mark picked through the item popup, registration and the print hand-over to a screen not built yet.
#include "../../lmstool/dialog_watch.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "jobs/record_sheet/master_list.h"
#include "jobs/record_sheet/ui/SeibiForm.h"
#include "jobs/record_sheet/visit_load.h"
#include "lmstool/ui/FreeEntryDialog.h"
#include "lmstool/ui/ItemPopup.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "print/marks.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "sheet_fixture.h"
#include "store/kensa_codec.h"
#include "support/gui/box_paste.h"
#include "support/gui/hand_on_entering.h"
#include "support/gui/typing.h"
#include "support/shipped_data.h"
#include "support/stored_row.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>

namespace lm::test::seibi_form_test
{
namespace
{

using namespace seibi;

class SeibiFormTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        ShippedData_InstallScreens(settings::paths().DataDir);
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        SheetTest::TearDown();
    }
    // The results sheet of a job with every mark given, shown on its tab タイヤ､パッド/ライニング, active.
    void openOnTheWearTab()
    {
        addJob(0, 0x21, 0, QString(90, u'ﾚ'));
        open(ModeSeibi);
        ASSERT_TRUE(form->setUp());
        form->show();
        form->SSTab1->setCurrentIndex(4);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        QApplication::processEvents(); // the hidden mark panel hands the activation back
    }
    // The sheet of a job with every mark given, in a mode, shown and active.
    void openActive(int mode)
    {
        addJob(0, 0x21, 0, QString(90, u'ﾚ'));
        open(mode);
        ASSERT_TRUE(form->setUp());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        QApplication::processEvents();
    }
    void open(int mode)
    {
        form = new SeibiForm(hostLinks);
        form->prepare(SheetOpen{SheetMode(mode), BookMode::Entry, VehicleRef{CarA}});
        ScreenHostPorts host;
        host.menuEnable = [this](bool enabled, bool&, bool) { menus.append(enabled); };
        form->setHost(host);
        form->load();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    QPointer<SeibiForm> form;
    QVector<bool> menus;
    HostLinks hostLinks; // the dealer-host links the sheet is handed
};

TEST_F(SeibiFormTest, AJobNoLongerOnTheBoardClosesTheSheetWithTheNotFoundMessage)
{
    open(ModeMokushi);
    EXPECT_TRUE(form.isNull()) << "the sheet closed";
    EXPECT_EQ(messages().last(),
              QStringLiteral("整備結果|ﾃｰﾌﾞﾙ[Fインデックス]に指定ﾚｺｰﾄﾞがありません｡\r\n作業を中断します｡"));
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_TRUE(menus.last()) << "the menus are enabled again";
}

// The requests sheet opened over the record book leaves the menus as the book set them, opening and closing:
// the book stays open under it.
TEST_F(SeibiFormTest, TheRequestsSheetLeavesTheMenusAsTheBookSetThem)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeIrai);
    ASSERT_FALSE(form.isNull());
    ASSERT_TRUE(form->setUp());
    form->SSCommand1_Click(1);
    for (int i = 0; i < 5 && form; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "中断 closed the sheet";
    EXPECT_TRUE(menus.isEmpty()) << "the menus were switched " << menus.size() << " times";
}

TEST_F(SeibiFormTest, AMissingPositionFileIsNamedUnderTheModesTitle)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    QFile::remove(settings::paths().PosDir + QStringLiteral("/整備(乗用)(2007).txt"));
    open(ModeSeibi);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(messages().last(),
              QStringLiteral("整備結果|処理に必要な位置ファイルが見つかりません｡\r\nファイル名 = ") +
                  settings::paths().PosDir + QStringLiteral("/整備(乗用)(2007).txt"));
}

TEST_F(SeibiFormTest, EachModeShowsItsTabs)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeBuhin);
    ASSERT_FALSE(form.isNull());
    ASSERT_TRUE(form->setUp());
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(form->SSTab1->isTabVisible(t), t == 3) << t;
    EXPECT_EQ(form->SSTab1->currentIndex(), 3);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("交換部品"));
    delete form.data();

    open(ModeIrai);
    ASSERT_TRUE(form->setUp());
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(form->SSTab1->isTabVisible(t), t == 2) << t;
    EXPECT_FALSE(form->SSCommand1[2]->isVisibleTo(form)) << "no print in request-items mode";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("作業指示 (依頼事項限定モード)"));
}

TEST_F(SeibiFormTest, APopupMarkTurnsTheItemCyanAndRegistrationStoresIt)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeMokushi);
    ASSERT_TRUE(form->setUp());
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    ItemLabelWidget* item = form->labels[size_t(LabelArray::Label2)][5];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("レ"));
    QTest::mouseClick(item, Qt::LeftButton);
    ASSERT_NE(form->popup, nullptr);
    EXPECT_EQ(form->popup->selection(), QStringLiteral("5:"));
    form->popup->choose(QStringLiteral("×"));
    EXPECT_EQ(item->text(), QStringLiteral("×"));
    EXPECT_EQ(item->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_TRUE(form->state().DataChanged);

    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "登録 closes the sheet";
    EXPECT_EQ(storedKensa().入検目視.at(5), u'_');
    EXPECT_EQ(flags1() & print::prog1::AcceptVisual, print::prog1::AcceptVisual);
    EXPECT_EQ(flags2() & print::prog2::AcceptSheet, print::prog2::AcceptSheet);
}

TEST_F(SeibiFormTest, PrintingToAScreenNotBuiltYetKeepsTheSheetOpen)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(messages().last(),
              QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|画面『KirokuboNewForm』はこのバージョンに組み込まれていません｡"));
    EXPECT_EQ(flags1() & print::prog1::MaintResults, print::prog1::MaintResults)
        << "registered before the hand-over";
    EXPECT_FALSE(form->state().DataChanged);
}

TEST_F(SeibiFormTest, ClosingWithChangesAsksAndNoKeepsTheSheet)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    form->ImNumber1[2]->setFocus();
    form->ImNumber1[2]->setValue(45000);
    EXPECT_TRUE(form->state().DataChanged);
    EXPECT_EQ(form->state().f.ImNumber1[3], 45000) << "the inspection mileage follows";
    prompter.answer(7);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(messages().last(), QStringLiteral("処理中断確認|変更を保存しないで終了しますか？"));
    prompter.answer(6);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull());
}

TEST_F(SeibiFormTest, ATreadTypedAndLeftWithTabKeepsTheTypedValue)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheWearTab());
    ImNumber* tread = form->ImNumber1[7];
    ASSERT_TRUE(tread->isEnabled()) << "the front-front axle is there";
    tread->setFocus();
    ASSERT_TRUE(tread->hasFocus());
    QTest::keyClicks(tread, QStringLiteral("5.5"));
    QTest::keyClick(tread, Qt::Key_Tab);
    EXPECT_FALSE(tread->hasFocus()) << "Tab moved on";
    EXPECT_EQ(tread->text(), QStringLiteral("5.5"));
    EXPECT_EQ(form->state().f.ImNumber1[7], 5.5);
    EXPECT_TRUE(form->state().DataChanged);
    // Tab leads to the right tyre of the axle, not to the 新品 check between them.
    ImNumber* right = form->ImNumber1[8];
    ASSERT_TRUE(right->hasFocus());
    QTest::keyClicks(right, QStringLiteral("6"));
    QTest::keyClick(right, Qt::Key_Tab);
    EXPECT_EQ(right->text(), QStringLiteral("6.0"));
    EXPECT_EQ(form->state().f.ImNumber1[8], 6.0);
}

// A tread or pad deeper than a measurement can give is refused where it is typed, and the status line says
// the limit (a beep alone left the clerk guessing; 99.9 mm was taken before).
TEST_F(SeibiFormTest, ADepthBeyondWhatAMeasurementGivesIsRefusedAndSaid)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheWearTab());
    for (const int n : {7, 15}) { // 前々 左 tyre, 前々 左 pad
        SCOPED_TRACE(n);
        ImNumber* box = form->ImNumber1[size_t(n)];
        ASSERT_TRUE(box->isEnabled());
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("7.5"));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(form->state().f.ImNumber1[size_t(n)], 7.5);
        prompter.statuses.clear();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("99.9"));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(form->state().f.ImNumber1[size_t(n)], 7.5) << "the value before stays";
        EXPECT_EQ(box->Value(), QVariant(7.5));
        ASSERT_FALSE(prompter.statuses.isEmpty()) << "the refusal is said";
        EXPECT_EQ(prompter.statuses.last().text, QStringLiteral("30を超える値を入力する事は出来ません｡"));
    }
}

// A depth the handheld stored beyond the sheet's limit is shown and kept as it is (it showed empty, and a
// save wrote the empty box over it); what the clerk types is still held to the limit.
TEST_F(SeibiFormTest, AStoredDepthBeyondTheLimitIsShownAndKept)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    std::array<float, 16> treads{};
    treads[0] = 32.5f;
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET タイヤ溝 = ?"),
         {kensa::TenthsDigits_Encode(treads)});
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    form->show();
    form->SSTab1->setCurrentIndex(4);
    ImNumber* tread = form->ImNumber1[7];
    EXPECT_EQ(tread->text(), QStringLiteral("32.5"));
    EXPECT_EQ(form->state().f.ImNumber1[7], 32.5);
    tread->setFocus();
    QTest::keyClick(tread, Qt::Key_Tab);
    EXPECT_EQ(form->state().f.ImNumber1[7], 32.5) << "left untouched";
    tread->setFocus();
    tread->selectAll();
    QTest::keyClicks(tread, QStringLiteral("31"));
    QTest::keyClick(tread, Qt::Key_Tab);
    EXPECT_EQ(form->state().f.ImNumber1[7], 32.5) << "a typed depth beyond the limit is refused";
}

TEST_F(SeibiFormTest, PrintFollowsThePartsCountOnlyAfterACompletedPartsCommand)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeBuhin);
    ASSERT_TRUE(form->setUp());
    QPushButton* print = form->SSCommand1[2];
    ASSERT_TRUE(form->state().buhinRows.isEmpty());
    ASSERT_FALSE(form->sheet().parts->rows().isEmpty()) << "the parts master shows a table";

    // A delete on the empty list ends at once: the print button is not touched.
    print->setEnabled(true);
    QTest::mouseClick(form->SSCommand3[2], Qt::LeftButton);
    EXPECT_TRUE(print->isEnabled());

    // An add that ran to its end: one part, print on.
    print->setEnabled(false);
    DialogWatch<ValueInputDialog> quantity([](ValueInputDialog* d) {
        d->numberField()->setValue(2.0);
        d->accept();
    });
    QTest::mouseClick(form->SSCommand3[3], Qt::LeftButton);
    ASSERT_EQ(form->state().buhinRows.size(), 1);
    EXPECT_EQ(quantity.shown, 1);
    EXPECT_TRUE(print->isEnabled());

    // The limit refusal leaves the button as it was, though the list has rows.
    SheetState& s = form->state();
    while (s.buhinRows.size() < kListRows)
        s.buhinRows.append({int(s.buhinRows.size()) + 1, QStringLiteral("X"),
                            QStringLiteral("部品%1").arg(s.buhinRows.size()), 1.0f, QStringLiteral("A"),
                            QString()});
    print->setEnabled(false);
    QTest::mouseClick(form->SSCommand3[3], Qt::LeftButton);
    EXPECT_EQ(messages().last(), QStringLiteral("交換部品追加|これ以上は部品を追加できません｡"));
    EXPECT_FALSE(print->isEnabled());

    // A master with no table chosen shows no rows: the add ends there too.
    s.buhinRows.resize(1);
    s.buhinCurrent = 0;
    form->sheet().parts->choose(-1);
    print->setEnabled(false);
    QTest::mouseClick(form->SSCommand3[3], Qt::LeftButton);
    EXPECT_EQ(s.buhinRows.size(), 1);
    EXPECT_FALSE(print->isEnabled());

    // Deleting the last part runs to its end: print off.
    print->setEnabled(true);
    QTest::mouseClick(form->SSCommand3[2], Qt::LeftButton);
    EXPECT_TRUE(s.buhinRows.isEmpty());
    EXPECT_FALSE(print->isEnabled());
}

TEST_F(SeibiFormTest, ATypedEntryDialogLeavesTheButtonsAsTheyWere)
{
    setPrt(QStringLiteral("作業指示手書記入"), 0);
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    ASSERT_TRUE(form->SSTab1->isTabVisible(2)) << "the work list is offered in 整備結果";
    form->SSTab1->setCurrentIndex(2);
    QPushButton* print = form->SSCommand1[2];
    const int table = form->sheet().work->chosen();
    ASSERT_GE(table, 0);
    for (bool printOn : {true, false}) {
        print->setEnabled(printOn);
        std::array<bool, 4> during{true, true, true, true};
        DialogWatch<FreeEntryDialog> watch([&](FreeEntryDialog* d) {
            during = {form->SSTab1->isEnabled(), form->SSCommand1[0]->isEnabled(), print->isEnabled(),
                      form->SSCommand2->isEnabled()};
            d->reject();
        });
        QTest::mouseClick(form->SSCommand3[4], Qt::LeftButton);
        ASSERT_EQ(watch.shown, 1);
        for (bool on : during)
            EXPECT_FALSE(on) << "the tabs, 登録, 印字 and 作業指示枠 wait for the dialog";
        EXPECT_TRUE(form->SSTab1->isEnabled());
        EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
        EXPECT_EQ(print->isEnabled(), printOn) << "印字 keeps its state in 整備結果";
        EXPECT_EQ(form->sheet().work->chosen(), table) << "the work master's table is chosen again";
    }
}

// A list command that changes nothing (a typed-entry dialog cancelled, a delete or a move with no row, an
// add with no table chosen) leaves nothing to lose: 中断 closes the sheet without a question.
TEST_F(SeibiFormTest, AListCommandThatChangedNothingLeavesNothingToAskAbout)
{
    const struct {
        int mode, tab;
        const char* what;
        std::function<void(SeibiForm&)> act;
    } cases[] = {
        {ModeBuhin, 1, "任意の部品名 cancelled",
         [](SeibiForm& f) {
             DialogWatch<FreeEntryDialog> watch([](FreeEntryDialog* d) { d->reject(); });
             QTest::mouseClick(f.SSCommand3[5], Qt::LeftButton);
             EXPECT_EQ(watch.shown, 1);
         }},
        {ModeSiji, 0, "任意の作業名 cancelled",
         [](SeibiForm& f) {
             DialogWatch<FreeEntryDialog> watch([](FreeEntryDialog* d) { d->reject(); });
             QTest::mouseClick(f.SSCommand3[4], Qt::LeftButton);
             EXPECT_EQ(watch.shown, 1);
         }},
        {ModeBuhin, 1, "削除 on the empty list",
         [](SeibiForm& f) { QTest::mouseClick(f.SSCommand3[2], Qt::LeftButton); }},
        {ModeBuhin, 1, "▲ with no row", [](SeibiForm& f) { f.SSCommand6_Click(2); }},
    };
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.mode);
        ASSERT_TRUE(form->setUp());
        form->SSTab1->setCurrentIndex(c.tab);
        c.act(*form);
        EXPECT_FALSE(form->state().DataChanged);
        const qsizetype asked = messages().size();
        QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(form.isNull()) << "中断 closed the sheet";
        EXPECT_EQ(messages().size(), asked) << messages().last().toStdString();
        delete form.data();
    }
}

// A part (or work) typed by name through the free-entry dialog with no code, added and registered, is
// stored with the visit's lines and listed again when the sheet opens next.
// An other check's name prints on the record books and the instruction sheet: a paste into its box on the
// sheet keeps what their rows hold, not the length of the sheet's layout.
TEST_F(SeibiFormTest, AnOtherChecksNameBoxTakesWhatItsPrintedRowsHold)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    const SheetState& s = form->state();
    // The groups of the special structures, the other checks and the advice lines.
    const std::pair<int, print::Box> groups[] = {
        {3, print::Box::SpecialCheckName}, {4, print::Box::OtherCheckName}, {5, print::Box::AdviceName}};
    std::vector<std::pair<QLineEdit*, print::Box>> boxes;
    for (const auto& [g, box] : groups) {
        SCOPED_TRACE(g);
        ASSERT_NE(s.groupBoxes[size_t(g)], BoxArray::None);
        const size_t before = boxes.size();
        for (int i = 0; i < s.groupCount[size_t(g)]; ++i)
            if (ImText* w = form->boxes[size_t(s.groupBoxes[size_t(g)])][size_t(s.groupStart[size_t(g)] + i)])
                boxes.emplace_back(w, box);
        EXPECT_GT(boxes.size(), before);
    }
    BoxPastes_HeldWithinTheirItems(boxes);
}

// The free-entry dialog's name of a work line and of a part takes what its printed lines hold (a work line
// prints at a request line once its treatment is 依頼).
TEST_F(SeibiFormTest, ATypedEntrysNameTakesWhatItsPrintedLinesHold)
{
    const struct {
        int mode, tab, button;
        print::Box box;
    } cases[] = {{ModeBuhin, 1, 5, print::Box::PartName}, {ModeSiji, 0, 4, print::Box::WorkName}};
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        ASSERT_TRUE(form->setUp());
        form->SSTab1->setCurrentIndex(c.tab);
        DialogWatch<FreeEntryDialog> watch([&](FreeEntryDialog* d) {
            BoxPastes_HeldWithinTheirItems({{d->nameField(), c.box}});
            d->reject();
        });
        QTest::mouseClick(form->SSCommand3[c.button], Qt::LeftButton);
        ASSERT_EQ(watch.shown, 1);
        delete form.data(); // the next case opens its own sheet
    }
}

TEST_F(SeibiFormTest, AnEntryTypedByNameIsStoredAndListedAgain)
{
    struct Case {
        int mode;
        int tab;
        int button;
        QString name;
    };
    const Case cases[] = {{ModeBuhin, 1, 5, QStringLiteral("ワイパーブレード特注")},
                          {ModeSiji, 0, 4, QStringLiteral("ドア異音点検")}};
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        ASSERT_TRUE(form->setUp());
        form->SSTab1->setCurrentIndex(c.tab);
        DialogWatch<FreeEntryDialog> watch([&](FreeEntryDialog* d) {
            d->nameField()->setFocus();
            typeText(d->nameField(), c.name);
            QTest::keyClick(d->nameField(), Qt::Key_Tab);
            QTest::keyClicks(d->priceField(), QStringLiteral("1200"));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("add")), Qt::LeftButton);
        });
        QTest::mouseClick(form->SSCommand3[c.button], Qt::LeftButton);
        ASSERT_EQ(watch.shown, 1);
        const int listed =
            c.mode == ModeBuhin ? int(form->state().buhinRows.size()) : int(form->state().sagyoRows.size());
        ASSERT_GE(listed, 1);

        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(form.isNull()) << "登録 closes the sheet";
        QStringList stored;
        if (c.mode == ModeBuhin) {
            const auto b = test::StoredRowOf<BuhinRec>(CarA);
            for (const QString& n : b.部品名)
                stored << n.trimmed();
            EXPECT_EQ(b.数量[0], 1.0f);
        } else {
            for (const QString& n : test::StoredRowOf<SagyoRec>(CarA).指示名)
                stored << n.trimmed();
        }
        EXPECT_TRUE(stored.contains(c.name)) << "the typed entry reaches the stored lines";

        open(c.mode);
        ASSERT_TRUE(form->setUp());
        QStringList names;
        if (c.mode == ModeBuhin)
            for (const BuhinRow& r : form->state().buhinRows)
                names << r.name.trimmed();
        else
            for (const SagyoRow& r : form->state().sagyoRows)
                names << r.name.trimmed();
        EXPECT_TRUE(names.contains(c.name)) << "the sheet lists it again";
        delete form.data();
    }
}

TEST_F(SeibiFormTest, Layout15FreeTextsTakeSeveralLinesAndDropOneClosingBreak)
{
    edition(2, 15);
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeMokushi);
    ASSERT_TRUE(form->setUp());
    form->show();
    form->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    QPlainTextEdit* special = form->ImText4[0];
    QPlainTextEdit* advice = form->ImText4[1];
    ASSERT_TRUE(special->isVisible() && advice->isVisible()) << "shown on tab 1 of layout 15";
    EXPECT_EQ(form->ImText4Frame[0]->title(), QStringLiteral("【 特殊な構造および装置の点検項目 】"));
    EXPECT_EQ(form->ImText4Frame[1]->title(), QStringLiteral("【 メンテナンスに関するアドバイス 】"));
    special->setFocus();
    QTest::keyClicks(special, QStringLiteral("AIR SUS"));
    QTest::keyClick(special, Qt::Key_Return);
    QTest::keyClicks(special, QStringLiteral("LIFT"));
    QTest::keyClick(special, Qt::Key_Return);
    QTest::keyClick(special, Qt::Key_Return);
    // A box that holds the focus hands its text on once the edit is through, as it is between a clerk's
    // keys.
    QApplication::processEvents();
    advice->setFocus();
    QTest::keyClicks(advice, QStringLiteral("BRAKE 2"));
    QTest::keyClick(advice, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(form->state().DataChanged);
    EXPECT_EQ(form->state().f.ImText4[0], QStringLiteral("AIR SUS\r\nLIFT\r\n\r\n"));

    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(form.isNull()) << "登録 closes the sheet";
    const KensaRec stored = storedKensa();
    EXPECT_EQ(stored.特殊点検名[0], QStringLiteral("AIR SUS\r\nLIFT\r\n")) << "one closing break dropped";
    EXPECT_EQ(stored.アドバイス[0], QStringLiteral("BRAKE 2"));

    open(ModeMokushi);
    ASSERT_TRUE(form->setUp());
    EXPECT_EQ(form->ImText4[0]->toPlainText(), QStringLiteral("AIR SUS\nLIFT\n"));
    EXPECT_EQ(form->ImText4[1]->toPlainText(), QStringLiteral("BRAKE 2"));
    EXPECT_FALSE(form->state().DataChanged) << "reading the texts back changes nothing";
}

TEST_F(SeibiFormTest, FocusShowsInTheColoursOfFieldsListsAndButtons)
{
    ASSERT_NO_FATAL_FAILURE(openActive(ModeSiji));
    const QColor cyan(0, 255, 255), listOn(192, 255, 255), listOff(224, 224, 224), lightRed(255, 128, 128);
    const auto face = [](QWidget* w) { return w->palette().color(QPalette::Button); };
    const auto base = [](QWidget* w) { return w->palette().color(QPalette::Base); };

    form->SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    QPushButton* add = form->SSCommand3[1];
    const QColor addFace = face(add);
    add->setFocus();
    ASSERT_TRUE(add->hasFocus());
    EXPECT_EQ(face(add), cyan);

    QTableView* master = form->TDBGrid2[0];
    QTableView* list = form->TDBGrid1[0];
    master->setFocus();
    EXPECT_EQ(face(add), addFace) << "the button gets its colour back";
    EXPECT_EQ(base(master), listOn);
    list->setFocus();
    EXPECT_EQ(base(master), listOff);
    EXPECT_EQ(base(list), listOn);

    // The search-box button: light red while its box is closed, the button face once it is open.
    QPushButton* searchBox = form->SSCommand5[0];
    searchBox->setFocus();
    EXPECT_EQ(face(searchBox), cyan);
    list->setFocus();
    EXPECT_EQ(face(searchBox), lightRed);
    QTest::mouseClick(searchBox, Qt::LeftButton);
    ImText* search = form->imText1[0];
    ASSERT_TRUE(form->state().searchBoxOpen[0]) << "the click opened the box";
    ASSERT_TRUE(search->hasFocus());
    EXPECT_EQ(base(search), cyan) << "the search text box turns cyan";
    EXPECT_EQ(face(searchBox), lightRed) << "it was closed when the button took the focus";
    searchBox->setFocus();
    EXPECT_EQ(face(searchBox), cyan);
    EXPECT_EQ(base(search), base(form->imText1[1])) << "the search box gets its colour back";
    list->setFocus();
    EXPECT_EQ(face(searchBox), QApplication::palette(searchBox).color(QPalette::Button));

    // Tread values turn cyan while focused.
    form->SSTab1->setCurrentIndex(4);
    QApplication::processEvents();
    ImNumber* tread = form->ImNumber1[7];
    ASSERT_TRUE(tread->isEnabled());
    const QColor treadBase = QApplication::palette(tread).color(QPalette::Base); // the window colour
    tread->setFocus();
    EXPECT_EQ(base(tread), cyan);
    form->ImNumber1[8]->setFocus();
    ASSERT_TRUE(form->ImNumber1[8]->hasFocus());
    EXPECT_EQ(base(tread), treadBase) << "the tread gets its colour back";
    EXPECT_EQ(base(form->ImNumber1[8]), cyan);
}

// Only the list holding the focus shows it, also where the focus only passed through one: a rule run as
// a list is entered hands the focus on before the sheet sees the list's focus-in.
TEST_F(SeibiFormTest, OnlyTheListHoldingTheFocusShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(openActive(ModeSiji));
    form->SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    const QColor listOn(192, 255, 255), listOff(224, 224, 224);
    const auto base = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    QTableView* master = form->TDBGrid2[0];
    QTableView* list = form->TDBGrid1[0];
    form->SSCommand3[1]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(base(master), listOff);
    HandOnEntering handOn(list);
    master->installEventFilter(&handOn);
    master->setFocus(Qt::TabFocusReason);
    master->removeEventFilter(&handOn);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(base(list), listOn);
    EXPECT_EQ(base(master), listOff) << "the master list only passed the focus on";
    form->SSCommand3[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(base(list), listOff);
    EXPECT_EQ(base(master), listOff);
}

// A name box shows the focus only while it holds it and then gets its own colour and tip back, each box
// its own, also where the focus only passed through one.
TEST_F(SeibiFormTest, ANameBoxShowsTheFocusOnlyWhileItHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(openActive(ModeSeibi));
    const SheetState& s = form->state();
    const BoxArray array = s.groupBoxes[4]; // the other checks' names
    ASSERT_NE(array, BoxArray::None);
    ASSERT_GE(s.groupCount[4], 2);
    const int first = s.groupStart[4], second = first + 1;
    ImText* passed = form->boxes[size_t(array)][size_t(first)];
    ImText* entered = form->boxes[size_t(array)][size_t(second)];
    ASSERT_TRUE(passed && entered);
    for (int t = 0; t < form->SSTab1->count(); ++t)
        if (form->SSTab1->widget(t)->isAncestorOf(passed))
            form->SSTab1->setCurrentIndex(t);
    QApplication::processEvents();
    ASSERT_TRUE(passed->isVisible() && entered->isVisible());
    const uint32_t passedColour = s.box(array, first).colour, enteredColour = s.box(array, second).colour;
    const QString enteredTip = s.box(array, second).toolTip;
    ASSERT_NE(passedColour, print::kColourSelected);
    ASSERT_NE(enteredColour, print::kColourSelected);

    HandOnEntering handOn(entered);
    passed->installEventFilter(&handOn);
    passed->setFocus(Qt::TabFocusReason);
    passed->removeEventFilter(&handOn);
    ASSERT_TRUE(entered->hasFocus());
    EXPECT_EQ(s.box(array, second).colour, print::kColourSelected);
    EXPECT_EQ(s.box(array, first).colour, passedColour) << "the first box only passed the focus on";

    form->SSCommand1[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s.box(array, second).colour, enteredColour) << "the box gets its own colour back";
    EXPECT_EQ(s.box(array, second).toolTip, enteredTip);
    EXPECT_EQ(s.box(array, first).colour, passedColour);
    for (ImText* box : {passed, entered})
        EXPECT_NE(box->palette().color(QPalette::Base), QColor(0, 255, 0)) << "no box left green";
}

} // namespace
} // namespace lm::test::seibi_form_test

namespace lm::test::seibi_form_test
{
namespace
{

using namespace seibi;

// The dealer host's line exchange at the opening: the row's buttons stand disabled in their places (none
// hidden, none moved) and the cancel button stops the exchange; a stopped exchange reports "外部接続" and
// the sheet does not open.
TEST_F(SeibiFormTest, TheLineRefreshDisablesItsButtonsInPlaceAndTheInterruptStopsTheOpening)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 受注番号 = '12345678'"));
    auto& sys = settings::sysIni();
    sys.key.I[settings::sysinit::kLinkCpuKind] = 1;
    sys.key.I[settings::sysinit::kLinkCpu] = 1;
    sys.key.S[settings::sysinit::kLinkSystemName] = QStringLiteral("ai21");
    sys.key.I[settings::sysinit::kSysIniKeyList.split(u':').indexOf(QStringLiteral("作業データ連動"))] = 1;
    bool active = false, interrupted = false, offInPlace = false;
    QString caption;
    HostLinks& h = hostLinks;
    h.active = [&] { return active; };
    h.interrupt = [&] { interrupted = true; };
    h.session = [&](SheetState&, int mode) {
        EXPECT_EQ(mode, 8);
        active = true;
        offInPlace = !form->SSCommand1[0]->isHidden() && !form->SSCommand1[2]->isHidden() &&
                     !form->SSCommand1[0]->isEnabled() && !form->SSCommand1[2]->isEnabled();
        caption = form->SSCommand1[1]->text();
        form->SSCommand1_Click(1); // the user presses 通信中断
        active = false;
        return HostExchange{0, interrupted};
    };
    prompter.answer(AnsYes); // ai21から最新のﾃﾞｰﾀを取得しますか？
    open(ModeSiji);
    EXPECT_TRUE(offInPlace);
    EXPECT_EQ(caption, QStringLiteral("通信中断"));
    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(form.isNull()) << "the stopped exchange closes the sheet";
    EXPECT_TRUE(messages().last().endsWith(QStringLiteral("|作業指示\r\n作業を中断します｡")))
        << "the error of source 外部接続 names what was not taken: " << messages().last().toStdString();
    h = HostLinks{};
}

// 整備結果's results confirmation comes over the laid-out sheet: behind it the marks and the tabs are shown
// and the top row's buttons (作業指示枠 among them, with the automatic work instructions on) stand where
// they stay once it is answered. A sheet whose results are registered keeps 登録 in its place, disabled.
TEST_F(SeibiFormTest, TheResultsConfirmationComesOverTheLaidOutSheetWithItsButtonsWhereTheyStay)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    settings::sysIni().key.I[settings::sysinit::kWorkAutoAdd] = 1;
    // Each button of the top row as the clerk sees it: shown or not, and where.
    const auto topRow = [this] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList out;
        for (QPushButton* b :
             {form->SSCommand1[0], form->SSCommand1[1], form->SSCommand1[2], form->SSCommand2}) {
            const QPoint at = b->mapTo(form, QPoint());
            out << QStringLiteral("%1 %2 %3,%4")
                       .arg(b->text().trimmed())
                       .arg(b->isVisibleTo(form) ? QStringLiteral("shown") : QStringLiteral("hidden"))
                       .arg(at.x())
                       .arg(at.y());
        }
        return out;
    };
    QStringList behind;
    bool tabsShown = false;
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.title != QStringLiteral("整備結果の実行確認"))
            return;
        behind = topRow();
        tabsShown = form->SSTab1 && form->SSTab1->count() == 5 && form->SSTab1->isVisibleTo(form);
    };
    prompter.answer(AnsYes);
    form = new SeibiForm(hostLinks);
    form->prepare(SheetOpen{SheetMode::MaintenanceResults, BookMode::Entry, VehicleRef{CarA}});
    ScreenHostPorts host;
    host.boardCaption = [](int step) {
        return step == 5 ? QStringLiteral("作業指示") : step == 6 ? QStringLiteral("交換部品") : QString();
    };
    form->setHost(host);
    form->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !behind.isEmpty(); }));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    prompter.onAsk = nullptr;
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(tabsShown) << "the sheet is laid out behind its question";
    EXPECT_EQ(topRow(), behind);
    EXPECT_TRUE(form->SSCommand2->isVisibleTo(form));
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
}

// Going from the marks to the work lists and back leaves the top row where it stood: 作業指示枠, which
// acts only over the marks, stands disabled in its place on the lists, so that no click meant for 中断 or
// 印字 lands on 登録 or 中断.
TEST_F(SeibiFormTest, TheTopRowStaysInPlaceFromTabToTab)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    settings::sysIni().key.I[settings::sysinit::kWorkAutoAdd] = 1;
    for (const int mode : {ModeSiji, ModeSeibi}) {
        SCOPED_TRACE(mode);
        prompter.answer(AnsYes); // 整備結果の実行確認
        open(mode);
        ASSERT_FALSE(form.isNull());
        const auto places = [this] {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QStringList out;
            for (QPushButton* b :
                 {form->SSCommand1[0], form->SSCommand1[1], form->SSCommand1[2], form->SSCommand2})
                out << QStringLiteral("%1 %2 %3")
                           .arg(b->text().trimmed(),
                                b->isVisibleTo(form) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                QString::number(b->mapTo(form, QPoint()).x()));
            return out;
        };
        const QStringList overMarks = places();
        EXPECT_TRUE(form->SSCommand2->isEnabled());
        for (const int tab : {2, 3, 0}) {
            form->SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_EQ(places(), overMarks) << "tab " << tab;
            EXPECT_EQ(form->SSCommand2->isEnabled(), tab == 0) << "tab " << tab;
        }
        delete form.data();
    }
}

TEST_F(SeibiFormTest, ARegisteredResultKeepsItsRegisterButtonInPlaceDisabled)
{
    addJob(0, 0x21 | print::prog1::MaintResults, 0, QString(90, u'ﾚ'));
    open(ModeBuhin);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->SSCommand1[0]->isVisibleTo(form));
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
}

} // namespace
} // namespace lm::test::seibi_form_test
