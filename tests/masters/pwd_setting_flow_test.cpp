// The password window's commands as flows over what its boxes hold, with no window: what the first
// activation says and fills in for each state of the store, the current password guarding every change,
// the entries refused box by box, and the new registrant stored, reset or deleted in the registry.

#include "base/run_state.h"
#include "masters/pwd_setting.h"
#include "platform/registry/registry.h"
#include "settings/cust_pwd.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace lm::test
{
namespace pwd_setting_flow_test
{

using namespace masters;

class PwdSettingFlow : public RegistryEnv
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
        setPrompter(nullptr);
        settings::custPwd().reset();
        RegistryEnv::TearDown();
    }
    static PwdSettingScreen typed(const QString& current, const QString& name, const QString& pwd,
                                  const QString& confirm)
    {
        PwdSettingScreen s;
        s.imText1 = {current, name, pwd, confirm, QString()};
        return s;
    }
    // The boxes shown from the state, the focus in `box`.
    static PwdOutcome shownWithFocus(int box)
    {
        PwdOutcome o;
        o.request.focus = Control<PwdControl>{PwdControl::imText1, box};
        o.request.reload = true;
        return o;
    }
    static PwdOutcome registering(PwdSettingScreen s) { return masters::PwdSettingFlow_Register(s); }
    static PwdOutcome resetting(PwdSettingScreen s, bool reset)
    {
        return masters::PwdSettingFlow_ResetOrDelete(s, reset);
    }
    ScriptedPrompter prompter;
};

const QString kWrongCurrentText =
    QStringLiteral("現在のパスワードが間違っています｡\r\n"
                   "[現在のパスワード]ボックスにもう一度パスワードを入力して下さい｡");

TEST_F(PwdSettingFlow, TheFirstActivationSaysWhatTheStoreHoldsAndFillsTheBoxes)
{
    const struct {
        const char* name;
        bool stored, factory, product;
        QString title, shownName, current;
        int focus;
    } cases[] = {
        {"nothing stored", false, false, true, QStringLiteral("パスワードの設定"), QString(), QString(),
         masters::PwdNewName},
        {"the factory default", true, true, true, QStringLiteral("パスワードの変更"),
         QStringLiteral("ヴァントレル"), QStringLiteral("lumesta"), masters::PwdNewName},
        {"an original one", true, false, true, QStringLiteral("パスワードの変更"), QStringLiteral("山田"),
         QString(), masters::PwdCurrent},
        {"debug mode says nothing", true, false, false, QString(), QStringLiteral("山田"), QString(),
         masters::PwdNewName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registry::ClearAll();
        settings::custPwd().reset();
        if (c.stored) {
            settings::CustPwd_Save(c.factory ? QStringLiteral("ヴァントレル") : QStringLiteral("山田"),
                                   c.factory ? QStringLiteral("lumesta") : QStringLiteral("secret-1"));
        }
        prompter.asked.clear();
        PwdSettingScreen s;
        s.productMode = c.product;
        EXPECT_EQ(masters::PwdSetting_Open(s), shownWithFocus(c.focus));
        EXPECT_FALSE(s.firstActivation);
        EXPECT_EQ(prompter.asked.size(), c.title.isEmpty() ? 0 : 1);
        if (!c.title.isEmpty()) {
            EXPECT_EQ(prompter.last().title, c.title);
        }
        EXPECT_EQ(s.imText1[masters::PwdShownName], c.shownName);
        EXPECT_EQ(s.imText1[masters::PwdCurrent], c.current);
    }
}

TEST_F(PwdSettingFlow, AWrongCurrentPasswordGuardsEveryCommandAndStoresNothing)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    const PwdOutcome refused = shownWithFocus(masters::PwdCurrent);
    for (int command = 0; command < 4; ++command) {
        SCOPED_TRACE(command);
        PwdSettingScreen wrong = typed(QStringLiteral("secret-2"), QStringLiteral("鈴木"),
                                       QStringLiteral("new"), QStringLiteral("new"));
        prompter.asked.clear();
        const PwdOutcome out = command == 0   ? masters::PwdSetting_CheckCurrent(wrong)
                               : command == 1 ? masters::PwdSettingFlow_Register(wrong)
                                              : masters::PwdSettingFlow_ResetOrDelete(wrong, command == 2);
        EXPECT_EQ(out, refused);
        EXPECT_TRUE(wrong.imText1[masters::PwdCurrent].isEmpty()) << "the wrong password is emptied";
        EXPECT_EQ(wrong.imText1[masters::PwdNewName], QStringLiteral("鈴木")) << "the other boxes stay";
        EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("設定エラー！|") + kWrongCurrentText});
        EXPECT_EQ(prompter.last().icon, 16) << "a critical message";
    }
    settings::CustPwd_Load();
    EXPECT_EQ(settings::custPwd().CustPwdName, QStringLiteral("山田"));
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("secret-1")));
}

