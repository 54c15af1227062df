#include "platform/registry/registry.h"

#include "platform/codepage/codepage.h"

#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <memory>

namespace lm::registry
{
namespace
{

// The store file set by SetStoreFile; empty: the user's default settings file.
QString& storeFile()
{
    static QString path;
    return path;
}

// The store object of this thread, kept while the store file stays: making a QSettings resolves its paths
// and looks its file up again each time (the start reads about forty values). Each use syncs the kept
// object first, which reads the file again when another process changed it, as a new object would.
QSettings* openStore()
{
    thread_local std::unique_ptr<QSettings> held;
    thread_local QString heldFor;
    if (held && heldFor == storeFile()) {
        held->sync();
        return held.get();
    }
    held.reset();
    heldFor = storeFile();
    if (!heldFor.isEmpty())
        held = std::make_unique<QSettings>(heldFor, QSettings::IniFormat);
    else
        held = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("Lumesta"), QStringLiteral("LMWIN"));
    return held.get();
}

// Registry names match without regard to case: the stored spelling of a section or value name that
// equals `name` ignoring case, else `name` itself.
QString storedName(const QStringList& stored, const QString& name)
{
    for (const QString& s : stored)
        if (s.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    return name;
}

// The full QSettings key of Section\Key in the stored spelling.
QString storedKey(QSettings& s, const QString& section, const QString& key)
{
    const QString group = storedName(s.childGroups(), section);
    s.beginGroup(group);
    const QString name = storedName(s.childKeys(), key);
    s.endGroup();
    return group + QLatin1Char('/') + name;
}

// The key root of the exported section. On Windows the section lives where the runtime's setting
// routines keep a program's values: HKEY_CURRENT_USER\Software\VB and VBA Program Settings\LMWIN.
const QString kRegRoot = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\LMWIN");

// Subkeys in the order the program knows them; any others follow in name order.
const QStringList kKnownSections = {QStringLiteral("Path"), QStringLiteral("Setting"), QStringLiteral("User"),
                                    QStringLiteral("Map")};

QStringList exportOrder(const QStringList& groups)
{
    QStringList order;
    for (const QString& known : kKnownSections)
        for (const QString& g : groups)
            if (g.compare(known, Qt::CaseInsensitive) == 0)
                order.append(g);
    for (const QString& g : groups)
        if (!order.contains(g))
            order.append(g);
    return order;
}

QString escapeRegText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return out;
}

bool hasControlChar(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20)
            return true;
    return false;
}

QString hexBytes(const QByteArray& bytes)
{
    QStringList parts;
    for (char b : bytes)
        parts.append(QStringLiteral("%1").arg(uchar(b), 2, 16, QLatin1Char('0')));
    return parts.join(QLatin1Char(','));
}

// A text with line breaks or other control characters cannot stand in a quoted REGEDIT4 string
// without breaking the file into extra lines: it is written as a string value in hex form. Nothing when
// a character has no CP932 form (or one that reads back as another).
std::optional<QString> hexStringValue(const QString& text)
{
    const std::optional<QByteArray> bytes = cp932::encodeExact(text);
    if (!bytes)
        return std::nullopt;
    return QStringLiteral("hex(1):") + hexBytes(*bytes + '\0');
}

// Binary values are kept with a type marker so that they export as their own registry type.
const QString kBinaryTag = QStringLiteral("binary");
const QString kDwordTag = QStringLiteral("dword");

// The value as REGEDIT4 data; nothing when its text has no exact CP932 form.
std::optional<QString> valueData(const QVariant& v)
{
    const QStringList typed = v.toStringList();
    if (v.typeId() == QMetaType::QStringList && typed.size() == 2 && typed[0] == kBinaryTag)
        return QStringLiteral("hex:") + hexBytes(QByteArray::fromHex(typed[1].toLatin1()));
    if (v.typeId() == QMetaType::QStringList && typed.size() == 2 && typed[0] == kDwordTag)
        return QStringLiteral("dword:%1").arg(typed[1].toUInt(), 8, 16, QLatin1Char('0'));
    const QString value = v.toString();
    if (hasControlChar(value))
        return hexStringValue(value);
    return QLatin1Char('"') + escapeRegText(value) + QLatin1Char('"');
}

