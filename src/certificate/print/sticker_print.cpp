/*
 * Draws the sticker's dates and registration number on the document the caller has opened, then
 * ends that document and reports whether it was delivered. The settings decide which of the two
 * dates appear, while the registration number is drawn in every case.
 */
#include "certificate/print/sticker_print.h"

#include "certificate/print/paper_certificate.h"
#include "line/line_state.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::certificate
{

bool Hoteki_PrintSticker(const HotekiSnapshot& snap, const HotekiPrintSettings& set)
{
    const QDate inspection = snap.f.imDate1[1].Value;
    const QString stem = QStringLiteral("標章交付日");
    if (set.StickerInspectionDate == 1 && inspection.isValid())
        Hoteki_PrintDatedItem(stem, inspection, set, true);
    // The expiry date needs both its switch and a valid date; its font and colour apply to these
    // two items only.
    if (set.StickerExpiryPrint == 1 && snap.s.StickerExpiry.isValid()) {
        Hoteki_SetTargetFont(QStringLiteral("ＭＳ ゴシック"));
        if (set.MonoPrint == 0)
            print::Print_SetColor(print::kMagenta);
        print::Print_ItemText(QStringLiteral("標章満了日(月)"), QString::number(snap.s.StickerExpiry.month()),
                              print::AlignRight, 0, 0, true);
        print::Print_ItemText(QStringLiteral("標章満了日(日)"), QString::number(snap.s.StickerExpiry.day()),
                              print::AlignRight, 0, 0, true);
        // The certificate's font comes back for the registration number; without one, the common
        // print font.
        Hoteki_SetTargetFont(set.CertificateFont.isEmpty() ? set.PrintFont : set.CertificateFont);
        if (set.MonoPrint == 0)
            print::Print_SetColor();
    }
    print::Print_ItemClip(QStringLiteral("標章車両登録番号3"), snap.f.CarIdDisp, 0, print::AlignLeft, 0, 0,
                          true);
    const bool delivered = print::Print_EndDoc();
    // The popup goes away after a failed delivery too.
    line::CommPopup_Hide();
    return delivered;
}

} // namespace lm::certificate
