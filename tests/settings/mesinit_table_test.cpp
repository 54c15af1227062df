// The MESINIT key table and its writer: the order a missing file is built in, the text of each value
// form, a full file read and written back unchanged, and a value the file cannot hold.
#include "settings_fixture.h"

#include "settings/mesinit_table.h"

namespace lm::test
{
namespace
{

using settings::MesPlan;

// Works on the MESINIT.ini of the test's data folder, which MesIni_Read without a name also loads,
// so what a test writes is what the next loaded() reads.
class MesTableTest : public SettingsTest
{
protected:
    QString file() const { return dataFile(QStringLiteral("MESINIT.ini")); }
    // Loads line 1 from the data folder's MESINIT.ini (or the defaults when there is none).
    settings::MesIniSettings& loaded()
    {
        // Has to be set before the read, because the kind of line decides how some of the values
        // in the file are taken over.
        settings::sysIni().LineCpuActive = 4;
        settings::MesIni_Read();
        return settings::mesIni();
    }
    QStringList keys(const QString& section) const { return ini::ProfileKeyNames(section, file()); }
    // A key that is absent gives the text (missing), while a key written without a value gives an
    // empty string, so the tests can tell the two apart.
    QString value(const QString& section, const QString& key) const { return readKey(file(), section, key); }
};

TEST_F(MesTableTest, CriteriaBuildAMissingFileInTheirOrder)
{
    const settings::MesIniSettings values = loaded();
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::Criteria, values, file()));
    QStringList sections{"検査歴の合否判定", "ｻｲﾄﾞｽﾘｯﾌﾟ",   "ﾌﾞﾚｰｷ",  "ｽﾋﾟｰﾄﾞﾒｰﾀｰ",
                         "排気ｶﾞｽ",          "黒煙ｵﾊﾟｼﾒｰﾀ", "ﾍｯﾄﾞﾗｲﾄ"};
    // The ten year sections are numbered from 1 and come before the plain 騒音規制 section, which
    // holds only the format.
    for (int y = 1; y <= 10; ++y)
        sections << QStringLiteral("騒音規制%1").arg(y);
    sections << "騒音規制"
             << "測定キー";
    EXPECT_EQ(ini::ProfileSectionNames(file()), sections);
    // Each limit is followed by its (社) twin. BrakeStd is used in rows 0 to 10, but row 7 is the
    // start point of the measurement and belongs to the environment plan, which leaves 10 rows x 2
    // = 20 keys.
    EXPECT_EQ(
        keys("ﾌﾞﾚｰｷ"),
        (QStringList{
            "主制動力総和",   "主制動力総和(社)",   "主制動力前輪和",         "主制動力前輪和(社)",
            "主制動力後輪和", "主制動力後輪和(社)", "主制動力前輪差",         "主制動力前輪差(社)",
            "主制動力後輪差", "主制動力後輪差(社)", "駐車制動力総和",         "駐車制動力総和(社)",
            "分離制動力総和", "分離制動力総和(社)", "主制動力総和(湿潤時)",   "主制動力総和(湿潤時)(社)",
            "牽引制動力軸和", "牽引制動力軸和(社)", "牽引制動力軸和(湿潤時)", "牽引制動力軸和(湿潤時)(社)"}));
    EXPECT_EQ(keys("ｽﾋﾟｰﾄﾞﾒｰﾀｰ"), (QStringList{"下限合格基準値", "下限合格基準値(社)", "下限合格基準値2",
                                               "下限合格基準値2(社)", "上限合格基準値", "上限合格基準値(社)",
                                               "上限合格基準値2", "上限合格基準値2(社)"}));
    EXPECT_EQ(keys("排気ｶﾞｽ").mid(10, 4), (QStringList{"HC合格基準値(二輪)", "HC合格基準値(二輪)(社)",
                                                       "CO合格基準値(4ｻｲｸﾙA)", "CO合格基準値(4ｻｲｸﾙA)(社)"}));
    // Six keys make up one numbered group, so the seventh is 黒煙2. The number stands after (社), not
    // before it.
    EXPECT_EQ(keys("黒煙ｵﾊﾟｼﾒｰﾀ").mid(0, 7), (QStringList{"黒煙1", "黒煙(社)1", "光吸収係数1",
                                                          "光吸収係数(社)1", "閾値1", "閾値(社)1", "黒煙2"}));
    const QStringList headlight = keys("ﾍｯﾄﾞﾗｲﾄ");
    // HeadlightStd has entries 0 to 24 in two columns, which gives 50 keys; すれ違い灯モード灯数 has no twin
    // and is the 51st. Key 48 is therefore entry 24, the total of the driving beams.
    ASSERT_EQ(headlight.size(), 51);
    EXPECT_EQ(headlight.mid(45),
              (QStringList{"二輪HIGH右向き(社)", "HIGH上向き", "HIGH上向き(社)", "走行灯最高光度合計",
                           "走行灯最高光度合計(社)", "すれ違い灯モード灯数"}));
    const QStringList noise = keys("騒音規制4");
    // One year name and 14 rows of three limits: 1 + 14 x 3 = 43.
    ASSERT_EQ(noise.size(), 43);
    EXPECT_EQ(noise.mid(0, 5), (QStringList{"年度", "定常0", "近接0", "排気0", "定常1"}));
    EXPECT_EQ(keys("騒音規制"), QStringList{"音量書式"});
    EXPECT_EQ(keys("測定キー").size(), 8);
    // Every key of the plan, each once, and nothing else.
    int total = 0;
    // Together with the section list checked above, the sum shows a key left out or written too
    // often, wherever it is.
    for (const QString& s : sections)
        total += int(keys(s).size());
    EXPECT_EQ(total, settings::MesIni_Plan(MesPlan::Criteria).size());
    // The defaults as text: Singles in their shortest form, signed aims, the year names.
    EXPECT_EQ(value("ﾌﾞﾚｰｷ", "主制動力総和"), QStringLiteral("4.9"));
    EXPECT_EQ(value("ﾍｯﾄﾞﾗｲﾄ", "LOW下向き上限(1m超)"), QStringLiteral("-7"));
    EXPECT_EQ(value("ﾍｯﾄﾞﾗｲﾄ", "走行灯最高光度合計(社)"), QStringLiteral("430000"));
    EXPECT_EQ(value("黒煙ｵﾊﾟｼﾒｰﾀ", "閾値(社)5"), QStringLiteral("0.64"));
    EXPECT_EQ(value("騒音規制1", "年度"), QStringLiteral("平成9年以前"));
    // Section numbers start at 1 and the array at 0, so section 8 is NoiseYearLabel[7].
    EXPECT_EQ(value("騒音規制8", "年度"), QStringLiteral("予備3"));
    EXPECT_EQ(value("測定キー", "速度表示灯＋"), QStringLiteral("5.2"));
    // This key belongs to the environment plan, so the criteria plan must leave it out altogether.
    EXPECT_EQ(value("ｻｲﾄﾞｽﾘｯﾌﾟ", "最大値保持ﾓｰﾄﾞ"), QStringLiteral("(missing)"));
}

