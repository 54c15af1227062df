#pragma once
// The verdict of an inspection stage in the job's step word 進捗状況1: two bits a stage (pre-inspection
// 0x10000000 passed, 0x20000000 failed; completion 0x40000000, 0x80000000), both set for a stage whose
// results came in but did not judge the vehicle (an item it has was not measured, or could not be judged,
// as brakes over weights the car model does not hold). A stage not judged has not passed: every check for
// a failure sees it, and every check for a result finds one.

#include <cstdint>

namespace lm
{

enum class StageVerdict { None, Passed, Failed, NotJudged };

// The two bits of stage 0 (pre-inspection) or 1 (completion).
uint32_t StageVerdict_Mask(int stage);
// What the step word says of the stage.
StageVerdict StageVerdict_Read(uint32_t flags1, int stage);
// The step word with the stage's two bits set for `v` (None clears them).
uint32_t StageVerdict_Apply(uint32_t flags1, int stage, StageVerdict v);
// The verdict of a stage with results: failed when an item failed; not judged when none failed but one
// the vehicle has was left without a verdict; passed otherwise.
StageVerdict StageVerdict_Fold(bool anyFailed, bool anyUnjudged);

} // namespace lm
