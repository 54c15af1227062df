#include "platform/ini/ini_file.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/write_lock.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace lm::ini
{
namespace
{

// One physical line of a profile file: its bytes as they stand, and what the parser saw in it.
struct Line {
    enum Kind { Other, Section, Key };
    QByteArray raw; // without the line end
    QByteArray eol; // "\r\n", "\n" or empty (last line without an end)
    Kind kind = Other;
    QString name;  // section name, or key name as written (trimmed)
    QString value; // key lines: the text after "=", trimmed
};

// A parsed file. Lines are kept byte for byte so that a rewrite changes only the lines it must.
struct Document {
    QList<Line> lines;
};

const QByteArray kCrLf("\r\n");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimBlanks(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Section and key names compare like the profile routines: ASCII letters without regard to case,
// every other character exactly (a full-width and a half-width form are different names).
QChar foldAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

Line parseLine(QByteArray raw, QByteArray eol)
{
    Line line;
    line.raw = std::move(raw);
    line.eol = std::move(eol);
    // Decoding per line is safe: CR, LF never occur as the second byte of a CP932 character.
    const QString text = trimBlanks(cp932::decode(line.raw));
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        line.kind = Line::Section;
        line.name = trimBlanks(text.mid(1, close < 0 ? -1 : close - 1));
        return line;
    }
    if (text.startsWith(QLatin1Char(';')))
        return line;
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq > 0) {
        line.kind = Line::Key;
        line.name = trimBlanks(text.left(eq));
        line.value = trimBlanks(text.mid(eq + 1));
    }
    return line;
}

Document parse(const QByteArray& bytes)
{
    Document doc;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', pos);
        if (nl < 0) {
            doc.lines.append(parseLine(bytes.mid(pos), QByteArray()));
            break;
        }
        const bool cr = nl > pos && bytes[nl - 1] == '\r';
        const qsizetype end = cr ? nl - 1 : nl;
        doc.lines.append(parseLine(bytes.mid(pos, end - pos), cr ? kCrLf : QByteArray("\n")));
        pos = nl + 1;
    }
    return doc;
}

QByteArray serialise(const Document& doc)
{
    QByteArray out;
    for (const Line& line : doc.lines)
        out += line.raw + line.eol;
    return out;
}

// Line range [begin, end) of a section's body (after its header), or nullopt when missing.
struct SectionRange {
    int header;
    int end;
};

