#include "controls/refusal_note.h"

#include "platform/env/prompter.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <memory>

namespace lm
{

namespace
{

const char* const kNoteName = "entryRefusal";
const char* const kBoxProperty = "lmRefusalBox";
// Said while the box held the focus: the note is read there, and goes when the clerk leaves the box.
const char* const kSaidInBoxProperty = "lmRefusalSaidInBox";

// The box's note among its window's own children (made on the window, so that no box clips it).
QLabel* noteOf(const QWidget* box, bool make)
{
    QWidget* top = box->window();
    const QVariant key = QVariant::fromValue(quintptr(box));
    for (QLabel* note : top->findChildren<QLabel*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly))
        if (note->property(kBoxProperty) == key)
            return note;
    if (!make || top == box)
        return nullptr;
    auto* note = new QLabel(top);
    note->setObjectName(QLatin1String(kNoteName));
    note->setProperty(kBoxProperty, key);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(3);
    note->setStyleSheet(QStringLiteral("QLabel { color: #c00000; background: #fff8dc; }"));
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(box, &QObject::destroyed, note, &QObject::deleteLater);
    // A note said in the box goes when the clerk moves on to another control of its window, whichever box
    // said it (a plain box, a combo's edit, a box of a kind): what it said was about the box left, and it
    // stood under it while the clerk pasted into the next. A message box, a list or another window taking
    // the focus for a while is no moving on.
    QPointer<const QWidget> watched(box);
    QObject::connect(qApp, &QApplication::focusChanged, note, [watched, note](QWidget*, QWidget* now) {
        if (!watched || !note->isVisible() || !note->property(kSaidInBoxProperty).toBool())
            return;
        if (!now || now->window() != watched->window() || watched->hasFocus())
            return;
        note->hide();
    });
    return note;
}

// Watches the box's focus; while the box has it, also the application's events, so that what would act
// elsewhere in the box's window is held while the box refuses.
class RefusalHold : public QObject
{
public:
    RefusalHold(QWidget* box, std::function<bool()> refusing, std::function<void()> sayAgain)
        : QObject(box), box_(box), refusing_(std::move(refusing)), sayAgain_(std::move(sayAgain))
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == box_ && type == QEvent::FocusIn) {
            takenAway_ = false;
            qApp->installEventFilter(this);
            return false;
        }
        if (watched == box_ && type == QEvent::FocusOut) {
            // A press of the mouse gives the focus to what it hits before the press itself is delivered:
            // the box, refusing, is still the one the clerk is in, and takes the focus back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            takenAway_ =
                reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && refusing_();
            if (!takenAway_)
                qApp->removeEventFilter(this);
            return false;
        }
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Held at the window, before the widget under the mouse takes the focus: that widget's entry
            // (a box that opens its list as it is entered) does not run while this box keeps the clerk.
            if (auto* win = qobject_cast<QWindow*>(watched);
                win && win == box_->window()->windowHandle() && holding()) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                const QWidget* hit = box_->window()->childAt(at);
                if (hit && hit != box_ && !box_->isAncestorOf(hit)) {
                    pressHeld_ = true;
                    return hold(event);
                }
                return false;
            }
            if (auto* w = qobject_cast<QWidget*>(watched); w && elsewhere(w) && holding()) {
                box_->setFocus(Qt::OtherFocusReason);
                return hold(event);
            }
            return false;
        case QEvent::MouseButtonRelease:
            // The release of a press held at the window goes nowhere either.
            if (qobject_cast<QWindow*>(watched) && pressHeld_) {
                pressHeld_ = false;
                event->accept();
                return true;
            }
            return false;
        case QEvent::ShortcutOverride:
            // Taken by the box, so that no shortcut runs: the key then reaches the box as a key press.
            if (watched == box_ && holding()) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            // A key the box did not use goes on to the widgets around it: the screen's keys (a modifier
            // pressed alone is none). A screen that watches its boxes takes Esc and the function keys at
            // the box itself, before the box.
            if (auto* w = qobject_cast<QWidget*>(watched);
                w &&
                ((w != box_ && w->isAncestorOf(box_) && !modifierAlone(event)) ||
                 (w == box_ && screenKey(event))) &&
                holding())
                return hold(event);
            return false;
        default:
            return false;
        }
    }

private:
    bool elsewhere(const QWidget* w) const
    {
        return w != box_ && !box_->isAncestorOf(w) && w->window() == box_->window();
    }
    static bool modifierAlone(const QEvent* event)
    {
        switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return true;
        default:
            return false;
        }
    }
    // Esc and the function keys but F4 (a box's drop-down): keys no box edits with.
    static bool screenKey(const QEvent* event)
    {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F35 && key != Qt::Key_F4);
    }
    bool holding() const { return (box_->hasFocus() || takenAway_) && box_->isVisible() && refusing_(); }
    bool hold(QEvent* event)
    {
        event->accept();
        sayAgain_();
        return true;
    }

    QWidget* box_;
    std::function<bool()> refusing_;
    std::function<void()> sayAgain_;
    bool takenAway_ = false; // the focus taken while refusing, to be given back
    bool pressHeld_ = false; // a press held at the window, whose release is held too
};

