#pragma once
// Deleting register data: a range of issue numbers, each row in its own transaction and each deleted
// certificate taken out of the monthly issue counts once its vehicle has no register row left; and the
// reset of the whole register through the issue-number reset.

#include <QString>
#include <cstdint>

namespace lm::certificate
{

// The first question of the range delete; true on Yes.
bool Register_ConfirmDelete(int32_t startNo, int32_t endNo);

// The lowest and highest registered issue number up to 999999 (0 for none); false after a database
// error, which has been reported under `title`.
bool Register_NumberRange(int32_t& firstNo, int32_t& lastNo, const QString& title);

// Asks once more and deletes the rows of startNo to endNo; firstNo and lastNo then hold the register's
// numbers. True when declined or done (rows whose count could not be changed are named in one notice),
// false after a database error, which has been reported: the rows before it stay deleted.
bool Daicho_DeleteRange(int32_t startNo, int32_t endNo, int32_t& firstNo, int32_t& lastNo);

// The bulk reset: true when the register was emptied and nothing is left to print (the register's
// command then ends the screen).
bool Register_BulkReset();

} // namespace lm::certificate
