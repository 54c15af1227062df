/*
 * Converts the reception dates slot by slot, so index 0 of the result still belongs to date 0.
 */
#include "jobs/intake/intake_common.h"

#include "platform/vb/vb.h"

namespace lm::intake
{

std::array<double, 6> ReceptionSerials(const std::array<QDateTime, 6>& dates)
{
    std::array<double, 6> out{};
    for (std::size_t i = 0; i < dates.size(); ++i)
        out[i] = vb::toSerial(dates[i]);
    return out;
}

} // namespace lm::intake
