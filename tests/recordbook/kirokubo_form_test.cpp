// The record-book print screen driven through its widgets offscreen on real job databases, the shipped
// layouts and a PDF writer: the refusal of a vehicle without a style, the caption and first fields, a
// print read back from the PDF with the printed bits stored, and the return to the opener.

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "controls/window_helpers.h"
#include "lmstool/link_programs.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "recordbook/call_mode.h"
#include "recordbook/kirokubo_form_fixture.h"
#include "recordbook/ui/book_widgets.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "support/box_check.h"
#include "support/gui/screen_of.h"
#include "support/late_commit.h"
#include "vehicle/reg_no_fill.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

TEST(BookPreviewPlace, CentredOnTheMainWindowAndKeptOnItsScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize preview(938, 693);
    struct Case {
        QRect main;
        QPoint at;
    } cases[] = {
        {QRect(0, 0, 1600, 1000), QPoint(330, 153)},     // centred
        {QRect(1200, 600, 1000, 800), QPoint(982, 387)}, // would run off right and bottom
        {QRect(-400, -300, 800, 600), QPoint(0, 0)},     // would run off left and top
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window_CentredPos(c.main, preview, screen), c.at) << c.main.x();
    EXPECT_EQ(Window_CentredPos(QRect(0, 0, 800, 600), preview, QRect(0, 0, 800, 600)), QPoint(0, 0))
        << "larger than its screen: from the top left";
}

TEST_F(KirokuboFormTest, VehicleWithoutAStyleIsRefused)
{
    addJob(9, 0x1);
    EXPECT_EQ(open(0), nullptr);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("記録簿の様式が指定されていないため実行できません｡\r\n"
                                                   "同一性を開いて様式を指定するか､手書きして下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿完検印字"));
}

TEST_F(KirokuboFormTest, PrintToPdfStoresWhatWasPrinted)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr) << (prompter.asked.isEmpty() ? std::string()
                                                          : prompter.last().text.toStdString());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("記録簿（入検）印字 ： 全国標準"));
    EXPECT_TRUE(form->SSCheck0(0)->isChecked());
    EXPECT_TRUE(form->SSCheck0(1)->isChecked());
    EXPECT_FALSE(form->SSCheck0(5)->isEnabled());

    // The vehicle data and the parts: the nationwide passenger book of edition 4 holds 11 part lines, so
    // the 14 parts print as parts 1 to 10 and the note on line 11.
    prompter.defaultAnswer = 1;
    const qsizetype before = prompter.asked.size();
    form->SSCommand1(0)->click();
    ASSERT_GT(prompter.asked.size(), before);
    EXPECT_EQ(prompter.asked[before].title, QStringLiteral("入検印字確認"));
    EXPECT_TRUE(prompter.asked[before].text.contains(QStringLiteral("その他の部品は別紙参照の事")))
        << prompter.asked[before].text.toStdString();
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 1) << "the acceptance print offers no parts slip";
    QVector<test::PdfWord> words;
    ASSERT_TRUE(test::pdfWords(files[0], words));
    // The plate's parts stand on the page as pdftotext reads them.
    QStringList texts;
    for (const test::PdfWord& w : words)
        texts << w.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("品川"))) << texts.join(u' ').toStdString();
    // Each at its item on the page, not gathered at the corner.
    const auto spread = std::count_if(words.cbegin(), words.cend(),
                                      [](const test::PdfWord& w) { return w.xMin > 20 && w.yMin > 20; });
    EXPECT_GT(spread, words.size() / 2);
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("500")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1234")));
    EXPECT_TRUE(texts.contains(QStringLiteral("GK3")));
    // The parts column: parts 1 to 10 (pdftotext may join a quantity to the name beside it), then the
    // note; the rest belong on a parts slip.
    for (int n = 1; n <= 14; ++n) {
        const QString name = QStringLiteral("パーツ%1").arg(n);
        const bool printed =
            std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.endsWith(name); });
        EXPECT_EQ(printed, n <= 10) << name.toStdString() << ": " << texts.join(u' ').toStdString();
    }
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("その他の部品は別紙参照の事")));
    EXPECT_EQ(storedSteps(), 0x1u | 0x10u | 0x10000u | 0x100000u);
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());
}

