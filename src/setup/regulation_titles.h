#pragma once
// The titles of the exhaust-gas and black-smoke regulation rows, kept in 各種コード.mdb (table エンジン,
// column エンジン; table オパシメーター, column 車種; the title in 項目名), where the equipment screen takes
// them as its list of exhaust regulations. The criteria screen reads them when it is filled (adding a row
// a table lacks) and writes them when the title editing is registered, each in one transaction.

#include "base/screen_outcome.h"
#include "setup/meas_criteria.h"

namespace lm::setup
{

enum class TitleResult {
    Done,
    Cancelled, // the user stopped waiting for the other computers holding the database
    Failed,    // reported (DbError_Report); the screen is to close
    Refused, // a title this press changes was changed on another workstation meanwhile; told, nothing written
};

// The titles and Tags of the twelve rows from the tables: a row found gives its title and its codes
// ("CCII": code and 識別, two digits each); a missing row is added with the design title and the Tag's
// codes. Failures are reported under "排気ｶﾞｽ基準値ﾀｲﾄﾙ設定" and roll everything back.
TitleResult Titles_Sync(MeasCriteriaSnapshot& s);

// The titles of one group that the screen changed since they were read into the tables: the exhaust rows
// into エンジン; the smoke rows into オパシメーター and into the engine rows 3, 4 and 8, which carry the
// titles of smoke rows 0, 1 and 4. A title left alone keeps what another workstation stored meanwhile; a
// changed title whose row another workstation renamed meanwhile refuses the press (told, nothing written).
// A row a table lacks is passed over. Both wait while other computers hold the database. Failures are
// reported under "基準値ﾀｲﾄﾙ設定" and roll the whole press back.
TitleResult Titles_Write(MeasCriteriaSnapshot& s, bool smoke);

// The screen's first fill of the titles (Titles_Sync): nothing when they are in, so that the fill goes on;
// a stopped wait or a refusal stays (the next activation fills again); a failure, reported, ends the screen.
std::optional<ScreenOutcome<>> TitlesFlow_Fill(MeasCriteriaSnapshot& s);
// The press of a group's title registration (Titles_Write): a failure, reported, ends the screen, as its
// message says; else it stays.
ScreenOutcome<> TitlesFlow_Register(MeasCriteriaSnapshot& s, bool smoke);

} // namespace lm::setup
