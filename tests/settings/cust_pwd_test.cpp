// The customer-master password store: verifier records only, migration of the old scrambled form,
// the factory default and deletion.
#include "settings_fixture.h"

#include "settings/cust_pwd.h"

namespace lm::test
{
namespace
{

class CustPwdTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        settings::custPwd().reset();
    }
    const QString user = QStringLiteral("User");
};

TEST_F(CustPwdTest, SavedPasswordVerifiesExactlyAndIsNeverStoredInClear)
{
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("Abc 123"));
    const QByteArray stored = registry::GetBinary(user, QStringLiteral("UserPassword"));
    EXPECT_EQ(registry::GetDword(user, QStringLiteral("UserPasswordCNT")), quint32(stored.size()));
    EXPECT_TRUE(settings::isCustPwdRecord(stored));
    EXPECT_FALSE(stored.contains("Abc 123"));
    EXPECT_FALSE(readFile(path("registry.ini")).contains("Abc 123"));

    settings::custPwd().reset();
    settings::CustPwd_Load();
    EXPECT_EQ(settings::custPwd().CustPwdName, "山田");
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("Abc 123")));
    for (const char* wrong : {"abc 123", "Abc123", "Abc 123 ", ""})
        EXPECT_FALSE(settings::CustPwd_Verify(QString::fromUtf8(wrong))) << wrong;

    // A fresh salt every time: the same password never gives the same record.
    settings::CustPwd_Save(QStringLiteral("山田"), QStringLiteral("Abc 123"));
    EXPECT_NE(registry::GetBinary(user, QStringLiteral("UserPassword")), stored);
}

// A record stored before (PBKDF2-HMAC-SHA-256, 120,000 rounds, its key worked out here by another
// implementation) verifies its password and no other.
TEST_F(CustPwdTest, ARecordStoredBeforeStillVerifies)
{
    const QByteArray record =
        QByteArrayLiteral("LMP1") + QByteArray::fromHex("0001d4c0") + QByteArrayLiteral("0123456789abcdef") +
        QByteArray::fromHex("9230cd53ff2717c49a2098d9d900d70d1cf0be26c66548edb54733ecd6893c88");
    registry::SaveDword(user, QStringLiteral("UserPasswordCNT"), quint32(record.size()));
    registry::SaveBinary(user, QStringLiteral("UserPassword"), record);
    settings::CustPwd_Load();
    ASSERT_EQ(settings::custPwd().CustPwd, record);
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("秘密-1")));
    EXPECT_FALSE(settings::CustPwd_Verify(QStringLiteral("秘密-2")));
    // A record whose round count is none refuses every password.
    settings::custPwd().CustPwd = QByteArrayLiteral("LMP1") + QByteArray(4, '\0') + record.mid(8);
    EXPECT_FALSE(settings::CustPwd_Verify(QStringLiteral("秘密-1")));
}

TEST_F(CustPwdTest, OldScrambledValueIsTurnedIntoARecordOnLoad)
{
    QByteArray scrambled;
    const QString key = QStringLiteral("AB12CD34EF");
    EXPECT_EQ(settings::Str_XorScramble(scrambled, QStringLiteral("ひみつ7"), key, 1), 7);
    // The scrambler is its own inverse.
    QByteArray back;
    settings::Str_XorScramble(back, QString(), key, 2, scrambled);
    EXPECT_EQ(back, cp932::encode(QStringLiteral("ひみつ7")));

    registry::SaveBinary(user, QStringLiteral("UserPassword"), scrambled);
    registry::SaveDword(user, QStringLiteral("UserPasswordCNT"), quint32(scrambled.size()));
    settings::custPwd().ScrambleKey = key;
    settings::CustPwd_Load();
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("ひみつ7")));
    EXPECT_TRUE(settings::isCustPwdRecord(registry::GetBinary(user, QStringLiteral("UserPassword"))));
}

// The upgrade puts the former database password into the registry section; the start turns the old
// value into a record with it and then drops the key.
TEST_F(CustPwdTest, StartMigratesTheOldValueWithTheInstallationsDatabasePassword)
{
    const QString key = QStringLiteral("Q7W2E9R4T1");
    QByteArray scrambled = cp932::encode(QStringLiteral("ﾋﾐﾂ-pw"));
    for (int j = 0; j < scrambled.size(); ++j) {
        const char16_t c = key[(j / 2) % key.size()].unicode();
        scrambled[j] = char(scrambled[j] ^ (j % 2 == 0 ? (c & 0xFF) : (c >> 8)));
    }
    registry::SaveBinary(user, QStringLiteral("UserPassword"), scrambled);
    registry::SaveDword(user, QStringLiteral("UserPasswordCNT"), quint32(scrambled.size()));
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DbPassword"), key);
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir"), path(QStringLiteral("db")));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"), path(QStringLiteral("data")));

    ASSERT_EQ(settings::Path_Set({{}, path(QStringLiteral("program"))}), settings::PathSetResult::Ok);
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("ﾋﾐﾂ-pw")));
    EXPECT_TRUE(settings::isCustPwdRecord(registry::GetBinary(user, QStringLiteral("UserPassword"))));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbPassword")), QString());
    EXPECT_FALSE(readFile(registryFile()).contains(key.toLatin1()));

    // The next start finds the record and needs no key.
    settings::custPwd().reset();
    settings::CustPwd_Load();
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("ﾋﾐﾂ-pw")));
}

