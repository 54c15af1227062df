#pragma once
// Time-entry control: a time of day or nothing, shown in its display format ("AMPMhh時nn分": AM or PM and
// the twelve-hour clock) and as "hh:nn" while it is edited. A and P switch the value to the morning or
// the afternoon. Change fires whenever the value really changes, by typing or by the program's assignment.

#include <QLineEdit>
#include <QTime>
#include <QVariant>
#include <optional>

namespace lm
{

class ImTime : public QLineEdit
{
    Q_OBJECT
public:
    explicit ImTime(QWidget* parent = nullptr);

    // QTime, or a null QVariant for no time.
    QVariant Value() const;
    // A QTime, QDateTime, OLE serial (its time part) or "hh:nn" text; anything else empties the control.
    void setValue(const QVariant& value);
    QString DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& pattern);

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void storeValue(std::optional<QTime> t);
    void commitText();
    void render();

    std::optional<QTime> value_;
    QString displayFormat_ = QStringLiteral("AMPMhh時nn分");
    bool takenOnLeaving_ = false; // what was typed taken at this leaving already, before the screen's rule
};

// Typed time text: "h:nn", "hh:nn", "hnn" or "hhnn" (full-width digits too). Nothing for anything else.
std::optional<QTime> ImTime_Parse(const QString& text);
// A time in a display pattern: "AMPM" becomes AM or PM, "hh" the hour of the twelve-hour clock while
// "AMPM" is in the pattern (else of the day), "nn" the minute, "ss" the second; other characters stay.
QString ImTime_Format(const QTime& time, const QString& pattern);

} // namespace lm
