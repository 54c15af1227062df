#pragma once
// The set-pattern screen's state as plain values, and its two writing commands as flows over it: 登録 of the
// pattern shown (its checks and questions, the write inside one transaction that re-reads the stored
// pattern first, and the question whether to go on) and 削除 of the chosen pattern. The questions go
// through the prompter; the screen applies the outcome (the parts tab, closing, the cleared pattern).

#include "base/screen_outcome.h"
#include "masters/master_rows.h"
#include "masters/set_pattern_rules.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::masters
{

// What the set-pattern screen holds besides its controls.
struct SetMstSnapshot {
    int formMode = 0;       // 0 the master screen, 1 the unattended conversion of every pattern
    int category = 0;       // the chosen category's code
    QString categoryLetter; // its key letter (P, T, B, h)
    QString categoryName;   // its name, for the titles
    bool existing = false;  // a stored pattern is chosen (else a new one is typed)
    QString name;           // the typed or chosen pattern name
    int loadedIndex = -1;   // the category entry whose style is loaded
    bool firstActivate = true;
    bool categoryBusy = false;
    bool patternBusy = false;
    SetStyle style;
    QVector<PartLink> links;             // the linked parts of the category
    std::array<QString, 4> marks;        // the mark codes of the four groups
    std::array<QVector<bool>, 4> yellow; // the selected hotspots of each group
    int currentGroup = 0, previousGroup = 0;
    std::array<QVector<SetItemRow>, 2> rows;  // the selected works and parts
    SetRec loaded;                            // the pattern shown, as it was stored when it was loaded
    std::optional<SetEntries> shownEntries;   // as last stored or started (none: nothing to lose)
    std::array<QVector<MasterRow>, 2> master; // the work and parts master lists
    std::array<int, 2> masterTablePos{-1, -1};
    std::array<QString, 2> sortColumn;
    std::array<bool, 2> searchOpen{};
    std::array<bool, 4> selectAllNext{true, true, true, true};
};

// What the clerk has set in the snapshot, for the comparison with what was shown as stored.
SetEntries SetMst_Entries(const SetMstSnapshot& s);

// Loads the pattern of the name chosen into the snapshot: as stored (`loaded`), its marks fitted to the
// edition's style, its works and parts. Nothing when loaded; when it could not be read or fitted, the
// message said, and the outcome ends the screen.
std::optional<ScreenOutcome<>> SetFlow_LoadPattern(SetMstSnapshot& s);

// The settings the two commands read.
struct SetFlowSettings {
    int formMode = 0;     // 0 the master screen, 1 the unattended conversion
    int handheldType = 0; // the handheld terminal in use (1, 3 and 4 carry patterns)
    bool partsHandwritten = false;
    int kirokuboKind = 0;
};
SetFlowSettings SetFlowSettings_Current(int formMode);

// What 登録 leaves: the screen closes when the clerk is done after the store, or when the store failed; it
// stays when the pattern was refused or the clerk answered No (what is on the screen stays), or when too
// few parts are chosen (`showParts`: the parts tab is shown); `stored` when the pattern was written.
struct SetRegisterFinish {
    ScreenOutcome<> outcome{};
    bool stored = false;
    bool showParts = false;
};
// 登録: the parts count check, the handheld question for a stored pattern, the question before a new
// pattern replaces one of its name, then the write, refused when another workstation changed or deleted the
// pattern since it was loaded, or stored a new one under the name meanwhile.
SetRegisterFinish SetFlow_Register(const SetMstSnapshot& s, const SetFlowSettings& settings);

// What 削除 leaves: the screen closes when the delete failed; it stays with nothing deleted (answered No,
// or locked), or starts a new pattern when `deleted`.
struct SetDeleteFinish {
    ScreenOutcome<> outcome{};
    bool deleted = false;
};
// 削除 of the chosen pattern after its question (with the handheld notice where patterns are carried).
SetDeleteFinish SetFlow_Delete(const SetMstSnapshot& s, const SetFlowSettings& settings);

// Asks for a part's quantity (title, initial value); nothing when cancelled.
using SetAskQuantity = std::function<std::optional<double>(const QString& title, double start)>;
// The set-pattern screen's controls a command puts the focus in: the selected lists and the master lists
// (by kind: 0 works, 1 parts).
enum class SetMstControl { TDBGrid1, TDBGrid2 };
inline constexpr ControlArrayNames<2> kSetMstControlNames{{{"TDBGrid1"}, {"TDBGrid2"}}};
inline ControlArrayName ControlArray_Name(SetMstControl a)
{
    return kSetMstControlNames[size_t(a)];
}

// What an item added from a master list leaves: the master list takes the focus once the item was refused
// (the list is full or holds it, or the clerk gave up) or added; with no master row chosen nothing happens.
// Added, the selected list shows its rows again standing on the new one (`listRow`), and the accept hotspot
// whose mark the linked part set shows it (`markPosition`).
struct SetAdded {
    ScreenOutcome<SetMstControl> outcome{};
    std::optional<int> listRow{};
    std::optional<int> markPosition{};
};
// The master row `at` of kind `kind` (0 works, 1 parts) added to its selected list: refused when the list
// holds 30 or an item of that name; a part from another category's linked table only after the clerk's OK,
// and each part with the quantity asked for. A part of the category's linked table sets its mark.
SetAdded SetFlow_AddItem(SetMstSnapshot& s, int kind, int at, const QString& table,
                         const QString& tableDescription, const SetAskQuantity& askQuantity);

// What a mark chosen in the palette changed, for the screen to show: the hotspots given the mark (no longer
// selected), and when linked parts were added or removed the parts list's row to stand on (the last part
// added; -1 none).
struct SetMarked {
    QVector<int> marked;
    std::optional<int> partsRow;
};
// Gives the mark to the selected hotspots of the current group; on the accept group (but for the regional
// sheet) each mark adds or removes its linked part. `show` shows what changed; then the parts the marks
// added are said (nothing when none was).
void SetFlow_MarkChosen(SetMstSnapshot& s, QChar code, bool regionalSheet,
                        const std::function<void(const SetMarked&)>& show);

// The category handed over by the equipment screen has patterns (the two-wheelers have none, nor the
// trailer before the 2007 edition); false after its message.
bool SetFlow_CategoryOffered(int code, int kirokuboVersion);
// The record-sheet style of the category could be read; false after its message (on the master screen;
// the conversion goes on silently).
bool SetFlow_StyleRead(const SetStyleResult& r, int formMode);
// The record-sheet style of category `code` into `out`: nothing when read; else (after its message on the
// master screen) the outcome, which ends the master screen and leaves the conversion going on.
std::optional<ScreenOutcome<>> SetFlow_LoadStyle(int code, int version, int kind, bool wordMode,
                                                 const QString& bmpDir, const QString& posDir, int formMode,
                                                 SetStyle& out);
// The master tables of the category ("name;description", a record-book table only for its own
// category) from the work (0) and parts (1) master files; none after the database error is reported.
std::optional<std::array<QStringList, 2>> SetFlow_MasterTables(int code, const std::array<QString, 2>& files);
// The parts linked to the category's record-book items that set a mark (BUHIN.ini of `dataDir`), into
// the snapshot.
void SetFlow_LoadLinks(SetMstSnapshot& s, const QString& dataDir, int code);
// Reads the rows of master table `table` of kind `kind` (0 works, 1 parts) whose names contain `nameContains`
// into the snapshot, in the shop's order (the learned priority first where the shop learns). False when the
// table could not be read: at the first activation quietly (the work is marked as stopped), else after its
// message.
bool SetFlow_LoadMaster(SetMstSnapshot& s, int kind, const QString& table, const QString& nameContains);

} // namespace lm::masters
