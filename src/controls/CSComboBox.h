#pragma once
// Combo box of the screens: an editable or drop-down list with a Tag text (the codes of its items as a
// colon list, or any text the form keeps). Change fires whenever its text really changes, by a choice,
// by typing or by the program's assignment.

#include <QComboBox>

namespace lm
{

class CSComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CSComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    // An item of that text is chosen; an editable box takes any text.
    void setText(const QString& text);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

Q_SIGNALS:
    void Change();

private:
    void textMayHaveChanged();
    QString tag_;
    QString last_;
};

} // namespace lm
