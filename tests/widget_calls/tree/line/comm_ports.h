/*
 * Declares a port opener that can change both kinds through references.
 */
#pragma once
namespace lm::line
{
bool CommPort_Open(int& lineKind, int& hhcKind, bool showMsg);
} // namespace lm::line
