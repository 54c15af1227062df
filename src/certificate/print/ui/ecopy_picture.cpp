/*
 * Saves the electronic certificate's page as a PNG by running the picture flow on a preview,
 * either the caller's or a hidden one made for this call. The writer it returns takes the hidden
 * way.
 */
#include "certificate/print/ui/ecopy_picture.h"

#include "certificate/print/ecopy_picture_flow.h"
#include "certificate/print/ecopy_print.h"
#include "certificate/print/ui/preview_buttons.h"
#include "controls/Preview.h"

#include <memory>

namespace lm::certificate
{

bool Hoteki_SaveECopyPicture(HotekiSnapshot& snap, const QString& pngPath, Preview* preview)
{
    // Declared outside the block so that the hidden preview lives until the save has returned.
    std::unique_ptr<Preview> own;
    if (!preview) {
        own = std::make_unique<Preview>();
        own->setAttribute(Qt::WA_DontShowOnScreen);
        preview = own.get();
    }
    return ECopyPictureFlow_Save(snap, pngPath, Preview_Ports(*preview),
                                 [preview](const QString& path) { return preview->SavePicture(path); });
}

ECopyPictureWriter ECopyPicture_Program()
{
    return
        [](HotekiSnapshot& snap, const QString& pngPath) { return Hoteki_SaveECopyPicture(snap, pngPath); };
}

} // namespace lm::certificate
