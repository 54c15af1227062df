/*
 * Moves the basic print settings between memory, the screen's snapshot and PRTINIT.ini.
 * PrtBasic_Fill and PrtBasic_Keys share one table that ties each [印字条件1] key to its source, so a
 * value is written from the place it was filled into; positions and scales are handled beside the
 * table. PrtBasic_Register compares the edition ticks with the tags kept at filling. An unchanged
 * edition, or a database on another PC, takes the plain write, while a changed one also converts
 * the stored marks inside the file write. When the conversion is refused, the remaining settings
 * are still registered by the plain write.
 */
#include "setup/prtini_basic.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "masters/set_convert.h"
#include "platform/ini/ini_file.h"
#include "print/layout_file.h"
#include "settings/prtinit_settings.h"
#include "settings/registration.h"
#include "settings/sysinit_settings.h"
#include "setup/mark_convert.h"
#include "setup/meas_file.h"
#include "setup/prtini_common.h"

#include <cmath>

namespace lm::setup
{

namespace
{

using settings::prtIni;
namespace k1 = settings::prtinit;

// Where a [印字条件1] key's value comes from.
enum class Src {
    Kind,
    Version,
    Company,
    Lv1,
    Lv3,
    Lv4,
    Combo0,
    Combo1,
    Combo3,
    Text1,
    Text2,
    // Values the snapshot carries without going through controlValue: KirokuboSkrText, and
    // IndexListKind for the row whose key is -1.
    Memory,
    Option,
    Lines
};
// The order has to match the on[] array in PrtBasic_Keys, which is indexed with these values.
enum Opt { ItemsLayout, RepairColour, InspectorColour, EraStyle };

struct Row {
    int key; // index of PrtIniKey1 (-1 for the literal process-list key)
    Src src;
    int index; // control index, option number, or line count
};

// The keys of [印字条件1] in the order the registration writes them.
const Row kRows[] = {
    {0, Src::Kind, 0},
    {1, Src::Version, 0},
    {2, Src::Company, 5},
    {3, Src::Combo1, 0},
    {4, Src::Combo1, 1},
    {5, Src::Lv1, 0},
    {6, Src::Lv1, 1},
    {57, Src::Lv1, 2},
    {7, Src::Lv1, 3},
    {8, Src::Lv1, 4},
    {9, Src::Combo1, 2},
    {10, Src::Lv1, 6},
    {11, Src::Combo1, 4},
    {12, Src::Combo1, 5},
    {13, Src::Combo1, 6},
    {14, Src::Combo1, 7},
    {15, Src::Combo1, 8},
    {16, Src::Combo1, 9},
    {17, Src::Combo1, 10},
    {18, Src::Combo1, 11},
    {19, Src::Lv1, 17},
    {20, Src::Lv1, 18},
    {21, Src::Lv1, 19},
    {22, Src::Lv1, 20},
    {23, Src::Lv1, 21},
    {24, Src::Lv1, 22},
    {25, Src::Text1, 4},
    {26, Src::Text1, 5},
    {27, Src::Text1, 6},
    {28, Src::Text1, 7},
    {29, Src::Text1, 8},
    {31, Src::Lv3, 0},
    {32, Src::Lv3, 1},
    {33, Src::Lv3, 2},
    {34, Src::Lv3, 3},
    {36, Src::Lv3, 5},
    {37, Src::Lv3, 6},
    {38, Src::Lv3, 7},
    {39, Src::Lv3, 8},
    {40, Src::Lv3, 9},
    {41, Src::Lv3, 10},
    {42, Src::Lv3, 11},
    {43, Src::Text2, 0},
    {44, Src::Lv3, 12},
    {45, Src::Lv3, 13},
    {46, Src::Lv3, 14},
    {62, Src::Lv3, 17},
    {63, Src::Lv3, 18},
    {64, Src::Lv1, 23},
    {65, Src::Text2, 3},
    {66, Src::Lv3, 19},
    {67, Src::Lv3, 20},
    {68, Src::Lv3, 21},
    {71, Src::Combo1, 3},
    {72, Src::Lv3, 23},
    {77, Src::Lv3, 27},
    {78, Src::Lv3, 28},
    {79, Src::Lv3, 24},
    {80, Src::Lv3, 25},
    {81, Src::Lv3, 26},
    {82, Src::Text2, 5},
    {83, Src::Text2, 6},
    {84, Src::Text2, 7},
    {85, Src::Combo3, 0},
    {86, Src::Combo3, 1},
    {87, Src::Memory, 0},
    {88, Src::Lv3, 29},
    {89, Src::Lv3, 30},
    {90, Src::Lv3, 31},
    {91, Src::Lv1, 5},
    {92, Src::Text2, 8},
    {93, Src::Lv1, 24},
    {94, Src::Lv1, 25},
    {95, Src::Lv4, 0},
    {96, Src::Lv3, 4},
    {97, Src::Lv1, 9},
    {98, Src::Lv3, 32},
    {99, Src::Text2, 9},
    {100, Src::Lv3, 33},
    {101, Src::Text2, 10},
    {102, Src::Combo0, 3},
    {103, Src::Lv1, 10},
    {104, Src::Text1, 2},
    {105, Src::Lv3, 34},
    {106, Src::Text2, 11},
    {107, Src::Lv3, 35},
    {108, Src::Lv1, 11},
    {109, Src::Lv1, 12},
    {110, Src::Lv1, 13},
    {111, Src::Lv1, 28},
    {112, Src::Lv1, 14},
    {113, Src::Lv1, 27},
    {114, Src::Lv1, 15},
    {115, Src::Lv1, 16},
    {116, Src::Lv1, 26},
    {117, Src::Lv1, 29},
    {118, Src::Option, ItemsLayout},
    {119, Src::Option, RepairColour},
    {120, Src::Lv1, 31},
    {121, Src::Combo0, 1},
    {122, Src::Lv1, 32},
    {123, Src::Combo0, 2},
    {124, Src::Lv1, 33},
    {125, Src::Lv1, 34},
    {126, Src::Text2, 12},
    {127, Src::Lv1, 35},
    {128, Src::Lv1, 36},
    {129, Src::Lv1, 37},
    {130, Src::Lv1, 38},
    {131, Src::Text1, 9},
    {132, Src::Lv3, 36},
    {133, Src::Lv3, 37},
    {134, Src::Option, InspectorColour},
    {135, Src::Lv1, 30},
    {136, Src::Lv3, 38},
    {137, Src::Text2, 13},
    {138, Src::Lv1, 40},
    {139, Src::Option, EraStyle},
    {140, Src::Lv1, 41},
    {-1, Src::Memory, 1},
    {47, Src::Lines, 0},
    {58, Src::Lv3, 15},
    {59, Src::Text2, 1},
    {60, Src::Lv3, 16},
    {61, Src::Text2, 2},
    {69, Src::Lv3, 22},
    {70, Src::Text2, 4},
};

// Returns a reference so that the same mapping serves filling and writing. Every source not named
// here ends in text2, so Kind, Version, Company, Memory, Option and Lines must not be passed; both
// callers sort them out first.
QString& controlValue(PrtBasicSnapshot& s, Src src, int i)
{
    switch (src) {
    case Src::Lv1:
        return s.lv1[i];
    case Src::Lv3:
        return s.lv3[i];
    case Src::Lv4:
        return s.lv4;
    case Src::Combo0:
        return s.combo0[i];
    case Src::Combo1:
        return s.combo1[i];
    case Src::Combo3:
        return s.combo3[i];
    case Src::Text1:
        return s.text1[i];
    default:
        return s.text2[i];
    }
}

bool isText(Src src)
{
    return src == Src::Text1 || src == Src::Text2;
}

// Empty or non-numeric text counts as 0, so a control without a value reads as not ticked.
int basicVal(const QString& v)
{
    return v.trimmed().toInt();
}

QStringList split(const QString& text, int count)
{
    // The result has exactly `count` entries whatever the text holds. Lines the text does not fill
    // still get their key, with an empty value, so a shortened text leaves no old lines in the
    // file.
    QStringList lines(count + 1);
    Text_SplitLines(lines, text);
    lines.resize(count);
    return lines;
}

// A value as the writer takes it: never null (a null value would delete the key).
QString written(const QString& v)
{
    return v.isNull() ? QStringLiteral("") : v;
}

void addLines(QList<ini::ProfileKey>& out, const QString& base, const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        out.push_back({k1::kCond1, base + QString::number(i), written(lines[i])});
}

// A stored zero scale would print every item at the page's corner: it reads as 100 percent.
double scaleOf(float stored)
{
    // The screen edits a scale as its distance from 100 percent: a stored 95 shows as -5, and
    // PrtBasic_Keys adds the 100 again. A stored 0 shows as 0 and is therefore written back as
    // 100.
    return stored == 0 ? 0.0 : Single_Shown(stored) - 100.0;
}

} // namespace

QString Number_Text(double v)
{
    // One decimal at most, and none for a whole number: 12.34 gives "12.3" and 12.0 gives "12". A
    // small negative such as -0.04 rounds to negative zero, which the next line turns into plain 0
    // so that "-0" is not written.
    const double r = std::round(v * 10.0) / 10.0;
    return QString::number(r == 0 ? 0.0 : r, 'f', r == std::round(r) ? 0 : 1);
}

// The ticks are tested from the highest edition down because PrtBasic_Fill sets them cumulatively:
// edition 3 ticks 7, 8 and 39, and the test of 39 has to come before that of 8.
int PrtBasic_ScreenEdition(const PrtBasicSnapshot& s)
{
    if (basicVal(s.lv1[42]) == 1)
        return 4;
    if (basicVal(s.lv1[39]) == 1)
        return 3;
    if (basicVal(s.lv1[8]) == 1)
        return 2;
    return basicVal(s.lv1[7]) == 1 ? 1 : 0;
}

bool PrtBasic_TrailerItemsChanged(const PrtBasicSnapshot& s)
{
    return basicVal(s.lv1[39]) != basicVal(s.versionTag39);
}

bool PrtBasic_EditionChanged(const PrtBasicSnapshot& s)
{
    // lv1[7] is not compared, so a move between editions 0 and 1 does not count as a change and is
    // registered without converting marks.
    return basicVal(s.lv1[8]) != basicVal(s.versionTag8) || PrtBasic_TrailerItemsChanged(s) ||
           basicVal(s.lv1[42]) != basicVal(s.versionTag42);
}

PrtBasicSnapshot PrtBasic_Fill()
{
    const settings::PrtIniSettings& p = prtIni();
    PrtBasicSnapshot s;
    s.lv1Enabled.fill(true);
    s.lv3Enabled.fill(true);
    s.combo1Enabled.fill(true);
    s.text2Enabled.fill(true);
    for (const Row& r : kRows) {
        // The process-list row has no index into the key table; its value is filled separately
        // below. The rows of the sources not handled in this loop are filled there too.
        if (r.key < 0)
            continue;
        if (r.src == Src::Lv1 || r.src == Src::Lv3 || r.src == Src::Lv4 || r.src == Src::Combo0 ||
            r.src == Src::Combo1 || r.src == Src::Combo3)
            controlValue(s, r.src, r.index) = QString::number(p.cond1.I[r.key]);
        else if (isText(r.src))
            controlValue(s, r.src, r.index) = p.cond1.S[r.key];
    }
    s.combo0[0] = QString::number(p.KirokuboKind());
    s.KirokuboKind = p.KirokuboKind();
    s.KirokuboSkrText = p.cond1.S[87];
    s.IndexListKind = p.ProcessListKind;
    s.text1[0] = Text_JoinLines(p.KirokuboCompany, 5);
    // Five kinds with two keys each: remarks of ten lines under keys 47, 49 up to 55, and requests
    // of fifteen lines under 48, 50 up to 56.
    for (int k = 0; k < 5; ++k) {
        s.text3[2 * k] = Text_JoinLines(p.cond1.lines[47 + 2 * k], 10);
        s.text3[2 * k + 1] = Text_JoinLines(p.cond1.lines[48 + 2 * k], 15);
    }
    const int v = p.KirokuboVersion();
    // A version outside 0 to 4 leaves the four ticks off, so the screen reads as edition 0.
    const bool known = v >= 0 && v <= 4;
    s.lv1[7] = QString::number(known && v >= 1 ? 1 : 0);
    s.lv1[8] = QString::number(known && v >= 2 ? 1 : 0);
    s.lv1[39] = QString::number(known && v >= 3 ? 1 : 0);
    s.lv1[42] = QString::number(known && v == 4 ? 1 : 0);
    // The tags hold the edition as it was filled. PrtBasic_EditionChanged compares against them,
    // and a refused conversion puts the ticks back from them.
    s.versionTag8 = s.lv1[8];
    s.versionTag39 = s.lv1[39];
    s.versionTag42 = s.lv1[42];
    s.itemsThreeColumns = p.cond1.I[118] == 0;
    s.repairDateBlack = p.cond1.I[119] == 1;
    s.inspectorRed = p.cond1.I[134] == 1;
    s.eraAlphabet = p.cond1.I[139] == 0;
    // Each pair holds the print value first and the preview value second. num2 takes positions 0
    // to 49 and then scales 0 to 19; num5 takes positions 50 to 53 and then scales 20 and 21.
    // PrtBasic_Keys undoes exactly this layout.
    for (int j = 0; j < 50; ++j)
        s.num2[j] = {Single_Shown(p.KirokuboPos[j]), Single_Shown(p.KirokuboPosPv[j])};
    for (int k = 0; k < 20; ++k)
        s.num2[50 + k] = {scaleOf(p.PrtScale[k]), scaleOf(p.PrtScalePv[k])};
    for (int j = 0; j < 4; ++j)
        s.num5[j] = {Single_Shown(p.KirokuboPos[50 + j]), Single_Shown(p.KirokuboPosPv[50 + j])};
    for (int k = 0; k < 2; ++k)
        s.num5[4 + k] = {scaleOf(p.PrtScale[20 + k]), scaleOf(p.PrtScalePv[20 + k])};
    s.num3 = {Single_Shown(p.FormPos[28]), Single_Shown(p.FormPos[29]), Single_Shown(p.FormPos[42]),
              Single_Shown(p.FormPos[43])};
    return s;
}

// Its own inverse: a second call restores the snapshot. The four form positions in num3 have no
// preview value and stay as they are.
void PrtBasic_SwapPreview(PrtBasicSnapshot& s)
{
    for (DualNumber& n : s.num2)
        std::swap(n.shown, n.tag);
    for (DualNumber& n : s.num5)
        std::swap(n.shown, n.tag);
}

QList<ini::ProfileKey> PrtBasic_Keys(const PrtBasicSnapshot& shown)
{
    // Works on a copy because in preview mode the shown numbers are the preview ones. Swapping the
    // copy back makes `shown` the print value for everything below, while the caller's screen
    // stays in preview mode.
    PrtBasicSnapshot s = shown;
    if (s.previewMode)
        PrtBasic_SwapPreview(s);
    const settings::PrtIniSettings& p = prtIni();
    const QStringList& key = p.PrtIniKey1;
    QList<ini::ProfileKey> out;
    auto put = [&out](const QString& section, const QString& k, const QString& v) {
        out.push_back({section, k, written(v)});
    };
    for (const Row& r : kRows) {
        switch (r.src) {
        case Src::Kind:
            put(k1::kCond1, key[r.key], QString::number(s.KirokuboKind));
            break;
        case Src::Version:
            put(k1::kCond1, key[r.key], QString::number(PrtBasic_ScreenEdition(s)));
            break;
        case Src::Company:
            addLines(out, key[r.key], split(s.text1[0], r.index));
            break;
        case Src::Memory:
            if (r.key < 0)
                put(k1::kCond1, k1::kProcessListKind, QString::number(s.IndexListKind));
            else
                put(k1::kCond1, key[r.key], s.KirokuboSkrText);
            break;
        case Src::Option: {
            // Indexed by Opt. The first and last options are stored inverted: three columns and
            // the alphabet era are the 0 values, matching the == 0 tests in PrtBasic_Fill.
            const bool on[] = {!s.itemsThreeColumns, s.repairDateBlack, s.inspectorRed, !s.eraAlphabet};
            put(k1::kCond1, key[r.key], on[r.index] ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        }
        case Src::Lines:
            // Remarks then requests of each kind: split both, then write the ten and the fifteen keys.
            for (int k = 0; k < 5; ++k) {
                addLines(out, key[47 + 2 * k], split(s.text3[2 * k], 10));
                addLines(out, key[48 + 2 * k], split(s.text3[2 * k + 1], 15));
            }
            break;
        case Src::Text2:
            if (r.index == 8) {
                // A value in an INI file ends with its line, so line breaks are stored as a word;
                // otherwise the text after the first break would be lost from the key.
                put(k1::kCond1, key[r.key],
                    QString(s.text2[8]).replace(QStringLiteral("\r\n"), QStringLiteral("vbNewLine")));
                break;
            }
            [[fallthrough]];
        default:
            put(k1::kCond1, key[r.key], controlValue(s, r.src, r.index));
        }
    }
    for (int n = 0; n < 54; ++n) {
        const DualNumber& b = n < 50 ? s.num2[n] : s.num5[n - 50];
        put(k1::kPos, p.KirokuboPosKey[n], Number_Text(b.shown));
        put(k1::kPosPreview, p.KirokuboPosKey[n], Number_Text(b.tag));
    }
    const int formKeys[] = {28, 29, 42, 43};
    for (int i = 0; i < 4; ++i)
        put(k1::kPos, p.FormPosKey[formKeys[i]], Number_Text(s.num3[i]));
    for (int n = 0; n < 22; ++n) {
        // Scales 20 and 21 sit in num5[4] and num5[5], behind its four positions, hence n - 16.
        const DualNumber& b = n < 20 ? s.num2[50 + n] : s.num5[n - 16];
        put(k1::kScale, p.ScaleKey[n], Number_Text(100 + b.shown));
        put(k1::kScalePreview, p.ScaleKey[n], Number_Text(100 + b.tag));
    }
    return out;
}

namespace
{

// Lines of a box's text; a final line end starts a line of its own.
int lineCount(const QString& text)
{
    // Counts line feeds plus one, so an empty text is one line and a text ending in a line feed
    // counts the empty line after it.
    return int(text.count(u'\n')) + 1;
}

} // namespace

int RunningTest_FontSize(const QString& text)
{
    return lineCount(text) > 7 ? 10 : 11;
}

bool RunningTest_EnterPastBox(const QString& text)
{
    // True from seven lines on, the point where one more line makes eight and RunningTest_FontSize
    // drops from 11 to 10.
    return lineCount(text) >= 7;
}

QString PrtBasic_UpperAddressCaption(const PrtBasicSnapshot& s)
{
    return basicVal(s.combo1[0]) != 0 ? QStringLiteral("依頼者住所(上部)")
                                      : QStringLiteral("使用者住所(上部)");
}

QString PrtBasic_RemarksNote(const PrtBasicSnapshot& s)
{
    return basicVal(s.combo1[3]) == 1
               ? QStringLiteral(
                     "有効期間満了日を備考欄の1行目へ印字する様式では､備考欄は2行目から印字し､10行目は印字"
                     "しません｡")
               : QString();
}

namespace
{

// The edition change: under PRTINIT.ini's lock, once its replacement is written and ready, the stored marks
// are converted from the edition the file holds then; the file is replaced only when they converted, so
// the edition written always matches the marks and a failed write never leaves them converted twice.
struct EditionWrite {
    ini::WriteReport report;
    MarkConvertResult marks;
    bool converted = false; // the marks were converted (the commit may still have failed)
};

EditionWrite writeWithConversion(PrtBasicSnapshot& s, ini::Baseline* opened)
{
    EditionWrite out;
    const QString file = PrtIni_LocalFile();
    const QString editionKey = prtIni().PrtIniKey1.value(k1::c1::kKirokuboVersion);
    out.report = ini::WriteFiles({ini::FileWrite{file, PrtBasic_Keys(s), opened}}, [&] {
        // Read inside the callback, from the file and not from memory, because another workstation
        // may have registered since this one loaded its settings. Memory's edition only stands in
        // when the file lacks the key.
        const int stored =
            ini::GetPrivateProfileInt(k1::kCond1, editionKey, prtIni().KirokuboVersion(), file);
        const MarkConversion c{stored, PrtBasic_ScreenEdition(s), PrtBasic_TrailerItemsChanged(s)};
        if (c.oldEdition == c.newEdition)
            return true; // converted already (another workstation registered the same edition)
        // Returning false here gives up the file replacement, so an edition whose marks could not
        // be converted does not reach the file.
        out.marks = EditionMarks_Convert(c);
        out.converted = out.marks.ok();
        return out.converted;
    });
    return out;
}

} // namespace

QString PrtBasic_SharedMarksText()
{
    return QStringLiteral("このコンピュータは他のコンピュータのデータベースを使用しています｡\r\n"
                          "記録簿の版を変更しても､セットパターンと作業中の車両の目視データは"
                          "変換されずにそのままです｡\r\n"
                          "目視データを変換するには､データベースのあるコンピュータで版を変更して下さい｡");
}

PrtBasicPorts PrtBasicPorts_Default()
{
    return {[] { masters::SetPatterns_Convert(); }};
}

bool PrtBasic_Register(PrtBasicSnapshot& s, const PrtBasicPorts& ports, ini::Baseline* opened)
{
    // Taken before anything is written or read again; the retry test and the warning below need
    // the edition that applied until now.
    const int inForce = prtIni().KirokuboVersion();
    bool written = false;
    // A workstation on another one's database converts nothing: the clerk is told that the shared marks
    // stay in the edition they are in, as a workstation with its own database is told what they become.
    if (PrtBasic_EditionChanged(s) && settings::sysIni().OtherPcDbUse != 0)
        Msg_Exclamation(PrtBasic_SharedMarksText(), kPrtBasicTitle);
    if (PrtBasic_EditionChanged(s) && settings::sysIni().OtherPcDbUse == 0) {
        EditionWrite w = writeWithConversion(s, opened);
        // Captures w by reference, so after the retry the same test judges the second attempt.
        const auto conversionFailed = [&w] {
            return w.report.status == ini::WriteStatus::GivenUp && !w.marks.ok();
        };
        // One retry, made only when the result carries a setText and both the old and the new
        // edition have a mark layout. The set patterns are registered anew first, since the same
        // conversion would otherwise meet the same data.
        if (conversionFailed() && !w.marks.setText.isEmpty() && MarkEdition_HasLayout(inForce) &&
            MarkEdition_HasLayout(PrtBasic_ScreenEdition(s))) {
            if (ports.hold)
                ports.hold(true);
            // Called without a test, unlike hold, so the ports have to supply it.
            ports.reRegister();
            if (ports.hold)
                ports.hold(false);
            w = writeWithConversion(s, opened);
        }
        if (conversionFailed()) {
            // Registered all the same, in the edition the stored marks keep.
            Msg_Exclamation(MarkConvert_Warning(w.marks, inForce, basicVal(s.lv1[8]) == 1),
                            kMarkConvertTitle);
            s.lv1[8] = s.versionTag8;
            s.lv1[39] = s.versionTag39;
            s.lv1[42] = s.versionTag42;
        } else if (!w.report.ok()) {
            if (w.converted) {
                // The marks are in the new edition although the file could not be replaced: this screen and
                // memory keep the new edition, so no registration converts them again.
                s.versionTag8 = s.lv1[8];
                s.versionTag39 = s.lv1[39];
                s.versionTag42 = s.lv1[42];
                prtIni().cond1.I[k1::c1::kKirokuboVersion] = PrtBasic_ScreenEdition(s);
            }
            settings::Registration_Told(w.report, kPrtBasicTitle, {opened});
            return false;
        } else {
            // The file is already replaced, so it is only read again; `written` keeps the plain
            // write below from running a second time.
            settings::PrtIni_Read(print::Layout_AddMissingItems);
            written = true;
        }
    }
    // Reached with `written` false in three cases: the edition did not change, the database is on
    // another PC, or the conversion was refused. A failure here ends the registration before the
    // one-line notice.
    if (!written && !PrtIni_WriteAndReload(PrtBasic_Keys(s), kPrtBasicTitle, opened))
        return false;
    // Looked up after the reload, so the notice judges the values now in force. It is only a
    // notice: the registration has succeeded and returns true either way.
    const auto& c1 = prtIni().cond1.I;
    if (c1[127] + c1[128] + c1[129] > 0)
        Msg_Exclamation(
            PrtBasic_UpperAddressCaption(s) +
                QStringLiteral(
                    "､車台番号､車両型式 いずれか又は全てが\r\n分割せずに1行で印字する設定になっています｡"
                    "\r\n文字数が多い場合には欄外(右)へはみ出す可能性があります｡"),
            QStringLiteral("1行印字設定に関する注意"));
    return true;
}

} // namespace lm::setup
