#include "lmstool/link_programs.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"

#include "settings/sysinit_settings.h"
#include "vehicle/reg_no_fill.h"
#include <QFile>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStorageInfo>

namespace lm
{

namespace
{

// ---- shared helpers ---------------------------------------------------------------------------------

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A configured folder (possibly a Windows path) with a file name, as a path of this system; empty when
// the folder is not set or not reachable here.
QString fileIn(const QString& configuredFolder, const QString& name)
{
    if (configuredFolder.isEmpty())
        return QString();
    const QString local = cfgpath::toLocal(configuredFolder);
    return local.isEmpty() ? QString() : cfgpath::join(local, name);
}

// Two folders are the same when they differ only in letter case, separators or a trailing separator.
bool sameFolder(const QString& a, const QString& b)
{
    auto norm = [](QString f) { return cfgpath::withoutTrailingSeparator(f.replace(u'\\', u'/')); };
    return norm(a).compare(norm(b), Qt::CaseInsensitive) == 0;
}

// Polls until `done` holds, pumping events between polls; false when `timeoutSeconds` (>= 0) passed first.
bool waitUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (timeoutSeconds >= 0 && clock.elapsed() >= qint64(timeoutSeconds * 1000))
            return false;
        WaitSeconds(float(linkProgState().PollSeconds));
    }
    return true;
}

// The main window in front of the companion's window.
void raiseMain(const CompanionPorts& ports)
{
    if (ports.mainWindow.raise)
        ports.mainWindow.raise();
}

// ---- the alignment program ----------------------------------------------------------------------------

// The data folder of the program (PROGRAM.ini [Path] Data) and its Setting.ini.
void readAlignSettingIni()
{
    const QString programIni =
        cfgpath::join(QFileInfo(Align_ProgramPath()).path(), QStringLiteral("PROGRAM.ini"));
    const QString data =
        ini::GetPrivateProfileString(QStringLiteral("Path"), QStringLiteral("Data"), QString(), programIni);
    linkProgState().AlignSettingIni = fileIn(data, QStringLiteral("Setting.ini"));
}

struct LineFolders {
    QString& shared;
    QString& oa2fa;
    QString& fa2oa;
    QString& markerFolder;
};

LineFolders lineFolders(int lineNo)
{
    settings::SysIniSettings& sys = settings::sysIni();
    MarkerState& m = markerState();
    if (lineNo == 1)
        return {sys.Line1_SharedDir, sys.Line1OA2FADir, sys.Line1FA2OADir, m.Line1_SharedDir};
    return {sys.Line2_SharedDir, sys.Line2OA2FADir, sys.Line2FA2OADir, m.Line2_SharedDir};
}

// Routes a line's results through `folder`: this terminal's markers go first, then the registry value,
// and the line's folders follow what the registry now holds. The folder comes from the companion's own
// settings file: only one that names an existing folder reached from here is taken.
void retargetLine(int lineNo, const QString& folder)
{
    if ((lineNo != 1 && lineNo != 2) || folder.isEmpty())
        return;
    const QString local = cfgpath::toLocal(folder);
    if (local.isEmpty() || !QFileInfo(local).isDir())
        return;
    LineFolders line = lineFolders(lineNo);
    if (sameFolder(folder, line.shared))
        return;
    AccessProhibit_Remove();
    const QString key = QStringLiteral("Line%1_SharedDir").arg(lineNo);
    registry::SaveSetting(QStringLiteral("Path"), key, folder);
    line.shared = cfgpath::withTrailingSeparator(registry::GetSetting(QStringLiteral("Path"), key));
    line.oa2fa = cfgpath::join(line.shared, QStringLiteral("OA2FA/"));
    line.fa2oa = cfgpath::join(line.shared, QStringLiteral("FA2OA/"));
    line.markerFolder = line.shared;
    AccessProhibit_Paths();
}

bool diagnosisOn()
{
    const LinkProgState& s = linkProgState();
    return s.SstDiagLine1 == 1 || s.SstDiagLine2 == 1;
}

// ---- the photo program --------------------------------------------------------------------------------

void readPhotoFolders()
{
    LinkProgState& s = linkProgState();
    const QString exe = cfgpath::toLocal(settings::sysIni().PhotoExePath);
    s.PhotoIniPath.clear();
    if (!exe.isEmpty()) {
        const QString programDir = QFileInfo(exe).path();
        QString iniDir =
            ini::GetPrivateProfileString(QStringLiteral("PATH"), QStringLiteral("INI"), QString(),
                                         cfgpath::join(programDir, QStringLiteral("Program.ini")));
        if (iniDir.isEmpty())
            iniDir = cfgpath::join(programDir, QStringLiteral("INI"));
        s.PhotoIniPath = fileIn(iniDir, QStringLiteral("LM-Photo.ini"));
    }
    auto folder = [&](const char* key) {
        const QString f =
            s.PhotoIniPath.isEmpty()
                ? QString()
                : ini::GetPrivateProfileString(QStringLiteral("ファイル保存場所"), QString::fromUtf8(key),
                                               QString(), s.PhotoIniPath);
        return f.isEmpty() ? QString() : cfgpath::withTrailingSeparator(f);
    };
    s.PhotoPictureDir = folder("写真");
    s.PhotoCarDataDir = folder("車両データ");
    s.PhotoLinkDir = folder("LM連携ファイル");
}

