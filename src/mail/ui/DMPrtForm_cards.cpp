// ダイレクトメール: the postcard commands (address and message side, printed or previewed), the
// tack-seal print of the label start panel, and the buttons of the print preview.
#include "mail/ui/DMPrtForm.h"

#include "base/messages.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "lmstool/ui/screen_close.h"
#include "mail/dm_labels.h"
#include "mail/dm_postcard.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/prtinit_settings.h"

#include <QPushButton>

namespace lm::mail
{

namespace
{

const QString kLabelLayout = QStringLiteral("タックシール");

// FormPos of [印字位置]: the postcard sides and the label sheet, horizontal then vertical.
constexpr int kFrontH = 23, kFrontV = 22, kBackH = 41, kBackV = 40, kLabelH = 31, kLabelV = 30;

// The preview's window, zoom and offsets by the words of the postcard layout's name.
struct CardPreview {
    int width, height, zoom;
    float horizontal, vertical;
};
CardPreview cardPreview(const QString& layout)
{
    if (layout.contains(QStringLiteral("縦1列")))
        return {7620, 9520, 100, 9.0f, -4.5f};
    if (layout.contains(QStringLiteral("縦2列")))
        return {13540, 9260, 100, 11.0f, -4.5f};
    if (layout.contains(QStringLiteral("縦3列")))
        return {15250, 7780, 80, 10.0f, -4.5f};
    return {8000, 10000, 100, 0, 0};
}

} // namespace

DMPrtForm::~DMPrtForm() = default;

Preview& DMPrtForm::previewObject()
{
    if (!preview) {
        preview = std::make_unique<Preview>();
        connect(preview.get(), &Preview::PrevBtnClick, this, &DMPrtForm::Preview_PrevBtnClick);
    }
    return *preview;
}

bool DMPrtForm::loadLayout(const QString& name)
{
    try {
        print::Layout_Load(name, false);
        return true;
    } catch (const print::LayoutError&) {
        Msg_Exclamation(QStringLiteral("レイアウトファイル「") + print::layoutFilePath(name) +
                            QStringLiteral("」が読めません。"),
                        QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ"));
        return false;
    }
}

DmCardRun DMPrtForm::cardRun()
{
    DmMsg_Show();
    DmCardRun run;
    run.kind = LvChoice1[0]->ListIndex();
    run.condition = LvChoice1[1]->ListIndex();
    run.kindText = imText1[0]->text();
    run.partHead = imText1[1]->text();
    run.message = DmMsgLines_;
    run.settings = DmPrintSettings_Loaded();
    return run;
}

QVector<DmOutSlot> DMPrtForm::gatherSlots(bool& stop)
{
    stop = false;
    QVector<DmOutSlot> slots;
    DmOutSource src = outSource();
    QString error;
    if (!DmOut_Begin(src, &error)) {
        DmDbError_Show(-1, error);
        return slots;
    }
    for (int row : DmOutRows) {
        DmOutSlot slot;
        if (row >= 0 && row < DmRows.size()) {
            slot.row = DmRows[row];
            slot.parts = DmPartsOut;
            error.clear();
            const DmGathered g = DmOut_Gather(src, slot.row, slot.vehicle, slot.parts, &error);
            if (g == DmGathered::Stop) {
                stop = true;
                break;
            }
            if (g == DmGathered::Skip && !error.isEmpty())
                DmDbError_Show(-1, error);
            slot.filled = g == DmGathered::Output;
        }
        slots << slot;
    }
    DmOut_End(src);
    return slots;
}

void DMPrtForm::DmCard_Record(const QVector<DmOutSlot>& slots, int condition)
{
    QStringList unrecorded;
    const DmSearchPlan plan = outSource().plan;
    for (const DmOutSlot& s : slots)
        if (s.filled && !DmIssue_RecordWaiting(plan, s.vehicle.carId, s.parts, condition, 1))
            unrecorded << s.vehicle.carId.trimmed();
    // The next search for vehicles not yet mailed would list these again: the clerk is told which.
    if (!unrecorded.isEmpty())
        Msg_Exclamation(QStringLiteral("次の車両のはがきは印刷しましたが、DM発行の記録が出来ませんでした。") +
                            QStringLiteral("\r\n") + unrecorded.join(QStringLiteral("\r\n")),
                        QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ"));
}

void DMPrtForm::DmCard_Command(int index)
{
    DmLabelMode = false;
    if (DmRows.isEmpty()) {
        imDate1[0]->setFocus();
        return;
    }
    const bool front = index <= 2;
    const QString layout = front ? settings::prtIni().DmFrontLayout() : settings::prtIni().DmBackLayout();
    DmSideMarker = DmSide_FirstMarker(DmPrintSettings_Loaded().paperType);
    if (!loadLayout(layout))
        return;
    const DmCardSide side = front ? DmCardSide::Front : DmCardSide::Back;
    if (index == 1 || index == 3) {
        if (!DmPrint_Confirm(index))
            return;
        DmOutRows_Make();
        const auto& pos = settings::prtIni().FormPos;
        if (!print::Printer_Select(19, layout, pos[front ? kFrontH : kBackH], pos[front ? kFrontV : kBackV]))
            return;
        bool stop = false;
        const QVector<DmOutSlot> slots = gatherSlots(stop);
        if (stop) {
            print::Print_AbortDoc();
            Screen_Close(this);
            return;
        }
        const DmCardRun run = cardRun();
        if (front && !DmNotFitting_Confirm(DmOut_LinesNotFitting(slots, false, run.settings))) {
            print::Print_AbortDoc();
            return;
        }
        const bool printed = front ? DmCardFront_Print(run, slots) : DmCardBack_Print(run, slots);
        // The message side of later maintenance tells the planned parts: their mail is recorded once the
        // postcards reached the printer.
        if (printed && !front && run.kind == DmLater)
            DmCard_Record(slots, run.condition);
        return;
    }
    Preview& p = previewObject();
    print::usePreviewTarget(p);
    p.PreviewType = 0;
    DmOutRows_Make();
    const CardPreview size = cardPreview(layout);
    p.setFormWidth(size.width);
    p.setFormHeight(size.height);
    p.setZoom(size.zoom);
    if (!print::Printer_Select(19, layout, size.horizontal, size.vertical))
        return;
    DmPreviewSide = front ? 1 : 2;
    bool stop = false;
    previewSlots_ = gatherSlots(stop);
    if (stop) {
        Screen_Close(this);
        return;
    }
    previewSheet_ = 0;
    DmCard_PrintSheet(side, cardRun(), previewSlots_, 0);
}

void DMPrtForm::SSCommand2_Click(int index)
{
    Picture1->hide();
    if (index == 0 || index == 1) {
        if (loadLayout(kLabelLayout)) {
            const DmPrintSettings s = DmPrintSettings_Loaded();
            bool stop = false;
            if (index == 1) {
                Preview& p = previewObject();
                print::usePreviewTarget(p);
                p.PreviewType = 0;
                p.setFormWidth(7310);
                p.setFormHeight(9995);
                p.setZoom(60);
                if (print::Printer_Select(24, kLabelLayout, 6.0f, -4.0f)) {
                    DmOutRows_Make();
                    previewSlots_ = gatherSlots(stop);
                    previewSheet_ = 0;
                    if (!stop)
                        DmLabel_PrintSheet(previewSlots_, DmLabelStart, 0, s);
                }
            } else if (DmPrint_Confirm(7)) {
                const auto& pos = settings::prtIni().FormPos;
                if (print::Printer_Select(24, kLabelLayout, pos[kLabelH], pos[kLabelV])) {
                    DmOutRows_Make();
                    const QVector<DmOutSlot> slots = gatherSlots(stop);
                    if (stop || !DmNotFitting_Confirm(DmOut_LinesNotFitting(slots, true, s)))
                        print::Print_AbortDoc();
                    else
                        DmLabel_Print(slots, DmLabelStart, s);
                }
            }
            if (stop) {
                Screen_Close(this);
                return;
            }
        }
    }
    enableCommands();
}

void DMPrtForm::Preview_PrevBtnClick(int btnNo)
{
    Preview& p = previewObject();
    const auto showSheet = [&](int sheet) {
        p.Cls();
        previewSheet_ = sheet;
        if (DmLabelMode)
            DmLabel_PrintSheet(previewSlots_, DmLabelStart, sheet, DmPrintSettings_Loaded());
        else
            DmCard_PrintSheet(DmPreviewSide == 1 ? DmCardSide::Front : DmCardSide::Back, cardRun(),
                              previewSlots_, sheet);
    };
    const int sheets = DmLabelMode
                           ? DmLabel_SheetCount(DmLabelStart, int(previewSlots_.size()))
                           : DmCard_SheetCount(int(previewSlots_.size()), DmPrintSettings_Loaded().paperType);
    switch (btnNo) {
    case 0:
        if (previewSheet_ > 0)
            showSheet(previewSheet_ - 1);
        return;
    case 1:
        if (previewSheet_ + 1 < sheets)
            showSheet(previewSheet_ + 1);
        return;
    case 2:
    case 3:
        p.Close();
        print::usePrinterTarget();
        if (btnNo == 3) {
            // The previewed side (or the labels) printed on paper, with its question.
            if (DmLabelMode)
                SSCommand2_Click(0);
            else
                SSCommand1_Click(DmPreviewSide == 1 ? 1 : 3);
        }
        return;
    default:
        return;
    }
}

} // namespace lm::mail
