// The table of save cases of the intake's 登録 (tests/support/save_cases.h): the job of the board opened
// again as the screen opens it (names shown trimmed, the phone compacted, flags ticked, the reception clerk
// and shop shown from the customer row, the model's opacity and engine kinds, the customer's plate, the
// insurance expiry and tally worked out from the boxes). A second writer changes every column of the job's
// rows meanwhile: with no box touched every column keeps the other's value but the registration's own (the
// board row's bits and instruction number); the mileage box changed writes its columns alone, none of the
// values worked out from the boxes it left as they were.
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/intake_fixture.h"

#include "support/save_cases.h"

namespace lm::test::intake_save_cases_test
{
namespace
{

using namespace intake;

class IntakeSaveCasesTest : public IntakeTest
{
protected:
    DoitSnapshot snap;
    JobRows other;
    bool registered = false;
    const int32_t typed = 61000;

    void openJob()
    {
        if (!registered) {
            DoitSnapshot first = loaded(QStringLiteral("1234"));
            ASSERT_EQ(Doit_Write(first, Today), DbOk);
            registered = true;
        }
        snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                          QStringLiteral("1234"));
        ASSERT_TRUE(Doit_Read(1, snap));
        Nyuko_Check(snap, Today, ExhaustRelation{});
        AllDB_Close();
    }
    DbResult registerJob(bool touch)
    {
        if (touch)
            snap.f.imNumber2.Value = typed;
        const int r = Doit_Write(snap, Today);
        AllDB_Close();
        return r == 0 ? DbOk : DbResult(r);
    }
    QStringList lost(bool touch)
    {
        QStringList edited{QStringLiteral("Fインデックス.進捗状況1"),
                           QStringLiteral("Fインデックス.進捗状況2"),
                           QStringLiteral("Fインデックス.指示書番号")};
        if (touch)
            edited << QStringLiteral("F車両.最終走行距離") << QStringLiteral("F車両.走行距離1")
                   << QStringLiteral("F車両.検査時走行距離1");
        QStringList out = JobRows_Lost(other, CarA, 1, edited);
        if (touch && JobRows_Stored(CarA, 1).vehicle.走行距離[0] != typed)
            out << QStringLiteral("F車両.走行距離0 not the typed one");
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "jobs/intake/doit_write.cpp:writeRecords",
             .screen = "intake: 登録 of the job of the board (the mileage box)",
             .open = [this] { openJob(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA, 1); },
             .run = [this](bool touch) { return registerJob(touch); },
             .check = [this](bool touch) { return lost(touch); }},
            // The default inspection items follow the registration while the visit is before its
            // acceptance check (the board's first word left as it was): item lists another writer changed
            // meanwhile stay.
            {.save = "jobs/intake/doit_write.cpp:defaultItems",
             .screen = "intake: 登録's default inspection items of a visit before its acceptance check",
             .open = [this] { openJob(); },
             .meanwhile =
                 [this] {
                     other = JobRows_ChangeEverything(CarA, 1, {QStringLiteral("Fインデックス.進捗状況1")});
                 },
             .run = [this](bool touch) { return registerJob(touch); },
             .check = [this](bool touch) { return lost(touch); }},
        };
    }
};

TEST_F(IntakeSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::intake_save_cases_test
