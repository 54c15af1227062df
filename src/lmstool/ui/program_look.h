#pragma once
// The program's look on the desktop: the standard buttons of message boxes and dialogs read in Japanese
// (はい, いいえ, OK, キャンセル), as the messages ask the user to click them, and every window carries the
// program's own icon.

class QApplication;
class QIcon;

namespace lm
{

// Loads Qt's own Japanese texts (the system's translation folder; Debian package
// qt6-translations-l10n) into the application; false when they are not installed, the standard buttons
// then reading in English.
bool Program_LoadTranslations();

// The program's icon, drawn by the picture generator as the button pictures are.
QIcon Program_Icon();

// Both, at start-up.
void Program_InstallLook(QApplication& app);

} // namespace lm
