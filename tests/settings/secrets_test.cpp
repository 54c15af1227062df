// Passwords move from the settings files into the system keychain (a real keyring of the test session).
#include "settings_fixture.h"

#include "settings/secrets.h"
#include "support/without_keychain.h"

#include <QCoreApplication>
#include <QUuid>

namespace lm::test
{
namespace
{

// Checks that a password kept in clear in a settings file ends up in the keychain and is blanked
// in the file. The tests write an INI file, load it and then ask for the password's value; that
// request, not the load, does the move, so the file and keychain are inspected after it. Entries
// are made under a service name of the test's own, and their names are collected in used, from
// which TearDown deletes them. The last test repeats the reading with no keychain at hand and
// watches the log.
class SecretsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Every test keeps its entries apart from the other tests running at the same time.
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
    }
    void TearDown() override
    {
        // The entries lie under the test's own service name, so they have to be deleted before the
        // name is set back. Afterwards the same calls would address the entries of the normal
        // service.
        for (const QString& name : used)
            settings::keychainDelete(name);
        settings::keychainService() = QStringLiteral("Lumesta");
        SettingsTest::TearDown();
    }
    // The tests add a name before its entry is made, so TearDown also clears up after an assertion
    // that ends a test early.
    QStringList used;
    void readMailPasswordWithoutAKeychain();
};