std::optional<SectionRange> findSection(const Document& doc, const QString& section)
{
    for (int i = 0; i < doc.lines.size(); ++i) {
        if (doc.lines[i].kind != Line::Section || !sameName(doc.lines[i].name, section))
            continue;
        int end = i + 1;
        while (end < doc.lines.size() && doc.lines[end].kind != Line::Section)
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

int findKey(const Document& doc, const SectionRange& range, const QString& key)
{
    for (int i = range.header + 1; i < range.end; ++i)
        if (doc.lines[i].kind == Line::Key && sameName(doc.lines[i].name, key))
            return i;
    return -1;
}

// Removes one pair of enclosing double quotes, as the profile routines do on read.
QString unquote(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

// ---- reading, with a cache per file -------------------------------------------------------------

// Identity of a file's current content: a rename gives a new inode, an in-place edit a new time.
struct FileStamp {
    quint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QString& file)
{
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{quint64(st.st_ino), qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct CacheEntry {
    FileStamp stamp;
    Document doc;
};

// Settings loaders read hundreds of keys from one file; the parsed file is kept until it changes.
struct Cache {
    std::mutex mutex;
    QHash<QString, CacheEntry> entries;
};

Cache& cache()
{
    static Cache c;
    return c;
}

constexpr qint64 kSettledNs = 2000000000;

// The files held on this thread (HeldFile): the version the first read of each took, once taken.
struct IniHold {
    int holders = 0;
    bool taken = false;
    std::optional<Document> doc; // nullopt: the file was missing or could not be read
};

QHash<QString, IniHold>& iniHolds()
{
    thread_local QHash<QString, IniHold> held;
    return held;
}

std::optional<Document> readFile(const QString& file);

std::optional<Document> readDocument(const QString& file)
{
    auto& held = iniHolds();
    const auto it = held.isEmpty() ? held.end() : held.find(file);
    if (it == held.end())
        return readFile(file);
    if (!it->taken) {
        it->doc = readFile(file);
        it->taken = true;
    }
    return it->doc;
}

std::optional<Document> readFile(const QString& file)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto before = stampOf(file);
        if (!before)
            return std::nullopt;
        {
            std::lock_guard lock(cache().mutex);
            auto it = cache().entries.constFind(file);
            if (it != cache().entries.constEnd() && it->stamp == *before)
                return it->doc;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = f.readAll();
        const auto after = stampOf(file);
        // A file replaced while it was read: read again so the cache never pairs old text with a new stamp.
        if (after != before)
            continue;
        Document doc = parse(bytes);
        // File times are coarse: a file changed within the last moment may change again under the same
        // stamp, so only settled files are kept.
        const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        if (before->mtimeNs < nowNs - kSettledNs) {
            std::lock_guard lock(cache().mutex);
            cache().entries.insert(file, CacheEntry{*before, doc});
        }
        return doc;
    }
    return std::nullopt;
}

std::optional<QString> readValue(const QString& section, const QString& key, const QString& file)
{
    const auto doc = readDocument(file);
    if (!doc)
        return std::nullopt;
    const auto range = findSection(*doc, section);
    if (!range)
        return std::nullopt;
    const int at = findKey(*doc, *range, key);
    if (at < 0)
        return std::nullopt;
    return unquote(doc->lines[at].value);
}

// ---- writing under the lock file ---------------------------------------------------------------

constexpr int kLockWaitMs = 5000;

// A file whose owner may not write it is left alone, whoever runs the program: the read-only mark is how a
// shop protects a settings file (a rename would otherwise replace it, as the folder allows that).
bool writeProtected(const struct stat& st)
{
    return !(st.st_mode & S_IWUSR);
}

// The syncs that go on while their writers do a step of their own, one after another on one thread that
// the first of them starts and that waits for the next: a writer that replaces a file for every sheet it
// prints starts no thread for each. The thread also closes the files such a writer replaced: the last close
// of a replaced file frees its blocks, which the file system may take its time over.
class SyncBehind
{
public:
    struct Job {
        int fd = -1;
        bool closeOnly = false;
        bool done = false;
        bool ok = false;
    };
    static SyncBehind& instance()
    {
        static SyncBehind worker;
        return worker;
    }
    // Syncs `fd` on the thread; wait() tells whether it reached the disk.
    std::shared_ptr<Job> start(int fd) { return queue(fd, false); }
    // Closes `fd` on the thread, after the jobs before it; nobody waits for it.
    void closeLater(int fd) { queue(fd, true); }
    // Whether the job's file reached the disk, once it did or failed.
    bool wait(const std::shared_ptr<Job>& job)
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return job->done; });
        return job->ok;
    }
    ~SyncBehind()
    {
        {
            std::lock_guard guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

private:
    SyncBehind() = default;
    std::shared_ptr<Job> queue(int fd, bool closeOnly)
    {
        auto job = std::make_shared<Job>();
        job->fd = fd;
        job->closeOnly = closeOnly;
        {
            std::lock_guard guard(mutex_);
            if (!thread_.joinable())
                thread_ = std::thread([this] { run(); });
            queue_.push_back(job);
        }
        wake_.notify_all();
        return job;
    }
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            const std::shared_ptr<Job> job = queue_.front();
            queue_.pop_front();
            lock.unlock();
            const bool ok = job->closeOnly ? ::close(job->fd) == 0 : ::fdatasync(job->fd) == 0;
            lock.lock();
            job->ok = ok;
            job->done = true;
            done_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

// A file's replacement: its new bytes written whole and synced to a temporary file beside it, which
// commit() renames over the file (other workstations read the old file or the new one, never a part); a
// replacement never committed removes its temporary file. The sync may go on while the writer does a step
// of its own: commit() waits for it and renames only a temporary file that reached the disk.
class FileReplacement
{
public:
    static std::unique_ptr<FileReplacement> write(const QString& file, const QByteArray& bytes,
                                                  bool syncBehind);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement()
    {
        synced();
        if (!committed_)
            ::unlink(temp_.constData());
    }
    bool commit()
    {
        const bool behind = bool(syncing_);
        if (!synced())
            return false;
        // A writer that syncs behind its step also lets the thread close the file it replaces: it holds
        // the old file open over the rename, so that the rename only unlinks it.
        const int replaced = behind ? ::open(target_.constData(), O_RDONLY | O_CLOEXEC) : -1;
        committed_ = ::rename(temp_.constData(), target_.constData()) == 0;
        if (replaced >= 0)
            SyncBehind::instance().closeLater(replaced);
        return committed_;
    }

private:
    FileReplacement(QByteArray target, QByteArray temp, int fd)
        : target_(std::move(target)), temp_(std::move(temp)), fd_(fd)
    {
    }
    // Waits for the sync (when it goes on behind) and closes the temporary file: true when it is on disk.
    bool synced()
    {
        if (syncing_) {
            syncOk_ = SyncBehind::instance().wait(syncing_);
            syncing_.reset();
        }
        if (fd_ >= 0) {
            syncOk_ = ::close(fd_) == 0 && syncOk_;
            fd_ = -1;
        }
        return syncOk_;
    }
    QByteArray target_, temp_;
    int fd_ = -1;
    bool syncOk_ = false;
    std::shared_ptr<SyncBehind::Job> syncing_; // the sync going on behind, until it is waited for
    bool committed_ = false;
};

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

std::unique_ptr<FileReplacement> FileReplacement::write(const QString& file, const QByteArray& bytes,
                                                        bool syncBehind)
{
    QByteArray target = QFile::encodeName(file);
    struct stat st {
    };
    // A settings file kept as a link to another is replaced where the link points.
    if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        const QString real = QFileInfo(file).canonicalFilePath();
        if (real.isEmpty())
            return nullptr;
        target = QFile::encodeName(real);
    }
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && writeProtected(st))
        return nullptr;
    // The replacement keeps the file's permissions; a new file gets the usual ones.
    const mode_t mode = exists ? mode_t(st.st_mode & 07777) : mode_t(0666);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray temp =
            target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return nullptr;
        std::unique_ptr<FileReplacement> out(new FileReplacement(target, temp, fd));
        if ((exists && ::fchmod(fd, mode) != 0) || !writeAll(fd, bytes))
            return nullptr;
        if (syncBehind)
            out->syncing_ = SyncBehind::instance().start(fd);
        else
            out->syncOk_ = ::fdatasync(fd) == 0;
        return out;
    }
    return nullptr;
}

std::unique_ptr<FileReplacement> prepareFile(const QString& file, const QByteArray& bytes,
                                             bool syncBehind = false)
{
    return FileReplacement::write(file, bytes, syncBehind);
}

void forget(const QString& file)
{
    {
        std::lock_guard guard(cache().mutex);
        cache().entries.remove(file);
    }
    // This program wrote the file: a hold on this thread reads it again.
    auto& held = iniHolds();
    if (const auto it = held.find(file); it != held.end()) {
        it->taken = false;
        it->doc.reset();
    }
}

// The file as it stands (empty when missing); false when it cannot be read.
bool readDocument(const QString& file, Document& doc)
{
    doc = Document{};
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    QByteArray bytes;
    char buffer[16384];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            bytes.append(buffer, n);
    ::close(fd);
    if (n < 0)
        return false;
    doc = parse(bytes);
    return true;
}

// The file's lock, waited for while other writers take their turns.
std::unique_ptr<WriteLock> lockOf(const QString& file)
{
    return WriteLock::take(file, kLockWaitMs);
}

// Reads the current file under the lock, lets `edit` change it, and replaces the file when changed.
// Returns false when the file could not be locked or written. An edit that the file holds already is
// no write and takes no lock (a start writes many keys it mostly finds as they are, and would otherwise
// wait on every other writer of the file); a writer meanwhile makes it as if that edit had come just
// before.
template <typename Edit> bool modifyFile(const QString& file, Edit edit)
{
    Document doc;
    if (readDocument(file, doc) && !edit(doc))
        return true;
    const auto lock = lockOf(file);
    if (!lock || !readDocument(file, doc))
        return false;
    if (!edit(doc))
        return true; // nothing to change
    const auto out = prepareFile(file, serialise(doc));
    if (!out || !out->commit())
        return false;
    forget(file);
    return true;
}

// A line break inside a written name or value would end the line early and let the rest of the text
// stand as lines of their own (a new key or section): each CR and LF is written as a blank instead.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The text of a value as the file keeps it: within quotes when reading would otherwise change it (blanks
// at an end are trimmed, one pair of enclosing quotes is removed).
QString storedForm(const QString& value)
{
    const QString v = oneLine(value);
    const bool blankEnd = !v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()));
    const bool quoted = v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
    return blankEnd || quoted ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

