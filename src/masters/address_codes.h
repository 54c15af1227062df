#pragma once
// The address master's work on the address-code databases under 住所/: the jurisdictions of a code set,
// the jurisdiction database opened or created from its set's template, the prefecture, city and town lists,
// the town count, the checks of the entry boxes, the two lookups, and the registration and deletion of
// cities and towns with their questions and messages.

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace lm::masters
{

// The entry boxes: 0 都道府県コード, 1 市区郡コード, 2 町村 part (4), 3 小字 part (3), 4 都道府県名, 5
// 市区郡名, 6 町村小字名.
using AdrBoxes = std::array<QString, 7>;

// The code set shown and the jurisdiction database in use.
struct AdrState {
    QString prefix{}; // "" old set, "新" new set
    int viewDigits = 2;
    QString jurisDbName{};
    int entryMode = 0;
    // The boxes as the last lookup filled them (its codes and the names stored then): a name box the clerk
    // left as it showed is no change of that name.
    std::optional<AdrBoxes> shown{};
};

// The jurisdictions offered for the code set (rows of M支局管轄). Throws DaoError.
QStringList Address_Jurisdictions(const QString& prefix);

enum class JurisOpen { Ready, Created, Unsafe, NotOffered, NoTemplate };
// Makes sure the jurisdiction's database exists: a jurisdiction that is not offered, or whose name cannot be
// a file name, creates nothing; a missing one is copied from the set's template (新規.mdb / 新新規.mdb).
// Sets state.jurisDbName on Ready or Created.
JurisOpen Address_JurisdictionEnsure(AdrState& state, const QString& jurisdiction);
// The message for a jurisdiction that cannot be opened ("" for Ready and Created).
QString Address_JurisOpenMessage(JurisOpen result, const QString& jurisdiction);

struct AdrItem {
    QString code, name;
};
// The prefectures of a jurisdiction, the cities of a prefecture and the towns of a city, in code order.
QVector<AdrItem> Address_Prefectures(const AdrState& state, const QString& jurisdiction);
QVector<AdrItem> Address_Cities(const AdrState& state, const QString& prefCode);
QVector<AdrItem> Address_Towns(const AdrState& state, const QString& prefCode, const QString& cityCode);
// "登録件数はn件です" of the town list; nullopt when the database cannot be counted.
std::optional<int> TownCount_Show(const AdrState& state, const QString& prefCode, const QString& cityCode);
QString TownCount_Text(int count);

// A failed check of a button: the message and the box (0-6; 7 the jurisdiction box) that gets the focus.
struct AdrCheck {
    QString message;
    int focus = 0;
};
// The checks of 登録 and コード->>住所; nullopt when they pass. A town code must be 4 + 3 digits: a shorter
// one could never be found again.
std::optional<AdrCheck> Address_CheckRegister(const AdrBoxes& boxes, int viewDigits,
                                              const QString& jurisdiction);
std::optional<AdrCheck> Address_CheckFromCode(const AdrBoxes& boxes, int viewDigits);

// The hidden entry modes: a click on the 市区郡 (2) or 町村小字 (3) heading with Ctrl and Shift held sets
// mode 2 (rows of lookups by code) or 1 (rows of new towns); anything else keeps the mode.
int Address_EntryModeAfterClick(int current, int panel, bool ctrlAndShift);
// Where the focus goes when box `box` is full of digits (0-3) or Enter is pressed in it (0-6): the index of
// the next box, or 10 + a button index.
int Address_NextFocus(int box, bool enter, int entryMode);

// Code to address: looks the code up in the set that the window shows (the city box's length decides it),
// fills boxes 4-6 and the jurisdiction. False with the message shown when the prefecture is unknown.
bool Address_FromCode(AdrState& state, AdrBoxes& boxes, QString& jurisdiction);
// Address to code: looks the names up in the system's code set; fills boxes 0-3 and the jurisdiction.
bool Code_FromAddress(AdrState& state, AdrBoxes& boxes, QString& jurisdiction, int cityCodeDigits);

// Registers the city and town of the boxes after the questions; False when refused, declined or failed. A
// name box left as the last lookup of the same codes showed it is not the clerk's: the name stays as stored
// now (renamed on another workstation meanwhile, it is not put back; deleted there, it is told and not added
// again).
bool Address_Register(AdrState& state, const AdrBoxes& boxes);
// Deletes the town of the boxes after the question; True also after No and after the not-registered message.
bool Address_Delete(AdrState& state, const AdrBoxes& boxes);

} // namespace lm::masters