TEST_F(CustPwdTest, FactoryDefaultAndDeletion)
{
    writeIni(dataFile("SYSINIT.ini"),
             QStringLiteral("[顧客ﾏｽﾀｰ]\n初期登録者名=整備工場\n初期ﾊﾟｽﾜｰﾄﾞ=garages\n"));
    settings::CustPwd_ReadDefaults(dataFile("SYSINIT.ini"));
    settings::CustPwd_Reset();
    EXPECT_TRUE(settings::CustPwd_IsFactoryDefault());
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("garages")));
    // The next start, which loads the stored record, finds the factory password too.
    const auto nextStart = [&] {
        settings::custPwd().reset();
        settings::CustPwd_ReadDefaults(dataFile("SYSINIT.ini"));
        settings::CustPwd_Load();
    };
    nextStart();
    EXPECT_TRUE(settings::CustPwd_IsFactoryDefault());

    settings::CustPwd_Save(QStringLiteral("整備工場"), QStringLiteral("other"));
    EXPECT_FALSE(settings::CustPwd_IsFactoryDefault());
    nextStart();
    EXPECT_FALSE(settings::CustPwd_IsFactoryDefault());
    EXPECT_TRUE(settings::CustPwd_Verify(QStringLiteral("other")));

    settings::CustPwd_Delete();
    EXPECT_FALSE(settings::CustPwd_Verify(QStringLiteral("other")));
    for (const char* key : {"SetPasswordName", "UserPassword", "UserPasswordCNT"})
        EXPECT_FALSE(registry::HasSetting(user, QString::fromUtf8(key))) << key;
    settings::CustPwd_Load();
    EXPECT_TRUE(settings::custPwd().CustPwd.isEmpty());
}

// The start asks whether the password is the factory one: the derivation runs once for a record, the
// registrant and the defaults, and again only when one of them changed; what is kept names no password.
TEST_F(CustPwdTest, TheFactoryAnswerIsWorkedOutOnceForTheRecordItIsFor)
{
    const QString sysIni = dataFile("SYSINIT.ini");
    writeIni(sysIni, QStringLiteral("[顧客ﾏｽﾀｰ]\n初期登録者名=整備工場\n初期ﾊﾟｽﾜｰﾄﾞ=garages\n"));
    const auto nextStart = [&] {
        settings::custPwd().reset();
        settings::CustPwd_ReadDefaults(sysIni);
        settings::CustPwd_Load();
    };
    // Each case: a start, its answer, and the derivations it ran.
    const auto startAnswers = [&](bool factory, int derivations, const char* what) {
        nextStart();
        const int before = settings::CustPwd_Derivations();
        EXPECT_EQ(settings::CustPwd_IsFactoryDefault(), factory) << what;
        EXPECT_EQ(settings::CustPwd_Derivations() - before, derivations) << what;
    };
    settings::CustPwd_ReadDefaults(sysIni);
    settings::CustPwd_Reset();
    startAnswers(true, 0, "the record just stored as the factory one");
    startAnswers(true, 0, "a later start");
    const QByteArray kept = registry::GetBinary(user, QStringLiteral("UserPasswordFactoryCheck"));
    EXPECT_FALSE(kept.contains("garages"));
    EXPECT_FALSE(readFile(registryFile()).contains("garages"));

    // Another record in its place (written by another program, or a copy of another workstation's section):
    // worked out again, and kept for that one.
    const QByteArray factoryRecord = registry::GetBinary(user, QStringLiteral("UserPassword"));
    const QByteArray other = settings::custPwdRecord(QStringLiteral("other"));
    registry::SaveBinary(user, QStringLiteral("UserPassword"), other);
    startAnswers(false, 1, "another record");
    startAnswers(false, 0, "another record, a later start");
    // A new record of the factory password (a fresh salt) is another record too.
    registry::SaveBinary(user, QStringLiteral("UserPassword"),
                         settings::custPwdRecord(QStringLiteral("garages")));
    startAnswers(true, 1, "a new record of the factory password");

    // The defaults changed in SYSINIT.ini: the same record is asked again.
    registry::SaveBinary(user, QStringLiteral("UserPassword"), factoryRecord);
    startAnswers(true, 1, "the first record again");
    writeIni(sysIni, QStringLiteral("[顧客ﾏｽﾀｰ]\n初期登録者名=整備工場\n初期ﾊﾟｽﾜｰﾄﾞ=changed\n"));
    startAnswers(false, 1, "another factory password");
    writeIni(sysIni, QStringLiteral("[顧客ﾏｽﾀｰ]\n初期登録者名=別の名\n初期ﾊﾟｽﾜｰﾄﾞ=garages\n"));
    startAnswers(false, 0, "another factory registrant: no derivation needed");
    writeIni(sysIni, QStringLiteral("[顧客ﾏｽﾀｰ]\n初期登録者名=整備工場\n初期ﾊﾟｽﾜｰﾄﾞ=garages\n"));
    startAnswers(true, 1, "the defaults as before");

    // A kept answer cut short is worked out again.
    const QByteArray whole = registry::GetBinary(user, QStringLiteral("UserPasswordFactoryCheck"));
    registry::SaveBinary(user, QStringLiteral("UserPasswordFactoryCheck"), whole.left(20));
    startAnswers(true, 1, "a cut answer");

    // The password changed here: the answer is the new record's without a derivation; deleted, nothing kept.
    settings::CustPwd_Save(QStringLiteral("整備工場"), QStringLiteral("mine"));
    startAnswers(false, 0, "a password set here");
    settings::CustPwd_Delete();
    EXPECT_FALSE(registry::HasSetting(user, QStringLiteral("UserPasswordFactoryCheck")));
}

} // namespace
} // namespace lm::test
