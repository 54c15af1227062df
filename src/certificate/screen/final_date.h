#pragma once
// The final-application date of the certificate (最終検査申請日): worked out from the old insurance
// expiry, the new insurance end and the validity end (inspection date + 14 days) by the year/month-day
// method or by the planned application date, the weekend notice, the planned-date panel's OK button
// and the help texts of the screen's three explanation buttons.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <QDate>
#include <QString>

namespace lm::certificate
{

// Year/month-day method.
void FinalDate_Calc(HotekiSnapshot& h, const HotekiSettings& cfg);
// Planned-date method.
void FinalDate_CalcByPlan(HotekiSnapshot& h, const HotekiSettings& cfg);
// The method the settings choose (申請日算出方式).
void FinalDate_Recalc(HotekiSnapshot& h, const HotekiSettings& cfg);
// Flags a final-application date on a Saturday or Sunday; `text` goes before the date in the notice
// ("計算上の", "入力した").
void FinalDate_WeekendCheck(HotekiSnapshot& h, const HotekiSettings& cfg, const QString& text);
// The weekday name of `date` ("日曜日" ...) into `name`; true for Saturday and Sunday.
bool Weekday_Get(const QDate& date, QString& name);

// OK of the planned-date panel (SSCommand3); the first form takes the settings as loaded now.
void PlanOk_Click(HotekiSnapshot& h);
void PlanOk_Click(HotekiSnapshot& h, const HotekiSettings& cfg);
// The explanation texts of SSCommand4(index), titled with the button's caption.
void HelpButton_Click(int index, const QString& caption, const HotekiSettings& cfg);
QString HelpButton_Text(int index, const HotekiSettings& cfg);

} // namespace lm::certificate
