#pragma once
// Era dates (和暦): formatting a date or a part of it in the Japanese era calendar, reading era date
// texts back, the era text that record books and certificates print, and the kana-key mapping of date
// fields. The era always follows the date itself (2019-04-30 is 平成, 2019-05-01 令和), never the clock.

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace lm
{

// A date, or one part of it, by an era pattern: "ggg" era name, "gg" its first character, "g" era
// letter, "ee"/"e" era year with/without a leading zero, "yyyy", "mm"/"m", "dd"/"d"; other characters
// are copied.
QString Wareki_Format(const QDate& date, const QString& part);

// The date of a date control's value: QDate, QDateTime, an OLE serial or a date text (era or Western);
// nothing for a null value or anything else.
std::optional<QDate> dateFromValue(const QVariant& value);

// A date value (QDate, QDateTime, an OLE serial or a date text) in a pattern; "" for no date.
QString ImDate_Format(const QVariant& value, const QString& pattern);
// A typed date text (era or Western) rewritten in the pattern; "" when the text is not a date.
QString ImDate_TextNormalize(const QString& text, const QString& pattern);
// An era date text ("令和 01年05月01日", "R01.05.01", "H31/04/30", "平成31年4月30日", "令和元年5月1日", full-
// width forms too) or a Western one ("2019/05/01") as a QDate; a null QVariant when the text is no date.
// Without a day ("R06年06月") the first of the month is taken.
QVariant ImDate_ParseEra(const QString& text);

// The one form a date takes on the screens, by kind of field. Every date a screen shows is an era date
// (令和 …), as the inspection certificate, the record books and the certificates write it: a day
// "令和 08年12月29日", a month "令和 08年12月", a year "令和 08年". Date boxes and the labels, list cells and
// panels that show a date take the same form, so a date reads alike wherever a screen shows it. No screen
// shows the Western year; the documents keep the forms their sheets print.
enum class DateKind { Day, Month, Year };
// The pattern of a kind ("ggg ee年mm月dd日", "ggg ee年mm月", "ggg ee年").
QString DateForm_Pattern(DateKind kind);
// A date value (QDate, QDateTime, an OLE serial or a date text) as a screen shows it, in the form of its
// kind; "" for no date.
QString DateForm_Text(const QVariant& date, DateKind kind = DateKind::Day);
// The kind a vehicle's first registration shows in: the year alone for a light vehicle (vehicle kind 2)
// whose month is marked invalid, else the month.
DateKind FirstRegistration_Kind(int vehicleKind, int monthInvalid);

// The era text of the last date prepared for printing: "S", "H", "R" (letters) or "昭和", "平成", "令和"
// (names), empty for any other era. A print job keeps one and prints its EraText.
struct EraPrint {
    QString EraText;
    // By PRTINIT [印字条件1] 元号印字方式 (record books), baseOptions().EraPrintMode.
    void EraText_Set(const QDate& date);
    // By PRTINIT [印字条件2] 保適元号印字方式 (conformity certificate), baseOptions().HotekiEraPrintMode.
    void EraText_SetHoteki(const QDate& date);
};
// The era text of a date under a print mode (0 letter, otherwise name).
QString eraPrintText(const QDate& date, int mode);

// A half-width katakana keystroke as the character on the same key of the Japanese keyboard
// (ｸ -> H, ﾄ -> S, ｶ -> T, ﾜ/ｦ -> 0, ﾇ -> 1, ... ﾖ/ｮ -> 9); any other character unchanged.
QChar kanaKeyToLatin(QChar key);
// The same on a key code (the CP932 code of the keystroke), changed in place.
void KanaKey_ToLatin(int16_t& keyCode);

} // namespace lm
