#include "recordbook/ui/book_screens.h"

#include "lmstool/ui/screen.h"
#include "recordbook/ui/KirokuboForm.h"
#include "recordbook/ui/KirokuboNewForm.h"

namespace lm::recordbook
{

void registerScreens(const CompanionPorts& companions)
{
    Screen_Register<ScreenId::KirokuboNewForm, KirokuboNewForm>(
        [companions] { return new KirokuboNewForm(companions); });
    Screen_Register<ScreenId::KirokuboForm, KirokuboForm>();
}

} // namespace lm::recordbook
