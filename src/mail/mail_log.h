#pragma once
// The log of the mail area: what a mail server or the store answered when a send or a record failed,
// kept for the support desk while the clerk reads a message in Japanese. Addresses and vehicle numbers
// may appear; passwords never do.

#include <QLoggingCategory>

namespace lm::mail
{

Q_DECLARE_LOGGING_CATEGORY(lcMail)

} // namespace lm::mail
