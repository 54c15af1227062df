#pragma once
// Entering visual-inspection marks: a click selects or deselects an item label, the item popup puts the
// chosen mark on the selected items, and the commit takes the new marks into the code strings, adds or
// removes the parts linked to replaced items, updates the automatic work instructions and colours the
// items again.

#include "jobs/record_sheet/list_commands.h"
#include "jobs/record_sheet/sheet_state.h"

#include <QString>

namespace lm::seibi
{

// What the screen does with the item popup after a click.
// What a click on an item label comes to: the popup set up with the labels of CurGroup and shown, with
// the selected label indexes (each followed by ":"); a click that selected an item puts the focus in the
// tab control (the outcome's request).
struct MarkClick {
    ScreenOutcome<SheetControl> outcome{};
    bool popup = false;
    QString selection;
};

// A click on label n of the maintenance picture (Label2) or the severe-condition picture (Label3).
MarkClick Label_Click(SheetState& s, LabelArray array, int n);
// A click on the mark label of row p of the other-items tab (Label10).
MarkClick Label10_Click(SheetState& s, int p);
// A click on label n of any item array.
MarkClick ItemLabel_Click(SheetState& s, LabelArray array, int n);
// The selection text of the green items of a group.
QString Selection_Text(const SheetState& s, int g);

// The popup chose a mark: every selected label of PopupGroup shows it (Tag = the chosen code).
void Popup_Apply(SheetState& s, const QString& text, const QString& code);
// The caption of a label changed outside the loading: DataChanged and the mark's input timing.
void Label_Changed(SheetState& s, LabelArray array, int n);
// Takes the marks of the selected items of CurGroup into the code strings (see the header).
void Marks_Commit(SheetState& s);

// Adds the parts linked to item p of group 0 when its code is a replacement code, or removes them when
// no other replaced item keeps them; counts what changed and the last name. Used by the commit and by
// the opening. A full list stops the additions with one message.
struct LinkChanges {
    int added = 0, removed = 0;
    QString addedName, removedName;
    bool fullShown = false;
};
void LinkedParts_Apply(SheetState& s, int p, QChar code, const QString& groupMarks, LinkChanges& changes);

// The replacement codes (交換, 分交, 給油 in both code sets).
bool isReplacementCode(QChar c);

// The mark-input timing member of a label index, or nullptr.
InputTiming* MarkTiming_Member(KensaRec& k, LabelArray array, int n);

} // namespace lm::seibi
