#pragma once
// The values of the certificate screen taken into the job records at registration: the model-code and
// car-name members of the vehicle, the car model with the members derived from the body shape, the index
// record, the customer, the rest of the vehicle and the insurance record. Members not listed keep what
// the load read.

#include "jobs/intake/doit_snapshot.h"

#include <QDate>
#include <QDateTime>
#include <cstdint>

namespace lm::intake
{

// The step words 進捗状況1 and 進捗状況2 are stored signed; their bits (print/marks.h) are unsigned.
inline bool HasStep(int32_t word, uint32_t bits)
{
    return (uint32_t(word) & bits) != 0;
}
inline void SetSteps(int32_t& word, uint32_t bits)
{
    word = int32_t(uint32_t(word) | bits);
}
inline void ClearSteps(int32_t& word, uint32_t bits)
{
    word = int32_t(uint32_t(word) & ~bits);
}

// The code of a list field: the first five characters of its Tag as a number.
int CodeOf(const TextField& field);

// A date field as a stored date: the zero date when empty.
QDateTime StoredDate(const QDate& date);

// The board row's columns the boxes fill: the order number, the completion time, the reception date, shop
// and clerk.
void RecordValues_Board(const DoitFields& f, IndexRec& ix);
// The board row's columns the register sets itself: the registered step and the instruction number.
void RecordValues_BoardOwn(IndexRec& ix);

// Fills IndexRec, KokyakuRec, SharyoRec, CurCarModel and HokenRec from the fields; `id` is the vehicle of
// the plate fields, `today` the reception day for the insurance expiry, `board` the board row as the screen
// opened on it (its steps decide the insurance's expiry and tally: values worked out from the boxes, which
// a step another workstation set since must not turn into a change of the clerk's).
void RecordValues_Fill(DoitSnapshot& snap, const QString& id, const QDate& today, const IndexRec& board);

// The job's model row from the car model the fill made, and the visit's opacity measuring that follows
// from it and from the equipment step of `board` (the board row as the screen opened on it: a value worked
// out from another row's stored bit is a proposal too, never a change of the clerk's).
void RecordValues_ModelRows(DoitState& s, const IndexRec& board);

// The rows the registration would write from the boxes as they show them now, kept in `snap.s.opened`
// (kokyakuShown ... kensaShown) for the save to judge which derived values the clerk's changes moved.
void RecordValues_KeepShown(DoitSnapshot& snap, const QString& id, const QDate& today);

// The car-model members derived from the screen (part of the fill above).
void RecordValues_CarModel(DoitSnapshot& snap);

// 車検満了日 of the insurance record from the expiry field (unchanged outside the renewal window, or once
// `board`'s steps say the certificate or the insurance was issued or entered).
QDateTime InsuranceExpiry(const DoitSnapshot& snap, const QDate& today, const IndexRec& board);

} // namespace lm::intake
