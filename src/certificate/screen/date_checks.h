#pragma once
// The checks the certificate screen runs before a certificate is printed, stored or approved: the nine
// dates against each other (every finding marks its boxes) and the inspection mileage against the
// earlier readings; and the insurance end from the old insurance expiry.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

#include <QString>
#include <QStringList>

namespace lm::certificate
{

// The findings of one date run in order of finding (a message may occur twice; it is shown once), and
// whether a finding that 車検有効期間短縮 または 車検切れ can suppress was among them.
struct DateFindings {
    QStringList messages;
    bool insuranceFlag = false;
};
// Runs the date table over the fields, marking the boxes of every finding (the marks of enabled boxes
// are reset first). Shows nothing.
DateFindings Dates_Find(HotekiFields& f);

// `text` names the operation (the caption of the pressed button, or a panel's caption + "の確認");
// `issuerControl`: the check runs for the issuer list, which is put back on its first entry and
// marked not approved when the result is false. True: the caller may go on.
bool Dates_Check(HotekiSnapshot& h, const HotekiSettings& cfg, const QString& text, bool issuerControl);
bool Mileage_Check(HotekiSnapshot& h, const QString& text, bool issuerControl);

// The same checks for the issue flow, with the settings as loaded now.
bool Hoteki_CheckDates(HotekiSnapshot& h, const QString& caption, bool issuerControl = false);
bool Hoteki_CheckMileage(HotekiSnapshot& h, const QString& caption, bool issuerControl = false);

// The insurance end from the old insurance expiry: 12 months on for record-book kinds 1, 2 and 4, else
// 24.
void InsuranceEnd_Set(HotekiSnapshot& h);

} // namespace lm::certificate
