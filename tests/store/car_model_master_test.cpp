/*
 * Checks the car model master in two halves: conversion rules that need no database, then the
 * accessor that applies them to the M車種 table. Each car name has its own database file, and a
 * model is keyed by designation and category, with a numeric model code as a second way to find
 * it. CarModel_Lookup takes a mode and one CarModelRec that brings the keys in and carries the
 * results out, so tests read back into a fresh record. Reading and writing are not mirror images:
 * some values are capped, replaced or stored in another form. Later tests cover copying values to
 * related rows, messages, refused names, locks and the update date.
 */
#include "store/car_model_master.h"

#include "master_test_env.h"
#include "store/shashu_table.h"

#include <QFileInfo>

namespace lm::test
{
namespace
{

// ---- pure rules ----------------------------------------------------------------------------------------

struct MasterSizeCase {
    // The first three are the sizes given to the rule, the e-members the sizes expected after it.
    int16_t l, w, h, el, ew, eh;
};

TEST(CarModelSizeRule, MillimetresBecomeCentimetresOnlyWhenTheModelIsMeasuredInThem)
{
    // A length of 1200 alone does not mean millimetres: with 249 by 380 nothing changes. With
    // width and height at 1000 these two are divided by ten, to 100, while a length of 999 beside
    // them stays as it is.
    const MasterSizeCase cases[] = {
        {4695, 1695, 1525, 470, 170, 152}, // half to even: 469.5 -> 470, 152.5 -> 152
        {1200, 249, 380, 1200, 249, 380},  // a long vehicle in centimetres
        {1200, 999, 999, 1200, 999, 999},
        {999, 1000, 1000, 999, 100, 100}, // the length alone stays below 1000
    };
    for (const auto& c : cases) {
        // The rule works in place on its arguments, so the constant table is copied first.
        int16_t l = c.l, w = c.w, h = c.h;
        CarModel_SizeRule(l, w, h);
        EXPECT_EQ(l, c.el) << c.l;
        EXPECT_EQ(w, c.ew) << c.w;
        EXPECT_EQ(h, c.eh) << c.h;
    }
}

TEST(CarModelDisplacement, KwSuffixBecomesTheFlag)
{
    const struct {
        const char* stored;
        const char* number;
        uint8_t kw;
    } cases[] = {{" 60kw", "60", 1}, {"2.49", "2.49", 0}, {"", "", 0}, {"1.5kw ", "1.5", 1}};
    for (const auto& c : cases) {
        QString number;
        // Starts at 9, which is no result, so that an expected 0 proves the function wrote the
        // flag.
        uint8_t kw = 9;
        CarModel_SplitDisplacement(QString::fromUtf8(c.stored), number, kw);
        EXPECT_EQ(number, QString::fromUtf8(c.number)) << c.stored;
        EXPECT_EQ(kw, c.kw) << c.stored;
    }
}

TEST(CarModelCode, DesignationDigitsThenCategoryInFourDigits)
{
    // The designation as a number times 10000 plus the category: 1234 * 10000 + 12 = 12340012.
    // Leading zeros are lost on the way, so categories 12 and 0012 share one code. Without either
    // part there is no code, which is different from code 0.
    EXPECT_EQ(CarModel_Code(QStringLiteral("01234"), QStringLiteral("12")), 12340012);
    EXPECT_EQ(CarModel_Code(QStringLiteral("90000"), QStringLiteral("0999")), 900000999);
    EXPECT_EQ(CarModel_Code(QString(), QString()), std::nullopt);
}

TEST(CarModelRecords, SyncCopiesTheModelMembersAndNeverTheVehicleId)
{
    ShashuRec shashu;
    shashu.車両ID = QStringLiteral("ID");
    shashu.型式 = QStringLiteral("FROM-SHASHU");
    shashu.軸重不明 = {1, 0, 0, 1};
    shashu.SST許容差_社内 = 2.5f;
    CarModelRec car;
    // Without the third argument the copy runs from the vehicle's record into the model's; true
    // turns the direction round.
    ShashuRec_Sync(car, shashu);
    EXPECT_EQ(car.型式, QStringLiteral("FROM-SHASHU"));
    EXPECT_EQ(car.軸重不明, shashu.軸重不明);
    EXPECT_FLOAT_EQ(car.SST許容差_社内, 2.5f);

    car.型式 = QStringLiteral("FROM-CAR");
    car.定員3 = 4;
    ShashuRec_Sync(car, shashu, true);
    EXPECT_EQ(shashu.型式, QStringLiteral("FROM-CAR"));
    EXPECT_EQ(shashu.定員3, 4);
    // CarModelRec takes no part in the vehicle ID, so the reverse copy must leave the vehicle's
    // own ID standing.
    EXPECT_EQ(shashu.車両ID, QStringLiteral("ID"));
}

// ---- the accessor ---------------------------------------------------------------------------------------

class CarModelTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        // 該当なし is the car name for models without a designation (NoDesignationCarName); the first
        // and last entry tests work in it.
        createMaster(QStringLiteral("車種/該当なし.mdb"));
        schema::Schema_CreateDatabase(dbPath(QStringLiteral("車種/トヨタ.mdb")), schema::carModelTables());
        // The accessor hands out its settings by reference, so this assignment changes them for
        // the code under test. 5.0 is the 保安 limit and 4.0 the 社内 limit, and both return as
        // defaults when a row has no side-slip values.
        CarModel_SideSlipLimit() = {5.0, 4.0};
    }
    // Adds one row with the named columns alone, so a test can leave others Null and watch how the
    // accessor treats them. The number of values must match the columns listed.
    void insert(const QString& columns, const QVariantList& values,
                const QString& car = QStringLiteral("トヨタ"))
    {
        // One mark for each value: three values give "?, ?, ?". The values are bound and not
        // pasted into the statement.
        QString marks;
        for (int i = 0; i < values.size(); ++i)
            marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
        exec(QStringLiteral("車種/%1.mdb").arg(car),
             QStringLiteral("INSERT INTO \"M車種\" (%1) VALUES (%2)").arg(columns, marks), values);
    }
    // Reads a column straight from the file, past the accessor, to see what was really stored. The
    // default condition 1 is true for any row, so it suits tests with a single row; others have to
    // name theirs.
    QVariant stored(const QString& column, const QString& where = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("車種/トヨタ.mdb"),
                      QStringLiteral("SELECT \"%1\" FROM \"M車種\" WHERE %2").arg(column, where));
    }
    CarModelRec keys(const char* designation, const char* category)
    {
        CarModelRec r;
        r.型式指定 = QString::fromUtf8(designation);
        r.類別区分 = QString::fromUtf8(category);
        return r;
    }
    // Silent by default: show is 0 and no flag is given, so a test that wants a not-found box
    // passes the flag. show is a local copy, and tests that check its change call CarModel_Lookup
    // themselves.
    DbResult lookup(int mode, CarModelRec& r, const QString& car = QStringLiteral("トヨタ"), int show = 0,
                    NotFoundFlag notFound = std::nullopt)
    {
        return CarModel_Lookup(mode, r, show, car, notFound);
    }
};