// The line's bytes; the texts were checked for CP932 before any edit.
Line makeLine(const QString& text)
{
    return parseLine(cp932::encode(text), kCrLf);
}

// A last line without its line end gets one before a line is added after it.
void endLastLine(Document& doc, int before)
{
    if (before > 0 && doc.lines[before - 1].eol.isEmpty())
        doc.lines[before - 1].eol = kCrLf;
}

void insertLine(Document& doc, int at, const Line& line)
{
    endLastLine(doc, at);
    doc.lines.insert(at, line);
}

bool setKey(Document& doc, const QString& section, const QString& key, const QString& value)
{
    const QString stored = storedForm(value);
    auto range = findSection(doc, section);
    if (!range) {
        insertLine(doc, doc.lines.size(), makeLine(QLatin1Char('[') + oneLine(section) + QLatin1Char(']')));
        range = SectionRange{int(doc.lines.size()) - 1, int(doc.lines.size())};
    }
    const int at = findKey(doc, *range, key);
    if (at >= 0) {
        Line& old = doc.lines[at];
        if (old.value == stored)
            return false;
        const QByteArray eol = old.eol;
        old = makeLine(old.name + QLatin1Char('=') + stored);
        old.eol = eol;
        return true;
    }
    // A new key follows the last key of its section (blank lines and comments after it stay below).
    int insertAt = range->header + 1;
    for (int i = range->header + 1; i < range->end; ++i)
        if (doc.lines[i].kind == Line::Key)
            insertAt = i + 1;
    insertLine(doc, insertAt, makeLine(oneLine(key) + QLatin1Char('=') + stored));
    return true;
}

