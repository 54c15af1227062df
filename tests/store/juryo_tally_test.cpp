/*
 * Runs JuryoShukei_Access against a 重量税集計.mdb created anew for each test and checks its result
 * codes, the record it hands back, the stored row, the messages shown and the names left in
 * storeState(). Calls go through the fixture's access(), while ids(), column(), scalar() and
 * exec() reach the table without the accessor. That way a wrong stored form can't hide behind a
 * write and a read that agree with each other.
 */
#include "store/juryo_tally.h"

#include "master_test_env.h"

namespace lm::test
{
namespace
{

const QString TallyCar = QStringLiteral("品川　　 500 さ 1234");
const QString kTallyCarKey = QStringLiteral("1234品川　　500さ");
const QString NewCar = QStringLiteral("練馬　　 300 あ    1");

class JuryoTallyTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(QStringLiteral("重量税集計.mdb"));
        storeState().JuryoTallyOn = true;
    }
    void TearDown() override
    {
        AllDB_Close();
        MasterTest::TearDown();
    }
    // `show` starts at -1 on each call and is thrown away, so nothing carries over between calls.
    // Tests that expect a missing row pass notFound themselves: 0 for a quiet result, -1 for a
    // message.
    DbResult access(int mode, JuryoShukeiRec& rec, NotFoundFlag notFound = std::nullopt,
                    const QString& newId = {})
    {
        int show = -1;
        return JuryoShukei_Access(mode, rec, show, newId, notFound);
    }
    // Returns stored keys, not plates. Tests go on calling access() afterwards, so the accessor
    // has to open the database again by itself.
    QVariantList ids()
    {
        AllDB_Close(); // let the file be read from outside
        return column(QStringLiteral("重量税集計.mdb"), QStringLiteral("SELECT 車両ID FROM F重量税集計"));
    }
    static JuryoShukeiRec filled()
    {
        JuryoShukeiRec r;
        r.車両ID = TallyCar;
        // The dates differ by at least a day, so two swapped date columns would fail the
        // comparison.
        r.印字日 = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        r.集計日 = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
        r.提出日 = QDateTime(QDate(2024, 5, 3), QTime(0, 0));
        r.車検満了日 = QDateTime(QDate(2026, 5, 4), QTime(0, 0));
        r.完成検査日 = QDateTime(QDate(2024, 5, 5), QTime(0, 0));
        r.最終申請日 = QDateTime(QDate(2024, 5, 6), QTime(0, 0));
        r.識別 = 1;
        r.受付店舗 = QStringLiteral("本店");
        r.受注番号 = QStringLiteral("A-1");
        r.使用者 = QStringLiteral("山田 太郎");
        r.使用者住所 = QStringLiteral("東京都");
        r.有効期間 = 2;
        r.自事 = 1;
        r.区分 = 3;
        r.検査 = 4;
        r.種別 = 5;
        r.車名 = QStringLiteral("トヨタ");
        r.型式 = QStringLiteral("DBA-NZE161");
        r.車台番号 = QStringLiteral("NZE161-1234567");
        r.車両重量 = 1100;
        r.総重量1 = 1375;
        r.総重量2 = 1400;
        r.重量税額 = vb::CCur(24600.5);
        r.重量税印紙 = QStringLiteral("x");
        r.登録印紙 = QStringLiteral("1800");
        // 0.25 is exact in binary, so the == in sameMembers holds after a round trip.
        r.減税率 = 0.25f;
        r.旧ナンバープレート = 1;
        return r;
    }
};

// Compares exactly and member by member. A member added to the record must be added here too, or
// the round-trip test won't notice when it is lost.
bool sameMembers(const JuryoShukeiRec& a, const JuryoShukeiRec& b)
{
    return a.車両ID == b.車両ID && a.印字日 == b.印字日 && a.集計日 == b.集計日 && a.提出日 == b.提出日 &&
           a.車検満了日 == b.車検満了日 && a.完成検査日 == b.完成検査日 && a.最終申請日 == b.最終申請日 &&
           a.識別 == b.識別 && a.受付店舗 == b.受付店舗 && a.受注番号 == b.受注番号 && a.使用者 == b.使用者 &&
           a.使用者住所 == b.使用者住所 && a.有効期間 == b.有効期間 && a.自事 == b.自事 && a.区分 == b.区分 &&
           a.検査 == b.検査 && a.種別 == b.種別 && a.車名 == b.車名 && a.型式 == b.型式 &&
           a.車台番号 == b.車台番号 && a.車両重量 == b.車両重量 && a.総重量1 == b.総重量1 &&
           a.総重量2 == b.総重量2 && a.重量税額 == b.重量税額 && a.重量税印紙 == b.重量税印紙 &&
           a.登録印紙 == b.登録印紙 && a.減税率 == b.減税率 && a.旧ナンバープレート == b.旧ナンバープレート;
}

