#pragma once
// What a screen's rules ask of the screen: a control to take the focus or to drop its list, a beep,
// keystrokes to the focused control. The rules run without widgets and name a control by the
// screen's own enumeration of its control arrays and the index in the array, so that a control the
// screen does not have cannot be named; the screen base applies the request (lmstool/ui/screen.h).
//
// A screen declares its arrays as an enumeration and a table of their names, in the order of the
// enumeration, through which ControlArray_Name finds the name (by argument-dependent lookup):
//
//     enum class DoitControl { imText1, imDate1, ImText3 };
//     inline constexpr ControlArrayNames<3> kDoitControlNames{{{"imText1"}, {"imDate1"}, {"ImText3", true}}};
//     inline ControlArrayName ControlArray_Name(DoitControl a) { return kDoitControlNames[size_t(a)]; }

#include <QChar>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

namespace lm
{

// The name of a control array as the screen's widgets carry it; a single control (no array) is shown
// without an index.
struct ControlArrayName {
    const char* name = "";
    bool single = false;
};
template <size_t N> using ControlArrayNames = std::array<ControlArrayName, N>;

// One control of a screen: its array and its index there (0 for a single control).
template <class Array> struct Control {
    Array array{};
    int index = 0;
    friend bool operator==(const Control&, const Control&) = default;
};

// The control as the screen's arrays number it, for messages and test output: "imText1(4)", "ImText3".
template <class Array> QString Control_Text(const Control<Array>& c)
{
    const ControlArrayName n = ControlArray_Name(c.array);
    const QString name = QString::fromLatin1(n.name);
    return n.single ? name : name + u'(' + QString::number(c.index) + u')';
}
// Empty when no control is named.
template <class Array> QString Control_Text(const std::optional<Control<Array>>& c)
{
    return c ? Control_Text(*c) : QString();
}

// A keystroke sent to the focused control: Tab (a choice of several buttons is passed as a whole), Enter,
// Home, Right, or a typed character.
struct KeyStep {
    enum Kind { Tab, Enter, Home, Right, Char };
    Kind kind = Tab;
    QChar ch;
    friend bool operator==(const KeyStep&, const KeyStep&) = default;
};
using KeySteps = std::vector<KeyStep>;

// `times` presses of one key.
KeySteps Keys_Repeat(KeyStep::Kind kind, int times = 1);
// The characters of `text`, one keystroke each.
KeySteps Keys_Typed(const QString& text);
KeySteps operator+(KeySteps a, const KeySteps& b);
// A month and day ("0401") typed into a date behind its era letter, the caret left in the year: Right 3,
// the four digits, Home, Right 2.
KeySteps Keys_MonthDayBehindEra(const QString& monthDay);
// The keystrokes as text, for messages and test output: each key's word in braces (TAB, ENTER, HOME,
// RIGHT; a run of one key with its count after a space) and the typed characters as they are.
QString Keys_Text(const KeySteps& keys);

// What the rules ask of the screen after an event, applied (and cleared) by the screen in this order:
// the clearing of its entry fields, the reload of what it shows from the store, the beep, the focus, the
// keystrokes to the control that has it, the list to drop down. What a clear or a reload shows is the
// screen's own (Screen::clearEntries, Screen::reloadShown), from its state.
template <class Array> struct ScreenRequest {
    std::optional<Control<Array>> focus;
    std::optional<Control<Array>> dropDown;
    KeySteps keys;
    bool beep = false;
    bool clear = false;  // the entry fields show nothing again
    bool reload = false; // what the screen shows is read again (a write or a look-up changed it)
    friend bool operator==(const ScreenRequest&, const ScreenRequest&) = default;
};

template <class Array> void PrintTo(const Control<Array>& c, std::ostream* os)
{
    *os << Control_Text(c).toStdString();
}
inline void PrintTo(const KeyStep& k, std::ostream* os)
{
    *os << Keys_Text({k}).toStdString();
}

} // namespace lm