TEST_F(CarModelTest, ReadAppliesCapsDefaultsAndRules)
{
    // The values are chosen to hit the limits: 120 persons becomes 99, 150000 becomes 99999 and
    // 40000 becomes 32767, the largest int16_t. The full-width model name returns in half-width
    // letters. The sizes are in millimetres, so 4695 comes back as 470.
    insert(QStringLiteral(
               "型式指定, 類別区分, 型式, 定員1, 長さ, 幅, 高さ, 排気量, 長さ2, 軸重不明, 積載量1, 前前軸重"),
           {"12345", "0001", "ＡＢＣ－１", 120, 4695, 1695, 1525, " 60kw", 12000, "1111", 150000, 40000});
    CarModelRec r = keys("12345", "0001");
    r.定員3 = 7; // a Null 定員3 leaves the caller's value
    ASSERT_EQ(lookup(CarModelRead, r), DbOk);
    EXPECT_EQ(r.型式, QStringLiteral("ABC-1"));
    EXPECT_EQ(r.定員1, 99);
    EXPECT_EQ(r.定員2, 99); // Null counts as missing
    EXPECT_EQ(r.積載量1, 99999);
    EXPECT_EQ(r.前前軸重, 32767);
    EXPECT_FLOAT_EQ(r.右灯高さ, 999.8f);
    EXPECT_EQ(r.長さ, 470);
    EXPECT_EQ(r.幅, 170);
    EXPECT_EQ(r.高さ, 152);
    EXPECT_EQ(r.排気量, QStringLiteral("60"));
    EXPECT_EQ(r.排気量kw, 1);
    // 12000 was stored: a value out of range is dropped to 0 here, not cut to a maximum as with
    // the capacity.
    EXPECT_EQ(r.長さ2, 0);
    // The stored 1111 is ignored, and the read gives zeros whatever the row holds.
    EXPECT_EQ(r.軸重不明, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(r.・種別, 9);
    EXPECT_EQ(r.オパシ車種, 9);
    EXPECT_EQ(r.定員3, 7);
    // All side-slip columns Null: the defaults of the measurement settings.
    EXPECT_EQ(r.SSTフラグ1_保安, 1);
    // Null columns take the limits set in SetUp: flag 1 and flag 2 each get the same limit, which
    // makes a range even on both sides. The centre is therefore 0 and the tolerance is the limit
    // itself.
    EXPECT_FLOAT_EQ(r.SST基準値1_保安, 5.0f);
    EXPECT_EQ(r.SSTフラグ2_社内, 2);
    EXPECT_FLOAT_EQ(r.SST基準値2_社内, 4.0f);
    EXPECT_EQ(r.SST中心フラグ_保安, 0);
    EXPECT_FLOAT_EQ(r.SST中心値_保安, 0.0f);
    EXPECT_FLOAT_EQ(r.SST許容差_保安, 5.0f);
    EXPECT_FLOAT_EQ(r.SST許容差_社内, 4.0f);
}

TEST_F(CarModelTest, StoredPairsAreOrderedAndTurnedIntoTheCentreForm)
{
    // The pairs are stored in reverse, flag 2 with 3.0 before flag 1 with 5.0. The read puts flag
    // 1 first, then works out the centre, (5 - 3) / 2 = 1 towards the larger side, flag 1, and the
    // tolerance, (5 + 3) / 2 = 4.
    insert(QStringLiteral(
               "型式指定, 類別区分, SSTフラグ1_保安, SST基準値1_保安, SSTフラグ2_保安, SST基準値2_保安"),
           {"12345", "0001", 2, 3.0, 1, 5.0});
    CarModelRec r = keys("12345", "0001");
    ASSERT_EQ(lookup(CarModelRead, r), DbOk);
    EXPECT_EQ(r.SSTフラグ1_保安, 1);
    EXPECT_FLOAT_EQ(r.SST基準値1_保安, 5.0f);
    EXPECT_EQ(r.SSTフラグ2_保安, 2);
    EXPECT_FLOAT_EQ(r.SST基準値2_保安, 3.0f);
    EXPECT_EQ(r.SST中心フラグ_保安, 1);
    EXPECT_FLOAT_EQ(r.SST中心値_保安, 1.0f);
    EXPECT_FLOAT_EQ(r.SST許容差_保安, 4.0f);
}

TEST_F(CarModelTest, CategoryWithOtherLeadingZerosIsFoundThroughTheModelCode)
{
    insert(QStringLiteral("車種コード, 型式指定, 類別区分, 通称名"),
           {123450012, "12345", "0012", "カローラ"});
    // Category 12 does not equal the stored 0012 as text, but the code 12345 * 10000 + 12 =
    // 123450012 does match. The record keeps the caller's spelling of the category.
    CarModelRec r = keys("12345", "12");
    ASSERT_EQ(lookup(CarModelRead, r), DbOk);
    EXPECT_EQ(r.通称名, QStringLiteral("カローラ"));
    EXPECT_EQ(r.類別区分, QStringLiteral("12"));

    // No row has category 99. In this mode the designation is enough, and the category of the row
    // found replaces the one asked for.
    CarModelRec any = keys("12345", "99");
    ASSERT_EQ(lookup(CarModelReadAnyCategory, any), DbOk);
    EXPECT_EQ(any.類別区分, QStringLiteral("0012"));
}

TEST_F(CarModelTest, FirstAndLastEntryDefaultsOnAnEmptyDatabase)
{
    const struct {
        int mode;
        const char* designation;
        const char* category;
    } cases[] = {{CarModelLast, "90000", "999"}, {CarModelFirst, "00000", "000"}};
    for (const auto& c : cases) {
        // Keys that cannot be taken for a result: both must be overwritten even though the
        // database has no row.
        CarModelRec r = keys("x", "y");
        EXPECT_EQ(lookup(c.mode, r, NoDesignationCarName), DbOk);
        EXPECT_EQ(r.型式指定, QString::fromUtf8(c.designation));
        EXPECT_EQ(r.類別区分, QString::fromUtf8(c.category));
    }
    // The highest entry, 90003-004, is neither the first nor the last one added, so the answer has
    // to come from the order of the keys, designation before category.
    insert(QStringLiteral("型式指定, 類別区分"), {"90003", "001"}, NoDesignationCarName);
    insert(QStringLiteral("型式指定, 類別区分"), {"90003", "004"}, NoDesignationCarName);
    insert(QStringLiteral("型式指定, 類別区分"), {"90001", "007"}, NoDesignationCarName);
    CarModelRec last;
    ASSERT_EQ(lookup(CarModelLast, last, NoDesignationCarName), DbOk);
    EXPECT_EQ(last.型式指定, QStringLiteral("90003"));
    EXPECT_EQ(last.類別区分, QStringLiteral("004"));
}

TEST_F(CarModelTest, WriteStoresTheCentreFormAsPairsAndReadsBack)
{
    CarModelRec r = keys("54321", "0002");
    r.車名コード = 12;
    r.型式 = QStringLiteral("DBA-NZE161");
    r.排気量 = QStringLiteral("60");
    r.排気量kw = 1;
    r.軸重不明 = {1, 0, 1, 0};
    r.定員1 = 5;
    r.右灯高さ = 65.5f;
    // Centre 1.0 towards flag 2 with tolerance 4.0. The write turns this into pairs: flag 1 gets 4
    // - 1 = 3 and flag 2 gets 4 + 1 = 5. The read above does the reverse, so the two must change
    // together.
    r.SST中心フラグ_保安 = 2;
    r.SST中心値_保安 = 1.0f;
    r.SST許容差_保安 = 4.0f;
    // Only the tolerance is set for 社内, with the centre left at its default; it must survive the
    // trip through the pairs as well.
    r.SST許容差_社内 = 3.0f;
    ASSERT_EQ(lookup(CarModelWrite, r), DbOk);
    // The caller's record now holds the pairs written.
    EXPECT_EQ(r.SSTフラグ1_保安, 1);
    EXPECT_FLOAT_EQ(r.SST基準値1_保安, 3.0f);
    EXPECT_EQ(r.SSTフラグ2_保安, 2);
    EXPECT_FLOAT_EQ(r.SST基準値2_保安, 5.0f);
    // The number and the kw flag are joined again in one text column, the form that the read
    // splits.
    EXPECT_EQ(stored(QStringLiteral("排気量")), QVariant(QStringLiteral("60kw")));
    // The record had 1, 0, 1, 0, but zeros are what reaches the table.
    EXPECT_EQ(stored(QStringLiteral("軸重不明")), QVariant(QStringLiteral("0000")));
    EXPECT_TRUE(stored(QStringLiteral("車種コード")).isNull()); // 0 is not written into a new row

    CarModelRec back = keys("54321", "0002");
    ASSERT_EQ(lookup(CarModelRead, back), DbOk);
    EXPECT_EQ(back.型式, r.型式);
    EXPECT_EQ(back.排気量, QStringLiteral("60"));
    EXPECT_EQ(back.排気量kw, 1);
    EXPECT_EQ(back.定員1, 5);
    EXPECT_FLOAT_EQ(back.右灯高さ, 65.5f);
    EXPECT_EQ(back.SST中心フラグ_保安, 2);
    EXPECT_FLOAT_EQ(back.SST中心値_保安, 1.0f);
    EXPECT_FLOAT_EQ(back.SST許容差_保安, 4.0f);
    EXPECT_FLOAT_EQ(back.SST許容差_社内, 3.0f);
}

TEST_F(CarModelTest, WriteKeepsStoredModelCodeAndRewritesKeysOfRowFoundByCode)
{
    insert(QStringLiteral("車種コード, 型式指定, 類別区分"), {123450012, "12345", "0012"});
    // The record brings no model code, and its category is spelled differently from the stored
    // one, so the row is found by the code built from the keys.
    CarModelRec r = keys("12345", "12");
    ASSERT_EQ(lookup(CarModelWrite, r), DbOk);
    // An update must not wipe the stored code with the record's unset one, while the category is
    // rewritten as the caller spelled it. The row count below shows that no second row was added.
    EXPECT_EQ(stored(QStringLiteral("車種コード")).toInt(), 123450012);
    EXPECT_EQ(stored(QStringLiteral("類別区分")), QVariant(QStringLiteral("12")));
    EXPECT_EQ(
        scalar(QStringLiteral("車種/トヨタ.mdb"), QStringLiteral("SELECT COUNT(*) FROM \"M車種\"")).toInt(),
        1);
}

TEST_F(CarModelTest, PropagationCopiesModelWideValuesOnlyWhereTheRulesAllow)
{
    // This row has a 0.0 in one lamp height and 85.0 in the other, to show that a height is filled
    // in only where 0 is stored.
    insert(QStringLiteral("型式指定, 類別区分, 車名コード, 形状コード, 右灯高さ, 左灯高さ, 型式"),
           {"12345", "0001", 1, 3, 0.0, 85.0, "OLD"});
    insert(QStringLiteral("型式指定, 類別区分, 形状コード, 右灯高さ"),
           {"12345", "0002", 3, 70.0}); // 車名コード Null
    // Another designation with the same shape: propagation must not reach it.
    insert(QStringLiteral("型式指定, 類別区分, 形状コード"), {"99999", "0001", 3});
    CarModelRec r = keys("12345", "0001");
    r.車名コード = 44;
    r.形状コード = 8;
    r.右灯高さ = 66.0f;
    r.左灯高さ = 67.0f;
    r.型式 = QStringLiteral("NEW");
    // A separate copy for the call that does nothing, so that the real call below starts from the
    // values set here.
    CarModelRec copy = r;
    ASSERT_EQ(lookup(CarModelPropagate, copy, NoDesignationCarName), DbOk); // nothing on 該当なし
    ASSERT_EQ(lookup(CarModelPropagate, r), DbOk);

    // Sorted by both keys, so the three values stand for 12345-0001, 12345-0002 and 99999-0001 in
    // that order.
    auto values = [&](const char* col) {
        return column(QStringLiteral("車種/トヨタ.mdb"),
                      QStringLiteral("SELECT \"%1\" FROM \"M車種\" ORDER BY 型式指定, 類別区分")
                          .arg(QString::fromUtf8(col)));
    };
    // 44 replaces the stored 1, but a Null car name code stays Null.
    EXPECT_EQ(values("車名コード"), (QVariantList{44, QVariant(), QVariant()}));
    // The shape has no such limit: both rows of the designation take 8.
    EXPECT_EQ(values("形状コード"), (QVariantList{8, 8, 3}));
    // 0.0 takes 66, 70.0 stays because it is a real height, and Null stays Null.
    EXPECT_EQ(values("右灯高さ"), (QVariantList{66.0, 70.0, QVariant()}));
    EXPECT_EQ(values("左灯高さ"), (QVariantList{85.0, QVariant(), QVariant()}));
    // The model name differs between categories and is not propagated, not even to the row with
    // the record's own keys.
    EXPECT_EQ(values("型式"), (QVariantList{QStringLiteral("OLD"), QVariant(), QVariant()}));
}

TEST_F(CarModelTest, WriteColumnsChangesOnlyTheNamedColumnsOfTheRowAsStoredAndAddsAMissingModel)
{
    insert(QStringLiteral("型式指定, 類別区分, 車両重量, 通称名, ・前照灯数, 形状コード"),
           {"12345", "0001", 1200, "マスター通称", 2, 3});
    insert(QStringLiteral("型式指定, 類別区分, 形状コード"), {"12345", "0002", 3});
    // A vehicle's copy of the model, read long ago: another weight, another name, other lamps and shape.
    CarModelRec copy = keys("12345", "0001");
    copy.車両重量 = 1000;
    copy.・前照灯数 = 4;
    copy.形状コード = 8;
    int show = 0;
    // Names two of the three members that differ from the master. The stale weight of 1000 is not
    // named, so the stored 1200 has to remain.
    ASSERT_EQ(CarModel_WriteColumns(copy, {QStringLiteral("・前照灯数"), QStringLiteral("形状コード")}, show,
                                    QStringLiteral("トヨタ"), true),
              DbOk);
    EXPECT_EQ(stored(QStringLiteral("・前照灯数"), QStringLiteral("類別区分 = '0001'")).toInt(), 4);
    EXPECT_EQ(stored(QStringLiteral("車両重量"), QStringLiteral("類別区分 = '0001'")).toInt(), 1200);
    EXPECT_EQ(stored(QStringLiteral("通称名"), QStringLiteral("類別区分 = '0001'")).toString(),
              QStringLiteral("マスター通称"));
    EXPECT_EQ(stored(QStringLiteral("形状コード"), QStringLiteral("類別区分 = '0002'")).toInt(), 8)
        << "a model-wide column goes to the other classifications of the designation";

    // Only 通称名 is named in the call below, yet the weight must arrive too, since there is no
    // stored row whose other columns could be kept.
    CarModelRec added = keys("54321", "0001");
    added.車両重量 = 900;
    added.通称名 = QStringLiteral("新しい通称");
    ASSERT_EQ(CarModel_WriteColumns(added, {QStringLiteral("通称名")}, show, QStringLiteral("トヨタ")), DbOk);
    EXPECT_EQ(stored(QStringLiteral("車両重量"), QStringLiteral("型式指定 = '54321'")).toInt(), 900)
        << "a model the master lacks is added whole";
    EXPECT_EQ(stored(QStringLiteral("通称名"), QStringLiteral("型式指定 = '54321'")).toString(),
              QStringLiteral("新しい通称"));
}

TEST_F(CarModelTest, SharedValuesGoOnlyIntoTheGivenCategoriesAndAllOrNone)
{
    for (const char* category : {"0001", "0002", "0003"})
        insert(QStringLiteral("型式指定, 類別区分, 形状コード, 右灯高さ"), {"12345", category, 3, 0.0});
    const QVector<CarModelShared> shared{{QStringLiteral("形状コード"), 7},
                                         {QStringLiteral("右灯高さ"), 90.0f, true}};
    auto shapes = [&] {
        return column(QStringLiteral("車種/トヨタ.mdb"),
                      QStringLiteral("SELECT 形状コード FROM M車種 ORDER BY 類別区分"));
    };
    {
        // Opened in a block of its own and closed before shapes() reads the file again.
        auto db = dao::Database::open(dbPath(QStringLiteral("車種/トヨタ.mdb")));
        // The answer is the number of rows changed. Category 0002 has the same designation but is
        // not in the list, so its shape stays 3.
        EXPECT_EQ(CarModel_PropagateShared(*db, QStringLiteral("12345"), shared, false,
                                           QStringList{QStringLiteral("0001"), QStringLiteral("0003")}),
                  2);
        db->close();
    }
    EXPECT_EQ(shapes(), (QVariantList{7, 3, 7}));

    // A row that cannot be written midway leaves every row as it was.
    exec(QStringLiteral("車種/トヨタ.mdb"),
         QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON M車種 WHEN NEW.類別区分 = '0003' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // No categories are given this time, so all three rows are meant. The trigger refuses 0003,
    // and the result must still be 7, 3, 7: neither 0001 nor 0002 may keep the new 5.
    const QVector<CarModelShared> other{{QStringLiteral("形状コード"), 5}};
    auto db = dao::Database::open(dbPath(QStringLiteral("車種/トヨタ.mdb")));
    // This function takes an open database and lets the engine's error through as an exception; it
    // gives no DbResult.
    EXPECT_THROW(CarModel_PropagateShared(*db, QStringLiteral("12345"), other, false), dao::DaoError);
    db->close();
    EXPECT_EQ(shapes(), (QVariantList{7, 3, 7}));
}

TEST_F(CarModelTest, NotFoundMessagesFollowTheModeAndTheFlag)
{
    // Asking whether a model exists expects a no as an answer, so that mode stays quiet even with
    // the flag at -1. Mode 5 is handled as not found, with the message. showMsg is 0 throughout,
    // so any box here comes from the flag.
    const struct {
        int mode;
        NotFoundFlag show;
        int messages;
    } cases[] = {{CarModelRead, -1, 1},
                 {CarModelRead, 0, 0},
                 {CarModelExists, -1, 0},
                 {5, -1, 1},
                 {CarModelDelete, -1, 1}};
    for (const auto& c : cases) {
        prompter.asked.clear();
        CarModelRec r = keys("11111", "0001");
        EXPECT_EQ(lookup(c.mode, r, QStringLiteral("トヨタ"), 0, c.show), DbNotFound) << c.mode;
        ASSERT_EQ(prompter.asked.size(), c.messages) << c.mode;
        if (c.messages) {
            EXPECT_EQ(prompter.last().text, QStringLiteral("11111-0001が見つかりません｡"));
            EXPECT_EQ(prompter.last().title, QStringLiteral("M車種エラー"));
        }
    }
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("トヨタ"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("M車種"));
}

TEST_F(CarModelTest, CarNamesThatLeaveTheFolderAreRefusedWithoutTouchingFiles)
{
    // Separators of both kinds, a drive prefix, a control character and the parent folder: a car
    // name becomes part of a file path, so each of these has to be refused.
    const QStringList names{QStringLiteral("../x"), QStringLiteral("a/b"),  QStringLiteral("a\\b"),
                            QStringLiteral("C:x"),  QStringLiteral("a\tb"), QStringLiteral("..")};
    // Taken before the calls, to be compared with the folder afterwards.
    const QStringList before = QDir(dbDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        prompter.asked.clear();
        int show = -1;
        CarModelRec r = keys("12345", "0001");
        // Writing is the mode that would create something, so it is the one to try. The refusal
        // looks to the caller like any database that cannot be opened.
        EXPECT_EQ(CarModel_Lookup(CarModelWrite, r, show, name), DbNotOpened) << name.toStdString();
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, name + QStringLiteral(" データベース"));
    }
    EXPECT_EQ(QDir(dbDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.ldb"))));
}

TEST_F(CarModelTest, MissingDatabaseAndAbandonedWaitGiveResultOne)
{
    int show = -1;
    CarModelRec r = keys("12345", "0001");
    EXPECT_EQ(CarModel_Lookup(CarModelRead, r, show, QStringLiteral("ホンダ")), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("ﾌｧｲﾙ[ホンダ.mdb]が開けません｡")))
        << prompter.last().text.toStdString();
    // A missing file leaves the caller's setting alone; only the abandoned wait below turns it to
    // 0.
    EXPECT_EQ(show, -1);

    prompter.asked.clear();
    // Must stay in scope during the lookup, as the hold is what brings up the wait box.
    auto other = holdByOtherComputer(QStringLiteral("車種/トヨタ.mdb"));
    ASSERT_TRUE(other);
    EXPECT_EQ(CarModel_Lookup(CarModelRead, r, show, QStringLiteral("トヨタ")), DbNotOpened);
    EXPECT_EQ(show, 0);
    ASSERT_EQ(prompter.asked.size(), 1); // the wait box only
    EXPECT_TRUE(prompter.last().custom);
}

TEST_F(CarModelTest, WriteWhileAnotherProcessHoldsTheTableIsALockError)
{
    // Kept so that the normal wait can be restored at the end; 50 ms lets the locked call give up
    // quickly.
    const int timeout = dao::Workspace::busyTimeoutMs();
    dao::Workspace::setBusyTimeoutMs(50);
    auto other = dao::Database::open(dbPath(QStringLiteral("車種/トヨタ.mdb")));
    // The insert inside this open transaction takes SQLite's write lock, and the lock stays until
    // the rollback. The database can still be opened meanwhile, so the failure shows as DbLocked
    // and not DbNotOpened.
    auto held = other->beginTrans();
    other->execute(QStringLiteral("INSERT INTO M車種 (型式指定, 類別区分) VALUES ('00001', '0001')"));

    int show = -1;
    CarModelRec r = keys("12345", "0001");
    EXPECT_EQ(CarModel_Lookup(CarModelWrite, r, show, QStringLiteral("トヨタ")), DbLocked);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("トヨタ データベース"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("[M車種]")))
        << prompter.last().text.toStdString();
    held.rollback();
    other->close();
    dao::Workspace::setBusyTimeoutMs(timeout);
}

TEST_F(CarModelTest, UpdateDateStampsOnlyAnExistingModelInModeOne)
{
    insert(QStringLiteral("車種コード, 型式指定, 類別区分"), {123450001, "12345", "0001"});
    int show = -1;
    // Mode 0 changes nothing and still answers DbOk, and so does mode 1 with the unknown code 999.
    // A caller cannot tell from the result whether a date was written; the stored column shows it.
    EXPECT_EQ(CarModel_UpdateDate(0, 123450001, show, QStringLiteral("トヨタ")), DbOk);
    EXPECT_TRUE(stored(QStringLiteral("更新日")).isNull());
    EXPECT_EQ(CarModel_UpdateDate(1, 999, show, QStringLiteral("トヨタ")), DbOk);
    EXPECT_TRUE(stored(QStringLiteral("更新日")).isNull());
    EXPECT_EQ(CarModel_UpdateDate(1, 123450001, show, QStringLiteral("トヨタ")), DbOk);
    EXPECT_EQ(stored(QStringLiteral("更新日")).toDateTime().date(), QDate(2024, 6, 3));
}

} // namespace
} // namespace lm::test
