#pragma once
// The version object of the tool library: the start-up compares its text with the one it was built for.

#include <QString>

namespace lm
{

inline const QString kLmsToolVersion = QStringLiteral("3.03.0033");

class LmsVersion
{
public:
    QString version() const { return kLmsToolVersion; }
};

} // namespace lm
