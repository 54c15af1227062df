// 登録 of the measurement environment: the edited line's file alone, the unit change converted once, the
// max-hold value as the field holds it, the switch file, the log switch, the copies and the alignment link.
#include "setup/setup_rules_fixture.h"

#include "setup/line_choice.h"
#include "setup/meas_env_register.h"

namespace lm::test::meas_env_register_test
{
namespace
{

using namespace setup;

// Takes the environment screen from opening to registration and checks what ends up on disk, in
// the registry and in memory. A test prepares the files and system settings, opens a snapshot for
// the chosen line, edits it and registers it with the companions that the fixture supplies. The
// outcome Done closes the screen; Refused and Failed keep it open. The context is taken anew at
// each opening, so system settings must be set before it. Reopening after a registration shows
// whether values survive the trip through the file.
class EnvRegisterTest : public SetupTest
{
protected:
    // The screen as the menu opens it: the line question answered, the snapshot filled.
    MeasEnvSnapshot open(std::optional<int> answer = std::nullopt)
    {
        if (answer)
            prompter.answer(*answer);
        const int chosen = MeasLine_Choose();
        // The context is renewed on each opening and kept in the fixture, because pick hands the
        // same one to the change rule.
        ctx = MeasEnvContext::current();
        MeasEnvSnapshot s = MeasEnv_Create(chosen, settings::mesIni(chosen));
        MeasEnv_Fill(s, ctx);
        return s;
    }
    void pick(MeasEnvSnapshot& s, int combo, const QString& code)
    {
        // The value is set before the rule runs, as the rule reads the new choice from the
        // snapshot. Tests that write a combo directly skip this rule and exercise registration
        // alone.
        s.combo[size_t(combo)].value = code;
        MeasEnv_ComboChange(s, ctx, combo);
    }
    MeasEnvContext ctx;
    const QString brake = QStringLiteral("ﾌﾞﾚｰｷ");
};

TEST_F(EnvRegisterTest, SecondLineWithAChangeOfUnitWritesOnlyItsOwnFile)
{
    secondLine();
    settings::sysIni().LineCpuActive = 1; // a line kind that offers the unit
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n"));
    writeIni(line2File(), QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n最大制動力計測開始点=8\n"));
    const QByteArray line1Before = readFile(line1File());
    // A copy, not a reference, so the comparison after the registration is with the state before
    // it.
    const settings::MesIniSettings memory1 = settings::mesIni(0);

    MeasEnvSnapshot s = open(AnsNo);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("検査ラインの確認"));
    EXPECT_EQ(prompter.asked[0].buttons, 260);
    // No picks the second line, whose index is 1.
    EXPECT_EQ(s.line, 1);
    pick(s, CbUnit, QStringLiteral("1"));
    // 8 per cent times 0.098 is 0.784, cut to two decimals.
    EXPECT_DOUBLE_EQ(*s.maxHold.value, 0.78);
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);

    EXPECT_EQ(readFile(line1File()), line1Before);
    EXPECT_EQ(settings::mesIni(0).BrakeUnit, memory1.BrakeUnit);
    EXPECT_EQ(settings::mesIni(0).BrakeStd, memory1.BrakeStd);
    EXPECT_EQ(value(line2File(), brake, QStringLiteral("計測単位")), QStringLiteral("1"));
    // In N/kg the file holds this one value tenfold, so 0.78 is written as 7.8. The other brake
    // limits are written as they are: 50 per cent becomes 4.9.
    EXPECT_EQ(value(line2File(), brake, QStringLiteral("最大制動力計測開始点")), QStringLiteral("7.8"));
    EXPECT_EQ(value(line2File(), brake, QStringLiteral("主制動力総和")), QStringLiteral("4.9"));
    // This key was not in the text written above, yet it too is written in the new unit. Otherwise
    // a percentage would later be read as N/kg.
    EXPECT_EQ(value(line2File(), brake, QStringLiteral("主制動力前輪差(社)")), QStringLiteral("0.78"));
    // The second line's settings are read again from its file.
    EXPECT_EQ(settings::mesIni(1).BrakeUnit, 1);
    EXPECT_FLOAT_EQ(settings::mesIni(1).BrakeStd[0][0], 4.9f);

