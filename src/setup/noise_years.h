#pragma once
// The names of the ten noise-regulation years on the criteria screen: the era-year list the names are
// made from, and the year editor opened by a double click on a year tab, which renames a year (a spare
// becomes a used year), turns a year back into a spare, and keeps the years in era order with their limits.

#include "setup/meas_criteria.h"

#include <QStringList>

namespace lm::setup
{

// The era years of 31 December of 1965 to 2064 ("ggge年": 昭和40年 … 令和46年); entry k is 1965 + k.
const QStringList& EraYear_List();
// The entry of the year a year name starts with (its text up to the first "年", read as an era year);
// -1 when the name holds no era year.
int EraYear_IndexOf(const QString& yearName);

// SSTab2_DblClick: the editor for the year tab shown.
void YearEditor_Open(MeasCriteriaSnapshot& s);
// CSComboBox0_Change.
void YearEditor_EraChange(MeasCriteriaSnapshot& s, int eraIndex);
// SSCommand0_Click: 0 決定 (rename, asked first), 1 削除 (back to a spare, asked first), 2 戻る. Every
// button closes the editor.
void YearEditor_Click(MeasCriteriaSnapshot& s, int index);

// The years in era order: each entry of the era list takes the first year whose name holds it, then the
// spares follow in their numbers' order; a year of a name the editor did not make keeps its tab. The
// limits move with their years. Returns the new place of every year (old index -> new index).
std::array<int, 10> NoiseYears_Sort(MeasCriteriaSnapshot& s);

} // namespace lm::setup
