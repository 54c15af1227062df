#include "print/layout_file.h"
#include "base/files.h"

#include "base/text_helpers.h"
#include "print/layout_index.h"
#include "print/layout_set.h"

#include "print/print_target.h"
#include "print/print_text.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/write_lock.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lm::print
{

namespace
{

constexpr int kMaxFields = 8;

// Counts the changes of the loaded names (loads and parsed lines), for the item index.
quint64 namesGeneration = 0;

// A number field: blanks around it allowed, decimal point ".", nothing else.
float numberField(const QString& field, const QString& what)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    // "nan" and "inf" parse as doubles but are no numbers of a layout line.
    if (!ok || !std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        throw LayoutError(QStringLiteral("%1 is not a number: \"%2\"").arg(what, field).toStdString());
    return static_cast<float>(v);
}

// Integer conversion of the runtime: round half to even, then range check.
long roundedInRange(const QString& field, long lo, long hi, const QString& what)
{
    const double v = std::nearbyint(static_cast<double>(numberField(field, what)));
    if (v < lo || v > hi)
        throw LayoutError(QStringLiteral("%1 out of range: \"%2\"").arg(what, field).toStdString());
    return static_cast<long>(v);
}

// The layouts whose fifth value is an item's width: the diagnosis sheets (愛車診断 and its family, and the
// layout that 整備POS名 names for them) and the conformity certificate; other layouts keep an option byte
// there.
bool keepsWidths(const QString& layoutName)
{
    if (layoutName.startsWith(QStringLiteral("愛車診断")) || layoutName == QStringLiteral("保適"))
        return true;
    const QString diagnosis = settings::prtIni().DiagnosisLayout();
    return !diagnosis.isEmpty() && layoutName == diagnosis;
}

QStringList readLayoutLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("layout file missing: %1").arg(path).toStdString());
    QString text = cp932::decode(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line opens no further line
    if (lines.isEmpty())
        throw LayoutError(QStringLiteral("layout file empty: %1").arg(path).toStdString());
    return lines;
}

// How long a layout change waits for another workstation's change of the same file.
constexpr int kLayoutLockWaitMs = 30000;

// The layout file's lines as CP932 bytes, CR LF after each. A character CP932 lacks rewrites nothing: a
// "?" would turn an item's name into one no document asks for.
QByteArray layoutFileBytes(const QStringList& lines, const QString& path)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::optional<QByteArray> b = cp932::encodeExact(line);
        if (!b)
            throw LayoutError(
                Cp932_RefusalText(line.section(QLatin1Char(','), 0, 0).trimmed(), cp932::unencodable(line),
                                  QStringLiteral("ﾚｲｱｳﾄﾌｧｲﾙ[") + QFileInfo(path).fileName() + u']')
                    .toStdString());
        bytes += *b + "\r\n";
    }
    return bytes;
}

} // namespace

LoadedLayout& loadedLayout()
{
    static LoadedLayout layout;
    return layout;
}

QString layoutFilePath(const QString& layoutName)
{
    return settings::paths().PosDir + QLatin1Char('/') + layoutName + QStringLiteral(".txt");
}

void Layout_Load(const QString& layoutName, bool scaleFlag)
{
    const QStringList lines = readLayoutLines(layoutFilePath(layoutName));
    LoadedLayout& l = loadedLayout();
    const int n = int(lines.size());
    ++namesGeneration;
    l.layoutName = layoutName;
    l.LayoutCount = n;
    l.LayoutLines = QStringList(n + 1);
    for (int i = 0; i < n; ++i)
        l.LayoutLines[i + 1] = lines[i] + QLatin1Char(',');
    l.LayoutName = QStringList(n + 1);
    l.LayoutSize = QVector<float>(n + 1);
    l.LayoutX = QVector<float>(n + 1);
    l.LayoutY = QVector<float>(n + 1);
    l.LayoutOpt5Sng = QVector<float>(n + 1);
    l.LayoutOpt5 = QVector<quint8>(n + 1);
    l.LayoutOpt6 = QVector<qint16>(n + 1);
    l.LayoutOpt7 = QStringList(n + 1);
    l.LayoutRoom = QVector<float>(n + 1);
    for (int i = 1; i <= n; ++i)
        Layout_ParseLine(layoutName, l.LayoutLines[i], i, scaleFlag);
}

