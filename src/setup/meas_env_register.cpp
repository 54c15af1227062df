/*
 * Carries the environment screen's choices into the line's settings file and then into everything
 * that depends on them. MeasEnv_Values turns the snapshot into a full settings record, which
 * serves both the baseline kept at opening and the registration. MeasEnv_Register writes the file
 * first, then switches the headlight file, saves the log choice, makes the copies, informs the
 * alignment program and reloads the line. It stops at the first step that fails, and what earlier
 * steps wrote stays written.
 */
#include "setup/meas_env_register.h"

#include "base/messages.h"
#include "lmstool/link_programs.h"
#include "measure/brake_standards.h"
#include "platform/registry/registry.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_table.h"
#include "settings/paths.h"
#include "settings/registration.h"
#include "setup/meas_file.h"

#include <QFile>
#include <QFileInfo>

namespace lm::setup
{

namespace
{

const QString kEnvTitle = QStringLiteral("計測環境");

int comboValue(const MeasEnvSnapshot& s, int index, int keep)
{
    const QString& v = s.combo[size_t(index)].value;
    // A stored code that no row offers keeps its value.
    return v.isEmpty() ? keep : v.toInt();
}

// Qt leaves this bit out for a file marked read-only, which is how HeadlightSwitch_Apply
// recognises a locked switch.
bool writable(const QString& file)
{
    return QFile::permissions(file) & QFileDevice::WriteOwner;
}

} // namespace

std::optional<settings::MesIniSettings> MeasEnv_Values(const MeasEnvSnapshot& s, bool quiet)
{
    const auto missing = [quiet](const QString& name) {
        if (!quiet)
            Msg_Exclamation(QStringLiteral("『") + name + QStringLiteral("』の値を入力して下さい｡"),
                            kEnvTitle);
        return std::nullopt;
    };
    // Only the two number fields can be empty; the combos fall back to the stored value instead.
    if (!s.maxHold.value)
        return missing(QStringLiteral("最大値ホールド開始"));
    if (!s.wbError.value)
        return missing(QStringLiteral("予約時と検査時のホイールベース誤差"));
    // Starting from the copy lets settings without a control here pass through unchanged.
    settings::MesIniSettings v = s.mes;
    for (int i = 0; i < 10; ++i) {
        v.MeasOrder[0][size_t(i)] = s.orderText[size_t(i)];
        v.MeasOrder[1][size_t(i)] = s.orderText[size_t(10 + i)];
    }
    v.MeasStation = s.station;
    v.SstDiagnosis = s.check[ChSstDiagnosis].value;
    v.SstRear4ws = s.check[ChSstRear].value;
    v.SpeedoNewCriterion = s.check[ChSpeedoNew].value;
    v.BrakeTesters = comboValue(s, CbTesters, v.BrakeTesters);
    v.BrakeMaxRange = comboValue(s, CbMaxRange, v.BrakeMaxRange);
    v.BrakeDiffDisplay = comboValue(s, CbDiffDisplay, v.BrakeDiffDisplay);
    // Held aside until the conversion is done, so that v still carries the unit its limits are in
    // when BrakeStd_Convert runs.
    const int unit = comboValue(s, CbUnit, v.BrakeUnit);
    v.BrakeNDecimals = comboValue(s, CbNDecimals, v.BrakeNDecimals);
    // The limits are converted from the values the line held when the screen opened, rounded to the
    // decimals being registered; the start point is the field's, whatever the conversion makes of it.
    if (s.BrakeUnitChanged)
        measure::BrakeStd_Convert(v, unit);
    v.BrakeUnit = unit;
    v.BrakeStd[0][7] = float(*s.maxHold.value);
    v.TwoWheelRoller = comboValue(s, CbTwoWheelRoller, v.TwoWheelRoller);
    // The conversion to int cuts any fraction: 5.9 would be kept as 5.
    v.WbLearnError = int(*s.wbError.value);
    v.BrakeWetCriterion = s.check[ChWet].value;
    v.BrakeNDiffTruncate = comboValue(s, CbNDiffTruncate, v.BrakeNDiffTruncate);
    v.SmokeTester = comboValue(s, CbSmokeTester, v.SmokeTester);
    v.SmokeUnit = comboValue(s, CbSmokeUnit, v.SmokeUnit);
    v.SmokeDisplay = comboValue(s, CbSmokeDisplay, v.SmokeDisplay);
    v.SmokeAllVehicles = s.check[ChSmokeAll].value;
    v.OpacityPrint = comboValue(s, CbOpacityPrint, v.OpacityPrint);
    v.OpacityInstalled = s.check[ChOpacity].value;
    v.GsmInstalled = s.check[ChGsm].value;
    v.SmokeAverageDisplay = s.check[ChSmokeAverage].value;
    v.SmokeAverageMethod = comboValue(s, CbSmokeAverageMethod, v.SmokeAverageMethod);
    v.HeadlightOrder = comboValue(s, CbHlOrder, v.HeadlightOrder);
    v.CrtBeamDisplay = comboValue(s, CbCrt, v.CrtBeamDisplay);
    v.MountHeightDetect = s.check[ChMountHeight].value;
    v.TwoWheelSingleLamp = comboValue(s, CbTwoWheelLamp, v.TwoWheelSingleLamp);
    v.LowBeamTwoStep = comboValue(s, CbLowTwoStep, v.LowBeamTwoStep);
    v.HighModeConfirm = s.check[ChHighMode].value;
    return v;
}

// Call it after MeasEnv_Fill; before that the controls hold design defaults, and the baseline
// would describe those. It asks quietly because the user has entered nothing yet, and an empty
// field gives an empty baseline instead of a message.
void MeasEnv_Opened(MeasEnvSnapshot& s)
{
    // The wider plan: a unit changed later adds the brake limits, which count as changed then.
    const std::optional<settings::MesIniSettings> values = MeasEnv_Values(s, true);
    s.opened = values ? settings::MesIni_Baseline(settings::MesPlan::EnvironmentWithBrakeLimits, *values,
                                                  settings::MesIni_Path(s.line))
                      : ini::Baseline();
}

// The switch is the file's name, not its content: HLT再判定.ini means on, HLT再判定.in_ means off. If
// neither exists nothing is created and the call succeeds. On failure failedFile names the file
// that could not be changed.
bool HeadlightSwitch_Apply(bool on, QString& failedFile)
{
    const QString on_ = settings::paths().ProgramDir + QStringLiteral("HLT再判定.ini");
    const QString off = on_.left(on_.size() - 1) + QLatin1Char('_');
    if (on) {
        // Renames only when the off name alone exists; if both are there, the on file is left as
        // it is.
        if (QFileInfo::exists(off) && !QFileInfo::exists(on_) && !QFile::rename(off, on_)) {
            failedFile = off;
            return false;
        }
        // Removing the write protection matters for later: a read-only file would ignore a request
        // to turn the switch off.
        if (QFileInfo::exists(on_) && !writable(on_) &&
            !QFile::setPermissions(on_, QFile::permissions(on_) | QFileDevice::WriteOwner |
                                            QFileDevice::WriteUser)) {
            failedFile = on_;
            return false;
        }
        return true;
    }
    if (!QFileInfo::exists(on_) || !writable(on_))
        return true; // a read-only switch stays on
    // QFile::rename does not replace an existing target, so a leftover off file has to go first.
    // If it cannot be removed, the rename fails and is reported.
    QFile::remove(off);
    if (!QFile::rename(on_, off)) {
        failedFile = on_;
        return false;
    }
    return true;
}

RegisterResult MeasEnv_Register(MeasEnvSnapshot& s, const CompanionPorts& companions)
{
    // Checked before anything is written, so a refusal here leaves the file, the registry and the
    // switch untouched.
    if (s.check[ChGsm].value == 0 && s.check[ChOpacity].value == 0) {
        Msg_Exclamation(QStringLiteral("オパシメーターと黒煙テスター(GSM)の両方を\r\n") +
                            QStringLiteral("『無し』に設定する事はできません！"),
                        QStringLiteral("排気ガステスター設定"));
        return RegisterResult::Refused;
    }
    const std::optional<settings::MesIniSettings> values = MeasEnv_Values(s);
    if (!values)
        return RegisterResult::Refused;
    const QString file = settings::MesIni_Path(s.line);
    // The brake limits join the write only when the unit differs from the stored one, because only
    // then has MeasEnv_Values converted them.
    const settings::MesPlan plan =
        s.BrakeUnitChanged ? settings::MesPlan::EnvironmentWithBrakeLimits : settings::MesPlan::Environment;
    const ini::WriteReport r = settings::MesIni_WriteChanged(plan, *values, file, &s.opened);
    // There is no path to show in this case, so the message uses the plain file name of the line.
    if (file.isEmpty()) {
        settings::IniWrite_Failed(settings::MesIni_FileName(s.line), kEnvTitle);
        return RegisterResult::Failed;
    }
    // Only a failed write counts as Failed; any other outcome that stops the registration is
    // returned as Refused.
    if (!settings::Registration_Told(r, kEnvTitle, {&s.opened}))
        return r.status == ini::WriteStatus::Failed ? RegisterResult::Failed : RegisterResult::Refused;
    QString failed;
    // Both two-step orders, 1 and 2, turn the switch on; only 0 turns it off. The settings file is
    // already written at this point, so a failure here does not undo it.
    if (!HeadlightSwitch_Apply(values->LowBeamTwoStep != 0, failed)) {
        Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(failed).fileName() +
                            QStringLiteral("]の名前を変更できません｡"),
                        kEnvTitle);
        return RegisterResult::Failed;
    }
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("MeasureLog"),
                          QString::number(s.check[ChMeasureLog].value));
    if (!MeasFile_Copies(s.line, kEnvTitle))
        return RegisterResult::Failed;

    LinkProgState& link = linkProgState();
    int& diagnosis = s.line == 0 ? link.SstDiagLine1 : link.SstDiagLine2;
    const int box = s.check[ChSstDiagnosis].value;
    // The alignment program is called only when the box differs from the state last held, so
    // registering again without a change does not call it again.
    if (diagnosis != box) {
        diagnosis = box;
        // The second argument is the box inverted (ticked gives 0, unticked 1), and the line is
        // passed counting from 1.
        LinkProg_Alignment(companions, box != 0 ? 0 : 1, int16_t(box), true, int16_t(s.line + 1), false);
    }
    // Comes last, so the settings in memory change only after the file, its copies and the link
    // state have been dealt with.
    MeasFile_Reload(s.line);
    return RegisterResult::Done;
}

ScreenOutcome<> MeasEnvFlow_Register(MeasEnvSnapshot& s, const CompanionPorts& companions)
{
    return Register_Outcome(MeasEnv_Register(s, companions));
}

} // namespace lm::setup
