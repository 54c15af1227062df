#pragma once
// Which boxes of the certificate are open for entry: the application kind (区分) and the paper or
// electronic choice, with the print switches of the kind, decide every field's state; the three
// per-kind check boxes, the focus on the first missing field, the planned-date panel and the small
// click rules of the screen's check boxes and channel options.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <QString>
#include <functional>

namespace lm::certificate
{

// Columns of the print switches of a kind (21 per kind).
enum PrtColumn : int {
    kColTitle = 0,          // 保限1
    kColPhrase = 1,         // 保限2
    kColIssueNo = 2,        // 交付番号
    kColIssueDate = 3,      // 交付日
    kColWorkshop = 4,       // 事業者/事業場
    kColInspectionDate = 5, // 検査日
    kColPlate = 6,          // 車両番号
    kColChassis = 7,        // 車台番号
    kColUserName = 8,       // 使用者氏名
    kColUserAddress = 9,    // 使用者住所
    kColCapacity = 10,      // 乗車定員
    kColUse = 11,           // 用途
    kColLoad = 12,          // 積載量
    kColWeight = 13,        // 総重量
    kColInsurance = 14,     // 保険期間
    kColDesignation = 15,   // 指定番号
    kColFinalDate = 16,     // 申請日
    kColPolicies = 17,      // 保険証書
    kColKindLetter = 18,    // 継中構限の文字
    kColFrame = 19,         // 対象自動車枠
    kColMileage = 20,       // 検査時走行距離
};

// The switch of a kind and column in the screen's copy (0 for a kind outside 0-6).
int KindPrtFlag(const HotekiState& s, int kind, int column);
// Marks a part as printed in the screen's copy only.
void KindPrtFlag_Mark(HotekiState& s, int kind, int column);
// Takes the print switches and 走行距離単位○ from the loaded settings again, undoing the marks of an
// earlier electronic pass (the 電子 click rule runs it before KindState_Set(false); the load runs it
// once).
void PrtFlags_Reload(HotekiState& s, const HotekiSettings& cfg);

// The body-shape number of a vehicle without odometer: its mileage boxes, unit and odometer exchange
// stay closed whatever the kind prints.
constexpr int kBodyWithoutOdometer = 1;
bool HasOdometer(const HotekiState& s);

// Sets the application kind and, with it, the certificate kind the store, the count and the print take.
void AppKind_Set(HotekiState& s, int kind);

// The application kind of a 区分 item: a plated vehicle 0 継続, 1 限定 (5), 2 構造変更 (6); a vehicle
// without plates 0-3 the 新規/予備 kinds 1-4. -1 for an item outside the list.
int AppKind_FromItem(int itemIndex, bool noPlates);

// Applies the chosen 区分 item and the paper or electronic state to the whole screen. resetMode true
// (a 区分 item was picked) also puts 電子 to the kind's default; false keeps the user's choice. True when
// it changed 電子: the caller then runs the box's click rule (ElectronicCheck_Run) as a click would.
bool KindState_Set(HotekiSnapshot& h, const HotekiSettings& cfg, bool resetMode);
// The electronic pass: opens every box the electronic request needs, marking the parts as printed in
// the screen's copy of the print switches.
void EHoteki_FieldsEnable(HotekiSnapshot& h, const HotekiSettings& cfg);

// Puts the focus request on the first field still to be filled (登録 or 印字 when none is).
void Focus_FirstMissing(HotekiSnapshot& h);
// Whether the control can take the focus (shown and enabled as the fields say).
bool Control_CanFocus(const HotekiFields& f, const HotekiField& c);

// Shows the planned-date panel when hidden and hides it when shown, then focuses `target` when it is
// enabled.
void PlanPanel_Toggle(HotekiSnapshot& h, const HotekiField& target);
// Enables or disables what must not be used while the planned-date panel is up.
void Controls_Enable(HotekiFields& f, bool enabled);

// The dates the per-kind boxes govern (old insurance expiry, final date, sticker date) open exactly while
// their box is ticked, as the opening leaves the boxes.
void KindDates_Follow(HotekiFields& f);
// Sets SSCheck1(index) from a rule; a changed value raises the box's click rule.
void CheckBox_Set(HotekiSnapshot& h, const HotekiSettings& cfg, int index, int value);

// Click rules of the check boxes and options.
void KindCheck_Click(HotekiSnapshot& h, const HotekiSettings& cfg, int index); // SSCheck1(index)
void ShortenedCheck_Click(HotekiSnapshot& h, const HotekiSettings& cfg);       // SSCheck3
void OdoCheck_Click(HotekiSnapshot& h);                                        // SSCheck2
void Channel_Click(HotekiSnapshot& h, int index);                              // SSOption1(index)

} // namespace lm::certificate
