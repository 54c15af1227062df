/*
 * Brings a certificate layout, held as text lines of comma-separated fields, up to the items
 * listed in the tables below, then adjusts the loaded layout for printing. HotekiLayout_Upgrade
 * works on the line list alone: it looks for one check item per group and appends the group when
 * that item is absent, while insuranceBlock also replaces old item lines. After one pass every
 * check item is present, so a second pass changes nothing and answers false. Hoteki_UpgradeLayout
 * hands that function to print::Layout_Rewrite, loads the layout afterwards, and then changes
 * positions and settings in memory. The item names tie the tables, the check items and the lookups
 * together, so a name changed in one place must be changed in all.
 */
#include "certificate/issue/layout_upgrade.h"

#include "platform/ini/ini_file.h"
#include "print/kiroku_upgrade.h"
#include "print/layout_file.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QDir>
#include <span>

namespace lm::certificate
{

namespace
{

// One item line of a group: name, size, X, Y and the optional fifth value, as the file holds them.
struct Item {
    // The values stay text so that they reach the file exactly as typed here: "43.00" and "43.0"
    // keep their own decimals.
    const char* name;
    const char* size;
    const char* x;
    const char* y;
    // Null means the line ends after Y; lineOf then adds neither a comma nor a value.
    const char* fifth = nullptr;
};

// A renamed item: the old name and the line of the new one.
struct Rename {
    // Compared with the whole item name, so 使用者氏名 does not catch 使用者氏名1, which has an entry of its
    // own.
    const char* oldName;
    Item to;
};

const Item kMileageUnits[] = {
    {"走行距離単位(㎞)", "16", "182.5", "107"},
    {"走行距離単位(mile)", "16", "192.5", "107"},
};

const Item kMovedMarks[] = {
    {"旧契約者名○", "5", "188", "83.75"},
    {"旧契約者名使", "10", "186", "81.75"},
    {"新契約者名○", "5", "188", "92.25"},
    {"新契約者名使", "10", "186", "90.25"},
};

// These go in under their old names on purpose: kRenames has an entry for each, so 旧証明書番号 leaves
// insuranceBlock as 証書番号(上)1行 with the size and position given there.
const Item kTwoInsuranceRows[] = {
    {"旧証明書番号", "11", "126", "81.75"}, {"旧保険会社", "11", "159", "81.75"},
    {"旧契約者名", "11", "177", "81.75"},   {"新証明書番号", "11", "126", "90.25"},
    {"新保険会社", "11", "159", "90.25"},   {"新契約者名", "11", "177", "90.25"},
};

// Also intermediate names, all turned into (下) items by kRenames; a position changed only here
// would be overwritten in the same pass.
const Item kThirdInsuranceRow[] = {
    {"証明書番号3行目", "11", "126", "98.75"},   {"証明書番号3行目1", "11", "126", "97.00"},
    {"証明書番号3行目2", "11", "126", "100.50"}, {"保険会社3行目", "11", "159", "98.75"},
    {"保険会社3行目1", "11", "159", "97.00"},    {"保険会社3行目2", "11", "159", "100.50"},
    {"契約者名3行目", "11", "177", "98.75"},     {"契約者名3行目1", "11", "177", "97.00"},
    {"契約者名3行目2", "11", "177", "100.50"},   {"契約者名3行目○", "5", "188", "100.75"},
    {"契約者名3行目使", "10", "186", "98.75"},
};

const Rename kRenames[] = {
    {"使用者氏名", {"使用者氏名1行", "11", "43.00", "89.50", "73.0"}},
    {"使用者氏名1", {"使用者氏名2行1", "11", "43.00", "88.00", "73.0"}},
    {"使用者氏名2", {"使用者氏名2行2", "11", "43.00", "92.00", "73.0"}},
    {"使用者住所", {"使用者住所1行", "11", "43.00", "98.00", "73.0"}},
    {"使用者住所1", {"使用者住所2行1", "11", "43.00", "96.50", "73.0"}},
    {"使用者住所2", {"使用者住所2行2", "11", "43.00", "100.50", "73.0"}},
    {"旧証明書番号", {"証書番号(上)1行", "11", "126.00", "81.75"}},
    {"旧証明書番号1", {"証書番号(上)2行1", "11", "126.00", "80.00"}},
    {"旧証明書番号2", {"証書番号(上)2行2", "11", "126.00", "83.50"}},
    {"旧保険会社", {"保険会社(上)1行", "11", "159.00", "81.75"}},
    {"旧保険会社1", {"保険会社(上)2行1", "11", "159.00", "80.00"}},
    {"旧保険会社2", {"保険会社(上)2行2", "11", "159.00", "83.50"}},
    {"旧契約者名○", {"契約者名(上)1行○", "5", "188.00", "83.75"}},
    {"旧契約者名使", {"契約者名(上)1行使", "10", "186.00", "81.75"}},
    {"旧契約者名", {"契約者名(上)1行", "11", "177.00", "81.75", "25.0"}},
    {"旧契約者名1", {"契約者名(上)2行1", "11", "177.00", "80.00", "25.0"}},
    {"旧契約者名2", {"契約者名(上)2行2", "11", "177.00", "83.50", "25.0"}},
    {"新証明書番号", {"証書番号(中)1行", "11", "126.00", "90.25"}},
    {"新証明書番号1", {"証書番号(中)2行1", "11", "126.00", "88.50"}},
    {"新証明書番号2", {"証書番号(中)2行2", "11", "126.00", "92.00"}},
    {"新保険会社", {"保険会社(中)1行", "11", "159.00", "90.25"}},
    {"新保険会社1", {"保険会社(中)2行1", "11", "159.00", "88.50"}},
    {"新保険会社2", {"保険会社(中)2行2", "11", "159.00", "92.00"}},
    {"新契約者名○", {"契約者名(中)1行○", "5", "188.00", "92.25"}},
    {"新契約者名使", {"契約者名(中)1行使", "10", "186.00", "90.25"}},
    {"新契約者名", {"契約者名(中)1行", "11", "177.00", "90.25", "25.0"}},
    {"新契約者名1", {"契約者名(中)2行1", "11", "177.00", "88.50", "25.0"}},
    {"新契約者名2", {"契約者名(中)2行2", "11", "177.00", "92.00", "25.0"}},
    {"証明書番号3行目", {"証書番号(下)1行", "11", "126.00", "98.75"}},
    {"証明書番号3行目1", {"証書番号(下)2行1", "11", "126.00", "97.00"}},
    {"証明書番号3行目2", {"証書番号(下)2行2", "11", "126.00", "100.50"}},
    {"保険会社3行目", {"保険会社(下)1行", "11", "159.00", "98.75"}},
    {"保険会社3行目1", {"保険会社(下)2行1", "11", "159.00", "97.00"}},
    {"保険会社3行目2", {"保険会社(下)2行2", "11", "159.00", "100.50"}},
    {"契約者名3行目○", {"契約者名(下)1行○", "5", "188.00", "100.75"}},
    {"契約者名3行目使", {"契約者名(下)1行使", "10", "186.00", "98.75"}},
    {"契約者名3行目", {"契約者名(下)1行", "11", "177.00", "98.75", "25.0"}},
    {"契約者名3行目1", {"契約者名(下)2行1", "11", "177.00", "97.00", "25.0"}},
    {"契約者名3行目2", {"契約者名(下)2行2", "11", "177.00", "100.50", "25.0"}},
    {"保険期間(自)(年)", {"保険期間(自)(年)", "8", "53.80", "124.50"}},
    {"保険期間(自)(月)", {"保険期間(自)(月)", "8", "62.00", "124.50"}},
    {"保険期間(自)(日)", {"保険期間(自)(日)", "8", "69.50", "124.50"}},
    {"保険期間(至)(年)", {"保険期間(至)(年)", "8", "88.80", "124.50"}},
    {"保険期間(至)(月)", {"保険期間(至)(月)", "8", "96.50", "124.50"}},
    {"保険期間(至)(日)", {"保険期間(至)(日)", "8", "104.50", "124.50"}},
};

// The last entry doubles as the mark that the insurance block is done, so it must stay in this
// table. The third lines (3行3) carry no fifth value.
const Item kThreeLineNames[] = {
    {"使用者住所2行1縮", "8", "43.00", "97.10", "73.0"},
    {"使用者住所2行2縮", "8", "43.00", "100.10", "73.0"},
    {"使用者住所3行1", "8", "43.00", "95.39", "73.0"},
    {"使用者住所3行2", "8", "43.00", "98.05", "73.0"},
    {"使用者住所3行3", "8", "43.00", "100.71"},
    {"契約者名(上)2行1縮", "8", "177.00", "80.85", "25.0"},
    {"契約者名(上)2行2縮", "8", "177.00", "83.85", "25.0"},
    {"契約者名(上)3行1", "8", "177.00", "79.14", "25.0"},
    {"契約者名(上)3行2", "8", "177.00", "81.80", "25.0"},
    {"契約者名(上)3行3", "8", "177.00", "84.46"},
    {"契約者名(中)2行1縮", "8", "177.00", "89.35", "25.0"},
    {"契約者名(中)2行2縮", "8", "177.00", "92.35", "25.0"},
    {"契約者名(中)3行1", "8", "177.00", "87.64", "25.0"},
    {"契約者名(中)3行2", "8", "177.00", "90.30", "25.0"},
    {"契約者名(中)3行3", "8", "177.00", "92.95"},
    {"契約者名(下)2行1縮", "8", "177.00", "97.85", "25.0"},
    {"契約者名(下)2行2縮", "8", "177.00", "100.85", "25.0"},
    {"契約者名(下)3行1", "8", "177.00", "96.14", "25.0"},
    {"契約者名(下)3行2", "8", "177.00", "98.80", "25.0"},
    {"契約者名(下)3行3", "8", "177.00", "101.46"},
};

const Item kMileageErase[] = {{"走行距離00消去", "11", "177.5", "107.5"}};

const Item kStrikeMarks[] = {
    {"保取消線1", "10", "45.0", "3.50"},
    {"限取消線1", "10", "45.0", "8.50"},
    {"保取消線2", "10", "28.0", "49.00"},
    {"限取消線2", "10", "28.0", "54.00"},
};

const Item kTractor[] = {
    {"乗車定員1(トラクター)", "7", "50", "107"},       {"乗車定員2(トラクター)", "7", "60", "109"},
    {"乗車定員3(トラクター)", "7", "60", "105.5"},     {"最大積載量1(トラクター)", "7", "98.5", "107"},
    {"最大積載量2(トラクター)", "7", "109.5", "109"},  {"最大積載量3(トラクター)", "7", "109.5", "105.5"},
    {"車両総重量1(トラクター)", "7", "98.5", "115.5"}, {"車両総重量2(トラクター)", "7", "109.5", "117.5"},
    {"車両総重量3(トラクター)", "7", "109.5", "114"},
};

// 斜線2(契約者3行目) is the check item of this group. It has to stay even though
// HotekiLayout_UnfilledItems lists it as never printed, because without it the group would be
// appended again on each upgrade.
const Item kSlashes[] = {
    {"斜線1(登録番号)", "9", "43.0", "78.0"},      {"斜線2(登録番号)", "9", "114.0", "71.0"},
    {"斜線1(使用者氏名)", "9", "43.0", "95.0"},    {"斜線2(使用者氏名)", "9", "114.0", "88.0"},
    {"斜線1(使用者住所)", "9", "43.0", "103.5"},   {"斜線2(使用者住所)", "9", "114.0", "96.5"},
    {"斜線1(乗車定員)", "9", "43.0", "112.0"},     {"斜線2(乗車定員)", "9", "66.0", "105.0"},
    {"斜線1(用途)", "9", "43.0", "120.5"},         {"斜線2(用途)", "9", "66.0", "113.5"},
    {"斜線1(最大積載量)", "9", "91.0", "112.0"},   {"斜線2(最大積載量)", "9", "114.0", "105.0"},
    {"斜線1(車両総重量)", "9", "91.0", "120.5"},   {"斜線2(車両総重量)", "9", "114.0", "113.5"},
    {"斜線1(保険期間)", "9", "43.0", "129.0"},     {"斜線2(保険期間)", "9", "114.0", "122.0"},
    {"斜線1(最終申請日)", "9", "159.5", "70.5"},   {"斜線2(最終申請日)", "9", "200.5", "64.0"},
    {"斜線1(保険1行目)", "9", "126.5", "87.0"},    {"斜線2(保険1行目)", "9", "200.5", "80.0"},
    {"斜線1(契約者1行目)", "9", "177.5", "87.0"},  {"斜線2(契約者1行目)", "9", "200.5", "80.0"},
    {"斜線1(保険2行目)", "9", "126.5", "95.5"},    {"斜線2(保険2行目)", "9", "200.5", "88.5"},
    {"斜線1(契約者2行目)", "9", "177.5", "95.5"},  {"斜線2(契約者2行目)", "9", "200.5", "88.5"},
    {"斜線1(保険3行目)", "9", "126.5", "104.0"},   {"斜線2(保険3行目)", "9", "200.5", "97.0"},
    {"斜線1(走行距離)", "9", "159.5", "112.5"},    {"斜線2(走行距離)", "9", "200.5", "107.0"},
    {"斜線1(契約者3行目)", "9", "177.5", "104.0"}, {"斜線2(契約者3行目)", "9", "200.5", "107.0"},
};

const Item kStickerExpiry[] = {
    {"標章満了日(月)", "60", "125.0", "18.0"},
    {"標章満了日(日)", "105", "175.0", "16.0"},
};

const Item kNewMileage[] = {{"走行距離(新様式)", "11", "176", "107.5"}};

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

QString lineOf(const Item& item, const QString& name)
{
    QString line = print::layoutLine(name, u8(item.size), u8(item.x), u8(item.y));
    if (item.fifth)
        line += QLatin1Char(',') + u8(item.fifth);
    return line;
}

QString lineOf(const Item& item)
{
    return lineOf(item, u8(item.name));
}

QString nameOf(const QString& line)
{
    // A line without a comma is taken whole as the name, and an empty line gives an empty name,
    // which matches no item.
    return line.section(QLatin1Char(','), 0, 0).trimmed();
}

bool layoutHasItem(const QStringList& lines, const QString& name)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return nameOf(l) == name; });
}

