/*
 * Moves passwords between settings files and the system keychain, and turns the keychain's
 * asynchronous jobs into calls that wait for an answer. Reads, writes and deletes pass through
 * runJob, which shares one flag for the whole run: after the first Unavailable, later calls return
 * at once. Secret puts a cached first read on top of loadSecret, and KeychainChange groups several
 * entries so that they can accompany a file write.
 */
#include "settings/secrets.h"

#include "platform/env/prompter.h"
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
// A keychain that answers within this time shows no wait notice (it would only flicker).
constexpr int kNoticeAfterMs = 300;

// Errors other than a missing entry, a denied access among them, count as Unavailable, and runJob
// then stops asking for the rest of the run.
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

// Starts a job and waits for its end, at most kAnswerLimitMs; an action waiting on it (`waiting` not
// empty) is named by the wait notice once the keychain has not answered at once.
KeychainStatus runJob(QKeychain::Job& job, const QString& waiting = QString())
{
    if (keychainDown())
        return KeychainStatus::Unavailable;
    // The callers create their jobs on the stack, so the job must not delete itself when it
    // finishes.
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
    QTimer notice;
    notice.setSingleShot(true);
    bool noticeShown = false;
    QObject::connect(&notice, &QTimer::timeout, &loop, [&] {
        noticeShown = true;
        prompter().showWaitNotice(Keychain_WaitText(waiting));
    });
    if (!waiting.isEmpty())
        notice.start(kNoticeAfterMs);
    job.start();
    // A job may finish inside start(). The quit() sent then has no effect on a loop not yet
    // running, and entering it would wait for the full time limit.
    if (!finished)
        loop.exec();
    // An empty text takes the notice down, and only when this call put it up.
    if (noticeShown)
        prompter().showWaitNotice(QString());
    // When the time limit ended the loop, job.error() says nothing about the outcome, so the
    // finished flag is checked first.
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

QString Keychain_WaitText(const QString& waiting)
{
    return waiting + QStringLiteral("をキーチェーンから読んでいます｡") +
           QStringLiteral("キーチェーンが答えるまでお待ち下さい(最長15秒)｡");
}

KeychainRead keychainRead(const QString& name, const QString& waiting)
{
    QKeychain::ReadPasswordJob job(keychainService());
    job.setKey(name);
    const KeychainStatus status = runJob(job, waiting);
    return {status, status == KeychainStatus::Ok ? job.textData() : QString()};
}

KeychainStatus keychainWrite(const QString& name, const QString& value, const QString& waiting)
{
    QKeychain::WritePasswordJob job(keychainService());
    job.setKey(name);
    job.setTextData(value);
    return runJob(job, waiting);
}

KeychainStatus keychainDelete(const QString& name)
{
    QKeychain::DeletePasswordJob job(keychainService());
    job.setKey(name);
    return runJob(job);
}

QString loadSecret(const QString& file, const QString& section, const QString& key, const QString& name,
                   const QString& waiting)
{
    const QString inFile = ini::GetPrivateProfileString(section, key, QString(), file).trimmed();
    if (!inFile.isEmpty()) {
        // The keychain write comes before the blanking, so a keychain that does not take the value
        // leaves it in the file, and the caller gets it either way.
        if (keychainWrite(name, inFile, waiting) != KeychainStatus::Ok) {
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
    // An entry that does not exist gives an empty value without a warning; only an unavailable
    // keychain is logged.
    const KeychainRead stored = keychainRead(name, waiting);
    if (stored.status == KeychainStatus::Unavailable)
        warnUnavailableOnce();
    return stored.value;
}

Secret Secret::located(const QString& file, const QString& section, const QString& key, const QString& name,
                       const QString& waiting)
{
    Secret s;
    s.file_ = file;
    s.section_ = section;
    s.key_ = key;
    s.name_ = name;
    s.waiting_ = waiting;
    return s;
}

// Sets the value in memory only; neither the keychain nor the file is written. Later calls of
// value() return it without reading the stored secret.
Secret& Secret::operator=(const QString& value)
{
    value_ = value;
    return *this;
}

// Whatever the first read gives is kept, even the empty value of an unavailable keychain, so this
// object does not ask again. A Secret without a keychain name gives an empty text.
const QString& Secret::value() const
{
    if (!value_)
        value_ = name_.isEmpty() ? QString() : loadSecret(file_, section_, key_, name_, waiting_);
    return *value_;
}

// Here loaded stays empty, so keepInFileWithoutKeychain treats a value that is not empty as
// changed.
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
    // One read of the first entry tells whether there is a keychain. NotFound is an answer too and
    // counts as available.
    if (entries_.isEmpty() || keychainRead(entries_.front().name).status != KeychainStatus::Unavailable)
        return true;
    // The values are all compared before keys is touched, so a false answer leaves the caller's
    // list whole.
    for (const Entry& e : entries_) {
        if (e.value != e.loaded)
            return false;
    }
    keys.removeIf([this](const ini::ProfileKey& k) {
        for (const Entry& e : entries_) {
            // An entry set without a settings key has no line to take out and is passed over.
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
        // An empty value counts as held when the entry does not exist, another value when the
        // keychain has exactly that text. Held entries stay unmarked, so undo() passes them by.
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
        // The marks stay after a successful apply(), so that undo() can still be called when the
        // file write that follows fails.
        e.changed = true;
    }
    return true;
}

void KeychainChange::undo()
{
    for (Entry& e : entries_) {
        if (!e.changed)
            continue;
        // Only a status of Ok carries a former value; an entry that was not there before is
        // deleted rather than written back empty.
        if (e.before.status == KeychainStatus::Ok)
            keychainWrite(e.name, e.before.value);
        else
            keychainDelete(e.name);
        e.changed = false;
    }
}

} // namespace lm::settings
