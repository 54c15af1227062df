#pragma once
// 印字環境-基本設定 as plain values: every control's value in one snapshot, the first fill from the print
// settings in memory, the rules of its choices, and the keys its registration writes to PRTINIT.ini, in
// the order they are written.

#include "platform/ini/ini_file.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lm::setup
{

// A number box with its second value: the shown one and the other set (printing or preview) in its Tag.
struct DualNumber {
    double shown = 0;
    double tag = 0;
};

struct PrtBasicSnapshot {
    // Values of the choice arrays as their controls hold them ("1"/"0" for a check box, the code of
    // the chosen option of a group, "" for none).
    std::array<QString, 43> lv1;
    std::array<bool, 43> lv1Enabled{};
    std::array<QString, 39> lv3;
    std::array<bool, 39> lv3Enabled{};
    QString lv4;
    bool lv4Enabled = true, lv4Visible = true;
    // Codes of the chosen list items.
    std::array<QString, 4> combo0; // the record-book kind panel
    std::array<QString, 12> combo1;
    std::array<bool, 12> combo1Enabled{};
    std::array<QString, 2> combo3;
    // Texts of the text boxes (a multi-line box as CR LF separated lines).
    std::array<QString, 10> text1;
    std::array<QString, 14> text2;
    std::array<bool, 14> text2Enabled{};
    std::array<QString, 10> text3; // remarks and requests: kind k at 2k (remarks) and 2k + 1 (requests)
    // Offsets 0-49 and scales (shown as percent minus 100) 50-69; the Solier book's offsets 0-3 and scales
    // 4-5; the parts sheet's and the chart's offsets (no preview value).
    std::array<DualNumber, 70> num2;
    std::array<DualNumber, 6> num5;
    std::array<double, 4> num3{};
    bool itemsThreeColumns = true; // SSOption1(0) "1行3列" (else "1行2列")
    bool repairDateBlack = false;  // SSOption2(1) "黒" (else "赤")
    bool inspectorRed = false;     // SSOption2(3) "赤" (else "黒")
    bool eraAlphabet = true;       // SSOption2(4) "アルファベット" (else "漢字")
    // The edition boxes' values at the fill (Tags of LvChoice1(8), (39), (42)).
    QString versionTag8, versionTag39, versionTag42;
    std::array<bool, 10> text1Enabled{};
    bool padTiming3 = false;          // CSComboBox1(11) offers "3;入力タイミングに従う"
    bool itemsPanelEnabled = true;    // SSPanel1(1) with SSOption1
    bool repairColourEnabled = false; // SSPanel1(0) with SSOption2(0), (1)
    bool partsOffsetsEnabled = true;  // SSFrame5(1) with ImNumber3(0), (1) and LvChoice3(4)
    bool partsFrameEnabled = true;    // SSFrame5(0)
    bool upperAddressLabel = false;   // Label1(1), enabled with any of LvChoice1(35)-(37)
    QString companyTip, nextInspectionTip;
    bool previewMode = false;
    bool filling = false; // the first activation is filling the controls: no question, no notice
    // Values written from memory.
    int KirokuboKind = 0;
    QString KirokuboSkrText;
    int IndexListKind = 0;
};

// The edition the four edition boxes show (0-4).
int PrtBasic_ScreenEdition(const PrtBasicSnapshot& s);
// Whether one of the boxes (8), (39), (42) differs from its value at the fill.
bool PrtBasic_EditionChanged(const PrtBasicSnapshot& s);
bool PrtBasic_TrailerItemsChanged(const PrtBasicSnapshot& s);

// The controls' values from the print settings in memory (the first activation's fill).
PrtBasicSnapshot PrtBasic_Fill();

// Exchanges shown and Tag values of every switchable box (the preview-setting switch).
void PrtBasic_SwapPreview(PrtBasicSnapshot& s);

// What the rules read besides the snapshot: the operating settings and the values stored in memory.
struct PrtBasicContext {
    int HhcType = 0, MonoPrint = 0, LinkCpu = 0, KirokuboKind = 0, KirokuboVersion = 2;
    bool ProductMode = true;
    bool BikeLayoutPresent = false;
    // The three one-line options found in the record book's layout (使用者住所, 車台番号, 型式); nothing when
    // the layout could not be chosen.
    std::optional<std::array<bool, 3>> oneLineItems;
    static PrtBasicContext current();
};

// The load-time enabling (by monochrome print, edition and terminal) and the rules the fill runs at its end.
void PrtBasic_LoadRules(PrtBasicSnapshot& s, const PrtBasicContext& c);
// A choice of LvChoice1 or LvChoice3 changed to the value the snapshot holds: its rule, with the nested
// rules of the choices it sets, then its question or notice (never while filling).
void PrtBasic_Lv1Change(PrtBasicSnapshot& s, const PrtBasicContext& c, int index);
void PrtBasic_Lv3Change(PrtBasicSnapshot& s, const PrtBasicContext& c, int index);
// Tab "基本 ⑤" entered: a hand-written parts list leaves no parts sheet.
void PrtBasic_PartsTab(PrtBasicSnapshot& s);

// Every key the registration writes, in order: [印字条件1], then each record-book offset in [印字位置]
// and its preview section, the four form offsets, then each scale in [伸縮率] and its preview section.
// In the preview-setting mode the boxes are read with their two values exchanged back.
QList<ini::ProfileKey> PrtBasic_Keys(const PrtBasicSnapshot& s);

// The caption of LvChoice1(35) after its code: 使用者 or, while the upper block prints the requester, 依頼者.
QString PrtBasic_UpperAddressCaption(const PrtBasicSnapshot& s);

// The note of the remarks frame: while the expiry prints in the remarks column (CSComboBox1(3) 1), it takes
// the column's first line, so the remark lines print from the second on and the tenth does not print;
// empty otherwise.
QString PrtBasic_RemarksNote(const PrtBasicSnapshot& s);

inline const QString kPrtBasicTitle = QStringLiteral("印字環境-基本設定");

// The running-test text (SMT走行テスト): the record book's box takes 7 lines. Its font size (10 from 8
// lines on, else 11) and whether an Enter typed now starts a line past the 7th (the warning below).
int RunningTest_FontSize(const QString& text);
bool RunningTest_EnterPastBox(const QString& text);
inline const QString kRunningTestWarning =
    QStringLiteral("7行を超えると指定整備記録簿の走行テスト欄に収まりません！\r\n"
                   "8行目以降も入力できますが、印字できるのは7行目までです。");
inline const QString kRunningTestTitle = QStringLiteral("走行テスト行数オーバー！");
// Enter in the running-test box past its seventh line: said, true.
bool RunningTest_EnterSaid(const QString& text);
// The remarks tab shown: what its texts do to the remarks and requests boxes of the sheets is said.
void PrtBasic_RemarksNote(const QString& title);
// The preview-setting switch said (only in the product mode).
void PrtBasic_PreviewModeSaid(bool toPreview, bool productMode);
// The record-book kind panel's 決定: asked whether the chosen book is meant. True for yes: the screen then
// registers it as 登録 does.
bool PrtBasic_KindPanelConfirm();

// 登録: when the edition changed and this workstation works on its own database, the stored marks are
// converted under the file's lock once its replacement is ready, from the edition the file holds then, and
// the file is replaced only after they converted (a failed conversion is told and the three edition boxes
// go back to their values at the fill, so the edition written stays the one the stored marks have); a
// file that cannot be written converts nothing. Then the keys the screen changed since `opened` (every key
// without one) are written in one batch, the print settings reloaded and the one-line caution shown while
// one of those settings is on. False when the file could not be written (reported; the screen stays open).
// Where 登録 reaches the set patterns when their conversion failed: `reRegister` writes every set pattern
// anew in the current form (PrtBasicPorts_Default: the set master's own re-registration) before the
// conversion runs again; `hold` (when given) takes the screen's input away while it runs (true) and gives
// it back (false).
struct PrtBasicPorts {
    std::function<void()> reRegister;
    std::function<void(bool held)> hold{};
};
PrtBasicPorts PrtBasicPorts_Default();
// What a workstation on another one's database is told when it registers an edition change: the shared
// marks are not converted.
QString PrtBasic_SharedMarksText();
bool PrtBasic_Register(PrtBasicSnapshot& s, const PrtBasicPorts& ports, ini::Baseline* opened = nullptr);

// A number as the files keep it: decimal text, a point only when it has decimals (one decimal kept).
QString Number_Text(double v);

} // namespace lm::setup
