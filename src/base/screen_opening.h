#pragma once
// Which screen to open and what it is handed, as a plain value: the menus, the board and the screens
// that open one another build it, the screen registry (lmstool/ui/screen.h) makes the screen and gives
// it the value in its preparation.

#include "base/screen_handover.h"
#include "base/screen_id.h"

#include <memory>
#include <optional>
#include <utility>

namespace lm
{

// Built by Screen_Opening<Id>(value), so that the value is of the screen's own hand-over type; a screen
// opened by its id alone takes its hand-over type's default.
class ScreenOpening
{
public:
    explicit ScreenOpening(ScreenId id) : id_(id) {}
    ScreenId id() const { return id_; }
    // The value handed over, of the screen's hand-over type; nullptr for the type's default.
    const void* handOver() const { return handOver_.get(); }

    template <ScreenId Id> static ScreenOpening of(HandOverOf<Id> handOver)
    {
        return ScreenOpening(Id, std::make_shared<const HandOverOf<Id>>(std::move(handOver)));
    }

private:
    ScreenOpening(ScreenId id, std::shared_ptr<const void> handOver) : id_(id), handOver_(std::move(handOver))
    {
    }
    ScreenId id_;
    std::shared_ptr<const void> handOver_;
};

template <ScreenId Id> ScreenOpening Screen_Opening(HandOverOf<Id> handOver = {})
{
    return ScreenOpening::of<Id>(std::move(handOver));
}

// Whether the screen takes the mode it opens in as its hand-over (ModeOpen, BookOpen, IntakeOpen,
// SheetOpen or SetMasterOpen).
bool ScreenId_TakesMode(ScreenId id);
// Whether the screen works on the vehicle it is opened on (its hand-over carries one).
bool ScreenId_TakesVehicle(ScreenId id);
// The screen opened in `mode` (negative: the opener names none, and the screen opens in its first): a
// screen that takes its mode is handed it; any other screen has no mode and opens by its id alone.
ScreenOpening Screen_OpeningInMode(ScreenId id, int mode);
// The same, handed what the progress board hands beyond the mode: the intake the scanned record, a screen
// that searches for its vehicle the vehicle picked in the board's search, a screen that works on a vehicle
// the vehicle it opens on. A screen takes what its hand-over type has a member for.
ScreenOpening Screen_OpeningInMode(ScreenId id, int mode, const BoardHandOff& handOff);
// The screen opened in `mode` on `vehicle` (a screen without a vehicle in its hand-over takes the mode only).
ScreenOpening Screen_OpeningOn(ScreenId id, int mode, const VehicleRef& vehicle);
// The mode an opening hands its screen; nothing for a screen that does not take its mode.
std::optional<int> Screen_HandedMode(const ScreenOpening& opening);

} // namespace lm
