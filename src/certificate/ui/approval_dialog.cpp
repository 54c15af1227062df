#include "certificate/ui/approval_dialog.h"

#include "certificate/electronic/approvals.h"
#include "lmstool/ui/IdPasswordApproval.h"
#include "print/screen_picture.h"

#include <QApplication>
#include <QWidget>

namespace lm::certificate
{

namespace
{

using print::kTwipsPerPixel;

IdPasswordResult askOverMainWindow(IdPasswordRequest request)
{
    QWidget* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (!main || w->width() * w->height() > main->width() * main->height()))
            main = w;
    if (main) {
        request.mainWidth = main->width() * kTwipsPerPixel;
        request.mainHeight = main->height() * kTwipsPerPixel;
    }
    return IdPasswordApproval::run(request, QApplication::activeWindow());
}

} // namespace

ApprovalDialog ApprovalDialog_Program()
{
    return [](const IdPasswordRequest& request) { return askOverMainWindow(request); };
}

} // namespace lm::certificate
