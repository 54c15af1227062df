/*
 * Checks Address_Lookup, which walks from prefecture to city to town, and the naming of the town
 * databases. The prefecture row supplies the jurisdiction, and that name together with the digit
 * count picks the file searched for cities and towns. One AddressRec carries both the keys and the
 * results, so what a caller leaves in it can steer a lookup. storeState() shows the database and
 * table reached last, which tells the tests how far a lookup went.
 */
#include "store/address_master.h"

#include "master_test_env.h"
#include "store/master_samples.h"

namespace lm::test
{
namespace
{

class AddressTest : public MasterTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the samples are written into the dbDir it prepares.
        MasterTest::SetUp();
        MasterSamples_FillAddresses(dbDir);
    }
    // Looks up by code: mode 0, with byName 0. show is a local copy here, so a change the lookup
    // makes to it does not reach the test.
    DbResult byCode(const QString& code, int digits, AddressRec& rec, int level = 3, int show = -1,
                    NotFoundFlag notFound = std::nullopt)
    {
        // Only the code is set. The other members keep what the test put there, on which the
        // unknown-prefecture test relies.
        rec.住所コード = code;
        return Address_Lookup(digits, 0, rec, show, level, 0, notFound);
    }
};

TEST_F(AddressTest, CodesOfBothSetsReadTheirOwnFiles)
{
    // digits is the width of the city part. 131010001001 with 3 splits into 13, 101 and 0001001;
    // 13010001001 with 2 splits into 13, 01 and 0001001. The town part is filled with blanks to
    // seven characters, so 0002 becomes "0002" plus three blanks.
    const struct {
        const char* code;
        int digits;
        const char* db;
        const char* town;
        const char* townCode;
    } cases[] = {
        {"131010001001", 3, "新東京", "丸の内一丁目", "0001001"},
        {"13010001001", 2, "東京", "丸の内一丁目", "0001001"},
        {"131010002", 3, "新東京", "大手町", "0002   "}, // no sub-district
        {"01010002", 2, "北海道", "大通西", "0002   "},  // 北海道札幌 reads 北海道.mdb
    };
    for (const auto& c : cases) {
        AddressRec rec;
        EXPECT_EQ(byCode(QString::fromUtf8(c.code), c.digits, rec), DbOk) << c.code;
        EXPECT_EQ(rec.町村小字名, QString::fromUtf8(c.town)) << c.code;
        EXPECT_EQ(rec.町村小字コード, QString::fromUtf8(c.townCode)) << c.code;
        EXPECT_EQ(storeState().AccDbName, QString::fromUtf8(c.db)) << c.code;
        EXPECT_EQ(storeState().AccTblName, QStringLiteral("M町村小字"));
    }
    AddressRec rec;
    byCode(QStringLiteral("13010001001"), 2, rec);
    EXPECT_EQ(rec.都道府県名, QStringLiteral("東京都"));
    // Codes come back at full width: a two-digit city code gets one blank to make three
    // characters, and the whole address code is filled to twelve.
    EXPECT_EQ(rec.市区郡コード, QStringLiteral("01 "));
    EXPECT_EQ(rec.市区郡名, QStringLiteral("千代田区"));
    EXPECT_EQ(rec.管轄コード, 1);
    EXPECT_EQ(rec.住所コード, QStringLiteral("13010001001 "));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(AddressTest, LevelStopsTheLookup)
{
    AddressRec rec;
    // Level 1 stops after the prefecture, 2 after the city and 3 after the town, so the table
    // recorded last moves with the level.
    EXPECT_EQ(byCode(QStringLiteral("131010001001"), 3, rec, 1), DbOk);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("Q都道府県"));
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("新都道府県"));
    EXPECT_TRUE(rec.市区郡名.isEmpty());

    EXPECT_EQ(byCode(QStringLiteral("131010001001"), 3, rec, 2), DbOk);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("M市区郡"));
    EXPECT_EQ(rec.市区郡名, QStringLiteral("千代田区"));
    EXPECT_TRUE(rec.町村小字名.isEmpty());
}

TEST_F(AddressTest, UnknownPrefectureGoesOnInTheJurisdictionTheRecordHeld)
{
    AddressRec rec;
    rec.支局管轄 = QStringLiteral("東京");
    // 99 is no prefecture; the city and town searches run in 新東京 and find nothing for 99 either.
    EXPECT_EQ(byCode(QStringLiteral("991010001001"), 3, rec, 3, -1, 0), DbNotFound);
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("新東京"));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // A fresh record holds no jurisdiction to fall back on, so the database name shrinks to the
    // bare 新, which cannot be opened.
    AddressRec none;
    EXPECT_EQ(byCode(QStringLiteral("991010001001"), 3, none, 3, -1, 0), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1); // the open failure is still reported
    EXPECT_EQ(prompter.last().title, QStringLiteral("新 データベース"));
}

TEST_F(AddressTest, NotFoundMessagesOfEachLevel)
{
    AddressRec rec;
    // Prefecture 13 and city 101 exist and town 9999999 does not, so one level reports. The flag
    // -1 brings the box up although showMsg is 0.
    EXPECT_EQ(byCode(QStringLiteral("131019999999"), 3, rec, 3, 0, -1), DbNotFound);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("町村小字データが見つかりません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("M町村小字"));

    prompter.asked.clear();
    int show = -1;
    // A miss does not end the walk: all three levels are tried and each reports. No flag is
    // passed, so show decides.
    EXPECT_EQ(Address_Lookup(3, 2, rec, show, 3, 0), DbNotFound); // no such mode: nothing is found
    QStringList titles;
    for (const auto& m : prompter.asked)
        titles << m.title;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Q都道府県"), QStringLiteral("M市区郡"),
                                   QStringLiteral("M町村小字")}));
}

