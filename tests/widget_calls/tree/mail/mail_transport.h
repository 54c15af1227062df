/*
 * Declares a mail record and a transport whose send returns bool.
 */
#pragma once
namespace lm::mail
{
struct OutgoingMail {
    QString to, body;
};
class MailTransport
{
public:
    bool send(const QString& server, const OutgoingMail& mail);
};
} // namespace lm::mail
