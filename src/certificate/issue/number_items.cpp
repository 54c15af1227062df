#include "certificate/issue/number_items.h"

#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "recordbook/certificate_line.h"
#include "recordbook/record_book_context.h"
#include "settings/sysinit_settings.h"

namespace lm::certificate
{

bool Hoteki_PrintNumberItems(const HotekiSnapshot& snap, const QString& issueNoText)
{
    using recordbook::PrtCond2Int;
    const HotekiFields& f = snap.f;
    recordbook::CertificateColumn c;
    c.number = PrtCond2Int(QStringLiteral("記録簿保適交付№印字"), 1) == 1;
    c.numberText =
        recordbook::issueNumberText(int(vb::Val(issueNoText)), settings::sysIni().JurisdictionBureau());
    c.limited = snap.s.CertKind == kGentei;
    c.markIssued = snap.s.StickerPrinted != 0;
    c.fillAlone = PrtCond2Int(QStringLiteral("記録簿限定保適横線印字"), 0) == 1;
    c.bookUse = snap.s.HtkSharyo.記録簿;
    if (f.SSCheck1[1].Value == 1 && PrtCond2Int(QStringLiteral("記録簿最終検査申請日"), 0) == 1)
        c.finalDate = f.imDate1[7].Value;
    c.colour = PrtCond2Int(QStringLiteral("記録簿保適交付Noの印字色"), 0) != 0;
    recordbook::Print_CertificateColumn(c);
    return print::Print_EndDoc();
}

} // namespace lm::certificate
