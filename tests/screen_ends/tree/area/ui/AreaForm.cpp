/*
 * Reads CurCarId and ExtExitCode from the run state at each call, so the form keeps no copy.
 */
#include "area/area_flow.h"
namespace lm
{
enum class WidgetEnd { Stay, Close };
class AreaForm
{
    bool closed_ = false;
    QString back() const { return runState().CurCarId; }
    int record() const { return runState().ExtExitCode; }
};
} // namespace lm
