#include "base/screen_opening.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lm
{

namespace
{

// How a screen opens in a mode and reads the mode back from its hand-over, from its hand-over type.
struct ModeAccess {
    std::optional<ScreenOpening> (*open)(int mode);
    std::optional<int> (*read)(const void* handOver);
};

template <ScreenId Id> std::optional<ScreenOpening> openInMode(int mode)
{
    if constexpr (kHandOverIsMode<HandOverOf<Id>>)
        return Screen_Opening<Id>(HandOverOf<Id>{mode});
    else
        return std::nullopt;
}

template <ScreenId Id> std::optional<int> readMode(const void* handOver)
{
    if constexpr (kHandOverIsMode<HandOverOf<Id>>)
        return handOver ? static_cast<const HandOverOf<Id>*>(handOver)->mode : HandOverOf<Id>{}.mode;
    else
        return std::nullopt;
}

template <size_t... I> constexpr std::array<ModeAccess, sizeof...(I)> modeAccess(std::index_sequence<I...>)
{
    return {ModeAccess{&openInMode<ScreenId(I)>, &readMode<ScreenId(I)>}...};
}

constexpr std::array<ModeAccess, kScreenIdCount> kModeAccess =
    modeAccess(std::make_index_sequence<kScreenIdCount>{});

} // namespace

bool ScreenId_TakesMode(ScreenId id)
{
    return kModeAccess[size_t(id)].open(0).has_value();
}

ScreenOpening Screen_OpeningInMode(ScreenId id, int mode)
{
    if (std::optional<ScreenOpening> opening = kModeAccess[size_t(id)].open(std::max(mode, 0)))
        return *opening;
    return ScreenOpening(id);
}

ScreenOpening Screen_OpeningInMode(ScreenId id, int mode, const BoardHandOff& handOff)
{
    mode = std::max(mode, 0);
    switch (id) {
    case ScreenId::DoitForm:
        return Screen_Opening<ScreenId::DoitForm>(IntakeOpen{mode, false, handOff.scannedRecord});
    case ScreenId::KarteForm:
        return Screen_Opening<ScreenId::KarteForm>(ChartOpen{mode, handOff.picked});
    case ScreenId::AfterMenteForm:
        return Screen_Opening<ScreenId::AfterMenteForm>(FollowOpen{handOff.picked});
    case ScreenId::AftMent7y0Form1:
        return Screen_Opening<ScreenId::AftMent7y0Form1>(FollowOpen{handOff.picked});
    case ScreenId::AftMent7y0Form2:
        return Screen_Opening<ScreenId::AftMent7y0Form2>(FollowOpen{handOff.picked});
    default:
        return Screen_OpeningInMode(id, mode);
    }
}

std::optional<int> Screen_HandedMode(const ScreenOpening& opening)
{
    return kModeAccess[size_t(opening.id())].read(opening.handOver());
}

} // namespace lm
