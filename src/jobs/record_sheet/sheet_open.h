#pragma once
// The one-time set-up of the sheet's first activation as plain steps: the masters, the service parts,
// the job's base records, the record-book style and its items, the marks, the visit's dates and lists,
// the tyre tab, the per-mode layout, the other-items tab and the colour pass. A failure reports itself
// and answers false: the screen then closes.

#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/master_list.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "jobs/record_sheet/sheet_state.h"
#include "jobs/record_sheet/visit_load.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

namespace lm::seibi
{

// What the input mode shows: captions, tabs, buttons, tips and the lock after the results.
struct ModeLayout {
    QString caption;
    int startTab = 0;
    std::array<bool, 5> tabVisible{true, true, true, true, true};
    bool printVisible = true;
    bool instructionFrame = false; // 作業指示枠 holds its place in the top row (automatic work instructions)
    std::array<QString, 3> tips; // 登録, 中断, 印字
    bool registerHidden = false;
    bool workButtonsHidden = false;  // SSCommand3(0), (1), (4) and SSCommand5(0); notice SSPanel1(2)
    bool partsButtonsHidden = false; // SSCommand3(2), (3), (5) and SSCommand5(2); notice SSPanel1(5)
};
ModeLayout Mode_Layout(const SheetState& s);

// The other-items tab of layouts 11 and 14.
struct OtherItemsTab {
    bool used = false;
    QString caption = QStringLiteral("その他の点検･整備");
    QRect frame; // SSFrame2(10), twips
    uint32_t frameColour = 0;
    int severeFrameHeight = 0; // > 0: SSFrame2(0) shown again with this height
    QString obdPicture;        // the OBD-only picture loaded into Picture2, or empty
};
// Design sizes of the tab's rows (twips).
inline constexpr int kOtherRowHeight = 270;
inline constexpr int kOtherLabelWidth = 520;
OtherItemsTab OtherItems_Setup(SheetState& s, const ItemNameLookup& names);

struct SheetSession {
    SheetState s;
    std::unique_ptr<MasterList> work, parts;
    ServiceParts serviceParts;
    ModeLayout layout;
    OtherItemsTab otherTab;
};

// What the opening knows besides the state: today, the opening record-book screen's mode (0 from the
// menu), the board's two step captions, the dealer-host links of its refreshes and the lookup of the
// stored item names' master lines.
struct OpenContext {
    QDate today;
    int formMode = 0;
    QString boardInstructions, boardParts;
    HostLinks host{};
    ItemNameLookup itemNames = ItemNames_FromMasters();
};

// Runs the set-up, which asks nothing but a failure's message; false after one: the sheet closes.
bool Sheet_Open(SheetSession& x, const OpenContext& ctx);
// The questions of the opening, asked once the set-up is laid out and shown, so that each comes over the
// filled sheet with its buttons where they stay: the results confirmation of 整備結果, then the order of
// the visit's dates (which it may change). False when the confirmation is declined: the sheet closes.
bool Sheet_OpenQuestions(SheetState& s, const OpenContext& ctx);

} // namespace lm::seibi