// The first completion print: the completion marks belong to the page although the job is marked as
// completion-printed only once the page was delivered.
TEST_F(KirokuboFormTest, TheFirstCompletionPrintCarriesTheCompletionMarks)
{
    addJob(0, 0x1 | 0x10 | 0x20 | 0x40000000);
    changeKensa([](KensaRec& k) { k.完検目視 = QStringLiteral("ﾚﾚﾚ"); });
    prompter.defaultAnswer = 6;
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SSCheck0(5)->isChecked());
    form->Combo1(1)->setEditText(QStringLiteral("検査 一郎"));
    QVector<test::PdfWord> words;
    ASSERT_NO_FATAL_FAILURE(printWords(form, words));
    const qsizetype ticks = std::count_if(
        words.cbegin(), words.cend(), [](const test::PdfWord& w) { return w.text == QStringLiteral("レ"); });
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(storedSteps() & 0x40u, 0x40u);
}

// The opening's check of the results (the headlight mode, the items measured) tells and asks over the
// screen as it opens, filled and set: the work dates shown, 一括モード enabled, the requests button as
// the screen keeps it (behind the message the dates stood empty, every box enabled and 一括モード
// disabled, and after it the screen changed under the clerk).
TEST_F(KirokuboFormTest, TheOpeningChecksMessagesComeOverTheFilledScreen)
{
    addJob(0, 0x1 | 0x10 | 0x20 | 0x40000000);
    struct Shown {
        QVariant workDate;
        bool modeButton = false;
        bool printButton = false;
    };
    std::optional<Shown> atMessage;
    prompter.onAsk = [&](const MessageRequest& r) {
        if (atMessage || !r.title.startsWith(QStringLiteral("記録簿の検査結果欄")))
            return;
        const KirokuboNewForm* f = area->findChild<KirokuboNewForm*>();
        ASSERT_NE(f, nullptr);
        atMessage =
            Shown{f->imDate1(0)->Value(), f->SSCommand1(3)->isEnabled(), f->SSCommand1(0)->isEnabled()};
    };
    prompter.defaultAnswer = 6;
    open(1);
    ASSERT_TRUE(atMessage) << "the check tells of the results: "
                           << prompter.titledTexts().join(u'/').toStdString();
    EXPECT_EQ(atMessage->workDate, QVariant(QDate(2024, 5, 28))) << "the work date stood empty behind it";
    EXPECT_TRUE(atMessage->modeButton) << "一括モード was disabled behind it";
    EXPECT_TRUE(atMessage->printButton);
}

// A wheel lock ticked on the screen prints its lock mark in the completion part, as the older screen's
// does: the sections read the box from the screen's state.
TEST_F(KirokuboFormTest, AWheelLockTickedOnTheScreenPrintsItsMark)
{
    // Without the line's results every lock box is open.
    addJob(0, 0x1 | 0x10 | 0x20);
    settings::prtIni().cond1.S[settings::prtinit::c1::kLockText] = QStringLiteral("ﾛｯｸ");
    prompter.defaultAnswer = 6;
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SSCheck0(5)->isChecked());
    form->Combo1(1)->setEditText(QStringLiteral("検査 一郎"));
    ASSERT_TRUE(form->SSCheck1(0)->isEnabled());
    form->SSCheck1(0)->click();
    EXPECT_EQ(form->state().entries.lockBoxes[0], 1);
    QVector<test::PdfWord> words;
    ASSERT_NO_FATAL_FAILURE(printWords(form, words));
    // The half-width mark reads back from the PDF in its compatibility form.
    EXPECT_TRUE(std::any_of(words.cbegin(), words.cend(), [](const test::PdfWord& w) {
        return w.text.normalized(QString::NormalizationForm_KC) == QStringLiteral("ロック");
    }));
}

