#pragma once
// What the e-CRB and TECSET imports share: the job's index, vehicle and inspection records of the
// current visit read and written inside one transaction, and the failure texts of their messages.

#include "platform/dao/dao.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QString>
#include <functional>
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

// The records of a job as stored now, read inside the transaction that writes them.
struct LinkJob {
    IndexRec index;
    SharyoRec car;
    KensaRec kensa;
};
// In one transaction: opens the job databases, reads the three records (an inspection record not yet
// written is accepted), hands them to `apply` and writes them back, so that what the link sets goes onto
// the rows as stored now. Throws LinkError (or what `apply` throws); nothing is written then.
void LinkJob_Apply(const QString& carIdDisp, const std::function<void(LinkJob& job)>& apply);

} // namespace lm::links
