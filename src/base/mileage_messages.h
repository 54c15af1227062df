#pragma once
// The two questions every screen that stores the mileage at inspection asks: a reading below the last
// visit's, and a changed reading after the certificate or the OCR form was printed.

#include <QtGlobal>

namespace lm
{

// Asks whether to go back to the input because the reading is below the last visit's; true to go back.
bool MileageBelowLast_GoBack();
// Tells that the inspection's own reading stays as it was printed.
void MileageChanged_Tell(qint64 atInspection);

} // namespace lm
