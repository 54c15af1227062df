#pragma once
// The four checks that every refresh of the board runs: the certificate-issue tally period, the
// customer-master password notice, the e-certificate sticker confirmation and the weight-tax tally
// settings. Each returns what the refresh must do next; the questions go through the prompter.

#include "jobs/board/board_settings.h"

namespace lm::jobs
{

// Check 1. False when the program is to end (the user declined to set the period).
bool Check_TallyPeriod(const BoardSettings& s);

// Check 2. `pwdNoticeShown` says the reminder was given in this run. Returns true when a notice was answered
// No (the grid re-reads its rows).
bool Check_PasswordNotice(bool& pwdNoticeShown);

// Check 3: asks when a job's sticker is unconfirmed and the question is armed. True when the user
// confirmed (the caller reloads the rows, which clears the bits).
bool Check_Sticker(bool& stickerUnconfirmed, bool& stickerAskArmed);

// Check 4. True when the tally settings are missing and the program closes for the tally program
// (the refresh ends at once).
bool Check_WeightTax(const BoardSettings& s);

// The texts of notices A (defaults just stored) and B (defaults still in place).
QString PasswordNoticeText(bool justStored, const QString& userName);

} // namespace lm::jobs
