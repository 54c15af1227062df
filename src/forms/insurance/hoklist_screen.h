#pragma once
// The premium tally screen's values and rules: the settings it reads, its snapshot (the conditions, the
// insurers offered, the tally, the page shown with its fields and texts), the opening, the search, the
// period shifts, the page switch and one plain function per field rule, each returning what the screen
// does next; the sheet the print and the preview draw from it.

#include "base/screen_outcome.h"
#include "forms/insurance/premium_tally.h"
#include "forms/insurance/tally_sheet.h"

#include <QDate>
#include <array>
#include <memory>
#include <optional>

namespace lm::forms
{

struct HokListSettings {
    bool printedOnly = true; // 印字分だけ集計へ反映 = 1
    QString fee = QStringLiteral("1600");
    QString transferFee = QStringLiteral("0");
};
HokListSettings HokListSettings_Load();

struct HokListSnap {
    QVector<TallyInsurer> insurers; // Combo1's entries
    int insurer = -1;               // the entry chosen; -1 none
    QString insurerText;            // the combo's text, as typed
    QString agencyText;             // ImText2: the chosen insurer's four agency lines
    std::optional<QDate> from, to, remit;
    bool autoSearch = false; // SSCheck1
    QString countedCaption;  // SSPanel1
    bool printEnabled = false;
    TallyData tally;
    // What the page shows: the frame caption, ImNumber1(0)-(8) (empty: nothing), whether the totals can
    // be edited, ImText1(0)-(7) and the tally slot of the grid's first line.
    QString frameCaption;
    std::array<std::optional<double>, 9> numbers{};
    bool totalsEnabled = false;
    std::array<QString, kTallyPageTexts> texts{};
    int gridTop = 0;

    const TallyInsurer* chosenInsurer() const
    {
        return insurer >= 0 && insurer < insurers.size() ? &insurers[insurer] : nullptr;
    }
};

// The first activation: the insurers, read through a link of both F保険 tables made for the read (its own
// message when it cannot be made), the counted caption, the transfer fee and the period of the last seven
// days. Nothing when opened; after a reported database failure, the outcome that ends the screen.
std::optional<ScreenOutcome<>> HokList_Open(HokListSnap& s, const HokListSettings& set, const QDate& today);

// 検索: the tally of the conditions, read through a link of its own, shown from page 1. The screen stays,
// or after a reported failure it ends.
ScreenOutcome<> Tally_Search(HokListSnap& s, const HokListSettings& set);
// 消去: no period and no insurer; printing off; the tally stays.
void Conditions_Clear(HokListSnap& s);
// Whether the conditions ask for the automatic search: both dates, an insurer, the switch on.
bool Period_Check(const HokListSnap& s);
// Moves both dates by -1, +1, -7 or +7 days (index 0-3); then the automatic-search check.
bool Period_Shift(HokListSnap& s, int index);
// Shows a page: caption, grid position, page and total fields, the page's texts.
void Page_Show(HokListSnap& s, int page);
// Stores the texts on the screen into the shown page.
void Texts_Store(HokListSnap& s);
// 次のページ (0) and 前のページ (1), wrapping round; nothing before the first search with lines.
void Page_Switch(HokListSnap& s, int index);
// An entry of the insurer list chosen: its agency lines, and the insurer first in every insurer list
// (the list here keeps its order). Then the automatic-search check.
bool Insurer_Choose(HokListSnap& s, int index);
// Leaving the insurer list: a typed text that is exactly an entry's name chooses it.
bool Insurer_Left(HokListSnap& s);
// Leaving the seven-day count (2) or the transfer fee (7) with a value in it.
void Number_Left(HokListSnap& s, int index, const std::optional<double>& value);

// The sheet of the screen's tally, insurer and remittance date.
TallySheet HokList_Sheet(const HokListSnap& s);

} // namespace lm::forms
