/*
 * Holds the rules of the set patterns without messages or database access: categories, hotspots of
 * a record style, mark codes, the two item lists and their packing into a stored record. An item
 * code is a two-digit table number followed by the master code; SetItem_Code builds it,
 * SetPattern_Record splits it and the row functions join it again. A mark string is indexed by
 * hotspot, so the order of the hotspots decides which mark belongs where. State lives in the
 * arguments, and failures come back as results for the caller to tell.
 */
#include "masters/set_pattern_rules.h"

#include "base/config_paths.h"
#include "print/marks.h"
#include "print/screen_picture.h"
#include "print/style_geometry.h"
#include "print/style_set.h"

#include <QFile>
#include <QRegularExpression>

namespace lm::masters
{

namespace
{

const QString kPictureMissing = QStringLiteral("処理に必要な画像ファイルが見つかりません｡");
const QString kPositionMissing = QStringLiteral("処理に必要な位置ファイルが見つかりません｡");
const QString kPositionBad = QStringLiteral("位置ファイルの内容が正しくありません｡");

// The records of a position file: four numbers (five with the font size) each, separated by commas or
// line ends. Nothing when a value is not a number or a record is incomplete.
std::optional<QVector<SetHotspot>> positionRecords(const QString& path, bool fiveFields, int picture,
                                                   double font, int border)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A run of commas, blanks and line ends counts as one separator, so an empty field disappears
    // instead of being read as zero.
    static const QRegularExpression kSeparators(QStringLiteral("[,\\s]+"));
    const QStringList fields = QString::fromLatin1(f.readAll()).split(kSeparators, Qt::SkipEmptyParts);
    const int per = fiveFields ? 5 : 4;
    // With four fields a record, 8 values are two records and 9 are refused. An empty file passes
    // and gives an empty list.
    if (fields.size() % per != 0)
        return std::nullopt;
    QVector<SetHotspot> out;
    for (qsizetype i = 0; i < fields.size(); i += per) {
        // All flags start as true, so the fifth does not fail a file that has only four fields.
        bool ok[5] = {true, true, true, true, true};
        const int h = fields[i].toInt(&ok[0]), w = fields[i + 1].toInt(&ok[1]),
                  l = fields[i + 2].toInt(&ok[2]), t = fields[i + 3].toInt(&ok[3]);
        const double size = fiveFields ? fields[i + 4].toDouble(&ok[4]) : font;
        if (!(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]))
            return std::nullopt;
        // The file order is height, width, left, top: 12,20,100,50 becomes a rectangle at 100,50
        // that is 20 wide and 12 high.
        out << SetHotspot{QRect(l, t, w, h), picture, size, border};
    }
    return out;
}

// The mark places of the completion-inspection picture, from the measuring-key screen's table.
QVector<SetHotspot> completionSpots(int version)
{
    QVector<SetHotspot> out;
    const QVector<print::ScreenPlace> places =
        print::ScreenPlaces_Load(QStringLiteral(":/masters/SokkeyForm.tsv"));
    // Edition 0 uses area O with 20 places, later editions area N with 23.
    const QChar area = version == 0 ? u'O' : u'N';
    const int count = version == 0 ? 20 : 23;
    // Going by index first gives the hotspots in index order, whatever the order of rows in the
    // table. Labels that carry a text are passed over, and the first match for an index is taken.
    for (int k = 0; k < count; ++k)
        for (const print::ScreenPlace& p : places)
            if (p.area == area && p.control == QStringLiteral("Label2") && p.index == k &&
                p.label.isEmpty()) {
                out << SetHotspot{QRect(p.left, p.top, p.width, p.height), PictureCompletion, 18, 0};
                break;
            }
    return out;
}

SetStyleResult refused(const QString& finding, const QString& file)
{
    return {false, finding, file};
}

} // namespace

QVector<SetCategory> SetCategories_List(int kirokuboVersion)
{
    QVector<SetCategory> out{{0, QStringLiteral("P"), QStringLiteral("自家用乗用")},
                             {1, QStringLiteral("T"), QStringLiteral("自家用貨物")},
                             {2, QStringLiteral("B"), QStringLiteral("事業用")}};
    // SetStyle_Load and SetFlow_CategoryOffered use the same limit; the three have to change
    // together.
    if (kirokuboVersion >= 2)
        out << SetCategory{4, QStringLiteral("h"), QStringLiteral("トレーラー")};
    return out;
}

// The table is indexed by category code and does not run in step with it: code 0 gives 97, code 4
// gives 95. A code outside 0 to 4 gives an empty string.
QString SetCategory_Prefix(int code)
{
    static const char* kPrefixes[5] = {"97", "98", "99", "96", "95"};
    return code >= 0 && code <= 4 ? QString::fromLatin1(kPrefixes[code]) : QString();
}