TEST_F(PwdSettingFlow, TheNewEntriesAreRefusedBoxByBoxBeforeAnythingIsStored)
{
    const struct {
        QString name, pwd, confirm;
        int box;
        QString text;
    } cases[] = {
        {QStringLiteral("  "), QStringLiteral("a"), QStringLiteral("a"), masters::PwdNewName,
         QStringLiteral("登録者(管理者)氏名が入力されていません！")},
        {QStringLiteral("鈴木"), QStringLiteral(" "), QStringLiteral("a"), masters::PwdNew,
         QStringLiteral("パスワードが入力されていません！")},
        {QStringLiteral("鈴木"), QStringLiteral("a"), QString(), masters::PwdConfirm,
         QStringLiteral("パスワードが入力されていません！")},
        {QStringLiteral("鈴木"), QStringLiteral("abc"), QStringLiteral("abd"), masters::PwdConfirm,
         QStringLiteral("[確認]ボックスにもう一度パスワードを入力し、[OK]"
                        "をクリックしてパスワードの確認を行なって下さい｡")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        prompter.asked.clear();
        PwdSettingScreen s = typed(QString(), c.name, c.pwd, c.confirm);
        EXPECT_EQ(masters::PwdSettingFlow_Register(s), shownWithFocus(c.box));
        EXPECT_TRUE(s.imText1[size_t(c.box)].isEmpty()) << "the refused box is emptied";
        EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("設定エラー！|") + c.text});
        EXPECT_TRUE(settings::custPwd().CustPwd.isEmpty());
        EXPECT_FALSE(registry::HasSetting(QStringLiteral("User"), QStringLiteral("UserPassword")));
    }
}

TEST_F(PwdSettingFlow, TheRightCurrentPasswordStoresResetsOrDeletesAndCloses)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("secret-1"));
    const PwdOutcome done = PwdOutcome::close();
    EXPECT_EQ(registering(typed(QStringLiteral("secret-1"), QStringLiteral("  鈴木 "),
                                QStringLiteral(" new pass"), QStringLiteral(" new pass"))),
              done);
    EXPECT_EQ(prompter.last().title, QStringLiteral("登録者名とパスワードの設定"));
    settings::CustPwd_Load();
    EXPECT_EQ(settings::custPwd().CustPwdName, QStringLiteral("鈴木"));
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral(" new pass"))) << "the password is kept as typed";

    EXPECT_EQ(resetting(typed(QStringLiteral(" new pass"), {}, {}, {}), true), done);
    EXPECT_EQ(prompter.last().title, QStringLiteral("登録者名とパスワードの初期化"));
    EXPECT_TRUE(prompter.last().text.contains(
        QStringLiteral("登録者名は『ヴァントレル』､パスワードは『lumesta』です｡")));
    EXPECT_TRUE(settings::CustPwd_IsFactoryDefault());

    EXPECT_EQ(resetting(typed(QStringLiteral("lumesta"), {}, {}, {}), false), done);
    EXPECT_EQ(prompter.last().title, QStringLiteral("登録者名とパスワードの削除"));
    EXPECT_TRUE(settings::custPwd().CustPwd.isEmpty());
}

} // namespace pwd_setting_flow_test
} // namespace lm::test
