#pragma once
// The captions the open progress board shows on its step panels, for the screens that name those steps in
// their own questions (the record sheet's results confirmation names 作業指示 and 交換部品 as the board
// does). The board answers while it is open; without a board every caption is empty.

#include <QString>
#include <functional>

namespace lm::jobs
{

// The caption of step panel `step` of the board that answers (empty while no board answers).
QString BoardCaption(int step);

// The board `owner` answers from now on through `caption`. A board that closes takes its answer back with
// BoardCaption_Withdraw; the answer of another board stays.
void BoardCaption_Answer(const void* owner, std::function<QString(int step)> caption);
void BoardCaption_Withdraw(const void* owner);

} // namespace lm::jobs