TEST_F(AddressTest, ByNameFindsTheCodesLevelByLevel)
{
    const struct {
        int digits;
        const char* city;
    } cases[] = {{3, "101"}, {2, "01 "}};
    // The same names give another city code in each set: 101 with three digits, 01 and a blank
    // with two.
    for (const auto& c : cases) {
        AddressRec rec;
        // The trailing blank is deliberate: the prefecture must be found in spite of it.
        rec.都道府県名 = QStringLiteral("東京都 ");
        rec.市区郡名 = QStringLiteral("千代田区");
        rec.町村小字名 = QStringLiteral("大手町");
        int show = -1;
        EXPECT_EQ(Address_Lookup(c.digits, 0, rec, show, 3, 1), DbOk) << c.digits;
        EXPECT_EQ(rec.都道府県コード, QStringLiteral("13"));
        EXPECT_EQ(rec.市区郡コード, QString::fromUtf8(c.city));
        EXPECT_EQ(rec.町村小字コード, QStringLiteral("0002   "));
    }
}

TEST_F(AddressTest, WriteAddsEachLevelFromTheCode)
{
    AddressRec rec;
    // Splits into 13, 201 and 0003. The write takes its keys from this code, and the names and
    // jurisdiction from the members below.
    rec.住所コード = QStringLiteral("132010003");
    rec.都道府県名 = QStringLiteral("東京都");
    rec.支局管轄 = QStringLiteral("東京");
    rec.管轄コード = 1;
    rec.市区郡名 = QStringLiteral("港区");
    rec.町村小字名 = QStringLiteral("芝公園");
    int show = -1;
    ASSERT_EQ(Address_Lookup(3, 1, rec, show, 3, 1), DbOk); // byName is ignored in mode 1

    // A fresh record, so the names checked can only have come from the files.
    AddressRec back;
    EXPECT_EQ(byCode(QStringLiteral("132010003"), 3, back), DbOk);
    EXPECT_EQ(back.市区郡名, QStringLiteral("港区"));
    EXPECT_EQ(back.町村小字名, QStringLiteral("芝公園"));
}

TEST_F(AddressTest, TownWithoutSubDistrictIsFoundWithItsThreeBlanks)
{
    // Rows keyed as the lookup writes them: the town part of the code, blanks included.
    exec(QStringLiteral("住所/新東京.mdb"),
         QStringLiteral("INSERT INTO M町村小字 (都道府県コード, 市区郡コード, 町村小字コード, 町村小字名) "
                        "VALUES ('13', '101', '0009   ', '神田')"));
    AddressRec rec;
    EXPECT_EQ(byCode(QStringLiteral("131010009"), 3, rec), DbOk);
    EXPECT_EQ(rec.町村小字名, QStringLiteral("神田"));

    AddressRec written;
    written.住所コード = QStringLiteral("131010008");
    written.都道府県名 = QStringLiteral("東京都");
    written.支局管轄 = QStringLiteral("東京");
    written.市区郡名 = QStringLiteral("千代田区");
    written.町村小字名 = QStringLiteral("一ツ橋");
    int show = -1;
    ASSERT_EQ(Address_Lookup(3, 1, written, show, 3, 0), DbOk);
    // Counts by the filled key: a row stored as plain 0008 would be missed by the read, which
    // searches with the blanks.
    EXPECT_EQ(scalar(QStringLiteral("住所/新東京.mdb"),
                     QStringLiteral("SELECT COUNT(*) FROM M町村小字 WHERE 町村小字コード = '0008   '"))
                  .toInt(),
              1);
}

TEST_F(AddressTest, JurisdictionThatLeavesTheFolderIsRefused)
{
    exec(
        QStringLiteral("住所/新都道府県.mdb"),
        QStringLiteral(
            "INSERT INTO Q都道府県 (都道府県コード, 都道府県名, 支局管轄) VALUES ('40', 'x', '../../evil')"));
    AddressRec rec;
    // The prefecture itself is read, so the record shows the jurisdiction; the refusal comes when
    // the town database is to be opened. Neither a database nor a lock file may appear.
    EXPECT_EQ(byCode(QStringLiteral("401010001001"), 3, rec), DbNotOpened);
    EXPECT_EQ(rec.支局管轄, QStringLiteral("../../evil"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("evil.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("evil.ldb"))));
}

TEST(AddressJurisdiction, HokkaidoAndTheNewSet)
{
    // A name that contains 北海道 is reduced to it, wherever it stands: 北海道旭川 and 道北海道 both are.
    // Three digits put 新 in front, and outer blanks are dropped.
    EXPECT_EQ(Address_JurisdictionDb(QStringLiteral("北海道旭川"), 2), QStringLiteral("北海道"));
    EXPECT_EQ(Address_JurisdictionDb(QStringLiteral("道北海道"), 3), QStringLiteral("新北海道"));
    EXPECT_EQ(Address_JurisdictionDb(QStringLiteral(" 東京 "), 3), QStringLiteral("新東京"));
}

} // namespace
} // namespace lm::test
