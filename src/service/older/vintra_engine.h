#pragma once
// The schedule engine of the four older-family service screens: the replacement intervals of
// LM7y0データ.mdb with the rows of the wear parts, the months to each part's next replacement (by
// interval or by measured wear), the grid rows with their states and meters, the double-click and the
// check popup, the mileage and wear inputs, the header, the six equipment judgements and the
// registration-number fields. One engine per open screen, made for its family: the service-feature
// screens (routines ending in 1, record Service7y0Rec, four wheels) or the screens of all vehicles
// (ending in 2, record AftMenteRec, front and rear axle). The routines take the screen's values and
// return what to show; the screen's Data_Set1 is handed in where a routine recomputes a row.

#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::service
{

enum class VintraFamily { ServiceFeature = 1, AllVehicles = 2 };

inline constexpr int VintraCols = 6;     // columns of the grid array
inline constexpr int VintraMaxRows = 31; // rows the interval arrays hold
inline constexpr int VintraLines = 14;   // visible grid lines, one meter each
inline constexpr int VintraNoPart = -1;  // a car-picture label without a part row

// Colours (0xBBGGRR).
inline constexpr qint32 kVintraBlue = 0xFF0000;
inline constexpr qint32 kVintraRed = 0x0000FF;
inline constexpr qint32 kVintraSilver = 0xC0C0C0;
inline constexpr qint32 kVintraYellow = 0x00FFFF;
inline constexpr qint32 kVintraOrange = 0x0080FF;
inline constexpr qint32 kVintraGreen = 0x00FF00;
inline constexpr qint32 kVintraCyan = 0xFFFF00;
inline constexpr qint32 kVintraWhite = 0xFFFFFF;
inline constexpr qint32 kVintraGrey = 0xE0E0E0;
inline constexpr qint32 kVintraTip = 0xE1FFFF; // the tooltip background of an editable plate field

// The usage hint under the grid.
QString Vintra_UsageHint();

// What the engine reads of the settings.
struct VintraSettings {
    int sindanLimit = 0; // [印字条件4] 診断書/整備スケジュール制限
    int usageMode = 0;   // [印字条件4] 活用方法
    int ownCriteria = 0; // SYSINIT 社内基準判定
    int smokeMeter = 0;  // MESINIT 黒煙測定器
    double tyreNew = 8, tyreLimit = 1.6, padNew = 10, padLimit = 3, liningNew = 5, liningLimit = 1;
    static VintraSettings current();
};

struct VintraMeter {
    int value = 0;
    int max = 12;
    qint32 color = kVintraRed;
};

// The screen's state behind the grid: the array of the unbound grid (0 target flag, 1 car-picture label,
// 2 part name, 3 last check date, 4 its mileage, 5 next date), the values before a popup or replaced-today
// change, one meter per part row (a screen shows those of its visible lines), the schedule span in years
// and the window of rows the screen draws.
struct VintraGrid {
    QVector<std::array<QVariant, VintraCols>> data;
    QVector<QDate> savedCheckDate; // invalid: nothing saved
    QVector<int32_t> savedCheckKm;
    QVector<VintraMeter> meters;
    int years = 1;
    int firstRow = 0, lastRow = 13, topRow = 0;
    int currentCol = 0; // the grid's current column after a routine
    void resize(int rows);
};

// The tread and thickness inputs (imNumber2): all vehicles 0/1 tyre F/R, 2/3 pad F/R, 4/5 lining F/R;
// service feature 0-3 tyre FL FR RL RR, 4-7 pad or lining FL FR RL RR.
struct VintraWear {
    std::array<double, 8> value{};
};

// The check popup (Picture4) as the screen shows it.
struct VintraPopup {
    enum Focus { CheckDate, CheckKm, NextDate };
    bool visible = false;
    int row = -1;
    QString partName; // SSPanel2
    QString question; // Label5(0)
    QDate checkDate;  // imDate2(0); invalid: empty
    double checkKm = 0, checkKmMax = 0;
    double measured = 0; // imNumber3(1)
    bool measuredEnabled = false;
    QDate nextDate; // imDate2(1)
    bool loading = false, nextDateEdited = false;
    Focus focus = CheckDate;
};

// The brake entries and frames: captions and enabled state of the four frames SSFrame3(0)-(3), enabled
// state of the eight inputs (an entry not offered is grey).
struct VintraBrakeView {
    std::array<QString, 4> caption;
    std::array<bool, 4> frameEnabled{true, true, true, true};
    std::array<bool, 8> entryEnabled{true, true, true, true, true, true, true, true};
};

// The header band.
struct VintraHeader {
    QString requester, chassis, phone;
    bool orderShown = false;
    QString orderCaption, orderNo;
    QDate firstRegistration;
    QString firstRegistrationFormat;
    double totalKm = 0;
    std::optional<double> annualKm; // only when stored above 0
    QString staff;
};

// One judgement cell with its item label's colours.
struct VintraJudge {
    QString caption;
    qint32 back = kVintraGrey;
    qint32 fore = 0;
    bool applies = true; // the vehicle is judged on it (a box-shaped body on its brake and horn only)
};
// Cells 24-29: brake, speedometer, side slip, headlight, exhaust gas, horn and noise.
using VintraJudges = std::array<VintraJudge, 6>;
// The six texts in the screens' order: brake, headlight, side slip, speedometer, exhaust gas, horn.
std::array<QString, 6> Vintra_JudgeTexts(const VintraJudges& j);

// The four plate fields of the follow-up screens.
struct VintraPlate {
    std::array<QString, 4> text;
    std::array<bool, 4> readOnly{};
    std::array<qint32, 4> back{kVintraTip, kVintraTip, kVintraTip, kVintraTip};
};

// The three mileage inputs (total, annual, monthly).
struct VintraMileage {
    std::array<double, 3> field{};
};

class VintraEngine
{
public:
    VintraEngine(VintraFamily family, VintraSettings settings, QDate today);

    VintraFamily family() const { return family_; }
    const VintraSettings& settings() const { return settings_; }
    QDate today() const { return today_; }
    // The interval table of the screen ("M交換時期" or "M交換時期（カスタム）").
    QString table() const;
    // Part rows the service record stores (14 or 24).
    int storedRows() const;

    // ---- replacement intervals --------------------------------------------------------------------
    // Sizes the grid window (0, 13, 0), shows the print button for usage modes 0 and 1 and hides it for
    // 2, counts the table's rows. False without a message for another usage mode, a database or table
    // that cannot be read, or an empty table.
    bool IntervalMaster_Count(VintraGrid& grid, int& lastIndex, bool& printShown);
    // Reads the rows: names, intervals and the rows of the wear parts and the plug. A table of more rows
    // than the record stores, or one that cannot be read, is reported under "ﾃﾞｰﾀﾍﾞｰｽｴﾗｰ【LM7y0データの"
    // + table + "】" and gives false.
    bool IntervalMaster_Load();
    // The same over rows already read (names may be empty; intervals in column order).
    bool IntervalMaster_Take(const QVector<TermRow>& rows);

    std::array<std::array<int32_t, 6>, VintraMaxRows> IntervalTable{};
    std::array<QString, VintraMaxRows> PartNames;
    int PartRowCount = 0;
    int PadRowAll = -1, PadRowFront = -1, PadRowRear = -1;
    int LiningRowAll = -1, LiningRowFront = -1, LiningRowRear = -1;
    int TyreRowAll = -1, TyreRowFront = -1, TyreRowRear = -1;
    int PlugRow = -1;

    // ---- mileage, driving condition and marks --------------------------------------------------------
    int DriveCond = 1; // 0 soft, 1 normal, 2 hard, -1 none
    int32_t TotalKm = 0, AnnualKm = 0, MonthlyKm = 0;
    QString PadMark, LiningMark; // visual marks of パッド and ライニング ("／": not fitted)

    // ---- grid rows, states and meters ----------------------------------------------------------------
    // Years (2 for 記録簿 0), the heading with the span once, the 13 month numbers, every meter emptied.
    struct Head {
        QString caption;
        std::array<int, 13> months{};
    };
    Head Schedule_Head(VintraGrid& grid, int recordBookKind, const QString& caption) const;
    int Row_Recalc1(VintraGrid& grid, int row, Service7y0Rec& rec, const VintraWear& wear) const;
    int Row_Recalc2(VintraGrid& grid, int row, AftMenteRec& rec, const VintraWear& wear) const;
    void Meter_Set1(VintraGrid& grid, int row, int months, const Service7y0Rec& rec) const;
    void Meter_Set2(VintraGrid& grid, int row, int months, const AftMenteRec& rec) const;

    // ---- months to the next replacement --------------------------------------------------------------
    int Due_Months1(int row, const Service7y0Rec& rec, const VintraWear& wear) const;
    int Due_Months2(int row, const AftMenteRec& rec, const VintraWear& wear) const;
    // Index of the most worn of four wheels from `first` (the first on ties).
    static int Wheel_MostWorn(const VintraWear& wear, int first);

    // ---- check popup ---------------------------------------------------------------------------------
    // Button 0 stores the entries (saving the values they replace once) and recomputes the row; both
    // buttons hide the popup and make column 1 current.
    using DataSet = std::function<void(int row)>;
    void EditPrompt_Commit1(VintraGrid& grid, VintraPopup& popup, int button, Service7y0Rec& rec,
                            const VintraWear& wear, const DataSet& Data_Set1) const;
    void EditPrompt_Commit2(VintraGrid& grid, VintraPopup& popup, int button, AftMenteRec& rec,
                            const VintraWear& wear, const DataSet& Data_Set1) const;

    // ---- grid double-click ---------------------------------------------------------------------------
    enum class ClickFocus { None, AnnualKm, Popup };
    // Column 0 switches the target flag, column 2 replaced today, columns 3-5 open the popup; the
    // service-feature variant then shows the state letter of the part beside its car-picture label.
    ClickFocus Grid_Click1(VintraGrid& grid, int row, int column, Service7y0Rec& rec, VintraPopup& popup,
                           const VintraWear& wear, const std::array<int, 31>& labelRow,
                           const std::array<QString, 4>& stateLetter, std::array<QString, 31>& label1,
                           const DataSet& Data_Set1) const;
    ClickFocus Grid_Click2(VintraGrid& grid, int row, int column, AftMenteRec& rec, VintraPopup& popup,
                           const VintraWear& wear, const DataSet& Data_Set1) const;

    // ---- unbound grid access and car-picture labels ----------------------------------------------------
    int Grid_RowIndex(const QVariant& start, int offset) const;
    QVariant Grid_Bookmark(const QVariant& start, int offset) const;
    QVariant Grid_CellValue(const VintraGrid& grid, const QVariant& bookmark, int column) const;
    // The part row of each of the 31 labels (VintraNoPart where a label has none) and the state letters.
    static std::array<int, 31> Vintra_LabelRows();
    static std::array<QString, 4> Vintra_StateLetters();
    // Marks of the items into Label0, the state letters into Label1, the target flags and label index of
    // the linked rows.
    void PartLabels_Set(VintraGrid& grid, const QStringList& itemMarks, const Service7y0Rec& rec,
                        std::array<QString, 31>& label0, std::array<QString, 31>& label1) const;

    // ---- brake entries, header, judgements -----------------------------------------------------------
    void BrakeEntry_Setup1(VintraGrid& grid, int engineKind, VintraBrakeView& view) const;
    void BrakeEntry_Setup2(VintraGrid& grid, int engineKind, VintraBrakeView& view) const;
    VintraHeader Header_Set1(const IndexRec& index, const KokyakuRec& customer, const SharyoRec& vehicle,
                             const Service7y0Rec& rec, const CarModelRec& model, bool inShop);
    VintraHeader Header_Set2(const IndexRec& index, const KokyakuRec& customer, const SharyoRec& vehicle,
                             const AftMenteRec& rec, const CarModelRec& model, bool inShop);
    // The measured values into `wear`, the double-tyre notice, and (on a schedule screen) the verdicts of
    // the visit; `bodyShapeNo` is the number of the car model's body shape (1: case S).
    VintraJudges Judge_Set1(bool scheduleScreen, const CarModelRec& model, const KensaRec& kensa,
                            const Service7y0Rec& rec, int bodyShapeNo, int stage, VintraWear& wear) const;
    VintraJudges Judge_Set2(bool scheduleScreen, const CarModelRec& model, const KensaRec& kensa,
                            const AftMenteRec& rec, int bodyShapeNo, int stage, VintraWear& wear) const;
    // Steps a judgement cell (item labels 17-22 act on their cell, 24-29) and writes all six into the
    // visit's bits. The stage's verdict bits (failed, not judged while a cell of the vehicle is blank,
    // passed; 0 with every cell blank); nothing for a click that does not act.
    std::optional<uint32_t> Judge_Toggle(int& labelIndex, VintraJudges& judges, KensaRec& kensa,
                                         int engineKind, int stage) const;

    // ---- inputs ------------------------------------------------------------------------------------------
    // A changed mileage input and what its new value gives the other inputs (total → annual → monthly).
    void Mileage_Change(int index, VintraMileage& m, const QDate& firstRegistration);
    // Leaving the total or annual input: a 0 is reported once (warned); true when a value stands.
    bool Mileage_Leave(int index, const VintraMileage& m, bool& warned) const;
    // A typed value outside an input's range: the nearer bound, and the message. `mileage`: one of the
    // three mileage inputs (a message only while the total is 0).
    enum class RangeFocus { None, Field, TotalKm };
    double Input_RangeError(bool mileage, double typed, double minValue, double maxValue, double totalKm,
                            RangeFocus& focus) const;
    // The part row a wear input feeds, or -1.
    int Wear_Row(int index) const;
    // The row shown when a wear input gets the focus: the grid's first row and current line.
    int Wear_Focus(int index, int& gridFirstRow, int& gridLine) const;
    // The driving condition: the chosen caption yellow (when it was not chosen yet), the rows recomputed.
    void DriveCond_Select(int index, std::array<qint32, 3>& labelBack, int first, int last,
                          const DataSet& Data_Set1);
    // A changed plate field: trimmed, the 中古新規 rule, the display-form ID; `changed` tells a new ID.
    void RegNo_Change(int index, VintraPlate& plate, QString& carId, bool& changed) const;

private:
    template <class Rec> int rowRecalc(VintraGrid& g, int row, Rec& rec, const VintraWear& w) const;
    template <class Rec> void meterSet(VintraGrid& g, int row, int months, const Rec& rec) const;
    template <class Rec> int dueMonths(int row, const Rec& rec, const VintraWear& w) const;
    template <class Rec>
    void commit(VintraGrid& g, VintraPopup& p, int button, Rec& rec, const VintraWear& w,
                const DataSet& dataSet) const;
    template <class Rec>
    ClickFocus click(VintraGrid& g, int row, int column, Rec& rec, VintraPopup& p, const VintraWear& w,
                     const DataSet& dataSet) const;
    template <class Rec>
    VintraHeader header(const IndexRec& index, const KokyakuRec& customer, const SharyoRec& vehicle,
                        const Rec& rec, const CarModelRec& model, bool inShop);
    VintraJudges judges(bool scheduleScreen, const CarModelRec& model, const KensaRec& kensa, int bodyShapeNo,
                        int stage) const;
    // The input whose value predicts a wear row, and the one whose previous value the popup shows and
    // stores; -1 for a row of no wear role.
    int wearInput(int row, const VintraWear& w) const;
    int popupInput(int row, const VintraWear& w) const;
    bool isTyre(int row) const;
    bool isPad(int row) const;
    bool isLining(int row) const;
    std::optional<int> wearMonths(int row, int32_t checkKm, int32_t intervalKm, double measured,
                                  double previous) const;
    void setTarget(VintraGrid& g, int row, bool on) const;

    VintraFamily family_;
    VintraSettings settings_;
    QDate today_;
};

// Calendar months from `from` to `to` (days ignored).
int Vintra_MonthDiff(const QDate& from, const QDate& to);
// The record's dates as the engine keeps them: a zero or missing date is an invalid QDate.
QDate Vintra_Date(const QDateTime& stored);
QDateTime Vintra_Stored(const QDate& date);

} // namespace lm::service
