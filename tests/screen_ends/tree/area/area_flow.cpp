#include "area/area_flow.h"
namespace lm
{
void Area_Run()
{
    bool close = false;
    (void)close;
}
} // namespace lm
