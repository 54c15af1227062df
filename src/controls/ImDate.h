#pragma once
// Date-entry control: holds a date or nothing, shows it in its display format (era patterns such as
// "gggee年mm月dd日") and in its edit format while it has the focus, reads typed era or Western text, maps
// kana keystrokes to the letters and digits of their keys, and starts an empty field in the 令和 era.
// Change fires whenever the value really changes, by typing or by the program's assignment. Typed text
// becomes the value when the field is left or Enter is pressed; text that is no date (an impossible day or
// month) is refused: Enter, Tab or a click elsewhere keep it in the field to be corrected, with a beep and a
// note beside the field that says why. Until the clerk edits it (Backspace, Delete, the arrow keys, Home,
// End, select-all or a click into the field), the refused field takes no typing and no paste, so that
// what was meant for the next field is not added to the date. A paste that is no date text is refused.
// While the field holds text that is no date, nothing else of its window acts: a click on a command
// button, the menu bar or another field, a function key, Esc and a menu's shortcut are refused as leaving
// is, so that no command runs on the date the field had before.

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <optional>

class QCalendarWidget;
class QLabel;

namespace lm
{

class ImDate : public QLineEdit
{
    Q_OBJECT
public:
    explicit ImDate(QWidget* parent = nullptr);
    ~ImDate() override;

    // QDate, or a null QVariant for no date.
    QVariant Value() const;
    // The date shown; an invalid QDate for no date.
    QDate date() const { return value_; }
    // A QDate, QDateTime, OLE serial or date text; anything that is no date empties the control.
    void setValue(const QVariant& value);
    // The text shown; assigning text reads it as a date (era or Western) like typed text.
    QString Text() const { return text(); }
    void assignText(const QString& text);

    QString DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& pattern);
    // Pattern while editing; empty: the display format.
    QString Format() const { return format_; }
    void setFormat(const QString& pattern);
    // Calendar drop-down (F4 or Alt+Down).
    bool DropDownEnabled() const { return dropDownEnabled_; }
    void setDropDownEnabled(bool enabled) { dropDownEnabled_ = enabled; }
    // The open calendar, or nullptr.
    QCalendarWidget* dropDown() const { return calendar_; }
    // What the note beside a refused field says; empty: that the text is no date, and the field's help
    // (its tool tip) under it.
    void setRefusalText(const QString& text) { refusalText_ = text; }
    // The note shown while a refused date is being corrected, or nullptr.
    QLabel* refusalNote() const;
    // The program's text: shown as it stands, not read as typing.
    void setText(const QString& text);

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();
    // The field was left (not for a popup or another window taking the focus for a while), edited or not.
    void LostFocus();
    // The drop-down calendar closed, a date picked or not; the field has the focus again, and an empty
    // field starts in the 令和 era as on entry.
    void CloseUp();
    // Text that is no date was refused (leaving the field, Enter, or typing into the refused field).
    void Refused();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab leave only a date or an emptied field.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class DateTyping;
    // Whether an edit that turns the field's text into `input` is taken (the validator's answer); an era
    // letter put in behind the field's own takes its place in `input`, the caret `pos` with it.
    bool takesEdit(QString& input, int& pos);
    // A refusal said: the beep, the note beside the field, the signal.
    void sayRefused();
    void hideNote();
    void storeValue(const std::optional<QDate>& date);
    void commitText();
    QVariant typedDate() const;
    // Typed text that reads as no date (more than the era letter the field starts with).
    bool typedNoDate() const;
    // Text that is no date keeps the field: a beep, the text stays to be corrected. True when refused.
    bool refuseLeaving();
    // The focus taken back once what took it has settled.
    void takeFocusBack();
    // The edit ends as the field is left: what was typed taken, shown in the display format.
    void endEdit();
    void render();
    void openDropDown();
    void dropDownClosed();
    QString editFormat() const { return format_.isEmpty() ? displayFormat_ : format_; }

    QDate value_; // invalid: no date
    // The day form of every screen (controls/date_forms.h); a field of another kind is given its own.
    QString displayFormat_;
    QString format_ = QStringLiteral("gee.mm.dd");
    bool dropDownEnabled_ = true;
    bool editing_ = false; // focused for an edit (kept while a popup or another window is in front)
    QCalendarWidget* calendar_ = nullptr;
    // Refused and not yet edited: typing and pastes are not taken.
    bool held_ = false;
    bool setting_ = false; // the program is setting the text
    QString shown_;        // the text as last taken, what an edit is judged against
    QString refusalText_;
};

// Puts an empty date control into the 令和 era (the era letter typed at the start, ready for the year);
// a control that holds a date or shows text is left alone. Date controls call it when they get the focus.
void ImDate_DefaultEra(ImDate& control);

} // namespace lm
