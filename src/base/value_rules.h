#pragma once
// What a box of one kind of value takes, in one place for every screen that has such a box: a postal code,
// a telephone number, a mail address, a code with a legend. Each rule reads the whole text a box would hold
// after an edit (typed or pasted) and gives it in the form it is kept (full-width digits and letters
// narrowed), or nothing when the text can never become a value of the kind (a letter in a postal code, a kana
// in a mail address).

#include <QString>
#include <optional>

namespace lm
{

enum class ValueKind {
    PostCode,    // 3 digits, a hyphen and 4 digits (or 2, or the 3 alone): "176-0012"
    Phone,       // at most 11 digits, with half-width separators between them: "03-1234-5678"
    MailAddress, // half-width characters of an address, one @, no blanks: "info@example.jp"
    Digits,      // digits only, as many as the box holds: a code printed in digit boxes ("12345")
};

std::optional<QString> ValueRule_Typed(ValueKind kind, const QString& text);
// What a box of the kind takes, said under it when it refuses an edit.
QString ValueRule_Refusal(ValueKind kind);
// Whether a text the typed rule takes is a whole value of the kind, to be kept when the box is left or
// saved: a postal code of 3, 5 or 7 digits ("176", "176-00", "176-0012"; not "140001", "176-001"), a
// telephone number of at least 5 digits that ends in a digit (not "03-1234-"), a mail address with a name
// and a domain around its @ (not "info@"). An empty text is whole (the box holds nothing).
bool ValueRule_Whole(ValueKind kind, const QString& text);

// A code with a legend: a box that holds one of the few one-character codes printed beside it on its
// paper ("1 無料", "2 登録無料"); `legend` lists them ("1234"). The box takes one code of its legend or
// nothing (an empty text empties it); any other character, a letter or a digit outside it, is refused.
std::optional<QString> ValueRule_Code(QStringView legend, const QString& text);
// What a code box of the legend takes: "この欄に入るのは 1・2・3 のどれか１字です｡".
QString ValueRule_CodeRefusal(QStringView legend);
// What a box of digits only says when it refuses another character: "この欄には数字だけが入ります｡".
QString ValueRule_DigitsRefusal();
// What a displacement box says when it refuses a character (a number with one point, or a rotary's "653x2").
QString ValueRule_DisplacementRefusal();
// What a riding-capacity box says when it refuses a character (a number or a formula of + / . ( )).
QString ValueRule_CapacityRefusal();

} // namespace lm
