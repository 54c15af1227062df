#include "jobs/record_sheet/style_choice.h"

#include "base/config_paths.h"

#include <QFile>

namespace lm::seibi
{

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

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

struct GroupRow {
    std::array<int, 5> counts; // groups 1, 3, 4, 5, 6
    std::array<LabelArray, 5> labels;
    std::array<BoxArray, 5> boxes;
};

using L = LabelArray;
using B = BoxArray;

GroupRow groupsOf(int category, int version)
{
    const bool e4 = version == 4;
    switch (category) {
    case 0:
        return e4 ? GroupRow{{8, 2, 5, 3, 1},
                             {L::Label3, L::Label3, L::Label3, L::None, L::Label3},
                             {B::None, B::ImText3, B::ImText3, B::imText2, B::None}}
                  : GroupRow{{8, 2, 3, 3, 0},
                             {L::Label3, L::Label3, L::Label2, L::None, L::None},
                             {B::None, B::ImText3, B::imText2, B::ImText3, B::None}};
    case 1:
        return e4 ? GroupRow{{6, 3, 5, 3, 1},
                             {L::Label3, L::Label2, L::Label3, L::None, L::Label3},
                             {B::None, B::imText2, B::ImText3, B::imText2, B::None}}
                  : GroupRow{{6, 2, 3, 3, 0},
                             {L::Label3, L::Label3, L::Label2, L::None, L::None},
                             {B::None, B::ImText3, B::imText2, B::imText2, B::None}};
    case 2:
        if (e4)
            return {{6, 2, 5, 3, 1},
                    {L::Label3, L::Label3, L::Label3, L::None, L::Label3},
                    {B::None, B::ImText3, B::ImText3, B::ImText3, B::None}};
        if (version == 3)
            return {{6, 2, 3, 3, 0},
                    {L::Label3, L::Label3, L::Label3, L::None, L::None},
                    {B::None, B::ImText3, B::ImText3, B::ImText3, B::None}};
        return {{6, 2, 3, 3, 0},
                {L::Label3, L::Label3, L::Label2, L::None, L::None},
                {B::None, B::ImText3, B::imText2, B::ImText3, B::None}};
    case 4:
        return {{1, 0, 7, 7, 0},
                {L::Label2, L::None, L::Label3, L::None, L::None},
                {B::None, B::None, B::ImText3, B::ImText3, B::None}};
    default: // two-wheelers: no groups
        return {{0, 0, 0, 0, 0},
                {L::None, L::None, L::None, L::None, L::None},
                {B::None, B::None, B::None, B::None, B::None}};
    }
}

// SSFrame2(0) of the style: height and width in twips (width 0 keeps the design width).
QSize frameOf(int category, int version, bool regional)
{
    if (regional)
        return {5970, category == 0 ? 5820 : category == 1 ? 7140 : 3630};
    switch (category) {
    case 0:
        return {0, version == 4 ? 6830 : 5340};
    case 1:
        return {0, version == 4 ? 5350 : 3510};
    case 2:
        return {0, version == 4 ? 6150 : 4760};
    case 3:
        return {0, 4080};
    default:
        if (version == 3 || version == 4)
            return {4100, 5000};
        return version == 2 ? QSize(3330, 5220) : QSize();
    }
}

constexpr int kGroupOf[5] = {1, 3, 4, 5, 6};

} // namespace

QString InputMode_Name(int inputMode)
{
    static const QString kNames[5] = {QStringLiteral("作業指示"), QStringLiteral("交換部品"),
                                      QStringLiteral("目視入力"), QStringLiteral("整備結果"),
                                      QStringLiteral("依頼事項")};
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
    if (category > 4)
        return {
            false, QStringLiteral("記録簿の様式が指定されていないため実行できません｡") + kCrLf + again, {}};
    if (category == 4 && (version == 0 || version == 1))
        return {false,
                QStringLiteral("トレーラー用記録簿の様式に対応していないため実行できません｡") + kCrLf + again,
                {}};

    const QString word = kCategoryWord[category];
    s.MaintStyleName.clear();
    s.SevereStyleName.clear();
    s.MaintPosName.clear();
    s.SeverePosName.clear();
    if (version >= 2 && version <= 4) {
        s.MaintStyleName = QStringLiteral("整備(") + word + u')' + yearOf(version);
        s.SevereStyleName = QStringLiteral("シビア(") + word + u')' + yearOf(version);
        s.MaintPosName = s.MaintStyleName;
    } else if (category != 4) {
        s.MaintStyleName = QStringLiteral("整備") + word;
        s.SevereStyleName = QStringLiteral("シビア") + word;
        s.MaintPosName = kAnnexPos[category];
    }
    const bool regional = version >= 2 && layout == 15 && category != 3;
    if (regional) {
        const QString year = version == 3   ? QStringLiteral("(2018)")
                             : version == 4 ? QStringLiteral("(2021)")
                                            : QStringLiteral("(2007)");
        s.MaintStyleName = QStringLiteral("整備(") + word + QStringLiteral(")(大阪)") + year;
        s.SevereStyleName = QStringLiteral("シビア(") + word + QStringLiteral(")(大阪)") + year;
        s.MaintPosName = s.MaintStyleName;
        s.SeverePosName = s.SevereStyleName;
    }

    const GroupRow row = groupsOf(category, version);
    for (int k = 0; k < 5; ++k) {
        const int g = kGroupOf[k];
        s.groupCount[size_t(g)] = row.counts[size_t(k)];
        s.groupLabels[size_t(g)] = row.labels[size_t(k)];
        s.groupBoxes[size_t(g)] = row.boxes[size_t(k)];
    }
    s.groupCount[2] = 0;
    s.severeFrame = frameOf(category, version, regional);
    s.picture2Height = category == 3 ? 3240 : 0;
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
    if (layout == 15) {
        for (int g : {1, 3, 4, 5})
            s.groupCount[size_t(g)] = 0;
        s.groupLabels[1] = LabelArray::Label3;
        s.groupBoxes[1] = BoxArray::None;
        s.groupLabels[3] = LabelArray::None;
        s.groupBoxes[3] = BoxArray::ImText3;
        s.groupLabels[4] = LabelArray::None;
        s.groupBoxes[4] = BoxArray::None;
        s.groupLabels[5] = LabelArray::None;
        s.groupBoxes[5] = BoxArray::ImText3;
    } else if ((layout == 11 || layout == 14) && tab1Visible && s.set.KirokuboVersion >= 2) {
        static const int kRows11[5] = {6, 4, 9, 30, 7};
        static const int kRows14[5] = {19, 24, 22, 30, 19};
        if (s.kind() >= 0 && s.kind() <= 4)
            s.groupCount[4] = layout == 11 ? kRows11[s.kind()] : kRows14[s.kind()];
    }
    s.groupLabels[0] = LabelArray::Label2;
    s.groupBoxes[0] = BoxArray::None;
}

QString Style_MessageText(const StyleResult& r)
{
    return r.message + kCrLf + QStringLiteral("ファイル名 = ") + r.file;
}

} // namespace lm::seibi
