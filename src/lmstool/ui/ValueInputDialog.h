#pragma once
// The value-input dialog (the quantity prompt of the record sheet and its name and quantity edits, the
// service schedule's cells): one number within a range in a display format, one text, or one date, with
// OK and cancel. The answer is the value, or -1 when the user cancelled.

#include "base/era_dates.h"

#include <QDialog>
#include <QVariant>

class QLabel;

namespace lm
{

class ImDate;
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
        bool date = false; // a date (start: a QDate), shown in dateFormat
        QString dateFormat = DateForm_Pattern(DateKind::Day);
        QString rangeMessage; // shown when a number outside the range is entered (empty: the limit only)
        QString format = QStringLiteral("#0.0");
        double upper = 99.9, lower = 0;
        QVariant start;
        int maxBytes = 40; // of a text
    };

    explicit ValueInputDialog(QWidget* owner = nullptr);
    // Shows the dialog modally; the number (double), text or date (QDate, null when emptied) entered, or -1
    // when cancelled.
    QVariant ask(const Request& request);

    ImNumber* numberField() const { return number_; }
    ImText* textField() const { return text_; }
    ImDate* dateField() const { return date_; }

private:
    QLabel* about_ = nullptr;
    QLabel* prompt_ = nullptr;
    ImNumber* number_ = nullptr;
    ImText* text_ = nullptr;
    ImDate* date_ = nullptr;
    QString rangeMessage_;
};

} // namespace lm
