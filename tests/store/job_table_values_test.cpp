// What each one-row table does with its values: conversions on read and write, clear values, and the
// modes that only one table has.
#include "accessor_fixture.h"

#include "settings/ehoteki_settings.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"

namespace lm::test
{
namespace
{

// Runs the accessors on CarA and looks at the history database directly beside them, so that a
// conversion on write can be told from one on read.
class TableValues : public AccessorTest
{
protected:
    void TearDown() override
    {
        // These settings and the side-slip limit are shared by the whole process; left as they
        // are, one test's values would leak into the next.
        settings::prtIni().reset();
        settings::eHotekiIni().reset();
        CarModel_SideSlipLimit() = {5.0, 5.0};
        AccessorTest::TearDown();
    }
    // A history row of the vehicle with the given columns (names and values in order).
    void historyRow(const QString& table, const QStringList& cols, const QVariantList& values,
                    const QString& id = CarA)
    {
        // The key goes in front of both the names and the values, so the two arguments must have
        // equal length. Two columns give (車両ID,a,b) with the marks (?,?,?).
        const QStringList names = QStringList{QStringLiteral("車両ID")} + cols;
        const QStringList marks(names.size(), QStringLiteral("?"));
        exec(dbname::Kakushu, table,
             QStringLiteral("INSERT INTO %T (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')),
             QVariantList{RegNo_Convert(id, 1)} + values);
    }
    QVariant historyColumn(const QString& table, const QString& col)
    {
        // Bypasses the accessor to show the column as stored, before any conversion on read.
        return cell(dbname::Kakushu, table, QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(col),
                    {RegNo_Convert(CarA, 1)});
    }
    // Sets the key to CarA before each call and passes CarB as the new key, which matters for
    // ModeRekey. The message flag is a local copy, so a change made by the accessor does not reach
    // the test.
    template <class Rec, class Fn> DbResult run(Fn fn, int mode, Rec& rec, int msg = 0)
    {
        rec.車両ID = CarA;
        return fn(mode, rec, msg, CarB, std::nullopt);
    }
};

// ---- customer -------------------------------------------------------------------------------------

const auto kokyaku = [](auto&&... a) { return Kokyaku_Access(a...); };

TEST_F(TableValues, CustomerRoundTripUsesTheNamedDateColumns)
{
    KokyakuRec rec;
    rec.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    rec.受付日[2] = QDateTime(QDate(2023, 6, 1), QTime(0, 0));
    rec.使用者 = QStringLiteral("山田 太郎");
    // The value is 74565, more than 16 bits can hold, so a narrower column or member would cut it.
    rec.進捗状況2 = 0x12345;
    rec.MailAdrs = QStringLiteral("a@example.jp");
    rec.法人代表者名 = QStringLiteral("代表");
    rec.メモ = QString(300, QChar(u'メ')); // a memo is not limited to a text column's 255 characters
    ASSERT_EQ(run(kokyaku, ModeWrite, rec), DbOk);
    // The column names mix digit widths: element 2 is stored in 受付日２ with a full-width digit,
    // element 1 in 受付日1 with a half-width one. A date that was not set is stored as zeroDate and
    // not as null.
    EXPECT_EQ(historyColumn(QStringLiteral("F顧客"), QStringLiteral("受付日２")).toDateTime(), rec.受付日[2]);
    EXPECT_EQ(historyColumn(QStringLiteral("F顧客"), QStringLiteral("受付日1")).toDateTime(),
              dao::zeroDate());
    KokyakuRec back;
    ASSERT_EQ(run(kokyaku, ModeRead, back), DbOk);
    EXPECT_EQ(back.受付日[0], rec.受付日[0]);
    EXPECT_EQ(back.受付日[2], rec.受付日[2]);
    EXPECT_EQ(back.使用者, rec.使用者);
    EXPECT_EQ(back.進捗状況2, 0x12345);
    EXPECT_EQ(back.MailAdrs, rec.MailAdrs);
    EXPECT_EQ(back.法人代表者名, rec.法人代表者名);
    EXPECT_EQ(back.メモ, rec.メモ);
    EXPECT_EQ(back.依頼者, QString());
}

TEST_F(TableValues, CustomerRekeyAlsoSetsPlateAndUser)
{
    // The stored memo has no counterpart in rec below; it must survive the rekey and not be
    // replaced by the record's empty value.
    historyRow(QStringLiteral("F顧客"),
               {QStringLiteral("車両No"), QStringLiteral("使用者"), QStringLiteral("メモ")},
               {QStringLiteral("old"), QStringLiteral("u0"), QStringLiteral("memo")});
    KokyakuRec rec;
    rec.使用者 = QStringLiteral("新使用者");
    rec.使用者住所 = QStringLiteral("東京都");
    ASSERT_EQ(run(kokyaku, ModeRekey, rec), DbOk);
    // The row is looked up under CarB, because after the rekey it no longer has the key of CarA.
    const auto col = [&](const char* c) {
        return cell(dbname::Kakushu, QStringLiteral("F顧客"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(QString::fromUtf8(c)),
                    {RegNo_Convert(CarB, 1)});
    };
    // 車両No takes the plate as given, whereas 車両ID holds the form converted by RegNo_Convert.
    EXPECT_EQ(col("車両No").toString(), CarB);
    EXPECT_EQ(col("使用者").toString(), QStringLiteral("新使用者"));
    EXPECT_EQ(col("使用者住所").toString(), QStringLiteral("東京都"));
    EXPECT_EQ(col("メモ").toString(), QStringLiteral("memo"));
}

TEST_F(TableValues, CustomerCountIsOfTheHistoryDatabase)
{
    KokyakuRec rec;
    int msg = 0;
    // A value that cannot be the result shows that a count of zero is really written. An empty
    // table still returns DbOk, along with a message.
    storeState().CustomerCount = 99;
    ASSERT_EQ(Kokyaku_Access(ModeCount, rec, msg, QString(), -1), DbOk);
    EXPECT_EQ(storeState().CustomerCount, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター件数チェック"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("顧客マスターに登録されている車両はありません｡"));

    historyRow(QStringLiteral("F顧客"), {}, {}, CarA);
    historyRow(QStringLiteral("F顧客"), {}, {}, CarB);
    // This row sits in the table of the same name in the index database; if it were counted, the
    // result would be 3 instead of 2.
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("INSERT INTO %T (車両ID) VALUES ('x')"));
    ASSERT_EQ(Kokyaku_Access(ModeCount, rec, msg, QString(), -1), DbOk);
    EXPECT_EQ(storeState().CustomerCount, 2);
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
}

// ---- vehicle --------------------------------------------------------------------------------------

const auto sharyo = [](auto&&... a) { return Sharyo_Access(a...); };

struct InspectionKind {
    int stored, read;
};

TEST_F(TableValues, VehicleInspectionKindOneAndTwoReadAsFour)
{
    // Stored kinds 1 and 2 are merged into 4 on read, while 0, 3 and 4 pass through unchanged.
    for (const InspectionKind k : {InspectionKind{1, 4}, {2, 4}, {0, 0}, {3, 3}, {4, 4}}) {
        // Each case inserts a row for the same vehicle, so the one from the previous case has to
        // go first.
        exec(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("DELETE FROM %T"));
        historyRow(QStringLiteral("F車両"), {QStringLiteral("検査")}, {k.stored});
        SharyoRec rec;
        ASSERT_EQ(run(sharyo, ModeRead, rec), DbOk);
        EXPECT_EQ(rec.検査, k.read) << k.stored;
    }
}

// One row seen through visit 3: the replacement text, the stored inspection mileage and what a
// read makes of them, against a visit mileage fixed at 5000.
struct MileageCase {
    const char* name;
    QVariant odometer;
    QVariant inspection3;
    int32_t expected3;
    // Character n of the text, counted from 1, becomes flag n, and flag 0 stays 0. The text 00100
    // gives {0, 0, 0, 1, 0, 0}.
    std::array<uint8_t, 6> flags;
};

class VehicleMileage : public TableValues, public ::testing::WithParamInterface<MileageCase>
{
};

// An inspection mileage below the visit's is kept only when the flag of that visit says the
// odometer was replaced. So 4000 against 5000 reads as 5000 without flag 3 and as 4000 with it; a
// null also takes the visit's value.
TEST_P(VehicleMileage, InspectionMileageBelowVisitStandsOnlyWithReplacedOdometer)
{
    const MileageCase& c = GetParam();
    historyRow(
        QStringLiteral("F車両"),
        {QStringLiteral("走行距離3"), QStringLiteral("検査時走行距離3"), QStringLiteral("ODOメーター交換")},
        {5000, c.inspection3, c.odometer});
    SharyoRec rec;
    ASSERT_EQ(run(sharyo, ModeRead, rec), DbOk);
    EXPECT_EQ(rec.検査時走行距離[3], c.expected3);
    EXPECT_EQ(rec.ODOメーター交換, c.flags);
}

// The last two cases cover damaged text: 10 leaves flags 3 to 5 at 0, and in 1a1 the letter counts
// as 0 while flag 3 is still set, so 4000 stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleMileage,
    ::testing::Values(
        MileageCase{"BelowWithoutReplacement", QStringLiteral("00000"), 4000, 5000, {0, 0, 0, 0, 0, 0}},
        MileageCase{"BelowWithReplacement", QStringLiteral("00100"), 4000, 4000, {0, 0, 0, 1, 0, 0}},
        MileageCase{"AboveStands", QStringLiteral("00000"), 6000, 6000, {0, 0, 0, 0, 0, 0}},
        MileageCase{"NullTakesVisit", QVariant(), QVariant(), 5000, {0, 0, 0, 0, 0, 0}},
        MileageCase{"ShortFlagText", QStringLiteral("10"), QVariant(), 5000, {0, 1, 0, 0, 0, 0}},
        MileageCase{"LetterCountsZero", QStringLiteral("1a1"), 4000, 4000, {0, 1, 0, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableValues, VehicleWriteDerivesInspectionMileageOdometerTextAndModelDb)
{
    SharyoRec rec;
    rec.走行距離[2] = 3000;
    rec.走行距離[4] = 7000;
    // Elements 1 to 5 are written as one character each, and only a 1 is stored as 1. The 2 in
    // element 3 becomes 0, which gives 10011; element 0 is not written.
    rec.ODOメーター交換 = {0, 1, 0, 2, 1, 1};
    rec.車種DB = QStringLiteral("トヨタ.MDB");
    ASSERT_EQ(run(sharyo, ModeWrite, rec), DbOk);
    EXPECT_EQ(historyColumn(QStringLiteral("F車両"), QStringLiteral("ODOメーター交換")).toString(),
              QStringLiteral("10011"));
    // Visit 2 has no replaced odometer, so its inspection mileage of 0 is raised to the visit's
    // 3000. Flag 4 is set, so the 0 of visit 4 is stored as it is.
    EXPECT_EQ(historyColumn(QStringLiteral("F車両"), QStringLiteral("検査時走行距離2")).toInt(), 3000);
    EXPECT_EQ(historyColumn(QStringLiteral("F車両"), QStringLiteral("検査時走行距離4")).toInt(), 0);
    EXPECT_EQ(historyColumn(QStringLiteral("F車両"), QStringLiteral("車種DB")).toString(),
              QStringLiteral("トヨタ"));
    // Unlike the mileage, the shortened model name is also put back into the caller's record.
    EXPECT_EQ(rec.車種DB, QStringLiteral("トヨタ"));
    EXPECT_EQ(rec.検査時走行距離[2], 0); // the member itself is not changed

    // On read, surrounding blanks and an upper-case .MDB are removed, while a lower-case .mdb
    // stays part of the name.
    exec(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 車種DB = '  日産.MDB '"));
    SharyoRec back;
    ASSERT_EQ(run(sharyo, ModeRead, back), DbOk);
    EXPECT_EQ(back.車種DB, QStringLiteral("日産"));
    exec(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 車種DB = 'ホンダ.mdb'"));
    ASSERT_EQ(run(sharyo, ModeRead, back), DbOk);
    EXPECT_EQ(back.車種DB, QStringLiteral("ホンダ.mdb"));
}

TEST_F(TableValues, VehicleClearTakesTheSettingsInMemory)
{
    settings::PrtIniSettings& p = settings::prtIni();
    // PrtIniKey1 and cond1.I are parallel lists, so the key names have to be loaded before set can
    // find a position. A name that is not in the list would give the index -1.
    p.PrtIniKey1 = settings::prtinit::kPrtIniKey1List.split(u':', Qt::SkipEmptyParts);
    const auto set = [&](const char* key, int v) {
        p.cond1.I[p.PrtIniKey1.indexOf(QString::fromUtf8(key))] = v;
    };
    set("燃料タンク1個", 1);
    set("燃料タンク数", 2);
    set("燃料タンク容量1", 60);
    set("燃料タンク容量2", 40);
    set("その他欄", 1);
    settings::eHotekiIni().Operation = 2;
    settings::eHotekiIni().DefaultElectronic = 1;

    SharyoRec rec;
    // A read that finds no row clears the vehicle record, so this old value must disappear while
    // the key stays.
    rec.車台番号 = QStringLiteral("stale");
    EXPECT_EQ(run(sharyo, ModeRead, rec), DbNotFound);
    EXPECT_EQ(rec.車両ID, CarA);
    EXPECT_TRUE(rec.車台番号.isEmpty());
    // The single-tank setting wins over the configured count of 2, so the second capacity stays 0
    // although 40 is set for it.
    EXPECT_EQ(rec.燃料タンク数, 1);
    EXPECT_EQ(rec.タンク容量1, 60);
    EXPECT_EQ(rec.タンク容量2, 0);
    // The setting fills the field with ten full-width hyphens; with the setting off it is empty.
    EXPECT_EQ(rec.記録簿その他, QString(10, QChar(0xFF0D)));
    EXPECT_EQ(rec.電子保適, 1);

    set("燃料タンク1個", 0);
    set("燃料タンク数", 0);
    set("その他欄", 0);
    settings::eHotekiIni().DefaultElectronic = 0;
    Sharyo_Clear(rec);
    // With the single-tank setting off and a count of 0, the capacities 60 and 40 still in the
    // settings are not used.
    EXPECT_EQ(rec.タンク容量1, 0);
    EXPECT_EQ(rec.タンク容量2, 0);
    EXPECT_TRUE(rec.記録簿その他.isEmpty());
    EXPECT_EQ(rec.電子保適, 0);
}

// ---- compulsory insurance and conformity certificate -----------------------------------------------

const auto hoken = [](auto&&... a) { return Hoken_Access(a...); };

TEST_F(TableValues, InsuranceClearNeedsNoDatabase)
{
    QFile::remove(dbFile(dbname::Kakushu));
    QFile::remove(dbFile(dbname::Index));
    // A marker that any database access would overwrite; it must still be there after the clear,
    // which works in memory alone.
    storeState().AccDbName = QStringLiteral("before");
    HokenRec rec;
    rec.車両ID = CarA;
    rec.用途 = 3;
    rec.車名 = QStringLiteral("x");
    int msg = -1;
    EXPECT_EQ(Hoken_Access(ModeClear, rec, msg), DbOk);
    EXPECT_EQ(rec.用途, 255);
    EXPECT_TRUE(rec.車名.isEmpty());
    EXPECT_EQ(rec.車両ID, CarA);
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("before"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(TableValues, InsuranceValuesOnWriteAndRead)
{
    HokenRec rec;
    rec.営業保険料 = vb::Currency::fromDouble(17650.5);
    // This work total is not kept: 99 is stored as 0.
    rec.累計保険料ワーク = vb::Currency::fromDouble(99);
    // Blanks are stored as given and trimmed only on read.
    rec.使用本拠地 = QStringLiteral(" 東京 ");
    rec.保険期間至 = QDateTime(QDate(2026, 6, 30), QTime(12, 0));
    ASSERT_EQ(run(hoken, ModeWrite, rec), DbOk);
    EXPECT_EQ(historyColumn(QStringLiteral("F保険"), QStringLiteral("累計保険料ワーク")).toInt(), 0);
    EXPECT_EQ(historyColumn(QStringLiteral("F保険"), QStringLiteral("使用本拠地")).toString(),
              QStringLiteral(" 東京 "));

    // Sets values the accessor would not write: the 7 must be ignored on read, and a null 用途 must
    // come back as its clear value 255.
    exec(dbname::Kakushu, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 累計保険料ワーク = 7, 用途 = NULL"));
    HokenRec back;
    // The read must also reset what the caller already had in this member, so the 5 may not
    // survive.
    back.累計保険料ワーク = vb::Currency::fromDouble(5);
    ASSERT_EQ(run(hoken, ModeRead, back), DbOk);
    EXPECT_EQ(back.営業保険料, rec.営業保険料);
    EXPECT_EQ(back.累計保険料ワーク, vb::Currency());
    EXPECT_EQ(back.使用本拠地, QStringLiteral("東京"));
    EXPECT_EQ(back.保険期間至, rec.保険期間至);
    EXPECT_EQ(back.用途, 255);
}

TEST_F(TableValues, InsuranceReadMissLeavesTheRecordAndOverflowFailsPartWay)
{
    HokenRec rec;
    rec.車名 = QStringLiteral("caller");
    // In contrast to the vehicle table, a read that finds no row leaves the insurance record
    // untouched.
    EXPECT_EQ(run(hoken, ModeRead, rec), DbNotFound);
    EXPECT_EQ(rec.車名, QStringLiteral("caller"));

    // The 300 does not fit the member for 残日数, so the read stops there. The record was cleared
    // once the row was found, which is why 車名 ends up empty and no longer holds the caller's text.
    historyRow(QStringLiteral("F保険"),
               {QStringLiteral("標章"), QStringLiteral("残日数"), QStringLiteral("車名")},
               {3, 300, QStringLiteral("stored")});
    EXPECT_EQ(run(hoken, ModeRead, rec), DbTableError);
    EXPECT_EQ(rec.標章, 3);          // read before the failing column
    EXPECT_TRUE(rec.車名.isEmpty()); // after it: the clear value
}

struct HistoryCase {
    const char* name;
    int mode;
    int fromHistory;
    QString expectedDb;
};

class FromHistory : public TableValues, public ::testing::WithParamInterface<HistoryCase>
{
};

TEST_P(FromHistory, OnlyAReadWithMinusOneReachesTheHistoryCopy)
{
    const HistoryCase& c = GetParam();
    putOnBoard(CarA);
    // Each copy carries the name of its own database as text, so the value read back tells which
    // of the two was used.
    for (const QString& db : {dbname::Index, dbname::Kakushu}) {
        exec(db, QStringLiteral("F保険"), QStringLiteral("INSERT INTO %T (車両ID, 車名) VALUES (?, ?)"),
             {RegNo_Convert(CarA, 1), db});
        exec(db, QStringLiteral("F保適"), QStringLiteral("INSERT INTO %T (車両ID, 備考) VALUES (?, ?)"),
             {RegNo_Convert(CarA, 1), db});
    }
    HokenRec h;
    h.車両ID = CarA;
    h.車名 = dbname::Kakushu; // a write would store this
    int msg = 0;
    ASSERT_EQ(Hoken_Access(c.mode, h, msg, QString(), std::nullopt, c.fromHistory), DbOk);
    EXPECT_EQ(storeState().AccDbName, c.expectedDb);
    HotekiRec t;
    t.車両ID = CarA;
    t.備考 = dbname::Kakushu;
    ASSERT_EQ(Hoteki_Access(c.mode, t, msg, QString(), std::nullopt, c.fromHistory), DbOk);
    EXPECT_EQ(storeState().AccDbName, c.expectedDb);
    if (c.mode == ModeRead) {
        EXPECT_EQ(h.車名, c.expectedDb);
        EXPECT_EQ(t.備考, c.expectedDb);
    }
}

// For a vehicle on the board, the index database is the normal place. Only -1 together with a read
// leads to the history copy; 1 does not, and a write with -1 still goes to the index.
INSTANTIATE_TEST_SUITE_P(Cases, FromHistory,
                         ::testing::Values(HistoryCase{"ReadMinusOne", ModeRead, -1, dbname::Kakushu},
                                           HistoryCase{"ReadOne", ModeRead, 1, dbname::Index},
                                           HistoryCase{"ReadNone", ModeRead, 0, dbname::Index},
                                           HistoryCase{"WriteMinusOne", ModeWrite, -1, dbname::Index}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableValues, CertificateClearValues)
{
    // The members are preset to values other than their clear values, so that the clear has
    // something to change.
    HotekiRec rec;
    rec.車両ID = CarA;
    rec.交付番号 = 5;
    rec.申請結果 = 1;
    rec.自賠責紙電子2 = 0;
    int msg = 0;
    ASSERT_EQ(Hoteki_Access(ModeClear, rec, msg), DbOk);
    EXPECT_EQ(rec.交付番号, 0);
    // Clear values differ between members: some use -1 where 0 is a value of its own, while 距離計表示
    // goes back to 0.
    EXPECT_EQ(rec.申請結果, -1);
    EXPECT_EQ(rec.自賠責紙電子2, -1);
    EXPECT_EQ(rec.距離計単位, -1);
    EXPECT_EQ(rec.距離計表示, 0);
    EXPECT_EQ(rec.検査日3, dao::zeroDate());
}

// ---- reservation ------------------------------------------------------------------------------------

TEST_F(TableValues, ReservationStaysInHistoryForVehicleOnBoard)
{
    // For insurance and certificate rows, being on the board means the index database; a
    // reservation must go to the history database even so.
    putOnBoard(CarA);
    YoyakuRec rec;
    rec.車両ID = CarA;
    // 1899-12-30 is day zero of Access date values, so this stands for the bare time 9:30.
    rec.入庫予定時刻 = QDateTime(QDate(1899, 12, 30), QTime(9, 30));
    rec.車名コード = 1201;
    int msg = 0;
    ASSERT_EQ(Yoyaku_Access(ModeWrite, rec, msg), DbOk);
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), CarA), 1);
    YoyakuRec back;
    back.車両ID = CarA;
    ASSERT_EQ(Yoyaku_Access(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.入庫予定時刻, rec.入庫予定時刻);
    EXPECT_EQ(back.車名コード, 1201);
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
}

} // namespace
} // namespace lm::test
