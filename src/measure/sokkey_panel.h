#pragma once
// The small rules of the measuring-key screen's panels, as plain functions the widget applies: the
// completion marks (display, colours, the label cycle and the mark buttons), the brake kind, the
// odometer box, the brake-lock panels and the automatic input-timing switch.

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

namespace lm
{
struct KensaRec;
}

namespace lm::measure
{

// ---- Completion marks ------------------------------------------------------------------------------

// 23 marks, or 20 for the first record-book edition.
int Marks_Count(int kirokuboVersion);
// The record-book kind (記録簿 of the vehicle) whose mark mode the marks and mark buttons follow: 0 for a
// kind outside 0-4.
int Marks_Kind(int kirokubo);
// The marks cut or padded with blanks to `count`.
QString Marks_Normalize(const QString& marks, int count);
// The one character a mark code shows: its symbol, or (wordForm) the first character of its word; a
// full-width blank for a blank and for an unknown code.
QString Mark_Display(QChar code, bool wordForm);
// Colour of a mark cell as the display sets it, and as the reset sets it (0x00BBGGRR).
uint32_t Mark_ShowColour(QChar code);
uint32_t Mark_ResetColour(QChar code, int hhcType);
// The next mark of an item label's cycle: ﾚ → / → blank → & → ﾚ; any other mark becomes ﾚ.
QChar Mark_Next(QChar code);
// The codes of the four mark buttons in cycle order.
inline const QString kMarkButtonCodes = QStringLiteral("ﾚ/ &");
// A mark button on the selected cells (buttons 0-3), or "全て手書き記入" (button 4) on every cell.
QString Marks_Apply(const QString& marks, const QVector<bool>& selected, int button);

// ---- Brake kind ------------------------------------------------------------------------------------

struct BrakeKindMarks {
    QString pad, lining, caption;
};
// 0 全輪ディスク, 1 全輪ドラム, 2 併用.
BrakeKindMarks BrakeKind_Marks(int kind);
// The kind the stored pad and lining marks say: drum when only the pad is "／", disc when only the
// lining is, both otherwise.
int BrakeKind_FromMarks(const QString& padMark, const QString& liningMark);

// ---- Mileage and brake locks ---------------------------------------------------------------------

// The odometer box after a mileage entry: ticked when the visit's recorded mileage is above the entry.
bool Odometer_Replaced(int32_t visitMileage, int32_t entered);

// A click on a brake-lock panel (0-3 an axle's two boxes, 4 parking, 5 separate brake).
void LockPanel_Click(std::array<int, 10>& locks, const std::array<bool, 10>& enabled, int panel);

// ---- Input timings -------------------------------------------------------------------------------

// True when the tread (or pad) entries differ from the record as read on opening.
bool TyreTiming_Changed(const KensaRec& opened, const std::array<double, 16>& tread,
                        const std::array<int, 16>& newTyre);
bool PadTiming_Changed(const KensaRec& opened, const std::array<double, 8>& pad,
                       const std::array<int, 8>& newPad);

} // namespace lm::measure