bool removeKey(Document& doc, const QString& section, const QString& key)
{
    const auto range = findSection(doc, section);
    if (!range)
        return false;
    const int at = findKey(doc, *range, key);
    if (at < 0)
        return false;
    doc.lines.removeAt(at);
    return true;
}

bool removeSection(Document& doc, const QString& section)
{
    const auto range = findSection(doc, section);
    if (!range)
        return false;
    doc.lines.remove(range->header, range->end - range->header);
    return true;
}

bool applyKey(Document& doc, const ProfileKey& k)
{
    return k.value.isNull() ? removeKey(doc, k.section, k.key) : setKey(doc, k.section, k.key, k.value);
}

// The file's text of a key (trimmed, quotes kept), nothing when the section or the key is missing.
std::optional<QString> storedText(const Document& doc, const QString& section, const QString& key)
{
    const auto range = findSection(doc, section);
    if (!range)
        return std::nullopt;
    const int at = findKey(doc, *range, key);
    if (at < 0)
        return std::nullopt;
    return doc.lines[at].value;
}

// Whether the file's text of a key is what writing `value` gives.
bool holds(const std::optional<QString>& stored, const QString& value)
{
    return value.isNull() ? !stored.has_value() : stored && *stored == storedForm(value);
}

QString keyId(const QString& section, const QString& key)
{
    QString id = section + QChar(0x1f) + key;
    for (QChar& c : id)
        c = foldAscii(c);
    return id;
}

// The first text of the keys with a character CP932 lacks.
std::optional<std::pair<ProfileKey, QString>> firstUnencodable(const QList<ProfileKey>& keys)
{
    for (const ProfileKey& k : keys)
        for (const QString& text : {k.section, k.key, k.value})
            if (const QString c = cp932::unencodable(text); !c.isEmpty())
                return std::pair{k, c};
    return std::nullopt;
}

// One file of a write while it is locked: its document, the keys that change it, and its replacement.
// What a document read under a write's lock holds, as a plan reads it.
ProfileView viewOf(const Document& doc)
{
    return ProfileView([&doc](const QString& section, const QString& key) -> std::optional<QString> {
        const auto range = findSection(doc, section);
        const int at = range ? findKey(doc, *range, key) : -1;
        return at < 0 ? std::nullopt : std::optional<QString>(unquote(doc.lines[at].value));
    });
}

