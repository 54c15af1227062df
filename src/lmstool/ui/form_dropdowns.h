#pragma once
// The drop-down lock of the site settings (SYSINIT.ini [動作条件] 文字DropDown, 数値DropDown, 日付DropDown),
// applied to a form's entry controls in its load handler.

class QWidget;

namespace lm
{

// Disables the drop-down of every text, number or date control of the form whose switch is 0.
void Form_LockDropDowns(QWidget* form);

} // namespace lm
