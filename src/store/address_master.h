#pragma once
// The address master under 住所/: one prefecture database (都道府県.mdb, or 新都道府県.mdb for the code set
// with 3-digit city codes) and one database per jurisdiction (支局管轄) with the cities and towns.

#include "store/accessor_frame.h"

#include <QString>
#include <cstdint>

namespace lm
{

struct AddressRec {
    QString 住所コード;     // 12 characters, left-aligned, blank-filled
    QString 都道府県コード; // 2 characters
    QString 市区郡コード;   // 3 characters (a 2-digit code with one trailing blank)
    QString 町村小字コード; // 7 characters: town (4) and sub-district (3)
    QString 都道府県名;
    QString 市区郡名;
    QString 町村小字名;
    int16_t 管轄コード = 0;
    QString 支局管轄;
};

// The key parts of 住所コード for a code set of `cityDigits` city digits (positions counted from 1:
// prefecture 1-2, city from 3, town 7 characters after the city, blanks included).
QString Address_PrefecturePart(const QString& code);
QString Address_CityPart(const QString& code, int cityDigits);
QString Address_TownPart(const QString& code, int cityDigits);
// The base name of a jurisdiction's database: every name containing 北海道 is 北海道; trimmed;
// "新" in front for the 3-digit set.
QString Address_JurisdictionDb(const QString& jurisdiction, int cityDigits);

// Finds the names of an address code (byName 0) or the codes of an address given by its names (byName
// not 0), level by level: `level` 1 stops after the prefecture, 2 after the city, anything else reads the
// town as well. Mode 1 adds or updates the rows from the record. Result of the last level looked at.
// A jurisdiction that cannot be a file name is refused as an unopened database.
DbResult Address_Lookup(const int& cityDigits, int mode, AddressRec& rec, int& ShowMsg, int level, int byName,
                        NotFoundFlag ShowNotFound = std::nullopt);

} // namespace lm
