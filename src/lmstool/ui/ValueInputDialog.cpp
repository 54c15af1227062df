/*
 * Asks for one number, text or date in a single reusable dialog. The constructor builds all three
 * fields, and ask shows the one the request needs, loads it with the start value, runs the dialog
 * modally and converts the field's content into the answer.
 */
#include "lmstool/ui/ValueInputDialog.h"

#include "base/messages.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "platform/env/prompter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm
{

ValueInputDialog::ValueInputDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ValueInputDialog"));
    auto* box = new QVBoxLayout(this);
    about_ = new QLabel(this);
    prompt_ = new QLabel(this);
    number_ = new ImNumber(this);
    number_->setObjectName(QStringLiteral("value"));
    text_ = new ImText(this);
    text_->setObjectName(QStringLiteral("text"));
    date_ = new ImDate(this);
    date_->setObjectName(QStringLiteral("date"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    box->addWidget(about_);
    box->addWidget(prompt_);
    box->addWidget(number_);
    box->addWidget(text_);
    box->addWidget(date_);
    box->addWidget(buttons);
    // A number outside the range is refused with the request's message (or a beep).
    connect(number_, &ImNumber::InvalidRange, this, [this] {
        if (rangeMessage_.isEmpty())
            prompter().beep(0);
        else
            Msg_Critical(rangeMessage_, windowTitle());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(320);
}

QVariant ValueInputDialog::ask(const Request& r)
{
    setWindowTitle(r.title);
    // Kept in a member because the range handler, connected once in the constructor, runs while
    // the dialog is open and needs the current request's message.
    rangeMessage_ = r.rangeMessage;
    about_->setText(r.about);
    about_->setVisible(!r.about.isEmpty());
    prompt_->setText(r.prompt);
    number_->setVisible(!r.text && !r.date);
    text_->setVisible(r.text);
    date_->setVisible(r.date);
    // The date flag is tested before the text flag here and again when the answer is read, so both
    // places pick the same field. The start value is selected, so typing replaces it.
    if (r.date) {
        date_->setDisplayFormat(r.dateFormat);
        date_->setValue(r.start);
        date_->selectAll();
        date_->setFocus();
    } else if (r.text) {
        text_->setMaxLength(r.maxBytes);
        text_->setText(r.start.toString());
        text_->selectAll();
        text_->setFocus();
    } else {
        number_->setRange(r.lower, r.upper);
        number_->setDisplayFormat(r.format);
        number_->setValue(r.start);
        number_->selectAll();
        number_->setFocus();
    }
    // The -1 of a cancel lies outside the default range of 0 to 99.9; a request whose range
    // includes negative numbers has to allow for it.
    if (exec() != QDialog::Accepted)
        return -1;
    if (r.date) {
        const QVariant v = date_->Value();
        // An emptied date is returned as a null QDate, which keeps it distinct from a cancel.
        return v.isNull() ? QVariant(QDate()) : QVariant(v.toDate());
    }
    if (r.text)
        return text_->text();
    const QVariant v = number_->Value();
    // An emptied number counts as 0.0, so the caller gets a number rather than a null value.
    return v.isNull() ? QVariant(0.0) : v;
}

} // namespace lm
