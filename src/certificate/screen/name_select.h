#pragma once
// The selection lists of the name, address and use fields of the certificate screen: where the user
// takes a name or an address from (the customer record, another field, the text the field had on
// opening) and the use code list. The widget opens the list (CodeField_Select) as the request says and
// hands the choice back.

#include "certificate/hoteki_snapshot.h"

#include <QString>
#include <array>

namespace lm::certificate
{

struct NameListRequest {
    bool open = false;   // the field has a list
    QString title;       // list caption
    QString kind;        // "保適氏名", "保適住所" or "用途"
    int currentCode = 0; // from the first five characters of the field's Tag
    int keepCode = -1;   // the code that keeps the text (8 names, 5 addresses; -1 the use list)
    QString textBefore;  // the field's text as the list opened
    // Position of the list in twips: left = form left + xOffset. The use list opens at form top +
    // yOffset; the others just below the field (the frame's top + form top + 900 + the field's bottom
    // within its panel + 30), which the widget works out (fixedY false).
    int xOffset = 0;
    int yOffset = 0;
    bool fixedY = false;
    std::array<QString, 13> texts; // imText1(0)-(12) as the list opened (the sources of codes 2-6)
};

// The list of imText1(index) as it opens (open false for the fields without a list).
NameListRequest NameList_Prepare(const HotekiSnapshot& h, int index);
// After the list: `chosen` false (closed without a choice) changes nothing; the keep code puts the
// text back and the focus into the field; any other code writes the chosen source and sends Enter.
// For the use list the dialog has written text and Tag already (when chosen); Enter is sent either way.
void NameList_Take(HotekiSnapshot& h, int index, const NameListRequest& request, bool chosen, int selCode);
// The change rule: a text that trims to "0" beeps and opens the list (true).
bool NameList_OnChange(HotekiSnapshot& h, int index);
// Whether imText1(index) opens a list (Down arrow, "0", mouse press).
bool NameList_HasList(int index);

} // namespace lm::certificate
