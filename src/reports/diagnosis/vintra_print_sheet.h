#pragma once
// One sheet of an older-family service screen on the printer: its layout, the paper of the diagnosis
// sheets (entry 13) with the sheet's offsets, the header and the body, the end of the document. The
// main window hands it to the screens' print hook.

#include "service/older/vintra_print.h"

namespace lm::reports
{

service::VintraPrinted Vintra_PrintSheet(const service::VintraSheet& sheet);

} // namespace lm::reports
