#pragma once
// The picture of the electronic certificate's page that goes with its request, drawn on a preview.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/ecopy_print.h"

#include <QString>

namespace lm
{
class Preview;
}

namespace lm::certificate
{

// The page drawn into a preview and saved as the PNG picture that goes with the electronic request (the
// insurance rows packed upward, as the service shows them). The picture is written whole or not at all
// (a temporary file renamed into place). Without a preview of the screen's a hidden one of its own is
// used, and the print target is given back afterwards. False when nothing was saved (a missing layout or
// an unwritable folder has been reported; no printer is involved).
bool Hoteki_SaveECopyPicture(HotekiSnapshot& snap, const QString& pngPath, Preview* preview = nullptr);

// The picture writer the program hands the store: the page on a hidden preview.
ECopyPictureWriter ECopyPicture_Program();

} // namespace lm::certificate
