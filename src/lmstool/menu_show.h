#pragma once
// Shows or hides a menu item or a separator of the main window by its name, for the screens below the
// main window (the print settings show the e-JIBAI menus). The main window installs the hook; unset
// outside the program.

#include <QString>
#include <functional>

namespace lm
{

std::function<void(const QString& item, bool visible)>& menuShowHook();
void Menu_Show(const QString& item, bool visible);

// The e-JIBAI launcher in the program folder: the menu starts it, the print settings look for it.
inline const QString kEJibaiLauncher = QStringLiteral("EjMenu");

} // namespace lm
