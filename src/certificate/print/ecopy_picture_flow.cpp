#include "certificate/print/ecopy_picture_flow.h"

#include "base/messages.h"
#include "certificate/print/ecopy_print.h"
#include "certificate/print/print_settings.h"
#include "print/print_target.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace lm::certificate
{

namespace
{

// The shown page as a PNG: written beside the target under a name of its own, then renamed over it, so
// the upload never takes half a picture.
bool savePictureWhole(const std::function<bool(const QString&)>& savePicture, const QString& pngPath)
{
    const QFileInfo target(pngPath);
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.XXXXXX.png"));
    part.setAutoRemove(true);
    if (!part.open())
        return false;
    part.close();
    if (!savePicture(part.fileName()))
        return false;
    std::error_code error;
    std::filesystem::rename(part.fileName().toStdString(), target.absoluteFilePath().toStdString(), error);
    if (error)
        return false;
    part.setAutoRemove(false); // renamed: nothing is left to remove
    return true;
}

} // namespace

bool ECopyPictureFlow_Save(HotekiSnapshot& snap, const QString& pngPath, const PreviewPorts& preview,
                           const std::function<bool(const QString& path)>& savePicture)
{
    bool saved = false;
    // The picture is drawn on the preview; the target is what it was once the picture is saved.
    const print::PrintTargetScope target(preview.device);
    try {
        ECopy_LoadLayout();
        preview.prepare(0);
        snap.s.InsPackUp = kTrue;
        if (ECopy_Begin(kECopyPreviewOfsX, kECopyPreviewOfsY)) {
            ECopy_DrawBoth(snap, HotekiPrintSettings_ForScreen(snap.s));
            ECopy_End();
            saved = savePictureWhole(savePicture, pngPath);
            if (!saved)
                Msg_Critical(QStringLiteral("電子保適証の画像を保存できませんでした｡") +
                                 QStringLiteral("\r\n") + QDir::toNativeSeparators(pngPath),
                             eCopyTitle(), 0);
        }
    } catch (const std::exception& e) {
        print::Print_AbortDoc();
        Msg_Critical(QString::fromUtf8(e.what()), eCopyTitle(), 0);
    }
    return saved;
}

} // namespace lm::certificate
