/*
 * Turns the print settings in memory into the plain values of one settings screen, and turns those
 * values back into the keys written to the file. PrtTax_Fill loads the values in a deliberate
 * order and runs the rules in between, because a rule may overwrite values and enablings set
 * before it. When a choice changes later, its rule works on the same snapshot, which PrtTax_Keys
 * reads to build the keys that PrtTax_Register writes. Several rules call one another, so each
 * chain has to reach a value that triggers nothing further. The position tables in the fill and in
 * PrtTax_Keys must stay in step.
 */
#include "setup/prtini_tax.h"

#include "base/config_paths.h"
#include "base/run_state.h"
#include "lmstool/menu_show.h"
#include "settings/os_check.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/layout_files.h"
#include "setup/meas_file.h"
#include "setup/prtini_basic.h"
#include "setup/prtini_common.h"

#include <optional>

namespace lm::setup
{

namespace
{

using settings::prtIni;
namespace k = settings::prtinit;

QString taxNum(int v)
{
    return QString::number(v);
}

// Empty or non-numeric text counts as 0, so code that must tell "nothing chosen" from code 0 has
// to test for emptiness first, as PrtTax_SindanRule does.
int taxVal(const QString& v)
{
    return v.trimmed().toInt();
}

// Direct-mail keys of [印字条件4] by their place in PrtIniKey4.
enum DmKey : int { kDmHonorificOn = 47, kDmHonorific = 48, kDmPaperType = 50, kDmCompany = 72 };

// Each line is "code;text", and the code is what the snapshot's format holds. The fill relies on
// this shape when it checks whether a stored format is still in a shortened list.
const QString kFullFormats = QStringLiteral("0;Ｗｉndows版LM-4300シリーズ形式\r\n"
                                            "1;Ｗｉndows版LM-630/640シリーズ形式\r\n"
                                            "2;MS-DOS版LM-610/620シリーズ形式");

// The standard diagnosis layout of a format; empty for a format that has none.
QString standardLayout(const QString& format)
{
    if (format == u"0")
        return QStringLiteral("F-710");
    if (format == u"1")
        return QStringLiteral("F-7101 / F-7102");
    if (format == u"2")
        return QStringLiteral("DOS愛車診断(汎用)");
    return {};
}

// The columns of the DM sheet follow a front layout that names them; the firm's own postcard is one of
// two columns without an honorific. Nothing when the layout leaves the choice free.
std::optional<QString> fixedColumns(const QString& front, bool& firm)
{
    // Cleared on every call, so the caller's flag is valid even when no columns are fixed.
    firm = false;
    const char16_t* cols[3] = {u"1列", u"2列", u"3列"};
    // The code is the column count less one: a front named with 2列 gives "1". The first match
    // returns, so the firm's name is looked for only when no column count is in the layout name.
    for (int i = 0; i < 3; ++i)
        if (front.contains(QString::fromUtf16(cols[i])))
            return taxNum(i);
    if (front.contains(k::kRegisterFirms[0])) {
        firm = true;
        return QStringLiteral("1");
    }
    return std::nullopt;
}

// The value is assigned before the rule runs because the rule reads it back from the snapshot.
// Usage 1 or 2 sets the limit to 0, and limit 1 sets the usage to 0; a 0 sets nothing on the other
// side, so the mutual calls end after one step.
void setUsage(PrtTaxSnapshot& s, const QString& v)
{
    s.usage = v;
    PrtTax_SindanRule(s, 1);
}

void setLimit(PrtTaxSnapshot& s, const QString& v)
{
    s.limit = v;
    PrtTax_SindanRule(s, 2);
}

} // namespace

PrtTaxContext PrtTaxContext::current()
{
    const settings::Paths& p = settings::paths();
    PrtTaxContext c;
    c.bureau = settings::sysIni().JurisdictionBureau();
    c.launcher = cfgpath::exists(p.ProgramDir + kEJibaiLauncher);
    c.oldFamilyDb = runState().OldFamilyDb;
    c.dosLayouts = !LayoutFiles_List(cfgpath::toLocal(p.PosDir), QStringLiteral("DOS愛車診断")).isEmpty();
    // The other members are read once, here; this one looks up the folder and the file at each
    // call, so it sees layouts added since.
    c.layoutExists = [](const QString& layout) {
        return cfgpath::exists(cfgpath::join(settings::paths().PosDir, layout + QStringLiteral(".txt")));
    };
    return c;
}

PrtTaxSnapshot PrtTax_Fill(const PrtTaxContext& c)
{
    settings::PrtIniSettings& p = prtIni();
    auto& v = p.cond4;
    PrtTaxSnapshot s;
    // 重量税
    s.keiPaper = taxNum(v.I[k::c4::kChubuOnePaper]);
    // -1 means unset. The bureau region is put into the settings in memory as well as on the
    // screen, so later readers of those settings see it too.
    if (v.I[k::c4::kWeightTaxStyle] == -1)
        v.I[k::c4::kWeightTaxStyle] = c.bureau;
    s.region = taxNum(v.I[k::c4::kWeightTaxStyle]);
    // Starts unticked; PrtTax_RegionRule near the end of the fill ticks it when the region equals
    // the bureau's.
    s.bureau = QStringLiteral("0");
    s.juryoLines = Lines_Join(p.WeightTaxCompany, 4);
    for (int i = 0; i < 4; ++i)
        s.pos7[size_t(i)] = Single_Shown(p.FormPos[size_t(8 + i)]);
    s.trailerTax = taxNum(v.I[k::c4::kTrailerTaxByHand]);
    s.zeroTax = taxNum(v.I[k::c4::kZeroTaxPrint]);
    s.toolUrl = v.S[k::c4::kWeightTaxToolUrl];
    // 自賠責保険
    s.contractor = taxNum(v.I[k::c4::kPolicyHolder]);
    s.feeKind = taxNum(v.I[k::c4::kRateKind]);
    const int pos11[4] = {14, 15, 24, 25};
    for (int i = 0; i < 4; ++i)
        s.pos11[size_t(i)] = Single_Shown(p.FormPos[size_t(pos11[i])]);
    s.jaNo = v.S[k::c4::kJaBranchNo];
    s.jaName = v.S[k::c4::kJaCoopName];
    // Order decides when both JA choices are stored as 1: the rule for element 0 clears jaShared,
    // the next line loads it again as "1", and the rule for element 1 then sets jaOnly to "0". The
    // shared choice wins.
    s.jaOnly = taxNum(v.I[k::c4::kJibaiPaper]);
    PrtTax_JaRule(s, c, 0);
    s.jaShared = taxNum(v.I[k::c4::kJibaiPaperJa]);
    PrtTax_JaRule(s, c, 1);
    // The key stores "not printed" while the screen shows "printed", so the lowest bit is flipped:
    // a stored 0 shows as "1". PrtTax_Keys flips it back.
    s.regNo = taxNum(v.I[k::c4::kRegNoNotPrinted] ^ 1);
    s.orderNo = taxNum(v.I[k::c4::kOrderNoOutside]);
    s.tally = taxNum(v.I[k::c4::kTallyPrintedOnly]);
    s.jaFirst = taxNum(v.I[k::c4::kJibaiPaperJaFirst]);
    PrtTax_JaRule(s, c, 6);
    // e-JiBAi: the Tag first, so that the rule takes the stored value unchanged.
    s.returnDir = settings::paths().eJibaiReturnDir;
    // Without the launcher the screen shows "0" whatever the file holds. As linkEnabled is then
    // false, PrtTax_Keys leaves the link key out and the stored value survives a registration.
    if (c.launcher) {
        s.linkTag = s.link = taxNum(p.EJibaiLink());
    } else {
        s.linkTip = QStringLiteral("e-JiBAi起動用プログラムがインストールされていないため設定できません");
        s.linkEnabled = false;
        s.linkTag = s.link = QStringLiteral("0");
    }
    PrtTax_LinkRule(s);
    // サクレム
    s.initialChoices = {p.VintraMode(), p.UsageMode(), p.SindanLimit(), p.HyojunYoshiki()};
    s.initialLayouts = {p.DiagnosisLayout(), p.DmFrontLayout(), p.DmBackLayout()};
    s.formatItems = kFullFormats;
    s.format = taxNum(p.VintraMode());
    // The usage is still empty here, so format 1 just enables the usage and limit groups; the
    // usage rule that follows settles the other three enablings.
    PrtTax_SindanRule(s, 0);
    setUsage(s, taxNum(p.UsageMode()));
    // Loaded after the usage, so a stored limit of 1 beats a stored usage of 1 or 2: its rule sets
    // the usage back to "0".
    setLimit(s, taxNum(p.SindanLimit()));
    // Has to follow the format rule, which forces the standard form to "1".
    s.stdForm = taxNum(p.HyojunYoshiki());
    PrtTax_SindanRule(s, 3);
    s.honorificOn = taxNum(v.I[kDmHonorificOn]);
    PrtTax_SindanRule(s, 4);
    s.honorific = v.S[kDmHonorific];
    s.dmLines = Lines_Join(p.DmCompany, 4);
    // Loaded after the standard-form rule, which would otherwise replace the stored layout with
    // the format's standard one.
    s.diagLayout = p.DiagnosisLayout();
    s.front = p.DmFrontLayout();
    s.back = p.DmBackLayout();
    // FormPos indexes in snapshot order, not ascending: pos12[6] is FormPos 40 and pos12[8] is
    // FormPos 30. The table in PrtTax_Keys maps them back and must change together with this one.
    const int pos12[10] = {16, 17, 18, 19, 22, 23, 40, 41, 30, 31};
    for (int i = 0; i < 10; ++i)
        s.pos12[size_t(i)] = Single_Shown(p.FormPos[size_t(pos12[i])]);
    // The columns: fixed by a front layout that names them.
    s.paperType = taxNum(v.I[kDmPaperType]);
    s.paperTypeEnabled = true;
    bool firm = false;
    // Only the enablings follow the front layout here; the stored column code is kept as it is,
    // while PrtTax_LayoutChosen replaces it.
    if (fixedColumns(s.front, firm)) {
        s.paperTypeEnabled = false;
        if (firm)
            s.honorificEnabled = false;
    }
    s.companyPrintEnabled = s.diagLayout == k::kGroupDiagnosisLayout;
    if (s.companyPrintEnabled)
        s.companyPrint = taxNum(v.I[k::c4::kMidoriChartInfo]);
    PrtTax_RegionRule(s, c);
    // The formats this workstation can use.
    if (!c.oldFamilyDb && !c.dosLayouts) {
        // With just one format usable, the rule runs again and overrides what was loaded: usage
        // becomes "0", the standard form "1" and the diagnosis layout "F-710".
        s.format = QStringLiteral("0");
        PrtTax_SindanRule(s, 0);
        s.formatEnabled = false;
    } else if (!c.oldFamilyDb || !c.dosLayouts) {
        // Exactly one of the two older formats is usable here. With the older database but no DOS
        // layouts the list offers 0 and 1, so a stored "2" is cleared and a stored "1" stays.
        const QString other = c.oldFamilyDb ? QStringLiteral("1;Ｗｉndows版LM-630/640シリーズ形式")
                                            : QStringLiteral("2;MS-DOS版LM-610/620シリーズ形式");
        s.formatItems = QStringLiteral("0;Ｗｉndows版LM-4300シリーズ形式\r\n") + other;
        // A stored format the shorter list lacks leaves nothing chosen.
        if (s.format != u"0" && !other.startsWith(s.format + u';'))
            s.format.clear();
        s.usageEnabled = false;
    }
    return s;
}

void PrtTax_RegionRule(PrtTaxSnapshot& s, const PrtTaxContext& c)
{
    const int r = taxVal(s.region); // not a number: 0
    // The tick is set before the call, so when PrtTax_BureauRule calls back here this branch is
    // skipped and the recursion ends. With bureau 4 and region "4" the tick goes on, the region
    // list is locked and keiPaper stays choosable; region "2" forces keiPaper to "1".
    if (r == c.bureau && s.bureau != u"1") {
        s.bureau = QStringLiteral("1");
        PrtTax_BureauRule(s, c);
    }
    s.keiPaperEnabled = r == 4;
    if (!s.keiPaperEnabled)
        s.keiPaper = QStringLiteral("1");
}

void PrtTax_BureauRule(PrtTaxSnapshot& s, const PrtTaxContext& c)
{
    if (s.bureau != u"1") {
        s.regionEnabled = true;
        return;
    }
    s.regionEnabled = false;
    // An empty region would read as 0, a possible code, so emptiness is tested separately from
    // negative values.
    if (s.region.isEmpty() || taxVal(s.region) < 0) {
        s.region = taxNum(c.bureau);
        PrtTax_RegionRule(s, c);
    }
}

void PrtTax_JaRule(PrtTaxSnapshot& s, const PrtTaxContext& c, int element)
{
    // The two JA choices exclude each other, and the one that changed clears the other. Element 6
    // changes neither and just refreshes the enablings below.
    if (element == 0 && s.jaOnly == u"1") {
        s.jaFirstEnabled = false;
        s.jaShared = QStringLiteral("0");
    } else if (element == 1) {
        s.jaFirstEnabled = s.jaShared == u"1";
        if (s.jaFirstEnabled)
            s.jaOnly = QStringLiteral("0");
    }
    s.jaTextEnabled = s.jaOnly == u"1" || s.jaShared == u"1";
    // Without the launcher the link stays disabled as the fill left it; enabling it here would let
    // PrtTax_Keys overwrite the stored link.
    if (c.launcher) {
        const bool link = s.jaOnly != u"1";
        s.linkFrameEnabled = s.linkEnabled = link;
        s.returnDirEnabled = link && taxVal(s.link) != 0;
    }
}

void PrtTax_LinkRule(PrtTaxSnapshot& s)
{
    // linkTag holds the last settled value, and 3 means both items are ticked. The item ticked
    // last is the one the Tag lacks: Tag "1" with link "3" gives "2", and Tag "2" gives "1". When
    // the two are equal the value passes unchanged.
    if (s.link != s.linkTag) {
        if (taxVal(s.link) == 3)
            s.linkTag = s.linkTag == u"1"   ? QStringLiteral("2")
                        : s.linkTag == u"2" ? QStringLiteral("1")
                                            : s.link;
        else
            s.linkTag = s.link;
        s.link = s.linkTag;
    }
    s.returnDirEnabled = taxVal(s.link) != 0;
}

void PrtTax_SindanRule(PrtTaxSnapshot& s, int element)
{
    const QString* values[5] = {&s.format, &s.usage, &s.limit, &s.stdForm, &s.honorificOn};
    if (element < 0 || element > 4 || values[element]->isEmpty())
        return; // nothing chosen in an option group
    // Read as a copy, because the nested rules below may change the value behind the pointer.
    const int v = taxVal(*values[element]);
    // The five enablings as they are now; a format or usage rule sets them afresh.
    bool usage = s.usageEnabled, limit = s.limitEnabled, style = s.styleEnabled, diag = s.diagEnabled,
         sched = s.schedEnabled;
    // Writes back the locals, including those a case left alone. Nested rules may store enablings
    // of their own, so a case that calls one before this must set each enabling that the nested
    // rule can change.
    const auto apply = [&] {
        s.usageEnabled = usage;
        s.limitEnabled = limit;
        s.styleEnabled = style;
        s.diagEnabled = diag;
        s.schedEnabled = sched;
    };
    switch (element) {
    case 0:
        if (v == 0) {
            setUsage(s, QStringLiteral("0"));
            s.diagTag = QStringLiteral("愛車診断");
            usage = false, limit = style = diag = sched = true;
        } else if (v == 1) {
            s.diagTag = QStringLiteral("愛車診断");
            usage = limit = true;
            if (s.usage == u"0")
                style = diag = sched = true;
            else if (s.usage == u"1")
                style = sched = true, diag = false;
            else if (s.usage == u"2")
                style = diag = sched = false;
        } else if (v == 2) {
            setLimit(s, QStringLiteral("0"));
            s.diagTag = QStringLiteral("DOS愛車診断");
            usage = limit = sched = false, style = diag = true;
        }
        apply();
        // Each format change returns to the standard form, whose rule picks the layout for the new
        // format: format "1" gives "F-7101 / F-7102".
        s.stdForm = QStringLiteral("1");
        PrtTax_SindanRule(s, 3);
        break;
    case 1:
        if (v == 1 || v == 2)
            setLimit(s, QStringLiteral("0"));
        style = sched = v != 2;
        diag = v == 0;
        // While the usage group is disabled, as under format 0, the enablings belong to the format
        // rule and a usage change must not alter them.
        if (v >= 0 && v <= 2 && s.usageEnabled)
            apply();
        break;
    case 2:
        if (v == 1)
            setUsage(s, QStringLiteral("0"));
        break;
    case 3:
        s.diagPanelEnabled = v == 0;
        if (v == 1) {
            // A format without a standard layout, such as an empty one, keeps the current
            // diagnosis layout.
            const QString standard = standardLayout(s.format);
            if (!standard.isEmpty())
                s.diagLayout = standard;
            s.companyPrint = QStringLiteral("0");
            s.companyPrintEnabled = false;
        }
        break;
    case 4:
        s.honorificEnabled = v != 0;
        break;
    }
}

void PrtTax_LayoutChosen(PrtTaxSnapshot& s, const PrtTaxContext& c, int panel, const QString& layout)
{
    if (panel == 0) {
        s.diagLayout = layout;
        s.companyPrintEnabled = layout == k::kGroupDiagnosisLayout;
        if (!s.companyPrintEnabled)
            s.companyPrint = QStringLiteral("0");
        return;
    }
    if (panel == 2) {
        s.back = layout;
        return;
    }
    s.front = layout;
    // The matching back has the same name with the first 表 turned into 裏. It is taken only if that
    // layout file exists; otherwise the back chosen before stays.
    const qsizetype at = layout.indexOf(u'表');
    if (at >= 0) {
        const QString back = QString(layout).replace(at, 1, u'裏');
        if (c.layoutExists && c.layoutExists(back))
            s.back = back;
    }
    s.paperTypeEnabled = true;
    // Cleared so that a column code from the previous front does not carry over; a layout that
    // fixes nothing leaves the choice open.
    s.paperType.clear();
    bool firm = false;
    if (const auto cols = fixedColumns(layout, firm)) {
        s.paperType = *cols;
        s.paperTypeEnabled = false;
        if (firm) {
            // Setting the value alone would leave the honorific field enabled; rule 4 disables it.
            s.honorificOn = QStringLiteral("0");
            PrtTax_SindanRule(s, 4);
        }
    }
}

QList<ini::ProfileKey> PrtTax_Keys(const PrtTaxSnapshot& s, bool nt)
{
    const settings::PrtIniSettings& p = prtIni();
    const QStringList& key = p.PrtIniKey4;
    QList<ini::ProfileKey> out;
    const auto put = [&out](const QString& section, const QString& name, const QString& v) {
        // A null string is written as an empty value, so a cleared choice still produces its key.
        out.push_back({section, name, v.isNull() ? QStringLiteral("") : v});
    };
    const auto lines = [&](int base, const QString& text) {
        // Each line gets its own key, the base name followed by 0 to 3, so the split has to yield
        // at least four entries even for shorter text.
        const QStringList l = Lines_Split(text, 4);
        for (int i = 0; i < 4; ++i)
            put(k::kCond4, key[base] + QString::number(i), l[i]);
    };
    lines(k::c4::kWeightTaxCompany, s.juryoLines);
    const std::pair<int, QString> rows[] = {
        {k::c4::kChubuOnePaper, s.keiPaper},  {k::c4::kWeightTaxStyle, s.region},
        {k::c4::kJibaiPaper, s.jaOnly},       {k::c4::kJibaiPaperJa, s.jaShared},
        {k::c4::kJaBranchNo, s.jaNo},         {k::c4::kJaCoopName, s.jaName},
        {k::c4::kPolicyHolder, s.contractor}, {k::c4::kRegNoNotPrinted, taxNum(taxVal(s.regNo) ^ 1)},
        {k::c4::kOrderNoOutside, s.orderNo},  {k::c4::kTallyPrintedOnly, s.tally},
        {k::c4::kEJibaiLink, s.link},         {k::c4::kDiagnosisLimit, s.limit},
        {k::c4::kVintraMode, s.format},       {k::c4::kUsageMode, s.usage},
        {k::c4::kStandardSheet, s.stdForm},   {k::c4::kDiagnosisLayout, s.diagLayout},
        {k::c4::kDmFrontLayout, s.front},     {k::c4::kDmBackLayout, s.back},
        {kDmHonorificOn, s.honorificOn},      {kDmHonorific, s.honorific},
        {kDmPaperType, s.paperType},          {k::c4::kJibaiPaperJaFirst, s.jaFirst},
        {k::c4::kRateKind, s.feeKind},        {k::c4::kTrailerTaxByHand, s.trailerTax},
        {k::c4::kZeroTaxPrint, s.zeroTax},
    };
    // The e-JiBAi link changes only through its own choice: while the group cannot be chosen (no launcher
    // here, JA papers only) the key keeps what the file holds.
    for (const auto& [index, value] : rows)
        if (index != k::c4::kEJibaiLink || s.linkEnabled)
            put(k::kCond4, key[index], value);
    lines(kDmCompany, s.dmLines);
    put(k::kCond4, key[k::c4::kMidoriChartInfo], s.companyPrint);
    put(k::kCond4, key[k::c4::kWeightTaxToolUrl], s.toolUrl);
    const std::pair<int, double> pos[] = {
        {8, s.pos7[0]},   {9, s.pos7[1]},   {10, s.pos7[2]},  {11, s.pos7[3]},  {14, s.pos11[0]},
        {15, s.pos11[1]}, {16, s.pos12[0]}, {17, s.pos12[1]}, {18, s.pos12[2]}, {19, s.pos12[3]},
        {22, s.pos12[4]}, {23, s.pos12[5]}, {24, s.pos11[2]}, {25, s.pos11[3]}, {30, s.pos12[8]},
        {31, s.pos12[9]}, {40, s.pos12[6]}, {41, s.pos12[7]},
    };
    for (const auto& [index, value] : pos)
        put(k::kPos, p.FormPosKey[index], Number_Text(value));
    // The papers of the diagnosis sheet and the direct mail follow their format and layouts.
    const QString shown[4] = {s.format, s.usage, s.limit, s.stdForm};
    const QString layouts[3] = {s.diagLayout, s.front, s.back};
    bool changed = false;
    // Compared as numbers, so a cleared choice counts as 0: a stored format 2 that the list lacked
    // is a change.
    for (int i = 0; i < 4; ++i)
        changed |= taxVal(shown[i]) != s.initialChoices[size_t(i)];
    for (int i = 0; i < 3; ++i)
        changed |= layouts[i] != s.initialLayouts[size_t(i)];
    if (changed)
        for (const QString& section : {k::kPaper, k::kPaperPreview}) {
            put(section, p.PaperDocKey[13], settings::SindanPaper_Entry(taxVal(s.format), s.front, nt));
            put(section, p.PaperDocKey[19], settings::DmPaper_Entry(s.front, nt));
        }
    return out;
}

bool PrtTax_Register(const PrtTaxSnapshot& s, ini::Baseline* opened)
{
    // The return folder is stored only after the write succeeded, so a failed registration leaves
    // it as it was.
    if (!PrtIni_WriteAndReload(PrtTax_Keys(s, settings::osInfo().OsPlatform == 2), kPrtTaxTitle, opened))
        return false;
    EJibaiDir_Store(s.returnDir);
    return true;
}

bool PrtTax_EJibaiMenusShown()
{
    // Both tests are needed: the settings can still hold a link kept from the file on a
    // workstation without the launcher. The link is tested first, which spares the disk lookups
    // when none is set.
    return prtIni().EJibaiLink() != 0 && PrtTaxContext::current().launcher;
}

} // namespace lm::setup
