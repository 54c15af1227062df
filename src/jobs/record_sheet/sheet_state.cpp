#include "jobs/record_sheet/sheet_state.h"

#include "print/marks.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

namespace lm::seibi
{

namespace
{

int sysInt(const QString& name)
{
    const settings::SysIniSettings& s = settings::sysIni();
    const qsizetype i = settings::sysinit::kSysIniKeyList.split(u':').indexOf(name);
    return i >= 0 && i < s.key.I.size() ? s.key.I[i] : 0;
}

QString sysText(const QString& name)
{
    const settings::SysIniSettings& s = settings::sysIni();
    const qsizetype i = settings::sysinit::kSysIniKeyList.split(u':').indexOf(name);
    return i >= 0 && i < s.key.S.size() ? s.key.S[i] : QString();
}

int prtInt(const QString& name)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const qsizetype i = settings::prtinit::kPrtIniKey1List.split(u':').indexOf(name);
    return i >= 0 && i < p.cond1.I.size() ? p.cond1.I[i] : 0;
}

} // namespace

SheetSettings SheetSettings::current()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::SysIniSettings& s = settings::sysIni();
    SheetSettings out;
    out.KirokuboVersion = p.KirokuboVersion();
    out.KirokuboKind = p.KirokuboKind();
    for (int k = 0; k < 5; ++k)
        out.MarkMode[size_t(k)] = p.MarkMode(k);
    out.HhcType = s.HhcType();
    out.AutoSiji = sysInt(QStringLiteral("作業指示自動追加"));
    out.AutoSijiBlank = sysInt(QStringLiteral("作業指示自動追加記号"));
    out.MarkInputLimit = sysInt(QStringLiteral("目視記号入力制限"));
    out.ResultsReentry = sysInt(QStringLiteral("整備結果後の作業指示再入力"));
    out.PartsInSiji = sysInt(QStringLiteral("作業指示で交換部品を入力"));
    out.Learning = sysInt(QStringLiteral("学習機能(M作業とM部品)"));
    out.WorkCodeDigits = sysInt(QStringLiteral("作業ｺｰﾄﾞ桁数"));
    out.PartCodeDigits = sysInt(QStringLiteral("部品ｺｰﾄﾞ桁数"));
    out.WorkMasterOrder = sysInt(QStringLiteral("作業マスター表示順序"));
    out.PartsMasterOrder = sysInt(QStringLiteral("部品マスター表示順序"));
    out.WorkTableDefault = sysText(QStringLiteral("作業テーブル"));
    out.PartsTableDefault = sysText(QStringLiteral("部品テーブル"));
    out.LinkCpu = s.LinkCpu();
    out.LinkCpuKind = s.LinkCpuKind();
    out.WorkDataLink = sysInt(QStringLiteral("作業データ連動"));
    out.PartsDataLink = sysInt(QStringLiteral("部品データ連動"));
    out.LinkSystemName = s.LinkSystemName();
    out.OrderNoTitleLong = s.OrderNoTitleLong();
    out.OrderNoDigits = s.OrderNoDigits();
    out.InstrHandwritten = prtInt(QStringLiteral("作業指示手書記入"));
    out.PartsHandwritten = prtInt(QStringLiteral("交換部品手書記入"));
    out.InstrMarkPrint = prtInt(QStringLiteral("作業指示目視印字"));
    out.WorkDateToday = {prtInt(QStringLiteral("作業日(点検)")), prtInt(QStringLiteral("作業日(整備)")),
                         prtInt(QStringLiteral("作業日(検査)"))};
    out.DateOrderCheck = prtInt(QStringLiteral("点検日と整備日と検査日の前後関係チェック"));
    out.PadTiming = prtInt(QStringLiteral("パッド残厚の印字タイミング"));
    out.TwoWheelBrake = settings::mesIni().TwoWheelRoller;
    const settings::Paths& paths = settings::paths();
    out.DataDir = paths.DataDir;
    out.DataBaseDir = paths.DataBaseDir;
    out.BmpDir = paths.BmpDir;
    out.PosDir = paths.PosDir;
    if (!s.SagyoMstFile.isEmpty())
        out.SagyoMstFile = s.SagyoMstFile;
    if (!s.BuhinMstFile.isEmpty())
        out.BuhinMstFile = s.BuhinMstFile;
    return out;
}

bool SheetState::wordForm() const
{
    return kind() >= 0 && kind() <= 4 && set.MarkMode[size_t(kind())] != 0;
}

bool SheetState::resultsRegistered() const
{
    return hasBits(index.進捗状況1, print::prog1::MaintResults);
}

ItemLabel& SheetState::label(LabelArray a, int position)
{
    return labels[size_t(a)][size_t(position)];
}

const ItemLabel& SheetState::label(LabelArray a, int position) const
{
    return labels[size_t(a)][size_t(position)];
}

ItemBox& SheetState::box(BoxArray a, int position)
{
    return boxes[size_t(a)][size_t(position)];
}

const ItemBox& SheetState::box(BoxArray a, int position) const
{
    return boxes[size_t(a)][size_t(position)];
}

ItemLabel* SheetState::groupLabel(int g, int i)
{
    if (groupLabels[size_t(g)] == LabelArray::None)
        return nullptr;
    return &label(groupLabels[size_t(g)], groupStart[size_t(g)] + i);
}

ItemBox* SheetState::groupBox(int g, int i)
{
    if (groupBoxes[size_t(g)] == BoxArray::None)
        return nullptr;
    return &box(groupBoxes[size_t(g)], groupStart[size_t(g)] + i);
}

int SheetState::groupOf(int position) const
{
    for (int g = 0; g < kGroupCount; ++g)
        if (position >= groupStart[size_t(g)] && position < groupStart[size_t(g)] + groupCount[size_t(g)])
            return g;
    return -1;
}

} // namespace lm::seibi
