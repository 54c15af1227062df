#include "app/reservation_wiring.h"

#include "app/menu_host.h"
#include "jobs/board/board_host.h"
#include "mail/mail_transport.h"
#include "mail/reserve_mail.h"
#include "reservations/business_calendar.h"

namespace lm::app
{

void Reservations_Wire(LinkPorts& links)
{
    links.HolidayIni_Read = [] { reservations::HolidayIni_Read(); };
    jobs::boardHost().Holiday_Set = [] { reservations::CalendarRule_SetLoaded(); };
    jobs::boardHost().MailReserve_Fetch = [] {
        mail::MailTransport transport;
        mail::MailReserve_Fetch(transport);
    };
}

void Reservations_Unwire()
{
    jobs::boardHost().Holiday_Set = nullptr;
    jobs::boardHost().MailReserve_Fetch = nullptr;
}

} // namespace lm::app
