// The insurance-master screen through its widgets: opened by its registered name in each caller mode, a
// class with an apostrophe registered from the premium tab, the code list and the pick list opened with
// the right button, Esc closing the open list first and then the screen.
#include "insurance_master_fixture.h"

#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "forms/insurance/ui/SonpoMstForm.h"
#include "forms/ui/form_screens.h"
#include "support/gui/box_paste.h"
#include "support/gui/leave_cases.h"
#include "support/gui/typing.h"
#include "support/paper_check.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

class SonpoFormTest : public InsuranceMasterTest
{
protected:
    void SetUp() override
    {
        InsuranceMasterTest::SetUp();
        forms::registerScreens(screens);
        writeSysinit(QStringLiteral("[自賠責関係]\n本拠地=東京都:\n"));
        settings::SysIni_Read();
    }
    void TearDown() override
    {
        delete form.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen_Unregister(screens, ScreenId::SonpoMstForm);
        InsuranceMasterTest::TearDown();
    }
    void openForm(int mode)
    {
        form = loadShown<forms::SonpoMstForm>(QStringLiteral("SonpoMstForm"), mode);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->filled());
    }
    void escape()
    {
        QTest::keyClick(form, Qt::Key_Escape);
        QApplication::processEvents();
    }
    QPointer<forms::SonpoMstForm> form;
};

TEST_F(SonpoFormTest, EachCallerModeShowsItsTabWithEveryTabFilled)
{
    for (int mode : {0, 1, 2}) {
        openForm(mode);
        EXPECT_EQ(form->SSTab1->currentIndex(), mode);
        EXPECT_EQ(form->TDBGrid1[0]->model()->rowCount(), 12) << mode;
        EXPECT_EQ(form->TDBGrid3[0]->model()->rowCount(), 4) << mode;
        EXPECT_EQ(static_cast<ImText*>(form->imText2[0])->Text(), QStringLiteral("東京都"));
        EXPECT_FALSE(form->SSFrame1[3]->isVisible());
        delete form.data();
    }
}

TEST_F(SonpoFormTest, ARegisteredClassShowsInTheListAndEscClosesTheCodeListFirst)
{
    openForm(0);
    static_cast<ImText*>(form->imText1[0])->setText(QStringLiteral("軽'二輪"));
    form->ImNumber1[1]->setValue(9000);
    prompter.answer(AnsYes);
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("車種 = [軽'二輪] を追加してよろしいですか？"));
    EXPECT_EQ(form->TDBGrid1[0]->model()->rowCount(), 13);
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("登録件数 = 13件"));
    const QModelIndex current = form->TDBGrid1[0]->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data().toString(), QStringLiteral("軽'二輪"));

    QTest::mouseClick(form->imText1[1], Qt::RightButton);
    EXPECT_TRUE(form->SSFrame1[3]->isVisible());
    EXPECT_FALSE(form->SSCommand1[4]->isEnabled());
    escape();
    EXPECT_FALSE(form->SSFrame1[3]->isVisible());
    EXPECT_TRUE(form->SSCommand1[4]->isEnabled());
    EXPECT_TRUE(form->isVisible());
    escape();
    QApplication::processEvents();
    EXPECT_FALSE(form && form->isVisible()) << "the second Esc closes the screen";
}

TEST_F(SonpoFormTest, WhileThePickListIsOpenEscDoesNothing)
{
    openForm(1);
    QTest::mouseClick(form->imText2[4], Qt::RightButton);
    ASSERT_TRUE(form->SSFrame2[1]->isVisible());
    EXPECT_FALSE(form->SSCommand2[1]->isEnabled());
    EXPECT_FALSE(form->SSCommand2[4]->isEnabled());
    escape();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->SSFrame2[1]->isVisible());
    form->SSCommand2[6]->click();
    EXPECT_FALSE(form->SSFrame2[1]->isVisible());
    EXPECT_TRUE(form->SSCommand2[4]->isEnabled());
}

// An amount typed into the premium tab and Esc pressed before the box is left: the typing counts although
// the box takes its value only when it is left.
TEST_F(SonpoFormTest, AnAmountBeingTypedAsksAtEsc)
{
    openForm(0);
    ImNumber* amount = form->ImNumber1[1];
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("12345"));
    prompter.asked.clear();
    prompter.answer(AnsNo);
    escape();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_TRUE(amount->text().contains(QStringLiteral("12345")));
    // The window's close box with the box still being typed in asks as well.
    prompter.asked.clear();
    prompter.answer(AnsNo);
    form->close();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    EXPECT_TRUE(form && form->isVisible());
}

