// The estimate screen driven through its widgets: opening for the picked vehicle, the pick list as a raised
// window that blocks the commands, the amount input from a double-click, the weight-tax window as a
// blocking window, the tab switch and the cancelled vehicle search.

#include "est_form_fixture.h"
#include "support/pdf_text.h"

#include <algorithm>
#include <map>

namespace lm::test
{
namespace
{

using estimates::MitsumoriForm;

TEST_F(EstFormTest, PickListAmountInputAndTheGuardOfTheCommands)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    EXPECT_EQ(f->SSPanel1[2]->text(), QStringLiteral("山田 太郎　　様"));
    EXPECT_EQ(f->SSPanel1[0]->text(), QStringLiteral("0000001"));
    EXPECT_EQ(f->Combo1[1]->count(), 2);
    EXPECT_EQ(f->Combo1[1]->currentIndex(), -1);
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("0  "));
    // The whole screen, the maintenance-fee group at the foot of tab 0 included, fits the program's
    // 1024 x 768 window below its menu and above its status bar.
    const QSize wanted = f->parentWidget()->sizeHint();
    EXPECT_LE(wanted.width(), 1024);
    EXPECT_LE(wanted.height(), 768 - 2 * 24) << wanted.height();
    // Tax included (the default): the included tax shows, the separate tax rows do not.
    EXPECT_TRUE(f->ImNumber1[10]->isVisibleTo(f));
    EXPECT_FALSE(f->ImNumber1[4]->isVisibleTo(f));

    QTest::mouseClick(f->SSCommand2[0], Qt::LeftButton);
    ASSERT_TRUE(f->Picture1[0]->isVisible());
    EXPECT_EQ(f->SSPanel3[0]->text(), QStringLiteral("　基本料金項目選択"));
    EXPECT_EQ(f->TDBGrid3->model()->rowCount(), 4);
    EXPECT_FALSE(f->TDBGrid1[0]->isEnabled());
    f->TDBGrid3->selectRow(2); // 検査代行料 10,000
    QTest::mouseClick(f->SSCommand3[0], Qt::LeftButton);
    EXPECT_EQ(f->TDBGrid1[0]->model()->rowCount(), 1);
    EXPECT_EQ(f->TDBGrid1[0]->model()->index(0, 2).data().toString(), QStringLiteral("10,500"));
    EXPECT_EQ(f->Label2[0]->text(), QStringLiteral("10,500  "));
    EXPECT_TRUE(f->Picture1[0]->isVisible()); // the list stays open for the next item
    QTest::mouseClick(f->SSCommand1[2], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("｢基本料金項目選択｣窓が開いているためこのボタンは無効です。"));
    QTest::mouseClick(f->SSCommand3[1], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[0]->isVisible());
    EXPECT_TRUE(f->TDBGrid1[0]->isEnabled());

    // A double-click on the amount: the amount input, Enter takes the value.
    doubleClick(f->TDBGrid1[0], 0, 2);
    ASSERT_TRUE(f->Picture1[6]->isVisible());
    EXPECT_EQ(f->SSPanel3[6]->text(), QStringLiteral("　基本料金入力"));
    EXPECT_EQ(f->Label3_16->text(), QStringLiteral("検査代行料"));
    f->ImNumber3_6->setFocus();
    f->ImNumber3_6->selectAll();
    typeText(f->ImNumber3_6, QStringLiteral("12000"));
    enter(f->ImNumber3_6);
    EXPECT_FALSE(f->Picture1[6]->isVisible());
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("12,600  "));
    EXPECT_EQ(f->ImNumber1[10]->Value().toInt(), 600);

    // The weight-tax window opens from its line and blocks the commands until it closes.
    QTest::mouseClick(f->SSCommand2[1], Qt::LeftButton);
    f->TDBGrid3->selectRow(0); // 自動車重量税
    QTest::mouseClick(f->SSCommand3[0], Qt::LeftButton);
    QTest::mouseClick(f->SSCommand3[1], Qt::LeftButton);
    doubleClick(f->TDBGrid1[1], 0, 1);
    ASSERT_TRUE(f->Picture1[2]->isVisible());
    QTest::mouseClick(f->SSCommand1[2], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, QStringLiteral("｢自動車重量税｣窓が開いているためこのボタンは無効です。"));
    QTest::mouseClick(f->SSCommand3[5], Qt::LeftButton);
    EXPECT_EQ(estimates::EstWindow_Open(f->screen().windows), -1);

    // The tab switch closes a pick list and gives its button its colour back.
    QTest::mouseClick(f->SSCommand2[4], Qt::LeftButton);
    ASSERT_TRUE(f->Picture1[0]->isVisible());
    f->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(f->Picture1[0]->isVisible());
    EXPECT_EQ(f->screen().groupBtn, -1);
}

