#include "lmstool/ui/screen.h"

#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/entry_keys.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/prompter.h"
#include "print/marks.h"
#include "store/job_db.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace lm
{

Screen::Screen(const QString& formName, QWidget* parent) : QWidget(parent)
{
    // Labels, grid cells and pop-ups of the screens show the private-use mark glyphs through the
    // program's own font; the program registers it with its look, a screen made without it here.
    static const bool markFont = print::MarkGlyphFont_Load();
    (void)markFont;
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    followCodeLists();
}

void Screen::setHost(ScreenHostPorts host)
{
    host_ = std::move(host);
    followCodeLists();
}

void Screen::followCodeLists()
{
    // The ports may be kept by a flow or handed on beyond the screen's life: the screen is asked for by
    // its pointer, which goes with it.
    host_.codeLists.chosen = [self = QPointer<Screen>(this)] {
        if (self)
            self->entryChosen();
    };
}

void Screen::entryChosen()
{
    // A choice of what to show is no entry; a list filling an entry field is, as a line box's typing.
    if (guardsEntries)
        entriesChosen_ = true;
}

void Screen::load()
{
    bool unused = false;
    if (togglesMenus)
        host_.Menu_Enable(false, unused, keepBoard);
    Form_Load();
    if (guardsEntries)
        watchEntries();
    watchButtons();
}

void Screen::watchButtons()
{
    // A button the screen did not watch itself goes through the shared control too: Enter on the button
    // that holds the focus presses it, on every screen alike.
    if (!buttonFocus_)
        buttonFocus_ = new ButtonFocusColour(this);
    buttonFocus_->watchButtonsOf(this);
    // An entry taken in a combo box's drop-down moves the focus on, as one taken from a code list does.
    ComboLists_MoveOn(this);
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchButtons();
}

bool Screen::isWatched(const QWidget* w) const
{
    for (const QWidget* u : unwatched_)
        if (u == w || u->isAncestorOf(w))
            return false;
    return true;
}

namespace
{

// What a watched control shows, in a form that compares: its text, its choice, its tick or its number.
QVariant shownValue(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return QVariantList{c->currentIndex(), c->currentText()};
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (const auto* n = qobject_cast<const QDoubleSpinBox*>(w))
        return n->value();
    if (const auto* n = qobject_cast<const QSpinBox*>(w))
        return n->value();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable() ? QVariant(b->isChecked()) : QVariant();
    if (const auto* b = qobject_cast<const QAbstractSlider*>(w))
        return b->value();
    return {};
}

// Takes a watched field's value for its screen as the clerk comes to it: as it takes the focus, and at a
// key or a mouse press on it (a tick that takes no focus), each before the entry changes anything.
class ShownValueWatch : public QObject
{
public:
    explicit ShownValueWatch(Screen* screen) : QObject(screen), screen_(screen) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::FocusIn || t == QEvent::KeyPress || t == QEvent::MouseButtonPress ||
            t == QEvent::Wheel)
            if (auto* w = qobject_cast<QWidget*>(watched))
                screen_->fieldReached(w);
        return false;
    }

private:
    Screen* screen_;
};

} // namespace

