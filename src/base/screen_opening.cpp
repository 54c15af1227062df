/*
 * Adds the board's hand-off to a screen opening, compares openings, and answers what a screen's
 * hand-over can take. An opening holds its hand-over as an untyped pointer, so the screen id alone
 * tells the type. A table built at compile time holds functions and flags instantiated for the
 * type of each id, and the public functions index it with the id.
 */
#include "base/screen_opening.h"

#include <array>
#include <concepts>
#include <optional>

namespace lm
{

namespace
{

// How a screen opens handed what the board or the opener hands beyond the mode, and how two of its
// hand-overs compare, from its hand-over type.
struct HandOverAccess {
    ScreenOpening (*handedOff)(const void* handOver, const BoardHandOff& handOff);
    bool (*equal)(const void* a, const void* b);
    bool takesMode;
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

// The cast is unchecked: H must be the hand-over type of the opening's id. Null stands for the
// default value, kept as one static instance.
template <class H> const H& handOverOr(const void* handOver)
{
    static const H first{};
    return handOver ? *static_cast<const H*>(handOver) : first;
}

// The screen's hand-over, its mode kept, with what of the hand-off it has a member for.
template <ScreenId Id> ScreenOpening handedOff(const void* handOver, const BoardHandOff& handOff)
{
    using H = HandOverOf<Id>;
    if constexpr (HandOverHasMode<H> || HandsVehicle<H> || HandsPicked<H>) {
        // Changes a copy, since copies of an opening share the const original. The vehicle and the
        // picked vehicle are overwritten even when those of the hand-off are empty.
        H h = handOverOr<H>(handOver);
        if constexpr (HandsVehicle<H>)
            h.vehicle = handOff.vehicle;
        if constexpr (HandsPicked<H>)
            h.picked = handOff.picked;
        if constexpr (HandsScanned<H>)
            h.scannedRecord = handOff.scannedRecord;
        return Screen_Opening<Id>(std::move(h));
    } else if (handOver) {
        return Screen_Opening<Id>(handOverOr<H>(handOver));
    } else {
        return ScreenOpening(Id);
    }
}

template <ScreenId Id> bool equalHandOvers(const void* a, const void* b)
{
    using H = HandOverOf<Id>;
    // Null compares as a default value, so an opening by id alone equals one handed a default. For
    // a type without ==, only the same object, or null on both sides, counts as equal.
    if constexpr (std::equality_comparable<H>)
        return handOverOr<H>(a) == handOverOr<H>(b);
    else
        return a == b;
}

template <size_t... I>
constexpr std::array<HandOverAccess, sizeof...(I)> handOverAccess(std::index_sequence<I...>)
{
    return {HandOverAccess{&handedOff<ScreenId(I)>, &equalHandOvers<ScreenId(I)>,
                           HandOverHasMode<HandOverOf<ScreenId(I)>>,
                           HandsVehicle<HandOverOf<ScreenId(I)>>}...};
}

constexpr std::array<HandOverAccess, kScreenIdCount> kAccess =
    handOverAccess(std::make_index_sequence<kScreenIdCount>{});

} // namespace

bool operator==(const ScreenOpening& a, const ScreenOpening& b)
{
    // The ids must be compared first, because the function from a's entry reads both pointers as
    // a's type.
    return a.id() == b.id() && kAccess[size_t(a.id())].equal(a.handOver(), b.handOver());
}

bool ScreenId_TakesMode(ScreenId id)
{
    return kAccess[size_t(id)].takesMode;
}

bool ScreenId_TakesVehicle(ScreenId id)
{
    return kAccess[size_t(id)].takesVehicle;
}

ScreenOpening Screen_HandedOff(const ScreenOpening& opening, const BoardHandOff& handOff)
{
    return kAccess[size_t(opening.id())].handedOff(opening.handOver(), handOff);
}

ScreenOpening Screen_OpeningFor(ScreenId id, const BoardHandOff& handOff)
{
    return Screen_HandedOff(ScreenOpening(id), handOff);
}

} // namespace lm
