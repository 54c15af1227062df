// The shipped tables as sources: code kinds, offices, body shapes, mark work tables, the SAMPLE marks
// and the sample part links of BUHIN.ini.
#include "shipped_fixture.h"

#include "platform/ini/ini_file.h"
#include "settings/item_lists.h"
#include "settings/prtinit_settings.h"
#include "store/code_tables.h"
#include "store/schema_codes.h"

#include <QSet>

namespace lm::test
{
namespace
{

// The code-list declarations are compared with this name as plain text further down, so it has to
// match their spelling exactly.
const QString Codes = QStringLiteral("各種コード.mdb");
const QString Various = QStringLiteral("各種マスター.mdb");
const QString Work = QStringLiteral("作業マスター.mdb");
const QString Parts = QStringLiteral("部品マスター.mdb");

// Reads the set on first use and keeps it for the rest of the run. The set is const and static, so
// pointers to its tables can be held throughout a test.
const QVector<ShippedDatabase>& masters()
{
    static const QVector<ShippedDatabase> set = ShippedData_Read(ShippedSet::Masters);
    return set;
}

// Kept apart from the masters, so a test that uses masters alone does not read the samples.
const QVector<ShippedDatabase>& samples()
{
    static const QVector<ShippedDatabase> set = ShippedData_Read(ShippedSet::Samples);
    return set;
}

// The main items of a list: the lines before the first numbered 98.
int mainItemCount(const QString& listName)
{
    QFile f(sourceDataDir(QStringLiteral("data")) + u'/' + listName + QStringLiteral(".tbl"));
    // A failed open does not stop the function. It then counts nothing and returns 0, and the
    // caller's comparison runs on with that number.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << listName.toStdString();
    int n = 0;
    // Lines are trimmed before the test, so a carriage return at the end does not hide the 98. A
    // list without such a line is counted to its end.
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.trimmed().endsWith(",98"))
            break;
        // Adds 1 for a line with text and 0 for a blank one, such as the empty piece after the
        // last line break.
        n += !line.trimmed().isEmpty();
    }
    return n;
}

struct KindCase {
    const char* kind;
    // The code column is not named alike in all the tables: エンジン and オパシメーター keep their codes in
    // columns of other names.
    const char* codeColumn;
    QVector<int> codes; // the codes the intake and the equipment screens rely on (9 comes on top)
};

TEST(ShippedCodes, EveryKindHasItsCodesUniqueAndNineNotApplicable)
{
    const KindCase cases[] = {
        {"種別", "コード", {0, 1, 2, 3}},
        {"用途", "コード", {0, 1, 2, 3, 4, 5, 6}},
        {"自事", "コード", {0, 1}},
        {"燃料種類", "コード", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"検査", "コード", {0, 3, 4, 5}},
        {"記録簿", "コード", {0, 1, 2, 3, 4}},
        {"記録簿2007", "コード", {0, 1, 2, 3, 4}},
        {"記録簿2018", "コード", {0, 1, 2, 3, 4}},
        {"記録簿2021", "コード", {0, 1, 2, 3, 4}},
        {"前照灯数", "コード", {0, 2}},
        {"速度検出", "コード", {0, 1}},
        {"速度検出２", "コード", {0, 1, 2}},
        {"駐車位置", "コード", {4}},
        {"軸操舵", "コード", {0, 1}},
        {"分離", "コード", {0}},
        {"エンジン", "エンジン", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}},
        {"オパシメーター", "車種", {0, 1, 2, 3, 4, 5}},
    };
    for (const KindCase& c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        SCOPED_TRACE(c.kind);
        const ShippedTable* t = shippedTable(masters(), Codes, kind);
        ASSERT_NE(t, nullptr);
        const QStringList codes = shippedColumn(*t, QString::fromUtf8(c.codeColumn));
        // A set drops duplicates, so equal sizes mean that no code occurs twice.
        EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
        // The listed codes are a minimum; further codes in the table are accepted. They are
        // compared as text, so a code written 05 would not count as 5.
        for (int code : c.codes)
            EXPECT_TRUE(codes.contains(QString::number(code))) << code;
        const int nine = int(codes.indexOf(QStringLiteral("9")));
        // indexOf() gives -1 for a missing code. The test has to stop here, because the position
        // is used as an index below.
        ASSERT_GE(nine, 0);
        // The name column has one of two headings, so the table's own columns decide which one is
        // read.
        const QString nameColumn =
            t->columns.contains(QStringLiteral("名称")) ? QStringLiteral("名称") : QStringLiteral("項目名");
        EXPECT_EQ(shippedColumn(*t, nameColumn)[nine], QStringLiteral("該当なし"));
    }
    // Every code kind that the code-list declarations send to the code database has its source.
    for (const CodeTableDecl& decl : CodeTable_All())
        if (decl.database == Codes) {
            EXPECT_NE(shippedTable(masters(), Codes, decl.table), nullptr) << decl.kind.toStdString();
        }
}

