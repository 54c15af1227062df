#include "settings/mesinit_settings.h"

#include "base/base_options.h"
#include "base/files.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/mesinit_keys.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace lm::settings
{

using namespace mesinit;

namespace
{

// Default noise limits of periods 0 to 4, classes 0 to 13.
constexpr int kSteadyDefaults[5][14] = {{85, 84, 84, 84, 84, 84, 84, 78, 78, 78, 78, 74, 74, 78},
                                        {85, 84, 84, 82, 84, 84, 84, 78, 78, 78, 78, 74, 72, 78},
                                        {85, 84, 84, 82, 84, 84, 84, 78, 74, 74, 78, 72, 72, 78},
                                        {85, 84, 84, 82, 84, 84, 79, 74, 74, 74, 74, 72, 72, 78},
                                        {85, 83, 82, 82, 80, 79, 79, 74, 74, 74, 74, 72, 72, 72}};
constexpr int kProximityDefaults[5][14] = {
    {110, 107, 107, 107, 105, 105, 105, 103, 103, 103, 103, 103, 103, 99},
    {110, 107, 107, 99, 105, 105, 105, 103, 103, 103, 103, 103, 96, 99},
    {110, 107, 107, 99, 105, 105, 105, 103, 97, 97, 103, 96, 96, 99},
    {110, 107, 107, 99, 105, 105, 98, 97, 97, 97, 97, 96, 96, 99},
    {110, 99, 99, 99, 98, 98, 98, 97, 97, 97, 97, 96, 96, 94}};
constexpr int kExhaustNoiseDefault = 85;

// Brake criteria rows: statutory key index, in-house key index (-1 none), default in %, in N/kg.
struct BrakeRow {
    int key, own;
    float percent, newton;
};
constexpr BrakeRow kBrakeRows[11] = {{3, 1, 50, 4.9f},  {4, 2, 0, 0},       {5, 3, 10, 0.98f},
                                     {6, 4, 8, 0.78f},  {7, 5, 8, 0.78f},   {8, 6, 20, 1.96f},
                                     {9, 7, 20, 1.96f}, {10, -1, 8, 7.8f},  {15, 8, 40, 3.92f},
                                     {16, 9, 50, 4.9f}, {17, 10, 40, 3.92f}};
constexpr int kHcKeys[6] = {3, 4, 5, 6, 7, 8};
constexpr int kHcDefaults[6] = {1200, 7800, 3300, 300, 500, 2000};
constexpr int kCoKeys[6] = {9, 10, 11, 12, 13, 14};
constexpr double kCoDefaults[6] = {4.5, 4.5, 4.5, 1, 2, 4.5};
constexpr double kSmokeDefaults[6] = {50, 40, 35, 30, 25, 0};
constexpr double kAbsorptionDefaults[6] = {2.76, 1.62, 1.27, 1.01, 0.8, 0.5};
constexpr double kThresholdDefaults[6] = {2.2, 1.29, 1.01, 0.8, 0.64, 0.4};
constexpr qint32 kHeadlightDefaults[25] = {15000, 12000, 0,  15000, 20, 27, 27, 27, 6400, -2, 15, -7,    20,
                                           27,    27,    27, 6400,  0,  40, 40, 0,  0,    27, 10, 430000};
constexpr int kHeadlightKeys[25] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29};
constexpr float kManualDefaults[8] = {100, 3, 5.2f, 4.4f, 112, 93, 115, 90};

bool zedaLine(int lineCpuActive)
{
    return lineCpuActive == 4 || lineCpuActive == 7;
}

int roundedInt(double v)
{
    return int(std::nearbyint(v));
}

void readSideSlip(MesIniSettings& m, IniReader& ini, int active)
{
    m.SideSlipStd[0] = ini.real(kSideSlip, m.MesKeyCommon[3], 5);
    m.SideSlipStd[1] = ini.real(kSideSlip, m.MesKeyBrakeOwn[0], m.SideSlipStd[0]);
    m.SstDiagnosis = roundedInt(ini.real(kSideSlip, m.MesKeyCommon[13], 0));
    const int rear = roundedInt(ini.real(kSideSlip, m.MesKeyCommon[14], 0));
    m.SstRear4ws = zedaLine(active) ? rear : 0;
}

void readBrakeRow(MesIniSettings& m, IniReader& ini, int row)
{
    const BrakeRow& r = kBrakeRows[row];
    const double def = m.BrakeUnit == 0 ? r.percent : r.newton;
    m.BrakeStd[0][row] = float(ini.real(kBrake, m.MesKeyBrake[r.key], def));
    if (r.own >= 0)
        m.BrakeStd[1][row] = float(ini.real(kBrake, m.MesKeyBrakeOwn[r.own], m.BrakeStd[0][row]));
}

void readBrake(MesIniSettings& m, IniReader& ini, int active)
{
    const QStringList& k = m.MesKeyBrake;
    m.BrakeTesters = ini.integer(kBrake, k[0], 0);
    m.BrakeMaxRange = ini.integer(kBrake, k[1], 4);
    if (!zedaLine(active) && (m.BrakeMaxRange == 3 || m.BrakeMaxRange == 4))
        m.BrakeMaxRange = 1;
    m.BrakeDiffDisplay = ini.integer(kBrake, k[2], 1);
    m.BrakeUnit = ini.integer(kBrake, k[11], 1);
    for (int row = 0; row <= 7; ++row)
        readBrakeRow(m, ini, row);
    if (m.BrakeUnit == 1)
        m.BrakeStd[0][7] /= 10; // the file holds ten times the N/kg value
    m.TwoWheelRoller = ini.integer(kBrake, k[12], 1);
    m.WbLearnError = ini.integer(kBrake, k[13], 30);
    m.BrakeNDecimals = ini.integer(kBrake, k[14], 0);
    m.BrakeUnitLabel = {QStringLiteral("％"), QStringLiteral("N/kg")};
    m.BrakeUnitFormat = {QStringLiteral("##0.0"),
                         m.BrakeNDecimals == 0 ? QStringLiteral("0.00") : QStringLiteral("0.000")};
    m.BrakeUnitMax = {100.0f, m.BrakeNDecimals == 0 ? 9.99f : 9.999f};
    m.BrakeUnitMin = {0.0f, 0.0f};
    readBrakeRow(m, ini, 8);
    m.BrakeWetCriterion = zedaLine(active) ? 1 : ini.integer(kBrake, m.MesKeyCommon[12], 0);
    readBrakeRow(m, ini, 9);
    readBrakeRow(m, ini, 10);
    m.BrakeNDiffTruncate = ini.integer(kBrake, k[18], 0);
}

void readSpeedo(MesIniSettings& m, IniReader& ini, int active)
{
    const int keys[4][2] = {{0, 0}, {1, 1}, {20, 17}, {21, 18}};
    const double defaults[4] = {31, 44.4, 31, 42.5};
    for (int row = 0; row < 4; ++row) {
        m.SpeedoStd[0][row] = ini.real(kSpeedo, m.MesKeyExhaust[keys[row][0]], defaults[row]);
        m.SpeedoStd[1][row] = ini.real(kSpeedo, m.MesKeyExhaustOwn[keys[row][1]], m.SpeedoStd[0][row]);
    }
    m.SpeedoNewCriterion = zedaLine(active) ? 1 : ini.integer(kSpeedo, m.MesKeyCommon[11], 0);
}

void readExhaust(MesIniSettings& m, IniReader& ini)
{
    const QStringList& k = m.MesKeyExhaust;
    m.SmokeTester = ini.integer(kExhaust, k[2], 0);
    m.SmokeUnit = ini.integer(kExhaust, k[18], 0);
    m.SmokeAverageDisplay = ini.integer(kExhaust, k[26], m.SmokeUnit ^ 1);
    m.SmokeAverageMethod = ini.integer(kExhaust, k[27], m.SmokeAverageDisplay);
    m.SmokeDisplay = ini.integer(kExhaust, k[19], 1);
    m.SmokeAllVehicles = ini.integer(kExhaust, k[22], 1);
    m.OpacityPrint = ini.integer(kExhaust, k[23], 1);
    m.OpacityInstalled = ini.integer(kExhaust, k[24], 0);
    m.GsmInstalled = ini.integer(kExhaust, k[25], 1);
    if (m.SmokeTester == 2 || m.SmokeTester == 3)
        m.OpacityInstalled = 1;
    if (m.SmokeTester < 1 || m.SmokeTester > 3)
        m.SmokeAllVehicles = 0;
    for (int row = 0; row < 6; ++row) {
        m.HcStd[0][row] = ini.integer(kExhaust, k[kHcKeys[row]], kHcDefaults[row]);
        m.HcStd[1][row] = ini.integer(kExhaust, m.MesKeyExhaustOwn[2 + row], m.HcStd[0][row]);
        m.CoStd[0][row] = ini.real(kExhaust, k[kCoKeys[row]], kCoDefaults[row]);
        m.CoStd[1][row] = ini.real(kExhaust, m.MesKeyExhaustOwn[8 + row], m.CoStd[0][row]);
    }
}

void readSmoke(MesIniSettings& m, IniReader& ini)
{
    for (int row = 0; row < 6; ++row) {
        const QString n = QString::number(row + 1);
        m.SmokeStd[0][row] = ini.real(kSmoke, kSmokeWords[0] + n, kSmokeDefaults[row]);
        m.SmokeStd[1][row] = ini.real(kSmoke, kSmokeWords[1] + n, kSmokeDefaults[row]);
        m.OpacityStd[0][0][row] = float(ini.real(kSmoke, kSmokeWords[2] + n, kAbsorptionDefaults[row]));
        m.OpacityStd[1][0][row] = float(ini.real(kSmoke, kSmokeWords[3] + n, kAbsorptionDefaults[row]));
        m.OpacityStd[0][1][row] = float(ini.real(kSmoke, kSmokeWords[4] + n, kThresholdDefaults[row]));
        m.OpacityStd[1][1][row] = float(ini.real(kSmoke, kSmokeWords[5] + n, kThresholdDefaults[row]));
    }
}

void readHeadlightRow(MesIniSettings& m, IniReader& ini, int row)
{
    m.HeadlightStd[0][row] =
        ini.longInteger(kHeadlight, m.MesKeyHeadlight[kHeadlightKeys[row]], kHeadlightDefaults[row]);
    m.HeadlightStd[1][row] = ini.longInteger(kHeadlight, m.MesKeyHeadlightOwn[row], m.HeadlightStd[0][row]);
}

void readHeadlight(MesIniSettings& m, IniReader& ini)
{
    const QStringList& k = m.MesKeyHeadlight;
    m.HeadlightOrder = ini.integer(kHeadlight, k[0], 1);
    m.CrtBeamDisplay = ini.integer(kHeadlight, k[1], 0);
    for (int row = 0; row <= 22; ++row)
        readHeadlightRow(m, ini, row);
    m.MountHeightDetect = ini.integer(kHeadlight, k[25], 1);
    m.TwoWheelSingleLamp = ini.integer(kHeadlight, k[26], 1);
    readHeadlightRow(m, ini, 23);
    readHeadlightRow(m, ini, 24);
    m.LowBeamTwoStep = ini.integer(kHeadlight, k[28], 0);
    m.HighModeConfirm = ini.integer(kHeadlight, k[30], 0);
    m.LowModeLamps = ini.integer(kHeadlight, k[31], 0);
}

// Without two-step dipped-beam measurement the headlight re-judgement switch stays on: read-only.
void markHeadlightSwitch(const MesIniSettings& m)
{
    const QString path = paths().ProgramDir + QStringLiteral("HLT再判定.ini");
    if (!QFileInfo::exists(path))
        return;
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
    const QFileDevice::Permissions perms = QFile::permissions(path);
    QFile::setPermissions(path, m.LowBeamTwoStep == 0 ? perms & ~write : perms | write);
}

// A former receive folder: its contents move once into its new place, and it goes when empty.
void retireFolder(const QString& old, const QString& target)
{
    if (QFileInfo(old).isDir()) {
        FolderFiles_Move(old, target, QString());
        QDir().rmdir(old);
    } else if (!QFileInfo(target).isDir()) {
        QDir().mkdir(target);
    }
}

void settleArchiveFolders(LoadReport& report)
{
    const QString root = paths().LineRecvDir;
    if (!makeFolderOrReport(root, report))
        return;
    for (const QString& name : kArchiveFolders.split(QLatin1Char(';')))
        if (!QFileInfo(cfgpath::join(root, name)).isDir())
            QDir().mkdir(cfgpath::join(root, name));
    FolderFiles_Move(root, cfgpath::join(root, QStringLiteral("結果受信")), kArchiveFolders);
    retireFolder(cfgpath::join(paths().DataDir, QStringLiteral("検査受信0")),
                 cfgpath::join(root, QStringLiteral("全て")));
    retireFolder(cfgpath::join(paths().DataDir, QStringLiteral("検査受信1")),
                 cfgpath::join(root, QStringLiteral("識別不能")));
}

// The file a load reads, and the file whose time tells whether it changed since.
struct SourceFile {
    QString read;
    QString timed;
};

// With the line connected through another PC, that PC's file counts: it is copied over the local copy,
// which is the fallback, and its own time is the one the reload check compares (the copy's time would
// change at every load).
SourceFile fileToRead(const QString& name)
{
    SysIniSettings& sys = sysIni();
    const QString local = cfgpath::join(paths().DataDir, name);
    if (sys.LineCpu() != 5)
        return {local, local};
    LoadReport ignored;
    sys.LineCpuActive = IniReader(cfgpath::join(sys.OtherPC_MesinitDir, sysinit::kFileName), ignored)
                            .integer(sysinit::kOperation, QStringLiteral("ﾗｲﾝCPU"), -1);
    const QString remote = cfgpath::toLocal(cfgpath::join(sys.OtherPC_MesinitDir, name));
    if (sys.OtherPC_MesinitDir.isEmpty() || remote.isEmpty() || !QFileInfo(remote).isFile())
        return {local, local};
    const QString temp = local + QStringLiteral(".copy");
    QFile::remove(temp);
    if (QFile::copy(remote, temp)) {
        QFile::remove(local);
        QFile::rename(temp, local);
    }
    return {local, remote};
}

} // namespace

