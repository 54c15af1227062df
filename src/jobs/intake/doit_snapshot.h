#pragma once
// The certificate screen as plain values: every entry field by its control name and index, the Tags of
// the code fields, what the program sets on its controls (enabled, shown, captions, the help lines), and
// the screen's working state (the vehicle's job records, the car model and the flags of the load and the
// fills). The snapshot is the screen's truth: each control hands the one value it takes into it as it
// changes, and the controls show it; the loading, filling, checking and writing of the job records work
// on the snapshot alone, so they run without widgets.

#include "base/screen_fields.h"
#include "base/screen_request.h"
#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/older_service.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <cstdint>

namespace lm::intake
{

// Flags are Integers with True -1, as everywhere in the job logic.
constexpr int kTrue = -1;

// The screen's fields (base/screen_fields.h).
using lm::CheckField;
using lm::ComboField;
using lm::DateField;
using lm::NumberField;
using lm::TextField;

// The control arrays of the intake screen that its rules name, as the screen's position table names them.
enum class DoitControl {
    imText1,
    imText2,
    imDate1,
    ImDate2,
    ImNumber1,
    CSComboBox1,
    ImText3,
    SSCommand1,
    SSCommand2
};
inline constexpr ControlArrayNames<9> kDoitControlNames{{
    {"imText1"},
    {"imText2"},
    {"imDate1"},
    {"ImDate2"},
    {"ImNumber1"},
    {"CSComboBox1"},
    {"ImText3", true},
    {"SSCommand1"},
    {"SSCommand2", true},
}};
inline ControlArrayName ControlArray_Name(DoitControl a)
{
    return kDoitControlNames[size_t(a)];
}
using DoitField = Control<DoitControl>;

// A button, a frame or a caption as the program sets it: its caption (a frame's title), enabled and shown.
struct DoitControlState {
    QString Caption;
    bool Enabled = true;
    bool Visible = true;
};

// The values of the entry fields (by the screen's control names and indices) and the states of the
// controls beside them.
struct DoitFields {
    std::array<TextField, 22> imText1; // certificate items (office 0 ... classification number 21)
    std::array<TextField, 9> imText2;  // reception items (order number 0 ... common name 8)
    TextField ImText3;                 // 乗車定員 as text (a formula such as 2+3 allowed)
    std::array<DateField, 3> imDate1;  // 0 登録年月日, 1 初度登録年月 (day ignored), 2 満了日
    std::array<DateField, 2> ImDate2;  // 0 受付日, 1 完成予定日
    QTime ImTime2;                     // 完成予定 time; a null QTime is no time
    bool ImTime2Enabled = true;
    std::array<NumberField, 24> ImNumber1;   // indices 1-16 and 20-23 exist (0 and 17-19 unused)
    NumberField imNumber2;                   // 点検時走行距離
    NumberField ImNumber3;                   // 近接排気騒音基準値
    std::array<CheckField, 10> LvCheck1;     // the check boxes: Value 1 ticked, 0 not
    QString LvChoice1 = QStringLiteral("1"); // displacement unit: "1" litres, "2" kW
    std::array<ComboField, 2> CSComboBox1;   // 0 使用の本拠の位置, 1 騒音規制
    bool LvChoice1Enabled = true;
    std::array<bool, 2> CSComboBox1Visible{true, true};
    // Fields shown but not to be typed in: the locked plate, the used-new vehicle's class number and
    // kana, and the order number where only the dealer host gives it.
    std::array<bool, 22> imText1ReadOnly{};
    bool OrderNoReadOnly = false;

    // The controls beside the fields: the command buttons (0 register, 1 cancel, 2 reader, 3 print), the
    // order-number request, the automatic-weight default and the recall page, the frames of the
    // certificate's rows, the second row's closing brackets and the captions (0, 1 the help lines, 2 the
    // displacement unit, 3 the noise reference value).
    std::array<DoitControlState, 4> SSCommand1;
    DoitControlState SSCommand2;
    std::array<DoitControlState, 2> SSCommand3;
    std::array<DoitControlState, 13> SSFrame2;
    std::array<DoitControlState, 4> Label0;
    std::array<DoitControlState, 4> Label1;
    // The certificate picture and its first frame (off while the overwrite panel asks).
    bool EntryAreaEnabled = true;
    // The overwrite panel: which of a reader's value and the field's value is right.
    struct OverwriteAsk {
        bool Visible = false;
        QString Caption;                 // which item differs
        std::array<QString, 2> Values{}; // 0 the reader's value, 1 the field's
        QString Choice;                  // "1" the reader's, "2" the field's, empty none yet
        bool decided() const { return !Choice.isEmpty(); }
    } Overwrite;
};

// The screen's working state: the job records of the vehicle, the car model and the flags that the load,
// the fills and the registration share.
struct DoitState {
    // Call parameters (the opener's globals as the screen saw them).
    int FormMode = 0;    // 0 identity input, 1 registration-number change
    int FormSubMode = 0; // 1: vehicle picked in the board's vehicle search
    QString JobCarId;    // vehicle in display form; empty for a new job
    QString CurCarIdDisp;
    QString SearchCarId;

