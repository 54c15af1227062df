/*
 * Hands out one BaseOptions that all callers share, made at the first call.
 */
#include "app/base/base_options.h"

namespace lm {

BaseOptions& baseOptions()
{
    static BaseOptions options;
    return options;
}

} // namespace lm
