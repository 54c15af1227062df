#include "settings/cust_pwd.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>

#include <limits>

#include <openssl/evp.h>

namespace lm::settings
{
namespace
{

const QString kPwdUserKey = QStringLiteral("User");
const QString kName = QStringLiteral("SetPasswordName");
const QString kPassword = QStringLiteral("UserPassword");
const QString kCount = QStringLiteral("UserPasswordCNT");
const QString kPwdSection = QStringLiteral("Setting");
const QString kDbPassword = QStringLiteral("DbPassword");
// The factory-password answer this workstation worked out last: one byte (1 the factory password, 0 not)
// followed by the SHA-256 of what it was worked out for (factoryTie).
const QString kFactoryAnswer = QStringLiteral("UserPasswordFactoryCheck");

// Record: marker, iteration count (big-endian 32 bits), 16-byte salt, 32-byte derived key.
const QByteArray kMarker = QByteArrayLiteral("LMP1");
constexpr int kIterations = 120000;
constexpr int kSaltSize = 16;
constexpr int kKeySize = 32;
constexpr int kRecordSize = 4 + 4 + kSaltSize + kKeySize;

int derivations = 0;

// PBKDF2-HMAC-SHA-256 of the password's UTF-8 bytes, by OpenSSL's implementation (the same derivation as
// the records stored so far; a small fraction of the time of a generic one). Empty when it fails.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    ++derivations;
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeySize, '\0');
    if (iterations <= 0 || PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                                             reinterpret_cast<const unsigned char*>(salt.constData()),
                                             int(salt.size()), iterations, EVP_sha256(), kKeySize,
                                             reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

// Constant-time comparison, so a wrong guess takes as long as a near miss.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

void storeRecord(const QByteArray& record)
{
    registry::SaveDword(kPwdUserKey, kCount, quint32(record.size()));
    registry::SaveBinary(kPwdUserKey, kPassword, record);
}

// What the factory-password answer depends on: the stored record (its salt and key), the registrant and
// the installation's factory defaults, hashed so that any change of them asks the derivation again. No
// secret is in it that a reader of the registry could not read elsewhere: the record stands beside it, and
// the factory password is a setting of SYSINIT.ini; the answer says only whether the password is that.
QByteArray factoryTie(const CustPwdState& s)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QByteArray& part :
         {s.CustPwd, s.CustPwdName.toUtf8(), s.DefaultName.toUtf8(), s.DefaultPassword.toUtf8()}) {
        QByteArray size(4, '\0');
        qToBigEndian<quint32>(quint32(part.size()), size.data());
        h.addData(size);
        h.addData(part);
    }
    return h.result();
}

// The answer remembered for the state as it is now, if this workstation worked it out before.
std::optional<bool> rememberedFactoryAnswer(const CustPwdState& s)
{
    const QByteArray kept = registry::GetBinary(kPwdUserKey, kFactoryAnswer);
    if (kept.size() != 33 || (kept[0] != '\0' && kept[0] != '\1') || kept.mid(1) != factoryTie(s))
        return std::nullopt;
    return kept[0] == '\1';
}

void rememberFactoryAnswer(const CustPwdState& s, bool answer)
{
    registry::SaveBinary(kPwdUserKey, kFactoryAnswer, QByteArray(1, answer ? '\1' : '\0') + factoryTie(s));
}

} // namespace

CustPwdState& custPwd()
{
    static CustPwdState state;
    return state;
}

void CustPwd_ReadDefaults(const QString& sysIniPath)
{
    const QString section = QStringLiteral("顧客ﾏｽﾀｰ");
    CustPwdState& s = custPwd();
    s.DefaultName =
        ini::GetPrivateProfileString(section, QStringLiteral("初期登録者名"), s.DefaultName, sysIniPath);
    s.DefaultPassword =
        ini::GetPrivateProfileString(section, QStringLiteral("初期ﾊﾟｽﾜｰﾄﾞ"), s.DefaultPassword, sysIniPath);
}

int Str_XorScramble(QByteArray& output, const QString& text, const QString& key, int mode,
                    const QByteArray& stored)
{
    QByteArray keyBytes;
    for (QChar c : key) {
        keyBytes.append(char(c.unicode() & 0xFF));
        keyBytes.append(char(c.unicode() >> 8));
    }
    const QByteArray input = mode == 1 ? cp932::encode(text) : stored;
    output = QByteArray(input.size(), '\0');
    for (int j = 0; j < input.size(); ++j)
        output[j] = keyBytes.isEmpty() ? input[j] : char(input[j] ^ keyBytes[j % keyBytes.size()]);
    return int(input.size());
}

