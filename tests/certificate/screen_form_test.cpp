// The certificate screen driven through its widgets offscreen: opened by its registered name for the
// board's job, filled on its first activation, the issue number's leave check, and the print lock
// released on closing. The window keeps within the main window's width.

#include "screen_form_fixture.h"

#include "controls/button_focus.h"
#include "settings/ehoteki_samples.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "support/store_files.h"

#include <QPushButton>
#include <QTest>

#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/refusal_note.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace lm::certificate
{
namespace
{

using ScreenFormTest = test::ScreenFormFixture;

// The entry side's checks passing and the paper side (the layout, the certificate, the sticker and the
// record-book column) answering printed, each certificate counted in `printed`.
void paperAnswers(IssueHooks& hooks, int& printed)
{
    hooks.checks.checkDates = [](HotekiSnapshot&, const QString&) { return true; };
    hooks.checks.checkMileage = [](HotekiSnapshot&, const QString&) { return true; };
    hooks.checks.upgradeLayout = [](HotekiSnapshot&) {};
    hooks.ports.printCertificate = [&printed](HotekiSnapshot&) { return ++printed > 0; };
    hooks.ports.printSticker = [](HotekiSnapshot&) { return true; };
    hooks.ports.printNumberItems = [](HotekiSnapshot&, const QString&) { return true; };
}

TEST_F(ScreenFormTest, OpensFilledForTheBoardsJob)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("保安基準適合証"));
    EXPECT_EQ(form->SSPanel1[0]->text(), test::CarA);
    EXPECT_EQ(form->imText1[2]->Text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(form->ImNumber1[0]->Value().toInt(), 1);
    EXPECT_EQ(form->CSComboBox1[4]->Text(), QStringLiteral("2;普通乗用"));
    EXPECT_EQ(form->CSComboBox1[1]->count(), 5); // four sample insurers and the empty item
    EXPECT_FALSE(form->SSCheck4[0]->isEnabled());
    // 編集 is for a locked electronic certificate: it stands disabled in its place.
    EXPECT_TRUE(form->SSCommand1[6]->isVisible());
    EXPECT_FALSE(form->SSCommand1[6]->isEnabled());
    EXPECT_TRUE(prompter.asked.isEmpty());
    // The snapshot holds what the controls show.
    const HotekiSnapshot snap = form->snapshot();
    EXPECT_EQ(snap.f.imText1[1].Text, QStringLiteral("ABC-1234567"));
    EXPECT_EQ(snap.s.IssueNo, 1);
    // Within the main window's work area (1024 by 700 pixels, less the window's title bar), buttons
    // included.
    form->adjustSize();
    EXPECT_LE(form->sizeHint().width(), 1024);
    EXPECT_LE(form->sizeHint().height(), 665);
}

// The certificate's number boxes (number, capacity, loads, weights, mileages) hold no value below nought: a
// minus typed is refused with the box's note, not taken and turned round when the box is left (「-5」 in
// 最大積載量 became 5 without a word).
TEST_F(ScreenFormTest, EveryNumberBoxRefusesAMinusWithAWord)
{
    open();
    QStringList taken;
    int boxes = 0;
    for (ImNumber* box : form->findChildren<ImNumber*>()) {
        if (!box->isVisibleTo(form) || !box->isEnabled() || box->isReadOnly())
            continue;
        ++boxes;
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-"));
        const bool said = RefusalNote_Of(box) != nullptr;
        QTest::keyClicks(box, QStringLiteral("5"));
        if (box->text().contains(u'-') || !said)
            taken << box->objectName() + u' ' + box->text();
    }
    EXPECT_EQ(taken, QStringList{});
    EXPECT_GT(boxes, 5);
}

// A car model whose master does not know the loads and gross weights: the screen shows them empty and
// keeps them, so that the certificate stores them as they were; a value shown stays a value.
TEST_F(ScreenFormTest, UnknownLoadsAndGrossWeightsShowEmptyAndAreKept)
{
    model.積載量1 = 99999;
    model.総重量1 = 999999;
    model.総重量2 = 1800;
    writeModel();
    open();
    for (int i : {3, 5}) {
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->text().isEmpty())
            << i << ": " << form->ImNumber1[size_t(i)]->text().toStdString();
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->Value().isNull()) << i;
    }
    EXPECT_EQ(form->ImNumber1[6]->Value().toInt(), 1800);
    const HotekiSnapshot snap = form->snapshot();
    EXPECT_EQ(snap.f.ImNumber1[3].Value, 99999);
    EXPECT_FALSE(snap.f.ImNumber1[3].Empty);
    EXPECT_EQ(snap.f.ImNumber1[5].Value, 999999);
    EXPECT_EQ(snap.f.ImNumber1[6].Value, 1800);
    // A weight typed over the unknown one is the value from then on.
    form->ImNumber1[5]->setValue(1700);
    EXPECT_EQ(form->snapshot().f.ImNumber1[5].Value, 1700);
}

