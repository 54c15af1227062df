#pragma once
// The reading of converted input: the kana an input method showed while the user typed, handed on when
// the converted text is committed into a field. Name fields whose kana line fills itself use it.

#include <QObject>
#include <QString>
#include <functional>

class QInputMethodEvent;
class QWidget;

namespace lm
{

// The reading state of one field, fed with the field's input-method events. The reading is the last
// preedit text that was all kana (what the user typed before converting it); a commit hands it on and
// starts anew. A commit of kana typed without conversion is its own reading; a conversion the user
// abandoned (an event with neither preedit nor commit) forgets the reading.
class ReadingTracker
{
public:
    // The reading to hand on for this event, or an empty text.
    QString feed(const QString& preedit, const QString& commit);

private:
    QString reading_;
};

// True when the text is not empty and holds only kana (hiragana, katakana full- or half-width, the
// prolonged sound mark and blanks).
bool Text_IsKana(const QString& text);

// Watches a field's input-method events and calls `onReading` with the reading of each committed
// conversion. Owned by the field.
class ReadingCapture : public QObject
{
    Q_OBJECT
public:
    ReadingCapture(QWidget* field, std::function<void(const QString&)> onReading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadingTracker tracker_;
    std::function<void(const QString&)> onReading_;
};

} // namespace lm
