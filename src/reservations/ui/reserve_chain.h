#pragma once
// The chain of the reservation screens: the month screen stays open, disabled and minimised, while the
// day schedule, the status list, the entry screen, the settings and the annual calendar open one another,
// each closing itself when it opens the next; the last one to close brings the month screen back.

#include "base/reserve_handover.h"
#include "base/screen_id.h"
#include "base/screen_opening.h"

#include <optional>

class QWidget;

namespace lm
{
class Screen;
}

namespace lm::reservations
{

class ReserveMainForm;

// Opens the next screen beside `from` (in its work area), handed its value; a screen not built in is
// reported.
Screen* ReserveChain_Open(QWidget* from, ScreenId screen);
Screen* ReserveChain_Open(QWidget* from, const ScreenOpening& opening);
// The month screen made now is the one the chain returns to.
void ReserveMain_Opened(ReserveMainForm* main);
// The open month screen (in the work area of `from`, or anywhere), or nullptr.
ReserveMainForm* ReserveMain_Find(QWidget* from);
// Enables the month screen again and brings it back from minimised: it recounts, and after the settings
// it shows the business calendar anew. A screen of the chain hands back the chain's value.
void ReserveMain_Restore(QWidget* from, const std::optional<ReserveHandover>& handover = std::nullopt);
// Puts a screen out of the way while another one of the chain is open: disabled and minimised.
void Screen_Suspend(QWidget* screen);

} // namespace lm::reservations