// A vehicle without second values (0 capacity, load and gross weight in brackets) shows the boxes between
// the brackets empty, never 「(0)人」「(0)kg」; the store still gets 0, and a value typed shows.
TEST_F(ScreenFormTest, AbsentSecondValuesShowEmptyAndStoreZero)
{
    model.定員2 = 0;
    model.積載量1 = 350;
    model.積載量2 = 0;
    model.総重量2 = 0;
    writeModel();
    open();
    for (int i : {2, 4, 6}) {
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->text().isEmpty())
            << i << ": " << form->ImNumber1[size_t(i)]->text().toStdString();
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->Value().isNull()) << i;
    }
    EXPECT_EQ(form->ImNumber1[3]->Value().toInt(), 350);
    const HotekiSnapshot snap = form->snapshot();
    for (int i : {2, 4, 6})
        EXPECT_EQ(snap.f.ImNumber1[size_t(i)].Value, 0) << i;
    form->ImNumber1[4]->setValue(200);
    EXPECT_EQ(form->ImNumber1[4]->text(), QStringLiteral("200"));
    EXPECT_EQ(form->snapshot().f.ImNumber1[4].Value, 200);
}

// A demo installed without a keychain left its note: the first opening of the run says why the approvers
// of the electronic certificate are missing; later openings say nothing more.
TEST_F(ScreenFormTest, TheFirstOpeningSaysWhyTheDemosApproversAreMissing)
{
    const QString before = settings::paths().DataBaseDir;
    settings::paths().DataBaseDir = dbDir;
    test::writeFile(dbDir + QStringLiteral("/eHoteki/見本承認者未登録.txt"), QByteArray("note"));
    ASSERT_TRUE(settings::EHotekiSamples_Missing(dbDir));
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("電子保適"));
    for (const char* part :
         {"キーチェーン", "見本　検査員", "見本　交付者", "紙の適合証だけを発行します", "./run.sh"})
        EXPECT_TRUE(prompter.last().text.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(form->filled()) << "the screen opens as usual after the message";
    delete form.data();
    open();
    EXPECT_EQ(prompter.asked.size(), 1) << "said once a run";
    settings::paths().DataBaseDir = before;
}

// With テスト印字 always shown the screen opens within the main window: the buttons the opening hides
// (台帳印字, 編集, 送信) take no room as it first shows.
TEST_F(ScreenFormTest, OpensWithinTheMainWindowWithTheTestPrintButton)
{
    settings::prtIni().cond2.I[settings::prtinit::c2::kTestPrintButtonAlways] = 1;
    open();
    ASSERT_FALSE(form->SSCommand1[5]->isHidden());
    EXPECT_LE(form->width(), 1024);
}

TEST_F(ScreenFormTest, TestPrintModeCaptionAndButtons)
{
    settings::prtIni().cond2.I[settings::prtinit::c2::kTestPrint] = 1;
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("保安基準適合証(テスト印字モード)"));
    EXPECT_TRUE(form->SSCommand1[0]->isHidden());
    EXPECT_TRUE(form->SSCommand1[5]->isHidden());
    EXPECT_EQ(form->SSCommand1[2]->text(), QStringLiteral("印字テスト"));
}

// The command buttons tell what they do and show the focus in cyan.
TEST_F(ScreenFormTest, CommandButtonsCarryTheirTipsAndShowTheFocus)
{
    open();
    EXPECT_EQ(form->SSCommand1[0]->toolTip(), QStringLiteral("保安基準適合証データを登録します。"));
    EXPECT_EQ(form->SSCommand1[1]->toolTip(), QStringLiteral("保安基準適合証を中断します。"));
    EXPECT_EQ(form->SSCommand1[3]->toolTip(), QStringLiteral("保安基準適合証交付簿印字処理を行ないます。"));
    QPushButton* store = form->SSCommand1[0];
    form->window()->show();
    form->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    store->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(store->palette().color(QPalette::Button), ButtonFocusColour::focusColour());
    form->SSCommand1[1]->setFocus(Qt::TabFocusReason);
    EXPECT_NE(store->palette().color(QPalette::Button), ButtonFocusColour::focusColour());
}

