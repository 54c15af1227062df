#pragma once
// The number patterns of the settings ("##0.0"), as the settings screens show and round their values.

#include <QString>

namespace lm::setup
{

// The decimals of a number pattern ("##0.0" has one).
inline int patternDecimals(const QString& pattern)
{
    const qsizetype dot = pattern.indexOf(u'.');
    return dot < 0 ? 0 : int(pattern.size() - dot - 1);
}

} // namespace lm::setup
