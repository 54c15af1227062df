#pragma once
// The conformity-certificate screen as plain values: every field by its control name and index, the
// choices and approvals as state, the order of the three insurance rows, and the screen's working state
// (the job records, the issue-number state, the certificate kind and the flags of the load and the issue
// flow). The snapshot is HotekiForm's truth: each control hands its value in as it changes and the controls
// show the snapshot; the load, the entry rules, the checks, the store and the prints work on the snapshot
// alone, so they run without widgets.

#include "base/screen_fields.h"
#include "base/screen_request.h"
#include "store/car_model_master.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/index_table.h"
#include "store/juryo_tally.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace lm::certificate
{

// Flags are Integers with True -1, as everywhere in the job logic.
constexpr int kTrue = -1;

// Application kinds (区分, F保険 継中構区分): 1-4 only for a vehicle without plates, 0, 5, 6 only for a
// plated one.
enum AppKindValue : int {
    kKeizoku = 0,         // 継続検査
    kShinkiShoryaku = 1,  // 新規検査（現車提示省略）
    kShinkiMochikomi = 2, // 新規検査（現車持ち込み）
    kYobiShoryaku = 3,    // 予備検査（現車提示省略）
    kYobiMochikomi = 4,   // 予備検査（現車持ち込み）
    kGentei = 5,          // 限定保安基準適合証
    kKozoHenko = 6,       // 構造変更検査
};

// An array of N copies of one value (for the enabled states that start true).
template <std::size_t N> constexpr std::array<bool, N> filledArray(bool value)
{
    std::array<bool, N> a{};
    a.fill(value);
    return a;
}

// The colours the date checks give a date box: the plain entry colour, a finding (red, white text) or
// a final-application date on a weekend (yellow, red text).
enum DateMark : int { kDateMarkNone = 0, kDateMarkFinding = 1, kDateMarkWeekend = 2 };

// The control arrays of the certificate screen that its rules name, as the screen names its widgets.
enum class HotekiControl {
    imText1,
    imDate1,
    ImNumber1,
    imNumber2,
    SSCommand1,
    CSComboBox1,
    ImText5,
    ImDate2,
    SSCommand3
};
inline constexpr ControlArrayNames<9> kHotekiControlNames{{
    {"imText1"},
    {"imDate1"},
    {"ImNumber1"},
    {"imNumber2"},
    {"SSCommand1"},
    {"CSComboBox1"},
    {"ImText5", true},
    {"ImDate2", true},
    {"SSCommand3", true},
}};
inline ControlArrayName ControlArray_Name(HotekiControl a)
{
    return kHotekiControlNames[size_t(a)];
}
using HotekiField = Control<HotekiControl>;

// The screen's fields (base/screen_fields.h); the use field keeps the use code at the start of its Tag.
using lm::CheckField;
using lm::ComboField;
using lm::DateField;
using lm::NumberField;
using lm::TextField;

// An approval panel (検査員確認①-③, 交付者確認): approved or not, and the person's ID.
struct Approval {
    bool Approved = false;
    QString PersonId{};
    bool Enabled = true;
    bool Visible = true;
    // Electronic approvals: an approval still to be given shows orange (Pending); neither Pending nor
    // Approved is a panel not in use (button face). The tooltip names the inspector of the panel.
    bool Pending = false;
    QString ToolTip{};
};

// A button of SSCommand1 (0 登録, 1 中断, 2 印字, 3 台帳印字, 4 preview, 5 テスト印字, 6 編集, 7 送信).
struct ButtonState {
    QString Caption;
    QString Tag;
    QString ToolTip;
    bool Visible = true;
    bool Enabled = true;
};

// One insurance row as it sits on its panel (SSPanel1 6, 7, 8).
struct InsuranceRow {
    QString CertNo;              // 証書番号
    QString Insurer;             // 保険会社 (the list's text)
    QString Holder;              // 契約者名
    QString PaperOrE;            // LvChoice2: "1" 電子, "2" 紙, empty none
    bool PaperOrEMarked = false; // marked red by the required-data check
};

// The values of the fields (by the screen's control names and indices).
struct HotekiFields {
    // imText1: 0 model, 1 chassis number, 2 user name, 3 user address, 4 use (Tag begins with the code),
    // 5-10 the insurance rows (kept in `Ins` below, by panel), 11 and 12 the requester's name and address.
    std::array<TextField, 13> imText1;
    TextField ImText5;                     // 乗車定員 as typed (a number or a capacity formula)
    bool CapacityWide = false;             // ImText5 shows a formula (the wide box)
    std::array<NumberField, 10> ImNumber1; // 0 番号, 2/7 定員2/3, 3/4/8 積載量1-3, 5/6/9 総重量1-3
    std::array<NumberField, 2> imNumber2;  // 0 inspection mileage, 1 printed mileage (multiple of 100)
    // imDate1: 0 適合証交付日, 1 検査日, 2/3 保険期間 from/to, 4 現車検満了, 5 新車検満了, 6 現保険満了,
    // 7 最終申請日, 8 標章交付日.
    std::array<DateField, 9> imDate1;
    QDate ImDate2; // planned application date of the planned-date panel
    bool PlannedDatePanelVisible = false;
    // SSCheck1: 0 有効期間の残日数を自動算出, 1 有効期間の残日数が15日未満, 2 保安基準適合標章を交付する,
    // 3 自重計の枠を印字する.
    std::array<CheckField, 4> SSCheck1;
    CheckField SSCheck2;                // ODOメーター交換
    CheckField SSCheck3;                // 車検有効期間短縮 または 車検切れ
    std::array<CheckField, 2> SSCheck4; // 0 電子, 1 自重計技術基準適合確認
    int SSOption1 = -1;                 // 0 OSS申請, 1 窓口申請, -1 neither
    bool SSOption1Marked = false;       // marked red by the required-data check
    // CSComboBox1: 0 区分 (application kind), 1-3 insurers (mirrored in `Ins`), 4 車種区分 (code = position).
    std::array<ComboField, 5> CSComboBox1;
    ComboField CSComboBox2; // issuer (交付者)
    QString LvChoice1;      // mileage unit: "1" km, "2" mile, empty none
    bool LvChoice1Enabled = true;
    std::array<InsuranceRow, 3> Ins;         // by panel: Ins[0] is SSPanel1(6) ... Ins[2] is SSPanel1(8)
    std::array<int, 3> InsRowPanel{6, 7, 8}; // the panel in each place 1-3 (consumers take place order)
    std::array<Approval, 4> SSPanel4;        // 0-2 検査員確認①-③, 3 交付者確認
    QString CarIdDisp;                       // SSPanel1(0)
    QString OrderNo;                         // SSPanel1(1)
    bool OrderNoVisible = true;
    QString KindLetter;                   // SSPanel1(2): "中", "予", "構" or empty
    QString DesignationNo;                // SSPanel1(3) 指定番号
    std::array<QString, 5> WorkshopLines; // Label3(0)-(4)
    std::array<int, 2> HoGenChosen{0, 0}; // places 1, 2: 0 保 chosen, 1 限 chosen
    QString InspectorsText;               // Label1(12)
    std::array<ButtonState, 8> SSCommand1;
    bool TransmitFrameEnabled = true; // SSFrame2
    bool EntryFrameEnabled = true;    // SSFrame1(1)
    QString Caption;                  // the form caption

    // States the kind, entry and check rules set beside the fields': caption labels, panels and buttons
    // enabled or greyed, the marks of the date checks, the lists dropped down and the planned-date
    // panel's Esc role.
    std::array<bool, 54> Label1Enabled = filledArray<54>(true); // Label1(0)-(53)
    bool WorkshopLinesEnabled = true;                           // Label3(0)-(4)
    std::array<bool, 9> SSPanel1Enabled = filledArray<9>(true); // 0 plate, 2 kind mark, 3 指定番号, 6-8 rows
    std::array<bool, 2> SSPanel2Enabled{true, true};            // 保 / 限 indicators of the title
    std::array<bool, 2> SSPanel3Enabled{true, true};            // 保 / 限 indicators of the phrase
    std::array<bool, 9> SSCommand2Enabled = filledArray<9>(true); // insurance-row buttons
    std::array<bool, 3> SSCommand4Enabled{true, true, true};      // the help buttons
    std::array<int, 9> imDate1Mark{};                             // DateMark of each date box
    std::array<bool, 5> ListDropped{};                            // CSComboBox1(0)-(4) shows its list
    bool AbortIsCancel = true;       // 中断 is the Esc button (not while the planned-date panel is up)
    bool IssuerListApproved = false; // CSComboBox2 shows an approved issuer
    QString SSCheck2Tag;             // ODOメーター交換 as the mileage rule set it ("1" / "0")

    // The issuer list of the electronic approvals: orange while an issuer is to be chosen, shown in the
    // place of 交付者確認 when the issuer approves on another computer; the login ID of each item (the
    // first item "交付者確認" carries none).
    bool IssuerListPending = false;
    bool IssuerListVisible = false;
    QStringList IssuerListIds;
    bool ChannelEnabled = true;                           // SSOption1 OSS申請 / 窓口申請
    std::array<bool, 3> InsKindEnabled{true, true, true}; // LvChoice2(1)-(3), by panel

    // Filled by the screen's load: the order-number caption (Label2), the issue number's display format
    // ("#00000" in the 北海道 edition, else empty) and the three-tier capacity display (the small boxes
    // 7-9 shown above the lower boxes 2, 4, 6).
    QString OrderNoTitle;
    QString IssueNoFormat;
    bool ThreeTier = false;
};

// The screen's working state: the job records, the issue-number state and the flags the rules share.
// The job rows the store writes, one of each.
struct HotekiRows {
    KokyakuRec customer;
    ShashuRec carModel;
    SharyoRec vehicle;
    HokenRec insurance;
    HotekiRec certificate;
    KensaRec kensa;
};

struct HotekiState {
    QString HtkCarId; // vehicle ID of the screen (the one it was opened on)
    QString EditCarId;
    int CurChukoShinki = 0; // the vehicle has no plates

    IndexRec HtkIndex;
    KokyakuRec HtkKokyaku;
    SharyoRec HtkSharyo;
    KensaRec HtkKensa;
    HokenRec HtkHoken;
    DaichoRec HtkDaicho;
    ShashuRec HtkShashu;
    CarModelRec HtkCarModel;    // the car-model values the screen shows
    CarModelRec LookupCarModel; // read only when the job has no F車種 row
    HotekiRec HtkHoteki;
    JuryoShukeiRec HtkJuryo; // read and written by the store alone
    // What the store judges the clerk's changes against: the rows as stored when the screen opened
    // (`Opened`) and as its boxes showed them then, proposals and all (`Shown`: today's issue date, a
    // sticker date, a final date taken from the insurance row, the odometer box).
    HotekiRows Opened, Shown;
    bool ShashuFound = false;

    // Issue number.
    int32_t IssueNo = 0;
    int32_t MinIssueNo = 0;
    int IssueNoNew = 0;   // True: the number is still to be registered in F台帳
    int IssuePending = 0; // True: printing adds the certificate to the monthly results

    int AppKind = 0;  // application kind 0-6
    int CertKind = 0; // certificate kind 0-6, the group of the print switches
    int BodyShapeNo = 0;
    bool IsDumpTruck = false;
    int32_t PrevInspMileage = 0;
    QDate StickerExpiry; // inspection date + 14 days
    std::array<int, 7> AutoRemainByKind{};
    std::array<int, 7> Under15ByKind{};
    std::array<int, 7> StickerByKind{};
    std::array<std::array<QString, 3>, 3> InspectorTable; // names (full width), then approval data
    std::array<QString, 9> InspectorInfo;                 // names 0-2, login IDs 3-5, passwords 6-8
    QString DelTmpDir;
    QString OpenedUserName, OpenedUserAddress, OpenedRequesterName, OpenedRequesterAddress;
    std::array<QString, 3> OpenedHolderName;
    bool InsuranceStartDerived = false;

    // Flags of the load, the handlers and the issue flow.
    bool FirstActivate = true;
    int WorkAbort = 0;
    int AbortHeld = 0;
    int DateFieldActive = 0;
    int BtnMouseDown = 0;
    int RegisterOnUnload = 0;   // 台帳印字 closed the screen: the issue register opens in its place
    int MinimizeToRegister = 0; // 北海道: a stored certificate waits for the register print
    int RegisterShown = 0;      // 北海道: the register was opened from the minimised screen
    int CountUpAsked = 0;
    int StickerPrinted = 0;
    int EditMode = 0; // 編集 pressed on a locked electronic certificate
    // The last store was refused over printed values another workstation changed (the refusal named them);
    // the clerk asked to open the job again on the stored rows.
    bool PrintRefused = false;
    bool ReloadAsked = false;

    // What the rules ask of the screen: the control that is to take the focus, keystrokes the widget
    // sends to it afterwards (Tab, Enter, Right 2, or the month and day of the insurance start typed
    // behind the era), a list to drop down, a beep. How the screen ends is the outcome the opening and
    // the issue flow return.
    ScreenRequest<HotekiControl> Request;

    // The entry rules' own state: the screen's copy of the per-kind print switches (kind × 21 + column)
    // and of 走行距離単位○, which the electronic pass marks without touching the loaded settings (a
    // reload from the settings undoes the marks); the mileage rule setting ODOメーター交換.
    std::array<int, 147> PrtFlags{};
    int DistanceUnitCircle = 0;
    bool OdoAutoSet = false;

    // Filled by the screen's load: the issuers of the electronic certificate (name, login ID, password),
    // whether the electronic certificate may be chosen on this opening, and the number proposal's answer
    // that the highest register number was read.
    std::vector<std::array<QString, 3>> IssuerInfo;
    bool ElectronicAllowed = false;
    int32_t HighestIssueNo = 0;
    // 北海道: 1 while the issue register opened from the minimised screen is open (a second resize while
    // minimised opens no second register; the restore after it starts the waiting print once).
    int RegisterHandOver = 0;
    // 北海道: the register has closed over the stored certificate: the screen presses the print button
    // again after kDeferredPrintDelayMs (taken by the screen when it starts the wait).
    bool DeferredPrintDue = false;
    // The last press of a command button stored the certificate: what was typed is kept.
    bool Stored = false;

    // The issue side: what a print run keeps between its steps, and what it asks of the screen.
    int MaxLoadBracket = 0;       // the max-load answer, kept for the certificate print
    int MaxLoadAsked = 0;         // the preview asked it: the next print does not ask again
    int InsPackUp = 0;            // print the insurance rows packed upward
    bool ContractorRight = false; // the upper contractor item lies at the form's right edge
    // A number the store registered waits for the print to add it to the monthly count (the count is
    // committed with the issued mark, never before the certificate was printed).
    int CountPending = 0;
    int CountRow = 0;     // the vehicle-class row of the monthly count
    int CountSticker = 0; // 1: a sticker is counted with it
    DaichoRec CountDaicho;
};

// What the screen hands to the rules and takes back.
struct HotekiSnapshot {
    HotekiFields f;
    HotekiState s;
};

} // namespace lm::certificate
