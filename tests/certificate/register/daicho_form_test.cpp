// The issue-register screen through its widgets: the opening, typing and Enter, the range event of a box,
// a print and the closing.
#include "register_fixture.h"

#include "certificate/register/ui/DaichoForm.h"
#include "certificate/ui/certificate_screens.h"
#include "controls/ImNumber.h"
#include "support/gui/screen_of.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace certificate;

class DaichoFormTest : public RegisterTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        RegisterTest::SetUp();
        certificate::registerScreens(screens);
        host = HostOver(screens);
        area.resize(1400, 900);
        area.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* w : area.subWindowList())
            delete w;
        RegisterTest::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }
    DaichoForm* openForm(int mode = 0)
    {
        Screen* s = Screen_OpenBeside(area.viewport(), InModeNumber(ScreenId::DaichoForm, mode), host);
        form = qobject_cast<DaichoForm*>(s);
        for (int i = 0; i < 10 && form && !form->filled(); ++i)
            QApplication::processEvents();
        settle();
        return form;
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void type(ImNumber* box, const QString& text)
    {
        box->setFocus();
        settle();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    QMdiArea area;
    ScreenHostPorts host; // the main window's ports the register is handed
    QPointer<DaichoForm> form;
};

TEST_F(DaichoFormTest, OpensWithTheRegisterAndMovesOnWithEnter)
{
    addCertificates(11, 30);
    ASSERT_TRUE(openForm());
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    settle();
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("11"));
    EXPECT_EQ(form->SSPanel1[1]->text(), QStringLiteral("30"));
    EXPECT_EQ(form->ImNumber1[0]->Value().toInt(), 11);
    EXPECT_FALSE(form->ImNumber1[1]->isEnabled());
    EXPECT_TRUE(form->SSOption1[0]->isChecked());
    EXPECT_TRUE(form->SSOption1[2]->isChecked());
    EXPECT_EQ(form->Label1[6]->text(), QStringLiteral("(1～20の範囲)"));
    EXPECT_TRUE(form->SSCommand1[4]->isHidden()) << "the frame button is layout 1's";
    EXPECT_TRUE(form->imText1->toPlainText().startsWith(QStringLiteral("インフォメーション")));

    // Several rows: the end box opens; Enter goes start → end → start row → subtotal option.
    QTest::mouseClick(form->SSOption1[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(form->ImNumber1[1]->isEnabled());
    EXPECT_EQ(form->Label1[5]->text(), QStringLiteral("から"));
    form->ImNumber1[0]->setFocus();
    settle();
    QTest::keyClick(form->ImNumber1[0], Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), form->ImNumber1[1]);
    QTest::keyClick(form->ImNumber1[1], Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), form->ImNumber1[2]);
    QTest::keyClick(form->ImNumber1[2], Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), form->SSOption1[2]);
    QTest::keyClick(form->SSOption1[2], Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), form->SSCommand1[0]);
}

TEST_F(DaichoFormTest, ARowOutOfRangeIsRefusedWithItsMessage)
{
    addCertificates(1, 5);
    ASSERT_TRUE(openForm());
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    settle();
    type(form->ImNumber1[2], QStringLiteral("25"));
    form->ImNumber1[0]->setFocus();
    settle();
    EXPECT_TRUE(messages().contains(QStringLiteral("設定ｴﾗｰ|印字開始行の指定が間違っています。")));
    EXPECT_TRUE(form->ImNumber1[2]->Value().isNull());
    EXPECT_EQ(focused(), form->ImNumber1[2]);
    // Printing with the empty start row names that box.
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    settle();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.front().text, QStringLiteral("印字開始行の指定が間違っています。"));
}

TEST_F(DaichoFormTest, PrintingOneRowWritesItsSheetAndTheScreenStays)
{
    addCertificates(1, 5);
    ASSERT_TRUE(openForm());
    print::usePrinterTarget();
    form->ImNumber1[0]->setValue(3);
    form->ImNumber1[2]->setValue(7);
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(position().row, 7);
    EXPECT_EQ(position().lastNo, 3);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    // 中断 closes the screen.
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(DaichoFormTest, FromCertificatePrintingOnlyTheNewestNumber)
{
    addCertificates(1, 5);
    ASSERT_TRUE(openForm(kRegisterFromCertificate));
    EXPECT_EQ(form->ImNumber1[0]->Value().toInt(), 5);
    EXPECT_TRUE(form->ImNumber1[0]->isReadOnly());
    EXPECT_FALSE(form->SSOption1[1]->isEnabled());
    EXPECT_TRUE(form->SSCommand1[2]->isHidden());
    EXPECT_TRUE(form->SSCommand1[3]->isHidden());
}

// In the 北海道 edition the register opened from the certificate screen, which stays open underneath,
// leaves the menus as that screen set them; opened from the menu it takes them over and gives them back,
// whichever mode the screen opened before it was in.
TEST_F(DaichoFormTest, OnlyTheRegisterOfTheCertificateScreenLeavesTheMenusAlone)
{
    addCertificates(1, 5);
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    settings::prtIni().cond2.S[settings::prtinit::c2::kRegisterLayout] = QStringLiteral("台帳(北海道)");
    QList<bool> menus;
    host.menuEnable = [&menus](bool enabled, bool&, bool) { menus.append(enabled); };
    ASSERT_TRUE(openForm(kRegisterFromCertificate));
    EXPECT_EQ(form->snapshot().formMode, kRegisterFromCertificate);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(menus.isEmpty());

    // From the menu, by its id alone, right after the certificate's register.
    Screen* s = Screen_OpenBeside(area.viewport(), Screen_OpeningFor(ScreenId::DaichoForm), host);
    form = qobject_cast<DaichoForm*>(s);
    for (int i = 0; i < 10 && form && !form->filled(); ++i)
        QApplication::processEvents();
    settle();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->snapshot().formMode, 0);
    EXPECT_FALSE(form->ImNumber1[0]->isReadOnly()) << "the whole register is offered";
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(menus, (QList<bool>{false, true}));
}

// A quick tap on 印字 right after typing a number out of range: the press takes the focus from the box, the
// release comes before the box's message. The message comes alone and nothing is printed, as after a slower
// click; 中断 right after such a number closes the screen without it.
TEST_F(DaichoFormTest, AQuickTapAfterANumberOutOfRangeGivesTheMessageAndPrintsNothing)
{
    addCertificates(1, 25);
    ASSERT_TRUE(openForm());
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    settle();
    QTest::mouseClick(form->SSOption1[1], Qt::LeftButton);
    settle();
    type(form->ImNumber1[1], QStringLiteral("30"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    settle();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.front().text, QStringLiteral("終了交付番号の指定が間違っています。"));
    for (const auto& asked : prompter.asked)
        EXPECT_FALSE(asked.text.startsWith(QStringLiteral("交付簿へ印字する"))) << asked.text.toStdString();
    EXPECT_TRUE(sheets.sheets.isEmpty());
    EXPECT_TRUE(form->ImNumber1[1]->Value().isNull());
    EXPECT_EQ(focused(), form->ImNumber1[1]);

    type(form->ImNumber1[1], QStringLiteral("30"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    for (const auto& asked : prompter.asked)
        EXPECT_NE(asked.text, QStringLiteral("終了交付番号の指定が間違っています。"));
}

} // namespace
} // namespace lm::test
