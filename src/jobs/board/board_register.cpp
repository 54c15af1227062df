/*
 * Registers two screens by class name, each with a factory that makes a new form per call.
 */
#include "jobs/board/IndexPrtForm.h"
#include "jobs/board/ProgressForm.h"

namespace lm::jobs
{

void registerBoardScreens()
{
    Screen_Register(QStringLiteral("ProgressForm"), [] { return new ProgressForm; });
    Screen_Register(QStringLiteral("IndexPrtForm"), [] { return new IndexPrtForm; });
}

} // namespace lm::jobs
