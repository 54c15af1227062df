/*
 * Turns the vehicle's category, the edition and the layout into the picture and position file
 * names of the sheet and into the counts and control arrays of its item groups. Style_Choose
 * writes the names into the SheetState or returns a message that stops the sheet; Style_CheckFiles
 * looks for the named files, and Style_Adjust settles the groups. Both Style_Choose and
 * Style_Adjust load groups 1 to 6 through Style_Geometry, which overwrites earlier counts, so a
 * special count has to be set after that call.
 */
#include "jobs/record_sheet/style_choice.h"

#include "base/config_paths.h"
#include "platform/vb/vb.h"
#include "print/style_geometry.h"

#include <QFile>

namespace lm::seibi
{

namespace
{

using lm::vb::kCrLf;

QString yearOf(int version)
{
    switch (version) {
    case 2:
        return QStringLiteral("(2007)");
    case 3:
        return QStringLiteral("(2018)");
    case 4:
        return QStringLiteral("(2021)");
    default:
        return {};
    }
}

// The category words of the style names.
const QString kCategoryWord[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業"),
                                  QStringLiteral("二輪"), QStringLiteral("トレーラー")};
// The older styles' position files, named after the regulation's appended tables.
const QString kAnnexPos[4] = {QStringLiteral("別表6(整備)"), QStringLiteral("別表4(整備)"),
                              QStringLiteral("別表3(整備)"), QStringLiteral("別表5(整備)")};

} // namespace

QString InputMode_Name(int inputMode)
{
    static const QString kNames[5] = {QStringLiteral("作業指示"), QStringLiteral("交換部品"),
                                      QStringLiteral("目視入力"), QStringLiteral("整備結果"),
                                      QStringLiteral("依頼事項")};
    // The names stand in the order of the InputMode values; a mode outside 0 to 4 gives a null
    // string instead of an index past the array.
    return inputMode >= 0 && inputMode <= 4 ? kNames[inputMode] : QString();
}

QString InputMode_Caption(int inputMode)
{
    return inputMode == ModeIrai ? QStringLiteral("作業指示 (依頼事項限定モード)")
                                 : InputMode_Name(inputMode);
}

StyleResult Style_Choose(SheetState& s)
{
    const int category = s.kind();
    const int version = s.set.KirokuboVersion;
    const int layout = s.set.KirokuboKind;
    const QString again = QStringLiteral("同一性を開いて様式を指定するか､手書きして下さい｡");
    // This test must stay ahead of the kCategoryWord lookup, which has entries for 0 to 4 only.
    if (category > 4)
        return {
            false, QStringLiteral("記録簿の様式が指定されていないため実行できません｡") + kCrLf + again, {}};
    // Editions 0 and 1 have no trailer style, and kAnnexPos ends at category 3.
    if (category == 4 && (version == 0 || version == 1))
        return {false,
                QStringLiteral("トレーラー用記録簿の様式に対応していないため実行できません｡") + kCrLf + again,
                {}};

    const QString word = kCategoryWord[category];
    // Not every path below sets all four names, so a name from an earlier choice would otherwise
    // survive; SeverePosName is filled by the regional layout alone.
    s.MaintStyleName.clear();
    s.SevereStyleName.clear();
    s.MaintPosName.clear();
    s.SeverePosName.clear();
    if (version >= 2 && version <= 4) {
        // Category 1 in edition 3 gives 整備(貨物)(2018), used for both the picture and the position
        // file.
        s.MaintStyleName = QStringLiteral("整備(") + word + u')' + yearOf(version);
        s.SevereStyleName = QStringLiteral("シビア(") + word + u')' + yearOf(version);
        s.MaintPosName = s.MaintStyleName;
    } else if (category != 4) {
        // In the older editions the two differ: category 0 shows 整備乗用 but takes its positions from
        // 別表6(整備).
        s.MaintStyleName = QStringLiteral("整備") + word;
        s.SevereStyleName = QStringLiteral("シビア") + word;
        s.MaintPosName = kAnnexPos[category];
    }
    const bool regional = version >= 2 && layout == 15 && category != 3;
    if (regional) {
        const QString year = version == 3   ? QStringLiteral("(2018)")
                             : version == 4 ? QStringLiteral("(2021)")
                                            : QStringLiteral("(2007)");
        // Replaces the general names set above: category 0 in edition 4 becomes 整備(乗用)(大阪)(2021).
        // Two-wheelers keep the general names even in layout 15.
        s.MaintStyleName = QStringLiteral("整備(") + word + QStringLiteral(")(大阪)") + year;
        s.SevereStyleName = QStringLiteral("シビア(") + word + QStringLiteral(")(大阪)") + year;
        s.MaintPosName = s.MaintStyleName;
        s.SeverePosName = s.SevereStyleName;
    }

    Style_Geometry(s, 0);
    return {};
}

StyleResult Style_CheckFiles(const SheetState& s)
{
    const QString a = cfgpath::join(s.set.BmpDir, s.MaintStyleName + QStringLiteral(".gif"));
    if (!QFile::exists(a))
        return {false, QStringLiteral("処理に必要な画像ファイルが見つかりません｡"), a};
    const QString b = cfgpath::join(s.set.BmpDir, s.SevereStyleName + QStringLiteral(".gif"));
    if (!QFile::exists(b))
        return {false, QStringLiteral("処理に必要な画像ファイルが見つかりません｡"), b};
    const QString c = cfgpath::join(s.set.PosDir, s.MaintPosName + QStringLiteral(".txt"));
    if (!QFile::exists(c))
        return {false, QStringLiteral("処理に必要な位置ファイルが見つかりません｡"), c};
    return {};
}

void Style_Adjust(SheetState& s, bool tab1Visible)
{
    const int layout = s.set.KirokuboKind;
    // Layout 15 keeps only the OBD item on the pictures; the shared geometry leaves the rest empty.
    Style_Geometry(s, 0);
    // Has to follow Style_Geometry, which has just written its own count for group 4.
    if ((layout == 11 || layout == 14) && tab1Visible && s.set.KirokuboVersion >= 2)
        s.groupCount[4] = print::otherItemsTabRows(s.kind(), s.set.KirokuboVersion, layout);
    // Style_Geometry starts at group 1, so the arrays of group 0 are set here; its items are
    // labels without name boxes.
    s.groupLabels[0] = LabelArray::Label2;
    s.groupBoxes[0] = BoxArray::None;
}

LabelArray LabelArray_Named(const QString& name)
{
    if (name == QStringLiteral("Label2"))
        return LabelArray::Label2;
    if (name == QStringLiteral("Label3"))
        return LabelArray::Label3;
    return LabelArray::None;
}

BoxArray BoxArray_Named(const QString& name)
{
    // The two names differ in the case of their first letter and the comparison is case-sensitive,
    // so the literals must keep their spelling.
    if (name == QStringLiteral("imText2"))
        return BoxArray::imText2;
    if (name == QStringLiteral("ImText3"))
        return BoxArray::ImText3;
    return BoxArray::None;
}

print::StyleGeometry Style_Geometry(SheetState& s, int lastRecordHeight)
{
    const print::StyleGeometry g =
        print::styleGeometry(s.kind(), s.set.KirokuboVersion, s.set.KirokuboKind, lastRecordHeight);
    // Group 0 is left out because its count comes from the records of the position file, not from
    // the geometry.
    for (int group : {1, 2, 3, 4, 5, 6}) {
        const print::StyleGroup& src = g.groups[size_t(group)];
        s.groupCount[size_t(group)] = src.count;
        s.groupLabels[size_t(group)] = LabelArray_Named(src.labels);
        s.groupBoxes[size_t(group)] = BoxArray_Named(src.boxes);
    }
    s.severeFrame = QSize(g.frameWidth, g.frameHeight);
    s.picture2Height = g.picture2Height;
    return g;
}

QString Style_MessageText(const StyleResult& r)
{
    return r.message + kCrLf + QStringLiteral("ファイル名 = ") + r.file;
}

} // namespace lm::seibi
