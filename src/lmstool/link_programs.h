#pragma once
// The two companion programs that run beside the system and exchange data with it through folders and
// small INI files: the alignment simple-diagnosis program (its link folders re-target the inspection
// lines' shared folders) and the photo program (started, told which vehicle to show, given each vehicle's
// data, its print preview and settings screen opened over the minimised main window). Here, below the
// screens, so that the start-up and closing sequences and the work screens (measurement settings,
// operating environment, certificate entry, record book) all reach them.

#include <QString>
#include <cstdint>
#include <functional>

namespace lm
{

inline const QString kAlignCaption = QStringLiteral("アライメント簡易診断 (LM接続)");
inline const QString kPhotoCameraCaption = QStringLiteral("カメラプレビュー");
inline const QString kPhotoPreviewCaption = QStringLiteral("印刷プレビュー");
inline const QString kPhotoSettingsCaption = QStringLiteral("設定画面");

// Top-level windows of other programs, found by their caption.
struct CompanionWindows {
    std::function<bool(const QString& caption)> exists;
    std::function<void(const QString& caption)> requestClose;
    std::function<void(const QString& caption)> makeTopMost;
    // Brings the window to the front and gives it the focus.
    std::function<void(const QString& caption)> activate;
    // Starts a program; `focus` false leaves the focus with the main window.
    std::function<void(const QString& program, bool focus)> start;
};
// The line's measuring program (LineMeasHost of the program folder): its window comes to the front when
// it is open (by the caption the settings give); otherwise the program starts, when it is there.
void MeasuringProgram_Bring(const CompanionWindows& windows);
// The windows of the desktop (X11 window list; without one, the alignment program by its process).
CompanionWindows desktopWindows();

// The main window around the companions' windows: raised in front of them (when it is shown), minimised
// under the photo program's windows and maximised again (LinkMainWindow_Of, lmstool/ui/link_main_window.h);
// empty: no main window.
struct LinkMainWindow {
    std::function<void()> raise;
    std::function<void()> minimise;
    std::function<void()> maximise;
};

// What the companion links reach of the outside world: the desktop's windows and the main window. The
// program fills it in its wiring (app::Companion_Ports()) and hands it to the callers' registrations; an
// unset member does nothing (no window found, no program started, the main window left as it is).
struct CompanionPorts {
    CompanionWindows windows;
    LinkMainWindow mainWindow;
};

struct LinkProgState {
    int SstDiagLine1 = 0, SstDiagLine2 = 0; // side-slip diagnosis per line (1 on)
    QString AlignSettingIni, AlignFA2OADir;
    QString PhotoIniPath, PhotoPictureDir, PhotoCarDataDir, PhotoLinkDir;
    // The drive root of the program folder, where the alignment program lies; empty: the mount root.
    QString AlignDriveRoot;
    // How long the photo link waits for a window of the photo program to appear.
    double PhotoWindowWaitSeconds = 30;
    double PollSeconds = 0.2;
    void reset() { *this = LinkProgState{}; }
};
LinkProgState& linkProgState();

// The vehicle's texts for the photo program's vehicle data file.
struct PhotoVehicle {
    QString 車種, 名前, 住所, 年式, 種別, 型式, 走行距離, 検査員;
};

// The settings read before the database check (SYSINIT.ini, MESINIT1.ini, MESINIT.ini), keeping each
// line's side-slip diagnosis switch: line 2's from MESINIT1.ini when the second line is on, else 0.
void loadSettingsWithDiagnosisSwitches();

// The alignment program's file: the program folder's drive root + SlipLink/SlipDiagReport.
QString Align_ProgramPath();

// mode 0 start, 1 close; linkKind 0 ZEDALinkFolder, 1 LMLinkFolder, other none; lineNo 1 or 2.
void LinkProg_Alignment(const CompanionPorts& ports, int mode, int16_t linkKind, bool apply, int16_t lineNo,
                        bool restart);

// cmd 0 start, 1 clear, 2 print preview of the vehicle, 3 settings screen, 4 vehicle data.
void LinkProg_Photo(const CompanionPorts& ports, int cmd, const QString& carIdDisp,
                    const PhotoVehicle& vehicle = {}, bool fullWrite = true);

} // namespace lm