struct Pending {
    const FileWrite* write = nullptr;
    QString file;
    std::unique_ptr<WriteLock> lock;
    Document doc;
    QList<ProfileKey> edits;
    bool changed = false;
    std::unique_ptr<FileReplacement> out;
};

// The keys of a write the screen changed, and the conflicts with what the file holds now.
void merge(const FileWrite& w, const QList<ProfileKey>& keys, const Document& doc, QList<ProfileKey>& edits,
           QList<KeyConflict>& conflicts)
{
    for (const ProfileKey& k : keys) {
        const Baseline::Entry* opened = w.baseline ? w.baseline->find(k.section, k.key) : nullptr;
        const std::optional<QString> now = storedText(doc, k.section, k.key);
        // As the screen showed it: whatever the file holds stays. A key the file lacks stays absent, so that
        // it keeps meaning its default to every reader (the screen's default for it need not be theirs),
        // unless the file is one another program reads whole.
        if (opened && opened->shown == k.value && opened->shown.isNull() == k.value.isNull() &&
            (now || k.value.isNull() || (w.baseline->absent() == Baseline::Absent::StaysAbsent && !k.stamp)))
            continue;
        if (opened && now != opened->stored && !holds(now, k.value)) {
            conflicts.push_back({w.file, k.section, k.key, now, k.value});
            continue;
        }
        edits.push_back(k);
    }
}

// Whether a write without a plan has anything to change in the file as it stands (read without the lock).
bool needsWrite(const FileWrite& w)
{
    Document doc;
    if (!readDocument(w.file, doc))
        return true;
    QList<ProfileKey> edits;
    QList<KeyConflict> conflicts;
    merge(w, w.keys, doc, edits, conflicts);
    if (!conflicts.isEmpty())
        return true;
    bool changed = false;
    for (const ProfileKey& k : edits)
        changed |= applyKey(doc, k);
    return changed;
}

} // namespace

Baseline::Baseline(const QString& file, const QList<ProfileKey>& shown, Absent absent)
    : file_(file), taken_(true), absent_(absent)
{
    Document doc;
    if (!readDocument(file, doc))
        doc = Document{};
    for (const ProfileKey& k : shown)
        entries_.insert(keyId(k.section, k.key), Entry{k.value, storedText(doc, k.section, k.key)});
}

const Baseline::Entry* Baseline::find(const QString& section, const QString& key) const
{
    const auto it = entries_.constFind(keyId(section, key));
    return it == entries_.constEnd() ? nullptr : &*it;
}

bool Baseline::differs(const QList<ProfileKey>& now) const
{
    if (!taken_)
        return false;
    for (const ProfileKey& k : now) {
        const Entry* e = find(k.section, k.key);
        if (!e || e->shown != k.value)
            return true;
    }
    return false;
}

void Baseline::accept(const QList<KeyConflict>& conflicts)
{
    for (const KeyConflict& c : conflicts) {
        if (c.file != file_)
            continue;
        const auto it = entries_.find(keyId(c.section, c.key));
        if (it != entries_.end())
            it->stored = c.stored;
    }
}

void Baseline::settle(const WriteReport& written)
{
    if (!taken_)
        return;
    for (const auto& [file, k] : written.written)
        if (file == file_)
            entries_.insert(
                keyId(k.section, k.key),
                Entry{k.value, k.value.isNull() ? std::nullopt : std::optional(storedForm(k.value))});
}

