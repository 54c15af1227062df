#include "controls/ImDate.h"

#include "controls/refusal_note.h"

#include "base/era_dates.h"
#include "base/focus_passing.h"
#include "controls/date_forms.h"
#include "controls/entry_keys.h"
#include "controls/entry_look.h"
#include "controls/focus_return.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

namespace lm
{
namespace
{

// What a date is typed with: digits, the era letters, separators and blanks; control keys pass.
bool dateCharacter(QChar c)
{
    if (!c.isPrint() || c.isDigit() || c.isSpace())
        return true;
    return QStringLiteral("MTSHRmtshr./-年月日").contains(c);
}

bool eraLetter(QChar c)
{
    return QStringLiteral("MTSHRmtshr").contains(c);
}

// How many characters `before` and `after` share at the start: where an edit put its text in.
qsizetype sharedHead(const QString& before, const QString& after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    return head;
}

// The text an edit put in: what `after` holds between the part it shares with `before` at the start and
// the part it shares at the end (an edit replaces one stretch of the text).
QString insertedText(const QString& before, const QString& after)
{
    const qsizetype head = sharedHead(before, after);
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

// Keys by which the clerk starts correcting a refused date in place.
bool correctionKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return event->matches(QKeySequence::SelectAll);
    }
}

} // namespace

