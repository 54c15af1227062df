/*
 * Creates the master databases under a folder and puts a small fixed set of rows into tables that
 * hold none. The rows stand in constant arrays at the top; each fill creates its database from the
 * schema declarations, opens it, asks isEmpty and inserts through bound parameters. Since a table
 * with rows is left alone, a second run adds nothing to what the first one filled.
 * MasterSamples_Fill creates all masters first and then runs the separate fills, which can also be
 * called on their own because each creates the files it needs.
 */
#include "store/master_samples.h"

#include "store/schema_masters.h"

#include <QMap>
#include <QSet>

namespace lm
{

namespace
{

// --- SAMPLE DATA (not reference data) --------------------------------------------------------------------

struct SampleCity {
    // Codes are text because the leading zero counts: "01" must not become 1.
    const char* prefCode;
    const char* prefName;
    int jurisdictionCode;
    // Serves twice: as the 支局管轄 text in the prefecture database and as the base name of the
    // address database that receives the city.
    const char* jurisdiction;
    const char* city2; // code in the set with 2-digit city codes
    const char* city3; // code in the set with 3-digit city codes
    const char* cityName;
    // The code has seven characters in both forms: "0001001" is town 0001 with sub-district 001,
    // while "0002   " is town 0002 with three blanks for no sub-district.
    const char* towns[2][2]; // code (town 4 + sub-district 3), name
};

// Several rows share a prefecture and a jurisdiction (東京都 stands in four), so fillAddresses must
// write those parent rows once only.
const SampleCity Cities[] = {
    {"13",
     "東京都",
     1,
     "東京",
     "01",
     "101",
     "千代田区",
     {{"0001001", "丸の内一丁目"}, {"0002   ", "大手町"}}},
    {"01",
     "北海道",
     2,
     "北海道札幌",
     "01",
     "101",
     "札幌市中央区",
     {{"0001001", "北一条西一丁目"}, {"0002   ", "大通西"}}},
    // Where the demo installation's sample customers live.
    {"13", "東京都", 1, "東京", "09", "109", "品川区", {{"0001001", "大井一丁目"}, {"0002   ", "東品川"}}},
    {"13", "東京都", 1, "東京", "20", "120", "練馬区", {{"0001   ", "豊玉北"}, {"0002   ", "練馬"}}},
    {"13", "東京都", 1, "東京", "21", "121", "足立区", {{"0001   ", "千住"}, {"0002   ", "西新井"}}},
    {"14", "神奈川県", 3, "神奈川", "04", "104", "横浜市中区", {{"0001   ", "山下町"}, {"0002   ", "本町"}}},
    {"11",
     "埼玉県",
     4,
     "埼玉",
     "03",
     "103",
     "さいたま市大宮区",
     {{"0001   ", "桜木町"}, {"0002   ", "大門町"}}},
};

// Code tables: (system's code, outside code).
const std::pair<const char*, std::vector<std::pair<int, int>>> CodeRows[] = {
    {"自事", {{1, 1}, {2, 2}}},
    {"用途", {{1, 1}, {2, 2}, {3, 3}}},
    {"種別", {{1, 1}, {2, 2}, {3, 3}}},
    {"燃料種類", {{1, 1}, {2, 2}, {6, 6}}},
};
const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> NameRows[] = {
    {"車名", {{"トヨタ", "TOYOTA"}, {"ニッサン", "NISSAN"}}},
    {"車体形状", {{"箱型", "ﾊｺｶﾞﾀ"}}},
};

// ---------------------------------------------------------------------------------------------------------

bool isEmpty(dao::Database& db, const QString& table)
{
    // COUNT(*) gives one row even for an empty table, so value(0) can be read without an
    // end-of-data test. The table name is pasted in because SQL cannot bind an identifier; it
    // comes from the constants of this code.
    auto rs = db.openQuery(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    return rs.value(0).toInt() == 0;
}

// One pass fills one code set: newSet selects both the 新 prefix of the file names and the 3-digit
// city codes, and the two must change together.
void fillAddresses(const QString& folder, bool newSet)
{
    const QString prefix = newSet ? QStringLiteral("新") : QString();
    const QString prefPath = folder + QStringLiteral("/住所/") + prefix + QStringLiteral("都道府県.mdb");
    for (const auto& decl : schema::masterDatabases()) {
        // The slash is part of the comparison. Without it the pass for 都道府県.mdb would also match
        // 新都道府県.mdb, whose name ends in the same characters.
        if (decl.file.endsWith(QStringLiteral("/") + prefix + QStringLiteral("都道府県.mdb")))
            schema::Schema_CreateDatabase(prefPath, decl.tables);
    }
    auto prefDb = dao::Database::open(prefPath);
    // Only tables that are empty when the fill starts take sample rows (a shop's own stay as they are).
    const bool fillPrefectures = isEmpty(*prefDb, QStringLiteral("Q都道府県"));
    // Both answers are taken before the loop. Asked again after the 東京 row, the table would no
    // longer be empty and the 北海道 row would be left out.
    const bool fillJurisdictions = isEmpty(*prefDb, QStringLiteral("M支局管轄"));
    QSet<QString> prefecturesDone, jurisdictionsDone;
    QMap<QString, bool> fillCities; // jurisdiction database -> its cities were empty at the start
    for (const SampleCity& c : Cities) {
        const QString pref = QString::fromUtf8(c.prefCode);
        const QString city = QString::fromUtf8(newSet ? c.city3 : c.city2);
        if (fillPrefectures && !prefecturesDone.contains(pref)) {
            prefecturesDone.insert(pref);
            prefDb->execute(
                QStringLiteral("INSERT INTO Q都道府県 (都道府県コード, 都道府県名, 管轄コード, 支局管轄) "
                               "VALUES (?, ?, ?, ?)"),
                {pref, QString::fromUtf8(c.prefName), c.jurisdictionCode, QString::fromUtf8(c.jurisdiction)});
        }
        if (fillJurisdictions && !jurisdictionsDone.contains(QString::fromUtf8(c.jurisdiction))) {
            jurisdictionsDone.insert(QString::fromUtf8(c.jurisdiction));
            prefDb->execute(QStringLiteral("INSERT INTO M支局管轄 (支局管轄) VALUES (?)"),
                            {QString::fromUtf8(c.jurisdiction)});
        }
        QString base = QString::fromUtf8(c.jurisdiction);
        // The 北海道 offices share one database: 北海道札幌 goes to 北海道.mdb, while M支局管轄 keeps the full
        // office name.
        if (base.contains(QStringLiteral("北海道")))
            base = QStringLiteral("北海道");
        const QString path = folder + QStringLiteral("/住所/") + prefix + base + QStringLiteral(".mdb");
        schema::Schema_CreateDatabase(path, schema::addressTables());
        auto db = dao::Database::open(path);
        // The first visit decides for the whole run. 東京.mdb is opened for four cities; after 千代田区
        // is in, a new check would find rows and refuse 品川区.
        if (!fillCities.contains(path))
            fillCities.insert(path, isEmpty(*db, QStringLiteral("M市区郡")));
        if (fillCities.value(path)) {
            db->execute(QStringLiteral(
                            "INSERT INTO M市区郡 (都道府県コード, 市区郡コード, 市区郡名) VALUES (?, ?, ?)"),
                        {pref, city, QString::fromUtf8(c.cityName)});
            // The towns follow the answer for M市区郡; their own table is not checked.
            for (const auto& town : c.towns)
                db->execute(QStringLiteral("INSERT INTO M町村小字 (都道府県コード, 市区郡コード, "
                                           "町村小字コード, 町村小字名) VALUES (?, ?, ?, ?)"),
                            {pref, city, QString::fromUtf8(town[0]), QString::fromUtf8(town[1])});
        }
        db->close();
    }
    prefDb->close();
}

} // namespace

void MasterSamples_FillAddresses(const QString& folder)
{
    // The two sets never meet in one file: 千代田区 is 01 in 東京.mdb and 101 in 新東京.mdb.
    fillAddresses(folder, false);
    fillAddresses(folder, true);
}

void MasterSamples_FillConversions(const QString& folder)
{
    for (const auto& decl : schema::masterDatabases()) {
        if (decl.file == QStringLiteral("各種変換.mdb"))
            schema::Schema_CreateDatabase(folder + u'/' + decl.file, decl.tables);
    }
    auto db = dao::Database::open(folder + QStringLiteral("/各種変換.mdb"));
    for (const auto& [table, rows] : CodeRows) {
        const QString name = QString::fromUtf8(table);
        // Checked table by table, so one that already has rows does not keep the others from being
        // filled.
        if (!isEmpty(*db, name))
            continue;
        for (const auto& [system, outside] : rows)
            db->execute(QStringLiteral("INSERT INTO \"%1\" (コード1, コード2) VALUES (?, ?)").arg(name),
                        {system, outside});
    }
    for (const auto& [table, rows] : NameRows) {
        const QString name = QString::fromUtf8(table);
        if (!isEmpty(*db, name))
            continue;
        for (const auto& [system, outside] : rows)
            db->execute(QStringLiteral("INSERT INTO \"%1\" (名称1, 名称2) VALUES (?, ?)").arg(name),
                        {QString::fromUtf8(system), QString::fromUtf8(outside)});
    }
    db->close();
}

void MasterSamples_FillNoDesignation(const QString& folder)
{
    const QString file = folder + QStringLiteral("/車種/該当なし.mdb");
    schema::Schema_CreateDatabase(file, schema::carModelTables());
    auto db = dao::Database::open(file);
    if (isEmpty(*db, QStringLiteral("M車種"))) {
        // The system row, an imported car that a demo job uses, one that no job uses and one left below
        // the system range: the renumbering deletes the last two and moves the first model to 90000-0000.
        const struct {
            // Made of the next two columns as 型式指定 * 10000 + 類別区分: "90000" and "0005" give
            // 900000005. A new row must keep the three in step.
            int code;
            const char *type, *category, *model, *engine, *commonName;
            int shape;
        } rows[] = {{899999999, "89999", "9999", "", "", "(システム管理)", 9999},
                    {900000005, "90000", "0005", "SMP-JZS15", "2JZ", "サンプル輸入セダン", 1},
                    {900000007, "90000", "0007", "SMP-VN10", "VN1B", "サンプル輸入バン", 6},
                    {123450001, "12345", "0001", "SMP-OLD1", "OL1", "サンプル旧登録", 1}};
        // The four rows are committed together. The check above looks at the whole table, so a
        // table left with only some of them would count as filled on the next run and stay
        // incomplete.
        dao::Transaction t = db->beginTrans();
        for (const auto& r : rows)
            db->execute(
                QStringLiteral(
                    "INSERT INTO \"M車種\" (\"車種コード\", \"車名コード\", \"型式指定\", \"類別区分\", "
                    "\"型式\", \"原動機型式\", \"通称名\", \"形状コード\") VALUES (?, 9999, ?, ?, ?, ?, ?, "
                    "?)"),
                {r.code, QString::fromUtf8(r.type), QString::fromUtf8(r.category), QString::fromUtf8(r.model),
                 QString::fromUtf8(r.engine), QString::fromUtf8(r.commonName), r.shape});
        t.commit();
    }
    db->close();
}

void MasterSamples_Fill(const QString& folder)
{
    schema::Schema_CreateMasters(folder);
    MasterSamples_FillAddresses(folder);
    MasterSamples_FillConversions(folder);
    MasterSamples_FillNoDesignation(folder);
}

} // namespace lm
