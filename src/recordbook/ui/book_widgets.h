#pragma once
// The controls both record-book print screens build alike: a titled frame, the brake-lock frame with its
// six panels over the lock boxes, the その他 text, and the row of command buttons with their pictures,
// tool tips and focus colour.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lm
{
class Preview;
}

namespace lm::recordbook
{

// A frame with a caption and a row layout.
QGroupBox* bookFrame(const QString& caption);

// The check boxes SSCheck1: 0-7 the left and right tyres of the four axles, 8-12 with the captions given
// (parking lock, separate-brake lock, the load-bed formula, the wheel-nut advice, the single tank); each
// connected to `click` with its index.
void CheckBoxes_Build(std::array<QCheckBox*, 13>& boxes, const std::array<QString, 5>& captions,
                      QWidget* owner, const std::function<void(int)>& click);

// The frame "ブレーキ計測結果": the four axle panels over their left and right boxes (0-7), the parking
// and separate-brake panels beside boxes 8 and 9. `click` receives the panel's index.
QGroupBox* LockFrame_Build(std::array<QPushButton*, 6>& panels, const std::array<QCheckBox*, 13>& boxes,
                           const std::function<void(int)>& click);

// The frame "その他" with its text of at most 30 characters.
QGroupBox* OtherFrame_Build(QLineEdit*& text);

// The command buttons SSCommand1: the ones not built yet made with `captions`, every one named and
// connected to `click`, all but the button `inFrame` (built into a frame of its own) in a row.
QHBoxLayout* CommandRow_Build(QPushButton** buttons, int count, const char* const* captions, int inFrame,
                              QWidget* owner, const std::function<void(int)>& click);
// Shows a record-book preview: the page 14080 by 10400 twips at 80 %, scrolled to `vpos`.
// Where a window of `size` goes to be centred on `over`, kept within `room` (its left and top edge
// first when it is larger).
QPoint Window_CentredPos(const QRect& over, const QSize& size, const QRect& room);
void BookPreview_Show(Preview& preview, int vpos);
// The pictures of 印字, 中断 and the preview from the picture folder, where they exist.
void CommandPictures_Set(QPushButton** buttons);

} // namespace lm::recordbook
