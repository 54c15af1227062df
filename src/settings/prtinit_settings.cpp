/*
 * Loads the print settings from one ini file into a single shared object and adapts them to the
 * workshop they belong to. PrtIni_Read first splits the key lists, then runs the section readers,
 * which fetch entries by index into those lists. Their order matters, because later readers and
 * the closing steps test values that earlier ones stored. Loading also has effects outside the
 * object: it can write to the ini file, the registry, the system and base settings, and the layout
 * files. Layout files that cannot be updated and item lists that cannot be opened go into a load
 * report, and loading carries on.
 */
#include "settings/prtinit_settings.h"
#include "base/files.h"

#include "base/base_options.h"
#include "platform/registry/registry.h"
#include "settings/item_lists.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::settings
{

namespace
{

using K = KeyKind;

// The first member of a row is the index into PrtIniKey1, so a row must change together with the
// key list. The third and fourth members are the numeric and text defaults. A Skip row leaves its
// entry to other code, as with 2, whose lines readCond1 fetches once it knows whether leading
// blanks count.
constexpr KeyDef kCond1Defs[] = {
    {0, K::Int, 0, nullptr},
    {1, K::Int, 2, nullptr},
    {2, K::Skip, 0, nullptr}, // company lines, read with their own trimming
    {3, K::Int, 0, nullptr},
    {4, K::Int, 1, nullptr},
    {5, K::Int, 1, nullptr},
    {6, K::Int, 1, nullptr},
    {7, K::Int, 1, nullptr},
    {8, K::Int, 1, nullptr},
    {9, K::Int, 0, nullptr},
    {10, K::Int, 1, nullptr},
    {11, K::Int, 0, nullptr},
    {12, K::Int, 0, nullptr},
    {13, K::Int, 0, nullptr},
    {14, K::Int, 0, nullptr},
    {15, K::Int, 0, nullptr},
    {16, K::Int, 0, nullptr},
    {17, K::Int, 1, nullptr},
    {18, K::Int, 3, nullptr},
    {19, K::Int, 0, nullptr},
    {20, K::Int, 1, nullptr},
    {21, K::Int, 1, nullptr},
    {22, K::Int, 0, nullptr},
    {23, K::Int, 0, nullptr},
    {24, K::Int, 1, nullptr},
    {25, K::Text, 0, "良好"},
    {26, K::Text, 0, "良好"},
    {27, K::Text, 0, "良好"},
    {28, K::Text, 0, "ﾛｯｸ"},
    {29, K::Text, 0, "新品"},
    {30, K::Skip, 0, nullptr}, // not loaded
    {31, K::Int, 0, nullptr},
    {32, K::Int, 0, nullptr},
    {33, K::Int, 0, nullptr},
    {34, K::Int, 0, nullptr},
    {35, K::Skip, 0, nullptr}, // not loaded
    {36, K::Int, 0, nullptr},
    {37, K::Int, 0, nullptr},
    {38, K::Int, 1, nullptr},
    {39, K::Int, 1, nullptr},
    {40, K::Int, 0, nullptr},
    {41, K::Int, 0, nullptr},
    {42, K::Int, 0, nullptr},
    {43, K::Text, 0, "****"},
    {44, K::Int, 0, nullptr},
    {45, K::Int, 0, nullptr},
    {46, K::Int, 0, nullptr},
    {47, K::Stem, 10, nullptr},
    {48, K::Stem, 15, nullptr},
    {49, K::Stem, 10, nullptr},
    {50, K::Stem, 15, nullptr},
    {51, K::Stem, 10, nullptr},
    {52, K::Stem, 15, nullptr},
    {53, K::Stem, 10, nullptr},
    {54, K::Stem, 15, nullptr},
    {55, K::Stem, 10, nullptr},
    {56, K::Stem, 15, nullptr},
    {57, K::Int, 1, nullptr},
    {58, K::Int, 1, nullptr},
    {59, K::Text, 0, "点検者"},
    {60, K::Int, 0, nullptr},
    {61, K::Text, 0, ""},
    {62, K::Int, 0, nullptr},
    {63, K::Int, 0, nullptr},
    {64, K::Int, 1, nullptr},
    {65, K::Text, 0, "W"},
    {66, K::Int, -1, nullptr},
    {67, K::Int, 1, nullptr},
    {68, K::Int, 1, nullptr},
    {69, K::Int, 1, nullptr},
    {70, K::Text, 0, "作業者"},
    {71, K::Int, 0, nullptr},
    {72, K::Int, 0, nullptr},
    {73, K::Int, 2, nullptr},
    {74, K::Int, 0, nullptr},
    {75, K::Int, 0, nullptr},
    {76, K::Int, 0, nullptr},
    {77, K::Int, 0, nullptr},
    {78, K::Int, 1, nullptr},
    {79, K::Int, 1, nullptr},
    {80, K::Int, 0, nullptr},
    {81, K::Int, 0, nullptr},
    {82, K::Text, 0, "レ"},
    {83, K::Text, 0, "レ"},
    {84, K::Text, 0, "OS"},
    {85, K::Int, 0, nullptr},
    {86, K::Int, 0, nullptr},
    {87, K::Text, 0, "サクレム"},
    {88, K::Int, 1, nullptr},
    {89, K::Int, 0, nullptr},
    {90, K::Int, 0, nullptr},
    {91, K::Int, 0, nullptr},
    {92, K::Text, 0, ""},
    {93, K::Int, 0, nullptr},
    {94, K::Int, 0, nullptr},
    {95, K::Int, 0, nullptr},
    {96, K::Int, 0, nullptr},
    {97, K::Int, 0, nullptr},
    {98, K::Int, 0, nullptr},
    {99, K::Text, 0, "ダンプゼッケン"},
    {100, K::Int, 0, nullptr},
    {101, K::Text, 0, "速度抑制装置付き車"},
    {102, K::Int, 0, nullptr},
    {103, K::Int, 0, nullptr},
    {104, K::Text, 0, "上段に同じ"},
    {105, K::Int, 0, nullptr},
    {106, K::Text, 0, "------"},
    {107, K::Int, 0, nullptr},
    {108, K::Int, 0, nullptr},
    {109, K::Int, 0, nullptr}, // held as text too
    {110, K::Int, 0, nullptr},
    {111, K::Int, 1, nullptr},
    {112, K::Int, 0, nullptr},
    {113, K::Int, 0, nullptr},
    {114, K::Int, 0, nullptr},
    {115, K::Int, 0, nullptr},
    {116, K::Int, 0, nullptr},
    {117, K::Int, 0, nullptr},
    {118, K::Int, 0, nullptr},
    {119, K::Int, 0, nullptr},
    {120, K::Int, 0, nullptr},
    {121, K::Int, 99, nullptr},
    {122, K::Int, 0, nullptr},
    {123, K::Int, 99, nullptr},
    {124, K::Int, 0, nullptr},
    {125, K::Int, 0, nullptr},
    {126, K::Text, 0, "ﾚ"},
    {127, K::Int, 0, nullptr},
    {128, K::Int, 0, nullptr},
    {129, K::Int, 0, nullptr},
    {130, K::Int, 1, nullptr},
    {131, K::Text, 0, "目視良好"},
    {132, K::Int, 0, nullptr},
    {133, K::Int, 0, nullptr},
    {134, K::Int, 0, nullptr},
    {135, K::Int, 0, nullptr},
    {136, K::Int, 0, nullptr},
    {137, K::Text, 0, "別紙参照"},
    {138, K::Int, 0, nullptr},
    {139, K::Int, 0, nullptr},
    {140, K::Int, 0, nullptr},
};
// Indexes refer to PrtIniKey2. Rows 2, 3 and 37 are Skip because readCond2 reads them itself: 2
// depends on ProcessListKind, 3 on the leading-blanks flag, and 37 has a default known only at run
// time, which a constexpr table cannot hold.
constexpr KeyDef kCond2Defs[] = {
    {0, K::Int, 1, nullptr},      {1, K::Skip, 0, nullptr}, // not loaded
    {2, K::Skip, 0, nullptr},                               // read only with a process-information list
    {3, K::Skip, 0, nullptr},                               // company lines, read with their own trimming
    {4, K::Text, 0, ""},          {5, K::Int, 1, nullptr},   {6, K::Int, 1, nullptr},
    {7, K::Int, 1, nullptr},      {8, K::Int, 1, nullptr},   {9, K::Int, 0, nullptr},
    {10, K::Int, 0, nullptr},     {11, K::Text, 0, ""},      {12, K::Int, 1, nullptr},
    {13, K::Int, 1, nullptr},     {14, K::Int, 1, nullptr},  {15, K::Int, 0, nullptr},
    {16, K::Skip, 0, nullptr}, // not loaded
    {17, K::Skip, 0, nullptr}, // not loaded
    {18, K::Real, 0, nullptr},    {19, K::Real, 0, nullptr}, {20, K::Int, 1, nullptr},
    {21, K::Int, 1, nullptr},     {22, K::Int, 0, nullptr},  {23, K::Int, 0, nullptr},
    {24, K::Text, 0, "標準様式"}, {25, K::Real, 0, nullptr}, {26, K::Real, 0, nullptr},
    {27, K::Real, 0, nullptr},    {28, K::Real, 0, nullptr}, {29, K::Int, 0, nullptr},
    {30, K::Int, 0, nullptr},     {31, K::Int, 0, nullptr},  {32, K::Int, 1, nullptr},
    {33, K::Int, 1, nullptr},     {34, K::Text, 0, ""},      {35, K::Int, 0, nullptr},
    {36, K::Int, 1, nullptr},     {37, K::Skip, 0, nullptr}, // default: the common print font
    {38, K::Int, 0, nullptr},     {39, K::Int, 1, nullptr},  {40, K::Int, 1, nullptr},
    {41, K::Long, 0, nullptr},    {42, K::Int, 0, nullptr},  {43, K::Int, 0, nullptr},
    {44, K::Int, 0, nullptr},     {45, K::Int, 0, nullptr},  {46, K::Int, 0, nullptr},
    {47, K::Int, 0, nullptr},     {48, K::Int, 1, nullptr},  {49, K::Int, 0, nullptr},
    {50, K::Int, 0, nullptr},     {51, K::Int, 0, nullptr},  {52, K::Int, 1, nullptr},
    {53, K::Int, 1, nullptr},     {54, K::Int, 0, nullptr},  {55, K::Int, 0, nullptr},
    {56, K::Int, 1, nullptr},     {57, K::Int, 0, nullptr},  {58, K::Int, 1, nullptr},
    {59, K::Int, 1, nullptr},     {60, K::Int, 1, nullptr},  {61, K::Int, 0, nullptr},
    {62, K::Int, 0, nullptr},     {63, K::Int, 1, nullptr},  {64, K::Int, 0, nullptr},
    {65, K::Int, 0, nullptr},     {66, K::Int, 1, nullptr},  {67, K::Int, 0, nullptr},
    {68, K::Int, 0, nullptr},
};
// Indexes refer to PrtIniKey4. The table starts at 28 because readCond4 reads 0 to 27 directly,
// and it also fetches 54 to 67, 70 to 73 and 78 to 86 itself. Rows are not in numeric order (49
// sits between 39 and 40), so look at the first member and never at the row's position.
constexpr KeyDef kCond4Defs[] = {
    {28, K::Skip, 0, nullptr}, // not loaded
    {29, K::Int, 0, nullptr},
    {30, K::Int, -1, nullptr},
    {31, K::Skip, 0, nullptr}, // not loaded
    {32, K::Int, 0, nullptr},
    {33, K::Int, 0, nullptr},
    {34, K::Text, 0, ""},
    {35, K::Text, 0, ""},
    {36, K::Int, 0, nullptr},
    {37, K::Int, 1, nullptr},
    {38, K::Int, 0, nullptr},
    {39, K::Int, 1, nullptr},
    {49, K::Int, 0, nullptr},
    {40, K::Int, 0, nullptr},
    {41, K::Int, 0, nullptr},
    {42, K::Int, 0, nullptr},
    {43, K::Int, 1, nullptr},
    {44, K::Text, 0, "標準様式"},
    {45, K::Text, 0, "ご利用回数は？"},
    {46, K::Text, 0, "初めてです！"},
    {47, K::Int, 1, nullptr},
    {48, K::Text, 0, "様"},
    {50, K::Int, 0, nullptr},
    {76, K::Int, 0, nullptr},
    {51, K::Int, 1, nullptr},
    {52, K::Int, 0, nullptr},
    {53, K::Int, 0, nullptr},
    {68, K::Int, 0, nullptr},
    {77, K::Text, 0, "https://www.jaspa.or.jp/member/weight-tax/"},
    {69, K::Int, 0, nullptr},
    {74, K::Text, 0, "委任状"},
    {73, K::Skip, 0, nullptr}, // default: the value of 委任状
    {75, K::Text, 0, "申請依頼書"},
    {87, K::Int, 1, nullptr},
};

QString layoutPath(const QString& name)
{
    // Takes the bare layout name and adds the extension here, so F-610 becomes F-610.txt in
    // PosDir. Passing a name that already ends in .txt would double the extension.
    return cfgpath::join(paths().PosDir, name + QStringLiteral(".txt"));
}

// Company lines keep their leading blanks when the section's 事業場の頭SP有効 is set.
QStringList companyLines(IniReader& ini, const QString& section, const QString& stem, bool keepLeading)
{
    return ini.lines(section, stem, 5, QString(), keepLeading);
}

bool anyLineContains(const QStringList& lines, const QString& text)
{
    // QString::contains returns true for an empty search text, so without the first test an empty
    // name would match as soon as there is one line.
    return !text.isEmpty() &&
           std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
}

// Adds items to a layout file through the print layer. A layout file that cannot be read or updated
// (missing, malformed) is reported and left as it is; the load goes on.
bool addLayoutItems(const LayoutItemAdder& addItems, const QString& name, const QString& itemName,
                    const QStringList& lines, LoadReport& report)
{
    // The caller gets false both when the print layer returns false and when it throws. The report
    // is what tells the two apart, since it gains an entry only for an exception.
    try {
        return addItems(name, itemName, lines);
    } catch (const std::exception& e) {
        report.addFailure(name + QStringLiteral(".txt: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// Step A: the older record-book layouts get their inspector items.
void addInspectorItems(PrtIniSettings& p, LoadReport& report, const LayoutItemAdder& addItems)
{
    const int kind = p.KirokuboKind();
    // Needs record-book kind 0 or 13, the inspector flag at 1, a version below 2 and a usable
    // adder. applyCond1Rules has already cleared the flag for the other kinds, so this runs after
    // it.
    if (!(kind == 0 || kind == 13) || p.cond1.I[prtinit::c1::kInspectorColumn] != 1 ||
        p.KirokuboVersion() >= 2 || !addItems)
        return;
    // Version 1 works on the (新) files, for example 記録簿(別表6)(新), while lower versions use the
    // plain names.
    const QString suffix = p.KirokuboVersion() == 1 ? QStringLiteral("(新)") : QString();
    for (const char* base : {"記録簿(別表6)", "記録簿(別表4)", "記録簿(別表3)"}) {
        const QString name = QString::fromUtf8(base) + suffix;
        // A layout that is not installed is passed over here, so it does not show up in the report
        // as a failure.
        if (!QFileInfo::exists(layoutPath(name)))
            continue;
        // One successful addition to any of the layouts is enough to clear the flag. The flag was
        // tested once before the loop, so the remaining items and layouts are still handled after
        // it drops to 0. The change is made in memory and is not written to the ini here.
        if (addLayoutItems(addItems, name, QStringLiteral("点検者"),
                           {QStringLiteral("点検者                  , 9,   11.5,  388.4")}, report))
            p.cond1.I[prtinit::c1::kInspectorColumn] = 0;
        if (addLayoutItems(addItems, name, QStringLiteral("点検者1"),
                           {QStringLiteral("点検者1                 , 9,   23.5,  388.4")}, report))
            p.cond1.I[prtinit::c1::kInspectorColumn] = 0;
    }
}

// Overrides loaded values that do not fit the record-book kind, its version or the system
// settings. It runs after the kind is final, and it relies on sysIni() already holding its values,
// because PrtIni_Read does not load them.
void applyCond1Rules(PrtIniSettings& p)
{
    SectionValues& v = p.cond1;
    SysIniSettings& sys = sysIni();
    const int kind = p.KirokuboKind();
    const int hhc = sys.HhcType();
    // For these three types the flag is forced to 1 whatever the ini says.
    if (hhc == 0 || hhc == 5 || hhc == 6)
        v.I[prtinit::c1::kWorkOrderHandwritten] = 1;
    // Timing 3 is accepted from version 2 upwards; below that it falls back to 0. The next rule
    // then drops any positive timing when the type is 0, so there a stored 1 or 2 also ends as 0.
    if (p.KirokuboVersion() < 2 && v.I[prtinit::c1::kPadPrintTiming] == 3)
        v.I[prtinit::c1::kPadPrintTiming] = 0;
    if (hhc == 0 && v.I[prtinit::c1::kPadPrintTiming] > 0)
        v.I[prtinit::c1::kPadPrintTiming] = 0;
    // This changes the shared system settings, not just the print settings: other users of
    // sysIni() see the new order titles and the length of 12 from here on.
    if (v.I[prtinit::c1::kUnlinkedOrderNo] == 1) {
        sys.key.S[sysinit::kOrderTitleLong] = QStringLiteral("受注番号");
        sys.key.S[sysinit::kOrderTitleShort] = QStringLiteral("受注番号");
        sys.key.I[sysinit::kOrderDigits] = 12;
    }
    if (!(kind == 0 || kind == 13))
        v.I[prtinit::c1::kInspectorColumn] = 0;
    if (!(kind == 0 || kind == 3 || kind == 8 || kind == 13 || kind == 17))
        v.I[prtinit::c1::kProximityNoiseTitle] = 0;
    // -1 means that no choice has been made yet. It becomes 1 for kind 8 and 0 for other kinds,
    // while a stored 0 or 1 is kept.
    if (v.I[prtinit::c1::kUsedNewPlateLine] == -1)
        v.I[prtinit::c1::kUsedNewPlateLine] = kind == 8 ? 1 : 0;
    if (sys.MonoPrint() != 0)
        v.I[prtinit::c1::kChiefNameRed] = v.I[prtinit::c1::kRequestRed] =
            v.I[prtinit::c1::kChiefNameAlwaysRed] = 0;
    // The flag survives for kinds 0, 2, 3, 4, 7 to 11, 13 and 14. The range tests also catch
    // negative and newly added kinds, so a kind above 14 needs a change here before it can use the
    // flag.
    if (kind == 1 || kind == 5 || kind == 6 || kind == 12 || kind < 0 || kind > 14)
        v.I[prtinit::c1::kClientSameAsUser] = 0;
    // Tests for exactly 1, unlike the rule for the red flags above, which reacts to any nonzero
    // value. A value of 2 would clear the red flags and leave this one alone.
    if (sys.MonoPrint() == 1)
        v.I[prtinit::c1::kUpperHalfMono] = 0;
    // An ini entry is a single line, so the text carries the word vbNewLine where a line break
    // belongs. The built-in text used for an empty entry already contains real line breaks.
    v.S[prtinit::c1::kSmtRunningTest].replace(QStringLiteral("vbNewLine"), QStringLiteral("\r\n"));
    if (v.S[prtinit::c1::kSmtRunningTest].isEmpty())
        v.S[prtinit::c1::kSmtRunningTest] = builtInRunningTestText();
    v.S[prtinit::c1::kCompletionTimePrint] = QString::number(v.I[prtinit::c1::kCompletionTimePrint]);
}

void readCond1(PrtIniSettings& p, IniReader& ini, const LayoutItemAdder& addItems)
{
    const QStringList& k = p.PrtIniKey1;
    // Must come before the company lines, because it loads the flag that decides whether their
    // leading blanks are kept.
    readSection(ini, prtinit::kCond1, k, kCond1Defs, p.cond1);
    p.KirokuboCompany =
        companyLines(ini, prtinit::kCond1, k[2], p.cond1.I[prtinit::c1::kCompanyLeadingBlanks] != 0);
    // A company line naming this firm forces kind 12 and stores it in the ini, so the next load
    // starts with it. It has to happen before applyCond1Rules: with kind 12 the rules clear the
    // inspector column, the proximity noise title and the client-same-as-user flag.
    if (anyLineContains(p.KirokuboCompany, prtinit::kKind12Firm) && p.KirokuboKind() != 12) {
        p.cond1.I[prtinit::c1::kKirokuboKind] = 12;
        ini.write(prtinit::kCond1, k[0], QStringLiteral("12"));
    }
    applyCond1Rules(p);
    addInspectorItems(p, ini.report(), addItems);
    p.BodyName = ini.text(prtinit::kCond1, prtinit::kBodyKey, QString());
    // An absent or blank name is replaced by the built-in one and saved, so the entry can be found
    // and edited in the ini afterwards. This comes before the name is searched for in the company
    // lines.
    if (p.BodyName.isEmpty()) {
        p.BodyName = prtinit::kBodyName;
        ini.write(prtinit::kCond1, prtinit::kBodyKey, prtinit::kBodyName);
    }
    p.UserVariantA = anyLineContains(p.KirokuboCompany, p.BodyName);
    // Written on a match only; without one the stored registry value stays as it was.
    if (p.UserVariantA)
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DispType"), QStringLiteral("0"));
    // Half-width and full-width characters have different codes and contains does not equate them,
    // so both spellings are tried.
    p.UserVariantB = anyLineContains(p.KirokuboCompany, prtinit::kDealerHalfWidth) ||
                     anyLineContains(p.KirokuboCompany, prtinit::kDealerFullWidth);
    // readCond2 tests this value, so readCond1 has to run first.
    p.ProcessListKind = ini.integer(prtinit::kCond1, prtinit::kProcessListKind, 0);
}

void readCond2(PrtIniSettings& p, IniReader& ini)
{
    SectionValues& v = p.cond2;
    const QStringList& k = p.PrtIniKey2;
    readSection(ini, prtinit::kCond2, k, kCond2Defs, v);
    // These fixed values, like the edition and distance title below, are assigned after
    // readSection so that nothing it loads can replace them.
    v.I[prtinit::c2::kWeightAfterCertificate] = 0;
    // Without a process list the ini is not consulted and the flag is 0, even if the entry holds
    // 1.
    v.I[prtinit::c2::kDeleteAfterCertificate] =
        p.ProcessListKind != 0 ? ini.integer(prtinit::kCond2, k[2], 0) : 0;
    p.HotekiCompany = companyLines(ini, prtinit::kCond2, k[3], v.I[prtinit::c2::kCompanyLeadingBlanks] != 0);
    v.I[prtinit::c2::kCertificateEdition] = 1;
    v.I[prtinit::c2::kDistanceTitle] = 0;
    // The two options exclude each other and the test print wins: 1 and 1 becomes 1 and 0.
    if (v.I[prtinit::c2::kTestPrint] == 1 && v.I[prtinit::c2::kTestPrintButtonAlways] == 1)
        v.I[prtinit::c2::kTestPrintButtonAlways] = 0;
    if (sysIni().MonoPrint() != 0)
        v.I[prtinit::c2::kLastApplicationColour] = v.I[prtinit::c2::kIssueNoColour] = 0;
    v.S[prtinit::c2::kCertificateFont] = ini.text(prtinit::kCond2, k[37], sysIni().PrintFont);
}

void readCond3(PrtIniSettings& p, IniReader& ini)
{
    // Keys were appended kind by kind, so the remainder by kHotekiFieldCount is the field's
    // position within its kind. Position 20 defaults to 1 in each kind and the others to 0. The
    // constant must therefore equal the number of names in kHotekiFields, or the default of 1
    // lands on the wrong fields.
    for (int i = 0; i < prtinit::kHotekiPrtKeyCount; ++i)
        p.HotekiPrtFlag[i] =
            ini.integerGet(prtinit::kCond3, p.HotekiPrtKey[i], i % prtinit::kHotekiFieldCount == 20 ? 1 : 0);
}

// Reads twelve consecutive keys beginning at first: the two calls cover 3 to 14 and 15 to 26.
// Inserting a key inside either block shifts the meaning of all the keys after it.
void readOcrSet(OcrPrintSet& s, IniReader& ini, const QStringList& k, int first, int fixedMid,
                int digitModeDefault)
{
    s.Style = ini.integer(prtinit::kCond4, k[first], 0);
    s.ChassisDigitMode = ini.integer(prtinit::kCond4, k[first + 1], digitModeDefault);
    s.ChassisDigits = ini.integer(prtinit::kCond4, k[first + 2], 7);
    s.ChassisForm = ini.integer(prtinit::kCond4, k[first + 3], 2);
    s.MidStyle = ini.integer(prtinit::kCond4, k[first + 4], 0);
    s.MidChassisDigitMode = ini.integer(prtinit::kCond4, k[first + 5], 1);
    // Comes from the caller and has no ini entry; the sets use 23 and 20.
    s.MidFixed = fixedMid;
    s.MidChassisForm = ini.integer(prtinit::kCond4, k[first + 6], 0);
    s.CityForm = ini.integer(prtinit::kCond4, k[first + 7], 0);
    s.RegistrationForm = ini.integer(prtinit::kCond4, k[first + 8], 1);
    s.OfficeName = ini.text(prtinit::kCond4, k[first + 9], QString());
    s.Font = ini.text(prtinit::kCond4, k[first + 10], QStringLiteral("OCR丸ｺﾞｼｯｸP改"));
    s.ChassisDigitsOnly = ini.integer(prtinit::kCond4, k[first + 11], 0);
}

// Step B: the application-request layout follows the power-of-attorney layout.
void settleRequestLayout(PrtIniSettings& p)
{
    SectionValues& v = p.cond4;
    // The request form defaults to the power-of-attorney flag, so when that flag is 1 a missing
    // entry also gives 1 and ends here. Going on takes a 0 from the ini itself.
    if (v.S[prtinit::c4::kPowerOfAttorneyLayout].isEmpty() || v.I[prtinit::c4::kPowerOfAttorney] != 1 ||
        v.I[prtinit::c4::kRequestForm] != 0)
        return;
    // replace works in place, so it is applied to a copy and the power-of-attorney name stays
    // intact. 委任状A gives 申請依頼書A; a name without 委任状 comes out unchanged.
    v.S[prtinit::c4::kRequestLayout] = QString(v.S[prtinit::c4::kPowerOfAttorneyLayout])
                                           .replace(QStringLiteral("委任状"), QStringLiteral("申請依頼書"));
    // Copies only when the request layout does not exist yet, so one that has been edited is not
    // overwritten by the next load.
    if (!QFileInfo::exists(layoutPath(v.S[prtinit::c4::kRequestLayout])))
        QFile::copy(layoutPath(v.S[prtinit::c4::kPowerOfAttorneyLayout]),
                    layoutPath(v.S[prtinit::c4::kRequestLayout]));
}

void readCond4(PrtIniSettings& p, IniReader& ini)
{
    SectionValues& v = p.cond4;
    const QStringList& k = p.PrtIniKey4;
    p.OcrCompany = ini.lines(prtinit::kCond4, k[0], 7, QString(), true);
    p.ExamineeName = ini.lines(prtinit::kCond4, k[1], 2, QString());
    p.ExamineeAddress = ini.lines(prtinit::kCond4, k[2], 2, QString());
    p.AttorneyName = ini.lines(prtinit::kCond4, k[70], 2, QString());
    p.AttorneyAddress = ini.lines(prtinit::kCond4, k[71], 2, QString());
    readOcrSet(p.OcrPrtSet[0], ini, k, 3, 23, 0);
    readOcrSet(p.OcrPrtSet[1], ini, k, 15, 20, 2);
    // The settings object outlives a load, so without the clear a second load would append another
    // nine presets to the first nine.
    p.OcrCertPresets.clear();
    for (int i = 78; i <= 86; ++i)
        p.OcrCertPresets.append(ini.text(prtinit::kCond4, k[i], QString()));
    p.WeightTaxCompany = ini.lines(prtinit::kCond4, k[27], 5, QString(), true);
    readSection(ini, prtinit::kCond4, k, kCond4Defs, v);
    // Read after readSection because its default is the power-of-attorney flag loaded there.
    // settleRequestLayout below tests both, so it has to follow this line.
    v.I[prtinit::c4::kRequestForm] = ini.integer(prtinit::kCond4, k[73], v.I[prtinit::c4::kPowerOfAttorney]);
    if (v.S[prtinit::c4::kDiagnosisLayout] != prtinit::kGroupDiagnosisLayout)
        v.I[prtinit::c4::kMidoriChartInfo] = 0;
    settleRequestLayout(p);
    // Two parallel blocks of seven keys: set s takes 54 + s and 61 + s, so s = 2 reads keys 56 and
    // 63.
    for (int s = 0; s < 7; ++s) {
        p.OcrRemarkExaminee[s][0] = ini.integer(prtinit::kCond4, k[54 + s], 1);
        p.OcrRemarkExaminee[s][1] = ini.integer(prtinit::kCond4, k[61 + s], 1);
    }
    p.DmCompany = ini.lines(prtinit::kCond4, k[72], 4, QString(), true);
}

void readPositions(PrtIniSettings& p, IniReader& ini)
{
    for (int i = 0; i < 54; ++i) {
        // The same key name is used in both sections, one for printing and one for the preview.
        p.KirokuboPos[i] = float(ini.real(prtinit::kPos, p.KirokuboPosKey[i], 0));
        p.KirokuboPosPv[i] = float(ini.real(prtinit::kPosPreview, p.KirokuboPosKey[i], 0));
    }
    for (int i = 0; i < 56; ++i) {
        // These eight slots are not read from the ini and keep whatever value they had.
        if (i == 6 || i == 7 || (i >= 32 && i <= 37))
            continue;
        const QString& key = p.FormPosKey[i];
        if (i >= 2 && i <= 5)
            p.FormPos[i] = float(ini.realPos(prtinit::kPos, key, 0));
        else if (i == 40 || i == 41)
            p.FormPos[i] = float(ini.real(prtinit::kPos, key, p.FormPos[i - 18]));
        else
            p.FormPos[i] = float(ini.real(prtinit::kPos, key, 0));
    }
    for (int i = 0; i < 22; ++i) {
        p.PrtScale[i] = float(ini.real(prtinit::kScale, p.ScaleKey[i], 100));
        p.PrtScalePv[i] = float(ini.real(prtinit::kScalePreview, p.ScaleKey[i], 100));
    }
    p.PaperPrinterName = ini.text(prtinit::kPaper, prtinit::kPrinterNameKey, QStringLiteral("NotFound"));
    p.PaperPrinterNamePv =
        ini.text(prtinit::kPaperPreview, prtinit::kPrinterNameKey, QStringLiteral("NotFound"));
}

void finalAdjustments(PrtIniSettings& p)
{
    if (sysIni().HhcType() == 0)
        p.cond1.I[prtinit::c1::kWorkOrderHandwritten] = 1;
    // Parts filled in by hand switch off the parts slip, whatever was stored for it.
    if (p.cond1.I[prtinit::c1::kPartsHandwritten] == 1)
        p.cond1.I[prtinit::c1::kPartsSlipPrint] = 0;
    QString& code = p.cond2.S[prtinit::c2::kWorkshopCode];
    // Drops the first character and keeps at most eight: A123456789 becomes 12345678. An empty
    // code becomes an eight-character blank form with its hyphen. The step is not repeatable,
    // since a second pass would cut another character, so it must run once on a freshly read code.
    code = code.isEmpty() ? QStringLiteral("  -     ") : code.mid(1, 8);
}

// C.1 to C.3: the default layout names become the layouts that fit this workshop.
void resolveLayoutNames(PrtIniSettings& p, LoadReport& report, const LayoutItemAdder& addItems)
{
    QString& reg = p.cond2.S[prtinit::c2::kRegisterLayout];
    // The register flags are adjusted only while the name is still the default. A layout chosen by
    // the user keeps its name and the loaded flags.
    if (reg == QStringLiteral("標準様式")) {
        if (sysIni().JurisdictionBureau() == 0) {
            reg = QStringLiteral("台帳(北海道)");
            p.cond2.I[prtinit::c2::kSubtotalPrint] = 0;
            p.cond2.I[prtinit::c2::kStandardForm] = 0;
        } else {
            reg = QStringLiteral("F-610");
            p.cond2.I[prtinit::c2::kSubtotalPrint] = 1;
        }
    }
    QString& diag = p.cond4.S[prtinit::c4::kDiagnosisLayout];
    if (diag == QStringLiteral("標準様式")) {
        const char* byMode[] = {"F-710", "F-7101 / F-7102", "DOS愛車診断(汎用)"};
        // Modes 0, 1 and 2 pick the entry of the same position. The range test guards the array,
        // and with another mode the default name stays.
        if (p.VintraMode() >= 0 && p.VintraMode() <= 2)
            diag = QString::fromUtf8(byMode[p.VintraMode()]);
    } else if (diag == prtinit::kGroupDiagnosisLayout && addItems && QFileInfo::exists(layoutPath(diag))) {
        // The result is not needed, because a failure is already in the report and the layout name
        // stays valid either way.
        addLayoutItems(addItems, diag, QStringLiteral("会社名4"),
                       {QStringLiteral("会社名1            , 10,  230.0,   14.0,   50"),
                        QStringLiteral("会社名2            , 10,  230.0,   17.5,   50"),
                        QStringLiteral("会社名3            , 10,  230.0,   21.0,   50"),
                        QStringLiteral("会社名4            , 10,  230.0,   24.5,   50")},
                       report);
    }
    QString& front = p.cond4.S[prtinit::c4::kDmFrontLayout];
    QString& back = p.cond4.S[prtinit::c4::kDmBackLayout];
    // Both names must still be their defaults. If either one has been changed, the pair is left
    // alone, so front and back are not mixed from different sources.
    if (front == QStringLiteral("ご利用回数は？") && back == QStringLiteral("初めてです！")) {
        // Entry 19 of the paper table decides for both sides together: a width of 151.0 takes the
        // 縦2列 pair, 150.9 the 縦1列 pair. PrtIni_Read calls PaperSize_Set before this.
        const bool wide = paperSizeTbl()[19].Width >= 151.0f;
        front = wide ? QStringLiteral("DM表面(縦2列)") : QStringLiteral("DM表面(縦1列)");
        back = wide ? QStringLiteral("DM裏面(縦2列)") : QStringLiteral("DM裏面(縦1列)");
    }
}

// C.4: the number of records of an item list (two comma-separated fields per record); -1 when missing.
int countItemRecords(const QString& path)
{
    // Counts non-blank lines without checking their fields. A file that opens but is empty gives
    // 0, which keeps it distinct from the -1 for one that cannot be opened.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    // trimmed also removes the carriage return of Windows line ends, so a blank line does not
    // count: "a,b\r\n\r\nc,d\r\n" splits into four pieces and gives 2.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            ++count;
    return count;
}

void countItems(PrtIniSettings& p, LoadReport& report)
{
    // Uses are numbered from 1, so slot 0 of MarkItemCount is not set here.
    for (int use = 1; use <= 4; ++use) {
        const QString name = itemListName(use, p.KirokuboVersion(), p.KirokuboKind());
        const QString path = itemListPath(paths().DataDir, name + QStringLiteral(".tbl"));
        const int n = countItemRecords(path);
        if (n < 0)
            report.add(path, QString(), QString(), QStringLiteral("(missing)"));
        // A list that could not be opened is stored as 0, so readers of the count do not meet the
        // -1.
        p.MarkItemCount[use] = std::max(n, 0);
    }
    // Version 2 and above looks for 記録簿(二輪)*.txt, lower versions for 記録簿(別表5)*.txt.
    const QString pattern =
        QStringLiteral("記録簿(%1)*.txt")
            .arg(p.KirokuboVersion() > 1 ? QStringLiteral("二輪") : QStringLiteral("別表5"));
    p.NirinLayoutExists = Folder_HasFile(paths().PosDir, pattern);
}

} // namespace

// The object is created on the first call and lives until the program ends. A reload overwrites it
// in place, so references stay valid but see the new values.
PrtIniSettings& prtIni()
{
    static PrtIniSettings p;
    return p;
}

// Three lines joined by the same line breaks that applyCond1Rules produces from vbNewLine. The
// gaps are full-width spaces and belong to the text.
QString builtInRunningTestText()
{
    const QString sp3 = QStringLiteral("　　　");
    return QStringLiteral("基準車(ナンバー") + QString(10, QChar(0x3000)) + QStringLiteral("誤差") + sp3 +
           QStringLiteral("㎞/h)と") + QStringLiteral("\r\n") +
           QStringLiteral("併走し、検査車が40㎞/hで合図した時、基準車は") + QStringLiteral("\r\n") + sp3 +
           QStringLiteral("㎞/hであった。よって誤差は") + sp3 + QStringLiteral("㎞/hである。");
}

void PrtIni_Read(const LayoutItemAdder& addItems)
{
    LoadReport report;
    runLoad(report, [&] {
        PrtIniSettings& p = prtIni();
        IniReader ini(cfgpath::join(paths().DataDir, prtinit::kFileName), report);

        p.PrtIniKey1 = splitKeys(prtinit::kPrtIniKey1List);
        p.PrtIniKey2 = splitKeys(prtinit::kPrtIniKey2List);
        // The kind and field names are appended below, so an earlier load's keys must go first.
        // The field loop is the inner one, which is the order readCond3 counts on.
        p.HotekiPrtKey.clear();
        for (const QString& kind : prtinit::kHotekiKinds)
            for (const QString& field : splitKeys(prtinit::kHotekiFields))
                p.HotekiPrtKey.append(kind + field);
        p.PrtIniKey4 = splitKeys(prtinit::kPrtIniKey4List);
        p.KirokuboPosKey = splitKeys(prtinit::kKirokuboPosKeyList);
        p.FormPosKey = splitKeys(prtinit::kFormPosKeyList);
        p.ScaleKey = splitKeys(prtinit::kScaleKeyList);
        p.PaperDocKey = splitKeys(prtinit::kPaperDocKeyList);

        // The readers index the key lists filled above. The first must precede the second, which
        // needs ProcessListKind.
        readCond1(p, ini, addItems);
        readCond2(p, ini);
        readCond3(p, ini);
        readCond4(p, ini);
        readPositions(p, ini);
        PaperSize_Set(0, false, report);
        PaperSize_Set(-1, true, report);
        finalAdjustments(p);
        // Copies the two era modes into the base options, so this has to wait until both sections
        // are read.
        baseOptions().EraPrintMode = p.cond1.I[prtinit::c1::kEraPrintMode];
        baseOptions().HotekiEraPrintMode = p.cond2.I[prtinit::c2::kEraPrintMode];
        // Runs after readCond2 and readCond4, which load the names it replaces, and after the
        // paper sizes, whose table it consults.
        resolveLayoutNames(p, report, addItems);
        countItems(p, report);
    });
}

} // namespace lm::settings
