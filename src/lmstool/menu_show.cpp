/*
 * Passes a menu item's visibility to the function held in one shared hook, and does nothing while
 * the hook is empty.
 */
#include "lmstool/menu_show.h"

namespace lm
{

std::function<void(const QString& item, bool visible)>& menuShowHook()
{
    static std::function<void(const QString&, bool)> hook;
    return hook;
}

void Menu_Show(const QString& item, bool visible)
{
    if (menuShowHook())
        menuShowHook()(item, visible);
}

} // namespace lm
