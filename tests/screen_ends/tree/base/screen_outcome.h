/*
 * Carries how a screen ends; an untouched outcome means it stays.
 */
#pragma once
namespace lm
{
enum class ScreenEnd { Stay, Close, Minimise };
template <class Array> struct ScreenOutcome {
    ScreenEnd end = ScreenEnd::Stay;
};
} // namespace lm
