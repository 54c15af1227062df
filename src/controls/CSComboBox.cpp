#include "controls/CSComboBox.h"

namespace lm
{

CSComboBox::CSComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentTextChanged, this, [this] { textMayHaveChanged(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { textMayHaveChanged(); });
}

void CSComboBox::setText(const QString& text)
{
    const int at = findText(text);
    if (at >= 0)
        setCurrentIndex(at);
    else if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(-1);
}

void CSComboBox::textMayHaveChanged()
{
    const QString now = currentText();
    if (now == last_)
        return;
    last_ = now;
    Q_EMIT Change();
}

} // namespace lm