void Screen::watchEntries()
{
    // Only what the clerk does counts: textEdited and activated come from the keyboard and the mouse,
    // never from the program's own filling; a text area counts the changes made while it has the focus.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (isWatched(e))
            connect(e, &QLineEdit::textEdited, this, &Screen::entryTyped, Qt::UniqueConnection);
    for (QComboBox* c : findChildren<QComboBox*>())
        if (isWatched(c))
            connect(c, &QComboBox::activated, this, &Screen::entryTyped, Qt::UniqueConnection);
    for (QPlainTextEdit* t : findChildren<QPlainTextEdit*>())
        if (isWatched(t))
            connect(t, &QPlainTextEdit::textChanged, this, [this, t] {
                if (t->hasFocus())
                    entriesTyped_ = true;
            });
    for (QTextEdit* t : findChildren<QTextEdit*>())
        if (isWatched(t))
            connect(t, &QTextEdit::textChanged, this, [this, t] {
                if (t->hasFocus())
                    entriesTyped_ = true;
            });
    // A number box's arrow keys and wheel step its value without an edit of its line: a change while the box
    // has the focus is the clerk's.
    const auto stepped = [this](QAbstractSpinBox* n) {
        return [this, n] {
            if (n->hasFocus())
                entriesTyped_ = true;
        };
    };
    for (QDoubleSpinBox* n : findChildren<QDoubleSpinBox*>())
        if (isWatched(n))
            connect(n, &QDoubleSpinBox::valueChanged, this, stepped(n));
    for (QSpinBox* n : findChildren<QSpinBox*>())
        if (isWatched(n))
            connect(n, &QSpinBox::valueChanged, this, stepped(n));
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable() && isWatched(b))
            connect(b, &QAbstractButton::clicked, this, &Screen::entryTyped, Qt::UniqueConnection);
    // A bar of its own sets a value (an offset's arrows); a scrolled area's bars only move the view.
    QSet<const QAbstractSlider*> viewBars;
    for (const QAbstractScrollArea* a : findChildren<QAbstractScrollArea*>())
        viewBars << a->horizontalScrollBar() << a->verticalScrollBar();
    for (QAbstractSlider* b : findChildren<QAbstractSlider*>())
        if (!viewBars.contains(b) && isWatched(b))
            // Its action is told before the value moves: the value it showed is taken then.
            connect(b, &QAbstractSlider::actionTriggered, this, [this, b] {
                fieldReached(b);
                entryTyped();
            });
    // Each field's value is taken as the clerk comes to it, before anything is typed there.
    if (!shownWatch_)
        shownWatch_ = new ShownValueWatch(this);
    for (QWidget* w : findChildren<QWidget*>())
        if (isWatched(w) && shownValue(w).isValid())
            w->installEventFilter(shownWatch_);
}

void Screen::fieldReached(const QWidget* w)
{
    if (!shownValues_.contains(w))
        shownValues_.insert(w, shownValue(w));
}

bool Screen::watchedValuesChanged() const
{
    const QList<QWidget*> fields = findChildren<QWidget*>();
    for (const QWidget* w : fields) {
        const auto it = shownValues_.constFind(w);
        if (it != shownValues_.cend() && shownValue(w) != *it)
            return true;
    }
    return false;
}

void Screen::entryTyped()
{
    entriesTyped_ = true;
}

void Screen::entriesSaved()
{
    entriesTyped_ = false;
    entriesChosen_ = false;
    dropConfirmed_ = false;
    // What the fields show now is what is stored; the field being typed in keeps its value from now.
    shownValues_.clear();
    if (QWidget* w = focusWidget(); w && shownWatch_ && isWatched(w))
        fieldReached(w);
}

bool Screen::typingInField() const
{
    const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    return box && isAncestorOf(box) && box->isModified() && !box->isReadOnly();
}

bool Screen::mayDropEntries()
{
    if (dropConfirmed_ || !hasUnsavedEntries())
        return true;
    int buttons = 259;
    if (Msg_Question(QStringLiteral("変更を保存しないで終了しますか？"), QStringLiteral("処理中断確認"),
                     buttons) != AnsYes)
        return false;
    dropConfirmed_ = true;
    return true;
}

bool Screen::queryClose()
{
    if (!mayDropEntries())
        return false;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        dropConfirmed_ = false;
        return false;
    }
    // A screen's end is a form boundary: what it or its flows left open of the job databases is closed,
    // so that the next screen and the other workstations find the files free.
    AllDB_Close();
    if (togglesMenus)
        host_.Menu_Enable(true, showGuidePanel, keepBoard);
    return true;
}

void Screen::fitWindow()
{
    // Before the window is first shown, a caption filled by the loading inside a nested panel does not
    // reach the frames around that panel, which keep the size measured while it was empty: every item
    // forgets its measured size, so the window is measured as it will be shown.
    for (QWidget* w : findChildren<QWidget*>())
        w->updateGeometry();
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* window = sub ? static_cast<QWidget*>(sub) : this;
    // What the filled items need decides whether the screen scrolls, not the size the window happened to
    // have before they were filled (measured with every panel still showing).
    const QSize needed = window->sizeHint();
    QSize wanted = window->size().expandedTo(needed);
    if (sub && sub->mdiArea()) {
        // A screen larger than the work area scrolls inside a window that fits it, so that its buttons
        // can always be reached without maximising.
        const QSize room = sub->mdiArea()->viewport()->size();
        if (needed.width() > room.width() || needed.height() > room.height())
            scrollContents();
        wanted = wanted.boundedTo(room);
    }
    window->resize(wanted);
}

