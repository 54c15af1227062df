#pragma once
// The code-entry dialog of the code associations: one text of a kind, typed with the characters that kind
// allows, and OK or cancel. The caller sets the parent's size once, then per use the kind and the initial
// text, shows it modally and reads the result: the text, or "@" when the user cancelled.
//
// Kinds: 0 kana patterns of the private/business rules, 1 and 2 class-number patterns of the use and size
// rules, 3 kana patterns of the record-book rules, 4 and 5 vehicle-type identification symbols of the
// exhaust-gas regulations and of the opacity meter kinds.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace lm
{

class CodeEntryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CodeEntryDialog(QWidget* owner = nullptr);

    // The size of the window the dialog centres on (twips).
    void setParentWidth(int twips) { parentWidth_ = twips; }
    void setParentHeight(int twips) { parentHeight_ = twips; }
    void setKind(int kind);
    int kind() const { return kind_; }
    void setText(const QString& text);
    // Shows the dialog modally (the argument is the modal flag of the original call, always 1).
    void Show(int modal = 1);
    QString result() const { return result_; }

    QLineEdit* entry() const { return entry_; }

    // What a kind lets be typed, after the text went to half width (symbols also to upper case).
    static QString normalised(int kind, const QString& text);
    static bool acceptable(int kind, const QString& text);

private:
    QLabel* prompt_ = nullptr;
    QLineEdit* entry_ = nullptr;
    int kind_ = 0;
    int parentWidth_ = 0, parentHeight_ = 0;
    QString result_ = QStringLiteral("@");
};

} // namespace lm
