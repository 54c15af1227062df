/*
 * Declares a numbered command over read-only ports, and a path getter.
 */
#pragma once
namespace lm
{
void LinkProg_Photo(const CompanionPorts& ports, int cmd);
QString Align_ProgramPath();
} // namespace lm
