#pragma once
// The registration window of the estimate screen ("項目登録"): its preparation by group, and 追加, which
// writes the item into the group's master and adds it as a new line of the group. The name is stored in
// the masters' one form, so an item typed in half or full width keeps one row.

#include "estimates/est_lines.h"
#include "print/box_limits.h"

#include <QString>
#include <cstdint>

namespace lm::estimates
{

struct EstItemPrep {
    QString caption;     // SSPanel3(1)
    QString amountLabel; // Label3(2)
    double minAmount = 0, maxAmount = 999999;
    bool quantityShown = false; // ImNumber3(1), ImNumber3(2)
    bool checkShown = true;     // SSCheck3
    // SSCheck3 at every opening: unticked, so that a new labour or parts item is taxed unless the clerk
    // ticks it; a tick given in another group's window does not carry over.
    bool nonTaxable = false;
    // The name box: what the group's printed line name holds (the table of printed items).
    print::Box nameBox = print::Box::EstBasicName;
};
EstItemPrep EstItem_Prepare(int group);

struct EstItemInput {
    QString name;
    int32_t amount = 0;  // ImNumber3(0)
    double quantity = 0; // ImNumber3(1)
    int32_t price = 0;   // ImNumber3(2)
    int16_t nonTaxable = 0;
};
// 追加 in group `group`: the master row written (added, or the first row of the name changed), then the
// line and the totals. Returns the new line's row; -1 when nothing was added: an empty name ("項目追加"),
// the wait for the database given up, or a failed master write (reported under "項目追加").
int EstItem_Register(EstModel& m, int group, const EstItemInput& in);

// 終了 of the window: an item typed (a name or an amount) and not added is dropped only when the clerk
// says so, with the question every screen's leaving asks; an empty entry closes at once.
bool EstItem_MayClose(const EstItemInput& in);

} // namespace lm::estimates
