/*
 * Turns the digits of a name row's code field into a name or address for that row, and the
 * certificate reader's codes into list numbers. CodeField_Digits reduces a text to a usable code,
 * NameRowCode_Lookup chooses the master by the digit count, and NameRowCodeFlow_Lookup adds the
 * message for an unknown owner.
 */
#include "jobs/intake/field_codes.h"

#include "base/messages.h"
#include "jobs/intake/field_rules.h"
#include "store/address_master.h"
#include "store/dealer_tables.h"

namespace lm
{

QString CodeField_Digits(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    const int n = digits.size();
    // Separators are gone before the count is taken: "123-45678" becomes the 8 digits 12345678,
    // while "123456" has 6 and gives an empty result.
    if ((n >= 1 && n <= 5) || n == 8 || n == 9 || n == 11 || n == 12)
        return digits;
    return QString();
}

namespace
{

CodeLookupResult ownerCode(const QString& digits)
{
    CodeLookupResult out;
    DealerRec rec;
    // Leading zeros do not matter, 00012 looks up 12; five digits always fit an int.
    rec.コード = digits.toInt();
    int show = -1;
    const DbResult r = Dealer_Lookup(0, rec, show, 0);
    if (r != DbOk && r != DbNotFound) {
        out.failed = true;
        return out;
    }
    if (r == DbNotFound) {
        out.notRegistered = true;
        return out;
    }
    if (!rec.名称.isEmpty())
        out.name = rec.名称;
    if (!rec.住所.isEmpty())
        out.address = rec.住所;
    return out;
}

CodeLookupResult addressCode(const QString& digits, int cityCodeDigits, bool certReaderUsed,
                             const QString& previousAddress)
{
    CodeLookupResult out;
    const int n = digits.size();
    // The length tells the code set: 8 or 11 digits have a two-digit city part, 9 or 12 a
    // three-digit one.
    const int cityDigits = (n == 8 || n == 11) ? 2 : 3;
    // New codes need the new code set; without it they count as not found.
    if (cityDigits == 3 && cityCodeDigits != 3)
        return out;
    AddressRec rec;
    rec.住所コード = digits.leftJustified(12, u' ');
    int show = -1;
    const DbResult r = Address_Lookup(cityDigits, 0, rec, show, 3, 0);
    const QString joined = rec.都道府県名 + rec.市区郡名 + rec.町村小字名;
    if (r == DbOk) {
        out.address = joined + (certReaderUsed ? Text_FromFirstDigit(previousAddress) : QString());
    } else if (r == DbNotFound) {
        // A code not found as a whole can still leave some name parts in the record; those are
        // used, without the old street number.
        if (!joined.isEmpty())
            out.address = joined;
    } else {
        out.failed = true;
    }
    return out;
}

} // namespace

QString OwnerCode_NotRegisteredText(const QString& digits)
{
    return QStringLiteral("ディーラー(所有者)マスターに【") + digits +
           QStringLiteral("】は登録されていません！");
}

CodeLookupResult NameRowCode_Lookup(const QString& digits, int cityCodeDigits, bool certReaderUsed,
                                    const QString& previousAddress)
{
    if (digits.isEmpty())
        return {};
    // Relies on digits already filtered by CodeField_Digits: a count of 6 would go on to the
    // address lookup as a new code.
    if (digits.size() <= 5)
        return ownerCode(digits);
    return addressCode(digits, cityCodeDigits, certReaderUsed, previousAddress);
}

CodeLookupResult NameRowCodeFlow_Lookup(const QString& digits, int cityCodeDigits, bool certReaderUsed,
                                        const QString& previousAddress)
{
    const CodeLookupResult r = NameRowCode_Lookup(digits, cityCodeDigits, certReaderUsed, previousAddress);
    if (r.notRegistered)
        Msg_Exclamation(OwnerCode_NotRegisteredText(digits), QStringLiteral("所有者コード"));
    return r;
}

CarDeedUseCodes CarDeed_UseCodes(const QString& jijiCode, const QString& youtoCode)
{
    // Both members are int, so swapping the two lookups would still compile and exchange the
    // values unnoticed.
    return {Conv_CodeLookup(QStringLiteral("自事"), jijiCode, 0, 9),
            Conv_CodeLookup(QStringLiteral("用途"), youtoCode, 0, 9)};
}

CarDeedKindCodes CarDeed_KindCodes(const QString& kindCode, const QString& fuelCode)
{
    return {Conv_CodeLookup(QStringLiteral("種別"), kindCode, 0, 9),
            Conv_CodeLookup(QStringLiteral("燃料種類"), fuelCode, 0, 9)};
}

} // namespace lm