TEST_F(ScreenFormTest, IssueNumberBelowTheLastIsSetBack)
{
    addRegisterRow(41, QDate(2024, 5, 1));
    open();
    ASSERT_EQ(form->state().IssueNo, 42) << messages().join(u'\n').toStdString();
    ASSERT_EQ(form->ImNumber1[0]->Value().toInt(), 42);
    form->ImNumber1[0]->setValue(41);
    form->ImNumber1_LostFocus(0);
    EXPECT_EQ(form->ImNumber1[0]->Value().toInt(), 42);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("最終交付番号より小さくは出来ません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("適合証交付番号エラー！"));
}

// The opening asks its questions over the fields it has filled so far, not over an empty screen: the
// measurement check's question (the check here asks one and lets the opening go on) and the notice of
// an already printed certificate.
TEST_F(ScreenFormTest, OpeningQuestionsComeOverTheFieldsFilledSoFar)
{
    setSteps(0x1000000);
    HokenRec h;
    h.保険期間自控 = QDateTime(QDate(2024, 7, 2), QTime());
    h.証明書番号1 = QStringLiteral("AB-777");
    writeInsurance(h);
    links.loadHooks.Measure_Check = [](HotekiSnapshot&) {
        Msg_Question(QStringLiteral("前照灯の検査結果を確認して下さい。"),
                     QStringLiteral("保安基準適合証印字"));
        return 6;
    };
    struct Seen {
        QString text;
        QStringList fields;
    };
    QList<Seen> seen;
    prompter.onAsk = [&](const MessageRequest& r) {
        const auto date = [this](int i) { return form->imDate1[size_t(i)]->Value().toDate(); };
        seen.append({r.text,
                     {form->imText1[0]->Text(), form->imText1[1]->Text(), form->imText1[2]->Text(),
                      form->imText1[3]->Text(), form->imText1[5]->Text(), form->ImText5->Text(),
                      date(4).toString(Qt::ISODate), date(6).toString(Qt::ISODate),
                      date(1).isValid() ? QStringLiteral("inspection date") : QString()}});
    };
    open();
    prompter.onAsk = nullptr;
    const QStringList filled = {QStringLiteral("DBA-XYZ1"),       QStringLiteral("ABC-1234567"),
                                QStringLiteral("山田太郎"),       QStringLiteral("東京都品川区1-2-3"),
                                QStringLiteral("AB-777"),         QStringLiteral("5"),
                                QStringLiteral("2024-07-01"),     QStringLiteral("2024-07-02"),
                                QStringLiteral("inspection date")};
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].text, QStringLiteral("前照灯の検査結果を確認して下さい。"));
    EXPECT_TRUE(seen[1].text.startsWith(QStringLiteral("この車両の適合証は既に印字した事になっています｡")));
    for (const Seen& s : seen)
        EXPECT_EQ(s.fields, filled) << s.text.toStdString();
}