// The tax box takes a one-yen correction by Enter; typed and left by Tab it is entered the same way (taken
// into the total, or refused with the message and put back), never left standing in the box while the
// totals, and the paper, go by the computed tax.
TEST_F(EstFormTest, ATaxTypedAndLeftByTabIsEnteredAsEnterEntersIt)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    QTest::mouseClick(f->SSCommand2[0], Qt::LeftButton);
    f->TDBGrid3->selectRow(2); // 検査代行料 10,000
    QTest::mouseClick(f->SSCommand3[0], Qt::LeftButton);
    QTest::mouseClick(f->SSCommand3[1], Qt::LeftButton);
    ImNumber* tax = f->ImNumber1[10];
    ASSERT_EQ(tax->Value().toInt(), 500);
    ASSERT_EQ(f->Label2[9]->text(), QStringLiteral("10,500  "));
    const auto typeAndLeave = [&](const QString& text) {
        tax->setFocus(Qt::MouseFocusReason);
        tax->selectAll();
        typeText(tax, text);
        QTest::keyClick(tax, Qt::Key_Tab);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(tax->hasFocus());
    };
    // One yen more: the included tax taken into the totals as Enter takes it (the maintenance block and the
    // grand total move with it).
    typeAndLeave(QStringLiteral("501"));
    EXPECT_EQ(tax->Value().toInt(), 501);
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("10,501  "));
    // Off by more than a yen: the message, and the tax the totals hold put back.
    prompter.asked.clear();
    typeAndLeave(QStringLiteral("-5"));
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("消費税調整額入力"));
    EXPECT_EQ(tax->Value().toInt(), 501);
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("10,501  "));
}

TEST_F(EstFormTest, MaintenanceWindowAndRegistrationThroughTheButtons)
{
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->SSCommand2[2], Qt::LeftButton);
    ASSERT_TRUE(f->Picture1[7]->isVisible());
    EXPECT_EQ(f->SSPanel3[7]->text(), QStringLiteral("　車検･点検整備料金入力"));
    EXPECT_EQ(f->TDBGrid1[5]->model()->rowCount(), 24);
    f->CSComboBox7[0]->setCurrentIndex(0);
    f->CSComboBox7[1]->setCurrentIndex(1);
    QTest::mouseClick(f->TDBGrid1[5]->viewport(), Qt::LeftButton, {},
                      f->TDBGrid1[5]->visualRect(f->TDBGrid1[5]->model()->index(0, 0)).center());
    EXPECT_EQ(f->TDBGrid1[5]->model()->index(0, 0).data().toString(), QStringLiteral("レ"));
    // 15 minutes at 6,000 yen an hour.
    EXPECT_EQ(f->TDBGrid1[5]->model()->index(0, 2).data().toString(), QStringLiteral("1,500"));
    // A double-click on the marked part's quantity: the quantity input over the list, which waits.
    doubleClick(f->TDBGrid1[5], 0, 3);
    ASSERT_TRUE(f->Picture1[6]->isVisible());
    EXPECT_FALSE(f->Picture1[7]->isEnabled());
    EXPECT_EQ(f->SSPanel3[6]->text(), QStringLiteral("　整備料金数量入力"));
    const QPoint inputCentre = f->ImNumber3_6->mapTo(f, f->ImNumber3_6->rect().center());
    QWidget* onTop = f->childAt(inputCentre);
    EXPECT_TRUE(onTop == f->ImNumber3_6 || f->ImNumber3_6->isAncestorOf(onTop))
        << (onTop ? onTop->objectName().toStdString() : std::string("nothing"));
    f->ImNumber3_6->setFocus();
    f->ImNumber3_6->selectAll();
    typeText(f->ImNumber3_6, QStringLiteral("2"));
    enter(f->ImNumber3_6);
    EXPECT_FALSE(f->Picture1[6]->isVisible());
    EXPECT_TRUE(f->Picture1[7]->isEnabled());
    const QString unitPrice = f->TDBGrid1[5]->model()->index(0, 4).data().toString();
    EXPECT_EQ(f->TDBGrid1[5]->model()->index(0, 3).data().toString(), QStringLiteral("2.0"));
    EXPECT_EQ(f->TDBGrid1[5]->model()->index(0, 5).data().toString(),
              QLocale(QLocale::English).toString(2 * QLocale(QLocale::English).toInt(unitPrice)))
        << unitPrice.toStdString();
    QTest::mouseClick(f->SSCommand3[12], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[7]->isVisible());
    EXPECT_EQ(f->TDBGrid1[2]->model()->rowCount(), 1);
    f->Combo1[1]->setCurrentIndex(0);
    prompter.answer(AnsYes);
    QTest::mouseClick(f->SSCommand1[3], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || f->closed());
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D整備料金")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT 担当者 FROM D概算見積")).toString(),
              QStringLiteral("見本 一郎"));
}

