/*
 * Builds keystroke lists by repeating, typing and joining, and writes such a list back as readable
 * text.
 */
#include "base/screen_request.h"

namespace lm
{

KeySteps Keys_Repeat(KeyStep::Kind kind, int times)
{
    // A negative count gives no keys; cast straight to size_t it would ask for a huge vector.
    return KeySteps(size_t(times > 0 ? times : 0), KeyStep{kind, QChar()});
}

KeySteps Keys_Typed(const QString& text)
{
    KeySteps keys;
    for (QChar ch : text)
        keys.push_back({KeyStep::Char, ch});
    return keys;
}

KeySteps operator+(KeySteps a, const KeySteps& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

KeySteps Keys_MonthDayBehindEra(const QString& monthDay)
{
    return Keys_Repeat(KeyStep::Right, 3) + Keys_Typed(monthDay) + Keys_Repeat(KeyStep::Home) +
           Keys_Repeat(KeyStep::Right, 2);
}

QString Keys_Text(const KeySteps& keys)
{
    // Indexed by KeyStep::Kind, so the order must match it; Char has no word here and is handled
    // before the lookup.
    static const char* const words[] = {"TAB", "ENTER", "HOME", "RIGHT"};
    QString text;
    for (size_t i = 0; i < keys.size();) {
        const KeyStep& k = keys[i];
        if (k.kind == KeyStep::Char) {
            text += k.ch;
            ++i;
            continue;
        }
        // Measures the run of equal keys: month and day "0401" behind an era come out as {RIGHT
        // 3}0401{HOME}{RIGHT 2}.
        size_t n = 1;
        while (i + n < keys.size() && keys[i + n].kind == k.kind)
            ++n;
        text += u'{' + QString::fromLatin1(words[k.kind]);
        if (n > 1)
            text += u' ' + QString::number(n);
        text += u'}';
        i += n;
    }
    return text;
}

} // namespace lm
