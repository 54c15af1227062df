#pragma once
// The paper conformity certificate (保安基準適合証) of the certificate screen: every field that the print
// switches of the certificate kind allow, at the items of the loaded layout "保適", the circles of the
// chosen 保/限 and 中/予/構, the strike lines of the fields that do not apply and the weight-meter block.
//
// The caller loads (and upgrades) the layout, points the print target at the printer or a preview and
// starts the document (paper 14 "保安基準適合証"); the print draws the page and ends the document.

#include "certificate/hoteki_snapshot.h"
#include "certificate/print/print_settings.h"

#include <QDate>
#include <QString>

namespace lm::certificate
{

// Draws the certificate page and ends the document. True when the document reached the printer or the
// PDF file (a preview always ends); the caller marks the certificate printed only then.
bool Hoteki_PrintCertificate(const HotekiSnapshot& snap, const HotekiPrintFlags& flags,
                             const HotekiPrintSettings& set = HotekiPrintSettings_FromLoaded());
// The strike line of a field that does not apply, from "斜線1(N)" to "斜線2(N)", when the settings ask
// for it.
void Hoteki_StrikeItem(const QString& itemName, const HotekiPrintSettings& set);
// The era year, month and day of a date at the three items named after itemName (the era-letter or
// era-name family when the settings and the layout have it, else the plain one), ending at the items;
// with twoDigits each part has two digits (05), else no leading zero (5).
void Hoteki_PrintDateParts(const QString& itemName, const QDate& value, const HotekiPrintSettings& set,
                           bool bold = false, bool twoDigits = false);
// A dated item: the era (letter or name) ending at itemName + "(元号)(…)" when the settings print it, then
// the date parts.
void Hoteki_PrintDatedItem(const QString& itemName, const QDate& value, const HotekiPrintSettings& set,
                           bool bold = false, bool twoDigits = false);
// The five business-name lines at prefix + "事業者名1" to "事業者名5", their leading blanks kept when the
// settings ask for it; the first line bold when asked.
void Hoteki_PrintCompanyLines(const HotekiPrintSettings& set, const QString& prefix = QString(),
                              bool firstBold = false);
// A line between two layout items, when the layout has both.
void Hoteki_LineBetween(const QString& from, const QString& to);
// The font of the print target: its name, then the sizes 30 and 10 (each item print sets its own size).
void Hoteki_SetTargetFont(const QString& name);

// Values as the certificate prints them.
// The issue number: "#00000" in 北海道 (bureau 0), "######" elsewhere.
QString certificateIssueNo(int32_t issueNo, int jurisdictionBureau);
// The odometer reading in hundreds with a thousands comma (123456 -> "123,4"); below 100 "0" or "".
QString certificateMileage(int32_t mileage, bool zeroUnder100);
// The three dashes of a value that does not apply: seating capacity, load and weight, use.
QString capacityDash(const HotekiPrintSettings& set);
QString weightDash(const HotekiPrintSettings& set);
QString useDash(const HotekiPrintSettings& set);
// A capacity, load or weight on its first line (" ######0 ") or a bracketed line ("(######0)"); a zero
// value gives the dash, bracketed on a bracketed line.
QString weightLine(int32_t value, bool bracketed, const QString& dash);

} // namespace lm::certificate
