// The program's dialogs as the screens are handed them when it registers them: the certificate screen's
// approvals ask the person through the ID/password dialog (and it is handed a writer for the electronic
// request's picture), and the intake registers a name the code lists lack through the name registration.
#include "app/certificate_wiring.h"
#include "app/links_wiring.h"
#include "certificate/electronic/approvals.h"
#include "lmstool/ui/IdPasswordApproval.h"
#include "lmstool/ui/NameRegistrationDialog.h"
#include "support/gui/approval_typist.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

// In a folder of its own, without the shop's databases.
class ProgramDialogs : public TestEnv
{
};

TEST_F(ProgramDialogs, TheCertificatesApprovalsAskThroughTheIdPasswordDialog)
{
    const certificate::HotekiLinks links = app::Certificate_Links();
    EXPECT_TRUE(bool(links.ports.writePicture));
    ASSERT_TRUE(bool(links.ports.approve));
    // The person at the dialog types the inspector's pair and presses OK.
    const ApprovalTypist typist(QStringLiteral("I-1"), QStringLiteral("pw-1"));
    IdPasswordRequest request;
    request.title = QStringLiteral("検査員確認①の確認　【 山田 一郎 】");
    request.expectedId = QStringLiteral("I-1");
    request.expectedPassword = QStringLiteral("pw-1");
    const IdPasswordResult answer = certificate::Approval_Ask(links.ports.approve, request);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.loginId, QStringLiteral("I-1"));
}

TEST_F(ProgramDialogs, TheIntakeRegistersANameThroughTheNameRegistrationDialog)
{
    const intake::IntakeLinks links = app::Intake_Links();
    ASSERT_TRUE(bool(links.NameRegister));
    // The person sees the name offered and cancels.
    QString offered;
    QTimer person;
    person.setInterval(10);
    // A bounded wait: a dialog that never comes fails the test rather than hanging it.
    const QDeadlineTimer deadline(60000);
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<NameRegistrationDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (deadline.hasExpired()) {
                person.stop();
                ADD_FAILURE() << "the name registration dialog did not come";
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
            }
            return;
        }
        person.stop();
        offered = dialog->NameEdit->text();
        dialog->CancelButton->click();
    });
    person.start();
    const NameRegistration given =
        links.NameRegister({QStringLiteral("車名"), QStringLiteral("スズキ"), QStringLiteral("AI21")});
    EXPECT_EQ(offered, QStringLiteral("スズキ"));
    EXPECT_EQ(given.code, -1);
}

} // namespace
} // namespace lm::test
