#pragma once
// The print and preview commands of the record-book screen, joining the pieces: the checks and
// questions, the style and the confirmation, the values committed, the document drawn through the
// section table, the printed bits committed once the document was delivered, and the parts slip.

#include "lmstool/link_programs.h"
#include "recordbook/book_load.h"
#include "recordbook/print_checks.h"
#include "recordbook/print_run.h"
#include "recordbook/print_selection.h"
#include "recordbook/print_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::recordbook
{

// What the clerk enters on the record-book screen beside the selection (the dates and the その他 remark
// are the selection's): each control hands its value in as it changes, and the screen shows it.
struct BookEntries {
    QString chief;                     // 整備主任者
    std::array<QString, 3> inspectors; // 検査員氏名 1-3
    int32_t mileageCheck = 0;          // 走行距離 at the check (ImNumber1(0))
    int32_t mileageInsp = 0;           // at the inspection (ImNumber1(1))
    bool odoReplaced = false;          // 整備時にオドメーターを交換
    int tankCount = 0, capacity1 = 0, capacity2 = 0;
    bool oneTank = false;            // 1個だけ
    bool nutAdvice = false;          // アドバイスを印字する, as ticked
    std::array<int, 10> lockBoxes{}; // the wheel, parking and separate brake locks
    bool loadBedFormula = false;     // 計算式を印字する, as ticked
    int nrDevice = -1;               // NR装置: 0 有, 1 無, -1 none chosen
    int recall = -1;                 // リコール車対策: 0 対策済, 1 非該当, -1 none chosen
    QString orderNo;
    QString phone;      // 依頼者電話
    int phoneKind = -1; // 0 自宅, 1 勤務先, -1 none
};

// The screen's state as the commands use it: the job, the selection and the entries are the truth; what
// the print, the checks and the sections read is worked out from them.
struct BookScreen {
    BookJob job;
    SelectionState sel;
    SelectionInputs in;
    BookEntries entries;
    bool orderFrame = false; // the order-number frame is shown
    bool ReturnToOpener = true;
    bool MaxLoadAsked = false;
    int OtherCheckLines = 0;  // other-check lines before the parts on the last page printed
    bool photoButton = false; // SSCommand1(6): the photo program holds pictures of the vehicle
    bool ReloadAsked = false; // a refused print: the clerk asked to open the job again on the stored rows
    int handedMode = 0;       // the mode the book was opened in (its opener's)
    // The mode button's caption: 一括モード offers the all-in-one mode, another one (the handed mode's)
    // takes it back.
    QString modeCaption = QStringLiteral("一括モード");
    // Each name box's text as the clerk came to it (0 the chief, 1-3 the inspectors).
    std::array<QString, 4> namesEntered;
};

// The mode button: the all-in-one mode with every section it may print ticked, or back to the handed mode
// with none; the mode caption follows (an opener after the intake, the visual check or the results keeps
// 一括モード).
void BookMode_Switch(BookScreen& s);
// A mileage box took its value (0 at the check, 1 at the inspection): while neither the certificate nor
// the OCR application is printed the inspection mileage follows the check's; the odometer counts as
// replaced when the check's mileage is below the previous visit's or above the inspection's (from the
// inspection box: above it).
void Mileage_Changed(BookScreen& s, int index);
// The chief's (0) or an inspector's (1-3) name as chosen: an inspector named twice goes back to the name
// the box had when the clerk came to it.
void Name_Chosen(BookScreen& s, int index);
QString& Book_Name(BookScreen& s, int index);

// The values a print stores, the values its checks read and the controls as the sections print them,
// each from the screen's state.
PrintStateInputs Book_PrintInputs(const BookScreen& s);
PrintCheckInputs Book_CheckInputs(const BookScreen& s);
BookControls Book_Controls(const BookScreen& s);

// The section table of the job: the vehicle data, the completion part, the certificate-number line and
// the parts column.
BookSections BookSections_For(BookScreen& s, const RecordBookContext& ctx);

// The context the sections read: the job with the screen's controls.
RecordBookContext Book_Context(const BookScreen& s);

// Where the photo button is shown, the photo program's vehicle file takes the plate and the inspectors
// (the first, then the others given) before a print, a preview or the photo program's preview.
void BookPhoto_HandOver(const BookScreen& s, const CompanionPorts& companions);
// The photo button (6): the vehicle's pictures shown by the photo program, after the hand-over.
void PhotoCommand_Preview(const BookScreen& s, const CompanionPorts& companions);

// The print command (button 0), after the hand-over to the photo program.
ScreenOutcome<> PrintCommand_Print(BookScreen& s, const CompanionPorts& companions);
// The preview command (button 2) on the given preview target, after the hand-over to the photo program.
PreviewFinish PrintCommand_Preview(BookScreen& s, const CompanionPorts& companions,
                                   printer::PrintDevice& preview, int& vpos);

} // namespace lm::recordbook
