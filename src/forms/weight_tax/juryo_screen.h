#pragma once
// The weight-tax slip screen's values and rules: the settings it reads, its snapshot (the job's records,
// the computation inputs, the slip's fields and the stamp choice), one plain function per control event
// that changes the snapshot and recomputes the tax, the slip colours, the opening's initial values and
// the print command's flow (tally decision, print, then the step bit and the tally row in one commit).

#include "base/screen_outcome.h"
#include "forms/weight_tax/job_records.h"
#include "forms/weight_tax/juryo_slip.h"
#include "forms/weight_tax/juryo_tally_rules.h"
#include "forms/weight_tax/juryo_tax.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace lm::forms
{

inline const QString kJuryoTitle = QStringLiteral("重量税納付書印字");

// Runs one of the screen's rules or commands: its outcome, or after a failed read or write that leaves it,
// reported under the screen's title, the outcome that ends the screen. The job databases it opened are
// closed when it ends.
ScreenOutcome<> JuryoFlow_Run(const std::function<ScreenOutcome<>()>& command);

struct JuryoSettings {
    int style = StyleNotSet;                  // 重量税様式(軽以外)
    bool chubuOnePaper = false;               // 中部重量税用紙
    bool trailerTaxByHand = false;            // トレーラー税額印字
    bool zeroTaxPrint = false;                // 重量税額0円印字
    bool usedNewPrint = false;                // [印字条件1] 中古新規印字
    QStringList company;                      // 重量税会社名 0-4
    QString toolUrl;                          // 重量税計算ツールURL
    bool reductionPanel = false;              // 重量税減免(延長).ini in the program folder
    bool tallyOn = false;                     // JuryoTallyOn
    int lightTally = 0;                       // TaxInit.ini 軽自動車集計
    QString branch;                           // TaxInit.ini 拠点リスト名
    float slipOffsetX = 0, slipOffsetY = 0;   // 重量軽以外左右, 上下
    float lightOffsetX = 0, lightOffsetY = 0; // 重量軽左右, 上下
};
JuryoSettings JuryoSettings_Load();

// 計算ツール: the weight-tax calculation tool of the settings' address, opened by the desktop.
void Juryo_OpenTool(const JuryoSettings& set);

// The reduction options (SSOption1 indexes): 0 免税, 1 75%, 2 50%, 3 減税率 (the rate field), 4 なし,
// 5 25%.
inline constexpr int kReductionNone = 4;
inline constexpr int kReductionRate = 3;
float Reduction_Percent(int option, float rateField);

struct JuryoSnap {
    int mode = kModeRegistered;
    QString carId, carIdDisp;
    bool noPlates = false;
    JobRecords job;
    int bodyKind = 0; // the body shape's code-list number (1 trailer, 2 two-wheeler)
    bool firstActivate = true;
    // A print refused for values changed elsewhere, the clerk answering to reload: the screen opens again.
    bool reloadAsked = false;

    // The computation's inputs (JuryoTax).
    int years = -1; // none chosen
    int use = 0;
    int cls = ClassPassenger;
    std::array<int32_t, 6> fields{}; // weight fields 1-5 (index 0 unused)
    int32_t weight = 0;
    int unit = 500;
    RateTable table = RateTable::NonEco;
    int reductionOption = kReductionNone;
    float rateField = 0;
    bool manualTax = false;
    std::optional<int64_t> tax; // the tax field; nothing shown when empty

    // The slip's other fields.
    QDate submission;
    QString name, address;
    int inspectionKind = 0;
    int slipKind = 0;
    bool slipKindShown = false;
    std::optional<AgeDates> ages;

    // The stamp (tally link on).
    QStringList stamps;
    int stamp = -1;
    bool designated = true;     // 検査区分 指定 (else 持込)
    bool counterMethod = false; // the remembered 申請方法: 窓口申請 (else OSS申請)
};

// The rows and boxes of the slip a style and use hide, and the slip's colour.
struct SlipLook {
    quint32 colour = 0xFFFFFF;
    bool hideThreeYears = false, hidePrivate = false, hideBusiness = false;
    bool hideSmallTruck = false, hideTwoWheel = false;
};
SlipLook Slip_Look(int mode, int style, bool chubuOnePaper, bool business, int slipKind);

// The screen's title for a slip kind (the 中国 style names the new-vehicle slip).
QString Juryo_Title(int mode, int slipKind);

// The first activation: the records read (a failure is thrown), the body shape's number, the initial
// inputs, the stamp list (its faults shown), the age dates and the default table (the eco question may
// be asked), then the computation. Close when the screen cannot be used.
ScreenOutcome<> Juryo_Open(JuryoSnap& s, const JuryoSettings& set, const QDate& today);

// Computes into the tax field unless the opening runs, the trailer's amount is typed, or the amount was
// typed. False when nothing was computed or the amount is out of range (after its message). A failure
// of the rate table is thrown as DbError.
bool Juryo_Compute(JuryoSnap& s, const JuryoSettings& set);

// The box clicks: years (0-2), use (0-1), class (0-3); a click on the marked box does nothing once the
// screen is up. Each clears the typed amount and computes.
void Years_Click(JuryoSnap& s, const JuryoSettings& set, int index);
void Use_Click(JuryoSnap& s, const JuryoSettings& set, int index);
void Class_Click(JuryoSnap& s, const JuryoSettings& set, int index);
// A weight field left with the value typed: a field of another class becomes 0; the class's fields
// become the car model's weights and the taxed weight; then the computation.
void Weight_LostFocus(JuryoSnap& s, const JuryoSettings& set, int field, int32_t value);
// The rate-table options; any table but エコカー resets the reduction.
void Table_Choose(JuryoSnap& s, const JuryoSettings& set, RateTable table);
// The reduction options and the rate field.
void Reduction_Choose(JuryoSnap& s, const JuryoSettings& set, int option, float rateField);
// The clear button: the weights 0 and, unless the trailer's amount is typed, the tax emptied (0 when a
// zero tax prints).
void Clear_Click(JuryoSnap& s, const JuryoSettings& set);
// The inspection-kind boxes: the mark moves; boxes 1 and 4 choose 指定, the others 持込.
void InspectionKind_Click(JuryoSnap& s, int index);
// The inspection place and the application method choose the stamp.
void Place_Choose(JuryoSnap& s, bool designated);
void Method_Choose(JuryoSnap& s, bool counter);

// The print command: checks, the tally decision, the confirmation, the index read, the slip on the
// printer or the PDF writer, then the step bit and the tally row in one transaction.
ScreenOutcome<> Juryo_Print(JuryoSnap& s, const JuryoSettings& set, const QDateTime& now);
// The job's values the slip prints and records that another workstation changed since the screen opened
// and the clerk left as shown, each named with what is stored now (Row_PrintedChanged); empty to go on,
// nothing when the rows could not be read (reported).
std::optional<QStringList> Juryo_PrintedChanged(const JuryoSnap& s);

} // namespace lm::forms
