// The table of save cases of the intake's 登録 steps that write no box of the clerk's
// (tests/support/save_cases.h): the default inspection items go onto the visit row as stored once the
// registration committed, over every column another workstation changed since (its item lists too, which
// then stay); a system code for a vehicle without a designation number is taken inside the registration's
// transaction, after the one another workstation took meanwhile, whose model row stays as it stored it.
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/intake_fixture.h"

#include "support/save_cases.h"

namespace lm::test::intake_save_cases_test
{
namespace
{

using namespace lm::intake;

class IntakeSaveCasesTest : public IntakeTest
{
protected:
    static void code(TextField& f, const QString& text, int code)
    {
        f.Text = text;
        f.Tag = QStringLiteral("%1000").arg(code, 5, 10, QLatin1Char('0'));
    }
    // The screen of a private passenger car of plate `serial` without a designation number, loaded.
    DoitSnapshot loaded(const QString& serial = QStringLiteral("1234"))
    {
        DoitSnapshot snap =
            typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), serial);
        EXPECT_TRUE(Doit_Read(1, snap));
        DoitFields& f = snap.f;
        code(f.imText1[4], QStringLiteral("普通"), 1);
        code(f.imText1[5], QStringLiteral("乗用"), 1);
        code(f.imText1[6], QStringLiteral("自家用"), 0);
        code(f.imText1[7], QStringLiteral("箱型"), 1);
        code(f.imText1[8], QStringLiteral("ルメスタ自動車"), 1);
        code(f.imText2[3], QStringLiteral("自家用乗用"), 0);
        code(f.imText2[4], QStringLiteral("継続検査"), 0);
        f.imText1[13].Text = snap.s.KatashikiShitei;
        f.imText1[21].Text = snap.s.RuibetsuKubun;
        f.imText1[9].Text = QStringLiteral("DBA-ZRE142G");
        f.imText1[10].Text = QStringLiteral("ZRE142-0001");
        f.ImText3.Text = QStringLiteral("5");
        f.ImNumber1[4].Value = 1300;
        f.ImNumber1[5].Value = 1575;
        f.ImDate2[0].Value = Today;
        f.imDate1[1].Value = QDate(2015, 4, 1);
        f.imNumber2.Value = 52000;
        return snap;
    }
    std::optional<DoitSnapshot> snap;
    JobRows other;

    // ---- the default items: the job registered once, opened again ----
    void openRegistered()
    {
        DoitSnapshot first = loaded();
        ASSERT_EQ(Doit_Write(first, Today), DbOk);
        snap.emplace(loaded());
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

TEST_F(IntakeSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::intake_save_cases_test
