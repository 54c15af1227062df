/*
 * Passes the two form classes, each with its screen id, to the registry the caller supplies.
 */
#include "mail/ui/mail_screens.h"

#include "mail/ui/DMPrtForm.h"
#include "mail/ui/MailIniForm.h"

namespace lm::mail
{

void registerScreens(ScreenRegistry& screens)
{
    Screen_Register<ScreenId::DMPrtForm, DMPrtForm>(screens);
    Screen_Register<ScreenId::MailIniForm, MailIniForm>(screens);
}

} // namespace lm::mail
