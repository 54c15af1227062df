#include "controls/entry_look.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace lm
{

void EntryLook_Changed(QLineEdit* box, const QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        box->setFrame(!box->isReadOnly());
}

namespace
{

// The width a line edit has for its text: its place less its frame, its text margins and the edit's own
// margin of two pixels a side, and the caret.
int textRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins m = box->textMargins();
    return box->contentsRect().width() - 2 * frame - m.left() - m.right() - 2 * 2 - 1;
}

} // namespace

void EntryLook_FitLength(QLineEdit* box)
{
    // Digits are the widest characters a number box takes.
    const QString longest(box->maxLength(), u'0');
    QFont font = box->font();
    const int room = textRoom(box);
    int size = QFontInfo(font).pixelSize();
    while (size > 6 && QFontMetrics(font).horizontalAdvance(longest) > room)
        font.setPixelSize(--size);
    if (font != box->font())
        box->setFont(font);
}

} // namespace lm
