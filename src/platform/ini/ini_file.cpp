#include "platform/ini/ini_file.h"

#include "platform/codepage/codepage.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>

#include <mutex>
#include <optional>
#include <sys/stat.h>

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

std::optional<Document> readDocument(const QString& file)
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
// A write takes milliseconds: a lock this old belongs to a writer that died mid-write (of this computer
// or another one) and is broken.
constexpr int kStaleLockMs = 10000;

// A file whose owner may not write it is left alone, whoever runs the program: the read-only mark is how a
// shop protects a settings file (a rename would otherwise replace it, as the folder allows that).
bool writeProtected(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool replaceFile(const QString& file, const QByteArray& bytes)
{
    if (writeProtected(file))
        return false;
    QSaveFile out(file);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// The file as it stands (empty when missing); false when it cannot be read.
bool readDocument(const QString& file, Document& doc)
{
    doc = Document{};
    if (!QFileInfo::exists(file))
        return true;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    doc = parse(f.readAll());
    return true;
}

// Under the file's lock: reads the current file, lets `edit` change it, and replaces the file when
// changed. False when the file could not be locked, read or written.
template <typename Edit> bool editLocked(const QString& file, Edit edit)
{
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs))
        return false;
    Document doc;
    if (!readDocument(file, doc))
        return false;
    if (!edit(doc))
        return true; // nothing to change
    if (!replaceFile(file, serialise(doc)))
        return false;
    std::lock_guard guard(cache().mutex);
    cache().entries.remove(file);
    return true;
}

// Reads the current file under the lock, lets `edit` change it, and replaces the file when changed.
// Returns false when the file could not be locked or written. An edit that the file holds already is
// no write and takes no lock (the lock file is written and synced, which a start would wait for); a
// writer meanwhile makes it as if that edit had come just before.
template <typename Edit> bool modifyFile(const QString& file, Edit edit)
{
    Document doc;
    if (readDocument(file, doc) && !edit(doc))
        return true;
    return editLocked(file, edit);
}

// A line break inside a written name or value would end the line early and let the rest of the text
// stand as lines of their own (a new key or section): each CR and LF is written as a blank instead.
Line makeLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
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
    auto range = findSection(doc, section);
    if (!range) {
        insertLine(doc, doc.lines.size(), makeLine(QLatin1Char('[') + section + QLatin1Char(']')));
        range = SectionRange{int(doc.lines.size()) - 1, int(doc.lines.size())};
    }
    const int at = findKey(doc, *range, key);
    if (at >= 0) {
        Line& old = doc.lines[at];
        if (old.value == value)
            return false;
        const QByteArray eol = old.eol;
        old = makeLine(old.name + QLatin1Char('=') + value);
        old.eol = eol;
        return true;
    }
    // A new key follows the last key of its section (blank lines and comments after it stay below).
    int insertAt = range->header + 1;
    for (int i = range->header + 1; i < range->end; ++i)
        if (doc.lines[i].kind == Line::Key)
            insertAt = i + 1;
    insertLine(doc, insertAt, makeLine(key + QLatin1Char('=') + value));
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

} // namespace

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
    // The routine's result is a 32-bit word: larger numbers wrap as they did there.
    return int(quint32(negative ? -n : n));
}

// The keys of a batch applied to a document in list order; true when it changed.
bool applyKeys(Document& doc, const QList<ProfileKey>& keys)
{
    bool changed = false;
    for (const ProfileKey& k : keys)
        changed |=
            k.value.isNull() ? removeKey(doc, k.section, k.key) : setKey(doc, k.section, k.key, k.value);
    return changed;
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
    return modifyFile(file, [&](Document& doc) { return setKey(doc, section, key, value); });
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
    return modifyFile(file, [&](Document& doc) { return applyKeys(doc, keys); });
}

bool EditProfileKeys(const QString& file, const std::function<QList<ProfileKey>(const ProfileView&)>& plan)
{
    return editLocked(file, [&](Document& doc) {
        const ProfileView view([&doc](const QString& section, const QString& key) -> std::optional<QString> {
            const auto range = findSection(doc, section);
            const int at = range ? findKey(doc, *range, key) : -1;
            return at < 0 ? std::nullopt : std::optional<QString>(unquote(doc.lines[at].value));
        });
        return applyKeys(doc, plan(view));
    });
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

} // namespace lm::ini