    // Registered again without a change: nothing is converted a second time.
    MeasEnvSnapshot again = open(AnsNo);
    // The reopened screen starts from the unit now stored, so there is no change pending. A second
    // conversion would turn 4.9 into 0.48.
    EXPECT_FALSE(again.BrakeUnitChanged);
    ASSERT_EQ(MeasEnv_Register(again, companions()), RegisterResult::Done);
    EXPECT_EQ(value(line2File(), brake, QStringLiteral("主制動力総和")), QStringLiteral("4.9"));
    EXPECT_EQ(value(line2File(), brake, QStringLiteral("最大制動力計測開始点")), QStringLiteral("7.8"));
    EXPECT_EQ(readFile(line1File()), line1Before);
}

TEST_F(EnvRegisterTest, TheMaxHoldFieldIsWhatTheFileKeepsAfterAUnitChange)
{
    settings::sysIni().LineCpuActive = 3;
    line(0, QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n最大制動力計測開始点=8\n"));
    MeasEnvSnapshot s = open();
    pick(s, CbUnit, QStringLiteral("1"));
    // The field is already in N/kg, so 0.7 must be taken as typed: tenfold in the file, 7, and 0.7
    // again in memory. Converting the stored 8 instead would give 7.8 and lose the edit.
    s.maxHold.value = 0.7; // edited after the switch
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    EXPECT_EQ(value(line1File(), brake, QStringLiteral("最大制動力計測開始点")), QStringLiteral("7"));
    EXPECT_FLOAT_EQ(settings::mesIni().BrakeStd[0][7], 0.7f);
}

TEST_F(EnvRegisterTest, AnUneditedScreenWritesTheFileBackUnchanged)
{
    // A file holding every key the screen writes, as a registration left it.
    line(0, QStringLiteral(
                "[ﾌﾞﾚｰｷ]\n計測単位=1\n最大制動力計測開始点=7.5\n[計測順序]\n前輪駆動車0=ｻｲﾄﾞｽﾘｯﾌﾟ\n"));
    MeasEnvSnapshot first = open();
    // Registers once to add the keys the text lacks; the bytes compared below are those of this
    // first registration.
    ASSERT_EQ(MeasEnv_Register(first, companions()), RegisterResult::Done);
    const QByteArray written = readFile(line1File());
    MeasEnvSnapshot s = open();
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    EXPECT_EQ(readFile(line1File()), written);
    // The stored 7.5 is 0.75 N/kg on the screen and must return to the same text.
    EXPECT_EQ(value(line1File(), brake, QStringLiteral("最大制動力計測開始点")), QStringLiteral("7.5"));
}

TEST_F(EnvRegisterTest, BothSmokeTestersOffIsRefused)
{
    line(0, QStringLiteral("[排気ｶﾞｽ]\nオパシ導入=1\n"));
    const QByteArray before = readFile(line1File());
    MeasEnvSnapshot s = open();
    // Either box may be off, but not both. The check comes before any writing, so the file stays
    // byte for byte the same.
    s.check[ChOpacity].value = 0;
    s.check[ChGsm].value = 0;
    const RegisterResult refused = MeasEnv_Register(s, companions());
    EXPECT_EQ(refused, RegisterResult::Refused);
    EXPECT_EQ(Register_Outcome(refused), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.last().title, QStringLiteral("排気ガステスター設定"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("オパシメーターと黒煙テスター(GSM)の両方を\r\n"
                                                   "『無し』に設定する事はできません！"));
    EXPECT_EQ(readFile(line1File()), before);
    // The refused snapshot remains usable: ticking one box and registering it again succeeds, as
    // on a screen left open.
    s.check[ChGsm].value = 1;
    const RegisterResult done = MeasEnv_Register(s, companions());
    EXPECT_EQ(done, RegisterResult::Done);
    EXPECT_EQ(Register_Outcome(done), ScreenOutcome<>::close());
}

TEST_F(EnvRegisterTest, AReadOnlyFileIsReportedAndTheScreenStays)
{
    line(0, QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\n計測順序=1\n"));
    const QByteArray before = readFile(line1File());
    MeasEnvSnapshot s = open();
    s.combo[CbHlOrder].value = QStringLiteral("2");
    // Set only after opening, so that nothing but the registration meets the read-only file.
    QFile::setPermissions(line1File(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const RegisterResult r = MeasEnv_Register(s, companions());
    // Write permission is given back before the checks, so the file is ordinary again whichever of
    // them fails.
    QFile::setPermissions(line1File(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(r, RegisterResult::Failed);
    EXPECT_EQ(Register_Outcome(r), ScreenOutcome<>::stay());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[MESINIT.ini]に書き込めません｡\r\n設定は変更されていません｡"));
    EXPECT_EQ(readFile(line1File()), before);
    // The settings in memory must not run ahead of the file. With the write refused, the chosen
    // order 2 appears in neither.
    EXPECT_EQ(settings::mesIni().HeadlightOrder, 1);
}

TEST_F(EnvRegisterTest, TwoStepMeasurementSwitchesTheReJudgementFile)
{
    // The switch is the file's name: the .ini name means on, the .in_ name off. The content plays
    // no part in these checks, so a single byte is enough.
    const QString on = path(QStringLiteral("program/HLT再判定.ini"));
    const QString off = path(QStringLiteral("program/HLT再判定.in_"));
    writeFile(off, "x");
    line(0, QString());
    MeasEnvSnapshot s = open();
    s.combo[CbLowTwoStep].value = QStringLiteral("1");
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    EXPECT_TRUE(QFileInfo::exists(on));
    EXPECT_FALSE(QFileInfo::exists(off));
    EXPECT_TRUE(QFile::permissions(on) & QFileDevice::WriteOwner);

    // Off: a writable switch goes to its off name, a read-only one stays on.
    s = open();
    s.combo[CbLowTwoStep].value = QStringLiteral("0");
    // With the file read-only, registering 0 leaves the on name in place and still counts as Done.
    // The write bit thus works as a lock on the switch.
    QFile::setPermissions(on, QFileDevice::ReadOwner);
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    EXPECT_TRUE(QFileInfo::exists(on));
    QFile::setPermissions(on, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    s = open();
    s.combo[CbLowTwoStep].value = QStringLiteral("0");
    QFile::setPermissions(on, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    EXPECT_FALSE(QFileInfo::exists(on));
    // Turning off renames rather than deletes, so the file is there to be switched on again.
    EXPECT_TRUE(QFileInfo::exists(off));
}

TEST_F(EnvRegisterTest, DiagnosisForLineTwoCallsTheLinkForLineTwoOnly)
{
    secondLine();
    installAlignment();
    for (const char* dir : {"line1", "line2"})
        QDir().mkpath(path(QString::fromUtf8(dir)));
    // The shared folders are set in the settings and in the registry alike, with the same paths.
    // The checks below look at the registry, where only the second line's entry may change.
    settings::sysIni().Line1_SharedDir = path(QStringLiteral("line1/"));
    settings::sysIni().Line2_SharedDir = path(QStringLiteral("line2/"));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("Line1_SharedDir"),
                          path(QStringLiteral("line1/")));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("Line2_SharedDir"),
                          path(QStringLiteral("line2/")));
    line(0, QString());
    writeIni(line2File(), QString());

    MeasEnvSnapshot s = open(AnsNo);
    s.check[ChSstDiagnosis].value = 1;
    s.check[ChMeasureLog].value = 1;
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    // Ticking the box for the second line sets that line's state alone, points its shared folder
    // to the link's folder and starts the report program once.
    EXPECT_EQ(lm::linkProgState().SstDiagLine2, 1);
    EXPECT_EQ(lm::linkProgState().SstDiagLine1, 0);
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("Line2_SharedDir")),
              path(QStringLiteral("lmlink/")));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("Line1_SharedDir")),
              path(QStringLiteral("line1/")));
    EXPECT_EQ(startedPrograms, QStringList{QStringLiteral("SlipDiagReport")});
    EXPECT_EQ(value(line2File(), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"), QStringLiteral("SST診断機能")),
              QStringLiteral("1"));
    // The log switch goes to the registry, not to the line's file.
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("MeasureLog")),
              QStringLiteral("1"));

    // Registered with the box as it is: no call.
    MeasEnvSnapshot again = open(AnsNo);
    EXPECT_EQ(again.check[ChSstDiagnosis].value, 1);
    ASSERT_EQ(MeasEnv_Register(again, companions()), RegisterResult::Done);
    // Still one start in total: the call depends on the box having changed, not on its being
    // ticked.
    EXPECT_EQ(startedPrograms.size(), 1);
    EXPECT_TRUE(closedWindows.isEmpty());
}

TEST_F(EnvRegisterTest, TheOtherPcsFileIsWrittenAndCopiedHereAndToTheCsvFolder)
{
    const QString other = path(QStringLiteral("other"));
    const QString csv = path(QStringLiteral("csv"));
    QDir().mkpath(csv);
    writeIni(other + QStringLiteral("/SYSINIT.ini"), QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\n"));
    writeIni(other + QStringLiteral("/MESINIT.ini"), QStringLiteral("[ﾍｯﾄﾞﾗｲﾄ]\n計測順序=1\n"));
    // A reference to the live settings, so replacing the CSV folder further down also reaches the
    // next registration.
    settings::SysIniSettings& sys = settings::sysIni();
    sys.key.I[settings::sysinit::kLineCpu] = 5;
    sys.key.I[settings::sysinit::kCsvOut] = -1;
    sys.OtherPC_MesinitDir = other;
    sys.OtherPcReachable = true;
    sys.CSVDataDir = csv;
    // Read again once the other folder is entered, so the snapshot starts from that folder's file
    // with order 1.
    settings::MesIni_Read();
    MeasEnvSnapshot s = open();
    ASSERT_EQ(prompter.last().title, QStringLiteral("計測に関する設定を変更する場合の注意事項"));
    s.combo[CbHlOrder].value = QStringLiteral("3");
    ASSERT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Done);
    EXPECT_EQ(
        value(other + QStringLiteral("/MESINIT.ini"), QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"), QStringLiteral("計測順序")),
        QStringLiteral("3"));
    // Whole files are compared, which shows that the local and CSV files are copies and not
    // separately written ones.
    EXPECT_EQ(readFile(line1File()), readFile(other + QStringLiteral("/MESINIT.ini")));
    EXPECT_EQ(readFile(csv + QStringLiteral("/MESINIT.ini")), readFile(line1File()));

    // The CSV folder missing: the copy is reported and the screen stays open.
    sys.CSVDataDir = path(QStringLiteral("nocsv"));
    EXPECT_EQ(MeasEnv_Register(s, companions()), RegisterResult::Failed);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("]へ複写できません｡")));
}

} // namespace
} // namespace lm::test::meas_env_register_test
