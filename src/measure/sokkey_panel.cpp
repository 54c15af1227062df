/*
 * Stateless rules behind the measuring-key panels: current values go in, and new values or a
 * verdict come out, except for the lock click, which edits the caller's array. Mark strings hold
 * one code per cell, so they are brought to a fixed length and then changed by index. The brake
 * kind converts both ways between a number and the pair of pad and lining marks. The timing checks
 * compare the entries with the record as opened.
 */
#include "measure/sokkey_panel.h"

#include "print/marks.h"
#include "store/kensa_record.h"

namespace lm::measure
{

int Marks_Count(int kirokuboVersion)
{
    return kirokuboVersion != 0 ? 23 : 20;
}

int Marks_Kind(int kirokubo)
{
    return kirokubo >= 0 && kirokubo <= 4 ? kirokubo : 0;
}

QString Marks_Normalize(const QString& marks, int count)
{
    // Padding by the full count before the second cut gives exactly count characters: with count
    // 20, three marks grow to 23 and are cut to 20.
    return (marks.left(count) + QString(count, u' ')).left(count);
}

QString Mark_Display(QChar code, bool wordForm)
{
    const QString shown = wordForm ? print::wordOfCode(code, false).left(1) : print::markOfCode(code, false);
    return shown.isEmpty() ? QStringLiteral("　") : shown;
}

uint32_t Mark_ShowColour(QChar code)
{
    if (QStringLiteral("ﾚ/&apr").contains(code))
        return print::kColourGood;
    return code == u' ' ? print::kColourToDo : print::kColourDone;
}

uint32_t Mark_ResetColour(QChar code, int hhcType)
{
    if (hhcType == 0 || QStringLiteral("ﾚ/&").contains(code))
        return print::kColourGood;
    return code == u' ' ? print::kColourToDo : print::kColourDone;
}

QChar Mark_Next(QChar code)
{
    const qsizetype b = kMarkButtonCodes.indexOf(code);
    // The modulo closes the cycle: & at index 3 goes to (3 + 1) % 4 = 0.
    return b < 0 ? kMarkButtonCodes.at(0) : kMarkButtonCodes.at((b + 1) % kMarkButtonCodes.size());
}

QString Marks_Apply(const QString& marks, const QVector<bool>& selected, int button)
{
    QString out = marks;
    for (int i = 0; i < out.size(); ++i) {
        // Button 4 ignores the selection; for the others, cells beyond the end of selected count
        // as unselected.
        if (button == 4)
            out[i] = u' ';
        else if (button >= 0 && button < 4 && i < selected.size() && selected[i])
            out[i] = kMarkButtonCodes.at(button);
    }
    return out;
}

BrakeKindMarks BrakeKind_Marks(int kind)
{
    const QString slash = QStringLiteral("／"), blank = QStringLiteral("　");
    switch (kind) {
    case 0:
        return {blank, slash, QStringLiteral("【 パッドの残厚 】")};
    case 1:
        return {slash, blank, QStringLiteral("【 ライニングの残厚 】")};
    default:
        return {blank, blank, QStringLiteral("【 パッド/ライニングの残厚 】")};
    }
}

int BrakeKind_FromMarks(const QString& padMark, const QString& liningMark)
{
    const QString slash = QStringLiteral("／");
    if (padMark == slash && liningMark != slash)
        return 1;
    if (liningMark == slash && padMark != slash)
        return 0;
    return 2;
}

bool Odometer_Replaced(int32_t visitMileage, int32_t entered)
{
    return visitMileage > entered;
}

void LockPanel_Click(std::array<int, 10>& locks, const std::array<bool, 10>& enabled, int panel)
{
    if (panel == 4 || panel == 5) {
        int& box = locks[size_t(panel + 4)];
        box = box == 1 ? 0 : 1;
        return;
    }
    if (panel < 0 || panel > 3)
        return;
    const size_t l = size_t(2 * panel), r = l + 1;
    // Two enabled boxes move only from an equal state; with just one of them ticked the click
    // changes nothing. Panel 2 works on boxes 4 and 5.
    if (enabled[l] && enabled[r]) {
        if (locks[l] == 0 && locks[r] == 0)
            locks[l] = locks[r] = 1;
        else if (locks[l] == 1 && locks[r] == 1)
            locks[l] = locks[r] = 0;
    } else if (enabled[l]) {
        locks[l] = locks[l] == 1 ? 0 : 1;
    } else if (enabled[r]) {
        locks[r] = locks[r] == 1 ? 0 : 1;
    }
}

bool TyreTiming_Changed(const KensaRec& opened, const std::array<double, 16>& tread,
                        const std::array<int, 16>& newTyre)
{
    for (size_t j = 0; j < 16; ++j)
        if (float(tread[j]) != opened.タイヤ溝[j])
            return true;
    for (size_t j = 0; j < 16; ++j)
        if (newTyre[j] != opened.タイヤ新品[j])
            return true;
    return false;
}

bool PadTiming_Changed(const KensaRec& opened, const std::array<double, 8>& pad,
                       const std::array<int, 8>& newPad)
{
    for (size_t j = 0; j < 8; ++j)
        if (float(pad[j]) != opened.パッド残り[j])
            return true;
    for (size_t j = 0; j < 8; ++j)
        if (newPad[j] != opened.パッド新品[j])
            return true;
    return false;
}

} // namespace lm::measure