bool Layout_TryLoad(const QString& layoutName, bool scaleFlag)
{
    try {
        Layout_Load(layoutName, scaleFlag);
    } catch (const LayoutError&) {
        return false;
    }
    return true;
}

void Layout_ParseLine(const QString& layoutName, const QString& line, int index, bool scaleFlag)
{
    QStringList fields = line.split(QLatin1Char(','));
    fields.removeLast(); // text after the appended comma
    if (fields.size() > kMaxFields)
        throw LayoutError(QStringLiteral("too many fields: %1").arg(line).toStdString());
    while (fields.size() < 7)
        fields.append(QString());
    LoadedLayout& l = loadedLayout();
    l.LayoutName[index] = fields[0];
    ++namesGeneration;
    l.LayoutSize[index] = numberField(fields[1], QStringLiteral("size"));
    l.LayoutX[index] = numberField(fields[2], QStringLiteral("X")) * (scaleFlag ? l.LayoutScale : 1.0f);
    l.LayoutY[index] = numberField(fields[3], QStringLiteral("Y")) * (scaleFlag ? l.LayoutScaleY : 1.0f);
    if (!fields[4].isEmpty()) {
        if (keepsWidths(layoutName))
            l.LayoutOpt5Sng[index] = numberField(fields[4], QStringLiteral("field 5"));
        else
            l.LayoutOpt5[index] = quint8(roundedInRange(fields[4], 0, 255, QStringLiteral("field 5")));
    }
    if (!fields[5].isEmpty())
        l.LayoutOpt6[index] = qint16(roundedInRange(fields[5], -32768, 32767, QStringLiteral("field 6")));
    l.LayoutOpt7[index] = fields[6];
    if (index < l.LayoutRoom.size()) {
        const int columns = layoutValueColumns(layoutName, fields[0].trimmed());
        l.LayoutRoom[index] = columns > 0 ? float(layoutTextWidth(columns, l.LayoutSize[index])) *
                                                (scaleFlag ? l.LayoutScale : 1.0f)
                                          : 0.0f;
    }
}

LayoutItemIndex& Layout_ItemIndex()
{
    static LayoutItemIndex index;
    index.refresh();
    return index;
}

void LayoutItemIndex::refresh()
{
    // Names change only through a load, a parsed line or a reset (which empties the list); the index
    // holds no reference to the list, so reading it never makes the layout copy its names.
    const LoadedLayout& l = loadedLayout();
    if (generation_ == namesGeneration && data_ == l.LayoutName.constData() && size_ == l.LayoutName.size() &&
        count_ == l.LayoutCount)
        return;
    generation_ = namesGeneration;
    data_ = l.LayoutName.constData();
    size_ = l.LayoutName.size();
    count_ = l.LayoutCount;
    exact_.clear();
    containing_.clear();
    recent_.fill(Recent{});
    const int last = std::min(count_, int(size_) - 1);
    for (int i = last; i >= 1; --i)
        exact_.insert(l.LayoutName[i].trimmed(), i); // from the end, so the first item of a name stays
}

int LayoutItemIndex::exact(const QString& name) const
{
    // A few places of the recent names by where the name's characters lie; a name not among them is
    // looked up by its text and takes one of those places.
    const quintptr at = quintptr(name.constData());
    const size_t first = size_t((at * 0x9E3779B97F4A7C15ull) >> 56) & ~(kRecentWays - 1);
    int found = -1;
    for (size_t w = 0; w < kRecentWays; ++w) {
        const Recent& r = recent_[first + w];
        if (r.name.constData() == name.constData() && r.name.size() == name.size() && !r.name.isNull()) {
            found = r.item;
            break;
        }
    }
    if (found < 0) {
        found = exact_.value(name, 0);
        if (!name.isNull())
            recent_[first + (nextWay_++ % kRecentWays)] = Recent{name, found};
    }
    return found;
}

