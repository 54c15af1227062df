#pragma once
// The replacement-interval screen "消耗部品交換時期": its state as plain values (the table, the rows as
// read and as edited, the thicknesses as shown, the new list for the database) and its commands as flows:
// the opening, OK (the thicknesses checked, the rows and then the thicknesses stored), 新規 and 複写 of a
// part for the new list, and the apply of the new list. Questions and messages go through the prompter;
// the widget applies what a flow returns.

#include "base/screen_outcome.h"
#include "masters/term_apply.h"
#include "masters/term_rules.h"
#include "platform/ini/ini_file.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::masters
{

struct TermScreenState {
    QString table;         // the interval table the diagnosis limit names
    TermRead opened;       // the table as read at opening
    QVector<TermRow> rows; // as edited
    int current = 0;       // the row the fields show
    TermSlots slots{};     // the new list for the database
    int selectedSlot = -1;
    bool firstActivate = true;
    std::array<double, 6> thickness{}; // the six wear thicknesses as shown at opening
    ini::Baseline thicknessShown;      // them with the file's values then
};

// What the widget does after a command.
struct TermOutcome {
    ScreenOutcome<> outcome{};
    std::optional<int> thicknessFocus; // a refused thickness field takes the focus
};

// The first activation: the table of the settings' diagnosis limit read (said and closed when the
// settings name none or it cannot be read) and the thicknesses taken from the operating settings.
TermOutcome TermFlow_Open(TermScreenState& s, int sindanLimit);
// OK over the thickness fields' values: refused with the field named, else the edited rows stored and then
// the thicknesses; the screen stays when either was not stored (the rows are in the database already when
// only the thicknesses failed).
TermOutcome TermFlow_Ok(TermScreenState& s, const std::array<QVariant, 6>& typed);
// 新規 (copy false) or 複写 of the part at `source`: the name asked through `askName` (prompt, title,
// start text; nothing when cancelled) until it is not a registered part's (beeped at each), into the new
// list. False when nothing was added to ask again about.
using TermAskName = std::function<std::optional<QString>(const QString&, const QString&, const QString&)>;
void TermFlow_Name(TermScreenState& s, bool copy, int source, const TermAskName& askName);
// 反映: with a new list, asked first, applied (its progress reported), a failure said; the screen closes
// unless another workstation changed the table meanwhile (the list stays to be applied again).
TermOutcome TermFlow_Apply(TermScreenState& s, const std::function<void(int percent)>& progress,
                           const std::function<void(bool shown)>& meter);

} // namespace lm::masters