TEST_F(MesTableTest, EnvironmentOrderAndTheStartPointInEachUnit)
{
    settings::MesIniSettings values = loaded();
    values.MeasOrder[0][0] = QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ");
    // In N the file holds ten times the value in memory: 0.78 here is written as 7.8 below, and
    // the reader divides it again.
    values.BrakeStd[0][7] = 0.78f;
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::Environment, values, file()));
    EXPECT_EQ(ini::ProfileSectionNames(file()), (QStringList{"計測順序", "ｻｲﾄﾞｽﾘｯﾌﾟ", "ｽﾋﾟｰﾄﾞﾒｰﾀｰ", "ﾌﾞﾚｰｷ",
                                                             "排気ｶﾞｽ", "ﾍｯﾄﾞﾗｲﾄ", "測定キー"}));
    EXPECT_EQ(keys("計測順序").mid(0, 3), (QStringList{"前輪駆動車0", "後輪駆動車0", "前輪駆動車1"}));
    // Front and rear drive alternate at each position, so 26 keys are 13 positions for each.
    EXPECT_EQ(keys("計測順序").size(), 26);
    EXPECT_EQ(value("計測順序", "前輪駆動車0"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"));
    EXPECT_EQ(value("計測順序", "後輪駆動車9"), QString()); // written, empty
    EXPECT_EQ(keys("ｻｲﾄﾞｽﾘｯﾌﾟ"), (QStringList{"最大値保持ﾓｰﾄﾞ", "SST診断機能", "SST後輪検査(4WS)"}));
    EXPECT_EQ(value("ｻｲﾄﾞｽﾘｯﾌﾟ", "最大値保持ﾓｰﾄﾞ"), QStringLiteral("1"));
    EXPECT_EQ(keys("ﾌﾞﾚｰｷ"),
              (QStringList{"本体使用台数", "最大計測ﾚﾝｼﾞ", "左右差の表示", "最大制動力計測開始点", "計測単位",
                           "二輪ﾌﾞﾚｰｷ", "WB学習誤差", "N単位小数点以下有効桁", "ブレーキ総和ウェット基準対応",
                           "N単位左右差切り捨て"}));
    EXPECT_EQ(value("ﾌﾞﾚｰｷ", "最大制動力計測開始点"), QStringLiteral("7.8"));
    EXPECT_EQ(keys("排気ｶﾞｽ").size(), 9);
    EXPECT_EQ(keys("ﾍｯﾄﾞﾗｲﾄ"), (QStringList{"計測順序", "CRT光軸表示", "取り付け高さ検出", "二輪1灯式",
                                            "すれ違い灯2段階測定", "走行灯モード確認"}));
    EXPECT_EQ(keys("測定キー"), QStringList{"警音器全車数値入力"});

    // In % the start point stands as it is; with a change of unit the limits follow 計測単位.
    values.BrakeUnit = 0;
    values.BrakeStd[0][7] = 7.5f;
    values.BrakeStd[1][3] = 8;
    // Without a file the plan alone sets the key order; otherwise the places left by the first
    // write could decide it.
    QFile::remove(file());
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::EnvironmentWithBrakeLimits, values, file()));
    EXPECT_EQ(value("ﾌﾞﾚｰｷ", "最大制動力計測開始点"), QStringLiteral("7.5"));
    const QStringList brake = keys("ﾌﾞﾚｰｷ");
    EXPECT_EQ(brake.mid(4, 3), (QStringList{"計測単位", "主制動力総和", "主制動力総和(社)"}));
    // The 10 environment keys and the 20 limits.
    EXPECT_EQ(brake.size(), 30);
    // The start point is row 7 of the same array as the limits, but it already stands before 計測単位
    // and must not be written again among them.
    EXPECT_EQ(brake.count(QStringLiteral("最大制動力計測開始点")), 1);
    EXPECT_EQ(value("ﾌﾞﾚｰｷ", "主制動力前輪差(社)"), QStringLiteral("8"));
}

