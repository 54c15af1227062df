#pragma once
// The photo-print button of the record-book screen: shown only when the vehicle-photo link is on, the
// call mode prints the completion section and the photo program holds pictures of the vehicle taken
// this year. The plate and date parts that build the folder and file pattern must be safe file names.

#include <QDateTime>
#include <QString>

namespace lm::recordbook
{

// pictureDir: the photo program's storage folder; plateName: the plate with its blanks filled.
bool PhotoButton_Visible(int vehiclePhoto, int formMode, const QString& pictureDir, const QString& plateName,
                         const QDateTime& now);

} // namespace lm::recordbook
