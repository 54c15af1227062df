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
};

// The vehicle a screen opens on: its ID in display form, the key of its job's rows, as the board, the
// menu command or the opening screen chose it. Empty: none (a new job, or no vehicle chosen).
struct VehicleRef {
    QString id;
    bool isNone() const { return id.isEmpty(); }
    bool operator==(const VehicleRef&) const = default;
};

// How a screen opens on one of its kinds, tabs or lists: the mode the menu item or the opening screen
// names.
struct ModeOpen {
    int mode = 0;
};

// How a screen that works on one vehicle opens: in its mode, on the vehicle.
struct VehicleOpen {
    int mode = 0;
    VehicleRef vehicle{};
};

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
};

// How a screen that asks for its vehicle in a search of its own opens: for the vehicle picked in the
// board's search (the screen asks nothing), or asking.
struct FollowOpen {
    std::optional<PickedVehicle> picked{};
};

// The vehicle chart's modes, the page it opens on: every visit, the inspections, the maintenance (the
// menus' numbers 0 to 2).
enum class ChartMode { All = 0, Inspection = 1, Maintenance = 2 };

// How the vehicle chart opens: in its mode, for the vehicle picked in the board's search or asking for one.
struct ChartOpen {
    ChartMode mode = ChartMode::All;
    std::optional<PickedVehicle> picked{};
};

// How a record-book screen opens: the mode it prints in (the menus' 0 to 3; 4 and 10 from the maintenance
// sheet, 5 after the vehicle intake, 6, 7, 11 and 12 from the inspection and maintenance requests), and
// the vehicle the opener hands (the intake the one it has just registered).
struct BookOpen {
    int mode = 0;
    VehicleRef vehicle{};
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
    int bookMode = 0;
    VehicleRef vehicle{};
};

// How the result screen opens: from the measuring-key screen, which it shows again when it closes, or
// from the menu.
struct ResultOpen {
    bool fromKeys = false;
    VehicleRef vehicle{};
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
};

// How the set master opens: as the master screen (mode 0), from the menu or, with the vehicle's pattern,
// from the equipment screen; or for the unattended conversion of every pattern (mode 1).
struct SetMasterOpen {
    int mode = 0;
    std::optional<SetPatternHandOver> pattern;
    SetMasterOpen() = default;
    explicit SetMasterOpen(int m) : mode(m) {}
    SetMasterOpen(SetPatternHandOver p) : pattern(std::move(p)) {}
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
// Opened from the certificate screen in mode 1: the newest certificate only, the menus left as they are.
template <> struct ScreenHandOver<ScreenId::DaichoForm> {
    using type = ModeOpen;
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
    using type = BookOpen;
};
template <> struct ScreenHandOver<ScreenId::SetMstForm> {
    using type = SetMasterOpen;
};
template <> struct ScreenHandOver<ScreenId::ResultForm> {
    using type = ResultOpen;
};
template <> struct ScreenHandOver<ScreenId::SKRMst1Form> {
    using type = ModeOpen;
};
template <> struct ScreenHandOver<ScreenId::SKRMst2Form> {
    using type = ModeOpen;
};
template <> struct ScreenHandOver<ScreenId::MailIniForm> {
    using type = ModeOpen;
};
template <> struct ScreenHandOver<ScreenId::BSMstForm> {
    using type = ModeOpen;
};
template <> struct ScreenHandOver<ScreenId::OtherMstForm> {
    using type = ModeOpen;
};
template <> struct ScreenHandOver<ScreenId::SonpoMstForm> {
    using type = ModeOpen;
};
template <> struct ScreenHandOver<ScreenId::JuryoForm> {
    using type = VehicleOpen;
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
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::SoubiForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::OCRPaperSelForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::IninPrtForm> {
    using type = VehicleOpen;
};
template <> struct ScreenHandOver<ScreenId::ApointForm> {
    using type = VehicleOpen;
};
// The screens that work on the vehicle they are opened on, in their first mode.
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

// The hand-over types that are the mode a screen opens in.
template <class H> inline constexpr bool kHandOverIsMode = false;
template <> inline constexpr bool kHandOverIsMode<ModeOpen> = true;
template <> inline constexpr bool kHandOverIsMode<VehicleOpen> = true;
template <> inline constexpr bool kHandOverIsMode<BookOpen> = true;
template <> inline constexpr bool kHandOverIsMode<IntakeOpen> = true;
template <> inline constexpr bool kHandOverIsMode<SheetOpen> = true;
template <> inline constexpr bool kHandOverIsMode<SetMasterOpen> = true;
template <> inline constexpr bool kHandOverIsMode<ChartOpen> = true;

} // namespace lm
