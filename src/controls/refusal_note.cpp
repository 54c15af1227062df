#include "controls/refusal_note.h"

#include "controls/window_helpers.h"
#include "platform/env/prompter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

namespace lm
{

namespace
{

const char* const kNoteName = "entryRefusal";
const char* const kBoxProperty = "lmRefusalBox";
// Said while the box held the focus: the note is read there, and goes when the clerk leaves the box.
const char* const kSaidInBoxProperty = "lmRefusalSaidInBox";

// The band a window of its own was grown by at its foot for a note, kept on the note until the note goes.
const char* const kGrownProperty = "lmRefusalGrownBy";
// The window's own greatest height, where the band took it past it.
const char* const kMaxHeightProperty = "lmRefusalMaxHeight";

// The window's foot made `band` taller (or shorter), its controls staying where they stand: the layout's
// margin at the foot takes the band.
void growFoot(QWidget* top, int band)
{
    const int height = top->height() + band;
    QLayout* layout = top->layout();
    if (layout) {
        QMargins m = layout->contentsMargins();
        m.setBottom(qMax(0, m.bottom() + band));
        layout->setContentsMargins(m);
        // Taking the band back lowers the least height the layout sets before the window shrinks.
        if (band < 0)
            layout->activate();
    }
    if (band > 0 && top->maximumHeight() < height) {
        top->setProperty(kMaxHeightProperty, top->maximumHeight());
        top->setMaximumHeight(height);
    }
    top->resize(top->width(), height);
    if (layout)
        layout->activate();
    if (const QVariant max = top->property(kMaxHeightProperty); band < 0 && max.isValid()) {
        top->setMaximumHeight(max.toInt());
        top->setProperty(kMaxHeightProperty, QVariant());
    }
}

// A window grown for the note takes its own size again.
void shrinkBack(QLabel* note)
{
    const int band = note->property(kGrownProperty).toInt();
    if (band <= 0)
        return;
    note->setProperty(kGrownProperty, 0);
    growFoot(note->parentWidget(), -band);
}
// A note goes with its window's hiding (it would stand again at the window's next showing, over whatever
// the window then holds), and a window grown for it takes its own size when it goes.
class NoteWatch : public QObject
{
public:
    explicit NoteWatch(QLabel* note) : QObject(note), note_(note)
    {
        note->installEventFilter(this);
        note->parentWidget()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        if (watched == note_)
            shrinkBack(note_);
        else if (watched == note_->parentWidget() && !event->spontaneous())
            note_->hide();
        return false;
    }

private:
    QLabel* note_;
};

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
    new NoteWatch(note);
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

// The refusal said on the main window's status line, read in the box or in the box the clerk went to; gone
// when the clerk moves on from there (back into the box to correct it is no moving on).
void sayInStatus(QWidget* box, const QString& why)
{
    prompter().showStatus(why, std::nullopt, std::nullopt);
    atEachMoveAfter(box, box, [box, why](QWidget* now) {
        if (now == box)
            return false;
        prompter().withdrawStatus(why);
        return true;
    });
}

// What a clerk reads or acts on, whatever focus it takes: a button, a box, a list or grid, a tab, a scroll
// bar, the menu bar and the status line.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QToolBar*>(w);
}

const QMdiSubWindow* screenWindowOf(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* s = qobject_cast<const QMdiSubWindow*>(w))
            return s;
    return nullptr;
}

// What a note of `box` leaves readable in its window: every visible control but the box and what holds
// it (a combo, a spin box) — a control of the program's own is a widget taking the focus that holds none
// —, and apart from those the other notes standing. A screen of the work area other than the box's own is
// behind or beside it and not counted.
struct Around {
    QList<QRect> controls, notes;
};

Around aroundOf(const QWidget* box, const QWidget* top, const QLabel* note)
{
    Around around;
    const QMdiSubWindow* own = screenWindowOf(box);
    QList<const QWidget*> taking;
    QSet<const QWidget*> holders;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (w == note || w->window() != top || !w->isVisible())
            continue;
        if (w->objectName() == QLatin1String(kNoteName) && w->parentWidget() == top) {
            around.notes << w->geometry();
            continue;
        }
        if (w == box || w->isAncestorOf(box) || box->isAncestorOf(w))
            continue;
        if (!isControl(w) && w->focusPolicy() == Qt::NoFocus)
            continue;
        if (const QMdiSubWindow* s = own ? screenWindowOf(w) : nullptr; s && s != own)
            continue;
        taking << w;
        for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
            holders.insert(p);
    }
    for (const QWidget* w : taking)
        if (isControl(w) || !holders.contains(w))
            if (const QRect r = Widget_VisibleRectIn(w, top); !r.isEmpty())
                around.controls << r;
    // The title bar of the box's screen, with its buttons (drawn by its window, no widgets of their own).
    if (const QWidget* screen = own ? own->widget() : nullptr) {
        QRect bar = Widget_VisibleRectIn(own, top);
        bar.setHeight(qMax(0, screen->y()));
        if (!bar.isEmpty())
            around.controls << bar;
    }
    return around;
}

