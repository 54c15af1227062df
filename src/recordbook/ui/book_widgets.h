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
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lm
{
class ClearableOption;
class ImNumber;
class Preview;
} // namespace lm

namespace lm::recordbook
{

// A frame with a caption and a row layout.
QGroupBox* bookFrame(const QString& caption);

// The screens' frames SSFrame1 by index.
using BookFrames = std::array<QGroupBox*, 20>;

// The head row: the frame "【 車両登録番号 】" (frame 0) with the plate panel, and the order-number frame
// (frame 1, hidden until the job shows it) with the first of the two texts imText1; the second, the
// requester's phone, is made for its own frame.
QHBoxLayout* HeadRow_Build(BookFrames& frames, QLabel*& plate, std::array<QLineEdit*, 2>& texts);
// Shows the order-number frame when the shop uses order numbers or enters them for a system that is
// not linked, titled as the shop names them; true when shown.
bool OrderFrame_Show(QGroupBox* frame);

// An editable name list of the chief mechanic or an inspector (Combo1 `index`) as wide as `chars`; a typed
// name takes what the staff master's names take (print/box_limits.h).
QComboBox* NameCombo_Build(int index, int chars);

// The frames "【走行距離（点検時/検査時）】" (12) with the two mileages to 9,999,999 km and the box
// "整備時にオドメーターを交換", and "燃料タンク" (19) with the tank count and the two capacities to
// `tankMax`: ImNumber1 0 to 4 report to `change` with their index, the box to `odoClick`.
void MileageFrames_Build(BookFrames& frames, std::array<ImNumber*, 5>& numbers, QCheckBox*& odo, int tankMax,
                         QWidget* owner, const std::function<void(int)>& change,
                         const std::function<void()>& odoClick);

// The captions of the option frames, which the two screens word differently.
struct OptionCaptions {
    QString nut, phone, recall;
};
// The fuel frame's box "1個" and the button "初期値として登録" (SSCommand1 5, made here), then the option
// frames in a grid: "ダンプ荷台容積比" (14) with box 10, the wheel-nut frame (16) with box 11, the phone
// frame (15) with the phone text, "NR装置" (17) and the recall frame (18) with their option pairs.
QGridLayout* OptionFrames_Build(BookFrames& frames, const std::array<QCheckBox*, 13>& boxes,
                                QPushButton*& registerButton, QLineEdit* phone,
                                const OptionCaptions& captions, std::array<ClearableOption*, 2>& nr,
                                std::array<ClearableOption*, 2>& recall);
// Two options that may both be off, in `frame`.
void OptionPair_Build(std::array<ClearableOption*, 2>& pair, QGroupBox* frame, const QString& first,
                      const QString& second);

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
void BookPreview_Show(Preview& preview, int vpos);
// The pictures of 印字, 中断 and the preview from the picture folder, where they exist.
void CommandPictures_Set(QPushButton** buttons);

} // namespace lm::recordbook
