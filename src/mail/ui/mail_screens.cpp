#include "mail/ui/mail_screens.h"

#include "mail/ui/DMPrtForm.h"
#include "mail/ui/MailIniForm.h"

namespace lm::mail
{

void registerScreens()
{
    Screen_Register<ScreenId::DMPrtForm, DMPrtForm>();
    Screen_Register<ScreenId::MailIniForm, MailIniForm>();
}

} // namespace lm::mail
