/*
 * Builds the controls of the record-book print screens and hands them back through reference
 * parameters and arrays, with events reported to callbacks by index. The builders depend on each
 * other's results: CheckBoxes_Build comes before LockFrame_Build and OptionFrames_Build, which
 * place its boxes. MileageFrames_Build also precedes OptionFrames_Build, which adds to frame 19.
 * OptionFrames_Build makes a command button itself, so it runs before CommandRow_Build, which
 * keeps buttons that exist. The controls are made without a parent and get one when their layout
 * belongs to a widget.
 */
#include "recordbook/ui/book_widgets.h"

#include "base/config_paths.h"
#include "controls/ClearableOption.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/window_helpers.h"
#include "lmstool/ui/box_entry.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace lm::recordbook
{

QGroupBox* bookFrame(const QString& caption)
{
    auto* box = new QGroupBox(caption);
    // Passing the box installs the layout on it; the builders add their controls through layout(),
    // which would be null without this.
    new QHBoxLayout(box);
    return box;
}

QHBoxLayout* HeadRow_Build(BookFrames& frames, QLabel*& plate, std::array<QLineEdit*, 2>& texts)
{
    auto* head = new QHBoxLayout;
    frames[0] = bookFrame(QStringLiteral("【 車両登録番号 】"));
    plate = new QLabel;
    plate->setObjectName(QStringLiteral("SSPanel1"));
    frames[0]->layout()->addWidget(plate);
    head->addWidget(frames[0]);
    frames[1] = bookFrame(QStringLiteral("【 受注番号 】"));
    // Both texts are made here but only texts[0] is laid out; texts[1] stays without a parent
    // until a frame's layout takes it.
    for (int i = 0; i < 2; ++i) {
        texts[size_t(i)] = new QLineEdit;
        texts[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
    }
    frames[1]->layout()->addWidget(texts[0]);
    // The order number prints at the book's オーダーNO: a typed or pasted one takes what that item holds.
    BoxEntry_TakeLine(texts[0], print::Box::OrderNumber);
    // Hidden explicitly, so showing the whole screen does not bring the frame up; OrderFrame_Show
    // does that.
    frames[1]->hide();
    head->addWidget(frames[1]);
    return head;
}

bool OrderFrame_Show(QGroupBox* frame)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    // With 0 digits the frame appears only if the print setting is 1. With 1 digit it appears
    // whatever that setting says, under the title that tells the number cannot be stored; other
    // cases take the shop's own title.
    if (sys.OrderNoDigits() == 0 && settings::prt1Number(settings::prtinit::c1::kUnlinkedOrderNo) != 1)
        return false;
    frame->setTitle(sys.OrderNoDigits() == 1
                        ? QStringLiteral("【 受注番号(保存不可) 】")
                        : QStringLiteral("【 ") + sys.OrderNoTitleLong() + QStringLiteral(" 】"));
    frame->show();
    return true;
}

QComboBox* NameCombo_Build(int index, int chars)
{
    auto* c = new QComboBox;
    // Has to come before lineEdit() is used below: a combo box that is not editable has none and
    // returns null.
    c->setEditable(true);
    c->setObjectName(QStringLiteral("Combo1_%1").arg(index));
    // The width follows `chars` and not the longest entry, so long names filled in later do not
    // widen the screen.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(chars);
    // A typed name takes what its item prints, as the staff masters' names do.
    BoxEntry_TakeLine(c->lineEdit(), index == 0 ? print::Box::ChiefName : print::Box::InspectorName);
    return c;
}

void MileageFrames_Build(BookFrames& frames, std::array<ImNumber*, 5>& numbers, QCheckBox*& odo, int tankMax,
                         QWidget* owner, const std::function<void(int)>& change,
                         const std::function<void()>& odoClick)
{
    frames[12] = bookFrame(QStringLiteral("【走行距離（点検時/検査時）】"));
    frames[19] = bookFrame(QStringLiteral("燃料タンク"));
    for (int i = 0; i < 5; ++i) {
        auto* n = new ImNumber;
        numbers[size_t(i)] = n;
        n->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // Numbers 0 and 1 are the mileages in frame 12; 2 to 4 go to frame 19, where `tankMax`
        // bounds the tank count as well as the capacities.
        n->setRange(0, i < 2 ? 9999999 : tankMax);
        frames[i < 2 ? 12 : 19]->layout()->addWidget(n);
        // The index is captured by value because the loop variable is gone when the signal
        // arrives. With `owner` as context the connection ends when the owner is destroyed.
        QObject::connect(n, &ImNumber::Change, owner, [change, i] { change(i); });
    }
    odo = new QCheckBox(QStringLiteral("整備時にオドメーターを交換"));
    odo->setObjectName(QStringLiteral("SSCheck3"));
    // clicked comes from the user's action, not from setChecked(), so code that shows a stored
    // state does not call `odoClick`.
    QObject::connect(odo, &QCheckBox::clicked, owner, [odoClick] { odoClick(); });
    frames[12]->layout()->addWidget(odo);
}

void OptionPair_Build(std::array<ClearableOption*, 2>& pair, QGroupBox* frame, const QString& first,
                      const QString& second)
{
    // The pair's old pointers are overwritten, so this is meant to run once for each pair.
    pair = {new ClearableOption(first), new ClearableOption(second)};
    for (ClearableOption* o : pair)
        frame->layout()->addWidget(o);
}

QGridLayout* OptionFrames_Build(BookFrames& frames, const std::array<QCheckBox*, 13>& boxes,
                                QPushButton*& registerButton, QLineEdit* phone,
                                const OptionCaptions& captions, std::array<ClearableOption*, 2>& nr,
                                std::array<ClearableOption*, 2>& recall)
{
    frames[19]->layout()->addWidget(boxes[12]);
    registerButton = new QPushButton(QStringLiteral("初期値として登録"));
    frames[19]->layout()->addWidget(registerButton);
    frames[14] = bookFrame(QStringLiteral("ダンプ荷台容積比"));
    frames[14]->layout()->addWidget(boxes[10]);
    frames[16] = bookFrame(captions.nut);
    frames[16]->layout()->addWidget(boxes[11]);
    frames[15] = bookFrame(captions.phone);
    frames[15]->layout()->addWidget(phone);
    frames[17] = bookFrame(QStringLiteral("NR装置"));
    frames[18] = bookFrame(captions.recall);
    OptionPair_Build(nr, frames[17], QStringLiteral("有"), QStringLiteral("無"));
    OptionPair_Build(recall, frames[18], QStringLiteral("対策済"), QStringLiteral("非該当"));
    auto* grid = new QGridLayout;
    grid->addWidget(frames[14], 0, 0);
    grid->addWidget(frames[16], 0, 1);
    // The phone frame spans both columns; the other four take one cell each in the rows above and
    // below it.
    grid->addWidget(frames[15], 1, 0, 1, 2);
    grid->addWidget(frames[17], 2, 0);
    grid->addWidget(frames[18], 2, 1);
    return grid;
}

void CheckBoxes_Build(std::array<QCheckBox*, 13>& boxes, const std::array<QString, 5>& captions,
                      QWidget* owner, const std::function<void(int)>& click)
{
    for (int i = 0; i < 13; ++i) {
        // Even indexes below 8 are left tyres and odd ones right. From 8 on the captions are
        // counted from 0: box 8 takes captions[0] and box 12 takes captions[4].
        const QString caption = i < 8 ? (i % 2 == 0 ? QStringLiteral("左タイヤ") : QStringLiteral("右タイヤ"))
                                      : captions[size_t(i - 8)];
        boxes[size_t(i)] = new QCheckBox(caption);
        boxes[size_t(i)]->setObjectName(QStringLiteral("SSCheck1_%1").arg(i));
        QObject::connect(boxes[size_t(i)], &QCheckBox::clicked, owner, [click, i] { click(i); });
    }
}

QGroupBox* LockFrame_Build(std::array<QPushButton*, 6>& panels, const std::array<QCheckBox*, 13>& boxes,
                           const std::function<void(int)>& click)
{
    static const char* const kPanelCaptions[6] = {" 主前々ロック ", " 主前後ロック ", " 主後前ロック ",
                                                  " 主後々ロック ", " 駐車ロック ",   " 分離ロック "};
    auto* frame = new QGroupBox(QStringLiteral("ブレーキ計測結果"));
    frame->setToolTip(QStringLiteral("ブレーキ計測においてロックしたタイヤにチェックマークを付けて下さい"));
    auto* grid = new QGridLayout(frame);
    for (int p = 0; p < 6; ++p) {
        QPushButton* panel = new QPushButton(QString::fromUtf8(kPanelCaptions[p]));
        panels[size_t(p)] = panel;
        panel->setObjectName(QStringLiteral("SSPanel2_%1").arg(p));
        panel->setFlat(true);
        // The frame is the connection's context, as no owner is passed in: the panels report for
        // as long as the frame lives.
        QObject::connect(panel, &QPushButton::clicked, frame, [click, p] { click(p); });
        // An axle panel heads a column over its two boxes: panel 3 stands in column 3 over boxes 6
        // and 7.
        if (p < 4) {
            grid->addWidget(panel, 0, p);
            grid->addWidget(boxes[size_t(2 * p)], 1, p);
            grid->addWidget(boxes[size_t(2 * p + 1)], 2, p);
        } else {
            // The last two panels start rows of their own below the axles: panel 4 goes to row 3
            // with box 8, panel 5 to row 4 with box 9. The box spans the three columns left.
            grid->addWidget(panel, p - 1, 0);
            grid->addWidget(boxes[size_t(p + 4)], p - 1, 1, 1, 3);
        }
    }
    return frame;
}

QGroupBox* OtherFrame_Build(QLineEdit*& text)
{
    QGroupBox* frame = bookFrame(QStringLiteral("その他"));
    text = new QLineEdit;
    text->setObjectName(QStringLiteral("imText2"));
    // The limit counts characters, so a full-width one uses as much of it as a half-width one.
    text->setMaxLength(30);
    frame->layout()->addWidget(text);
    return frame;
}

QHBoxLayout* CommandRow_Build(QPushButton** buttons, int count, const char* const* captions, int inFrame,
                              QWidget* owner, const std::function<void(int)>& click)
{
    auto* row = new QHBoxLayout;
    // The command button holding the focus shows it in cyan.
    auto* focusColour = new ButtonFocusColour(owner);
    for (int i = 0; i < count; ++i) {
        // An entry must be null or a valid button, so the caller's array has to start out cleared.
        // For a button that exists the caption is not read.
        if (!buttons[i])
            buttons[i] = new QPushButton(QString::fromUtf8(captions[i]));
        buttons[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        // The button `inFrame` already sits in its frame's layout; adding it here would move it
        // into the row. It is still named, connected and watched like the others.
        if (i != inFrame)
            row->addWidget(buttons[i]);
        QObject::connect(buttons[i], &QPushButton::clicked, owner, [click, i] { click(i); });
        focusColour->watch(buttons[i]);
    }
    // The tool tips go to buttons 0 and 1 without a test, so `count` must be at least 2.
    buttons[0]->setToolTip(QStringLiteral("記録簿の印字を行ないます。"));
    buttons[1]->setToolTip(QStringLiteral("記録簿印字処理を中断します。"));
    return row;
}

void BookPreview_Show(Preview& preview, int vpos)
{
    preview.PreviewType = 1;
    preview.setFormWidth(14080);
    preview.setFormHeight(10400);
    preview.setZoom(80);
    preview.setPreviewVpos(vpos);
    // The preview has no parent window: it opens over the window the clerk works in, centred on it,
    // rather than wherever the desktop puts a new window.
    if (const QWidget* main = QApplication::activeWindow(); main && main != &preview && main->screen())
        preview.move(Window_CentredPos(main->frameGeometry(), preview.frameGeometry().size(),
                                       main->screen()->availableGeometry()));
    preview.show();
    // Needed when the preview is already open: show() does nothing to a visible window, which
    // could stay behind others.
    preview.raise();
}

void CommandPictures_Set(QPushButton** buttons)
{
    // The pictures belong to buttons 0, 1 and 2 in this order; all three must exist by now.
    static const char* const kPictures[3] = {"印刷.gif", "中断.gif", "印刷ﾌﾟﾚﾋﾞｭｰ.gif"};
    for (int i = 0; i < 3; ++i) {
        const QString file = cfgpath::join(settings::paths().BmpDir, QString::fromUtf8(kPictures[i]));
        buttons[i]->setIcon(QIcon(QPixmap(file))); // none when the picture is missing
    }
}

} // namespace lm::recordbook
