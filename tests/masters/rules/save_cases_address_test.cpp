// The table of save cases of the address-code master (tests/support/save_cases.h): a town looked up by its
// code, a second writer renaming the town, the city and a neighbouring town meanwhile. 登録 with no box
// touched writes nothing over the renames; with the town's name box changed it writes that name alone
// (after the question that names the stored one). 削除 of the town renamed meanwhile deletes nothing and
// names the name stored now; over the neighbours changed it deletes the town alone.
#include "masters/masters_fixture.h"

#include "masters/address_codes.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "support/save_cases.h"

namespace lm::test::address_save_cases_test
{
namespace
{

using namespace masters;

class AddressSaveCasesTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        MasterSamples_FillAddresses(dbDir);
        prompter.defaultAnswer = 6; // yes to every question
    }
    QString tokyo() const { return dbDir + QStringLiteral("/住所/東京.mdb"); }
    MasterRow town(const char* code = "0001001") const
    {
        return {tokyo(),
                QStringLiteral("M町村小字"),
                QStringLiteral("都道府県コード = ? AND 市区郡コード = ? AND 町村小字コード = ?"),
                {QStringLiteral("13"), QStringLiteral("09"), QString::fromUtf8(code)},
                {QStringLiteral("町村小字名")}};
    }
    MasterRow city() const
    {
        return {tokyo(),
                QStringLiteral("M市区郡"),
                QStringLiteral("都道府県コード = ? AND 市区郡コード = ?"),
                {QStringLiteral("13"), QStringLiteral("09")},
                {QStringLiteral("市区郡名")}};
    }
    AdrState state;
    AdrBoxes shown;
    RowValues otherTown, otherCity, otherNeighbour;
    void openTown()
    {
        // 品川区 and its two towns as the samples hold them.
        auto db = dao::Database::open(tokyo());
        for (const char* table : {"M市区郡", "M町村小字"})
            db->execute(QStringLiteral("DELETE FROM %1 WHERE 都道府県コード = '13' AND 市区郡コード = '09'")
                            .arg(QString::fromUtf8(table)));
        db->execute(QStringLiteral("INSERT INTO M市区郡 VALUES ('13', '09', '品川区')"));
        db->execute(QStringLiteral("INSERT INTO M町村小字 VALUES ('13', '09', '0001001', '大井一丁目'), "
                                   "('13', '09', '0002   ', '東品川')"));
        db->close();
        state = AdrState{};
        ASSERT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
        shown = {QStringLiteral("13"),
                 QStringLiteral("09"),
                 QStringLiteral("0001"),
                 QStringLiteral("001"),
                 QString(),
                 QString(),
                 QString()};
        QString jurisdiction;
        ASSERT_TRUE(Address_FromCode(state, shown, jurisdiction));
        ASSERT_EQ(shown[6], QStringLiteral("大井一丁目"));
        ASSERT_FALSE(town("0002   ").stored().isEmpty()) << "the neighbouring town";
    }
    void renameAll()
    {
        otherTown = town().changeEverything();
        otherCity = city().changeEverything();
        otherNeighbour = town("0002   ").changeEverything();
    }
    void renameNeighbours()
    {
        otherTown = town().stored();
        otherCity = city().changeEverything();
        otherNeighbour = town("0002   ").changeEverything();
    }
    static QString typed() { return QStringLiteral("大井１丁目"); }
    DbResult registerTown(bool touch)
    {
        AdrBoxes b = shown;
        if (touch)
            b[6] = typed();
        return Address_Register(state, b) ? DbOk : DbChangedElsewhere;
    }
    // 削除: the town gone (DbOk), or refused with the message naming the name stored now
    // (DbChangedElsewhere); a town that stays without that message is a refusal not told as one.
    DbResult deleteTown()
    {
        prompter.asked.clear();
        Address_Delete(state, shown);
        const RowValues now = town().stored();
        if (now.isEmpty())
            return DbOk;
        const QString named = QStringLiteral("町村小字名【") + now[0].second.toString() + u'】';
        return !prompter.asked.isEmpty() && prompter.last().text.contains(named) ? DbChangedElsewhere
                                                                                 : DbNotFound;
    }
    QStringList neighboursLost() const
    {
        return city().lost(otherCity) + town("0002   ").lost(otherNeighbour);
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "storeName",
             .screen = "住所マスター: 登録 of a town looked up by its code",
             .open = [this] { openTown(); },
             .meanwhile = [this] { renameAll(); },
             .run = [this](bool touch) { return registerTown(touch); },
             .check =
                 [this](bool touch) {
                     return town().lostBut(otherTown, touch, QStringLiteral("町村小字名"), typed()) +
                            neighboursLost();
                 }},
            {.save = "Address_Delete",
             .screen = "住所マスター: 削除 of a town looked up by its code",
             .open = [this] { openTown(); },
             .meanwhile = [this] { renameAll(); },
             .run = [this](bool) { return deleteTown(); },
             .check =
                 [this](bool deleted) { return town().lostOrStays(otherTown, deleted) + neighboursLost(); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { renameNeighbours(); },
             .untouched = DbChangedElsewhere},
        };
    }
};

TEST_F(AddressSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::address_save_cases_test
