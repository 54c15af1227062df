#include "jobs/record_sheet/style_items.h"

#include "base/config_paths.h"
#include "jobs/record_sheet/style_choice.h"
#include "store/db_error.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace lm::seibi
{

namespace
{

// Run-time errors of the file reads (the numbers of the original runtime).
constexpr int kErrFileNotFound = 53;
constexpr int kErrInputPastEnd = 62;

double fontByMode(const SheetState& s, double symbols, double words)
{
    return s.wordForm() ? words : symbols;
}

// The common look of an item label.
void itemLabel(ItemLabel& l, const QRect& place, double fontSize, int border)
{
    l.loaded = true;
    l.visible = true;
    l.place = place;
    l.fontSize = fontSize;
    l.border = border;
    l.colour = 0xE0E0E0;
}

void itemBox(ItemBox& b, const QRect& place, int maxLength, const QString& tip, bool visible = true)
{
    b.loaded = true;
    b.visible = visible;
    b.place = place;
    b.maxLength = maxLength;
    b.toolTip = tip;
    b.colour = 0xE0E0E0;
}

QRect rectOf(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}

// Step 1: the record-book items; returns the height of the last record read.
int buildRecordBookItems(SheetState& s)
{
    const bool layout15 = s.set.KirokuboKind == 15;
    const QVector<PosRecord> records =
        PosFile_Read(cfgpath::join(s.set.PosDir, s.MaintPosName + QStringLiteral(".txt")), layout15);
    s.groupCount[0] = 0;
    int lastHeight = 0;
    const bool trailer = s.kind() == 4;
    for (const PosRecord& r : records) {
        const int n = s.groupCount[0];
        ItemLabel& l = s.label(LabelArray::Label2, n);
        const QRect place = rectOf(r.left, r.top, r.width, r.height);
        if (layout15) {
            itemLabel(l, place, r.fontSize, 1);
        } else if (trailer) {
            ItemLabel& back = s.label(LabelArray::Label6, n);
            itemLabel(back, place, fontByMode(s, 11, 10), 0);
            itemLabel(l, back.place, fontByMode(s, 11, 10), 0);
        } else {
            itemLabel(l, place, fontByMode(s, 11, 10), s.set.KirokuboVersion < 2 ? 1 : 0);
        }
        lastHeight = r.height;
        ++s.groupCount[0];
    }
    return lastHeight;
}

// Layout 15: the severe-condition items from their own position file.
void buildRegionalSevere(SheetState& s)
{
    const int g = 1;
    if (s.SeverePosName.isEmpty())
        return;
    const QVector<PosRecord> records =
        PosFile_Read(cfgpath::join(s.set.PosDir, s.SeverePosName + QStringLiteral(".txt")), true);
    s.groupCount[g] = 0;
    for (const PosRecord& r : records) {
        ItemLabel* l = s.groupLabel(g, s.groupCount[g]);
        if (!l)
            return;
        itemLabel(*l, rectOf(r.left, r.top, r.width, r.height), r.fontSize, 1);
        ++s.groupCount[g];
    }
}

// Groups 1, 3, 4, 5 and 6 at the places of the shared geometry.
void buildGroups(SheetState& s, const print::StyleGeometry& geometry)
{
    for (int g : {4, 5, 1, 3, 6}) {
        if (g == 1 && s.set.KirokuboKind == 15)
            continue;
        const print::StyleGroup& src = geometry.groups[size_t(g)];
        for (int i = 0; i < int(src.items.size()) && i < s.groupCount[size_t(g)]; ++i) {
            const print::StyleItem& it = src.items[i];
            const int p = s.groupStart[size_t(g)] + i;
            if (it.backing.placed())
                itemLabel(s.label(LabelArray::Label6, p), it.backing.rect, fontByMode(s, 11, 10), 0);
            if (it.box.placed())
                if (ItemBox* box = s.groupBox(g, i))
                    itemBox(*box, it.box.rect, it.maxLength, g == 5 ? kAdviceTip : kOtherItemTip,
                            it.boxVisible);
            if (it.label.placed())
                if (ItemLabel* l = s.groupLabel(g, i))
                    itemLabel(*l, it.label.rect, fontByMode(s, it.fontSymbols, it.fontWords), it.borderStyle);
        }
    }
}

} // namespace

QVector<PosRecord> PosFile_Read(const QString& path, bool fiveFields)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(kErrFileNotFound, QStringLiteral("SeibiForm"),
                      QStringLiteral("ファイルが見つかりません｡") + path);
    static const QRegularExpression kSeparators(QStringLiteral("[,\\s]+"));
    const QStringList fields = QString::fromLatin1(file.readAll()).split(kSeparators, Qt::SkipEmptyParts);
    const int per = fiveFields ? 5 : 4;
    if (fields.size() % per != 0)
        throw DbError(kErrInputPastEnd, QStringLiteral("SeibiForm"),
                      QStringLiteral("ファイルにこれ以上データがありません｡") + path);
    QVector<PosRecord> out;
    for (qsizetype i = 0; i < fields.size(); i += per) {
        PosRecord r;
        r.height = fields[i].toInt();
        r.width = fields[i + 1].toInt();
        r.left = fields[i + 2].toInt();
        r.top = fields[i + 3].toInt();
        if (fiveFields)
            r.fontSize = fields[i + 4].toDouble();
        out.append(r);
    }
    return out;
}

void StyleItems_Build(SheetState& s)
{
    const int lastHeight = buildRecordBookItems(s);
    const int group0 = s.groupCount[0];
    const std::array<int, kGroupCount> counts = s.groupCount;
    const print::StyleGeometry geometry = Style_Geometry(s, lastHeight);
    // The counts stay as the style choice left them (the other-item rows of layouts 11 and 14).
    s.groupCount = counts;
    s.groupCount[0] = group0;
    buildGroups(s, geometry);
    if (s.set.KirokuboKind == 15)
        buildRegionalSevere(s);
}

} // namespace lm::seibi
