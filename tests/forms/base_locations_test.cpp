// The base locations and fees of SYSINIT.ini [自賠責関係]: the rows from the settings with codes looked up
// and only missing keys repaired, the pick list from a row and past row 30, the checks of 登録, the
// reordering question and the one write that the settings loader reads back.
#include "insurance_master_fixture.h"

#include "forms/insurance/base_locations.h"

namespace lm::test::base_locations_test
{
namespace
{

using namespace lm::forms;

// Drives the settings screen's row logic as plain functions over the fixture's SYSINIT.ini. The
// stored name list is split and filled into rows, with codes from the settings or, failing those,
// from the location table; a fill also returns the missing keys, which a separate call writes.
// Picked locations are then placed into the rows, and registering runs check, collect, question
// and write in that order. The tests compare the resulting file text or read it back, so each
// writes the section it needs before calling code that touches the file.
class BaseLocationsTest : public InsuranceMasterTest
{
};

TEST_F(BaseLocationsTest, FillsTheRowsAndRepairsOnlyMissingKeys)
{
    EXPECT_TRUE(BaseLocations_Split(QStringLiteral("NotFound")).isEmpty());
    // A colon ends each name rather than separating two, so the last piece here, which has none,
    // is dropped and two names remain.
    EXPECT_EQ(BaseLocations_Split(QStringLiteral("東京都:千葉県:埼玉")),
              (QStringList{QStringLiteral("東京都"), QStringLiteral("千葉県")}))
        << "a name without its colon is lost";
    // 32 properly ended names go in, so the result of 30 comes from the row limit and not from a
    // lost last name.
    QString many;
    for (int i = 1; i <= 32; ++i)
        many += QStringLiteral("地%1:").arg(i);
    EXPECT_EQ(BaseLocations_Split(many).size(), 30);

    const QVector<BaseLocationEntry> table = BaseLocationTable_Read();
    // The arrays count from 0 and the keys from 1: ej[1] is row 2's code and ja[0] is row 1's. A 0
    // means no code, which sends the fill to the table.
    std::array<int, kBaseRows> ej{}, ja{};
    ej[1] = 12;
    ja[0] = 13;
    // Row 1's e-JIBAI key holds 0 in the file, row 3's is missing: only row 3 is repaired.
    const BaseFill f = BaseRows_Fill(QStringLiteral("東京都:千葉県:神奈川県:どこか:"), ej, ja, table,
                                     {QStringLiteral("県No1(e-JIBAI)"), QStringLiteral("県No1")});
    EXPECT_EQ(f.rows[0].name, QStringLiteral("東京都"));
    EXPECT_EQ(f.rows[0].ejCode, QStringLiteral("013")) << "the table's code is shown";
    EXPECT_EQ(f.rows[0].jaCode, QStringLiteral("13"));
    // The stored 12 is padded to three digits for display. Row 2's key is also absent from the
    // list of present keys, yet it gets no repair because the settings gave a code.
    EXPECT_EQ(f.rows[1].ejCode, QStringLiteral("012"));
    EXPECT_EQ(f.rows[2].ejCode, QStringLiteral("014"));
    EXPECT_TRUE(f.rows[3].ejCode.isEmpty()) << "not in the table";
    // Row 4 has no table code to write, and the absent JA keys of rows 2 and 3 add no repair
    // either.
    ASSERT_EQ(f.repairs.size(), 1);
    EXPECT_EQ(f.repairs[0].key, QStringLiteral("県No3(e-JIBAI)"));
    // The repair holds the plain number, while the row shows the same code as 014.
    EXPECT_EQ(f.repairs[0].value, QStringLiteral("14"));
    writeSysinit(QStringLiteral("[自賠責関係]\n県No1(e-JIBAI)=0\n"));
    ASSERT_TRUE(BaseRows_Repair(f.repairs, sysinit()));
    // The whole text is compared to show that row 1's stored 0 survives and the new key is added
    // after it, with the line ends turned into CRLF.
    EXPECT_EQ(sysinitText(), QStringLiteral("[自賠責関係]\r\n県No1(e-JIBAI)=0\r\n県No3(e-JIBAI)=14\r\n"));

    EXPECT_TRUE(BaseJaCode_Enabled(QStringLiteral("東京都"), true));
    // A full-width space followed by a half-width one counts as no name.
    EXPECT_FALSE(BaseJaCode_Enabled(QStringLiteral("　 "), true));
    EXPECT_FALSE(BaseJaCode_Enabled(QStringLiteral("東京都"), false));
}

TEST_F(BaseLocationsTest, ARepairKeepsAKeyAnotherWorkstationWroteAfterTheFill)
{
    std::array<int, kBaseRows> ej{}, ja{};
    writeSysinit(QStringLiteral("[自賠責関係]\n"));
    // The section is still empty at this point, so both rows' e-JIBAI keys count as missing and
    // both become repairs.
    const BaseFill f = BaseRows_Fill(QStringLiteral("東京都:神奈川県:"), ej, ja, BaseLocationTable_Read(),
                                     ini::ProfileKeyNames(QStringLiteral("自賠責関係"), sysinit()));
    QStringList repaired;
    for (const ini::ProfileKey& k : f.repairs)
        repaired << k.key;
    // Row 2 must really be among the repairs, otherwise its key would survive below without the
    // write having skipped anything.
    ASSERT_TRUE(repaired.contains(QStringLiteral("県No1(e-JIBAI)")) &&
                repaired.contains(QStringLiteral("県No2(e-JIBAI)")))
        << repaired.join(u' ').toStdString();
    // Another workstation registers row 2's e-JIBAI code while this screen fills.
    writeSysinit(QStringLiteral("[自賠責関係]\n県No2(e-JIBAI)=20\n"));
    // The list of repairs is now out of date, so the write has to look at the file again and
    // decide key by key: row 2 is skipped, row 1 still written.
    ASSERT_TRUE(BaseRows_Repair(f.repairs, sysinit()));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("自賠責関係"), QStringLiteral("県No2(e-JIBAI)"),
                                           QString(), sysinit()),
              QStringLiteral("20"));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("自賠責関係"), QStringLiteral("県No1(e-JIBAI)"),
                                           QString(), sysinit()),
              QStringLiteral("13"))
        << "a key still missing is repaired";
}

