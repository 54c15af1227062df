// The measuring-key items: the stored key word, the judgement of each item against the manual criteria
// and noise limits (colours, pass/fail word, smoke verdicts), the speedometer error, the noise period of
// a vehicle and the .0/.5 rule of averaged noise values.
#include "measure/measure_fixture.h"
#include "measure/sokkey_keys.h"

namespace lm::test
{
namespace
{

using namespace measure;

// Each item owns two bits of the word, item i starting at bit 2i, so its choices are 1, 2 or 3
// shifted left by 2i, and 0 means no choice. The first row sums to 43775, which no longer fits a
// signed 16-bit number and is stored as 43775 - 65536 = -21761.
TEST(MeasureKeyWord, StoresTheSumAsASigned16BitNumber)
{
    struct Case {
        KeyChoices choices;
        int32_t stored;
    };
    const Case cases[] = {
        {{3, 12, 48, 192, 512, 2048, 8192, 32768}, -21761},
        {{0, 0, 0, 0, 0, 0, 0, 32768}, -32768},
        {{1, 4, 16, 64, 256, 1024, 4096, 16384}, 21845},
        {{}, 0},
    };
    for (const Case& c : cases) {
        const int32_t word = MeasureKey_Pack(c.choices);
        EXPECT_EQ(word, c.stored);
        // Unpacking has to give back the unsigned choice even from a negative word: item 7 of
        // -32768 must read as 32768, not as a sign-extended value.
        for (int i = 0; i < kKeyItems; ++i)
            EXPECT_EQ(MeasureKey_Choice(word, i), c.choices[size_t(i)]) << c.stored << " item " << i;
    }
}

class KeysJudge : public MeasureTest
{
protected:
    // Every item judged by its first (non-numeric) state, class 1 in period 0.
    static KeysJudgeInput plain()
    {
        // Each choice is the lowest bit of its item's pair. Tests then replace the item they look
        // at, and the other items keep a state that passes.
        KeysJudgeInput in;
        in.choice = {1, 4, 16, 64, 256, 1024, 4096, 16384};
        in.noiseClass = 1;
        return in;
    }
};

TEST_F(KeysJudge, NumericItemsPassAtTheirLimitsAndFailBeyond)
{
    struct Case {
        const char* what;
        int item;
        int choice;
        double value;
        bool pass;
    };
    // The limits depend on the choice as well as on the item. Horn choice 128 (2 << 6) fails at
    // 112.1, while choice 192 (3 << 6) still passes at 115.0. Both ends of a range belong to it.
    const Case cases[] = {
        {"horn A at the upper limit", 3, 128, 112.0, true},
        {"horn A above it", 3, 128, 112.1, false},
        {"horn A at the lower limit", 3, 128, 93.0, true},
        {"horn A below it", 3, 128, 92.9, false},
        {"horn C at its lower limit", 3, 192, 90.0, true},
        {"horn C at its upper limit", 3, 192, 115.0, true},
        {"horn C above it", 3, 192, 115.1, false},
        {"speed lamp -4.4", 6, 8192, -4.4, true},
        {"speed lamp +5.2", 6, 8192, 5.2, true},
        {"speed lamp -4.5", 6, 8192, -4.5, false},
        {"speed lamp +5.3", 6, 8192, 5.3, false},
        {"fog lamp typed as -50 is judged as 50", 0, 3, -50, true},
        {"fog lamp 101", 0, 3, 101, false},
        {"needle swing 3", 1, 12, 3, true},
    };
    for (const Case& c : cases) {
        KeysJudgeInput in = plain();
        in.choice[size_t(c.item)] = c.choice;
        in.value[size_t(c.item)] = c.value;
        const KeysJudgeResult r = Keys_Judge(in, mes());
        ASSERT_TRUE(r.judged) << c.what;
        // The result word uses the same two-bit layout as the key word, but with verdicts in it: 1
        // is a pass and 2 a fail. The speed lamp, item 6, is therefore read from bits 12 and 13.
        const uint32_t pair = (uint32_t(r.word) >> (2 * c.item)) & 3u;
        EXPECT_EQ(pair, c.pass ? 1u : 2u) << c.what;
        const FieldColour expected =
            c.pass ? FieldColour{kJudgeCyan, kJudgeBlack} : FieldColour{kJudgeRed, kJudgeWhite};
        EXPECT_EQ(r.colour[size_t(c.item)], expected) << c.what;
    }
    // The table above looks at verdicts and colours. This part checks the value handed back for
    // display and storage: the fog lamp's -50 comes back as 50, but the speed lamp has different
    // limits below and above zero, so its sign matters.
    KeysJudgeInput in = plain();
    in.choice[6] = 8192;
    in.value[6] = -3;
    in.choice[0] = 3;
    in.value[0] = -50;
    const KeysJudgeResult r = Keys_Judge(in, mes());
    EXPECT_EQ(r.value[6], -3) << "the speed-lamp error keeps its sign";
    EXPECT_EQ(r.value[0], 50);
}

// The mask 0xC0 picks the horn's pair, bits 6 and 7: 0x80 is verdict 2 and 0x40 is verdict 1.
// Eight passes side by side give 0x5555.
TEST_F(KeysJudge, HornVerdictBitsAndTyreRunOut)
{
    KeysJudgeInput in = plain();
    in.choice[3] = 128;
    in.value[3] = 112.1;
    EXPECT_EQ(uint32_t(Keys_Judge(in, mes()).word) & 0xC0u, 0x80u);
    in.value[3] = 112.0;
    const KeysJudgeResult passed = Keys_Judge(in, mes());
    EXPECT_EQ(uint32_t(passed.word) & 0xC0u, 0x40u);
    EXPECT_EQ(uint32_t(passed.word), 0x5555u) << "every item passed";
    // Verdict 2 in the topmost pair sets bit 15, and the word is a sign-extended 16-bit number, so
    // bits 16 to 31 are set too. The mask leaves out bit 14.
    in.choice[7] = 0;
    EXPECT_EQ(uint32_t(Keys_Judge(in, mes()).word) & 0xFFFF8000u, 0xFFFF8000u)
        << "a tyre run-out without a choice fails";
}

TEST_F(KeysJudge, NoiseIsJudgedOnlyAgainstARow)
{
    // The value 200 would be far too loud, but without a noise class there is no limit to compare
    // it with. The whole judgement is then skipped, not just the noise items, and the smoke
    // verdict passed in comes back as it was.
    KeysJudgeInput in = plain();
    in.choice[2] = 48;
    in.value[2] = 200;
    in.noiseClass = 0;
    in.smokeVerdict = 0x400;
    const KeysJudgeResult none = Keys_Judge(in, mes());
    EXPECT_FALSE(none.judged) << "no class and no relative regulation: nothing changes";
    EXPECT_EQ(none.smokeVerdict, 0x400);

    // The relative regulation is recognised despite the blanks around its name. It supplies a
    // limit for item 2 without a class, and that limit is inclusive: 96 passes and 96.5 fails.
    // Item 4 has no such limit and keeps the pair 0 in neutral colours.
    in.regulationYear = QStringLiteral(" 相対値規制 ");
    in.proximityLimit = 96;
    in.value[2] = 96;
    in.choice[4] = 512;
    in.value[4] = 60;
    const KeysJudgeResult relative = Keys_Judge(in, mes());
    ASSERT_TRUE(relative.judged);
    EXPECT_EQ((uint32_t(relative.word) >> 4) & 3u, 1u) << "the model's own proximity limit";
    EXPECT_EQ((uint32_t(relative.word) >> 8) & 3u, 0u) << "running noise without a class stays unjudged";
    EXPECT_EQ(relative.colour[4], (FieldColour{kJudgeWhite, kJudgeBlack}));
    in.value[2] = 96.5;
    EXPECT_EQ((uint32_t(Keys_Judge(in, mes()).word) >> 4) & 3u, 2u);

    // For a trailer the pass bits and the colour part ways: 500 is entered as passed, yet the
    // field stays white instead of turning cyan, because nothing was compared.
    KeysJudgeInput trailer = plain();
    trailer.bodyKind = 1;
    trailer.choice[4] = 512;
    trailer.value[4] = 500;
    const KeysJudgeResult t = Keys_Judge(trailer, mes());
    EXPECT_EQ((uint32_t(t.word) >> 8) & 3u, 1u) << "no standard exists for a trailer";
    EXPECT_EQ(t.colour[4], (FieldColour{kJudgeWhite, kJudgeBlack}));

    // The limit is taken from the loaded settings instead of being written here, so the test
    // follows a changed table. The limit itself passes and one above it fails.
    KeysJudgeInput table = plain();
    table.choice[4] = 512;
    table.value[4] = mes().NoiseLimit[0][0][0];
    EXPECT_EQ((uint32_t(Keys_Judge(table, mes()).word) >> 8) & 3u, 1u);
    table.value[4] += 1;
    EXPECT_EQ((uint32_t(Keys_Judge(table, mes()).word) >> 8) & 3u, 2u);
}

TEST_F(KeysJudge, OpacityWaitsForReadingsAboveTheThreshold)
{
    // A first reading at or below the threshold settles the item alone; otherwise three readings
    // are needed and their mean is compared with the screening value. The item's pair is bits 10
    // and 11, so 0x400 is a pass and 0x800 a fail; the own verdict is the same number 16 bits
    // higher.
    KeysJudgeInput in = plain();
    in.opacity = true;
    in.opacityKind = 4; // threshold 0.64, screening 0.8
    in.readingText = {QStringLiteral("0.50"), QString(), QString()};
    const KeysJudgeResult low = Keys_Judge(in, mes());
    EXPECT_EQ(low.smokeVerdict, 0x400);
    EXPECT_EQ(low.smokeOwnVerdict, 0x400 * 65536);
    EXPECT_EQ(uint32_t(low.word) & 0xC00u, 0x400u);
    EXPECT_DOUBLE_EQ(low.value[5], 0.5);
    EXPECT_EQ(low.readingsClosedFrom, 24) << "readings two and three are not needed";

    in.readingText[0] = QStringLiteral("1.00");
    in.smokeVerdict = 0;
    const KeysJudgeResult high = Keys_Judge(in, mes());
    EXPECT_EQ(uint32_t(high.word) & 0xC00u, 0u) << "no smoke bits while a reading is awaited";
    EXPECT_EQ(high.value[5], 0);
    EXPECT_EQ(high.readingsClosedFrom, 0);

    // The mean is (1.00 + 0.90 + 0.95) / 3 = 0.95, above 0.8. The judgement by sight then
    // overrides the same three readings.
    in.readingText = {QStringLiteral("1.00"), QStringLiteral("0.90"), QStringLiteral("0.95")};
    const KeysJudgeResult three = Keys_Judge(in, mes());
    EXPECT_EQ(uint32_t(three.word) & 0xC00u, 0x800u) << "mean 0.95 above the screening value";
    EXPECT_EQ(three.colour[5], (FieldColour{kJudgeRed, kJudgeWhite}));
    in.opacityVisual = true;
    EXPECT_EQ(uint32_t(Keys_Judge(in, mes()).word) & 0xC00u, 0x400u) << "judged good by sight";
}

TEST_F(KeysJudge, BlackSmokeOfAnEngineWithoutLimitsFailsAnyReading)
{
    // Colours 23 to 25 belong to the three readings. Each is coloured by its own value, so 0.5
    // turns red while the zero beside it stays cyan, although the item as a whole fails.
    KeysJudgeInput in = plain();
    in.choice[5] = 2048;
    in.engine = 1;
    in.value[5] = 0.5;
    in.readingText = {QStringLiteral("0.5"), QStringLiteral("0"), QStringLiteral("0")};
    const KeysJudgeResult r = Keys_Judge(in, mes());
    EXPECT_EQ(r.smokeVerdict, 0x800);
    EXPECT_EQ(r.smokeOwnVerdict, 0x800 * 65536);
    EXPECT_EQ(r.colour[23], (FieldColour{kJudgeRed, kJudgeWhite}));
    EXPECT_EQ(r.colour[24], (FieldColour{kJudgeCyan, kJudgeBlack}));
}

TEST_F(KeysJudge, SpeedometerErrorAgainstTheLimitsOfTheVehiclesKind)
{
    // The judged speed is 40 km/h minus the error, so a positive error lowers it: 9.1 gives 30.9,
    // just under 31. Without a measurement both verdicts are 0x300, distinct from pass (0x100) and
    // fail (0x200).
    EXPECT_EQ(Speedo_Judge(std::nullopt, 0, 0, mes()).verdict, (std::array<int, 2>{0x300, 0x300}));
    const SpeedoJudgement pass = Speedo_Judge(9.0, 0, 0, mes());
    EXPECT_EQ(pass.verdict[0], 0x100) << "31.0 km/h at the lower limit 31";
    EXPECT_EQ(pass.colour, (FieldColour{kJudgeCyan, kJudgeBlack}));
    const SpeedoJudgement fail = Speedo_Judge(9.1, 0, 0, mes());
    EXPECT_EQ(fail.verdict[0], 0x200);
    EXPECT_EQ(fail.colour, (FieldColour{kJudgeRed, kJudgeWhite}));
    EXPECT_EQ(Speedo_Judge(-4.4, 0, 0, mes()).verdict[0], 0x100) << "44.4 km/h at the upper limit";
    EXPECT_EQ(Speedo_Judge(-4.4, 1, 0, mes()).verdict[0], 0x200) << "the other kind's upper limit is 42.5";
}

TEST_F(KeysJudge, NoisePeriodOfAVehicle)
{
    // The Heisei year is the calendar year minus 1988, so 2003 is year 15 and falls into the open
    // period from year 13. A period named by the regulation text goes before the date, as the 2020
    // dates show. The size is asserted first because captions[4] is read next.
    const QStringList captions = mes().NoiseYearLabel;
    ASSERT_GE(captions.size(), 5);
    ASSERT_EQ(captions[4], QStringLiteral("平成13年～"));
    EXPECT_EQ(NoisePeriod_Select(QString(), QDate(1996, 5, 1), captions), 0) << "平成8年";
    EXPECT_EQ(NoisePeriod_Select(QString(), QDate(2003, 5, 1), captions), 4) << "平成15年";
    EXPECT_EQ(NoisePeriod_Select(QString(), QDate(2000, 5, 1), captions), 3) << "平成12年 named by a caption";
    EXPECT_EQ(NoisePeriod_Select(QStringLiteral("平成10年～"), QDate(2020, 1, 1), captions), 1);
    EXPECT_EQ(NoisePeriod_Select(QStringLiteral("相対値規制"), QDate(2020, 1, 1), captions), 0);
}

TEST(NoiseDecimal, AnAveragedValueEndsInZeroOrFive)
{
    EXPECT_TRUE(NoiseDecimal_Doubtful(QStringLiteral("87.3")));
    EXPECT_FALSE(NoiseDecimal_Doubtful(QStringLiteral("87.5")));
    EXPECT_FALSE(NoiseDecimal_Doubtful(QStringLiteral("87.0")));
    EXPECT_FALSE(NoiseDecimal_Doubtful(QString())) << "an empty field asks nothing";
    // The flag alone decides the direction: 87.3 lies nearer to 87.5, yet true takes it down to
    // 87.0.
    EXPECT_EQ(NoiseDecimal_Fixed(QStringLiteral("87.3"), true), QStringLiteral("87.0"));
    EXPECT_EQ(NoiseDecimal_Fixed(QStringLiteral("87.3"), false), QStringLiteral("87.5"));
}

} // namespace
} // namespace lm::test