// A printer that cannot be chosen ends the print before anything is stored.
TEST_F(KirokuboFormTest, APrinterThatCannotBeChosenStoresNothing)
{
    addJob(0, 0x1 | 0x10);
    // The print system knows one queue, not the one the settings name.
    const QString tools = tmp.filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    QFile lpstat(tools + QStringLiteral("/lpstat"));
    ASSERT_TRUE(lpstat.open(QIODevice::WriteOnly));
    lpstat.write("#!/bin/sh\necho Office\n");
    lpstat.close();
    lpstat.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tools.toLocal8Bit() + ':' + path);
    const QString printer = settings::sysIni().PrinterName;
    settings::sysIni().PrinterName = QStringLiteral("Other");
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    const QString before = test::storedRows(dbDir);
    form->ImNumber1(0)->setValue(61000);
    prompter.defaultAnswer = 1;
    form->SSCommand1(0)->click();
    qputenv("PATH", path);
    settings::sysIni().PrinterName = printer;
    EXPECT_TRUE(std::any_of(prompter.asked.cbegin(), prompter.asked.cend(), [](const auto& a) {
        return a.text.startsWith(QStringLiteral("ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡"));
    }));
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_TRUE(pdfs().isEmpty());
}

// Another workstation corrects the mileage while the screen is open; the clerk prints without touching
// it: nothing is printed or stored, the refusal names the mileage as stored now, and a yes opens the job
// again with the stored mileage in its box.
TEST_F(KirokuboFormTest, APrintOverAMileageChangedElsewhereIsRefusedAndTheScreenOpensAgain)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->ImNumber1(0)->Value(), 52000);
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 最終走行距離 = 61000"));
    const QString before = test::storedRows(dbDir);
    prompter.defaultAnswer = 1;
    prompter.onAsk = [this](const MessageRequest& r) {
        if (r.text.contains(QStringLiteral("開き直しますか")))
            prompter.answer(AnsYes);
    };
    form->SSCommand1(0)->click();
    prompter.onAsk = {};
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("最終走行距離【61000】")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("保存されている内容で開き直しますか？")));
    EXPECT_TRUE(pdfs().isEmpty()) << "nothing printed";
    EXPECT_EQ(test::storedRows(dbDir), before) << "nothing stored";
    ASSERT_FALSE(watched.isNull());
    EXPECT_EQ(form->ImNumber1(0)->Value(), 61000) << "opened again on the stored rows";
    // Printed now, the stored mileage goes on the page and stays.
    form->SSCommand1(0)->click();
    EXPECT_EQ(pdfs().size(), 1);
}

// Another workstation's save of the vehicle in flight while the clerk prints (its connection holds the job
// database past the wait, then commits): the print's save fails as a locked record and says so (it said
// nothing), nothing is printed or stored, and the screen stays with the mileage the clerk typed.
TEST_F(KirokuboFormTest, ASaveRefusedMeanwhileKeepsTheScreenWithTheEntries)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    form->ImNumber1(0)->setValue(53000);
    prompter.defaultAnswer = 1;
    ASSERT_TRUE(test::Save_WhileAnotherCommits(dbFile(dbname::Index),
                                               QStringLiteral("UPDATE F車両 SET 車台番号 = 'OTHER-1'"), [&] {
                                                   prompter.asked.clear();
                                                   form->SSCommand1(0)->click();
                                               }));
    ASSERT_FALSE(watched.isNull());
    EXPECT_FALSE(form->closing()) << "the screen closes with the clerk's entries";
    EXPECT_EQ(form->ImNumber1(0)->Value(), 53000);
    ASSERT_EQ(prompter.asked.size(), 2)
        << "the failure is not told: " << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿印字"));
    EXPECT_TRUE(pdfs().isEmpty()) << "printed";
    EXPECT_EQ(
        cell(dbname::Index, QStringLiteral("F車両"), QStringLiteral("SELECT 最終走行距離 FROM %T")).toInt(),
        52000);
    EXPECT_EQ(
        cell(dbname::Index, QStringLiteral("F車両"), QStringLiteral("SELECT 車台番号 FROM %T")).toString(),
        QStringLiteral("OTHER-1"));
}

