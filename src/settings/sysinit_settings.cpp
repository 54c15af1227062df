#include "settings/sysinit_settings.h"

#include "base/files.h"
#include "base/line_markers.h"
#include "base/run_state.h"
#include "platform/printer/printer_output.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/car_db_list.h"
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

namespace
{

using SysKey = KeyKind;

// [動作条件] after ﾗｲﾝCPU, in reading order (table A).
constexpr KeyDef kOperationRest[] = {
    {66, SysKey::Int, 0, nullptr},
    {67, SysKey::Int, 0, nullptr},
    {72, SysKey::Int, 40, nullptr},
    {13, SysKey::Int, 1, nullptr},
    {14, SysKey::Int, 1, nullptr},
    {15, SysKey::Int, 0, nullptr},
    {16, SysKey::Int, 1, nullptr},
    {17, SysKey::Int, 0, nullptr},
    {18, SysKey::Int, 0, nullptr},
    {19, SysKey::Int, 1, nullptr},
    {32, SysKey::Int, 0, nullptr},
    {60, SysKey::Int, 1, nullptr},
    {61, SysKey::Int, 0, nullptr},
    {70, SysKey::Int, 1, nullptr},
    {71, SysKey::Int, 1, nullptr},
    {91, SysKey::Int, 0, nullptr},
    {79, SysKey::Int, 0, nullptr},
    {80, SysKey::Int, 0, nullptr},
    {33, SysKey::Int, 2, nullptr},
    {34, SysKey::Int, 0, nullptr},
    {75, SysKey::Int, 0, nullptr},
    {35, SysKey::Int, 1, nullptr},
    {36, SysKey::Int, 0, nullptr},
    {76, SysKey::Int, 0, nullptr},
    {78, SysKey::Int, 1, nullptr},
    {89, SysKey::Int, 0, nullptr},
    {94, SysKey::Int, 1, nullptr},
    {95, SysKey::Int, 1, nullptr},
    {96, SysKey::Int, 1, nullptr},
    {97, SysKey::Int, 1, nullptr},
    {98, SysKey::Text, 0, "https://www.mlit.go.jp/jidosha/carinf/rcl/index.html"},
    {104, SysKey::Int, 0, nullptr},
};
constexpr KeyDef kOrderKeys[] = {
    {3, SysKey::Int, 0, nullptr},  {20, SysKey::Text, 0, ""},     {21, SysKey::Text, 0, "受注番号"},
    {22, SysKey::Text, 0, ""},     {23, SysKey::Int, 0, nullptr}, {24, SysKey::Int, 0, nullptr},
    {56, SysKey::Int, 0, nullptr}, {57, SysKey::Int, 0, nullptr}, {58, SysKey::Int, 0, nullptr},
    {59, SysKey::Int, 0, nullptr},
};
constexpr KeyDef kDataDeleteKeys[] = {{5, SysKey::Int, 0, nullptr},
                                      {6, SysKey::Int, 0, nullptr},
                                      {7, SysKey::Int, 0, nullptr},
                                      {8, SysKey::Int, 0, nullptr}};
constexpr KeyDef kCertReader[] = {{81, SysKey::Int, 0, nullptr}, {82, SysKey::Int, 0, nullptr},
                                  {83, SysKey::Int, 0, nullptr}, {84, SysKey::Text, 0, ""},
                                  {85, SysKey::Int, 3, nullptr}, {86, SysKey::Int, 2, nullptr},
                                  {87, SysKey::Int, 0, nullptr}};
constexpr KeyDef kMasterKeys[] = {
    {9, SysKey::Text, 0, ""},         {10, SysKey::Text, 0, ""},       {11, SysKey::Int, 15, nullptr},
    {63, SysKey::Int, 1, nullptr},    {68, SysKey::Text, 0, ""},       {12, SysKey::Int, 15, nullptr},
    {64, SysKey::Int, 1, nullptr},    {69, SysKey::Text, 0, ""},       {25, SysKey::Real, 8, nullptr},
    {26, SysKey::Real, 1.6, nullptr}, {27, SysKey::Real, 10, nullptr}, {28, SysKey::Real, 3, nullptr},
    {29, SysKey::Real, 5, nullptr},   {30, SysKey::Real, 1, nullptr},  {52, SysKey::Text, 0, ""},
    {53, SysKey::Text, 0, ""},        {54, SysKey::Text, 0, ""},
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
    s.key.I[sysinit::kLinkCpu] = 0;
    s.key.S[sysinit::kLinkSystemName] = QString();
    s.key.S[sysinit::kOrderTitleLong] = QStringLiteral("受注番号");
    s.key.S[sysinit::kOrderTitleShort] = QString();
    s.key.I[sysinit::kOrderDigits] = 0;
    s.key.I[sysinit::kLinkCpuKind] = 0;
}

// A stored 6 meant the ZEDA opacity link until the migration flag was set; it becomes 4 once.
void migrateLineMode(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    if (ini.integer(sysinit::kOperation, sysinit::kZedaOpacityRetired, 0) != 0)
        return;
    if (s.key.I[sysinit::kLineCpu] == 6) {
        s.key.I[sysinit::kLineCpu] = 4;
        ini.write(sysinit::kOperation, sysKey(sysinit::kLineCpu), QStringLiteral("4"));
    }
    ini.write(sysinit::kOperation, sysinit::kZedaOpacityRetired, QStringLiteral("1"));
}

void settleLineCpuActive(IniReader& ini, const SysIniMachine& machine)
{
    SysIniSettings& s = sysIni();
    if (s.OtherPC_MesinitDir.isEmpty())
        s.OtherPC_MesinitDir = s.key.S[sysinit::kOtherPcMesinitDir];
    s.OtherPcReachable = false;
    if (s.LineCpu() != 5) {
        s.LineCpuActive = s.LineCpu();
        readInt(ini, sysinit::kOperation, sysinit::kClassAlphabet, 0);
        return;
    }
    s.OtherPcReachable = machine.netPing(s.OtherPC_MesinitDir);
    if (s.OtherPcReachable) {
        LoadReport otherReport;
        IniReader other(cfgpath::join(s.OtherPC_MesinitDir, sysinit::kFileName), otherReport);
        s.LineCpuActive = other.integer(sysinit::kOperation, sysKey(sysinit::kLineCpu), -1);
        s.key.I[sysinit::kClassAlphabet] =
            other.integer(sysinit::kOperation, sysKey(sysinit::kClassAlphabet), 0);
    } else {
        s.LineCpuActive = 0;
        s.key.I[sysinit::kClassAlphabet] = 0;
    }
}

void readBackupMedia(IniReader& ini)
{
    const QString log = dataFile(sysinit::kBackupLog);
    bool write = true;
    if (QFileInfo::exists(log)) {
        LoadReport ignored;
        const QString backPath =
            IniReader(log, ignored)
                .text(sysinit::kBackupLogSection, sysinit::kBackupPath, QStringLiteral("(none)"));
        if (backPath != QStringLiteral("(none)") && !backPath.isEmpty()) {
            const int type = driveTypeOf(backPath);
            write = type == DriveFixed || type == DriveRemote || type == DriveRamDisk;
        }
    }
    if (write)
        ini.write(sysinit::kOperation, sysKey(sysinit::kBackupMedia), QStringLiteral("0"));
    readInt(ini, sysinit::kOperation, sysinit::kBackupMedia, 1);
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
    readSection(ini, sysinit::kOperation, s.SysIniKey, kCertReader, s.key);
    QString folder = s.key.S[sysinit::kCertReaderFolder];
    if (folder.isEmpty()) {
        const QString scanDir = paths().ScanReaderDir;
        LoadReport ignored;
        folder = IniReader(cfgpath::join(scanDir, sysinit::kScannerIni), ignored)
                     .text(sysinit::kScannerSection, sysinit::kScannerTempKey,
                           cfgpath::join(scanDir, QStringLiteral("Temp")));
    }
    s.CertReaderFolder = cfgpath::withTrailingSeparator(folder);
}

void findPhotoProgram(IniReader& ini, const SysIniMachine& machine)
{
    SysIniSettings& s = sysIni();
    s.PhotoExePath.clear();
    for (const QString& candidate : machine.photoProgramCandidates) {
        if (QFileInfo(candidate).isFile())
            s.PhotoExePath = candidate; // a later candidate replaces an earlier one
    }
    const bool zeda = s.LineCpuActive == 4 || s.LineCpuActive == 7;
    s.VehiclePhoto = 0;
    if (!s.PhotoExePath.isEmpty() && zeda && s.LineConnectMode() != 0)
        s.VehiclePhoto = readInt(ini, sysinit::kOperation, sysinit::kVehiclePhoto, 0);
}

void readJibai(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    const QStringList& k = s.JibaiIniKey;
    s.JibaiBase = ini.text(sysinit::kJibai, k[0], QStringLiteral("NotFound"));
    for (int i = 0; i < 30; ++i) {
        s.KenNo[i] = ini.integer(sysinit::kJibai, k[5 + i], 0);
        s.KenNoEJibai[i] = ini.integer(sysinit::kJibai, k[5 + i] + sysinit::kEJibaiSuffix, 0);
    }
    s.JibaiFee = ini.text(sysinit::kJibai, k[1], QStringLiteral("1600"));
    s.JibaiTransferFee = ini.text(sysinit::kJibai, k[2], QStringLiteral("0"));
    s.PremiumRevisionPrev = ini.date(sysinit::kJibai, k[3], QStringLiteral("0:00:00"));
    s.PremiumRevisionNext = ini.date(sysinit::kJibai, k[4], QStringLiteral("0:00:00"));
}

// The retention rules are the user's: a key of the group that is missing gets its default written, a
// key that is present is never written over (an unreadable value is reported and defaulted in memory).
void readPrivacy(IniReader& ini)
{
    SysIniSettings& s = sysIni();
    if (!ini.has(sysinit::kPrivacy, sysKey(sysinit::kLegalCount)))
        ini.write(sysinit::kPrivacy, sysKey(sysinit::kLegalCount), QStringLiteral("5000"));
    for (const PrivacyKey& p : kPrivacyKeys)
        if (!ini.has(sysinit::kPrivacy, sysKey(p.index)))
            ini.write(sysinit::kPrivacy, sysKey(p.index), QString::fromUtf8(p.written));
    s.key.I[sysinit::kLegalCount] =
        qint32(std::nearbyint(ini.real(sysinit::kPrivacy, sysKey(sysinit::kLegalCount), 5000)));
    for (const PrivacyKey& p : kPrivacyKeys)
        readInt(ini, sysinit::kPrivacy, p.index, p.readDefault);
    readInt(ini, sysinit::kPrivacy, sysinit::kUnstockedDelete, 0);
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
    s.OtherPcDbUse = readInt(ini, sysinit::kLanShare, sysinit::kOtherPcDb, 0);
    if (knownFolder && QFileInfo::exists(client))
        s.OtherPcDbUse = 1;
    s.SharedDbCompact = readInt(ini, sysinit::kLanShare, sysinit::kSharedDbCompact, 0);
    if (knownFolder && QFileInfo::exists(compact))
        s.SharedDbCompact = 1;
    const int type = driveTypeOf(paths().DataBaseDir);
    if (type == DriveRemote || type == DriveUnknown || type == DriveNoRoot || type > 7) {
        QFile f(client);
        if (knownFolder && !f.exists())
            f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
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
QString settleLineFolder(int line, const SysIniMachine& machine)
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
    if (!local.isEmpty() && machine.netPing(dir) && !QFileInfo(local).isDir()) {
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

void setUpWorkstation(LoadReport& report, const SysIniMachine& machine)
{
    SysIniSettings& s = sysIni();
    s.MainCaption = mainCaption(LM_VERSION_MAJOR, LM_VERSION_MINOR, LM_VERSION_PATCH, s.LinkSystemName(),
                                s.LinkCpuKind(), runState().TerminalName);
    if (s.HhcType() == 1)
        s.LineDouble = 0;
    s.PortLabel1 = s.LineDouble == 0 ? QStringLiteral("検査ライン") : QStringLiteral("検査ライン①");
    s.PortLabel2 = s.LineDouble == 0 ? QStringLiteral("ハンドヘルド") : QStringLiteral("検査ライン②");
    createCsvFolders(report);
    s.Line1_SharedDir = settleLineFolder(1, machine);
    s.Line1OA2FADir = cfgpath::join(s.Line1_SharedDir, QStringLiteral("OA2FA/"));
    s.Line1FA2OADir = cfgpath::join(s.Line1_SharedDir, QStringLiteral("FA2OA/"));
    s.Line2_SharedDir = settleLineFolder(2, machine);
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
        name = printer::defaultPrinterName();
        if (name.isEmpty())
            name = QStringLiteral("NotFound");
    }
    return name;
}

void SysIni_Read(const SysIniMachine& machine)
{
    LoadReport report;
    runLoad(report, [&] {
        SysIniSettings& s = sysIni();
        IniReader ini(dataFile(sysinit::kFileName), report);

        s.OtherPC_MesinitDir =
            registry::GetSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"));
        s.RefreshTime =
            qint32(vb::WholeIn(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("RefreshTime"),
                                                    QStringLiteral("0")),
                               0, 2147483647)
                       .value_or(0));
        s.SysIniKey = splitKeys(sysinit::kSysIniKeyList);
        s.JibaiIniKey = splitKeys(sysinit::kJibaiKeyList);
        s.ShikibetsuKey = splitKeys(sysinit::kShikibetsuKeyList);

        readInt(ini, sysinit::kOperation, sysinit::kKankatsu, -1);
        readInt(ini, sysinit::kOperation, sysinit::kHhcType, 0);
        readInt(ini, sysinit::kOperation, sysinit::kMarkBlankCheck, 0);
        if (s.HhcType() == 0)
            s.key.I[sysinit::kMarkBlankCheck] = 0;
        // An unset printer is the default one, which the print system is asked for when it is needed.
        s.PrinterName = ini.text(sysinit::kOperation, sysKey(sysinit::kPrinter), QStringLiteral("NotFound"));
        if (s.PrinterName == QStringLiteral("NotFound"))
            s.PrinterName.clear();
        s.PrintFont =
            ini.text(sysinit::kOperation, sysKey(sysinit::kPrintFont), QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"));
        readInt(ini, sysinit::kOperation, sysinit::kMonoPrint, 0);

        const bool driveMapped = NetDrive_Map();
        readSection(ini, sysinit::kOperation, s.SysIniKey, kOrderKeys, s.key);
        if (!driveMapped)
            standAloneFallback();
        readInt(ini, sysinit::kOperation, sysinit::kLineCpu, 4);
        migrateLineMode(ini);
        s.key.S[sysinit::kOtherPcMesinitDir] =
            ini.text(sysinit::kOperation, sysKey(sysinit::kOtherPcMesinitDir), QString());
        settleLineCpuActive(ini, machine);
        readSection(ini, sysinit::kOperation, s.SysIniKey, kOperationRest, s.key);
        s.LineDouble = s.key.I[sysinit::kLineDouble];
        s.key.I[sysinit::kCsvOut] = s.key.I[sysinit::kCsvOut] != 0 ? -1 : 0;
        readInt(ini, sysinit::kOperation, sysinit::kOptimizeConfirm, osInfo().OsCode > 6 ? 1 : 0);
        if (s.HhcType() == 5 || s.HhcType() == 6)
            s.key.I[sysinit::kMarkInputLimit] = 1;
        s.BoardReserveButton = s.key.I[sysinit::kBoardEndButton] != 1;

        readBackupMedia(ini);
        readInt(ini, sysinit::kOperation, sysinit::kGuidePanel, 0);
        readInt(ini, sysinit::kOperation, sysinit::kModem, 1);
        s.key.I[sysinit::kMeasVehicleCheck] =
            ini.integer(sysinit::kOperation, sysKey(sysinit::kMeasVehicleCheck), 0) != 0 ? -1 : 0;

        settleMasterFiles();
        readSection(ini, sysinit::kDataDelete, s.SysIniKey, kDataDeleteKeys, s.key);
        readCertReaderKeys(ini);
        findPhotoProgram(ini, machine);
        readInt(ini, sysinit::kOperation, sysinit::kTrasas, 0);

        readSection(ini, sysinit::kMasters, s.SysIniKey, kMasterKeys, s.key);
        s.CarModelDbList = CarDbList_OfStored(s.key.S[sysinit::kCarModelDb]);
        readJibai(ini);
        readPrivacy(ini);
        settleClientMarkers(ini);

        MailIni_Read();
        MitsumoriIni_Read();
        setUpWorkstation(report, machine);
    });
}

} // namespace lm::settings