void Screen::scrollContents()
{
    if (scroll_)
        return;
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("ScreenContents"));
    inner->setAutoFillBackground(false);
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (QLayout* own = layout()) {
        // The layout moves with every widget it holds; widgets outside it keep their places.
        inner->setLayout(own);
    } else {
        // Controls placed at fixed positions keep them on the scrolled page.
        const QRect used = childrenRect();
        for (QWidget* w : children) {
            if (w->isWindow())
                continue;
            const QPoint at = w->pos();
            const bool shown = !w->isHidden();
            w->setParent(inner);
            w->move(at);
            w->setVisible(shown);
        }
        inner->setMinimumSize(QSize(used.right() + 1, used.bottom() + 1).expandedTo(minimumSize()));
    }
    inner->setMinimumSize(inner->minimumSize().expandedTo(minimumSize()));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("ScreenScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    scroll->show();
}

void Screen::placeInArea(int topShare)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea() || sub->isMinimized() || sub->isMaximized() || topShare <= 0)
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    sub->move(std::max(0, (area.width() - sub->width()) / 2),
              std::max(0, (area.height() - sub->height()) / topShare));
}

QWidget* Screen::control(const char* array, int index) const
{
    const QString name = QString::fromLatin1(array);
    if (auto* w = findChild<QWidget*>(name + u'_' + QString::number(index)))
        return w;
    for (QWidget* w : findChildren<QWidget*>(name))
        if (w->property("index").toInt() == index)
            return w;
    return nullptr;
}

bool Screen::applyControls(bool beep, QWidget* focus, const KeySteps& keys, QWidget* dropDown)
{
    if (beep)
        prompter().beep(0);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (!keys.empty())
        sendKeys(keys);
    // The list drops down once the focus change under way is complete.
    if (auto* list = qobject_cast<CSComboBox*>(dropDown))
        QMetaObject::invokeMethod(
            list,
            [list] {
                if (list->isVisible() && list->isEnabled() && !list->view()->isVisible())
                    list->showPopup();
            },
            Qt::QueuedConnection);
    return focus != nullptr;
}

namespace
{

// The month and day the keys type behind a date's era letter; empty when they are something else.
QString monthDayTyping(const KeySteps& keys)
{
    if (keys.size() != Keys_MonthDayBehindEra(QStringLiteral("0000")).size())
        return {};
    QString digits;
    for (const KeyStep& k : keys)
        if (k.kind == KeyStep::Char)
            digits += k.ch;
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](QChar ch) { return ch.isDigit(); });
    return digits.size() == 4 && allDigits && Keys_MonthDayBehindEra(digits) == keys ? digits : QString();
}

} // namespace

void Screen::applyEnd(ScreenEnd end, const std::optional<ScreenOpening>& open)
{
    // A screen that waits minimised under the one it opens gives way first; when that screen does not
    // open there is nothing to wait for and it closes.
    if (end == ScreenEnd::Minimise) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->showMinimized();
        else
            showMinimized();
    }
    const bool opened = !open || Screen_OpenBeside(this, *open) != nullptr;
    if (end == ScreenEnd::Close)
        closeByOutcome();
    else if (end == ScreenEnd::Minimise && !opened)
        waitedForNothing();
}

void Screen::closeByOutcome()
{
    entriesSaved();
    Screen_Close(this);
}

void Screen::clearEntries()
{
    qCritical("%s: its rules asked for a clear it has none of", qPrintable(formName()));
}

void Screen::reloadShown()
{
    qCritical("%s: its rules asked for a reload it has none of", qPrintable(formName()));
}

