#pragma once
// The customer-master password of this user: a registrant name and a password kept in the registry
// section's User key. The password itself is never stored, only a PBKDF2-HMAC-SHA-256 verifier record.
// A value in the old scrambled form is turned into a record the first time it is loaded.

#include <QByteArray>
#include <QString>
#include <optional>

namespace lm::settings
{

struct CustPwdState {
    QString CustPwdName; // registrant name as stored; empty when none
    QByteArray CustPwd;  // verifier record as stored; empty when no password is set
    // Answer of CustPwd_IsFactoryDefault until the next change; none: worked out at its next call (the
    // check derives the verifier of the default password, which a start does not wait for).
    std::optional<bool> factoryDefault;

    // Installation settings: the factory-default registrant and password (SYSINIT.ini [顧客ﾏｽﾀｰ]
    // 初期登録者名 / 初期ﾊﾟｽﾜｰﾄﾞ), and the key of the old scrambled form (the installation's former
    // database password, registry Setting\DbPassword when not set here; empty when the installation has
    // none, and then an old value stays unread). The registry value is removed once no old value is left.
    QString DefaultName = QStringLiteral("ヴァントレル");
    QString DefaultPassword = QStringLiteral("lumesta");
    QString ScrambleKey;

    void reset() { *this = CustPwdState{}; }
};
CustPwdState& custPwd();

// Reads the factory defaults from SYSINIT.ini of the data folder (missing keys keep the defaults).
void CustPwd_ReadDefaults(const QString& sysIniPath);

void CustPwd_Load();
bool CustPwd_Verify(const QString& text);
void CustPwd_Save(const QString& name, const QString& password);
void CustPwd_Reset();
void CustPwd_Delete();
bool CustPwd_IsFactoryDefault();

// Byte scrambler of the old stored form: each byte XOR the key's UTF-16LE bytes in turn. Mode 1
// scrambles the CP932 bytes of `text`; any other mode turns `stored` back. Returns the byte count.
int Str_XorScramble(QByteArray& output, const QString& text, const QString& key, int mode,
                    const QByteArray& stored = QByteArray());

// The verifier record of a password (a fresh salt each time), and whether a record is one.
QByteArray custPwdRecord(const QString& password);
bool isCustPwdRecord(const QByteArray& value);
// How many key derivations this process ran (each takes the record's rounds): what a screen's wait costs.
int CustPwd_Derivations();

} // namespace lm::settings
