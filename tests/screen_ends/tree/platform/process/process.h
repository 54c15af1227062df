/*
 * Names pipe ends and holds a started process's two flags, both false at first.
 */
#pragma once
namespace lm
{
enum class PipeEnd { Read, Write, Close };
struct Started {
    bool finished = false;
    bool closed = false;
};
} // namespace lm