// Every edit of the field's text passes here, typed, pasted, dropped or put in by an input method.
class DateTyping : public QValidator
{
public:
    explicit DateTyping(ImDate* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override
    {
        return box_->takesEdit(input, pos) ? Acceptable : Invalid;
    }

private:
    ImDate* box_;
};

ImDate::ImDate(QWidget* parent) : QLineEdit(parent), displayFormat_(DateForm_Pattern(DateKind::Day))
{
    setValidator(new DateTyping(this));
    // While it holds text that is no date, no command of its window acts on the date it still has.
    Entry_HoldWhileRefusing(
        this, [this] { return typedNoDate(); }, [this] { sayRefused(); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_ = text;
        if (held_ || RefusalNote_Of(this)) {
            // Corrected into a date or emptied: nothing is refused any more.
            if (!typedNoDate()) {
                held_ = false;
                hideNote();
            }
        }
    });
}

void ImDate::setText(const QString& text)
{
    const bool was = setting_;
    setting_ = true;
    QLineEdit::setText(text);
    setting_ = was;
}

bool ImDate::takesEdit(QString& input, int& pos)
{
    // The program's own text, and a text set while the field is not being edited, are shown as they
    // stand; a deletion is always taken.
    if (setting_ || !hasFocus())
        return true;
    const QString inserted = insertedText(shown_, input);
    if (inserted.isEmpty())
        return true;
    if (held_) {
        sayRefused();
        return false;
    }
    for (const QChar c : inserted) {
        if (!dateCharacter(c)) {
            prompter().beep(0);
            return false;
        }
    }
    // An era letter typed or pasted straight behind the era letter the field starts with (the one an
    // empty field is given, before the month and day put in behind it or alone) is the clerk's own era:
    // it takes that letter's place, so that 「R091231」 typed into the empty field is that date, not
    // 「RR091231」 refused.
    if (!shown_.isEmpty() && eraLetter(shown_[0]) && eraLetter(inserted[0]) &&
        sharedHead(shown_, input) == 1) {
        input.remove(0, 1);
        pos = qMax(0, pos - 1);
    }
    return true;
}

QLabel* ImDate::refusalNote() const
{
    return RefusalNote_Of(this);
}

void ImDate::sayRefused()
{
    held_ = true;
    QString text = refusalText_;
    if (text.isEmpty()) {
        text = QStringLiteral("日付になっていません。BackspaceかDeleteで直して下さい。");
        if (!toolTip().isEmpty())
            text += u'\n' + toolTip();
    }
    Entry_SayRefused(this, text);
    Q_EMIT Refused();
}

void ImDate::hideNote()
{
    RefusalNote_Hide(this);
}

void ImDate::mousePressEvent(QMouseEvent* event)
{
    // A click into the refused field places the caret to correct it.
    if (hasFocus())
        held_ = false;
    QLineEdit::mousePressEvent(event);
}

// A calendar still open as the field goes reports nothing.
ImDate::~ImDate()
{
    if (calendar_)
        calendar_->removeEventFilter(this);
}

QVariant ImDate::Value() const
{
    return value_.isValid() ? QVariant(value_) : QVariant();
}

void ImDate::setValue(const QVariant& value)
{
    storeValue(dateFromValue(value));
    render();
}

void ImDate::assignText(const QString& text)
{
    setValue(ImDate_ParseEra(text));
}

void ImDate::setDisplayFormat(const QString& pattern)
{
    displayFormat_ = pattern;
    render();
}

void ImDate::setFormat(const QString& pattern)
{
    format_ = pattern;
    render();
}

void ImDate::storeValue(const std::optional<QDate>& date)
{
    const QDate next = date.value_or(QDate());
    if (next == value_)
        return;
    value_ = next;
    Q_EMIT Changing();
    Q_EMIT Change();
}

// The typed text's date. Digits without an era letter that are no western date (typed over a whole
// date, which removes the letter an empty field starts with) are read in the default era.
// A whole date typed into a field the program filled in part (the era letter, or the month and day behind
// the caret) is the date the clerk means: the era letter and the digits typed after it, when they alone
// are a date, win over the rest of the text.
QVariant ImDate::typedDate() const
{
    const QVariant date = ImDate_ParseEra(text());
    const QString t = vb::TrimAll(vb::StrConv(text(), vb::vbNarrow));
    if (dateFromValue(date) || t.isEmpty())
        return date;
    // A Western date typed behind the era letter the empty field starts with ("R2025/02/03"), or its
    // digits alone ("20250203"): the four-digit year says which calendar the clerk means. Typed where
    // the program had put in the month and day behind the caret ("R2027/01/20.01.20"), it wins over them.
    static const QRegularExpression western(QStringLiteral(
        R"(^[MTSHRmtshr]?\s*((?:18|19|20|21)\d\d)(?:([./\-])(\d{1,2})\2(\d{1,2})|(\d\d)(\d\d))(?!\d))"));
    if (const auto w = western.match(t); w.hasMatch()) {
        const QString month = w.captured(3).isEmpty() ? w.captured(5) : w.captured(3);
        const QString day = w.captured(4).isEmpty() ? w.captured(6) : w.captured(4);
        const QVariant d = ImDate_ParseEra(w.captured(1) + u'/' + month + u'/' + day);
        if (dateFromValue(d))
            return d;
    }
    if (t[0].isDigit())
        return ImDate_ParseEra(QStringLiteral("R") + t);
    static const QRegularExpression typedWhole(QStringLiteral(R"(^([MTSHRmtshr])\s*(\d{6})(?!\d))"));
    const auto m = typedWhole.match(t);
    if (m.hasMatch() && m.capturedEnd() < t.size())
        return ImDate_ParseEra(m.captured(1) + m.captured(2));
    return date;
}

void ImDate::commitText()
{
    storeValue(dateFromValue(typedDate()));
}

bool ImDate::typedNoDate() const
{
    if (dateFromValue(typedDate()))
        return false;
    // The era letter of an empty field, separators and blanks alone are no typing.
    QString typed = vb::TrimAll(vb::StrConv(text(), vb::vbNarrow));
    typed.remove(QRegularExpression(QStringLiteral(R"([\s./\-年月日])")));
    typed.remove(QRegularExpression(QStringLiteral("^[MTSHRmtshr]")));
    return !typed.isEmpty();
}

void ImDate::render()
{
    // In the edit format while the field is being edited, also while its calendar is open.
    setText(value_.isValid() ? vb::FormatDate(value_, hasFocus() || editing_ ? editFormat() : displayFormat_)
                             : QString());
}

void ImDate::focusInEvent(QFocusEvent* event)
{
    // A focus-in the box no longer holds when it is delivered (a rule run on entering handed the focus on,
    // through a list window it opened) starts no caret and no edit: the caret would blink on in a box the
    // clerk has left.
    if (!hasFocus())
        return;
    QLineEdit::focusInEvent(event);
    if (editing_)
        return; // back from a popup or another window: the edit goes on
    editing_ = true;
    render();
    ImDate_DefaultEra(*this);
    // A date shown is handed over whole to the keys that enter the field, so that a date typed replaces it
    // (digits start a new date in the default era); a click keeps the caret where it was put.
    if (value_.isValid() && !isReadOnly() && event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void ImDate::focusOutEvent(QFocusEvent* event)
{
    // A popup (the drop-down, a menu) or another window taking the focus for a while does not end the
    // edit: the text typed so far stays until the field itself is left.
    const bool passing = Focus_Passing(event->reason()) || (calendar_ && calendar_->isVisible());
    if (!passing && refuseLeaving()) {
        // Taken away by a click or by the program: the field takes the focus back once that has settled.
        QLineEdit::focusOutEvent(event);
        takeFocusBack();
        return;
    }
    if (!passing)
        endEdit();
    QLineEdit::focusOutEvent(event);
    if (!passing) {
        Q_EMIT LostFocus();
        return;
    }
    // The focus may come back to the window on another control (moved by the program while a message box
    // was in front): the field was left then, and shows no era letter or edit form it was left with.
    Focus_WatchLeavingWhilePassing(this, [this] {
        if (!editing_ || hasFocus())
            return;
        if (refuseLeaving()) {
            takeFocusBack();
            return;
        }
        endEdit();
        Q_EMIT LostFocus();
    });
}

void ImDate::takeFocusBack()
{
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isEnabled() && !hasFocus() && window()->isActiveWindow())
            setFocus(Qt::OtherFocusReason);
    });
}