std::optional<QString> valueLine(const QString& name, const QVariant& value)
{
    const std::optional<QString> data = valueData(value);
    if (!data)
        return std::nullopt;
    return QLatin1Char('"') + escapeRegText(name) + QStringLiteral("\"=") + *data;
}

} // namespace

QString GetSetting(const QString& section, const QString& key, const QString& def)
{
    QSettings* const s = openStore();
    const QVariant v = s->value(storedKey(*s, section, key));
    return v.isValid() ? v.toString() : def;
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings* const s = openStore();
    const QString stored = storedKey(*s, section, key);
    // A value stored already is not written again: the start saves its folders every time, and each
    // write rewrites and syncs the whole file.
    const QVariant old = s->value(stored);
    if (old.typeId() == QMetaType::QString && old.toString() == value)
        return;
    s->setValue(stored, value);
    s->sync();
}

void DeleteSetting(const QString& section, const QString& key)
{
    QSettings* const s = openStore();
    s->remove(storedKey(*s, section, key));
    s->sync();
}

bool HasSetting(const QString& section, const QString& key)
{
    QSettings* const s = openStore();
    return s->contains(storedKey(*s, section, key));
}

bool ExportReg(const QString& regFilePath)
{
    QSettings* const s = openStore();
    QStringList lines{QStringLiteral("REGEDIT4"), QString(), QLatin1Char('[') + kRegRoot + QLatin1Char(']'),
                      QString()};
    for (const QString& group : exportOrder(s->childGroups())) {
        lines.append(QStringLiteral("[%1\\%2]").arg(kRegRoot, group));
        s->beginGroup(group);
        for (const QString& key : s->childKeys()) {
            // REGEDIT4 is CP932 text: a name or value it cannot carry exactly exports nothing (never a
            // "?" nor another character); the quoted texts are checked with the whole file below.
            const std::optional<QString> line = valueLine(key, s->value(key));
            if (!line) {
                s->endGroup();
                return false;
            }
            lines.append(*line);
        }
        s->endGroup();
        lines.append(QString());
    }
    const std::optional<QByteArray> bytes =
        cp932::encodeExact(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QSaveFile out(regFilePath);
    if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size())
        return false;
    return out.commit();
}

namespace
{
QStringList typedValue(const QString& section, const QString& key, const QString& tag)
{
    QSettings* const s = openStore();
    const QVariant v = s->value(storedKey(*s, section, key));
    const QStringList typed = v.toStringList();
    if (v.typeId() == QMetaType::QStringList && typed.size() == 2 && typed[0] == tag)
        return typed;
    return {};
}
} // namespace

QByteArray GetBinary(const QString& section, const QString& key)
{
    const QStringList typed = typedValue(section, key, kBinaryTag);
    return typed.isEmpty() ? QByteArray() : QByteArray::fromHex(typed[1].toLatin1());
}

void SaveBinary(const QString& section, const QString& key, const QByteArray& value)
{
    QSettings* const s = openStore();
    s->setValue(storedKey(*s, section, key), QStringList{kBinaryTag, QString::fromLatin1(value.toHex())});
    s->sync();
}

quint32 GetDword(const QString& section, const QString& key, quint32 def)
{
    const QStringList typed = typedValue(section, key, kDwordTag);
    if (!typed.isEmpty())
        return typed[1].toUInt();
    // A number stored as text (an older export) still reads.
    bool ok = false;
    const quint32 v = GetSetting(section, key).toUInt(&ok);
    return ok ? v : def;
}

void SaveDword(const QString& section, const QString& key, quint32 value)
{
    QSettings* const s = openStore();
    s->setValue(storedKey(*s, section, key), QStringList{kDwordTag, QString::number(value)});
    s->sync();
}

void SetStoreFile(const QString& path)
{
    storeFile() = path;
}

void ClearAll()
{
    QSettings* const s = openStore();
    s->clear();
    s->sync();
}

} // namespace lm::registry
