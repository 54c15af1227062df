#pragma once
// The conformity sticker (保安基準適合標章), printed on its own sheet from the loaded layout "保適": the
// sticker's issue date (the inspection date), the large month and day of its last valid day and the
// registration number. The caller loads the layout and starts the document (paper 14 "保安基準適合標章");
// the print ends it.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/print_settings.h"

namespace lm::certificate
{

// Draws the sticker and ends the document; true when the document reached the printer or the PDF file.
bool Hoteki_PrintSticker(const HotekiSnapshot& snap,
                         const HotekiPrintSettings& set = HotekiPrintSettings_FromLoaded());

} // namespace lm::certificate
