// The approvals through the certificate screen's widgets offscreen: eHoteki.ini names the visit's
// inspector and an issuer (their passwords moved into a keychain of the test's own), the screen opens
// electronic, the panels show their colours, a click on a panel asks the ID/password dialog, and
// unticking 電子 withdraws the approvals.
#include "screen_fixture.h"
#include "screen_open.h"

#include "certificate/HotekiForm.h"
#include "certificate/electronic/approvals.h"
#include "certificate/screen/kind_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "platform/codepage/codepage.h"
#include "settings/ehoteki_settings.h"
#include "settings/secrets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>

namespace lm::certificate
{
namespace
{

const QString kOrange = QStringLiteral("#ff8000");
const QString kCyan = QStringLiteral("#00ffff");

class ApproveForm : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
        settings::eHotekiIni().reset();
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = -1;
        registerCertificateScreens();
        HotekiForm::links() = {};
        HotekiForm::links().loadHooks.Measure_Check = [](HotekiSnapshot&) { return 6; };
        HotekiForm::links().Settings_Reload = [] { return HotekiSettings_Load(); };
        Approval_Dialog() = [this](const IdPasswordRequest& r) {
            asked.push_back(r);
            return IdPassword_Check(r, typedId, typedPassword);
        };
        prompter.defaultAnswer = AnsYes;
        addJob();
        vehicle.電子保適 = 1;
        writeVehicle();
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        HotekiForm::links() = {};
        Approval_Dialog() = {};
        kindStateHooks() = {};
        for (const char* name : {"eHoteki.ini/PW01", "eHoteki.ini/PW02"})
            settings::keychainDelete(QString::fromUtf8(name));
        settings::keychainService() = QStringLiteral("Lumesta");
        settings::eHotekiIni().reset();
        ScreenTest::TearDown();
    }
    void writeEHotekiIni(const QString& extra = QString())
    {
        QDir().mkpath(dbDir + QStringLiteral("/eHoteki"));
        QFile ini(dbDir + QStringLiteral("/eHoteki/eHoteki.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(cp932::encode(
            QStringLiteral("[電子保適]\r\n運用=2\r\n氏名01=検査一郎\r\nID01=K-01\r\nPW01=pw-k\r\n"
                           "検査員01=1\r\n氏名02=管理太郎\r\nID02=M-01\r\nPW02=pw-m\r\n交付者02=1\r\n") +
            extra));
    }
    void open()
    {
        ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(dbDir, form));
        // The request's choices and the mileage, as the user gives them before approving.
        form->SSOption1[0]->setChecked(true);
        form->imNumber2[0]->setValue(42000);
    }
    QString style(int panel) const { return form->SSPanel4[size_t(panel)]->styleSheet(); }

    QPointer<HotekiForm> form;
    std::vector<IdPasswordRequest> asked;
    QString typedId, typedPassword;
};

TEST_F(ApproveForm, InspectorThenIssuerApproveThroughThePanels)
{
    writeEHotekiIni();
    open();
    ASSERT_TRUE(form->SSCheck4[0]->isChecked());
    EXPECT_TRUE(style(0).contains(kOrange));
    EXPECT_TRUE(form->SSPanel4[0]->isEnabled());
    EXPECT_TRUE(style(1).isEmpty());
    EXPECT_FALSE(form->SSPanel4[1]->isEnabled());
    EXPECT_FALSE(form->SSPanel4[3]->isEnabled());
    EXPECT_FALSE(form->SSCommand1[2]->isEnabled());

    typedId = QStringLiteral("K-01");
    typedPassword = QStringLiteral("wrong");
    form->SSPanel4[0]->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(style(0).contains(kOrange));
    EXPECT_EQ(prompter.last().title, QStringLiteral("IDまたはパスワードの確認エラー！"));

    typedPassword = QStringLiteral("pw-k"); // the password the keychain holds
    form->SSPanel4[0]->click();
    EXPECT_TRUE(style(0).contains(kCyan));
    EXPECT_EQ(form->SSPanel4[0]->property("tag").toString(), QStringLiteral("K-01"));
    ASSERT_TRUE(form->SSPanel4[3]->isEnabled());

    typedId = QStringLiteral("M-01");
    typedPassword = QStringLiteral("pw-m");
    form->SSPanel4[3]->click();
    EXPECT_TRUE(style(3).contains(kCyan));
    EXPECT_TRUE(form->SSCommand1[2]->isEnabled());

    // Unticking withdraws every approval.
    form->SSCheck4[0]->click();
    EXPECT_FALSE(form->SSCheck4[0]->isChecked());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(style(i).isEmpty()) << i;
        EXPECT_FALSE(form->SSPanel4[size_t(i)]->isEnabled()) << i;
        EXPECT_TRUE(form->SSPanel4[size_t(i)]->property("tag").toString().isEmpty()) << i;
    }
    EXPECT_TRUE(form->SSCommand1[2]->isEnabled());
}

TEST_F(ApproveForm, IssuerOnAnotherComputerChoosesFromTheList)
{
    writeEHotekiIni(QStringLiteral("交付者別PC確認=1\r\n"));
    open();
    EXPECT_FALSE(form->CSComboBox2->isHidden());
    EXPECT_TRUE(form->SSPanel4[3]->isHidden());
    EXPECT_EQ(form->CSComboBox2->count(), 2);
    typedId = QStringLiteral("K-01");
    typedPassword = QStringLiteral("pw-k");
    form->SSPanel4[0]->click();
    ASSERT_TRUE(form->CSComboBox2->isEnabled());

    // The pick asks the issuer's password.
    typedId = QStringLiteral("M-01");
    typedPassword = QStringLiteral("pw-m");
    form->CSComboBox2->setCurrentIndex(1);
    Q_EMIT form->CSComboBox2->activated(1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].issuerMode);
    EXPECT_TRUE(form->CSComboBox2->styleSheet().contains(kCyan));
    EXPECT_EQ(form->SSPanel4[3]->property("tag").toString(), QStringLiteral("M-01"));
    EXPECT_TRUE(form->SSCommand1[2]->isEnabled());
}

} // namespace
} // namespace lm::certificate
