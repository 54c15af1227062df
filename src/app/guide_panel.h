#pragma once
// The rules of the operation guide panel: for each step button, the menu command it runs and whether
// the job has done the step, can do it now or cannot do it yet.

#include <QString>

namespace lm::app
{

enum class GuideState { Done, Available, Blocked, Spare };

struct GuideStep {
    const char* caption;
    const char* item; // the menu command the button runs
    quint32 doneBits; // any of these bits: done
    quint32 needBits; // any of these bits: can be done (0: always; kNever: only once done)
};

inline constexpr quint32 kGuideNever = 0xFFFFFFFFu;
inline constexpr int kGuideStepCount = 19;

const GuideStep& GuideStep_At(int index);

// The state of step button `index` for a job's 進捗状況1. itemVisible: the menu item is shown;
// completionFirst: PRTINIT [印字条件2] 保適完検印字確認 is 1 (the certificate waits for the completion
// print).
GuideState GuideStep_State(int index, quint32 progress1, bool itemVisible, bool completionFirst);

// The registration panel's text: the four parts of the displayed vehicle ID (class number first when
// the board shows the old-plate order), trimmed, in full width, joined by blanks.
QString GuideRegistration_Text(const QString& carIdDisp, const QString& panelCarId);

} // namespace lm::app
