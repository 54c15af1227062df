#pragma once
// The service schedule engine that the service diagnosis screen, the follow-up maintenance screen and the
// diagnosis-sheet screens share. One `SkrEngine` belongs to one screen for its whole life: the vehicle's
// schedule rows (`SkrWorkRec`), the cells of the schedule grid (`SkrGrid`), the service values (mileages,
// visit slot, stage, labour rate) and the inputs the rules read from the screen (the chosen driving
// condition, difficulty and vehicle class, the tyre and pad values, the marks of the visual items). The
// routines are plain functions over that object: they change its rows and cells, and the screen shows
// them (grid cells, the marks of `StateMarkText`, the bars of `Skr_Bar`).
//
// Dates of the schedule are month-exact (the first day of a month); a null QDate is "no date".
// Whole-number conversions round to the nearest, halves to the even number.

#include "store/kensa_record.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm
{
struct ServiceMasters;
} // namespace lm

namespace lm::service
{

// Row states. The engine sets 0, 1, 2 and keeps 6 to 8; the screens set the others.
enum SkrState : uint8_t {
    StateNoService = 0,    // nothing due within the horizon (blue bar)
    StateNow = 1,          // due now
    StateLater = 2,        // due later (grey bar)
    StateSwitched = 3,     // moved from later to now by the user
    StateDone = 4,         // follow-up screen: replaced at the earlier service (済)
    StateDoneSwitched = 5, // follow-up screen: moved from done to now
    StateUserFar = 6,      // due date set by the user, at or beyond the horizon (green)
    StateUserNow = 7,      // due date set by the user, due now
    StateUserLater = 8,    // due date set by the user, within the horizon
};

// Bar colours (0xBBGGRR).
inline constexpr qint32 kBarBlue = 0xFF0000;
inline constexpr qint32 kBarGrey = 0xC0C0C0;
inline constexpr qint32 kBarGreen = 0x00FF00;
inline constexpr qint32 kBarYellow = 0x00FFFF;
inline constexpr qint32 kBarWhite = 0xFFFFFF;

// The wear rows: tyres, front brake pads, rear brake linings.
inline constexpr int kTyreRow = 10;
inline constexpr int kFrontPadRow = 11;
inline constexpr int kRearPadRow = 12;

// Lines of the service item table (the diagnosis positions of the visual tab) and bars beside the grid.
inline constexpr int kItemLines = 31;
inline constexpr int kVisibleBars = 18;
inline constexpr int kNoRow = 25; // LabelRow: the line names no schedule row
inline constexpr int kConditionColumns = 10;

// Grid columns.
enum SkrColumn : int {
    ColTick = 0, // 1 the part takes part in the schedule, 0 left out
    ColDiagnosis = 1,
    ColName = 2,
    ColLastDate = 3, // month text
    ColLastKm = 4,
    ColDueDate = 5, // month text
    ColBar = 6,
    ColLabour = 7,
    ColTime = 8,
    ColPartCost = 9,
    ColQty = 10,
    ColAmount = 11,
    GridColumns = 12
};

struct SkrPartRow {
    QDate LastDate; // month of the last replacement; null = none recorded
    QDate DueDate;  // month in which the part is due
    QDate DueSaved; // the due date kept while the row is switched to now or its date was changed
    int32_t LastKm = 0;
    uint8_t State = 0;
    int32_t EstTime = 0; // work time of the previous estimate
    float Qty = 0;       // count of the part, one decimal
    QString BuhinCode;   // 部品コード of the part
    int Months = 0;      // months until due (the bar's value)
    qint32 BarColor = 0;
    int32_t EstLabour = 0; // labour of the previous estimate; not 0 replaces the computed labour
    // The labour cell shows EstLabour with the tax added: the estimate keeps EstLabour itself, so that the
    // tax is not added again at every reload.
    bool labourTaxed = false;
};

struct SkrWorkRec {
    QVector<SkrPartRow> PartRow;
    // By part row: months and km per driving condition column, minutes per difficulty column, yen per
    // vehicle-class column.
    QVector<std::array<std::array<int32_t, 2>, kConditionColumns>> Interval;
    QVector<std::array<int32_t, kConditionColumns>> WorkTime;
    QVector<std::array<int32_t, kConditionColumns>> PartPrice;
    std::array<int, 41> LabelRow{}; // per item line: its schedule row, kNoRow for none
    std::array<QString, 4> StateMark;
    std::array<QString, 4> StateCode;
    // The six judgements: brake, headlight, side slip, speedometer, exhaust gas, horn and noise.
    std::array<QString, 6> JudgeText;
};

// The schedule grid's cells, indexed (column, row) as the screens address them.
class SkrGrid
{
public:
    void resize(int rows) { cells_.resize(rows); }
    int rows() const { return int(cells_.size()); }
    QVariant& at(int column, int row) { return cells_[row][size_t(column)]; }
    const QVariant& at(int column, int row) const { return cells_[row][size_t(column)]; }
    // The cell read as a number (a text cell by its digits; empty 0).
    double number(int column, int row) const;
    bool ticked(int row) const { return number(ColTick, row) != 0; }
    // Puts the load values into a row (the part name stays).
    void clearRow(int row);

private:
    QVector<std::array<QVariant, GridColumns>> cells_;
};

// The settings the rules read: new and limit thickness of tyres, pads and linings (mm), and how estimates
// show tax ([概算見積] 消費税表示方式 0 = amounts include it, 消費税率 in percent).
struct SkrSettings {
    float tyreNew = 8.0f, tyreLimit = 1.6f;
    float padNew = 10.0f, padLimit = 3.0f;
    float liningNew = 5.0f, liningLimit = 1.0f;
    int taxDisplay = 0;
    float taxRate = 5;
    // From the program's settings in memory.
    static SkrSettings current();
};

// A previous visit's inspection row of a vehicle (display-form ID, slot); nothing when it cannot be read.
using PreviousVisitReader = std::function<std::optional<KensaRec>(const QString& carId, int slot)>;
// The reader over the inspection accessor (no message).
PreviousVisitReader PreviousVisit_Stored();

struct SkrEngine {
    SkrWorkRec work;
    SkrGrid grid;
    QVector<int> rowSlot; // N部品名 コード of each row: its slot 1 to 24 in the service records