TEST(ShippedCodes, NamesTheScreensTestByText)
{
    // The names are compared exactly, character widths included: the half-width kana in the name
    // of 検査 code 3 may not be replaced by full-width ones.
    const struct {
        const char* kind;
        const char* code;
        const char* name;
    } cases[] = {
        {"用途", "6", "2輪"},         {"自事", "1", "事業用"},         {"検査", "3", "車検(ｻｸﾚﾑ)"},
        {"種別", "3", "大特"},        {"燃料種類", "8", "軽油・電気"}, {"記録簿2021", "3", "オートバイ"},
        {"記録簿", "4", "トレーラー"}};
    for (const auto& c : cases) {
        const ShippedTable* t = shippedTable(masters(), Codes, QString::fromUtf8(c.kind));
        ASSERT_NE(t, nullptr) << c.kind;
        const int i = int(shippedColumn(*t, QStringLiteral("コード")).indexOf(QString::fromUtf8(c.code)));
        ASSERT_GE(i, 0) << c.kind;
        EXPECT_EQ(shippedColumn(*t, QStringLiteral("名称"))[i], QString::fromUtf8(c.name)) << c.kind;
    }
}

TEST(ShippedCodes, ExhaustTitlesFollowTheCriteriaScreenAndTheOpacityConversion)
{
    const ShippedTable* engine = shippedTable(masters(), Codes, QStringLiteral("エンジン"));
    const ShippedTable* opacity = shippedTable(masters(), Codes, QStringLiteral("オパシメーター"));
    ASSERT_TRUE(engine && opacity);
    // Finds the row by its first column and joins the others with a slash, so a title and the
    // value after it are checked in one comparison: 4ｻｲｸﾙ① and 1 become 4ｻｲｸﾙ①/1. An unknown code
    // gives an empty text, which fails the comparison instead of crashing.
    auto row = [](const ShippedTable& t, const QString& code) {
        for (const QStringList& r : t.rows)
            if (r[0] == code)
                return r.mid(1).join(u'/');
        return QString();
    };
    const std::pair<int, const char*> design[] = {{0, "4ｻｲｸﾙ①/1"}, {1, "2ｻｲｸﾙ/2"},    {2, "特殊/3"},
                                                  {5, "4ｻｲｸﾙ②/1"}, {6, "軽自動車/1"}, {7, "二輪自動車/0"}};
    for (const auto& [code, text] : design)
        EXPECT_EQ(row(*engine, QString::number(code)), QString::fromUtf8(text)) << code;
    const char* smoke[] = {"ﾃﾞｨｰｾﾞﾙ50%", "ﾃﾞｨｰｾﾞﾙ40%", "ﾃﾞｨｰｾﾞﾙ35%", "ﾃﾞｨｰｾﾞﾙ30%", "ﾃﾞｨｰｾﾞﾙ25%", "予備"};
    // The position is the opacity code and the value is the engine code that must carry the same
    // title. Opacity code 2, for example, belongs to engine code 10, and both rows have to read
    // ﾃﾞｨｰｾﾞﾙ35%/0.
    const int regulationOf[] = {3, 4, 10, 11, 8, 12};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(row(*opacity, QString::number(k)), QString::fromUtf8(smoke[k]) + QStringLiteral("/0"));
        // Compares the two tables with each other as well, so a title changed in one of them has
        // to be changed in the other.
        EXPECT_EQ(row(*engine, QString::number(regulationOf[k])), row(*opacity, QString::number(k))) << k;
    }
}

