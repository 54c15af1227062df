#include "base/screen_opening.h"

#include "base/run_state.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lm
{

namespace
{

using ModeOpener = std::optional<ScreenOpening> (*)(int mode);

template <ScreenId Id> std::optional<ScreenOpening> openInMode(int mode)
{
    if constexpr (kHandOverIsMode<HandOverOf<Id>>)
        return Screen_Opening<Id>(HandOverOf<Id>{mode});
    else
        return std::nullopt;
}

template <size_t... I> constexpr std::array<ModeOpener, sizeof...(I)> modeOpeners(std::index_sequence<I...>)
{
    return {&openInMode<ScreenId(I)>...};
}

// Per screen id, how it opens in a mode, from its hand-over type.
constexpr std::array<ModeOpener, kScreenIdCount> kModeOpeners =
    modeOpeners(std::make_index_sequence<kScreenIdCount>{});

} // namespace

bool ScreenId_TakesMode(ScreenId id)
{
    return kModeOpeners[size_t(id)](0).has_value();
}

ScreenOpening Screen_OpeningInMode(ScreenId id, int mode)
{
    if (std::optional<ScreenOpening> opening = kModeOpeners[size_t(id)](std::max(mode, 0)))
        return *opening;
    if (mode >= 0)
        runState().FormMode[0] = mode;
    return ScreenOpening(id);
}

} // namespace lm