    // The condition lists of the screen and the choice in each (-1 none); the column of the per-part
    // tables that each list position stands for.
    QStringList conditions, difficulties, classes, inspectors;
    int condition = -1, difficulty = -1, vehicleClass = -1;
    QVector<int> conditionColumn, difficultyColumn, classColumn;

    // Service values.
    int32_t labourRate = 0; // yen per hour
    int32_t annualKm = 0, monthlyKm = 0, totalKm = 0;
    int visitSlot = 0;
    int stage = 0;
    uint32_t judgeBit = 0;
    int horizonYears = 2;

    // The vehicle: its display-form ID and first registration; the inputs of the visual tab: the tyre
    // (0-3) and pad (4-7) values and the mark of every item line.
    QString carId;
    QDate firstRegistration;
    std::array<float, 8> wear{};
    std::array<QString, kItemLines> itemMark;
    // The state mark shown beside each item line.
    std::array<QString, kItemLines> StateMarkText;
    // The caption of the total amount.
    QString totalCaption;

    SkrSettings settings;
    PreviousVisitReader previousVisit;

    int partCount() const { return int(work.PartRow.size()); }
};

// The load values of LabelRow: the item lines of the service item table that belong to a schedule row.
std::array<int, 41> Skr_LabelRows();
// The item line of a row (the first line mapped to it), -1 for none.
int Skr_LineOfRow(const SkrEngine& e, int row);

// The month text of a date ("g ee年mm月"), empty for no date; and the first day of its month.
QString Skr_MonthText(const QDate& date);
QDate Skr_MonthStart(const QDate& date);
// Calendar months from one date to another (year x 12 + month).
int Skr_MonthsBetween(const QDate& from, const QDate& to);
// A stored date (the zero date = none) and back.
QDate Skr_StoredDate(const QDateTime& stored);
QDateTime Skr_StoreDate(const QDate& date);

// Fills the lists, rows, grid and per-part tables from the masters; the rows follow N部品名 in コード
// order (a part whose コード is not a slot 1 to 24 has no row).
void Skr_MastersApply(SkrEngine& e, const ServiceMasters& masters);
// Loads the masters of サクレム(M).mdb into the engine; false after the message that tells why the screen
// cannot go on (no driving condition, no part, a database or table error).
bool Skr_LoadMasters(SkrEngine& e);

// Recomputes a row: its due month, state, months, bar colour and mark, and grid cells 3 to 5. Nothing
// for a row that is left out (tick 0).
void Skr_RowSchedule(SkrEngine& e, int row);
// Months from now until the row's part is due by the chosen driving condition, 0 = due now.
int Skr_RowMonths(const SkrEngine& e, int row);
// Months until the tyres (row 10), pads (11) or linings (12) reach their limit by their measured wear.
int Skr_TyreMonths(const SkrEngine& e, int row);
int Skr_PadMonths(const SkrEngine& e, int row);

// The labour side (work time, labour) and the parts side (count, parts cost) of a row by the chosen
// difficulty and vehicle class; each refreshes the row's amount and the total.
void Skr_RowLabour(SkrEngine& e, int row);
void Skr_RowPartCost(SkrEngine& e, int row);
// The total of every row's amount into totalCaption ("###,###"; empty for 0).
void Skr_TotalShow(SkrEngine& e);
// Labour of a work time at an hourly rate: the smallest multiple of 100 yen not below minutes x rate / 60.
int32_t Skr_LabourOf(int32_t minutes, int32_t ratePerHour);

// Shows a mark at the item line of a row (no line: nothing).
void Skr_SetRowMark(SkrEngine& e, int row, const QString& mark);

// The bar at a visible position when `firstVisible` is the grid's first visible row: the months and
// colour of that row, 0 months for a row left out; nothing past the last row.
struct SkrBar {
    int value = 0;
    qint32 color = kBarWhite;
};
std::optional<SkrBar> Skr_Bar(const SkrEngine& e, int position, int firstVisible);

} // namespace lm::service
