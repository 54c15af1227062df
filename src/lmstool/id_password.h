#pragma once
// The persons and pairs of the ID/password approval of the electronic certificate, and the comparison of a
// typed pair with them. The dialog (IdPasswordApproval) asks for the pair; the approvals ask through it.

#include "base/screen_outcome.h"

#include <QString>
#include <vector>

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
// The dialog's OK over the typed ID (trimmed) and password: what they approve goes into `answer`, and the
// dialog closes whatever they approve.
ScreenOutcome<> IdPassword_Ok(const IdPasswordRequest& request, const QString& typedId,
                              const QString& password, IdPasswordResult& answer);

} // namespace lm
