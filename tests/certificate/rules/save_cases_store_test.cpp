// The table of save cases of the certificate's store (tests/support/save_cases.h): 登録 of the screen opened
// on a job whose stored values carry the forms its boxes show otherwise (a requester with blanks round it,
// an odometer flag stored as 2, dates the screen proposes from the insurance row or today). A second
// writer changes every column of the job's rows meanwhile: with no box touched every column keeps the
// other's value (the progress bits are the store's own); the requester's address box changed writes that
// column alone.
#include "certificate/issue/issue_store.h"
#include "certificate/screen/kind_state.h"
#include "certificate/screen_fixture.h"

#include "platform/env/env.h"
#include "support/save_cases.h"

namespace lm::test::certificate_store_save_cases_test
{
namespace
{

using namespace certificate;

class CertificateStoreSaveCasesTest : public ScreenTest
{
protected:
    JobRows other; // the job's rows as the second writer left them
    const QString typed = QStringLiteral("東京都港区7-8-9");

    void openScreen()
    {
        env::setNow(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        // The board again as the first run left it: the job's rows made anew.
        for (const char* table : {"Fインデックス", "F顧客", "F車両", "F車種", "F検査", "F保険", "F保適"})
            exec(dbname::Index, QString::fromUtf8(table), QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"),
                 {RegNo_Convert(CarA, 1)});
        addJob();
        setSteps(0x4000000);
        vehicle.適合証交付日 = QDateTime(QDate(2023, 6, 1), QTime());
        writeVehicle();
        exec(dbname::Index, QStringLiteral("F車両"),
             QStringLiteral("UPDATE %T SET ODOメーター交換 = '20000' WHERE 車両ID = ?"),
             {RegNo_Convert(CarA, 1)});
        HokenRec h;
        h.整備依頼者名 = QStringLiteral("  依頼花子 ");
        h.整備依頼者住所 = QStringLiteral("東京都港区4-5-6");
        h.標章発行日 = QDateTime(QDate(2024, 6, 18), QTime());
        writeInsurance(h);
        hooks.Odo_Click = [](HotekiSnapshot& s, int) { OdoCheck_Click(s); };
        ASSERT_EQ(load().end, ScreenEnd::Stay);
    }
    DbResult store(bool touch)
    {
        if (touch)
            snap.f.imText1[12].Text = typed;
        prompter.answer(AnsNo); // not reloaded, should a refusal ask
        const bool stored = Hoteki_StoreIssued(snap, 0);
        return stored ? DbOk : snap.s.PrintRefused ? DbChangedElsewhere : DbTableError;
    }
    QStringList lost(bool touch)
    {
        QStringList edited{QStringLiteral("Fインデックス.進捗状況1"),
                           QStringLiteral("Fインデックス.進捗状況2")};
        if (touch)
            edited << QStringLiteral("F保険.整備依頼者住所");
        QStringList out = JobRows_Lost(other, CarA, 1, edited);
        if (touch && JobRows_Stored(CarA, 1).insurance.整備依頼者住所 != typed)
            out << QStringLiteral("F保険.整備依頼者住所 not the typed one");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "certificate/issue/issue_store.cpp:writeRecords",
             .screen = "certificate: 登録 (the requester's address box)",
             .open = [this] { openScreen(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA, 1); },
             .run = [this](bool touch) { return store(touch); },
             .check = [this](bool touch) { return lost(touch); }},
        };
    }
};

TEST_F(CertificateStoreSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::certificate_store_save_cases_test
