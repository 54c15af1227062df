#pragma once
// The decisions of the single-test booking screen: which of the eight line tests a job may book, the
// colour of each by its last verdict, what a re-test booking ticks, the selection buttons, and the
// marks a booking leaves on the job.

#include "settings/mesinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lm::line
{

struct ApointItem {
    const char* caption;
    uint32_t bit;
    const char* word; // looked for in the line's measuring order (full width)
    uint32_t mask;
    uint32_t divisor;
};
const std::array<ApointItem, 8>& Apoint_Items();

// The measuring order of the car's drive column, entries 0-7 in full width joined by " & "; nothing for
// a speed-detection code without a column.
std::optional<QString> Apoint_OrderText(const settings::MesIniSettings& mes, const CarModelRec& model);
// Whether an item may be booked: its word is in the order and the car model has the item.
bool Apoint_ItemOffered(int index, const QString& orderText, const CarModelRec& model, const KensaRec& kensa,
                        int smokeTester);

enum class ItemColour { Passed, Caution, Failed, Unmeasured };
ItemColour Apoint_Colour(int32_t verdictWord, int index, bool ownCriteria);

// Caption of the screen for the opening mode (0-3) and whether it is a re-test booking.
QString Apoint_Caption(int formMode);
bool Apoint_IsRetest(int formMode);

enum class Selection { All, None, FailedOnly, UnmeasuredOnly };
// The selection of the buttons 全て選択 (2), 全て解除 (3), 不合格のみ (4) and 未計測のみ (5); nothing for
// another button.
std::optional<Selection> Apoint_SelectionOf(int button);
// The tick of an offered item after a selection button (colour as shown; caution counts as passed).
bool Apoint_Select(Selection s, ItemColour c);

// The booked items: their bits and captions in item order (eight entries, the rest empty).
struct ApointBooking {
    uint32_t mask = 0;
    QStringList captions;
};
ApointBooking Apoint_Collect(const std::array<bool, 8>& offered, const std::array<bool, 8>& ticked);

// The job's marks after a booking of inspection kind 0 or 1 on line 0 or 1.
void Apoint_Marks(IndexRec& rec, int kind, int line, bool sideSlipDiagnosis, uint32_t mask);

} // namespace lm::line
