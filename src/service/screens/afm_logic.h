#pragma once
// The follow-up maintenance screen's rules: the four registration-number boxes, the lookup of the
// vehicle they name with its previous-visit panel, the total mileage and its averages, and the display
// that follows the mileage (judgements, item marks with the done parts, tyre and pad values, the stored
// conditions). Plain functions over the screen's job.

#include "base/screen_outcome.h"
#include "service/screens/skr_load.h"

#include <array>
#include <optional>

namespace lm::service
{

// The display-form vehicle ID of the four boxes: office (4), class (3), kana (1), serial right-aligned (4),
// one blank between them, padded as the records' IDs are.
QString RegNo_Join(const std::array<QString, 4>& boxes);
// The serial box as the screen keeps it: "0" empty, leading zeros dropped ("0042" -> "42").
QString Serial_Normalize(const QString& serial);
// The boxes of a picked vehicle's display text: office, class, kana, serial; `classFirst` when the text is
// not the display form of the stored ID (an old plate shown class first).
std::array<QString, 4> Plate_Boxes(const QString& display, const QString& storedId, bool& classFirst);

// What a lookup leaves when the screen stays.
// The follow-up screen's boxes a lookup puts the focus in: the vehicle's number.
enum class AfmControl { imText1 };
inline constexpr ControlArrayNames<1> kAfmControlNames{{{"imText1"}}};
inline ControlArrayName ControlArray_Name(AfmControl a)
{
    return kAfmControlNames[size_t(a)];
}
// A lookup closes the screen after a message that ends it; or stays: with the vehicle's records in the job
// (`loaded`), with the focus in the number box when no customer has the number (its message shown; the
// screen keeps its content), or cleared after a database error (reported).
struct LookupFinish {
    ScreenOutcome<AfmControl> outcome{};
    bool loaded = false;
};
// Reads the vehicle `job.carId` (display form) and its stored schedule into the job (rows, mileage, the
// averages, the previous-visit panel and the header). The masters are loaded before.
LookupFinish AfterMente_Lookup(SkrJob& job, SkrView& view,
                               const std::function<bool(const QString&)>& addressFits);

// The total mileage entered: the averages from the first registration.
void AfterMente_Averages(SkrJob& job, double totalKm);
// The display after the mileage: judgements, the item table's marks (one that cannot be shown ends the
// screen; nothing when the screen goes on), the state marks (a part done at the earlier service shows 済 and
// takes state 4), the tyre and pad values and the double-tyre notice. The stored conditions follow.
std::optional<ScreenOutcome<>> AfterMente_Display(SkrJob& job, SkrView& view);

// The mileage box's value below the stored mileage or above its maximum: the message.
void AfterMente_MileageRange(double limit, bool lower, const QString& tag);

} // namespace lm::service
