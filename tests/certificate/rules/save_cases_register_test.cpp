// The table of save cases of the certificate's register step and its weight-tax tally (tests/support/
// save_cases.h): the print of a certificate numbered anew registers the number (the register row is the
// store's own) and writes the visit's number and dates; the tally row is worked out from the vehicle and
// insurance rows as the store wrote them. A second writer changes every column of the job's rows meanwhile
// (but those the certificate prints, which would refuse the print): every column keeps the other's value.
#include "certificate/issue/issue_store.h"
#include "certificate/issue_fixture.h"

#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "support/save_cases.h"

namespace lm::test::certificate_register_save_cases_test
{
namespace
{

using namespace certificate;

class RegisterSaveCasesTest : public IssueTest
{
protected:
    JobRows other;

    void openStored()
    {
        KensaRec visit;
        Kensa_Clear(visit, KensaSettings::current());
        visit.車両ID = CarA;
        visit.VisitSlot = 1;
        int msg = 0;
        ASSERT_EQ(Kensa_Access(ModeWrite, visit, msg), DbOk);
        AllDB_Close();
        ASSERT_TRUE(Hoteki_StoreIssued(snap, 0)) << "the screen's first store makes the job's rows";
    }
    // Every column but the printed ones.
    void otherWrites()
    {
        const CertificatePrinted p = Hoteki_PrintedColumns(1);
        QStringList except;
        for (const QString& c : p.customer)
            except << QStringLiteral("F顧客.") + c;
        for (const QString& c : p.carModel)
            except << QStringLiteral("F車種.") + c;
        for (const QString& c : p.vehicle)
            except << QStringLiteral("F車両.") + c;
        for (const QString& c : p.insurance)
            except << QStringLiteral("F保険.") + c;
        other = JobRows_ChangeEverything(CarA, 1, except);
    }
    QStringList lost()
    {
        return JobRows_Lost(
            other, CarA, 1,
            {QStringLiteral("Fインデックス.進捗状況1"), QStringLiteral("Fインデックス.進捗状況2")});
    }
    // The tally row as the store left it: its values those of the rows as stored now.
    QStringList tallyLost()
    {
        QStringList out = lost();
        JuryoShukeiRec j;
        j.車両ID = CarA;
        const JobRows now = JobRows_Stored(CarA, 1);
        Writes_InTransactionQuiet([&] { EXPECT_TRUE(JobRow_ReadInto(j)); });
        AllDB_Close();
        if (j.車検満了日 != now.vehicle.車検満了日)
            out << QStringLiteral("F重量税集計.車検満了日 not the vehicle's");
        if (j.完成検査日 != now.insurance.完成検査日)
            out << QStringLiteral("F重量税集計.完成検査日 not the insurance row's");
        if (j.旧ナンバープレート != now.vehicle.旧ナンバープレート)
            out << QStringLiteral("F重量税集計.旧ナンバープレート not the vehicle's");
        return out;
    }
};

TEST_F(RegisterSaveCasesTest, ThePrintOfANewNumberKeepsWhatAnotherWriterChanged)
{
    SaveCases_Run({
        {.save = "registerNumber",
         .screen = "certificate: 印字 of a certificate numbered anew",
         .open = [this] { openStored(); },
         .meanwhile = [this] { otherWrites(); },
         .run = [this](bool) { return Hoteki_StoreIssued(snap, 2) ? DbOk : DbChangedElsewhere; },
         .check = [this](bool) { return lost(); },
         .writes =
             "the register row of the number, the visit's number and dates where it holds what it held"},
    });
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarA, 1)) << "the number registered";
}

TEST_F(RegisterSaveCasesTest, TheTallyRowTakesTheRowsAsStoredNow)
{
    settings::paths().JuryoTallyOn = true;
    storeState().JuryoTallyOn = true;
    SaveCases_Run({
        {.save = "tallyRow",
         .screen = "certificate: 登録 with the weight-tax tally on",
         .open = [this] { openStored(); },
         .meanwhile = [this] { other = JobRows_ChangeEverything(CarA, 1); },
         .run = [this](bool) { return Hoteki_StoreIssued(snap, 0) ? DbOk : DbChangedElsewhere; },
         .check = [this](bool) { return tallyLost(); },
         .writes = "the weight-tax tally row of the vehicle, from the vehicle and insurance rows as stored"},
    });
}

} // namespace
} // namespace lm::test::certificate_register_save_cases_test
