#pragma once
// The direct mail's e-mail command as one flow over what the screen holds: the output run over the rows
// chosen, each vehicle gathered and its mail made as its postcard would print, the mails sent through the
// transport, and the mail of each vehicle's parts recorded once its mail went out. Every message goes
// through the prompter; the screen shows its sending note around the run and applies the outcome.

#include "base/screen_outcome.h"
#include "mail/dm_gather.h"
#include "mail/dm_mail.h"
#include "mail/dm_results.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::mail
{

class MailTransport;

// The title of the direct mail's error messages.
QString DmError_Title();
// The database-error text for a result code (1 open, 2 table, 3 query, 4 not found, 9 in use); empty for
// "no current record" (3021); the description for any other.
QString DmDbError_Text(int code, const QString& description);
// Shows that text, with the run's end, under the direct mail's title; nothing for an empty text.
void DmDbError_Show(int code, const QString& description);

// What the screen holds when the mails are sent.
struct DmMailSnapshot {
    DmOutSource source;
    QVector<DmRow> rows;
    QVector<int> outRows;     // the rows to output, in order (-1: an empty position)
    QVector<DmPart> partsOut; // the part schedule the search found
    QStringList messageLines; // the customer message's print lines
    QString kindText;         // imText1(0): the DM kind's words of the subject
    QString partHead;         // imText1(1): the heading of the vehicle's part lines
};

// What the screen does afterwards: close when a record read failed and the run stopped.

// Gathers and sends the mails of the rows chosen (the server and sender set: DmMail_Configured).
ScreenOutcome<> DmMailFlow_Send(DmMailSnapshot snap, MailTransport& transport);

} // namespace lm::mail
