/*
 * Carries the mail settings from the loaded settings to the screen's texts and back into the ini
 * file. MailIni_Current fills the values, MailIni_Shown turns them into a baseline, and
 * MailIni_Register later writes the edited values against that baseline. Both of these build their
 * list with MailIni_Keys, so they must be called with the same mode. MailIniFlow_Register wraps
 * the registration with its messages and the web package, which relies on the settings having been
 * read again.
 */
#include "mail/mail_ini_register.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "mail/web_package.h"
#include "settings/ini_reader.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "settings/registration.h"
#include "settings/secrets.h"

namespace lm::mail
{

namespace mailinit = settings::mailinit;

namespace
{

const QString kNotFound = QStringLiteral("NotFound");

// Callers pick the names by position: 0 and 1 the use key of each mode, 5 the password, 7 the
// signature, 8 the interval, 9 to 13 the replies. Reordering the list would store values under
// other keys.
QStringList keyNames()
{
    return settings::splitKeys(mailinit::kKeyList);
}

} // namespace

QString MailLines_Show(const QStringList& lines)
{
    QString text;
    for (int i = 0; i < mailinit::kLineCount; ++i) {
        // value() gives an empty string past the end, so a short or empty list still shows
        // kLineCount lines.
        const QString line = lines.value(i);
        text += (line == kNotFound ? QString() : line) + QStringLiteral("\r\n");
    }
    return text;
}

QStringList MailLines_Split(const QString& text)
{
    // The split reads CR LF pairs; a field may hand over bare LFs.
    QString crlf = text;
    // Existing pairs are reduced to LF first; otherwise the second replacement would turn "a\r\nb"
    // into "a\r\r\nb".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringList lines(mailinit::kLineCount + 1);
    Text_SplitLines(lines, crlf);
    // Whatever the split leaves, callers may index 0 to kLineCount - 1.
    lines.resize(mailinit::kLineCount);
    return lines;
}

// The use value is not filled here and stays null until the caller sets it.
MailIniValues MailIni_Current()
{
    const settings::MailSettings& m = settings::mailIni();
    MailIniValues v;
    v.smtp = m.Smtp;
    v.pop = m.Pop;
    v.user = m.User;
    v.password = m.Password.value();
    v.address = m.Address;
    v.interval = m.CheckInterval;
    v.signature = MailLines_Show(m.Signature);
    v.replies[0] = MailLines_Show(m.OkText);
    for (int i = 0; i < 4; ++i)
        v.replies[size_t(i + 1)] = MailLines_Show(m.NgText[size_t(i)]);
    return v;
}

QList<ini::ProfileKey> MailIni_Keys(int formMode, const MailIniValues& v)
{
    const QStringList k = keyNames();
    QList<ini::ProfileKey> keys;
    // A null value would delete the key: an empty line is written as an empty value.
    const auto put = [&](const QString& key, const QString& value, const char16_t* field = nullptr) {
        keys << ini::ProfileKey{mailinit::kSection, key, value.isNull() ? QStringLiteral("") : value,
                                field ? QString::fromUtf16(field) : QString()};
    };
    // Each line gets its own key, the base name followed by the line's index from 0.
    const auto putLines = [&](int index, const QString& text, const char16_t* field) {
        const QStringList lines = MailLines_Split(text);
        for (int i = 0; i < mailinit::kLineCount; ++i)
            put(k[index] + QString::number(i), lines[i], field);
    };
    // Only the use key of the given mode is listed; the other mode's key is left out.
    put(formMode != 0 ? k[1] : k[0], v.use);
    put(k[2], v.pop, kMailTextCaptions[1]);
    put(k[3], v.smtp, kMailTextCaptions[0]);
    put(k[4], v.user, kMailTextCaptions[2]);
    put(k[5], QStringLiteral(""));
    put(k[6], v.address, kMailTextCaptions[4]);
    putLines(7, v.signature, kMailSignatureCaption);
    put(k[8], QString::number(v.interval));
    for (int i = 0; i < 5; ++i)
        putLines(9 + i, v.replies[size_t(i)], kMailReplyCaptions[size_t(i)]);
    return keys;
}

QString MailIni_PasswordEntry()
{
    return mailinit::kFileName + QLatin1Char('/') + keyNames()[5];
}

QString MailIni_File()
{
    return cfgpath::join(settings::paths().DataDir, mailinit::kFileName);
}

MailIniResult MailIni_Register(int formMode, const MailIniValues& v, ini::Baseline* opened,
                               const QString& title)
{
    // The former password comes from the loaded settings, so this must precede the MailIni_Read
    // below.
    settings::KeychainChange password;
    password.set(MailIni_PasswordEntry(), v.password, settings::mailIni().Password.value(),
                 mailinit::kSection, keyNames()[5]);
    QList<ini::ProfileKey> keys = MailIni_Keys(formMode, v);
    if (!password.keepInFileWithoutKeychain(keys))
        return MailIniResult::KeychainFailed;
    // The callback may never run. These starting values then report no keychain failure and leave
    // nothing to undo.
    bool keychainTook = true, keychainChanged = false;
    const ini::WriteReport r = ini::WriteFiles({ini::FileWrite{MailIni_File(), keys, opened}}, [&] {
        keychainTook = keychainChanged = password.apply();
        return keychainTook;
    });
    // Tested before the write status, so a password the keychain refused is reported as such and
    // not as a failed write.
    if (!keychainTook)
        return MailIniResult::KeychainFailed;
    if (r.status == ini::WriteStatus::Failed) {
        if (keychainChanged)
            password.undo();
        return MailIniResult::WriteFailed;
    }
    if (!settings::Registration_Told(r, title, {opened}))
        return MailIniResult::Refused;
    // Reached only after success; a refused or failed registration leaves the loaded settings as
    // they were.
    settings::MailIni_Read();
    return MailIniResult::Ok;
}

MailIniOutcome MailIniFlow_Register(int formMode, const MailIniValues& v, ini::Baseline* opened,
                                    const QString& title)
{
    switch (MailIni_Register(formMode, v, opened, title)) {
    // No message here: Registration_Told was already given the title.
    case MailIniResult::Refused:
        return {};
    case MailIniResult::KeychainFailed:
        Msg_Exclamation(QStringLiteral("ﾊﾟｽﾜｰﾄﾞをこのｺﾝﾋﾟｭｰﾀｰのｷｰﾁｪｰﾝに保存できません｡\n"
                                       "メール環境は登録されていません｡"),
                        title);
        return {};
    case MailIniResult::WriteFailed:
        Msg_Exclamation(settings::mailinit::kFileName + QStringLiteral(" に書き込めません｡\n"
                                                                       "メール環境は登録されていません｡"),
                        title);
        return {};
    case MailIniResult::Ok:
        break;
    }
    if (formMode == 1 && v.use == QLatin1String("1")) {
        QList<CarNameRow> names;
        QString error;
        // The build is skipped when the names cannot be read, and error then holds the reading's
        // reason. Either failure still ends in saved = true, because the settings are already
        // registered.
        if (!CarNames_Read(names, &error) ||
            // The address as the file holds it once registered: a box left alone kept another's.
            !WebPackage_Build(settings::paths().DataDir, settings::mailIni().Address, names, &error))
            Msg_Exclamation(QStringLiteral("Web予約フォームを作成できませんでした｡\n"
                                           "以前のフォームをそのまま使います｡\n") +
                                error,
                            title);
    }
    return {.saved = true, .outcome = ScreenOutcome<>::close()};
}

ini::Baseline MailIni_Shown(int formMode, const MailIniValues& v)
{
    return ini::Baseline(MailIni_File(), MailIni_Keys(formMode, v));
}

} // namespace lm::mail
