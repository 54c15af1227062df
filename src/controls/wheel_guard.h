#pragma once
// A turn of the mouse wheel goes to the list or spin box the clerk is in, never to one the pointer only
// passes over. Without this a clerk scrolling a long settings page with the wheel changes the entry of
// every list that slides under the pointer, and the next 登録 stores choices nobody made. A list or spin
// box without the keyboard focus hands the wheel to the page around it, which scrolls; one the clerk
// clicked or tabbed into turns its entries as before. A wheel no longer gives such a box the focus.

class QApplication;

namespace lm
{

// Installs the guard on the application; the program does it when it starts.
void WheelGuard_Install(QApplication& app);

} // namespace lm
