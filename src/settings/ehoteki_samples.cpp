#include "settings/ehoteki_samples.h"

#include "base/config_paths.h"
#include "platform/ini/ini_file.h"
#include "settings/ehoteki_settings.h"
#include "settings/ini_reader.h"
#include "settings/secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::settings
{

namespace
{

struct SamplePerson {
    const QString& name;
    const QString& id;
    const QString& password;
    bool issuer;
    bool inspector;
};

QString numbered(const QString& key, int n)
{
    return key + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The note of a demo installation that could not register its sample persons.
QString missingNote(const QString& dbFolder)
{
    return cfgpath::join(cfgpath::join(dbFolder, ehoteki::kFolder), QStringLiteral("見本承認者未登録.txt"));
}

SamplePersons filled(const QString& dbFolder)
{
    const QString folder = cfgpath::join(dbFolder, ehoteki::kFolder);
    const QString file = cfgpath::join(folder, ehoteki::kFileName);
    const QStringList keys = splitKeys(ehoteki::kKeyList);
    const QString& section = ehoteki::kSection;
    for (int n = 1; n <= ehoteki::kPersons; ++n)
        if (!ini::GetPrivateProfileString(section, numbered(keys[8], n), QString(), file).isEmpty())
            return SamplePersons::AlreadySet;
    const SamplePerson persons[2] = {{ehoteki_samples::kInspectorName, ehoteki_samples::kInspectorId,
                                      ehoteki_samples::kInspectorPassword, false, true},
                                     {ehoteki_samples::kIssuerName, ehoteki_samples::kIssuerId,
                                      ehoteki_samples::kIssuerPassword, true, false}};
    for (int n = 1; n <= 2; ++n)
        if (keychainWrite(ehoteki::kFileName + QLatin1Char('/') + numbered(keys[10], n),
                          persons[n - 1].password) != KeychainStatus::Ok)
            return SamplePersons::NoKeychain;
    if (!QDir().mkpath(folder) ||
        !ini::WritePrivateProfileString(section, keys[0], QStringLiteral("2"), file))
        return SamplePersons::NotWritten;
    for (int n = 1; n <= 2; ++n) {
        const SamplePerson& p = persons[n - 1];
        const bool ok =
            ini::WritePrivateProfileString(section, numbered(keys[8], n), p.name, file) &&
            ini::WritePrivateProfileString(section, numbered(keys[9], n), p.id, file) &&
            ini::WritePrivateProfileString(section, numbered(keys[10], n), QStringLiteral(""), file) &&
            ini::WritePrivateProfileString(section, numbered(keys[11], n),
                                           p.issuer ? QStringLiteral("1") : QStringLiteral("0"), file) &&
            ini::WritePrivateProfileString(section, numbered(keys[12], n),
                                           p.inspector ? QStringLiteral("1") : QStringLiteral("0"), file);
        if (!ok)
            return SamplePersons::NotWritten;
    }
    return SamplePersons::Written;
}

} // namespace

SamplePersons EHotekiSamples_Fill(const QString& dbFolder)
{
    const SamplePersons result = filled(dbFolder);
    const QString note = missingNote(dbFolder);
    if (result == SamplePersons::NoKeychain) {
        QDir().mkpath(QFileInfo(note).absolutePath());
        QFile f(note);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(EHotekiSamples_MissingMessage().toUtf8());
    } else if (result == SamplePersons::Written) {
        QFile::remove(note);
    }
    return result;
}

bool EHotekiSamples_Missing(const QString& dbFolder)
{
    return !dbFolder.isEmpty() && QFile::exists(missingNote(dbFolder));
}

QString EHotekiSamples_MissingMessage()
{
    return QStringLiteral("デモのインストール時にキーチェーン(既定のコレクションを持つシークレットサービス)が"
                          "無かったため、電子保適の見本承認者(") +
           ehoteki_samples::kInspectorName + QStringLiteral("・") + ehoteki_samples::kIssuerName +
           QStringLiteral(")は登録されていません｡\r\n電子保適は使えず、紙の適合証だけを発行します｡\r\n\r\n"
                          "キーチェーン(例えば gnome-keyring)を起動してから、var フォルダーを削除して "
                          "./run.sh でデモを入れ直して下さい｡");
}

} // namespace lm::settings
