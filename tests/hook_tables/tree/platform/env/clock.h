#pragma once
#include <QtGlobal>
#include <functional>

// The platform's seam: not looked at.
std::function<qint64()>& clockSource();
