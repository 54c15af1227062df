/*
 * Binds two screen identifiers to their form classes, passing no factory for either.
 */
#include "jobs/board/ui/IndexPrtForm.h"
#include "jobs/board/ui/ProgressForm.h"

namespace lm::jobs
{

void registerBoardScreens()
{
    Screen_Register<ScreenId::ProgressForm, ProgressForm>();
    Screen_Register<ScreenId::IndexPrtForm, IndexPrtForm>();
}

} // namespace lm::jobs
