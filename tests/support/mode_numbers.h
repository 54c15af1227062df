#pragma once
// Tests' tables name a screen's mode by the number of its enumeration (the menu rows' order): the opening
// of any screen in the mode of that number, and the number of the mode an opening hands.

#include "base/screen_opening.h"

#include <optional>
#include <utility>

namespace lm::test
{

namespace detail
{
template <ScreenId Id> ScreenOpening inMode(int mode, const BoardHandOff& handOff)
{
    using H = HandOverOf<Id>;
    if constexpr (HandOverHasMode<H>) {
        H h{};
        if (mode >= 0)
            h.mode = decltype(h.mode)(mode);
        return Screen_HandedOff(Screen_Opening<Id>(std::move(h)), handOff);
    } else {
        return Screen_OpeningFor(Id, handOff);
    }
}
template <ScreenId Id> std::optional<int> modeOf(const ScreenOpening& opening)
{
    if constexpr (HandOverHasMode<HandOverOf<Id>>)
        return int(Screen_HandOverOf<Id>(opening)->mode);
    else
        return std::nullopt;
}
template <size_t... I>
ScreenOpening inModeAt(ScreenId id, int mode, const BoardHandOff& handOff, std::index_sequence<I...>)
{
    std::optional<ScreenOpening> opening;
    ((id == ScreenId(I) ? void(opening = inMode<ScreenId(I)>(mode, handOff)) : void()), ...);
    return *opening;
}
template <size_t... I> std::optional<int> modeAt(const ScreenOpening& opening, std::index_sequence<I...>)
{
    std::optional<int> mode;
    ((opening.id() == ScreenId(I) ? void(mode = modeOf<ScreenId(I)>(opening)) : void()), ...);
    return mode;
}
} // namespace detail

// A test's table names a screen's mode by the number of its enumeration: the screen opened in its mode of
// that number (negative: its first), handed what the board hands.
inline ScreenOpening InModeNumber(ScreenId id, int mode, const BoardHandOff& handOff = {})
{
    return detail::inModeAt(id, mode, handOff, std::make_index_sequence<kScreenIdCount>{});
}
// The number of the mode an opening hands its screen; nothing for a screen without modes.
inline std::optional<int> HandedModeNumber(const ScreenOpening& opening)
{
    return detail::modeAt(opening, std::make_index_sequence<kScreenIdCount>{});
}

} // namespace lm::test
