/*
 * Tests the conversions between a vehicle's F車種 row and ShashuRec, and the choice of the car model
 * for a job. One group inserts raw values with SQL and reads them through Shashu_Access; another
 * writes through Shashu_Access and looks at the raw cells, so an error made alike in both
 * directions does not cancel out. The side-slip tests share the limits behind
 * CarModel_SideSlipLimit(), which outlive a test and have to be put back after a change.
 */
#include "accessor_fixture.h"

#include "store/schema_masters.h"
#include "store/shashu_table.h"

#include <QDir>

namespace lm::test
{
namespace
{

const QString kCarModelTable = QStringLiteral("F車種");

class CarModelCopy : public AccessorTest
{
protected:
    void TearDown() override
    {
        // The function returns a reference to shared limits, so a value set by one test would
        // reach the next. They are reset here whether or not the test changed them.
        CarModel_SideSlipLimit() = {5.0, 5.0};
        AccessorTest::TearDown();
    }
    // The history row of CarA with the given columns, then a read of it.
    DbResult readRow(const QStringList& cols, const QVariantList& values, ShashuRec& rec)
    {
        // The key column goes in front, and its value is put in front of the values in the same
        // way, so columns, placeholders and values stay aligned. A caller passes one value per
        // column, without the key.
        const QStringList names = QStringList{QStringLiteral("車両ID")} + cols;
        // arg() replaces numbered markers only, so %T is still in the text when exec() gets it.
        // The row is keyed by the converted number, while the record below carries CarA as it
        // stands.
        exec(dbname::Kakushu, kCarModelTable,
             QStringLiteral("INSERT INTO %T (%1) VALUES (%2)")
                 .arg(names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')),
             QVariantList{RegNo_Convert(CarA, 1)} + values);
        rec.車両ID = CarA;
        int msg = 0;
        return Shashu_Access(ModeRead, rec, msg);
    }
    DbResult write(ShashuRec& rec)
    {
        rec.車両ID = CarA;
        int msg = 0;
        return Shashu_Access(ModeWrite, rec, msg);
    }
    // Reads without a key filter, so the result is clear only while the table holds a single row.
    QVariant stored(const char* col)
    {
        return cell(dbname::Kakushu, kCarModelTable,
                    QStringLiteral("SELECT %1 FROM %T").arg(QString::fromUtf8(col)));
    }
};

struct DisplacementRead {
    const char* name;
    QVariant stored;
    QString displacement;
    int kw;
};

class DisplacementOnRead : public CarModelCopy, public ::testing::WithParamInterface<DisplacementRead>
{
};

// Only the lower-case unit counts: " 80kw " is trimmed and split into 80 and the flag 1, while
// 80KW stays whole with flag 0. A null column gives an empty text and flag 0.
TEST_P(DisplacementOnRead, SplitsTheKwUnit)
{
    ShashuRec rec;
    ASSERT_EQ(readRow({QStringLiteral("排気量")}, {GetParam().stored}, rec), DbOk);
    EXPECT_EQ(rec.排気量, GetParam().displacement);
    EXPECT_EQ(rec.排気量kw, GetParam().kw);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplacementOnRead,
    ::testing::Values(DisplacementRead{"KwWithBlanks", QStringLiteral(" 80kw "), QStringLiteral("80"), 1},
                      DisplacementRead{"UpperCaseIsNoUnit", QStringLiteral("80KW"), QStringLiteral("80KW"),
                                       0},
                      DisplacementRead{"Litres", QStringLiteral("2.49"), QStringLiteral("2.49"), 0},
                      DisplacementRead{"Null", QVariant(), QString(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarModelCopy, KwOutputIsStoredWithUnitAndForcesFuelKind)
{
    ShashuRec rec;
    Shashu_Clear(rec);
    rec.排気量 = QStringLiteral("80");
    rec.排気量kw = 1;
    rec.・燃料種類 = 2;
    ASSERT_EQ(write(rec), DbOk);
    EXPECT_EQ(stored("排気量").toString(), QStringLiteral("80kw"));
    // The kw flag overrides the fuel kind: 2 was set, 6 is stored, and the caller's record is
    // changed to 6 too.
    EXPECT_EQ(stored("・燃料種類").toInt(), 6);
    EXPECT_EQ(rec.・燃料種類, 6);

    rec.排気量 = QStringLiteral("2.49");
    rec.排気量kw = 0;
    // The first write left 6 in the record, so the kind has to be set again; otherwise the second
    // half would not show that 2 is kept when the unit is absent.
    rec.・燃料種類 = 2;
    ASSERT_EQ(write(rec), DbOk);
    EXPECT_EQ(stored("排気量").toString(), QStringLiteral("2.49"));
    EXPECT_EQ(stored("・燃料種類").toInt(), 2);
}

struct ReadSizeCase {
    const char* name;
    int length, width, height;
    int readLength, readWidth, readHeight;
};

class SizesOnRead : public CarModelCopy, public ::testing::WithParamInterface<ReadSizeCase>
{
};

// The conversion is decided by size, not by a unit in the row. A width of 249 is left alone and
// 1695 is divided by ten. Length also depends on its companions: 1200 stays 1200 beside a width of
// 249 but becomes 120 beside 1700, while 850 stays even there.
TEST_P(SizesOnRead, MillimetresBecomeCentimetres)
{
    const ReadSizeCase& c = GetParam();
    ShashuRec rec;
    ASSERT_EQ(readRow({QStringLiteral("長さ"), QStringLiteral("幅"), QStringLiteral("高さ"),
                       QStringLiteral("長さ2"), QStringLiteral("幅2"), QStringLiteral("高さ2")},
                      {c.length, c.width, c.height, c.length, c.width, c.height}, rec),
              DbOk);
    EXPECT_EQ(rec.長さ, c.readLength);
    EXPECT_EQ(rec.幅, c.readWidth);
    EXPECT_EQ(rec.高さ, c.readHeight);
    // The second set of sizes holds the same numbers and must come through undivided.
    EXPECT_EQ(rec.長さ2, c.length);
    EXPECT_EQ(rec.幅2, c.width);
    EXPECT_EQ(rec.高さ2, c.height);
}

// The first case also fixes the rounding of halves, which goes to the even neighbour: 1695 gives
// 169.5 and then 170, but 1445 gives 144.5 and then 144.
INSTANTIATE_TEST_SUITE_P(Cases, SizesOnRead,
                         ::testing::Values(ReadSizeCase{"All", 4690, 1695, 1445, 469, 170, 144},
                                           ReadSizeCase{"None", 1200, 249, 380, 1200, 249, 380},
                                           ReadSizeCase{"WidthHeight", 850, 1700, 1500, 850, 170, 150},
                                           ReadSizeCase{"LengthWithWidth", 1200, 1700, 380, 120, 170, 380}),
                         [](const auto& info) { return std::string(info.param.name); });

// A limit is a sign code with a magnitude: 1 stands for minus and 2 for plus. The fields up to v2
// are stored; the rest is expected after the read, with a centre sign of 0 when the centre is
// zero.
struct SlipRead {
    const char* name;
    int s1;
    float v1;
    int s2;
    float v2;
    int s1After;
    float v1After;
    int centreSign;
    float centre, halfWidth;
};

class SideSlipOnRead : public CarModelCopy, public ::testing::WithParamInterface<SlipRead>
{
};

TEST_P(SideSlipOnRead, GivesCentreAndHalfWidth)
{
    const SlipRead& c = GetParam();
    ShashuRec rec;
    ASSERT_EQ(readRow({QStringLiteral("SSTフラグ1_保安"), QStringLiteral("SST基準値1_保安"),
                       QStringLiteral("SSTフラグ2_保安"), QStringLiteral("SST基準値2_保安")},
                      {c.s1, c.v1, c.s2, c.v2}, rec),
              DbOk);
    EXPECT_EQ(rec.SSTフラグ1_保安, c.s1After);
    EXPECT_FLOAT_EQ(rec.SST基準値1_保安, c.v1After);
    EXPECT_EQ(rec.SST中心フラグ_保安, c.centreSign);
    EXPECT_FLOAT_EQ(rec.SST中心値_保安, c.centre);
    EXPECT_FLOAT_EQ(rec.SST許容差_保安, c.halfWidth);
}

// The centre is the mean of the signed limits and the half-width is half their distance.
// BothPositive: +1 and +7 give 4 and 3. Exchanged: +7 and -3 are put in order first, so the first
// limit reads as -3, with centre +2 and half-width 5. A sign code of 0 counts as plus in the sum
// but is itself left at 0.
INSTANTIATE_TEST_SUITE_P(Cases, SideSlipOnRead,
                         ::testing::Values(SlipRead{"Symmetric", 1, 5, 2, 5, 1, 5, 0, 0, 5},
                                           SlipRead{"BothPositive", 2, 1, 2, 7, 2, 1, 2, 4, 3},
                                           SlipRead{"Exchanged", 2, 7, 1, 3, 1, 3, 2, 2, 5},
                                           SlipRead{"ZeroCodeReadsPositive", 0, 3, 2, 5, 0, 3, 2, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a write the limits are worked out from the centre form: -1.5 with half-width 2 gives -3.5 and
// +0.5, stored as 1/3.5 and 2/0.5. A negative half-width of -2 around zero still yields -2.0 as
// the first limit.
TEST_F(CarModelCopy, StoredLimitsFollowTheCentreForm)
{
    ShashuRec rec;
    Shashu_Clear(rec);
    rec.SST中心フラグ_保安 = 1;
    rec.SST中心値_保安 = 1.5f;
    rec.SST許容差_保安 = 2;
    rec.SST中心フラグ_社内 = 0;
    rec.SST中心値_社内 = 0;
    rec.SST許容差_社内 = -2;
    rec.SSTフラグ1_保安 = 9; // whatever the limits held before
    ASSERT_EQ(write(rec), DbOk);
    EXPECT_EQ(stored("SSTフラグ1_保安").toInt(), 1);
    EXPECT_FLOAT_EQ(stored("SST基準値1_保安").toFloat(), 3.5f);
    EXPECT_EQ(stored("SSTフラグ2_保安").toInt(), 2);
    EXPECT_FLOAT_EQ(stored("SST基準値2_保安").toFloat(), 0.5f);
    EXPECT_EQ(stored("SSTフラグ1_社内").toInt(), 1);
    EXPECT_FLOAT_EQ(stored("SST基準値1_社内").toFloat(), 2.0f);
    // The derived limits also go back into the caller's record, replacing the 9 set above.
    EXPECT_EQ(rec.SSTフラグ1_保安, 1);
}

TEST_F(CarModelCopy, ClearStepUsesTheLineSideSlipLimits)
{
    // The first limit belongs to the 保安 fields and the second to the 社内 fields. Different values
    // show that the two are not mixed up.
    CarModel_SideSlipLimit() = {5.0, 3.0};
    ShashuRec rec;
    rec.車両ID = CarA;
    Shashu_Clear(rec);
    // The key was set before the clear and has to survive it.
    EXPECT_EQ(rec.車両ID, CarA);
    EXPECT_EQ(rec.車名コード, 9999);
    EXPECT_EQ(rec.・燃料種類, 9);
    EXPECT_EQ(rec.オパシ車種, 9);
    EXPECT_EQ(rec.SSTフラグ1_社内, 1);
    EXPECT_FLOAT_EQ(rec.SST基準値2_社内, 3.0f);
    EXPECT_EQ(rec.SST中心フラグ_保安, 0);
    EXPECT_FLOAT_EQ(rec.SST許容差_保安, 5.0f);
    EXPECT_FLOAT_EQ(rec.SST許容差_社内, 3.0f);
}

struct AxleCase {
    const char* name;
    QString stored;
    DbResult result;
};

class AxleFlags : public CarModelCopy, public ::testing::WithParamInterface<AxleCase>
{
};

// The text must be exactly four digits, one per flag. A shorter text, an empty one or a letter
// makes the whole read fail with DbTableError instead of filling in some flags.
TEST_P(AxleFlags, NeedFourDigits)
{
    ShashuRec rec;
    // The maker code is stored as null on purpose here: the successful case expects it to read as
    // 9999.
    EXPECT_EQ(readRow({QStringLiteral("軸重不明"), QStringLiteral("車名コード")},
                      {GetParam().stored, QVariant()}, rec),
              GetParam().result);
    if (GetParam().result == DbOk) {
        EXPECT_EQ(rec.軸重不明, (std::array<uint8_t, 4>{0, 1, 0, 0}));
        EXPECT_EQ(rec.車名コード, 9999);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AxleFlags,
                         ::testing::Values(AxleCase{"Four", QStringLiteral("0100"), DbOk},
                                           AxleCase{"Two", QStringLiteral("01"), DbTableError},
                                           AxleCase{"Empty", QStringLiteral(""), DbTableError},
                                           AxleCase{"Letter", QStringLiteral("01a0"), DbTableError}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarModelCopy, AxleFlagsAreWrittenAsOneText)
{
    ShashuRec rec;
    Shashu_Clear(rec);
    rec.軸重不明 = {0, 1, 0, 0};
    rec.型式 = QStringLiteral("ＡＢＣ－１");
    ASSERT_EQ(write(rec), DbOk);
    EXPECT_EQ(stored("軸重不明").toString(), QStringLiteral("0100"));
    // A fresh record with just the key, so that the values compared below can come only from the
    // stored row.
    ShashuRec back;
    back.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Shashu_Access(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.軸重不明, rec.軸重不明);
    EXPECT_EQ(back.型式, QStringLiteral("ABC-1")); // read back in narrow characters
}

TEST_F(CarModelCopy, MissingBoardCopyIsNeverAnnounced)
{
    putOnBoard(CarA);
    ShashuRec rec;
    rec.車両ID = CarA;
    rec.型式 = QStringLiteral("stale");
    int msg = -1;
    EXPECT_EQ(Shashu_Access(ModeRead, rec, msg), DbNotFound);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // A failed read empties the old fields but keeps the key, so stale data cannot pass for the
    // vehicle's own.
    EXPECT_TRUE(rec.型式.isEmpty());
    EXPECT_EQ(rec.車両ID, CarA);
    EXPECT_EQ(storeState().AccDbName, dbname::Index);

    // The test changes just this setting between the two reads. The missing row is now announced,
    // and as the list of messages was empty until here, the single entry belongs to the second
    // read.
    storeState().UseIndexDB = 0;
    EXPECT_EQ(Shashu_Access(ModeRead, rec, msg), DbNotFound);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("F車種エラー"));
}

// The car model of a job: the vehicle's own F車種 row when there is one, else the master's model of its
// designation in its car-model database, else the master's not-found result.
TEST_F(CarModelCopy, AJobsModelIsItsOwnRowOrElseTheMastersModelOfItsDesignation)
{
    QDir().mkpath(dbDir + QStringLiteral("/車種"));
    schema::Schema_CreateDatabase(dbDir + QStringLiteral("/車種/トヨタ.mdb"), schema::carModelTables());
    // The model code is the designation followed by the class: 12345 and 0001 give 123450001. The
    // file is the one that 車種DB names in the record below.
    exec(
        QStringLiteral("車種/トヨタ"), QStringLiteral("M車種"),
        QStringLiteral("INSERT INTO %T (車種コード, 型式指定, 類別区分, 型式, 定員1) VALUES (?, ?, ?, ?, ?)"),
        {int32_t(123450001), QStringLiteral("12345"), QStringLiteral("0001"), QStringLiteral("MASTER"), 5});
    SharyoRec sharyo;
    sharyo.車両ID = CarA;
    sharyo.車種DB = QStringLiteral("トヨタ");
    sharyo.型式指定 = QStringLiteral("12345");
    sharyo.類別区分 = QStringLiteral("0001");
    struct Case {
        const char* name;
        bool ownRow;
        const char* designation;
        DbResult result;
        bool own;
        const char* model;
    };
    // The order matters: the vehicle's own row is inserted for the last case and stays in the
    // table, so a case placed after it would find that row as well.
    const Case cases[] = {
        {"the master's model", false, "12345", DbOk, false, "MASTER"},
        {"no model anywhere", false, "54321", DbNotFound, false, "BEFORE"},
        {"the vehicle's own row", true, "12345", DbOk, true, "OWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownRow) {
            ShashuRec row;
            readRow({QStringLiteral("型式"), QStringLiteral("定員1")}, {QStringLiteral("OWN"), 2}, row);
        }
        sharyo.型式指定 = QString::fromUtf8(c.designation);
        ShashuRec shashu;
        CarModelRec model;
        // A marker value: when no model is found it must still be there, which shows that the call
        // left the model alone.
        model.型式 = QStringLiteral("BEFORE");
        // Starts as the opposite of the expected answer, so the call has to set it in the
        // not-found case too.
        bool own = !c.own;
        int msg = 0;
        EXPECT_EQ(Shashu_ReadJobModel(sharyo, shashu, model, own, msg), c.result);
        EXPECT_EQ(own, c.own);
        EXPECT_EQ(model.型式, QString::fromUtf8(c.model));
        if (c.result == DbOk) {
            // The seat count differs between the sources, 5 in the master and 2 in the own row, so
            // a model mixed from both would fail.
            EXPECT_EQ(model.定員1, c.own ? 2 : 5);
        }
        if (c.own) {
            EXPECT_EQ(shashu.型式, QStringLiteral("OWN"));
        }
    }
}

TEST(CarModelSideSlip, AModelWithoutLimitsTakesEachStandardsDefaultLimit)
{
    // This test runs without the CarModelCopy fixture and its reset, so it saves the shared limits
    // itself and restores them right after the call.
    const std::array<double, 2> before = CarModel_SideSlipLimit();
    CarModel_SideSlipLimit() = {5.0, 3.5};
    CarModelRec rec;
    rec.SST判定種別 = 2;
    // Sevens are no valid sign code; they show that all four flags are overwritten. The result is
    // a range of minus to plus the limit, written as codes 1 and 2.
    rec.SSTフラグ1_保安 = rec.SSTフラグ2_保安 = rec.SSTフラグ1_社内 = rec.SSTフラグ2_社内 = 7;
    CarModel_SideSlipDefaults(rec);
    CarModel_SideSlipLimit() = before;
    EXPECT_EQ(rec.SST判定種別, 0);
    EXPECT_EQ(std::make_pair(rec.SSTフラグ1_保安, rec.SSTフラグ2_保安),
              std::make_pair(int16_t(1), int16_t(2)));
    EXPECT_EQ(std::make_pair(rec.SSTフラグ1_社内, rec.SSTフラグ2_社内),
              std::make_pair(int16_t(1), int16_t(2)));
    EXPECT_FLOAT_EQ(rec.SST基準値1_保安, 5.0f);
    EXPECT_FLOAT_EQ(rec.SST基準値2_保安, 5.0f);
    EXPECT_FLOAT_EQ(rec.SST基準値1_社内, 3.5f);
    EXPECT_FLOAT_EQ(rec.SST基準値2_社内, 3.5f);
}

} // namespace
} // namespace lm::test
