#pragma once
// The buttons of the certificate screen's preview window as a flow over the screen's snapshot and the
// preview's ports. Previous and next page switch between the two sheets of the document: the paper
// certificate and its sticker, or the certificate part and the copy part of the electronic page (the view
// then scrolled down to the copy). Print closes the preview and prints for real through the screen's own
// print button; close and any other button only close.

#include "certificate/hoteki_snapshot.h"

#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::certificate
{

// Preview buttons: 0 previous page, 1 next page, 2 close, 3 print.
enum PreviewButton : int { PrevPage = 0, NextPage = 1, ClosePreview = 2, PrintFromPreview = 3 };

// Where the electronic page's copy part starts in the view, twips from the top.
inline constexpr int kCopyPartVpos = 8350;
// Offsets (mm) of the paper certificate's and the sticker's preview sheets.
inline constexpr float kCertificatePreviewOfsX = -0.5f;
inline constexpr float kStickerPreviewOfsX = 10.0f;
inline constexpr float kPaperPreviewOfsY = -4.5f;

// What the buttons call of the prints and the screen.
struct PreviewButtonHooks {
    std::function<bool(HotekiSnapshot&)> printCertificate;      // on the open document; ends it
    std::function<bool(HotekiSnapshot&)> printSticker;          // on the open document; ends it
    std::function<void(HotekiSnapshot&)> loadCertificateLayout; // "保適" with its upgrade
    std::function<void()> print;                                // the screen's print button
};

// The preview window as the flow uses it: the print target its sheets are drawn on, its window laid out
// as every certificate preview with the view at vpos twips from the page's top, and the page it shows
// closed.
struct PreviewPorts {
    printer::PrintDevice* device = nullptr;
    std::function<void(int vpos)> prepare;
    std::function<void()> close;
};

// The press of preview button BtnNo on the screen whose state is `snap` (the sheets are drawn as the
// preview command left the screen; nothing of it changes). A failure while a sheet is drawn is reported
// and the sheet dropped.
void PreviewFlow_Button(const HotekiSnapshot& snap, int BtnNo, const PreviewPorts& preview,
                        const PreviewButtonHooks& hooks);

} // namespace lm::certificate
