// ダイレクトメール: the postcard commands (address and message side, printed or previewed), the
// tack-seal print of the label start panel, and the buttons of the print preview.
#include "mail/ui/DMPrtForm.h"

#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "lmstool/ui/screen_close.h"
#include "mail/dm_postcard.h"

#include <QPushButton>

namespace lm::mail
{

DMPrtForm::~DMPrtForm() = default;

Preview& DMPrtForm::previewObject()
{
    if (!preview) {
        preview = std::make_unique<Preview>();
        connect(preview.get(), &Preview::PrevBtnClick, this, &DMPrtForm::Preview_PrevBtnClick);
    }
    return *preview;
}

DmPreviewPort DMPrtForm::previewPort()
{
    return [this](const DmPreviewSize& size) -> printer::PrintDevice& {
        Preview& p = previewObject();
        p.PreviewType = 0;
        p.setFormWidth(size.width);
        p.setFormHeight(size.height);
        p.setZoom(size.zoom);
        return p;
    };
}

void DMPrtForm::DmCard_Command(int index)
{
    apply(DmCardFlow_Command(dm, index, previewPort()));
}

void DMPrtForm::SSCommand2_Click(int index)
{
    Picture1->hide();
    if (applyOutcome(DmLabelFlow_Run(dm, index, previewPort())))
        return;
    enableCommands();
}

void DMPrtForm::Preview_PrevBtnClick(int btnNo)
{
    Preview& p = previewObject();
    const auto showSheet = [&](int sheet) {
        p.Cls();
        DmPreview_ShowSheet(dm, sheet);
        showMessage();
    };
    const int sheets = DmPreview_SheetCount(dm);
    switch (btnNo) {
    case 0:
        if (dm.previewSheet > 0)
            showSheet(dm.previewSheet - 1);
        return;
    case 1:
        if (dm.previewSheet + 1 < sheets)
            showSheet(dm.previewSheet + 1);
        return;
    case 2:
    case 3:
        p.Close();
        if (btnNo == 3) {
            // The previewed side (or the labels) printed on paper, with its question.
            if (dm.DmLabelMode)
                SSCommand2_Click(0);
            else
                SSCommand1_Click(dm.DmPreviewSide == 1 ? 1 : 3);
        }
        return;
    default:
        return;
    }
}

} // namespace lm::mail
