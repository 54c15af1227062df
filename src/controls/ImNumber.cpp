#include "controls/ImNumber.h"

#include "base/focus_passing.h"
#include "controls/entry_keys.h"
#include "controls/entry_look.h"
#include "controls/focus_return.h"
#include "controls/refusal_note.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace lm
{

namespace
{

// Recursive-descent reader of the calculator's expressions.
class CalcParser
{
public:
    explicit CalcParser(const QString& text) : s_(text) { s_.remove(u' '); }
    std::optional<double> run()
    {
        const auto v = sum();
        return v && pos_ == s_.size() ? v : std::nullopt;
    }

private:
    std::optional<double> sum()
    {
        auto v = product();
        while (v && pos_ < s_.size() && (s_[pos_] == u'+' || s_[pos_] == u'-')) {
            const QChar op = s_[pos_++];
            const auto r = product();
            if (!r)
                return std::nullopt;
            *v = op == u'+' ? *v + *r : *v - *r;
        }
        return v;
    }
    std::optional<double> product()
    {
        auto v = factor();
        while (v && pos_ < s_.size() && (s_[pos_] == u'*' || s_[pos_] == u'/')) {
            const QChar op = s_[pos_++];
            const auto r = factor();
            if (!r || (op == u'/' && *r == 0))
                return std::nullopt;
            *v = op == u'*' ? *v * *r : *v / *r;
        }
        return v;
    }
    std::optional<double> factor()
    {
        if (pos_ >= s_.size())
            return std::nullopt;
        if (s_[pos_] == u'-') {
            ++pos_;
            const auto v = factor();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (s_[pos_] == u'(') {
            ++pos_;
            const auto v = sum();
            if (!v || pos_ >= s_.size() || s_[pos_] != u')')
                return std::nullopt;
            ++pos_;
            return v;
        }
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == u'.'))
            ++pos_;
        bool ok = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
    QString s_;
    qsizetype pos_ = 0;
};

std::optional<double> numberOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty() || !vb::IsNumeric(text))
        return std::nullopt;
    return vb::CDbl(text);
}

} // namespace

std::optional<double> Calc_Evaluate(const QString& expression)
{
    return CalcParser(vb::StrConv(expression, vb::vbNarrow)).run();
}

ImNumber::ImNumber(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), this));
    // What was typed is taken before a screen's leave rule on the box reads the value.
    Focus_TakeFirstOnLeaving(this, [this] {
        if (calculator_ && calculator_->isVisible())
            return;
        commitText();
        takenOnLeaving_ = true;
    });
}

void ImNumber::setInputDecimals(int decimals)
{
    // The keys that would give more decimals are refused as they are typed.
    decimals_ = decimals;
    const QString fraction = decimals < 0    ? QStringLiteral("\\.?[0-9]*")
                             : decimals == 0 ? QString()
                                             : QStringLiteral("\\.?[0-9]{0,%1}").arg(decimals);
    if (auto* v = qobject_cast<QRegularExpressionValidator*>(const_cast<QValidator*>(validator())))
        v->setRegularExpression(QRegularExpression(QStringLiteral("-?[0-9]*") + fraction));
}

QVariant ImNumber::Value() const
{
    return value_ ? QVariant(*value_) : QVariant();
}

void ImNumber::setValue(const QVariant& value)
{
    // The program's value is shown as it stands, also one outside the range that another program or an
    // older screen stored: the range holds what the clerk types.
    storeValue(numberOf(value));
    render();
}

void ImNumber::setRange(double minValue, double maxValue)
{
    min_ = minValue;
    max_ = maxValue;
}

void ImNumber::setDisplayFormat(const QString& pattern)
{
    displayFormat_ = pattern;
    render();
}

void ImNumber::setFormatAndDecimals(const QString& pattern)
{
    setDisplayFormat(pattern);
    const QString first = pattern.section(u';', 0, 0);
    const qsizetype dot = first.indexOf(u'.');
    int decimals = 0;
    for (qsizetype i = dot + 1; dot >= 0 && i < first.size(); ++i)
        decimals += first.at(i) == u'0' || first.at(i) == u'#' ? 1 : 0;
    setInputDecimals(decimals);
}

void ImNumber::setNullText(const QString& text)
{
    nullText_ = text;
    render();
}

QString ImNumber::Caption() const
{
    return caption_ ? caption_->text() : QString();
}

void ImNumber::setCaption(const QString& text)
{
    if (!caption_) {
        caption_ = new QLabel(this);
        caption_->setAutoFillBackground(true);
        caption_->setAlignment(Qt::AlignCenter);
    }
    caption_->setText(text);
    caption_->setVisible(!text.isEmpty());
    placeCaption();
}

void ImNumber::setCaptionColors(const QColor& back, const QColor& fore)
{
    if (!caption_)
        setCaption(QString());
    QPalette p = caption_->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    caption_->setPalette(p);
}

void ImNumber::placeCaption()
{
    if (!caption_ || caption_->text().isEmpty()) {
        setTextMargins(0, 0, 0, 0);
        return;
    }
    const int w = caption_->fontMetrics().horizontalAdvance(caption_->text()) + 4;
    caption_->setGeometry(width() - w - 1, 1, w, height() - 2);
    setTextMargins(0, 0, w, 0);
}

void ImNumber::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeCaption();
}

void ImNumber::storeValue(std::optional<double> v)
{
    if (v == value_)
        return;
    value_ = v;
    Q_EMIT Changing();
    Q_EMIT Change();
}

