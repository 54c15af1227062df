// The code fields of the certificate's name rows on the sample masters: owner codes from the dealer
// master, address codes of both code sets, and a master that cannot be read.
#include "jobs/intake/field_codes.h"

#include "platform/dao/dao.h"
#include "store/job_db.h"
#include "store/job_db_fixture.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace lm::test
{
namespace
{

class NameRowCodes : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        ShippedData_Fill(dbDir, ShippedSet::Samples);
        MasterSamples_FillAddresses(dbDir);
    }
};

TEST_F(NameRowCodes, DigitsOfACodeField)
{
    EXPECT_EQ(CodeField_Digits(QStringLiteral("13-010-0001-001")), QStringLiteral("130100001001"));
    EXPECT_EQ(CodeField_Digits(QStringLiteral("00123")), QStringLiteral("00123"));
    EXPECT_EQ(CodeField_Digits(QStringLiteral("1234567890")), QString()) << "ten digits are no code";
    EXPECT_EQ(CodeField_Digits(QStringLiteral("123456")), QString());
    EXPECT_EQ(CodeField_Digits(QString()), QString());
}

TEST_F(NameRowCodes, AnOwnerCodeFillsNameAndAddressFromTheDealerMaster)
{
    const CodeLookupResult r = NameRowCode_Lookup(QStringLiteral("00001"), 2, false, QString());
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.name, std::optional<QString>(QStringLiteral("ルメスタ自動車販売 見本店")));
    EXPECT_EQ(r.address, std::optional<QString>(QStringLiteral("東京都千代田区丸の内一丁目1番1号")));

    const CodeLookupResult none = NameRowCode_Lookup(QStringLiteral("123"), 2, false, QString());
    EXPECT_FALSE(none.failed);
    EXPECT_FALSE(none.name.has_value());
    EXPECT_FALSE(none.address.has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the dealer lookup shows no not-found message";
}

// As the screen runs it when the field is left: an owner code the dealer master does not hold is told
// under 所有者コード; a held one and an address code tell nothing.
TEST_F(NameRowCodes, AnOwnerCodeTheMasterDoesNotHoldIsTold)
{
    const CodeLookupResult missing = NameRowCodeFlow_Lookup(QStringLiteral("00999"), 2, false, QString());
    EXPECT_TRUE(missing.notRegistered);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "所有者コード|ディーラー(所有者)マスターに【00999】は登録されていません！")});
    prompter.asked.clear();
    EXPECT_TRUE(NameRowCodeFlow_Lookup(QStringLiteral("00001"), 2, false, QString()).name);
    EXPECT_TRUE(NameRowCodeFlow_Lookup(QStringLiteral("13010001001"), 2, false, QString()).address);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(NameRowCodes, AddressCodesOfBothSets)
{
    EXPECT_EQ(NameRowCode_Lookup(QStringLiteral("13010001001"), 2, false, QString()).address,
              std::optional<QString>(QStringLiteral("東京都千代田区丸の内一丁目")));
    EXPECT_EQ(NameRowCode_Lookup(QStringLiteral("131010002"), 3, false, QString()).address,
              std::optional<QString>(QStringLiteral("東京都千代田区大手町")));
    // The reader's street number stays behind the found address.
    EXPECT_EQ(
        NameRowCode_Lookup(QStringLiteral("01010002"), 2, true, QStringLiteral("札幌市大通西1丁目")).address,
        std::optional<QString>(QStringLiteral("北海道札幌市中央区大通西1丁目")));
    // A new-set code while the old set is in use is not looked up.
    const CodeLookupResult skipped = NameRowCode_Lookup(QStringLiteral("131010002"), 2, false, QString());
    EXPECT_FALSE(skipped.address.has_value());
    EXPECT_FALSE(skipped.failed);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// A master that another program holds is reported; the screen keeps every entry and stays open.
TEST_F(NameRowCodes, ALockedAddressMasterIsReportedAndNothingCloses)
{
    const QString file = dbDir + QStringLiteral("/住所/東京.mdb");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));

        const CodeLookupResult r = NameRowCode_Lookup(QStringLiteral("13010001001"), 2, false, QString());
        EXPECT_TRUE(r.failed);
        EXPECT_FALSE(r.address.has_value());
        EXPECT_EQ(prompter.asked.size(), 1);

        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

// The certificate reader's codes become the code lists' numbers through the conversion tables; a code no
// table row holds is 9.
TEST_F(NameRowCodes, TheReadersCodesTakeTheListsNumbersThroughTheConversionTables)
{
    MasterSamples_FillConversions(dbDir);
    {
        QSqlDatabase conv = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("conv"));
        conv.setDatabaseName(dbDir + QStringLiteral("/各種変換.mdb"));
        ASSERT_TRUE(conv.open());
        for (const char* table : {"自事", "用途", "種別", "燃料種類"})
            ASSERT_TRUE(QSqlQuery(conv).exec(QStringLiteral("INSERT INTO %1 (コード1, コード2) VALUES (4, 7)")
                                                 .arg(QString::fromUtf8(table))));
        conv.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("conv"));
    const CarDeedUseCodes use = CarDeed_UseCodes(QStringLiteral("7"), QStringLiteral("2"));
    EXPECT_EQ(use.jiji, 4);
    EXPECT_EQ(use.youto, 2);
    const CarDeedKindCodes kind = CarDeed_KindCodes(QStringLiteral("5"), QStringLiteral("7"));
    EXPECT_EQ(kind.kind, 9) << "no row for the code";
    EXPECT_EQ(kind.fuel, 4);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
