#pragma once
// Text-entry control: a byte limit counted in CP932 (a full-width character counts two) and a character
// limit (a paste longer than the box takes what fits and says what was cut), an input format
// ("9" digits, "9A" digits and capital letters, "Ｚ" full-width characters, empty: anything), only
// characters CP932 holds, and a Tag text. Change fires whenever the text really changes, by typing or by the
// program's assignment.

#include <QLineEdit>
#include <functional>
#include <optional>

namespace lm
{

class ImText : public QLineEdit
{
    Q_OBJECT
public:
    explicit ImText(QWidget* parent = nullptr);

    // Maximum length in CP932 bytes; 0: no limit.
    int MaxLength() const { return maxBytes_; }
    void setMaxLength(int bytes);
    // Maximum length in characters, beside the byte limit; 0: no limit.
    int MaxChars() const { return maxChars_; }
    void setMaxChars(int chars);
    // Whether the text keeps within both limits.
    bool holds(const QString& text) const;
    QString Format() const { return format_; }
    void setFormat(const QString& format);
    // A screen's own rule in place of the format: what the field takes of a typed text, nothing to refuse
    // it (the typing beeps).
    using Conform = std::function<std::optional<QString>(const QString& typed)>;
    void setConform(Conform conform) { conform_ = std::move(conform); }
    std::optional<QString> conformed(const QString& typed) const;
    // A screen's rule for each character put in, typed or pasted (a paste is judged as if typed character
    // by character, so that a rule a screen keeps for its keys also holds what reaches the box otherwise):
    // the character taken, maybe replaced, or nothing to refuse the whole edit with `refusal` said under the
    // box. `before` is the text with what was put in so far.
    using CharRule = std::function<std::optional<QChar>(const QString& before, QChar c)>;
    void setCharRule(CharRule rule, const QString& refusal)
    {
        charRule_ = std::move(rule);
        charRefusal_ = refusal;
    }
    // What the box takes of an edited text by its character rule (the text itself without one).
    std::optional<QString> charRuled(const QString& input) const;
    QString charRefusal() const { return charRefusal_; }
    // What the note under the box says when the rule (or the format) refuses an edit: what the box takes.
    // Empty: the format's own words, or for a screen's rule only the beep.
    void setRefusalText(const QString& text) { refusalText_ = text; }

    // The program's assignment: cut to the byte limit, not filtered by the format.
    void setText(const QString& text);
    QString Text() const { return text(); }
    bool assigning() const { return assigning_; }

    // Free text of the program (code fields keep their code here; the code-list service writes it).
    QString Tag() const;
    void setTag(const QString& tag);

    // The user has typed into the field since the program last set its text, which ProgramText holds
    // (code fields take typed text only as a name to look up, and give the program's text back otherwise).
    bool Edited() const { return edited_; }
    QString ProgramText() const { return programText_; }

    // Whether the field takes only characters CP932 holds (on unless switched off): its value goes into the
    // program's CP932 files (settings, exchange files, the e-JIBAI file, exports), and a character CP932
    // lacks is refused where it is typed, with a beep.
    bool Cp932Only() const { return cp932Only_; }
    void setCp932Only(bool on) { cp932Only_ = on; }

    // The drop-down of the control's kind (switched off by the site settings).
    bool DropDownEnabled() const { return dropDownEnabled_; }
    void setDropDownEnabled(bool enabled) { dropDownEnabled_ = enabled; }

    // Called by the control's check of an edit it refuses (a character past the byte limit or outside
    // the format): the typing that caused it beeps, and `why` shows under the box (Entry_SayRefused).
    void noteRefused(const QString& why)
    {
        refused_ = true;
        refusedWhy_ = why;
    }
    // Why the format or the screen's rule refuses an edit.
    QString formatRefusal() const;
    // Called by that check when a paste (or an input method's text) was longer than the box takes: the box
    // took its head and says on the status line, and in its tip, how much was cut.
    void noteCut(int left);
    // The text the box took last (its text before an edit that its check is judging).
    QString heldText() const { return held_; }

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    template <class Edit> void userEdit(Edit&& edit);

    int maxBytes_ = 0;
    int maxChars_ = 0;
    QString format_;
    Conform conform_;
    CharRule charRule_;
    QString charRefusal_;
    bool dropDownEnabled_ = true;
    bool cp932Only_ = true;
    bool assigning_ = false;
    bool userEditing_ = false;
    bool edited_ = false;
    bool refused_ = false;
    QString refusedWhy_;
    QString refusalText_;
    QString programText_;
    QString held_;
};

// Typed text in the form a format asks for: full-width digits and letters narrowed for "9" and "9A",
// letters capitalised for "9A", everything widened for "Ｚ". Nothing when a character is not allowed.
std::optional<QString> ImText_Conform(const QString& format, const QString& typed);
// A screen's key rule as a box's character rule: a full-width character the rule refuses is taken narrowed
// when the narrow one passes (full-width digits typed or pasted into a box of digits), typed or pasted.
ImText::CharRule ImText_NarrowingRule(ImText::CharRule rule);

} // namespace lm
