#include "base/screen_opening.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lm
{

namespace
{

// How a screen opens in a mode and reads the mode back from its hand-over, from its hand-over type, and
// how it opens handed what the board or the opener hands beyond the mode.
struct ModeAccess {
    std::optional<ScreenOpening> (*open)(int mode);
    std::optional<int> (*read)(const void* handOver);
    ScreenOpening (*openWith)(int mode, const BoardHandOff& handOff);
    bool takesVehicle;
};

template <class H>
concept HandsVehicle = requires(H h)
{
    h.vehicle = VehicleRef{};
};
template <class H>
concept HandsPicked = requires(H h)
{
    h.picked = std::optional<PickedVehicle>{};
};
template <class H>
concept HandsScanned = requires(H h)
{
    h.scannedRecord = 0;
};

// The menus' number of a mode in the hand-over's own type (an enumeration, or still a number).
template <class H> void setMode(H& h, int mode)
{
    h.mode = decltype(h.mode)(mode);
}

template <ScreenId Id> std::optional<ScreenOpening> openInMode(int mode)
{
    if constexpr (kHandOverIsMode<HandOverOf<Id>>) {
        HandOverOf<Id> h{};
        setMode(h, mode);
        return Screen_Opening<Id>(std::move(h));
    } else {
        return std::nullopt;
    }
}

// The screen's hand-over with the mode when it takes one, and what of the hand-off it has a member for.
template <ScreenId Id> ScreenOpening openWith(int mode, const BoardHandOff& handOff)
{
    using H = HandOverOf<Id>;
    if constexpr (kHandOverIsMode<H> || HandsVehicle<H> || HandsPicked<H>) {
        H h{};
        if constexpr (kHandOverIsMode<H>)
            setMode(h, mode);
        if constexpr (HandsVehicle<H>)
            h.vehicle = handOff.vehicle;
        if constexpr (HandsPicked<H>)
            h.picked = handOff.picked;
        if constexpr (HandsScanned<H>)
            h.scannedRecord = handOff.scannedRecord;
        return Screen_Opening<Id>(std::move(h));
    } else {
        return ScreenOpening(Id);
    }
}

template <ScreenId Id> std::optional<int> readMode(const void* handOver)
{
    if constexpr (kHandOverIsMode<HandOverOf<Id>>)
        return int(handOver ? static_cast<const HandOverOf<Id>*>(handOver)->mode : HandOverOf<Id>{}.mode);
    else
        return std::nullopt;
}

template <size_t... I> constexpr std::array<ModeAccess, sizeof...(I)> modeAccess(std::index_sequence<I...>)
{
    return {ModeAccess{&openInMode<ScreenId(I)>, &readMode<ScreenId(I)>, &openWith<ScreenId(I)>,
                       HandsVehicle<HandOverOf<ScreenId(I)>>}...};
}

constexpr std::array<ModeAccess, kScreenIdCount> kModeAccess =
    modeAccess(std::make_index_sequence<kScreenIdCount>{});

} // namespace

bool ScreenId_TakesMode(ScreenId id)
{
    return kModeAccess[size_t(id)].open(0).has_value();
}

bool ScreenId_TakesVehicle(ScreenId id)
{
    return kModeAccess[size_t(id)].takesVehicle;
}

ScreenOpening Screen_OpeningInMode(ScreenId id, int mode)
{
    if (std::optional<ScreenOpening> opening = kModeAccess[size_t(id)].open(std::max(mode, 0)))
        return *opening;
    return ScreenOpening(id);
}

ScreenOpening Screen_OpeningInMode(ScreenId id, int mode, const BoardHandOff& handOff)
{
    return kModeAccess[size_t(id)].openWith(std::max(mode, 0), handOff);
}

ScreenOpening Screen_OpeningOn(ScreenId id, int mode, const VehicleRef& vehicle)
{
    return Screen_OpeningInMode(id, mode, BoardHandOff{.vehicle = vehicle});
}

std::optional<int> Screen_HandedMode(const ScreenOpening& opening)
{
    return kModeAccess[size_t(opening.id())].read(opening.handOver());
}

} // namespace lm
