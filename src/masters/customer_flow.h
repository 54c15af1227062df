#pragma once
// The customer master screen's state as plain values, and its commands as flows over it: the repair at
// opening, the list's load and its empty-list notice, the find by registration number, 変更, 指定削除,
// 一括削除 and the search panel's OK. Their questions and messages go through the prompter; each returns
// what the screen is to do next.

#include "base/screen_outcome.h"
#include "masters/customer_delete.h"
#include "masters/customer_list.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::masters
{

// What the customer master screen holds besides its controls; the controls' values are copied in before
// a command runs.
struct UserMstSnapshot {
    QVector<CustomerPeriod> periods;
    QVector<CustomerRow> rows;
    CustomerOrder order = CustomerOrder::Registration;
    bool firstActivate = true;
    bool listUnfiltered = true;
    int period = -1;              // the period entry chosen
    int current = -1;             // the grid's row
    std::array<QString, 4> plate; // office, class, kana and serial fields
    CustomerEdit detail;          // the nine columns as the detail fields show them
    bool searchOpen = false;      // the search panel is shown
    CustomerSearch searchEntry;   // the search panel's conditions as its fields show them
    // What a reload of the list shows, taken by the reload: a period entry to choose (the list is read
    // again only when it is another than the chosen one), then the rows a search selects; without either
    // the chosen period's rows again.
    std::optional<int> choosePeriod;
    std::optional<CustomerQuery> search;
};

// The nine columns of the current row, or none without one.
CustomerEdit UserMst_Listed(const UserMstSnapshot& s);
// The detail fields differ from the customer of the current row.
bool UserMst_Unsaved(const UserMstSnapshot& s);

// The repair at opening: every row gets its registration number and reception dates. Nothing when done;
// when the store could not be opened or repaired, its message and the end of the screen.
std::optional<ScreenOutcome<>> CustomerFlow_Repair();

// Reads the rows the query selects into the snapshot; an unreadable store leaves the list empty after its
// message.
void CustomerFlow_Load(UserMstSnapshot& s, const CustomerQuery& query);
// The notice that no row matched; true when the search conditions are to be cleared (a filtered list).
bool CustomerFlow_SayEmpty(const UserMstSnapshot& s);

// The customer master's fields a find puts the focus in: the plate's office (0) and serial (3).
enum class UserMstControl { imText1 };
inline constexpr ControlArrayNames<1> kUserMstControlNames{{{"imText1"}}};
inline ControlArrayName ControlArray_Name(UserMstControl a)
{
    return kUserMstControlNames[size_t(a)];
}

// The vehicle of the plate fields in the list: a plate that makes no registration number puts the focus in
// the field to mend (`outcome`), the office when it is empty, else the serial.
struct CustomerFound {
    ScreenOutcome<UserMstControl> outcome{};
    int row = -1;            // its position, -1 after the message
    bool toFirstRow = false; // the list goes back to its first row
    QString carId{};         // the vehicle of the plate fields (display form); empty when they make none
};
CustomerFound CustomerFlow_Find(const UserMstSnapshot& s, const QString& title);

// What 変更 and 指定削除 leave: the screen closes when the store failed; it stays with the typed fields when
// nothing was written (not found, answered No, locked or refused), and reads the list again when the row
// was stored or deleted (`written`).
struct CustomerOutcome {
    CustomerFound found;
    ScreenOutcome<> outcome{};
    bool written = false;
};
// The screen shows what the find came to before the command asks about the vehicle found.
using CustomerShowFound = std::function<void(const CustomerFound&)>;
// 変更 of the found customer's nine columns after its question; refused when another workstation changed
// one of them or deleted the row since the list was read.
CustomerOutcome CustomerFlow_Change(const UserMstSnapshot& s, const QString& title,
                                    const CustomerShowFound& showFound = {});
// 指定削除 of the found vehicle with its whole history after its question.
CustomerOutcome CustomerFlow_Delete(const UserMstSnapshot& s, const QString& title,
                                    const CustomerShowFound& showFound = {});

// What 一括削除 needs from the screen while it runs: told before and after the run, and each status line.
struct BulkDeletePorts {
    std::function<void(bool running)> running;
    std::function<void(const QString&)> status;
};
// 一括削除 of the listed vehicles of an old period after its two questions, with its report. Nothing
// happens when it is not run; after the run the list is read again: the same period when rows are left,
// else the whole list.
ScreenOutcome<> CustomerFlow_BulkDelete(UserMstSnapshot& s, const QString& title,
                                        const BulkDeletePorts& ports);

// The search panel's OK (the screen stays in every case): with nothing to search the panel closes, and a
// filtered list shows the whole list again; else, in a filtered list, the panel stays when the clerk keeps
// the filtered list, or the whole list is chosen again first; then the panel closes and the list shows
// what the conditions select.
ScreenOutcome<> CustomerFlow_Search(UserMstSnapshot& s, const CustomerSearch& search);

} // namespace lm::masters
