#pragma once
// The first activation of the equipment screen without widgets: the frame cleared, the items loaded, the
// kind's part links and set patterns, the speedometer choice and line, the side-slip special case and
// the exhaust criteria; and the refusals of a send-mode start.

#include "base/screen_outcome.h"
#include "jobs/equipment/soubi_state.h"

namespace lm::soubi
{

// Sets the screen up for its job. False when the loader or the pattern list failed (reported); the
// screen then closes.
bool Soubi_Open(SoubiState& s);

// The speedometer line: its caption, then the range of the chosen criterion or the not-subject text.
QString Soubi_SpeedoLabel(const SoubiState& s);

// The device name of a handheld kind in messages (empty for none).
QString Soubi_DeviceName(int hhcType);

// A send-mode start that cannot send: whether the screen then closes, and the message (empty when the send
// may start).
struct SendStart {
    ScreenOutcome<> outcome;
    QString message;
    bool patternMissing = false;
};
SendStart Soubi_SendStart(const SoubiState& s);

// What a send-mode screen does once open: the send starts by itself (`sends`), or after the refusal was
// told the screen closes, or stays and carries on as for entry.
struct SendStartFinish {
    ScreenOutcome<> outcome;
    bool sends = false;
};
// The start of a send-mode screen: the refusal told under "装備送信", a missing set pattern kept.
SendStartFinish SoubiFlow_SendStart(SoubiState& s);

} // namespace lm::soubi