TEST_F(BaseLocationsTest, ThePickListFillsFromTheRowAfterTheLastNameAndStopsAtRow30)
{
    BaseRows rows;
    for (int i = 0; i < 4; ++i)
        rows[size_t(i)].name = QStringLiteral("地%1").arg(i + 1);
    // Row indexes count from 0: four names fill 0 to 3, so a cursor on 19 is pulled back to 4,
    // while one on a named row stays put.
    EXPECT_EQ(PickRow_For(rows, 19), 4) << "an empty row below the names: the row after them";
    EXPECT_EQ(PickRow_For(rows, 2), 2);
    EXPECT_EQ(PickRow_For(BaseRows{}, 7), 0);
    const QVector<BaseLocationEntry> chosen{
        {QStringLiteral("北海道"), QStringLiteral("01"), QStringLiteral("1")},
        {QStringLiteral("青森県"), QStringLiteral("02"), QStringLiteral("2")},
        {QStringLiteral("岩手県"), QStringLiteral("03"), QStringLiteral("3")}};
    int pick = PickRow_For(rows, 19);
    EXPECT_EQ(Pick_Take(rows, pick, chosen, false).refused, 0);
    // The pick row is moved on past the rows filled: 4, 5 and 6 are taken and 7 is next.
    EXPECT_EQ(pick, 7);
    EXPECT_EQ(rows[6].name, QStringLiteral("岩手県"));
    EXPECT_EQ(rows[6].ejCode, QStringLiteral("03"));
    EXPECT_TRUE(rows[6].jaCode.isEmpty()) << "outside the JA mode the JA code stays";

    // Setting the row directly skips PickRow_For, so filling starts at 28 despite the gap above.
    // Rows 28 and 29 take the first two choices and the third is refused.
    pick = 28;
    const PickTake t = Pick_Take(rows, pick, chosen, true);
    EXPECT_EQ(t.refused, 1);
    EXPECT_EQ(
        t.message,
        QStringLiteral("使用の本拠地は30件までです｡\r\n選択された本拠地のうち1件は設定できませんでした｡"));
    EXPECT_EQ(rows[29].name, QStringLiteral("青森県"));
    EXPECT_EQ(rows[29].jaCode, QStringLiteral("2"));
    // After a full list the pick row is 30, one past the last index, so it must not be used to
    // index the rows.
    EXPECT_EQ(pick, 30);
    for (const BaseRow& r : rows)
        EXPECT_NE(r.ejCode, QStringLiteral("岩手県")) << "no name lands in a code field";
}

