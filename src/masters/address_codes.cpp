/*
 * Finds, registers and deletes address codes and names, held in a prefecture database and in
 * databases chosen by jurisdiction. The window's texts travel in an AdrBoxes: b[0] to b[3] are the
 * prefecture, city, town and sub-town codes, b[4] to b[6] the three names. AdrState carries what
 * the calls share: the set's prefix, the current jurisdiction's database name and, in shown, the
 * boxes as a lookup left them. Address_Register compares the boxes with shown to tell a typed name
 * from one merely displayed. Before a write the stored row is read again and compared with what
 * the clerk was asked about.
 */
#include "masters/address_codes.h"

#include "store/db_error.h"
#include "store/row_edit.h"
#include "store/row_write.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/address_master.h"
#include "store/master_paths.h"

#include <QFile>
#include <QFileInfo>

namespace lm::masters
{

namespace
{

const QString kFolder = QStringLiteral("住所");
const QString kCities = QStringLiteral("M市区郡");
const QString kTowns = QStringLiteral("M町村小字");
using lm::vb::kCrLf;

QString prefecturePath(const QString& prefix)
{
    return Master_Path(kFolder, prefix + QStringLiteral("都道府県"));
}

// The jurisdiction's database of the set; empty when the name cannot be a file name.
QString jurisdictionPath(const QString& prefix, const QString& jurisDbName)
{
    if (!MasterName_IsSafe(jurisDbName))
        return QString();
    return Master_Path(kFolder, prefix + jurisDbName);
}

// The database name of a jurisdiction text (every 北海道 jurisdiction shares one), without the set's prefix.
QString jurisDbNameOf(const QString& jurisdiction)
{
    return Address_JurisdictionDb(jurisdiction, 2);
}

bool digitsOver(QString text, int length)
{
    return Digits_Check(text, int16_t(length));
}

// Two boxes become one key: "0012" and "003" give "0012003", and "0012" alone gives "0012" with
// three trailing spaces. A shorter first part would pull the second forward ("12" and "003" begin
// "12003"), so Address_CheckRegister insists on four digits.
QString townCode(const AdrBoxes& b)
{
    // Stored 7 wide, as the address lookups read it back out of a 12-character code.
    return (b[2].trimmed() + b[3].trimmed()).leftJustified(7, u' ', true);
}

// The codes of the boxes, as a lookup keys them.
QStringList codesOf(const AdrBoxes& b)
{
    return {b[0].trimmed(), b[1].trimmed(), townCode(b)};
}

// Opens the database, runs work and closes. The Closer's destructor also runs when work throws, so
// both ways out close it. The result is made before the close, so work should return plain values
// and not a recordset.
template <typename F> auto withDatabase(const QString& path, bool readOnly, F&& work)
{
    auto db = dao::Database::openKept(path, readOnly);
    struct Closer {
        dao::Database& db;
        ~Closer() { db.close(); }
    } closer{*db};
    return work(*db);
}

// Opens a table of the database to see that it can be read (throws dao::DaoError).
void openTable(dao::Database& db, const QString& table)
{
    db.openQuery(QStringLiteral("SELECT * FROM ") + db.qualified(table) + QStringLiteral(" LIMIT 0"), {},
                 table);
}

// Stores the name of the city or town row `key` after its question: changes the stored name `asked` (the
// name the question named) or adds the row when `asked` is none, in one transaction over the row as
// stored now. Another workstation's change or deletion of that row, or its add of the same code, since
// the question refuses the write with a message naming the row (`rowName`, under `title`); false then.
bool storeName(dao::Database& db, const QString& table, const dao::Criteria& key, const QString& column,
               const std::optional<QString>& asked, const QString& name, const QString& rowName,
               const QString& title)
{
    // For a town key this gives three conditions joined by AND, with keyValues in the same order
    // as the question marks.
    QStringList where;
    QVariantList keyValues;
    for (const dao::Condition& c : key) {
        where << c.column + QStringLiteral(" = ?");
        keyValues << c.value;
    }
    // Reads the stored name afresh. No value means the row is not there, which differs from a row
    // with an empty name.
    const auto readNow = [&]() -> std::optional<RowValues> {
        dao::Recordset rs =
            db.openQuery(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + db.qualified(table) +
                             QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                         keyValues, table);
        if (rs.eof())
            return std::nullopt;
        return Row_ValuesIn(rs, {column});
    };
    if (asked) {
        const RowGuard g = Row_SaveIfUnchanged(db, RowValues{{column, *asked}}, readNow, [&] {
            // The new name is bound first, since SET stands before WHERE in the statement.
            db.execute(QStringLiteral("UPDATE ") + db.qualified(table) + QStringLiteral(" SET ") + column +
                           QStringLiteral(" = ? WHERE ") + where.join(QStringLiteral(" AND ")),
                       QVariantList{name} + keyValues);
        });
        Row_ThrowIfFailed(g);
        if (g.outcome != RowGuard::Saved) {
            Msg_Exclamation(Row_RefusalText(g, rowName), title);
            return false;
        }
        return true;
    }
    dao::Transaction t = db.beginTrans();
    // Read inside the transaction, so that the check and the insert belong together. Leaving here
    // commits nothing, and nothing has been written yet.
    if (readNow()) {
        Msg_Exclamation(rowName + QStringLiteral("は他の端末で登録されています｡"), title);
        return false;
    }
    RowValues row;
    for (const dao::Condition& c : key)
        row.push_back({c.column, c.value});
    row.push_back({column, name});
    Row_InsertColumns(db, table, row);
    t.commit();
    return true;
}

QVector<AdrItem> items(const QString& path, const QString& sql, const QVariantList& params)
{
    QVector<AdrItem> out;
    // A missing database counts as an empty list, not as an error; an error while reading an
    // existing one goes on to the caller.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return out;
    withDatabase(path, true, [&](dao::Database& db) {
        // The code loses its padding, so a town stored as "0012" and three spaces comes back as
        // "0012". The name is kept as stored.
        for (dao::Recordset rs = db.openQuery(sql, params); !rs.eof(); rs.moveNext())
            out << AdrItem{rs.value(0).toString().trimmed(), rs.value(1).toString()};
        return 0;
    });
    return out;
}

QString lookupMessage(DbResult result, bool fromCode)
{
    switch (result) {
    case 1:
        return QStringLiteral("データベースオープンエラー！");
    case 2:
        return QStringLiteral("テーブルオープンエラー！");
    case 3:
        return QStringLiteral("クエリー異常！");
    case 4:
        return fromCode ? QStringLiteral("コードに該当する住所は登録されていません！")
                        : QStringLiteral("該当する住所コードは登録されていません！");
    default:
        return QStringLiteral("原因を特定できないエラーです！");
    }
}

// Looks up the prefecture first (an unknown one ends the lookup), then the full depth, then the city.
DbResult lookupStepped(int digits, AddressRec& rec, int byName)
{
    int quiet = 0;
    // Each further attempt starts from what was asked, not from a record that an earlier attempt
    // may have altered.
    const AddressRec asked = rec;
    DbResult r = Address_Lookup(digits, 0, rec, quiet, 1, byName, false);
    if (r != 0)
        return r;
    // For a known city with an unregistered town, level 1 gives 0, level 0 gives 4 and level 2
    // gives 0, so rec ends as the city. If both levels here give 4, rec keeps the prefecture found
    // first. Another result ends the lookup as an error.
    for (int level : {0, 2}) {
        AddressRec attempt = asked;
        r = Address_Lookup(digits, 0, attempt, quiet, level, byName, false);
        if (r == 0) {
            rec = attempt;
            return r;
        }
        if (r != 4)
            return r;
    }
    return 0; // the prefecture alone
}

bool ask(const QString& text, const QString& title, int buttons = 4)
{
    return Msg_Question(text, title, buttons) == 6;
}

} // namespace

QStringList Address_Jurisdictions(const QString& prefix)
{
    QStringList out;
    // The file's existence is not checked here, unlike in items. The names are returned as stored,
    // so Address_JurisdictionEnsure trims them before it compares.
    withDatabase(prefecturePath(prefix), true, [&](dao::Database& db) {
        for (dao::Recordset rs = db.openRecordset(QStringLiteral("M支局管轄"), dao::dbReadOnly); !rs.eof();
             rs.moveNext())
            out << rs.value(0).toString();
        return 0;
    });
    return out;
}

JurisOpen Address_JurisdictionEnsure(AdrState& state, const QString& jurisdiction)
{
    const QString text = jurisdiction.trimmed();
    bool offered = false;
    for (const QString& j : Address_Jurisdictions(state.prefix))
        offered = offered || j.trimmed() == text;
    // A text that is not in the prefecture database's list stops here, so a mistyped jurisdiction
    // cannot create a database.
    if (!offered)
        return JurisOpen::NotOffered;
    const QString name = jurisDbNameOf(text);
    const QString path = jurisdictionPath(state.prefix, name);
    if (path.isEmpty())
        return JurisOpen::Unsafe;
    if (QFileInfo::exists(path)) {
        state.jurisDbName = name;
        return JurisOpen::Ready;
    }
    const QString templ = Master_Path(kFolder, state.prefix + QStringLiteral("新規"));
    // QFile::copy does not overwrite, so a database that appeared since the check above is left as
    // it is.
    if (!QFileInfo::exists(templ) || !QFile::copy(templ, path))
        return JurisOpen::NoTemplate;
    state.jurisDbName = name;
    return JurisOpen::Created;
}

QString Address_JurisOpenMessage(JurisOpen result, const QString& jurisdiction)
{
    switch (result) {
    case JurisOpen::Unsafe:
    case JurisOpen::NotOffered:
        return QStringLiteral("管轄陸運局[") + jurisdiction.trimmed() +
               QStringLiteral("]の住所データベースは作成できません｡");
    case JurisOpen::NoTemplate:
        return QStringLiteral("住所データベースのひな型がありません｡");
    default:
        return QString();
    }
}

QVector<AdrItem> Address_Prefectures(const AdrState& state, const QString& jurisdiction)
{
    return items(
        prefecturePath(state.prefix),
        QStringLiteral(
            "SELECT 都道府県コード, 都道府県名 FROM Q都道府県 WHERE 支局管轄 = ? ORDER BY 都道府県コード"),
        {jurisdiction.trimmed()});
}

// Reads the current jurisdiction's database, as Address_Towns does, so state.jurisDbName must
// already have been set by Address_JurisdictionEnsure or a lookup.
QVector<AdrItem> Address_Cities(const AdrState& state, const QString& prefCode)
{
    return items(
        jurisdictionPath(state.prefix, state.jurisDbName),
        QStringLiteral(
            "SELECT 市区郡コード, 市区郡名 FROM M市区郡 WHERE 都道府県コード = ? ORDER BY 市区郡コード"),
        {prefCode});
}

QVector<AdrItem> Address_Towns(const AdrState& state, const QString& prefCode, const QString& cityCode)
{
    return items(
        jurisdictionPath(state.prefix, state.jurisDbName),
        QStringLiteral("SELECT 町村小字コード, 町村小字名 FROM M町村小字 WHERE 都道府県コード = ? AND "
                       "市区郡コード = ? ORDER BY 町村小字コード"),
        {prefCode, cityCode});
}

// No value means that the count could not be taken, for want of a database or after a failed
// query; 0 means a city without towns.
std::optional<int> TownCount_Show(const AdrState& state, const QString& prefCode, const QString& cityCode)
{
    const QString path = jurisdictionPath(state.prefix, state.jurisDbName);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    try {
        return withDatabase(path, true, [&](dao::Database& db) {
            dao::Recordset rs =
                db.openQuery(QStringLiteral("SELECT COUNT(*) AS [Total Cnt] FROM M町村小字 WHERE "
                                            "都道府県コード = ? AND 市区郡コード = ?"),
                             {prefCode, cityCode});
            // COUNT gives one row even when nothing matches, so no eof test is needed.
            return rs.value(0).toInt();
        });
    } catch (const dao::DaoError&) {
        return std::nullopt;
    }
}

QString TownCount_Text(int count)
{
    return QStringLiteral("登録件数は") + QString::number(count) + QStringLiteral("件です");
}

// Returns the first failed check as its message and the index of the box concerned; the
// jurisdiction uses 7, past the name and code boxes 0 to 6. No value means all checks passed. With
// a town name entered, the codes "0012" and "" pass, while "0012" and "03" fail. Without a town
// name the town codes are not checked, as Address_Register then stops after the city.
std::optional<AdrCheck> Address_CheckRegister(const AdrBoxes& b, int viewDigits, const QString& jurisdiction)
{
    if (jurisdiction.trimmed().isEmpty())
        return AdrCheck{QStringLiteral("管轄陸運局を指定して下さい！"), 7};
    if (!digitsOver(b[0], 2))
        return AdrCheck{QStringLiteral("都道府県コードを入力して下さい！"), 0};
    if (b[4].trimmed().isEmpty())
        return AdrCheck{QStringLiteral("都道府県名を入力して下さい！"), 4};
    // Two widths are accepted: with viewDigits 3, the check is tried with 3 and then with 2.
    if (!digitsOver(b[1], viewDigits) && !digitsOver(b[1], viewDigits - 1))
        return AdrCheck{QStringLiteral("市区郡コードを入力して下さい！"), 1};
    if (b[5].trimmed().isEmpty())
        return AdrCheck{QStringLiteral("市区郡名を入力して下さい！"), 5};
    // A town is kept under its full code: four digits, then three digits or none.
    if (!b[6].trimmed().isEmpty() &&
        (!digitsOver(b[2], 4) || b[2].trimmed().size() != 4 ||
         (!b[3].trimmed().isEmpty() && (!digitsOver(b[3], 3) || b[3].trimmed().size() != 3))))
        return AdrCheck{QStringLiteral("町村コードを入力して下さい！"), 2};
    return std::nullopt;
}

std::optional<AdrCheck> Address_CheckFromCode(const AdrBoxes& b, int viewDigits)
{
    if (!digitsOver(b[0], 2))
        return AdrCheck{QStringLiteral("都道府県コードを入力して下さい！"), 0};
    const bool town = digitsOver(b[2], 4), sub = digitsOver(b[3], 3);
    // A lower code needs those above it: a town or sub-town code asks for a city code, and the
    // next check makes a sub-town code ask for a town code. The prefecture alone passes.
    if ((town || sub) && !digitsOver(b[1], viewDigits) && !digitsOver(b[1], viewDigits - 1))
        return AdrCheck{QStringLiteral("市区郡コードを入力して下さい！"), 1};
    if (sub && !town)
        return AdrCheck{QStringLiteral("町村コードを入力して下さい！"), 2};
    return std::nullopt;
}

int Address_EntryModeAfterClick(int current, int panel, bool ctrlAndShift)
{
    if (!ctrlAndShift)
        return current;
    // Panel 2 selects mode 2 and panel 3 mode 1. Other panels keep the mode, so nothing here leads
    // back to mode 0.
    return panel == 2 ? 2 : panel == 3 ? 1 : current;
}

// Gives the index of the control to go to after a box. Box 0 leads to 1; box 6 returns itself
// unless Enter was pressed, and then gives 13 in mode 0 or 10 in the other modes.
int Address_NextFocus(int box, bool enter, int entryMode)
{
    if (box == 3)
        return entryMode == 1 ? 6 : 12; // the town name, or コード->>住所
    if (box == 6)
        return enter ? (entryMode == 0 ? 13 : 10) : 6; // 住所->>コード, or 登録
    return box + 1;
}

// Fills the name boxes from the code boxes. In mode 2 the jurisdiction and state.jurisDbName stay
// as they were; in the other modes both follow the address found, and true can also mean that just
// the prefecture or the city was found.
bool Address_FromCode(AdrState& state, AdrBoxes& b, QString& jurisdiction)
{
    // The code is the prefecture, the city padded to viewDigits and seven characters of town. With
    // viewDigits 3, "13", "10", "0012" and "003" join to "1310 0012003"; without the padding the
    // town would start one place early.
    AddressRec rec;
    // The set is the one the window shows, so a city code of the other width is not guessed at.
    rec.住所コード =
        b[0].trimmed() + b[1].trimmed().leftJustified(state.viewDigits, u' ', true) + townCode(b);
    // Cleared before the lookup, so that names of an earlier code do not stay beside the new one.
    // A lookup that ends in the message below leaves shown empty as well.
    b[4].clear();
    b[5].clear();
    b[6].clear();
    state.shown.reset();
    if (state.entryMode == 2) {
        // Rows of lookups by code: the names only, and an unregistered town says nothing.
        int quiet = 0;
        AddressRec full = rec;
        const DbResult r = Address_Lookup(state.viewDigits, 0, full, quiet, 0, 0, false);
        // The prefecture and city names are taken whatever the result, so a row with an
        // unregistered town can still show what the lookup filled in. The town name needs a full
        // match.
        b[4] = full.都道府県名;
        b[5] = full.市区郡名;
        b[6] = r == 0 ? full.町村小字名 : QString();
        state.shown = b;
        return r == 0;
    }
    const DbResult r = lookupStepped(state.viewDigits, rec, 0);
    if (r != 0) {
        Msg_Exclamation(lookupMessage(r, true), QStringLiteral("コードから住所を検索"));
        return false;
    }
    b[4] = rec.都道府県名;
    b[5] = rec.市区郡名;
    b[6] = rec.町村小字名;
    jurisdiction = rec.支局管轄;
    // The city and town lists, the count and Address_Delete read this name, so it must follow the
    // address found.
    state.jurisDbName = jurisDbNameOf(rec.支局管轄);
    state.shown = b;
    return true;
}

// The reverse of Address_FromCode: names in, codes out. b[4] to b[6] stay as entered. True can
// mean a match of the prefecture or city alone, since lookupStepped accepts those.
bool Code_FromAddress(AdrState& state, AdrBoxes& b, QString& jurisdiction, int cityCodeDigits)
{
    AddressRec rec;
    rec.都道府県名 = b[4];
    rec.市区郡名 = b[5];
    rec.町村小字名 = b[6];
    for (int i = 0; i < 4; ++i)
        b[size_t(i)].clear();
    state.shown.reset();
    const DbResult r = lookupStepped(cityCodeDigits, rec, 1);
    if (r != 0) {
        Msg_Exclamation(lookupMessage(r, false), QStringLiteral("住所からコードを検索"));
        return false;
    }
    b[0] = rec.都道府県コード;
    b[1] = rec.市区郡コード.trimmed();
    // A stored "0012003" splits into "0012" and "003"; a town of four digits leaves b[3] empty.
    b[2] = rec.町村小字コード.left(4).trimmed();
    b[3] = rec.町村小字コード.mid(4, 3).trimmed();
    jurisdiction = rec.支局管轄;
    state.jurisDbName = jurisDbNameOf(rec.支局管轄);
    state.shown = b;
    return true;
}

// Stores the city name and then the town name, each after its own question. The two writes are
// separate: a city already stored stays when the town question is declined. True means that the
// entered names are stored or that nothing had to change; false follows a message or a declined
// question. The code formats are not checked here, so Address_CheckRegister has to come first.
bool Address_Register(AdrState& state, const AdrBoxes& b)
{
    const QString t1 = state.jurisDbName + QStringLiteral("マスター登録");
    // The jurisdiction of the entered prefecture, from its Q都道府県 row.
    const QVector<AdrItem> pref = items(
        prefecturePath(state.prefix),
        QStringLiteral("SELECT 都道府県コード, 支局管轄 FROM Q都道府県 WHERE 都道府県コード = ? LIMIT 1"),
        {b[0].trimmed()});
    if (pref.isEmpty()) {
        Msg_Exclamation(QStringLiteral("入力した都道府県コードに対応した都道府県名は存在しません！") + kCrLf,
                        QStringLiteral("マスター登録"));
        return false;
    }
    if (b[5].trimmed().isEmpty()) {
        Msg_Exclamation(QStringLiteral("市区郡名が入力されていません！"), t1);
        return false;
    }
    if (b[6].trimmed().isEmpty() &&
        !ask(QStringLiteral("町村小字名が入力されていません！") + kCrLf + QStringLiteral("市区郡[") + b[5] +
                 QStringLiteral("]のみを登録してよろしいですか？"),
             t1))
        return false;

    // The second column of the query above is 支局管轄, so pref[0].name holds a jurisdiction and not a
    // prefecture name. The database thus follows the entered prefecture code, whatever
    // jurisdiction was current.
    const QString name = jurisDbNameOf(pref[0].name);
    const QString path = jurisdictionPath(state.prefix, name);
    const QString errTitle = QStringLiteral("住所マスター登録");
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        Msg_Exclamation(QStringLiteral("[住所マスター登録] データベースオープンエラー！") + kCrLf + u'[' +
                            name + QStringLiteral("]が開けません！"),
                        errTitle);
        return false;
    }
    state.jurisDbName = name;
    const QString pc = b[0].trimmed(), cc = b[1].trimmed(), tc = townCode(b);
    // A name box is the clerk's change only where it differs from what the last lookup of these codes
    // showed in it.
    const bool shownHere = state.shown && codesOf(*state.shown) == codesOf(b);
    // Suppose the lookup showed A市, another workstation renamed it B市, and the clerk edits just
    // the town: typed(5) is false, so the city is neither asked about nor set back to A市. Without
    // a lookup of these codes each name counts as typed.
    const auto typed = [&](int box) { return !shownHere || (*state.shown)[size_t(box)] != b[size_t(box)]; };
    const auto goneElsewhere = [&](const QString& what) {
        Msg_Exclamation(Row_RefusalText(RowGuard{RowGuard::Gone}, what),
                        name + QStringLiteral("マスター登録"));
        return false;
    };
    // The step the registration reached: each table is opened before anything is written, so that a
    // failure names the table that could not be opened.
    int step = 0;
    try {
        return withDatabase(path, false, [&](dao::Database& db) {
            openTable(db, kCities);
            step = 1;
            openTable(db, kTowns);
            step = 2;
            auto stored = [&](const QString& table, const dao::Criteria& key, const QString& column) {
                dao::Recordset rs = db.openRecordset(table, dao::dbReadOnly, key);
                return rs.eof() ? std::optional<QString>()
                                : std::optional<QString>(rs.value(column).toString());
            };
            const dao::Criteria cityKey{{QStringLiteral("都道府県コード"), pc},
                                        {QStringLiteral("市区郡コード"), cc}};
            const std::optional<QString> city = stored(kCities, cityKey, QStringLiteral("市区郡名"));
            // Left as shown: the city keeps its name as stored now.
            if (!city && !typed(5))
                return goneElsewhere(u'[' + b[4] + QStringLiteral("]の[") + b[5] + u']');
            if (typed(5) && (!city || *city != b[5])) {
                const QString q =
                    city ? u'[' + b[4] + QStringLiteral("]の[") + *city + QStringLiteral("]を[") + b[5] +
                               QStringLiteral("]に変更します｡")
                         : u'[' + b[4] + QStringLiteral("]に[") + b[5] + QStringLiteral("]を追加します｡");
                if (!ask(q + kCrLf + QStringLiteral("よろしいですか？"),
                         name + (city ? QStringLiteral("マスター変更登録")
                                      : QStringLiteral("マスター追加登録"))))
                    return false;
                // city is the name the question showed, or none for an addition; storeName refuses
                // the write if the row no longer agrees with it.
                if (!storeName(db, kCities, cityKey, QStringLiteral("市区郡名"), city, b[5],
                               u'[' + b[4] + b[5] + u']', name + QStringLiteral("マスター登録")))
                    return false;
            }
            // The clerk has already agreed, before the database was opened, to register the city
            // alone.
            if (b[6].trimmed().isEmpty())
                return true;
            dao::Criteria townKey = cityKey;
            townKey << dao::Condition{QStringLiteral("町村小字コード"), tc};
            const std::optional<QString> town = stored(kTowns, townKey, QStringLiteral("町村小字名"));
            // The bracket stays open for the texts below to close. An untouched city appears under
            // the name stored now, not the one in the box.
            const QString place = u'[' + b[4] + (city && !typed(5) ? *city : b[5]);
            if (!town && !typed(6))
                return goneElsewhere(place + QStringLiteral("]の[") + b[6] + u']');
            if (!typed(6) || (town && *town == b[6]))
                return true;
            const QString q = town ? place + QStringLiteral("]の[") + *town + QStringLiteral("]を[") + b[6] +
                                         QStringLiteral("]に変更します｡")
                                   : place + QStringLiteral("]に[") + b[6] + QStringLiteral("]を追加します｡");
            if (!ask(q + kCrLf + QStringLiteral("よろしいですか？"),
                     name + (town ? QStringLiteral("マスター変更登録") : QStringLiteral("マスター追加登録"))))
                return false;
            return storeName(db, kTowns, townKey, QStringLiteral("町村小字名"), town, b[6],
                             place + b[6] + u']', name + QStringLiteral("マスター登録"));
        });
    } catch (const dao::DaoError&) {
        static const char16_t* const steps[2] = {u"[住所マスター登録] テーブルオープンエラー①！",
                                                 u"[住所マスター登録] テーブルオープンエラー②！"};
        // Steps 0 and 1 pick both the message and the table name. Step 2 means that both tables
        // had opened and a later read or write failed.
        if (step < 2)
            Msg_Exclamation(QString::fromUtf16(steps[step]) + kCrLf + u'[' + name + QStringLiteral("]の[") +
                                (step == 0 ? kCities : kTowns) + QStringLiteral("]が開けません！"),
                            errTitle);
        else
            Msg_Exclamation(QStringLiteral("住所マスター登録中にエラーが発生しました！") + kCrLf +
                                QStringLiteral("登録処理を中断します！"),
                            errTitle);
        return false;
    }
}

