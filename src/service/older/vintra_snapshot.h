#pragma once
// The whole state of an older-family screen as plain values: the variant it was made for, its engine and
// the family's records, the grid with its window and meters, the check popup, the mileage, wear, plate,
// header, judgement and brake values, the car-picture labels and where the screen stands in its life
// (opened, vehicle loaded, closed). The widget shows what this holds and writes nothing back beyond what
// its fields were given; the commands over it are in vintra_commands.h.

#include "base/screen_id.h"
#include "print/skr_marks.h"
#include "service/older/vintra_ops.h"

#include <array>
#include <memory>
#include <optional>

namespace lm::service
{

struct VintraVariant {
    ScreenId screen = ScreenId::SKR7y0Form1;
    QString caption;
    VintraFamily family = VintraFamily::AllVehicles;
    bool followUp = false;
    QString partHeader;                // Label2(0)
    std::array<QString, 4> wearFrames; // SSFrame3 captions (the last one unused on all-vehicles screens)
    QString writeTitle;                // the save's error reports
};

// The job-order frame of the header: shown once a vehicle in the shop had one, and kept so.
struct VintraOrderFrame {
    bool enabled = false;
    QString caption = QStringLiteral("受注番号");
};

struct VintraSnapshot {
    // The engine over the current settings and today's date, with the records of the variant's family.
    explicit VintraSnapshot(const VintraVariant& variant);
    VintraSnapshot(const VintraSnapshot&) = delete;
    VintraSnapshot& operator=(const VintraSnapshot&) = delete;

    bool serviceFeature() const { return variant.family == VintraFamily::ServiceFeature; }

    VintraVariant variant;
    VintraEngine engine;
    std::unique_ptr<VintraOps> ops;
    VintraGrid grid;
    VintraPopup popup;
    VintraWear wear;
    std::array<QString, 8> wearText; // the tread and thickness entries as they show (the diagnosis sheet)
    VintraMileage mileage;
    VintraPlate plate;
    VintraHeader header; // requester, chassis, phone, order, first registration, staff
    VintraOrderFrame order;
    VintraBrakeView brakes;
    VintraJudges judges;
    VintraEngine::Head head{QStringLiteral("整備ｽｹｼﾞｭｰﾙ"), {}}; // the schedule heading
    bool monthsShown = false;                                   // the month scale over the meters
    std::array<QString, 31> label0, label1;                     // the car picture's marks and letters
    QVector<print::SkrMarkItem> items;                          // the car picture's items
    std::array<qint32, 3> styleBack{kVintraWhite, kVintraWhite, kVintraWhite}; // the driving styles
    QString usageHint;                                                         // under the grid
    QString carId;
    std::optional<QString> boardPlate; // the job's plate as the board shows it (none without a board)
    int lastIndex = 0;                 // the last row of the interval table
    int stage = 1;                     // 1 completion, 0 pre-inspection
    std::optional<uint32_t> judgeBits;
    bool firstActivate = true; // not opened yet: the commands do nothing but close
    bool mileageWarned = false;
    bool reloadNeeded = false; // follow-up: the plate names another vehicle than the one shown
    bool vehicleLoaded = false;
    bool printShown = true;
    bool gridShown = false; // the grid's rows are shown (after the first activation)
};

// Recomputes one schedule row when it lies in the drawn window, the vehicle has an annual average and
// the row is a named target (a follow-up only with its vehicle loaded). True when it was recomputed.
bool Vintra_RowSet(VintraSnapshot& s, int row);
// The engine's row callback over the snapshot alone (the screen shows the rows afterwards).
VintraEngine::DataSet Vintra_RowSetter(VintraSnapshot& s);
// The schedule heading and month scale for the vehicle's record-book kind; the meters emptied.
void Vintra_ShowHead(VintraSnapshot& s);
// The all-vehicles screens follow the grid's first row with their window: heading again, the window's
// rows recomputed through `rowSet`. False where the screen does not follow (nothing changed).
bool Vintra_ScrollRows(VintraSnapshot& s, int firstRow, const VintraEngine::DataSet& rowSet);
// The driving style chosen: the styles' colours and the drawn rows through `rowSet`.
void Vintra_SelectStyle(VintraSnapshot& s, int index, const VintraEngine::DataSet& rowSet);
// The mileage field `index` changed to what `mileage` holds: the other fields derived.
void Vintra_MileageChanged(VintraSnapshot& s, int index);

} // namespace lm::service
