#include "certificate/print/ui/ecopy_picture.h"

#include "base/messages.h"
#include "certificate/print/ecopy_print.h"
#include "certificate/print/ui/preview_buttons.h"
#include "controls/Preview.h"
#include "print/print_target.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>

namespace lm::certificate
{

namespace
{

// The previewed page as a PNG: written beside the target under a name of its own, then renamed over it,
// so the upload never takes half a picture.
bool savePicture(const Preview& preview, const QString& pngPath)
{
    const QFileInfo target(pngPath);
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.XXXXXX.png"));
    part.setAutoRemove(true);
    if (!part.open())
        return false;
    part.close();
    if (!preview.SavePicture(part.fileName()))
        return false;
    std::error_code error;
    std::filesystem::rename(part.fileName().toStdString(), target.absoluteFilePath().toStdString(), error);
    if (error)
        return false;
    part.setAutoRemove(false); // renamed: nothing is left to remove
    return true;
}

} // namespace

bool Hoteki_SaveECopyPicture(HotekiSnapshot& snap, const QString& pngPath, Preview* preview)
{
    std::unique_ptr<Preview> own;
    if (!preview) {
        own = std::make_unique<Preview>();
        own->setAttribute(Qt::WA_DontShowOnScreen);
        preview = own.get();
    }
    const print::PrintState before = print::printState();
    bool saved = false;
    try {
        ECopy_LoadLayout();
        print::usePreviewTarget(*preview);
        Preview_Prepare(*preview, 0);
        snap.s.InsPackUp = kTrue;
        if (ECopy_Begin(kECopyPreviewOfsX, kECopyPreviewOfsY)) {
            ECopy_DrawBoth(snap, HotekiPrintSettings_ForScreen(snap.s));
            ECopy_End();
            saved = savePicture(*preview, pngPath);
            if (!saved)
                Msg_Critical(QStringLiteral("電子保適証の画像を保存できませんでした｡") +
                                 QStringLiteral("\r\n") + QDir::toNativeSeparators(pngPath),
                             eCopyTitle(), 0);
        }
    } catch (const std::exception& e) {
        print::Print_AbortDoc();
        Msg_Critical(QString::fromUtf8(e.what()), eCopyTitle(), 0);
    }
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