TEST(ShippedMasters, OfficesAreTheHundredElevenAndTheUsedVehicleEntry)
{
    const ShippedTable* t = shippedTable(masters(), Various, QStringLiteral("M支局名"));
    ASSERT_NE(t, nullptr);
    const QStringList offices =
        QStringLiteral(
            "品川 足立 練馬 多摩 八王子 札幌 函館 室蘭 帯広 釧路 北見 旭川 大阪 泉 和泉 なにわ 堺 京都 "
            "京都南検 宮城 福島 岩手 青森 新潟 長野 山形 秋田 千葉 茨城 群馬 栃木 山梨 静岡 岐阜 三重 福井 "
            "石川 富山 滋賀 奈良 和歌山 広島 鳥取 島根 岡山 山口 香川 徳島 愛媛 高知 福岡 佐賀 長崎 熊本 "
            "大分 宮崎 鹿児島 沖縄 仙台 いわき 会津 八戸 長岡 松本 諏訪 庄内 横浜 相模 川崎 湘南 習志野 "
            "袖ケ浦 野田 成田 柏 大宮 熊谷 所沢 春日部 川越 水戸 土浦 つくば 名古屋 三河 尾張小牧 豊橋 岡崎 "
            "豊田 一宮 鈴鹿 金沢 とちぎ 那須 高崎 富士山 浜松 沼津 伊豆 飛騨 神戸 姫路 福山 倉敷 下関 北九州 "
            "久留米 筑豊 佐世保 宮古 八重山")
            .split(u' ');
    // Guards the list typed above, not the shipped table: a name lost or split while editing stops
    // the test here.
    ASSERT_EQ(offices.size(), 111);
    const QStringList codes = shippedColumn(*t, QStringLiteral("コード"));
    const QStringList names = shippedColumn(*t, QStringLiteral("名称"));
    // The 111 offices and the used-vehicle entry. Together with the count of one per office below,
    // this leaves no room for an unlisted name.
    EXPECT_EQ(names.size(), 112);
    for (const QString& office : offices)
        EXPECT_EQ(names.count(office), 1) << office.toStdString();
    // Codes and names are columns of the same table, so a position found in one is valid in the
    // other.
    EXPECT_EQ(codes[names.indexOf(QStringLiteral("中古新規"))], QStringLiteral("9999"));
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    // Region prefixes the branch-list order knows (98 is in no region).
    const QStringList regionList =
        QStringLiteral(
            "11 12 13 14 15 16 17 21 22 23 24 31 32 33 34 41 42 43 44 45 46 47 48 51 52 53 54 55 56 57 "
            "61 62 63 64 65 66 71 72 73 74 75 81 82 83 84 91 92 93 94 95 96 97 99")
            .split(u' ');
    const QSet<QString> regions(regionList.begin(), regionList.end());
    for (int i = 0; i < codes.size(); ++i) {
        // A code has four characters, and the first two are its region. A code beginning with 98
        // would therefore be refused, as 98 is not in the list above.
        EXPECT_EQ(codes[i].size(), 4) << codes[i].toStdString();
        if (codes[i] != QStringLiteral("9999")) {
            EXPECT_TRUE(regions.contains(codes[i].left(2))) << codes[i].toStdString();
        }
    }
}

TEST(ShippedMasters, BodyShapeKindsRunZeroToThreeWithEachSpecialKindPresent)
{
    const ShippedTable* t = shippedTable(masters(), Various, QStringLiteral("M車体形状"));
    ASSERT_NE(t, nullptr);
    QSet<int> kinds;
    for (const QString& k : shippedColumn(*t, QStringLiteral("種類"))) {
        // toInt() returns 0 for a text that is no number, and 0 is a valid kind. Without this flag
        // such a text would pass the range check below.
        bool ok = false;
        kinds << k.toInt(&ok);
        EXPECT_TRUE(ok) << k.toStdString();
    }
    // Kinds 1 to 3 must each occur at least once. Kind 0 is allowed by the range check but not
    // demanded.
    EXPECT_TRUE(kinds.contains(1) && kinds.contains(2) && kinds.contains(3));
    for (int k : kinds)
        EXPECT_TRUE(k >= 0 && k <= 3) << k;
    const QStringList codes = shippedColumn(*t, QStringLiteral("コード"));
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_EQ(shippedColumn(*t, QStringLiteral("名称"))[codes.indexOf(QStringLiteral("9"))],
              QStringLiteral("該当なし"));
}

