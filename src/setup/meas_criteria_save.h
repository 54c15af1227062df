#pragma once
// 登録 of the measurement-criteria screen: every criterion of the fields, the brake limits in the file's
// unit (a field left alone keeps its stored value), the headlight aims signed by their direction, the
// noise limits and names of every year, written into the line's file in one replacement; then the file's
// copies and the reload of the line's settings.

#include "setup/meas_criteria.h"
#include "setup/meas_file.h"

namespace lm::setup
{

// The line's criteria as the fields give them, in the file's unit. Empty when a field holds no number
// (the message names its key, unless quiet).
std::optional<settings::MesIniSettings> MeasCriteria_Values(const MeasCriteriaSnapshot& s,
                                                            bool quiet = false);
// Keeps what the registration would write now, once the fields were filled: the screen's baseline.
void MeasCriteria_Opened(MeasCriteriaSnapshot& s);

RegisterResult MeasCriteria_Register(MeasCriteriaSnapshot& s);
// 登録 as the screen applies it: it closes once everything was written.
ScreenOutcome<> MeasCriteriaFlow_Register(MeasCriteriaSnapshot& s);

} // namespace lm::setup
