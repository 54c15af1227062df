#pragma once
// What the e-CRB and TECSET imports share: the job's index, vehicle and inspection records of the
// current visit read and written inside one transaction, and the failure texts of their messages.

#include "platform/dao/dao.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QString>
#include <optional>

namespace lm::links
{

// A failed step: an accessor result with its database and table, or a plain description (code 0).
struct LinkError {
    int code = 0;
    QString database, table, description;
};
// "データベース[...]が開けません｡" and the other texts by result code; the description otherwise.
QString LinkError_Text(const LinkError& e);

// The records of a job inside an open transaction.
struct LinkJob {
    IndexRec index;
    SharyoRec car;
    KensaRec kensa;
    std::optional<dao::Transaction> transaction;
};
// Opens the job databases, begins the transaction and reads the three records (an inspection record
// not yet written is accepted). Throws LinkError; the transaction rolls back when the job is dropped.
LinkJob LinkJob_Begin(const QString& carIdDisp);
// Writes the vehicle, inspection and index records and commits. Throws LinkError.
void LinkJob_Commit(LinkJob& job);

} // namespace lm::links