// Linkage.ini carries one command at a time. Without a link folder nothing is written (never a file in
// the root or in the working folder).
// A file for the photo program that could not be written is told, with what became of the one before.
void tellRefused(const ini::WriteReport& r, const QString& file)
{
    if (r.ok())
        return;
    Msg_Exclamation(ExchangeFile_RefusalText(r, QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(file).fileName() + u']',
                                             QStringLiteral("写真プログラムへは渡していません｡")),
                    QStringLiteral("写真プログラム連携"));
}

void writeLinkage(int cmd, const QString& regText)
{
    const QString file = fileIn(linkProgState().PhotoLinkDir, QStringLiteral("Linkage.ini"));
    if (file.isEmpty())
        return;
    tellRefused(
        ini::WriteExchangeFile(file, {{QStringLiteral("連携"), QStringLiteral("cmd"), QString::number(cmd)},
                                      {QStringLiteral("車両データ"), QStringLiteral("登録番号"),
                                       regText.isNull() ? QStringLiteral("") : regText}}),
        file);
}

QString registrationText(const QString& carIdDisp)
{
    return carIdDisp.isEmpty() ? QStringLiteral("") : RegNo_FillBlank(carIdDisp);
}

void reportNoWindow()
{
    Msg_Exclamation(QStringLiteral("写真プログラムの画面が表示されませんでした｡"),
                    QStringLiteral("車両写真"));
}

bool windowOpen(const CompanionPorts& ports, const QString& caption)
{
    return ports.windows.exists && ports.windows.exists(caption);
}

// Command 0: the program's camera preview (or its print preview) open; false when the program is not
// installed or its window did not appear in time (reported).
bool photoStart(const CompanionPorts& ports)
{
    const CompanionWindows& w = ports.windows;
    if (windowOpen(ports, kPhotoCameraCaption))
        return true;
    const QString exe = cfgpath::toLocal(settings::sysIni().PhotoExePath);
    if (!fileExists(exe))
        return false;
    if (!windowOpen(ports, kPhotoPreviewCaption) && w.start)
        w.start(exe, false);
    if (waitUntil(
            [&] { return windowOpen(ports, kPhotoCameraCaption) || windowOpen(ports, kPhotoPreviewCaption); },
            linkProgState().PhotoWindowWaitSeconds))
        return true;
    reportNoWindow();
    return false;
}

// The photo program's window over the minimised main window until the user closes it.
void showOverMain(const CompanionPorts& ports, const QString& caption)
{
    if (ports.windows.makeTopMost)
        ports.windows.makeTopMost(caption);
    const LinkMainWindow& main = ports.mainWindow;
    if (main.minimise)
        main.minimise();
    waitUntil([&] { return !windowOpen(ports, caption); }, -1);
    if (main.maximise)
        main.maximise();
}

void photoPreview(const CompanionPorts& ports, const QString& carIdDisp)
{
    if (!photoStart(ports))
        return;
    writeLinkage(2, registrationText(carIdDisp));
    if (!waitUntil([&] { return windowOpen(ports, kPhotoPreviewCaption); },
                   linkProgState().PhotoWindowWaitSeconds)) {
        reportNoWindow();
        return;
    }
    showOverMain(ports, kPhotoPreviewCaption);
}

void photoSettings(const CompanionPorts& ports)
{
    if (!photoStart(ports))
        return;
    if (!windowOpen(ports, kPhotoSettingsCaption)) {
        writeLinkage(3, QStringLiteral(""));
        if (!waitUntil([&] { return windowOpen(ports, kPhotoSettingsCaption); },
                       linkProgState().PhotoWindowWaitSeconds)) {
            reportNoWindow();
            return;
        }
    }
    showOverMain(ports, kPhotoSettingsCaption);
}

