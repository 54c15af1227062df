#pragma once
// The person at the approvals' ID/password dialog: once the dialog is the active modal window, types the
// pair into it and presses OK; waits for it a bounded time.

#include "lmstool/ui/IdPasswordApproval.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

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
            if (!dialog) {
                // A bounded wait: a dialog that never comes fails the test rather than hanging it, and
                // the box in its place is closed so that the work goes on to its checks.
                if (deadline_.hasExpired()) {
                    timer_.stop();
                    ADD_FAILURE() << "the ID/password dialog did not come";
                    if (QWidget* other = QApplication::activeModalWidget())
                        other->close();
                }
                return;
            }
            timer_.stop();
            dialog->idField()->setText(id);
            dialog->passwordField()->setText(password);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QDeadlineTimer deadline_{60000};
};

} // namespace lm::test