TEST_F(EstFormTest, ReferenceCopyUnderANewNumberAndItsPrint)
{
    ASSERT_NO_FATAL_FAILURE(issueOneEstimate());
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    EXPECT_EQ(f->SSPanel1[0]->text(), QStringLiteral("0000002"));
    QTest::mouseClick(f->SSCommand1[0], Qt::LeftButton);
    ASSERT_TRUE(f->Picture1[4]->isVisible());
    EXPECT_FALSE(f->SSCommand1[3]->isEnabled()); // no 登録 while only looking
    EXPECT_EQ(f->TDBGrid4->model()->rowCount(), 1);
    EXPECT_FALSE(f->SSOption1[3]->isEnabled());
    QTest::mouseClick(f->SSOption1[1], Qt::LeftButton);
    ASSERT_TRUE(f->SSOption1[3]->isEnabled());
    QTest::mouseClick(f->SSOption1[3], Qt::LeftButton);
    f->TDBGrid4->selectRow(0);
    QTest::mouseClick(f->SSCommand3[8], Qt::LeftButton);
    EXPECT_FALSE(f->Picture1[4]->isVisible());
    EXPECT_EQ(f->screen().mode, 3);
    EXPECT_TRUE(f->SSCommand1[3]->isEnabled());
    EXPECT_EQ(f->SSPanel1[0]->text(), QStringLiteral("0000002"));
    EXPECT_EQ(f->TDBGrid1[0]->model()->rowCount(), 1);
    EXPECT_EQ(f->Combo1[1]->currentIndex(), 0);
    EXPECT_EQ(f->Label2[9]->text(), QStringLiteral("18,900  ")); // 18,000 at 5 %
    // The paper takes the estimate's integer total from the state: a label the screen shows is no source.
    ASSERT_EQ(f->screen().model.totals.grandTotal, 18900);
    f->Label2[9]->setText(QStringLiteral("99,999  "));
    // 印字: the question, the copy stored under 2, the page to the PDF writer, the screen closed.
    prompter.answer(AnsOk);
    QTest::mouseClick(f->SSCommand1[2], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || f->closed());
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D概算見積")).toInt(), 2);
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D基本料金 WHERE 見積No = 2")).toInt(), 1);
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D基本料金 WHERE 見積No = 1")).toInt(), 1);
    ASSERT_EQ(pdfs().size(), 1);
    QVector<test::PdfWord> words;
    ASSERT_TRUE(test::pdfWords(pdfs().at(0), words));
    const auto printed = [&words](const QString& text) {
        return std::any_of(words.cbegin(), words.cend(),
                           [&text](const test::PdfWord& w) { return w.text == text; });
    };
    EXPECT_TRUE(printed(QStringLiteral("18,900.-")));
    EXPECT_FALSE(printed(QStringLiteral("99,999.-")));
}

