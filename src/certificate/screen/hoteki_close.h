#pragma once
// Leaving the certificate screen: the clean-up of the electronic work folder, the question whether to
// remove the printed job from the board, the release of this terminal's print lock and the hand-over
// to the issue register; the Esc key of the planned-date panel; and, in the 北海道 edition, the register
// print between storing and printing a certificate, driven by the window being minimised and restored.

#include "base/screen_outcome.h"
#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <functional>
#include <optional>

namespace lm::certificate
{

struct HotekiCloseHooks {
    // PRTINIT.ini read again; the settings as they are then (unset: the settings passed in).
    std::function<HotekiSettings()> Settings_Reload;
    // The board's Delete_Job(-1, 0) for the screen's vehicle.
    std::function<void()> Delete_Job;
};

// Form_Unload as plain steps; `dbDir` and `terminal` name the print lock to release. The screen that opens
// once this one has gone: the issue register in its certificate mode, which keeps the menus disabled
// (nothing: the menus and the board or the guide panel come back).
std::optional<ScreenOpening> Hoteki_Unload(HotekiSnapshot& snap, const HotekiSettings& set,
                                           const HotekiCloseHooks& hooks, const QString& dbDir,
                                           const QString& terminal);

// Form_KeyDown: Esc while the planned-date panel is shown closes it (true: the key was used).
bool Hoteki_KeyDown(const HotekiSnapshot& snap, int keyCode);

// Form_Resize in the 北海道 edition while a stored certificate waits for the register print: minimised, the
// screen waits under the issue register opened in its certificate mode (once); restored after it, the
// print is due (DeferredPrintDue) and the screen takes entries again.
ScreenOutcome<HotekiControl> Hoteki_Resize(HotekiSnapshot& snap, const HotekiSettings& set, bool minimized);

} // namespace lm::certificate
