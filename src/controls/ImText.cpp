#include "controls/ImText.h"

#include "base/text_helpers.h"
#include "base/value_rules.h"
#include "controls/cp932_entry.h"
#include "controls/entry_keys.h"
#include "controls/entry_look.h"
#include "controls/refusal_note.h"

#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"

#include <QKeyEvent>
#include <QValidator>
#include <optional>

namespace lm
{

namespace
{

// Checks every edit the user makes (typing, pasting): the format's conversion, then the byte limit.
class ImTextValidator : public QValidator
{
public:
    explicit ImTextValidator(ImText* owner) : QValidator(owner), owner_(owner) {}
    State validate(QString& input, int& pos) const override
    {
        if (owner_->assigning())
            return Acceptable;
        const std::optional<QString> ruled = owner_->charRuled(input);
        if (!ruled) {
            owner_->noteRefused(owner_->charRefusal());
            return Invalid;
        }
        // The rule replaces a character by one: the caret keeps its place.
        input = *ruled;
        std::optional<QString> conformed = owner_->conformed(input);
        // What a CP932 file will hold, shown as it is typed (〜 becomes ～).
        if (conformed && owner_->Cp932Only())
            conformed = cp932::heldForm(*conformed);
        // A character CP932 lacks would be counted as one byte and written as "?": refused outright.
        if (!conformed) {
            owner_->noteRefused(owner_->formatRefusal());
            return Invalid;
        }
        if (owner_->Cp932Only() && !Cp932_Holds(*conformed)) {
            owner_->noteRefused(Cp932_RefusalText());
            return Invalid;
        }
        if (!owner_->holds(*conformed)) {
            // What was put in (typed or pasted) takes what fits, the text around it kept; a key that adds
            // nothing that fits is refused. The line edit holds the edited text already: what it held
            // before is the last text it took.
            // The caret stands where what was put in ends, while the conforming kept the text's length.
            const std::optional<EntryFit> fit = Entry_FitPut(
                owner_->heldText(), *conformed, [this](const QString& text) { return owner_->holds(text); },
                conformed->size() == input.size() ? pos : -1);
            if (!fit) {
                owner_->noteRefused(Entry_FullText());
                return Invalid;
            }
            owner_->noteCut(fit->cut);
            input = fit->text;
            pos = fit->pos;
            return Acceptable;
        }
        if (*conformed != input) {
            pos = qMin(pos, int(conformed->size()));
            input = *conformed;
        }
        return Acceptable;
    }

private:
    ImText* owner_;
};

} // namespace

std::optional<QString> ImText_Conform(const QString& format, const QString& typed)
{
    if (format == QStringLiteral("Ｚ"))
        return vb::StrConv(typed, vb::vbWide);
    const bool digits = format == QStringLiteral("9");
    const bool digitsLetters = format == QStringLiteral("9A");
    if (!digits && !digitsLetters)
        return typed;
    QString out = vb::StrConv(typed, vb::vbNarrow);
    if (digitsLetters)
        out = out.toUpper();
    for (QChar c : out) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = c >= u'A' && c <= u'Z';
        if (!digit && !(digitsLetters && letter))
            return std::nullopt;
    }
    return out;
}

ImText::ImText(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new ImTextValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        held_ = text();
        if (userEditing_) {
            edited_ = true;
        } else {
            edited_ = false;
            programText_ = text();
        }
        Q_EMIT Changing();
        Q_EMIT Change();
    });
}

void ImText::setMaxLength(int bytes)
{
    maxBytes_ = qMax(0, bytes);
    if (maxBytes_ > 0 && cp932::byteLength(text()) > maxBytes_)
        setText(text());
}

void ImText::setMaxChars(int chars)
{
    maxChars_ = qMax(0, chars);
    if (maxChars_ > 0 && text().size() > maxChars_)
        setText(text());
}