WriteReport WriteFiles(const QList<FileWrite>& writes, const std::function<bool()>& beforeCommit,
                       StepOrder step)
{
    WriteReport report;
    // Nothing to change in any file and no step of its own: no lock is taken.
    if (!beforeCommit && std::none_of(writes.begin(), writes.end(), [](const FileWrite& w) {
            return w.plan || w.planOver || needsWrite(w);
        }))
        return report;

    std::vector<Pending> files(size_t(writes.size()));
    for (qsizetype i = 0; i < writes.size(); ++i) {
        files[size_t(i)].write = &writes[i];
        files[size_t(i)].file = writes[i].file;
    }
    // One order for every workstation: two writes of the same files never hold one lock each.
    std::vector<Pending*> order;
    for (Pending& p : files)
        order.push_back(&p);
    std::sort(order.begin(), order.end(),
              [](const Pending* a, const Pending* b) { return a->file < b->file; });
    const auto fail = [&report, &files](WriteStatus status, const QString& file) {
        report.status = status;
        report.file = file;
        report.written.clear();
        // A peer's file held under its lock goes with the refused write.
        for (Pending& p : files) {
            if (!p.write->dropWhenRefused || !p.lock)
                continue;
            p.out.reset();
            if (!QFileInfo::exists(p.file))
                continue;
            if (!QFile::remove(p.file)) {
                report.droppedFailed << p.file;
                continue;
            }
            forget(p.file);
            report.dropped << p.file;
        }
        return report;
    };
    for (Pending* p : order) {
        // A file named twice shares the lock taken first.
        const bool locked = std::any_of(order.begin(), order.end(), [p](const Pending* q) {
            return q != p && q->file == p->file && q->lock;
        });
        if (!locked && !(p->lock = lockOf(p->file)))
            return fail(WriteStatus::Failed, p->file);
    }
    QList<KeyConflict> conflicts;
    for (Pending& p : files) {
        if (!readDocument(p.file, p.doc))
            return fail(WriteStatus::Failed, p.file);
        QList<ProfileKey> keys = p.write->keys;
        if (p.write->plan || p.write->planOver) {
            const std::optional<QList<ProfileKey>> planned =
                p.write->planOver ? p.write->planOver(viewOf(p.doc)) : p.write->plan();
            if (!planned)
                return fail(WriteStatus::GivenUp, p.file);
            keys = *planned;
        }
        merge(*p.write, keys, p.doc, p.edits, conflicts);
    }
    if (!conflicts.isEmpty()) {
        fail(WriteStatus::Conflict, conflicts.front().file);
        report.conflicts = conflicts;
        return report;
    }
    for (const Pending& p : files)
        if (const auto bad = firstUnencodable(p.edits)) {
            fail(WriteStatus::Unencodable, p.file);
            report.refused = bad->first;
            report.character = bad->second;
            return report;
        }
    for (Pending& p : files) {
        for (const ProfileKey& k : p.edits)
            if (applyKey(p.doc, k)) {
                p.changed = true;
                report.written.push_back({p.file, k});
            }
        if (p.changed &&
            !(p.out = prepareFile(p.file, serialise(p.doc), beforeCommit && step == StepOrder::WhileSyncing)))
            return fail(WriteStatus::Failed, p.file);
    }
    if (beforeCommit && !beforeCommit())
        return fail(WriteStatus::GivenUp, QString());
    bool committed = false;
    for (Pending& p : files) {
        if (!p.out)
            continue;
        if (!p.out->commit()) {
            fail(WriteStatus::Failed, p.file);
            report.partly = committed;
            return report;
        }
        committed = true;
        forget(p.file);
    }
    report.status = committed ? WriteStatus::Written : WriteStatus::Unchanged;
    return report;
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file, int bufferBytes)
{
    const QString value = readValue(section, key, file).value_or(def);
    if (bufferBytes <= 0)
        return QString();
    return cp932::leftBytes(value, bufferBytes - 1);
}

namespace
{

// The leading integer of a value, as GetPrivateProfileInt reads it.
int leadingInt(const std::optional<QString>& value, int def)
{
    if (!value || value->isEmpty())
        return def;
    const QString& s = *value;
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        negative = s[i++] == QLatin1Char('-');
    qint64 n = 0;
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i)
        n = std::min<qint64>(n * 10 + (s[i].unicode() - u'0'), qint64(1) << 32);
    // The routine's result is a 32-bit word: a number past its sign bit wraps as the word does, and one
    // past the word (held at 2^32) reads as 0.
    return int(quint32(negative ? -n : n));
}

} // namespace

int GetPrivateProfileInt(const QString& section, const QString& key, int def, const QString& file)
{
    return leadingInt(readValue(section, key, file), def);
}

int ProfileView::number(const QString& section, const QString& key, int def) const
{
    return leadingInt(value(section, key), def);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    if (key.isEmpty())
        return DeleteProfileSection(section, file);
    if (value.isNull())
        return DeleteProfileKey(section, key, file);
    return WriteProfileKeys({{section, key, value}}, file);
}

bool DeleteProfileKey(const QString& section, const QString& key, const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    return modifyFile(file, [&](Document& doc) { return removeKey(doc, section, key); });
}

