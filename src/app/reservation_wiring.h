#pragma once
// Wires the reservations into the main window and the board: the business calendar loaded at start-up,
// the closing rules handed to the shared weekly-rule object and the mailbox fetch of reservations that
// arrive by mail.

#include "app/menu_host.h"
#include "jobs/board/board_host.h"

namespace lm::app
{

// The business calendar's read goes into the main window's `links`.
void Reservations_Wire(LinkPorts& links);
// The board's hand-over of the closing rules and its mailbox fetch.
void Reservations_BoardLinks(jobs::BoardHost& board);

} // namespace lm::app
