// Completing the model-code fields: padding, the unchanged code, system codes below, at and beyond the
// next free one, both fields empty, a model found in the car name's database, a model found nowhere
// emptying the car-model fields, and the Enter rule of the model code (型式).

#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/intake_common.h"
#include "jobs/intake/intake_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test::carmodel_intake_test
{
namespace
{

using namespace lm::intake;
using namespace Qt::StringLiterals;

class ShashuCodeTest : public IntakeTest
{
protected:
    // Field 13 takes the 型式指定 number and field 21 the 類別区分番号, just as typed and without padding,
    // so the tests can see ShashuCode_Check complete them.
    static DoitSnapshot typed(const QString& katashiki, const QString& ruibetsu)
    {
        DoitSnapshot snap;
        snap.f.imText1[13].Text = katashiki;
        snap.f.imText1[21].Text = ruibetsu;
        return snap;
    }
};

TEST_F(ShashuCodeTest, SystemCodesAgainstTheNextFreeOne)
{
    // With 90000-1000 taken, the next free system code is 90000-1001. The three cases lie right
    // below, at and beyond that limit.
    addSystemModel(QStringLiteral("90000"), QStringLiteral("1000"));
    struct Case {
        const char* name;
        const char* ruibetsu;
        bool message;
        bool emptied;
    } cases[] = {{"below: searched and found", "1000", false, false},
                 {"the next: accepted", "1001", false, false},
                 {"beyond: refused", "1002", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompter is shared by the cases, so a message left from an earlier one would spoil
        // the count.
        prompter.asked.clear();
        DoitSnapshot snap = typed(QStringLiteral("90000"), QString::fromUtf8(c.ruibetsu));
        // 13 is the Enter key. It comes back as 0 in all three cases, so the key is used up
        // whether the code is accepted or refused.
        int key = 13;
        ShashuCode_Check(snap, 21, &key);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(prompter.asked.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(prompter.last().title, QStringLiteral("車種ｺｰﾄﾞ指定ｴﾗｰ！"));
            EXPECT_EQ(prompter.last().text, QStringLiteral("型式指定･類別区分番号 [90000-1002] は\r\n"
                                                           "システム管理コードのため指定できません｡"));
        }
        EXPECT_EQ(snap.f.imText1[13].Text.isEmpty(), c.emptied);
    }
}

// Leaving field 13 empty gives just the filler 00000. The system code is assigned when field 21 is
// checked, and with no system model stored that is 90000-1000.
TEST_F(ShashuCodeTest, EmptyFieldsTakeTheNextFreeCodeAndAnUnchangedCodeIsNotSearchedAgain)
{
    DoitSnapshot snap = typed(QString(), QString());
    ShashuCode_Check(snap, 13);
    EXPECT_EQ(snap.f.imText1[13].Text, QStringLiteral("00000"));
    ShashuCode_Check(snap, 21);
    EXPECT_EQ(snap.f.imText1[13].Text, QStringLiteral("90000"));
    EXPECT_EQ(snap.f.imText1[21].Text, QStringLiteral("1000"));
    EXPECT_EQ(snap.s.CurCarModel.オパシ車種, 9);

    // The 0 is a marker: accepting the code set this value to 9 above, so a second run through the
    // same steps would overwrite it. That it stays 0 shows that the unchanged code ended the check
    // early.
    snap.s.CurCarModel.オパシ車種 = 0;
    ShashuCode_Check(snap, 21);
    EXPECT_EQ(snap.s.CurCarModel.オパシ車種, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ShashuCodeTest, DesignatedModelIsFoundInTheCarNamesDatabase)
{
    DoitSnapshot snap = typed(QStringLiteral("12345"), QStringLiteral("1"));
    // The car name leads to the database that is searched, so it must be in place before the
    // check. The category "1" is padded to "0001" before the search.
    snap.f.imText1[8].Text = QStringLiteral("ルメスタ自動車");
    ShashuCode_Check(snap, 21);
    EXPECT_EQ(snap.f.imText1[21].Text, QStringLiteral("0001"));
    EXPECT_EQ(snap.s.CarModelKnown, kTrue);
    EXPECT_EQ(snap.s.CurCarModel.型式, QStringLiteral("DBA-LM10"));
    EXPECT_TRUE(prompter.asked.isEmpty());

    EXPECT_EQ(snap.s.ModelRulePending, kTrue) << "a found model asks for the 型式 rule";

    // A category of 0000 ends the check with false but without a message, unlike a code that is
    // searched and not found.
    DoitSnapshot noCategory = typed(QStringLiteral("12345"), QStringLiteral("0000"));
    EXPECT_FALSE(ShashuCode_Check(noCategory, 21));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// A certificate typed as far as the car model, with a code that no car-model database holds.
DoitSnapshot typedVehicle()
{
    DoitSnapshot snap;
    snap.f.imText1[13].Text = QStringLiteral("54321");
    snap.f.imText1[21].Text = QStringLiteral("1");
    // Text and Tag are both filled, because emptying a field has to clear the two together.
    for (int i : {7, 8, 9, 10, 11, 12, 20}) {
        snap.f.imText1[size_t(i)].Text = QStringLiteral("値%1").arg(i);
        snap.f.imText1[size_t(i)].Tag = QStringLiteral("00001");
    }
    // This has to follow the loop, which would otherwise overwrite the car name with its own
    // filler. The Tag from the loop stays.
    snap.f.imText1[8].Text = QStringLiteral("ルメスタ自動車");
    snap.f.ImText3.Text = QStringLiteral("5");
    // The values run from 1001 to 1023 and none is 0, so a 0 found later can only come from
    // emptying.
    for (int i : {1, 4, 5, 10, 16, 20, 23})
        snap.f.ImNumber1[size_t(i)].Value = 1000 + i;
    snap.f.LvChoice1 = QStringLiteral("1");
    // Field 14 is not among the car-model fields and serves as the control that must survive.
    snap.f.imText1[14].Text = QStringLiteral("ルメスタ太郎");
    return snap;
}

TEST_F(ShashuCodeTest, ModelFoundNowhereEmptiesTheCarModelFieldsUnlessTheReaderFilledThem)
{
    struct Case {
        const char* name;
        int research;
        bool reader;
        bool emptied;
    } cases[] = {{"typed certificate", 0, false, true},
                 {"scanner reader's certificate", 0, true, false},
                 {"second search by 型式指定 alone", 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.asked.clear();
        // This setting lives outside the snapshot and outlasts a pass, so every case writes it
        // anew. The fields are emptied just when it is 0 and the reader was not used.
        settings::sysIni().key.I[KeyCarModelResearch] = c.research;
        DoitSnapshot snap = typedVehicle();
        snap.s.CertReaderUsed = c.reader ? kTrue : 0;
        EXPECT_FALSE(ShashuCode_Check(snap, 21));
        // The message comes in all three cases, even where nothing is emptied. The assertion stops
        // the test when there is none, as last() below needs an entry.
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("車種ﾏｽﾀｰ検索"));
        EXPECT_TRUE(prompter.last().text.startsWith(
            QStringLiteral("型式指定･類別区分番号 [54321-0001] は登録されていません｡")));
        // A model that was not found must not ask for the 型式 rule, in contrast to the found model,
        // which sets this to kTrue.
        EXPECT_EQ(snap.s.ModelRulePending, 0);
        const DoitFields& f = snap.f;
        for (int i : {7, 8, 9, 10, 11, 12, 20}) {
            EXPECT_EQ(f.imText1[size_t(i)].Text.isEmpty(), c.emptied) << "imText1 " << i;
            EXPECT_EQ(f.imText1[size_t(i)].Tag.isEmpty(), c.emptied) << "imText1 " << i;
        }
        EXPECT_EQ(f.ImText3.Text.isEmpty(), c.emptied);
        for (int i : {1, 4, 5, 10, 16, 20, 23})
            EXPECT_EQ(f.ImNumber1[size_t(i)].Value == 0, c.emptied) << "ImNumber1 " << i;
        EXPECT_EQ(f.LvChoice1.isEmpty(), c.emptied);
        EXPECT_EQ(f.imText1[14].Text, QStringLiteral("ルメスタ太郎")) << "the owner row is no car-model data";
        EXPECT_EQ(f.imText1[13].Text, QStringLiteral("54321"));
    }
}

// The Enter rule of 型式 against a relation whose row 7 (engine kind 3) holds "KDX" and allows 軽油.
class ModelEnterRuleTest : public IntakeTest
{
protected:
    // The arrays count from 0, so row 7 is index 6. Fuel column 1 is 軽油 and comes out as fuel code
    // 00001. The code is matched by the part before the hyphen: "KDX-1" finds this row.
    ExhaustRelation relation() const
    {
        ExhaustRelation r;
        r.marks[6] = QStringLiteral("KDX:");
        r.fuel[6][1] = 1;
        return r;
    }
};

TEST_F(ModelEnterRuleTest, RegulationFuelOpacityAndUnitFollowTheModelCode)
{
    enum Chooser { NoDialog, Chooses12, RefusesWithKw };
    // Field 9's Tag remembers the last code analysed. An equal code is skipped unless host data
    // were requested. When no regulation results, the Tag is emptied and the rule returns false,
    // so the next Enter analyses the code again.
    struct Case {
        const char* name;
        QString text, tag;
        int hostRequested, newInput, dispKw;
        QString fuelIn;
        Chooser chooser;
        // expected
        bool passed;
        QString tagOut, engineKind, fuelOut, fuelField, unit;
        int opacity;
        int chooserCalls;
    } cases[] = {
        {"unchanged code", u"KDX-1"_s, u"KDX-1"_s, 0, kTrue, 0, u"00009"_s, NoDialog, true, u"KDX-1"_s,
         u"00009"_s, u"00009"_s, QString(), u"2"_s, 7, 0},
        {"host data are analysed again", u"KDX-1"_s, u"KDX-1"_s, kTrue, 0, 0, u"00009"_s, NoDialog, true,
         u"KDX-1"_s, u"00003"_s, u"00001"_s, u"軽油"_s, u"1"_s, 0, 0},
        {"new input takes the regulation's fuel", u" KDX-1 "_s, QString(), 0, kTrue, 0, u"00000"_s, NoDialog,
         true, u"KDX-1"_s, u"00003"_s, u"00001"_s, u"軽油"_s, u"1"_s, 0, 0},
        {"a known fuel of a loaded vehicle stays", u"KDX-1"_s, QString(), 0, 0, 0, u"00000"_s, NoDialog, true,
         u"KDX-1"_s, u"00003"_s, u"00000"_s, u"ガソリン"_s, u"1"_s, 0, 0},
        {"no hyphen: only remembered", u"KDX1"_s, QString(), 0, kTrue, 0, u"00009"_s, NoDialog, true,
         u"KDX1"_s, u"00009"_s, u"00009"_s, QString(), u"2"_s, 7, 0},
        {"kW unit: only remembered", u"KDX-1"_s, QString(), 0, kTrue, 1, u"00009"_s, NoDialog, true,
         u"KDX-1"_s, u"00009"_s, u"00009"_s, QString(), u"2"_s, 7, 0},
        {"no regulation and no dialog: analysed again next time", u"ABC-1"_s, QString(), 0, kTrue, 0,
         u"00009"_s, NoDialog, false, QString(), u"00009"_s, u"00009"_s, u"該当なし"_s, u"2"_s, 9, 0},
        {"regulation chosen", u"ABC-1"_s, QString(), 0, kTrue, 0, u"00001"_s, Chooses12, true, u"ABC-1"_s,
         u"00012"_s, u"00001"_s, u"軽油"_s, u"1"_s, 5, 1},
        {"choice refused with the kW flag", u"ABC-1"_s, QString(), 0, kTrue, 0, u"00009"_s, RefusesWithKw,
         false, QString(), u"00009"_s, u"00009"_s, u"該当なし"_s, u"2"_s, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoitSnapshot snap;
        snap.f.imText1[9].Text = c.text;
        snap.f.imText1[9].Tag = c.tag;
        snap.f.LvChoice1 = u"2"_s; // kW shown: a litre fuel turns it to litres
        snap.s.HostRequested = c.hostRequested;
        snap.s.NewInput = c.newInput;
        snap.s.DispUnitKw = uint8_t(c.dispKw);
        snap.s.FuelCode = c.fuelIn;
        // 7 differs from every value the rule writes in these cases (0, 5 and 9), so finding it
        // afterwards means that the rule did not get as far as the opacity.
        snap.s.CurCarModel.オパシ車種 = 7;
        int calls = 0;
        // An empty chooser means that no dialog is available, which the rule must bear without
        // calling it. The lambda captures by reference and is used within the same pass.
        RegulationChooser choose;
        if (c.chooser != NoDialog)
            choose = [&](const QString& model, const QString&) {
                ++calls;
                EXPECT_EQ(model, c.text.trimmed());
                RegulationChoice r;
                r.chosen = c.chooser == Chooses12;
                // A refusal still fills in 00009, the engine kind the snapshot is expected to end
                // with.
                r.engineKind = r.chosen ? u"00012"_s : u"00009"_s;
                r.kw = c.chooser == RefusesWithKw;
                return r;
            };
        EXPECT_EQ(ModelCode_EnterRule(snap, relation(), 13, choose), c.passed);
        EXPECT_EQ(calls, c.chooserCalls);
        EXPECT_EQ(snap.f.imText1[9].Tag, c.tagOut);
        EXPECT_EQ(snap.s.EngineKinds[0], c.engineKind);
        EXPECT_EQ(snap.s.FuelCode, c.fuelOut);
        EXPECT_EQ(snap.f.imText1[12].Text, c.fuelField);
        EXPECT_EQ(snap.f.LvChoice1, c.unit);
        EXPECT_EQ(int(snap.s.CurCarModel.オパシ車種), c.opacity);
    }
}

// The same code as new input gets fuel 00001 when the number passed is 13. With 49 the engine kind
// is still set, but the fuel code keeps the value it had in the fresh snapshot.
TEST_F(ModelEnterRuleTest, LinkedSystemsFromFortyNineKeepTheirFuel)
{
    DoitSnapshot snap;
    snap.f.imText1[9].Text = u"KDX-1"_s;
    snap.s.NewInput = kTrue;
    EXPECT_TRUE(ModelCode_EnterRule(snap, relation(), 49, {}));
    EXPECT_EQ(snap.s.EngineKinds[0], u"00003"_s);
    EXPECT_EQ(snap.s.FuelCode, u"00009"_s);
}

} // namespace
} // namespace lm::test::carmodel_intake_test
