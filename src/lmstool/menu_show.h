#pragma once
// The e-JIBAI launcher in the program folder: the menu starts it, the print settings look for it (and show
// its menus through the main window's ports, lmstool/ui/screen.h).

#include <QString>

namespace lm
{

inline const QString kEJibaiLauncher = QStringLiteral("EjMenu");

} // namespace lm
