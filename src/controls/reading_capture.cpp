/*
 * Follows an input method's composition to recover the kana typed before conversion.
 * ReadingCapture filters its field's events and passes each preedit and commit text to its
 * tracker, which returns a reading only on a commit. The tracker remembers earlier events, so it
 * must get them in order.
 */
#include "controls/reading_capture.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QWidget>

namespace lm
{

bool Text_IsKana(const QString& text)
{
    bool kana = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Blanks are skipped without counting as kana, so a text of blanks alone gives false.
        if (u == u' ' || u == u'\u3000')
            continue;
        const bool hiragana = u >= 0x3041 && u <= 0x309F;
        const bool katakana = u >= 0x30A0 && u <= 0x30FF; // with ー and the middle dot
        const bool narrow = u >= 0xFF65 && u <= 0xFF9F;
        if (!hiragana && !katakana && !narrow)
            return false;
        kana = true;
    }
    return kana;
}

QString ReadingTracker::feed(const QString& preedit, const QString& commit)
{
    if (!commit.isEmpty()) {
        // Preedit きょうと, then 京都, then a commit of 京都 hands on きょうと; a commit of 京都 with nothing
        // kept gives an empty text.
        QString reading = reading_.isEmpty() && Text_IsKana(commit) ? commit : reading_;
        reading_.clear();
        if (Text_IsKana(preedit))
            reading_ = preedit; // the next piece is already being typed
        return reading;
    }
    if (preedit.isEmpty())
        reading_.clear();
    else if (Text_IsKana(preedit))
        reading_ = preedit;
    // Other preedit text is the candidate of the conversion: the kana typed before it stay the reading.
    return QString();
}

ReadingCapture::ReadingCapture(QWidget* field, std::function<void(const QString&)> onReading)
    : QObject(field), onReading_(std::move(onReading))
{
    field->installEventFilter(this);
}

bool ReadingCapture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString reading = tracker_.feed(im->preeditString(), im->commitString());
        if (!reading.isEmpty() && onReading_)
            onReading_(reading);
    }
    // The base class returns false, so the field still receives the event.
    return QObject::eventFilter(watched, event);
}

} // namespace lm
