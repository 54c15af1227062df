#pragma once
// What a screen receives from the screen or menu that opens it, one struct per kind of hand-over, and
// which screen takes which: a screen opened by its id is handed a value of its own hand-over type, which
// it takes in its preparation before it loads. A screen without a hand-over takes NoHandOver.

#include "base/reserve_handover.h"
#include "base/screen_id.h"

#include <QString>
#include <optional>
#include <utility>

namespace lm
{

struct NoHandOver {
    bool operator==(const NoHandOver&) const = default;
};

// The vehicle a screen opens on: its ID in display form, the key of its job's rows, as the board, the
// menu command or the opening screen chose it. Empty: none (a new job, or no vehicle chosen).
struct VehicleRef {
    QString id;
    bool isNone() const { return id.isEmpty(); }
    bool operator==(const VehicleRef&) const = default;
};

// The mode of a screen that has one way to open.
enum class FirstMode { First = 0 };

// How a screen opens on one of its kinds, tabs or lists: the mode, of the screen's own enumeration, that
// the menu item or the opening screen names.
template <class Mode> struct ModeOpen {
    Mode mode{};
    bool operator==(const ModeOpen&) const = default;
};

// How a screen that works on one vehicle opens: in its mode (of the screen's own enumeration), on the
// vehicle.
template <class Mode> struct VehicleOpenIn {
    Mode mode{};
    VehicleRef vehicle{};
    bool operator==(const VehicleOpenIn&) const = default;
};
// A screen that works on one vehicle and has one way to open.
struct VehicleOpen {
    VehicleRef vehicle{};
    bool operator==(const VehicleOpen&) const = default;
};

// The register of issued certificates: from the menu, or from the certificate's print (the newest
// certificate only, the menus left as they are).
enum class IssueBookMode { Menu = 0, FromCertificate = 1 };

// The small masters' kinds, one a menu item.
enum class OtherMasterKind {
    Bureau = 0,            // 陸運支局名
    CarName = 1,           // 車名
    BodyShape = 2,         // 車体形状
    Dealer = 3,            // ﾃﾞｨｰﾗｰ(所有者)
    TaxEcoCar = 4,         // 重量税 エコカー
    TaxOther = 5,          // 重量税 エコカー以外
    Tax13Years = 6,        // 重量税 13年経過
    Tax18Years = 7,        // 重量税 18年経過
    Store = 8,             // 受付店舗
    Receptionist = 9,      // 受付者
    Inspector = 10,        // 検査員
    Chief = 11,            // 整備主任者
    InsuranceCarCode = 12, // e-JIBAI 車種ｺｰﾄﾞ
    InsuranceCompany = 13, // e-JIBAI 保険会社
    BaseOfUse = 14,        // 使用の本拠地
    SpecialUse = 15        // 特殊用途
};

// The item masters: work instructions, replacement parts, visual inspection items, the customer's
// requests (the 作業指示 item when its caption names them).
enum class ItemMasterKind { Instructions = 0, Parts = 1, VisualItems = 2, Requests = 3 };

// The maintenance fee masters' names (各種名称) and tables.
enum class ServiceNameKind {
    PartName = 0,
    DrivingCondition = 1,
    CarClass = 2,
    Difficulty = 3,
    Checker = 4,
    Unit = 5
};
enum class ServiceTableKind { ReplacementTime = 0, PartPrice = 1, WorkTime = 2 };

// The insurance settings' pages: premiums, base of use and fees, insurers' names.
enum class InsurancePage { Premiums = 0, BaseAndFees = 1, Insurers = 2 };

// The mail settings' pages: direct mail sending, reservations received.
enum class MailPage { DirectMail = 0, Reservations = 1 };

// The equipment screen: the entry, or the send to the line.
enum class EquipmentMode { Entry = 0, Send = 1 };

// The measuring keys: from the menu, or after the record book's completion print.
enum class KeysMode { Menu = 0, AfterCompletionPrint = 1 };

// The weight-tax form: a registered vehicle, or a light one.
enum class WeightTaxMode { Registered = 0, Light = 1 };

// The inspection reservation: the pre-inspection, the completion inspection, and their retests.
enum class ReservationKind {
    PreInspection = 0,
    Completion = 1,
    PreInspectionRetest = 2,
    CompletionRetest = 3
};

// The paper chooser's lists (a registered or a light vehicle, new or used) and the board's online menu; the
// power of attorney opened from a list takes its list.
enum class PaperList { Registered = 0, RegisteredUsed = 1, Light = 2, LightUsed = 3, OnlineMenu = 10 };

// The work instructions' print: from the menu, or from the maintenance sheet's instructions.
enum class InstructionPrint { Menu = 0, FromSheet = 1 };

// The vehicle intake's modes: the identity input, the change of the registration number (the menus'
// numbers 0 and 1).
enum class IntakeMode { Identity = 0, NumberChange = 1 };

// How the vehicle intake opens: in its mode, and whether for a vehicle picked in the board's vehicle
// search, whose plate is then taken from the vehicle's id; for a new job whose certificate the board's
// scanner run read, the number of the record it read (0: none); the vehicle whose job it shows (none: a
// new job).
struct IntakeOpen {
    IntakeMode mode = IntakeMode::Identity;
    bool fromSearch = false;
    int scannedRecord = 0;
    VehicleRef vehicle{};
    bool operator==(const IntakeOpen&) const = default;
};

// A vehicle the clerk picked in the board's vehicle search: its ID and its plate as the board shows it.
struct PickedVehicle {
    QString carId;
    QString carIdDisp;
    bool operator==(const PickedVehicle&) const = default;
};

// What the progress board hands the screen it opens, directly or through a menu command, beyond the mode:
// the vehicle picked in its vehicle search, the record its certificate scanner read, whether the command
// is for a new job (the board's row is then not taken), and the vehicle the screen opens on.
struct BoardHandOff {
    std::optional<PickedVehicle> picked{};
    int scannedRecord = 0;
    bool newJob = false;
    VehicleRef vehicle{};
};

// The one-stop-service hand-off: the program and its one argument (the link file), kept apart so that
// no blank or quote in a folder name can split or add an argument.
struct OssCommand {
    QString Program;
    QString Argument;
    bool operator==(const OssCommand&) const = default;
};

// How the progress board opens: on the job it returns to, the one last worked on (the one selected as the
// board last closed, or the job a work screen has just registered); none: its first row. `oss`: the
// one-stop-service program the certificate's send asked for, which the board starts once it has loaded
// (so that it never opens over the certificate's window).
struct BoardOpen {
    VehicleRef returnTo{};
    std::optional<OssCommand> oss{};
    bool operator==(const BoardOpen&) const = default;
};

// How a screen that asks for its vehicle in a search of its own opens: for the vehicle picked in the
// board's search (the screen asks nothing), or asking.
struct FollowOpen {
    std::optional<PickedVehicle> picked{};
    bool operator==(const FollowOpen&) const = default;
};

// The vehicle chart's modes, the page it opens on: every visit, the inspections, the maintenance (the
// menus' numbers 0 to 2).
enum class ChartMode { All = 0, Inspection = 1, Maintenance = 2 };

// How the vehicle chart opens: in its mode, for the vehicle picked in the board's search or asking for one.
struct ChartOpen {
    ChartMode mode = ChartMode::All;
    std::optional<PickedVehicle> picked{};
    bool operator==(const ChartOpen&) const = default;
};

// The mode a record book prints in: the menus' entry, completion, parts and all-in-one prints; the parts
// print from the sheet's replacement parts; the entry print after the vehicle intake and from the sheet's
// visual inspection and maintenance results; the completion and all-in-one prints from the measuring keys;
// the all-in-one prints from the sheet's three inputs for the handheld kinds 5 and 6.
enum class BookMode {
    Entry = 0,
    Completion = 1,
    Parts = 2,
    AllInOne = 3,
    PartsFromSheet = 4,
    EntryAfterIntake = 5,
    EntryFromVisual = 6,
    EntryFromResults = 7,
    CompletionFromKeys = 8,
    AllInOneFromKeys = 9,
    AllInOneFromParts = 10,
    AllInOneFromVisual = 11,
    AllInOneFromResults = 12
};

// How a record-book screen opens: the mode it prints in, and the vehicle the opener hands (the intake the
// one it has just registered).
struct BookOpen {
    BookMode mode = BookMode::Entry;
    VehicleRef vehicle{};
    bool operator==(const BookOpen&) const = default;
};

// The maintenance record sheet's input modes (the menus' numbers 0 to 3; the customer's requests are
// opened from the record-book screen).
enum class SheetMode {
    WorkInstructions = 0,
    ReplacementParts = 1,
    VisualInspection = 2,
    MaintenanceResults = 3,
    Requests = 4
};

// How the maintenance record sheet opens: in its input mode and, from the record-book screen, the mode that
// screen prints in.
struct SheetOpen {
    SheetMode mode = SheetMode::WorkInstructions;
    BookMode bookMode = BookMode::Entry;
    VehicleRef vehicle{};
    bool operator==(const SheetOpen&) const = default;
};

// How the result screen opens: from the measuring-key screen, which it shows again when it closes, or
// from the menu.
struct ResultOpen {
    bool fromKeys = false;
    VehicleRef vehicle{};
    bool operator==(const ResultOpen&) const = default;
};

// The record book of the settings' book version: from version 2 on the new one.
inline ScreenId Book_Screen(int kirokuboVersion)
{
    return kirokuboVersion >= 2 ? ScreenId::KirokuboNewForm : ScreenId::KirokuboForm;
}

// What the equipment screen hands to the set-pattern screen it opens as its sub-screen: the vehicle's
// record-book category, the name of the pattern chosen for the vehicle (empty when none) and that
// pattern's place in the category's list. The set-pattern screen then works for that category only.
struct SetPatternHandOver {
    int category = 0; // record-book kind of the vehicle (0 乗用, 1 貨物, 2 事業用, 3 二輪, 4 トレーラー)
    QString patternName; // as the equipment screen's list shows it
    int position = -1;   // its index in the category's pattern list
    bool operator==(const SetPatternHandOver&) const = default;
};

// The set master: the master screen, or the unattended conversion of every pattern.
enum class SetMasterMode { Master = 0, ConvertAll = 1 };

// How the set master opens: as the master screen, from the menu or, with the vehicle's pattern, from the
// equipment screen; or for the unattended conversion of every pattern.
struct SetMasterOpen {
    SetMasterMode mode = SetMasterMode::Master;
    std::optional<SetPatternHandOver> pattern;
    SetMasterOpen() = default;
    explicit SetMasterOpen(SetMasterMode m) : mode(m) {}
    SetMasterOpen(SetPatternHandOver p) : pattern(std::move(p)) {}
    bool operator==(const SetMasterOpen&) const = default;
};

// The hand-over type of each screen; NoHandOver unless the screen takes one.
template <ScreenId Id> struct ScreenHandOver {
    using type = NoHandOver;
};
template <> struct ScreenHandOver<ScreenId::ProgressForm> {
    using type = BoardOpen;
};
template <> struct ScreenHandOver<ScreenId::DoitForm> {
    using type = IntakeOpen;
};
template <> struct ScreenHandOver<ScreenId::DaichoForm> {
    using type = ModeOpen<IssueBookMode>;
};
template <> struct ScreenHandOver<ScreenId::KirokuboNewForm> {
    using type = BookOpen;
};
template <> struct ScreenHandOver<ScreenId::KirokuboForm> {
    using type = BookOpen;
};
template <> struct ScreenHandOver<ScreenId::SeibiForm> {
    using type = SheetOpen;
};
template <> struct ScreenHandOver<ScreenId::SijiprtForm> {
    using type = VehicleOpenIn<InstructionPrint>;
};
template <> struct ScreenHandOver<ScreenId::SetMstForm> {
    using type = SetMasterOpen;
};
template <> struct ScreenHandOver<ScreenId::ResultForm> {
    using type = ResultOpen;
};
template <> struct ScreenHandOver<ScreenId::SKRMst1Form> {
    using type = ModeOpen<ServiceNameKind>;
};
template <> struct ScreenHandOver<ScreenId::SKRMst2Form> {
    using type = ModeOpen<ServiceTableKind>;
};
template <> struct ScreenHandOver<ScreenId::MailIniForm> {
    using type = ModeOpen<MailPage>;
};
template <> struct ScreenHandOver<ScreenId::BSMstForm> {
    using type = ModeOpen<ItemMasterKind>;
};
template <> struct ScreenHandOver<ScreenId::OtherMstForm> {
    using type = ModeOpen<OtherMasterKind>;
};
template <> struct ScreenHandOver<ScreenId::SonpoMstForm> {
    using type = ModeOpen<InsurancePage>;
};
template <> struct ScreenHandOver<ScreenId::JuryoForm> {
    using type = VehicleOpenIn<WeightTaxMode>;
};
template <> struct ScreenHandOver<ScreenId::KarteForm> {
    using type = ChartOpen;
};
template <> struct ScreenHandOver<ScreenId::AfterMenteForm> {
    using type = FollowOpen;
};
template <> struct ScreenHandOver<ScreenId::AftMent7y0Form1> {
    using type = FollowOpen;
};
template <> struct ScreenHandOver<ScreenId::AftMent7y0Form2> {
    using type = FollowOpen;
};
template <> struct ScreenHandOver<ScreenId::SokkeyForm> {
    using type = VehicleOpenIn<KeysMode>;
};
template <> struct ScreenHandOver<ScreenId::SoubiForm> {
    using type = VehicleOpenIn<EquipmentMode>;
};
template <> struct ScreenHandOver<ScreenId::OCRPaperSelForm> {
    using type = VehicleOpenIn<PaperList>;
};
template <> struct ScreenHandOver<ScreenId::IninPrtForm> {
    using type = VehicleOpenIn<PaperList>;
};
template <> struct ScreenHandOver<ScreenId::ApointForm> {
    using type = VehicleOpenIn<ReservationKind>;
};
// The screens that work on the vehicle they are opened on, in their one way.
template <> struct ScreenHandOver<ScreenId::HotekiForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::HokprtForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::ReportForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::SKRMainForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::SKR7y0Form1> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::SKR7y0Form2> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRForm1> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRForm3_2005> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRForm3S> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRFormK1_2009> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRFormK2_2009> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRFormK3_2009> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRFormK2S_2009> {
    using type = VehicleOpen;
};
// The reservation chain: the day, the slot, the reservation to correct and the list shown travel from
// screen to screen (base/reserve_handover.h).
template <> struct ScreenHandOver<ScreenId::ScheduleForm> {
    using type = reservations::ReserveHandover;
};
template <> struct ScreenHandOver<ScreenId::ReserveListForm> {
    using type = reservations::ReserveHandover;
};
template <> struct ScreenHandOver<ScreenId::ReserveForm> {
    using type = reservations::ReserveHandover;
};
template <ScreenId Id> using HandOverOf = typename ScreenHandOver<Id>::type;

// Whether a hand-over names the mode its screen opens in.
template <class H>
concept HandOverHasMode = requires(H h)
{
    h.mode;
};

} // namespace lm
