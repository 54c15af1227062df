// The customer-master password window driven through its boxes and buttons: the current password
// guards every change, entries are checked before anything is stored.
#include "masters/ui/PwdSettingForm.h"

#include "base/run_state.h"

#include "platform/registry/registry.h"
#include "settings/cust_pwd.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace lm::test
{
namespace
{

using namespace masters;

class PwdSetting : public RegistryEnv
{
protected:
    void SetUp() override
    {
        RegistryEnv::SetUp();
        registry::ClearAll();
        settings::custPwd().reset();
        setPrompter(&prompter);
    }
    void TearDown() override
    {
        form.reset();
        setPrompter(nullptr);
        settings::custPwd().reset();
        RegistryEnv::TearDown();
    }
    void open()
    {
        form = std::make_unique<masters::PwdSettingForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        form->show();
    }
    void type(int box, const QString& text) { form->imText1[size_t(box)]->setText(text); }
    void enterNew(const QString& name, const QString& pwd, const QString& confirm)
    {
        type(1, name);
        type(2, pwd);
        type(3, confirm);
    }
    ScriptedPrompter prompter;
    std::unique_ptr<masters::PwdSettingForm> form;
};

const QString kWrongCurrent =
    QStringLiteral("現在のパスワードが間違っています｡\r\n"
                   "[現在のパスワード]ボックスにもう一度パスワードを入力して下さい｡");

TEST_F(PwdSetting, AWrongCurrentPasswordIsRefusedAndNothingIsStored)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "パスワードの変更");
    EXPECT_EQ(form->imText1[4]->text(), "山田");
    prompter.asked.clear();

    type(0, QStringLiteral("secret-2"));
    enterNew(QStringLiteral("鈴木"), QStringLiteral("new-pass"), QStringLiteral("new-pass"));
    form->SSCommand1[0]->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, kWrongCurrent);
    EXPECT_EQ(prompter.last().title, "設定エラー！");
    EXPECT_TRUE(form->imText1[0]->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
    settings::CustPwd_Load();
    EXPECT_EQ(settings::custPwd().CustPwdName, "山田");
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("secret-1")));
    EXPECT_FALSE(settings::CustPwd_Verify(QStringLiteral("new-pass")));
}

TEST_F(PwdSetting, TheRightCurrentPasswordRegistersTheNewOnes)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    open();
    prompter.asked.clear();
    type(0, QStringLiteral("secret-1"));
    enterNew(QStringLiteral("  鈴木 "), QStringLiteral(" new pass"), QStringLiteral(" new pass"));
    form->SSCommand1[0]->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "登録者名とパスワードの設定");
    EXPECT_FALSE(form->isVisible());
    settings::CustPwd_Load();
    EXPECT_EQ(settings::custPwd().CustPwdName, "鈴木");
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral(" new pass"))) << "the password is kept as typed";
}

// The current password typed and its box left is checked there; ＯＫ does not check it again: one key
// derivation for the check, one for the new record.
TEST_F(PwdSetting, TheCurrentPasswordIsDerivedOnceForLeavingItsBoxAndOk)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    open();
    prompter.asked.clear();
    form->activateWindow();
    form->imText1[0]->setFocus();
    QCoreApplication::processEvents();
    type(0, QStringLiteral("secret-1"));
    enterNew(QStringLiteral("鈴木"), QStringLiteral("new-pass"), QStringLiteral("new-pass"));
    const int before = settings::CustPwd_Derivations();
    form->imText1[1]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(settings::CustPwd_Derivations(), before + 1) << "leaving the box checks the password";
    form->SSCommand1[0]->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "登録者名とパスワードの設定");
    EXPECT_EQ(settings::CustPwd_Derivations(), before + 2) << "the check is not repeated; the new record";
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("new-pass")));
}

TEST_F(PwdSetting, RegisteringClosesTheWindowFrameAndGivesTheBoardBack)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    QMdiArea area;
    auto* screen = new masters::PwdSettingForm;
    QPointer<QMdiSubWindow> frame = area.addSubWindow(screen);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    screen->load();
    area.show();
    frame->show();
    screen->imText1[0]->setText(QStringLiteral("secret-1"));
    screen->imText1[1]->setText(QStringLiteral("鈴木"));
    screen->imText1[2]->setText(QStringLiteral("pass-2"));
    screen->imText1[3]->setText(QStringLiteral("pass-2"));
    screen->SSCommand1[0]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull() || !frame->isVisible()) << "an empty frame stays in the work area";
}

// Escape closes the window as キャンセル does: at once when nothing was typed, after the close guard's
// question when something was; 「いいえ」 keeps the window and what was typed, and no password is checked.
TEST_F(PwdSetting, EscapeClosesAsCancelDoesWithTheGuardsQuestion)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    const QStringList question{QStringLiteral("処理中断確認|変更を保存しないで終了しますか？")};
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "untouched");
        open();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        prompter.asked.clear();
        form->imText1[0]->setFocus();
        if (typed) {
            QTest::keyClicks(form->imText1[0], QStringLiteral("wrong"));
            prompter.answer(AnsNo);
            QTest::keyClick(form->imText1[0], Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_EQ(prompter.titledTexts(), question);
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("wrong"));
            prompter.asked.clear();
            prompter.answer(AnsYes);
        }
        QTest::keyClick(form->imText1[0], Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.titledTexts(), typed ? question : QStringList{});
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("secret-1")));
    }
}

struct EntryCase {
    const char* name;
    const char* newName;
    const char* pwd;
    const char* confirm;
    int emptiedBox;
    const char* message;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class PwdEntry : public PwdSetting, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(PwdEntry, IsRefusedBeforeAnythingIsStored)
{
    const EntryCase& c = GetParam();
    open();
    EXPECT_EQ(prompter.last().title, "パスワードの設定");
    prompter.asked.clear();
    enterNew(QString::fromUtf8(c.newName), QString::fromUtf8(c.pwd), QString::fromUtf8(c.confirm));
    form->SSCommand1[0]->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QString::fromUtf8(c.message));
    EXPECT_EQ(prompter.last().title, "設定エラー！");
    EXPECT_TRUE(form->imText1[size_t(c.emptiedBox)]->text().isEmpty());
    EXPECT_TRUE(settings::custPwd().CustPwd.isEmpty());
    EXPECT_FALSE(registry::HasSetting(QStringLiteral("User"), QStringLiteral("UserPassword")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PwdEntry,
    ::testing::Values(EntryCase{"NoName", "  ", "a", "a", 1, "登録者(管理者)氏名が入力されていません！"},
                      EntryCase{"NoPassword", "鈴木", " ", "a", 2, "パスワードが入力されていません！"},
                      EntryCase{"NoConfirmation", "鈴木", "a", "", 3, "パスワードが入力されていません！"},
                      EntryCase{"Mismatch", "鈴木", "abc", "abd", 3,
                                "[確認]ボックスにもう一度パスワードを入力し、[OK]"
                                "をクリックしてパスワードの確認を行なって下さい｡"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PwdSetting, DebugModeResetStillNeedsTheCurrentPassword)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    runState().ProductMode = false;
    open();
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(form->SSCommand1[2]->isVisible());
    form->SSCommand1[2]->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, kWrongCurrent);
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("secret-1")));

    prompter.asked.clear();
    type(0, QStringLiteral("secret-1"));
    form->SSCommand1[3]->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "登録者名とパスワードの削除");
    EXPECT_TRUE(settings::custPwd().CustPwd.isEmpty());
}

} // namespace
} // namespace lm::test