// An issued estimate only looked at (参照 → 参照のみ): every command button stands where it stood when the
// screen opened, shown; those that cannot act then (登録, the line buttons) are disabled in their place, so
// that a click aimed at 印字 or 中断 never hits a neighbour that moved into its place.
TEST_F(EstFormTest, TheButtonsStandWhereTheyStoodWhileAnIssuedEstimateIsOnlyLookedAt)
{
    ASSERT_NO_FATAL_FAILURE(issueOneEstimate());
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    // The buttons of the screen itself (a sub-window's own come and go with it).
    const auto places = [f] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::map<QString, QRect> out;
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            bool inWindow = false;
            for (QWidget* p = b->parentWidget(); p && p != f; p = p->parentWidget())
                inWindow =
                    inWindow || std::find(f->Picture1.begin(), f->Picture1.end(), p) != f->Picture1.end();
            if (!inWindow && b->isVisibleTo(f))
                out[b->objectName() + b->text()] = QRect(b->mapTo(f, QPoint(0, 0)), b->size());
        }
        return out;
    };
    const std::map<QString, QRect> opened = places();
    ASSERT_TRUE(opened.count(QStringLiteral("SSCommand1_3 登録")));
    QTest::mouseClick(f->SSCommand1[0], Qt::LeftButton);
    ASSERT_TRUE(f->Picture1[4]->isVisible());
    EXPECT_EQ(places(), opened);
    f->TDBGrid4->selectRow(0);
    QTest::mouseClick(f->SSCommand3[8], Qt::LeftButton);
    ASSERT_EQ(f->screen().mode, 1);
    EXPECT_EQ(places(), opened);
    EXPECT_FALSE(f->SSCommand1[3]->isEnabled());
    EXPECT_TRUE(f->SSCommand1[2]->isEnabled());
    EXPECT_TRUE(f->SSCommand1[4]->isEnabled());
}

// The screen hands its commands the prompter it was registered with: 参照 without issued estimates and
// 登録's question (answered いいえ: the screen stays) reach it, the installed prompter nothing.
TEST_F(EstFormTest, TheScreenAsksThroughThePrompterItWasRegisteredWith)
{
    ScriptedPrompter handed{ScriptedPrompter::NotInstalled{}};
    estimates::EstPorts ports = estimates::EstPorts_Program();
    ports.prompter = &handed;
    estimates::registerScreens(
        screens,
        [](QWidget*, QString& stored, QString& shown) {
            stored = RegNo_Convert(CarA, 1);
            shown = CarA;
            return true;
        },
        ports);
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    prompter.asked.clear();
    QTest::mouseClick(f->SSCommand1[0], Qt::LeftButton);
    handed.answer(AnsNo);
    QTest::mouseClick(f->SSCommand1[3], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(
        handed.titledTexts(),
        (QStringList{QStringLiteral("概算見積書|発行済み見積書はありません。"),
                     QStringLiteral("見積書登録確認|現在の概算見積書を登録します。\nよろしいですか。")}));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_FALSE(form.isNull() || f->closed());
}

// The dates of the header and of the issued-estimate list read as the date boxes show a date.
TEST_F(EstFormTest, ItsDatesShowTheFormOfTheDateBoxes)
{
    {
        estimates::EstScreen first;
        ASSERT_TRUE(open(first));
        first.person = 0;
        ASSERT_TRUE(estimates::EstScreen_Save(first));
    }
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    EXPECT_EQ(f->SSPanel1[1]->text(), QStringLiteral("令和 06年06月03日")) << "発行年月日";
    EXPECT_EQ(f->SSPanel1[5]->text(), QStringLiteral("令和 06年06月01日")) << "受付年月日";
    EXPECT_EQ(f->SSPanel1[12]->text(), QStringLiteral("平成 30年04月")) << "初度登録";
    QTest::mouseClick(f->SSCommand1[0], Qt::LeftButton);
    ASSERT_TRUE(f->Picture1[4]->isVisible());
    ASSERT_EQ(f->TDBGrid4->model()->rowCount(), 1);
    EXPECT_EQ(f->TDBGrid4->model()->index(0, 0).data().toString(), QStringLiteral("令和 06年06月03日"));
}

TEST_F(EstFormTest, CancelledVehicleSearchClosesTheScreen)
{
    pick = false;
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(form.isNull() || f->closed());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
