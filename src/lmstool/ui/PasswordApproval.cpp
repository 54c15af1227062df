/*
 * Asks for one masked text and returns it unjudged: ask() builds the dialog on the stack, blocks
 * in exec() and reads the field while the dialog still exists.
 */
#include "lmstool/ui/PasswordApproval.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lm
{

PasswordApproval::PasswordApproval(const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("PasswordApproval"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    field_->setEchoMode(QLineEdit::Password);
    layout->addWidget(field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK accepts whatever was typed, an empty field included.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString PasswordApproval::text() const
{
    return field_->text();
}

std::optional<QString> PasswordApproval::ask(const QString& caption, const QString& prompt, QWidget* parent)
{
    PasswordApproval dialog(caption, prompt, parent);
    // Cancelling gives no value, while OK on an empty field gives an empty string; callers can
    // tell the two apart only by testing the optional itself.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

} // namespace lm
