#pragma once
// Direct mail by e-mail: one message per vehicle with an address, the same content as the postcard
// (customer, vehicle, the message and the vehicle lines), the person in charge and the signature. The
// issue bit of a vehicle is recorded only after its mail went out.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace lm::mail
{

class MailTransport;
enum class MailFailure;

// What the mail of one vehicle says (gathered from the vehicle's records and the postcard's lines).
struct DmMailItem {
    QString address;       // the customer's MailAdrs; empty: no mail
    QString zip;           // postal code as stored
    QStringList addrLines; // the postcard's address lines
    QStringList nameLines; // the postcard's name lines, the honorific included
    QString carId;         // display form; "中古新規…" for a vehicle without plates
    QDate dueDate;
    QString carName, model, regNoText, chassisNo;
    QStringList messageLines; // the message's print lines and the vehicle lines
    QString person;           // the person in charge of the result row
};

// "1234567" → "123-4567": a code longer than 4 characters whose 4th is not "-" gets one after the 3rd.
QString DmMail_Zip(const QString& zip);
// The body: CR LF lines, ending with the six signature lines ("NotFound" lines empty) and a CR LF.
QString DmMail_Body(const DmMailItem& item, const QString& kindText, const QStringList& signature);

// What the clerk is told of a mail that did not go out: the vehicle and its address, and what failed
// (the server not reached, the server refusing the mail, or the mail not made).
QString DmMail_FailureText(const DmMailItem& item, const QString& smtpServer, MailFailure failure);

// Whether the mail server and the sender are set: without them nothing is sent and nothing is said.
bool DmMail_Configured();

struct DmMailRun {
    int sent = 0;
    QStringList failures; // one text per vehicle whose mail failed (shown under "ﾒｰﾙ送信ｴﾗｰ")
    QStringList refused;  // vehicles skipped for an address or subject with a line break
};
// Sends the mails through the configured server and sender; `sentOne` runs after each mail that went
// out (the place to record its issue bit). Nothing when the server or the sender is not set.
DmMailRun DmMail_SendAll(MailTransport& transport, const QList<DmMailItem>& items, const QString& kindText,
                         const std::function<void(int index)>& sentOne);

} // namespace lm::mail
