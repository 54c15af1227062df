#pragma once
// A password box that masks its text with "*", as the screens show a secret (Qt's own echo shows a
// dot). The one place the mask character is set.

class QLineEdit;

namespace lm
{

void PasswordField_Mask(QLineEdit* field);

} // namespace lm