// Command 4: the vehicle data file of the registration text. A registration text that would leave the
// folder is not written.
void photoVehicleData(const QString& carIdDisp, const PhotoVehicle& v, bool fullWrite)
{
    const QString regText = registrationText(carIdDisp);
    if (regText.contains(u'/') || regText.contains(u'\\') || regText.contains(QStringLiteral("..")))
        return;
    const QString file = fileIn(linkProgState().PhotoCarDataDir, regText + QStringLiteral(".ini"));
    if (file.isEmpty())
        return;
    const QString car = QStringLiteral("車両データ"), general = QStringLiteral("汎用データ");
    // The photo program's vehicle file: every key of the write or none.
    QList<ini::ProfileKey> keys;
    auto put = [&](const QString& section, const char* key, const QString& value) {
        keys << ini::ProfileKey{section, QString::fromUtf8(key), value.isNull() ? QStringLiteral("") : value};
    };
    put(car, "登録番号", regText);
    const std::pair<const char*, const QString*> carKeys[] = {
        {"車種", &v.車種}, {"名前", &v.名前}, {"住所", &v.住所},        {"年式", &v.年式},
        {"種別", &v.種別}, {"型式", &v.型式}, {"走行距離", &v.走行距離}};
    for (const auto& [key, value] : carKeys)
        if (fullWrite || !value->isEmpty())
            put(car, key, *value);
    if (fullWrite) {
        put(general, "撮影日時", QString());
        put(general, "検査員", v.検査員);
        put(general, "メモ", QString());
    } else if (!v.検査員.isEmpty()) {
        put(general, "検査員", v.検査員);
    }
    // A new visit's data make the file whole; the record book's inspectors are its keys alone beside the
    // photo program's own.
    tellRefused(fullWrite ? ini::WriteExchangeFile(file, keys) : ini::WriteExchangeKeys(file, keys), file);
}

} // namespace

void MeasuringProgram_Bring(const CompanionWindows& windows)
{
    const QString caption = settings::paths().LineCaption;
    if (!caption.isEmpty() && windows.exists && windows.exists(caption)) {
        if (windows.activate)
            windows.activate(caption);
        return;
    }
    const QString program = cfgpath::join(settings::paths().ProgramDir, QStringLiteral("LineMeasHost"));
    if (QFile::exists(program) && windows.start)
        windows.start(program, true);
}

LinkProgState& linkProgState()
{
    static LinkProgState s;
    return s;
}

void loadSettingsWithDiagnosisSwitches()
{
    // The order of settings::loadSettingsBeforeDatabaseCheck, with the switch of each line taken as its
    // file is read (the second read replaces the first in memory).
    settings::SysIni_Read();
    settings::MesIni_Read(QStringLiteral("MESINIT1.ini"));
    linkProgState().SstDiagLine2 = settings::sysIni().LineDouble == 1 ? settings::mesIni(1).SstDiagnosis : 0;
    settings::MesIni_Read();
    linkProgState().SstDiagLine1 = settings::mesIni().SstDiagnosis;
}

QString Align_ProgramPath()
{
    QString root = linkProgState().AlignDriveRoot;
    if (root.isEmpty())
        root = QStorageInfo(settings::paths().ProgramDir).rootPath();
    return cfgpath::join(cfgpath::join(root, QStringLiteral("SlipLink")), QStringLiteral("SlipDiagReport"));
}

void LinkProg_Alignment(const CompanionPorts& ports, int mode, int16_t linkKind, bool apply, int16_t lineNo,
                        bool restart)
{
    LinkProgState& s = linkProgState();
    const QString program = Align_ProgramPath();
    readAlignSettingIni();
    const bool startingUp = runState().StartingUp;
    if ((fileExists(s.AlignSettingIni) && fileExists(program) && apply) || startingUp) {
        const QString section = QStringLiteral("連携設定");
        const QString lmLink = ini::GetPrivateProfileString(section, QStringLiteral("LMLinkFolder"),
                                                            QString(), s.AlignSettingIni);
        const QString zedaLink = ini::GetPrivateProfileString(section, QStringLiteral("ZEDALinkFolder"),
                                                              QString(), s.AlignSettingIni);
        s.AlignFA2OADir = cfgpath::join(zedaLink, QStringLiteral("FA2OA/"));
        if (!startingUp)
            retargetLine(lineNo, linkKind == 0 ? zedaLink : linkKind == 1 ? lmLink : QString());
    }
    const CompanionWindows& w = ports.windows;
    if (mode == 0) {
        if (fileExists(program) && diagnosisOn() && !windowOpen(ports, kAlignCaption) && w.start) {
            w.start(program, true);
            WaitSeconds(1);
        }
        raiseMain(ports);
        return;
    }
    if (mode != 1 || !fileExists(program))
        return;
    if (diagnosisOn() && !restart)
        return; // the other line still uses the program
    if (windowOpen(ports, kAlignCaption) && w.requestClose)
        w.requestClose(kAlignCaption);
    if (restart)
        LinkProg_Alignment(ports, 0, 0, true, 1, false);
}

void LinkProg_Photo(const CompanionPorts& ports, int cmd, const QString& carIdDisp,
                    const PhotoVehicle& vehicle, bool fullWrite)
{
    readPhotoFolders();
    switch (cmd) {
    case 0:
        photoStart(ports);
        break;
    case 1:
        writeLinkage(1, QStringLiteral(""));
        break;
    case 2:
        photoPreview(ports, carIdDisp);
        break;
    case 3:
        photoSettings(ports);
        break;
    case 4:
        photoVehicleData(carIdDisp, vehicle, fullWrite);
        break;
    default:
        break;
    }
}

} // namespace lm
