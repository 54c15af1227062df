/*
 * Declares Thing_Save, which takes a row and returns a ThingOutcome.
 */
#pragma once
namespace lm
{
struct ThingOutcome {
    int kept = 0;
};
ThingOutcome Thing_Save(int row);
} // namespace lm
