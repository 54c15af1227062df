#pragma once
// Wires the reservations into the main window and the board: the business calendar loaded at start-up,
// the closing rules handed to the shared weekly-rule object and the mailbox fetch of reservations that
// arrive by mail.

namespace lm::app
{

void Reservations_Wire();
void Reservations_Unwire();

} // namespace lm::app
