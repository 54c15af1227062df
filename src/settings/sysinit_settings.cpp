#include "settings/sysinit_settings.h"

#include "base/files.h"
#include "base/line_markers.h"
#include "base/run_state.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/drive_type.h"
#include "settings/file_moves.h"
#include "settings/mail_settings.h"
#include "settings/mitsumori_settings.h"
#include "settings/net_ping.h"
#include "settings/os_check.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::settings
{

using namespace sysinit;

namespace
{

using K = KeyKind;

// [動作条件] after ﾗｲﾝCPU, in reading order (table A).
constexpr KeyDef kOperationRest[] = {
    {66, K::Int, 0, nullptr},
    {67, K::Int, 0, nullptr},
    {72, K::Int, 40, nullptr},
    {13, K::Int, 1, nullptr},
    {14, K::Int, 1, nullptr},
    {15, K::Int, 0, nullptr},
    {16, K::Int, 1, nullptr},
    {17, K::Int, 0, nullptr},
    {18, K::Int, 0, nullptr},
    {19, K::Int, 1, nullptr},
    {32, K::Int, 0, nullptr},
    {60, K::Int, 1, nullptr},
    {61, K::Int, 0, nullptr},
    {70, K::Int, 1, nullptr},
    {71, K::Int, 1, nullptr},
    {91, K::Int, 0, nullptr},
    {79, K::Int, 0, nullptr},
    {80, K::Int, 0, nullptr},
    {33, K::Int, 2, nullptr},
    {34, K::Int, 0, nullptr},
    {75, K::Int, 0, nullptr},
    {35, K::Int, 1, nullptr},
    {36, K::Int, 0, nullptr},
    {76, K::Int, 0, nullptr},
    {78, K::Int, 1, nullptr},
    {89, K::Int, 0, nullptr},
    {94, K::Int, 1, nullptr},
    {95, K::Int, 1, nullptr},
    {96, K::Int, 1, nullptr},
    {97, K::Int, 1, nullptr},
    {98, K::Text, 0, "https://www.mlit.go.jp/jidosha/carinf/rcl/index.html"},
    {104, K::Int, 0, nullptr},
};
constexpr KeyDef kOrderKeys[] = {
    {3, K::Int, 0, nullptr},  {20, K::Text, 0, ""},     {21, K::Text, 0, "受注番号"},
    {22, K::Text, 0, ""},     {23, K::Int, 0, nullptr}, {24, K::Int, 0, nullptr},
    {56, K::Int, 0, nullptr}, {57, K::Int, 0, nullptr}, {58, K::Int, 0, nullptr},
    {59, K::Int, 0, nullptr},
};
constexpr KeyDef kDataDeleteKeys[] = {
    {5, K::Int, 0, nullptr}, {6, K::Int, 0, nullptr}, {7, K::Int, 0, nullptr}, {8, K::Int, 0, nullptr}};
constexpr KeyDef kCertReader[] = {
    {81, K::Int, 0, nullptr}, {82, K::Int, 0, nullptr}, {83, K::Int, 0, nullptr}, {84, K::Text, 0, ""},
    {85, K::Int, 3, nullptr}, {86, K::Int, 2, nullptr}, {87, K::Int, 0, nullptr}};
constexpr KeyDef kMasterKeys[] = {
    {9, K::Text, 0, ""},         {10, K::Text, 0, ""},       {11, K::Int, 15, nullptr},
    {63, K::Int, 1, nullptr},    {68, K::Text, 0, ""},       {12, K::Int, 15, nullptr},
    {64, K::Int, 1, nullptr},    {69, K::Text, 0, ""},       {25, K::Real, 8, nullptr},
    {26, K::Real, 1.6, nullptr}, {27, K::Real, 10, nullptr}, {28, K::Real, 3, nullptr},
    {29, K::Real, 5, nullptr},   {30, K::Real, 1, nullptr},  {52, K::Text, 0, ""},
    {53, K::Text, 0, ""},        {54, K::Text, 0, ""},
};
// [個人情報保護法関係]: keys 38 to 46 with their read defaults and the values written when missing.
struct PrivacyKey {
    int index;
    int readDefault;
    const char* written;
};
constexpr PrivacyKey kPrivacyKeys[] = {{38, 6, "6"}, {39, 1, "0"}, {40, 1, "1"}, {41, 0, "0"}, {42, 0, "0"},
                                       {43, 3, "3"}, {44, 1, "1"}, {45, 0, "0"}, {46, 1, "1"}};

QString dataFile(const QString& name)
{
    return cfgpath::join(paths().DataDir, name);
}

QString sysKey(int index)
{
    return sysIni().SysIniKey[index];
}

int readInt(IniReader& ini, const QString& section, int index, int def)
{
    return sysIni().key.I[index] = ini.integer(section, sysKey(index), def);
}

// Without the configured network drive the workstation runs without an outside host system for
// this load. Only memory changes: the file keeps the link settings for when the drive is back.
void standAloneFallback()
{
    SysIniSettings& s = sysIni();
    s.key.I[kLinkCpu] = 0;
    s.key.S[kLinkSystemName] = QString();
    s.key.S[kOrderTitleLong] = QStringLiteral("受注番号");
    s.key.S[kOrderTitleShort] = QString();
    s.key.I[kOrderDigits] = 0;
    s.key.I[kLinkCpuKind] = 0;
}

// A stored 6 meant the ZEDA opacity link until the migration flag was set; it becomes 4 once.
void migrateLineMode(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    if (ini.integer(kOperation, kZedaOpacityRetired, 0) != 0)
        return;
    if (s.key.I[kLineCpu] == 6) {
        s.key.I[kLineCpu] = 4;
        ini.write(kOperation, sysKey(kLineCpu), QStringLiteral("4"));
    }
    ini.write(kOperation, kZedaOpacityRetired, QStringLiteral("1"));
}

void settleLineCpuActive(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    if (s.OtherPC_MesinitDir.isEmpty())
        s.OtherPC_MesinitDir = s.key.S[kOtherPcMesinitDir];
    s.OtherPcReachable = false;
    if (s.LineCpu() != 5) {
        s.LineCpuActive = s.LineCpu();
        readInt(ini, kOperation, kClassAlphabet, 0);
        return;
    }
    s.OtherPcReachable = sysIniEnvironment().netPing(s.OtherPC_MesinitDir);
    if (s.OtherPcReachable) {
        LoadReport otherReport;
        IniReader other(cfgpath::join(s.OtherPC_MesinitDir, kFileName), otherReport);
        s.LineCpuActive = other.integer(kOperation, sysKey(kLineCpu), -1);
        s.key.I[kClassAlphabet] = other.integer(kOperation, sysKey(kClassAlphabet), 0);
    } else {
        s.LineCpuActive = 0;
        s.key.I[kClassAlphabet] = 0;
    }
}

void readBackupMedia(IniReader& ini)
{
    const QString log = dataFile(kBackupLog);
    bool write = true;
    if (QFileInfo::exists(log)) {
        LoadReport ignored;
        const QString backPath =
            IniReader(log, ignored).text(kBackupLogSection, kBackupPath, QStringLiteral("(none)"));
        if (backPath != QStringLiteral("(none)") && !backPath.isEmpty()) {
            const int type = driveTypeOf(backPath);
            write = type == DriveFixed || type == DriveRemote || type == DriveRamDisk;
        }
    }
    if (write)
        ini.write(kOperation, sysKey(kBackupMedia), QStringLiteral("0"));
    readInt(ini, kOperation, kBackupMedia, 1);
}

void settleMasterFiles()
{
    SysIniSettings& s = sysIni();
    s.BuhinMstFile = QStringLiteral("部品マスター.mdb");
    s.SagyoMstFile = QStringLiteral("作業マスター.mdb");
    if (s.LinkCpu() == 9)
        s.BuhinMstFile = QStringLiteral("部品マスター(ベース).mdb");
    else if (s.LinkCpu() == 7)
        s.BuhinMstFile = QStringLiteral("部品マスター(ホスト連携A).mdb");
    else if (s.LinkCpu() == 17) {
        s.BuhinMstFile = QStringLiteral("部品マスター(ホスト連携B).mdb");
        s.SagyoMstFile = QStringLiteral("作業マスター(ホスト連携B).mdb");
    }
    s.NoLineLink = s.LineCpuActive == 3;
    s.ReserveMenuVisible = !s.NoLineLink;
}

void readCertReaderKeys(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    readSection(ini, kOperation, s.SysIniKey, kCertReader, s.key);
    QString folder = s.key.S[kCertReaderFolder];
    if (folder.isEmpty()) {
        const QString scanDir = paths().ScanReaderDir;
        LoadReport ignored;
        folder = IniReader(cfgpath::join(scanDir, kScannerIni), ignored)
                     .text(kScannerSection, kScannerTempKey, cfgpath::join(scanDir, QStringLiteral("Temp")));
    }
    s.CertReaderFolder = cfgpath::withTrailingSeparator(folder);
}

void findPhotoProgram(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    s.PhotoExePath.clear();
    for (const QString& candidate : sysIniEnvironment().photoProgramCandidates()) {
        if (QFileInfo(candidate).isFile())
            s.PhotoExePath = candidate; // a later candidate replaces an earlier one
    }
    const bool zeda = s.LineCpuActive == 4 || s.LineCpuActive == 7;
    s.VehiclePhoto = 0;
    if (!s.PhotoExePath.isEmpty() && zeda && s.LineConnectMode() != 0)
        s.VehiclePhoto = readInt(ini, kOperation, kVehiclePhoto, 0);
}

// Car-model databases in use: the setting, or every file of the car-model folder.
QString carModelDbList(const QString& stored)
{
    if (!stored.isEmpty())
        return stored;
    QString list;
    const QDir dir(cfgpath::join(paths().DataBaseDir, QStringLiteral("車種")));
    for (QString name : dir.entryList(QDir::Files, QDir::Unsorted)) {
        if (!name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
            continue;
        name.chop(4);
        if (name == QStringLiteral("ホイールベース") || name == QStringLiteral("新規用"))
            continue;
        list += name + QLatin1Char(':');
    }
    return list;
}

void readJibai(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    const QStringList& k = s.JibaiIniKey;
    s.JibaiBase = ini.text(kJibai, k[0], QStringLiteral("NotFound"));
    for (int i = 0; i < 30; ++i) {
        s.KenNo[i] = ini.integer(kJibai, k[5 + i], 0);
        s.KenNoEJibai[i] = ini.integer(kJibai, k[5 + i] + kEJibaiSuffix, 0);
    }
    s.JibaiFee = ini.text(kJibai, k[1], QStringLiteral("1600"));
    s.JibaiTransferFee = ini.text(kJibai, k[2], QStringLiteral("0"));
    s.PremiumRevisionPrev = ini.date(kJibai, k[3], QStringLiteral("0:00:00"));
    s.PremiumRevisionNext = ini.date(kJibai, k[4], QStringLiteral("0:00:00"));
}

// The retention rules are the user's: a key of the group that is missing gets its default written, a
// key that is present is never written over (an unreadable value is reported and defaulted in memory).
void readPrivacy(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    if (!ini.has(kPrivacy, sysKey(kLegalCount)))
        ini.write(kPrivacy, sysKey(kLegalCount), QStringLiteral("5000"));
    for (const PrivacyKey& p : kPrivacyKeys)
        if (!ini.has(kPrivacy, sysKey(p.index)))
            ini.write(kPrivacy, sysKey(p.index), QString::fromUtf8(p.written));
    s.key.I[kLegalCount] = qint32(std::nearbyint(ini.real(kPrivacy, sysKey(kLegalCount), 5000)));
    for (const PrivacyKey& p : kPrivacyKeys)
        readInt(ini, kPrivacy, p.index, p.readDefault);
    readInt(ini, kPrivacy, kUnstockedDelete, 0);
}

// Whether this workstation uses another computer's databases: marker files of the program folder and
// the kind of drive the database folder lies on.
// The markers live in the program folder only: without a known program folder (an absolute, existing
// folder) they are neither read, made nor removed, so no marker lands in whatever the working folder is.
void settleClientMarkers(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    const QString programDir = paths().ProgramDir;
    const bool knownFolder = QDir::isAbsolutePath(programDir) && QFileInfo(programDir).isDir();
    const QString client = knownFolder ? programDir + QStringLiteral("I'm CLIENT MACHINE") : QString();
    const QString compact = knownFolder ? programDir + QStringLiteral("Shared DataBase Compact") : QString();
    s.OtherPcDbUse = readInt(ini, kLanShare, kOtherPcDb, 0);
    if (knownFolder && QFileInfo::exists(client))
        s.OtherPcDbUse = 1;
    s.SharedDbCompact = readInt(ini, kLanShare, kSharedDbCompact, 0);
    if (knownFolder && QFileInfo::exists(compact))
        s.SharedDbCompact = 1;
    const int type = driveTypeOf(paths().DataBaseDir);
    if (type == DriveRemote || type == DriveUnknown || type == DriveNoRoot || type > 7) {
        QFile f(client);
        if (knownFolder && !f.exists())
            f.open(QIODevice::WriteOnly);
        s.OtherPcDbUse = 1;
        return;
    }
    if (!knownFolder)
        return;
    if (QFile::exists(client) && QFile::remove(client))
        s.OtherPcDbUse = 0;
    if (QFile::exists(compact) && QFile::remove(compact))
        s.SharedDbCompact = 0;
}

// The CSV exchange folder and its PUT and GET folders; a folder that cannot be reached or made leaves
// the CSV exchange off for this run (the registry keeps the value).
void createCsvFolders(LoadReport& report)
{
    SysIniSettings& s = sysIni();
    const QString configured = registry::GetSetting(QStringLiteral("Path"), QStringLiteral("CSVDataDir"));
    s.CSVDataDir.clear();
    if (configured.isEmpty())
        return;
    const QString local = cfgpath::toLocal(configured);
    bool ok = !local.isEmpty();
    for (const QString& sub : {QStringLiteral("PUT"), QStringLiteral("GET")})
        ok = ok && cfgpath::makeFolder(cfgpath::join(local, sub)) == cfgpath::FolderResult::Ok;
    if (!ok) {
        report.addFolder(configured);
        return;
    }
    s.CSVDataDir = cfgpath::withTrailingSeparator(local);
}

// The shared exchange folder of a line: the registry value, else the folder LineN beside the data folder.
// The folder is kept as configured (the markers and the alignment link map it when they use it); its
// OA2FA and FA2OA folders are made on its mount, never as local folders named after a share.
QString settleLineFolder(int line)
{
    const QString key = QStringLiteral("Line%1_SharedDir").arg(line);
    QString dir = registry::GetSetting(QStringLiteral("Path"), key);
    if (dir.isEmpty()) {
        const QString data = paths().DataDir;
        dir = cfgpath::join(QFileInfo(data).path(), QStringLiteral("Line%1/").arg(line));
        registry::SaveSetting(QStringLiteral("Path"), key, dir);
    }
    dir = cfgpath::withTrailingSeparator(dir);
    const QString local = cfgpath::toLocal(dir);
    if (!local.isEmpty() && sysIniEnvironment().netPing(dir) && !QFileInfo(local).isDir()) {
        cfgpath::makeFolder(cfgpath::join(local, QStringLiteral("OA2FA")));
        cfgpath::makeFolder(cfgpath::join(local, QStringLiteral("FA2OA")));
    }
    return dir;
}

// Files of the old line work folders go to the line-1 exchange folders.
void moveOldLineFolders()
{
    const SysIniSettings& s = sysIni();
    const struct {
        const char* name;
        const QString& target;
        bool removeFolder;
    } old[] = {{"TempLinSend", s.Line1OA2FADir, true},
               {"LineTempSend", s.Line1OA2FADir, true},
               {"LineTemp", s.Line1FA2OADir, true},
               {"TempLinRecv", s.Line1FA2OADir, true},
               {"LineTempRecv", s.Line1FA2OADir, false}};
    for (const auto& o : old) {
        const QString dir = dataFile(QString::fromUtf8(o.name));
        if (!QFileInfo(dir).isDir())
            continue;
        if (!o.removeFolder && s.LineSharedAccounts() != 0)
            continue;
        const QString target = cfgpath::toLocal(o.target);
        if (target.isEmpty() || !QFileInfo(target).isDir())
            continue; // the line's folder is not reachable now: the old files wait for a later start
        if (moveFolderFiles(dir, target) && o.removeFolder)
            QDir().rmdir(dir);
    }
}

void setUpWorkstation(LoadReport& report)
{
    SysIniSettings& s = sysIni();
    s.MainCaption = mainCaption(LM_VERSION_MAJOR, LM_VERSION_MINOR, LM_VERSION_PATCH, s.LinkSystemName(),
                                s.LinkCpuKind(), runState().TerminalName);
    if (s.HhcType() == 1)
        s.LineDouble = 0;
    s.PortLabel1 = s.LineDouble == 0 ? QStringLiteral("検査ライン") : QStringLiteral("検査ライン①");
    s.PortLabel2 = s.LineDouble == 0 ? QStringLiteral("ハンドヘルド") : QStringLiteral("検査ライン②");
    createCsvFolders(report);
    s.Line1_SharedDir = settleLineFolder(1);
    s.Line1OA2FADir = cfgpath::join(s.Line1_SharedDir, QStringLiteral("OA2FA/"));
    s.Line1FA2OADir = cfgpath::join(s.Line1_SharedDir, QStringLiteral("FA2OA/"));
    s.Line2_SharedDir = settleLineFolder(2);
    s.Line2OA2FADir = cfgpath::join(s.Line2_SharedDir, QStringLiteral("OA2FA/"));
    s.Line2FA2OADir = cfgpath::join(s.Line2_SharedDir, QStringLiteral("FA2OA/"));
    moveOldLineFolders();
    // The server's auto-disconnect and the clock are the system's business here: no NET commands.
    MarkerState& m = markerState();
    m.LineCpu = s.LineCpu();
    m.LineConnectMode = s.LineConnectMode();
    m.Line1_SharedDir = s.Line1_SharedDir;
    m.Line2_SharedDir = s.Line2_SharedDir;
    m.ProgramDir = paths().ProgramDir;
    m.TerminalName = runState().TerminalName;
    AccessProhibit_Paths();
}

} // namespace

SysIniSettings& sysIni()
{
    static SysIniSettings s;
    return s;
}

SysIniEnvironment& sysIniEnvironment()
{
    static SysIniEnvironment e{
        [] { return QStringLiteral("NotFound"); },
        [](const QString& path) { return Net_Ping(path); },
        [] {
            return QStringList{QStringLiteral("/opt/LM-Photo/LM-Photo"),
                               QStringLiteral("/usr/local/LM-Photo/LM-Photo")};
        },
    };
    return e;
}

QString mainCaption(int major, int minor, int revision, const QString& linkSystemName, int linkCpuKind,
                    const QString& terminalName)
{
    QString caption = QStringLiteral("ルメスタシステム Ver%1.%2.%3")
                          .arg(major)
                          .arg(minor, 2, 10, QLatin1Char('0'))
                          .arg(revision, 4, 10, QLatin1Char('0'));
    if (!linkSystemName.isEmpty() && linkCpuKind != 0)
        caption += QStringLiteral(" -") + linkSystemName + QStringLiteral("接続");
    return caption + QStringLiteral("　【 端末名 ") + terminalName + QStringLiteral(" 】");
}

QString printerNameInUse()
{
    QString& name = sysIni().PrinterName;
    if (name.isEmpty()) {
        const auto& ask = sysIniEnvironment().defaultPrinterName;
        name = ask ? ask() : QString();
        if (name.isEmpty())
            name = QStringLiteral("NotFound");
    }
    return name;
}

void SysIni_Read()
{
    LoadReport report;
    runLoad(report, [&] {
        SysIniSettings& s = sysIni();
        IniReader ini(dataFile(kFileName), report);

        s.OtherPC_MesinitDir =
            registry::GetSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"));
        s.RefreshTime = qint32(vb::Val(registry::GetSetting(
            QStringLiteral("Setting"), QStringLiteral("RefreshTime"), QStringLiteral("0"))));
        s.SysIniKey = splitKeys(kSysIniKeyList);
        s.JibaiIniKey = splitKeys(kJibaiKeyList);
        s.ShikibetsuKey = splitKeys(kShikibetsuKeyList);

        readInt(ini, kOperation, kKankatsu, -1);
        readInt(ini, kOperation, kHhcType, 0);
        readInt(ini, kOperation, kMarkBlankCheck, 0);
        if (s.HhcType() == 0)
            s.key.I[kMarkBlankCheck] = 0;
        // An unset printer is the default one, which the print system is asked for when it is needed.
        s.PrinterName = ini.text(kOperation, sysKey(kPrinter), QStringLiteral("NotFound"));
        if (s.PrinterName == QStringLiteral("NotFound"))
            s.PrinterName.clear();
        s.PrintFont = ini.text(kOperation, sysKey(kPrintFont), QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"));
        readInt(ini, kOperation, kMonoPrint, 0);

        const bool driveMapped = NetDrive_Map();
        readSection(ini, kOperation, s.SysIniKey, kOrderKeys, s.key);
        if (!driveMapped)
            standAloneFallback();
        readInt(ini, kOperation, kLineCpu, 4);
        migrateLineMode(ini);
        s.key.S[kOtherPcMesinitDir] = ini.text(kOperation, sysKey(kOtherPcMesinitDir), QString());
        settleLineCpuActive(ini);
        readSection(ini, kOperation, s.SysIniKey, kOperationRest, s.key);
        s.LineDouble = s.key.I[kLineDouble];
        s.key.I[kCsvOut] = s.key.I[kCsvOut] != 0 ? -1 : 0;
        readInt(ini, kOperation, kOptimizeConfirm, osInfo().OsCode > 6 ? 1 : 0);
        if (s.HhcType() == 5 || s.HhcType() == 6)
            s.key.I[kMarkInputLimit] = 1;
        s.BoardReserveButton = s.key.I[kBoardEndButton] != 1;

        readBackupMedia(ini);
        readInt(ini, kOperation, kGuidePanel, 0);
        readInt(ini, kOperation, kModem, 1);
        s.key.I[kMeasVehicleCheck] = ini.integer(kOperation, sysKey(kMeasVehicleCheck), 0) != 0 ? -1 : 0;

        settleMasterFiles();
        readSection(ini, kDataDelete, s.SysIniKey, kDataDeleteKeys, s.key);
        readCertReaderKeys(ini);
        findPhotoProgram(ini);
        readInt(ini, kOperation, kTrasas, 0);

        readSection(ini, kMasters, s.SysIniKey, kMasterKeys, s.key);
        s.CarModelDbList = carModelDbList(s.key.S[kCarModelDb]);
        readJibai(ini);
        readPrivacy(ini);
        settleClientMarkers(ini);

        MailIni_Read();
        MitsumoriIni_Read();
        setUpWorkstation(report);
    });
}

} // namespace lm::settings
