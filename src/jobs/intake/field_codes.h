#pragma once
// The code fields of the certificate's name rows (imText1 15 and 18): an owner code of up to five digits
// is looked up in the dealer master, an address code of 8, 9, 11 or 12 digits in the address master, and
// the row's name and address fields take what was found.

#include <QString>
#include <optional>

namespace lm
{

// The digits of a code field's text, or empty when their count is none a code can have (1 to 5, 8, 9,
// 11 or 12): such a field is emptied.
QString CodeField_Digits(const QString& text);

struct CodeLookupResult {
    std::optional<QString> name;    // for the row's name field
    std::optional<QString> address; // for the row's address field (the caret then goes to its end)
    // The master could not be read (the lookup has reported it): the screen stays open with every entry.
    bool failed = false;
    // An owner (dealer) code the master does not hold: the clerk is told and corrects it.
    bool notRegistered = false;
};

// The message for an owner code the dealer master does not hold.
QString OwnerCode_NotRegisteredText(const QString& digits);

// Looks up the digits of a code field. `cityCodeDigits` 3 allows the new (9 and 12 digit) address codes;
// `certReaderUsed` keeps the street number the certificate reader had put into the address field
// (`previousAddress`) behind a found address. No digits: nothing.
CodeLookupResult NameRowCode_Lookup(const QString& digits, int cityCodeDigits, bool certReaderUsed,
                                    const QString& previousAddress);
// The lookup as the screen runs it when a code field is left: an owner code the master does not hold is
// told (所有者コード) before the screen takes the clerk back to it.
CodeLookupResult NameRowCodeFlow_Lookup(const QString& digits, int cityCodeDigits, bool certReaderUsed,
                                        const QString& previousAddress);

// The certificate reader's codes as the screen's code lists number them, through the dealer conversion
// tables (a code a table does not hold, or no code, is 9): 自家用・事業用の別 and 用途 (tables 自事 and
// 用途), then 種別 and 燃料の種類 (tables 種別 and 燃料種類), each pair where the screen takes it.
struct CarDeedUseCodes {
    int jiji = 9, youto = 9;
};
CarDeedUseCodes CarDeed_UseCodes(const QString& jijiCode, const QString& youtoCode);
struct CarDeedKindCodes {
    int kind = 9, fuel = 9;
};
CarDeedKindCodes CarDeed_KindCodes(const QString& kindCode, const QString& fuelCode);

} // namespace lm
