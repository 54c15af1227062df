// When tyre and pad values were taken, and the record book's fuel-tank and "other" entries.
#include "base/run_state.h"
#include "print/kiroku_entries.h"
#include "print_fixture.h"
#include "settings/prtinit_keys.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

namespace lm::test
{
namespace
{

using namespace print;

// Fixture with a full set of print-condition keys and an untouched inspection record. GoogleTest
// builds a new object for each test, so values put into rec or hasData do not reach the next one.
class KirokuEntriesTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::PrtIniSettings& p = settings::prtIni();
        // cond1 is sized from the key list, so the index of a key in PrtIniKey1 is also the index
        // of its value in cond1.I. Both have to be replaced together.
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
    }
    // The value 3 turns on the choice per vehicle. Although the key names only the pads, the tests
    // below show that it governs the tyre timing as well.
    void perVehicle(bool on)
    {
        settings::PrtIniSettings& p = settings::prtIni();
        p.cond1.I[p.PrtIniKey1.indexOf(QStringLiteral("パッド残厚の印字タイミング"))] = on ? 3 : 0;
    }
    KensaRec rec;
    bool hasData = false;
};

TEST_F(KirokuEntriesTest, FixedTimingsWithoutThePerVehicleChoice)
{
    // The stored timings are the opposite of the expected results, 1 against 0 and 0 against 1,
    // which proves that they are ignored while the choice per vehicle is off.
    rec.タイヤ入力タイミング = 1;
    rec.パッド入力タイミング = 0;
    EXPECT_EQ(SeibiMark_Get1(rec, hasData, 0), 0);
    EXPECT_EQ(SeibiMark_Get2(rec, hasData, 0), 1);
    EXPECT_EQ(SeibiMark_Set1(rec, false, true), 0);
    EXPECT_EQ(SeibiMark_Set2(rec, true, false), 1);
    // Not chosen yet: still the fixed stages, in every mode.
    rec.タイヤ入力タイミング = TimingNotSet;
    rec.パッド入力タイミング = TimingNotSet;
    for (int mode : {0, 2, 3}) {
        EXPECT_EQ(SeibiMark_Get1(rec, hasData, mode), 0);
        EXPECT_EQ(SeibiMark_Get2(rec, hasData, mode), 1);
    }
}

TEST_F(KirokuEntriesTest, UnchosenTimingFollowsTheDataOrTheInputMode)
{
    perVehicle(true);
    // Without any tyre value the mode decides: mode 3 gives 1, mode 1 leaves the timing open as
    // 255.
    EXPECT_EQ(SeibiMark_Get1(rec, hasData, 3), 1);
    EXPECT_FALSE(hasData);
    EXPECT_EQ(SeibiMark_Get1(rec, hasData, 1), 255);
    // One groove depth in any place counts as data, here the third. From then on the answer is 0
    // in each mode tried, including 1 and 3, which answered differently before.
    rec.タイヤ溝[2] = 4.5f;
    for (int mode : {0, 1, 3, 5}) {
        EXPECT_EQ(SeibiMark_Get1(rec, hasData, mode), 0);
        EXPECT_TRUE(hasData);
    }
    rec.パッド新品[7] = 1;
    EXPECT_EQ(SeibiMark_Get2(rec, hasData, 5), 1);
}

TEST_F(KirokuEntriesTest, StoredTimingChangesOnlyWithData)
{
    perVehicle(true);
    rec.タイヤ入力タイミング = 0;
    EXPECT_EQ(SeibiMark_Set1(rec, false, true), 0); // no values: the choice stays
    rec.タイヤ新品[0] = 1;
    EXPECT_EQ(SeibiMark_Set1(rec, false, true), 1);
    EXPECT_EQ(SeibiMark_Set1(rec, true, false), 0);
    rec.パッド入力タイミング = 255;
    rec.パッド残り[0] = 3.0f;
    EXPECT_EQ(SeibiMark_Set2(rec, true, false), 0);
    // The first flag gives 0, the second 1, and with neither the result is 255 even though pad
    // data exists.
    EXPECT_EQ(SeibiMark_Set2(rec, false, false), 255);
}

TEST_F(KirokuEntriesTest, FuelTankAndOtherEntriesDependOnTheLayoutAndVehicle)
{
    writeLayout(QStringLiteral("記録簿"),
                QStringLiteral("燃料タンク容量1,9,1,1\r\nその他(任意文字)1行,8,1,1\r\n"));
    Layout_Load(QStringLiteral("記録簿"), false);
    ShashuRec shashu;
    SharyoRec sharyo;
    sharyo.記録簿 = 2;
    shashu.総重量1 = 7000;
    // The tank entry needs its item in the layout, a suitable category and a gross weight of at
    // least 7000: 7000 passes and 6999 does not. A false third argument turns it off although all
    // three hold.
    EXPECT_TRUE(Kiroku_FuelTankItem(shashu, sharyo));
    EXPECT_FALSE(Kiroku_FuelTankItem(shashu, sharyo, false));
    shashu.総重量1 = 6999;
    EXPECT_FALSE(Kiroku_FuelTankItem(shashu, sharyo));
    shashu.総重量1 = 8000;
    for (int use : {0, 3, 4, 9}) {
        sharyo.記録簿 = uint8_t(use);
        EXPECT_FALSE(Kiroku_FuelTankItem(shashu, sharyo)) << use;
    }
    EXPECT_TRUE(Kiroku_OtherItem(false));
    EXPECT_FALSE(Kiroku_OtherItem(true));
    writeLayout(QStringLiteral("記録簿"), QStringLiteral("車台番号,9,1,1\r\n"));
    Layout_Load(QStringLiteral("記録簿"), false);
    // Weight 8000 is enough and category 1 is not among those refused above, so the answer now
    // depends on the layout, which has lost both items.
    sharyo.記録簿 = 1;
    EXPECT_FALSE(Kiroku_FuelTankItem(shashu, sharyo));
    EXPECT_FALSE(Kiroku_OtherItem(false));
}

} // namespace
} // namespace lm::test
