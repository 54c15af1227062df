#pragma once
// The registration number with its blanks made visible, as the photo-program link file and the record
// book show it.

#include <QString>

namespace lm
{

// From the 15-character display form: office (full-width blanks as "＿"), class number (blanks as "_"),
// kana (a full-width blank as "＿") and serial number (blanks as "_"), joined by one blank each.
QString RegNo_FillBlank(const QString& regNoDisp);

} // namespace lm
