/*
 * Forwards each call to the matching function of the given ports when it is set; otherwise the
 * call does nothing or answers false, since invoking an empty std::function throws
 * std::bad_function_call.
 */
#include "measure/gauge_link.h"

namespace lm::measure
{

void Trasas_BindControls(const GaugePorts& gauge, QWidget* form)
{
    if (gauge.bindControls)
        gauge.bindControls(form);
}

bool Trasas_Connect(const GaugePorts& gauge, bool ask)
{
    return gauge.connect && gauge.connect(ask);
}

void Trasas_SetControl(const GaugePorts& gauge, int slot, QWidget* indicator, QWidget* target)
{
    if (gauge.setControl)
        gauge.setControl(slot, indicator, target);
}

void Trasas_Disconnect(const GaugePorts& gauge)
{
    if (gauge.disconnect)
        gauge.disconnect();
}

bool TrasasActive(const GaugePorts& gauge)
{
    return gauge.active && gauge.active();
}

} // namespace lm::measure
