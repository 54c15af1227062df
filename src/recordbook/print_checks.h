#pragma once
// The questions and notices of the record-book print command before anything is stored or printed:
// missing inspection data, mileages against the previous visit, blank marks, the inspector's name, the
// items to write by hand; and the choices that follow the run: the preview's position and the parts
// slip. Each question that stops the print returns false.

#include "recordbook/call_mode.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace lm::recordbook
{

// What the checks read from the screen and the job.
struct PrintCheckInputs {
    int formMode = 0;
    std::array<bool, 6> box{};
    std::array<bool, 6> boxEnabled{};
    uint32_t steps1 = 0, steps2 = 0;
    int HhcType = 0;
    int blankMarkCheck = 0; // SYSINIT [動作条件] 目視記号空欄チェック
    bool mileageCheckEnabled = false, mileageInspEnabled = false;
    int32_t mileageCheck = 0, mileageInsp = 0;
    QString mileageInspText;        // as the field shows it
    int32_t storedVisitMileage = 0; // 走行距離 of the visit as stored
    int32_t PrevMileage = 0, PrevInspMileage = 0;
    bool odoReplaced = false;
    QString firstInspector;
    bool inspectorFrame = false;
    int inspectionHistory = 0; // SYSINIT [ﾃﾞｰﾀ削除] F検査
    int eCertificate = 0;      // eHoteki.ini [電子保適] 運用
    int inspectorPrint = 0;    // 検査員氏名印字
    bool recordBook = true;    // the job prints on the record book
    int inspectKind = 0;
    int bookKind = 0;
    int layout = 0;
    SheetKinds kinds;
    int padTiming = 0; // パッド残厚の印字タイミング
};

// Steps 1 to 3 and 5 of a print (blank marks only for the print itself). False when the user stops.
bool PrintChecks_Run(const PrintCheckInputs& in, bool print);
// The inspector's name, which a completion print must have (a notice; false stops the print).
bool PrintChecks_Inspector(const PrintCheckInputs& in);
// Whether this print needs the inspector's name, filled in or not (the screen marks the box).
bool PrintChecks_InspectorRequired(const PrintCheckInputs& in);
// The section whose marks hold a blank, for the first ticked and enabled box of 3, 4, 5; empty for none.
QString BlankMarks_Section(const PrintCheckInputs& in);
// The items the book does not print and the user must write by hand.
QStringList HandWritten_Items(const PrintCheckInputs& in);
// Shows the hand-written items, when there are any.
void HandWritten_Notice(const PrintCheckInputs& in);
// The preview's vertical position on the page for the layout and call mode.
int Preview_Vpos(int layout, int formMode, int inspectKind);

// The parts slip after the book: none, all parts ("全て", row 0) or the remaining ones ("残り").
struct SlipChoice {
    QString word; // empty: no slip
    int startRow = 0;
};
SlipChoice PartsSlip_Choice(int slipSetting, bool overflow, int limit, int otherCheckLines);
// Asks the user to set the slip paper; true on OK.
bool PartsSlip_Prompt(const QString& word);

} // namespace lm::recordbook
