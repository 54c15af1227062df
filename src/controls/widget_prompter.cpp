#include "controls/widget_prompter.h"

#include "controls/CustomMsgBoxForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace lm
{
namespace
{

struct StandardButton {
    QMessageBox::StandardButton button;
    int answer;
};

// The captions as the messages name them ("『はい(Y)』を選んで下さい"); the letter in brackets is the
// button's access key.
QString captionOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return QStringLiteral("はい(&Y)");
    case QMessageBox::No:
        return QStringLiteral("いいえ(&N)");
    case QMessageBox::Cancel:
        return QStringLiteral("キャンセル");
    case QMessageBox::Abort:
        return QStringLiteral("中止(&A)");
    case QMessageBox::Retry:
        return QStringLiteral("再試行(&R)");
    case QMessageBox::Ignore:
        return QStringLiteral("無視(&I)");
    default:
        return QStringLiteral("OK");
    }
}

// Buttons of a standard box by the low four bits of the button value, in display order.
QList<StandardButton> standardButtons(int buttons)
{
    using B = QMessageBox;
    switch (buttons & 0xF) {
    case 1:
        return {{B::Ok, AnsOk}, {B::Cancel, AnsCancel}};
    case 2:
        return {{B::Abort, AnsAbort}, {B::Retry, AnsRetry}, {B::Ignore, AnsIgnore}};
    case 3:
        return {{B::Yes, AnsYes}, {B::No, AnsNo}, {B::Cancel, AnsCancel}};
    case 4:
        return {{B::Yes, AnsYes}, {B::No, AnsNo}};
    case 5:
        return {{B::Retry, AnsRetry}, {B::Cancel, AnsCancel}};
    default:
        return {{B::Ok, AnsOk}};
    }
}

QMessageBox::Icon standardIcon(int icon)
{
    switch (icon) {
    case IconCritical:
        return QMessageBox::Critical;
    case IconQuestion:
        return QMessageBox::Question;
    case IconExclamation:
        return QMessageBox::Warning;
    case IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The box is as wide as its widest line, so that no line of the message is broken (the box would wrap a
// line wider than its own width limit anywhere, even inside a word); only a line wider than the box can
// grow wraps. The box grows no wider than Qt's own limit for it (1000 pixels, less beside the screen's
// edges on a wide screen, the screen on a small one): a label held wider than that would run past the
// box's edge and lose the end of its lines.
void fitToLines(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    // What the box sets beside its text: its margins, the icon and the gap after it.
    int beside = 0;
    if (const QLayout* layout = box.layout()) {
        const QMargins m = layout->contentsMargins();
        beside += m.left() + m.right() + 2 * std::max(layout->spacing(), 6);
    }
    if (const auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        beside += icon->sizeHint().width();
    const int room = std::max(boxLimit * 9 / 10 - beside, 200);
    // A little more than the text needs: the label lays out its text slightly inside its edge.
    label->setMinimumWidth(std::min(widest + 2 * metrics.averageCharWidth(), room));
}

int askStandard(const MessageRequest& r)
{
    QMessageBox box(standardIcon(r.icon), r.title,
                    QString(r.text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Message texts carry names and values the user typed: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    const QList<StandardButton> buttons = standardButtons(r.buttons);
    for (const auto& b : buttons)
        box.addButton(b.button)->setText(captionOf(b.button));
    // Default-button bits: 0x100 the second button, 0x200 the third.
    const int defaultIndex = std::min<int>((r.buttons >> 8) & 0xF, int(buttons.size()) - 1);
    box.setDefaultButton(buttons[defaultIndex].button);
    fitToLines(box);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& b : buttons)
        if (b.button == pressed)
            return b.answer;
    return buttons.size() == 1 ? buttons[0].answer : AnsCancel;
}

} // namespace

int WidgetPrompter::ask(const MessageRequest& request)
{
    if (!request.custom)
        return askStandard(request);
    CustomMsgBoxForm box(request, QApplication::activeWindow());
    return box.run();
}

void WidgetPrompter::beep(int)
{
    QApplication::beep();
}

} // namespace lm