// One row per main item of the list: the OBD and severe-condition lines after them ask for no work.
TEST(ShippedMasters, MarkWorkTablesHoldOneRowPerItemOfTheirList)
{
    // Pairs a work table with an item list. Tables 90, 91 and 92 appear twice, since one table
    // serves two editions of a list; both editions must then have the same number of main items,
    // or one of the pairs fails.
    const std::pair<int, const char*> cases[] = {{86, "NewITM(乗用)(2021)"},
                                                 {87, "NewITM(貨物)(2021)"},
                                                 {88, "NewITM(事業用)(2021)"},
                                                 {89, "NewITM(事業用)(2018)"},
                                                 {90, "NewITM(トレーラー)(2018)"},
                                                 {90, "NewITM(トレーラー)(2021)"},
                                                 {91, "NewITM(乗用)(2007)"},
                                                 {91, "NewITM(乗用)(2018)"},
                                                 {92, "NewITM(貨物)(2007)"},
                                                 {92, "NewITM(貨物)(2018)"},
                                                 {93, "NewITM(事業用)(2007)"},
                                                 {95, "NewITM(トレーラー)(2007)"},
                                                 {97, "NewITM0(新)"},
                                                 {98, "NewITM1(新)"},
                                                 {99, "NewITM2(新)"},
                                                 {96, "NewITM(二輪)(2021)"}};
    for (const auto& [number, list] : cases) {
        // The table names carry their number in full-width digits, as in M作業９６, so a plain number
        // would not find them.
        const QString table = QStringLiteral("M作業") + schema::wideTableNumber(number);
        SCOPED_TRACE(table.toStdString() + " " + list);
        const ShippedTable* t = shippedTable(masters(), Work, table);
        ASSERT_NE(t, nullptr);
        // Rows are compared with the main items alone; a list's lines from the first 98 onward are
        // not counted.
        ASSERT_EQ(t->rows.size(), mainItemCount(QString::fromUtf8(list)));
        const QStringList codes = shippedColumn(*t, QStringLiteral("コード"));
        const QStringList names = shippedColumn(*t, QStringLiteral("指示名"));
        for (int i = 0; i < codes.size(); ++i) {
            // The code is the row's place in the list, counted from 1 and padded to three digits:
            // the first row is 001 and the twelfth 012. A row moved, inserted or removed without
            // renumbering the rest fails here.
            EXPECT_EQ(codes[i], QStringLiteral("%1").arg(i + 1, 3, 10, QChar(u'0')));
            EXPECT_TRUE(!names[i].isEmpty() && names[i].size() <= 50) << names[i].toStdString();
        }
    }
    // The check above compares table and list with each other, so it would still pass if both lost
    // the same line. This fixed number catches that for the two-wheeler table.
    EXPECT_EQ(shippedTable(masters(), Work, QStringLiteral("M作業９６"))->rows.size(), 59);
}

