// Registering the mail environment on a workstation without a keychain: loading left the password in
// MAILINIT.ini, so a registration that keeps it writes the other keys and leaves the password's key as the
// file holds it; a new password would have to be written in clear, so it is refused with the file as it was.

#include "settings/settings_fixture.h"

#include "mail/mail_ini_register.h"
#include "settings/mail_settings.h"
#include "support/without_keychain.h"

#include <QFile>

namespace lm::test
{
namespace
{

class MailIniWithoutKeychainTest : public SettingsTest
{
protected:
    QByteArray bytes(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString key(const char16_t* name) const
    {
        return readKey(mail::MailIni_File(), QStringLiteral("EMAIL環境"), QString::fromUtf16(name));
    }
    void registerWithoutAKeychain()
    {
        writeIni(mail::MailIni_File(),
                 QStringLiteral("[EMAIL環境]\nEMPOP=pop.example.jp\nEMﾊﾟｽﾜｰﾄﾞ=s3cret\n"));
        settings::MailIni_Read();
        mail::MailIniValues v = mail::MailIni_Current();
        ASSERT_EQ(v.password, QStringLiteral("s3cret"));

        v.pop = QStringLiteral("pop2.example.jp");
        EXPECT_EQ(mail::MailIni_Register(0, v), mail::MailIniResult::Ok);
        EXPECT_EQ(key(u"EMPOP"), QStringLiteral("pop2.example.jp"));
        EXPECT_EQ(key(u"EMﾊﾟｽﾜｰﾄﾞ"), QStringLiteral("s3cret")) << "the file keeps the password it holds";
        EXPECT_EQ(settings::mailIni().Password.value(), QStringLiteral("s3cret"));

        const QByteArray before = bytes(mail::MailIni_File());
        v = mail::MailIni_Current();
        v.pop = QStringLiteral("pop3.example.jp");
        v.password = QStringLiteral("n3w-secret");
        EXPECT_EQ(mail::MailIni_Register(0, v), mail::MailIniResult::KeychainFailed);
        EXPECT_EQ(bytes(mail::MailIni_File()), before) << "nothing written";
        EXPECT_FALSE(before.contains("n3w-secret"));
    }
};

TEST_F(MailIniWithoutKeychainTest, KeepsThePasswordTheFileHoldsAndRefusesANewOne)
{
    runWithoutAKeychain([this] { registerWithoutAKeychain(); });
}

} // namespace
} // namespace lm::test
