#pragma once
// A small SAMPLE of the national reference masters for the demo installation and the tests: two
// prefectures with one city and two towns each in both address code sets, a few rows of the
// conversion tables and a few system-code models. It is not reference data; a real installation receives the
// full masters.

#include <QString>

namespace lm
{

// Creates the masters that are missing in `folder` and fills the sample rows into empty tables.
void MasterSamples_Fill(const QString& folder);
// The two parts of the sample: the address masters of both code sets and the conversion tables.
void MasterSamples_FillAddresses(const QString& folder);
void MasterSamples_FillConversions(const QString& folder);
// The demo's models of the 該当なし car-model database (system codes), when it holds none. They are kept
// out of the shipped samples, whose empty 該当なし table the system-code tests start from.
void MasterSamples_FillNoDesignation(const QString& folder);

} // namespace lm
