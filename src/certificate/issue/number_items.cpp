/*
 * Gathers the certificate's state and the print settings into one column record, has the record
 * book draw it and closes the document, whose outcome is the result.
 */
#include "certificate/issue/number_items.h"

#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "recordbook/certificate_line.h"
#include "recordbook/record_book_context.h"
#include "settings/key_values.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

bool Hoteki_PrintNumberItems(const HotekiSnapshot& snap, const QString& issueNoText)
{
    const HotekiFields& f = snap.f;
    recordbook::CertificateColumn c;
    c.number = settings::prt2Int(settings::prtinit::c2::kBookIssueNoPrint) == 1;
    // Text that yields no number goes on as 0; the bureau decides with the number how the text is
    // built.
    c.numberText = recordbook::issueNumberText(vb::ValInt(issueNoText).value_or(0),
                                               settings::sysIni().JurisdictionBureau());
    c.limited = snap.s.CertKind == kGentei;
    c.markIssued = snap.s.StickerPrinted != 0;
    c.fillAlone = settings::prt2Int(settings::prtinit::c2::kBookNumberFillAlone) == 1;
    c.bookUse = snap.s.HtkSharyo.記録簿;
    // Both the screen's check and the setting are needed; otherwise finalDate keeps its initial
    // value.
    if (f.SSCheck1[1].Value == 1 && settings::prt2Int(settings::prtinit::c2::kBookLastApplication) == 1)
        c.finalDate = f.imDate1[7].Value;
    c.colour = settings::prt2Int(settings::prtinit::c2::kIssueNoColour) != 0;
    recordbook::Print_CertificateColumn(c);
    return print::Print_EndDoc();
}

} // namespace lm::certificate
