#pragma once
// The ID/password approval dialog of the electronic certificate: a person types a login ID and a
// password; the dialog compares the pair with the one expected (an inspector) or with the rows of a
// table (the issuers) and answers whether they matched and whose login ID was approved. It is given the
// persons' passwords of the electronic service, never the password of the program's databases; it shows
// or logs no password.

#include "lmstool/id_password.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace lm
{

class IdPasswordApproval : public QDialog
{
    Q_OBJECT
public:
    explicit IdPasswordApproval(const IdPasswordRequest& request, QWidget* parent = nullptr);
    ~IdPasswordApproval() override;

    QLineEdit* idField() const { return id_; }
    QLineEdit* passwordField() const { return password_; }
    // The answer: not approved unless OK was pressed with a matching pair.
    IdPasswordResult answer() const { return result_; }

    // Shows the dialog modally and answers.
    static IdPasswordResult run(const IdPasswordRequest& request, QWidget* parent = nullptr);

    void done(int r) override;

private:
    void confirm();

    IdPasswordRequest request_;
    QLineEdit* id_;
    QLineEdit* password_;
    IdPasswordResult result_;
};

} // namespace lm
