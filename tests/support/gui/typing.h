#pragma once
// Typing into a widget in a test: each character arrives as a key press and release carrying its text, so
// full-width and kana text reaches the control the way an input method hands it over (QTest's key table
// has no such keys).

#include <QString>

class QWidget;

namespace lm::test
{

void typeText(QWidget* w, const QString& text);

} // namespace lm::test