// The note's height at `width`, its text wrapped.
int noteHeight(QLabel* note, int width)
{
    const int h = note->heightForWidth(width);
    return h > 0 ? h : note->sizeHint().height();
}

const int kNoteGap = 2;
// A note beside a box is never narrower than this (or its one line).
const int kNoteNarrowest = 160;

// A place for the note of `width` next to the box's rect `b` within `room` that covers none of `taken`:
// under the box, else over it, else right of it, else left of it (beside the box narrower if need be).
std::optional<QRect> freePlace(QLabel* note, const QRect& b, const QRect& room, int width,
                               const QList<QRect>& taken)
{
    const auto free = [&](const QRect& r) {
        if (!room.contains(r))
            return false;
        for (const QRect& t : taken)
            if (t.intersects(r))
                return false;
        return true;
    };
    const auto inRoom = [&](int x, int w) {
        return qBound(room.left(), x, qMax(room.left(), room.right() + 1 - w));
    };
    const int h = noteHeight(note, width);
    for (const int y : {b.bottom() + 1 + kNoteGap, b.top() - kNoteGap - h})
        for (const int x : {b.left(), b.right() + 1 - width})
            if (const QRect r(inRoom(x, width), y, width, h); free(r))
                return r;
    const int narrowest = qMin(width, kNoteNarrowest);
    const int right = b.right() + 1 + kNoteGap;
    const int rightWidth = qMin(width, room.right() + 1 - right);
    const int leftWidth = qMin(width, b.left() - kNoteGap - room.left());
    for (const auto& [x, w] :
         {std::pair{right, rightWidth}, std::pair{b.left() - kNoteGap - leftWidth, leftWidth}}) {
        if (w < narrowest)
            continue;
        const int hw = noteHeight(note, w);
        for (const int y : {b.top(), b.bottom() + 1 - hw})
            if (const QRect r(x, qBound(room.top(), y, qMax(room.top(), room.bottom() + 1 - hw)), w, hw);
                free(r))
                return r;
    }
    return std::nullopt;
}

// The note's place: next to the box where it covers no control of the box's window (and, first, no other
// note); else, in a window of its own other than the main window (a dialog) with room on the screen, in a
// band the window grows by at its foot; else none, and the main window's status line says the refusal.
std::optional<QRect> placeFor(QWidget* box, QLabel* note)
{
    QWidget* top = note->parentWidget();
    shrinkBack(note);
    note->setWordWrap(false);
    const int oneLine = note->sizeHint().width();
    note->setWordWrap(true);
    const int width = std::min({qMax(box->width(), 320), top->width(), oneLine});
    QRect b = Widget_VisibleRectIn(box, top);
    if (b.isEmpty())
        b = QRect(box->mapTo(top, QPoint(0, 0)), box->size());
    const Around around = aroundOf(box, top, note);
    if (const auto r = freePlace(note, b, top->rect(), width, around.controls + around.notes))
        return r;
    if (const auto r = freePlace(note, b, top->rect(), width, around.controls))
        return r;
    if (!top->isWindow() || qobject_cast<QMainWindow*>(top))
        return std::nullopt;
    // One band at a time: a note that grew the window before goes.
    for (QLabel* other : top->findChildren<QLabel*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly))
        if (other != note && other->property(kGrownProperty).toInt() > 0)
            other->hide();
    const int h = noteHeight(note, width);
    const int band = h + 2 * kNoteGap;
    if (const QScreen* screen = top->screen();
        screen && top->frameGeometry().bottom() + band > screen->availableGeometry().bottom())
        return std::nullopt;
    const int foot = top->height();
    growFoot(top, band);
    note->setProperty(kGrownProperty, band);
    return QRect(qBound(0, b.left(), qMax(0, top->width() - width)), foot + kNoteGap, width, h);
}

} // namespace

void Entry_SayInStatus(QWidget* box, const QString& why)
{
    prompter().beep(0);
    sayInStatus(box, why);
}

void Entry_HoldWhileRefusing(QWidget* box, std::function<bool()> refusing, std::function<void()> sayAgain)
{
    new RefusalHold(box, std::move(refusing), std::move(sayAgain));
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
    const std::optional<QRect> at = placeFor(box, note);
    if (!at) {
        // No place in or at the window leaves its controls readable: the status line says it.
        note->hide();
        sayInStatus(box, why);
        return;
    }
    note->setFixedWidth(at->width());
    note->adjustSize();
    note->move(at->topLeft());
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
