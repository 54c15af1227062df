/*
 * Asks for an ID and a password, has the pair judged by IdPassword_Ok and hands back the verdict.
 * run() builds the dialog on the stack and blocks in exec(); OK leads to confirm(), which passes
 * both texts and has result_ filled, and answer() is read once the dialog has closed. Cancel skips
 * confirm(), so it adds nothing to result_.
 */
#include "lmstool/ui/IdPasswordApproval.h"

#include "print/screen_picture.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace lm
{
namespace
{

using print::kTwipsPerPixel;

} // namespace

IdPasswordApproval::IdPasswordApproval(const IdPasswordRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), id_(new QLineEdit(this)), password_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("IdPasswordApproval"));
    setWindowTitle(request.title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(request.prompt, this);
    prompt->setObjectName(QStringLiteral("prompt"));
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    id_->setObjectName(QStringLiteral("loginId"));
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("ID"), id_);
    form->addRow(QStringLiteral("パスワード"), password_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &IdPasswordApproval::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Centred over the main window.
    if (request.mainWidth > 0 && request.mainHeight > 0) {
        // The layout must settle the size first, because the centring below reads width() and
        // height().
        adjustSize();
        // A main window 1000 pixels wide and a dialog of 300 give x = 350; a dialog of 1200 would
        // give -100, which the max turns into 0.
        move(std::max(0, (request.mainWidth / kTwipsPerPixel - width()) / 2),
             std::max(0, (request.mainHeight / kTwipsPerPixel - height()) / 2));
    }
}

IdPasswordApproval::~IdPasswordApproval() = default;

void IdPasswordApproval::done(int r)
{
    // The typed password does not outlive the dialog in its field, however it is closed.
    password_->clear();
    // accept() and reject() both end here. confirm() has read the password before it calls
    // accept(), so clearing the field first loses nothing.
    QDialog::done(r);
}

void IdPasswordApproval::confirm()
{
    // The dialog's own applier: it is no screen, and its OK always closes it.
    if (IdPassword_Ok(request_, id_->text(), password_->text(), result_).closes())
        accept();
}

IdPasswordResult IdPasswordApproval::run(const IdPasswordRequest& request, QWidget* parent)
{
    IdPasswordApproval dialog(request, parent);
    dialog.exec();
    return dialog.answer();
}

} // namespace lm
