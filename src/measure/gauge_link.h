#pragma once
// The tread and pad gauge link as the measuring-key screen sees it: a port of the outside world. The link
// itself lives with the outside links; the program hands its functions to the screen when it registers
// it. Without them the link is not active and a connection answers "not connected", so the screen works
// with typed values only.

#include <functional>

class QWidget;

namespace lm::measure
{

struct GaugePorts {
    std::function<void(QWidget* form)> bindControls;
    std::function<bool(bool ask)> connect; // true once connected
    // Slot 0 tread, 1 pad or lining, 2 link status: its indicator and the field the values go to.
    std::function<void(int slot, QWidget* indicator, QWidget* target)> setControl;
    std::function<void()> disconnect;
    std::function<bool()> active;
};

void Trasas_BindControls(const GaugePorts& gauge, QWidget* form);
// True when the link is connected; false ("not connected") without a link.
bool Trasas_Connect(const GaugePorts& gauge, bool ask);
void Trasas_SetControl(const GaugePorts& gauge, int slot, QWidget* indicator, QWidget* target);
void Trasas_Disconnect(const GaugePorts& gauge);
// The link was started with the program.
bool TrasasActive(const GaugePorts& gauge);

} // namespace lm::measure