// Appends the group unless the lines hold its check item; true when appended.
bool addGroup(QStringList& lines, const char* checkItem, std::span<const Item> group)
{
    // The check item must itself belong to the group, otherwise each run would append the group
    // again. It also speaks for the whole group: a layout that holds the check item but lacks its
    // neighbours gets none of them.
    if (layoutHasItem(lines, u8(checkItem)))
        return false;
    for (const Item& item : group)
        lines.append(lineOf(item));
    return true;
}

// The older layouts without the three-row insurance block: their items moved and renamed, the third
// row and the narrow-name lines added.
void insuranceBlock(QStringList& lines)
{
    for (QString& line : lines) {
        const QString name = nameOf(line);
        for (const Item& moved : kMovedMarks)
            if (name == u8(moved.name))
                line = lineOf(moved, name);
    }
    // Both groups have to be in place before the rename loop, since they are written with the old
    // names that the loop looks for.
    addGroup(lines, "旧証明書番号", kTwoInsuranceRows);
    addGroup(lines, "契約者名3行目使", kThirdInsuranceRow);
    for (QString& line : lines) {
        // The name is read once, before the line is replaced, so a line is renamed at most once.
        const QString name = nameOf(line);
        for (const Rename& r : kRenames) {
            if (name == u8(r.oldName)) {
                line = lineOf(r.to);
                break;
            }
        }
    }
    // Comes last because its check item is what HotekiLayout_Upgrade tests to decide whether this
    // function still has to run.
    addGroup(lines, "契約者名(下)3行3", kThreeLineNames);
}

} // namespace

