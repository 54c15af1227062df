#include "settings/paths.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/cust_pwd.h"
#include "settings/file_moves.h"
#include "settings/ini_reader.h"
#include "settings/os_check.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::settings
{

namespace
{

const QString kPath = QStringLiteral("Path");
const QString kSetting = QStringLiteral("Setting");
const QString kUser = QStringLiteral("User");
const QString kErrorTitle = QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ");

using cfgpath::withoutTrailingSeparator;
using cfgpath::withTrailingSeparator;

// A folder of the registry section as this system reaches it (empty when its share or drive is not
// mounted here), without a trailing separator.
QString localFolder(const QString& configured)
{
    return withoutTrailingSeparator(cfgpath::toLocal(configured));
}

bool isDir(const QString& path)
{
    return QFileInfo(path).isDir();
}

// Stores the folders of the "/r[" and "/i[" switches in the registry section.
void storeSwitchFolders(const QString& commandLine)
{
    const QString db = commandLineFolder(commandLine, QStringLiteral("/r["));
    if (!db.isEmpty())
        registry::SaveSetting(kPath, QStringLiteral("DataBaseDir"), db);
    const QString data = commandLineFolder(commandLine, QStringLiteral("/i["));
    if (!data.isEmpty())
        registry::SaveSetting(kPath, QStringLiteral("DataDir"), data);
}

// The monthly certificate-issue files end up in the database folder (or stay in the data folder where
// an older installation kept them). Files of a third folder are copied, verified and only then removed;
// while one of them could not be moved, the third folder stays the place of record and the failure is
// reported.
void settleHotekiReportDir(Paths& p, LoadReport& report)
{
    const QString key = QStringLiteral("HotekiReportDir");
    const QString pattern = QStringLiteral("保適実績*.dat");
    const QString configured = registry::GetSetting(kPath, key);
    QString dir = localFolder(configured);
    if (configured.isEmpty()) {
        const bool inDataDir = Folder_HasFile(p.DataDir, pattern);
        p.HotekiReportDir = inDataDir ? p.DataDir : p.DataBaseDir;
        registry::SaveSetting(kPath, key, p.HotekiReportDir);
        return;
    }
    if (dir.compare(p.DataDir, Qt::CaseInsensitive) == 0 ||
        dir.compare(p.DataBaseDir, Qt::CaseInsensitive) == 0) {
        p.HotekiReportDir = dir;
        return;
    }
    if (dir.isEmpty()) {
        // The configured folder is on a share that is not mounted here: nothing can move now.
        report.addFolder(configured);
        p.HotekiReportDir = p.DataBaseDir;
        return;
    }
    bool allMoved = true;
    for (const QString& name : Folder_Files(dir, pattern)) {
        if (!moveFileVerified(cfgpath::join(dir, name), cfgpath::join(p.DataBaseDir, name), true)) {
            allMoved = false;
            report.addFailure(QStringLiteral("移動: ") + cfgpath::join(dir, name));
        }
    }
    if (!allMoved) {
        p.HotekiReportDir = dir;
        return;
    }
    p.HotekiReportDir = p.DataBaseDir;
    registry::SaveSetting(kPath, key, p.HotekiReportDir);
}

// The handheld exchange folder; an older installation's TempHhcRecv becomes it. A configured folder
// that cannot be reached or made is reported, and the data folder's HhcTemp stands in for it.
void settleHhcTempDir(Paths& p, LoadReport& report)
{
    const QString configured = registry::GetSetting(kPath, QStringLiteral("HhcDataDir"));
    QString hhcDataDir = localFolder(configured);
    if (configured.isEmpty()) {
        hhcDataDir = p.DataDir;
        registry::SaveSetting(kPath, QStringLiteral("HhcDataDir"), p.DataDir);
    }
    if (hhcDataDir.isEmpty() || cfgpath::makeFolder(hhcDataDir) != cfgpath::FolderResult::Ok) {
        report.addFolder(configured);
        hhcDataDir = p.DataDir;
    }
    p.HhcTempDir = cfgpath::join(hhcDataDir, QStringLiteral("HhcTemp"));
    const QString old = cfgpath::join(p.DataDir, QStringLiteral("TempHhcRecv"));
    if (isDir(old)) {
        if (isDir(p.HhcTempDir) || !QDir().rename(old, p.HhcTempDir)) {
            // Both exist (or the rename failed): keep every file, then drop the old folder once empty.
            for (const QString& name : QDir(old).entryList(QDir::Files))
                moveFileVerified(cfgpath::join(old, name), cfgpath::join(p.HhcTempDir, name), false);
            QDir().rmdir(old);
        }
    }
    makeFolderOrReport(p.HhcTempDir, report);
}

QString subFolderOrSelf(const QString& dir, const QString& name)
{
    const QString sub = cfgpath::join(dir, name);
    return isDir(sub) ? sub : dir;
}

// A program name as it lies on this platform: Windows programs keep ".exe", elsewhere it is dropped.
QString programFile(const QString& windowsName)
{
#ifdef Q_OS_WIN
    return windowsName;
#else
    return windowsName.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? windowsName.chopped(4)
                                                                             : windowsName;
#endif
}

// A certificate reader program: the folder named by its install record (a registry value of the
// machine on Windows, not present elsewhere), else the program folder's EXT subfolder.
void findReader(const QString& fallbackDir, const QString& exeName, QString& dir, QString& exe)
{
    dir = fallbackDir;
    exe = cfgpath::join(dir, programFile(exeName));
    if (!QFileInfo(exe).isFile()) {
        dir.clear();
        exe.clear();
    }
}

void setSwitchFiles(const Paths& p)
{
    const struct {
        const char* name;
        bool on;
    } switches[] = {{"MBT再判定.ini", true},     {"HLT再判定.ini", false},    {"BTロック前輪.ini", true},
                    {"BTロック後輪.ini", false}, {"BTロック駐車.ini", false}, {"BTロック分離.ini", false}};
    for (const auto& s : switches)
        FlagFile_Set(p.ProgramDir + QString::fromUtf8(s.name), s.on);
    // The weight-tax reduction switch is forced on at every start.
    const QString taxSwitch = p.ProgramDir + QStringLiteral("重量税減免(延長).ini");
    if (!QFileInfo::exists(taxSwitch)) {
        QFile::remove(taxSwitch.chopped(1) + QLatin1Char('_'));
        FlagFile_Set(taxSwitch, true);
    }
}

} // namespace

Paths& paths()
{
    static Paths p;
    return p;
}

QString commandLineFolder(const QString& commandLine, const QString& switchText)
{
    const int at = int(commandLine.indexOf(switchText, 0, Qt::CaseInsensitive));
    if (at < 0)
        return {};
    const int start = at + int(switchText.size());
    const int end = int(commandLine.indexOf(QLatin1Char(']'), start));
    if (end < 0)
        return {};
    return commandLine.mid(start, end - start);
}

void FolderFiles_Move(const QString& source, const QString& destination, const QString& exclusions)
{
    if (!isDir(source) || isDir(destination))
        return;
    if (!QDir().mkdir(destination))
        return;
    QStringList skip = exclusions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    skip.append(QFileInfo(destination).fileName());
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        const bool excluded = std::any_of(skip.begin(), skip.end(), [&](const QString& s) {
            return s.compare(e.fileName(), Qt::CaseInsensitive) == 0;
        });
        if (!excluded)
            QDir().rename(e.absoluteFilePath(), cfgpath::join(destination, e.fileName()));
    }
}