TEST_F(KirokuboFormTest, CancelledPreviewStoresNothing)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    const QString before = test::storedRows(dbDir);
    form->SSCommand1(2)->click();
    ASSERT_NE(form->preview(), nullptr);
    EXPECT_FALSE(form->preview()->shownPages().isEmpty());
    EXPECT_TRUE(form->isVisible());
    form->SSCommand1(1)->click();
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_TRUE(pdfs().isEmpty());
}

// The inspector's name is asked for before the preview opens, not only at 印刷 in the preview: with the
// name empty the preview stays closed and the clerk is told why.
TEST_F(KirokuboFormTest, ThePreviewWithoutTheInspectorsNameIsRefusedBeforeItOpens)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr) << (prompter.asked.isEmpty() ? std::string()
                                                          : prompter.last().text.toStdString());
    prompter.asked.clear();
    form->SSCommand1(2)->click();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(
        prompter.asked[0].text.contains(QStringLiteral("自動車検査員の氏名は必ず入力･選択して下さい｡")))
        << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(form->preview() == nullptr || !form->preview()->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// The inspector's box that a completion print needs shows in the required colour while it is empty.
TEST_F(KirokuboFormTest, TheRequiredInspectorsBoxIsMarkedWhileEmpty)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    const auto base = [&](int i) { return form->Combo1(i)->lineEdit()->palette().color(QPalette::Base); };
    EXPECT_EQ(base(1), KirokuboNewForm::kRequiredColour);
    EXPECT_NE(base(2), KirokuboNewForm::kRequiredColour) << "a second inspector is not needed";
    form->Combo1(1)->setEditText(QStringLiteral("見本 検三"));
    EXPECT_NE(base(1), KirokuboNewForm::kRequiredColour);
    form->Combo1(1)->setEditText(QString());
    EXPECT_EQ(base(1), KirokuboNewForm::kRequiredColour);
}

// The chief's and the inspectors' boxes take what their items print, as the staff masters' names do: a
// longer paste keeps its head and the screen says the cut, a key at a full box is refused, and a longer
// name the program sets (one stored before) is shown as it is.
TEST_F(KirokuboFormTest, TheChiefAndInspectorsBoxesTakeWhatTheirItemsPrint)
{
    KirokuboNewForm* form = openActive(1);
    ASSERT_NE(form, nullptr);
    // Each box its own paste (the screen refuses an inspector named twice), full-width and half-width.
    for (int i = 0; i <= 3; ++i) {
        const print::Box box = i == 0 ? print::Box::ChiefName : print::Box::InspectorName;
        QLineEdit* field = form->Combo1(i)->lineEdit();
        // The chief's frame opens with the sheets that print it (not this job's): opened here.
        form->Combo1(i)->parentWidget()->setEnabled(true);
        for (const QString& paste : {QString(130, QChar(0x3042 + i)), QString(130, QChar(u'1' + i))}) {
            field->setFocus();
            ASSERT_TRUE(field->hasFocus()) << i;
            field->clear();
            field->insert(paste);
            const std::string where = "Combo1(" + std::to_string(i) + ") " + paste.left(1).toStdString();
            EXPECT_FALSE(field->text().isEmpty()) << where;
            EXPECT_TRUE(test::BoxHeldWithinItsItems(box, field->text(), where.c_str()));
            EXPECT_TRUE(field->toolTip().contains(QStringLiteral("切りました"))) << where;
        }
    }
    QLineEdit* inspector = form->Combo1(1)->lineEdit();
    const QString full(print::Box_Limit(print::Box::InspectorName).columns / 2, u'検');
    inspector->clear();
    inspector->insert(full);
    ASSERT_EQ(inspector->text(), full);
    inspector->setFocus();
    inspector->end(false);
    QTest::keyClicks(inspector, QStringLiteral("A"));
    EXPECT_EQ(inspector->text(), full);
    const QString stored(30, u'査');
    form->SSCommand1(2)->setFocus();
    form->Combo1(1)->setEditText(stored);
    EXPECT_EQ(inspector->text(), stored);
}