bool ImText::holds(const QString& text) const
{
    return (maxBytes_ <= 0 || cp932::byteLength(text) <= maxBytes_) &&
           (maxChars_ <= 0 || text.size() <= maxChars_);
}

void ImText::noteCut(int left)
{
    Entry_SayCut(this, left, QStringLiteral("この欄(%1まで印字)").arg(Text_RoomWords(maxChars_, maxBytes_)));
}

void ImText::setFormat(const QString& format)
{
    format_ = format;
}

std::optional<QString> ImText::conformed(const QString& typed) const
{
    return conform_ ? conform_(typed) : ImText_Conform(format_, typed);
}

ImText::CharRule ImText_NarrowingRule(ImText::CharRule rule)
{
    return [rule = std::move(rule)](const QString& before, QChar c) {
        return Char_TakenOrNarrowed(c, [&](QChar k) { return rule(before, k); });
    };
}

std::optional<QString> ImText::charRuled(const QString& input) const
{
    if (!charRule_)
        return input;
    // What was put in: the part between what the edit left of the text before it at its head and tail.
    const QString& old = held_;
    qsizetype head = 0;
    while (head < old.size() && head < input.size() && old[head] == input[head])
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < input.size() - head &&
           old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const QString after = input.right(tail);
    QString out = input.left(head);
    for (QChar c : input.mid(head, input.size() - head - tail)) {
        const std::optional<QChar> taken = charRule_(out + after, c);
        if (!taken)
            return std::nullopt;
        out += *taken;
    }
    return out + after;
}

QString ImText::formatRefusal() const
{
    if (!refusalText_.isEmpty() || conform_)
        return refusalText_;
    if (format_ == QStringLiteral("9"))
        return ValueRule_DigitsRefusal();
    if (format_ == QStringLiteral("9A"))
        return QStringLiteral("この欄には数字と英字だけが入ります｡");
    return {};
}

void ImText::setText(const QString& text)
{
    // The line edit runs its validator on assignments too; the format applies to typing only.
    assigning_ = true;
    QString held = maxBytes_ > 0 ? cp932::leftBytes(text, maxBytes_) : text;
    if (maxChars_ > 0 && held.size() > maxChars_)
        held = held.left(maxChars_);
    QLineEdit::setText(held);
    assigning_ = false;
    edited_ = false;
    programText_ = this->text();
}

// An edit by the user's keys or input method: marks the text as typed and beeps when the control
// refused what was typed (past the byte limit, outside the format) instead of dropping it silently.
template <class Edit> void ImText::userEdit(Edit&& edit)
{
    refused_ = false;
    userEditing_ = true;
    const QString before = text();
    edit();
    userEditing_ = false;
    if (refused_ && !isReadOnly())
        Entry_SayRefused(this, refusedWhy_);
    else if (text() != before)
        RefusalNote_Hide(this);
    refused_ = false;
}

void ImText::focusInEvent(QFocusEvent* event)
{
    // A focus-in the box no longer holds when it is delivered (a rule run on entering handed the focus on,
    // through a list window it opened) starts no caret and no edit: the caret would blink on in a box the
    // clerk has left.
    if (!hasFocus())
        return;
    QLineEdit::focusInEvent(event);
}

void ImText::keyPressEvent(QKeyEvent* event)
{
    if (EnterKey_MovesOnNow(this, event)) {
        focusNextChild();
        return;
    }
    userEdit([&] { QLineEdit::keyPressEvent(event); });
}

void ImText::inputMethodEvent(QInputMethodEvent* event)
{
    userEdit([&] { QLineEdit::inputMethodEvent(event); });
}

QString ImText::Tag() const
{
    // The code-list service keeps a chosen entry's code text in this property of any line edit.
    return property("codeText").toString();
}

void ImText::setTag(const QString& tag)
{
    setProperty("codeText", tag);
}

void ImText::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    EntryLook_Changed(this, event);
}

} // namespace lm
