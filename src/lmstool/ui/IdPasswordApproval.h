#pragma once
// The ID/password approval dialog of the electronic certificate: a person types a login ID and a
// password; the dialog compares the pair with the one expected (an inspector) or with the rows of a
// table (the issuers) and answers whether they matched and whose login ID was approved. It is given the
// persons' passwords of the electronic service, never the password of the program's databases; it shows
// or logs no password.

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;

namespace lm
{

struct IdPasswordPerson {
    QString name;
    QString loginId;
    QString password;
};

struct IdPasswordRequest {
    int mainWidth = 0; // the main window's width and height in twips, for placing the dialog
    int mainHeight = 0;
    QString title;
    bool issuerMode = false;               // false: one inspector's pair; true: the issuer table
    QString expectedPassword, expectedId;  // the inspector's pair
    std::vector<IdPasswordPerson> issuers; // the issuers who may approve
    QString prompt;
    QString programName;
};

struct IdPasswordResult {
    int result = 0; // 0 not approved, else approved
    QString loginId;
};

// The login ID approved by a typed pair: the expected pair (inspector) or the first issuer row whose ID
// and password both match (issuer). An empty ID or password never matches.
IdPasswordResult IdPassword_Check(const IdPasswordRequest& request, const QString& loginId,
                                  const QString& password);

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