QString SetCategory_LinkWord(int code)
{
    static const char16_t* kWords[5] = {u"乗用", u"貨物", u"事業用", u"オートバイ", u"トレーラー"};
    return code >= 0 && code <= 4 ? QString::fromUtf16(kWords[code]) : QString();
}

SetStyleResult SetStyle_Load(int category, int version, int kind, bool wordMode, const QString& bmpDir,
                             const QString& posDir, SetStyle& out)
{
    // Cleared first, so a refused load leaves no hotspots of the former style behind, though
    // picture paths may already be filled in.
    out = SetStyle{};
    if (category == 4 && version < 2)
        return refused(QStringLiteral("トレーラー用記録簿の様式に対応していないため実行できません｡"),
                       QString());
    const print::StyleNames names = print::styleNames(category, version, kind);
    if (names.maintenance.isEmpty())
        return refused(QStringLiteral("記録簿の様式を特定できないため実行できません｡"), QString());
    // A style with its own position file for the severe group counts as regional. Its files have
    // five fields a record, and its severe hotspots come from that file instead of the geometry.
    const bool regional = !names.severePos.isEmpty();
    const bool obd = version == 4 && category <= 2;
    const auto gif = [&](const QString& n) { return cfgpath::join(bmpDir, n + QStringLiteral(".gif")); };
    out.pictures[PictureMaintenance] = gif(names.maintenance);
    out.pictures[PictureSevere] = gif(names.severe);
    out.pictures[PictureCompletion] =
        gif(version != 0 ? QStringLiteral("完検目視(2004)") : QStringLiteral("完検目視"));
    if (obd)
        out.pictures[PictureObd] = gif(print::obdOnlyPictureName(category));
    const QString pos = cfgpath::join(posDir, names.maintenancePos + QStringLiteral(".txt"));
    SetStyleResult finding{true, {}, {}};
    // The test of finding.ok keeps the first finding: if a picture and the position file are both
    // missing, the picture is named.
    for (const QString& p : {out.pictures[PictureMaintenance], out.pictures[PictureSevere]})
        if (finding.ok && !QFile::exists(p))
            finding = refused(kPictureMissing, p);
    if (finding.ok && !QFile::exists(pos))
        finding = refused(kPositionMissing, pos);
    // A missing OBD picture is the finding reported, also over an earlier one.
    if (obd && !QFile::exists(out.pictures[PictureObd]))
        finding = refused(kPictureMissing, out.pictures[PictureObd]);
    if (finding.ok && !QFile::exists(out.pictures[PictureCompletion]))
        finding = refused(kPictureMissing, out.pictures[PictureCompletion]);
    // Files are parsed only after these existence checks have passed.
    if (!finding.ok)
        return finding;

    // This size serves records of four fields; in a five-field file each record brings its own.
    const double font = wordMode ? 10 : 11;
    const int border = version < 2 ? 1 : 0;
    const auto accept = positionRecords(pos, regional, PictureMaintenance, font, regional ? 1 : border);
    if (!accept)
        return refused(kPositionBad, pos);
    out.groups[GroupAccept] = *accept;
    if (regional) {
        const QString severe = cfgpath::join(posDir, names.severePos + QStringLiteral(".txt"));
        const auto spots = positionRecords(severe, true, PictureSevere, font, 1);
        // positionRecords gives nothing both for a file it cannot open and for bad contents, so
        // the existence test picks the right message. This file was not among the checks above.
        if (!spots)
            return refused(QFile::exists(severe) ? kPositionBad : kPositionMissing, severe);
        out.groups[GroupSevere] = *spots;
    }
    // The geometry needs the height of the last accept hotspot; an empty position file gives 0, as
    // last() may not be called on an empty list.
    const int lastHeight = accept->isEmpty() ? 0 : accept->last().rect.height();
    const print::StyleGeometry g = print::styleGeometry(category, version, kind, lastHeight);
    if (!regional)
        for (const print::StyleItem& it : g.groups[1].items) {
            // A trailer's mark lies on its backing label, on the maintenance picture.
            const print::StylePlace& p = it.backing.placed() ? it.backing : it.label;
            out.groups[GroupSevere] << SetHotspot{
                p.rect, p.area == print::StyleArea::Maintenance ? PictureMaintenance : PictureSevere, font,
                it.borderStyle};
        }
    out.groups[GroupCompletion] = completionSpots(version);
    // Only the first item is taken, which fits the OBD mark string of one character.
    if (obd && !g.groups[6].items.isEmpty())
        out.groups[GroupObd] << SetHotspot{g.groups[6].items.first().label.rect, PictureObd, 11, 0};
    return {true, {}, {}};
}

