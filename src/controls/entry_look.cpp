#include "controls/entry_look.h"

#include <QApplication>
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

// The width a line edit has for its text before it scrolls it, as the edit reckons it: the contents
// rectangle its style gives it, less its text margins, the edit's own margin of two pixels a side and the
// caret.
int textRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins m = box->textMargins();
    return contents.width() - m.left() - m.right() - 2 * 2 - 1;
}

// Fits the box's type to its place each time the place changes: the screen lays its boxes out after it
// sets them up, so the place at the call is not yet the one the box shows in.
class LengthFit : public QObject
{
public:
    LengthFit(QLineEdit* box, int length) : QObject(box), box_(box), length_(length), type_(box->font())
    {
        box->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        // Digits are the widest characters a number box takes.
        const QString longest(length_, u'0');
        QFont font = type_;
        const int room = textRoom(box_);
        int size = QFontInfo(font).pixelSize();
        while (size > 6 && QFontMetrics(font).horizontalAdvance(longest) > room)
            font.setPixelSize(--size);
        if (font != box_->font())
            box_->setFont(font);
    }

    QLineEdit* box_;
    const int length_; // the characters of the longest text
    const QFont type_; // the screen's own type, the largest the box takes
};

} // namespace

void EntryLook_FitLength(QLineEdit* box, int length)
{
    new LengthFit(box, length);
}

namespace
{

// Puts the caret of a box the clerk is not in at the start of its text before the box is painted, so that
// the view shows the head; QLineEdit leaves it where the last assignment or typing left it (the end).
class HeadWhenLeft final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Not in the box is not the focus widget of its window: a box whose window is only inactive for a
        // while (a message box, a list over it) keeps its caret where the clerk types on.
        auto* box = qobject_cast<QLineEdit*>(receiver);
        if (box && !clerkIn(box) && !box->hasSelectedText() && box->cursorPosition() != 0)
            box->setCursorPosition(0);
        return false;
    }

private:
    // The box the clerk types in is its window's focus widget, or the control that holds the focus for it
    // (a spin box or a combo box holds the focus and hands the keys to its own line edit: counted as left,
    // its caret went back to the start at every key, and 「63440」 typed read 「04436」).
    static bool clerkIn(const QLineEdit* box)
    {
        const QWidget* focused = box->window()->focusWidget();
        return focused && (focused == box || box->focusProxy() == focused || focused->focusProxy() == box);
    }
};

} // namespace

void EntryLook_ShowHeadWhenLeft(QApplication& app)
{
    app.installEventFilter(new HeadWhenLeft(&app));
}

} // namespace lm
