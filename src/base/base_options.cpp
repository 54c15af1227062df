/*
 * Keeps one options object for the whole process, created on first use.
 */
#include "base/base_options.h"

namespace lm
{

BaseOptions& baseOptions()
{
    static BaseOptions options;
    return options;
}

} // namespace lm