bool DeleteProfileSection(const QString& section, const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    return modifyFile(file, [&](Document& doc) { return removeSection(doc, section); });
}

bool WriteProfileKeys(const QList<ProfileKey>& keys, const QString& file)
{
    return WriteFiles({FileWrite{file, keys}}).ok();
}

bool EditProfileKeys(const QString& file, const std::function<QList<ProfileKey>(const ProfileView&)>& plan,
                     WriteReport* report)
{
    // The plan runs under the file's lock (WriteFiles takes it before it plans) over the file as it is read
    // then.
    FileWrite w{file, {}};
    w.planOver = [&](const ProfileView& view) -> std::optional<QList<ProfileKey>> { return plan(view); };
    const WriteReport written = WriteFiles({w});
    if (report)
        *report = written;
    return written.ok();
}

QStringList ProfileSectionNames(const QString& file)
{
    QStringList names;
    if (const auto doc = readDocument(file))
        for (const Line& line : doc->lines)
            if (line.kind == Line::Section)
                names.append(line.name);
    return names;
}

QStringList ProfileKeyNames(const QString& section, const QString& file)
{
    QStringList names;
    const auto doc = readDocument(file);
    if (!doc)
        return names;
    const auto range = findSection(*doc, section);
    if (!range)
        return names;
    for (int i = range->header + 1; i < range->end; ++i)
        if (doc->lines[i].kind == Line::Key)
            names.append(doc->lines[i].name);
    return names;
}

WriteReport WriteExchangeFile(const QString& file, const QList<ProfileKey>& keys)
{
    FileWrite w{file, keys};
    w.dropWhenRefused = true;
    return WriteFiles({w});
}

WriteReport WriteExchangeKeys(const QString& file, const QList<ProfileKey>& keys)
{
    const std::optional<std::pair<ProfileKey, QString>> bad = firstUnencodable(keys);
    if (!bad)
        return WriteFiles({FileWrite{file, keys}});
    WriteReport report;
    report.status = WriteStatus::Unencodable;
    report.file = file;
    report.refused = bad->first;
    report.character = bad->second;
    if (!QFileInfo::exists(file))
        return report;
    // Under the lock, on what the file holds then: a key that holds the write's value already stays.
    FileWrite emptied{file, {}};
    emptied.planOver = [&keys](const ProfileView& now) -> std::optional<QList<ProfileKey>> {
        QList<ProfileKey> out;
        for (const ProfileKey& k : keys)
            if (now.value(k.section, k.key).value_or(QString()) != k.value)
                out << ProfileKey{k.section, k.key, QStringLiteral(""), k.field};
        return out;
    };
    (WriteFiles({emptied}).ok() ? report.voided : report.droppedFailed) << file;
    return report;
}

WriteReport DropExchangeFile(const QString& file)
{
    WriteReport report;
    report.file = file;
    if (!QFileInfo::exists(file))
        return report;
    const auto lock = lockOf(file);
    if (!lock || !QFile::remove(file)) {
        report.status = WriteStatus::Failed;
        report.droppedFailed << file;
        return report;
    }
    forget(file);
    report.status = WriteStatus::Written;
    report.dropped << file;
    return report;
}

QString ExchangeFile_DroppedText(const WriteReport& refused, const QString& where)
{
    if (!refused.droppedFailed.isEmpty())
        return QStringLiteral("\r\n以前の") + where +
               QStringLiteral("を削除できませんでした｡前の車両の情報が使われないよう削除して下さい｡");
    if (!refused.dropped.isEmpty())
        return QStringLiteral("\r\n以前の") + where + QStringLiteral("は削除しました｡");
    if (!refused.voided.isEmpty())
        return QStringLiteral("\r\n") + where + QStringLiteral("の以前の値は消去しました｡");
    return QString();
}

WriteReport WriteChoiceKeys(const QList<ProfileKey>& keys, const QString& file)
{
    return WriteFiles({FileWrite{file, keys}});
}

HeldFile::HeldFile(const QString& file) : file_(file)
{
    ++iniHolds()[file_].holders;
}

HeldFile::~HeldFile()
{
    auto& held = iniHolds();
    if (const auto it = held.find(file_); it != held.end() && --it->holders <= 0)
        held.erase(it);
}

} // namespace lm::ini
