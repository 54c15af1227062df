#pragma once
// The files of the e-JIBAI link that the send and the return import both name: the return file of a
// vehicle in e-JIBAI's return folder.

#include <QString>
#include <optional>

namespace lm
{

// The return file of a chassis number: the folder followed by the trimmed number and ".csv". The
// number names a file only when it keeps to digits, letters A-Z, "-" and blanks; nullopt otherwise
// (a number that could reach outside the folder is never made into a path).
std::optional<QString> EJibaiReturn_Path(const QString& folder, const QString& chassisNo);

} // namespace lm