// The screen lays itself out once: every control stands where it stood when the opening's first message
// came up (the demo's note on its approvers, then a question of the measurement check), and whatever the
// rules show or hide later (the planned-date panel, the shortened-period check) moves no other control.
TEST_F(ScreenFormTest, ControlsStayWhereTheyStoodAtTheFirstMessage)
{
    const QString before = settings::paths().DataBaseDir;
    settings::paths().DataBaseDir = dbDir;
    test::writeFile(dbDir + QStringLiteral("/eHoteki/見本承認者未登録.txt"), QByteArray("note"));
    links.loadHooks.Measure_Check = [](HotekiSnapshot&) {
        Msg_Question(QStringLiteral("前照灯の検査結果を確認して下さい。"),
                     QStringLiteral("保安基準適合証印字"));
        return 6;
    };
    QMdiArea area;
    area.resize(1010, 690); // the work area of the 1024×768 main window
    area.show();
    // Where each control stands as the screen is drawn then: its layouts brought up to date first.
    const auto places = [this](const QWidget* except) {
        for (QLayout* l : form->findChildren<QLayout*>())
            l->activate();
        form->layout()->activate();
        QMap<QString, QPoint> at;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w != except && !(except && except->isAncestorOf(w)) && w->isVisibleTo(form) &&
                !w->objectName().isEmpty())
                at[w->objectName()] = w->mapTo(form.data(), QPoint(0, 0));
        return at;
    };
    const auto same = [](const QMap<QString, QPoint>& then, const QMap<QString, QPoint>& now,
                         const char* when) {
        for (auto it = then.begin(); it != then.end(); ++it)
            if (now.contains(it.key())) {
                EXPECT_EQ(now[it.key()], it.value()) << it.key().toStdString() << " " << when;
            }
    };
    QList<QMap<QString, QPoint>> seen;
    prompter.onAsk = [&](const MessageRequest&) {
        if (form && form->isVisible())
            seen.append(places(nullptr));
    };
    open(&area);
    prompter.onAsk = nullptr;
    settings::paths().DataBaseDir = before;
    ASSERT_FALSE(seen.isEmpty());
    for (const auto& then : seen)
        same(then, places(nullptr), "after the opening");

    QList<QWidget*> toggled = {form->Picture2, form->SSCheck3};
    for (QWidget* w : form->SSPanel4)
        toggled << w;
    // The command buttons a print shows and hides (登録 goes, 台帳印字 comes): the others keep their places,
    // so that a click where 中断 stood does not press 再印字.
    toggled << form->SSCommand1[0] << form->SSCommand1[3];
    for (QWidget* w : toggled) {
        const QMap<QString, QPoint> then = places(w);
        const bool hidden = w->isHidden();
        w->setVisible(hidden);
        QApplication::processEvents();

        same(then, places(w),
             qPrintable(w->objectName() + (hidden ? QStringLiteral(" shown") : QStringLiteral(" hidden"))));
        w->setVisible(!hidden);
        QApplication::processEvents();
    }
}

// The command row stands whole from the opening: 台帳印字, which a print turns on, holds its place from the
// start, disabled until then, and 登録 acts; so a print changes what the row's buttons can do, never where
// they stand (the row's places: ControlsStayWhereTheyStoodAtTheFirstMessage).
TEST_F(ScreenFormTest, TheRegisterPrintButtonHoldsItsPlaceFromTheOpening)
{
    QMdiArea area;
    area.resize(1010, 690); // the work area of the 1024×768 main window
    area.show();
    open(&area);
    ASSERT_TRUE(form);
    settle();
    EXPECT_TRUE(form->SSCommand1[3]->isVisibleTo(form)) << "台帳印字 stands in the row from the opening";
    EXPECT_FALSE(form->SSCommand1[3]->isEnabled()) << "and cannot act before a print";
    EXPECT_TRUE(form->SSCommand1[0]->isVisibleTo(form));
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    EXPECT_EQ(form->SSCommand1[2]->text(), QStringLiteral("印字"));
}

// A certificate printed before and opened again: the notice that printing adds nothing to the results
// comes over the number it was issued under, as the box keeps it afterwards.
TEST_F(ScreenFormTest, AnIssuedCertificateShowsItsNumberWithTheNotice)
{
    setSteps(0x1000000);
    addRegisterRow(7, QDate(2024, 5, 1));
    setIssuedNumber(5);
    QStringList shownWithNotice;
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.text.startsWith(QStringLiteral("この車両の適合証は既に印字した事になっています｡")))
            shownWithNotice.append(form->ImNumber1[0]->text());
    };
    open();
    prompter.onAsk = nullptr;
    ASSERT_EQ(shownWithNotice.size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_EQ(shownWithNotice[0], QStringLiteral("5"));
    EXPECT_EQ(form->ImNumber1[0]->Value().toInt(), 5);
    EXPECT_EQ(form->state().IssueNo, 5);
}

TEST_F(ScreenFormTest, ClosingReleasesThePrintLock)
{
    open();
    EXPECT_EQ(test::readFile(PrintLock_Path(dbDir)), "\"PC01\"\r\n");
    form->SSCommand1_Click(1); // 中断
    for (int i = 0; i < 5 && form; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(PrintLock_Path(dbDir)));
}

