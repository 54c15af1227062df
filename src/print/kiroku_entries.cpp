/*
 * Decides whether tyre and pad values count as taken at the inspection or at the maintenance, and
 * whether two optional layout entries apply. The public functions pick the tyre or pad fields with
 * their fixed stage (0 for tyres, 1 for pads) and pass them to two shared helpers, one for showing
 * and one for storing. Both helpers return the fixed stage unless the print setting leaves the
 * choice to each vehicle.
 */
#include "print/kiroku_entries.h"

#include "print/layout_file.h"
#include "settings/key_values.h"
#include "settings/prtinit_settings.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <algorithm>

namespace lm::print
{

namespace
{

bool perVehicleChoice()
{
    return settings::prt1Int(settings::prtinit::c1::kPadPrintTiming) == 3;
}

bool tyreData(const KensaRec& k)
{
    return std::any_of(k.タイヤ溝.begin(), k.タイヤ溝.end(), [](float v) { return v > 0; }) ||
           std::any_of(k.タイヤ新品.begin(), k.タイヤ新品.end(), [](uint8_t v) { return v == 1; });
}

bool padData(const KensaRec& k)
{
    return std::any_of(k.パッド残り.begin(), k.パッド残り.end(), [](float v) { return v > 0; }) ||
           std::any_of(k.パッド新品.begin(), k.パッド新品.end(), [](uint8_t v) { return v == 1; });
}

uint8_t shown(uint8_t stored, uint8_t fixed, bool hasData, int inputMode)
{
    // Without the per-visit choice the stage is fixed, whatever the record or the mode says.
    if (!perVehicleChoice())
        return fixed;
    const uint8_t result = stored;
    if (stored != TimingNotSet)
        return result;
    // Values without a stored choice fall back to the fixed stage: grooves entered with 255 stored
    // show 0, pads show 1.
    if (hasData)
        return fixed;
    switch (inputMode) {
    case 0:
    case 2:
        return 0;
    case 3:
    case 5:
        return 1;
    default:
        return result;
    }
}

uint8_t toStore(uint8_t stored, uint8_t fixed, bool hasData, bool optCheck, bool optService)
{
    if (!perVehicleChoice())
        return fixed;
    // A stored choice that matches a pressed button stays, so with both buttons on a stored 0
    // remains 0, while 255 with values becomes 1.
    if ((optCheck && stored == 0) || (optService && stored == 1))
        return stored;
    if (!hasData)
        return stored;
    if (optService)
        return 1;
    if (optCheck)
        return 0;
    return stored;
}

} // namespace

uint8_t SeibiMark_Get1(const KensaRec& k, bool& hasData, int inputMode)
{
    hasData = tyreData(k);
    return shown(k.タイヤ入力タイミング, 0, hasData, inputMode);
}

uint8_t SeibiMark_Get2(const KensaRec& k, bool& hasData, int inputMode)
{
    hasData = padData(k);
    return shown(k.パッド入力タイミング, 1, hasData, inputMode);
}

uint8_t SeibiMark_Set1(const KensaRec& k, bool optCheck, bool optService)
{
    return toStore(k.タイヤ入力タイミング, 0, tyreData(k), optCheck, optService);
}

uint8_t SeibiMark_Set2(const KensaRec& k, bool optCheck, bool optService)
{
    return toStore(k.パッド入力タイミング, 1, padData(k), optCheck, optService);
}

bool Kiroku_FuelTankItem(const ShashuRec& shashuRec, const SharyoRec& sharyoRec, bool cond)
{
    int index = 0;
    const int use = sharyoRec.記録簿;
    // The weight limit is exclusive: 6999 gives no entry, 7000 does.
    return Layout_FindItem(QStringLiteral("燃料タンク*"), index) && use != 0 && use != 3 && use != 4 &&
           use != 9 && shashuRec.総重量1 > 6999 && cond;
}

bool Kiroku_OtherItem(bool flag, bool cond)
{
    int index = 0;
    return Layout_FindItem(QStringLiteral("その他(任意文字)*"), index) && !flag && cond;
}

} // namespace lm::print
