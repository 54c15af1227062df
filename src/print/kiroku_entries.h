#pragma once
// Small choices shared by the screens that prepare a record book: when the tyre and pad values were
// taken (at the inspection or the maintenance), and whether the record book has a fuel-tank entry that
// applies to the vehicle or a free-text "other" entry.

#include <cstdint>

namespace lm
{
struct KensaRec;
struct ShashuRec;
struct SharyoRec;
} // namespace lm

namespace lm::print
{

// The input mode of the measuring-key screen (the record sheet's are 0 to 4).
inline constexpr int kMeasureKeysInput = 5;

// The tyre (1) and pad (2) timing to show on a screen of `inputMode` (the record sheet's 0 to 4, or
// kMeasureKeysInput): 0 at the inspection, 1 at the maintenance, 255 not chosen.
uint8_t SeibiMark_Get1(const KensaRec& kensaRec, bool& hasData, int inputMode);
uint8_t SeibiMark_Get2(const KensaRec& kensaRec, bool& hasData, int inputMode);
// The timing to store from the states of the 点検時 and 整備時 buttons.
uint8_t SeibiMark_Set1(const KensaRec& kensaRec, bool optCheck, bool optService);
uint8_t SeibiMark_Set2(const KensaRec& kensaRec, bool optCheck, bool optService);

bool Kiroku_FuelTankItem(const ShashuRec& shashuRec, const SharyoRec& sharyoRec, bool cond = true);
bool Kiroku_OtherItem(bool flag, bool cond = true);

} // namespace lm::print
