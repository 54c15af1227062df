/*
 * Declares a message returning an int answer, and a status text.
 */
#pragma once
namespace lm
{
int Msg_Exclamation(const QString& prompt, const QString& title, int buttons = 0);
void Status_Show(const QString& text);
} // namespace lm
