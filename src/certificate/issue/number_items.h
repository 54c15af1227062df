#pragma once
// The conformity-certificate column of the record book printed from the certificate screen: the issue
// number, the sticker mark, the strike of the limited-certificate wording and the final
// inspection-application date, on the record-book document the caller opened.

#include "certificate/hoteki_snapshot.h"

#include <QString>

namespace lm::certificate
{

// Prints the column for the number the screen shows (`issueNoText`) and ends the document: true when
// it reached the printer or the PDF.
bool Hoteki_PrintNumberItems(const HotekiSnapshot& snap, const QString& issueNoText);

} // namespace lm::certificate
