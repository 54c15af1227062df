#pragma once
// The weight-tax tally's settings file TaxInit.ini of the data folder, as far as the rest of the program
// asks it: whether the tally is set up.

#include <QString>

namespace lm::settings
{

// [基本設定] 拠点リスト名 as the file holds it now; empty while the tally is not set up.
QString TaxInit_ListName();

} // namespace lm::settings