void ImNumber::commitText()
{
    const QString typed = text().trimmed();
    if (typed.isEmpty() || typed == QStringLiteral("-")) {
        storeValue(std::nullopt);
        return;
    }
    const auto v = numberOf(typed);
    // The value shown, left as it was, is kept.
    if (v && v == value_)
        return;
    if (v && !inRange(*v) && isSignalConnected(QMetaMethod::fromSignal(&ImNumber::InvalidRange))) {
        // The screen handles a value outside the range itself (it sets the limit and says so).
        setText(value_ ? vb::Format(*value_) : QString());
        Q_EMIT InvalidRange(*v);
        return;
    }
    if (!v || !inRange(*v)) {
        // Out of range: refused, the value stays, and the status line says the limit the value passed.
        if (v)
            Entry_SayInStatus(
                this, *v > max_ ? vb::Format(max_) + QStringLiteral("を超える値を入力する事は出来ません｡")
                                : vb::Format(min_) + QStringLiteral("を下回る値を入力する事は出来ません｡"));
        else
            prompter().beep(0);
        return;
    }
    storeValue(v);
}

void ImNumber::render()
{
    if (hasFocus()) {
        setText(value_ ? vb::Format(*value_) : QString());
        return;
    }
    setText(value_ ? vb::Format(*value_, displayFormat_) : nullText_);
}

void ImNumber::focusInEvent(QFocusEvent* event)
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
    // The value shown is taken whole on entering, so that a digit typed replaces it (a 0 would otherwise
    // stay behind or before the digit); a click that brought the focus keeps it so (mousePressEvent).
    if (!isReadOnly()) {
        selectAll();
        selectOnPress_ = event->reason() == Qt::MouseFocusReason;
    }
}

void ImNumber::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnPress_)
        selectAll();
    selectOnPress_ = false;
}

void ImNumber::focusOutEvent(QFocusEvent* event)
{
    // The note said in the box goes when the clerk moves on (controls/refusal_note), not while a message
    // box is in front.
    const bool passing = Focus_Passing(event->reason()) || (calculator_ && calculator_->isVisible());
    if (!passing) {
        if (!takenOnLeaving_)
            commitText();
        takenOnLeaving_ = false;
        QLineEdit::focusOutEvent(event);
        render();
        Q_EMIT LostFocus();
        return;
    }
    QLineEdit::focusOutEvent(event);
    // Left meanwhile (the focus came back to the window on another control): what was typed is taken.
    Focus_WatchLeavingWhilePassing(this, [this] {
        if (hasFocus())
            return;
        commitText();
        render();
        Q_EMIT LostFocus();
    });
}

bool ImNumber::takes(const QString& put) const
{
    const QValidator* v = validator();
    int caret = 0;
    QString text = Entry_TextWithPut(this, put, caret);
    // A box that holds no value below nought takes no minus: said as it is typed, not turned round or
    // refused only when the box is left.
    if (min_ >= 0 && text.contains(u'-'))
        return false;
    return !v || v->validate(text, caret) != QValidator::Invalid;
}

void ImNumber::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        // A key or a paste the box cannot take says what it takes, in place of a key dropped without a
        // word.
        QString put;
        if (event->matches(QKeySequence::Paste))
            put = QApplication::clipboard()->text();
        else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                 event->text().size() == 1 && event->text()[0].isPrint() && event->key() != Qt::Key_Space)
            put = event->text();
        // Full-width digits, signs and points (typed with the input method's full-width mode, or pasted)
        // are the same number: taken narrowed, as the calculator takes them.
        const QString narrow = vb::StrConv(put, vb::vbNarrow);
        if (!put.isEmpty() && narrow != put && takes(narrow)) {
            RefusalNote_Hide(this);
            insert(narrow);
            return;
        }
        if (!put.isEmpty() && !takes(put)) {
            const bool ranged = min_ > -1e15 && max_ < 1e15;
            Entry_SayRefused(this, ranged ? Entry_NumberRefusal(min_, max_, decimals_)
                                          : QStringLiteral("この欄に入るのは数字です｡"));
            return;
        }
        if (!put.isEmpty())
            RefusalNote_Hide(this);
    }
    if (event->key() == Qt::Key_Space && dropDownEnabled_ && !isReadOnly()) {
        openCalculator();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        commitText();
        render();
        if (EnterKey_MovesOnNow(this, event)) {
            focusNextChild();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

bool ImNumber::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calculator_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        calculator_->hide();
        setFocus();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

void ImNumber::openCalculator()
{
    if (!calculator_) {
        calculator_ = new QLineEdit(this);
        calculator_->setWindowFlags(Qt::Popup);
        calculator_->installEventFilter(this);
        connect(calculator_, &QLineEdit::returnPressed, this, [this] {
            const auto v = Calc_Evaluate(calculator_->text());
            if (v && inRange(*v)) {
                calculator_->hide();
                storeValue(v);
                render();
                setFocus();
            } else {
                prompter().beep(0);
            }
        });
    }
    calculator_->setText(value_ ? vb::Format(*value_) : QString());
    calculator_->resize(qMax(width(), 120), height());
    calculator_->move(mapToGlobal(QPoint(0, height())));
    calculator_->show();
    calculator_->setFocus();
}

void ImNumber::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    EntryLook_Changed(this, event);
}

} // namespace lm
