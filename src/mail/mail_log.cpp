#include "mail/mail_log.h"

namespace lm::mail
{

Q_LOGGING_CATEGORY(lcMail, "lm.mail")

} // namespace lm::mail
