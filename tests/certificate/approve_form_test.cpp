// The approvals through the certificate screen's widgets offscreen: eHoteki.ini names the visit's
// inspector and an issuer (their passwords moved into a keychain of the test's own), the screen opens
// electronic, the panels show their colours, a click on a panel asks the ID/password dialog, and
// unticking 電子 withdraws the approvals.
#include "certificate/ui/certificate_screens.h"
#include "screen_fixture.h"
#include "screen_open.h"

#include "certificate/electronic/approvals.h"
#include "certificate/screen/kind_state.h"
#include "certificate/ui/HotekiForm.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "platform/codepage/codepage.h"
#include "settings/ehoteki_settings.h"
#include "settings/secrets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <map>

namespace lm::certificate
{
namespace
{

const QString kOrange = QStringLiteral("#ff8000");
const QString kCyanHex = QStringLiteral("#00ffff");

class ApproveForm : public test::ScreenTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ScreenTest::SetUp();
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
        settings::eHotekiIni().reset();
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = -1;
        HotekiLinks links;
        links.loadHooks.Measure_Check = [](HotekiSnapshot&) { return 6; };
        links.Settings_Reload = [] { return HotekiSettings_Load(); };
        links.ports.approve = [this](const IdPasswordRequest& r) {
            asked.push_back(r);
            return IdPassword_Check(r, typedId, typedPassword);
        };
        links.issueHooks = IssueHooks_Default(links.ports);
        certificate::registerScreens(screens, links);
        prompter.defaultAnswer = AnsYes;
        addJob();
        vehicle.電子保適 = 1;
        writeVehicle();
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        certificate::registerScreens(screens);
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
        ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(screens, dbDir, form));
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
    EXPECT_TRUE(style(0).contains(kCyanHex));
    EXPECT_EQ(form->SSPanel4[0]->property("tag").toString(), QStringLiteral("K-01"));
    ASSERT_TRUE(form->SSPanel4[3]->isEnabled());

    typedId = QStringLiteral("M-01");
    typedPassword = QStringLiteral("pw-m");
    form->SSPanel4[3]->click();
    EXPECT_TRUE(style(3).contains(kCyanHex));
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
    EXPECT_TRUE(form->CSComboBox2->styleSheet().contains(kCyanHex));
    EXPECT_EQ(form->SSPanel4[3]->property("tag").toString(), QStringLiteral("M-01"));
    EXPECT_TRUE(form->SSCommand1[2]->isEnabled());
}

// The required-data check before an approval paints what is missing: the request channel and the
// paper-or-electronic choice of a filled insurance row turn red with white text, and back to the button
// face once they are made.
TEST_F(ApproveForm, MissingRequestChoicesAreShownRedUntilMade)
{
    writeEHotekiIni();
    open();
    for (QRadioButton* b : form->SSOption1) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    form->imText1[5]->setText(QStringLiteral("A-123")); // the row on the first panel
    form->LvChoice2[1]->setValue(QString());
    form->imText1[9]->setText(QString()); // the row on the third panel stays empty
    form->CSComboBox1[3]->setText(QString());
    form->LvChoice2[3]->setValue(QString());
    const quint32 face = vbColorOf(QApplication::palette().color(QPalette::Button));
    const quint32 rowThreeBefore = Ctl_BackColor(form->LvChoice2[3]);
    const auto fore = [](const QWidget* w) { return vbColorOf(w->palette().color(QPalette::WindowText)); };

    form->SSPanel4[0]->click();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("申請ファイル作成エラー！"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("申請に必要な情報が不足しています！\r\n・OSS申請／窓口申請\r\n"
                             "・証書番号 A-123 の 電子／紙"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->SSOption1[0], form->SSOption1[1], form->LvChoice2[1]}) {
        EXPECT_EQ(Ctl_BackColor(w), 0x0000FFu) << w->objectName().toStdString();
        EXPECT_EQ(fore(w), 0xFFFFFFu) << w->objectName().toStdString();
    }
    EXPECT_EQ(Ctl_BackColor(form->LvChoice2[3]), rowThreeBefore); // an empty row is passed over

    // Made: the face again, and the approval goes on to the dialog.
    form->SSOption1[1]->setChecked(true);
    form->LvChoice2[1]->setValue(QStringLiteral("2"));
    form->SSPanel4[0]->click();
    EXPECT_EQ(asked.size(), 1u);
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->SSOption1[0], form->SSOption1[1], form->LvChoice2[1]}) {
        EXPECT_EQ(Ctl_BackColor(w), face) << w->objectName().toStdString();
        EXPECT_NE(fore(w), 0xFFFFFFu) << w->objectName().toStdString();
    }
}

// A printed certificate whose upload result is unknown opens locked; 編集 opens it again, and the request
// channel and the insurance rows' 電子/紙 choices open with it while 電子 stays ticked.
TEST_F(ApproveForm, EditingAPrintedCertificateOpensTheElectronicChoices)
{
    writeEHotekiIni();
    HotekiRec c;
    c.交付番号 = 24800004;
    c.検査員ID1 = QStringLiteral("K-01");
    c.交付者ID = QStringLiteral("M-01");
    c.申請結果 = 0;
    writeCertificate(c);
    setSteps(0x1000000 | 0x4000000, 0x800000 | 0x1000000 | 0x2000000 | 0x4000000);
    // The command row as it stands behind the locked notice: no button moves once it is answered (編集
    // came after it and moved 中断 to where 印字 then stood).
    std::map<QString, QPoint> behindNotice;
    prompter.onAsk = [&](const MessageRequest&) {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* screen = qobject_cast<HotekiForm*>(w);
            if (!screen || !behindNotice.empty())
                continue;
            for (QPushButton* b : screen->SSCommand1)
                if (b && b->isVisible())
                    behindNotice[b->objectName()] = b->mapTo(screen, QPoint(0, 0));
        }
    };
    ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(screens, dbDir, form));
    prompter.onAsk = nullptr;
    ASSERT_FALSE(behindNotice.empty()) << "no notice over the laid-out screen";
    for (QPushButton* b : form->SSCommand1) {
        if (!b || !b->isVisible())
            continue;
        const auto at = behindNotice.find(b->objectName());
        EXPECT_TRUE(at != behindNotice.end() && at->second == b->mapTo(form, QPoint(0, 0)))
            << b->objectName().toStdString() << " " << b->text().toStdString() << " came or moved";
    }
    ASSERT_TRUE(form->SSCheck4[0]->isChecked());
    ASSERT_FALSE(form->SSCommand1[0]->isEnabled()); // locked
    ASSERT_TRUE(form->SSCommand1[6]->isEnabled());

    form->SSCommand1[6]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("モード切り替え確認"));
    ASSERT_TRUE(form->SSCommand1[0]->isEnabled());
    EXPECT_TRUE(form->SSCheck4[0]->isChecked());
    for (QRadioButton* b : form->SSOption1)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    for (size_t n = 1; n <= 3; ++n)
        EXPECT_TRUE(form->LvChoice2[n]->isEnabled()) << n;
    // A rule run after the opening keeps them open.
    form->SSOption1[0]->click();
    EXPECT_TRUE(form->SSOption1[1]->isEnabled());
    EXPECT_TRUE(form->LvChoice2[2]->isEnabled());
}

} // namespace
} // namespace lm::certificate
