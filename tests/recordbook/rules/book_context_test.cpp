// The record book's context loaded from a real job store: the job's rows, the names derived from the
// shipped code lists and the screen's fields as it fills them; nothing is stored, a missing job refused.

#include "lmstool/code_list.h"
#include "measure/sokkey_fixture.h"
#include "recordbook/record_book_context.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace
{

class BookContext : public lm::test::SokkeyTest
{
};

TEST_F(BookContext, LoadJobReadsTheJobsRowsAndDerivesItsNamesWithoutStoringAnything)
{
    addJob(0x20u | 0x80u, QStringLiteral("ﾚﾚ×"), QStringLiteral("ﾚﾚb"), 1);
    const QByteArray before = databases();
    const RecordBookContext ctx = Context_LoadJob(lm::test::CarA, BookSettings{}, QDate(2024, 6, 3));
    AllDB_Close();
    EXPECT_EQ(databases(), before);

    EXPECT_EQ(ctx.sharyo.記録簿, 1);
    EXPECT_EQ(ctx.sharyo.初度登録.date(), QDate(2015, 4, 1));
    EXPECT_EQ(ctx.carModel.前前軸重, 800);
    EXPECT_EQ(ctx.carModel.車両重量, 1400);
    EXPECT_EQ(ctx.kensa.入検目視, QStringLiteral("ﾚﾚ×"));
    EXPECT_EQ(ctx.kensa.整備結果, QStringLiteral("ﾚﾚb"));
    EXPECT_EQ(ctx.today, QDate(2024, 6, 3));
    // Acceptance and maintenance marks entered: both mark columns ticked, with the vehicle data.
    EXPECT_TRUE(ctx.controls.SSCheck0[0]);
    EXPECT_TRUE(ctx.controls.SSCheck0[3]);
    EXPECT_TRUE(ctx.controls.SSCheck0[4]);
    // The plate as the book prints it, and the shape's name and allowances from the shipped code list.
    EXPECT_TRUE(ctx.RegNoText.contains(QStringLiteral("500"))) << ctx.RegNoText.toStdString();
    EXPECT_TRUE(ctx.RegNoText.contains(QStringLiteral("1234"))) << ctx.RegNoText.toStdString();
    const std::optional<QString> shape = CodeList_Name(QStringLiteral("車体形状"), 1);
    ASSERT_TRUE(shape.has_value());
    EXPECT_FALSE(shape->isEmpty());
    EXPECT_EQ(ctx.BodyShapeName, *shape);
    EXPECT_EQ(ctx.FrontAxleExtraKg, 55);
    EXPECT_EQ(ctx.VehicleExtraKg, 55);

    // Without the acceptance and maintenance steps, neither mark column is ticked.
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
         {int32_t(0)});
    const RecordBookContext plain = Context_LoadJob(lm::test::CarA, BookSettings{}, QDate(2024, 6, 3));
    AllDB_Close();
    EXPECT_FALSE(plain.controls.SSCheck0[3]);
    EXPECT_FALSE(plain.controls.SSCheck0[4]);
}

TEST_F(BookContext, AJobThatIsNotStoredIsRefused)
{
    addJob(0);
    const QByteArray before = databases();
    EXPECT_THROW(Context_LoadJob(QStringLiteral("足立　　 330 た 5678"), BookSettings{}, QDate(2024, 6, 3)),
                 RecordBookError);
    AllDB_Close();
    EXPECT_EQ(databases(), before);
}

} // namespace