QByteArray custPwdRecord(const QString& password)
{
    QByteArray salt(kSaltSize, '\0');
    for (int i = 0; i < kSaltSize; ++i)
        salt[i] = char(QRandomGenerator::system()->bounded(256));
    QByteArray iterations(4, '\0');
    qToBigEndian<quint32>(kIterations, iterations.data());
    return kMarker + iterations + salt + derive(password, salt, kIterations);
}

int CustPwd_Derivations()
{
    return derivations;
}

bool isCustPwdRecord(const QByteArray& value)
{
    return value.size() == kRecordSize && value.startsWith(kMarker);
}

bool CustPwd_Verify(const QString& text)
{
    const QByteArray& record = custPwd().CustPwd;
    if (!isCustPwdRecord(record))
        return false;
    const quint32 iterations = qFromBigEndian<quint32>(record.constData() + 4);
    if (iterations == 0 || iterations > quint32(std::numeric_limits<int>::max()))
        return false;
    const QByteArray salt = record.mid(8, kSaltSize);
    const QByteArray key = derive(text, salt, int(iterations));
    return !key.isEmpty() && sameBytes(key, record.mid(8 + kSaltSize));
}

void CustPwd_Load()
{
    CustPwdState& s = custPwd();
    s.CustPwd.clear();
    // The key of the old form: the installation's former database password, set by the upgrade.
    const bool keyFromSetting = s.ScrambleKey.isEmpty();
    if (keyFromSetting)
        s.ScrambleKey = registry::GetSetting(kPwdSection, kDbPassword);
    const quint32 count = registry::GetDword(kPwdUserKey, kCount);
    const QByteArray stored =
        count ? registry::GetBinary(kPwdUserKey, kPassword).left(int(count)) : QByteArray();
    if (isCustPwdRecord(stored)) {
        s.CustPwd = stored;
    } else if (!stored.isEmpty() && !s.ScrambleKey.isEmpty()) {
        // Old scrambled form: turn it back once and keep only a verifier record of it.
        QByteArray plain;
        Str_XorScramble(plain, QString(), s.ScrambleKey, 2, stored);
        s.CustPwd = custPwdRecord(cp932::decode(plain));
        storeRecord(s.CustPwd);
    }
    // Once nothing of the old form is left, the key has no use: it does not stay in the section (which
    // is exported to a file at shut-down).
    if (keyFromSetting && !s.ScrambleKey.isEmpty() && (stored.isEmpty() || !s.CustPwd.isEmpty())) {
        registry::DeleteSetting(kPwdSection, kDbPassword);
        s.ScrambleKey.clear();
    }
    s.CustPwdName = registry::GetSetting(kPwdUserKey, kName);
    s.factoryDefault.reset();
}

void CustPwd_Save(const QString& name, const QString& password)
{
    CustPwdState& s = custPwd();
    registry::SaveSetting(kPwdUserKey, kName, name);
    const QByteArray record = custPwdRecord(password);
    storeRecord(record);
    s.CustPwdName = name;
    s.CustPwd = record;
    // The record verifies exactly the password it was made of.
    s.factoryDefault = name == s.DefaultName && password == s.DefaultPassword;
    rememberFactoryAnswer(s, *s.factoryDefault);
}

void CustPwd_Reset()
{
    CustPwd_Save(custPwd().DefaultName, custPwd().DefaultPassword);
}

void CustPwd_Delete()
{
    CustPwdState& s = custPwd();
    s.CustPwdName.clear();
    s.CustPwd.clear();
    registry::DeleteSetting(kPwdUserKey, kName);
    registry::DeleteSetting(kPwdUserKey, kPassword);
    registry::DeleteSetting(kPwdUserKey, kCount);
    registry::DeleteSetting(kPwdUserKey, kFactoryAnswer);
    s.factoryDefault = false;
}

bool CustPwd_IsFactoryDefault()
{
    CustPwdState& s = custPwd();
    if (s.factoryDefault)
        return *s.factoryDefault;
    // The derivation takes the record's rounds (most of a start): its answer is kept for the record, the
    // registrant and the defaults it was worked out for, and worked out again when one of them changed.
    if (!s.CustPwd.isEmpty())
        s.factoryDefault = rememberedFactoryAnswer(s);
    if (!s.factoryDefault) {
        s.factoryDefault = s.CustPwdName == s.DefaultName && CustPwd_Verify(s.DefaultPassword);
        if (!s.CustPwd.isEmpty())
            rememberFactoryAnswer(s, *s.factoryDefault);
    }
    return *s.factoryDefault;
}

} // namespace lm::settings
