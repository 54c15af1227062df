#pragma once
// What the program sets on the certificate screen's controls, worked out in its snapshot: the enabled
// and shown states, texts, codes and captions the load, the readers, the plate lock and the field rules
// give the fields and the buttons beside them. The screen shows the snapshot afterwards; each function
// changes the values alone, so a test reads the outcome without widgets.

#include "jobs/intake/activation_plan.h"
#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_snapshot.h"
#include "jobs/intake/field_rules.h"
#include "vehicle/auto_weights.h"

namespace lm::intake
{

// The displacement unit as its choice's position: 0 litres, 1 kW, -1 none chosen; and set by position.
int Unit_Index(const DoitFields& f);
void Unit_Set(DoitFields& f, int index);

// A screen opened to show a vehicle only: the certificate's entries, the reception's, the unit, the
// lists, the order-number request and the boxes are off (the plate and the owner codes stay).
void ReadOnly_Apply(DoitFields& f);
// The reader button's caption and state (off: not shown).
void ReaderButton_Apply(DoitFields& f, const ReaderButtonLayout& l);
// The order-number frame's caption and the field's and the request button's states.
void OrderNoSetup_Apply(DoitFields& f, const OrderNoSetup& o);
// The plate lock: a used vehicle without plates has no class number or kana (emptied and read-only); a
// locked plate is read-only whole; else the class number and kana are open.
void PlateLock_Apply(DoitFields& f, const PlateLock& lock);
// The capacity's change: its text and Tag, the bracketed capacity's value and state.
void Capacity_Apply(DoitFields& f, const CapacityChange& c);
// The first registration's month box, by the size class.
void FirstReg_Apply(DoitFields& f, const FirstRegLayout& l);
// The second row of capacity, load and weights with its closing brackets; the bracketed dimensions.
void SecondRow_Show(DoitFields& f, bool shown);
void DimensionRow_Show(DoitFields& f, bool shown);
// The axle fields and their boxes after the record-book kind changed.
void RecordBookAxles_Apply(DoitFields& f, const DoitState& s);

// The body shape's outcome, step by step as the screen shows each: a trailer's engine values (no
// capacity, displacement 0 in the unit's format, no engine model, fuel 該当なし), the engine fields'
// state, the middle axles, and 用途 with the record book's frame.
void BodyShape_Trailer(DoitFields& f, DoitState& s);
void EngineFields_Enable(DoitFields& f, bool on);
void MiddleAxles_Apply(DoitFields& f, const BodyShapeOutcome& out);
void Yoto_Enable(DoitFields& f);

// The certificate picture, its first frame and the register and reader buttons while the overwrite
// panel asks (off) and after (on).
void EntryArea_Apply(DoitFields& f, bool enabled);
// The overwrite panel asks about an item (`caption` the panel's caption with ＊ for the item's name):
// the reader's value and the field's, none chosen yet; `Overwrite_Chosen` is the value chosen, which the
// field takes as the panel closes.
void Overwrite_Ask(DoitFields& f, const QString& caption, const QString& itemName, const QString& readValue,
                   const QString& fieldValue);
QString Overwrite_Chosen(DoitFields& f);

// The dealer host's exchange on the line: the register button off and the cancel button its interrupt
// while it runs; afterwards the request again, and registering only when it was not interrupted.
void HostExchange_Begin(DoitFields& f);
void HostExchange_End(DoitFields& f);

} // namespace lm::intake
