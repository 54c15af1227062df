#include "certificate/print/ui/ecopy_picture.h"

#include "certificate/print/ecopy_picture_flow.h"
#include "certificate/print/ecopy_print.h"
#include "certificate/print/ui/preview_buttons.h"
#include "controls/Preview.h"
#include "print/print_target.h"

#include <memory>

namespace lm::certificate
{

bool Hoteki_SaveECopyPicture(HotekiSnapshot& snap, const QString& pngPath, Preview* preview)
{
    std::unique_ptr<Preview> own;
    if (!preview) {
        own = std::make_unique<Preview>();
        own->setAttribute(Qt::WA_DontShowOnScreen);
        preview = own.get();
    }
    const print::PrintState before = print::printState();
    const bool saved =
        ECopyPictureFlow_Save(snap, pngPath, Preview_Ports(*preview),
                              [preview](const QString& path) { return preview->SavePicture(path); });
    // A preview of its own goes with this call: no print may be left drawing on it.
    if (own) {
        print::printState().PrtTarget = before.PrtTarget;
        print::printState().PrtPreview = before.PrtPreview;
    }
    return saved;
}

void ECopyPicture_Install()
{
    ECopy_PictureWriter() = [](HotekiSnapshot& snap, const QString& pngPath) {
        return Hoteki_SaveECopyPicture(snap, pngPath);
    };
}

} // namespace lm::certificate