bool HotekiLayout_Upgrade(QStringList& lines)
{
    bool changed = addGroup(lines, "走行距離単位(mile)", kMileageUnits);
    // The block needs this outer test because its own check items do not survive it: 旧証明書番号 and
    // 契約者名3行目使 are renamed away, so a second call would not find them and would append both rows
    // again.
    if (!layoutHasItem(lines, u8("契約者名(下)3行3"))) {
        insuranceBlock(lines);
        changed = true;
    }
    // The |= evaluates its right side even when changed is already true; a short-circuiting ||
    // would skip the remaining groups after the first change.
    changed |= addGroup(lines, "走行距離00消去", kMileageErase);
    changed |= addGroup(lines, "限取消線2", kStrikeMarks);
    changed |= addGroup(lines, "車両総重量3(トラクター)", kTractor);
    changed |= addGroup(lines, "斜線2(契約者3行目)", kSlashes);
    changed |= addGroup(lines, "標章満了日(日)", kStickerExpiry);
    changed |= addGroup(lines, "走行距離(新様式)", kNewMileage);
    return changed;
}

void Hoteki_UpgradeLayout(HotekiSnapshot& snap)
{
    // The rewrite has to come before the load, so that the items just added are in the file when
    // it is read.
    print::Layout_Rewrite(kCertificateLayout, HotekiLayout_Upgrade);
    print::Layout_Load(kCertificateLayout, false);

    // The horizontal mileage correction is given up for good: the new form's mileage item sits in place.
    settings::PrtIniSettings& p = settings::prtIni();
    // The key name is looked up under the same index as the value in cond2.R, so the zero in
    // memory and the zero in PRTINIT.ini concern the same setting.
    const QString horizontalKey = p.PrtIniKey2.value(settings::prtinit::c2::kDistanceHorizontal);
    p.cond2.R[settings::prtinit::c2::kDistanceHorizontal] = 0;
    ini::WriteChoiceKeys({{QStringLiteral("印字条件2"), horizontalKey, QStringLiteral("0")}},
                         QDir(settings::paths().DataDir).filePath(QStringLiteral("PRTINIT.ini")));

    const float vertical = float(p.cond2.R[settings::prtinit::c2::kDistanceVertical]);
    print::LoadedLayout& l = print::loadedLayout();
    // Cleared first, so a layout without the item 契約者名(上)1行 leaves the flag false instead of
    // keeping an earlier value.
    snap.s.ContractorRight = false;
    // The layout arrays are read from 1 up to and including LayoutCount.
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const QString name = l.LayoutName[i].trimmed();
        if (name == QStringLiteral("走行距離") || name == QStringLiteral("走行距離(新様式)"))
            l.LayoutY[i] -= vertical;
        else if (name == QStringLiteral("契約者名(上)1行"))
            snap.s.ContractorRight = l.LayoutX[i] > 200.0f;
    }
}

// Pairs each item that stays in the layout without being printed with the reason. The names must
// match those in kMileageErase and kSlashes exactly.
const QVector<print::LayoutUnfilledItem>& HotekiLayout_UnfilledItems()
{
    static const QString contractorStrike =
        QStringLiteral("an empty insurance row is struck whole by 斜線(保険n行目), which crosses the "
                       "contractor's place too; no contractor is struck alone");
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QVector<print::LayoutUnfilledItem> items = {
        {QStringLiteral("走行距離00消去"),
         QStringLiteral(
             "the mileage prints without its last two digits at 走行距離(新様式); no print rubs out the "
             "form's 00")},
        {QStringLiteral("斜線1(契約者1行目)"), contractorStrike},
        {QStringLiteral("斜線2(契約者1行目)"), contractorStrike},
        {QStringLiteral("斜線1(契約者2行目)"), contractorStrike},
        {QStringLiteral("斜線2(契約者2行目)"), contractorStrike},
        {QStringLiteral("斜線1(契約者3行目)"), contractorStrike},
        {QStringLiteral("斜線2(契約者3行目)"), contractorStrike},
    };
    return items;
}

} // namespace lm::certificate
