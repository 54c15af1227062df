/*
 * Assigns lambdas that capture nothing, so the ports depend on no local of the wiring calls.
 */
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
}

void Reservations_BoardLinks(jobs::BoardHost& b)
{
    b.Holiday_Set = [] { reservations::CalendarRule_SetLoaded(); };
    b.MailReserve_Fetch = [] {
        // The transport exists for one fetch and is destroyed when the lambda returns.
        mail::MailTransport transport;
        mail::MailReserve_Fetch(transport);
    };
}

} // namespace lm::app
