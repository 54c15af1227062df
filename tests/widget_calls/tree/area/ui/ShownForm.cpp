/*
 * Shows a message and stops on answer 1; otherwise reads a record, sets up printing and runs.
 * Either caught error ends only the try block, so the port and AllDB_Close still follow.
 */
#include "store/things.h"

namespace lm::area
{
void ShownForm::Command1_Click()
{
    if (Msg_Exclamation(QStringLiteral("AllDB_Close"), QStringLiteral("title")) == 1)
        return;
    ThingRec rec;
    int msg = 0;
    Thing_Access(0, rec, msg);
    print::usePrinterTarget();
    print::Printer_Select(0, QStringLiteral("紙"), 0, 0);
    try {
        run();
    } catch (const dao::DaoError& e) {
    } catch (const ThingError& e) {
    }
    mail::MailTransport transport;
    int lineKind = 0, hhcKind = 0;
    line::CommPort_Open(lineKind, hhcKind, false);
    AllDB_Close();
}
} // namespace lm::area
