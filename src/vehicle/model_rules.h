#pragma once
// Exhaust-gas regulation (engine kind) from the model code on the certificate, the fuels each regulation
// allows, and the chassis-number beginning proposed from the model code.
//
// Engine-kind and fuel codes travel as five-digit texts ("00009" undetermined).

#include <QString>
#include <QStringList>
#include <array>

namespace lm
{

constexpr int ExhaustRowCount = 12;
constexpr int FuelColumnCount = 6; // ｶﾞｿﾘﾝ, 軽油, LPG, その他, CNG, ﾒﾀﾉｰﾙ

// The regulation rows of the exhaust-gas relation settings, as the settings loader holds them.
struct ExhaustRelation {
    // Identification symbols of each row, each followed by ":"; a three-character symbol may hold "*"
    // for any one character.
    std::array<QString, ExhaustRowCount> marks;
    // 1 where the row's regulation allows the fuel of the column.
    std::array<std::array<int, FuelColumnCount>, ExhaustRowCount> fuel{};
};

// Engine-kind codes of the rows whose identification symbols hold the model code's prefix (the part
// before its first "-"), rows 1 to 12 or, descending, 12 to 1. The vehicle kind text decides rows 4 and
// 5 ("軽" only row 5). No hyphen, no matching row: the single entry "00009". The first entry is the
// vehicle's engine kind.
QStringList Katashiki_Analyze(const QString& shubetsuText, const QString& modelCode, bool descending,
                              const ExhaustRelation& relation);

// Engine-kind code of a regulation row (1..12) whatever the vehicle kind (row 4 gives 5, row 5 gives 6);
// -1 for a row outside the table.
int EngineKind_OfRow(int row);

// Row index (0..11) whose fuel flags belong to an engine-kind code, or -1.
int RegIndex_FromEngineKind(const QString& engineKind);

// The first fuel the engine kind's row allows ("00000" when it allows none, "00009" for an engine kind
// without a row). An empty engine kind is set to "9".
QString Fuel_FromEngineKind(QString& engineKind, const ExhaustRelation& relation);

struct FuelCheck {
    bool allowed = false;
    QString message; // shown (exclamation, title fuelMessageTitle()) when not empty
};

QString fuelMessageTitle();

// Whether the fuel is allowed for the vehicle's engine kinds: the list is read from its first entry and
// stops at an entry without a row. Fuel 6 and 9 (and empty values) are never checked: not allowed, no
// message.
FuelCheck Fuel_CheckAllowed(const QStringList& engineKinds, const QString& fuelCode,
                            const ExhaustRelation& relation);

// Whether the fuel is allowed for one engine kind. `fuelName` is the fuel's name for the message (empty
// when the caller has no field showing it).
FuelCheck Fuel_SetForEngine(const QString& engineKind, const QString& fuelCode, const QString& fuelName,
                            const ExhaustRelation& relation);

// What the chassis-number proposal reads from the certificate screen.
struct ChassisInput {
    bool autoProposalOff = false; // 車台番号自動反映無効化
    QString chassis;              // 車台番号 as typed
    QString model;                // 型式
    QString carName;              // 車名
};

// The chassis text the screen should hold: an existing chassis number that fits the model stays as it
// is; otherwise the model without its prefix, a dash and the serial part ("DBA-ZRE142G" -> "ZRE142G-";
// Toyota drops a trailing G/H/N/V/W: "ZRE142-"), half-width, without 改. Empty: no proposal.
QString ChassisNo_Propose(const ChassisInput& in);
// The chassis text as the clerk left it over a proposal put before the caret: a clerk who types the whole
// number after the proposal ("CD34-" then "CD34-7654321") means the number typed, not the two run together
// ("CD34-CD34-7654321"); any other text stands as it is.
QString ChassisNo_OverProposal(const QString& proposal, const QString& text);

} // namespace lm
