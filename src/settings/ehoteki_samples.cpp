/*
 * Registers two sample persons for a demo installation, with their passwords in the keychain and
 * the rest in the ini file. The work runs in filled(), whose result tells EHotekiSamples_Fill
 * whether to leave a note on disk or remove it. EHotekiSamples_Missing later looks for that note,
 * so the file's existence is the only state kept between runs.
 */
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

// Holds references, so the strings must outlive the struct, as the namespace constants used in
// filled() do.
struct SamplePerson {
    const QString& name;
    const QString& id;
    const QString& password;
    bool issuer;
    bool inspector;
};

// Person numbers have two digits: 1 gives the key followed by "01", 10 gives "10".
QString numbered(const QString& key, int n)
{
    return key + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The note of a demo installation that could not register its sample persons.
QString missingNote(const QString& dbFolder)
{
    return cfgpath::join(cfgpath::join(dbFolder, ehoteki::kFolder), QStringLiteral("見本承認者未登録.txt"));
}

// The keys are picked by their position in kKeyList, the same positions eHotekiIni_Read uses: 8
// name, 9 id, 10 password, 11 issuer, 12 inspector.
SamplePersons filled(const QString& dbFolder)
{
    const QString folder = cfgpath::join(dbFolder, ehoteki::kFolder);
    const QString file = cfgpath::join(folder, ehoteki::kFileName);
    const QStringList keys = splitKeys(ehoteki::kKeyList);
    const QString& section = ehoteki::kSection;
    // A name in any slot ends the run before the keychain or the file is touched.
    for (int n = 1; n <= ehoteki::kPersons; ++n)
        if (!ini::GetPrivateProfileString(section, numbered(keys[8], n), QString(), file).isEmpty())
            return SamplePersons::AlreadySet;
    const SamplePerson persons[2] = {{ehoteki_samples::kInspectorName, ehoteki_samples::kInspectorId,
                                      ehoteki_samples::kInspectorPassword, false, true},
                                     {ehoteki_samples::kIssuerName, ehoteki_samples::kIssuerId,
                                      ehoteki_samples::kIssuerPassword, true, false}};
    // The passwords go first, so a keychain failure leaves the file without persons. The entry
    // name, file name plus "/" plus numbered key, must match the one eHotekiIni_Read hands to
    // Secret::located, or the password would not be found there.
    for (int n = 1; n <= 2; ++n)
        if (keychainWrite(ehoteki::kFileName + QLatin1Char('/') + numbered(keys[10], n),
                          persons[n - 1].password) != KeychainStatus::Ok)
            return SamplePersons::NoKeychain;
    if (!QDir().mkpath(folder))
        return SamplePersons::NotWritten;
    // Every key of both persons in one replacement, under the file's lock, and only while the file still
    // holds no person of its own (another workstation may have set them meanwhile).
    bool alreadySet = false;
    const bool written =
        ini::EditProfileKeys(file, [&](const ini::ProfileView& now) -> QList<ini::ProfileKey> {
            for (int n = 1; n <= 2; ++n)
                if (!now.text(section, numbered(keys[8], n), QString()).isEmpty())
                    alreadySet = true;
            if (alreadySet)
                return {};
            // With 2 here, eHotekiIni_Read takes 1 as the default of DefaultElectronic when that
            // key is missing; with 1 it would take 0.
            QList<ini::ProfileKey> out{{section, keys[0], QStringLiteral("2")}};
            for (int n = 1; n <= 2; ++n) {
                const SamplePerson& p = persons[n - 1];
                out << ini::ProfileKey{section, numbered(keys[8], n), p.name}
                    << ini::ProfileKey{section, numbered(keys[9], n), p.id}
                    << ini::ProfileKey{section, numbered(keys[10], n), QStringLiteral("")}
                    << ini::ProfileKey{section, numbered(keys[11], n),
                                       p.issuer ? QStringLiteral("1") : QStringLiteral("0")}
                    << ini::ProfileKey{section, numbered(keys[12], n),
                                       p.inspector ? QStringLiteral("1") : QStringLiteral("0")};
            }
            return out;
        });
    // Tested before `written`, so the empty list returned from the lambda counts as persons found,
    // whatever the edit reports for it.
    if (alreadySet)
        return SamplePersons::AlreadySet;
    if (!written)
        return SamplePersons::NotWritten;
    return SamplePersons::Written;
}

} // namespace

SamplePersons EHotekiSamples_Fill(const QString& dbFolder)
{
    const SamplePersons result = filled(dbFolder);
    const QString note = missingNote(dbFolder);
    // The folder may not exist yet, since filled() returns NoKeychain before it makes it.
    // AlreadySet and NotWritten leave the note as it is.
    if (result == SamplePersons::NoKeychain) {
        QDir().mkpath(QFileInfo(note).absolutePath());
        // A note of one fixed text: made once, never over another workstation's (which says the same).
        QFile f(note);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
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

// Also the text written into the note, so the screen and the file say the same.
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