int Layout_ItemNamed(const QString& name)
{
    const printer::PrintWatch* watch = targetWatch();
    if (watch && watch->asked)
        watch->asked(name);
    const int found = Layout_ItemIndex().exact(name);
    if (watch && watch->lookedUp)
        watch->lookedUp(name, found != 0);
    return found;
}

void Layout_Drawn(int item, const QString& text)
{
    if (const printer::PrintWatch* watch = targetWatch();
        watch && watch->drawn && item > 0 && !text.trimmed().isEmpty())
        watch->drawn(item);
}

int LayoutItemIndex::containing(const QString& part)
{
    if (const auto it = containing_.constFind(part); it != containing_.constEnd())
        return *it;
    const LoadedLayout& l = loadedLayout();
    int found = 0;
    const int last = std::min(count_, int(size_) - 1);
    for (int i = 1; i <= last && found == 0; ++i)
        if (l.LayoutName[i].contains(part))
            found = i;
    containing_.insert(part, found);
    return found;
}

bool Layout_FindItem(const QString& name, int& index)
{
    int i = 0;
    if (name.contains(QLatin1Char('*'))) {
        if (const printer::PrintWatch* watch = targetWatch(); watch && watch->asked)
            watch->asked(name);
        i = Layout_ItemIndex().containing(QString(name).remove(QLatin1Char('*')));
    } else {
        i = Layout_ItemNamed(name);
    }
    if (i == 0)
        return false;
    index = i;
    return true;
}

void Layout_ItemPos(const QString& itemName, float& x, float& y, float& size)
{
    const int i = findPrintItem(itemName);
    if (i == 0)
        return;
    Layout_Drawn(i, itemName); // the place of a figure the print draws
    const LoadedLayout& l = loadedLayout();
    x = printState().PrtOfsX + l.LayoutX[i];
    y = l.LayoutY[i] - printState().PrtOfsY;
    size = l.LayoutSize[i];
}

void Layout_ItemValues(const QString& itemName, int& size, float& x, float& y)
{
    const int i = findPrintItem(itemName);
    if (i == 0)
        return;
    Layout_Drawn(i, itemName); // the values place what the print draws
    const LoadedLayout& l = loadedLayout();
    size = int(std::nearbyint(double(l.LayoutSize[i])));
    x = l.LayoutX[i];
    y = l.LayoutY[i];
}

bool Layout_AddItems(const QString& layoutName, const QString& itemName, const QStringList& lines)
{
    int index = 0;
    if (Layout_FindItem(itemName, index))
        return false;
    // Another workstation may have extended the file since it was loaded: add to what the file holds now.
    const bool added = Layout_Rewrite(layoutName, [&](QStringList& now) {
        Layout_Load(layoutName, true);
        if (Layout_FindItem(itemName, index))
            return false;
        now += lines;
        return true;
    });
    Layout_Load(layoutName, true);
    return added;
}

bool Layout_Rewrite(const QString& layoutName, const std::function<bool(QStringList& lines)>& upgrade)
{
    const QString path = layoutFilePath(layoutName);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    // Workstations that change the same layout file take turns at its lock; the change is worked out on
    // the lines the file holds then, and the file is replaced whole.
    bool changed = false;
    const SharedFileSave r = File_SaveShared(
        path,
        [&](const std::optional<QByteArray>&) -> std::optional<QByteArray> {
            QStringList lines = readLayoutLines(path);
            if (!upgrade(lines))
                return std::nullopt;
            changed = true;
            return layoutFileBytes(lines, path);
        },
        kLayoutLockWaitMs);
    if (r == SharedFileSave::Locked)
        throw LayoutError(QStringLiteral("layout file is locked: %1").arg(path).toStdString());
    if (r == SharedFileSave::Failed)
        throw LayoutError(QStringLiteral("cannot rewrite %1").arg(path).toStdString());
    return changed;
}

bool Layout_AddMissingItems(const QString& layoutName, const QString& itemName, const QStringList& lines)
{
    Layout_Load(layoutName, false);
    return Layout_AddItems(layoutName, itemName, lines);
}

} // namespace lm::print