// Works on state.jurisDbName, where Address_Register derives the database from the prefecture
// code, so a lookup or Address_JurisdictionEnsure must have set it. True says that no database
// failure occurred, not that a town was deleted: it also comes back when the town is not
// registered, was renamed or is kept by the clerk.
bool Address_Delete(AdrState& state, const AdrBoxes& b)
{
    const QString path = jurisdictionPath(state.prefix, state.jurisDbName);
    const QString errTitle = QStringLiteral("注意ﾒｯｾｰｼﾞ");
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        Msg_Exclamation(QStringLiteral("[住所マスター削除] データベースオープンエラー！") + kCrLf + u'[' +
                            state.jurisDbName + QStringLiteral("]が開けません！"),
                        errTitle);
        return false;
    }
    const QString place = u'[' + b[4] + b[5];
    bool opened = false;
    try {
        return withDatabase(path, false, [&](dao::Database& db) {
            openTable(db, kTowns);
            opened = true;
            // key[0] to key[2] find the row; key[3], the name in the box, joins them as a fourth
            // condition in the final delete.
            const QVariantList key{b[0].trimmed(), b[1].trimmed(), townCode(b), b[6]};
            const QString column = QStringLiteral("町村小字名");
            dao::Recordset rs =
                db.openQuery(QStringLiteral("SELECT 町村小字名 FROM M町村小字 WHERE 都道府県コード = ? "
                                            "AND 市区郡コード = ? AND 町村小字コード = ?"),
                             {key[0], key[1], key[2]});
            // A town renamed on another workstation since the lookup showed it is not the town the clerk
            // chose: nothing goes, and the name stored now is told.
            if (!rs.eof() && !b[6].isEmpty() && rs.value(0).toString() != b[6]) {
                const QStringList changed =
                    Row_ChangedNow(RowValues{{column, b[6]}}, Row_ValuesIn(rs, {column}));
                rs.close();
                Msg_Exclamation(Row_DeleteRefusalText(changed), QString());
                return true;
            }
            // Reached when there is no row, or when the name box is empty but a name is stored.
            // With an empty box, the codes "0012" and "003" are told as "0012-003", and "0012"
            // alone as "0012".
            if (rs.eof() || rs.value(0).toString() != b[6]) {
                // A code whose town is gone (the lookup left the name box empty) is named by its code.
                const QString sub = b[3].trimmed();
                const QString town =
                    !b[6].isEmpty() ? b[6] : b[2].trimmed() + (sub.isEmpty() ? QString() : u'-' + sub);
                Msg_Exclamation(place + QStringLiteral("]には") + kCrLf + u'[' + town +
                                    QStringLiteral("]が登録されていません｡"),
                                QString());
                return true;
            }
            // Copied out before the recordset is closed, because the question, the comparison
            // inside the delete and the message after it need the name.
            const QString storedName = rs.value(0).toString();
            rs.close();
            if (!ask(place + QStringLiteral("]の[") + storedName + QStringLiteral("]を削除します｡") + kCrLf +
                         QStringLiteral("よろしいですか？"),
                     QString(), 256))
                return true;
            // The town as the question named it, read again by its code inside the delete: renamed on another
            // workstation while the question was open, it stays and the new name is told; deleted there,
            // nothing went.
            const RowGuard g = Row_DeleteIfUnchanged(
                db, RowValues{{column, storedName}},
                [&]() -> std::optional<RowValues> {
                    dao::Recordset now = db.openQuery(
                        QStringLiteral(
                            "SELECT 町村小字名 FROM M町村小字 WHERE 都道府県コード = ? AND 市区郡コード = ? "
                            "AND 町村小字コード = ?"),
                        {key[0], key[1], key[2]});
                    return now.eof() ? std::nullopt : std::optional<RowValues>(Row_ValuesIn(now, {column}));
                },
                [&] {
                    Row_DeleteKeyed(db, kTowns,
                                    {{QStringLiteral("都道府県コード"), key[0]},
                                     {QStringLiteral("市区郡コード"), key[1]},
                                     {QStringLiteral("町村小字コード"), key[2]},
                                     {column, key[3]}});
                });
            Row_ThrowIfFailed(g);
            // With shown kept, Address_Register would take the town name as merely displayed and
            // report the row as gone. With it reset, registering the same boxes offers to add the
            // town again.
            if (g.outcome == RowGuard::Saved)
                state.shown.reset(); // the boxes no longer show a stored town
            if (g.outcome == RowGuard::Changed)
                Msg_Exclamation(Row_DeleteRefusalText(g.changed), QString());
            else if (g.outcome == RowGuard::Gone)
                Msg_Exclamation(Row_RefusalText(RowGuard{RowGuard::Gone},
                                                place + QStringLiteral("]の[") + storedName + u']'),
                                QString());
            return true;
        });
    } catch (const dao::DaoError&) {
        // opened separates a failure before the town table had been opened from one in the reads
        // or the delete after it.
        Msg_Exclamation(opened ? QStringLiteral("住所マスター削除中にエラーが発生しました！") + kCrLf +
                                     QStringLiteral("削除処理を中断します！")
                               : QStringLiteral("[住所マスター削除] テーブルオープンエラー！") + kCrLf +
                                     u'[' + state.jurisDbName + QStringLiteral("]の[") + kTowns +
                                     QStringLiteral("]が開けません！"),
                        errTitle);
        return false;
    }
}

} // namespace lm::masters