// A development run clears the link programs' old work files from the program folder and gives the
// headlight re-judgement switch its current name.
void DevRun_Housekeeping(const QString& programDir)
{
    QDir dir(programDir);
    for (const QString& name : Folder_Files(programDir, QStringLiteral("TcpCom.*")) +
                                   Folder_Files(programDir, QStringLiteral("ラインTCP.*")))
        dir.remove(name);
    const QString oldName = QStringLiteral("再判定HLT");
    for (const QString& name : Folder_Files(programDir, oldName + QStringLiteral(".*"))) {
        QString renamed = name;
        renamed.replace(oldName, QStringLiteral("HLT再判定"));
        if (!dir.exists(renamed))
            dir.rename(name, renamed);
    }
}

namespace
{

// A required folder of the registry section as this system reaches it; empty when the value is missing
// or names a share that is not mounted here (the program cannot run without it either way).
QString requiredFolder(const QString& name)
{
    const QString configured = registry::GetSetting(kPath, name);
    return configured.isEmpty() ? QString() : localFolder(configured);
}

PathSetResult settlePaths(const PathSetInput& input, LoadReport& report)
{
    Paths& p = paths();
    runState().TerminalName = env::computerName();
    sysIni().PrintFont = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");

    storeSwitchFolders(input.arguments.join(QLatin1Char(' ')));

    p.ProgramDir = withTrailingSeparator(QDir::fromNativeSeparators(input.programDir));
    registry::SaveSetting(kPath, QStringLiteral("ProgramDir"), p.ProgramDir);

    p.DataBaseDir = requiredFolder(QStringLiteral("DataBaseDir"));
    if (p.DataBaseDir.isEmpty()) {
        Msg_Critical(QStringLiteral("レジストリ『DataBaseDir』が不正です｡"), kErrorTitle, 0);
        return PathSetResult::NoDataBaseDir;
    }
    p.DataDir = requiredFolder(QStringLiteral("DataDir"));
    if (p.DataDir.isEmpty()) {
        Msg_Critical(QStringLiteral("レジストリ『DataPath』が不正です｡"), kErrorTitle, 0);
        return PathSetResult::NoDataDir;
    }
#ifdef LM_DEVELOPMENT
    p.DevFolderRun = true;
#else
    p.DevFolderRun = false;
#endif
    p.LineRecvDir = cfgpath::join(p.DataDir, QStringLiteral("検査受信"));
    settleHotekiReportDir(p, report);
    settleHhcTempDir(p, report);

    p.LineTempRecvDir = cfgpath::join(p.DataDir, QStringLiteral("LineTempRecv/"));
    makeFolderOrReport(p.LineTempRecvDir, report);

    const QString otherKey = QStringLiteral("OtherUserLineTempRecvDir");
    const QString otherUser = registry::GetSetting(kPath, otherKey);
    p.OtherUserLineTempRecvDir.clear();
    if (!otherUser.isEmpty()) {
        const QString local = localFolder(otherUser);
        if (local.isEmpty() || !isDir(local))
            registry::SaveSetting(kPath, otherKey, otherUser);
        // The other account's folder is left out of this run when it cannot be made.
        if (makeFolderOrReport(otherUser, report))
            p.OtherUserLineTempRecvDir = withTrailingSeparator(local);
    }

    p.PosDir = subFolderOrSelf(p.DataDir, QStringLiteral("Pos"));
    p.BmpDir = subFolderOrSelf(p.DataDir, QStringLiteral("Bmp"));
    p.eJibaiReturnDir = cfgpath::toLocal(registry::GetSetting(kPath, QStringLiteral("eJibaiReturnDir")));
    if (p.eJibaiReturnDir.isEmpty())
        p.eJibaiReturnDir = cfgpath::join(p.DataDir, QStringLiteral("eJibaiReturn/"));
    p.PcKind = registry::GetSetting(kUser, QStringLiteral("CPU"), QStringLiteral("PC-98"));

    if (!OS_Check())
        return PathSetResult::OsDeclined;

    p.LineClass =
        registry::GetSetting(kSetting, QStringLiteral("LineClass"), QStringLiteral("ThunderRT5Form"));
    p.LineCaption = registry::GetSetting(kSetting, QStringLiteral("LineCaption"), QStringLiteral("計測制御"));
    CustPwd_ReadDefaults(cfgpath::join(p.DataDir, QStringLiteral("SYSINIT.ini")));
    CustPwd_Load();
    p.CustPwdName = custPwd().CustPwdName;

    if (p.DevFolderRun)
        DevRun_Housekeeping(p.ProgramDir);
    setSwitchFiles(p);

    p.JuryoTallyOn = QFileInfo::exists(p.ProgramDir + programFile(QStringLiteral("StampTally.exe"))) &&
                     QFileInfo::exists(cfgpath::join(p.DataBaseDir, QStringLiteral("重量税集計.mdb")));

    const QString ext = p.ProgramDir + QStringLiteral("EXT");
    FolderFiles_Move(ext, cfgpath::join(ext, QStringLiteral("QR")), QStringLiteral("CarDeed"));
    findReader(cfgpath::join(ext, QStringLiteral("QR")), QStringLiteral("LmQrReader.exe"), p.QrReaderDir,
               p.QrReaderExe);
    findReader(cfgpath::join(ext, QStringLiteral("CarDeed")), QStringLiteral("CertScanReader.exe"),
               p.ScanReaderDir, p.ScanReaderExe);

    p.MokushiColorSwap = QString::number(
        ini::GetPrivateProfileInt(QStringLiteral("印字条件1"), QStringLiteral("目視欄赤黒印字反転"), 0,
                                  cfgpath::join(p.DataDir, QStringLiteral("PRTINIT.ini"))));
    return PathSetResult::Ok;
}

} // namespace

int exitCodeOf(PathSetResult result)
{
    return result == PathSetResult::Ok ? 0 : 1;
}

PathSetResult Path_Set(const PathSetInput& input)
{
    LoadReport report;
    PathSetResult result = PathSetResult::Ok;
    runLoad(report, [&] { result = settlePaths(input, report); });
    return result;
}

} // namespace lm::settings