void Screen::sendKeys(const KeySteps& keys)
{
    // The date control takes a pre-typed month and day behind its era letter as a whole.
    if (auto* date = qobject_cast<ImDate*>(focusWidget())) {
        const QString monthDay = monthDayTyping(keys);
        if (!monthDay.isEmpty()) {
            const QString era = date->text().left(1).isEmpty() ? QStringLiteral("R") : date->text().left(1);
            date->setText(era + u'.' + monthDay.left(2) + u'.' + monthDay.mid(2));
            date->setCursorPosition(1);
            return;
        }
    }
    const auto press = [this](int keyCode, const QString& text) {
        QWidget* target = focusWidget();
        if (!target)
            return;
        QKeyEvent down(QEvent::KeyPress, keyCode, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, keyCode, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    };
    for (const KeyStep& k : keys) {
        switch (k.kind) {
        case KeyStep::Tab: {
            // A choice is passed as a whole.
            QWidget* from = focusWidget();
            auto* choice = from ? qobject_cast<LvChoice*>(from->parentWidget()) : nullptr;
            for (int step = 0; step < 8; ++step) {
                focusNextChild();
                QWidget* now = focusWidget();
                if (!choice || !now || now->parentWidget() != choice)
                    break;
            }
            break;
        }
        case KeyStep::Enter:
            press(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case KeyStep::Home:
            press(Qt::Key_Home, QString());
            break;
        case KeyStep::Right:
            press(Qt::Key_Right, QString());
            break;
        case KeyStep::Char:
            press(k.ch.isDigit() ? Qt::Key_0 + k.ch.digitValue() : 0, QString(k.ch));
            break;
        }
    }
}

void Screen::closeEvent(QCloseEvent* event)
{
    if (queryClose())
        event->accept();
    else
        event->ignore();
}

void Screen_ShowActivated(QWidget* screen, const std::function<bool()>& closed,
                          const std::function<void()>& activate)
{
    const auto run = [closed, activate] {
        if (!closed())
            activate();
    };
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        QObject::connect(sub, &QMdiSubWindow::aboutToActivate, screen,
                         [screen, run] { QTimer::singleShot(0, screen, run); });
    screen->show();
    QTimer::singleShot(0, screen, run);
}

void ScreenRegistry::add(ScreenId id, ScreenFactory create, ScreenPreparation prepare)
{
    entries_[size_t(id)] = Made{std::move(create), std::move(prepare)};
}

void ScreenRegistry::remove(ScreenId id)
{
    entries_[size_t(id)].reset();
}

bool ScreenRegistry::has(ScreenId id) const
{
    return entries_[size_t(id)].has_value();
}

QVector<ScreenId> ScreenRegistry::ids() const
{
    QVector<ScreenId> ids;
    for (const ScreenId id : ScreenId_All())
        if (has(id))
            ids << id;
    return ids;
}

Screen* ScreenRegistry::create(const ScreenOpening& opening, ScreenHostPorts host) const
{
    const std::optional<Made>& entry = entries_[size_t(opening.id())];
    if (!entry)
        return nullptr;
    host.screens = this;
    Screen* screen = entry->create();
    screen->setHost(std::move(host));
    if (entry->prepare)
        entry->prepare(screen, opening.handOver());
    return screen;
}

void Screen_RegisterEntry(ScreenRegistry& screens, ScreenId id, ScreenFactory create,
                          ScreenPreparation prepare)
{
    screens.add(id, std::move(create), std::move(prepare));
}

void Screen_Register(ScreenRegistry& screens, ScreenId id, ScreenFactory create)
{
    screens.add(id, std::move(create));
}

void Screen_Unregister(ScreenRegistry& screens, ScreenId id)
{
    screens.remove(id);
}

bool Screen_IsRegistered(const ScreenRegistry& screens, ScreenId id)
{
    return screens.has(id);
}

QVector<ScreenId> Screen_RegisteredIds(const ScreenRegistry& screens)
{
    return screens.ids();
}

Screen* Screen_Create(const ScreenOpening& opening, const ScreenHostPorts& host)
{
    return host.screens ? host.screens->create(opening, host) : nullptr;
}

Screen* Screen_Create(const ScreenRegistry& screens, const ScreenOpening& opening,
                      const ScreenHostPorts& host)
{
    return screens.create(opening, host);
}

void Screen_ReportMissing(ScreenId id)
{
    Msg_Critical(QStringLiteral("画面『") + ScreenId_Name(id) +
                     QStringLiteral("』はこのバージョンに組み込まれていません｡"),
                 QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
}

} // namespace lm

namespace lm
{

Screen* Screen_OpenBeside(QWidget* from, const ScreenOpening& opening)
{
    const Screen* opener = nullptr;
    for (QWidget* w = from; w && !opener; w = w->parentWidget())
        opener = qobject_cast<const Screen*>(w);
    return Screen_OpenBeside(from, opening, opener ? opener->host() : ScreenHostPorts{});
}

Screen* Screen_OpenBeside(QWidget* from, const ScreenOpening& opening, const ScreenHostPorts& host)
{
    QMdiArea* area = nullptr;
    for (QWidget* w = from ? from->parentWidget() : nullptr; w && !area; w = w->parentWidget())
        area = qobject_cast<QMdiArea*>(w);
    Screen* screen = Screen_Create(opening, host);
    if (!screen) {
        Screen_ReportMissing(opening.id());
        return nullptr;
    }
    if (area)
        area->addSubWindow(screen)->setAttribute(Qt::WA_DeleteOnClose);
    screen->load();
    screen->fitWindow();
    screen->show();
    return screen;
}

} // namespace lm
