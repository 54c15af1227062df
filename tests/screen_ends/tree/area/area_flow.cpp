/*
 * Hands the run state's CurCarId on to the shared board's LastCarId.
 */
#include "area/area_flow.h"
namespace lm
{
void Area_Run()
{
    bool close = false;
    (void)close;
    const QString id = runState().CurCarId;
    boardShared().LastCarId = id;
}
} // namespace lm
