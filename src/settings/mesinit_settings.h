#pragma once
// Settings of an inspection line (MESINIT.ini for line 1, MESINIT1.ini for line 2): the test order, the
// stations of a reservation, the tester set-up and the statutory (index 0) and in-house (index 1)
// criteria of every measured item, and the noise limits. One object per line: the line link and the
// booking take the object of the line they serve; everything else reads line 1's.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace lm::settings
{

template <typename T, int N> using Pair = std::array<std::array<T, N>, 2>; // [0] statutory, [1] in-house

struct MesIniSettings {
    QStringList MesKeyCommon, MesKeyBrake, MesKeyExhaust, MesKeyHeadlight;
    QStringList MesKeyBrakeOwn, MesKeyExhaustOwn, MesKeyHeadlightOwn, MesKeyHorn;

    std::array<std::array<QString, 10>, 2> MeasOrder; // [0] front-wheel speed detection, [1] rear
    std::array<int, 6> MeasStation{};                 // 計測実施 A, B, S, X(G), X(D), H
    int HistoryJudge = 0;                             // 検査歴合否判定

    std::array<double, 2> SideSlipStd{};
    int SstDiagnosis = 0, SstRear4ws = 0;

    int BrakeTesters = 0, BrakeMaxRange = 4, BrakeDiffDisplay = 1, BrakeUnit = 1, TwoWheelRoller = 1;
    int WbLearnError = 30, BrakeNDecimals = 0, BrakeNDiffTruncate = 0, BrakeWetCriterion = 0;
    Pair<float, 11> BrakeStd{};
    std::array<QString, 2> BrakeUnitLabel, BrakeUnitFormat;
    std::array<float, 2> BrakeUnitMax{}, BrakeUnitMin{};

    Pair<double, 4> SpeedoStd{};
    int SpeedoNewCriterion = 0;

    int SmokeTester = 0, SmokeUnit = 0, SmokeAverageDisplay = 1, SmokeAverageMethod = 1, SmokeDisplay = 1;
    int SmokeAllVehicles = 1, OpacityPrint = 1, OpacityInstalled = 0, GsmInstalled = 1;
    Pair<int, 6> HcStd{};
    Pair<double, 6> CoStd{};
    Pair<double, 6> SmokeStd{};
    std::array<std::array<std::array<float, 6>, 2>, 2> OpacityStd{}; // [kind][0 absorption, 1 threshold][row]

    int HeadlightOrder = 1, CrtBeamDisplay = 0, MountHeightDetect = 1, TwoWheelSingleLamp = 1;
    int LowBeamTwoStep = 0, HighModeConfirm = 0, LowModeLamps = 0;
    Pair<qint32, 25> HeadlightStd{};

    std::array<float, 8> ManualMeasStd{};
    int HornAllNumeric = 0;

    std::array<std::array<std::array<int, 3>, 14>, 10> NoiseLimit{}; // [period][class][0 定常,1 近接,2 排気]
    QStringList NoiseYearLabel;
    int SoundFormat = 0;

    int MeasureLog = 0;
    QDateTime MesIniTime;

    void reset() { *this = MesIniSettings{}; }
};
// The settings of line 1 (index 0, MESINIT.ini) or line 2 (index 1, MESINIT1.ini).
MesIniSettings& mesIni(int line = 0);

// Loads MESINIT.ini into line 1's object when fileName is empty, MESINIT1.ini into line 2's otherwise;
// keeps the receive-archive folders of the inspection line in order.
void MesIni_Read(const QString& fileName = QString());
// The settings a file holds, read into an object of their own with nothing else done (no copy from the
// other PC, no message, no folders): for a change computed from what the file holds now.
MesIniSettings MesIni_Load(const QString& file);
// Loads the line's file again when its time differs from the one last loaded (or it was never loaded),
// so a change another program made is seen. Returns the line's object.
MesIniSettings& MesIni_Fresh(int line);

// The folder whose MESINIT.ini is line 1's: the other PC's settings folder when the line is reached
// through that PC (ﾗｲﾝCPU 5), else the data folder; it ends with a separator.
QString MesIni_Folder();
// Loads MESINIT.ini again when its file time is not the one of the last load (another terminal or the
// settings screen changed it); true when it did.
bool MesIni_ReloadWhenChanged();

// The noise sections of a file into the table, captions and sound-level format.
void NoiseLimit_Set(const QString& fileName, const QString& section, MesIniSettings& target);

// The default caption of a noise period (0 to 9).
QString defaultNoiseCaption(int period);

} // namespace lm::settings