// Calls `moved` with the widget the clerk moves to at each move of the focus in `box`'s window after the
// one under way (a key or a click that had the refusal said may be moving the focus on already; that move
// brought the clerk where the words are read) until it answers true; a popup or another window taking the
// focus for a while is no move. The watch ends with `context`.
void atEachMoveAfter(const QWidget* box, QObject* context, std::function<bool(QWidget* now)> moved)
{
    QPointer<const QWidget> watched(box);
    QTimer::singleShot(0, context, [watched, context, moved = std::move(moved)] {
        if (!watched)
            return;
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            qApp, &QApplication::focusChanged, context, [watched, connection, moved](QWidget*, QWidget* now) {
                if (!watched) {
                    QObject::disconnect(*connection);
                    return;
                }
                if (!now || now->window()->windowType() == Qt::Popup || now->window() != watched->window())
                    return;
                if (moved(now))
                    QObject::disconnect(*connection);
            });
    });
}

// A note said under a box the clerk has already left (what it was left holding) is read from the box the
// clerk went to, and goes when the clerk moves on from there.
void hideAtTheNextMove(const QWidget* box, QLabel* note)
{
    atEachMoveAfter(box, note, [box, note](QWidget* now) {
        if (now != box)
            note->hide();
        return true;
    });
}

} // namespace

void Entry_SayInStatus(QWidget* box, const QString& why)
{
    prompter().beep(0);
    prompter().showStatus(why, std::nullopt, std::nullopt);
    // Read in the box or in the box the clerk went to; gone when the clerk moves on from there (back into
    // the box to correct it is no moving on).
    atEachMoveAfter(box, box, [box, why](QWidget* now) {
        if (now == box)
            return false;
        prompter().withdrawStatus(why);
        return true;
    });
}

void Entry_HoldWhileRefusing(QWidget* box, std::function<bool()> refusing, std::function<void()> sayAgain)
{
    new RefusalHold(box, std::move(refusing), std::move(sayAgain));
}

QPoint RefusalNote_Place(QWidget* box, QSize note)
{
    QWidget* top = box->window();
    const QPoint boxAt = box->mapTo(top, QPoint(0, 0));
    const int x = qBound(0, boxAt.x(), qMax(0, top->width() - note.width()));
    const QPoint below(x, boxAt.y() + box->height() + 2);
    const QPoint above(x, boxAt.y() - note.height() - 2);
    const auto fits = [&](QPoint at) { return at.y() >= 0 && at.y() + note.height() <= top->height(); };
    // A command button under the note could not be read, and a click meant for it would fall on the note.
    const auto coversAButton = [&](QPoint at) {
        const QRect r(at, note);
        for (QPushButton* b : top->findChildren<QPushButton*>()) {
            if (b->isVisibleTo(top) && QRect(b->mapTo(top, QPoint(0, 0)), b->size()).intersects(r))
                return true;
        }
        return false;
    };
    for (QPoint at : {below, above}) {
        if (fits(at) && !coversAButton(at))
            return at;
    }
    return fits(below) ? below : above;
}

void Entry_SayRefused(QWidget* box, const QString& why)
{
    prompter().beep(0);
    QLabel* note = why.isEmpty() ? nullptr : noteOf(box, true);
    if (!note)
        return;
    QWidget* top = note->parentWidget();
    note->setProperty(kSaidInBoxProperty, box->hasFocus());
    note->setText(why);
    note->setFixedWidth(qMin(qMax(box->width(), 320), top->width()));
    note->adjustSize();
    note->move(RefusalNote_Place(box, note->size()));
    // Two notes drawn over each other read as neither: of the two, the note of the box the clerk is in
    // stands (a note said as another box was left comes after the refusal that put the clerk there), else
    // the newer.
    const QVariant focused = QVariant::fromValue(quintptr(QApplication::focusWidget()));
    QList<QLabel*> under;
    for (QLabel* other : top->findChildren<QLabel*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly)) {
        if (other == note || !other->isVisible() || !other->geometry().intersects(note->geometry()))
            continue;
        if (other->property(kBoxProperty) == focused && !box->hasFocus()) {
            note->hide();
            return;
        }
        under << other;
    }
    for (QLabel* other : under)
        other->hide();
    note->raise();
    note->show();
    if (!box->hasFocus())
        hideAtTheNextMove(box, note);
}

QString Entry_NumberRefusal(double lowest, double highest, int decimals)
{
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    const auto text = [&](double v) {
        return locale.toString(v, 'f', decimals < 0 ? QLocale::FloatingPointShortest : decimals);
    };
    return QStringLiteral("この欄に入るのは ") + text(lowest) + u'～' + text(highest) +
           QStringLiteral(" の数です｡");
}

QString Entry_TextWithPut(const QLineEdit* edit, const QString& put, int& caret)
{
    QString text = edit->text();
    int at = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        at = edit->selectionStart();
        text.remove(at, edit->selectedText().size());
    }
    text.insert(at, put);
    caret = at + int(put.size());
    return text;
}

QLabel* RefusalNote_Of(const QWidget* box)
{
    QLabel* note = noteOf(box, false);
    return note && note->isVisible() ? note : nullptr;
}

void RefusalNote_Hide(const QWidget* box)
{
    if (QLabel* note = noteOf(box, false))
        note->hide();
}

} // namespace lm
