#pragma once
// The screens of the certificate, its register, report and result check in the screen registry.

#include "certificate/ui/HotekiForm.h"
#include "controls/BrowseDialog.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::certificate
{

// Registers the screens of this area in the screen registry, one line a screen; the certificate screen's
// commands reach outside its modules through `links`, and the result check chooses its folder through the
// dialogs `folderDialogs` make (empty: the file dialog).
void registerScreens(ScreenRegistry& screens, const HotekiLinks& links = {},
                     const BrowseDialogFactory& folderDialogs = {});

} // namespace lm::certificate
