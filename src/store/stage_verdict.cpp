/*
 * Keeps a stage's verdict as two neighbouring bits, passed below and failed just above. Mask, read
 * and apply all start from the same pass bit, so they agree on the layout.
 */
#include "store/stage_verdict.h"

namespace lm
{

namespace
{

uint32_t passBitOf(int stage)
{
    return stage == 0 ? 0x10000000u : 0x40000000u;
}

} // namespace

uint32_t StageVerdict_Mask(int stage)
{
    // Times 3 sets the pass bit and the one above it: 0x40000000 * 3 = 0xC0000000.
    return passBitOf(stage) * 3u;
}

StageVerdict StageVerdict_Read(uint32_t flags1, int stage)
{
    const uint32_t pass = passBitOf(stage), fail = pass << 1;
    const bool passed = (flags1 & pass) != 0, failed = (flags1 & fail) != 0;
    // Tested before the single bits, or a stage not judged would read as Failed.
    if (passed && failed)
        return StageVerdict::NotJudged;
    if (failed)
        return StageVerdict::Failed;
    return passed ? StageVerdict::Passed : StageVerdict::None;
}

uint32_t StageVerdict_Apply(uint32_t flags1, int stage, StageVerdict v)
{
    const uint32_t pass = passBitOf(stage), fail = pass << 1;
    // Without clearing both, Failed stored over Passed would read back as NotJudged.
    flags1 &= ~(pass | fail);
    switch (v) {
    case StageVerdict::Passed:
        return flags1 | pass;
    case StageVerdict::Failed:
        return flags1 | fail;
    case StageVerdict::NotJudged:
        return flags1 | pass | fail;
    case StageVerdict::None:
        break;
    }
    return flags1;
}

StageVerdict StageVerdict_Fold(bool anyFailed, bool anyUnjudged)
{
    if (anyFailed)
        return StageVerdict::Failed;
    return anyUnjudged ? StageVerdict::NotJudged : StageVerdict::Passed;
}

} // namespace lm
