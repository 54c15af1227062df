#pragma once
// Mail tests: the reservation screens' work area and databases, a MAILINIT.ini of the test's data folder
// (CP932, CRLF), a keychain service of the run's own, and the mail screens registered.

#include "reservations/screen_fixture.h"

#include "mail/mail_ini_register.h"
#include "mail/ui/mail_screens.h"
#include "platform/ini/ini_file.h"
#include "settings/mail_settings.h"
#include "settings/secrets.h"

#include <QUuid>

namespace lm::test
{

class MailTest : public ReserveScreenTest
{
protected:
    void SetUp() override
    {
        ReserveScreenTest::SetUp();
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
        settings::mailIni().reset();
        mail::registerScreens(screens);
    }
    void TearDown() override
    {
        ReserveScreenTest::TearDown();
        settings::keychainDelete(mail::MailIni_PasswordEntry());
        settings::keychainService() = QStringLiteral("Lumesta");
        settings::mailIni().reset();
    }

    QString mailFile() const { return dataDir + QStringLiteral("/MAILINIT.ini"); }
    // Writes [EMAIL環境] with these "key=value" lines and loads it.
    void mailIni(const QStringList& lines)
    {
        writeFile(mailFile(), cp932::encode(QStringLiteral("[EMAIL環境]\r\n") +
                                            lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        settings::MailIni_Read();
    }
    QString key(const QString& name) const
    {
        return ini::GetPrivateProfileString(QStringLiteral("EMAIL環境"), name, QStringLiteral("<none>"),
                                            mailFile());
    }
};

} // namespace lm::test
