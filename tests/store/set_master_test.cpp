/*
 * Checks how SetMaster_Access keeps set patterns, against database files that the fixture creates.
 * In these calls mode 1 writes a record, mode 0 reads one and mode 4 deletes one. The tests look
 * from two sides: stored() reads the raw row of Mセット to pin down the fixed-width text, while a
 * second SetRec that holds just the key shows what a read decodes from that text. Names of work
 * items and parts are looked up in the two other masters, which the fixture seeds with a few
 * codes.
 */
#include "store/set_master.h"

#include "master_test_env.h"

namespace lm::test
{
namespace
{

class SetMasterTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(QStringLiteral("セットマスター.mdb"));
        createMaster(QStringLiteral("作業マスター.mdb"));
        createMaster(QStringLiteral("部品マスター.mdb"));
        exec(QStringLiteral("作業マスター.mdb"),
             QStringLiteral("INSERT INTO M作業１３ (コード, 指示名) VALUES ('W1', 'オイル交換')"));
        // W1 is in tables 13 and 81 under different names, so a lookup that ignored the table
        // number would be noticed.
        exec(QStringLiteral("作業マスター.mdb"),
             QStringLiteral("INSERT INTO M目視８１ (コード, 指示名) VALUES ('W1', 'ブレーキ点検')"));
        exec(QStringLiteral("部品マスター.mdb"),
             QStringLiteral("INSERT INTO M部品９５ (コード, 部品名) VALUES ('P1', 'オイルフィルタ')"));
        // P2 is missing between P1 and P3; the lookup test relies on that gap.
        exec(QStringLiteral("部品マスター.mdb"),
             QStringLiteral("INSERT INTO M部品９５ (コード, 部品名) VALUES ('P3', 'ワイパー')"));
    }
    // Returns a raw column of the first row, by position. An empty table gives an invalid
    // QVariant, which the tests take as proof that nothing is stored. There is no key filter, so a
    // test should keep a single pattern.
    QVariant stored(int ordinal)
    {
        auto db = dao::Database::open(dbPath(QStringLiteral("セットマスター.mdb")));
        auto rs = db->openRecordset(QStringLiteral("Mセット"), dao::dbReadOnly);
        return rs.eof() ? QVariant() : rs.value(ordinal);
    }
    DbResult access(int mode, SetRec& rec, int show = 0) { return SetMaster_Access(mode, rec, show); }
};

