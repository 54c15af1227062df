#pragma once
// Registering the mail environment: the values of the settings screen turned into the keys of
// MAILINIT.ini [EMAIL環境], written in one replacement of the file, with the POP3 password in this
// workstation's keychain (the file keeps an empty value). In the reservation mode with the use box ticked
// the web reservation package is rebuilt afterwards.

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

// Six stored lines as the field shows them: each followed by CR LF; "NotFound" shows as an empty line.
QString MailLines_Show(const QStringList& lines);
// A field's text as its six lines: split at each line break, lines after the sixth dropped.
QStringList MailLines_Split(const QString& text);

// The values as the screen fills them from the loaded settings.
MailIniValues MailIni_Current();

// The ordered keys of a registration in mode 0 (direct mail) or 1 (reservations); the password key is
// written empty.
QList<ini::ProfileKey> MailIni_Keys(int formMode, const MailIniValues& v);

// The keychain entry of the POP3 password.
QString MailIni_PasswordEntry();

enum class MailIniResult { Ok, KeychainFailed, WriteFailed };
// Stores the password in the keychain, then every key in one write of the file, then reloads the
// settings. A failed step leaves the file as it was.
MailIniResult MailIni_Register(int formMode, const MailIniValues& v);

} // namespace lm::mail