// A shop's file, read and written back through both plans without a change, keeps every byte.
TEST_F(MesTableTest, FullFileWrittenBackUnchanged)
{
    // The values are picked for the ways text can drift: a fraction with three decimals, a start
    // point that is multiplied and divided by ten, a negative aim, and a whole number held as a
    // real.
    settings::MesIniSettings seed = loaded();
    seed.BrakeStd[0][0] = 45.408f;
    seed.BrakeStd[1][3] = 0.78f;
    seed.BrakeStd[0][7] = 0.78f;
    seed.HeadlightStd[1][5] = -15;
    seed.SpeedoStd[1][1] = 44.0;
    seed.CoStd[0][3] = 1.25;
    seed.OpacityStd[1][1][2] = 1.01f;
    seed.ManualMeasStd[2] = 5.2f;
    seed.NoiseYearLabel[6] = QStringLiteral("令和2年～");
    seed.MeasOrder[1][4] = QStringLiteral("ﾍｯﾄﾞﾗｲﾄ");
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::Environment, seed, file()));
    // Both plans write into one file and share sections such as ﾌﾞﾚｰｷ, so the second write has to
    // keep the keys of the first.
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::Criteria, seed, file()));
    const QByteArray before = readFile(file());
    ASSERT_TRUE(before.contains("\r\n"));

    const settings::MesIniSettings again = loaded();
    // Compared with a small tolerance, as 7.8 divided by ten may differ from 0.78f in the last
    // bit. The byte comparison below then demands that the text comes out the same.
    EXPECT_FLOAT_EQ(again.BrakeStd[0][7], 0.78f);
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::Environment, again, file()));
    ASSERT_TRUE(settings::MesIni_Write(MesPlan::Criteria, again, file()));
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(value("ﾌﾞﾚｰｷ", "主制動力総和"), QStringLiteral("45.408"));
    EXPECT_EQ(value("ﾍｯﾄﾞﾗｲﾄ", "HIGH左向き(社)"), QStringLiteral("-15"));
}

TEST_F(MesTableTest, AHeadlightValueBeyondSixteenBitsIsRefusedAndNothingIsWritten)
{
    writeIni(file(), QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\n2灯式主灯光度=15000\n"));
    const QByteArray before = readFile(file());
    settings::MesIniSettings values = loaded();
    // A signed 16-bit value ends at 32767. The values are checked before the file is touched, so
    // one bad value stops the whole plan and its key is handed back in bad.
    values.HeadlightStd[0][0] = 40000;
    QString bad;
    EXPECT_FALSE(settings::MesIni_Write(MesPlan::Criteria, values, file(), &bad));
    EXPECT_EQ(bad, QStringLiteral("2灯式主灯光度"));
    EXPECT_EQ(readFile(file()), before);
    // The total of the driving beams is a 32-bit value.
    values.HeadlightStd[0][0] = 15000;
    values.HeadlightStd[0][24] = 999900;
    EXPECT_TRUE(settings::MesIni_Write(MesPlan::Criteria, values, file(), &bad));
    EXPECT_EQ(value("ﾍｯﾄﾞﾗｲﾄ", "走行灯最高光度合計"), QStringLiteral("999900"));
}

TEST_F(MesTableTest, KeysAreFoundWithoutRegardToCase)
{
    // The entry found carries the key in the table's own spelling, not in the one asked for. The
    // section counts too: the same key under ﾌﾞﾚｰｷ gives null.
    const settings::MesKeyDef* k =
        settings::MesKey_Find(QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"), QStringLiteral("low光度"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->key, QStringLiteral("LOW光度"));
    EXPECT_EQ(settings::MesKey_Find(QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("LOW光度")), nullptr);
}

} // namespace
} // namespace lm::test