MesIniSettings& mesIni(int line)
{
    static std::array<MesIniSettings, 2> m;
    return m[line == 1 ? 1 : 0];
}

MesIniSettings& MesIni_Fresh(int line)
{
    const bool second = line == 1;
    MesIniSettings& m = mesIni(second ? 1 : 0);
    const QString file = cfgpath::join(paths().DataDir, second ? kLine2File : kLine1File);
    if (!m.MesIniTime.isValid() || m.MesKeyCommon.isEmpty() || File_GetTime(file) != m.MesIniTime)
        MesIni_Read(second ? kLine2File : QString());
    return m;
}

QString defaultNoiseCaption(int period)
{
    if (period == 0)
        return vb::FormatDate(QDate(1997, 1, 1), QStringLiteral("ggge年以前"));
    if (period <= 4)
        return vb::FormatDate(QDate(1997 + period, 1, 1), QStringLiteral("ggge年")) + QStringLiteral("～");
    return QStringLiteral("予備") + QString::number(period - 4);
}

void NoiseLimit_Set(const QString& fileName, const QString& section, MesIniSettings& m)
{
    LoadReport report;
    IniReader ini(fileName, report);
    m.NoiseYearLabel = QStringList(int(m.NoiseLimit.size()));
    for (int p = 0; p < int(m.NoiseLimit.size()); ++p) {
        const QString s = section + QString::number(p + 1);
        m.NoiseYearLabel[p] = ini.text(s, kNoiseYear, defaultNoiseCaption(p));
        for (int c = 0; c < int(m.NoiseLimit[p].size()); ++c) {
            const int defaults[3] = {p < 5 ? kSteadyDefaults[p][c] : 0, p < 5 ? kProximityDefaults[p][c] : 0,
                                     p < 5 ? kExhaustNoiseDefault : 0};
            for (int kind = 0; kind < 3; ++kind)
                m.NoiseLimit[p][c][kind] =
                    ini.integer(s, kNoiseKinds[kind] + QString::number(c), defaults[kind]);
        }
    }
    m.SoundFormat = ini.integer(section, kSoundFormat, 0);
    report.show();
}