// The order number prints at the books' オーダーNO: a paste keeps the head that item holds and says the cut,
// and a key at the full box is refused.
TEST_F(KirokuboFormTest, TheOrderNumberBoxTakesWhatTheBooksItemPrints)
{
    KirokuboNewForm* form = openActive(1);
    ASSERT_NE(form, nullptr);
    auto* field = form->findChild<QLineEdit*>(QStringLiteral("imText1_0"));
    ASSERT_NE(field, nullptr);
    // (The frame shows for a shop that numbers its orders: shown here.)
    field->parentWidget()->show();
    field->setEnabled(true);
    field->setReadOnly(false);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->clear();
    field->insert(test::BoxOverlong());
    EXPECT_FALSE(field->text().isEmpty());
    EXPECT_TRUE(test::BoxHeldWithinItsItems(print::Box::OrderNumber, field->text(), "imText1_0"));
    EXPECT_TRUE(field->toolTip().contains(QStringLiteral("切りました")));
    const QString full = field->text();
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("1"));
    EXPECT_EQ(field->text(), full);
}

TEST_F(KirokuboFormTest, CancelledScreenGoesBackToTheRecordSheet)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(11, QStringLiteral("SeibiForm"));
    ASSERT_NE(form, nullptr);
    form->SSCommand1(1)->click();
    EXPECT_FALSE(openerWindow->isMinimized());
}

// Opened by its id from the vehicle intake, handed the intake's mode and the vehicle it registered, the
// record book shows that vehicle with its stored mileage in that mode's caption and prints in it; 中断
// brings the intake back from minimised.
TEST_F(KirokuboFormTest, OpenedByItsIdFromTheIntakeItShowsTheHandedModeAndGoesBack)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    delete area;
    area = new QMdiArea;
    area->resize(1400, 900);
    area->show();
    auto* intake = new Screen(ScreenId::DoitForm);
    intake->setHost(test::HostOver(screens));
    openerWindow = area->addSubWindow(intake);
    openerWindow->show();
    QPointer<KirokuboNewForm> form =
        qobject_cast<KirokuboNewForm*>(Screen_OpenBeside<ScreenId::KirokuboNewForm>(
            intake, BookOpen{BookMode::EntryAfterIntake, test::CarA}));
    ASSERT_TRUE(form);
    openerWindow->showMinimized();
    for (int i = 0; i < 200 && form && !form->ready(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), Kirokubo_WindowCaption(5, settings::prtIni().KirokuboKind()));
    EXPECT_EQ(form->state().handedMode, 5) << "the mode kept at load";
    EXPECT_EQ(form->state().sel.formMode, 5) << "the book prints in the handed mode";
    EXPECT_EQ(form->state().entries.mileageCheck, 52000) << "the mileage the intake stored, in the state";
    EXPECT_EQ(form->state().entries.mileageInsp, 52000);
    form->SSCommand1(1)->click();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(openerWindow->isMinimized()) << "back to the intake";
}

// The book opened after the vehicle intake sends its own mode to the requests sheet and, back from it,
// still closes in that mode: 中断 brings the intake back from minimised.
TEST_F(KirokuboFormTest, BackFromTheRequestsTheBookKeepsTheModeItWasHanded)
{
    std::optional<SheetOpen> handed;
    KirokuboNewForm* form = openAfterIntakeWithRequestsSheet(handed);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SSCommand1(4)->isEnabled());
    form->SSCommand1(4)->click();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    Screen_Unregister(screens, ScreenId::SeibiForm);
    ASSERT_TRUE(handed.has_value()) << "the requests sheet opened";
    EXPECT_EQ(handed->mode, SheetMode::Requests);
    EXPECT_EQ(handed->bookMode, BookMode::EntryAfterIntake);
    EXPECT_TRUE(formWindow->isMinimized());
    // The sheet closes; the book comes back and reads the job again.
    for (QMdiSubWindow* w : area->subWindowList())
        if (w != formWindow && w != openerWindow)
            w->close();
    formWindow->showNormal();
    form->Form_Activate();
    EXPECT_EQ(form->state().sel.formMode, 5);
    form->SSCommand1(1)->click();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(openerWindow->isMinimized()) << "back to the intake";
}

