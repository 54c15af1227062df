#pragma once
// The person at the approvals' ID/password dialog: once the dialog is the active modal window, types the
// pair into it and presses OK.

#include "lmstool/ui/IdPasswordApproval.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace lm::test
{

class ApprovalTypist
{
public:
    ApprovalTypist(const QString& id, const QString& password)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, id, password] {
            auto* dialog = qobject_cast<IdPasswordApproval*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer_.stop();
            dialog->idField()->setText(id);
            dialog->passwordField()->setText(password);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace lm::test
