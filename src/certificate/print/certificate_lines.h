#pragma once
// The certificate's fields that may need more than one line: the user's name and address and the three
// insurance rows (certificate number, insurer, contractor). A text goes into the first family of line
// items (one line, two lines, two shrunk lines, three lines) whose measured widths hold it.
//
// A family with an item missing from the layout has no width to fit into: it prints nothing and the text
// goes on to the next family.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/print_settings.h"

#include <QString>

namespace lm::certificate
{

// The user name: three blanks in a row force the break between its two lines; otherwise one line when it
// fits, else the fitted head and the rest on two lines.
void Hoteki_PrintUserName(const QString& name);
// The text over the families of `stem` ("使用者住所", "契約者名(上)" ...): 1行, 2行1/2行2, 2行1縮/2行2縮
// (when three-line widths hold it in two lines), 3行1-3行3 (what does not fit the third line is cut).
void Hoteki_PrintFittedLines(const QString& text, const QString& stem);
// The insurance rows in their place order, packed upward or each on its own line, with the strike lines
// of the lines left empty.
void Hoteki_PrintInsuranceRows(const HotekiSnapshot& snap, const HotekiPrintFlags& flags,
                               const HotekiPrintSettings& set);

} // namespace lm::certificate
