#include "settings/secrets.h"

#include "platform/ini/ini_file.h"

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>
#include <memory>
#include <qt6keychain/keychain.h>

namespace lm::settings
{
namespace
{

// A keychain that has not answered by then counts as not available.
constexpr int kAnswerLimitMs = 15000;

KeychainStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return KeychainStatus::Ok;
    case QKeychain::EntryNotFound:
        return KeychainStatus::NotFound;
    default:
        return KeychainStatus::Unavailable;
    }
}

// Set once the keychain has failed to answer in this run: the other entries do not wait for it again.
bool& keychainDown()
{
    static bool down = false;
    return down;
}

// Starts a job and waits for its end, at most kAnswerLimitMs.
KeychainStatus runJob(QKeychain::Job& job)
{
    if (keychainDown())
        return KeychainStatus::Unavailable;
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kAnswerLimitMs);
    job.start();
    if (!finished)
        loop.exec();
    const KeychainStatus status = finished ? statusOf(job.error()) : KeychainStatus::Unavailable;
    if (status == KeychainStatus::Unavailable)
        keychainDown() = true;
    return status;
}

void warnUnavailableOnce()
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    qWarning("No system keychain is available: passwords stay in the settings files for this run.");
}

} // namespace

QString& keychainService()
{
    static QString service = QStringLiteral("Lumesta");
    return service;
}

KeychainRead keychainRead(const QString& name)
{
    QKeychain::ReadPasswordJob job(keychainService());
    job.setKey(name);
    const KeychainStatus status = runJob(job);
    return {status, status == KeychainStatus::Ok ? job.textData() : QString()};
}

KeychainStatus keychainWrite(const QString& name, const QString& value)
{
    QKeychain::WritePasswordJob job(keychainService());
    job.setKey(name);
    job.setTextData(value);
    return runJob(job);
}

KeychainStatus keychainDelete(const QString& name)
{
    QKeychain::DeletePasswordJob job(keychainService());
    job.setKey(name);
    return runJob(job);
}

QString loadSecret(const QString& file, const QString& section, const QString& key, const QString& name)
{
    const QString inFile = ini::GetPrivateProfileString(section, key, QString(), file).trimmed();
    if (!inFile.isEmpty()) {
        if (keychainWrite(name, inFile) != KeychainStatus::Ok) {
            warnUnavailableOnce();
            return inFile;
        }
        // Blanked only while the file still holds what was moved: a value another workstation wrote since
        // is its own to move.
        ini::EditProfileKeys(file, [&](const ini::ProfileView& now) -> QList<ini::ProfileKey> {
            if (now.text(section, key, QString()).trimmed() != inFile)
                return {};
            return {{section, key, QStringLiteral("")}};
        });
        return inFile;
    }
    const KeychainRead stored = keychainRead(name);
    if (stored.status == KeychainStatus::Unavailable)
        warnUnavailableOnce();
    return stored.value;
}

void KeychainChange::set(const QString& name, const QString& value)
{
    entries_.push_back({name, value, {}, false});
}

void KeychainChange::set(const QString& name, const QString& value, const QString& loaded,
                         const QString& section, const QString& key)
{
    entries_.push_back({name, value, {}, false, loaded, section, key});
}

bool KeychainChange::keepInFileWithoutKeychain(QList<ini::ProfileKey>& keys)
{
    if (entries_.isEmpty() || keychainRead(entries_.front().name).status != KeychainStatus::Unavailable)
        return true;
    for (const Entry& e : entries_) {
        if (e.value != e.loaded)
            return false;
    }
    keys.removeIf([this](const ini::ProfileKey& k) {
        for (const Entry& e : entries_) {
            if (!e.key.isEmpty() && k.section == e.section && k.key == e.key)
                return true;
        }
        return false;
    });
    inFiles_ = true;
    return true;
}

bool KeychainChange::apply()
{
    if (inFiles_)
        return true;
    for (Entry& e : entries_) {
        e.before = keychainRead(e.name);
        if (e.before.status == KeychainStatus::Unavailable) {
            undo();
            return false;
        }
        const bool held = e.value.isEmpty()
                              ? e.before.status == KeychainStatus::NotFound
                              : e.before.status == KeychainStatus::Ok && e.before.value == e.value;
        if (held)
            continue;
        const KeychainStatus done =
            e.value.isEmpty() ? keychainDelete(e.name) : keychainWrite(e.name, e.value);
        if (done == KeychainStatus::Unavailable) {
            undo();
            return false;
        }
        e.changed = true;
    }
    return true;
}

void KeychainChange::undo()
{
    for (Entry& e : entries_) {
        if (!e.changed)
            continue;
        if (e.before.status == KeychainStatus::Ok)
            keychainWrite(e.name, e.before.value);
        else
            keychainDelete(e.name);
        e.changed = false;
    }
}

} // namespace lm::settings
