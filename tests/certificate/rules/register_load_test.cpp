// Reading a register row and loading its vehicle's data from the job databases and the car-model master.
#include "certificate/register/register_fixture.h"

#include "certificate/register/register_row.h"
#include "store/kokyaku_table.h"
#include "store/schema_masters.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// Reads a register row with Daicho_ReadRow and hands the same RegisterRow to Daicho_LoadRow, which
// adds the vehicle's data and its car model; the class mark and the printed texts are then taken
// from that row. The shared setup stores a certificate, a customer and a vehicle for CarA but no
// car model, so a test that loads the row decides what the model lookup meets. The databases are
// closed after the setup's writes and opened again by the reads.
class RegisterLoadTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        addCertificate(7, 0, 1, CarA);
        int m = 0;
        KokyakuRec k;
        k.車両ID = CarA;
        // Visits 1 and 2 share one reception day; the mileage is expected from slot 2, the one
        // filled below.
        k.受付日[1] = k.受付日[2] = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, m), DbOk);
        SharyoRec v;
        v.車両ID = CarA;
        v.用途 = 2;
        v.旧ナンバープレート = 1;
        v.車種DB = QStringLiteral("サンプル");
        v.車種コード = 1234;
        v.走行距離[2] = 45678;
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, m), DbOk);
        AllDB_Close();
    }
};

TEST_F(RegisterLoadTest, RowTakesTheCarModelTheVisitsMileageAndTheOldPlate)
{
    // The model is stored under the vehicle's own ID, so its 35 seats are found although this test
    // creates no サンプル database.
    ShashuRec model;
    model.車両ID = CarA;
    model.定員1 = 35;
    model.総重量1 = 12000;
    model.・種別 = 0;
    int m = 0;
    ASSERT_EQ(Shashu_Access(ModeWrite, model, m), DbOk);
    AllDB_Close();
    RegisterRow row;
    SheetCounts counts;
    ASSERT_EQ(Daicho_ReadRow(7, row, counts), DbOk);
    EXPECT_EQ(row.carId, CarA);
    EXPECT_EQ(counts.certificates[0], 1);
    EXPECT_EQ(counts.stickerTotal, 1);
    ASSERT_EQ(Daicho_LoadRow(row), DbOk);
    EXPECT_EQ(row.hoken.定員1, 35);
    EXPECT_EQ(row.hoken.用途, 2);
    EXPECT_EQ(row.hoken.検査時走行距離, 45678) << "the visit is the customer's second";
    // With 旧ナンバープレート set to 1, the class number 500 stands before the office name.
    EXPECT_EQ(row.regNo, QStringLiteral("500 品川　　 さ 1234"));
    // A bus of 35 seats: the large class mark of layout 7.
    EXPECT_EQ(Daicho_ClassMark(row.hoken), 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
    AllDB_Close();
}

TEST_F(RegisterLoadTest, AModelMissingFromTheMasterIsSilentAndTheRowStillPrints)
{
    QDir().mkpath(dbDir + QStringLiteral("/車種"));
    // The master exists but its tables are empty, so it is code 1234 that is not found, not the
    // database.
    schema::Schema_CreateDatabase(dbDir + QStringLiteral("/車種/サンプル.mdb"), schema::carModelTables());
    RegisterRow row;
    SheetCounts counts;
    ASSERT_EQ(Daicho_ReadRow(7, row, counts), DbOk);
    EXPECT_EQ(Daicho_LoadRow(row), DbNotFound);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(row.classMark, -1);
    // DbNotFound concerns the model alone: mileage and plate are filled in all the same.
    EXPECT_EQ(row.hoken.検査時走行距離, 45678);
    EXPECT_EQ(row.regNo, QStringLiteral("500 品川　　 さ 1234"));
    RowFormat f;
    f.kind = RegisterKind::Form7;
    f.shortRow = false;
    // Every item counts as present, so a missing class mark comes from the row and not from the
    // layout.
    f.hasItem = [](const QString&) { return true; };
    const RowTexts t = Daicho_RowTexts(row, f);
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const RowText& r) {
        return r.item.startsWith(QStringLiteral("車種マーク"));
    }));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(),
                            [](const RowText& r) { return r.item == QStringLiteral("車両登録番号"); }));
    AllDB_Close();
}

TEST_F(RegisterLoadTest, AMissingRowOrCertificateIsCountedAsMissing)
{
    RegisterRow row;
    SheetCounts counts;
    EXPECT_EQ(Daicho_ReadRow(8, row, counts), DbNotFound);
    EXPECT_EQ(row.number, 8);
    // Number 9 has a register row but no certificate data. The result is the same as for the
    // absent number 8, and its sticker is not counted.
    addCertificate(9, 2, 1, QString(), false);
    EXPECT_EQ(Daicho_ReadRow(9, row, counts), DbNotFound);
    EXPECT_EQ(counts.stickerTotal, 0);
    EXPECT_EQ(Daicho_RowTexts(row, RowFormat{}).size(), 1);
    AllDB_Close();
}

} // namespace
} // namespace lm::test
