#include "jobs/board/ui/IndexPrtForm.h"
#include "jobs/board/ui/ProgressForm.h"

namespace lm::jobs
{

void registerBoardScreens()
{
    Screen_Register(QStringLiteral("ProgressForm"), [] { return new ProgressForm; });
    Screen_Register(QStringLiteral("IndexPrtForm"), [] { return new IndexPrtForm; });
}

} // namespace lm::jobs