TEST_F(SecretsTest, MailPasswordMovesIntoTheKeychainAndLeavesTheFile)
{
    const QString file = dataFile(QStringLiteral("MAILINIT.ini"));
    // An entry is named by the settings file without its folder, a slash and the key.
    const QString name = QStringLiteral("MAILINIT.ini/EMﾊﾟｽﾜｰﾄﾞ");
    used << name;
    writeIni(file, QStringLiteral("[EMAIL環境]\nEMﾕｰｻﾞｰ=shop\nEMﾊﾟｽﾜｰﾄﾞ=pA55-ﾜｰﾄﾞ\n"));
    settings::MailIni_Read();
    EXPECT_EQ(settings::mailIni().Password.value(), QStringLiteral("pA55-ﾜｰﾄﾞ"));
    // readKey gives (missing) for an absent key, so the empty text expected here means that the
    // key stays in the file with its value blanked.
    EXPECT_EQ(readKey(file, QStringLiteral("EMAIL環境"), QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ")), QString());
    // The file is CP932 and the search is on raw bytes, so it uses the ASCII part of the password,
    // which is the same in both encodings.
    EXPECT_FALSE(readFile(file).contains("pA55"));
    EXPECT_EQ(readKey(file, QStringLiteral("EMAIL環境"), QStringLiteral("EMﾕｰｻﾞｰ")), QStringLiteral("shop"));
    const settings::KeychainRead stored = settings::keychainRead(name);
    EXPECT_EQ(stored.status, settings::KeychainStatus::Ok);
    EXPECT_EQ(stored.value, QStringLiteral("pA55-ﾜｰﾄﾞ"));

    // The next start takes it from the keychain.
    settings::mailIni().reset();
    // The reset dropped the value in memory and the file's key is blank by now, so the password
    // can come from nowhere but the keychain.
    settings::MailIni_Read();
    EXPECT_EQ(settings::mailIni().Password.value(), QStringLiteral("pA55-ﾜｰﾄﾞ"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(SecretsTest, CertificateServicePasswordsMoveOneByOne)
{
    const QString file = path(QStringLiteral("db/eHoteki/eHoteki.ini"));
    used << QStringLiteral("eHoteki.ini/PW01") << QStringLiteral("eHoteki.ini/PW03");
    writeIni(file, QStringLiteral("[電子保適]\nID01=ins1\nPW01=first\nPW03=third\n"));
    settings::eHotekiIni_Read();
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    // The number in the key is one more than the index: PW01 is Password[0] and PW03 is
    // Password[2]. PW02 is absent and reads as empty. These calls also do the moves, which is why
    // the file is read after them.
    EXPECT_EQ(e.Password[0].value(), QStringLiteral("first"));
    EXPECT_EQ(e.Password[1].value(), QString());
    EXPECT_EQ(e.Password[2].value(), QStringLiteral("third"));
    const QByteArray text = readFile(file);
    EXPECT_FALSE(text.contains("first"));
    EXPECT_FALSE(text.contains("third"));
    EXPECT_TRUE(text.contains("ins1"));

    settings::eHotekiIni().reset();
    settings::eHotekiIni_Read();
    EXPECT_EQ(settings::eHotekiIni().Password[2].value(), QStringLiteral("third"));
}

// Loading the settings files reads no secret: each is read from the keychain (or moved into it from its
// file) by the first action that needs it, so the keychain's answer then, not the one at load, counts.
TEST_F(SecretsTest, SecretsAreReadWhenFirstNeededNotWhenTheirFilesLoad)
{
    const QString mail = QStringLiteral("MAILINIT.ini/EMﾊﾟｽﾜｰﾄﾞ");
    const QString inspector = QStringLiteral("eHoteki.ini/PW01");
    const QString inFile = QStringLiteral("eHoteki.ini/PW02");
    used << mail << inspector << inFile;
    // The entries hold one text during the load and another afterwards. Whichever text value()
    // returns shows when the keychain was read.
    ASSERT_EQ(settings::keychainWrite(mail, QStringLiteral("mail-at-load")), settings::KeychainStatus::Ok);
    ASSERT_EQ(settings::keychainWrite(inspector, QStringLiteral("pw-at-load")), settings::KeychainStatus::Ok);
    writeIni(dataFile(QStringLiteral("MAILINIT.ini")), QStringLiteral("[EMAIL環境]\nEMﾕｰｻﾞｰ=shop\n"));
    const QString eHoteki = path(QStringLiteral("db/eHoteki/eHoteki.ini"));
    writeIni(eHoteki, QStringLiteral("[電子保適]\n氏名01=見本　検査員\n氏名02=見本　交付者\nPW02=in-file\n"));
    settings::MailIni_Read();
    settings::eHotekiIni_Read();
    EXPECT_FALSE(settings::mailIni().Password.isRead());
    EXPECT_FALSE(settings::eHotekiIni().Password[0].isRead());
    // The file's secret is still where it was: nothing has needed it yet.
    EXPECT_EQ(readKey(eHoteki, QStringLiteral("電子保適"), QStringLiteral("PW02")),
              QStringLiteral("in-file"));

    ASSERT_EQ(settings::keychainWrite(mail, QStringLiteral("mail-when-used")), settings::KeychainStatus::Ok);
    ASSERT_EQ(settings::keychainWrite(inspector, QStringLiteral("pw-when-used")),
              settings::KeychainStatus::Ok);
    EXPECT_EQ(settings::mailIni().Password.value(), QStringLiteral("mail-when-used"));
    EXPECT_EQ(settings::eHotekiIni().Password[0].value(), QStringLiteral("pw-when-used"));
    // This secret is still in the file, so the first request returns it, stores it in the keychain
    // and blanks its key, as the next two checks show.
    EXPECT_EQ(settings::eHotekiIni().Password[1].value(), QStringLiteral("in-file"));
    EXPECT_EQ(readKey(eHoteki, QStringLiteral("電子保適"), QStringLiteral("PW02")), QString());
    EXPECT_EQ(settings::keychainRead(inFile).value, QStringLiteral("in-file"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Qt's message handler is a plain function without a context argument, so the list to fill is
// reached through this pointer. While it is null, messages are dropped.
QStringList* capturedLog = nullptr;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (capturedLog)
        capturedLog->append(text);
}

// Without a keychain service the file keeps the value, and one warning says so; the value itself is
// never logged.
void SecretsTest::readMailPasswordWithoutAKeychain()
{
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    const QString file = dataFile(QStringLiteral("MAILINIT.ini"));
    writeIni(file, QStringLiteral("[EMAIL環境]\nEMﾊﾟｽﾜｰﾄﾞ=s3cret\n"));
    settings::MailIni_Read();
    const QString first = settings::mailIni().Password.value();
    // Loads the settings a second time, so that the password is looked up again. The count of
    // warnings below shows that the repeat adds none.
    settings::MailIni_Read();
    const QString second = settings::mailIni().Password.value();
    // The handler is put back before the pointer is cleared and before the local log goes away, so
    // no later message is written to a dead list.
    qInstallMessageHandler(previous);
    capturedLog = nullptr;

    EXPECT_EQ(first, QStringLiteral("s3cret"));
    EXPECT_EQ(second, QStringLiteral("s3cret"));
    EXPECT_EQ(readKey(file, QStringLiteral("EMAIL環境"), QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ")),
              QStringLiteral("s3cret"));
    const QStringList warnings = log.filter(QStringLiteral("keychain"));
    EXPECT_EQ(warnings.size(), 1) << log.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(SecretsTest, WithoutAKeychainTheValueStaysAndOneWarningIsLogged)
{
    // The body is a member function, since it needs the fixture's files and prompter while it runs
    // inside the callback.
    runWithoutAKeychain([this] { readMailPasswordWithoutAKeychain(); });
}

} // namespace
} // namespace lm::test
