#pragma once
// Leaving the certificate screen: the clean-up of the electronic work folder, the question whether to
// remove the printed job from the board, the release of this terminal's print lock and the hand-over
// to the issue register; the Esc key of the planned-date panel; and, in the 北海道 edition, the register
// print between storing and printing a certificate, driven by the window being minimised and restored.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <functional>

namespace lm::certificate
{

struct HotekiCloseHooks {
    // PRTINIT.ini read again; the settings as they are then (unset: the settings passed in).
    std::function<HotekiSettings()> Settings_Reload;
    // The board's Delete_Job(-1, 0) for the screen's vehicle.
    std::function<void()> Delete_Job;
};

// What the main window does once the screen has gone.
enum class AfterClose {
    MenusBack,     // Menu_Enable(True, True, False): menus and the board or guide panel come back
    RegisterOpens, // the issue register opens in its certificate mode and keeps the menus disabled
};

// Form_Unload as plain steps; `dbDir` and `terminal` name the print lock to release.
AfterClose Hoteki_Unload(HotekiSnapshot& snap, const HotekiSettings& set, const HotekiCloseHooks& hooks,
                         const QString& dbDir, const QString& terminal);

// Form_KeyDown: Esc while the planned-date panel is shown closes it (true: the key was used).
bool Hoteki_KeyDown(const HotekiSnapshot& snap, int keyCode);

// Form_Resize in the 北海道 edition while a stored certificate waits for the register print.
enum class ResizeAction {
    None,
    OpenRegister,    // open the issue register in its certificate mode
    StartPrintTimer, // Timer1 on with 500 ms: its tick runs the print button
};
ResizeAction Hoteki_Resize(HotekiSnapshot& snap, const HotekiSettings& set, bool minimized);

} // namespace lm::certificate
