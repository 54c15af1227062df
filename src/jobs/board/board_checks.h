#pragma once
// The four checks that every refresh of the board runs: the certificate-issue tally period, the
// customer-master password notice, the e-certificate sticker confirmation and the weight-tax tally
// settings. Each returns what the refresh must do next; the questions go through the prompter, and a
// menu command it runs (or the program's end) through the board's host.

#include "jobs/board/board_grid.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_settings.h"

namespace lm::jobs
{

// Check 1. False when the program is to end (the user declined to set the period).
bool Check_TallyPeriod(const BoardSettings& s, const BoardHost& host);

// Check 2. The password notice (A: the defaults just stored, B: the defaults still in place) comes once
// per start of the program (`givenThisStart`), whichever it is. Returns true when it was answered No (the
// grid re-reads its rows).
bool Check_PasswordNotice(bool& givenThisStart, const BoardHost& host);

// Check 3: asks when a job's sticker is unconfirmed and the question is armed (once per load or
// deactivation of the board), and not again in this start while the jobs with an unconfirmed sticker
// (`stickerJobs`, one key) are those it was answered for: a sticker printed since asks again. True when
// the user confirmed (the caller reloads the rows, which clears the bits).
bool Check_Sticker(bool& stickerUnconfirmed, bool& stickerAskArmed, NoticeAnswered& answered,
                   const QString& stickerJobs);

// Check 4. True when the tally settings are missing and the program closes for the tally program
// (the refresh ends at once).
bool Check_WeightTax(const BoardSettings& s, const BoardHost& host);

// The texts of notices A (defaults just stored) and B (defaults still in place).
QString PasswordNoticeText(bool justStored, const QString& userName);

} // namespace lm::jobs