void MesIni_Read(const QString& fileName)
{
    LoadReport report;
    runLoad(report, [&] {
        const bool second = !fileName.isEmpty();
        MesIniSettings& m = mesIni(second ? 1 : 0);
        const SourceFile source = fileToRead(fileName.isEmpty() ? kLine1File : kLine2File);
        const QString& path = source.read;
        const int active = sysIni().LineCpuActive;
        IniReader ini(path, report);

        m.MesKeyCommon = splitKeys(kKeyCommon);
        m.MesKeyBrake = splitKeys(kKeyBrake);
        m.MesKeyExhaust = splitKeys(kKeyExhaust);
        m.MesKeyHeadlight = splitKeys(kKeyHeadlight);
        m.MesKeyBrakeOwn = splitKeys(kKeyBrakeOwn);
        m.MesKeyExhaustOwn = splitKeys(kKeyExhaustOwn);
        m.MesKeyHeadlightOwn = splitKeys(kKeyHeadlightOwn);
        m.MesKeyHorn = splitKeys(kKeyHorn);

        for (int i = 0; i < 10; ++i) {
            m.MeasOrder[0][i] = ini.text(kOrder, m.MesKeyCommon[0] + QString::number(i), QString());
            m.MeasOrder[1][i] = ini.text(kOrder, m.MesKeyCommon[1] + QString::number(i), QString());
        }
        for (int s = 0; s < 6; ++s)
            m.MeasStation[s] = ini.integer(kOrder, m.MesKeyCommon[4 + s], 1);
        m.HistoryJudge = ini.integer(kHistory, m.MesKeyCommon[10], 0);

        readSideSlip(m, ini, active);
        readBrake(m, ini, active);
        readSpeedo(m, ini, active);
        readExhaust(m, ini);
        readSmoke(m, ini);
        readHeadlight(m, ini);
        if (!second) {
            // The program-wide switches follow line 1's settings.
            baseOptions().BrakeNDecimals = m.BrakeNDecimals;
            markHeadlightSwitch(m);
        }
        NoiseLimit_Set(path, kNoise, m);
        for (int i = 0; i < 8; ++i)
            m.ManualMeasStd[i] = float(ini.real(kManual, kManualKeys[i], kManualDefaults[i]));
        m.HornAllNumeric = ini.integer(kManual, m.MesKeyHorn[0], 0);

        m.MeasureLog = roundedInt(vb::Val(registry::GetSetting(
            QStringLiteral("Setting"), QStringLiteral("MeasureLog"), QStringLiteral("0"))));
        settleArchiveFolders(report);
        m.MesIniTime = File_GetTime(source.timed);
    });
}

QString MesIni_Folder()
{
    const SysIniSettings& sys = sysIni();
    QString folder = sys.LineCpu() == 5 ? sys.OtherPC_MesinitDir : paths().DataDir;
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder;
}

bool MesIni_ReloadWhenChanged()
{
    if (File_GetTime(MesIni_Folder() + kLine1File) == mesIni().MesIniTime)
        return false;
    MesIni_Read();
    return true;
}

} // namespace lm::settings