class SonpoLeaveTest : public SonpoFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A new class typed on the premium tab, registered or not, and the screen left with 終了 or its close box.
TEST_P(SonpoLeaveTest, ATypedClassIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    openForm(0);
    form->SSCommand1[0]->click(); // クリア: fields for a new class hold nothing yet
    ImText* name = form->imText1[0];
    if (c.typed) {
        name->setFocus();
        typeText(name, QStringLiteral("軽二輪"));
        ASSERT_EQ(name->Text(), QStringLiteral("軽二輪"));
    }
    if (c.stored) {
        prompter.answer(AnsYes);
        form->SSCommand1[1]->click();
        ASSERT_EQ(form->TDBGrid1[0]->model()->rowCount(), 13);
    }
    leaveAnswering(c, prompter, form.data(), form->SSCommand1[4], [&] { QApplication::processEvents(); });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(name->Text(), QStringLiteral("軽二輪")) << "what was typed is kept";
        EXPECT_EQ(form->TDBGrid1[0]->model()->rowCount(), 12) << "nothing was stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, SonpoLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()), leaveCaseName);

// The insurer's name prints on the certificate's insurance rows: its box takes what they hold (the table
// of printed items), a longer paste keeping its head.
TEST_F(SonpoFormTest, TheInsurersNameTakesWhatTheCertificatePrints)
{
    openForm(2);
    ASSERT_TRUE(form);
    BoxPastes_HeldWithinTheirItems({{form->ImText3[0], print::Box::InsurerName}});
}

// The insurer's formal name is the premium tally's addressee, a base location prints at the insurance
// application's 使用の本拠地: each box takes what its item holds (the formal name took 40 characters, a base
// location 14); a base location taken from the e-JIBAI list at what its master takes stays whole (the
// list's 本拠地 names the e-JIBAI code the application's file sends; a head of it names none).
TEST_F(SonpoFormTest, TheFormalNameAndTheBaseLocationsTakeWhatTheirPapersPrint)
{
    openForm(2);
    ASSERT_TRUE(form);
    BoxPastes_HeldWithinTheirItems({{form->ImText3[1], print::Box::InsurerFormalName}});
    delete form.data();

    const QString widest = PaperWidest(print::Box::BaseLocation);
    withDb(QStringLiteral("自賠責(eJIBAI)"), [&](dao::Database& db) {
        db.execute(QStringLiteral("INSERT INTO %1 (名称, コード, JAコード) VALUES (?, '777', '77')")
                       .arg(db.qualified(QStringLiteral("本拠地"))),
                   {widest});
    });
    openForm(1);
    ASSERT_TRUE(form);
    // The row after the one set (東京都) takes the pick.
    ImText* base = form->imText2[1];
    QTest::mouseClick(base, Qt::RightButton);
    ASSERT_TRUE(form->SSFrame2[1]->isVisible());
    QAbstractItemModel* list = form->TDBGrid2->model();
    int row = -1;
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->index(r, 0).data().toString() == widest)
            row = r;
    ASSERT_GE(row, 0);
    form->TDBGrid2->selectionModel()->select(list->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    form->TDBGrid2->setCurrentIndex(list->index(row, 0));
    form->SSCommand2[5]->click();
    QApplication::processEvents();
    EXPECT_EQ(base->Text(), widest) << "the base location taken from the list is kept whole";
    BoxPastes_HeldWithinTheirItems(
        {{form->imText2[0], print::Box::BaseLocation}, {form->imText2[29], print::Box::BaseLocation}});
}

// Each tab's entries count until its own 登録: a base location and an insurer's name typed ask at Esc and at
// the tab's 終了; a row chosen in a list is no entry; Esc asks before it closes.
TEST_F(SonpoFormTest, EachTabsTypedEntryAsksAtEscAndAtItsCloseButton)
{
    struct Case {
        int tab;
        const char* what;
        bool escape;
    };
    const Case cases[] = {{1, "base", true}, {1, "base", false}, {2, "insurer", true}, {2, "insurer", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.escape ? " Esc" : " close button"));
        openForm(c.tab);
        ImText* field = c.tab == 1 ? form->imText2[4] : form->ImText3[1];
        QPushButton* closeButton = c.tab == 1 ? form->SSCommand2[4] : form->SSCommand3[4];
        if (c.tab == 2) {
            // Another insurer chosen in the list shows its row: nothing typed yet.
            form->TDBGrid3[0]->setCurrentIndex(form->TDBGrid3[0]->model()->index(1, 0));
            QApplication::processEvents();
        }
        prompter.asked.clear();
        closeButton->click();
        QApplication::processEvents();
        EXPECT_EQ(prompter.titledTexts(), QStringList{}) << "nothing typed: no question";
        ASSERT_FALSE(form && form->isVisible());

        openForm(c.tab);
        field = c.tab == 1 ? form->imText2[4] : form->ImText3[1];
        closeButton = c.tab == 1 ? form->SSCommand2[4] : form->SSCommand3[4];
        field->setFocus();
        field->selectAll();
        typeText(field, QStringLiteral("新しい値"));
        prompter.asked.clear();
        prompter.answer(AnsNo);
        if (c.escape)
            escape();
        else
            closeButton->click();
        QApplication::processEvents();
        EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
        ASSERT_TRUE(form && form->isVisible()) << "no keeps the screen";
        EXPECT_EQ(field->Text(), QStringLiteral("新しい値"));
        prompter.answer(AnsYes);
        if (c.escape)
            escape();
        else
            closeButton->click();
        QApplication::processEvents();
        EXPECT_FALSE(form && form->isVisible()) << "yes closes it";
    }
}

} // namespace
} // namespace lm::test