TEST_F(ScreenFormTest, EscapeInAnOpenListClosesTheListOnly)
{
    openActive();
    ASSERT_TRUE(form);
    CSComboBox* insurer = form->CSComboBox1[2];
    ASSERT_GT(insurer->count(), 0);
    focus(insurer);
    insurer->showPopup();
    settle();
    ASSERT_TRUE(insurer->view()->isVisible());
    QTest::keyClick(insurer->view(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(form) << "Escape in the insurer list closed the screen";
    EXPECT_FALSE(insurer->view()->isVisible());
    EXPECT_TRUE(form->isVisible());
    // With no list open, Escape is the 中断 button.
    QTest::keyClick(insurer, Qt::Key_Escape);
    for (int i = 0; i < 5 && form; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(form);
}

// Typed entries are not dropped by a close: Escape past the insurer list, 中断 and × each ask, and no
// keeps the screen with what was typed.
TEST_F(ScreenFormTest, ClosingWithTypedEntriesAsksWhateverClosesIt)
{
    openActive();
    ASSERT_TRUE(form);
    ImText* bond = form->imText1[5];
    focus(bond);
    QTest::keyClicks(bond, QStringLiteral("AB1234"));
    CSComboBox* insurer = form->CSComboBox1[2];
    focus(insurer);
    insurer->showPopup();
    settle();
    QTest::keyClick(insurer->view(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(form) << "the first Escape closes the list only";
    const QString ask = QStringLiteral("処理中断確認|変更を保存しないで終了しますか？");
    EXPECT_FALSE(prompter.titledTexts().contains(ask));

    const std::function<void()> closers[] = {
        [&] { QTest::keyClick(insurer, Qt::Key_Escape); },
        [&] { QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton); },
        [&] { form->parentWidget() ? form->parentWidget()->close() : form->close(); },
    };
    for (const auto& close : closers) {
        prompter.asked.clear();
        prompter.answer(AnsNo);
        close();
        settle();
        ASSERT_TRUE(form) << "no keeps the screen";
        EXPECT_EQ(prompter.titledTexts(), QStringList{ask});
        EXPECT_EQ(bond->text(), QStringLiteral("AB1234"));
    }
    prompter.answer(AnsYes);
    QTest::keyClick(insurer, Qt::Key_Escape);
    for (int i = 0; i < 5 && form; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(form) << "yes closes it";
}

// A print stores the certificate with everything typed: closing the screen afterwards asks nothing (it asked
// 「変更を保存しないで終了しますか？」 as if the print had dropped what was typed). The store is the
// program's own; the paper side answers printed.
TEST_F(ScreenFormTest, ClosingAfterAPrintAsksNothing)
{
    IssueHooks& hooks = links.issueHooks;
    int stored = 0, printed = 0;
    paperAnswers(hooks, printed);
    hooks.ports.store = [&stored, store = IssueHooks_Default().ports.store](HotekiSnapshot& s, int i) {
        const bool ok = store(s, i);
        stored += ok ? 1 : 0;
        return ok;
    };
    openActive();
    ASSERT_TRUE(form);
    ImText* bond = form->imText1[5];
    focus(bond);
    QTest::keyClicks(bond, QStringLiteral("AB1234"));
    prompter.defaultAnswer = AnsOk;
    QTest::mouseClick(form->SSCommand1[certificate::Print], Qt::LeftButton);
    settle();
    ASSERT_TRUE(form);
    ASSERT_EQ(stored, 1) << prompter.titledTexts().join(u'/').toStdString();
    ASSERT_EQ(printed, 1);
    prompter.asked.clear();
    prompter.defaultAnswer = AnsNo;
    QTest::mouseClick(form->SSCommand1[certificate::Abandon], Qt::LeftButton);
    for (int i = 0; i < 5 && form; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(
        prompter.titledTexts().contains(QStringLiteral("処理中断確認|変更を保存しないで終了しますか？")));
}

// The screen's print asks through the prompter its registration handed the issue flow: the print's
// question reaches it, and no print question the installed prompter.
TEST_F(ScreenFormTest, ThePrintAsksThroughThePrompterTheScreenWasHanded)
{
    test::ScriptedPrompter handed{test::ScriptedPrompter::NotInstalled{}};
    handed.defaultAnswer = AnsOk;
    IssueHooks& hooks = links.issueHooks;
    hooks.ports.prompter = &handed;
    int printed = 0;
    paperAnswers(hooks, printed);
    openActive();
    ASSERT_TRUE(form);
    prompter.defaultAnswer = AnsOk;
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[certificate::Print], Qt::LeftButton);
    settle();
    ASSERT_TRUE(form);
    EXPECT_EQ(printed, 1) << handed.titledTexts().join(u'/').toStdString();
    QStringList titles;
    for (const MessageRequest& r : handed.asked)
        titles << r.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("保安基準適合証印字確認"))) << titles.join(u'/').toStdString();
    for (const MessageRequest& r : prompter.asked)
        EXPECT_FALSE(r.title.contains(QStringLiteral("印字確認"))) << r.title.toStdString();
}

// Another workstation corrects the user's name while the screen is open; the clerk prints without
// touching it: nothing is stored or printed, the refusal names the name as stored now, and a yes opens the
// job again with the stored name in its box.
TEST_F(ScreenFormTest, APrintOverANameChangedElsewhereIsRefusedAndTheScreenOpensAgain)
{
    int printed = 0;
    paperAnswers(links.issueHooks, printed);
    openActive();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->imText1[2]->Text(), QStringLiteral("山田太郎"));
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 使用者 = '他端末 次郎'"));
    const QString before = test::storedRows(dbDir);
    prompter.defaultAnswer = AnsOk;
    prompter.onAsk = [this](const MessageRequest& r) {
        if (r.text.contains(QStringLiteral("開き直しますか")))
            prompter.answer(AnsYes);
    };
    QTest::mouseClick(form->SSCommand1[certificate::Print], Qt::LeftButton);
    settle();
    prompter.onAsk = {};
    ASSERT_TRUE(form);
    const QStringList told = prompter.titledTexts();
    EXPECT_TRUE(told.join(u'/').contains(QStringLiteral("使用者【他端末 次郎】")))
        << told.join(u'/').toStdString();
    EXPECT_FALSE(told.join(u'/').contains(QStringLiteral("データを登録できませんでした｡")));
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_EQ(form->imText1[2]->Text(), QStringLiteral("他端末 次郎")) << "opened again on the stored rows";
}

// 保険期間: Tab into まで fills the month and day of the start behind the caret; a whole date typed there is
// that date. An impossible date beeps and keeps its text and the focus.
TEST_F(ScreenFormTest, InsurancePeriodTakesAWholeDateAndRefusesAnImpossibleOne)
{
    settings::PrtIniSettings& prt = settings::prtIni();
    if (prt.cond2.I.size() <= settings::prtinit::c2::kInsuranceEndAuto)
        prt.cond2.I.resize(settings::prtinit::c2::kInsuranceEndAuto + 1);
    prt.cond2.I[settings::prtinit::c2::kInsuranceEndAuto] = 1;
    openActive();
    ASSERT_TRUE(form);
    ImDate* from = form->imDate1[2];
    ImDate* to = form->imDate1[3];
    focus(from);
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("R08.12.29"));
    QTest::keyClick(from, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(to->hasFocus());
    ASSERT_TRUE(to->text().endsWith(QStringLiteral(".12.29"))) << to->text().toStdString();
    QTest::keyClicks(to, QStringLiteral("101229"));
    QTest::keyClick(to, Qt::Key_Tab);
    settle();
    EXPECT_FALSE(to->hasFocus());
    EXPECT_EQ(to->Value(), QVariant(QDate(2028, 12, 29)));

    const int beeps = prompter.beeps;
    focus(to);
    to->selectAll();
    QTest::keyClicks(to, QStringLiteral("R08.13.45"));
    QTest::keyClick(to, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(to->hasFocus());
    EXPECT_EQ(to->text(), QStringLiteral("R08.13.45"));
    EXPECT_EQ(prompter.beeps, beeps + 1);
}

TEST_F(ScreenFormTest, JobThatCannotBeReadClosesTheScreen)
{
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
    QString holder;
    ASSERT_EQ(PrintLock_Take(dbDir, runState().TerminalName, holder), PrintLockTake::Taken);
    form = qobject_cast<HotekiForm*>(
        Screen_Create<ScreenId::HotekiForm>(screens, VehicleOpen{VehicleRef{CarA}}));
    ASSERT_TRUE(form);
    form->load();
    for (int i = 0; i < 5 && form && !form->isHidden(); ++i)
        QApplication::processEvents();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("作業を中断します｡")));
    EXPECT_FALSE(QFileInfo::exists(PrintLock_Path(dbDir)));
}

} // namespace
} // namespace lm::certificate
