/*
 * Lays out the certificate preview window and wraps it as the ports through which the preview flow
 * handles its buttons.
 */
#include "certificate/print/ui/preview_buttons.h"

#include "controls/Preview.h"

namespace lm::certificate
{

void Preview_Prepare(Preview& preview, int vpos)
{
    preview.PreviewType = 0;
    preview.setFormWidth(12300);
    preview.setFormHeight(9750);
    preview.setZoom(100);
    preview.setPreviewVpos(vpos);
}

PreviewPorts Preview_Ports(Preview& preview)
{
    // The ports keep a pointer and references to the preview, so it must outlive them.
    return {&preview, [&preview](int vpos) { Preview_Prepare(preview, vpos); },
            [&preview] { preview.Close(); }};
}

void Preview_PrevBtnClick(const HotekiSnapshot& snap, int BtnNo, Preview& preview,
                          const PreviewButtonHooks& hooks)
{
    PreviewFlow_Button(snap, BtnNo, Preview_Ports(preview), hooks);
}

} // namespace lm::certificate
