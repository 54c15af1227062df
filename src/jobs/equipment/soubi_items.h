#pragma once
// The equipment items: code conversions, the record-book kind's section and mark lengths, the parts links
// of BUHIN.ini, the loader of the job's records into the screen state, and the field rules (exhaust-gas
// criteria, speedometer line, side-slip special case, pending items, items the line cannot measure).

#include "jobs/equipment/soubi_state.h"

namespace lm::soubi
{

// The one conversion between exhaust regulation codes and opacity-meter kinds (3,4,10,11,8,12 <-> 0..5);
// nothing for a code outside the table.
std::optional<int> Soubi_EngineToOpacity(int engine);
std::optional<int> Soubi_OpacityToEngine(int kind);

// BUHIN.ini / SETPATTERN.ini section of a record-book kind; empty when the kind has none.
QString Soubi_KindName(int kiroku, int kirokuboVersion);
// Letter appended to the type for the automatic pattern choice ("P", "T", "B", "h" or nothing).
QString Soubi_KindLetter(int kiroku);
// The part links of a section; links whose 記号 is not 0, 1 or 2 are skipped.
QVector<PartLink> Soubi_ReadPartLinks(const QString& buhinIni, const QString& section);
// Lengths (acceptance, severe, completion, OBD) of a record-book kind's mark strings; false when the
// edition has no style for the kind.
bool Soubi_MarkLengths(int kiroku, int version, int layout, std::array<int, 4>& len, bool& obd);

// Puts the entry of `code` of a code-list kind into a field (tag and name); false when the list has none.
bool Soubi_SetCode(CodeField& f, const QString& kind, int code);

// The code list a code field opens: its kind (empty when none opens: a diesel without a measuring
// choice), its caption, and the vehicle values it receives (the four axles, front-front to rear-rear,
// each its weight or 1 for an axle known without one; the fuel kind; an unused place; the body class).
QString Soubi_CodeListKind(const SoubiState& s, int field);
QString Soubi_CodeListCaption(const SoubiState& s, int field);
QVector<QVariant> Soubi_CodeListFilters(const SoubiState& s);

// Reads the job's records and fills every item. False after a reported database error.
bool Soubi_LoadFields(SoubiState& s);

// ---- field rules ----------------------------------------------------------------------------------

// The regulation code changed: measuring choices, the automatic diesel choice and the criteria label.
void Soubi_ExhaustChanged(SoubiState& s);
// Whether a regulation code (an opacity-meter kind counted + 10) fits the vehicle's fuel; a refusal is
// told to the clerk with the fuel check's message.
bool Soubi_ExhaustFitsFuel(const SoubiState& s, int code);
// The headlamp count changed: the lamp-height fields that apply are open (a single lamp only the side the
// line measures it on), the others closed; their values stay.
void Soubi_LampCountChanged(SoubiState& s);
// Leaving the left lamp height: a right height of 0 takes the left one.
void Soubi_LeftHeightLeft(SoubiState& s);
// The measuring choice switched to smoke (0) or opacity (1): the code carried into the other list.
void Soubi_ExhaustOption(SoubiState& s, int option);
// The criteria text of a code for the fuel and choice (the request text when there is none).
QString Soubi_ExhaustCriteria(const SoubiSettings& set, int fuel, bool opacity, int code);

// The speedometer criterion line for the chosen code (0 or 1).
QString Soubi_SpeedoLine(const SoubiSettings& set, int code);

// Side-slip special case: option chosen (allowed or not), direction chosen, a centre or tolerance changed.
void Soubi_SstOption(SoubiState& s, bool allowed);
void Soubi_SstDirection(SoubiState& s, int row, int code);
void Soubi_SstNumber(SoubiState& s, int index, double value);

// The pending items of a first registration: the message (empty when none) and the focus target
// (code field index, or 100 + the confirmation flag for the others).
struct Pending {
    QString message;
    int focus = -1;
};
Pending Soubi_PendingItems(const SoubiState& s);
// The lines of the items the line cannot measure (empty when none).
QString Soubi_Unmeasurable(const SoubiState& s);

// The side-slip criterion question's text; empty when no question is needed.
QString Soubi_SideSlipText(const SoubiState& s);
// Asks it; true when the register may go on.
bool Soubi_SideSlipCriteria(const SoubiState& s);

} // namespace lm::soubi
