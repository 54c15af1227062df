/*
 * Looks up or stores one address across two databases: the prefecture's row first, then the city
 * and town rows in the database of its jurisdiction. Address_Lookup pads the code, settles the
 * arguments the levels share and hands each database's work to Master_Run. The prefecture has to
 * come first, because reading it fills 支局管轄, which picks the second database. City and town go
 * through one routine, subLevel, driven by a description of the table, its keys and the record
 * members to fill. A row not found does not by itself stop the descent; a failure does.
 */
#include "store/address_master.h"

#include "platform/vb/vb.h"
#include "store/master_paths.h"
#include "store/record_fields.h"

#include <stdexcept>

namespace lm
{

namespace
{

const QString PrefTable = QStringLiteral("Q都道府県");
const QString CityTable = QStringLiteral("M市区郡");
const QString TownTable = QStringLiteral("M町村小字");

// The record's codes are fixed-length texts: cut or blank-filled to their width.
QString fixed(const QString& text, int width)
{
    // The cut comes first because leftJustified only pads here: with width 3, "13" becomes "13 "
    // and "13101" becomes "131".
    return text.left(width).leftJustified(width, u' ');
}

// A Null in the city or town tables is a table error.
QString requiredText(const QVariant& v)
{
    if (v.isNull())
        throw std::runtime_error("Null in an address column");
    return v.toString();
}

MasterOpen addressDb(const QString& baseName)
{
    return Master_OpenByDataName(QStringLiteral("住所"), baseName);
}

// What the levels of one lookup share. byName is already false here for mode 1, so the levels need
// not test for that pair.
struct LevelArgs {
    int mode;
    bool byName;
    bool showNotFound;
    int cityDigits;
};

// Mode 0 opens its table read-only; the other modes ask for deny-write, as they may edit the row
// they find.
int optionsFor(int mode)
{
    return mode == 0 ? dao::dbReadOnly : dao::dbDenyWrite;
}

// Finds the row by the trimmed name or by the first two characters of 住所コード, then reads it into
// the record or writes it from there. Unlike the levels below, Null texts are accepted here and
// come out empty.
DbResult prefectureLevel(dao::Database& db, AddressRec& rec, const LevelArgs& a)
{
    auto rs = db.openRecordset(PrefTable, optionsFor(a.mode));
    const QString key = Address_PrefecturePart(rec.住所コード);
    const bool found = a.byName ? rs.findFirst(QStringLiteral("都道府県名"), vb::Trim(rec.都道府県名))
                                : rs.findFirst(QStringLiteral("都道府県コード"), key);
    if (a.mode == 0 && found) {
        rec.都道府県コード = fixed(rs.value(QStringLiteral("都道府県コード")).toString(), 2);
        rec.都道府県名 = rs.value(QStringLiteral("都道府県名")).toString();
        // A Null is caught before the conversion and read as 0.
        const QVariant code = rs.value(QStringLiteral("管轄コード"));
        rec.管轄コード = code.isNull() ? int16_t(0) : vb::CInt(code);
        rec.支局管轄 = rs.value(QStringLiteral("支局管轄")).toString();
        return DbOk;
    }
    // The row's code is taken from 住所コード, not from the record's own 都道府県コード. The values must be
    // set between editOrAdd, which starts the edit or the new row, and update, which stores it.
    if (a.mode == 1) {
        fields::editOrAdd(rs, found, QStringLiteral("都道府県コード"), key);
        rs.setValue(QStringLiteral("都道府県名"), rec.都道府県名);
        rs.setValue(QStringLiteral("管轄コード"), rec.管轄コード);
        rs.setValue(QStringLiteral("支局管轄"), rec.支局管轄);
        rs.update();
        return DbOk;
    }
    // A read without a matching row ends here; the result is DbNotFound whether or not the message
    // is shown.
    Master_NotFound(QStringLiteral("都道府県データが見つかりません｡"), PrefTable, a.showNotFound);
    return DbNotFound;
}

// One level below the prefecture: the rows of `table` narrowed by `scope`, found by name or by code.
struct SubLevel {
    QString table;
    dao::Criteria scope; // the prefecture (and city) the rows belong to
    QString codeColumn, nameColumn;
    QString codeKey; // the code part of 住所コード
    int codeWidth;
    // These two point into the caller's record: a read stores through both, a search by name and a
    // write take the name from recName. They are valid only while that record lives.
    QString* recCode;
    QString* recName;
    QString notFoundText;
};

// Since the recordset is opened with the scope, the search sees only rows of that prefecture (and
// city), so the same code under another parent is not taken for a match.
DbResult subLevel(dao::Database& db, const SubLevel& s, const LevelArgs& a)
{
    auto rs = db.openRecordset(s.table, optionsFor(a.mode), s.scope);
    const bool found =
        a.byName ? rs.findFirst(s.nameColumn, vb::Trim(*s.recName)) : rs.findFirst(s.codeColumn, s.codeKey);
    if (a.mode == 0 && found) {
        *s.recCode = fixed(requiredText(rs.value(s.codeColumn)), s.codeWidth);
        *s.recName = requiredText(rs.value(s.nameColumn));
        return DbOk;
    }
    if (a.mode == 1) {
        if (found) {
            rs.edit();
        } else {
            // A new row takes its parent codes from the scope; without them the next search under
            // the same scope would not find it.
            rs.addNew();
            for (const dao::Condition& c : s.scope)
                rs.setValue(c.column, c.value);
            rs.setValue(s.codeColumn, s.codeKey);
        }
        rs.setValue(s.nameColumn, *s.recName);
        rs.update();
        return DbOk;
    }
    Master_NotFound(s.notFoundText, s.table, a.showNotFound);
    return DbNotFound;
}

// Works on the city and, unless level is 2, on the town in the same open database. For a town the
// city's own result is dropped, so a city not found still lets the town be searched, and the
// town's result is returned.
DbResult cityAndTown(dao::Database& db, MasterCall& call, AddressRec& rec, const LevelArgs& a, int level)
{
    const QString code = rec.住所コード;
    // By name the codes come from the record (a 2-digit city code is held with a trailing blank, which
    // is not part of the stored code); by code from the parts of 住所コード.
    const QString pref = a.byName ? rec.都道府県コード : Address_PrefecturePart(code);
    const QString city = a.byName ? vb::Trim(rec.市区郡コード) : Address_CityPart(code, a.cityDigits);

    SubLevel cityLevel{CityTable,
                       {{QStringLiteral("都道府県コード"), pref}},
                       QStringLiteral("市区郡コード"),
                       QStringLiteral("市区郡名"),
                       Address_CityPart(code, a.cityDigits),
                       3,
                       &rec.市区郡コード,
                       &rec.市区郡名,
                       QStringLiteral("市区郡データが見つかりません｡")};
    // Names the table in hand before work on it starts; it is moved on to the town table below in
    // the same way.
    call.table = CityTable;
    // Must run before the town's scope is built: by name, a city that is found replaces
    // rec.市区郡コード, and the town is then searched under that code.
    const DbResult cityResult = subLevel(db, cityLevel, a);
    if (level == 2)
        return cityResult;

    // A 2-digit city code is held with a filler blank that the stored rows (keyed from 住所コード) lack.
    const QString townCity = a.byName ? vb::Trim(rec.市区郡コード) : city;
    SubLevel townLevel{TownTable,
                       {{QStringLiteral("都道府県コード"), a.byName ? rec.都道府県コード : pref},
                        {QStringLiteral("市区郡コード"), townCity}},
                       QStringLiteral("町村小字コード"),
                       QStringLiteral("町村小字名"),
                       // Blanks included: a town without sub-district is its four digits and three blanks.
                       Address_TownPart(code, a.cityDigits),
                       7,
                       &rec.町村小字コード,
                       &rec.町村小字名,
                       QStringLiteral("町村小字データが見つかりません｡")};
    call.table = TownTable;
    return subLevel(db, townLevel, a);
}

// DbNotFound is left out on purpose of the test, so a missing prefecture row still leads on to the
// jurisdiction's database.
bool isFailure(DbResult r)
{
    return r != DbOk && r != DbNotFound;
}

} // namespace

// Padding before the cut makes a short code give blanks instead of a shorter part; the city and
// town parts do the same.
QString Address_PrefecturePart(const QString& code)
{
    return fixed(code, 12).left(2);
}

// For "131010001000" three city digits give "101" and two give "10".
QString Address_CityPart(const QString& code, int cityDigits)
{
    return fixed(code, 12).mid(2, cityDigits);
}

// The town starts right behind the city, so its place moves with the code set: in "131010001000"
// three city digits give "0001000", two give "1000100". With two digits the parts cover 11
// characters and the twelfth belongs to none.
QString Address_TownPart(const QString& code, int cityDigits)
{
    return fixed(code, 12).mid(cityDigits + 2, 7);
}

// Trimmed before the prefix goes on, so no blank lands between the two: " 東京 " gives "新東京" with
// three city digits and "東京" otherwise.
QString Address_JurisdictionDb(const QString& jurisdiction, int cityDigits)
{
    QString name = jurisdiction.contains(QStringLiteral("北海道")) ? QStringLiteral("北海道") : jurisdiction;
    name = vb::Trim(name);
    return cityDigits == 3 ? QStringLiteral("新") + name : name;
}

DbResult Address_Lookup(const int& cityDigits, int mode, AddressRec& rec, int& ShowMsg, int level, int byName,
                        NotFoundFlag ShowNotFound)
{
    // The padded code is written back, so the caller's record holds 12 characters afterwards
    // whatever the result.
    rec.住所コード = fixed(rec.住所コード, 12);
    // A write ignores byName, as its rows are keyed by the parts of 住所コード. The not-found flag is
    // settled once, so all levels follow the same answer.
    const LevelArgs args{mode, byName != 0 && mode != 1, Frame_ShowNotFound(ShowNotFound, ShowMsg),
                         cityDigits};

    const QString prefDb = cityDigits == 3 ? QStringLiteral("新都道府県") : QStringLiteral("都道府県");
    const DbResult prefResult =
        Master_Run(addressDb(prefDb), PrefTable, ShowMsg, [&](dao::Database& db, MasterCall&) -> DbResult {
            return prefectureLevel(db, rec, args);
        });
    if (isFailure(prefResult) || level == 1)
        return prefResult;

    // After a prefecture was read, 支局管轄 is the one from its row; in a write, or after a prefecture
    // not found, it is still what the caller put in the record.
    return Master_Run(addressDb(Address_JurisdictionDb(rec.支局管轄, cityDigits)), CityTable, ShowMsg,
                      [&](dao::Database& db, MasterCall& call) -> DbResult {
                          return cityAndTown(db, call, rec, args, level);
                      });
}

} // namespace lm
