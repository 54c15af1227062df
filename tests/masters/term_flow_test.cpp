// The replacement-interval commands as flows over the screen's state, without the screen: the opening by
// the diagnosis limit, OK with its thickness check and its two stores, 新規 and 複写 asking a name until it
// is new, and the apply of the new list after its question. Over the older family's real databases and a
// real SYSINIT.ini, the scripted prompter answering.
#include "masters/term_flow.h"
#include "masters_fixture.h"
#include "platform/ini/ini_file.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/older_service.h"
#include "store/schema.h"

namespace lm::test
{
namespace term_flow_test
{

using namespace masters;

class TermFlow : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateOlderFamily(dbDir);
        // Three pairs of new thickness and limit, for tyre, pad and shoe. They go into the
        // settings shared by the process, so each test starts from the same figures whatever an
        // earlier one stored.
        const double shipped[6] = {8.0, 1.6, 10.0, 3.0, 5.0, 1.0};
        for (int i = 0; i < 6; ++i)
            settings::sysIni().key.R[settings::sysinit::kTyreNew + i] = shipped[i];
    }
    // The flow takes variants because a box on the screen can be empty, which a double could not
    // express.
    static std::array<QVariant, 6> thicknesses(std::array<double, 6> v)
    {
        std::array<QVariant, 6> out;
        for (int i = 0; i < 6; ++i)
            out[size_t(i)] = v[size_t(i)];
        return out;
    }
    QString sysinit(const QString& key)
    {
        return ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), key, QStringLiteral("<none>"),
                                            dataFile(QStringLiteral("SYSINIT.ini")));
    }
    TermScreenState st;
};

TEST_F(TermFlow, TheOpeningReadsTheLimitsTableOrSaysItHasNone)
{
    // The limit picks the table: 1 opens TermTable and 0 TermCustomTable, while 7 has none, so the
    // user gets a message and the screen is to close.
    EXPECT_EQ(TermFlow_Open(st, 7).outcome.end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品交換時期(Form_Active)"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("診断書/整備スケジュール制限の設定から")));
    prompter.asked.clear();
    // A fresh state for each opening, so nothing read by the previous one can satisfy the checks.
    st = TermScreenState{};
    EXPECT_EQ(TermFlow_Open(st, 1).outcome.end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(st.table, TermTable);
    EXPECT_EQ(st.rows.size(), TermRows);
    // The working rows and the copy kept from the opening start out equal; an edit changes only
    // the working rows and shows as a difference.
    EXPECT_EQ(st.rows, st.opened.rows);
    EXPECT_EQ(st.thickness[1], 1.6);
    EXPECT_TRUE(st.thicknessShown.taken());
    st = TermScreenState{};
    EXPECT_EQ(TermFlow_Open(st, 0).outcome.end, ScreenEnd::Stay);
    EXPECT_EQ(st.table, TermCustomTable);
}

TEST_F(TermFlow, OkRefusesABadThicknessThenStoresTheRowsAndTheThicknesses)
{
    ASSERT_EQ(TermFlow_Open(st, 1).outcome.end, ScreenEnd::Stay);
    // The interval edited here is valid. It has to stay out of the table as long as the thickness
    // is refused.
    st.rows[2].intervals[3] = 4321;
    // A pad limit not below its new thickness: refused, the field named, nothing stored.
    TermOutcome o = TermFlow_Ok(st, thicknesses({8.0, 1.6, 10.0, 10.0, 5.0, 1.0}));
    // Field 3 is the pad limit. At 10.0 it equals the new thickness in field 2, and equal is
    // already refused.
    EXPECT_EQ(o.outcome.end, ScreenEnd::Stay);
    ASSERT_TRUE(o.thicknessFocus);
    EXPECT_EQ(*o.thicknessFocus, 3);
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品交換時期"));
    // The interval was not stored either, so the thickness check comes before both stores.
    EXPECT_NE(Term_ReadRows(TermTable, QStringLiteral("t")).rows[2].intervals[3], 4321);
    // The second OK works on the same state: the edit survived the refusal and is stored now,
    // together with the new limit of 2.5.
    o = TermFlow_Ok(st, thicknesses({8.0, 1.6, 10.0, 2.5, 5.0, 1.0}));
    EXPECT_EQ(o.outcome.end, ScreenEnd::Close);
    EXPECT_FALSE(o.thicknessFocus);
    EXPECT_EQ(Term_ReadRows(TermTable, QStringLiteral("t")).rows[2].intervals[3], 4321);
    EXPECT_EQ(sysinit(QStringLiteral("パッド限界")), QStringLiteral("2.5"));
}

TEST_F(TermFlow, ANameIsAskedUntilItIsNewAndACancelAddsNothing)
{
    ASSERT_EQ(TermFlow_Open(st, 0).outcome.end, ScreenEnd::Stay);
    ASSERT_FALSE(st.rows.isEmpty());
    const QString registered = st.rows[0].部品名;
    QStringList answers{registered, QStringLiteral("新しい部品")};
    QStringList prompts;
    // Plays the name box: it hands out the answers in turn and, once they are used up, returns
    // nullopt, which stands for cancel.
    const TermAskName ask = [&](const QString& prompt, const QString& title, const QString&) {
        prompts << title;
        (void)prompt;
        return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
    };
    // The first answer is already registered and costs one beep and a second question; the second
    // answer is new and lands in slot 0.
    TermFlow_Name(st, false, -1, ask);
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompter.beeps, 1) << "the registered name is beeped at and asked again";
    EXPECT_EQ(st.slots[0].name, QStringLiteral("新しい部品"));
    EXPECT_EQ(st.slots[0].log, QStringLiteral("ADD:-1:0:0:0:0:0:0:0:"));
    // No answers are left, so the first question is cancelled and the loop ends without a beep or
    // a slot.
    TermFlow_Name(st, true, 0, ask);
    EXPECT_TRUE(st.slots[1].empty()) << "cancelled: nothing added";
}

TEST_F(TermFlow, TheApplyAsksFirstAndShowsItsMeterWhileItRuns)
{
    ASSERT_EQ(TermFlow_Open(st, 0).outcome.end, ScreenEnd::Stay);
    QList<bool> meter;
    const auto progress = [](int) {};
    const auto shown = [&](bool on) { meter << on; };
    EXPECT_EQ(TermFlow_Apply(st, progress, shown).outcome.end, ScreenEnd::Stay)
        << "an empty list applies nothing";
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Takes part 3 over into slot 0, which makes the list non-empty; from here on the apply has
    // something to ask about.
    Term_Add(st.slots, st.rows, 3);
    const TermRead before = Term_ReadRows(TermCustomTable, QStringLiteral("t"));
    // No closes the screen without writing, and the meter is not switched on, since it belongs to
    // the run and not to the question.
    prompter.answer(AnsNo);
    EXPECT_EQ(TermFlow_Apply(st, progress, shown).outcome.end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽへの反映"));
    EXPECT_TRUE(meter.isEmpty());
    EXPECT_EQ(Term_ReadRows(TermCustomTable, QStringLiteral("t")).rows, before.rows);

    // The slots outlived the No, so the same list can be applied now. The meter is switched on
    // once and off once, and old part 3 ends up in row 0.
    prompter.answer(AnsYes);
    EXPECT_EQ(TermFlow_Apply(st, progress, shown).outcome.end, ScreenEnd::Close);
    EXPECT_EQ(meter, (QList<bool>{true, false}));
    EXPECT_EQ(Term_ReadRows(TermCustomTable, QStringLiteral("t")).rows[0].部品名, before.rows[3].部品名);
}

} // namespace term_flow_test
} // namespace lm::test
