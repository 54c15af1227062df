#pragma once
// The measuring-key screen as plain values: the job's records as the opening read them, the values the
// screen worked out (marks, noise period and class, verdicts) and a snapshot of its controls. The widget
// fills the snapshot; the registration works on copies of the records.

#include "measure/brake_judgement.h"
#include "measure/sokkey_keys.h"
#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/older_service.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <array>
#include <optional>

namespace lm::measure
{

// The settings the screen works with, taken once when it opens.
struct SokkeySettings {
    int HhcType = 0;
    int VintraMode = 0;
    int SindanLimit = 0;
    bool JuryoTallyOn = false;
    int KirokuboVersion = 0;
    int OwnCriteriaJudge = 0;
    int EcoCsvOut = 0;
    int NeedleSlash = 0;    // the needle item is fixed at 振れ無し
    int AxleLockPrint = 0;  // one brake-lock box per axle
    int PadPrintTiming = 0; // 3: the tread and pad input timings can be chosen
    int DateOrderCheck = 0;
    std::array<int, 3> WorkDateToday{}; // [1] maintenance date, [2] inspection date always today
    int TwoWheelBrake = 1;
    int LowBeamLampCount = 0;

    static SokkeySettings current();
};

// What the controls hold when 登録 is pressed.
struct SokkeyScreen {
    KeyChoices choice{};                // LvChoice1(0..7)
    std::array<double, 7> value{};      // ImNumber1(0..6)
    std::array<QString, 4> smokeText{}; // ImNumber1(5), (23), (24), (25) as shown
    std::array<double, 3> reading{};    // ImNumber1(23..25)
    bool smokeVisible = false;          // ImNumber1(5) shown
    std::array<double, 16> tread{};     // in タイヤ溝 order (8..15 the outer tyres)
    std::array<bool, 16> treadEnabled{};
    std::array<int, 16> treadNew{};
    std::array<double, 8> pad{};
    std::array<bool, 8> padEnabled{};
    std::array<int, 8> padNew{};
    std::array<int, 4> twin{};         // iCheck2(24..27)
    std::array<bool, 4> twinEnabled{}; // the axle may have double tyres
    std::array<bool, 4> treadFrame{};  // SSFrame1(11..14) enabled
    std::array<bool, 4> padFrame{};    // SSFrame1(16..19) enabled
    std::array<bool, 4> timing{};      // SSOption1(0..3)
    std::array<int, 10> locks{};       // iCheck3(0..9)
    std::optional<QDate> maintDate;    // imDate1(0)
    std::optional<QDate> inspDate;     // imDate1(1)
    int32_t mileage = 0;               // imNumber2
    bool odoReplaced = false;          // SSCheck1
    int headlampCount = -1;            // SSOption1(4) 0, (5) 1, neither -1
    int headlampVisual = 0;            // iCheck4(0)
    double leftHeight = 0, rightHeight = 0;
    std::optional<double> speedoError; // ImNumber4(0), nothing when empty
    QString roadTestText;              // ImText4(0)
    bool noiseTabEnabled = true;       // tab 2 of SSTab1
};

struct SokkeyState {
    int openMode = 0; // how the screen was opened: 0 from the menu, 1 after a completion print
    QString carId;
    SokkeySettings set;
    IndexRec index;
    SharyoRec sharyo;
    KensaRec kensa;
    HokenRec hoken;
    ShashuRec shashu;
    CarModelRec model;
    CarModelRec master; // the car-model master's row when the vehicle has no F車種 row
    Service7y0Rec service7y0;
    AftMenteRec aftMente;
    uint32_t openedFlags1 = 0; // 進捗状況1 as it was when the screen opened
    // The rows 登録 writes, as the screen showed them when it opened (or as its last register stored them),
    // each box's column in the form the box shows it (Sokkey_TakeShown): it writes only what the screen
    // changed from these, over the rows as stored then.
    struct Rows {
        SharyoRec sharyo;
        KensaRec kensa;
        HokenRec hoken;
        ShashuRec shashu;
        Service7y0Rec service7y0;
        AftMenteRec aftMente;
    } shown;
    // The same rows with what the opening proposed (keys, marks fitted to the style, dates, verdicts): a
    // proposal left alone is written only where the row still stores what `shown` holds (Sokkey_TakeShown).
    Rows proposed;

    int PrevMileage = 0;
    int BodyKind = 0;
    QString ImportedMarks;
    QString PadMark = QStringLiteral("　"), LiningMark = QStringLiteral("　");
    QString Marks;
    int NoiseYearTab = 0;
    QString NoiseYearCaption; // caption of that tab
    int NoiseClassNo = 0;
    std::array<int, 2> SpeedoVerdict{0x300, 0x300};
    int SmokeVerdict = 0;
    int SmokeOwnVerdict = 0;
    BrakeVerdicts brakeVerdicts{};
    bool HeadlampCountChanged = false;

    SokkeyScreen screen;
};

// The judgement input of the screen's state.
KeysJudgeInput Sokkey_JudgeInput(const SokkeyState& s);

} // namespace lm::measure
