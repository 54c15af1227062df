#include "measure/gauge_link.h"

namespace lm::measure
{

GaugeLinkHooks& gaugeLinkHooks()
{
    static GaugeLinkHooks hooks;
    return hooks;
}

void Trasas_BindControls(QWidget* form)
{
    if (gaugeLinkHooks().bindControls)
        gaugeLinkHooks().bindControls(form);
}

bool Trasas_Connect(bool ask)
{
    return gaugeLinkHooks().connect && gaugeLinkHooks().connect(ask);
}

void Trasas_SetControl(int slot, QWidget* indicator, QWidget* target)
{
    if (gaugeLinkHooks().setControl)
        gaugeLinkHooks().setControl(slot, indicator, target);
}

void Trasas_Disconnect()
{
    if (gaugeLinkHooks().disconnect)
        gaugeLinkHooks().disconnect();
}

bool TrasasActive()
{
    return gaugeLinkHooks().active && gaugeLinkHooks().active();
}

} // namespace lm::measure
