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

// The hand-over an opening gives screen Id (its type's default when the opening carries none); nothing
// when the opening is for another screen.
template <ScreenId Id> std::optional<HandOverOf<Id>> Screen_HandOverOf(const ScreenOpening& opening)
{
    if (opening.id() != Id)
        return std::nullopt;
    if (const void* h = opening.handOver())
        return *static_cast<const HandOverOf<Id>*>(h);
    return HandOverOf<Id>{};
}

// The record book of the settings' book version (Book_Screen), opened with `open`.
inline ScreenOpening Book_Opening(ScreenId book, BookOpen open)
{
    return book == ScreenId::KirokuboForm ? Screen_Opening<ScreenId::KirokuboForm>(std::move(open))
                                          : Screen_Opening<ScreenId::KirokuboNewForm>(std::move(open));
}

// Whether two openings open the same screen with equal hand-overs.
bool operator==(const ScreenOpening& a, const ScreenOpening& b);

// Whether the screen's hand-over names the mode it opens in.
bool ScreenId_TakesMode(ScreenId id);
// Whether the screen works on the vehicle it is opened on (its hand-over carries one).
bool ScreenId_TakesVehicle(ScreenId id);
// The opening with what the progress board hands added to its hand-over, its mode kept: the intake the
// scanned record, a screen that searches for its vehicle the vehicle picked in the board's search, a screen
// that works on a vehicle the vehicle it opens on. A screen takes what its hand-over type has a member for.
ScreenOpening Screen_HandedOff(const ScreenOpening& opening, const BoardHandOff& handOff);
// The screen opened in its first mode, handed what the board hands.
ScreenOpening Screen_OpeningFor(ScreenId id, const BoardHandOff& handOff = {});

} // namespace lm
