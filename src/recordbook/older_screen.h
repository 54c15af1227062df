#pragma once
// The edition-1 record-book print screen without widgets: one snapshot of its inputs (values, enabled
// and visible states), the job's facts and settings the rules read, and one plain function per rule —
// the set-up for the call mode, the print-data choice, the option clicks, the mileage, check-box and panel
// events and the batch toggle. The screen binds an OlderScreen and applies it after every handler.

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace lm::recordbook
{
struct RecordBookContext;
}

namespace lm::recordbook::older
{

// The job's facts and the settings the screen's rules read, gathered when the screen opens.
struct OlderInputs {
    uint32_t steps1 = 0; // 進捗状況1
    QString orderNo;     // IndexRec 受注番号 as stored
    int bookKind = 0;    // 記録簿
    int BodyShapeNo = 0; // 1 trailer, 2 two-wheeler
    int DumpFlag = 0;
    std::array<int, 4> axleWeights{}; // 前前, 前後, 後前, 後後
    std::array<int, 4> axleUnknown{};
    int vehicleWeight = 0;
    int parkingPos = 9; // ・駐車位置
    int separation = 9; // ・分離
    std::array<int, 2> grossWeights{};
    bool fuelTankVehicle = false; // the layout has the fuel-tank items and the vehicle needs them
    bool otherItem = false;       // the layout has the free その他 lines
    int TankCountAtLoad = 0;
    int32_t PrevMileage = 0;

    int layout = 0;          // 記録簿の種類
    int expiryMode = 0;      // 検査証有効期間
    int mileageTiming = 1;   // 走行距離の印字タイミング
    int orderNoUnlinked = 0; // 他社システム未接続オーダー№
    int HhcType = 0;
    bool JuryoTallyOn = false;
    int axleLockPrint = 1;  // 軸単位ブレーキロック印字
    int dumpRatio = 0;      // ダンプ荷台容積比
    int dateOrderCheck = 1; // 点検日と整備日と検査日の前後関係チェック
    int twoWheelBrake = 1; // MESINIT [ﾌﾞﾚｰｷ] 二輪ﾌﾞﾚｰｷ: the lock box (0 left, 1 right) of a two-wheeler
    bool lockFront = false, lockRear = false, lockParking = false, lockSeparation = false; // BTロック*.ini
};

// The screen's inputs. Indexes follow the controls: SSFrame1(0-19), imDate1(0-3), Combo1(0-1),
// SSCheck1(0-12), SSPanel2(0-5), ImNumber1(0-4), SSOption1-4, SSCheck2(0-1).
struct OlderScreen {
    int FormMode = 0;
    int Tag = 0; // the mode the screen was opened with (the batch toggle's tag)
    bool FirstActivate = true;
    bool MileageBusy = false;

    std::array<bool, 20> frame{};
    bool orderFrameVisible = false; // SSFrame1(1)
    bool nrVisible = false;         // SSFrame1(17)
    bool recallVisible = false;     // SSFrame1(18)
    bool otherFrame = false;        // SSFrame2
    bool orderNo = false;           // imText1(0)
    bool phone = false;             // imText1(1)
    std::array<bool, 3> opt1On{}, opt2On{};
    int opt1 = -1, opt2 = -1; // the chosen option, -1 none
    std::array<bool, 4> dateOn{};
    std::array<QDate, 4> dates; // null when empty
    std::array<bool, 2> comboOn{};
    std::array<bool, 13> box{}, boxOn{};
    bool axleBoxes = false; // one lock box per axle: the right ones hidden, the left ones moved
    std::array<bool, 6> panelOn{};
    std::array<bool, 5> numberOn{};
    std::array<int32_t, 5> numbers{};
    bool odo = false, odoTag = false; // SSCheck3 and the value it keeps
    std::array<bool, 2> phoneKind{};  // SSCheck2: 自宅, 勤務先
    bool otherText = false;           // imText2
    QString other;
    int opt3 = -1, opt4 = -1;
    bool requestsButton = false; // SSCommand1(4)
    bool batchButton = false;    // SSCommand1(3) enabled
    bool batchOn = false;        // the toggle shows the mode of the call (batch mode on)
    bool registerButton = false; // SSCommand1(5)
    bool previewButton = true;   // SSCommand1(2) enabled: off once the book's picture is found missing

    int PrintDataChoice = -1, VisualDataChoice = -1;
};

// The inputs from the job's context, the loaded layout and the switch files of the program folder.
OlderInputs OlderInputs_From(const RecordBookContext& ctx, const QString& programDir, int32_t prevMileage);

// The index of the chosen option when the acceptance frame and the option's frame are enabled, else -1.
int Option_Index(const OlderScreen& s, int frame, int chosen);

// Enables exactly the inputs the chosen print needs and reads the two choices.
void PrintSel_Set(OlderScreen& s, const OlderInputs& in);

// The call mode's inputs; asks whether inconsistent dates are aligned. Ends with PrintSel_Set.
void Mode_Set(OlderScreen& s, const OlderInputs& in);

// Clicks on the two option groups.
void SSOption1_Click(OlderScreen& s, const OlderInputs& in, int index);
void SSOption2_Click(OlderScreen& s, const OlderInputs& in, int index);

// A change of a number input (0 check mileage, 1 inspection mileage, 2 tank count).
void ImNumber1_Change(OlderScreen& s, const OlderInputs& in, int index);
// The odometer indicator follows the mileages only.
void SSCheck3_Click(OlderScreen& s);
// A lock box or the single-tank box.
void SSCheck1_Click(OlderScreen& s, const OlderInputs& in, int index);
// The telephone boxes exclude each other.
void SSCheck2_Click(OlderScreen& s, int index);
// The placeholder of ten "－" is cleared on entry.
void imText2_GotFocus(OlderScreen& s);
// A lock panel ticks or clears its boxes together.
void SSPanel2_Click(OlderScreen& s, int index);
// The batch toggle: the caption it shows afterwards ("一括モード" when batch mode went off).
QString BatchToggle(OlderScreen& s, const OlderInputs& in);

// The mode's caption and confirmation title, and the sections it prints (1 acceptance, 2 completion,
// 4 parts): "記録簿（入検）印字", "入検印字確認", 1 ...; nothing for a mode above 4.
QString OlderMode_Caption(int formMode);
QString OlderMode_Title(int formMode);
int OlderMode_PrintData(int formMode, bool partsPending);
// The screen's caption: the style name of the record-book kind, " ： " and the mode's caption.
QString OlderWindow_Caption(int kirokuboKind, int formMode);

} // namespace lm::recordbook::older