TEST_F(BaseLocationsTest, RegisterChecksReordersAndWritesEveryKeyAtOnce)
{
    BaseRows rows;
    rows[0] = {QStringLiteral("A"), QStringLiteral("013"), QStringLiteral("13")};
    rows[2] = {QStringLiteral("B"), QString(), QStringLiteral("5")};
    rows[4] = {QStringLiteral("C"), QStringLiteral("7"), QString()};
    rows[5] = {QString(), QStringLiteral("9"), QStringLiteral("9")}; // dropped with its row

    BaseRows bad = rows;
    bad[2].ejCode = QStringLiteral("1a");
    auto refusal = BaseRows_Check(bad, 1600.0, 0.0);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, QStringLiteral("3行目のe-JIBAIコードは数字で入力して下さい｡"));
    // Field numbers run in blocks of 30: an e-JIBAI code is 30 plus the row index (30 + 2 = 32)
    // and a JA code 60 plus it (60 + 4 = 64). The message counts rows from 1.
    EXPECT_EQ(refusal->field, 32);
    // Starting again from the good rows keeps the earlier bad code from being the one reported.
    bad = rows;
    bad[4].jaCode = QStringLiteral("-1");
    EXPECT_EQ(BaseRows_Check(bad, 1600.0, 0.0)->field, 64);
    EXPECT_EQ(BaseRows_Check(rows, std::nullopt, 0.0)->message,
              QStringLiteral("代理店手数料を入力して下さい｡"));
    EXPECT_EQ(BaseRows_Check(rows, 1600.0, std::nullopt)->field, 91);
    // A fee of 0 is accepted where an absent one is refused, and empty codes pass as well.
    EXPECT_FALSE(BaseRows_Check(rows, 1600.0, 0.0));

    bool moved = false;
    // Names close up in their order, each with its codes: A, B and C go from indexes 0, 2 and 4 to
    // 0, 1 and 2.
    const BaseRows collected = BaseRows_Collect(rows, moved);
    EXPECT_TRUE(moved);
    EXPECT_EQ(BaseRegister_Question(moved),
              QStringLiteral("本拠地の登録されていない項目が途中にあるので並び替え後、\r\n"
                             "登録します｡ 登録してよろしいですか？"));
    EXPECT_EQ(collected[1].name, QStringLiteral("B"));
    EXPECT_TRUE(collected[3].name.isEmpty());
    // Starts as true so that the call itself has to clear it when nothing moves.
    bool again = true;
    BaseRows_Collect(collected, again);
    EXPECT_FALSE(again);
    EXPECT_EQ(BaseRegister_Question(false), QStringLiteral("表示されている内容を登録してよろしいですか？"));

    writeSysinit(QStringLiteral("[自賠責関係]\n保険料改正日(次回)=0:00:00\n"));
    ASSERT_TRUE(ini::WriteProfileKeys(BaseRegister_Keys(collected, 1500, 220), sysinit()));
    // The values below come from the loaded settings, so the file has to be read again after the
    // write.
    settings::SysIni_Read();
    const settings::SysIniSettings& s = settings::sysIni();
    EXPECT_EQ(s.JibaiBase, QStringLiteral("A:B:C:"));
    EXPECT_EQ(s.KenNoEJibai[0], 13) << "013 stored as 13";
    EXPECT_EQ(s.KenNoEJibai[1], 0) << "an empty code stored as 0";
    EXPECT_EQ(s.KenNoEJibai[2], 7);
    // B's JA code followed its name from index 2 to 1.
    EXPECT_EQ(s.KenNo[1], 5);
    // The 9 typed beside an empty name at this index was dropped when the rows were collected.
    EXPECT_EQ(s.KenNo[5], 0);
    EXPECT_EQ(s.JibaiFee, QStringLiteral("1500"));
    EXPECT_EQ(s.JibaiTransferFee, QStringLiteral("220"));
    const QString text = sysinitText();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n本拠地=A:B:C:\r\n県No1(e-JIBAI)=13\r\n県No1=13\r\n")));
    // Keys are written for all 30 rows, with 0 for the unused ones, so codes left from a longer
    // list can't remain in the file.
    EXPECT_TRUE(
        text.contains(QStringLiteral("県No30(e-JIBAI)=0\r\n県No30=0\r\n手数料=1500\r\n振込手数料=220\r\n")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[自賠責関係]\r\n保険料改正日(次回)=0:00:00\r\n")));
}

} // namespace
} // namespace lm::test::base_locations_test