TEST_F(SetMasterTest, TwentyWorkItemsFillTheFirstColumnThenTheSecond)
{
    SetRec rec;
    rec.テーブル名 = QStringLiteral("12ヶ月点検");
    rec.種別 = 3;
    rec.受入目視記号 = QStringLiteral("VVX");
    for (int e = 0; e < 20; ++e) {
        rec.SagyoTblNo[e] = uint8_t(e % 2 ? 13 : 86);
        rec.SagyoCode[e] = QStringLiteral("C%1").arg(e);
    }
    rec.SagyoCode[19] = QStringLiteral("ABCDEFGHIJKLMNOPQRST"); // longer than 15: cut
    ASSERT_EQ(access(1, rec), DbOk);
    // An entry takes 17 characters: a two-digit table number and a code padded to 15. Fifteen
    // entries make 15 x 17 = 255, which fills the first column; the other five make 5 x 17 = 85 in
    // the next.
    EXPECT_EQ(stored(5).toString().size(), 255);
    EXPECT_EQ(stored(6).toString().size(), 85);
    EXPECT_EQ(stored(5).toString().left(34), QStringLiteral("86C0             13C1             "));

    SetRec back;
    back.テーブル名 = rec.テーブル名;
    ASSERT_EQ(access(0, back), DbOk);
    EXPECT_EQ(back.種別, 3);
    EXPECT_EQ(back.受入目視記号, QStringLiteral("VVX"));
    // Codes come back with their padding, so C0 is expected with 13 blanks after it. The last
    // entry is left to its own check because its code was cut.
    for (int e = 0; e < 19; ++e) {
        EXPECT_EQ(back.SagyoTblNo[e], rec.SagyoTblNo[e]);
        EXPECT_EQ(back.SagyoCode[e], rec.SagyoCode[e].leftJustified(15, u' '));
    }
    EXPECT_EQ(back.SagyoCode[19], QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_TRUE(back.SagyoCode[20].isEmpty());
}

TEST_F(SetMasterTest, QuantitiesStayWithTheirPartsWhenOneHasNone)
{
    SetRec rec;
    rec.テーブル名 = QStringLiteral("P");
    for (int e = 0; e < 3; ++e) {
        rec.BuhinTblNo[e] = 95;
        rec.BuhinCode[e] = QStringLiteral("P%1").arg(e + 1);
    }
    rec.BuhinQty[0] = -1;
    rec.BuhinQty[1] = 1.5f;
    rec.BuhinQty[2] = 12.0f;
    ASSERT_EQ(access(1, rec), DbOk);
    // A quantity takes four characters: 1.5 becomes 01.5 and 12 becomes 12.0. The part without one
    // (-1) is written as four blanks; without them the later quantities would move up to the wrong
    // parts.
    EXPECT_EQ(stored(8), QVariant(QStringLiteral("    01.512.0")));

    SetRec back;
    back.テーブル名 = QStringLiteral("P");
    ASSERT_EQ(access(0, back), DbOk);
    EXPECT_FLOAT_EQ(back.BuhinQty[0], -1.0f);
    EXPECT_FLOAT_EQ(back.BuhinQty[1], 1.5f);
    EXPECT_FLOAT_EQ(back.BuhinQty[2], 12.0f);
    // An entry past the end of the stored text reads as -1, the same as a blank one.
    EXPECT_FLOAT_EQ(back.BuhinQty[3], -1.0f);
}

TEST_F(SetMasterTest, ValuesThatCannotBeEncodedAreRefusedAndNothingIsWritten)
{
    // 100.0 does not fit the four characters, -2 is neither a quantity nor the -1 for none, and
    // table number 100 does not fit two digits.
    const struct {
        float qty;
        uint8_t tblNo;
    } cases[] = {{100.0f, 95}, {-2.0f, 95}, {1.0f, 100}};
    for (const auto& c : cases) {
        SetRec rec;
        rec.テーブル名 = QStringLiteral("X");
        rec.BuhinTblNo[0] = c.tblNo;
        rec.BuhinCode[0] = QStringLiteral("P1");
        rec.BuhinQty[0] = c.qty;
        EXPECT_EQ(access(1, rec), DbTableError) << c.qty;
        EXPECT_FALSE(stored(0).isValid());
    }
}

TEST_F(SetMasterTest, NamesComeFromTheMastersAndUnknownCodesAreMarkedInPlace)
{
    SetRec rec; // a pattern name that does not exist: the names are still looked up
    rec.テーブル名 = QStringLiteral("無い");
    rec.SagyoTblNo[0] = 13;
    rec.SagyoCode[0] = QStringLiteral("W1");
    rec.SagyoTblNo[1] = 81;
    rec.SagyoCode[1] = QStringLiteral("W1");
    rec.BuhinTblNo[0] = 95;
    rec.BuhinCode[0] = QStringLiteral("P1");
    rec.BuhinTblNo[1] = 95;
    rec.BuhinCode[1] = QStringLiteral("P2"); // no longer in the master
    rec.BuhinName[1] = QStringLiteral("前のパターンの名");
    rec.BuhinTblNo[2] = 95;
    rec.BuhinCode[2] = QStringLiteral("P3");
    int show = 0;
    ASSERT_EQ(SetMaster_Access(0, rec, show, -1), DbOk);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("無いが見つかりません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("Mセット"));

    EXPECT_EQ(rec.SagyoName[0], QStringLiteral("オイル交換"));
    EXPECT_EQ(rec.SagyoName[1], QStringLiteral("ブレーキ点検"));
    EXPECT_EQ(rec.SagyoCount, 2);
    EXPECT_EQ(rec.BuhinCount, 3);            // every part keeps its line
    EXPECT_TRUE(rec.BuhinName[1].isEmpty()); // its place, never a previous pattern's name
    EXPECT_EQ(rec.BuhinKnown[1], false);
    EXPECT_EQ(rec.BuhinName[2], QStringLiteral("ワイパー"));
    EXPECT_EQ(rec.BuhinKnown[2], true);
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("部品マスター.mdb"));
}

TEST_F(SetMasterTest, PartNamesComeFromThePartsMasterTheSettingsName)
{
    const QString base = QStringLiteral("部品マスター(ベース).mdb");
    // The base file is not among those made in SetUp, so it is created here from its own
    // declaration; the other declared files are skipped.
    for (const auto& decl : schema::masterDatabases(QStringLiteral("作業マスター.mdb"), base)) {
        if (decl.file == base)
            schema::Schema_CreateDatabase(dbPath(base), decl.tables);
    }
    exec(base, QStringLiteral("INSERT INTO M部品９５ (コード, 部品名) VALUES ('P1', 'ベースの名前')"));
    // P1 has another name in 部品マスター.mdb, so the name read below tells which file was used.
    settings::sysIni().BuhinMstFile = base;
    SetRec rec;
    rec.BuhinTblNo[0] = 95;
    rec.BuhinCode[0] = QStringLiteral("P1");
    ASSERT_EQ(access(0, rec), DbOk);
    EXPECT_EQ(rec.BuhinName[0], QStringLiteral("ベースの名前"));
    EXPECT_EQ(storeState().AccDbName, base);
}

TEST_F(SetMasterTest, DeleteAndWriteRunInTheCallersTransaction)
{
    SetRec rec;
    rec.テーブル名 = QStringLiteral("A");
    ASSERT_EQ(access(1, rec), DbOk);
    {
        auto trans = DaoWs().beginTrans();
        EXPECT_EQ(access(4, rec), DbOk);
        // The row must be back after this. A delete that committed on its own would leave the
        // table empty.
        trans.rollback();
    }
    EXPECT_EQ(stored(0), QVariant(QStringLiteral("A")));
    EXPECT_EQ(access(4, rec), DbOk);
    EXPECT_FALSE(stored(0).isValid());
    EXPECT_EQ(access(4, rec), DbOk); // a missing pattern is no error
}

TEST(SetMasterTables, VisualInspectionTablesAre80To82)
{
    // 81 lies inside the range and 83 just past its end. Numbers below ten are padded to two
    // digits, as 05 shows.
    EXPECT_EQ(SetMaster_WorkTable(81), QStringLiteral("M目視81"));
    EXPECT_EQ(SetMaster_WorkTable(13), QStringLiteral("M作業13"));
    EXPECT_EQ(SetMaster_WorkTable(83), QStringLiteral("M作業83"));
    EXPECT_EQ(SetMaster_PartTable(5), QStringLiteral("M部品05"));
}

} // namespace
} // namespace lm::test
