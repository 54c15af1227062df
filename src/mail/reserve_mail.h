#pragma once
// Reservations that customers send by mail from the web reservation form: the board fetches the mails
// with the subject "車検/整備予約依頼" from the shop's POP3 mailbox, books a free slot in F予約 and
// answers the sender ("車検/整備予約受付結果") with the text of the result.

#include "store/yoyaku_table.h"

#include <QString>
#include <optional>

namespace lm::mail
{

class MailTransport;

inline const QString kReserveSubject = QStringLiteral("車検/整備予約依頼");
inline const QString kReplySubject = QStringLiteral("車検/整備予約受付結果");

// 0 accepted, 1 the vehicle already has a reservation, 2 slot full, 3 outside the hours, 4 holiday.
enum ReplyKind { ReplyOk = 0, ReplyBooked = 1, ReplyFull = 2, ReplyOutside = 3, ReplyHoliday = 4 };

// The next value of a form body: the text after the next "=" up to the next CR LF; `position` (0-based)
// moves past that CR LF. Nothing when no "=" or no CR LF follows.
std::optional<QString> MailBody_NextValue(qsizetype& position, const QString& body);

// One readable reservation mail.
struct MailRequest {
    YoyakuRec rec;          // the row to book, 車両No and 車両ID in display form
    int requestKind = 0;    // 0 a new reservation; any other kind may replace the vehicle's booking
    QString inspectionText; // value 8 as received, for the answer
    QString sender;         // the address the answer goes to
};

// The request of a mail from `sender` (the parsed address of its From field), or nothing when the body
// does not read: fewer than 22 values, a code without ":" or with no number 0-255 before it, a date,
// time or number that does not convert, a name or address longer than the booking's box takes.
std::optional<MailRequest> MailReserve_Read(const QString& sender, const QString& body);

// The plate display form of the four plate values of a form.
QString MailCarId(const QString& office, const QString& classNo, const QString& kana, const QString& serial);

// The answer body of a result: the reply text of the kind with its codes expanded, the request's
// summary and the signature. `existing` is the vehicle's booking that %d and %t tell; without one (the
// booking of another sender) they stand for nothing.
QString MailReserve_ReplyBody(int kind, const MailRequest& req, const std::optional<YoyakuRec>& existing);

// What became of one mail: taken off the server (booked and answered, refused and told why, or booked
// by a shop that sends no answers), or left there for the clerk and the next fetch (unreadable, no
// address to answer, a database failure, an answer that did not go out).
enum class MailOutcome { Done, Keep };
struct ParseResult {
    MailOutcome outcome = MailOutcome::Keep;
    bool booked = false;
    std::optional<int> reply; // the kind answered, if an answer was sent
};

// Reads, decides, books and answers one mail of `sender`, the parsed address of its From field. An
// arrived row of the vehicle is no booking; another sender's pending booking is answered as booked
// without its date or time; the sender's own is told, or replaced by a change (request kind not 0).
ParseResult MailReserve_Parse(MailTransport& transport, const QString& sender, const QString& body);

// The whole fetch over the configured mailbox; a notice tells how many reservations came in, and the
// main window's status line how many requests stay on the server for the clerk.
void MailReserve_Fetch(MailTransport& transport);
QString MailReserve_KeptText(int count);

} // namespace lm::mail
