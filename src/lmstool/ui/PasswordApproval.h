#pragma once
// The password approval dialog: a caption, a prompt and one masked field. It only takes the text; the
// caller decides whether it is right.

#include <QDialog>
#include <optional>

class QLineEdit;

namespace lm
{

class PasswordApproval : public QDialog
{
    Q_OBJECT
public:
    PasswordApproval(const QString& caption, const QString& prompt, QWidget* parent = nullptr);
    QString text() const;
    QLineEdit* field() const { return field_; }

    // Shows the dialog; the text typed, or nothing when cancelled.
    static std::optional<QString> ask(const QString& caption, const QString& prompt,
                                      QWidget* parent = nullptr);

private:
    QLineEdit* field_;
};

} // namespace lm