    // The job records of the vehicle.
    IndexRec indexRec;
    KokyakuRec kokyakuRec;
    SharyoRec sharyoRec;
    KensaRec kensaRec;
    SagyoRec sagyoRec;
    BuhinRec buhinRec;
    HokenRec hokenRec;
    YoyakuRec yoyakuRec;
    ServiceRec serviceRec;
    ServiceEstRec serviceEstRec;
    ShashuRec shashuRec;
    Service7y0Rec service7y0Rec; // older-family row, standard variant
    AftMenteRec aftMenteRec;     // older-family row, custom variant
    // The job's rows as the load read them (the table's cleared row where there was none): the register
    // writes what the screen changed from these over the rows as stored then.
    struct Opened {
        KokyakuRec kokyaku;
        SharyoRec sharyo;
        KensaRec kensa;
        SagyoRec sagyo;
        BuhinRec buhin;
        HokenRec hoken;
        ServiceRec service;
        ShashuRec shashu;
        Service7y0Rec service7y0;
        AftMenteRec aftMente;
        // The board row as read and as its boxes showed it (the reception shop and clerk taken from the
        // customer row are proposals for it).
        IndexRec index{};
        IndexRec indexShown{};
        // The rows the registration makes from the boxes as they showed them (RecordValues_KeepShown):
        // every column the boxes fill or the register works out from them (the model's opacity and engine
        // kinds, the customer's plate, the insurance expiry ...) is a proposal judged against the row as
        // read.
        KokyakuRec kokyakuShown{};
        SharyoRec sharyoShown{};
        ShashuRec shashuShown{};
        HokenRec hokenShown{};
        KensaRec kensaShown{};
    } opened;
    // The car model as the boxes showed it once the model was loaded (the job's copy or the master's row):
    // the register writes into the car-model master only the columns the clerk changed from it.
    CarModelRec ShownCarModel;
    CarModelRec CurCarModel;
    CarModelRec LookupCarModel;

    // Found flags of the load.
    int IndexFound = 0;
    int KokyakuFound = 0;
    int SharyoFound = 0;
    int KensaFound = 0;
    int ShashuFound = 0;
    int YoyakuFound = 0;
    int CarModelKnown = 0;

    // Screen flags and values.
    int NewInput = 0;
    int FirstActivate = 0;
    int IntakeCheckPending = 0;
    int IntakeCancelled = 0;
    int HostRequested = 0;
    int CertReaderUsed = 0;
    int ScanRecordUsed = 0;
    int ScanRecordNo = 0; // the scanner record applied to this intake (it is marked taken at registration)
    QString LinkOrderNo;  // the order number of the dealer-host request
    int EquipEntered = 0;
    int ShashuSearching = 0;
    int ModelRulePending = 0; // a car-model search found the model: the screen runs the 型式 Enter rule
    int AxleSumOver = 0;
    int FirstRegChanged = 0;
    int MileageEntered = 0;
    QString LoadedCarId;
    QString LoadedMokushiPattern;
    QString LoadedMemo;
    QString KatashikiShitei; // 5 characters
    QString RuibetsuKubun;   // 4 characters
    QString FoundKatashiki;
    QString FoundRuibetsu;
    int32_t PrevMileage = 0;
    uint8_t ShapeKind = 0;
    uint8_t DispUnitKw = 0; // 0 litres, 1 kW
    std::array<QString, 12> EngineKinds{QStringLiteral("00009")};
    int EngineKindCount = 1;
    QString FuelCode = QStringLiteral("00009");
    QString KirokuboKindList;
    QString CarNoBefore;
    QString CarNoAfter;
    int AxleNoWeightAny = 0; // an axle-weight-unknown box is ticked

    // What the checks and the field rules ask of the screen: the two help lines, and the field that is
    // to take the focus and a beep.
    QString HelpLine0;
    QString HelpLine1;
    ScreenRequest<DoitControl> Request;
};

// What the screen hands to the records logic and takes back.
struct DoitSnapshot {
    DoitFields f;
    DoitState s;
};

} // namespace lm::intake