TEST_F(JuryoTallyTest, FreshRecordIsWrittenWithZeroDates)
{
    JuryoShukeiRec rec; // never cleared
    rec.車両ID = TallyCar;
    ASSERT_EQ(access(ModeWrite, rec), DbOk);
    JuryoShukeiRec back;
    back.車両ID = TallyCar;
    ASSERT_EQ(access(ModeRead, back), DbOk);
    EXPECT_EQ(back.印字日, dao::zeroDate());
    EXPECT_EQ(back.最終申請日, dao::zeroDate());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(JuryoTallyTest, MissingRowReadsClearedThenWriteAddsItInStoredForm)
{
    // Starting from a filled record shows whether the missing-row read really clears the members;
    // the key alone has to survive.
    JuryoShukeiRec rec = filled();
    EXPECT_EQ(access(0, rec, 0), DbNotFound);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(rec.車両ID, TallyCar);
    EXPECT_EQ(rec.印字日, dao::zeroDate());
    EXPECT_EQ(rec.使用者, QString());
    EXPECT_EQ(rec.重量税額, vb::Currency());

    ASSERT_EQ(access(1, rec), DbOk);
    EXPECT_EQ(ids(), (QVariantList{kTallyCarKey}));
    // A row written from a cleared record holds values, never Null.
    EXPECT_EQ(scalar(QStringLiteral("重量税集計.mdb"),
                     QStringLiteral("SELECT COUNT(*) FROM F重量税集計 WHERE 印字日 IS NULL OR 使用者 IS NULL "
                                    "OR 重量税額 IS NULL"))
                  .toInt(),
              0);
}

TEST_F(JuryoTallyTest, EveryMemberRoundTripsAndASecondWriteUpdatesTheOneRow)
{
    JuryoShukeiRec first = filled();
    first.使用者 = QStringLiteral("first");
    ASSERT_EQ(access(1, first), DbOk);
    const JuryoShukeiRec second = filled();
    // access() takes a non-const reference, so a copy is written and `second` stays fixed as the
    // expected value.
    JuryoShukeiRec write = second;
    ASSERT_EQ(access(1, write), DbOk);

    JuryoShukeiRec back;
    back.車両ID = TallyCar;
    ASSERT_EQ(access(0, back), DbOk);
    EXPECT_TRUE(sameMembers(back, second));
    EXPECT_EQ(ids().size(), 1);
}

TEST_F(JuryoTallyTest, NullColumnsReadAsClearedValues)
{
    // The row has a key and nothing else, so the values in the filled record must be overwritten
    // by the Nulls, not left standing.
    exec(QStringLiteral("重量税集計.mdb"), QStringLiteral("INSERT INTO F重量税集計 (車両ID) VALUES (?)"),
         {kTallyCarKey});
    JuryoShukeiRec rec = filled();
    ASSERT_EQ(access(0, rec), DbOk);
    JuryoShukeiRec cleared;
    cleared.車両ID = TallyCar;
    JuryoShukeiRec_Clear(cleared);
    EXPECT_TRUE(sameMembers(rec, cleared));
}

TEST_F(JuryoTallyTest, RekeyDeleteAndUnhandledModes)
{
    JuryoShukeiRec rec = filled();
    // Rekeying a vehicle without a row must not create one.
    EXPECT_EQ(access(6, rec, 0, NewCar), DbNotFound);
    EXPECT_TRUE(ids().isEmpty());
    ASSERT_EQ(access(1, rec), DbOk);

    // The row exists at this point, yet modes 5 and 8 answer DbNotFound, show the message and
    // leave the record alone.
    for (int mode : {5, 8}) {
        prompter.asked.clear();
        JuryoShukeiRec same = rec;
        EXPECT_EQ(access(mode, same, -1), DbNotFound) << mode;
        EXPECT_TRUE(sameMembers(same, rec));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().text, TallyCar + QStringLiteral("が見つかりません｡"));
        EXPECT_EQ(prompter.last().title, QStringLiteral("F重量税集計エラー"));
    }

    ASSERT_EQ(access(6, rec, 0, NewCar), DbOk);
    EXPECT_EQ(ids(), (QVariantList{QStringLiteral("   1練馬　　300あ")}));
    JuryoShukeiRec moved;
    moved.車両ID = NewCar;
    ASSERT_EQ(access(0, moved), DbOk);
    EXPECT_EQ(moved.使用者, rec.使用者);

    EXPECT_EQ(access(4, moved), DbOk);
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_EQ(access(4, moved, 0), DbNotFound);
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("重量税集計"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F重量税集計"));
}

TEST_F(JuryoTallyTest, MissingDatabaseIsReportedUnderItsName)
{
    QFile::remove(dbPath(QStringLiteral("重量税集計.mdb")));
    JuryoShukeiRec rec = filled();
    EXPECT_EQ(access(0, rec), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("重量税集計 データベース"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("重量税集計.mdb")))
        << prompter.last().text.toStdString();
    // The table name is set even though the database never opened.
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F重量税集計"));
}

} // namespace
} // namespace lm::test