TEST(ShippedSources, SamplesAreMarkedAndNoTableIsFilledByBothSets)
{
    // Walks the embedded files themselves, folders below included, because the mark is a line of
    // the source text and is checked there.
    for (QDirIterator it(QStringLiteral(":/shipped/samples"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readLine().startsWith("# SAMPLE")) << f.fileName().toStdString();
    }
    for (const ShippedDatabase& db : samples())
        for (const ShippedTable& t : db.tables) {
            const ShippedTable* reference = shippedTable(masters(), db.file, t.name);
            // A table may be declared in both sets as long as one side has no rows. When the
            // samples fill it, the table of the masters has to be empty; a table unknown to the
            // masters needs no check.
            if (reference && !t.rows.isEmpty()) {
                EXPECT_TRUE(reference->rows.isEmpty()) << t.name.toStdString();
            }
        }
}

// The insurance samples hang together: every island kind has its classes (小二 in each), every class
// code and insurer name is one of the e-JIBAI tables, the insurer codes are two characters, and the
// stamp table holds its three face values.
TEST(ShippedSamples, InsuranceAndStampSamplesMatchTheEJibaiTables)
{
    const QString eJibai = QStringLiteral("自賠責(eJIBAI).mdb");
    // The premiums come from the samples and the class codes from the masters, so this test also
    // ties the two sets together: a class code removed from the masters breaks the sample
    // premiums.
    const ShippedTable* premiums =
        shippedTable(samples(), QStringLiteral("保険料.mdb"), QStringLiteral("M保険料"));
    const ShippedTable* classCodes = shippedTable(masters(), eJibai, QStringLiteral("損保車種"));
    ASSERT_TRUE(premiums && classCodes);
    const QStringList names = shippedColumn(*premiums, QStringLiteral("車種"));
    const QStringList kinds = shippedColumn(*premiums, QStringLiteral("離島識別"));
    const QStringList codes = shippedColumn(*classCodes, QStringLiteral("コード"));
    for (const QString& kind :
         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        QSet<QString> inKind;
        // Names and kinds are columns of one table, so the same position means the same row.
        for (int i = 0; i < names.size(); ++i)
            if (kinds[i] == kind)
                inKind << names[i];
        EXPECT_TRUE(inKind.contains(QStringLiteral("小二"))) << kind.toStdString();
    }
    for (const QString& code : shippedColumn(*premiums, QStringLiteral("車種コード")))
        EXPECT_TRUE(codes.contains(code)) << code.toStdString();

    const ShippedTable* insurers = shippedTable(samples(), Various, QStringLiteral("M損保"));
    const ShippedTable* eInsurers = shippedTable(samples(), eJibai, QStringLiteral("損保会社"));
    ASSERT_TRUE(insurers && eInsurers);
    const QStringList eNames = shippedColumn(*eInsurers, QStringLiteral("名称"));
    // Counts the sample insurers whose formal name is also a name in the e-JIBAI table. The number
    // is exact: an insurer renamed on one side lowers it and fails the test.
    int linked = 0;
    for (const QString& formal : shippedColumn(*insurers, QStringLiteral("正式社名")))
        linked += eNames.contains(formal);
    EXPECT_EQ(linked, 2);
    // The check sets an upper limit, so a one-character code passes as well.
    for (const QString& code : shippedColumn(*insurers, QStringLiteral("損保会社コード")))
        EXPECT_LE(code.size(), 2) << code.toStdString();
    // For these two tables it is enough that they have rows; their content is not compared.
    for (const char* table : {"特種用途", "本拠地"})
        EXPECT_FALSE(shippedTable(masters(), eJibai, QString::fromUtf8(table))->rows.isEmpty()) << table;

    const ShippedTable* stamps =
        shippedTable(samples(), QStringLiteral("重量税集計.mdb"), QStringLiteral("M登録印紙"));
    ASSERT_NE(stamps, nullptr);
    // The comparison covers the order too, so the face values must be stored in ascending order,
    // and as plain digits without separators.
    EXPECT_EQ(shippedColumn(*stamps, QStringLiteral("額面")),
              (QStringList{QStringLiteral("1100"), QStringLiteral("1500"), QStringLiteral("1800")}));
}

TEST(ShippedSamples, EveryMakerHasItsCarModelDatabase)
{
    const ShippedTable* makers = shippedTable(samples(), Various, QStringLiteral("M車名"));
    ASSERT_NE(makers, nullptr);
    const QStringList codes = shippedColumn(*makers, QStringLiteral("コード"));
    const QStringList names = shippedColumn(*makers, QStringLiteral("名称"));
    for (int i = 0; i < names.size(); ++i) {
        // The maker's name is also the file name, so renaming a maker in M車名 calls for renaming
        // its database file.
        const ShippedTable* models =
            shippedTable(samples(), QStringLiteral("車種/%1.mdb").arg(names[i]), QStringLiteral("M車種"));
        ASSERT_NE(models, nullptr) << names[i].toStdString();
        // A model carries the code of its maker, which must equal the code in the row that gave
        // the file its name. A model copied into the wrong maker's file is found this way.
        for (const QString& maker : shippedColumn(*models, QStringLiteral("車名コード")))
            EXPECT_EQ(maker, codes[i]) << names[i].toStdString();
    }
}

// BUHIN.ini of the demo installation: the numbered lists are whole and every link points at an item
// of every nationwide item list of its category and at a row of the category's record-book parts table.
TEST(ShippedSamples, PartLinkFileLint)
{
    const QString file = sourceDataDir(QStringLiteral("samples")) + QStringLiteral("/BUHIN.ini");
    const QByteArray bytes = readFile(file);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("; SAMPLE"));
    // Both counts are equal only when each line feed follows a carriage return, so a single line
    // saved with a bare line feed fails.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    // The section names are compared as a list, so their order in the file counts as well as their
    // spelling.
    EXPECT_EQ(ini::ProfileSectionNames(file),
              QStringLiteral("自家用乗用 自家用貨物 事業用 二輪 トレーラー").split(u' '));
    const struct {
        const char* section;
        int use; // item-list use: 1 乗用, 2 貨物, 3 事業用, 4 トレーラー; 0 none
        int table;
    } cases[] = {{"自家用乗用", 1, 97},
                 {"自家用貨物", 2, 98},
                 {"事業用", 3, 99},
                 {"二輪", 0, 96},
                 {"トレーラー", 4, 95}};
    for (const auto& c : cases) {
        const QString section = QString::fromUtf8(c.section);
        SCOPED_TRACE(c.section);
        // Stays 0 for a section without item lists. No item number could pass the range check
        // then, which agrees with the rule below that such a section has no links.
        int smallest = 0;
        if (c.use > 0) {
            // Starts at the largest int so that the first list sets the value. The smallest of the
            // four editions counts, because a link has to hit an item in whichever edition is in
            // use: with 60 and 57 main items, 56 is the last number allowed, as links count from
            // 0.
            smallest = INT_MAX;
            for (int version = 1; version <= 4; ++version)
                smallest = std::min(smallest, mainItemCount(settings::itemListName(c.use, version, 0)));
        }
        const ShippedTable* linked =
            shippedTable(samples(), Parts, QStringLiteral("M部品") + schema::wideTableNumber(c.table));
        // The default of -1 tells a missing count from a real 0; a missing one stops the test on
        // the next line.
        const int count = ini::GetPrivateProfileInt(section, QStringLiteral("登録数"), -1, file);
        ASSERT_GE(count, 0);
        if (c.use == 0) {
            EXPECT_EQ(count, 0);
        }
        int entries = 0;
        // Counts the keys that are really there. Together with the loop below this proves the
        // numbering whole: with a count of 3 and keys numbered 1, 2 and 4, the totals agree, but
        // entry 3 is then not found.
        for (const QString& key : ini::ProfileKeyNames(section, file))
            entries += key.startsWith(QStringLiteral("部品コード"));
        EXPECT_EQ(entries, count);
        for (int n = 1; n <= count; ++n) {
            // Reads one field of entry n, so 記号 in the second entry is the key 記号2. A missing key
            // yields NotFound, which is no number and no valid part code, so the checks below
            // refuse it without a case of their own.
            auto value = [&](const char* word) {
                return ini::GetPrivateProfileString(section, QString::fromUtf8(word) + QString::number(n),
                                                    QStringLiteral("NotFound"), file);
            };
            bool ok = false;
            const int item = value("目視番号").toInt(&ok);
            EXPECT_TRUE(ok && item >= 0 && item < smallest) << n;
            // The flag is set anew by each conversion, so an earlier success does not cover a mark
            // that is no number.
            const int mark = value("記号").toInt(&ok);
            EXPECT_TRUE(ok && mark >= 0 && mark <= 2) << n;
            // Tested inside the loop, so a section without links does not need a parts table in
            // the samples.
            ASSERT_NE(linked, nullptr);
            const int row =
                int(shippedColumn(*linked, QStringLiteral("コード")).indexOf(value("部品コード")));
            ASSERT_GE(row, 0) << n;
            // The file repeats the part's name beside its code. Both copies have to agree, so a
            // part renamed in the sample table must be renamed in the file too.
            EXPECT_EQ(shippedColumn(*linked, QStringLiteral("部品名"))[row], value("部品名"));
        }
    }
}

TEST(ShippedSources, EveryTableOfBothSetsHasADescription)
{
    // Goes through pointers, so neither set is copied. A description made of blanks alone counts
    // as missing.
    for (const auto* set : {&masters(), &samples()})
        for (const ShippedDatabase& db : *set)
            for (const ShippedTable& t : db.tables)
                EXPECT_FALSE(t.description.trimmed().isEmpty()) << (db.file + u'/' + t.name).toStdString();
}

} // namespace
} // namespace lm::test
