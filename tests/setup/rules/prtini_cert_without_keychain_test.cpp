// Registering the certificate print settings on a workstation without a keychain: loading left the
// persons' passwords in eHoteki.ini, so a registration that keeps them leaves their keys as the file holds
// them; a changed password would have to be written in clear, so nothing is written and the clerk is told.

#include "setup/setup_rules_fixture.h"

#include "platform/printer/printer_papers.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "setup/prtini_cert.h"
#include "setup/prtini_common.h"
#include "support/without_keychain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::test
{
namespace
{

class PrtCertWithoutKeychainTest : public SetupTest
{
protected:
    QString eFile() const { return path(QStringLiteral("db/eHoteki/eHoteki.ini")); }
    QByteArray bytes(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void registerWithoutAKeychain()
    {
        printer::setFontQuery([](const QString&) { return QStringList{QStringLiteral("ＭＳ Ｐゴシック")}; });
        codeDb(false);
        settings::paths().BmpDir = path(QStringLiteral("data"));
        QDir().mkpath(QFileInfo(eFile()).path());
        writeIni(eFile(), QStringLiteral("[電子保適]\n運用=1\n氏名01=鈴木\nID01=suzuki\nPW01=pw-in-file\n"));
        writeIni(setup::PrtIni_File(), QStringLiteral("[印字条件2]\n台帳POS名=F-610\n"));
        settings::PrtIni_Read();
        settings::eHotekiIni_Read();
        ASSERT_EQ(settings::eHotekiIni().Password[0].value(), QStringLiteral("pw-in-file"));

        setup::PrtCertSnapshot s = setup::PrtCert_Fill();
        s.persons[1].name = QStringLiteral("佐藤");
        EXPECT_TRUE(setup::PrtCert_Register(s));
        EXPECT_EQ(readKey(eFile(), QStringLiteral("電子保適"), QStringLiteral("氏名02")),
                  QStringLiteral("佐藤"));
        EXPECT_EQ(readKey(eFile(), QStringLiteral("電子保適"), QStringLiteral("PW01")),
                  QStringLiteral("pw-in-file"))
            << "the file keeps the password it holds";
        for (const auto& m : prompter.asked)
            EXPECT_FALSE(m.text.contains(QStringLiteral("キーチェーン"))) << m.text.toStdString();

        const QByteArray prtBefore = bytes(setup::PrtIni_File()), eBefore = bytes(eFile());
        s = setup::PrtCert_Fill();
        s.persons[0].password = QStringLiteral("n3w-secret");
        s.persons[2].name = QStringLiteral("高橋");
        prompter.asked.clear();
        EXPECT_FALSE(setup::PrtCert_Register(s));
        EXPECT_EQ(bytes(setup::PrtIni_File()), prtBefore);
        EXPECT_EQ(bytes(eFile()), eBefore);
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("キーチェーン")));
        printer::setFontQuery({});
    }
};

TEST_F(PrtCertWithoutKeychainTest, KeepsThePasswordsTheFileHoldsAndRefusesAChangedOne)
{
    runWithoutAKeychain([this] { registerWithoutAKeychain(); });
}

} // namespace
} // namespace lm::test
