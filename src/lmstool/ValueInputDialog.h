#pragma once
// The value-input dialog (the quantity prompt of the record sheet and its name and quantity edits): one
// number within a range in a display format, or one text, with OK and cancel. The answer is the value, or
// -1 when the user cancelled.

#include <QDialog>
#include <QVariant>

class QLabel;

namespace lm
{

class ImNumber;
class ImText;

class ValueInputDialog : public QDialog
{
    Q_OBJECT
public:
    struct Request {
        QString title = QStringLiteral("数量入力");
        QString about;  // what the value is for (a part name), shown above the prompt
        QString prompt; // "数量を入力して下さい｡"
        bool text = false;
        QString format = QStringLiteral("#0.0");
        double upper = 99.9, lower = 0;
        QVariant start;
        int maxBytes = 40; // of a text
    };

    explicit ValueInputDialog(QWidget* owner = nullptr);
    // Shows the dialog modally; the number (double) or text entered, or -1 when cancelled.
    QVariant ask(const Request& request);

    ImNumber* numberField() const { return number_; }
    ImText* textField() const { return text_; }

private:
    QLabel* about_ = nullptr;
    QLabel* prompt_ = nullptr;
    ImNumber* number_ = nullptr;
    ImText* text_ = nullptr;
};

} // namespace lm
