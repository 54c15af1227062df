#pragma once
// The print-data selection of the record-book screen without widgets: the six section boxes, what each
// box makes available on the screen, the boxes a call mode offers and ticks for the job's progress, the
// date fields tied to the boxes for periodic sheets, and the order check of the work dates. The screen
// binds one SelectionState and applies it after every handler.

#include "recordbook/call_mode.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace lm::recordbook
{

struct RecordBookContext;

// What the selection rules read: the job, the settings, the brake-lock switch files and the loaded
// layout's items, gathered once when the screen loads.
struct SelectionInputs {
    uint32_t steps1 = 0, steps2 = 0; // 進捗状況1, 進捗状況2
    int bookKind = 0;                // 記録簿
    int inspectKind = 0;             // 検査
    std::array<int, 3> grossWeights{};
    std::array<int, 4> axleWeights{}; // 前前, 前後, 後前, 後後
    std::array<int, 4> axleUnknown{};
    int vehicleWeight = 0;
    int parkingPos = 9; // ・駐車位置
    int separation = 9; // ・分離
    int BodyShapeClass = 0;
    int IsDump = 0;
    bool fuelTankVehicle = false; // the layout has a fuel-tank item and the vehicle needs it

    int layout = 0;          // 記録簿の種類
    int expiryMode = 0;      // 検査証有効期間
    int mileageTiming = 1;   // 走行距離の印字タイミング
    int inspectDateOff = 1;  // 記録簿検査年月日
    int maintDateOff = 1;    // 記録簿整備年月日
    int checkDateOff = 1;    // 記録簿点検年月日
    int orderNoUnlinked = 0; // 他社システム未接続オーダー№
    int nextBase = 0;        // 次回点検時期起算日
    int dumpRatio = 0;       // ダンプ荷台容積比
    int fuelToOther = 0;     // 燃料タンク印字対象車はその他欄へ印字
    QString fuelToOtherText = QStringLiteral("別紙参照");
    int issueNoPrint = 1;         // [印字条件2] 記録簿保適交付№印字
    int lastApplicationPrint = 0; // [印字条件2] 記録簿最終検査申請日
    int jointPrint = 0;           // 点検簿項目同一性同時印字
    SheetKinds kinds;
    int dateOrderCheck = 1; // 点検日と整備日と検査日の前後関係チェック
    int HhcType = 0;
    int twoWheelBrake = 1; // MESINIT [ﾌﾞﾚｰｷ] 二輪ﾌﾞﾚｰｷ
    bool lockFront = false, lockRear = false, lockParking = false, lockSeparation = false; // BTロック*.ini

    bool hasPhoneItem = false;  // 依頼者電話*
    bool hasNextItem = false;   // 次回点検*
    bool hasOtherItem = false;  // その他(任意文字)*
    bool hasDumpItem = false;   // 荷台容積比*
    bool hasNrItem = false;     // NR装置(有)
    bool hasRecallItem = false; // リコール*
    QString orderNoUnprinted;   // why the layout never prints オーダーNO; empty where it does
};

// The part of the screen the boxes govern.
struct SelectionState {
    int formMode = 0;
    bool loading = false;
    std::array<bool, 6> box{};
    std::array<bool, 6> boxEnabled{};

    bool orderNo = false;
    std::array<bool, 5>
        dateEnabled{}; // 0 受入点検日, 1 有効期間満了日, 2 整備完了日, 3 完成検査日, 4 次回点検時期
    std::array<QDate, 5> dates; // null when empty
    bool chief = false;         // 整備主任者
    bool inspectors = false;    // 検査員氏名 (and the mileage at the inspection)
    bool mileageCheck = false;  // ImNumber1(0)
    bool mileageInsp = false;   // ImNumber1(1)
    bool mileageFrame = false;  // the frame and the odometer box

    bool brakeFrame = false;
    std::array<bool, 6> lockPanel{};
    std::array<bool, 10> lockBox{};

    bool dumpFrame = false;
    bool dumpFormula = false; // 計算式を印字する
    bool phone = false;
    bool nutFrame = false;
    bool nutAdvice = false; // アドバイスを印字する
    bool nr = false;
    bool recall = false;
    bool fuel = false;
    bool other = false;
    QString otherText;

    bool printButtons = false; // 印字 and 記録簿印刷プレビュー
    bool modeButton = false;
    bool requestsButton = false;
};

// The inputs from the job's context and the loaded layout; switch files from the program folder.
SelectionInputs SelectionInputs_From(const RecordBookContext& ctx, const QString& programDir);

// The click of a box. False when the tick was refused (the box is cleared and nothing else changes).
bool SSCheck0_Click(SelectionState& s, const SelectionInputs& in, int index, bool ticked);

// The date fields, the chief mechanic and the mileage tied to box 0 on the periodic sheets.
void DateFields_Enable(SelectionState& s, const SelectionInputs& in);

// The order of the work dates: the acceptance date not after the maintenance date, that not after the
// completion inspection date (outside the acceptance modes). The user moves or empties the later date.
void WorkDates_OrderCheck(SelectionState& s, const SelectionInputs& in);

// The boxes the call mode offers and ticks for the job's progress, each applied in turn, then the dates.
void WorkDates_Check(SelectionState& s, const SelectionInputs& in);

} // namespace lm::recordbook