QString SetPalette_Table(int markMode, int markInputLimit)
{
    if (markMode == 0)
        return markInputLimit != 1
                   ? QStringLiteral("ﾚレ_×$△AＡTＴCＣLＬ&Ｐ 　/／:○")
                   : print::markTableOf(QStringLiteral("hijklmn:ﾚ_$ATCL/& "), print::MarkForm::Mark);
    return markInputLimit != 1
               ? QStringLiteral("ﾚ良_交$修A調T締C清L給&省 　/／:分")
               : QStringLiteral(
                     "h分良i分交j分修k分調l分締m分清n分給:分解ﾚ良好_交換$修理A調整T締付C清掃L給油/") +
                     QStringLiteral("／　&省略 　　");
}

QString SetMark_Text(QChar code, bool wordMode)
{
    // A null character yields no text and is not looked up in the mark tables.
    if (code.isNull())
        return QString();
    return wordMode ? print::wordOfCode(code, true) : print::markOfCode(code, true);
}

// A null code adds nothing, so the text can be shorter than the codes; hotspots must be looked up
// in the code strings, not here.
std::array<QString, 4> SetMarks_Display(const std::array<QString, 4>& codes, bool wordMode)
{
    std::array<QString, 4> out;
    for (size_t g = 0; g < 4; ++g)
        for (QChar c : codes[g])
            out[g] += SetMark_Text(c, wordMode);
    return out;
}

QString SetItem_Code(const QString& tableNumber, const QString& code)
{
    // Table 97 and code A12 give 97A12 and twelve blanks, 17 characters in all. A code longer than
    // 15 is cut.
    return tableNumber + code.left(15).leftJustified(15, u' ');
}

QString SetTable_Number(const QString& tableName)
{
    // Full-width digits become ASCII, so a name ending in ９７ also gives 97. Other characters pass
    // unchanged.
    QString digits = tableName.right(2);
    for (QChar& c : digits)
        if (c >= u'０' && c <= u'９')
            c = QChar(c.unicode() - u'０' + u'0');
    return digits;
}

SetAdd SetList_Add(QVector<SetItemRow>& rows, const SetItemRow& row)
{
    // Fullness is tested first, so a duplicate offered to a full list is reported as Full.
    if (rows.size() >= kSetListMax)
        return SetAdd::Full;
    for (const SetItemRow& r : rows)
        if (r.name == row.name)
            return SetAdd::Duplicate;
    rows << row;
    return SetAdd::Added;
}

// Returns the row to stand on next: of three rows, removing row 2 gives 1 and removing row 0 gives
// 0. A row outside the list changes nothing and gives -1, as does emptying the list.
int SetList_Remove(QVector<SetItemRow>& rows, int row)
{
    if (row < 0 || row >= rows.size())
        return -1;
    rows.removeAt(row);
    if (rows.isEmpty())
        return -1;
    return row >= rows.size() ? int(rows.size()) - 1 : row;
}

SetLinkTable SetLinkTable_Of(const QString& description, int category)
{
    if (!description.contains(QStringLiteral("関連付け")))
        return SetLinkTable::None;
    return description.contains(SetCategory_LinkWord(category)) ? SetLinkTable::Linked
                                                                : SetLinkTable::OtherCategory;
}

// The pointer leads into `links` and holds only while that list is unchanged. The codes in the
// links are compared as they are, so they must carry no padding.
const PartLink* SetLink_OfPart(const QVector<PartLink>& links, const QString& code)
{
    for (const PartLink& l : links)
        if (l.code == code.trimmed())
            return &l;
    return nullptr;
}

int SetLinks_Apply(QVector<SetItemRow>& parts, const QVector<PartLink>& links, int k, QChar code,
                   int category, QString* added)
{
    const PartLink* link = nullptr;
    for (const PartLink& l : links)
        if (l.position == k) {
            link = &l;
            break;
        }
    if (!link)
        return 0;
    int held = -1;
    // Table number and padding are stripped for the comparison, so a part with the same code from
    // another table counts as held.
    for (int i = 0; i < parts.size(); ++i)
        if (parts[i].code.mid(2).trimmed() == link->code) {
            held = i;
            break;
        }
    // These three codes call for the part, any other code removes it. Going from one of the three
    // to another finds the part held and returns 0, so it is not added twice.
    if (code == u'_' || code == u'i' || code == u'L') {
        // The list never grows beyond its 30 rows: a part that finds no room is not added.
        if (held >= 0 || parts.size() >= kSetListMax)
            return 0;
        parts << SetItemRow{SetItem_Code(SetCategory_Prefix(category), link->code), link->name, 1.0f};
        if (added)
            *added = link->name;
        return 1;
    }
    if (held < 0)
        return 0;
    // The list does not record how a part got in, so one the clerk added by hand is removed as
    // well.
    parts.removeAt(held);
    return -1;
}

