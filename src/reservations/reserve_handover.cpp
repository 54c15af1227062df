/*
 * Holds one handover object, built on first call, for all callers.
 */
#include "reservations/reserve_handover.h"

namespace lm::reservations
{

ReserveHandover& reserveHandover()
{
    static ReserveHandover h;
    return h;
}

} // namespace lm::reservations
