// The ID/password dialog driven through its fields offscreen, and the demo's sample approvers: their
// names in eHoteki.ini, their passwords in the keychain only.
#include "approve_fixture.h"

#include "certificate/electronic/approvals.h"
#include "certificate/ui/approval_dialog.h"
#include "lmstool/ui/IdPasswordApproval.h"
#include "platform/ini/ini_file.h"
#include "settings/ehoteki_samples.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/secrets.h"
#include "support/gui/approval_typist.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUuid>

namespace lm::test
{
namespace
{

using namespace certificate;

IdPasswordRequest inspectorRequest()
{
    IdPasswordRequest r;
    r.title = QStringLiteral("検査員確認①の確認　【 山田 一郎 】");
    r.expectedId = QStringLiteral("I-1");
    r.expectedPassword = QStringLiteral("pw-1");
    r.prompt = QStringLiteral("IDとパスワードを入力して下さい｡");
    return r;
}

// Types into the shown dialog and presses OK (or Cancel).
IdPasswordResult typeAndPress(const QString& id, const QString& password, QDialogButtonBox::StandardButton b)
{
    IdPasswordApproval dialog(inspectorRequest());
    dialog.show();
    dialog.idField()->setText(id);
    dialog.passwordField()->setText(password);
    dialog.findChild<QDialogButtonBox*>()->button(b)->click();
    EXPECT_TRUE(dialog.passwordField()->text().isEmpty()); // the typed password is not kept
    return dialog.answer();
}

TEST(ApproveDialog, TypedPairApprovesOnlyWithOk)
{
    {
        IdPasswordApproval dialog(inspectorRequest());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("検査員確認①の確認　【 山田 一郎 】"));
        EXPECT_EQ(dialog.passwordField()->echoMode(), QLineEdit::Password);
    }
    const IdPasswordResult ok =
        typeAndPress(QStringLiteral("I-1"), QStringLiteral("pw-1"), QDialogButtonBox::Ok);
    EXPECT_EQ(ok.result, 1);
    EXPECT_EQ(ok.loginId, QStringLiteral("I-1"));
    EXPECT_EQ(typeAndPress(QStringLiteral("I-1"), QStringLiteral("pw-9"), QDialogButtonBox::Ok).result, 0);
    // Spaces around the typed ID are not part of it; the password is taken as typed.
    EXPECT_EQ(typeAndPress(QStringLiteral(" I-1 "), QStringLiteral("pw-1"), QDialogButtonBox::Ok).loginId,
              QStringLiteral("I-1"));
    EXPECT_EQ(typeAndPress(QStringLiteral("I-1"), QStringLiteral(" pw-1"), QDialogButtonBox::Ok).result, 0);
    EXPECT_EQ(typeAndPress(QStringLiteral("I-1"), QStringLiteral("pw-1"), QDialogButtonBox::Cancel).result,
              0);
}

// Handed the program's dialog, the approvals ask the person through it: the pair typed there approves,
// and the answer comes back to the approval that asked.
TEST(ApproveDialog, TheProgramsDialogAnswersTheApprovals)
{
    const certificate::ApprovalDialog dialog = certificate::ApprovalDialog_Program();
    const ApprovalTypist typist(QStringLiteral("I-1"), QStringLiteral("pw-1"));
    const IdPasswordResult answer = certificate::Approval_Ask(dialog, inspectorRequest());
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.loginId, QStringLiteral("I-1"));
    // Without a dialog nobody is approved.
    EXPECT_EQ(certificate::Approval_Ask({}, inspectorRequest()).result, 0);
}

class ApproveDemoPersons : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
        db = path(QStringLiteral("db"));
        QDir().mkpath(db);
        settings::paths().reset();
        settings::paths().DataBaseDir = db;
    }
    void TearDown() override
    {
        for (const char* name : {"eHoteki.ini/PW01", "eHoteki.ini/PW02"})
            settings::keychainDelete(QString::fromUtf8(name));
        settings::keychainService() = QStringLiteral("Lumesta");
        settings::eHotekiIni().reset();
        settings::paths().reset();
        TestEnv::TearDown();
    }
    QString db;
};

// The note of an installation without a keychain goes once the persons are registered.
TEST_F(ApproveDemoPersons, RegisteringThePersonsRemovesTheNoteOfTheMissingKeychain)
{
    writeFile(db + QStringLiteral("/eHoteki/見本承認者未登録.txt"), QByteArray("note"));
    ASSERT_TRUE(settings::EHotekiSamples_Missing(db));
    ASSERT_EQ(settings::EHotekiSamples_Fill(db), settings::SamplePersons::Written);
    EXPECT_FALSE(settings::EHotekiSamples_Missing(db));
}

TEST_F(ApproveDemoPersons, NamesInTheFilePasswordsInTheKeychain)
{
    using namespace settings::ehoteki_samples;
    ASSERT_EQ(settings::EHotekiSamples_Fill(db), settings::SamplePersons::Written);
    QFile file(db + QStringLiteral("/eHoteki/eHoteki.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(kInspectorPassword.toLatin1()));
    EXPECT_FALSE(bytes.contains(kIssuerPassword.toLatin1()));

    settings::eHotekiIni_Read();
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    EXPECT_EQ(e.Operation, 2);
    EXPECT_EQ(e.Name[0], kInspectorName);
    EXPECT_EQ(e.Inspector[0], 1);
    EXPECT_EQ(e.Issuer[0], 0);
    EXPECT_EQ(e.Password[0].value(), kInspectorPassword);
    EXPECT_EQ(e.Name[1], kIssuerName);
    EXPECT_EQ(e.Id[1], kIssuerId);
    EXPECT_EQ(e.Issuer[1], 1);
    EXPECT_EQ(e.Password[1].value(), kIssuerPassword);

    // A file that names persons of its own is left as it is.
    EXPECT_EQ(settings::EHotekiSamples_Fill(db), settings::SamplePersons::AlreadySet);
}

} // namespace
} // namespace lm::test
