#pragma once
// The certificate screen's preview window: laid out as every certificate preview, and its buttons
// handed to the preview flow (certificate/print/preview_flow.h).

#include "certificate/print/preview_flow.h"

namespace lm
{
class Preview;
}

namespace lm::certificate
{

// The preview window as every certificate preview opens it: 12300 by 9750 twips, 100 %, the view at
// vpos twips from the page's top.
void Preview_Prepare(Preview& preview, int vpos);

// The preview window as the flows' ports.
PreviewPorts Preview_Ports(Preview& preview);

// The press of preview button BtnNo on the screen's preview (PreviewFlow_Button).
void Preview_PrevBtnClick(const HotekiSnapshot& snap, int BtnNo, Preview& preview,
                          const PreviewButtonHooks& hooks);

} // namespace lm::certificate
