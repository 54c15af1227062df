#include "certificate/print/preview_flow.h"

#include "base/messages.h"
#include "certificate/print/ecopy_print.h"
#include "certificate/print/print_settings.h"
#include "print/layout_file.h"
#include "print/print_target.h"

namespace lm::certificate
{

namespace
{

bool electronicSnapshot(const HotekiSnapshot& snap)
{
    return snap.f.SSCheck4[0].Value == 1;
}

// The electronic page, one part of it, on the preview, from the layout the preview command loaded (again
// when another print has loaded a layout of its own since).
void electronicSheet(const HotekiSnapshot& snap, const QString& prefix)
{
    if (print::loadedLayout().layoutName != QStringLiteral("保適(電子)"))
        ECopy_LoadLayout();
    if (!ECopy_Begin(kECopyPreviewOfsX, kECopyPreviewOfsY))
        return;
    Hoteki_PrintECopy(snap, prefix, HotekiPrintSettings_ForScreen(snap.s));
    ECopy_End();
}

// A paper sheet: the certificate or the sticker, which end the document themselves.
void paperSheet(const HotekiSnapshot& snap, const PreviewButtonHooks& hooks, bool sticker)
{
    if (print::loadedLayout().layoutName != QStringLiteral("保適") && hooks.loadCertificateLayout) {
        HotekiSnapshot copy = snap;
        hooks.loadCertificateLayout(copy);
    }
    const auto& draw = sticker ? hooks.printSticker : hooks.printCertificate;
    const bool selected =
        sticker ? print::Printer_Select(14, QStringLiteral("保安基準適合標章"), kStickerPreviewOfsX,
                                        kPaperPreviewOfsY)
                : print::Printer_Select(14, QStringLiteral("保安基準適合証"), kCertificatePreviewOfsX,
                                        kPaperPreviewOfsY, HotekiPrintSettings_FromLoaded().CertificateFont);
    if (selected && draw) {
        HotekiSnapshot copy = snap;
        draw(copy);
    }
}

void redraw(const HotekiSnapshot& snap, int BtnNo, const PreviewPorts& preview,
            const PreviewButtonHooks& hooks)
{
    const bool copyPart = BtnNo == NextPage;
    print::usePreviewTarget(*preview.device);
    preview.prepare(copyPart && electronicSnapshot(snap) ? kCopyPartVpos : 0);
    if (electronicSnapshot(snap))
        electronicSheet(snap, copyPart ? eCopyPrefix() : QString());
    else
        paperSheet(snap, hooks, copyPart);
}

} // namespace

void PreviewFlow_Button(const HotekiSnapshot& snap, int BtnNo, const PreviewPorts& preview,
                        const PreviewButtonHooks& hooks)
{
    preview.close();
    switch (BtnNo) {
    case PrevPage:
    case NextPage:
        try {
            redraw(snap, BtnNo, preview, hooks);
        } catch (const std::exception& e) {
            // A layout that cannot be read, a screen value the print refuses: the sheet is dropped, the
            // screen stays.
            print::Print_AbortDoc();
            Msg_Critical(QString::fromUtf8(e.what()), QStringLiteral("印刷プレビュー"), 0);
        }
        break;
    case PrintFromPreview:
        if (hooks.print)
            hooks.print();
        break;
    default:
        break;
    }
}

} // namespace lm::certificate
