/*
 * Decides from one constant table what each step button shows for a job, and formats a vehicle ID
 * for the panel. GuideStep_State tests the job's progress bits against the step's row, so calls
 * share no changing state and may come in any order.
 */
#include "app/guide_panel.h"

#include "platform/vb/vb.h"

#include <array>

namespace lm::app
{

namespace
{
// The index is the row's position, so moving a row changes its meaning: GuideStep_State singles
// out row 15.
const std::array<GuideStep, kGuideStepCount> kSteps = {{
    {"車検証記載事項確認", "mnuInput_A", 0x1, 0},
    {"計測予約準備", "mnuInput_B", 0x2, 0},
    {"計測予約(検査ライン)", "mnuInput_H11", 0x800 | 0x2000 | 0x8000, 0x2},
    {"計測結果入力", "mnuInput_I", 0x100, 0x2},
    {"計測結果確認", "mnuDisp_B", 0x40000000u | 0x80000000u, kGuideNever},
    {"ハンドヘルド送信", "mnuInput_C", 0x4, 0x2},
    {"点検結果確認", "mnuInput_F", 0x20, kGuideNever},
    {"作業指示入力", "mnuInput_D", 0x8, 0x20},
    {"交換部品入力", "mnuInput_E", 0x10, 0x2},
    {"整備結果入力", "mnuInput_G", 0x80, 0x20},
    {"作業指示印字", "mnuPrint_B", 0x80000, 0x8},
    {"記録簿(照合欄)印字", "mnuPrint_A1", 0x10000, 0},
    {"記録簿(目視欄)印字", "mnuPrint_A1", 0x20000, 0x20},
    {"記録簿(部品欄)印字", "mnuPrint_A3", 0x100000, 0x10},
    {"記録簿(検査欄)印字", "mnuPrint_A2", 0x40000, 0x40000000u | 0x80000000u},
    {"保安基準適合証印字", "mnuPrint_H", 0x1000000, 0x40000},
    {"重量税納付書印字", "mnuPrint_C", 0x200000, 0},
    {"OCR検査申請書印字", "mnuPrint_E", 0x400000, 0},
    {"自賠責保険申込書印字", "mnuPrint_F", 0x800000, 0},
}};
} // namespace

const GuideStep& GuideStep_At(int index)
{
    return kSteps[size_t(index)];
}

GuideState GuideStep_State(int index, quint32 progress1, bool itemVisible, bool completionFirst)
{
    if (!itemVisible)
        return GuideState::Spare;
    const GuideStep& s = kSteps[size_t(index)];
    if ((progress1 & s.doneBits) != 0)
        return GuideState::Done;
    // Row 15 waits for 0x40000, the done bit of row 14, only while completionFirst is set.
    quint32 need = s.needBits;
    if (index == 15 && !completionFirst)
        need = 0;
    if (need == 0)
        return GuideState::Available;
    // Must come before the mask below: kGuideNever has all bits set, so any progress bit would
    // make the step available.
    if (need == kGuideNever)
        return GuideState::Blocked;
    return (progress1 & need) != 0 ? GuideState::Available : GuideState::Blocked;
}

QString GuideRegistration_Text(const QString& carIdDisp, const QString& panelCarId)
{
    const bool usual = carIdDisp == panelCarId;
    // An ID too short for a part gives an empty one, since mid() past the end is empty.
    const QString parts[4] = {usual ? carIdDisp.mid(0, 4) : carIdDisp.mid(0, 3),
                              usual ? carIdDisp.mid(5, 3) : carIdDisp.mid(4, 4), carIdDisp.mid(9, 1),
                              carIdDisp.mid(11, 4)};
    QStringList out;
    for (const QString& p : parts)
        out << vb::StrConv(p.trimmed(), vb::vbWide);
    return out.join(u' ');
}

} // namespace lm::app
