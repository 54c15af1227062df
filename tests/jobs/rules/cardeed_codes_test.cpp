// The reader's one-character codes reach the intake's code lists through the conversion tables.
#include "jobs/intake/doit_flows.h"
#include "jobs/intake/intake_fixture.h"
#include "store/master_samples.h"

namespace lm::test::cardeed_codes_test
{
namespace
{

class CarDeedCodes : public IntakeTest
{
};

TEST_F(CarDeedCodes, EachCodeGoesThroughItsOwnTableAndAnUnknownCodeIsNine)
{
    MasterSamples_FillConversions(dbDir);
    // Distinct rows in each table, so that a code read through another table's conversion shows.
    // コード2 is the reader's code, コード1 the system's.
    const struct {
        const char* table;
        int reader, system;
    } rows[] = {{"自事", 3, 1}, {"用途", 3, 2}, {"種別", 3, 4}, {"燃料種類", 3, 6}};
    for (const auto& r : rows) {
        auto db = dao::Database::open(dbDir + QStringLiteral("/各種変換.mdb"));
        db->execute(QStringLiteral("DELETE FROM %1 WHERE コード2 = ?").arg(QString::fromUtf8(r.table)), {r.reader});
        db->execute(QStringLiteral("INSERT INTO %1 (コード1, コード2) VALUES (?, ?)").arg(QString::fromUtf8(r.table)),
                    {r.system, r.reader});
        db->close();
    }
    links::CarDeedValues v;
    v.jijiCode = v.youtoCode = v.kindCode = v.fuelCode = QStringLiteral("3");
    const intake::CarDeedCodes codes = intake::CarDeed_Codes(v);
    EXPECT_EQ(codes.jiji, 1);
    EXPECT_EQ(codes.youto, 2);
    EXPECT_EQ(codes.kind, 4);
    EXPECT_EQ(codes.fuel, 6);

    v.jijiCode = v.youtoCode = v.kindCode = v.fuelCode = QStringLiteral("8"); // no row in any table
    const intake::CarDeedCodes none = intake::CarDeed_Codes(v);
    EXPECT_EQ((std::array{none.jiji, none.youto, none.kind, none.fuel}), (std::array{9, 9, 9, 9}));
}

} // namespace
} // namespace lm::test::cardeed_codes_test
