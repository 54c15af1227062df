#include "controls/ImTime.h"

#include "base/focus_passing.h"
#include "controls/entry_keys.h"
#include "controls/entry_look.h"
#include "controls/focus_return.h"
#include "controls/refusal_note.h"
#include "platform/vb/vb.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace lm
{

std::optional<QTime> ImTime_Parse(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):?(\\d{2})$"));
    const auto m = form.match(vb::StrConv(text.trimmed(), vb::vbNarrow));
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

QString ImTime_Format(const QTime& time, const QString& pattern)
{
    QString out = pattern;
    const bool twelve = out.contains(QStringLiteral("AMPM"));
    int hour = time.hour();
    if (twelve) {
        out.replace(QStringLiteral("AMPM"), hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
        hour %= 12;
    }
    out.replace(QStringLiteral("hh"), QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    out.replace(QStringLiteral("nn"), QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')));
    out.replace(QStringLiteral("ss"), QStringLiteral("%1").arg(time.second(), 2, 10, QLatin1Char('0')));
    return out;
}

ImTime::ImTime(QWidget* parent) : QLineEdit(parent)
{
    // What was typed is taken before a screen's leave rule on the box reads the value.
    Focus_TakeFirstOnLeaving(this, [this] {
        commitText();
        takenOnLeaving_ = true;
    });
}

QVariant ImTime::Value() const
{
    return value_ ? QVariant(*value_) : QVariant();
}

void ImTime::setValue(const QVariant& value)
{
    std::optional<QTime> t;
    if (value.typeId() == QMetaType::QTime)
        t = value.toTime();
    else if (value.typeId() == QMetaType::QDateTime)
        t = value.toDateTime().time();
    else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
        t = vb::fromSerial(value.toDouble()).time();
    else if (value.isValid() && !value.isNull())
        t = ImTime_Parse(value.toString());
    if (t)
        t = QTime(t->hour(), t->minute()); // the control keeps hours and minutes
    storeValue(t && t->isValid() ? t : std::nullopt);
    render();
}

void ImTime::setDisplayFormat(const QString& pattern)
{
    displayFormat_ = pattern;
    render();
}

void ImTime::storeValue(std::optional<QTime> t)
{
    if (t == value_)
        return;
    value_ = t;
    Q_EMIT Changing();
    Q_EMIT Change();
}

void ImTime::commitText()
{
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        storeValue(std::nullopt);
        return;
    }
    if (const auto t = ImTime_Parse(typed)) {
        storeValue(t);
        return;
    }
    // No time: the time before stays, and the clerk is told rather than finding it unchanged later.
    Entry_SayInStatus(this, QStringLiteral("「") + typed +
                                QStringLiteral("」は時刻になっていません｡時刻は元のままです｡"));
}

void ImTime::render()
{
    if (!value_)
        setText(QString());
    else
        setText(hasFocus() ? value_->toString(QStringLiteral("HH:mm"))
                           : ImTime_Format(*value_, displayFormat_));
}

void ImTime::focusInEvent(QFocusEvent* event)
{
    // A focus-in the box no longer holds when it is delivered (a rule run on entering handed the focus on,
    // through a list window it opened) starts no caret and no edit: the caret would blink on in a box the
    // clerk has left.
    if (!hasFocus())
        return;
    QLineEdit::focusInEvent(event);
    if (Focus_Passing(event->reason()))
        return;
    render();
    // A time shown is handed over whole to the keys that enter the box, so that a time typed replaces it;
    // a click keeps the caret where it was put.
    if (value_ && !isReadOnly() && event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void ImTime::focusOutEvent(QFocusEvent* event)
{
    if (!Focus_Passing(event->reason())) {
        if (!takenOnLeaving_)
            commitText();
        takenOnLeaving_ = false;
        QLineEdit::focusOutEvent(event);
        render();
        return;
    }
    QLineEdit::focusOutEvent(event);
    // Left meanwhile (the focus came back to the window on another control): what was typed is taken.
    Focus_WatchLeavingWhilePassing(this, [this] {
        if (hasFocus())
            return;
        commitText();
        render();
    });
}

void ImTime::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_A || key == Qt::Key_P) && !isReadOnly()) {
        commitText();
        if (value_) {
            const int h = value_->hour();
            const int next = key == Qt::Key_A ? (h >= 12 ? h - 12 : h) : (h < 12 ? h + 12 : h);
            storeValue(QTime(next, value_->minute()));
        }
        render();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        commitText();
        render();
        if (EnterKey_MovesOnNow(this, event)) {
            focusNextChild();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ImTime::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    EntryLook_Changed(this, event);
}

} // namespace lm
