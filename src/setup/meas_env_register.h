#pragma once
// 登録 of the measurement-environment screen: the line's file gets every setting of the screen in one
// replacement (with the brake limits converted when the unit changed), then the headlight re-judgement
// switch, the measurement log switch, the file's copies and the alignment-diagnosis link follow, and the
// line's settings are read again from the file.

#include "lmstool/link_programs.h"
#include "setup/meas_env.h"
#include "setup/meas_file.h"

namespace lm::setup
{

// The line's settings as the screen's controls give them, in the file's unit: what the registration writes.
// Empty when a field holds no number (the message names it, unless quiet).
std::optional<settings::MesIniSettings> MeasEnv_Values(const MeasEnvSnapshot& s, bool quiet = false);
// Keeps what the registration would write now, once the screen was filled: its baseline.
void MeasEnv_Opened(MeasEnvSnapshot& s);

// The alignment program follows a changed side-slip diagnosis switch through `companions`.
RegisterResult MeasEnv_Register(MeasEnvSnapshot& s, const CompanionPorts& companions);
// 登録 as the screen applies it: it closes once everything was written.
ScreenOutcome<> MeasEnvFlow_Register(MeasEnvSnapshot& s, const CompanionPorts& companions);

// The headlight re-judgement switch of the program folder (HLT再判定.ini on, HLT再判定.in_ off) after the
// two-step dipped-beam choice: on renames the off file and clears its read-only mark, off renames a
// writable on file (a read-only one stays on). False when a rename fails.
bool HeadlightSwitch_Apply(bool on, QString& failedFile);

} // namespace lm::setup
