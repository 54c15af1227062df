// Whole numbers through the checked readers only.
#include "platform/vb/vb.h"

int tag(const QString& t)
{
    return vb::ValInt(t.left(5)).value_or(0);
}
std::optional<int64_t> outside(const QString& t)
{
    return vb::WholeIn(t, 0, 999999);
}