QString SetAutoAdd_Message(int added, const QString& name)
{
    if (added <= 0)
        return QString();
    // The name is used only for a single part; for two or more the text speaks of several parts.
    const QString head = added == 1 ? QStringLiteral("部品名 [") + name +
                                          QStringLiteral("] が数量=1.0 で交換部品に追加されました。")
                                    : QStringLiteral("複数の部品が数量=1.0 で交換部品に追加されました。");
    return head + QStringLiteral("\r\n") +
           QStringLiteral("数量を変更する場合は交換部品リストの数量欄をダブルクリックして") +
           QStringLiteral("\r\n") + QStringLiteral("数量を変更してください。");
}

void SetMarks_Put(QString& codes, int k, QChar code)
{
    if (k < 0)
        return;
    // Hotspots before k without a mark are filled with blanks to keep the positions: ab with k = 4
    // becomes five characters, ab, two blanks and the new mark.
    if (codes.size() <= k)
        codes = codes.leftJustified(k + 1, u' ');
    codes[k] = code;
}

int SetParts_Required(int kirokuboKind, int code)
{
    // For every other kind the requirement is 0, which switches off the count check when
    // registering.
    if (kirokuboKind != 15)
        return 0;
    return code <= 2 && code >= 0 ? 8 : code == 4 ? 2 : 0;
}

QString SetPattern_Key(const QString& letter, const QString& name)
{
    // Trimmed, so a name typed with blanks around it meets the same stored pattern.
    return letter + name.trimmed();
}

SetRec SetPattern_Record(const QString& key, int code, const std::array<QString, 4>& marks,
                         const QVector<SetItemRow>& works, const QVector<SetItemRow>& parts)
{
    SetRec r;
    r.テーブル名 = key;
    r.種別 = uint8_t(code);
    r.受入目視記号 = marks[0];
    r.シビア目視記号 = marks[1];
    r.完検目視記号 = marks[2];
    r.OBD診断目視記号 = marks[3];
    // Slots without a part keep the quantity -1; the loop below overwrites only those in use.
    r.BuhinQty.fill(-1.0f);
    for (int i = 0; i < works.size() && i < kSetListMax; ++i) {
        // The first two characters go into the number field and the rest into the code, so each
        // row's code must begin with a two-digit table number.
        r.SagyoTblNo[size_t(i)] = uint8_t(works[i].code.left(2).toInt());
        r.SagyoCode[size_t(i)] = works[i].code.mid(2);
    }
    for (int i = 0; i < parts.size() && i < kSetListMax; ++i) {
        r.BuhinTblNo[size_t(i)] = uint8_t(parts[i].code.left(2).toInt());
        r.BuhinCode[size_t(i)] = parts[i].code.mid(2);
        r.BuhinQty[size_t(i)] = parts[i].qty;
    }
    // Capped like the loops above, so the counts never exceed the slots filled.
    r.SagyoCount = int16_t(std::min<qsizetype>(works.size(), kSetListMax));
    r.BuhinCount = int16_t(std::min<qsizetype>(parts.size(), kSetListMax));
    return r;
}

QVector<SetItemRow> SetPattern_WorkRows(const SetRec& rec)
{
    QVector<SetItemRow> rows;
    // Goes by the non-empty codes and not by SagyoCount, so an empty slot between two works is
    // closed up.
    for (int i = 0; i < kSetListMax; ++i)
        if (!rec.SagyoCode[size_t(i)].isEmpty())
            rows << SetItemRow{QStringLiteral("%1").arg(rec.SagyoTblNo[size_t(i)], 2, 10, QChar(u'0')) +
                                   rec.SagyoCode[size_t(i)],
                               rec.SagyoName[size_t(i)], -1};
    return rows;
}

// Built like the work rows, except that the stored quantity is carried over.
QVector<SetItemRow> SetPattern_PartRows(const SetRec& rec)
{
    QVector<SetItemRow> rows;
    for (int i = 0; i < kSetListMax; ++i)
        if (!rec.BuhinCode[size_t(i)].isEmpty())
            rows << SetItemRow{QStringLiteral("%1").arg(rec.BuhinTblNo[size_t(i)], 2, 10, QChar(u'0')) +
                                   rec.BuhinCode[size_t(i)],
                               rec.BuhinName[size_t(i)], rec.BuhinQty[size_t(i)]};
    return rows;
}

} // namespace lm::masters
