// The table of save cases of the insurance application (tests/support/save_cases.h): 登録 of an application
// the screen registered once (its boxes now show the row it wrote). A second writer changes every column of
// the job's rows meanwhile: with no box touched every column keeps the other's value (the entered bit, the
// tally mark and the spoilt flag are the save's own); the certificate number box changed writes that
// column alone.
#include "hokprt_fixture.h"

#include "forms/insurance/hokprt_screen.h"
#include "support/save_cases.h"

namespace lm::test::hokprt_save_cases_test
{
namespace
{

using namespace forms;

class HokprtSaveCasesTest : public HokprtTest
{
protected:
    HokprtSnap s;
    JobRows other;
    const QString typed = QStringLiteral("C-200");

    void openApplication()
    {
        for (const char* table : {"Fインデックス", "F顧客", "F車両", "F車種", "F検査", "F保険"})
            exec(dbname::Index, QString::fromUtf8(table), QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"),
                 {RegNo_Convert(CarA, 1)});
        HokenRec h;
        h.整備依頼者名 = QStringLiteral(" 依頼花子 ");
        addInsuredJob(h);
        ASSERT_EQ(open(s).end, ScreenEnd::Stay);
        s.start = QDate(2024, 7, 1);
        s.period = 3;
        s.base = 0;
        s.baseText = QStringLiteral("東京都");
        s.insurer = 0;
        s.certificate = QStringLiteral("C-100");
        Premium_Lookup(s, settings(), 0);
        ASSERT_FALSE(Hokprt_Save(s, settings(), 2).has_value());
    }
    DbResult registerApplication(bool touch)
    {
        if (touch)
            s.certificate = typed;
        prompter.answer(AnsNo); // not reopened, should a refusal ask
        return Hokprt_Save(s, settings(), 2).has_value() ? DbChangedElsewhere : DbOk;
    }
    QStringList lost(bool touch)
    {
        QStringList edited{QStringLiteral("Fインデックス.進捗状況2"), QStringLiteral("F保険.集計識別"),
                           QStringLiteral("F保険.書損FLG")};
        if (touch)
            edited << QStringLiteral("F保険.証明書番号2");
        QStringList out = JobRows_Lost(other, CarA, 1, edited);
        if (touch && storedInsurance().証明書番号2 != typed)
            out << QStringLiteral("F保険.証明書番号2 not the typed one");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Hokprt_Save",
             .screen = "insurance application: 登録 (the certificate number box)",
             .open = [this] { openApplication(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA, 1); },
             .run = [this](bool touch) { return registerApplication(touch); },
             .check = [this](bool touch) { return lost(touch); }},
        };
    }
};

TEST_F(HokprtSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::hokprt_save_cases_test