// The book waits minimised while the requests sheet is open and comes back by itself once the sheet has
// gone, whichever way it closed.
TEST_F(KirokuboFormTest, TheBookComesBackWhenTheRequestsSheetCloses)
{
    std::optional<SheetOpen> handed;
    KirokuboNewForm* form = openAfterIntakeWithRequestsSheet(handed);
    ASSERT_NE(form, nullptr);
    for (int round = 0; round < 2; ++round) {
        handed.reset();
        form->SSCommand1(4)->click();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        ASSERT_TRUE(handed.has_value()) << "the requests sheet opened";
        ASSERT_TRUE(formWindow->isMinimized());
        for (QMdiSubWindow* w : area->subWindowList())
            if (w != formWindow && w != openerWindow)
                w->close();
        for (int i = 0; i < 20 && formWindow->isMinimized(); ++i)
            QApplication::processEvents();
        EXPECT_FALSE(formWindow->isMinimized()) << "the book is back after the sheet, round " << round;
    }
    Screen_Unregister(screens, ScreenId::SeibiForm);
    EXPECT_EQ(form->state().sel.formMode, 5);
}

// Where the vehicle has pictures, the photo button shows the photo program's preview of the vehicle on the
// desktop the screen was handed when it was registered: the link file names the plate, and the preview
// window is put in front until the user closes it.
TEST_F(KirokuboFormTest, ThePhotoButtonShowsTheVehiclesPreviewOnTheDesktopTheScreenWasHanded)
{
    addJob(0, 0x1);
    const QString program = path(QStringLiteral("photo"));
    QDir().mkpath(program + QStringLiteral("/INI"));
    test::writeFile(program + QStringLiteral("/LM-Photo"), "");
    const QString photoIni = program + QStringLiteral("/INI/LM-Photo.ini");
    const QString section = QStringLiteral("ファイル保存場所");
    ini::WritePrivateProfileString(section, QStringLiteral("写真"), path(QStringLiteral("pictures")),
                                   photoIni);
    ini::WritePrivateProfileString(section, QStringLiteral("LM連携ファイル"), path(QStringLiteral("link")),
                                   photoIni);
    QDir().mkpath(path(QStringLiteral("link")));
    const QString plate = RegNo_FillBlank(test::CarA);
    QDir().mkpath(path(QStringLiteral("pictures/")) + plate);
    test::writeFile(path(QStringLiteral("pictures/")) + plate + u'/' +
                        env::now().toString(QStringLiteral("yyyy")).left(2) + QStringLiteral("0101.jpg"),
                    "");
    settings::sysIni().VehiclePhoto = 1;
    settings::sysIni().PhotoExePath = program + QStringLiteral("/LM-Photo");
    linkProgState().PhotoPictureDir = path(QStringLiteral("pictures/")); // as the start-up read it
    const auto forget = qScopeGuard([] { linkProgState().reset(); });

    // The photo program runs with its preview shown; the user closes the preview once it is in front.
    QSet<QString> shown{kPhotoCameraCaption, kPhotoPreviewCaption};
    QStringList inFront;
    CompanionPorts desktop;
    desktop.windows.exists = [&shown](const QString& caption) { return shown.contains(caption); };
    desktop.windows.makeTopMost = [&](const QString& caption) {
        inFront << caption;
        shown.remove(caption);
    };
    recordbook::registerScreens(screens, desktop);
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->state().photoButton);
    form->SSCommand1(6)->click();
    EXPECT_EQ(inFront, QStringList{kPhotoPreviewCaption});
    const QString linkage = path(QStringLiteral("link/Linkage.ini"));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("連携"), QStringLiteral("cmd"), QString(), linkage),
              QStringLiteral("2"));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("車両データ"), QStringLiteral("登録番号"),
                                           QString(), linkage),
              plate);
}

} // namespace
} // namespace lm::recordbook