void ImDate::endEdit()
{
    editing_ = false;
    held_ = false;
    hideNote();
    commitText();
    setText(value_.isValid() ? vb::FormatDate(value_, displayFormat_) : QString());
}

bool ImDate::refuseLeaving()
{
    if (!typedNoDate())
        return false;
    sayRefused();
    return true;
}

bool ImDate::focusNextPrevChild(bool next)
{
    if (hasFocus() && refuseLeaving())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void ImDate::keyPressEvent(QKeyEvent* event)
{
    if (dropDownEnabled_ && (event->key() == Qt::Key_F4 ||
                             (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier))) {
        openDropDown();
        return;
    }
    if (held_ && correctionKey(event))
        held_ = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (typedNoDate()) {
            // Kept to be corrected: the date stays what it was until the field is left.
            sayRefused();
            selectAll();
            return;
        }
        commitText();
        render();
        if (EnterKey_MovesOnNow(this, event)) {
            focusNextChild();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A shortcut (Ctrl+V, Ctrl+A ...) is no typed character; what it puts in passes the validator.
    const bool typing = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (held_ && typing && !event->text().isEmpty() && event->text()[0].isPrint()) {
        // Meant for the next field: the refused date takes none of it.
        sayRefused();
        return;
    }
    if (typing && event->text().size() == 1) {
        const QChar typed = event->text()[0];
        const QChar mapped = kanaKeyToLatin(typed);
        if (!dateCharacter(mapped)) {
            prompter().beep(0);
            return;
        }
        if (mapped != typed) {
            QKeyEvent latin(event->type(), mapped.unicode(), event->modifiers(), QString(mapped),
                            event->isAutoRepeat(), ushort(event->count()));
            QLineEdit::keyPressEvent(&latin);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ImDate::openDropDown()
{
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        // A Japanese wall calendar: 2026年12月, weeks from Sunday, no week numbers.
        calendar_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        calendar_->setFirstDayOfWeek(Qt::Sunday);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        auto pick = [this](QDate date) {
            setValue(date);
            calendar_->hide();
        };
        calendar_->installEventFilter(this);
        connect(calendar_, &QCalendarWidget::activated, this, pick);
        connect(calendar_, &QCalendarWidget::clicked, this, pick);
    }
    calendar_->setSelectedDate(value_.isValid() ? value_ : env::today());
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

bool ImDate::eventFilter(QObject* watched, QEvent* event)
{
    // However the calendar goes (a date picked, Esc, a click elsewhere), its closing is reported once,
    // when it has gone and given the focus back.
    if (watched == calendar_ && event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &ImDate::dropDownClosed, Qt::QueuedConnection);
    return QLineEdit::eventFilter(watched, event);
}

void ImDate::dropDownClosed()
{
    setFocus(Qt::PopupFocusReason);
    if (text().isEmpty())
        ImDate_DefaultEra(*this);
    Q_EMIT CloseUp();
}

void ImDate_DefaultEra(ImDate& control)
{
    // Text in the field (the era letter put before, what the clerk typed, kept while a message box was in
    // front) is the edit going on: 「RR0813」 came of a screen that puts the era at every focus-in.
    if (!control.Value().isNull() || !control.text().trimmed().isEmpty())
        return;
    // The era letter first, the caret after it: typing goes on with the era year. The box puts it there
    // itself, so it is no edit of the clerk's (no textEdited: an untouched box stays unsaved-free).
    control.setText(QStringLiteral("R"));
    control.end(false);
}

void ImDate::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    EntryLook_Changed(this, event);
}

} // namespace lm
