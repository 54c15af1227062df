// Completing the model-code fields: padding, the unchanged code, system codes below, at and beyond the
// next free one, both fields empty, and a model found in the car name's database.

#include "intake_fixture.h"
#include "jobs/intake/carmodel_intake.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace lm::intake;

// Each test fills a snapshot by hand and passes it to ShashuCode_Check with the index of the box
// being checked. The outcome is read from the same snapshot, which the check rewrites in place,
// and from the prompter, which records what was asked.
class ShashuCodeTest : public IntakeTest
{
protected:
    // Box 13 holds the first half of the model code and box 21 the second, so 90000 and 1001
    // together stand for 90000-1001.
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
    // With 90000-1000 registered, the next free code is 90000-1001, which makes 1002 one too far.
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
        // The prompter outlives the loop pass, so an earlier message would spoil the count below.
        prompter.asked.clear();
        DoitSnapshot snap = typed(QStringLiteral("90000"), QString::fromUtf8(c.ruibetsu));
        // Starts non-zero so that the 0 expected afterwards proves the check cleared it, for
        // accepted and refused codes alike.
        int key = 13;
        ShashuCode_Check(snap, 21, &key);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(prompter.asked.size(), c.message ? 1 : 0);
        // The expected text spells out 1002, so a second refused case would need its own text.
        if (c.message) {
            EXPECT_EQ(prompter.last().title, QStringLiteral("車種ｺｰﾄﾞ指定ｴﾗｰ！"));
            EXPECT_EQ(prompter.last().text, QStringLiteral("型式指定･類別区分番号 [90000-1002] は\r\n"
                                                           "システム管理コードのため指定できません｡"));
        }
        EXPECT_EQ(snap.f.imText1[13].Text.isEmpty(), c.emptied);
    }
}

TEST_F(ShashuCodeTest, EmptyFieldsTakeTheNextFreeCodeAndAnUnchangedCodeIsNotSearchedAgain)
{
    DoitSnapshot snap = typed(QString(), QString());
    ShashuCode_Check(snap, 13);
    EXPECT_EQ(snap.f.imText1[13].Text, QStringLiteral("00000"));
    // Works on the 00000 left by the call before: only the check of box 21 turns it into a system
    // code, 90000-1000 here.
    ShashuCode_Check(snap, 21);
    EXPECT_EQ(snap.f.imText1[13].Text, QStringLiteral("90000"));
    EXPECT_EQ(snap.f.imText1[21].Text, QStringLiteral("1000"));
    EXPECT_EQ(snap.s.CurCarModel.オパシ車種, 9);

    // Zero serves as a marker: another search of the same code would set it back to 9.
    snap.s.CurCarModel.オパシ車種 = 0;
    ShashuCode_Check(snap, 21);
    EXPECT_EQ(snap.s.CurCarModel.オパシ車種, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ShashuCodeTest, DesignatedModelIsFoundInTheCarNamesDatabase)
{
    DoitSnapshot snap = typed(QStringLiteral("12345"), QStringLiteral("1"));
    // The car name has to be in place before the check, since it decides which database is
    // searched.
    snap.f.imText1[8].Text = QStringLiteral("ルメスタ自動車");
    ShashuCode_Check(snap, 21);
    EXPECT_EQ(snap.f.imText1[21].Text, QStringLiteral("0001"));
    EXPECT_EQ(snap.s.CarModelKnown, kTrue);
    EXPECT_EQ(snap.s.CurCarModel.型式, QStringLiteral("DBA-LM10"));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // A category of 0000 makes the check return false without any message.
    DoitSnapshot noCategory = typed(QStringLiteral("12345"), QStringLiteral("0000"));
    EXPECT_FALSE(ShashuCode_Check(noCategory, 21));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
