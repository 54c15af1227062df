/*
 * Keeps one process-wide caption callback together with its owner: a later answer replaces the
 * earlier one, and a withdrawal clears it only if the owner still matches.
 */
#include "jobs/board/board_captions.h"

#include <utility>

namespace lm::jobs
{

namespace
{

struct CaptionSource {
    const void* owner = nullptr;
    std::function<QString(int)> caption;
};

CaptionSource& source()
{
    static CaptionSource s;
    return s;
}

} // namespace

QString BoardCaption(int step)
{
    const CaptionSource& s = source();
    return s.caption ? s.caption(step) : QString();
}

void BoardCaption_Answer(const void* owner, std::function<QString(int step)> caption)
{
    source() = CaptionSource{owner, std::move(caption)};
}

void BoardCaption_Withdraw(const void* owner)
{
    // The owner pointer is only compared, never dereferenced.
    if (source().owner == owner)
        source() = CaptionSource{};
}

} // namespace lm::jobs
