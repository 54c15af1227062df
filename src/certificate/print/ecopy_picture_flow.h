#pragma once
// The picture of the electronic certificate's page that goes with its request, drawn on a preview's
// print target and saved from it.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/preview_flow.h"

#include <QString>
#include <functional>

namespace lm::certificate
{

// The page drawn through the preview's ports and saved as the PNG picture that goes with the electronic
// request (the insurance rows packed upward, as the service shows them). `savePicture` writes the shown
// page to a file; the picture is written whole or not at all (a temporary file renamed into place). False
// when nothing was saved (a missing layout or an unwritable folder has been reported; no printer is
// involved).
bool ECopyPictureFlow_Save(HotekiSnapshot& snap, const QString& pngPath, const PreviewPorts& preview,
                           const std::function<bool(const QString& path)>& savePicture);

} // namespace lm::certificate
