#pragma once
// Registering the mail environment: the values of the settings screen turned into the keys of
// MAILINIT.ini [EMAIL環境], written in one replacement of the file, with the POP3 password in this
// workstation's keychain (the file keeps an empty value). In the reservation mode with the use box ticked
// the web reservation package is rebuilt afterwards.

#include "base/screen_outcome.h"
#include "platform/ini/ini_file.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace lm::mail
{

// The screen's fields as texts: servers, account, password, address, the multi-line texts (signature and
// the five replies, lines ended by CR LF or LF) and the interval.
struct MailIniValues {
    QString use; // the use box's value, "1" or "0"
    QString smtp, pop, user, password, address;
    QString signature;
    std::array<QString, 5> replies; // OK, NG1 .. NG4
    int interval = 0;
};

// The captions of the screen's fields, which also name a field in a refusal's message: the five one-line
// fields (SMTP, POP, user, password, address), the signature and the five replies.
inline constexpr std::array<const char16_t*, 5> kMailTextCaptions = {
    u"送信ｻｰﾊﾞｰ(SMTP)", u"受信ｻｰﾊﾞｰ(POP)", u"POP接続ﾕｰｻﾞｰ名", u"POP接続ﾊﾟｽﾜｰﾄﾞ", u"ﾒｰﾙｱﾄﾞﾚｽ"};
inline constexpr const char16_t* kMailSignatureCaption = u"送信元署名";
inline constexpr std::array<const char16_t*, 5> kMailReplyCaptions = {
    u"予約完了用", u"予約済み用", u"予約空きなし用", u"作業時間外用", u"定休日/休日用"};

// Six stored lines as the field shows them: each followed by CR LF; "NotFound" shows as an empty line.
QString MailLines_Show(const QStringList& lines);
// A field's text as its six lines: split at each line break, lines after the sixth dropped.
QStringList MailLines_Split(const QString& text);

// The values as the screen fills them from the loaded settings.
MailIniValues MailIni_Current();

// The ordered keys of a registration in mode 0 (direct mail) or 1 (reservations); the password key is
// written empty.
QList<ini::ProfileKey> MailIni_Keys(int formMode, const MailIniValues& v);
// What the screen shows in the mode with the values: the baseline of its registration, taken from the file
// now.
ini::Baseline MailIni_Shown(int formMode, const MailIniValues& v);

// The keychain entry of the POP3 password.
QString MailIni_PasswordEntry();

// DataDir/MAILINIT.ini.
QString MailIni_File();

enum class MailIniResult {
    Ok,
    KeychainFailed, // the keychain did not take the password: neither it nor the file changed
    WriteFailed,    // the file could not be written: neither it nor the keychain changed
    Refused,        // a text the file cannot hold, or keys another workstation changed meanwhile (told)
};
// Writes the keys the screen changed since it showed `opened` (every key without one) and the password
// as one step: the file is locked, checked and prepared, then the keychain takes the password, then the
// file is replaced; the keychain gets its former value back when the file cannot be replaced after all.
// Then the settings are read again. A refusal is told under `title`.
MailIniResult MailIni_Register(int formMode, const MailIniValues& v, ini::Baseline* opened = nullptr,
                               const QString& title = QStringLiteral("メール環境"));

// What the screen does after its 登録: the entries kept as stored (closing asks nothing), the screen
// closed; neither when the registration was refused or failed (told under the title).
struct MailIniOutcome {
    bool saved = false;
    ScreenOutcome<> outcome{};
    bool operator==(const MailIniOutcome&) const = default;
};
// 登録 as one flow: the registration, a keychain or file failure told, and in the reservation mode with
// the use box ticked the web reservation package rebuilt (a failure told; the former package stays).
MailIniOutcome MailIniFlow_Register(int formMode, const MailIniValues& v, ini::Baseline* opened,
                                    const QString& title);

} // namespace lm::mail
