#pragma once
// The address master's commands as flows over its state and the boxes: the jurisdictions of the code set,
// a jurisdiction's database opened, and the four buttons (登録, 削除, コード->>住所, 住所->>コード) with
// their checks and messages. Every message goes through the prompter; the screen applies the outcome.

#include "base/screen_outcome.h"
#include "masters/address_codes.h"

#include <functional>
#include <optional>

namespace lm::masters
{

// The jurisdictions offered for the code set into `out`: nothing when they were read; when they cannot be
// read, said, and the end of the screen.
std::optional<ScreenOutcome<>> Address_ListJurisdictions(const QString& prefix, QStringList& out);
// The database of `jurisdiction` made sure of; false (said) when it cannot be opened.
bool Address_OpenJurisdiction(AdrState& state, const QString& jurisdiction);
// A failed check said under `title`.
void AdrCheck_Tell(const AdrCheck& check, const QString& title);

// The controls the address master's rules put the focus in: the seven boxes imText1(0-6) and the
// jurisdiction's list CSComboBox2.
enum class AdrControl { imText1, CSComboBox2 };
inline constexpr ControlArrayNames<2> kAdrControlNames{{{"imText1"}, {"CSComboBox2", true}}};
inline ControlArrayName ControlArray_Name(AdrControl a)
{
    return kAdrControlNames[size_t(a)];
}
// The outcome that moves the focus to box `box` of a check (0-6 a box, 7 the jurisdiction's list; -1 none).
ScreenOutcome<AdrControl> AdrBox_Focus(int box);

// What the screen does after a button: the boxes kept as stored (closing asks nothing), the lists of the
// jurisdiction shown at the boxes' address, the next row of a row entry started, the towns read again, and
// its outcome (the focus moved).
struct AdrOutcome {
    bool saved = false;
    bool sync = false;
    bool nextRow = false;
    bool towns = false;
    ScreenOutcome<AdrControl> outcome{};
    bool operator==(const AdrOutcome&) const = default;
};
// Button 0 登録, 1 削除, 2 コード->>住所, 3 住所->>コード over the boxes `b` and the jurisdiction shown;
// `showBoxes` shows the boxes where the command has them shown (a deletion before its question).
AdrOutcome AddressFlow_Command(AdrState& state, int index, AdrBoxes& b, QString& jurisdiction,
                               int cityCodeDigits, const std::function<void(const AdrBoxes&)>& showBoxes);

} // namespace lm::masters
