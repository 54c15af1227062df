// The table of save cases of the intake's 登録 steps that write no box of the clerk's
// (tests/support/save_cases.h): the default inspection items go onto the visit row as stored once the
// registration committed, over every column another workstation changed since (its item lists too, which
// then stay); a system code for a vehicle without a designation number is taken inside the registration's
// transaction, after the one another workstation took meanwhile, whose model row stays as it stored it.
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/intake_fixture.h"

#include "support/save_cases.h"

namespace lm::test::intake_step_save_cases_test
{
namespace
{

using namespace lm::intake;

class IntakeStepSaveCasesTest : public IntakeTest
{
protected:
    std::optional<DoitSnapshot> snap;
    JobRows other;

    // ---- the default items: the job registered once, opened again ----
    void openRegistered()
    {
        DoitSnapshot first = loaded(QStringLiteral("1234"));
        ASSERT_EQ(Doit_Write(first, Today), DbOk);
        snap.emplace(loaded(QStringLiteral("1234")));
    }
    DbResult registerWhileChanged()
    {
        // Between the registration's commit and the default items, another workstation changes every
        // column of the job's rows (the board row's steps but, so that the visit still takes its items).
        DoitWritePorts otherWorkstation;
        otherWorkstation.afterWrite = [this](const QString& table) {
            if (table == QStringLiteral("committed"))
                other = JobRows_ChangeEverything(CarA, 1, {QStringLiteral("Fインデックス.進捗状況1")});
        };
        return DbResult(Doit_Write(*snap, Today, otherWorkstation));
    }

    // ---- the system code: another workstation took the code the screen showed ----
    static QString noDesignation() { return QStringLiteral("車種/該当なし"); }
    void openNew()
    {
        exec(noDesignation(), QStringLiteral("M車種"), QStringLiteral("DELETE FROM %T"), {});
        snap.emplace(loaded(QStringLiteral("5678"))); // a vehicle no registration has stored
        ASSERT_EQ(snap->s.KatashikiShitei + snap->s.RuibetsuKubun, QStringLiteral("900001000"));
    }
    void takeTheCodeElsewhere()
    {
        exec(noDesignation(), QStringLiteral("M車種"),
             QStringLiteral("INSERT INTO %T (車種コード, 型式指定, 類別区分, 型式) VALUES (?, ?, ?, ?)"),
             {900001000, QStringLiteral("90000"), QStringLiteral("1000"), QStringLiteral("他端末の型式")});
    }
    QStringList codeLost()
    {
        QStringList out;
        const QString others =
            cell(noDesignation(), QStringLiteral("M車種"),
                 QStringLiteral("SELECT 型式 FROM %T WHERE 型式指定 = '90000' AND 類別区分 = '1000'"))
                .toString();
        if (others != QStringLiteral("他端末の型式"))
            out << QStringLiteral("the other's model row: ") + others;
        const QString mine =
            cell(noDesignation(), QStringLiteral("M車種"),
                 QStringLiteral("SELECT 型式 FROM %T WHERE 型式指定 = '90000' AND 類別区分 = '1001'"))
                .toString();
        if (mine != QStringLiteral("DBA-ZRE142G"))
            out << QStringLiteral("the job's model row under the next code: ") + mine;
        const QString vehicles = StoredRowOf<SharyoRec>(CarID_MakeFrom(snap->f)).類別区分;
        if (vehicles != QStringLiteral("1001"))
            out << QStringLiteral("the vehicle's code not the next one: ") + vehicles;
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "defaultItems",
             .screen = "intake 登録: the default inspection items after the registration committed",
             .open = [this] { openRegistered(); },
             .meanwhile = [] {},
             .run = [this](bool) { return registerWhileChanged(); },
             .check = [this](bool) { return JobRows_Lost(other, CarA, 1); },
             .writes = "the visit's default item lists, only while they are as the screen saw them"},
            {.save = "takeSystemCode",
             .screen = "intake 登録: a system code taken for a vehicle without a designation number",
             .open = [this] { openNew(); },
             .meanwhile = [this] { takeTheCodeElsewhere(); },
             .run = [this](bool) { return DbResult(Doit_Write(*snap, Today)); },
             .check = [this](bool) { return codeLost(); },
             .writes = "a model row under the next free system code"},
        };
    }
};

TEST_F(IntakeStepSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::intake_step_save_cases_test
