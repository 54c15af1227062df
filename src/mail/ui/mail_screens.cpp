#include "mail/ui/mail_screens.h"

#include "mail/ui/DMPrtForm.h"
#include "mail/ui/MailIniForm.h"

namespace lm::mail
{

void registerScreens()
{
    Screen_Register(QStringLiteral("DMPrtForm"), [] { return new DMPrtForm; });
    Screen_Register(QStringLiteral("MailIniForm"), [] { return new MailIniForm; });
}

} // namespace lm::mail
