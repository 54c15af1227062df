#pragma once
// The print rules the vehicle-data sections of the edition-1 record book share: the print modes, the
// name and address blocks, the registration and chassis numbers, the value pairs, the dated parts, the
// expiry text, the requests and the remarks of the settings.

#include "recordbook/older_sections.h"

#include <QDateTime>
#include <QString>
#include <initializer_list>

namespace lm::recordbook::older::rules
{

// Mode text: the trimmed value left-aligned at the item (the blanks kept when asked); mode text 50 cut
// to 50 mm; a "○" at the item.
void text(const QString& item, const QString& value, bool keepBlanks = false);
void text50(const QString& item, const QString& value);
void circle(const QString& item);
QString dashes(int n);

// The upper block (when a job without plates prints it), and its and the lower block's name and address.
bool upperShown(const OlderBook& b);
QString upperName(const OlderBook& b);
QString upperAddress(const OlderBook& b);
QString lowerName(const OlderBook& b);
QString lowerAddress(const OlderBook& b);
// A fixed pair of lines, and a flexible one: stem + "1" alone or stem + "2_1" and stem + "2_2".
void pairLines(const QString& value, int n, const QString& first, const QString& second);
void flexibleLines(const QString& value, int n, const QString& stem);

// The registration number, or for a job without plates nothing or a run of dashes.
QString regNo(const OlderBook& b, int dashRun, bool alwaysDashes);
// The chassis number over 車台番号1 and 車台番号2 (the second right-aligned when asked).
void chassis(const OlderBook& b, bool secondRight);

bool hasDate(const QDateTime& d);
int eraYear(const QDate& d);
void numberIfAbove0(const QString& item, int value);
// The era year, month, day and hour of a date at prefix + "(年)" …, each when above 0; nothing for an
// empty date.
void datedParts(const QString& prefix, const QDateTime& when, bool day, bool hour, bool year);
// The expiry title with the date of the expiry box, or with room to write it by hand.
QString expiryText(const OlderBook& b);
// The customer's requests at 依頼事項1 …, at most `limit`.
void requests(const OlderBook& b, int limit);
bool hasRequests(const OlderBook& b);
void sakurem(const OlderBook& b, std::initializer_list<int> kinds);
void otherColumn(const OlderBook& b);
// 型式指定 in five digits.
QString modelDesignation(const OlderBook& b);
// Capacity, maximum load, vehicle weight and gross weight (定員文字 right-aligned when asked).
void valuePairs(const OlderBook& b, bool capacityTextRight);
void weightsInColour(const OlderBook& b);
// A trailer's book: dashes where the engine's values stand.
bool trailer(const OlderBook& b);
// The value pairs, then the engine model, the dimensions and the displacement with its unit.
void valuesAndEngine(const OlderBook& b, bool capacityTextRight);

} // namespace lm::recordbook::older::rules

namespace lm::recordbook::older
{
void printLayout1(const OlderBook& b, OlderMarks& t);
void printLayout5(const OlderBook& b, OlderMarks& t);
void printLayout12(const OlderBook& b, OlderMarks& t);
void printGeneral(const OlderBook& b, OlderMarks& t);
} // namespace lm::recordbook::older
